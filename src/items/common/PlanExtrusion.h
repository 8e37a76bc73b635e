#pragma once
// Items modelled as a plan outline or path raised straight up: the outline at z = 0 (or
// as given) is the first edge, a copy of it at one height the second, and every
// vertical edge between them is a ruling drawn as a fold line.

#include "kernel/Points.h"

namespace tessaro {

// A new surface whose List1 is `plan` itself, every point of it flagged 1, and whose
// List2 holds for each plan point, in order, the point (x, y, height) flagged 1. Raises
// AbsentObject for an absent plan and Overflow/InvalidArgument for a height that is not
// finite.
SurfPtr ExtrudedPlanSurface(const PointsPtr& plan, double height);

} // namespace tessaro
