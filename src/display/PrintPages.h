#pragma once
// Print frames: printer pages laid over a pattern that is printed at full size.

#include <cstdint>
#include <memory>

#include "kernel/Points.h"

namespace tessaro {

// One print frame. Nothing is set on creation: no origin, no outline, sizes 0.
class CPrintPage {
public:
    bool PrintMe = false;    // the user selected this frame for printing
    PointPtr OriginPoint;    // lower-left corner; the reference given is stored
    PointsPtr BoundaryList;  // outline made by ListBoundaryPoints
    double PageWidth = 0;    // extent along y
    double PageLength = 0;   // extent along x

    // Replaces BoundaryList by the closed outline lower-left, lower-right, upper-right,
    // upper-left, lower-left (each point with the origin's z and flag 0). Raises
    // AbsentObject without an origin.
    void ListBoundaryPoints();
};

using PrintPagePtr = std::shared_ptr<CPrintPage>;

// The print frames of a display, 1-based.
class CPrintPages : public CRefList<CPrintPage> {
public:
    // Appends a new frame with the page's sizes and PrintMe, a new origin point with
    // the page's origin coordinates, and the page's outline list itself (shared, not
    // copied), so that one page can serve as the template of the next frame.
    CPrintPage& Add(const CPrintPage& page);
};

using PrintPagesPtr = std::shared_ptr<CPrintPages>;

} // namespace tessaro
