// The two-piece oval elbow: the two stretch-outs fill one strip (the kerf between the cut
// edges, the generators of a column adding up to both legs), every pattern keeps its
// generators, the legs meet at the mitre, the seams, the circular section, the straight
// duct, half patterns and laps, and the composite rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/elbows/ElbowOval.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr double kR = 50, kL1 = 130, kL2 = 95;
constexpr std::int32_t kSegs = 12;
constexpr std::int32_t kPoints = 2 * kSegs + 3;

CElbowOval Elbow(double bend, double c = 120, double kerf = 0, double join = 0) {
    CElbowOval e;
    e.BaseRad = kR;
    e.OvalCenterDistance = c;
    e.Length1 = kL1;
    e.Length2 = kL2;
    e.BendAngle = bend;
    e.KerfSpacing = kerf;
    e.JoinAngle = join;
    e.segs = kSegs;
    return e;
}

// The girth of the section.
double Girth(double c) { return 2 * PI * kR + 2 * c; }

// Every point of a lies (1e-9) on some point of b.
::testing::AssertionResult OnPointsOf(const C3DPoints& a, const C3DPoints& b, double scale) {
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        bool found = false;
        for (const C3DPoint& q : b) found = found || Dist(a.Item(i), q) < 1e-9 * scale;
        if (!found) return ::testing::AssertionFailure() << "point " << i << " has no partner";
    }
    return ::testing::AssertionSuccess();
}

// The stretch-out positions of the 2n + 3 points: arc steps pi r / n over the half
// circles, the straight sides c long.
double StretchOut(std::int32_t k, double c) {
    const double s = PI * kR / kSegs;
    if (k <= kSegs + 1) return (k - 1) * s;
    if (k <= 2 * kSegs + 2) return c + (k - 2) * s;
    return 2 * c + 2 * kSegs * s;
}

}  // namespace

// Pattern 1 stands on its open end at y = -L1 with its mitre curve above; pattern 2's mitre
// curve is pattern 1's lifted by K, point for point, and its open end lies on L2 + K; in
// every column the two generators add up to L1 + L2, and both are the girth wide.
TEST(ElbowOvalPattern, BothPatternsFillOneStripSplitByTheMitreCurve) {
    for (double B : {HALF_PI, 2.0, 1.2, PI, 2.9})
        for (double c : {120.0, 0.0})
            for (double K : {0.0, 3.5})
                for (double J : {0.0, 0.6}) {
                    SCOPED_TRACE("B " + std::to_string(B) + " c " + std::to_string(c) + " K " + std::to_string(K) +
                                 " J " + std::to_string(J));
                    CElbowOval e = Elbow(B, c, K, J);
                    e.DevelopModel();
                    const auto& list = *e.PatternSurfaceList();
                    ASSERT_EQ(list.Count(), 2);
                    const CRuleSurf& p1 = list.Item(1);
                    const CRuleSurf& p2 = list.Item(2);
                    for (const CRuleSurf* p : {&p1, &p2}) {
                        ASSERT_EQ(p->List1->Count(), kPoints);
                        ASSERT_EQ(p->List2->Count(), kPoints);
                    }
                    for (std::int32_t k = 1; k <= kPoints; ++k) {
                        SCOPED_TRACE(k);
                        const double x = StretchOut(k, c);
                        for (const CRuleSurf* p : {&p1, &p2}) {
                            EXPECT_TRUE(Close(p->List1->Item(k).x, x, 500));
                            EXPECT_TRUE(Close(p->List2->Item(k).x, x, 500));
                        }
                        EXPECT_TRUE(Close(p1.List2->Item(k).y, -kL1, 500));
                        EXPECT_TRUE(Close(p2.List1->Item(k).y, kL2 + K, 500));
                        // the cut edges are one curve, K apart (at K = 0 they coincide)
                        EXPECT_TRUE(Close(p2.List2->Item(k).y, p1.List1->Item(k).y + K, 500));
                        EXPECT_TRUE(Close(Generator(p1, k) + Generator(p2, k), kL1 + kL2, 500));
                    }
                    EXPECT_EQ(p1.List1->Item(1).x, 0);
                    EXPECT_TRUE(Close(p1.List1->Item(kPoints).x, Girth(c), 500));
                    EXPECT_TRUE(Close(PolylineLength(*p1.List2), Girth(c), 500));
                    EXPECT_TRUE(Close(PolylineLength(*p2.List1), Girth(c), 500));
                    EXPECT_TRUE(NoNaN(list));
                }
}

