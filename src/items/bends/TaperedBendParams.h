#pragma once
// Reading the dimension boxes of the tapered bend window: the checks of the current type
// in order (none switches the diagram), the allowance for material thickness on the two
// end radii, the description lines and the members the window hands to its item. Box
// numbers are the window's txtParameter indexes; N is the number of pieces.
//
//   Type 1 (0), a 90-degree bend: 0 base diameter, 1 top diameter, 2 bend radius, 3 N
//   Type 2 (1), any angle:        4 base diameter, 5 top diameter, 6 bend radius,
//                                 7 bend angle (degrees, no upper limit), 8 N
//
// N is made a 16-bit integer once its checks have passed: a number of pieces past that
// range is refused with the range (message 165).

#include <cstdint>
#include <optional>

#include "items/bends/SegBendTapered.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What the tapered bend window hands to its item.
struct TaperedBendMembers {
    std::int16_t Dtype = 0;
    double BigRad = 0;              // compensated radius of the base end
    double SmallRad = 0;            // compensated radius of the top end
    std::int16_t BendSegments = 0;  // the number of pieces itself
    double BendAngle = 0;           // radians
    double BendRadius = 0;
    double JoinAngle = 0;
    double KerfSpacing = 0;
};

struct TaperedBendReading {
    DescriptionLines lines;  // after the two comment lines
    TaperedBendMembers members;
};

// The tapered bend's reading; nothing when a check failed (it has shown its message and
// put the focus into its box). Arithmetic failures raise TessaroError.
std::optional<TaperedBendReading> ReadTaperedBendParameters(const ParameterInput& in);
// Sets the members in the window's order: Dtype, BigRad, SmallRad, BendSegments,
// BendAngle, BendRadius, JoinAngle, KerfSpacing.
void ApplyTaperedBend(const TaperedBendMembers& m, CSegBendTapered& item);

} // namespace tessaro
