#pragma once
// Reading the dimension boxes of the "Mitre Elbow" window. One type:
//   box 0 plan width of the duct (both legs), 1 centre-line length of leg 1, 2 of leg 2,
//   3 angle between the centre lines in degrees (180 a straight duct), 4 depth
// Nothing is checked, nothing is allowed for thickness and no description line is added:
// the values go to the elbow as typed, the angle negated in radians.

#include <cstdint>

#include "items/common/WindowParams.h"
#include "items/elbows/MitreElbow.h"

namespace tessaro {

inline constexpr int kMitreElbowBoxCount = 5;

// The entered angle between two centre lines (degrees) as the duct items take it:
// -(angle in radians).
double CenterLineAngleFromDegrees(double degrees);

struct MitreElbowMembers {
    std::int16_t Dtype = 0;
    double End1Depth = 0;
    double End1Length = 0;
    double End2Length = 0;
    double End1PlanWidth = 0;
    double End2PlanWidth = 0;
    double CenterLineAngle = 0;
};

// The reading. Boxes that do not hold numbers raise TessaroError.
MitreElbowMembers ReadMitreElbowParameters(const ParameterInput& in);
// Sets Dtype, End1Depth, End1Length, End2Length, End1PlanWidth, End2PlanWidth and
// CenterLineAngle, in this order.
void ApplyMitreElbow(const MitreElbowMembers& m, CMitreElbow& elbow);

} // namespace tessaro
