#include "items/transitions/Transition.h"

#include <cmath>

#include "items/common/LevelTurn.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/LapJoin.h"
#include "kernel/Triangulation.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The full turn and the quarter and half turns, as the sections have always been built.
constexpr double kFullTurn = 6.28318530717958;
constexpr double kQuarterTurn = 1.570796326794895;
constexpr double kHalfTurn = 3.14159265358979;

// EllipseRadius(a, b, theta) from the angle's cosine and tangent (the tangent is read only
// off the upright angles and for semi-axes both not 0). Where EllipseRadius would raise,
// ok turns false.
inline double EllipseRadiusOf(double a, double b, bool upright, double cosTheta, double tanTheta, bool& ok) {
    if (a == 0 || b == 0) return 0;
    if (upright) return std::fabs(b);
    const double u = tanTheta * a / b;
    ok = ok && std::isfinite(u);
    const double w = std::cos(std::atan(u));
    const double r = w * a / cosTheta;
    ok = ok && std::isfinite(r);
    return std::fabs(r);
}

// The same, raising as EllipseRadius raises.
inline double CheckedEllipseRadiusOf(double a, double b, bool upright, double cosTheta, double tanTheta) {
    if (a == 0 || b == 0) return 0;
    if (upright) return std::fabs(b);
    const double u = Div(tanTheta * a, b);
    const double w = std::cos(std::atan(u));
    return std::fabs(Div(w * a, cosTheta));
}

}  // namespace

bool CTransition::Halving() const { return HalfPattern && TopOffsetY == 0; }

C3DPoint CTransition::SeamStartPoint(const C3DPoint& C, double lengthX, double /*lengthY*/, double offsetY,
                                     const C3DPoint& K1, const C3DPoint& K4) {
    C3DPoint p(C.x + lengthX / 2, C.y + offsetY, C.z);
    if (p.y <= K4.y || p.y >= K1.y) p.y = C.y;
    return p;
}

PointsPtr CTransition::BuildSection(const C3DPoint& C, double lengthX, double lengthY, double offsetY, double rad1,
                                    double rad2) const {
    const double a = lengthX / 2 - rad1;
    const double b = lengthY / 2 - rad2;
    const C3DPoint corners[4] = {C3DPoint(C.x + a, C.y + b, C.z), C3DPoint(C.x - a, C.y + b, C.z),
                                 C3DPoint(C.x - a, C.y - b, C.z), C3DPoint(C.x + a, C.y - b, C.z)};

    auto section = NewPoints();
    C3DPoint start = SeamStartPoint(C, lengthX, lengthY, offsetY, corners[0], corners[3]);
    start.Flag = 1;
    section->Add(FinitePoint(start));

    const double step = Div(kFullTurn, 2.0 * segs);
    // Points per corner: a quarter of the 2*segs divisions and one, halves to even.
    const std::int16_t n = ToInt16(2.0 * segs / 4 + 1);
    section->Reserve(4LL * n + 3);

    double startAngle = 0;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) startAngle += kQuarterTurn;
        if (k == 2 && Halving()) {
            // the middle of the -X side, where the half surface ends
            C3DPoint mid = PolarPoint(C, PlanAngle(C, start) + kHalfTurn, Distance3D(C, start));
            mid.Flag = 1;
            section->Add(FinitePoint(mid));
        }
        double angle = startAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            C3DPoint p = PolarPoint(corners[k], angle, EllipseRadius(rad1, rad2, angle));
            p.Flag = static_cast<std::int16_t>(i % 2 + (i == 1 || i == n ? 4 : 0));
            section->Add(FinitePoint(p));
            angle += step;
        }
    }
    section->Add(start);
    return section;
}

