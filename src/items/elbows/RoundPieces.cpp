#include "items/elbows/RoundPieces.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "items/common/Composite.h"
#include "items/common/ConePatterns.h"
#include "items/common/PieceMoves.h"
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
        RequireFiniteSurface(*pattern);  // the edges and tabs the laps moved out or added
    }
    return pattern;
}

} // namespace

SurfPtr CylinderGenerators(const CRightCylinder& pipe, long long keep, std::vector<double>* cosines) {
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

    auto list1 = PointsWithRoom(n);
    auto list2 = PointsWithRoom(n);
    if (cosines) cosines->resize(static_cast<std::size_t>(n));
    const double R = pipe.BaseRad;
    const double tan1 = std::tan(pipe.CPAngle1), tan2 = std::tan(-pipe.CPAngle2);
    const bool turned = pipe.Rotation != 0;  // a + 0 is a, whose cosine is taken already
    double a = pipe.JoinAngle;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto f = static_cast<std::int16_t>(i % 2);
        const double c = std::cos(a), sn = std::sin(a);
        if (cosines) (*cosines)[static_cast<std::size_t>(i - 1)] = c;
        const double top = Finite((c * tan1) * R + pipe.CPHeight1, "CutPlaneZ");
        const double x = Finite(pipe.BaseCentre.x + c * R, "PolarPoint");
        const double y = Finite(pipe.BaseCentre.y + sn * R, "PolarPoint");
        const double cb = turned ? std::cos(a + pipe.Rotation) : c;
        const double bottom = Finite((cb * tan2) * R + pipe.CPHeight2, "CutPlaneZ");
        list1->Add(x, y, top, f);
        list2->Add(x, y, bottom, f);
        a += step;
    }
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

namespace {

// Cylinders whose generators stand at the same points: the same section, seam and
// divisions, and no turn of the bottom plane.
bool SameGenerators(const CRightCylinder& a, const CRightCylinder& b) {
    return a.segs == b.segs && a.JoinAngle == b.JoinAngle && a.BaseRad == b.BaseRad && a.HalfPattern == b.HalfPattern &&
           a.BaseCentre.x == b.BaseCentre.x && a.BaseCentre.y == b.BaseCentre.y && a.Rotation == 0 &&
           b.Rotation == 0 && a.Dtype != 3 && a.Dtype != 5 && b.Dtype != 3 && b.Dtype != 5;
}

} // namespace

SurfPtr CylinderGeneratorsAt(const CRightCylinder& pipe, const CRightCylinder& other, const CRuleSurf& otherModel,
                             const std::vector<double>& cosines) {
    const std::int32_t n = otherModel.List1->Count();
    if (!SameGenerators(pipe, other) || cosines.size() != static_cast<std::size_t>(n))
        return CylinderGenerators(pipe, n);
    auto list1 = PointsWithRoom(n);
    auto list2 = PointsWithRoom(n);
    const double R = pipe.BaseRad;
    const double tan1 = std::tan(pipe.CPAngle1), tan2 = std::tan(-pipe.CPAngle2);
    std::size_t i = 0;
    for (const C3DPoint& p : *otherModel.List1) {
        const double c = cosines[i++];
        const double top = Finite((c * tan1) * R + pipe.CPHeight1, "CutPlaneZ");
        const double bottom = Finite((c * tan2) * R + pipe.CPHeight2, "CutPlaneZ");
        list1->Add(p.x, p.y, top, p.Flag);
        list2->Add(p.x, p.y, bottom, p.Flag);
    }
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

void RaisePieceFailure(const char* piece, const std::exception& e) {
    std::string reason = e.what();
    if (reason.empty()) reason = "The model could not be built";
    throw TessaroError(ErrorKind::General, std::string("The ") + piece + " could not be built: " + reason);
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
    auto list1 = PointsWithRoom(PatternRoom(pipe, n));
    auto list2 = PointsWithRoom(PatternRoom(pipe, n));

    auto b = model2.begin();
    std::int32_t i = 0;
    for (const C3DPoint& a : model1) {
        double tx, ty, tz;
        geometry_inline::TurnCoords<3>(a, origin.x, origin.y, -seam, tx, ty, tz);
        double g = gi::PlanAngle2D(origin.x, origin.y, tx, ty);
        if (i > 0 && g < kSeamTolerance) g = TWO_PI;
        const double x = g / TWO_PI * L;
        const C3DPoint& q = *b;
        list1->Add(x, a.z, 0, a.Flag);
        list2->Add(x, q.z, 0, q.Flag);
        ++b;
        ++i;
    }
    return PatternOf(pipe, std::move(list1), std::move(list2));
}

SurfPtr CylinderStretchOutAt(const CRightCylinder& pipe, const C3DPoints& model1, const C3DPoints& model2,
                             const CRightCylinder& other, const CRuleSurf& otherPattern) {
    const std::int32_t n = model1.Count();
    const bool sameGirth = pipe.TemplateType == other.TemplateType &&
                           (pipe.TemplateType == 0 || pipe.Thickness == other.Thickness);
    if (!SameGenerators(pipe, other) || !sameGirth || other.JoinType > 0 || otherPattern.List1->Count() != n ||
        model2.Count() < n)
        return CylinderStretchOut(pipe, model1, model2);
    auto list1 = PointsWithRoom(PatternRoom(pipe, n));
    auto list2 = PointsWithRoom(PatternRoom(pipe, n));
    auto b = model2.begin();
    auto x = otherPattern.List1->begin();
    for (const C3DPoint& a : model1) {
        const C3DPoint& q = *b;
        list1->Add((*x).x, a.z, 0, a.Flag);
        list2->Add((*x).x, q.z, 0, q.Flag);
        ++b;
        ++x;
    }
    return PatternOf(pipe, std::move(list1), std::move(list2));
}

SurfPtr OvalStretchOut(const CRightCylinderOval& pipe, const C3DPoints& model1, const C3DPoints& model2) {
    const std::int32_t count = model1.Count();
    const double s = Div(2 * PI * pipe.BaseRad, 2.0 * pipe.segs);
    if (model2.Count() < count) model2.Item(count);  // raises as the oval's reading would

    auto list1 = PointsWithRoom(PatternRoom(pipe, count));
    auto list2 = PointsWithRoom(PatternRoom(pipe, count));
    // Point k lies at (k-1)*s on the first half circle, one straight side further on the
    // second, and the closing point one more straight side on.
    const long long side1 = pipe.segs + 2LL, side2 = 2LL * pipe.segs + 3;
    double x = 0;
    auto b = model2.begin();
    long long k = 1;
    for (const C3DPoint& a : model1) {
        if (k == side1 || k == side2) x = Finite(x + pipe.OvalCenterDistance - s, "perimeter");
        const C3DPoint& q = *b;
        list1->Add(x, a.z, 0, a.Flag);
        list2->Add(x, q.z, 0, q.Flag);
        x += s;
        ++b;
        ++k;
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

    auto list1 = PointsWithRoom(PatternRoom(cone, m));
    auto list2 = PointsWithRoom(PatternRoom(cone, m));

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
        list1->Add(d1 * cs, d1 * sn, 0, p.Flag);
        list2->Add(d2 * cs, d2 * sn, 0, q.Flag);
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
        RequireFiniteSurface(*pattern);  // the edges and tabs the laps moved out or added
    }
    return pattern;
}

} // namespace tessaro::elbow_pieces
