#pragma once
// Checked arithmetic: the faults that would produce an infinity or a NaN raise
// TessaroError instead, so no such value reaches a surface, a drawing or a file.

#include <cmath>
#include <cstdint>
#include <string>

#include "kernel/Error.h"

namespace tessaro {

// The raising halves of the checks below, out of line so that the checks stay small.
[[noreturn]] void RaiseNotFinite(double v, const char* what);
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidSqrt();
[[noreturn]] void RaiseBadCount(const std::string& rule);

// Raises Overflow when v is infinite and InvalidArgument when it is NaN; returns v.
inline double Finite(double v, const char* what = "value") {
    if (!std::isfinite(v)) [[unlikely]] RaiseNotFinite(v, what);
    return v;
}
// a / b; raises on b == 0 and on an overflowing or invalid result.
inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]] RaiseDivisionByZero();
    return Finite(a / b, "division");
}
// Square root; raises on a negative argument (and on NaN).
inline double Sqrt(double a) {
    if (!(a >= 0.0)) [[unlikely]] RaiseInvalidSqrt();
    return Finite(std::sqrt(a), "square root");
}
// Conversion to a 16-bit integer with halves to even; raises when out of range.
std::int16_t ToInt16(double v);
// Conversion to a 32-bit integer with halves to even; raises when out of range.
std::int32_t ToInt32(double v);
// Checks a whole value against the 16-bit range; raises Overflow when outside.
std::int16_t CheckInt16(long long v);
// i + 1 for a 16-bit counter; raises Overflow past 32767.
std::int16_t NextInt16(std::int16_t i);
// A count an item takes (of fold lines, sides, pieces) where its model or development
// starts: raises InvalidArgument with the text rule() gives, what the count must be, unless
// least <= count <= most. The text is made only for a count out of range.
template <typename Rule>
void CheckCount(long long count, long long least, long long most, Rule&& rule) {
    if (count < least || count > most) [[unlikely]] RaiseBadCount(rule());
}
// A 16-bit counter that runs 1..last steps to last + 1 as the loop ends: raises Overflow
// before the loop when that step would leave the 16-bit range (nothing for last < 1).
void CheckInt16Loop(long long last);

} // namespace tessaro