// A straight duct: two rectangles, P x L1 below the x axis and P x L2 from K up.
TEST(ElbowOvalPattern, StraightDuctGivesTheRectanglesOfBothLegs) {
    for (double J : {0.0, 0.9}) {
        CElbowOval e = Elbow(PI, 120, 2.5, J);
        e.DevelopModel();
        const CRuleSurf& p1 = e.PatternSurfaceList()->Item(1);
        const CRuleSurf& p2 = e.PatternSurfaceList()->Item(2);
        for (std::int32_t k = 1; k <= kPoints; ++k) {
            EXPECT_NEAR(p1.List1->Item(k).y, 0, 1e-9) << k;
            EXPECT_NEAR(p1.List2->Item(k).y, -kL1, 1e-9) << k;
            EXPECT_NEAR(p2.List2->Item(k).y, 2.5, 1e-9) << k;
            EXPECT_NEAR(p2.List1->Item(k).y, kL2 + 2.5, 1e-9) << k;
        }
        EXPECT_TRUE(Close(p2.List1->Item(kPoints).x, Girth(120), 500));
    }
}

// The mitre curve is y = -X tan(h) over the section point X of each column: at a right
// angle it runs from -r along the throat side (x = +r) to +r along the heel side, the
// throat side at both ends of the strip (the seam).
TEST(ElbowOvalPattern, MitreCurveOfARightAngle) {
    CElbowOval e = Elbow(HALF_PI, 120, 0);
    e.DevelopModel();
    const C3DPoints& cut = *e.PatternSurfaceList()->Item(1).List1;
    for (std::int32_t k = 1; k <= kPoints; ++k) {
        double X;
        if (k <= kSegs + 1) X = kR * std::cos((k - 1) * PI / kSegs);
        else if (k <= 2 * kSegs + 2) X = -kR * std::cos((k - kSegs - 2) * PI / kSegs);
        else X = kR;
        EXPECT_NEAR(cut.Item(k).y, -X, 1e-9 * 100) << k;
    }
    // the heel side: points n + 1 and n + 2, the throat side: 2n + 2 and 2n + 3
    EXPECT_NEAR(cut.Item(kSegs + 1).y, kR, 1e-9 * 100);
    EXPECT_NEAR(cut.Item(kSegs + 2).y, kR, 1e-9 * 100);
    EXPECT_NEAR(cut.Item(2 * kSegs + 2).y, -kR, 1e-9 * 100);
    EXPECT_NEAR(cut.Item(kPoints).y, -kR, 1e-9 * 100);
}

// Each pattern keeps the 3-D length of every generator of its piece, and the straight
// sides' edge lengths. Piece 1's model starts at the angle 0 whatever the seam, so with a
// seam at 0 only are its rulings those of its pattern; piece 2's model starts at the seam
// like its pattern.
TEST(ElbowOvalPattern, PatternsKeepTheirGeneratorLengths) {
    for (double J : {0.0, 1.1})
        for (double B : {HALF_PI, 2.4, 1.2}) {
            SCOPED_TRACE("J " + std::to_string(J) + " B " + std::to_string(B));
            CElbowOval e = Elbow(B, 120, 2, J);
            e.DevelopModel();
            const auto& model = *e.ModelSurfaceList();
            const auto& pattern = *e.PatternSurfaceList();
            if (J == 0) ExpectRulingsKept(model.Item(1), pattern.Item(1), 500);
            ExpectRulingsKept(model.Item(2), pattern.Item(2), 500);
            for (std::int32_t i : {1, 2}) {
                const CRuleSurf& m = model.Item(i);
                const CRuleSurf& p = pattern.Item(i);
                if (i == 1 && J != 0) continue;
                for (std::int32_t k : {kSegs + 1, 2 * kSegs + 2}) {
                    EXPECT_TRUE(Close(Dist(p.List1->Item(k), p.List1->Item(k + 1)),
                                      Dist(m.List1->Item(k), m.List1->Item(k + 1)), 500));
                    EXPECT_TRUE(Close(Dist(p.List2->Item(k), p.List2->Item(k + 1)),
                                      Dist(m.List2->Item(k), m.List2->Item(k + 1)), 500));
                }
            }
        }
}

