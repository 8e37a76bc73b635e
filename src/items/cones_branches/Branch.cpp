#include "items/cones_branches/Branch.h"

#include <cmath>

#include "items/common/FoldLines.h"
#include "items/common/PolarFrom.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// A radicand R^2 - y^2 that is negative by no more than this share of R^2 comes from
// rounding at a touching pair (a tangent inlet): the point lies on the trunk's surface.
constexpr double kTouchingShare = 1e-9;

}  // namespace

std::int32_t CBranch::PointCount() const {
    const long long last = 2LL * segs + 1;
    CheckInt16(last);
    CheckInt16Loop(last);
    return static_cast<std::int32_t>(last);
}

C3DPoint CBranch::IntersectionPoint(double theta, double a0, double rCosTheta, double r, double R) const {
    const double y = Offset + r * std::sin(theta);
    double radicand = R * R - y * y;
    if (radicand < 0 && radicand >= -kTouchingShare * R * R) radicand = 0;
    const double x = Sqrt(radicand);
    const double c = std::tan(HALF_PI - AxialAngle);
    const double z = c * (R - x) + Div(rCosTheta, std::sin(AxialAngle)) - c * (1 - std::cos(a0)) * R;
    return FinitePoint(C3DPoint(x, y, z));
}

PointsPtr CBranch::IntersectionCurve(double r, double R, double a0, double step) const {
    const std::int32_t count = PointCount();
    const std::int32_t n = count - 1;
    auto curve = NewPoints();
    curve->Reserve(count);
    for (std::int32_t i = 1; i <= count; ++i) {
        const double theta = (i - 1) * step;
        C3DPoint p = IntersectionPoint(theta, a0, r * std::cos(theta), r, R);
        p.Flag = static_cast<std::int16_t>(i & 1);
        if (i == n / 4 + 1 || i == (3 * n) / 4 + 1) p.Flag = static_cast<std::int16_t>(p.Flag + 4);
        curve->Add(p);
    }
    return curve;
}

C3DPoint CBranch::BranchEndCenter(double R, double a0) const {
    const double sinA = std::sin(AxialAngle);
    const double cosA = std::cos(AxialAngle);
    const double along = LengthPipeA - Div(R * std::cos(a0), sinA);
    return FinitePoint(C3DPoint(sinA * along, Offset, -cosA * along));
}

PointsPtr CBranch::BranchEndCurve(const C3DPoints& curve, double r, double R, double a0, double step) const {
    const C3DPoint centre = BranchEndCenter(R, a0);
    const double sinA = std::sin(AxialAngle);
    const double cosA = std::cos(AxialAngle);
    const double axisX = centre.x + R * std::cos(a0);
    auto end = NewPoints();
    const std::int32_t count = curve.Count();
    end->Reserve(count);
    for (std::int32_t i = 1; i <= count; ++i) {
        const double rc = r * std::cos((i - 1) * step);
        end->Add(FinitePoint(C3DPoint(axisX + cosA * rc, curve.Item(i).y, centre.z + sinA * rc,
                                      static_cast<std::int16_t>(i & 1))));
    }
    return end;
}

bool CBranch::ReversedCurves(double r, double R, double a0, double step, PointsPtr& curve, PointsPtr* end) const {
    const std::int32_t count = PointCount();
    const std::int32_t n = count - 1;
    // The angles' trigonometry that does not change along the curve.
    const double c = std::tan(HALF_PI - AxialAngle);
    const double sinA = std::sin(AxialAngle);
    const double cosA = std::cos(AxialAngle);
    const double cosA0 = std::cos(a0);
    const double tail = c * (1 - cosA0) * R;
    if (sinA == 0) return false;
    // The end curve's centre, as BranchEndCenter places it.
    const double along = LengthPipeA - R * cosA0 / sinA;
    const C3DPoint centre(sinA * along, Offset, -cosA * along);
    const double axisX = centre.x + R * cosA0;
    bool ok = std::isfinite(R * cosA0 / sinA) && std::isfinite(centre.x) && std::isfinite(centre.y) &&
              std::isfinite(centre.z);

    curve = NewPoints();
    curve->Reserve(count);
    if (end) {
        *end = NewPoints();
        (*end)->Reserve(count);
    }
    for (std::int32_t i = count; i >= 1 && ok; --i) {
        const double theta = (i - 1) * step;
        const double rc = r * std::cos(theta);
        const double y = Offset + r * std::sin(theta);
        double radicand = R * R - y * y;
        if (radicand < 0 && radicand >= -kTouchingShare * R * R) radicand = 0;
        if (!(radicand >= 0.0)) return false;
        const double x = std::sqrt(radicand);
        const double lean = rc / sinA;
        const double z = c * (R - x) + lean - tail;
        auto flag = static_cast<std::int16_t>(i & 1);
        if (i == n / 4 + 1 || i == (3 * n) / 4 + 1) flag = static_cast<std::int16_t>(flag + 4);
        ok = std::isfinite(x) && std::isfinite(y) && std::isfinite(lean) && std::isfinite(z);
        curve->Add(x, y, z, flag);
        if (end) {
            const C3DPoint q(axisX + cosA * rc, y, centre.z + sinA * rc, static_cast<std::int16_t>(i & 1));
            ok = ok && std::isfinite(q.x) && std::isfinite(q.z);
            (*end)->Add(q);
        }
    }
    return ok;
}

