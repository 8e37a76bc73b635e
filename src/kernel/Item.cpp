/*
 * Wraps two edge lists in a new surface for an item; a model surface is cut to its first half when
 * HalfPattern is set, and a pattern surface gets lap tabs when JoinType is above 0.
 */
#include "kernel/Item.h"

#include "kernel/Geometry.h"
#include "kernel/LapJoin.h"

namespace tessaro {

SurfPtr CItem::NewModelSurface(PointsPtr list1, PointsPtr list2) const {
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    // HalfSurface empties the pointer it is given, so the result must be assigned back to surface.
    if (HalfPattern) surface = HalfSurface(surface, false, false);
    return surface;
}

SurfPtr CItem::NewPatternSurface(PointsPtr list1, PointsPtr list2) const {
    SurfPtr pattern = NewSurf();
    pattern->List1 = std::move(list1);
    pattern->List2 = std::move(list2);
    AddLaps(pattern);
    return pattern;
}

void CItem::AddLaps(SurfPtr& pattern) const {
    if (JoinType > 0) AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2);
}

} // namespace tessaro
