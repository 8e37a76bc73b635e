#pragma once
// Reading the dimension boxes of the oval segmented bend window: the checks of the current
// type in order (each bringing forward the page of its box), the allowance for material
// thickness, the description lines and the values the window hands to its item. Box
// numbers are the window's txtParameter indexes; N is the number of pieces.
//
//   Type 1 (0), a 90-degree bend: 0 width D, 1 bend radius, 2 N, 3 length 1, 4 length 2,
//               11 overall length L of the section (on the "More" page)
//   Type 2 (1), any angle: 5 D, 6 bend radius, 7 bend angle (degrees), 8 length 1,
//               9 length 2, 10 N, 12 L (on the "More" page)
//
// The half circles' radius is D/2 and the section's overall length L, both allowed for
// thickness; the straight sides are L - D long on the mean line. In Type 1 the length may
// equal the width (a round section), in Type 2 it must exceed it.

#include <cstdint>
#include <optional>

#include "items/bends/SegBendParallelOval.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What the window hands to its item.
struct SegBendOvalMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;             // compensated radius of the half circles
    std::int16_t BendSegments = 0;  // the number of pieces less 1
    double BendAngle = 0;           // radians
    double BendRadius = 0;
    double OvalCenterDistance = 0;  // compensated length less twice the compensated radius
    double Length1 = 0;
    double Length2 = 0;
    double KerfSpacing = 0;
};

struct SegBendOvalReading {
    DescriptionLines lines;  // after the two comment lines
    SegBendOvalMembers members;
    // False when the pattern view was asked for with no pattern chosen: message 26 has
    // been shown, the lines are there, the members are not.
    bool patternChosen = true;
};

// The reading; nothing when a check failed (it has shown its message, brought its box's
// page forward where it has one, and put the focus into the box). A number of pieces
// past the 16-bit count is refused with the range (message 165) after the other checks
// of that box; arithmetic failures raise TessaroError.
std::optional<SegBendOvalReading> ReadSegBendOvalParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                            bool patternView);
// Dtype, BaseRad, BendSegments, BendAngle, BendRadius, OvalCenterDistance, Length1,
// Length2, KerfSpacing, in this order.
void ApplySegBendOval(const SegBendOvalMembers& m, CSegBendParallelOval& item);

} // namespace tessaro
