// The reducing elbow: the anchor elbow's model and patterns, leg 2 on its axis through
// the mitre point, both cut edges on one joint curve, mirror models for the two signs of
// the bend angle, both patterns on one annular sector sharing the cut at kerf 0, the kerf
// along pattern 2's middle ruling, half patterns, and the composite rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "items/common/ConePieceChecks.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/elbows/ElbowReducing.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace elbow_reducing_test {

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_cone;

namespace {

CElbowReducing Elbow(double bend, double kerf = 0, std::int32_t segs = 12) {
    CElbowReducing e;
    e.BigRad = 100;
    e.SmallRad = 50;
    e.Length1 = 200;
    e.Length2 = 100;
    e.BendAngle = bend;
    e.KerfSpacing = kerf;
    e.segs = segs;
    return e;
}

void ExpectAt(const C3DPoint& p, double x, double y, double z, double tol = 5e-5) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// The cone of the elbow: its half-angle, apex height and slant height.
struct Cone {
    double a, H, s;
};
Cone ConeOf(const CElbowReducing& e) {
    const double a = std::atan((e.BigRad - e.SmallRad) / (e.Length1 + e.Length2));
    const double H = e.BigRad * std::tan(HALF_PI - a);
    return {a, H, std::hypot(e.BigRad, H)};
}

::testing::AssertionResult MirrorPoints(const C3DPoints& a, const C3DPoints& b) {
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        const C3DPoint& p = a.Item(i);
        const C3DPoint m(-p.x, p.y, p.z);
        bool found = false;
        for (const C3DPoint& q : b) found = found || Dist(m, q) < 1e-9 * 300;
        if (!found) return ::testing::AssertionFailure() << "point " << i << " has no mirror partner";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// 100 to 50, L1 200, L2 100 at a right angle: a = 0.165148677, H 600, slant 608.276253,
// sector angle 1.032949; the cut from (75.6757, 0, 145.9459) to (-54.0541, 0, 275.6757),
// the small end about (100, 0, 200); the first rulings of the patterns at K = 0.
TEST(ReducingElbow, TheAnchorElbow) {
    CElbowReducing e = Elbow(-HALF_PI);
    e.DevelopModel();
    const Cone c = ConeOf(e);
    EXPECT_NEAR(c.a, 0.165148677, 1e-9);
    EXPECT_NEAR(c.H, 600, 1e-9);
    EXPECT_NEAR(TWO_PI * e.BigRad / c.s, 1.032949, 1e-6);

    const auto& model = *e.ModelSurfaceList();
    ASSERT_EQ(model.Count(), 2);
    const CRuleSurf &m1 = model.Item(1), &m2 = model.Item(2);
    ASSERT_EQ(m1.List1->Count(), 25);
    ExpectAt(m1.List1->Item(1), 75.6757, 0, 145.9459);
    ExpectAt(m1.List1->Item(13), -54.0541, 0, 275.6757);
    ExpectAt(m2.List2->Item(1), -54.0541, 0, 275.6757);
    ExpectAt(m2.List1->Item(1), 100, 0, 250, 1e-9);
    for (const C3DPoint& p : *m2.List1) {
        EXPECT_NEAR(p.x, 100, 1e-9);
        EXPECT_NEAR(Dist(p, C3DPoint(100, 0, 200)), 50, 1e-9);
    }

    const auto& pattern = *e.PatternSurfaceList();
    ASSERT_EQ(pattern.Count(), 2);
    const CRuleSurf &p1 = pattern.Item(1), &p2 = pattern.Item(2);
    ExpectAt(p1.List2->Item(1), 608.2763, 0, 0);
    ExpectAt(p1.List1->Item(1), 460.3172, 0, 0);
    ExpectAt(p2.List1->Item(1), 304.1381, 0, 0);
    ExpectAt(p2.List2->Item(1), 460.3172, 0, 0);
    // Before the turn pattern 2's first ruling lay at phi1 = 0.516475: its middle ruling
    // now lies there, on the sector's bisector.
    EXPECT_NEAR(PlanAngle(p2.List1->Item(13), p2.List2->Item(13)), 0.516475, 1e-6);
}

// Leg 2 runs from the mitre point (0, 0, L1) for L2 along (-sin B, 0, -cos B), its small
// end square to it; piece 2's cut edge lies on piece 1's joint curve (plane and cone).
TEST(ReducingElbow, Leg2LiesOnItsAxisAndTheCutsShareOneCurve) {
    for (double B : {-HALF_PI, HALF_PI, -2.0, 1.7, -3.1}) {
        SCOPED_TRACE("B " + std::to_string(B));
        CElbowReducing e = Elbow(B);
        e.ConstructModel();
        const auto& model = *e.ModelSurfaceList();
        const CRuleSurf &m1 = model.Item(1), &m2 = model.Item(2);
        const Vec leg{-std::sin(B), 0, -std::cos(B)};
        const C3DPoint centre(100 * leg.x, 0, 200 + 100 * leg.z);
        for (std::int32_t k = 1; k <= 24; ++k) {
            const C3DPoint& p = m2.List1->Item(k);
            EXPECT_NEAR(Dist(p, centre), 50, 1e-9 * 300) << k;
            EXPECT_NEAR(Dot(Sub(p, centre), leg), 0, 1e-9 * 300) << k;
        }
        const JointCurve joint(*m1.List1, 7, 13, m1, Vec{0, 0, 1}, ConeOf(e).a);
        for (const C3DPoint& p : *m2.List2) {
            EXPECT_NEAR(joint.OffPlane(p), 0, 1e-9 * 300);
            EXPECT_NEAR(joint.OffCone(p), 0, 1e-9);
        }
    }
}

// B = -pi/2 and +pi/2 give mirror images about the plane x = 0.
TEST(ReducingElbow, OppositeBendAnglesGiveMirrorModels) {
    CElbowReducing right = Elbow(-HALF_PI), left = Elbow(HALF_PI);
    right.ConstructModel();
    left.ConstructModel();
    for (std::int32_t i = 1; i <= 2; ++i) {
        const CRuleSurf &r = right.ModelSurfaceList()->Item(i), &l = left.ModelSurfaceList()->Item(i);
        EXPECT_TRUE(MirrorPoints(*r.List1, *l.List1)) << i;
        EXPECT_TRUE(MirrorPoints(*r.List2, *l.List2)) << i;
    }
    // The small end along +x for -pi/2 and along -x for +pi/2.
    EXPECT_NEAR(right.ModelSurfaceList()->Item(2).List1->Item(1).x, 100, 1e-9);
    EXPECT_NEAR(left.ModelSurfaceList()->Item(2).List1->Item(1).x, -100, 1e-9);
    // Their patterns differ by where the seam lies: at the throat (the shortest ruling)
    // for -pi/2, at the heel (the longest) for +pi/2.
    right.DevelopModel();
    left.DevelopModel();
    const C3DPoint O(0, 0, 0);
    EXPECT_NEAR(Dist(right.PatternSurfaceList()->Item(1).List1->Item(1), O), 460.317, 1e-3);
    EXPECT_NEAR(Dist(left.PatternSurfaceList()->Item(1).List1->Item(1), O), 328.798, 1e-3);
}

// Both patterns lie on one annular sector between s*r/R and s of angle 2*pi*sin a; at
// K = 0 pattern 2's cut edge is pattern 1's, point for point; each ruling keeps its 3-D
// length. A kerf K moves pattern 2 by K towards the apex along its middle ruling.
TEST(ReducingElbow, BothPatternsComeFromOneAnnularSector) {
    for (double B : {-HALF_PI, HALF_PI, -2.5}) {
        for (bool half : {false, true}) {
            SCOPED_TRACE("B " + std::to_string(B) + (half ? " half" : " full"));
            CElbowReducing e = Elbow(B), k = Elbow(B, 6);
            e.HalfPattern = k.HalfPattern = half;
            e.DevelopModel();
            k.DevelopModel();
            const Cone c = ConeOf(e);
            const auto& pattern = *e.PatternSurfaceList();
            const CRuleSurf &p1 = pattern.Item(1), &p2 = pattern.Item(2);
            const std::int32_t n = half ? 13 : 25;
            ASSERT_EQ(p1.List1->Count(), n);
            ASSERT_EQ(p2.List1->Count(), n);
            const C3DPoint O(0, 0, 0);
            const double sector = TWO_PI * std::sin(c.a);
            for (const CRuleSurf* p : {&p1, &p2})
                for (const PointsPtr& l : {p->List1, p->List2})
                    for (std::int32_t i = 1; i <= n; ++i) {
                        const C3DPoint& q = l->Item(i);
                        EXPECT_GE(Dist(q, O), c.s * 50 / 100 * (1 - 1e-9));
                        EXPECT_LE(Dist(q, O), c.s * (1 + 1e-9));
                        const double angle = std::atan2(q.y, q.x);
                        EXPECT_GE(angle, -1e-9);
                        EXPECT_LE(angle, sector + 1e-9);
                    }
            for (std::int32_t i = 1; i <= n; ++i) {
                EXPECT_LT(Dist(p2.List2->Item(i), p1.List1->Item(i)), 1e-9 * c.s) << i;
                EXPECT_TRUE(Close(Dist(p1.List2->Item(i), O), c.s)) << i;
                EXPECT_TRUE(Close(Dist(p2.List1->Item(i), O), c.s * 50 / 100)) << i;
            }
            for (std::int32_t i = 1; i <= 2; ++i)
                ExpectRulingsKept(e.ModelSurfaceList()->Item(i), pattern.Item(i), c.s);

            // The kerf: pattern 1 stays, pattern 2 moves K along its middle ruling inwards.
            const CRuleSurf& q2 = k.PatternSurfaceList()->Item(2);
            const std::int32_t middle = n / 2 + 1;
            const double out = PlanAngle(p2.List1->Item(middle), p2.List2->Item(middle));
            for (std::int32_t i = 1; i <= n; ++i) {
                EXPECT_NEAR(q2.List2->Item(i).x - p2.List2->Item(i).x, -6 * std::cos(out), 1e-9 * c.s);
                EXPECT_NEAR(q2.List2->Item(i).y - p2.List2->Item(i).y, -6 * std::sin(out), 1e-9 * c.s);
                EXPECT_EQ(Dist(k.PatternSurfaceList()->Item(1).List1->Item(i), p1.List1->Item(i)), 0);
            }
            ASSERT_TRUE(q2.RefPoint);
            EXPECT_NEAR(q2.RefPoint->x, -6 * std::cos(out), 1e-9 * c.s);
        }
    }
}

// With the seam lap the middle is counted on pattern 1's lapped edge (one point more):
// pattern 2 then moves along the ruling one step past the middle.
TEST(ReducingElbow, TheLappedEdgeCountsTowardsTheMiddle) {
    ScopedScriptedMessages messages;
    CElbowReducing e = Elbow(-HALF_PI, 0), k = Elbow(-HALF_PI, 6);
    for (CElbowReducing* x : {&e, &k}) {
        x->JoinType = 1;
        x->LapSize1 = 10;
        x->DevelopModel();
    }
    const CRuleSurf &p2 = e.PatternSurfaceList()->Item(2), &q2 = k.PatternSurfaceList()->Item(2);
    ASSERT_EQ(e.PatternSurfaceList()->Item(1).List1->Count(), 26);
    const double out = PlanAngle(p2.List1->Item(14), p2.List2->Item(14));
    EXPECT_NEAR(q2.List1->Item(1).x - p2.List1->Item(1).x, -6 * std::cos(out), 1e-9 * 600);
    EXPECT_NEAR(q2.List1->Item(1).y - p2.List1->Item(1).y, -6 * std::sin(out), 1e-9 * 600);
}

// A block that cannot be built raises and the lists of the last operation that succeeded
// stay; nothing is left not finite.
TEST(ReducingElbow, AFailedPieceKeepsTheLastLists) {
    CElbowReducing e = Elbow(-2.2);
    e.DevelopModel();
    const SurfsPtr model = e.ModelSurfaceList(), pattern = e.PatternSurfaceList();
    ASSERT_TRUE(model && pattern);
    EXPECT_TRUE(AllFinite(*model));
    EXPECT_TRUE(AllFinite(*pattern));
    for (auto spoil : {+[](CElbowReducing& x) { x.segs = 0; },
                       +[](CElbowReducing& x) { x.Length1 = -300, x.Length2 = 300; }}) {
        CElbowReducing bad = e;
        spoil(bad);
        EXPECT_THROW(bad.DevelopModel(), TessaroError);
        EXPECT_EQ(bad.ModelSurfaceList(), model);
        EXPECT_EQ(bad.PatternSurfaceList(), pattern);
    }
}

}  // namespace elbow_reducing_test
