#pragma once
// Reading the dimension boxes of the "Rectangular Tee" window:
//   Type 1 (0), square tee: 0 stem width, 1 stem length to the run's back wall, 2 and 3
//     the run's left and right lengths from the stem's centre line, 4 and 5 the left and
//     right widths of the run, 6 depth; the angle is 0
//   Type 2 (1), angled tee: 7 stem width, 8 stem length to the crossing of the centre
//     lines, 9 and 10 the run's left and right lengths, 11 the run's width (both parts),
//     12 the angle between the stem's and the left part's centre lines in degrees, 13 depth
// Nothing is checked, nothing is allowed for thickness and no description line is added.
// Only the boxes of the current type reach the tee.

#include <cstdint>

#include "items/common/WindowParams.h"
#include "items/misc/RectTee.h"

namespace tessaro {

inline constexpr int kRectTeeBoxCount = 14;

struct RectTeeMembers {
    std::int16_t Dtype = 0;
    double End1Depth = 0;
    double End1Length = 0;
    double End2LeftLength = 0;
    double End2RightLength = 0;
    double End1PlanWidth = 0;
    double End2LeftPlanWidth = 0;
    double End2RightPlanWidth = 0;
    double CenterLineAngle = 0;
};

// The reading. Boxes that do not hold numbers raise TessaroError.
RectTeeMembers ReadRectTeeParameters(const ParameterInput& in);
// Sets Dtype, End1Depth, End1Length, End2LeftLength, End2RightLength, End1PlanWidth,
// End2LeftPlanWidth, End2RightPlanWidth and CenterLineAngle, in this order.
void ApplyRectTee(const RectTeeMembers& m, CRectTee& tee);

} // namespace tessaro
