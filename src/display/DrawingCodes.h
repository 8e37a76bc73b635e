#pragma once
// What the display's drawing files share: the names of the line types (pens), the text
// modes of DrawText and the position codes of a text's box, and the test for an object
// reference that must be set.

#include <cstdint>
#include <memory>

#include "kernel/Error.h"

namespace tessaro::drawing {

// Line types (pens).
inline constexpr std::int16_t kCurrentPen = 0;    // the device's current pen
inline constexpr std::int16_t kOutline = 1;       // outlines, cut lines and the end rulings
inline constexpr std::int16_t kFold = 2;          // fold lines and lap outlines
inline constexpr std::int16_t kDimensionLine = 3; // reference cross, user dimensions, extents frame
inline constexpr std::int16_t kGridLine = 4;
inline constexpr std::int16_t kDiagonal = 5;
inline constexpr std::int16_t kCornerMark = 6;
inline constexpr std::int16_t kFrame = 7;
inline constexpr std::int16_t kChosenFrame = 8;

// Text modes of DrawText.
inline constexpr std::int16_t kLengthText = 1;
inline constexpr std::int16_t kHorizontal = 2;
inline constexpr std::int16_t kVertical = 3;

// Position codes: which point of the text's box lies on the anchor.
inline constexpr std::int16_t kTopLeft = 0;
inline constexpr std::int16_t kLeftMiddle = 3;
inline constexpr std::int16_t kRightMiddle = 4;
inline constexpr std::int16_t kCentre = 5;
inline constexpr std::int16_t kRightBottom = 7;
inline constexpr std::int16_t kCentreBottom = 8;

[[noreturn]] inline void Absent() { throw TessaroError(ErrorKind::AbsentObject, "Object variable not set"); }

// The object a reference points to; raises when the reference is not set.
template <typename T>
T& Need(const std::shared_ptr<T>& p) {
    if (!p) Absent();
    return *p;
}

} // namespace tessaro::drawing
