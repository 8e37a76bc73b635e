// The bends' piece scheme: the cut of each piece, the seams, the developed full pieces and
// the stack of patterns.
#include <gtest/gtest.h>

#include <cmath>

#include "items/bends/BendPieces.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;

TEST(BendPieces, CutOfEachPieceAndItsSeam) {
    // The half-angle is the bend angle over twice the piece count: pi/2 over 8 is pi/8. The mitre
    // height is the radius times tan of that, 150·tan(pi/8), about 62.13. A piece count of 0
    // throws.
    const BendMitre m = MitreOf(HALF_PI, 4, 150);
    EXPECT_DOUBLE_EQ(m.h, HALF_PI / 8);
    EXPECT_DOUBLE_EQ(m.s, 150 * std::tan(HALF_PI / 8));
    EXPECT_THROW(MitreOf(HALF_PI, 0, 150), TessaroError);

    for (bool alternate : {true, false}) {
        SCOPED_TRACE(alternate);
        CRightCylinderOval c;  // any round building block
        // End1 takes the mitre height above and length 1 as -40 below, with the mitre angle only
        // on its top cut.
        CutBendPiece(c, BendPiece::End1, m, 40, 70, 0.5, alternate);
        EXPECT_EQ(c.CPHeight1, m.s);
        EXPECT_EQ(c.CPHeight2, -40);
        EXPECT_EQ(c.CPAngle1, m.h);
        EXPECT_EQ(c.CPAngle2, 0);
        EXPECT_EQ(c.JoinAngle, 0.5);
        // The join angle passed for Full and End2 (9) is not used. With alternate set, each later
        // piece turns the seam by a further pi from the previous value: 0.5, then 0.5+pi, then
        // 0.5+2pi. Without alternate it stays 0.5.
        CutBendPiece(c, BendPiece::Full, m, 40, 70, 9, alternate);
        EXPECT_EQ(c.CPHeight1, m.s);
        EXPECT_EQ(c.CPHeight2, -m.s);
        EXPECT_EQ(c.CPAngle1, m.h);
        EXPECT_EQ(c.CPAngle2, m.h);
        EXPECT_EQ(c.JoinAngle, alternate ? 0.5 + PI : 0.5);
        CutBendPiece(c, BendPiece::End2, m, 40, 70, 9, alternate);
        EXPECT_EQ(c.CPHeight1, 70);
        EXPECT_EQ(c.CPHeight2, -m.s);
        EXPECT_EQ(c.CPAngle1, 0);
        EXPECT_EQ(c.CPAngle2, m.h);
        EXPECT_EQ(c.JoinAngle, alternate ? 0.5 + PI + PI : 0.5);
    }
}

TEST(BendPieces, FullPiecesDevelopedAndTheStack) {
    // The counts returned for each argument pair are pinned down here, including 0 for a single
    // piece whatever the second argument.
    EXPECT_EQ(DevelopedFullPieces(4, 1), 3);
    EXPECT_EQ(DevelopedFullPieces(4, 2), 1);
    EXPECT_EQ(DevelopedFullPieces(4, 0), 1);
    EXPECT_EQ(DevelopedFullPieces(1, 1), 0);
    EXPECT_EQ(DevelopedFullPieces(1, 2), 0);

    // Each Raise lifts a surface by 21.5 more than the one before, which equals twice the mitre
    // height 10 plus the 1.5 gap. The stack keeps its height between calls, so the second fresh
    // surface lands at 43.
    BendPatternStack stack(BendMitre{0.2, 10}, 1.5);
    for (double expected : {21.5, 43.0}) {
        CRuleSurf s;
        s.List1 = NewPoints();
        s.List2 = NewPoints();
        s.List1->Add(3, 0);
        s.List2->Add(3, 5);
        stack.Raise(s);
        // Only y moves: x stays 3, and the second list keeps its 5 offset above the first.
        EXPECT_EQ(s.List1->Item(1).x, 3);
        EXPECT_EQ(s.List1->Item(1).y, expected);
        EXPECT_EQ(s.List2->Item(1).y, expected + 5);
    }
}
