#pragma once
// The elbows' names for the turns and moves in place of items/common/PieceMoves.h.

#include "items/common/PieceMoves.h"

namespace tessaro::elbow_pieces {

// TurnPieceInPlace.
template <int Axis>
void TurnInPlace(CRuleSurf& surface, const C3DPoint C, double angle) {
    TurnPieceInPlace<Axis>(surface, C, angle);
}

// MovePieceInPlace.
inline void MoveInPlace(CRuleSurf& surface, const C3DPoint A, const C3DPoint B) { MovePieceInPlace(surface, A, B); }

} // namespace tessaro::elbow_pieces
