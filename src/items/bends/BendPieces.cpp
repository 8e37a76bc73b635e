/*
 * Implements the lobster-back piece scheme. MitreOf turns a bend angle, joint count and bend
 * radius into the half-angle h and offset s. CutBendPiece uses that mitre to set the two cutting
 * planes and the seam of one round building block. BendPatternStack lays the developed pieces one
 * above another, 2s + kerf apart. CheckBendPieces guards the piece count before MitreOf divides by
 * the joint count.
 */
#include "items/bends/BendPieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "items/common/PieceMoves.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "settings/Messages.h"

namespace tessaro {

void CheckBendPieces(long long pieces) {
    // With long long's maximum as the upper limit, only the lower bound kLeastBendPieces can
    // refuse a count here.
    CheckCount(pieces, kLeastBendPieces, std::numeric_limits<long long>::max(), [] { return MessageText(165); });
}

BendMitre MitreOf(double bendAngle, std::int16_t bendSegments, double bendRadius) {
    // The sum is taken in long long so that 32767 joints cannot overflow. For example, HALF_PI
    // over 4 joints gives h = pi/16 and s = bendRadius*tan(pi/16).
    CheckBendPieces(bendSegments + 1LL);
    BendMitre m;
    m.h = Div(Div(bendAngle, static_cast<double>(bendSegments)), 2);
    m.s = Finite(bendRadius * std::tan(m.h), "bend mitre");
    return m;
}

void CutBendPiece(CRoundItem& c, BendPiece piece, const BendMitre& m, double length1, double length2,
                  double joinAngle, bool alternateSeams) {
    // Full and End2 add turn to the block's current JoinAngle. Seams therefore alternate only when
    // one block is cut piece after piece, starting with End1.
    const double turn = alternateSeams ? PI : 0;
    switch (piece) {
        case BendPiece::End1:
            c.CPHeight1 = m.s;
            c.CPHeight2 = -length1;
            c.CPAngle1 = m.h;
            c.CPAngle2 = 0;
            c.JoinAngle = joinAngle;
            break;
        case BendPiece::Full:
            c.CPHeight1 = m.s;
            c.CPHeight2 = -m.s;
            c.CPAngle1 = m.h;
            c.CPAngle2 = m.h;
            c.JoinAngle = c.JoinAngle + turn;
            break;
        case BendPiece::End2:
            c.CPHeight1 = length2;
            c.CPHeight2 = -m.s;
            c.CPAngle1 = 0;
            c.CPAngle2 = m.h;
            c.JoinAngle = c.JoinAngle + turn;
            break;
    }
}

const char* BendPieceName(BendPiece piece) {
    switch (piece) {
        case BendPiece::End1: return "first end piece of the bend";
        case BendPiece::Full: return "full piece of the bend";
        default: return "last end piece of the bend";
    }
}

// For example, 5 joints give 4 full pieces: selection 1 develops all 4 and any other selection
// develops 1. A single joint gives 0 either way.
int DevelopedFullPieces(std::int16_t bendSegments, std::int16_t selection) {
    const int fullPieces = bendSegments - 1;
    return selection == 1 ? fullPieces : std::min(1, fullPieces);
}

BendPatternStack::BendPatternStack(const BendMitre& mitre, double kerf)
    : rise_(Finite(2 * mitre.s + kerf, "pattern spacing")) {}

// Each call adds rise_ to P_.y before moving, so the first pattern raised moves 2s + kerf and the
// second moves twice that.
void BendPatternStack::Raise(CRuleSurf& pattern) {
    P_.x = 0;
    P_.y = Finite(P_.y + rise_, "pattern spacing");
    MovePieceToNewLists(pattern, C3DPoint(0, 0, 0), P_);
}

} // namespace tessaro
