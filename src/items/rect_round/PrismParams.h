#pragma once
// Reading the dimension boxes of the prism window: the checks of the current type in
// order, the allowance for material thickness, the description lines and the values the
// window hands to its CPrism. Box numbers are the window's txtParameter indexes; the
// base diameter is that of the circle through the polygon's corners, angles are typed
// in degrees from the horizontal.
//   Type 1 (0) straight:        0 base diameter, 1 height, 2 sides
//   Type 2 (1) inclined top:    3 base diameter, 4 top height on the axis, 5 top angle
//                               (falling to the right), 6 sides
//   Type 3 (2) inclined top and bottom: 7 base diameter, 8 height between the planes on
//                               the axis, 9 top angle (falling to the right), 10 bottom
//                               angle (rising to the right), 11 sides
//   Type 4 (3) ridge:           12 base diameter, 13 ridge height, 14 angle of the
//                               right-hand half, 15 of the left-hand half, 16 sides
// The base radius is taken on the mean line of the sheet (a polygon's allowance,
// half the thickness over cos(pi/N)); no other dimension is converted.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/rect_round/Prism.h"

namespace tessaro {

struct PrismMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;
    double CPHeight1 = 0;
    double CPHeight2 = 0;
    double CPAngle1 = 0;  // radians
    double CPAngle2 = 0;
    double CPAngle3 = 0;
    std::int16_t NoOfSides = 0;
};

struct PrismReading {
    DescriptionLines lines;  // after the two comment lines
    PrismMembers members;
};

// The prism's reading. `sides` (the window's NoOfSides) takes the rounded side count
// before any check, also when a check then fails (a count past the 16-bit range leaves
// it as it was). Nothing when a check failed (it has shown its message and put the focus
// into its box); a side count past what the item builds is refused with the range
// (message 164). Arithmetic failures (a radius of 0 in the inclined types) raise
// TessaroError.
std::optional<PrismReading> ReadPrismParameters(const ParameterInput& in, std::int16_t& sides);
// Dtype, BaseRad, CPHeight1, CPHeight2, CPAngle1, CPAngle2, CPAngle3, then the side
// count (AdoptSideCount).
void ApplyPrism(const PrismMembers& m, CPrism& item, bool newItem, CPatternSettings& settings);

} // namespace tessaro
