/*
 * Moves a surface's points in place or into a copy, checking each moved coordinate, and checks
 * whole surfaces finite.
 */
#include "items/elbows/PieceTurns.h"

namespace tessaro::elbow_pieces {

// Turn and move failures both raise ErrorKind::Overflow, each with its own message.
void RaiseNotTurned() { throw TessaroError(ErrorKind::Overflow, "A piece could not be turned"); }
void RaiseNotMoved() { throw TessaroError(ErrorKind::Overflow, "A piece could not be moved"); }

namespace {

// CRuleSurf::MovePoint, raising as MovePiece: the moved coordinates go to x, y and z.
inline void MoveCoords(const C3DPoint& p, const C3DPoint& A, const C3DPoint& B, double& x, double& y, double& z) {
    // Each point moves by B - A, the difference taken before p is added; a non-finite result
    // raises instead of being stored.
    x = (B.x - A.x) + p.x;
    y = (B.y - A.y) + p.y;
    z = (B.z - A.z) + p.z;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) [[unlikely]]
        RaiseNotMoved();
}

} // namespace

void MoveInPlace(CRuleSurf& surface, const C3DPoint A, const C3DPoint B) {
    // Null lists among the three edge lists and two lap lists are skipped.
    for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
        if (*l)
            for (C3DPoint& p : **l) {
                double x, y, z;
                MoveCoords(p, A, B, x, y, z);
                Put(p, x, y, z, p.Flag);
            }
    if (surface.RefPoint) {
        const C3DPoint& p = *surface.RefPoint;
        double x, y, z;
        MoveCoords(p, A, B, x, y, z);
        // RefPoint is replaced by a new shared point, so other holders of the old one keep its
        // unmoved position.
        surface.RefPoint = std::make_shared<C3DPoint>(x, y, z, p.Flag);
    }
}

SurfPtr MovedCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B) {
    return MappedCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) { MoveCoords(p, A, B, x, y, z); });
}

PointsPtr NewList(long long n) {
    PointsPtr list = NewPoints();
    list->Reserve(n);
    return list;
}

// Walks the same five lists and RefPoint; Finite raises at the first non-finite coordinate.
void RequireFinite(const CRuleSurf& surface) {
    auto check = [](const C3DPoint& p) {
        Finite(p.x, "point");
        Finite(p.y, "point");
        Finite(p.z, "point");
    };
    for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
        if (*l)
            for (const C3DPoint& p : **l) check(p);
    if (surface.RefPoint) check(*surface.RefPoint);
}

} // namespace tessaro::elbow_pieces
