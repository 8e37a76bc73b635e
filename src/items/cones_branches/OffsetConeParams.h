#pragma once
// Reading the dimension boxes of the "Offset Cone" window: the checks of the current type
// in order (no check switches the diagram), the allowance for material thickness on the
// diameters only, the description lines and the apex, base radius and cutting-plane height
// the window hands to its COffsetCone. Box numbers are the window's txtParameter indexes.
//
//   Type 1 (0): boxes 0 base diameter D, 1 top diameter d, 2 cutting plane height h,
//               3 offset e (between the centres of the base and the top, along +x)
//   Type 2 (1): boxes 4 D, 5 d, 6 h; the top's +x side stands straight above the base's,
//               so the offset is R - r
//
// With R and r the compensated radii the apex is (e*R/(R - r), 0, R*h/(R - r)). The offset
// and the height are taken as typed (either may be negative); an offset of 0 is refused, so
// this window makes no right cone.

#include <cstdint>
#include <optional>

#include "items/cones_branches/OffsetCone.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What the window hands to its cone.
struct OffsetConeMembers {
    std::int16_t Dtype = 0;
    C3DPoint Apex;
    double BaseRad = 0;   // compensated base radius
    double CPHeight = 0;  // as typed
};

struct OffsetConeReading {
    DescriptionLines lines;  // after the two comment lines
    OffsetConeMembers members;
};

// The reading; nothing when a check failed (it has shown its message and put the focus
// into its box). Arithmetic failures raise TessaroError.
std::optional<OffsetConeReading> ReadOffsetConeParameters(const ParameterInput& in);
// Sets Dtype, ApexPt (a new point), BaseRad and CPHeight on the cone, in this order.
void ApplyOffsetCone(const OffsetConeMembers& m, COffsetCone& cone);

} // namespace tessaro
