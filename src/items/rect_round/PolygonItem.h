#pragma once
// What the pyramid and the prism share: a regular polygon of NoOfSides corners on the
// circle of radius BaseRad about the z axis, the first corner at the seam azimuth
// JoinAngle, the next ones 2*pi/N further on, and corner N + 1 closing the ring on the
// first. Every point of both edge lists carries flag 5: every ruling is a fold line and
// every point a corner. Neither item has a half pattern: a request for one is answered
// with a message and the full item is built.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CPolygonItem : public CItem {
public:
    // Number of sides N of the base polygon, kLeastSides to kMostSides.
    std::int16_t NoOfSides = 0;
    // Circumradius of the base polygon.
    double BaseRad = 0;
    // Dimensioning variant of the window (the prism reads it, the pyramid only keeps it).
    std::int16_t Dtype = 0;

    // The fewest sides of a polygon, and the most the item builds: its N + 1 corners are
    // counted in 16 bits.
    static constexpr std::int16_t kLeastSides = 3;
    static constexpr std::int16_t kMostSides = 32766;
    // Flag of every model and pattern point.
    static constexpr std::int16_t kCornerFlag = 5;

protected:
    CPolygonItem() = default;

    // The angle between neighbouring corners, 2*pi / N. Where the model starts: raises
    // TessaroError (InvalidArgument) with message 164, which names the range, for a number
    // of sides outside kLeastSides..kMostSides.
    double SideStep() const;
    // The number of corners of an edge list, N + 1, counted as a 16-bit counter would
    // (raises when N + 1 leaves that range).
    std::int32_t CornerCount() const;
    // With HalfPattern set: message 19 ("Half pattern not applicable to this item", OK
    // only, no icon, the application title) and HalfPattern back to false.
    void RefuseHalfPattern();
    // A surface of the two lists as they are (no half).
    static SurfPtr Surface(PointsPtr list1, PointsPtr list2);
};

} // namespace tessaro
