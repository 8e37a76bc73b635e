// The two-piece elbow: both patterns fill one strip with the kerf between the cut edges,
// every pattern keeps its generators, the legs meet at the mitre, mirror images for the
// two signs of the bend angle, half patterns, and the composite rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/elbows/Elbow.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

namespace elbow_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

CElbow Elbow(double bend, double kerf = 0, double join = 0, std::int32_t segs = 12) {
    CElbow e;
    e.BaseRad = 50;
    e.Length1 = 120;
    e.Length2 = 90;
    e.BendAngle = bend;
    e.KerfSpacing = kerf;
    e.JoinAngle = join;
    e.segs = segs;
    return e;
}

// Every point of a lies (1e-9) on some point of b after the x coordinate was multiplied by
// mirror (1: the same set, -1: the mirror image about x = 0).
::testing::AssertionResult SamePoints(const C3DPoints& a, const C3DPoints& b, double mirror) {
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        const C3DPoint& p = a.Item(i);
        const C3DPoint m(mirror * p.x, p.y, p.z);
        bool found = false;
        for (const C3DPoint& q : b) found = found || Dist(m, q) < 1e-9 * 200;
        if (!found) return ::testing::AssertionFailure() << "point " << i << " has no partner";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Pattern 1 stands on y = 0, pattern 2's open end lies on y = L1 + L2 + K, and pattern 2's
// cut edge is pattern 1's lifted by exactly K, point for point; both are G wide.
TEST(ElbowPattern, BothPatternsFillOneStripWithTheKerfBetweenTheCutEdges) {
    const double bends[] = {-HALF_PI, HALF_PI, 2.0, -2.6, PI, 0.3};
    const double kerfs[] = {0, 3.5};
    const double joins[] = {0, 0.7};
    for (double B : bends)
        for (double K : kerfs)
            for (double J : joins) {
                SCOPED_TRACE("B " + std::to_string(B) + " K " + std::to_string(K) + " J " + std::to_string(J));
                CElbow e = Elbow(B, K, J);
                e.DevelopModel();
                const auto& list = *e.PatternSurfaceList();
                ASSERT_EQ(list.Count(), 2);
                const CRuleSurf& p1 = list.Item(1);
                const CRuleSurf& p2 = list.Item(2);
                const double G = TWO_PI * 50;
                const double top = 120 + 90 + K;
                ASSERT_EQ(p1.List1->Count(), 25);
                for (std::int32_t k = 1; k <= 25; ++k) {
                    EXPECT_EQ(p1.List2->Item(k).y, 0);
                    EXPECT_TRUE(Close(p2.List1->Item(k).y, top, 200));
                    EXPECT_TRUE(Close(p2.List2->Item(k).y, p1.List1->Item(k).y + K, 200)) << k;
                    EXPECT_TRUE(Close(p2.List2->Item(k).x, p1.List1->Item(k).x, 200)) << k;
                    // the cut curve: L1 + R tan(h) cos(J + theta)
                    const double theta = (k - 1) * PI / 12;
                    const double h = (PI - B) / 2;
                    EXPECT_NEAR(p1.List1->Item(k).y, 120 + 50 * std::tan(h) * std::cos(J + theta), 1e-9 * 400) << k;
                }
                EXPECT_EQ(p1.List1->Item(1).x, 0);
                EXPECT_TRUE(Close(p1.List1->Item(25).x, G, 200));
                EXPECT_TRUE(Close(p2.List1->Item(25).x, G, 200));
                EXPECT_TRUE(NoNaN(list));
            }
}

// Each pattern keeps the 3-D length of every generator of its piece (piece 1's model
// starts at azimuth 0, so with a seam at 0 its rulings correspond one to one; piece 2's
// model starts at J + pi like its pattern).
TEST(ElbowPattern, PatternsKeepTheirGeneratorLengths) {
    for (double J : {0.0, 1.1}) {
        for (double B : {HALF_PI, -2.2}) {
            CElbow e = Elbow(B, 2, J);
            e.DevelopModel();
            const auto& model = *e.ModelSurfaceList();
            const auto& pattern = *e.PatternSurfaceList();
            if (J == 0) ExpectRulingsKept(model.Item(1), pattern.Item(1), 200);
            ExpectRulingsKept(model.Item(2), pattern.Item(2), 200);
        }
    }
    // The stretch-out: the open edges are as long as the girth.
    CElbow e = Elbow(HALF_PI, 0, 0.4);
    e.DevelopModel();
    EXPECT_TRUE(Close(PolylineLength(*e.PatternSurfaceList()->Item(1).List2), TWO_PI * 50, 200));
    e.TemplateType = 1;
    e.Thickness = 4;
    e.DevelopModel();
    EXPECT_TRUE(Close(PolylineLength(*e.PatternSurfaceList()->Item(2).List1), TWO_PI * 52, 200));
}

TEST(ElbowPattern, StraightPipeGivesRectangles) {
    CElbow e = Elbow(PI, 1.5, 0.3);
    e.DevelopModel();
    const auto& list = *e.PatternSurfaceList();
    for (const C3DPoint& p : *list.Item(1).List1) EXPECT_NEAR(p.y, 120, 1e-9);
    for (const C3DPoint& p : *list.Item(2).List2) EXPECT_NEAR(p.y, 121.5, 1e-9);
}

TEST(ElbowModel, LegsMeetAtTheMitreAndPointTheirWay) {
    for (double B : {HALF_PI, -HALF_PI, 2.5, -1.2}) {
        SCOPED_TRACE(B);
        CElbow e = Elbow(B);
        e.ConstructModel();
        const auto& list = *e.ModelSurfaceList();
        ASSERT_EQ(list.Count(), 2);
        const CRuleSurf& m1 = list.Item(1);
        const CRuleSurf& m2 = list.Item(2);
        // with the seam at 0 piece 2's point k lies on piece 1's point k + n
        for (std::int32_t k = 1; k <= 25; ++k) {
            const C3DPoint& a = m2.List2->Item(k);
            const C3DPoint& b = m1.List1->Item((k + 11) % 24 + 1);
            EXPECT_LT(Dist(a, b), 1e-9 * 200) << k;
        }
        // leg 2's open end is centred on (0, 0, L1) + L2 (-sin B, 0, -cos B)
        C3DPoint c;
        for (std::int32_t k = 1; k <= 24; ++k) {
            c.x += m2.List1->Item(k).x / 24;
            c.z += m2.List1->Item(k).z / 24;
        }
        EXPECT_NEAR(c.x, -90 * std::sin(B), 1e-9 * 200);
        EXPECT_NEAR(c.z, 120 - 90 * std::cos(B), 1e-9 * 200);
        // heel minus throat is D tan(delta / 2) for the change of direction delta
        for (const CRuleSurf* m : {&m1, &m2}) {
            double lo = 1e300, hi = 0;
            for (std::int32_t k = 1; k <= 25; ++k) {
                lo = std::min(lo, Generator(*m, k));
                hi = std::max(hi, Generator(*m, k));
            }
            EXPECT_TRUE(Close(hi - lo, 100 * std::tan((PI - std::fabs(B)) / 2), 200));
        }
        // a positive B puts the heel at piece 1's azimuth 0, a negative one the throat
        EXPECT_EQ(Generator(m1, 1) > Generator(m1, 13), B > 0);
    }
}

TEST(ElbowModel, OppositeRightAnglesAreMirrorImages) {
    CElbow a = Elbow(HALF_PI), b = Elbow(-HALF_PI);
    a.ConstructModel();
    b.ConstructModel();
    for (std::int32_t i = 1; i <= 2; ++i) {
        const CRuleSurf& sa = a.ModelSurfaceList()->Item(i);
        const CRuleSurf& sb = b.ModelSurfaceList()->Item(i);
        EXPECT_TRUE(SamePoints(*sa.List1, *sb.List1, -1)) << i;
        EXPECT_TRUE(SamePoints(*sa.List2, *sb.List2, -1)) << i;
        EXPECT_FALSE(SamePoints(*sa.List1, *sb.List1, 1)) << i;
    }
    // their patterns' cut curves are half a girth apart
    a.DevelopModel();
    b.DevelopModel();
    const C3DPoints& ca = *a.PatternSurfaceList()->Item(1).List1;
    const C3DPoints& cb = *b.PatternSurfaceList()->Item(1).List1;
    for (std::int32_t k = 1; k <= 13; ++k) EXPECT_NEAR(ca.Item(k).y, cb.Item(k + 12).y, 1e-9 * 200) << k;
}

TEST(ElbowModel, SeamsAndFlags) {
    CElbow e = Elbow(HALF_PI, 0, 0.5);
    e.ConstructModel();
    const CRuleSurf& m1 = e.ModelSurfaceList()->Item(1);
    const CRuleSurf& m2 = e.ModelSurfaceList()->Item(2);
    // piece 1 built before its seam is set: it starts at azimuth 0; piece 2 at J + pi
    EXPECT_NEAR(Azimuth(m1.List2->Item(1)), 0, 1e-12);
    EXPECT_NEAR(m2.List1->Item(1).y, 50 * std::sin(0.5 + PI), 1e-9);
    for (std::int32_t k = 1; k <= 25; ++k) {
        EXPECT_EQ(m1.List1->Item(k).Flag, k % 2);
        EXPECT_EQ(m2.List2->Item(k).Flag, k % 2);
    }
}

TEST(ElbowPattern, HalfPatternsStillNest) {
    CElbow e = Elbow(-2.0, 2.5, 0.2);
    e.HalfPattern = true;
    e.DevelopModel();
    for (const CRuleSurfs* list : {e.ModelSurfaceList().get(), e.PatternSurfaceList().get()}) {
        ASSERT_EQ(list->Count(), 2);
        for (const CRuleSurf& s : *list) EXPECT_EQ(s.List1->Count(), 13);
    }
    const CRuleSurf& p1 = e.PatternSurfaceList()->Item(1);
    const CRuleSurf& p2 = e.PatternSurfaceList()->Item(2);
    for (std::int32_t k = 1; k <= 13; ++k) {
        EXPECT_TRUE(Close(p2.List2->Item(k).y, p1.List1->Item(k).y + 2.5, 200)) << k;
        EXPECT_TRUE(Close(p2.List2->Item(k).x, p1.List1->Item(k).x, 200)) << k;
    }
    EXPECT_TRUE(Close(p1.List1->Item(13).x, PI * 50, 200));
}

TEST(ElbowPattern, LapsAreAddedWithoutMovingPatternTwo) {
    CElbow e = Elbow(HALF_PI, 1);
    e.JoinType = 1;
    e.LapSize0 = 5;
    e.LapSize1 = 6;
    e.LapSize2 = 7;
    e.DevelopModel();
    // the former edges (the laps' fold lines) stay where the unlapped layout has them
    const CRuleSurf& p1 = e.PatternSurfaceList()->Item(1);
    const CRuleSurf& p2 = e.PatternSurfaceList()->Item(2);
    ASSERT_TRUE(p1.LapList2 && p2.LapList1 && p2.LapList2);
    for (const C3DPoint& p : *p1.LapList2) EXPECT_NEAR(p.y, 0, 1e-9);
    for (const C3DPoint& p : *p2.LapList1) EXPECT_TRUE(Close(p.y, 211, 200));
    for (std::int32_t k = 1; k <= p2.List1->Count() - 1; ++k) EXPECT_TRUE(Close(p2.List1->Item(k).y, 216, 200)) << k;
    EXPECT_TRUE(NoNaN(*e.PatternSurfaceList()));
}

// A zero diameter (the window lets it through in two of its types) draws a zero-width item.
TEST(ElbowPattern, ZeroRadiusHasNoNaN) {
    CElbow e = Elbow(HALF_PI, 1);
    e.BaseRad = 0;
    e.DevelopModel();
    EXPECT_TRUE(NoNaN(*e.ModelSurfaceList()));
    EXPECT_TRUE(NoNaN(*e.PatternSurfaceList()));
    for (const CRuleSurf& s : *e.PatternSurfaceList())
        for (const C3DPoint& p : *s.List1) EXPECT_EQ(p.x, 0);
}

// A piece that cannot be built raises and the lists of the last good operation stay.
TEST(ElbowComposite, AFailedPieceRaisesAndKeepsThePreviousLists) {
    CElbow e = Elbow(HALF_PI);
    e.DevelopModel();
    const SurfsPtr model = e.ModelSurfaceList();
    const SurfsPtr pattern = e.PatternSurfaceList();
    for (std::int32_t bad : {0, 20000}) {
        e.segs = bad;
        EXPECT_THROW(e.ConstructModel(), TessaroError);
        EXPECT_THROW(e.DevelopModel(), TessaroError);
        EXPECT_EQ(e.ModelSurfaceList(), model);
        EXPECT_EQ(e.PatternSurfaceList(), pattern);
    }
    e.segs = 12;
    e.Length1 = 1e308;
    e.Length2 = 1e308;
    EXPECT_THROW(e.ConstructModel(), TessaroError);
    EXPECT_EQ(e.ModelSurfaceList(), model);
    EXPECT_FALSE(e.ModelSurface());
    EXPECT_FALSE(e.PatternSurface());
}

}  // namespace elbow_test
