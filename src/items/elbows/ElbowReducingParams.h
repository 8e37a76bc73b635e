#pragma once
// Reading the dimension boxes of the reducing elbow window: the checks of the current
// type in order (none switches the diagram), the allowance for material thickness on the
// two end radii, the description lines and the members the window hands to its item. Box
// numbers are the window's txtParameter indexes.
//
//   Type 1 (0), a right angle: 0 large diameter, 1 small diameter, 2 length 1, 3 length 2;
//               BendAngle -90 degrees
//   Type 2 (1), any angle:     4 large diameter, 5 small diameter, 6 length 1, 7 length 2,
//                              8 angle A between the legs (degrees, 90 up to below 180);
//                              BendAngle -A
//
// The diameters are compared as typed; the legs against the compensated radii, crossed:
// length 1 at least the small radius, length 2 at least the large one.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowReducing.h"

namespace tessaro {

// What the reducing elbow window hands to its item.
struct ElbowReducingMembers {
    std::int16_t Dtype = 0;
    double BigRad = 0;     // compensated radius of the large end
    double SmallRad = 0;   // compensated radius of the small end
    double BendAngle = 0;  // radians
    double Length1 = 0;
    double Length2 = 0;
    double KerfSpacing = 0;
};

struct ElbowReducingReading {
    DescriptionLines lines;  // after the two comment lines
    ElbowReducingMembers members;
};

// The reducing elbow's reading; nothing when a check failed (it has shown its message and
// put the focus into its box). Arithmetic failures raise TessaroError.
std::optional<ElbowReducingReading> ReadElbowReducingParameters(const ParameterInput& in);
// Sets the members in the window's order: Dtype, BigRad, SmallRad, BendAngle, Length1,
// Length2, KerfSpacing.
void ApplyElbowReducing(const ElbowReducingMembers& m, CElbowReducing& item);

} // namespace tessaro