// Leg 1 runs up from z = -L1 to the mitre at the origin; leg 2's mitre lies on leg 1's
// point for point (the section mirrored, x to -x), and its open end is centred on
// L2 (sin B, 0, -cos B). The throat is piece 1's shortest generator, L1 - r tan(h).
TEST(ElbowOvalModel, LegsMeetAtTheMitreAndPointTheirWay) {
    for (double B : {HALF_PI, 2.5, 1.0}) {
        SCOPED_TRACE(B);
        CElbowOval e = Elbow(B);
        e.ConstructModel();
        const auto& list = *e.ModelSurfaceList();
        ASSERT_EQ(list.Count(), 2);
        const CRuleSurf& m1 = list.Item(1);
        const CRuleSurf& m2 = list.Item(2);
        ASSERT_EQ(m1.List1->Count(), kPoints);
        ASSERT_EQ(m2.List1->Count(), kPoints);
        EXPECT_TRUE(OnPointsOf(*m2.List1, *m1.List1, 500));
        EXPECT_TRUE(OnPointsOf(*m1.List1, *m2.List1, 500));
        const double h = HALF_PI - B / 2;
        for (std::int32_t k = 1; k <= kPoints; ++k) {
            const C3DPoint& p = m1.List1->Item(k);
            EXPECT_NEAR(p.z, -p.x * std::tan(h), 1e-9 * 500) << k;
            EXPECT_NEAR(m1.List2->Item(k).z, -kL1, 1e-12) << k;
        }
        C3DPoint centre;
        for (std::int32_t k = 1; k <= 2 * kSegs + 2; ++k) {
            centre.x += m2.List2->Item(k).x / (2 * kSegs + 2);
            centre.y += m2.List2->Item(k).y / (2 * kSegs + 2);
            centre.z += m2.List2->Item(k).z / (2 * kSegs + 2);
        }
        EXPECT_NEAR(centre.x, kL2 * std::sin(B), 1e-9 * 500);
        EXPECT_NEAR(centre.y, 0, 1e-9 * 500);
        EXPECT_NEAR(centre.z, -kL2 * std::cos(B), 1e-9 * 500);
        // throat at x = +r (the seam), heel at x = -r, on both pieces
        EXPECT_TRUE(Close(Generator(m1, 1), kL1 - kR * std::tan(h), 500));
        EXPECT_TRUE(Close(Generator(m1, kSegs + 1), kL1 + kR * std::tan(h), 500));
        EXPECT_TRUE(Close(Generator(m2, 1), kL2 + kR * std::tan(h), 500));
        EXPECT_TRUE(Close(Generator(m2, kSegs + 1), kL2 - kR * std::tan(h), 500));
    }
}

// A zero centre distance: a round duct, the two generators of each side on one line.
TEST(ElbowOvalModel, NoCentreDistanceGivesACircle) {
    CElbowOval e = Elbow(2.0, 0, 1.5);
    e.DevelopModel();
    const CRuleSurf& m1 = e.ModelSurfaceList()->Item(1);
    for (const C3DPoint& p : *m1.List2) EXPECT_NEAR(std::hypot(p.x, p.y), kR, 1e-9 * 100);
    EXPECT_LT(Dist(m1.List1->Item(kSegs + 1), m1.List1->Item(kSegs + 2)), 1e-12);
    EXPECT_LT(Dist(m1.List1->Item(2 * kSegs + 2), m1.List1->Item(kPoints)), 1e-9);
    for (const CRuleSurf& p : *e.PatternSurfaceList())
        EXPECT_TRUE(Close(p.List1->Item(kPoints).x, 2 * PI * kR, 500));
}

