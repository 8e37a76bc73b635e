#include "items/cones_cylinders/RightCylinderOval.h"

#include <cmath>

#include "items/common/FoldLines.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// Releases the half-circle centres when ConstructModel ends, however it ends.
struct CentreRelease {
    PointPtr& c1;
    PointPtr& c2;
    ~CentreRelease() {
        c1.reset();
        c2.reset();
    }
};

}  // namespace

void CRightCylinderOval::ConstructModel() {
    CheckFoldLines(segs);
    CenterPoint1 = std::make_shared<C3DPoint>();
    CenterPoint2 = std::make_shared<C3DPoint>();
    CentreRelease release{CenterPoint1, CenterPoint2};
    BaseCentre = C3DPoint();

    const double step = Div(TWO_PI, 2.0 * segs);
    CenterPoint1->y = BaseCentre.y + OvalCenterDistance / 2;
    CenterPoint2->y = BaseCentre.y - OvalCenterDistance / 2;

    const long long last = 2LL * segs + 1;
    CheckInt16Loop(last);

    auto list1 = NewPoints();
    auto list2 = NewPoints();
    list1->Reserve(last + 2);
    list2->Reserve(last + 2);

    // PolarPoint and CutPlaneZ as they compute, with the planes' tangents and the
    // azimuth's cosine and sine taken once (the same values, so the same points).
    const double tan1 = std::tan(CPAngle1), tan2 = std::tan(-CPAngle2);
    auto addPair = [&](const C3DPoint& centre, double a, std::int16_t flag) {
        const double c = std::cos(a), sn = std::sin(a);
        C3DPoint p(Finite(centre.x + c * BaseRad, "PolarPoint"), Finite(centre.y + sn * BaseRad, "PolarPoint"),
                   centre.z, flag);
        p.z = Finite((c * tan1) * BaseRad + CPHeight1, "CutPlaneZ");
        list1->Add(p);
        p.z = Finite((c * tan2) * BaseRad + CPHeight2, "CutPlaneZ");
        list2->Add(p);
    };

    double a = JoinAngle;
    for (long long i = 1; i <= last; ++i) {
        const auto flag = static_cast<std::int16_t>(i % 2);
        if (i <= segs + 1LL) addPair(*CenterPoint1, a, flag);
        if (i >= segs + 1LL) addPair(*CenterPoint2, a, flag);
        if (i == last) {
            list1->Add(list1->Item(1));
            list2->Add(list2->Item(1));
        }
        a += step;
    }

    modelSurface_ = NewModelSurface(list1, list2);
}

void CRightCylinderOval::DevelopModel() {
    ConstructModel();
    DevelopBuiltModel();
}

void CRightCylinderOval::DevelopBuiltModel() {
    patternSurface_ = PatternOf(*modelSurface_->List1, *modelSurface_->List2);
}

SurfPtr CRightCylinderOval::PatternOf(const C3DPoints& list1, const C3DPoints& list2) const {
    const std::int32_t count = list1.Count();
    const double s = Div(2 * PI * BaseRad, 2.0 * segs);
    if (list2.Count() < count) list2.Item(count);  // raises as reading the missing point would

    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(PatternListRoom(count));
    p2->Reserve(PatternListRoom(count));

    // Point k lies at (k-1)*s on the first half circle, one straight side further on the
    // second, and the closing point one more straight side on: the x of each is reached by
    // the same running sum whether the model is whole or halved.
    const long long side1 = segs + 2LL, side2 = 2LL * segs + 3;
    double x = 0;
    auto b = list2.begin();
    long long k = 1;
    for (const C3DPoint& a : list1) {
        if (k == side1 || k == side2) x = Finite(x + OvalCenterDistance - s, "perimeter");
        const C3DPoint& q = *b;
        p1->Add(x, a.z, 0, a.Flag);
        p2->Add(x, q.z, 0, q.Flag);
        x += s;
        ++b;
        ++k;
    }

    return NewPatternSurface(p1, p2);
}

} // namespace tessaro
