#pragma once
// Reading the dimension boxes of the rectangle-to-rectangle window ("Rectangle to
// Rectangle"): the checks of the current type in order, the description lines and the
// values the window hands to its CRectToRect. Box numbers are the window's txtParameter
// indexes; "more" marks a box on the type's second page.
//
//   dimension        Type 1 (0)  Type 2 (1)  Type 3 (2)  Type 4 (3)
//   top length X     3 more      10 more     19 more     25
//   top length Y     0           7           16          26
//   base length X    4 more      11 more     20 more     27
//   base length Y    1           8           17          28
//   offset X         5 more      12 more     22 more     29
//   offset Y         2           9           18          30
//   height           6 more      13 more     21 more     32 more
//   top angle        -           15 more     24 more     24 (type 3's box)
//   base angle       -           14 more     23 more     23 (type 3's box)
//   top rotation     -           -           -           31
//
// Types as the window shows them (Dtype is one less): type 1 has no diagonal and no
// tilt; types 2 and 3 split two sides with the diagonals of patterns 1 and 2 and take
// both tilts; type 4 measures the offsets from centre to centre, splits sides 1 and 2
// (pattern 3), takes the tilts from the angle boxes of type 3 and turns the top. Angles
// are typed in degrees. Material thickness takes no part in the geometry: the values
// go over as typed.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/rect_round/RectToRect.h"

namespace tessaro {

// The number of dimension boxes of the window.
constexpr int kRectToRectBoxes = 33;

// The boxes of one type; -1 where the type has no box for the dimension.
struct RectToRectBoxes {
    int topX, topY, baseX, baseY, offsetX, offsetY, height;
    int topAngle, baseAngle, rotation;
};

// The boxes the type reads (the types 0 to 3; any other reads as type 0).
const RectToRectBoxes& RectToRectBoxesOf(std::int16_t dtype);
// The type whose page carries the box, and whether that is its second page.
std::int16_t RectToRectBoxType(int box);
bool RectToRectBoxOnSecondPage(int box);

// The dimension members the window hands to the item (angles in radians).
struct RectToRectMembers {
    std::int16_t Dtype = 0;
    double TopLengthX = 0;
    double TopLengthY = 0;
    double TopOffsetX = 0;
    double TopOffsetY = 0;
    double Height = 0;
    double BaseLengthX = 0;
    double BaseLengthY = 0;
    double BaseTiltY = 0;
    double TopTiltY = 0;
    double TopRotation = 0;
    std::int16_t Diagonal = 0;
};

struct RectToRectReading {
    DescriptionLines lines;  // after the two comment lines
    RectToRectMembers members;
};

// The reading; nothing when a check failed (it has shown its message, brought the page
// of its box forward and put the focus into the box).
std::optional<RectToRectReading> ReadRectToRectParameters(const ParameterInput& in);
// The hand-over, in this order: Dtype, TopLengthX, TopLengthY, TopOffsetX, TopOffsetY,
// Height, BaseLengthX, BaseLengthY, BaseTiltX 0, BaseTiltY, TopTiltX 0, TopTiltY,
// TopRotation, Diagonal, JoinAngle 0.
void ApplyRectToRect(const RectToRectMembers& m, CRectToRect& item);

} // namespace tessaro
