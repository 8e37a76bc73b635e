#pragma once
// Turning points about an axis when they lie level with the centre of the turn: a section
// drawn in a plane and tilted about a line in that plane.

#include <cstdint>
#include <span>

#include "kernel/Points.h"

namespace tessaro {

// Turns list `listNumber` of s about the line through C parallel to `axis`, point for
// point with the arithmetic and the results of CRuleSurf::RotateList (the polar form:
// distance and plan angle about the centre, then the point at the turned angle), and as
// RotateList a turn that fails leaves the list as it was. A point level with C across the
// turn (the same z about axes 1 and 2, the same y about axis 3) stands at the plan angle
// 0 or pi from C, so all such points turn through one of two directions: their sines and
// cosines are worked out once. Other points take CRuleSurf::RotatePoint.
void TurnLevelList(CRuleSurf& s, int listNumber, int axis, const C3DPoint& C, double angle);

// The same turn of points kept in place: all of them are turned, or, when the turn of one
// fails, none.
void TurnLevelPoints(std::span<C3DPoint> points, int axis, const C3DPoint& C, double angle);

} // namespace tessaro
