#include "items/rect_round/Pyramid.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

double CPyramid::ConeAngle() const { return std::atan(Div(BaseRad, ApexHeight)); }

C3DPoint CPyramid::GeneratorPoint(double theta, double height, double coneAngle, double s) {
    const double r = std::sin(coneAngle) * s;
    return FinitePoint(C3DPoint(r * std::cos(theta), r * std::sin(theta), height - std::cos(coneAngle) * s, 0));
}

void CPyramid::ConstructModel() {
    const C3DPoint apex(0, 0, ApexHeight);
    const double step = SideStep();
    const std::int32_t n = CornerCount();
    const double coneAngle = ConeAngle();

    // The points of the lateral edges on the plane z = h - x*tan(angle).
    auto edgePoints = [&](double angle, double h) {
        auto list = NewPoints();
        list->Reserve(n);
        double theta = JoinAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            const double s = ApexToCutDistance(theta, ApexHeight, BaseRad, coneAngle, angle, h);
            C3DPoint p = GeneratorPoint(theta, ApexHeight, coneAngle, s);
            p.Flag = kCornerFlag;
            list->Add(p);
            theta += step;
        }
        return list;
    };
    PointsPtr cut = edgePoints(CPAngle, CPHeight);
    PointsPtr base = edgePoints(0, 0);

    apex_ = apex;
    modelSurface_ = Surface(cut, base);
    RefuseHalfPattern();
}

void CPyramid::DevelopModel() {
    ConstructModel();
    const C3DPoints& m1 = *modelSurface_->List1;
    const C3DPoints& m2 = *modelSurface_->List2;

    const double L = Hypot(BaseRad, ApexHeight);
    const double delta = 2 * ArcSin(Div(BaseRad * std::sin(Div(PI, static_cast<double>(NoOfSides))), L));
    const C3DPoint origin(0, 0, 0);

    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(m1.Count());
    p2->Reserve(m1.Count());
    double phi = 0;
    for (std::int32_t i = 1; i <= m1.Count(); ++i) {
        const double r1 = Distance3D(apex_, m1.Item(i));
        const double r2 = Distance3D(apex_, m2.Item(i));
        phi += delta;
        C3DPoint a = PolarPoint(origin, phi, r1);
        C3DPoint b = PolarPoint(origin, phi, r2);
        a.Flag = b.Flag = kCornerFlag;
        p1->Add(a);
        p2->Add(b);
    }
    patternSurface_ = NewPatternSurface(p1, p2);
}

} // namespace tessaro