SurfPtr CBranch::BuildBranchSurface() const {
    const double step = Div(TWO_PI, 2.0 * segs);
    const double a0 = ArcSin(Div(Offset, BranchRadiusPipeB));
    SurfPtr surface = NewSurf();
    // Both curves are made in reverse at once; where that meets a point that cannot be
    // made, the curves are made one after the other and reversed, which then raises as
    // it always has.
    if (!ReversedCurves(BranchRadiusPipeA, BranchRadiusPipeB, a0, step, surface->List2, &surface->List1)) {
        const PointsPtr curve = IntersectionCurve(BranchRadiusPipeA, BranchRadiusPipeB, a0, step);
        const PointsPtr end = BranchEndCurve(*curve, BranchRadiusPipeA, BranchRadiusPipeB, a0, step);
        surface->List1 = ReverseList(end);
        surface->List2 = ReverseList(curve);
    }
    if (HalfPattern) surface = HalfSurface(surface, false, false);
    return surface;
}

SurfPtr CBranch::BuildTrunkSurface() const {
    const double step = Div(TWO_PI, 2.0 * segs);
    const double R = TrunkRadiusPipeB;
    const double a0 = ArcSin(Div(Offset, R));
    // The hole is made in reverse, as the surface keeps it; where that meets a point that
    // cannot be made, it is made forward, which raises as it always has.
    PointsPtr reversedHole;
    if (!ReversedCurves(TrunkRadiusPipeA, R, a0, step, reversedHole, nullptr))
        reversedHole = ReverseList(IntersectionCurve(TrunkRadiusPipeA, R, a0, step));
    const double k = Div(R, std::tan(AxialAngle));

    CRightCylinder cylinder;
    cylinder.Dtype = 0;
    cylinder.segs = segs;
    cylinder.JoinAngle = PI;
    cylinder.BaseRad = R;
    cylinder.CPHeight1 = Finite(LengthPipeB - LengthToIP + k, "trunk top");
    cylinder.CPHeight2 = Finite(k - LengthToIP, "trunk bottom");
    cylinder.ConstructModel();
    if (!cylinder.LastModelError().empty() || !cylinder.ModelSurface())
        throw TessaroError(ErrorKind::General, cylinder.LastModelError());
    const SurfPtr pipe = cylinder.ModelSurface();

    SurfPtr surface = NewSurf();
    surface->List1 = pipe->List1;
    surface->List2 = pipe->List2;
    surface->List3 = reversedHole;
    if (HalfPattern) surface = HalfSurface(surface, false, false);
    return surface;
}

void CBranch::MoveFreshSurface(CRuleSurf& s, const C3DPoint& A, const C3DPoint& B) {
    // As CRuleSurf::Move, list by list: a list that a point would overflow stays as it
    // was. The lists were made for this surface alone, so they move in place.
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    const double dz = B.z - A.z;
    for (PointsPtr* l : {&s.List1, &s.List2, &s.List3, &s.LapList1, &s.LapList2}) {
        if (!*l) continue;
        bool ok = true;
        for (const C3DPoint& p : **l)
            ok = ok && std::isfinite(dx + p.x) && std::isfinite(dy + p.y) && std::isfinite(dz + p.z);
        if (!ok) continue;
        for (C3DPoint& p : **l) {
            p.x = dx + p.x;
            p.y = dy + p.y;
            p.z = dz + p.z;
        }
    }
    if (s.RefPoint) {
        const C3DPoint& p = *s.RefPoint;
        if (std::isfinite(dx + p.x) && std::isfinite(dy + p.y) && std::isfinite(dz + p.z))
            s.RefPoint = std::make_shared<C3DPoint>(dx + p.x, dy + p.y, dz + p.z, p.Flag);
    }
}

