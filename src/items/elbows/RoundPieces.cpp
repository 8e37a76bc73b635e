#include "items/elbows/RoundPieces.h"

#include <algorithm>
#include <cmath>

#include "items/common/ConePatterns.h"
#include "kernel/Constants.h"
#include "kernel/LapJoin.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro::elbow_pieces {

namespace {

// A generator that has come back to the seam: placed at the end of the girth (as the
// cylinder places it).
constexpr double kSeamTolerance = 0.0001;

// The room a pattern edge list of n points needs: one more for the seam tab.
long long PatternRoom(const CItem& block, std::int32_t n) {
    return static_cast<long long>(n) + (block.JoinType > 0 && block.LapSize1 > 0 ? 1 : 0);
}

// The pattern surface of two flat edge lists with the block's laps (CItem::NewPatternSurface).
SurfPtr PatternOf(const CItem& block, PointsPtr list1, PointsPtr list2) {
    SurfPtr pattern = NewSurf();
    pattern->List1 = std::move(list1);
    pattern->List2 = std::move(list2);
    if (block.JoinType > 0) {
        AddLapJoins(pattern, block.JoinType, block.LapSize0, block.LapSize1, block.LapSize2);
        RequireFinite(*pattern);  // the edges and tabs the laps moved out or added
    }
    return pattern;
}

} // namespace

void RaiseNotTurned() { throw TessaroError(ErrorKind::Overflow, "A piece could not be turned"); }
void RaiseNotMoved() { throw TessaroError(ErrorKind::Overflow, "A piece could not be moved"); }

namespace {

// CRuleSurf::MovePoint into `to` (which may be p), raising as MovePiece.
inline void Move(const C3DPoint& p, C3DPoint& to, const C3DPoint& A, const C3DPoint& B) {
    const double x = (B.x - A.x) + p.x, y = (B.y - A.y) + p.y, z = (B.z - A.z) + p.z;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) [[unlikely]]
        RaiseNotMoved();
    Put(to, x, y, z, p.Flag);
}

} // namespace

void MoveInPlace(CRuleSurf& surface, const C3DPoint A, const C3DPoint B) {
    for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
        if (*l)
            for (C3DPoint& p : **l) Move(p, p, A, B);
    if (surface.RefPoint) {
        C3DPoint ref;
        Move(*surface.RefPoint, ref, A, B);
        surface.RefPoint = std::make_shared<C3DPoint>(ref);
    }
}

SurfPtr MovedCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B) {
    return MappedCopy(surface, [&](const C3DPoint& p, C3DPoint& q) { Move(p, q, A, B); });
}

void RequireFinite(const CRuleSurf& surface) {
    auto check = [](const C3DPoint& p) {
        Finite(p.x, "point");
        Finite(p.y, "point");
        Finite(p.z, "point");
    };
    for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
        if (*l)
            for (const C3DPoint& p : **l) check(p);
    if (surface.RefPoint) check(*surface.RefPoint);
}

PointsPtr NewRun(std::int32_t n, C3DPoint*& points) {
    PointsPtr list = NewPoints();
    points = list->AddPoints(n);
    return list;
}

SurfPtr CylinderGenerators(const CRightCylinder& pipe, long long keep) {
    if (pipe.Dtype == 3 || pipe.Dtype == 5)
        throw TessaroError(ErrorKind::General, "A ridge cylinder is not built by the elbows");
    const double step = Div(TWO_PI, 2.0 * pipe.segs);
    const long long last = 2LL * pipe.segs + 1;
    CheckInt16(last);
    CheckInt16Loop(last);
    const long long count = std::max(last, 0LL);
    // With a half pattern the cylinder keeps the first count div 2 + 1 generators, of
    // which an empty model has none.
    long long kept = count;
    if (pipe.HalfPattern) {
        if (count == 0) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
        kept = count / 2 + 1;
    }
    const auto n = static_cast<std::int32_t>(std::min(kept, std::max(keep, 0LL)));

    C3DPoint* p1 = nullptr;
    C3DPoint* p2 = nullptr;
    auto list1 = NewRun(n, p1);
    auto list2 = NewRun(n, p2);
    const double R = pipe.BaseRad;
    const double tan1 = std::tan(pipe.CPAngle1), tan2 = std::tan(-pipe.CPAngle2);
    const bool turned = pipe.Rotation != 0;  // a + 0 is a, whose cosine is taken already
    double a = pipe.JoinAngle;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto f = static_cast<std::int16_t>(i % 2);
        const double c = std::cos(a), sn = std::sin(a);
        const double top = Finite((c * tan1) * R + pipe.CPHeight1, "CutPlaneZ");
        const double x = Finite(pipe.BaseCentre.x + c * R, "PolarPoint");
        const double y = Finite(pipe.BaseCentre.y + sn * R, "PolarPoint");
        const double cb = turned ? std::cos(a + pipe.Rotation) : c;
        const double bottom = Finite((cb * tan2) * R + pipe.CPHeight2, "CutPlaneZ");
        Put(p1[i - 1], x, y, top, f);
        Put(p2[i - 1], x, y, bottom, f);
        a += step;
    }
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

