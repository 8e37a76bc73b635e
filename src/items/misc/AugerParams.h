#pragma once
// Reading the dimension boxes of the Auger window: the checks of the current type in
// order, the description lines and the values the window hands to its CAuger. Box numbers
// are the window's txtParameter indexes; diameters are typed and handed over as
// diameters. No dimension is compensated for material thickness.
//
//   Type 1 (0), constant diameters: 0 outside diameter, 1 pitch, 2 length, 3 flight width
//   Type 2 (1), tapered: 4 outside diameter at the start, 5 at the end, 6 pitch,
//               7 length, 8 flight width
//   Type 3 (2), one plate on the inside diameter: 9 inside diameter, 10 pitch,
//               11 flight width (the length is the pitch)
//   Type 4 (3), one plate on the outside diameter: 12 outside diameter, 13 pitch,
//               14 flight width (the length is the pitch)
//
// The checks switch no diagram page. The flight always reports a full pattern.

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/misc/Auger.h"

namespace tessaro {

struct AugerMembers {
    std::int16_t Dtype = 0;
    double Pitch = 0;
    double Length = 0;
    double InsideDia1 = 0;
    double OutsideDia1 = 0;
    double InsideDia2 = 0;
    double OutsideDia2 = 0;
    double Thickness = 0;
};

struct AugerReading {
    DescriptionLines lines;  // after the two comment lines
    AugerMembers members;
};

// The Auger window's reading; nothing when a check failed (it has shown its message and
// put the focus into its box). Values that are not finite raise TessaroError.
std::optional<AugerReading> ReadAugerParameters(const ParameterInput& in);
// Dtype, Pitch, Length, InsideDia1, OutsideDia1, InsideDia2, OutsideDia2, JoinAngle 0
// (the redraw sets it from the pattern settings) and Thickness, in this order.
void ApplyAuger(const AugerMembers& m, CAuger& item);

} // namespace tessaro
