#pragma once
// Reading the dimension boxes of the two breech windows: the checks of the current type in
// their order (no check switches a page), the allowance for material thickness on the
// diameters, the description lines and the members each window hands to its item. Box
// numbers are the windows' txtParameter indexes.
//
// "Breech" (CBreech), angle i between the axes of pipes i and i + 1, in degrees:
//   Type 1 (0), three pipes: 0 diameter, 1 length, 2-3 angles 1-2
//   Type 2 (1), four pipes:  4 diameter, 5 length, 6-8 angles 1-3
//   Type 3 (2), five pipes:  9 diameter, 10 length, 11-14 angles 1-4
// "Reducing Breech" (CBreechReducing), angles in degrees:
//   Type 1 (0): 0 pipe diameter, 1 cone diameter, 2 main pipe length, 3 branch lengths,
//               4 included angle of the branches
//   Type 2 (1): 5 pipe diameter, 6 cone diameter, 7 main pipe length, 8 branch lengths,
//               9 left and 10 right branch angle from the trunk's centre line
//   Type 3 (2): 11 pipe diameter, 12 left and 13 right cone diameter, 14 main pipe length,
//               15 branch lengths, 16 left and 17 right branch angle

#include <cstdint>
#include <optional>

#include "items/breeches/Breech.h"
#include "items/breeches/BreechReducing.h"
#include "items/common/WindowParams.h"

namespace tessaro {

// What the window knows beyond its boxes: the chosen option button (0 none) and whether the
// view asked for is the pattern view (which needs a choice: message 26).
struct PatternChoice {
    std::int16_t PatternSelect = 0;
    bool PatternView = false;
};

// ---- Breech ----

struct BreechMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;  // compensated radius
    double PipeLength1 = 0;
    double PipeAngle1 = 0, PipeAngle2 = 0, PipeAngle3 = 0, PipeAngle4 = 0;  // radians
    std::int16_t Miscellaneous = 0;
    double KerfSpacing = 0;
    std::int16_t TemplateType = 0;
    double Thickness = 0;
};

struct BreechReading {
    DescriptionLines lines;  // after the two comment lines
    BreechMembers members;
};

// The reading; nothing when a check failed (it has shown its message and put the focus
// into its box) or the pattern view was asked for with no layout chosen (message 26).
// Arithmetic failures raise TessaroError.
std::optional<BreechReading> ReadBreechParameters(const ParameterInput& in, const PatternChoice& choice);
// Sets Dtype, BaseRad, PipeLength1, PipeAngle1 to 4, Miscellaneous, KerfSpacing,
// TemplateType and Thickness, in this order.
void ApplyBreech(const BreechMembers& m, CBreech& breech);

// ---- Reducing breech ----

struct BreechReducingMembers {
    std::int16_t Dtype = 0;
    double ConeRadA = 0, ConeRadB = 0, PipeRad = 0;  // compensated radii
    double CLAngleA = 0, CLAngleB = 0;                // radians
    double ConeLengthA = 0, ConeLengthB = 0, PipeLength = 0;
};

struct BreechReducingReading {
    DescriptionLines lines;
    BreechReducingMembers members;
};

// The reducing breech's reading: nothing when a check failed (it has shown its message
// and put the focus into its box) or the pattern view was asked for with no piece chosen.
// In Types 2 and 3 the branch length must also reach the sphere of the trunk's radius
// that the cones touch (message 12 with that least length). Arithmetic failures (both
// Type 2 angles 0) raise TessaroError.
std::optional<BreechReducingReading> ReadBreechReducingParameters(const ParameterInput& in,
                                                                  const PatternChoice& choice);
// Sets Dtype, ConeRadA, ConeRadB, PipeRad, CLAngleA, CLAngleB, ConeLengthA, ConeLengthB,
// PipeLength and JoinAngle 0, in this order.
void ApplyBreechReducing(const BreechReducingMembers& m, CBreechReducing& breech);

} // namespace tessaro
