// The reducing breech: the worked symmetric example to its printed digits, the ridge ends
// common to the trunk and both cones, the pieces chosen for the pattern, half patterns, a
// construction without a value, and constructions one after another (every changed
// dimension taken up, new lists every time).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "items/breeches/BreechReducing.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "support/SameSurfaces.h"

namespace breech_reducing_test {

using namespace tessaro;

namespace {

double Deg(double d) { return d * PI / 180; }

CBreechReducing Make(double pipeRad, double radA, double radB, double lenA, double lenB, double angA, double angB,
                     double pipeLength = 250, int segs = 12) {
    CBreechReducing b;
    b.PipeRad = pipeRad;
    b.ConeRadA = radA;
    b.ConeRadB = radB;
    b.ConeLengthA = lenA;
    b.ConeLengthB = lenB;
    b.CLAngleA = Deg(angA);
    b.CLAngleB = Deg(angB);
    b.PipeLength = pipeLength;
    b.segs = segs;
    return b;
}

std::vector<C3DPoint> Ridges(const C3DPoints& l) {
    std::vector<C3DPoint> r;
    for (const C3DPoint& p : l)
        if (p.Flag == 5) r.push_back(p);
    return r;
}

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

void ExpectPoint(const C3DPoint& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 0.0005);
    EXPECT_NEAR(p.y, y, 0.0005);
}

// Plane angles hold modulo pi: compared by their tangents.
void ExpectTilt(double actual, double expected) { EXPECT_NEAR(std::tan(actual), std::tan(expected), 2e-6); }

TEST(BreechReducing, WorkedSymmetricExample) {
    CBreechReducing b = Make(100, 50, 50, 300, 300, 30, 30);
    b.ConstructModel();
    const auto& k = b.LastConstruction();
    EXPECT_NEAR(k.tA, 0.169882, 5e-7);
    EXPECT_NEAR(k.tB, 0.169882, 5e-7);
    EXPECT_NEAR(k.dA, 591.485, 0.0005);
    ExpectPoint(k.ApexA, -295.743, 512.241);
    ExpectPoint(k.X1, 0, -288.694);
    ExpectPoint(k.X2, 0, 156.441);
    ExpectPoint(k.YA, -100, -17.873);
    ExpectPoint(k.YB, 100, -17.873);
    ExpectPoint(k.ZA, 100, 36.134);
    ExpectPoint(k.W, 0, 9.131);
    EXPECT_NE(k.W.x, 0.0);  // the far points leave a trace of rounding
    EXPECT_LT(std::fabs(k.W.x), 1e-4);

    const CRightCylinder& trunk = *b.Trunk();
    EXPECT_EQ(trunk.Dtype, 5);
    ExpectTilt(trunk.CPAngle1, 0.263742);
    ExpectTilt(trunk.CPAngle3, 0.263742);
    EXPECT_NEAR(trunk.CPHeight1, 9.131, 0.0005);
    EXPECT_NEAR(trunk.Offset, 0, 0.0005);
    EXPECT_DOUBLE_EQ(trunk.CPHeight2, -250);
    for (const CRightCone* cone : {b.BranchA(), b.BranchB()}) {
        EXPECT_EQ(cone->Dtype, 4);
        EXPECT_NEAR(cone->BaseRad, 101.461, 0.0005);
        EXPECT_NEAR(cone->CPHeight2, 7.907, 0.0005);
        EXPECT_NEAR(cone->Offset, 4.565, 0.0005);
        ExpectTilt(cone->CPAngle2, -1.047198);
        ExpectTilt(cone->CPAngle3, 0.259857);
        EXPECT_DOUBLE_EQ(cone->CPHeight1, 300);
    }
}

struct RidgeCase {
    double radA, radB, lenA, lenB, angA, angB;
    double wx;  // the ridge point's x
};

class RidgeEnds : public ::testing::TestWithParam<RidgeCase> {};

// The two ends of the ridge lie on the trunk's top edge and on both cones' junction edges.
TEST_P(RidgeEnds, AreCommonToAllThreePieces) {
    const RidgeCase& c = GetParam();
    CBreechReducing b = Make(100, c.radA, c.radB, c.lenA, c.lenB, c.angA, c.angB, 250, 16);
    b.ConstructModel();
    EXPECT_NEAR(b.LastConstruction().W.x, c.wx, 0.0005);
    const SurfsPtr model = b.ModelSurfaceList();
    ASSERT_EQ(model->Count(), 3);
    const std::vector<C3DPoint> trunk = Ridges(*model->Item(1).List1);
    const std::vector<C3DPoint> coneA = Ridges(*model->Item(2).List2);
    const std::vector<C3DPoint> coneB = Ridges(*model->Item(3).List2);
    ASSERT_EQ(trunk.size(), 2u);
    ASSERT_EQ(coneA.size(), 2u);
    ASSERT_EQ(coneB.size(), 2u);
    for (const C3DPoint& t : trunk) {
        EXPECT_NEAR(t.x, c.wx, 0.0005);
        for (const std::vector<C3DPoint>* cone : {&coneA, &coneB}) {
            const double d = std::min(Dist(t, (*cone)[0]), Dist(t, (*cone)[1]));
            EXPECT_LT(d, 1e-6) << t.x << " " << t.y << " " << t.z;
        }
    }
    // Every list of 2*segs + 3 points, outlets square to the branch axes.
    for (const CRuleSurf& s : *model) {
        EXPECT_EQ(s.List1->Count(), 2 * 16 + 3);
        EXPECT_EQ(s.List2->Count(), 2 * 16 + 3);
    }
    for (const C3DPoint& p : *model->Item(2).List1)
        EXPECT_NEAR(-p.x * std::sin(b.CLAngleA) + p.z * std::cos(b.CLAngleA), c.lenA, 1e-9);
    for (const C3DPoint& p : *model->Item(3).List1)
        EXPECT_NEAR(p.x * std::sin(b.CLAngleB) + p.z * std::cos(b.CLAngleB), c.lenB, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SymmetricAndUnequal, RidgeEnds,
                         ::testing::Values(RidgeCase{50, 50, 300, 300, 30, 30, 0},
                                           RidgeCase{60, 40, 350, 280, 20, 45, 11.663}));

TEST(BreechReducing, PatternOfTheChosenPiece) {
    for (std::int16_t misc = 0; misc <= 4; ++misc) {
        CBreechReducing b = Make(100, 50, 50, 300, 300, 30, 30);
        b.Miscellaneous = misc;
        b.DevelopModel();
        const SurfsPtr p = b.PatternSurfaceList();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Count(), misc >= 1 && misc <= 3 ? 1 : 0) << misc;
        EXPECT_EQ(b.ModelSurfaceList()->Count(), 3);
        if (p->Count() == 0) continue;
        // The developed piece is the stretch-out (trunk) or the sector (cones) of the
        // model's piece: its generators keep their lengths.
        const CRuleSurf& m = b.ModelSurfaceList()->Item(misc == 1 ? 1 : misc);
        const CRuleSurf& d = p->Item(1);
        ASSERT_EQ(d.List1->Count(), m.List1->Count());
        for (int i = 1; i <= m.List1->Count(); ++i)
            EXPECT_NEAR(Dist(d.List1->Item(i), d.List2->Item(i)), Dist(m.List1->Item(i), m.List2->Item(i)), 1e-9);
    }
    // The trunk's girth.
    CBreechReducing b = Make(100, 50, 50, 300, 300, 30, 30);
    b.Miscellaneous = 1;
    b.DevelopModel();
    const C3DPoints& top = *b.PatternSurfaceList()->Item(1).List1;
    EXPECT_NEAR(top.Item(top.Count()).x, TWO_PI * 100, 1e-9);
}

TEST(BreechReducing, HalfPatternHalvesEveryPiece) {
    CBreechReducing b = Make(100, 60, 40, 350, 280, 20, 45);
    b.HalfPattern = true;
    b.Miscellaneous = 2;
    b.DevelopModel();
    for (const CRuleSurf& s : *b.ModelSurfaceList()) EXPECT_EQ(s.List1->Count(), 12 + 2);
    EXPECT_EQ(b.PatternSurfaceList()->Item(1).List1->Count(), 12 + 2);
}

TEST(BreechReducing, AFailedConstructionRaisesAndKeepsTheLists) {
    CBreechReducing b = Make(100, 50, 50, 300, 300, 30, 30);
    b.Miscellaneous = 1;
    b.DevelopModel();
    const SurfsPtr model = b.ModelSurfaceList();
    const SurfsPtr pattern = b.PatternSurfaceList();
    // A branch shorter than the pipe radius: its outlet rim lies inside the sphere.
    b.ConeLengthA = b.ConeLengthB = 80;
    b.ConeRadA = b.ConeRadB = 20;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    EXPECT_THROW(b.DevelopModel(), TessaroError);
    EXPECT_EQ(b.ModelSurfaceList(), model);
    EXPECT_EQ(b.PatternSurfaceList(), pattern);
    // A zero branch length divides by zero.
    b.ConeLengthA = b.ConeLengthB = 0;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    EXPECT_EQ(b.ModelSurfaceList(), model);
    // segs 0 is refused by the pieces.
    b.ConeLengthA = b.ConeLengthB = 300;
    b.segs = 0;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    EXPECT_EQ(b.ModelSurfaceList(), model);
}

// A development after any one dimension has changed gives what a new object with those
// dimensions gives: nothing of the earlier construction is taken over.
TEST(BreechReducing, EveryChangedDimensionTakesEffect) {
    const std::vector<std::pair<const char*, std::function<void(CBreechReducing&)>>> changes = {
        {"PipeRad", [](CBreechReducing& b) { b.PipeRad = 95; }},
        {"ConeRadA", [](CBreechReducing& b) { b.ConeRadA = 55; }},
        {"ConeRadB", [](CBreechReducing& b) { b.ConeRadB = 45; }},
        {"ConeLengthA", [](CBreechReducing& b) { b.ConeLengthA = 320; }},
        {"ConeLengthB", [](CBreechReducing& b) { b.ConeLengthB = 300; }},
        {"CLAngleA", [](CBreechReducing& b) { b.CLAngleA = Deg(25); }},
        {"CLAngleB", [](CBreechReducing& b) { b.CLAngleB = Deg(40); }},
        {"PipeLength", [](CBreechReducing& b) { b.PipeLength = 260; }},
        {"segs", [](CBreechReducing& b) { b.segs = 13; }},
        {"HalfPattern", [](CBreechReducing& b) { b.HalfPattern = true; }},
        {"the last bit of PipeRad", [](CBreechReducing& b) { b.PipeRad = std::nextafter(b.PipeRad, 200.0); }},
    };
    for (const auto& [member, change] : changes) {
        SCOPED_TRACE(member);
        for (std::int16_t piece = 1; piece <= 3; ++piece) {
            CBreechReducing b = Make(100, 60, 40, 350, 280, 20, 45);
            b.Miscellaneous = piece;
            b.DevelopModel();
            change(b);
            b.DevelopModel();
            CBreechReducing fresh = Make(100, 60, 40, 350, 280, 20, 45);
            fresh.Miscellaneous = piece;
            change(fresh);
            fresh.DevelopModel();
            testsupport::ExpectSameSurfaces(b.ModelSurfaceList(), fresh.ModelSurfaceList());
            testsupport::ExpectSameSurfaces(b.PatternSurfaceList(), fresh.PatternSurfaceList());
            EXPECT_EQ(b.LastConstruction().W.x, fresh.LastConstruction().W.x);
            EXPECT_EQ(b.Trunk()->CPHeight1, fresh.Trunk()->CPHeight1);
        }
    }
}

// Every construction hands out new pieces and lists of its own, also from unchanged
// dimensions: what a caller does to the lists it was given reaches no later construction.
TEST(BreechReducing, EveryConstructionHandsOutNewLists) {
    CBreechReducing b = Make(100, 60, 40, 350, 280, 20, 45);
    b.ConstructModel();
    const SurfsPtr first = b.ModelSurfaceList();
    const CRightCone* firstBranch = b.BranchA();
    for (CRuleSurf& s : *first)
        for (C3DPoint& p : *s.List1) p.x = 1e6;
    first->Item(2).Rotate(3, C3DPoint(0, 0, 0), 1.0);
    b.Miscellaneous = 2;
    b.DevelopModel();
    EXPECT_NE(b.ModelSurfaceList(), first);
    EXPECT_NE(b.BranchA(), firstBranch);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NE(b.ModelSurfaceList()->Item(s).List1, first->Item(s).List1);
        EXPECT_NE(b.ModelSurfaceList()->Item(s).List2, first->Item(s).List2);
    }
    CBreechReducing fresh = Make(100, 60, 40, 350, 280, 20, 45);
    fresh.Miscellaneous = 2;
    fresh.DevelopModel();
    testsupport::ExpectSameSurfaces(b.ModelSurfaceList(), fresh.ModelSurfaceList());
    testsupport::ExpectSameSurfaces(b.PatternSurfaceList(), fresh.PatternSurfaceList());
}

