#pragma once
// Reading the dimension boxes of the right cone windows: the checks of the current type
// in order, the allowance for material thickness, the description lines and the values
// the window hands to its CRightCone. Box numbers are the windows' txtParameter indexes.
//
// Whole cone ("Right Cone"), three types:
//   Type 1 (0): boxes 0 base diameter D, 1 top diameter d, 2 apex height H
//   Type 2 (1): boxes 3 D, 4 d, 5 height h of the top plane
//   Type 3 (2): boxes 6 D, 7 d, 8 full cone angle in degrees
// Truncated cone ("Truncated Right Cone"), five types:
//   Type 1 (0): 0 D, 1 plane height on the axis, 2 full cone angle, 3 plane angle
//   Type 2 (1): 4 D, 5 plane angle, 6 apex height, 7 plane height
//   Type 3 (2): 8 D, 9 upper plane height, 10 lower plane angle, 11 lower plane height,
//               12 upper plane angle, 13 apex height
//   Type 4 (3): 14 left upper plane angle, 15 ridge offset, 16 right upper plane angle,
//               17 apex height, 18 ridge height, 19 D
//   Type 5 (4): 20 D, 21 top diameter, 22 top height, 23 ridge height, 24 ridge offset,
//               25 left lower plane angle, 26 right lower plane angle
//
// Angles of the ridge planes are typed alike from the ridge outwards: positive falls away
// from an upper ridge (Type 4) and rises away from a lower ridge (Type 5) on either side.
// The cone tilts every plane by z = h - x*tan(phi), under which a positive angle falls
// towards the ridge's right; so the left plane of Type 4 (CPAngle3) and the right plane
// of Type 5 (CPAngle2) are handed over negated. The description lines keep the typed text.

#include <cstdint>
#include <optional>

#include "items/cones_cylinders/RightCone.h"
#include "items/common/WindowParams.h"
#include "items/cones_cylinders/RoundMembers.h"

namespace tessaro {

// The dimension members a right cone window hands to its cone: the shared ones and the
// half-angle between axis and generator (radians).
struct ConeMembers : RoundMembers {
    double ConeAngle = 0;
};

struct ConeReading {
    DescriptionLines lines;  // after the two comment lines
    ConeMembers members;
};

// The whole cone's reading; nothing when a check failed (it has shown its message and
// put the focus into its box). Arithmetic failures raise TessaroError.
std::optional<ConeReading> ReadRightConeParameters(const ParameterInput& in);
// The whole cone's hand-over: Dtype, BaseRad, CPHeight1, ConeAngle (the others untouched).
void ApplyRightCone(const ConeMembers& m, CRightCone& cone);

// The truncated cone's reading.
std::optional<ConeReading> ReadTruncatedConeParameters(const ParameterInput& in);
// The truncated cone's hand-over: Dtype, BaseRad, ConeAngle, CPHeight1, CPHeight2,
// CPAngle1, CPAngle2, CPAngle3, Offset.
void ApplyTruncatedCone(const ConeMembers& m, CRightCone& cone);
// After a type step: Types 1 to 3 offer the join angle again; the ridge types (4 and 5)
// fix it at 0 and lock it.
void TruncatedConeTypeChanged(CPatternSettings& settings, std::int16_t dtype);

} // namespace tessaro
