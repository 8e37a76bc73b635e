#pragma once
// Reading the dimension boxes of the pyramid window: the checks of the current type in
// order, the description lines and the values the window hands to its CPyramid. Box
// numbers are the window's txtParameter indexes; diameters are those of the circles
// through the polygon's corners.
//   Type 1 (0) whole pyramid:    0 base diameter, 1 apex height, 2 sides
//   Type 2 (1) horizontal cut:   3 base diameter, 4 apex height, 5 cut height, 6 sides
//   Type 3 (2) inclined cut:     7 base diameter, 8 apex height, 9 cut height on the
//                                axis, 10 cut angle (falling to the right), 11 sides
//   Type 4 (3) frustum:          12 base diameter, 13 top diameter, 14 height, 15 sides
// The dimensions reach the item as entered: the pyramid takes no allowance for material
// thickness.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/rect_round/Pyramid.h"

namespace tessaro {

struct PyramidMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;
    double ApexHeight = 0;
    double CPHeight = 0;
    double CPAngle = 0;  // radians
    std::int16_t NoOfSides = 0;
};

struct PyramidReading {
    DescriptionLines lines;  // after the two comment lines
    PyramidMembers members;
};

// The pyramid's reading. `sides` (the window's NoOfSides) takes the rounded side count
// before any check, also when a check then fails (a count past the 16-bit range leaves
// it as it was). Nothing when a check failed (it has shown its message and put the focus
// into its box); a side count past what the item builds is refused with the range
// (message 164). Arithmetic failures raise TessaroError.
std::optional<PyramidReading> ReadPyramidParameters(const ParameterInput& in, std::int16_t& sides);
// Dtype, BaseRad, ApexHeight, CPHeight, CPAngle, then the side count (AdoptSideCount).
void ApplyPyramid(const PyramidMembers& m, CPyramid& item, bool newItem, CPatternSettings& settings);

} // namespace tessaro
