#include "items/rect_round/Pyramid.h"

#include <cmath>

#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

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

    // The points of the lateral edges on the cut plane z = CPHeight - x*tan(CPAngle)
    // (List1) and on the base (List2), as ApexToCutDistance and GeneratorPoint give them.
    // Both lists meet the edges at the same azimuths, so what depends on the azimuth
    // alone is worked out once for both, and what depends on neither once for all. The
    // cut raises where they raise; the base is made unchecked and, should any of its
    // checks fail, made again the long way, which then raises as it would have.
    const double H = ApexHeight;
    const double R = BaseRad;
    const double cosCone = std::cos(coneAngle);
    const double sinCone = std::sin(coneAngle);
    const double cutGamma = CPAngle + HALF_PI;
    const double cutRise = (H - CPHeight) * std::sin(cutGamma);
    const double baseGamma = 0 + HALF_PI;
    const double baseRise = (H - 0) * std::sin(baseGamma);

    auto cut = NewPoints();
    auto base = NewPoints();
    cut->Reserve(n);
    base->Reserve(n);
    bool baseOk = true;
    double theta = JoinAngle;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double ct = std::cos(theta);
        const double st = std::sin(theta);
        const double beta = std::atan(Div(ct * R, H));
        const double cb = std::cos(beta);

        const double cutT = Div(cutRise, std::sin(PI - (cutGamma + beta)));
        const double cutS = Div(cb * cutT, cosCone);
        const double cutR = sinCone * cutS;
        cut->Add(FinitePoint(C3DPoint(cutR * ct, cutR * st, H - cosCone * cutS, kCornerFlag)));

        const double baseT = baseRise / std::sin(PI - (baseGamma + beta));
        const double baseS = cb * baseT / cosCone;
        const double baseR = sinCone * baseS;
        const C3DPoint b(baseR * ct, baseR * st, H - cosCone * baseS, kCornerFlag);
        baseOk = baseOk && std::isfinite(baseT) && std::isfinite(baseS) && std::isfinite(b.x) &&
                 std::isfinite(b.y) && std::isfinite(b.z);
        base->Add(b);
        theta += step;
    }
    if (!baseOk) {
        base = NewPoints();
        base->Reserve(n);
        theta = JoinAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            const double s = ApexToCutDistance(theta, ApexHeight, BaseRad, coneAngle, 0, 0);
            C3DPoint p = GeneratorPoint(theta, ApexHeight, coneAngle, s);
            p.Flag = kCornerFlag;
            base->Add(p);
            theta += step;
        }
    }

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
