#pragma once
// The kernel's shared geometry procedures. The order of the operations and the angle
// constants are part of the definition: patterns are cut from these results.

#include <optional>

#include "kernel/Constants.h"
#include "kernel/GeometryInline.h"
#include "kernel/Points.h"

namespace tessaro {

// The procedures that items call for every point are inline (see GeometryInline.h).

// The point at distance d from P in the plan direction angle; P's z, flag 0.
inline C3DPoint PolarPoint(const C3DPoint& P, double angle, double d) { return geometry_inline::PolarPoint(P, angle, d); }
double DegToRad(double x);
double RadToDeg(double x);
inline double Distance3D(const C3DPoint& A, const C3DPoint& B) { return geometry_inline::Distance3D(A, B); }
double AbsValue(double x);
// The triangle angle between sides b and c (opposite a). Sides with |x| < 1e-8 are
// set to 0 in the caller's variables; a zero side gives 0.
inline double AngleFromSides(double& a, double& b, double& c) { return geometry_inline::AngleFromSides(a, b, c); }
// Arccos that takes values within 5e-9 beyond +-1 as +-1; raises further out.
inline double ArcCos(double x) { return geometry_inline::ArcCos(x); }
// Arcsin without tolerance; raises outside [-1, 1].
double ArcSin(double x);
// Direction from P1 to P2 in the x-y plane, in [0, 2pi).
inline double PlanAngle(const C3DPoint& P1, const C3DPoint& P2) {
    return geometry_inline::PlanAngle2D(P1.x, P1.y, P2.x, P2.y);
}
double Hypot(double a, double b);
// The other leg of a right triangle with leg a and hypotenuse b, also where their squares
// pass the largest number; raises when |a| > |b|.
double Leg(double a, double b);
// Where the line P1->P0 meets the line P3->P2 (x-y plane, by the sine rule over the
// triangle P1, P3, X); nothing when the two angles at P1 and P3, taken as plain
// differences of plan angles, add up to pi or more. Any z other than 0 shows a
// message box (critical-stop icon, OK button, the application title) and is then left
// out of the computation; the result lies on the ray from P1 toward P0 with P1's z and
// flag 0.
std::optional<C3DPoint> Inters(const C3DPoint& P0, const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3);
C3DPoint MidPoint(const C3DPoint& A, const C3DPoint& B);

// Plane procedures over (u, v) coordinates, used by the surface rotation.
struct PlanePoint {
    double u = 0;
    double v = 0;
};
PlanePoint PolarPoint2D(const PlanePoint& O, double angle, double d);
double Distance2D(double au, double av, double bu, double bv);
double Distance2D(const PlanePoint& A, const PlanePoint& B);
// The PlanAngle rule in the (u, v) plane: direction from A to B in [0, 2pi), 0 when equal.
double PlanAngle2D(double au, double av, double bu, double bv);
double PlanAngle2D(const PlanePoint& A, const PlanePoint& B);

// Half (or a quarter) of the rulings of S. The caller's S is released (set empty).
SurfPtr HalfSurface(SurfPtr& S, bool quarter, bool fromEnd);
// Copies of L's points in reverse order.
PointsPtr ReverseList(const PointsPtr& L);
// Polar radius of the ellipse with semi-axes a (x) and b (y) in the direction theta.
double EllipseRadius(double a, double b, double theta);
// Copies of the points of L whose flag is exactly 1, 3, 5 or 7.
PointsPtr SelectOddFlagPoints(const PointsPtr& L);
// Height of an inclined cutting plane above the circle point of radius r at angle theta.
double CutPlaneZ(double r, double theta, double z0, double alpha);
// Slant distance from a right cone's apex to an inclined cutting plane.
double ApexToCutDistance(double theta, double H, double R, double phi, double alpha, double h);

} // namespace tessaro
