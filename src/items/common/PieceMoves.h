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

// CRuleSurf::RotatePoint about the axis through C, the centre's plane coordinates taken
// once: the turned coordinates of P go to x, y and z.
template <int Axis>
class TurnPlacer {
public:
    TurnPlacer(const C3DPoint& C, double angle) : c_(geometry_inline::PlaneOf<Axis>(C)), angle_(angle) {}
    void operator()(const C3DPoint& P, double& x, double& y, double& z) const {
        geometry_inline::TurnCoords<Axis>(P, c_.u, c_.v, angle_, x, y, z);
    }

private:
    geometry_inline::PlaneUV c_;
    double angle_;
};

// CRuleSurf::MovePoint by the vector A->B, taken once: the moved coordinates of P go to
// x, y and z; a point that is not finite raises as MovePiece.
class MovePlacer {
public:
    MovePlacer(const C3DPoint& A, const C3DPoint& B) : dx_(B.x - A.x), dy_(B.y - A.y), dz_(B.z - A.z) {}
    void operator()(const C3DPoint& P, double& x, double& y, double& z) const {
        x = dx_ + P.x;
        y = dy_ + P.y;
        z = dz_ + P.z;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) [[unlikely]]
            RaisePieceNotMoved();
    }

private:
    double dx_, dy_, dz_;
};

// Every point P of every list of `piece` and its reference point given the coordinates
// place(P, x, y, z), P's flag kept; a failure raises with `raise`. InPlace writes each
// point where it lies (every coordinate of P read before any is written); otherwise
// each list is replaced with a new one, so lists others hold keep their points. The
// reference point is always a new one.
template <bool InPlace, class Place, class Raise>
void PlacePiecePoints(CRuleSurf& piece, const Place& place, Raise&& raise) {
    try {
        for (PointsPtr* l : {&piece.List1, &piece.List2, &piece.List3, &piece.LapList1, &piece.LapList2}) {
            if (!*l) continue;
            if constexpr (InPlace) {
                for (C3DPoint& p : **l) {
                    double x, y, z;
                    place(p, x, y, z);
                    Put(p, x, y, z, p.Flag);
                }
            } else {
                auto out = NewPoints();
                if (const std::int32_t n = (*l)->Count(); n > 0) {
                    C3DPoint* q = out->AddPoints(n);
                    for (const C3DPoint& p : **l) {
                        double x, y, z;
                        place(p, x, y, z);
                        Put(*q++, x, y, z, p.Flag);
                    }
                }
                *l = std::move(out);
            }
        }
        if (piece.RefPoint) {
            const C3DPoint& p = *piece.RefPoint;
            double x, y, z;
            place(p, x, y, z);
            piece.RefPoint = std::make_shared<C3DPoint>(x, y, z, p.Flag);
        }
    } catch (const TessaroError&) {
        raise();
    }
}
} // namespace piece_moves_detail

// The piece's lists (and reference point) are replaced with new ones, `place(point, x, y,
// z)` giving the coordinates of the new point of each (which keeps the point's flag); a
// failure raises with `raise`. Lists others hold keep their points.
template <class Place, class Raise>
void ReplacePiecePoints(CRuleSurf& piece, const Place& place, Raise&& raise) {
    piece_moves_detail::PlacePiecePoints<false>(piece, place, raise);
}

// A new surface of new lists: `place` maps every point of every list of `surface` and its
// reference point as in ReplacePiecePoints. The surface's DimensionList is not taken.
template <class Place, class Raise>
SurfPtr MappedPieceCopy(const CRuleSurf& surface, const Place& place, Raise&& raise) {
    SurfPtr copy = SharedListsCopy(surface);
    ReplacePiecePoints(*copy, place, raise);
    return copy;
}

// A copy of `surface` turned with TurnPiece(copy, Axis, C, angle).
template <int Axis>
SurfPtr TurnedPieceCopy(const CRuleSurf& surface, const C3DPoint& C, double angle) {
    return MappedPieceCopy(surface, piece_moves_detail::TurnPlacer<Axis>(C, angle), [] { RaisePieceNotTurned(); });
}

// A copy of `surface` turned twice, with TurnPiece(copy, Axis1, C, angle1) and then
// TurnPiece(copy, Axis2, C, angle2).
template <int Axis1, int Axis2>
SurfPtr TurnedPieceCopyTwice(const CRuleSurf& surface, const C3DPoint& C, double angle1, double angle2) {
    const piece_moves_detail::TurnPlacer<Axis1> first(C, angle1);
    const piece_moves_detail::TurnPlacer<Axis2> second(C, angle2);
    return MappedPieceCopy(
        surface,
        [&](const C3DPoint& p, double& x, double& y, double& z) {
            first(p, x, y, z);
            second(C3DPoint(x, y, z), x, y, z);
        },
        [] { RaisePieceNotTurned(); });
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
    piece_moves_detail::PlacePiecePoints<true>(surface, piece_moves_detail::TurnPlacer<Axis>(C, angle),
                                               [] { RaisePieceNotTurned(); });
}

// MovePiece(surface, A, B), in place.
void MovePieceInPlace(CRuleSurf& surface, C3DPoint A, C3DPoint B);

// TurnPiece(piece, Axis, C, angle): every list replaced with a new one of turned points.
template <int Axis>
void TurnPieceToNewLists(CRuleSurf& piece, const C3DPoint& C, double angle) {
    ReplacePiecePoints(piece, piece_moves_detail::TurnPlacer<Axis>(C, angle), [] { RaisePieceNotTurned(); });
}

// MovePiece(piece, from, to): every list replaced with a new one of moved points.
void MovePieceToNewLists(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to);

} // namespace tessaro
