#pragma once
// Turns, moves and copies of a composite's pieces without the copies and checks of the
// kernel's Rotate and Move (TurnPiece and MovePiece, Composite.h):
//  - a piece the composite has just made and no one else holds is turned or moved where
//    its points lie (TurnPieceInPlace, MovePieceInPlace);
//  - a piece whose lists others may hold gets new lists of turned or moved points
//    (TurnPieceToNewLists, MovePieceToNewLists);
//  - a piece that is kept as it is gives a turned or moved copy, and two turns one after
//    the other are made in one pass (TurnedPieceCopy, TurnedPieceCopyTwice, MovedPieceCopy).
// Every point comes out as CRuleSurf::Rotate and CRuleSurf::Move make it (the kernel's
// one turn of a point, geometry_inline::TurnCoords), and a point that cannot be turned or
// moved raises as TurnPiece and MovePiece do: Overflow, "A piece could not be turned" or
// "A piece could not be moved".

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "kernel/Checked.h"
#include "kernel/Error.h"
#include "kernel/GeometryInline.h"
#include "kernel/Points.h"

namespace tessaro {

// The raise of TurnPiece and MovePiece when a point could not be turned or moved.
[[noreturn]] void RaisePieceNotTurned();
[[noreturn]] void RaisePieceNotMoved();

// A new list with room for n points.
PointsPtr PointsWithRoom(long long n);

// A new list holding copies of the points of l (absent stays absent).
PointsPtr CopyOfPoints(const PointsPtr& l);
// A new surface with copies of every list and of the reference point of s, and s's
// other members.
SurfPtr CopyOfSurface(const CRuleSurf& s);

// Two dimensions that are the same to the bit (so 0 and -0 differ): an item that keeps its
// last construction hands out copies of it only for the very dimensions it was made from.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

namespace piece_moves_detail {
// Stores a point field by field: a whole point copied through a temporary costs a stall
// on every point.
inline void Put(C3DPoint& to, double x, double y, double z, std::int16_t flag) {
    to.x = x;
    to.y = y;
    to.z = z;
    to.Flag = flag;
}

// CRuleSurf::MovePoint, raising as MovePiece: the moved coordinates go to x, y and z.
inline void MoveCoords(const C3DPoint& p, const C3DPoint& A, const C3DPoint& B, double& x, double& y, double& z) {
    x = (B.x - A.x) + p.x;
    y = (B.y - A.y) + p.y;
    z = (B.z - A.z) + p.z;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) [[unlikely]]
        RaisePieceNotMoved();
}

// CRuleSurf::RotatePoint about the axis through C: the turned coordinates go to x, y, z.
template <int Axis>
inline void TurnCoords(const C3DPoint& P, const C3DPoint& C, double angle, double& x, double& y, double& z) {
    const geometry_inline::PlaneUV c = geometry_inline::PlaneOf<Axis>(C);
    geometry_inline::TurnCoords<Axis>(P, c.u, c.v, angle, x, y, z);
}
} // namespace piece_moves_detail

// A new surface of new lists: f(p, x, y, z) gives the coordinates of the point made of
// every point p of every list of `surface` (which keeps p's flag), and of the reference
// point likewise. The surface's DimensionList is not taken.
template <class F>
SurfPtr MappedPieceCopy(const CRuleSurf& surface, F f) {
    SurfPtr copy = NewSurf();
    const PointsPtr* from[] = {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2};
    PointsPtr* to[] = {&copy->List1, &copy->List2, &copy->List3, &copy->LapList1, &copy->LapList2};
    for (int k = 0; k < 5; ++k) {
        if (!*from[k]) continue;
        *to[k] = PointsWithRoom((*from[k])->Count());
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
SurfPtr TurnedPieceCopy(const CRuleSurf& surface, const C3DPoint& C, double angle) {
    try {
        return MappedPieceCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) {
            piece_moves_detail::TurnCoords<Axis>(p, C, angle, x, y, z);
        });
    } catch (const TessaroError&) {
        RaisePieceNotTurned();
    }
}

