/*
 * Builds the rectangular tee's model by choosing a plan outline from Dtype and raising it by
 * End1Depth into modelSurface_ through ExtrudedPlanSurface. The square tee's outline is chained
 * from the origin by polar steps. The angled tee's outline starts from the mitre elbow's frame and
 * adds the run's far end and the crossings of the stem walls. Each outline is closed by passing
 * its first point again at the end.
 */
#include "items/misc/RectTee.h"

#include <cmath>
#include <initializer_list>

#include "items/common/PlanExtrusion.h"
#include "items/elbows/MitreElbow.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// Copies the pointed-to points into a new list in the order given.
PointsPtr Outline(std::initializer_list<const C3DPoint*> points) {
    auto outline = NewPoints();
    for (const C3DPoint* p : points) outline->Add(*p);
    return outline;
}

// Where the line through P in the plan direction a crosses the line y = y0.
C3DPoint CrossingAtY(const C3DPoint& P, double a, double y0) {
    // y changes by sin(a) per unit along direction a, so s is the signed distance from P to y =
    // y0. Div guards sin(a) = 0, a run parallel to the stem.
    const double s = Div(y0 - P.y, std::sin(a));
    return FinitePoint(C3DPoint(P.x + s * std::cos(a), y0, 0));
}

} // namespace

void CRectTee::ConstructModel() {
    // Any Dtype other than 0 or 1 gets an empty list.
    PointsPtr outline = Dtype == 0 ? SquareTeeOutline() : Dtype == 1 ? AngledTeeOutline() : NewPoints();
    // The outline is built before the assignment, so a throw leaves the previous modelSurface_ in
    // place.
    modelSurface_ = ExtrudedPlanSurface(outline, End1Depth);
}

PointsPtr CRectTee::SquareTeeOutline() const {
    const double W1 = End1PlanWidth, L1 = End1Length, LL = End2LeftLength, LR = End2RightLength;
    const double WL = End2LeftPlanWidth, WR = End2RightPlanWidth;
    const C3DPoint O;
    // Example with W1 = 100, L1 = 300, LL = 200, LR = 150, WL = 80, WR = 60: T1 (0,50), P3
    // (220,50), P4 (220,200), P5 (300,200), P6 (300,-150), P7 (240,-150), P8 (240,-50), T2
    // (0,-50).
    const C3DPoint T1 = PolarPoint(O, HALF_PI, W1 / 2);
    const C3DPoint T2 = PolarPoint(O, THREE_HALF_PI, W1 / 2);
    const C3DPoint P3 = PolarPoint(T1, 0, L1 - WL);
    const C3DPoint P4 = PolarPoint(P3, HALF_PI, LL - W1 / 2);
    const C3DPoint P5 = PolarPoint(P4, 0, WL);
    const C3DPoint P6 = PolarPoint(P5, THREE_HALF_PI, LL + LR);
    const C3DPoint P7 = PolarPoint(P6, PI, WR);
    const C3DPoint P8 = PolarPoint(T2, 0, L1 - WR);
    return Outline({&T1, &P3, &P4, &P5, &P6, &P7, &P8, &T2, &T1});
}

PointsPtr CRectTee::AngledTeeOutline() const {
    const MitreFrame f =
        MitreFramePoints(End1PlanWidth, End2LeftPlanWidth, End1Length, End2LeftLength, CenterLineAngle);
    const C3DPoint F1 = PolarPoint(f.B2, f.p + PI, End2LeftLength + End2RightLength);
    const C3DPoint F2 = PolarPoint(F1, f.p + HALF_PI, End2RightPlanWidth);
    // XB lies on the stem wall y = -W1/2 and XA on y = +W1/2, both on the inner wall through B2.
    const C3DPoint XB = CrossingAtY(f.B2, f.p, -End1PlanWidth / 2);
    const C3DPoint XA = CrossingAtY(f.B2, f.p, End1PlanWidth / 2);
    return Outline({&f.B1, &XB, &f.B2, &f.A2, &F2, &F1, &XA, &f.A1, &f.B1});
}

} // namespace tessaro
