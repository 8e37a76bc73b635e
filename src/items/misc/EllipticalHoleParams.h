#pragma once
// Reading the dimension boxes of the Elliptical Hole window, one type:
//   0 pipe diameter (taken as typed: no thickness compensation), 1 angle between the
//   plate and the plane square to the pipe (degrees), 2 plate width across the slope,
//   3 plate length along the slope, 4 distance across the slope from the plate's left
//   edge to the pipe axis, 5 distance along the slope from the pipe axis to the plate's
//   lower edge.
// The item takes the negated angle and the distance from the axis to the upper edge
// (box 3 - box 5). Only the diameter is checked (greater than 0, no page switched).

#include <cstdint>
#include <optional>

#include "items/common/WindowParams.h"
#include "items/misc/Baffle.h"

namespace tessaro {

struct BaffleMembers {
    std::int16_t Dtype = 0;
    double BaseRad = 0;
    double CPAngle1 = 0;  // radians
    double LengthX = 0;
    double LengthY = 0;
    double CenterDistanceX = 0;
    double CenterDistanceY = 0;
};

struct BaffleReading {
    DescriptionLines lines;  // after the two comment lines
    BaffleMembers members;
};

// Nothing when the diameter check failed (message 8 shown, the focus in box 0). Values
// that are not finite raise TessaroError.
std::optional<BaffleReading> ReadEllipticalHoleParameters(const ParameterInput& in);
// Dtype 0, BaseRad, CPAngle1, LengthX, LengthY, CenterDistanceX, CenterDistanceY.
void ApplyBaffle(const BaffleMembers& m, CBaffle& item);

} // namespace tessaro
