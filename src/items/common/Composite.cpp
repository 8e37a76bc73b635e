/*
 * Holds the checks that let composite items rely on the pieces they build, turn and move.
 * TakeNewSurface and TakeNewSurfaces refuse a surface that is absent or is the very one held
 * before the block ran, then require every point to be finite. TurnPiece and MovePiece record the
 * five point lists and the reference point before the kernel call, and raise when any of them that
 * existed is still the same object afterwards. RequireFiniteSurface scans each list once and walks
 * it again through FinitePoint only when a point was not finite.
 */
#include "items/common/Composite.h"

#include <array>
#include <cmath>

#include "items/common/PieceMoves.h"
#include "kernel/Checked.h"

namespace tessaro {

namespace {

TessaroError PieceFailure(const char* piece, const std::string& reason) {
    std::string text = std::string("The ") + piece + " could not be built";
    // An empty reason, as from a block without LastModelError or from DevelopPiece, gives the bare
    // sentence.
    if (!reason.empty()) text += ": " + reason;
    return TessaroError(ErrorKind::General, text);
}

std::array<PointsPtr, 5> ListsOf(const CRuleSurf& s) { return {s.List1, s.List2, s.List3, s.LapList1, s.LapList2}; }

// After a Rotate or Move: every list that was there must be a new one (the kernel keeps
// a list whose turn or move overflowed).
void RequireReplaced(const CRuleSurf& piece, const std::array<PointsPtr, 5>& lists, const PointPtr& ref,
                     void (*raise)()) {
    const std::array<PointsPtr, 5> now = ListsOf(piece);
    for (size_t i = 0; i < lists.size(); ++i) {
        // Pointers are compared, not points: a list absent before is skipped, and one still
        // sharing its object with the old list counts as not turned or moved.
        if (lists[i] && now[i] == lists[i]) raise();
    }
    if (ref && piece.RefPoint == ref) raise();
}

} // namespace

namespace composite_detail {

SurfPtr TakeNewSurface(const SurfPtr& before, const SurfPtr& after, const char* piece, const std::string& reason) {
    // Pointer equality with the earlier surface means the block kept its old one instead of
    // building a new surface.
    if (!after || after == before) throw PieceFailure(piece, reason);
    RequireFiniteSurface(*after);
    return after;
}

SurfsPtr TakeNewSurfaces(const SurfsPtr& before, const SurfsPtr& after, const char* piece,
                         const std::string& reason) {
    if (!after || after == before) throw PieceFailure(piece, reason);
    for (const CRuleSurf& s : *after) RequireFiniteSurface(s);
    return after;
}

} // namespace composite_detail

void TurnPiece(CRuleSurf& piece, int axis, const C3DPoint& centre, double angle) {
    const auto lists = ListsOf(piece);
    const PointPtr ref = piece.RefPoint;
    piece.Rotate(axis, centre, angle);
    RequireReplaced(piece, lists, ref, RaisePieceNotTurned);
}

void TurnPieceList(CRuleSurf& piece, int listNumber, int axis, const C3DPoint& centre, double angle) {
    PointsPtr* list = piece.ListByNumber(listNumber);
    const PointsPtr before = list ? *list : nullptr;
    piece.RotateList(listNumber, axis, centre, angle);
    // When the list did not exist before the turn, nothing is checked.
    if (before && *piece.ListByNumber(listNumber) == before) RaisePieceNotTurned();
}

void MovePiece(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to) {
    const auto lists = ListsOf(piece);
    const PointPtr ref = piece.RefPoint;
    piece.Move(from, to);
    RequireReplaced(piece, lists, ref, RaisePieceNotMoved);
}

void RequireFiniteSurface(const CRuleSurf& surface) {
    for (const PointsPtr& l : ListsOf(surface)) {
        if (!l) continue;
        // One test over the whole list; a list that fails raises at its first point that
        // is not finite, as FinitePoint does.
        bool finite = true;
        auto test = [&finite](const C3DPoint& p) {
            finite &= std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        };
        // Contiguous storage is read through a raw pointer, other lists through their own
        // iteration; both test every point without stopping early.
        if (const C3DPoint* const points = l->Consecutive()) {
            for (std::int32_t k = 0, n = l->Count(); k < n; ++k) test(points[k]);
        } else {
            for (const C3DPoint& p : *l) test(p);
        }
        // The second pass runs only on failure, so that FinitePoint raises its own error at the
        // first point that is not finite.
        if (!finite) [[unlikely]]
            for (const C3DPoint& p : *l) FinitePoint(p);
    }
    if (surface.RefPoint) FinitePoint(*surface.RefPoint);
}

} // namespace tessaro
