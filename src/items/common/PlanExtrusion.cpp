/*
 * Builds a straight extrusion of a plan: the plan list itself becomes the first edge and a new
 * list of the same points lifted to one height becomes the second.
 */
#include "items/common/PlanExtrusion.h"

#include "kernel/Checked.h"

namespace tessaro {

SurfPtr ExtrudedPlanSurface(const PointsPtr& plan, double height) {
    if (!plan) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    Finite(height, "extrusion height");
    auto surface = NewSurf();
    // The caller's list is taken, not copied, so the flags set below change the plan the caller
    // holds.
    surface->List1 = plan;
    surface->List2 = NewPoints();
    surface->List2->Reserve(plan->Count());
    for (C3DPoint& p : *plan) {
        p.Flag = 1;
        surface->List2->Add(p.x, p.y, height, p.Flag);
    }
    return surface;
}

} // namespace tessaro
