#pragma once
// Reading the dimension boxes of the segmented bend and pipe to bend windows: the checks
// of the current type in order, the allowance for material thickness, the description
// lines and the values the window hands to its item. Box numbers are the windows'
// txtParameter indexes.
//
// Segmented Bend, two types (N is the number of pieces):
//   Type 1 (0), a 90-degree bend: 0 diameter D, 1 bend radius, 2 N, 3 length 1, 4 length 2
//   Type 2 (1), any angle: 5 D, 6 bend radius, 7 bend angle (degrees), 8 length 1,
//               9 length 2, 10 N
// Pipe to Bend, one type: 0 pipe diameter, 1 bend diameter, 2 bend centre-line radius,
//   3 pipe centre height, 4 pipe length (from the bend axis)

#include <cstdint>
#include <optional>

#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What the segmented bend window hands to its item.
struct SegBendMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;             // compensated radius
    std::int16_t BendSegments = 0;  // the number of pieces less 1
    double BendAngle = 0;           // radians
    double BendRadius = 0;
    double Length1 = 0;
    double Length2 = 0;
    double KerfSpacing = 0;
    std::int16_t TemplateType = 0;
    double Thickness = 0;
};

struct SegBendReading {
    DescriptionLines lines;  // after the two comment lines
    SegBendMembers members;
    // False when the pattern view was asked for with no pattern chosen: message 26 has
    // been shown, the lines are there, the members are not.
    bool patternChosen = true;
};

// The segmented bend's reading; nothing when a check failed (it has shown its message
// and put the focus into its box). A pattern view with no pattern chosen (patternSelect
// 0) shows message 26 and gives a reading whose patternChosen is false. A number of
// pieces past the 16-bit count is refused with the range (message 165) after the other
// checks of that box. Arithmetic failures raise TessaroError.
std::optional<SegBendReading> ReadSegBendParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                    bool patternView);
void ApplySegBend(const SegBendMembers& m, CSegBendParallel& item);

// What the pipe to bend window hands to its item.
struct PipeToBendMembers {
    std::int16_t Dtype = 0;
    double BendRadius = 0;    // half the bend diameter, as entered
    double BendCLRadius = 0;
    double PipeRadius = 0;    // compensated radius
    double PipeCLHeight = 0;
    double PipeLength = 0;
    std::int16_t TemplateType = 0;
    double Thickness = 0;
};

struct PipeToBendReading {
    DescriptionLines lines;
    PipeToBendMembers members;
};

// The pipe to bend's reading; nothing when a check failed.
std::optional<PipeToBendReading> ReadPipeToBendParameters(const ParameterInput& in);
void ApplyPipeToBend(const PipeToBendMembers& m, CPipeToBend& item);

} // namespace tessaro