void CBranch::ConstructModel() {
    CheckFoldLines(segs);
    // Built aside and taken only when whole: a failure keeps the previous model.
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(BuildBranchSurface());
    list->Add(BuildTrunkSurface());
    const double shift = list->Item(2).List2->Item(1).z;
    const C3DPoint from(0, 0, shift);
    const C3DPoint to(0, 0, 0);
    for (CRuleSurf& s : *list) MoveFreshSurface(s, from, to);
    zShift_ = shift;
    modelSurfaceList_ = list;
}

void CBranch::DevelopModel() {
    // The old pattern goes first: a development that fails leaves no pattern behind to be
    // drawn, printed or exported as if it belonged to the current dimensions.
    patternSurfaceList_ = std::make_shared<CRuleSurfs>();
    ConstructModel();
    if (Miscellaneous == 2) patternSurfaceList_->Add(DevelopBranch());
    else if (Miscellaneous == 1) patternSurfaceList_->Add(DevelopTrunk());
}

SurfPtr CBranch::DevelopBranch() const {
    const CRuleSurf& M = modelSurfaceList_->Item(1);
    const double r = BranchRadiusPipeA;
    const double girth = Finite(TemplateType == 0 ? TWO_PI * r : TWO_PI * (r + BranchThickness / 2), "girth");
    const double dx = Div(girth, 2.0 * segs);
    auto edge = NewPoints();
    auto base = NewPoints();
    const std::int32_t count = M.List2->Count();
    edge->Reserve(PatternListRoom(count));
    base->Reserve(PatternListRoom(count));
    double x = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const C3DPoint& q = M.List2->Item(i);
        const double g = geometry_inline::Distance3D(M.List1->Item(i), q);
        edge->Add(x, g, 0, q.Flag);
        base->Add(x, 0, 0, q.Flag);
        x += dx;
    }
    SurfPtr pattern = NewSurf();
    pattern->List1 = edge;
    pattern->List2 = base;
    AddLaps(pattern);
    return pattern;
}

SurfPtr CBranch::DevelopTrunk() const {
    const CRuleSurf& M = modelSurfaceList_->Item(2);
    const double R = TrunkRadiusPipeB;
    const double girth = Finite(TemplateType == 0 ? TWO_PI * R : TWO_PI * (R + TrunkThickness / 2), "girth");
    const double dx = Div(girth, 2.0 * segs);
    auto top = NewPoints();
    auto bottom = NewPoints();
    auto hole = NewPoints();
    const std::int32_t count = M.List1->Count();
    top->Reserve(PatternListRoom(count));
    bottom->Reserve(PatternListRoom(count));
    hole->Reserve(count);
    double x = 0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const C3DPoint& a = M.List1->Item(i);
        const C3DPoint& b = M.List2->Item(i);
        const double g = geometry_inline::Distance3D(a, b);
        top->Add(x, g, 0, a.Flag);
        bottom->Add(x, 0, 0, b.Flag);
        // The hole by the generators' rule: seam at the angle pi, centre line at girth/2.
        const C3DPoint& H = M.List3->Item(i);
        double angle = geometry_inline::PlanAngle2D(center_.x, center_.y, H.x, H.y);
        if (angle > PI) angle -= TWO_PI;
        hole->Add(FinitePoint(C3DPoint(girth / 2 + angle / TWO_PI * girth, H.z, 0, H.Flag)));
        x += dx;
    }
    SurfPtr pattern = NewSurf();
    pattern->List1 = top;
    pattern->List2 = bottom;
    pattern->List3 = hole;
    // Where the hole's axis pierces the trunk: above the hole's top point.
    pattern->RefPoint = std::make_shared<C3DPoint>(hole->Item(1).x, -zShift_, 0);
    pattern->RefPointDisplay = true;
    AddLaps(pattern);
    return pattern;
}

} // namespace tessaro
