#pragma once
// The bodies of the geometry procedures that run once or more per ruling in every
// development, for the kernel's own hot loops to inline. Geometry.cpp defines the
// procedures of Geometry.h with these, so there is one definition of each computation.

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Points.h"

namespace tessaro::geometry_inline {

// v, taken as a value known only at run time. The trigonometry below is given such values:
// the compiler cannot then work out a cosine or an arctangent of a constant by itself
// (its own rounding may differ from the maths library's in the last bit), so a procedure
// inlined into its caller gives what it gives out of line.
inline double RunTimeValue(double v) {
#if defined(__GNUC__) && defined(__x86_64__)
    asm("" : "+x"(v));
    return v;
#else
    volatile double held = v;
    return held;
#endif
}

inline C3DPoint PolarPoint(const C3DPoint& P, double angle, double d) {
    angle = RunTimeValue(angle);
    return C3DPoint(Finite(P.x + std::cos(angle) * d, "PolarPoint"), Finite(P.y + std::sin(angle) * d, "PolarPoint"),
                    P.z, 0);
}

inline double Distance3D(const C3DPoint& A, const C3DPoint& B) {
    return Sqrt((std::pow(B.x - A.x, 2) + std::pow(B.y - A.y, 2)) + std::pow(B.z - A.z, 2));
}

inline double ArcCos(double x) {
    x = RunTimeValue(x);
    Finite(x, "ArcCos");
    // x rounded to 8 places (halves to even) is 1 exactly when x * 1e8, as rounded in
    // double, lies in [99999999.5, 100000000.5] (the half below goes up to the even
    // 100000000, the half above stays), and -1 in the mirror interval: the same test
    // without the rounding.
    const double s = x * 1e8;
    if (s >= 99999999.5 && s <= 100000000.5) return 0;
    if (s <= -99999999.5 && s >= -100000000.5) return PI;
    return std::atan(Div(-x, Sqrt(-x * x + 1))) + 2 * std::atan(1.0);
}

inline double AngleFromSides(double& a, double& b, double& c) {
    // The tiny-side test is made in single precision, as sides always have been tested.
    const float lim = 1e-8f;
    for (double* s : {&a, &b, &c}) {
        Finite(*s, "AngleFromSides");
        if (std::fabs(*s) >= 1.0) continue;  // far from the limit, and no float overflow
        float f = static_cast<float>(*s);
        if (f < lim && f > -lim) *s = 0;
    }
    if (a == 0 || b == 0 || c == 0) return 0;
    double num = Finite((std::pow(b, 2) + std::pow(c, 2)) - std::pow(a, 2), "AngleFromSides");
    return ArcCos(Div(num, Finite((b + b) * c, "AngleFromSides")));
}

inline double Distance2D(double au, double av, double bu, double bv) {
    return Sqrt(std::pow(bu - au, 2) + std::pow(bv - av, 2));
}

// A point of the (u, v) plane.
struct PlaneUV {
    double u;
    double v;
};

inline PlaneUV PolarPoint2D(double ou, double ov, double angle, double d) {
    angle = RunTimeValue(angle);
    return PlaneUV{std::cos(angle) * d + ou, std::sin(angle) * d + ov};
}

inline double PlanAngle2D(double au, double av, double bu, double bv) {
    double dx = Finite(RunTimeValue(bu - au), "PlanAngle"), dy = Finite(RunTimeValue(bv - av), "PlanAngle");
    if (dx == 0) {
        if (dy == 0) return 0;
        return dy > 0 ? HALF_PI : THREE_HALF_PI;
    }
    if (dx > 0 && dy >= 0) return std::atan(Div(dy, dx));
    if (dx < 0) return std::atan(Div(dy, dx)) + PI;
    return std::atan(Div(dy, dx)) + TWO_PI;
}

// The plane coordinates of C across the axis (1 x, 2 y, 3 z) of a turn: (y, z) about x,
// (x, z) about y, (x, y) about z.
template <int Axis>
inline PlaneUV PlaneOf(const C3DPoint& C) {
    static_assert(Axis >= 1 && Axis <= 3);
    return PlaneUV{Axis == 1 ? C.y : C.x, Axis == 3 ? C.y : C.z};
}

// The turn of one point, as CRuleSurf::RotatePoint makes it, about the axis (1 x, 2 y, 3 z)
// through the centre whose plane coordinates across that axis are (cu, cv): the distance
// and the plan angle of P from the centre, then the point at that distance and the turned
// angle. The turned coordinates go to x, y and z, each checked as FinitePoint checks a
// point (x first, then y, then z); a failure raises where that turn raises.
template <int Axis>
inline void TurnCoords(const C3DPoint& P, double cu, double cv, double angle, double& x, double& y, double& z) {
    static_assert(Axis >= 1 && Axis <= 3);
    x = P.x;
    y = P.y;
    z = P.z;
    double& pu = Axis == 1 ? y : x;
    double& pv = Axis == 3 ? y : z;
    if (pu == cu && pv == cv && cu != 0 && cv != 0 && std::isfinite(cu) && std::isfinite(cv) &&
        std::isfinite(angle)) [[unlikely]] {
        // The centre itself stays: at the distance 0 and the plan angle 0 it comes out as
        // cos(angle)*0 + cu and sin(angle)*0 + cv, which are cu and cv (only a centre
        // coordinate of -0 could turn +0, and an infinite one raises).
    } else {
        const double r = Distance2D(cu, cv, pu, pv);
        const double a = PlanAngle2D(cu, cv, pu, pv);
        const PlaneUV t = PolarPoint2D(cu, cv, a + angle, r);
        pu = t.u;
        pv = t.v;
    }
    Finite(x, "point");
    Finite(y, "point");
    Finite(z, "point");
}

// TurnCoords as a point, with P's flag.
template <int Axis>
inline C3DPoint TurnedPoint(const C3DPoint& P, double cu, double cv, double angle) {
    C3DPoint R;
    TurnCoords<Axis>(P, cu, cv, angle, R.x, R.y, R.z);
    R.Flag = P.Flag;
    return R;
}

} // namespace tessaro::geometry_inline