void CTransition::BuildSections(const C3DPoint& B, const C3DPoint& T, PointsPtr& base, PointsPtr& top) const {
    // Both sections step through the same angles: their sines, cosines and tangents are
    // worked out once for both. The base raises where BuildSection raises; the top is
    // built unchecked and, should any of its checks fail, built again by BuildSection,
    // which then raises as it would have after a whole base.
    const double ba = BaseLengthX / 2 - BaseRad1;
    const double bb = BaseLengthY / 2 - BaseRad2;
    const C3DPoint baseCorners[4] = {C3DPoint(B.x + ba, B.y + bb, B.z), C3DPoint(B.x - ba, B.y + bb, B.z),
                                     C3DPoint(B.x - ba, B.y - bb, B.z), C3DPoint(B.x + ba, B.y - bb, B.z)};
    const double ta = TopLengthX / 2 - TopRad1;
    const double tb = TopLengthY / 2 - TopRad2;
    const C3DPoint topCorners[4] = {C3DPoint(T.x + ta, T.y + tb, T.z), C3DPoint(T.x - ta, T.y + tb, T.z),
                                    C3DPoint(T.x - ta, T.y - tb, T.z), C3DPoint(T.x + ta, T.y - tb, T.z)};

    C3DPoint baseStart = SeamStartPoint(B, BaseLengthX, BaseLengthY, 0, baseCorners[0], baseCorners[3]);
    baseStart.Flag = 1;
    FinitePoint(baseStart);
    const double step = Div(kFullTurn, 2.0 * segs);
    const std::int16_t n = ToInt16(2.0 * segs / 4 + 1);

    C3DPoint topStart = SeamStartPoint(T, TopLengthX, TopLengthY, TopOffsetY, topCorners[0], topCorners[3]);
    topStart.Flag = 1;
    bool topOk = std::isfinite(topStart.x) && std::isfinite(topStart.y) && std::isfinite(topStart.z);

    base = NewPoints();
    top = NewPoints();
    base->Reserve(4LL * n + 3);
    top->Reserve(4LL * n + 3);
    base->Add(baseStart);
    top->Add(topStart);

    const bool baseTangent = BaseRad1 != 0 && BaseRad2 != 0;
    const bool topTangent = TopRad1 != 0 && TopRad2 != 0;
    double startAngle = 0;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) startAngle += kQuarterTurn;
        if (k == 2 && Halving()) {
            // the middle of the -X side, where the half surface ends
            C3DPoint mid = PolarPoint(B, PlanAngle(B, baseStart) + kHalfTurn, Distance3D(B, baseStart));
            mid.Flag = 1;
            base->Add(FinitePoint(mid));
            try {
                C3DPoint topMid = PolarPoint(T, PlanAngle(T, topStart) + kHalfTurn, Distance3D(T, topStart));
                topMid.Flag = 1;
                top->Add(FinitePoint(topMid));
            } catch (const TessaroError&) {
                topOk = false;
            }
        }
        const C3DPoint& bc = baseCorners[k];
        const C3DPoint& tc = topCorners[k];
        double angle = startAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            const double c = std::cos(angle);
            const double sn = std::sin(angle);
            const bool upright = EllipseUpright(angle);
            const double t = !upright && (baseTangent || topTangent) ? std::tan(angle) : 0;
            const auto flag = static_cast<std::int16_t>(i % 2 + (i == 1 || i == n ? 4 : 0));

            const double rb = CheckedEllipseRadiusOf(BaseRad1, BaseRad2, upright, c, t);
            const double bx = bc.x + c * rb;
            const double by = bc.y + sn * rb;
            if (!std::isfinite(bx) || !std::isfinite(by)) {
                PolarPoint(bc, angle, rb);  // raises as the point it makes would
                Finite(bx, "PolarPoint");
                Finite(by, "PolarPoint");
            }
            Finite(bc.z, "point");
            base->Add(bx, by, bc.z, flag);

            const double rt = EllipseRadiusOf(TopRad1, TopRad2, upright, c, t, topOk);
            const double tx = tc.x + c * rt;
            const double ty = tc.y + sn * rt;
            topOk = topOk && std::isfinite(tx) && std::isfinite(ty) && std::isfinite(tc.z);
            top->Add(tx, ty, tc.z, flag);
            angle += step;
        }
    }
    base->Add(baseStart);
    top->Add(topStart);
    if (!topOk) top = BuildSection(T, TopLengthX, TopLengthY, TopOffsetY, TopRad1, TopRad2);
}

void CTransition::ConstructModel() {
    const C3DPoint B(0, 0, 0);
    const C3DPoint T(B.x + TopOffsetX, B.y + TopOffsetY, Height);

    SurfPtr S = NewSurf();
    BuildSections(B, T, S->List2, S->List1);

    // Turns about X come before turns about Y; the Y axis passes through the unmoved centre.
    if (TopTiltX != 0) TurnLevelList(*S, 1, 1, T, TopTiltX);
    if (BaseTiltX != 0) TurnLevelList(*S, 2, 1, B, BaseTiltX);
    if (TopTiltY != 0) TurnLevelList(*S, 1, 2, T, TopTiltY);
    if (BaseTiltY != 0) TurnLevelList(*S, 2, 2, B, BaseTiltY);

    if (Halving()) S = HalfSurface(S, false, false);
    modelSurface_ = S;
}

void CTransition::DevelopModel() {
    ConstructModel();

    CTriangulation triangulation;
    triangulation.ModelSurface = modelSurface_;
    triangulation.DevelopSurface();
    SurfPtr pattern = triangulation.Pattern;

    if (JoinType > 0) {
        AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2);
        // The gap between the two developed seam edges, at both edges, against the lap.
        const std::int32_t N = pattern->List1->Count();
        const double d1 = Distance3D(pattern->List1->Item(N - 1), pattern->List1->Item(1));
        const double d2 = Distance3D(pattern->List2->Item(N - 1), pattern->List2->Item(1));
        if (d1 < LapSize1 || d2 < LapSize1) ShowUserError(MessageText(25));
    }
    patternSurface_ = pattern;
}

} // namespace tessaro
