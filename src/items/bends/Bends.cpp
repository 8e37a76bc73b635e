#include "items/bends/Bends.h"

#include <cmath>

#include "items/common/FoldLines.h"
#include "items/common/PlanExtrusion.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

void CBends::ConstructModel() {
    if (!PointsList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const C3DPoints& points = *PointsList;
    const std::int16_t n = CheckInt16(points.Count());
    if (n < 2) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
    if (n > 2) {
        // Every bend divides its turn into segs steps.
        CheckFoldLines(segs);
    }

    auto path = NewPoints();
    path->Reserve(2 + static_cast<long long>(n - 2) * (static_cast<long long>(segs) + 1));
    path->Add(0, 0, 0);
    for (std::int16_t i = 2; i <= n - 1; ++i) {
        const C3DPoint A(points.Item(i - 1).x, points.Item(i - 1).y, 0);
        const C3DPoint B(points.Item(i).x, points.Item(i).y, 0);
        const C3DPoint C(points.Item(i + 1).x, points.Item(i + 1).y, 0);
        AddBend(*path, A, B, C, points.Item(i).z);
    }
    const C3DPoint& E = points.Item(n);
    path->Add(FinitePoint(C3DPoint(E.x, E.y, E.z)));

    modelSurface_ = ExtrudedPlanSurface(path, PlateWidth);
}

void CBends::AddBend(C3DPoints& path, const C3DPoint& A, const C3DPoint& B, const C3DPoint& C, double R) const {
    const double alpha = PlanAngle(A, B);
    double ab = Distance3D(A, B);
    double bc = Distance3D(B, C);
    double ac = Distance3D(A, C);
    // The angle at B between the legs: pi on a straight run, 0 when two points coincide
    // or the path turns straight back.
    const double theta = AngleFromSides(ac, ab, bc);
    const double t = theta > 0 ? Finite(R * std::tan(HALF_PI - theta / 2), "bend tangent") : 0.0;

    // Seen from +z: a left-hand turn has its centre on the left of the incoming leg and
    // runs anticlockwise; every other point bends as a right-hand turn.
    const double turn = (B.x - A.x) * (C.y - B.y) - (B.y - A.y) * (C.x - B.x);
    const double side = turn > 0 ? 1.0 : -1.0;

    const C3DPoint T1 = PolarPoint(A, alpha, ab - t);
    const C3DPoint O = PolarPoint(T1, alpha + side * HALF_PI, R);
    double phi = PlanAngle(O, T1);
    const double delta = theta > 0 ? Div(2 * (HALF_PI - theta / 2), segs) : 0.0;
    for (std::int32_t j = 0; j <= segs; ++j) {
        path.Add(PolarPoint(O, phi, R));
        phi += side * delta;
    }
}

} // namespace tessaro
