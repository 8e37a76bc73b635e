#pragma once
// Reading the dimension boxes of the oval elbow window ("Oval Elbow"): the checks of the
// current type in order, each bringing forward the page that holds its box, the allowance
// for material thickness on the section, the description lines and the members handed to
// the item. Box numbers are the window's txtParameter indexes.
//
// Every type has a main page (the elbow) and a second page (the section: base diameter D
// and base length Lb, from half circle to half circle):
//   Type 1 (0): second page 0 D, 10 Lb; main page 1 length 1, 2 length 2, 3 angle A
//               between the legs (degrees; 180 would be straight)
//   Type 2 (1): second page 4 D, 11 Lb; main page 5 length 1, 6 length 2; the angle
//               fixed at 90
//   Type 3 (2): second page 7 D, 12 Lb; main page 8 centre-line bend radius BR, 9 change
//               of direction A (degrees); both legs tan(A/2)*BR long, the angle between
//               the legs 180 - A
// Only the section is compensated for thickness: the radius of the half circles by t/2,
// the base length by t, so the straight side c = Lb - 2r is the same for mean, inside and
// outside dimensions.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowOval.h"

namespace tessaro {

// What the oval elbow window hands to its item.
struct ElbowOvalMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;     // compensated radius of the half circles
    double BendAngle = 0;   // radians, the angle between the legs
    double BendRadius = 0;  // Type 3 only, as typed; 0 otherwise
    double Length1 = 0;
    double Length2 = 0;
    double OvalCenterDistance = 0;
    double KerfSpacing = 0;
};

struct ElbowOvalReading {
    DescriptionLines lines;  // after the two comment lines
    ElbowOvalMembers members;
};

// The oval elbow's reading; nothing when a check failed (it has shown its message, brought
// its page forward where it turns one and put the focus into its box). Arithmetic failures
// raise TessaroError.
std::optional<ElbowOvalReading> ReadElbowOvalParameters(const ParameterInput& in);
// Sets the members in the window's order: Dtype, BaseRad, BendAngle, BendRadius, Length1,
// Length2, OvalCenterDistance, KerfSpacing.
void ApplyElbowOval(const ElbowOvalMembers& m, CElbowOval& item);

} // namespace tessaro
