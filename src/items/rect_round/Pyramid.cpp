#include "items/rect_round/Pyramid.h"

#include <cmath>
#include <vector>

#include "items/common/ConeCut.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

double CPyramid::ConeAngle() const { return std::atan(Div(BaseRad, ApexHeight)); }

void CPyramid::ConstructModel() {
    const C3DPoint apex(0, 0, ApexHeight);
    const double step = SideStep();
    const std::int32_t n = CornerCount();
    const double coneAngle = ConeAngle();

    // The points of the lateral edges on the cut plane z = CPHeight - x*tan(CPAngle)
    // (List1) and on the base (List2). Both lists meet the edges at the same azimuths:
    // the cut works out what depends on the azimuth alone, and the base reads it.
    const ConeCutter cone(ApexHeight, BaseRad, coneAngle);
    const ConeCutter::Plane cutPlane = ConeCutter::PlaneOf(CPAngle, CPHeight);
    const ConeCutter::Plane basePlane = ConeCutter::PlaneOf(0, 0);
    std::vector<ConeCutter::Azimuth> azimuths;
    auto edge = [&](const ConeCutter::Plane& plane) {
        SharedAngles<ConeCutter::Azimuth> run(&azimuths, static_cast<std::size_t>(n));
        auto list = NewPoints();
        list->Reserve(n);
        double theta = JoinAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            const ConeCutter::Azimuth z = run.Next([&] { return cone.At(theta); });
            list->Add(cone.Cut(z, plane, kCornerFlag));
            theta += step;
        }
        return list;
    };
    PointsPtr cut = edge(cutPlane);
    PointsPtr base = edge(basePlane);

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
    const std::int32_t n = m1.Count();
    const std::int32_t n2 = m2.Count();
    p1->Reserve(PatternListRoom(n));
    p2->Reserve(PatternListRoom(n));
    double phi = 0;
    auto i1 = m1.begin();
    auto i2 = m2.begin();
    for (std::int32_t i = 1; i <= n; ++i, ++i1) {
        const double r1 = geometry_inline::Distance3D(apex_, *i1);
        if (i > n2) m2.Item(i);  // raises
        const double r2 = geometry_inline::Distance3D(apex_, *i2);
        ++i2;
        phi += delta;
        // Both edges' points lie along the one direction.
        const double c = std::cos(phi);
        const double sn = std::sin(phi);
        C3DPoint a = PolarPointFrom(origin, phi, c, sn, r1);
        C3DPoint b = PolarPointFrom(origin, phi, c, sn, r2);
        a.Flag = b.Flag = kCornerFlag;
        p1->Add(a);
        p2->Add(b);
    }
    patternSurface_ = NewPatternSurface(p1, p2);
}

} // namespace tessaro