// Each developed piece is what its building block's own development makes of it, with
// the members the breech gave it: the same pattern (laps and reference point included) to
// the last bit, and the piece is left holding the block's model in the block's own frame.
TEST(BreechReducing, EachPieceDevelopsAsItsBlockDoes) {
    auto samePoints = [](const PointsPtr& actual, const PointsPtr& expected, const char* which) {
        SCOPED_TRACE(which);
        ASSERT_EQ(static_cast<bool>(actual), static_cast<bool>(expected));
        if (!expected) return;
        ASSERT_EQ(actual->Count(), expected->Count());
        for (int i = 1; i <= expected->Count(); ++i) {
            EXPECT_EQ(actual->Item(i).x, expected->Item(i).x) << i;
            EXPECT_EQ(actual->Item(i).y, expected->Item(i).y) << i;
            EXPECT_EQ(actual->Item(i).z, expected->Item(i).z) << i;
            EXPECT_EQ(actual->Item(i).Flag, expected->Item(i).Flag) << i;
        }
    };
    auto same = [&](const SurfPtr& actual, const SurfPtr& expected) {
        ASSERT_TRUE(actual);
        ASSERT_TRUE(expected);
        samePoints(actual->List1, expected->List1, "List1");
        samePoints(actual->List2, expected->List2, "List2");
        samePoints(actual->LapList1, expected->LapList1, "LapList1");
        samePoints(actual->LapList2, expected->LapList2, "LapList2");
        EXPECT_EQ(static_cast<bool>(actual->RefPoint), static_cast<bool>(expected->RefPoint));
    };
    for (bool half : {false, true}) {
        for (std::int16_t join : {0, 1}) {
            for (std::int16_t piece = 1; piece <= 3; ++piece) {
                SCOPED_TRACE(::testing::Message() << "half " << half << " join " << join << " piece " << piece);
                CBreechReducing b = Make(100, 60, 40, 350, 280, 20, 45);
                b.HalfPattern = half;
                b.JoinType = join;
                b.LapSize1 = join ? 8 : 0;
                b.Miscellaneous = piece;
                b.DevelopModel();  // a construction of its own
                b.DevelopModel();  // one taken from the kept construction
                const SurfPtr pattern = b.PatternSurfaceList()->ItemPtr(1);
                if (piece == 1) {
                    CRightCylinder block = *b.Trunk();
                    block.DevelopModel();
                    same(pattern, block.PatternSurface());
                    same(b.Trunk()->ModelSurface(), block.ModelSurface());
                } else {
                    CRightCone block = piece == 2 ? *b.BranchA() : *b.BranchB();
                    block.DevelopModel();
                    same(pattern, block.PatternSurface());
                    same((piece == 2 ? b.BranchA() : b.BranchB())->ModelSurface(), block.ModelSurface());
                }
            }
        }
    }
}

TEST(BreechReducing, ANarrowIncludedAngleStillFindsTheRidge) {
    // tA + tB above CLAngleA + CLAngleB: the outer crossing lies beyond the apexes.
    CBreechReducing b = Make(100, 50, 50, 300, 300, 5, 5);
    b.ConstructModel();
    EXPECT_GT(b.LastConstruction().X1.y, b.LastConstruction().ApexA.y);
    const std::vector<C3DPoint> trunk = Ridges(*b.ModelSurfaceList()->Item(1).List1);
    const std::vector<C3DPoint> coneA = Ridges(*b.ModelSurfaceList()->Item(2).List2);
    ASSERT_EQ(trunk.size(), 2u);
    ASSERT_EQ(coneA.size(), 2u);
    for (const C3DPoint& t : trunk) EXPECT_LT(std::min(Dist(t, coneA[0]), Dist(t, coneA[1])), 1e-6);
}

} // namespace

}  // namespace breech_reducing_test
