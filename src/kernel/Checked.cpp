/*
 * Holds the raising halves of the checks in Checked.h and the checked integer conversions. Each
 * conversion rounds with halves to even and range-tests before it casts, so a value outside the
 * target type raises Overflow instead of wrapping.
 */
#include "kernel/Checked.h"

#include <cmath>

#include "kernel/NumberText.h"

namespace tessaro {

// NaN gives InvalidArgument; any other value reaching here is infinite and gives Overflow.
void RaiseNotFinite(double v, const char* what) {
    if (std::isnan(v)) throw TessaroError(ErrorKind::InvalidArgument, std::string("Invalid ") + what);
    throw TessaroError(ErrorKind::Overflow, std::string("Overflow in ") + what);
}

void RaiseDivisionByZero() { throw TessaroError(ErrorKind::DivisionByZero, "Division by zero"); }

void RaiseInvalidSqrt() { throw TessaroError(ErrorKind::InvalidArgument, "Invalid procedure call or argument"); }

void RaiseBadCount(const std::string& rule) { throw TessaroError(ErrorKind::InvalidArgument, rule); }

std::int16_t ToInt16(double v) {
    // Finite runs first, so NaN or infinity raises before the range test. For example, 2.5 becomes
    // 2 and 32767.5 becomes 32768, which then raises.
    double r = RoundHalfEven(Finite(v, "conversion"), 0);
    if (r < -32768.0 || r > 32767.0) throw TessaroError(ErrorKind::Overflow, "Overflow");
    return static_cast<std::int16_t>(r);
}

std::int32_t ToInt32(double v) {
    double r = RoundHalfEven(Finite(v, "conversion"), 0);
    if (r < -2147483648.0 || r > 2147483647.0) throw TessaroError(ErrorKind::Overflow, "Overflow");
    return static_cast<std::int32_t>(r);
}

std::int16_t CheckInt16(long long v) {
    if (v < -32768 || v > 32767) throw TessaroError(ErrorKind::Overflow, "Overflow");
    return static_cast<std::int16_t>(v);
}

// Widening to long long lets 32767 + 1 be tested rather than wrap.
std::int16_t NextInt16(std::int16_t i) { return CheckInt16(static_cast<long long>(i) + 1); }

void CheckInt16Loop(long long last) {
    // For last = 32767, the check of 32768 raises before the loop starts.
    if (last >= 1) CheckInt16(last + 1);
}

} // namespace tessaro
