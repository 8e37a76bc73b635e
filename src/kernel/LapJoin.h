#pragma once
// Lap joins: the extra material folded over or overlapped when a developed pattern is
// joined: a tab beyond the seam (the last ruling) and strips along the two edges.

#include <cstdint>

#include "kernel/Points.h"

namespace tessaro {

class CLapJoin {
public:
    // Lap width along edge 1 (List1), across the seam, along edge 2 (List2).
    // 0 or less means no lap of that kind.
    double LapSize0 = 0;
    double LapSize1 = 0;
    double LapSize2 = 0;
    // The result of AddLapJoin.
    SurfPtr LappedSurface;
    // Stored for the caller; it does not change the result.
    std::int16_t JoinType = 0;
    // The flat pattern to which the laps are added.
    SurfPtr Surface;

    // Builds LappedSurface from Surface. The new surface SHARES List1, List2 and List3
    // with Surface (not copies): the seam tab points are appended to the shared edge lists
    // and the edge points are moved out in place, so Surface changes too. LapList1 and
    // LapList2 are new lists holding the former edges (the fold lines of the laps).
    // Raises TessaroError on an absent surface or edge list, a List2 with fewer points
    // than List1 (or more, when LapSize2 > 0), or a corner flag out of the 16-bit range;
    // the surface is unchanged then.
    void AddLapJoin();
};

// Adds the laps to `surface` through a CLapJoin, replaces the caller's surface with the
// lapped one and returns it.
SurfPtr AddLapJoins(SurfPtr& surface, std::int16_t joinType, double lapSize0, double lapSize1, double lapSize2);

} // namespace tessaro
