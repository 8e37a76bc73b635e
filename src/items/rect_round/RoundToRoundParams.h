#pragma once
// Reading the dimension boxes of the two windows on CRoundToRound: the checks of the
// current type in order, the allowance for material thickness, the description lines and
// the values the window hands to its item. Box numbers are the windows' txtParameter
// indexes. Diameters are typed and radii handed over (compensated for thickness as round
// items, shape type 1); heights, offsets and lengths are taken as typed; angles are typed
// in degrees.
//
// "Round to Round", three types:
//   Type 1 (0): 0 base diameter D, 1 top diameter d, 2 height H of the top centre,
//               3 angle A of the top plane (positive lifts the left side)
//   Type 2 (1): 4 D, 5 d, 6 H, 7 offset X of the top centre, 8 A
//   Type 3 (2): 9 D, 10 d, 11 H, 12 offset X; the top plane stands upright
// "Offset Cylinder", two types (one diameter for both ends, no tilt):
//   Type 1 (0): 0 diameter D, 1 height H, 2 offset X of the top centre
//   Type 2 (1): 3 D, 4 angle A between the base plane and the axis, 5 length L of the axis
//
// Neither window checks a relation between its dimensions: a top that meets or crosses
// the base plane is handed over as typed.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/rect_round/RoundToRound.h"

namespace tessaro {

// What a reading hands to the item. The offset cylinder leaves the tilt alone.
struct RoundToRoundMembers {
    std::int16_t Dtype = 0;
    double TopRad = 0;
    double BaseRad = 0;
    double TopOffsetX = 0;
    std::optional<double> TopTiltY;  // radians
    double Height = 0;
};

struct RoundToRoundReading {
    DescriptionLines lines;  // after the two comment lines
    RoundToRoundMembers members;
};

// The round-to-round window's reading; nothing when a check failed (it has shown its
// message and put the focus into its box; no page is switched). Arithmetic failures and
// values that are not finite raise TessaroError.
std::optional<RoundToRoundReading> ReadRoundToRoundParameters(const ParameterInput& in);
// The offset cylinder window's reading, likewise.
std::optional<RoundToRoundReading> ReadOffsetCylinderParameters(const ParameterInput& in);
// Sets Dtype, TopRad, BaseRad, TopOffsetX, TopTiltY (when the reading has one) and Height.
void ApplyRoundToRound(const RoundToRoundMembers& m, CRoundToRound& item);

} // namespace tessaro
