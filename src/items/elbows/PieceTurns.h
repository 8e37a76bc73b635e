#pragma once
// Turns and moves of the elbows' pieces without the copies the kernel's would make: a
// piece the elbow has just made is turned or moved where its points lie, a piece that is
// kept as it is gets a turned or moved copy, and two turns one after the other are made
// in one pass.
//
// Every point comes out as CRuleSurf::Rotate and CRuleSurf::Move make it (the polar form
// of the turn: the same operations in the same order, so the same bits), and a point
// that overflows raises as TurnPiece and MovePiece do (items/common/Composite.h).

#include <cmath>
#include <cstdint>
#include <memory>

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

// CRuleSurf::RotatePoint about the axis (1 x, 2 y, 3 z) through C (the kernel's one turn
// of a point): the turned coordinates go to x, y and z.
template <int Axis>
inline void TurnCoords(const C3DPoint& P, const C3DPoint& C, double angle, double& x, double& y, double& z) {
    const geometry_inline::PlaneUV c = geometry_inline::PlaneOf<Axis>(C);
    geometry_inline::TurnCoords<Axis>(P, c.u, c.v, angle, x, y, z);
}

// The turned point goes to `to`, which may be P.
template <int Axis>
inline void TurnPoint(const C3DPoint& P, C3DPoint& to, const C3DPoint& C, double angle) {
    double x, y, z;
    TurnCoords<Axis>(P, C, angle, x, y, z);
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

// A new list with room for n points.
PointsPtr NewList(long long n);

// A new surface of new lists: f(p, x, y, z) gives the coordinates of the point made of
// every point p of every list of `surface` (which keeps p's flag), and of the reference
// point likewise.
template <class F>
SurfPtr MappedCopy(const CRuleSurf& surface, F f) {
    SurfPtr copy = NewSurf();
    const PointsPtr* from[] = {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2};
    PointsPtr* to[] = {&copy->List1, &copy->List2, &copy->List3, &copy->LapList1, &copy->LapList2};
    for (int k = 0; k < 5; ++k) {
        if (!*from[k]) continue;
        *to[k] = NewList((*from[k])->Count());
        C3DPoints& list = **to[k];
        double x, y, z;
        for (const C3DPoint& p : **from[k]) {
            f(p, x, y, z);
            list.Add(x, y, z, p.Flag);
        }
    }
    if (surface.RefPoint) {
        const C3DPoint& p = *surface.RefPoint;
        double x, y, z;
        f(p, x, y, z);
        copy->RefPoint = std::make_shared<C3DPoint>(x, y, z, p.Flag);
    }
    copy->RefPointDisplay = surface.RefPointDisplay;
    return copy;
}

// A copy of `surface` turned with TurnPiece(copy, Axis, C, angle).
template <int Axis>
SurfPtr TurnedCopy(const CRuleSurf& surface, const C3DPoint& C, double angle) {
    try {
        return MappedCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) {
            TurnCoords<Axis>(p, C, angle, x, y, z);
        });
    } catch (const TessaroError&) {
        RaiseNotTurned();
    }
}

// A copy of `surface` turned twice, with TurnPiece(copy, Axis1, C, angle1) and then
// TurnPiece(copy, Axis2, C, angle2).
template <int Axis1, int Axis2>
SurfPtr TurnedCopyTwice(const CRuleSurf& surface, const C3DPoint& C, double angle1, double angle2) {
    try {
        return MappedCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) {
            TurnCoords<Axis1>(p, C, angle1, x, y, z);
            TurnCoords<Axis2>(C3DPoint(x, y, z), C, angle2, x, y, z);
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

} // namespace tessaro::elbow_pieces
