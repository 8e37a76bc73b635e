#pragma once
// Reading the dimension boxes of the two-piece elbow and Tavlin mitre windows: the checks
// of the current type in order (no check switches the diagram), the allowance for material
// thickness on the pipe radius, the description lines and the members each window hands
// to its item. Box numbers are the windows' txtParameter indexes.
//
// Elbow, three types (diameters are entered, radii handed on):
//   Type 1 (0): 0 pipe diameter, 1 length 1, 2 length 2, 3 angle A between the legs
//               (degrees; 180 would be straight); BendAngle -A
//   Type 2 (1): 4 pipe diameter, 5 length 1, 6 length 2; the angle fixed at 90 and the
//               BendAngle +90 degrees: the mirror image of Type 1 at 90
//   Type 3 (2): 7 pipe diameter, 8 centre-line bend radius BR, 9 change of direction A
//               (degrees); both legs tan(A/2)*BR long, BendAngle -(180 - A)
//   Types 2 and 3 do not check the diameter for > 0: a zero diameter draws an item of no
//   width, a negative one fails the allowance for thickness.
// Tavlin Mitre, one type: 0 radius R (a radius, not halved), 1 offset length M (the middle
//   piece), 2 length 1, 3 length 2 (the horizontal runs of the legs), 4 offset distance O
//   (the rise of the legs); only the radius is compensated for thickness.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/elbows/Elbow.h"
#include "items/elbows/TavlinMitre.h"

namespace tessaro {

// What the elbow window hands to its item.
struct ElbowMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;    // compensated radius
    double BendAngle = 0;  // radians
    double BendRadius = 0; // Type 3 only, as typed; 0 otherwise
    double Length1 = 0;
    double Length2 = 0;
    double KerfSpacing = 0;
    std::int16_t TemplateType = 0;
    double Thickness = 0;
};

struct ElbowReading {
    DescriptionLines lines;  // after the two comment lines
    ElbowMembers members;
};

// The elbow's reading; nothing when a check failed (it has shown its message and put the
// focus into its box). Arithmetic failures raise TessaroError.
std::optional<ElbowReading> ReadElbowParameters(const ParameterInput& in);
// Sets the members in the window's order: Dtype, BaseRad, BendAngle, BendRadius, Length1,
// Length2, KerfSpacing, TemplateType, Thickness.
void ApplyElbow(const ElbowMembers& m, CElbow& item);

// What the Tavlin mitre window hands to its item.
struct TavlinMitreMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;  // compensated radius
    double Length1 = 0;
    double Length2 = 0;
    double Offset = 0;
    double OffsetLength = 0;
    double KerfSpacing = 0;
    double Thickness = 0;
};

struct TavlinMitreReading {
    DescriptionLines lines;
    TavlinMitreMembers members;
};

std::optional<TavlinMitreReading> ReadTavlinMitreParameters(const ParameterInput& in);
// Sets Dtype, BaseRad, Length1, Length2, Offset, OffsetLength, KerfSpacing, Thickness.
void ApplyTavlinMitre(const TavlinMitreMembers& m, CTavlinMitre& item);

} // namespace tessaro