SurfPtr BuildCylinderPiece(const CRightCylinder& pipe, long long keep, const char* piece) {
    try {
        return CylinderGenerators(pipe, keep);
    } catch (const std::exception& e) {
        std::string reason = e.what();
        if (reason.empty()) reason = "The model could not be built";
        throw TessaroError(ErrorKind::General, std::string("The ") + piece + " could not be built: " + reason);
    }
}

SurfPtr CylinderStretchOut(const CRightCylinder& pipe, const C3DPoints& model1, const C3DPoints& model2) {
    namespace gi = geometry_inline;
    const double L = pipe.TemplateType == 0 ? TWO_PI * pipe.BaseRad : TWO_PI * (pipe.BaseRad + pipe.Thickness / 2);
    Finite(L, "girth");
    const C3DPoint origin(0, 0, 0);
    const std::int32_t n = model1.Count();
    CheckInt16Loop(n);
    const double seam = gi::PlanAngle2D(origin.x, origin.y, model1.Item(1).x, model1.Item(1).y);
    if (model2.Count() < n) model2.Item(n);  // raises as the cylinder's reading would

    // Each top point turned by -seam about the z axis brings the seam generator to
    // azimuth 0; x grows with its plan angle. Heights and flags are kept.
    auto list1 = NewPoints();
    auto list2 = NewPoints();
    list1->Reserve(PatternRoom(pipe, n));
    list2->Reserve(PatternRoom(pipe, n));
    C3DPoint* f1 = list1->AddPoints(n);
    C3DPoint* f2 = list2->AddPoints(n);
    auto b = model2.begin();
    std::int32_t i = 0;
    for (const C3DPoint& a : model1) {
        C3DPoint t;
        TurnPoint<3>(a, t, origin, -seam);
        double g = gi::PlanAngle2D(origin.x, origin.y, t.x, t.y);
        if (i > 0 && g < kSeamTolerance) g = TWO_PI;
        const double x = g / TWO_PI * L;
        const C3DPoint& q = *b;
        Put(f1[i], x, a.z, 0, a.Flag);
        Put(f2[i], x, q.z, 0, q.Flag);
        ++b;
        ++i;
    }
    return PatternOf(pipe, std::move(list1), std::move(list2));
}

SurfPtr ConeDevelopment(const CRightCone& cone, const C3DPoints& model1, const C3DPoints& model2) {
    namespace gi = geometry_inline;
    const std::int16_t m = CheckInt16(model1.Count());
    CheckInt16Loop(m);
    if (m > 0 && model2.Count() < m) model2.Item(m);  // raises as the cone's reading would
    if (m > 0 && cone.BaseCircle->Count() < m) cone.BaseCircle->Item(m);

    const double L = cone.BaseRad * TWO_PI;
    const double slant = Sqrt(cone.BaseRad * cone.BaseRad + cone.ApexHeight * cone.ApexHeight);
    const C3DPoint& apex = cone.ApexPoint;
    const C3DPoint& centre = cone.BaseCentre;

    auto list1 = NewPoints();
    auto list2 = NewPoints();
    list1->Reserve(PatternRoom(cone, m));
    list2->Reserve(PatternRoom(cone, m));
    C3DPoint* f1 = list1->AddPoints(m);
    C3DPoint* f2 = list2->AddPoints(m);

    auto a = model1.begin();
    auto b = model2.begin();
    auto c = m > 0 ? cone.BaseCircle->begin() : model1.end();
    double previous = 0;
    for (std::int32_t i = 0; i < m; ++i) {
        const C3DPoint& p = *a;
        const C3DPoint& q = *b;
        const double d1 = gi::Distance3D(apex, p);
        const double d2 = gi::Distance3D(apex, q);
        const C3DPoint& base = *c;
        double g = gi::PlanAngle2D(centre.x, centre.y, base.x, base.y);
        if (g < previous) g += TWO_PI;
        previous = g;
        const double theta = Div(g / TWO_PI * L, slant);
        const double cs = std::cos(theta), sn = std::sin(theta);
        Put(f1[i], d1 * cs, d1 * sn, 0, p.Flag);
        Put(f2[i], d2 * cs, d2 * sn, 0, q.Flag);
        ++a;
        ++b;
        ++c;
    }

    SurfPtr pattern = NewSurf();
    pattern->List1 = std::move(list1);
    pattern->List2 = std::move(list2);
    pattern->RefPoint = std::make_shared<C3DPoint>(0, 0, 0);
    pattern->RefPointDisplay = true;

    if (cone.JoinType > 0) {
        const C3DPoint origin(0, 0, 0);
        for (const C3DPoint& p : *pattern->List1) {
            if (gi::Distance3D(origin, p) < cone.LapSize0) {
                MsgBox(MessageText(28), MsgButtons::OK, MsgIcon::None, "");
                break;
            }
        }
        AddLapJoins(pattern, cone.JoinType, cone.LapSize0, cone.LapSize1, cone.LapSize2);
        WarnOfSeamLapPastStart(*pattern, origin);
        RequireFinite(*pattern);  // the edges and tabs the laps moved out or added
    }
    return pattern;
}

} // namespace tessaro::elbow_pieces
