/*
 * Plane and space helpers for pattern geometry: angle conversion, an intersection of two lines in
 * the XY plane, an ellipse radius, cut-plane heights, and slicing, reversing and filtering point
 * lists. Most results pass through Div, Sqrt or Finite, so a zero divisor, a negative root or an
 * infinite result raises TessaroError instead of yielding NaN or infinity. The list helpers always
 * build new lists with NewPoints. They copy straight from the storage when Consecutive gives a
 * pointer to it, and otherwise go through Item, whose indices start at 1.
 */
#include "kernel/Geometry.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/GeometryInline.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"

namespace tessaro {

// Uses the PI constant, so 180 degrees gives exactly PI.
double DegToRad(double x) { return x * (PI / 180.0); }
double RadToDeg(double x) { return Div(x * 180.0, PI); }

double AbsValue(double x) { return x < 0 ? -x : x; }

// The value ±1 is answered directly because its root is 0 and Div would raise. For |x| > 1 the
// root argument is negative and Sqrt raises.
double ArcSin(double x) {
    Finite(x, "ArcSin");
    if (x == 1) return HALF_PI;
    if (x == -1) return -HALF_PI;
    return std::atan(Div(x, Sqrt(-x * x + 1)));
}

double PlanAngle2D(double au, double av, double bu, double bv) {
    return geometry_inline::PlanAngle2D(au, av, bu, bv);
}

double PlanAngle2D(const PlanePoint& A, const PlanePoint& B) { return PlanAngle2D(A.u, A.v, B.u, B.v); }

double Hypot(double a, double b) { return Sqrt(a * a + b * b); }
// Computes √(b² − a²), so |a| may not exceed |b|. For example, Leg(3, 5) is 4; with 3e200 and
// 5e200 the scale 5e200 gives 5e200 × Leg(0.6, 1) = 4e200.
double Leg(double a, double b) {
    // The leg is never longer than the hypotenuse: where a square passes the largest number
    // (a hypotenuse of 1e300), it is worked out at the scale of the longer side instead.
    if (std::isinf(a * a) || std::isinf(b * b)) {
        const double scale = std::fmax(std::fabs(a), std::fabs(b));
        if (std::isfinite(scale)) return scale * Leg(a / scale, b / scale);
    }
    return Sqrt(b * b - a * a);
}

std::optional<C3DPoint> Inters(const C3DPoint& P0, const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3) {
    // The message does not stop the computation.
    if (P0.z != 0 || P1.z != 0 || P2.z != 0 || P3.z != 0)
        MsgBox("Error in MathModule:Inters 'Z value present'", MsgButtons::OK, MsgIcon::Critical, "");
    // A1 and A3 are the angles at P1 and P3 of the triangle that P1, P3 and the meeting point
    // form.
    double A1 = PlanAngle(P1, P0) - PlanAngle(P1, P3);
    double A3 = PlanAngle(P3, P1) - PlanAngle(P3, P2);
    // The distance is taken in the plane, as if z were absent.
    C3DPoint p1(P1.x, P1.y, 0), p3(P3.x, P3.y, 0);
    double L = Distance3D(p1, p3);
    // The rays meet only while the two angles leave room for a third. The law of sines then gives
    // the distance d from P1 along the line towards P0.
    if (A1 + A3 < PI) {
        double A2 = PI - (A1 + A3);
        double d = Div(std::sin(A3) * L, std::sin(A2));
        return PolarPoint(P1, PlanAngle(P1, P0), d);
    }
    return std::nullopt;
}

C3DPoint MidPoint(const C3DPoint& A, const C3DPoint& B) {
    return C3DPoint(Finite((B.x + A.x) / 2, "MidPoint"), Finite((B.y + A.y) / 2, "MidPoint"),
                    Finite((B.z + A.z) / 2, "MidPoint"), 0);
}

PlanePoint PolarPoint2D(const PlanePoint& O, double angle, double d) {
    const geometry_inline::PlaneUV t = geometry_inline::PolarPoint2D(O.u, O.v, angle, d);
    return PlanePoint{t.u, t.v};
}

double Distance2D(double au, double av, double bu, double bv) { return geometry_inline::Distance2D(au, av, bu, bv); }

double Distance2D(const PlanePoint& A, const PlanePoint& B) { return Distance2D(A.u, A.v, B.u, B.v); }

SurfPtr HalfSurface(SurfPtr& S, bool quarter, bool fromEnd) {
    if (!S || !S->List1 || !S->List2) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto takes = [](const PointsPtr& l) { return l && l->Count() >= 2; };
    // List3 and the lap lists are taken only with at least two points; otherwise the result leaves
    // them null.
    const PointsPtr from[] = {S->List1, S->List2, takes(S->List3) ? S->List3 : nullptr,
                              takes(S->LapList1) ? S->LapList1 : nullptr, takes(S->LapList2) ? S->LapList2 : nullptr};
    std::int32_t n = S->List1->Count();
    // For n = 10 the half ends at point 6 and the quarter at point 3.
    std::int16_t last = CheckInt16(quarter ? n / 4 + 1 : n / 2 + 1);
    // Points lo..hi of every list taken, in order from lo up (or from hi down); none when
    // lo > hi. A list too short for them raises before anything is made.
    const std::int32_t lo = fromEnd ? last : 1;
    // Without fromEnd, n = 10 gives points 1..6. With fromEnd it gives 10 down to 6, so the two
    // halves share point 6.
    const std::int32_t hi = fromEnd ? n : last;
    if (lo <= hi)
        for (const PointsPtr& l : from)
            if (l && l->Count() < hi) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
    const std::int32_t copies = lo <= hi ? hi - lo + 1 : 0;
    auto copy = [&](const PointsPtr& l) {
        if (!l) return PointsPtr();
        auto out = NewPoints();
        if (const C3DPoint* const p = l->Consecutive()) {
            // The storage counts from 0, so point hi sits at p[hi − 1].
            if (fromEnd) out->AddEach(copies, [p, hi](std::int32_t k) { return p[hi - 1 - k]; });
            else out->AddEach(copies, [p, lo](std::int32_t k) { return p[lo - 1 + k]; });
        } else {
            out->Reserve(copies);
            for (std::int32_t k = 0; k < copies; ++k) out->Add(l->Item(fromEnd ? hi - k : lo + k));
        }
        return out;
    };
    auto R = NewSurf();
    R->List1 = copy(from[0]);
    R->List2 = copy(from[1]);
    R->List3 = copy(from[2]);
    R->LapList1 = copy(from[3]);
    R->LapList2 = copy(from[4]);
    // The caller's pointer to the input is released; the returned surface takes its place.
    S.reset();
    return R;
}

PointsPtr ReverseList(const PointsPtr& L) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto out = NewPoints();
    // Lists longer than 32767 points raise Overflow.
    const std::int32_t n = CheckInt16(L->Count());
    if (const C3DPoint* const from = L->Consecutive()) {
        out->AddEach(n, [from, n](std::int32_t k) { return from[n - 1 - k]; });
    } else {
        out->Reserve(n);
        for (std::int32_t i = n; i >= 1; --i) out->Add(L->Item(i));
    }
    return out;
}

