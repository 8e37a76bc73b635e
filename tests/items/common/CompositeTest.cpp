// The composite rules' helpers: a building block's surface is taken only from the call
// that made it, and turns and moves that overflow raise instead of leaving lists behind.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "items/common/Composite.h"
#include "items/common/PieceMoves.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "support/SameSurfaces.h"

using namespace tessaro;

namespace {

CRightCylinder Pipe() {
    CRightCylinder c;
    c.BaseRad = 50;
    c.CPHeight1 = 100;
    c.segs = 6;
    return c;
}

SurfPtr Strip(double x) {
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(x, 0, 0, 1);
    s->List2->Add(x, 10, 0, 1);
    return s;
}

}  // namespace

TEST(CompositeRules, APieceComesOnlyFromTheCallThatMadeIt) {
    CRightCylinder c = Pipe();
    const SurfPtr first = BuildPiece(c, "pipe");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, c.ModelSurface());
    const SurfPtr second = BuildPiece(c, "pipe");
    EXPECT_NE(second, first);

    // the cylinder traps a failed build and keeps its last surface: the piece raises
    c.segs = 0;
    try {
        BuildPiece(c, "pipe");
        ADD_FAILURE() << "a kept surface was taken";
    } catch (const TessaroError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("The pipe could not be built: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(c.ModelSurface(), second);
    EXPECT_THROW(DevelopPiece(c, "pipe"), TessaroError);

    // a block whose build raises passes the error on
    CRightCone cone;
    cone.segs = 6;
    EXPECT_THROW(BuildPiece(cone, "cone"), TessaroError);

    c.segs = 6;
    const SurfPtr pattern = DevelopPiece(c, "pipe");
    EXPECT_EQ(pattern, c.PatternSurface());
    EXPECT_NE(DevelopPiece(c, "pipe"), pattern);
}

TEST(CompositeRules, TurnsAndMovesThatOverflowRaise) {
    const double big = std::numeric_limits<double>::max() / 2;
    {
        SurfPtr s = Strip(5);
        TurnPiece(*s, 2, C3DPoint(0, 0, 0), HALF_PI);
        EXPECT_NEAR(s->List1->Item(1).z, 5, 1e-12);
        MovePiece(*s, C3DPoint(0, 0, 0), C3DPoint(0, 3, 0));
        EXPECT_EQ(s->List2->Item(1).y, 13);
    }
    {
        SurfPtr s = Strip(big);
        EXPECT_THROW(MovePiece(*s, C3DPoint(0, 0, 0), C3DPoint(big * 1.5, 0, 0)), TessaroError);
        // the kernel's own turn leaves such a list where it was, silently
        SurfPtr plain = Strip(big);
        const PointsPtr kept = plain->List1;
        EXPECT_NO_THROW(plain->Rotate(2, C3DPoint(-big, 0, 0), 0.5));
        EXPECT_EQ(plain->List1, kept);
        SurfPtr t = Strip(big);
        EXPECT_THROW(TurnPiece(*t, 2, C3DPoint(-big, 0, 0), 0.5), TessaroError);
        // one list alike; an absent list is no failure
        SurfPtr u = Strip(big);
        const PointsPtr other = u->List2;
        EXPECT_THROW(TurnPieceList(*u, 1, 2, C3DPoint(-big, 0, 0), 0.5), TessaroError);
        EXPECT_EQ(u->List2, other);
        EXPECT_NO_THROW(TurnPieceList(*u, 3, 2, C3DPoint(-big, 0, 0), 0.5));
        SurfPtr v = Strip(5);
        const PointsPtr untouched = v->List2;
        TurnPieceList(*v, 1, 2, C3DPoint(0, 0, 0), HALF_PI);
        EXPECT_NEAR(v->List1->Item(1).z, 5, 1e-12);
        EXPECT_EQ(v->List2, untouched);
    }
    {
        SurfPtr s = Strip(std::numeric_limits<double>::infinity());
        EXPECT_THROW(RequireFiniteSurface(*s), TessaroError);
    }
}

// The turns, moves and copies of a composite's pieces (PieceMoves.h): each is the
// kernel's turn or move (TurnPiece, MovePiece) to the last bit, and raises as those do.
namespace piece_moves_test {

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

void ExpectSamePoints(const CRuleSurf& a, const CRuleSurf& b) { testsupport::ExpectSameSurface(a, b, "piece"); }


// A piece whose lists are held elsewhere too (so that a turn in place would show there).
CRuleSurf CopyOf(const CRuleSurf& s) { return *CopyOfSurface(s); }

} // namespace

// Every way of turning and moving a piece gives the kernel's points to the last bit, for
// every list and the reference point; those that make new lists or a copy leave the lists
// they were given untouched.
TEST(PieceMoves, TurnsAndMovesAreTheKernelsTurnAndMove) {
    using Turn = std::function<void(CRuleSurf&, const C3DPoint&, double)>;
    struct TurnCase {
        const char* what;
        int axis;
        bool keepsGiven;
        Turn turn;
    } turns[] = {
        {"into new lists, y", 2, true, [](CRuleSurf& s, const C3DPoint& c, double a) { TurnPieceToNewLists<2>(s, c, a); }},
        {"into new lists, z", 3, true, [](CRuleSurf& s, const C3DPoint& c, double a) { TurnPieceToNewLists<3>(s, c, a); }},
        {"in place, x", 1, false, [](CRuleSurf& s, const C3DPoint& c, double a) { TurnPieceInPlace<1>(s, c, a); }},
        {"in place, y", 2, false, [](CRuleSurf& s, const C3DPoint& c, double a) { TurnPieceInPlace<2>(s, c, a); }},
        {"a copy, z", 3, true, [](CRuleSurf& s, const C3DPoint& c, double a) { s = *TurnedPieceCopy<3>(s, c, a); }},
        {"a copy, x", 1, true, [](CRuleSurf& s, const C3DPoint& c, double a) { s = *TurnedPieceCopy<1>(s, c, a); }},
    };
    using Move = std::function<void(CRuleSurf&, const C3DPoint&, const C3DPoint&)>;
    struct MoveCase {
        const char* what;
        bool keepsGiven;
        Move move;
    } moves[] = {
        {"into new lists", true, [](CRuleSurf& s, const C3DPoint& a, const C3DPoint& b) { MovePieceToNewLists(s, a, b); }},
        {"in place", false, [](CRuleSurf& s, const C3DPoint& a, const C3DPoint& b) { MovePieceInPlace(s, a, b); }},
        {"a copy", true, [](CRuleSurf& s, const C3DPoint& a, const C3DPoint& b) { s = *MovedPieceCopy(s, a, b); }},
    };
    const C3DPoint centres[] = {{-450, 0, 0}, {0, 0, 0}, {12.5, 7, -3}, {-450, 2, -80}};
    for (const C3DPoint& c : centres)
        for (double angle : {0.0, 0.130899693899575, -2.1, PI, 7.5})
            for (const TurnCase& t : turns) {
                SCOPED_TRACE(testing::Message() << t.what << " " << c.x << " " << c.z << " " << angle);
                CRuleSurf kernel = PieceWithEveryList(), ours = CopyOf(PieceWithEveryList());
                const PointsPtr given = ours.List1;
                const C3DPoint first = given->Item(4);
                TurnPiece(kernel, t.axis, c, angle);
                t.turn(ours, c, angle);
                ExpectSamePoints(kernel, ours);
                if (t.keepsGiven) {
                    EXPECT_NE(ours.List1, given);
                    EXPECT_EQ(Bits(given->Item(4).x), Bits(first.x));
                    EXPECT_EQ(Bits(given->Item(4).z), Bits(first.z));
                }

                const C3DPoint to(c.x * angle, -angle, 3.25);
                for (const MoveCase& m : moves) {
                    SCOPED_TRACE(m.what);
                    CRuleSurf k = kernel, o = CopyOf(ours);
                    const PointsPtr held = o.List2;
                    const C3DPoint before = held->Item(3);
                    MovePiece(k, c, to);
                    m.move(o, c, to);
                    ExpectSamePoints(k, o);
                    if (m.keepsGiven) {
                        EXPECT_EQ(Bits(held->Item(3).y), Bits(before.y));
                    }
                }
            }
    // Two turns in one pass are the two turns one after the other.
    for (double angle : {0.3, -2.1, PI}) {
        CRuleSurf kernel = PieceWithEveryList();
        TurnPiece(kernel, 3, centres[2], PI);
        TurnPiece(kernel, 2, centres[2], angle);
        ExpectSamePoints(kernel, *TurnedPieceCopyTwice<3, 2>(PieceWithEveryList(), centres[2], PI, angle));
    }
}

TEST(PieceMoves, TurnsAndMovesRaiseOverflowWhenAPointOverflows) {
    using Run = std::function<void(CRuleSurf&)>;
    const C3DPoint far(-1.5e308, 0, 0), origin(0, 0, 0), past(1.7e308, 0, 0);
    struct Case {
        const char* what;
        C3DPoint point;
        const char* text;
        Run run;
    } cases[] = {
        {"TurnPiece", C3DPoint(1.5e308, 0, 1.5e308), "A piece could not be turned",
         [&](CRuleSurf& s) { TurnPiece(s, 2, far, 1); }},
        {"turned into new lists", C3DPoint(1.5e308, 0, 1.5e308), "A piece could not be turned",
         [&](CRuleSurf& s) { TurnPieceToNewLists<2>(s, far, 1); }},
        {"turned in place", C3DPoint(1.5e308, 0, 1.5e308), "A piece could not be turned",
         [&](CRuleSurf& s) { TurnPieceInPlace<2>(s, far, 1); }},
        {"turned copy", C3DPoint(1.5e308, 0, 1.5e308), "A piece could not be turned",
         [&](CRuleSurf& s) { TurnedPieceCopy<2>(s, far, 1); }},
        {"turned copy twice", C3DPoint(1.5e308, 0, 1.5e308), "A piece could not be turned",
         [&](CRuleSurf& s) { TurnedPieceCopyTwice<3, 2>(s, far, 0, 1); }},
        {"MovePiece", past, "A piece could not be moved", [&](CRuleSurf& s) { MovePiece(s, origin, past); }},
        {"moved into new lists", past, "A piece could not be moved",
         [&](CRuleSurf& s) { MovePieceToNewLists(s, origin, past); }},
        {"moved in place", past, "A piece could not be moved", [&](CRuleSurf& s) { MovePieceInPlace(s, origin, past); }},
        {"moved copy", past, "A piece could not be moved", [&](CRuleSurf& s) { MovedPieceCopy(s, origin, past); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CRuleSurf s;
        s.List1 = NewPoints();
        s.List1->Add(k.point);
        try {
            k.run(s);
            ADD_FAILURE() << "no error";
        } catch (const TessaroError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_EQ(std::string(e.what()), k.text);
        }
    }
}

// A copy of a surface holds the same points and members on lists of its own.
TEST(PieceMoves, CopyOfSurfaceHoldsItsOwnLists) {
    CRuleSurf s = PieceWithEveryList();
    s.RefPointDisplay = true;
    s.DimensionList = std::make_shared<int>(3);
    const SurfPtr c = CopyOfSurface(s);
    ExpectSamePoints(s, *c);
    EXPECT_NE(c->List1, s.List1);
    EXPECT_NE(c->LapList2, s.LapList2);
    EXPECT_NE(c->RefPoint, s.RefPoint);
    EXPECT_EQ(c->DimensionList, s.DimensionList);
    EXPECT_TRUE(c->RefPointDisplay);
    EXPECT_EQ(CopyOfPoints(nullptr), nullptr);
    CRuleSurf bare;
    bare.List1 = NewPoints();
    const SurfPtr b = CopyOfSurface(bare);
    ASSERT_TRUE(b->List1);
    EXPECT_EQ(b->List1->Count(), 0);
    EXPECT_FALSE(b->List2);
    EXPECT_FALSE(b->RefPoint);
}

} // namespace piece_moves_test