// A copy of `surface` turned twice, with TurnPiece(copy, Axis1, C, angle1) and then
// TurnPiece(copy, Axis2, C, angle2).
template <int Axis1, int Axis2>
SurfPtr TurnedPieceCopyTwice(const CRuleSurf& surface, const C3DPoint& C, double angle1, double angle2) {
    try {
        return MappedPieceCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) {
            piece_moves_detail::TurnCoords<Axis1>(p, C, angle1, x, y, z);
            piece_moves_detail::TurnCoords<Axis2>(C3DPoint(x, y, z), C, angle2, x, y, z);
        });
    } catch (const TessaroError&) {
        RaisePieceNotTurned();
    }
}

// A new surface of new lists: the lists and the reference point of `surface` moved by the
// vector A->B (a copy of the surface moved with MovePiece).
SurfPtr MovedPieceCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B);

// The surfaces below are ones the caller has just made and no one else holds: their
// points are turned or moved where they lie, every list and the reference point. The
// centre and the points of the move are taken as copies, so they may be points of the
// surface.

// TurnPiece(surface, Axis, C, angle), in place.
template <int Axis>
void TurnPieceInPlace(CRuleSurf& surface, const C3DPoint C, double angle) {
    try {
        for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
            if (*l)
                for (C3DPoint& p : **l) {
                    double x, y, z;
                    piece_moves_detail::TurnCoords<Axis>(p, C, angle, x, y, z);
                    piece_moves_detail::Put(p, x, y, z, p.Flag);
                }
        if (surface.RefPoint) {
            const C3DPoint& p = *surface.RefPoint;
            double x, y, z;
            piece_moves_detail::TurnCoords<Axis>(p, C, angle, x, y, z);
            surface.RefPoint = std::make_shared<C3DPoint>(x, y, z, p.Flag);
        }
    } catch (const TessaroError&) {
        RaisePieceNotTurned();
    }
}

// MovePiece(surface, A, B), in place.
void MovePieceInPlace(CRuleSurf& surface, C3DPoint A, C3DPoint B);

// The piece's lists (and reference point) are replaced with new ones, `place(point, out)`
// writing the new point of each, field by field, into out; a failure raises with
// `raise`. Lists others hold keep their points.
template <class Place, class Raise>
void ReplacePiecePoints(CRuleSurf& piece, Place&& place, Raise&& raise) {
    try {
        for (PointsPtr* l : {&piece.List1, &piece.List2, &piece.List3, &piece.LapList1, &piece.LapList2}) {
            if (!*l) continue;
            auto out = NewPoints();
            if (const std::int32_t n = (*l)->Count(); n > 0) {
                C3DPoint* q = out->AddPoints(n);
                for (const C3DPoint& p : **l) place(p, *q++);
            }
            *l = std::move(out);
        }
        if (piece.RefPoint) {
            auto ref = std::make_shared<C3DPoint>();
            place(*piece.RefPoint, *ref);
            piece.RefPoint = std::move(ref);
        }
    } catch (const TessaroError&) {
        raise();
    }
}

// TurnPiece(piece, Axis, C, angle): every list replaced with a new one of turned points.
template <int Axis>
void TurnPieceToNewLists(CRuleSurf& piece, const C3DPoint& C, double angle) {
    const geometry_inline::PlaneUV c = geometry_inline::PlaneOf<Axis>(C);
    ReplacePiecePoints(
        piece,
        [&](const C3DPoint& P, C3DPoint& R) {
            geometry_inline::TurnCoords<Axis>(P, c.u, c.v, angle, R.x, R.y, R.z);
            R.Flag = P.Flag;
        },
        [] { RaisePieceNotTurned(); });
}

// MovePiece(piece, from, to): every list replaced with a new one of moved points.
void MovePieceToNewLists(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to);

} // namespace tessaro
