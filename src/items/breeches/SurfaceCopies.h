#pragma once
// Copies for the breeches that keep their last construction: a construction from the same
// dimensions hands out new lists holding the kept points, never the kept lists themselves.

#include <bit>
#include <cstdint>

#include "items/common/PieceMoves.h"

namespace tessaro::breeches {

// The copies of items/common/PieceMoves.h.
using ::tessaro::CopyOfPoints;
using ::tessaro::CopyOfSurface;

// Two dimensions that are the same to the bit (so 0 and -0 differ).
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace tessaro::breeches
