#include "items/cones_cylinders/RightCylinder.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "items/common/FoldLines.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// A generator that has come back to the seam: placed at the end of the girth.
constexpr double kSeamTolerance = 0.0001;

}  // namespace

SurfPtr CRightCylinder::BuildModel() const {
    CheckFoldLines(segs);
    const double step = Div(TWO_PI, 2.0 * segs);
    auto list1 = NewPoints();
    auto list2 = NewPoints();
    // Room is made only for a count the 16-bit counter can reach, so an out-of-range segs
    // is refused by the counter instead of asking for memory first.
    auto reserve = [&](long long n) {
        list1->Reserve(n);
        list2->Reserve(n);
    };

    // The circle point at azimuth a, at height z.
    auto circlePoint = [&](double a, double z, std::int16_t flag) {
        C3DPoint p = PolarPoint(BaseCentre, a, BaseRad);
        p.z = z;
        p.Flag = flag;
        return p;
    };

    if (Dtype == 3 || Dtype == 5) {
        const double c = ArcCos(Div(Offset, BaseRad));
        const double c2 = TWO_PI - c;
        const double z3 = CPHeight1 + Offset * std::tan(CPAngle3);  // side x > Offset
        const double z1 = CPHeight1 - Offset * std::tan(CPAngle1);  // side x < Offset
        // The two ridge planes' slopes as CutPlaneZ takes them (the tangents of -CPAngle3
        // and CPAngle1), once for all points.
        const double slope3 = std::tan(-CPAngle3), slope1 = std::tan(CPAngle1);
        // At most 32767 regular points before the counter overflows, and the two ridges.
        reserve(std::min(2LL * segs + 3, 32769LL));
        double a = 0;
        std::int16_t i = 1;
        auto regular = [&](bool outerSide) {
            const auto f = static_cast<std::int16_t>(i % 2);
            // CutPlaneZ and the two PolarPoints as they compute, with the azimuth's cosine
            // and sine taken once; the checks run in the order of the calls they stand for.
            const double c = std::cos(a), sn = std::sin(a);
            const double top = outerSide ? Finite((c * slope3) * BaseRad + z3, "CutPlaneZ")
                                         : Finite((c * slope1) * BaseRad + z1, "CutPlaneZ");
            const double x = Finite(BaseCentre.x + c * BaseRad, "PolarPoint");
            C3DPoint p(x, Finite(BaseCentre.y + sn * BaseRad, "PolarPoint"), top, f);
            list1->Add(p);
            p.z = CPHeight2;
            list2->Add(p);
            a += step;
            i = NextInt16(i);
        };
        auto ridge = [&](double az) {
            list1->Add(circlePoint(az, CPHeight1, 5));
            list2->Add(circlePoint(az, CPHeight2, 1));
        };
        while (a < c) regular(true);
        ridge(c);
        while (a < c2) regular(false);
        ridge(c2);
        while (a <= kRingEnd) regular(true);
    } else {
        const long long last = 2LL * segs + 1;
        CheckInt16(last);
        CheckInt16Loop(last);
        reserve(last);
        const double tan1 = std::tan(CPAngle1), tan2 = std::tan(-CPAngle2);
        double a = JoinAngle;
        for (long long i = 1; i <= last; ++i) {
            const auto f = static_cast<std::int16_t>(i % 2);
            // CutPlaneZ and PolarPoint as they compute, with the planes' tangents and the
            // azimuth's cosine and sine taken once (the same values, so the same points).
            // The checks run in the order of the calls they stand for.
            const double c = std::cos(a), sn = std::sin(a);
            const double top = Finite((c * tan1) * BaseRad + CPHeight1, "CutPlaneZ");
            C3DPoint p(Finite(BaseCentre.x + c * BaseRad, "PolarPoint"), Finite(BaseCentre.y + sn * BaseRad, "PolarPoint"),
                       top, f);
            list1->Add(p);
            // Without a rotation a + Rotation is a itself (a zero sum is +0, whose cosine is
            // that of -0), so its cosine is the one taken above.
            const double cr = Rotation == 0 ? c : std::cos(a + Rotation);
            p.z = Finite((cr * tan2) * BaseRad + CPHeight2, "CutPlaneZ");
            list2->Add(p);
            a += step;
        }
    }

    return NewModelSurface(list1, list2);
}

void CRightCylinder::ConstructModel() {
    try {
        modelSurface_ = BuildModel();
        lastModelError_.clear();
    } catch (const std::exception& e) {
        lastModelError_ = e.what();
        if (lastModelError_.empty()) lastModelError_ = "The model could not be built";
    }
}

void CRightCylinder::DevelopModel() {
    modelSurface_ = BuildModel();
    lastModelError_.clear();
    DevelopBuiltModel();
}

void CRightCylinder::DevelopBuiltModel() { patternSurface_ = PatternOf(*modelSurface_->List1, *modelSurface_->List2); }

SurfPtr CRightCylinder::PatternOf(const C3DPoints& list1, const C3DPoints& list2) const {
    namespace gi = geometry_inline;
    const double L = TemplateType == 0 ? TWO_PI * BaseRad : TWO_PI * (BaseRad + Thickness / 2);
    Finite(L, "girth");
    const C3DPoint origin(0, 0, 0);

    const std::int32_t n = list1.Count();
    CheckInt16Loop(n);
    const double seam = gi::PlanAngle2D(origin.x, origin.y, list1.Item(1).x, list1.Item(1).y);
    if (list2.Count() < n) list2.Item(n);  // raises as reading the missing point would

    // Each top point turned by -seam about the z axis (CRuleSurf::RotatePoint, as it
    // computes and checks) brings the seam generator to azimuth 0; a turn about z keeps
    // heights and flags, so the bottom points are read as they are. The model itself is
    // not changed.
    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(PatternListRoom(n));
    p2->Reserve(PatternListRoom(n));
    auto b = list2.begin();
    bool first = true;
    for (const C3DPoint& a : list1) {
        double tx, ty, tz;
        gi::TurnCoords<3>(a, origin.x, origin.y, -seam, tx, ty, tz);
        double g = gi::PlanAngle2D(origin.x, origin.y, tx, ty);
        if (!first && g < kSeamTolerance) g = TWO_PI;
        first = false;
        const double x = g / TWO_PI * L;
        const C3DPoint& q = *b;
        p1->Add(x, a.z, 0, a.Flag);
        p2->Add(x, q.z, 0, q.Flag);
        ++b;
    }

    return NewPatternSurface(p1, p2);
}

} // namespace tessaro
