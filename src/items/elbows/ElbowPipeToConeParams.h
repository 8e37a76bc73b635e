#pragma once
// Reading the dimension boxes of the two cone-and-pipe elbow windows: the checks of the
// current type in order (no check switches the diagram), the allowance for thickness on
// both radii, the description lines, the piece chosen for the pattern and the members
// handed to the item. Box numbers are the windows' txtParameter indexes; both windows
// have two types, Type 1 with the axes at 90 degrees and Type 2 with an entered angle A
// (90 <= A < 180) in box 8.
//
// "Cone to Pipe Elbow": 0/4 cone base diameter, 1/5 pipe diameter (less than the cone's),
//   2/6 length 1 (at least the pipe radius), 3/7 length 2 (at least the cone radius);
//   PipeAngle +A.
// "Pipe to Cone Elbow": 0/4 pipe diameter, 1/5 cone diameter (less than the pipe's),
//   2/6 length 1, 3/7 length 2; all four boxes must be above 0; Type 1 limits the lengths
//   as the other window does, Type 2 does not; PipeAngle -A.

#include <cstdint>
#include <optional>
#include <string>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowPipeToCone.h"

namespace tessaro {

// Which of the two windows reads.
enum class PipeConeOrientation { ConeToPipe, PipeToCone };

// What a cone-and-pipe elbow window hands to its item.
struct ElbowPipeToConeMembers {
    std::string Category;
    std::int16_t Dtype = 0;
    double ConeRad = 0;    // compensated radius
    double PipeAngle = 0;  // radians
    double PipeRad = 0;    // compensated radius
    double Length1 = 0;
    double Length2 = 0;
    std::int16_t Miscellaneous = 0;  // the piece chosen: 1 the cone, 2 the pipe
};

struct ElbowPipeToConeReading {
    DescriptionLines lines;  // after the two comment lines
    // False when the pattern view was asked for with no piece chosen (message 26 shown):
    // the lines stand, nothing is handed to the item.
    bool patternChosen = true;
    ElbowPipeToConeMembers members;
};

// The reading; nothing when a check failed (it has shown its message and put the focus
// into its box). Arithmetic failures raise TessaroError.
std::optional<ElbowPipeToConeReading> ReadElbowPipeToConeParameters(const ParameterInput& in,
                                                                     PipeConeOrientation orientation,
                                                                     std::int16_t patternSelect, bool patternView);
// Sets the members in the windows' order: Category, Dtype, ConeRad, PipeAngle, PipeRad,
// Length1, Length2, Miscellaneous.
void ApplyElbowPipeToCone(const ElbowPipeToConeMembers& m, CElbowPipeToCone& item);

} // namespace tessaro
