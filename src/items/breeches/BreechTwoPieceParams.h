#pragma once
// Reading the dimension boxes of the two two-piece reducing breech windows: the checks in
// their order (no check switches a page), the allowance for material thickness on the
// diameters, the centre-line or flush-side offset, the description lines and the members
// handed to CBreechReducing2Prt. One type each:
//   "Reducing Breech - Two Piece - Angle Top": 0 pipe diameter, 1 cone diameter,
//       2 cone length, 3 included angle of the branches (degrees); top faces square to
//       the centre lines
//   "Reducing Breech - Two Piece - Parallel Top": 0 pipe diameter, 1 cone diameter,
//       2 cone height, 3 distance between the top centres; top faces parallel to the pipe

#include <cstdint>
#include <optional>

#include "items/breeches/BreechReducing2Prt.h"
#include "items/common/WindowParams.h"

namespace tessaro {

enum class BreechTwoPieceTop { Angle, Parallel };

struct BreechTwoPieceMembers {
    std::int16_t Dtype = 0;
    double ConeRadA = 0, ConeRadB = 0, PipeRad = 0;  // compensated radii
    double CLAngleA = 0, CLAngleB = 0;                // radians
    double ConeFaceAngleA = 0, ConeFaceAngleB = 0;    // radians
    double ConeLengthA = 0, ConeLengthB = 0;
    double Offset = 0;
};

struct BreechTwoPieceReading {
    DescriptionLines lines;  // after the two comment lines
    BreechTwoPieceMembers members;
};

// The reading; nothing when a check failed (it has shown its message and put the focus
// into its box). flushSide: " Flush side" is chosen (the top circles line up with the
// pipe's -y side) instead of "Center line". Arithmetic failures raise TessaroError.
std::optional<BreechTwoPieceReading> ReadBreechTwoPieceParameters(const ParameterInput& in, BreechTwoPieceTop top,
                                                                  bool flushSide);
// Sets Dtype, ConeRadA, ConeRadB, PipeRad, CLAngleA, CLAngleB, ConeFaceAngleA,
// ConeFaceAngleB, ConeLengthA, ConeLengthB, Offset and JoinAngle 0, in this order.
void ApplyBreechTwoPiece(const BreechTwoPieceMembers& m, CBreechReducing2Prt& breech);

} // namespace tessaro
