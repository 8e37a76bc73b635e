#pragma once
// Checks shared by the tests of the items cut from one cone: where a placed cone piece's
// rulings meet (its apex), whether a point lies on the joint curve of a placed piece
// (its cut plane and its cone), and that no list holds a NaN or an infinity.

#include <gtest/gtest.h>

#include <cmath>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Points.h"

namespace tessaro::testing_cone {

struct Vec {
    double x, y, z;
};
inline Vec Sub(const C3DPoint& a, const C3DPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Norm(Vec a) { return std::sqrt(Dot(a, a)); }

// The point nearest to both lines p + t*u and q + s*v (their crossing when they meet).
inline C3DPoint Crossing(const C3DPoint& p, Vec u, const C3DPoint& q, Vec v) {
    const Vec w = Sub(p, q);
    const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
    const double t = (b * e - c * d) / (a * c - b * b);
    return C3DPoint(p.x + t * u.x, p.y + t * u.y, p.z + t * u.z);
}

// The apex of a placed cone piece: where its first ruling and ruling `other` meet.
inline C3DPoint ApexOf(const CRuleSurf& s, std::int32_t other) {
    return Crossing(s.List1->Item(1), Sub(s.List2->Item(1), s.List1->Item(1)), s.List1->Item(other),
                    Sub(s.List2->Item(other), s.List1->Item(other)));
}

// The joint curve of a placed piece: the plane through three points of its cut edge and
// its cone (apex, axis direction towards the apex, half-angle).
struct JointCurve {
    C3DPoint onPlane;
    Vec normal;
    C3DPoint apex;
    Vec axis;
    double halfAngle;

    JointCurve(const C3DPoints& cut, std::int32_t a, std::int32_t b, const CRuleSurf& piece, Vec towardsApex,
               double cone)
        : onPlane(cut.Item(1)),
          normal(Cross(Sub(cut.Item(a), cut.Item(1)), Sub(cut.Item(b), cut.Item(1)))),
          apex(ApexOf(piece, a)),
          axis(towardsApex),
          halfAngle(cone) {}

    // Distance of p from the plane (scale: the size of the item).
    double OffPlane(const C3DPoint& p) const { return Dot(normal, Sub(p, onPlane)) / Norm(normal); }
    // The angle between the axis and the line from p to the apex, less the half-angle.
    double OffCone(const C3DPoint& p) const {
        const Vec g = Sub(apex, p);
        return std::acos(Dot(g, axis) / (Norm(g) * Norm(axis))) - halfAngle;
    }
};

// True when no point of any edge or lap list of the surfaces is NaN or infinite.
inline bool AllFinite(const CRuleSurfs& list) { return testing_round::NoNaN(list); }

}  // namespace tessaro::testing_cone
