#pragma once
// Reading the dimension boxes of the "Bends" window. One type:
//   box 0          plate width
//   boxes 1 to 18  six rows of x, y and inside radius: row k (1 = start point, 2 to 5 =
//                  bends 1 to 4, 6 = end point) holds boxes 3k - 2, 3k - 1 and 3k
// The start point's x and y boxes cannot be edited and its radius box and the end point's
// are hidden; all of them are read like the others (a parameter file may restore other
// texts into them). Nothing is checked and nothing is allowed for thickness: the values
// go to the strip as typed. The path points are not described.

#include <cstdint>

#include "items/bends/Bends.h"
#include "items/common/WindowParams.h"

namespace tessaro {

inline constexpr int kBendsBoxCount = 19;
inline constexpr int kBendsPathPoints = 6;

// What the window hands to its strip.
struct BendsMembers {
    std::int16_t Dtype = 0;
    PointsPtr Path;          // a new list of the six rows (x, y, radius as z)
    double PlateWidth = 0;
};

struct BendsReading {
    DescriptionLines lines;  // after the two comment lines
    BendsMembers members;
};

// The reading. Boxes that do not hold numbers raise TessaroError.
BendsReading ReadBendsParameters(const ParameterInput& in);
// Sets Dtype, PointsList (the path list itself) and PlateWidth on the strip, in this order.
void ApplyBends(const BendsMembers& m, CBends& bends);

} // namespace tessaro
