#include "kernel/LapJoin.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// Pushes every point of `edge` out by `width` along its own ruling, away from the point
// of the same index on `other`; `lap` receives a copy of each point before it moves.
void PushOutEdge(C3DPoints& edge, const C3DPoints& other, C3DPoints& lap, double width) {
    const std::int32_t n = edge.Count();
    lap.Reserve(n);
    const C3DPoint* const otherRun = other.Consecutive();
    auto push = [&](C3DPoint& p, const C3DPoint& o) {
        lap.Add(p);
        const double theta = geometry_inline::PlanAngle2D(o.x, o.y, p.x, p.y);
        const C3DPoint q = geometry_inline::PolarPoint(p, theta, width);
        p.x = q.x;
        p.y = q.y;
    };
    if (n > 0 && edge.Consecutive() && otherRun && other.Count() >= n) {
        // The usual case: both lists keep their points one after another.
        C3DPoint* const e = &edge.Item(1);
        for (std::int32_t k = 0; k < n; ++k) push(e[k], otherRun[k]);
        return;
    }
    for (std::int32_t i = 1; i <= n; ++i) push(edge.Item(i), other.Item(i));
}

}  // namespace

void CLapJoin::AddLapJoin() {
    const SurfPtr in = Surface;
    if (!in || !in->List1 || !in->List2) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    // Checked before anything changes, so a bad surface is left as it was.
    const std::int32_t n1 = in->List1->Count(), n2 = in->List2->Count();
    if (n2 < n1 || (LapSize2 > 0 && n1 < n2))
        throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");

    auto R = NewSurf();
    LappedSurface = R;
    R->List1 = in->List1;
    R->List2 = in->List2;
    R->List3 = in->List3;
    R->LapList1 = NewPoints();
    R->LapList2 = NewPoints();

    C3DPoints& L1 = *R->List1;
    C3DPoints& L2 = *R->List2;

    // Seam tab: a rectangle of width LapSize1 beyond the last ruling, which becomes a
    // corner ruling. An end the item has already marked as a corner (a pyramid's edge, a
    // point on a cutting plane) stays as it is: marked twice it would carry 9, neither a
    // fold nor a corner, and the two ends of the tab's fold line would no longer pair up
    // for true lengths and diagonals.
    if (LapSize1 > 0) {
        const std::int32_t n = L1.Count();
        C3DPoint& e1 = L1.Item(n);
        C3DPoint& e2 = L2.Item(n);
        auto corner = [](std::int16_t f) {
            return IsCornerFlag(f) ? f : CheckInt16(static_cast<long long>(f) + 4);
        };
        const std::int16_t f1 = corner(e1.Flag);
        const std::int16_t f2 = corner(e2.Flag);
        e1.Flag = f1;
        e2.Flag = f2;
        const double theta = PlanAngle(e1, e2) + HALF_PI;
        C3DPoint t1 = PolarPoint(e1, theta, LapSize1);
        C3DPoint t2 = PolarPoint(e2, theta, LapSize1);
        t1.Flag = 8;
        t2.Flag = 8;
        L1.Add(t1);
        L2.Add(t2);
    }

    // Edge laps: the old edge stays as the fold line, the cut edge moves out.
    if (LapSize0 > 0) PushOutEdge(L1, L2, *R->LapList1, LapSize0);
    if (LapSize2 > 0) PushOutEdge(L2, L1, *R->LapList2, LapSize2);
}

SurfPtr AddLapJoins(SurfPtr& surface, std::int16_t joinType, double lapSize0, double lapSize1, double lapSize2) {
    CLapJoin lap;
    lap.Surface = surface;
    lap.JoinType = joinType;
    lap.LapSize0 = lapSize0;
    lap.LapSize1 = lapSize1;
    lap.LapSize2 = lapSize2;
    lap.AddLapJoin();
    surface = lap.LappedSurface;
    return surface;
}

} // namespace tessaro
