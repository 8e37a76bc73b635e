#pragma once
// The rules every composite item follows. A composite item (a bend, a breech, an elbow,
// a branch ...) builds its pieces with other item classes, its building blocks (the
// right cylinder, right cone, oval right cylinder, the segmented bend), which it re-cuts
// for every piece, then turns and moves the pieces into place.
//
//  1. A piece is taken only from the call that made it. A building block keeps its
//     previous surface when its ConstructModel fails (the right cylinder traps the
//     failure and says why in LastModelError) and raises from DevelopModel. BuildPiece,
//     BuildPieces and DevelopPiece run the block's operation and hand out the surface it
//     has just made; when the block kept an older one, or delivered none, they raise
//     TessaroError, and so does the composite's own operation.
//  2. A composite collects its pieces in a new list and puts that list in place (its
//     ModelSurfaceList or PatternSurfaceList) only when the whole operation has
//     succeeded. After a failure the previous lists stay as they were; the display ends
//     its pass silently.
//  3. Every run-time fault comes from the checked arithmetic of the kernel, never from a
//     NaN or an infinity left in a surface: Div, Sqrt, Finite, ToInt16, CheckInt16 and
//     CheckInt16Loop (kernel/Checked.h); ArcCos, ArcSin and Leg raise outside their
//     domain and an Inters without a point must be tested (kernel/Geometry.h). The
//     kernel's Rotate and Move leave a list that overflowed where it was: TurnPiece and
//     MovePiece raise instead, and every piece handed out above has finite points.
//  4. A parameter file that names a dimensioning type the window lacks is refused by the
//     item-window template (message 109); a window adds nothing for it.

#include <string>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

namespace composite_detail {
SurfPtr TakeNewSurface(const SurfPtr& before, const SurfPtr& after, const char* piece, const std::string& reason);
SurfsPtr TakeNewSurfaces(const SurfsPtr& before, const SurfsPtr& after, const char* piece, const std::string& reason);

template <class Block>
std::string FailureOf(const Block& block) {
    if constexpr (requires { block.LastModelError(); }) return block.LastModelError();
    else return {};
}
} // namespace composite_detail

// Runs the block's ConstructModel and returns the ModelSurface it has just built; raises
// TessaroError naming the piece when the block kept an earlier surface or has none.
template <class Block>
SurfPtr BuildPiece(Block& block, const char* piece) {
    const SurfPtr before = block.ModelSurface();
    block.ConstructModel();
    return composite_detail::TakeNewSurface(before, block.ModelSurface(), piece, composite_detail::FailureOf(block));
}

// As BuildPiece for a block that delivers its model as a list (ModelSurfaceList).
template <class Block>
SurfsPtr BuildPieces(Block& block, const char* piece) {
    const SurfsPtr before = block.ModelSurfaceList();
    block.ConstructModel();
    return composite_detail::TakeNewSurfaces(before, block.ModelSurfaceList(), piece,
                                             composite_detail::FailureOf(block));
}

// Runs the block's DevelopModel (a failure raised there passes on) and returns the
// PatternSurface it has just built; raises when the block kept an earlier one.
template <class Block>
SurfPtr DevelopPiece(Block& block, const char* piece) {
    const SurfPtr before = block.PatternSurface();
    block.DevelopModel();
    return composite_detail::TakeNewSurface(before, block.PatternSurface(), piece, {});
}

// CRuleSurf::Rotate, raising Overflow when a list (or the reference point) could not be
// turned instead of leaving it where it was.
void TurnPiece(CRuleSurf& piece, int axis, const C3DPoint& centre, double angle);
// CRuleSurf::RotateList for one list of the piece (1 List1 ... 5 LapList2), raising
// Overflow when the list was there and could not be turned.
void TurnPieceList(CRuleSurf& piece, int listNumber, int axis, const C3DPoint& centre, double angle);
// CRuleSurf::Move, raising Overflow when a list (or the reference point) could not be
// moved.
void MovePiece(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to);
// Raises Overflow or InvalidArgument when a point of any list of the surface, or its
// reference point, is not finite.
void RequireFiniteSurface(const CRuleSurf& surface);

} // namespace tessaro
