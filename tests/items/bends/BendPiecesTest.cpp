// The bends' piece scheme: the cut of each piece, the seams, the developed full pieces and
// the stack of patterns.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "items/bends/BendPieces.h"
#include "items/common/Composite.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;

TEST(BendPieces, CutOfEachPieceAndItsSeam) {
    const BendMitre m = MitreOf(HALF_PI, 4, 150);
    EXPECT_DOUBLE_EQ(m.h, HALF_PI / 8);
    EXPECT_DOUBLE_EQ(m.s, 150 * std::tan(HALF_PI / 8));
    EXPECT_THROW(MitreOf(HALF_PI, 0, 150), TessaroError);

    for (bool alternate : {true, false}) {
        SCOPED_TRACE(alternate);
        CRightCylinderOval c;  // any round building block
        CutBendPiece(c, BendPiece::End1, m, 40, 70, 0.5, alternate);
        EXPECT_EQ(c.CPHeight1, m.s);
        EXPECT_EQ(c.CPHeight2, -40);
        EXPECT_EQ(c.CPAngle1, m.h);
        EXPECT_EQ(c.CPAngle2, 0);
        EXPECT_EQ(c.JoinAngle, 0.5);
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
    EXPECT_EQ(DevelopedFullPieces(4, 1), 3);
    EXPECT_EQ(DevelopedFullPieces(4, 2), 1);
    EXPECT_EQ(DevelopedFullPieces(4, 0), 1);
    EXPECT_EQ(DevelopedFullPieces(1, 1), 0);
    EXPECT_EQ(DevelopedFullPieces(1, 2), 0);

    BendPatternStack stack(BendMitre{0.2, 10}, 1.5);
    for (double expected : {21.5, 43.0}) {
        CRuleSurf s;
        s.List1 = NewPoints();
        s.List2 = NewPoints();
        s.List1->Add(3, 0);
        s.List2->Add(3, 5);
        stack.Raise(s);
        EXPECT_EQ(s.List1->Item(1).x, 3);
        EXPECT_EQ(s.List1->Item(1).y, expected);
        EXPECT_EQ(s.List2->Item(1).y, expected + 5);
    }
}

namespace {

// A piece with every list and a reference point, its points all round the centres used
// below: on them, level with them, straight above and below them, in every quadrant.
CRuleSurf PieceWithEveryList() {
    CRuleSurf s;
    PointsPtr* lists[] = {&s.List1, &s.List2, &s.List3, &s.LapList1, &s.LapList2};
    int k = 0;
    for (PointsPtr* l : lists) {
        *l = NewPoints();
        for (const C3DPoint& p : {C3DPoint(-450, 0, 0), C3DPoint(0, 0, 0), C3DPoint(12.5, 4, -3), C3DPoint(-450, 1, 80),
                                  C3DPoint(-450, 2, -80), C3DPoint(-700.25, -3, 31), C3DPoint(-210, 5, -0.0),
                                  C3DPoint(0.1 * k, 6, 1e-9), C3DPoint(163.7, -7, 270.1, 1), C3DPoint(-3e5, 8, -2e5, 8)})
            (*l)->Add(p.x + k, p.y, p.z, static_cast<std::int16_t>(p.Flag + k));
        ++k;
    }
    s.RefPoint = std::make_shared<C3DPoint>(-17, 2, 44, 3);
    return s;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

void ExpectSamePoints(const CRuleSurf& a, const CRuleSurf& b) {
    const PointsPtr la[] = {a.List1, a.List2, a.List3, a.LapList1, a.LapList2};
    const PointsPtr lb[] = {b.List1, b.List2, b.List3, b.LapList1, b.LapList2};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n + 1);
        ASSERT_EQ(la[n]->Count(), lb[n]->Count());
        for (std::int32_t i = 1; i <= la[n]->Count(); ++i) {
            const C3DPoint &p = la[n]->Item(i), &q = lb[n]->Item(i);
            EXPECT_EQ(Bits(p.x), Bits(q.x)) << i;
            EXPECT_EQ(Bits(p.y), Bits(q.y)) << i;
            EXPECT_EQ(Bits(p.z), Bits(q.z)) << i;
            EXPECT_EQ(p.Flag, q.Flag) << i;
        }
    }
    EXPECT_EQ(Bits(a.RefPoint->x), Bits(b.RefPoint->x));
    EXPECT_EQ(Bits(a.RefPoint->z), Bits(b.RefPoint->z));
}

} // namespace

// The one-pass turn and shift of the bends are the kernel's turn and move to the last bit,
// for every list and the reference point, and leave the lists they were given untouched.
TEST(BendPieces, OnePassTurnAndShiftAreTheKernelsTurnAndMove) {
    const C3DPoint centres[] = {{-450, 0, 0}, {0, 0, 0}, {12.5, 7, -3}};
    for (const C3DPoint& c : centres)
        for (double angle : {0.0, 0.130899693899575, -2.1, PI, 7.5}) {
            SCOPED_TRACE(testing::Message() << c.x << " " << angle);
            CRuleSurf kernel = PieceWithEveryList(), ours = PieceWithEveryList();
            const PointsPtr given = ours.List1;
            const C3DPoint first = given->Item(4);
            TurnPiece(kernel, 2, c, angle);
            TurnPieceAboutY(ours, c, angle);
            ExpectSamePoints(kernel, ours);
            EXPECT_NE(ours.List1, given);
            EXPECT_EQ(given->Item(4).x, first.x);
            EXPECT_EQ(given->Item(4).z, first.z);

            const C3DPoint to(c.x * angle, -angle, 3.25);
            MovePiece(kernel, c, to);
            ShiftPiece(ours, c, to);
            ExpectSamePoints(kernel, ours);
        }
}

TEST(BendPieces, OnePassTurnAndShiftRaiseOverflowWhenAPointOverflows) {
    struct Case {
        const char* what;
        C3DPoint point;
        bool turn;
    } cases[] = {
        {"turned past the range", C3DPoint(1.5e308, 0, 1.5e308), true},
        {"moved past the range", C3DPoint(1.7e308, 0, 0), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CRuleSurf s;
        s.List1 = NewPoints();
        s.List1->Add(k.point);
        try {
            if (k.turn) TurnPieceAboutY(s, C3DPoint(-1.5e308, 0, 0), 1);
            else ShiftPiece(s, C3DPoint(0, 0, 0), C3DPoint(1.7e308, 0, 0));
            ADD_FAILURE() << "no error";
        } catch (const TessaroError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        }
    }
}
