#pragma once
// Measuring between two picked points: the straight distance, the direction in plan,
// both points and the differences along each axis, shown in a message box.

#include <string>

#include "kernel/Points.h"

namespace tessaro {

class CMeasure {
public:
    PointPtr Pt1;  // the caller's points, not copies
    PointPtr Pt2;

    // Shows the 16-line measurement (information icon, OK, title gAppTitle).
    void DisplayDistance() const;
    // Shows the coordinates of Pt1, unrounded (OK, no icon, the application title).
    void DisplayPoint() const;

    // The texts the two boxes show. Numbers of the measurement are rounded to
    // gOptions.Decimals. Raise AbsentObject when a point needed is not set.
    std::string DistanceText() const;
    std::string PointText() const;
};

} // namespace tessaro
