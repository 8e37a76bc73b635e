#pragma once
// Development of one ruled surface into a flat pattern by triangulation: each strip
// between neighbouring rulings is split into triangles whose true 3-D side lengths are
// laid out again in the plane, ruling after ruling.

#include <cstdint>

#include "kernel/Points.h"

namespace tessaro {

class CTriangulation {
public:
    // The surface to develop; only its List1 and List2 are read.
    SurfPtr ModelSurface;
    // The developed surface, replaced by every DevelopSurface.
    SurfPtr Pattern;
    // Where the first ruling's List1 point is placed. The object itself is used: it takes
    // the flag of List1 point 1 (its coordinates stay). When absent, the development
    // starts at the origin.
    PointPtr BasePoint;
    // Stored for the caller; the development does not read it.
    bool HalfPattern = false;

    // Lays the rulings out clockwise from the base point, the first one along +x with its
    // true length, and stores the flat surface in Pattern. The result's lists run in
    // reverse: pattern index k is model index N + 1 - k, so the base point is the last
    // point of Pattern.List1. Every flat point keeps the flag of its model point.
    // Raises TessaroError on an absent surface or edge list, a List2 shorter than List1,
    // more rulings than a 16-bit count, or a triangle that cannot be closed.
    void DevelopSurface();
};

} // namespace tessaro
