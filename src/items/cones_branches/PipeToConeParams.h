#pragma once
// Reading the dimension boxes of the two windows on CPipeToCone: the checks of the
// current type in order, the allowance for material thickness of the chosen piece, the
// description lines and the values the window hands to its item. Box numbers are the
// windows' txtParameter indexes; diameters are typed and radii handed over.
//
// "Pipe to Cone", three types (the offset box of each lies on the type's second page):
//   Type 1 (0), horizontal pipe: 0 base diameter, 1 top diameter, 2 pipe diameter,
//               3 cutting plane height, 4 pipe length, 5 center distance, 19 offset
//   Type 2 (1), vertical pipe:   6, 7, 8, 9, 10, 11 likewise, 20 offset
//   Type 3 (2), angled pipe:     12, 13, 14, 15, 16, 17 likewise, 18 pipe angle above the
//               horizontal in degrees, 21 offset
// "Cyclone (Cone)", one type: 0 top (wide) diameter, 1 base (narrow) diameter, 2 branch
//   pipe diameter, 3 cutting plane height, 4 branch pipe length, 5 distance from the top
//   down to the inlet's axis; boxes 6 to 12 are stored and validated, never read.
//
// The cone's half angle is worked out once from the typed diameters. With the cone piece
// chosen (pattern choice 1) the cone's radii are compensated (shape type 0) and the apex
// height taken again from them; with the pipe piece the pipe radius (shape type 1).
// A half pattern of an item whose pipe is not central is refused (message 19) and
// switched off in the pattern settings; the reading goes on with a full pattern. In the
// pattern view with no piece chosen the reading stops with message 26.

#include <cstdint>
#include <optional>

#include "items/cones_branches/PipeToCone.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What a reading hands to the item.
struct PipeToConeMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;
    double ConeAngle = 0;  // radians
    double CPHeight1 = 0;
    double PipeRad = 0;
    std::optional<double> PipeAngle;  // radians; the angled pipe only
    double PipeLength = 0;
    double CenterDistance = 0;
    double Offset = 0;
    bool Invert = false;
};

struct PipeToConeReading {
    DescriptionLines lines;  // after the two comment lines
    PipeToConeMembers members;
};

// The Pipe to Cone window's reading; nothing when a check failed (it has shown its
// message, brought the page that holds the box to the front and put the focus into the
// box) or when the pattern view has no piece to develop. Arithmetic failures and values
// that are not finite raise TessaroError.
std::optional<PipeToConeReading> ReadPipeToConeParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                          bool patternView);
// The Cyclone (Cone) window's reading, likewise (its checks switch no page).
std::optional<PipeToConeReading> ReadCycloneConeParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                           bool patternView);
// Sets the item's dimension members (PipeAngle only when the reading has one) and
// JoinAngle 0.
void ApplyPipeToCone(const PipeToConeMembers& m, CPipeToCone& item);

} // namespace tessaro
