#pragma once
// Numbers as the user types and reads them. Boxes, messages, captions, the status bar and
// the drawing's texts use the decimal separator of the user's locale; files never do
// (they keep the "." of NumberText). The separator is set once at start-up from the
// user's locale by the user interface, and by tests; until then it is ".".

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// The user's decimal separator ("." or "," for most locales). An empty text, or one
// that holds a digit, a sign, a blank or the letter "e", cannot serve and sets ".".
void SetDecimalSeparator(std::string_view separator);
const std::string& DecimalSeparator();

// The text form of NumberText with the user's decimal separator: 12.5 -> "12,5" for a
// German user. Whole numbers have no separator.
std::string UserNumberText(double v);

// A number rounded half to even to `places` decimal places, as UserNumberText shows it.
std::string UserRoundedText(double v, int places);

// A number as the user types it: optional blanks around it, an optional sign, digits
// with the user's decimal separator and an optional exponent. A "." typed by a user
// whose separator is "," is no separator (nor a group separator): such a text is not
// a number. Nothing when the text is not a number.
std::optional<double> ParseUserNumber(std::string_view text);
bool IsUserNumber(std::string_view text);

// A box text as a file keeps it: a number in the user's form with "." in place of the
// user's separator; any other text unchanged.
std::string UserToFileNumberText(std::string_view text);
// A text read from a file for a box: a number in the file's form ("." separator) with
// the user's separator in place of "."; any other text unchanged.
std::string FileToUserNumberText(std::string_view text);

// Sets the separator for the lifetime of the guard (tests).
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(std::string_view separator) : previous_(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~ScopedDecimalSeparator() { SetDecimalSeparator(previous_); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    std::string previous_;
};

} // namespace tessaro
