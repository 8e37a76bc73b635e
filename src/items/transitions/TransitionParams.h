#pragma once
// Reading the dimension boxes of the transition windows: the checks of the current type
// in their window's own order (each failing check brings forward the page that holds its
// box), the allowance for material thickness, the description lines and the values the
// window hands to its CTransition. Box numbers are the windows' txtParameter indexes.
//
// Rectangle to Round (round top over a sharp rectangle):
//   Type 1 (0): 0 diameter, 1 length X, 2 length Y; More page: 3 height
//   Type 2 (1): 4 diameter, 5 length X, 6 length Y, 7 offset X, 8 offset Y;
//               More page: 9 height, 10 top tilt, 11 base tilt
// Rectangle (Radius) to Round (round top over a rectangle with rounded corners):
//   Type 1 (0): 0 diameter, 1 length X, 2 length Y, 10 corner radius; More page: 3 height
//   Type 2 (1): 4 diameter, 5 length X, 6 length Y, 7 offset X, 8 offset Y, 11 corner
//               radius; More page: 9 height, 12 top tilt, 13 base tilt
// Rectangle to Ellipse (ellipse top over a rectangle with rounded corners):
//   Type 1 (0): 0 ellipse length X, 12 ellipse length Y, 1 length X, 2 length Y,
//               10 corner radius; More page: 3 height
//   Type 2 (1): 4 ellipse length X, 13 ellipse length Y, 5 length X, 6 length Y,
//               7 offset X, 8 offset Y, 11 corner radius; More page: 9 height,
//               14 top tilt, 15 base tilt
// Rectangle to Rectangle (folded) (two rectangles with rounded corners):
//   Type 1 (0): 0 top length X, 1 top length Y, 4 base length X, 2 base length Y,
//               13 top corner radius, 10 base corner radius; More page: 3 height
//   Type 2 (1): 6 top length X, 5 top length Y, 7 base length X, 8 base length Y,
//               12 offset X, 14 offset Y, 15 top corner radius, 11 base corner radius;
//               More page: 9 height
// Oval to Oval (two ovals, the straight sides along X):
//   Type 1 (0): 0 base length X, 1 base length Y, 2 top length X, 3 top length Y;
//               More page: 10 height
//   Type 2 (1): 4 base length X, 5 base length Y, 6 top length X, 7 top length Y,
//               8 offset X, 9 offset Y; More page: 11 height
//
// The offset along Y is handed to the item negated (its description line shows it as
// typed), except by Oval to Oval, which hands both offsets as typed; tilts are typed in
// degrees within -90..90 about the axis chosen in the window's optTopAngle /
// optBaseAngle group. A half pattern asked for an item that is not
// symmetric about y = 0 (an offset along Y or a tilt about X) is switched off in the
// pattern settings with message 19 and stays off.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/transitions/Transition.h"

namespace tessaro {

// The chosen buttons of the two axis groups: index 0 "Angle about X-axis", index 1
// "Angle about Y-axis". A parameter file can leave a group with neither chosen.
struct TiltAxes {
    bool topX = false;
    bool topY = false;
    bool baseX = false;
    bool baseY = false;
};

// The dimension members a transition window hands to its item.
struct TransitionMembers {
    std::int16_t Dtype = 0;
    double TopLengthX = 0;
    double TopLengthY = 0;
    double TopRad1 = 0;
    double TopRad2 = 0;
    double TopOffsetX = 0;
    double TopOffsetY = 0;
    double Height = 0;
    double BaseLengthX = 0;
    double BaseLengthY = 0;
    double BaseRad1 = 0;
    double BaseRad2 = 0;
    double BaseTiltX = 0;
    double BaseTiltY = 0;
    double TopTiltX = 0;
    double TopTiltY = 0;
};

struct TransitionReading {
    DescriptionLines lines;  // after the two comment lines
    TransitionMembers members;
};

// The readings of the three windows; nothing when a check failed (it has shown its
// message, brought its page forward and put the focus into its box) or when a tilt has
// no axis chosen (message 23). Arithmetic failures raise TessaroError.
std::optional<TransitionReading> ReadRectRoundParameters(const ParameterInput& in, const TiltAxes& axes);
std::optional<TransitionReading> ReadRectRadiusRoundParameters(const ParameterInput& in, const TiltAxes& axes);
std::optional<TransitionReading> ReadRectEllipseParameters(const ParameterInput& in, const TiltAxes& axes);
// The two windows without tilts.
std::optional<TransitionReading> ReadRectToRectRadParameters(const ParameterInput& in);
std::optional<TransitionReading> ReadOvalToOvalParameters(const ParameterInput& in);

// Sets the members on the item, JoinAngle 0 last.
void ApplyTransition(const TransitionMembers& m, CTransition& item);

// Whether the dimension-options dialog may offer diagonals after a reading of a window
// with a corner radius: not for a sharp base.
inline bool DiagonalsAvailableFor(const TransitionMembers& m) { return m.BaseRad1 != 0; }

} // namespace tessaro
