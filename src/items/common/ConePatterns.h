#pragma once
// The layout of patterns developed about their cone's apex (the cone's own development
// puts the apex at the origin and the edge List1 nearer to it than List2): items made of
// slices of one cone lay their patterns as bands of one developed sector and open the
// kerf between neighbouring bands by moving a pattern towards the apex.

#include <cstdint>

#include "kernel/Points.h"

namespace tessaro {

// Moves the pattern `distance` towards the apex along its ruling number `ruling`: the
// ruling's direction runs from its List1 point to its List2 point, away from the apex,
// and the pattern (every list, lap tabs and reference point included) is translated from
// the origin to offset + distance against that direction, into new lists (lists others
// hold keep their points). Returns that point, the
// pattern's whole offset, so that a row of bands can move on from it. Raises
// TessaroError when the ruling is not there or a point overflows.
C3DPoint MoveTowardsApex(CRuleSurf& pattern, std::int32_t ruling, const C3DPoint& offset, double distance);

// The warning of a cone pattern with seam laps: when the last point of List1 stands at a
// smaller plan angle about the apex than the point before it, the lap tab reaches round
// past the start of the pattern, and "Lap join along seam may be too large" (message 25)
// is shown with an OK button. A List1 of fewer than two points shows nothing.
void WarnOfSeamLapPastStart(const CRuleSurf& pattern, const C3DPoint& apex = C3DPoint(0, 0, 0));

} // namespace tessaro
