/*
 * Holds the out-of-line parts of the piece moves. It has the two raises the placers and the copies
 * report failures with, and list and surface copies that give a piece lists of its own. It also
 * has the three move entry points, each building one MovePlacer from the vector A->B and handing
 * it either to PlacePiecePoints in place, to ReplacePiecePoints for new lists, or to
 * MappedPieceCopy for a moved copy.
 */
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
    // The copies are written in list order through the block AddPoints opens for the whole count.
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
    // The reference point gets its own copy, so a later in-place turn of the copy leaves the
    // original's point where it was.
    if (s.RefPoint) c->RefPoint = std::make_shared<C3DPoint>(*s.RefPoint);
    c->RefPointDisplay = s.RefPointDisplay;
    return c;
}

SurfPtr MovedPieceCopy(const CRuleSurf& surface, const C3DPoint& A, const C3DPoint& B) {
    return MappedPieceCopy(surface, piece_moves_detail::MovePlacer(A, B), [] { RaisePieceNotMoved(); });
}

// A and B arrive by value, so they may be points of the surface that are overwritten during the
// move.
void MovePieceInPlace(CRuleSurf& surface, const C3DPoint A, const C3DPoint B) {
    piece_moves_detail::PlacePiecePoints<true>(surface, piece_moves_detail::MovePlacer(A, B),
                                               [] { RaisePieceNotMoved(); });
}

void MovePieceToNewLists(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to) {
    ReplacePiecePoints(piece, piece_moves_detail::MovePlacer(from, to), [] { RaisePieceNotMoved(); });
}

} // namespace tessaro