// Piece 1's model starts at the angle 0 whatever the seam; piece 2's model and both
// patterns start their half circles at the seam.
TEST(ElbowOvalModel, SeamsAndFlags) {
    const double J = 0.5;
    CElbowOval e = Elbow(HALF_PI, 120, 0, J);
    e.DevelopModel();
    const CRuleSurf& m1 = e.ModelSurfaceList()->Item(1);
    const CRuleSurf& m2 = e.ModelSurfaceList()->Item(2);
    EXPECT_NEAR(m1.List2->Item(1).x, kR, 1e-12);
    EXPECT_NEAR(m1.List2->Item(1).y, 60, 1e-12);
    // the turn about the y axis keeps y
    EXPECT_NEAR(m2.List2->Item(1).y, 60 + kR * std::sin(J), 1e-9);
    const C3DPoints& cut = *e.PatternSurfaceList()->Item(1).List1;
    EXPECT_NEAR(cut.Item(1).y, -kR * std::cos(J), 1e-9 * 100);
    for (std::int32_t k = 1; k <= kPoints; ++k) {
        const int flag = k <= kSegs + 1 ? k % 2 : k == kPoints ? 1 : (k - 1) % 2;
        EXPECT_EQ(m1.List1->Item(k).Flag, flag) << k;
        EXPECT_EQ(m2.List2->Item(k).Flag, flag) << k;
        EXPECT_EQ(cut.Item(k).Flag, flag) << k;
    }
}

// The pieces are built whole whatever HalfPattern holds.
TEST(ElbowOvalPattern, HalfPatternIsNotRead) {
    CElbowOval whole = Elbow(2.2, 80, 1, 0);
    CElbowOval half = Elbow(2.2, 80, 1, 0);
    half.HalfPattern = true;
    whole.DevelopModel();
    half.DevelopModel();
    for (auto get : {&CItem::ModelSurfaceList, &CItem::PatternSurfaceList}) {
        const auto& a = *(whole.*get)();
        const auto& b = *(half.*get)();
        ASSERT_EQ(b.Count(), 2);
        for (std::int32_t i = 1; i <= 2; ++i) {
            ASSERT_EQ(b.Item(i).List1->Count(), kPoints);
            for (std::int32_t k = 1; k <= kPoints; ++k) {
                EXPECT_EQ(Dist(a.Item(i).List1->Item(k), b.Item(i).List1->Item(k)), 0);
                EXPECT_EQ(Dist(a.Item(i).List2->Item(k), b.Item(i).List2->Item(k)), 0);
            }
        }
    }
}

// Each piece adds its own laps; the layout does not move pattern 2 to make room.
TEST(ElbowOvalPattern, LapsAreAddedWithoutMovingPatternTwo) {
    CElbowOval e = Elbow(HALF_PI, 120, 1);
    e.JoinType = 1;
    e.LapSize0 = 5;
    e.LapSize1 = 6;
    e.LapSize2 = 7;
    e.DevelopModel();
    const CRuleSurf& p1 = e.PatternSurfaceList()->Item(1);
    const CRuleSurf& p2 = e.PatternSurfaceList()->Item(2);
    ASSERT_TRUE(p1.LapList1 && p1.LapList2 && p2.LapList1 && p2.LapList2);
    // the former edges (the laps' fold lines) lie where the unlapped layout has them
    for (const C3DPoint& p : *p1.LapList2) EXPECT_NEAR(p.y, -kL1, 1e-9);
    for (const C3DPoint& p : *p2.LapList1) EXPECT_NEAR(p.y, kL2 + 1, 1e-9);
    for (std::int32_t k = 1; k <= kPoints; ++k) {
        EXPECT_NEAR(p2.LapList2->Item(k).y, p1.LapList1->Item(k).y + 1, 1e-9) << k;
        EXPECT_NEAR(p1.List2->Item(k).y, -kL1 - 7, 1e-9) << k;
        EXPECT_NEAR(p2.List1->Item(k).y, kL2 + 1 + 5, 1e-9) << k;
    }
    EXPECT_TRUE(NoNaN(*e.PatternSurfaceList()));
}

// A piece that cannot be built raises and the lists of the last good operation stay.
TEST(ElbowOvalComposite, AFailedPieceRaisesAndKeepsThePreviousLists) {
    CElbowOval e = Elbow(HALF_PI);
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
    e.segs = kSegs;
    e.Length1 = 1e308;
    e.BendAngle = 1.0;
    e.OvalCenterDistance = 1e308;
    EXPECT_THROW(e.DevelopModel(), TessaroError);
    EXPECT_EQ(e.PatternSurfaceList(), pattern);
    EXPECT_FALSE(e.ModelSurface());
    EXPECT_FALSE(e.PatternSurface());
}
