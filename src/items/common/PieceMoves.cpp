#include "items/common/PieceMoves.h"

namespace tessaro {

void RaisePieceNotTurned() { throw TessaroError(ErrorKind::Overflow, "A piece could not be turned"); }
void RaisePieceNotMoved() { throw TessaroError(ErrorKind::Overflow, "A piece could not be moved"); }

PointsPtr PointsWithRoom(long long n) {
    PointsPtr list = NewPoints();
    list->Reserve(n);
    return list;
}

PointsPtr CopyOfPoints(const PointsPtr& l) {
    if (!l) return nullptr;
    auto out = NewPoints();
    if (C3DPoint* q = out->AddPoints(l->Count()))
        for (const C3DPoint& p : *l) *q++ = p;
    return out;
}

SurfPtr CopyOfSurface(const CRuleSurf& s) {
    SurfPtr c = NewSurf();
    c->List1 = CopyOfPoints(s.List1);
    c->List2 = CopyOfPoints(s.List2);
    c->List3 = CopyOfPoints(s.List3);
    c->LapList1 = CopyOfPoints(s.LapList1);
    c->LapList2 = CopyOfPoints(s.LapList2);
    c->DimensionList = s.DimensionList;
    if (s.RefPoint) c->RefPoint = std::make_shared<C3DPoint>(*s.RefPoint);
    c->RefPointDisplay = s.RefPointDisplay;
    return c;
}

SurfPtr MovedPieceCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B) {
    return MappedPieceCopy(surface, [&](const C3DPoint& p, double& x, double& y, double& z) {
        piece_moves_detail::MoveCoords(p, A, B, x, y, z);
    });
}

void MovePieceInPlace(CRuleSurf& surface, const C3DPoint A, const C3DPoint B) {
    for (const PointsPtr* l : {&surface.List1, &surface.List2, &surface.List3, &surface.LapList1, &surface.LapList2})
        if (*l)
            for (C3DPoint& p : **l) {
                double x, y, z;
                piece_moves_detail::MoveCoords(p, A, B, x, y, z);
                piece_moves_detail::Put(p, x, y, z, p.Flag);
            }
    if (surface.RefPoint) {
        const C3DPoint& p = *surface.RefPoint;
        double x, y, z;
        piece_moves_detail::MoveCoords(p, A, B, x, y, z);
        surface.RefPoint = std::make_shared<C3DPoint>(x, y, z, p.Flag);
    }
}

void MovePieceToNewLists(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    ReplacePiecePoints(
        piece,
        [&](const C3DPoint& P, C3DPoint& R) {
            R.x = Finite(dx + P.x, "point");
            R.y = Finite(dy + P.y, "point");
            R.z = Finite(dz + P.z, "point");
            R.Flag = P.Flag;
        },
        [] { RaisePieceNotMoved(); });
}

} // namespace tessaro
