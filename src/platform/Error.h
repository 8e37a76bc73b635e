#pragma once
// The program's one run-time error type. Arithmetic faults (division by zero, square
// root of a negative, overflow, a value out of a 16-bit range), invalid indexes and
// other run-time failures raise it; the callers that trap errors catch it.

#include <stdexcept>
#include <string>

namespace tessaro {

enum class ErrorKind {
    DivisionByZero,
    InvalidArgument,   // e.g. square root of a negative, arccos of a value past 1
    Overflow,          // a result that would be infinite or out of an integer range
    InvalidIndex,      // a 1-based index outside 1..Count
    AbsentObject,      // an object reference that is not set
    Io,                // a file could not be read or written
    General,
};

class TessaroError : public std::runtime_error {
public:
    TessaroError(ErrorKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    ErrorKind kind() const noexcept { return kind_; }

private:
    ErrorKind kind_;
};

} // namespace tessaro
