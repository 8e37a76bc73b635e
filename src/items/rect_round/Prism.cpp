/*
 * Builds the prism's model and its flat pattern. ConstructModel puts N + 1 corners on the base
 * circle and lifts each to a top and a bottom cut plane. DevelopModel rebuilds that model and lays
 * the corners out flat along x, one side width apart, keeping each corner's two heights.
 */
#include "items/rect_round/Prism.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

void CPrism::ConstructModel() {
    // SideStep comes first, so a bad side count raises before any list is built.
    const double step = SideStep();
    const std::int32_t n = CornerCount();
    const C3DPoint centre(0, 0, 0);

    auto top = NewPoints();
    auto bottom = NewPoints();
    top->Reserve(n);
    bottom->Reserve(n);
    double theta = JoinAngle;
    // i runs to N + 1, so the last corner is at JoinAngle + 2*pi, on the first one again.
    for (std::int32_t i = 1; i <= n; ++i) {
        C3DPoint p = PolarPoint(centre, theta, BaseRad);
        p.Flag = kCornerFlag;
        // The ridge's second plane serves the side x > 0; a corner on the ridge is on both.
        const double topAngle = Dtype == kRidgeType && p.x > 0 ? -CPAngle3 : CPAngle1;
        p.z = CutPlaneZ(BaseRad, theta, CPHeight1, topAngle);
        top->Add(p);
        // The bottom plane's angle is used negated.
        p.z = CutPlaneZ(BaseRad, theta, CPHeight2, -CPAngle2);
        bottom->Add(p);
        theta += step;
    }

    modelSurface_ = Surface(top, bottom);
    // Runs after the model is set, so a requested half pattern still gets the full model.
    RefuseHalfPattern();
}

void CPrism::DevelopModel() {
    ConstructModel();
    const C3DPoints& m1 = *modelSurface_->List1;
    const C3DPoints& m2 = *modelSurface_->List2;

    // The side width is the chord 2R sin(pi/N). For N = 4 and R = 10 it is about 14.14.
    const double w = Finite(2 * BaseRad * std::sin(Div(PI, static_cast<double>(NoOfSides))), "side width");
    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(m1.Count());
    p2->Reserve(m1.Count());
    // Corner i lands at x = (i - 1) * w, so the strip is N * w long and ends on the repeated first
    // corner.
    for (std::int32_t i = 1; i <= m1.Count(); ++i) {
        const double x = Finite((i - 1) * w, "strip length");
        p1->Add(x, m1.Item(i).z, 0, kCornerFlag);
        p2->Add(x, m2.Item(i).z, 0, kCornerFlag);
    }
    patternSurface_ = NewPatternSurface(p1, p2);
}

} // namespace tessaro
