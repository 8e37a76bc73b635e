#pragma once
// The piece scheme of the lobster-back bends, shared by every bend built from round
// building blocks (a right cylinder, an oval right cylinder): the mitre of a bend, the cut
// of each kind of piece on the building block, and the stacking of the developed pieces.
//
// A piece stands on the z axis between two cutting planes; the upper mitre plane is
// z = s + x*tan(h), the lower one z = -s - x*tan(h), with the half-angle
// h = BendAngle / BendSegments / 2 and s = BendRadius*tan(h), so that both contain the
// bend's centre line x = -BendRadius, z = 0. Turning a piece by 2h about that line
// carries its lower mitre onto the upper mitre of the piece before it.

#include <cstdint>

#include "items/cones_cylinders/RoundItem.h"
#include "kernel/Checked.h"
#include "kernel/Points.h"

namespace tessaro {

// The fewest pieces of a bend, and the most a bend window takes: the count is held as a
// 16-bit number.
inline constexpr std::int16_t kLeastBendPieces = 2;
inline constexpr std::int16_t kMostBendPieces = 32767;

// Raises TessaroError (InvalidArgument) with message 165, which names the range, when the
// number of pieces is below kLeastBendPieces (the most is what the bend's 16-bit member
// holds).
void CheckBendPieces(long long pieces);

enum class BendPiece {
    End1,  // a flat end at z = -Length1, then the upper mitre
    Full,  // mitred at both ends, symmetric about z = 0
    End2,  // the lower mitre, then a flat end at z = Length2
};

// The mitre of a bend: its half-angle h (radians) and s, half the centre-line length of
// a full piece. Raises TessaroError for a number of joints (pieces - 1) out of range or an
// overflow.
struct BendMitre {
    double h = 0;
    double s = 0;
};
BendMitre MitreOf(double bendAngle, std::int16_t bendSegments, double bendRadius);

// Cuts the building block for one piece: its two planes and its seam. End piece 1 takes
// the seam joinAngle; with alternateSeams every later piece reads the block's seam back
// and turns it by half a turn, so that neighbouring pieces have their seams opposite;
// without, the block keeps the seam it has.
void CutBendPiece(CRoundItem& block, BendPiece piece, const BendMitre& mitre, double length1, double length2,
                  double joinAngle, bool alternateSeams = true);

// What the piece is called in a failure.
const char* BendPieceName(BendPiece piece);

// The number of full pieces developed: every one with selection 1, otherwise one standing
// for all (they are alike); none for a two-piece bend.
int DevelopedFullPieces(std::int16_t bendSegments, std::int16_t selection);

// The layout of the developed pieces one above the other: the first stays where it was
// developed, each later one is raised by a further 2s + kerf, so that every cut between
// neighbours is one curve drawn twice, kerf apart.
class BendPatternStack {
public:
    BendPatternStack(const BendMitre& mitre, double kerf);
    // Raises the next pattern into its place (lap tabs included); raises TessaroError when
    // the place or a point overflows.
    void Raise(CRuleSurf& pattern);

private:
    double rise_;
    C3DPoint P_;
};

// Every piece of the model in order with the angle it is turned through about the bend
// centre: end piece 1 at 0, each full piece one joint (bendAngle / bendSegments) further,
// end piece 2 at bendAngle. place(piece, turn) builds and places one.
template <class Place>
void PlaceModelPieces(double bendAngle, std::int16_t bendSegments, Place&& place) {
    place(BendPiece::End1, 0.0);
    const double joint = Div(bendAngle, static_cast<double>(bendSegments));
    double t = 0;
    for (int k = 1; k <= bendSegments - 1; ++k) {
        t = t + joint;
        place(BendPiece::Full, t);
    }
    place(BendPiece::End2, bendAngle);
}

// The pieces of the pattern layout after end piece 1: the full pieces the selection
// develops (DevelopedFullPieces), then end piece 2. stacked(piece) develops one.
template <class Stack>
void StackPatternPieces(std::int16_t bendSegments, std::int16_t selection, Stack&& stacked) {
    const int M = DevelopedFullPieces(bendSegments, selection);
    for (int j = 1; j <= M; ++j) stacked(BendPiece::Full);
    stacked(BendPiece::End2);
}

} // namespace tessaro