double EllipseRadius(double a, double b, double theta) {
    if (a == 0 || b == 0) return 0;
    // Within 1e-8 of a quarter or three-quarter turn, tan grows without bound, so the radius there
    // is taken as |b|.
    if ((theta > 1.570796316794895 && theta < 1.570796336794895) ||
        (theta > 4.712388970384685 && theta < 4.712388990384685))
        return std::fabs(b);
    double t = std::tan(theta);
    double u = Div(t * a, b);
    double w = std::cos(std::atan(u));
    // This returns |a·cos(atan(a·tanθ / b)) / cosθ|; θ = 0 gives |a|.
    return std::fabs(Div(w * a, std::cos(theta)));
}

PointsPtr SelectOddFlagPoints(const PointsPtr& L) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto out = NewPoints();
    for (const C3DPoint& p : *L)
        if (IsFoldFlag(p.Flag)) out->Add(p);
    return out;
}

double CutPlaneZ(double r, double theta, double z0, double alpha) {
    // This gives z0 + r·cosθ·tanα; with θ = 0, α = 45° and r = 2 it gives z0 + 2.
    return Finite((std::cos(theta) * std::tan(alpha)) * r + z0, "CutPlaneZ");
}

double ApexToCutDistance(double theta, double H, double R, double phi, double alpha, double h) {
    // Two law-of-sines steps: first the length t for the height H − h, then its length across φ.
    // With α = 0 and θ = π/2, beta is 0 and delta is π/2, so the result is (H − h) / cos φ.
    double beta = std::atan(Div(std::cos(theta) * R, H));
    double gamma = alpha + HALF_PI;
    double delta = PI - (gamma + beta);
    double t = Div((H - h) * std::sin(gamma), std::sin(delta));
    return Div(std::cos(beta) * t, std::cos(phi));
}

} // namespace tessaro
