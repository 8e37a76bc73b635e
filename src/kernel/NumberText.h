#pragma once
// The two text forms of numbers and the one strict number parser. Both forms always
// use "." as decimal separator, whatever the user's locale: files written on one
// machine must read on any other.

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// Shortest decimal form with at most 15 significant digits, no blanks, "0" before the
// separator below 1, exponent form ("1E-06", "1E+16") for very small or large values.
std::string TextForm(double v);

// The printed form: a blank (or "-") in front, no "0" before the separator, one
// trailing blank: 12.5 -> " 12.5 ", -0.25 -> "-.25 ", 0 -> " 0 ".
std::string PrintedForm(double v);

// The two forms written into a character buffer with room for kNumberFormRoom characters
// at p, without a string of their own; each returns the end of what it wrote. The same
// characters as TextForm and PrintedForm.
inline constexpr int kNumberFormRoom = 32;
char* PutTextForm(char* p, double v);
char* PutPrintedForm(char* p, double v);

// Rounds to a number of decimal places; a value exactly halfway goes to the even one.
double RoundHalfEven(double v, int places);

// Strict parse of a number text: optional blanks around it, optional sign, digits
// with an optional "." and an optional exponent. No thousands separators, no "inf"
// or "nan". Returns nothing when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

// True when ParseNumber would succeed.
bool IsNumber(std::string_view text);

// Trims blanks (spaces and tabs) at both ends.
std::string Trim(std::string_view text);

// The text with every carriage return and line feed made a blank: a value that stands on
// one line of a file, where a line break inside it would shift every line after it, and
// a line read back, where a carriage return left inside it means the same blank.
std::string OneLine(std::string_view text);

} // namespace tessaro
