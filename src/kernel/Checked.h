#pragma once
// Checked arithmetic: the faults that would produce an infinity or a NaN raise
// TessaroError instead, so no such value reaches a surface, a drawing or a file.

#include <cstdint>
#include <string>

#include "kernel/Error.h"

namespace tessaro {

// a / b; raises on b == 0 and on an overflowing or invalid result.
double Div(double a, double b);
// Square root; raises on a negative argument.
double Sqrt(double a);
// Raises Overflow when v is infinite and InvalidArgument when it is NaN; returns v.
double Finite(double v, const char* what = "value");
// Conversion to a 16-bit integer with halves to even; raises when out of range.
std::int16_t ToInt16(double v);
// Conversion to a 32-bit integer with halves to even; raises when out of range.
std::int32_t ToInt32(double v);
// Checks a whole value against the 16-bit range; raises Overflow when outside.
std::int16_t CheckInt16(long long v);
// i + 1 for a 16-bit counter; raises Overflow past 32767.
std::int16_t NextInt16(std::int16_t i);
// A 16-bit counter that runs 1..last steps to last + 1 as the loop ends: raises Overflow
// before the loop when that step would leave the 16-bit range (nothing for last < 1).
void CheckInt16Loop(long long last);

} // namespace tessaro
