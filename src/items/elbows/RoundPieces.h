#pragma once
// The round building blocks as the elbows use them, without the work the elbows would
// throw away: a right cylinder built only as far as the elbow keeps it, the stretch-out
// of a cylinder and the development of a cone from the model the elbow has already built
// (the blocks' own DevelopModel builds the model a second time), and the turns and moves
// of a piece's point lists in one pass each.
//
// Every point comes out as the block, CRuleSurf::Rotate and CRuleSurf::Move make it: the
// same operations in the same order, so the same bits. Failures raise as those raise,
// and the turns and moves as TurnPiece and MovePiece do (items/common/Composite.h).

#include <cstdint>
#include <exception>
#include <string>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Checked.h"
#include "kernel/Error.h"
#include "kernel/GeometryInline.h"
#include "kernel/Points.h"

namespace tessaro::elbow_pieces {

// Stores a point field by field: a whole point copied through a temporary costs a stall
// on every point.
inline void Put(C3DPoint& to, double x, double y, double z, std::int16_t flag) {
    to.x = x;
    to.y = y;
    to.z = z;
    to.Flag = flag;
}

// CRuleSurf::RotatePoint about the axis (1 x, 2 y, 3 z) through C, written out for the
// loops below: the distance and the plan angle from the centre, then the point at the
// turned angle. The turned point goes to `to`, which may be P.
template <int Axis>
inline void TurnPoint(const C3DPoint& P, C3DPoint& to, const C3DPoint& C, double angle) {
    static_assert(Axis >= 1 && Axis <= 3);
    double x = P.x, y = P.y, z = P.z;
    double& pu = Axis == 1 ? y : x;
    double& pv = Axis == 3 ? y : z;
    const double cu = Axis == 1 ? C.y : C.x;
    const double cv = Axis == 3 ? C.y : C.z;
    const double r = Sqrt(std::pow(pu - cu, 2) + std::pow(pv - cv, 2));
    const double a = geometry_inline::PlanAngle2D(cu, cv, pu, pv);
    pu = std::cos(a + angle) * r + cu;
    pv = std::sin(a + angle) * r + cv;
    Finite(x, "point");
    Finite(y, "point");
    Finite(z, "point");
    Put(to, x, y, z, P.Flag);
}

template <int Axis>
inline C3DPoint TurnedPoint(const C3DPoint& P, const C3DPoint& C, double angle) {
    C3DPoint R;
    TurnPoint<Axis>(P, R, C, angle);
    return R;
}

// The raise of TurnPiece and MovePiece when a point could not be turned or moved.
[[noreturn]] void RaiseNotTurned();
[[noreturn]] void RaiseNotMoved();

// A new list of `n` points; its points one after another in `points`.
PointsPtr NewRun(std::int32_t n, C3DPoint*& points);

// A new surface of new lists: f(p, q) makes point q of every list of `surface` from its
// point p, and the reference point likewise.
template <class F>
SurfPtr MappedCopy(const CRuleSurf& surface, F f) {
    SurfPtr copy = NewSurf();
    const PointsPtr* from[] = {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2};
    PointsPtr* to[] = {&copy->List1, &copy->List2, &copy->List3, &copy->LapList1, &copy->LapList2};
    for (int k = 0; k < 5; ++k) {
        if (!*from[k]) continue;
        C3DPoint* q = nullptr;
        *to[k] = NewRun((*from[k])->Count(), q);
        for (const C3DPoint& p : **from[k]) f(p, *q++);
    }
    if (surface.RefPoint) {
        C3DPoint ref;
        f(*surface.RefPoint, ref);
        copy->RefPoint = std::make_shared<C3DPoint>(ref);
    }
    copy->RefPointDisplay = surface.RefPointDisplay;
    return copy;
}

// A copy of `surface` turned with TurnPiece(copy, Axis, C, angle).
template <int Axis>
SurfPtr TurnedCopy(const CRuleSurf& surface, const C3DPoint& C, double angle) {
    try {
        return MappedCopy(surface, [&](const C3DPoint& p, C3DPoint& q) { TurnPoint<Axis>(p, q, C, angle); });
    } catch (const TessaroError&) {
        RaiseNotTurned();
    }
}

// A copy of `surface` turned twice, with TurnPiece(copy, Axis1, C, angle1) and then
// TurnPiece(copy, Axis2, C, angle2).
template <int Axis1, int Axis2>
SurfPtr TurnedCopyTwice(const CRuleSurf& surface, const C3DPoint& C, double angle1, double angle2) {
    try {
        return MappedCopy(surface, [&](const C3DPoint& p, C3DPoint& q) {
            TurnPoint<Axis1>(p, q, C, angle1);
            TurnPoint<Axis2>(q, q, C, angle2);
        });
    } catch (const TessaroError&) {
        RaiseNotTurned();
    }
}

// The surfaces below are ones the caller has just made and no one else holds: their
// points are turned or moved where they lie (CRuleSurf::Rotate and Move would copy them
// into new lists first), every list and the reference point. The centre and the points
// of the move are taken as copies, so they may be points of the surface.

// TurnPiece(surface, Axis, C, angle), in place.
template <int Axis>
void TurnInPlace(CRuleSurf& surface, const C3DPoint C, double angle) {
    try {
        for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
            if (*l)
                for (C3DPoint& p : **l) TurnPoint<Axis>(p, p, C, angle);
        if (surface.RefPoint)
            surface.RefPoint = std::make_shared<C3DPoint>(TurnedPoint<Axis>(*surface.RefPoint, C, angle));
    } catch (const TessaroError&) {
        RaiseNotTurned();
    }
}

// MovePiece(surface, A, B), in place.
void MoveInPlace(CRuleSurf& surface, C3DPoint A, C3DPoint B);

// A new surface of new lists: the lists and the reference point of `surface` moved by the
// vector A->B (a copy of the surface moved with MovePiece).
SurfPtr MovedCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B);

// Raises as RequireFiniteSurface when a point of any list, or the reference point, is not
// finite.
void RequireFinite(const CRuleSurf& surface);

// The first `keep` generators (all of them for a larger `keep`) of the model that the
// cylinder's ConstructModel builds, Dtype other than 3 and 5, with its half pattern: a new
// surface of the two edge lists. Raises what the cylinder's build raises.
SurfPtr CylinderGenerators(const CRightCylinder& pipe, long long keep);

// As CylinderGenerators, for a piece of a composite: a failure raises as BuildPiece does.
SurfPtr BuildCylinderPiece(const CRightCylinder& pipe, long long keep, const char* piece);

// The pattern that the cylinder's DevelopModel makes of the model (List1, List2) it
// builds, laps included: a new surface.
SurfPtr CylinderStretchOut(const CRightCylinder& pipe, const C3DPoints& model1, const C3DPoints& model2);

// The pattern that the cone's DevelopModel makes, from the model, apex and base circle
// its last ConstructModel built (laps, and their warnings, included): a new surface.
SurfPtr ConeDevelopment(const CRightCone& cone, const C3DPoints& model1, const C3DPoints& model2);

} // namespace tessaro::elbow_pieces
