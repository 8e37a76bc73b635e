// The tapered bend: the anchor bend's end in place, joints that close on one joint curve,
// patterns that are bands of one developed cone sector (touching at kerf 0, pushed towards
// the apex by the kerf), rulings kept by the development, half patterns, the lap messages
// once per piece, and what the class refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "items/bends/SegBendTapered.h"
#include "items/common/ConePieceChecks.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace seg_bend_tapered_test {

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_cone;

namespace {

CSegBendTapered Bend(std::int16_t N, double angle, double join = 0, double kerf = 0, std::int32_t segs = 12) {
    CSegBendTapered b;
    b.BigRad = 100;
    b.SmallRad = 60;
    b.BendRadius = 300;
    b.BendAngle = angle;
    b.BendSegments = N;
    b.JoinAngle = join;
    b.KerfSpacing = kerf;
    b.segs = segs;
    return b;
}

// The slant distance of the cone of the bend.
double Slant(const CSegBendTapered& b) {
    const double h = b.BendAngle / (2.0 * (b.BendSegments - 1));
    const double Lc = std::tan(h) * b.BendRadius * 2 * (b.BendSegments - 1);
    const double c = std::atan((b.BigRad - b.SmallRad) / Lc);
    return std::hypot(b.BigRad, b.BigRad * std::tan(HALF_PI - c));
}

}  // namespace

// 100 to 60 on a bend radius of 300 through 90 degrees in five pieces: turns of 0, 22.5,
// 45, 67.5 and 90 degrees; the top circle, radius 60, centred at the end of the centre line
// (-300, 0, 300) in the plane x = -300, square to the centre line there.
TEST(TaperedBendModel, TheAnchorBendEndsOnItsCentreLine) {
    for (double join : {0.0, PI}) {
        CSegBendTapered b = Bend(5, HALF_PI, join);
        b.ConstructModel();
        const auto& list = *b.ModelSurfaceList();
        ASSERT_EQ(list.Count(), 5);
        const C3DPoints& top = *list.Item(5).List1;
        ASSERT_EQ(top.Count(), 25);
        for (const C3DPoint& p : top) {
            EXPECT_TRUE(Close(p.x, -300, 300));
            EXPECT_TRUE(Close(Dist(p, C3DPoint(-300, 0, 300)), 60, 300));
        }
        // Opposite points of the circle: their middle is the centre.
        for (std::int32_t k = 1; k <= 12; ++k) {
            const C3DPoint &p = top.Item(k), &q = top.Item(k + 12);
            EXPECT_TRUE(Close((p.y + q.y) / 2, 0, 300)) << k;
            EXPECT_TRUE(Close((p.z + q.z) / 2, 300, 300)) << k;
        }
        // The base: the circle of radius 100 on z = 0 about the origin.
        for (const C3DPoint& p : *list.Item(1).List2) {
            EXPECT_TRUE(Close(p.z, 0, 100));
            EXPECT_TRUE(Close(std::hypot(p.x, p.y), 100));
        }
        EXPECT_TRUE(Close(list.Item(1).List2->Item(1).x, 100 * std::cos(join), 100));
    }
}

// At the seam 0 (and pi) every point of piece i + 1's lower edge lies on piece i's upper
// plane and on piece i's cone, that is on piece i's joint curve; the seams alternate
// between the heel and the throat.
TEST(TaperedBendModel, NeighboursMeetOnOneJointCurve) {
    struct Case {
        std::int16_t N;
        double angle;
        double join;
    };
    const Case cases[] = {{5, HALF_PI, 0}, {2, HALF_PI, 0}, {7, 2.4, PI}, {3, 0.6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("N " + std::to_string(c.N) + " angle " + std::to_string(c.angle));
        CSegBendTapered b = Bend(c.N, c.angle, c.join);
        b.ConstructModel();
        const auto& list = *b.ModelSurfaceList();
        ASSERT_EQ(list.Count(), c.N);
        const double h = c.angle / (2.0 * (c.N - 1));
        const double Lc = std::tan(h) * 300 * 2 * (c.N - 1);
        const double cone = std::atan(40 / Lc);
        for (std::int32_t i = 1; i < c.N; ++i) {
            const CRuleSurf &lower = list.Item(i), &upper = list.Item(i + 1);
            const double A = 2 * h * (i - 1);
            const JointCurve joint(*lower.List1, 7, 13, lower, Vec{-std::sin(A), 0, std::cos(A)}, cone);
            for (std::int32_t k = 1; k <= upper.List2->Count(); ++k) {
                const C3DPoint& p = upper.List2->Item(k);
                EXPECT_NEAR(joint.OffPlane(p), 0, 1e-9 * 300) << i << " " << k;
                EXPECT_NEAR(joint.OffCone(p), 0, 1e-9) << i << " " << k;
            }
            // Seams at the heel (+x side of the turned piece) for odd pieces.
            const C3DPoint& seam = lower.List2->Item(1);
            const C3DPoint& across = lower.List2->Item(13);
            const double heel = (seam.x - across.x) * std::cos(A) + (seam.z - across.z) * std::sin(A);
            EXPECT_EQ(heel > 0, (i % 2 == 1) == (c.join == 0)) << i;
        }
    }
}

// The patterns are bands of one developed sector about the apex (the origin): the base on
// the arc of the slant height over the angle 2*pi*BigRad/slant, the top on the arc of
// slant*SmallRad/BigRad; at kerf 0 each band's upper edge is the next band's lower edge,
// point for point; every middle ruling points the same way.
TEST(TaperedBendPattern, BandsOfOneSectorThatTouchAtKerfZero) {
    for (std::int16_t N : {2, 5, 6}) {
        SCOPED_TRACE("N " + std::to_string(N));
        CSegBendTapered b = Bend(N, HALF_PI);
        b.DevelopModel();
        const auto& list = *b.PatternSurfaceList();
        ASSERT_EQ(list.Count(), N);
        ASSERT_TRUE(AllFinite(list));
        const double s = Slant(b);
        const CRuleSurf& first = list.Item(1);
        EXPECT_TRUE(Close(first.List2->Item(1).x, s));
        EXPECT_TRUE(Close(first.List2->Item(1).y, 0, s));
        const C3DPoint& end = first.List2->Item(25);
        EXPECT_TRUE(Close(PlanAngle(C3DPoint(0, 0, 0), end), TWO_PI * 100 / s));
        const double middle = PlanAngle(list.Item(1).List1->Item(13), list.Item(1).List2->Item(13));
        for (std::int32_t i = 1; i <= N; ++i) {
            const CRuleSurf& p = list.Item(i);
            ASSERT_TRUE(p.RefPoint);
            EXPECT_EQ(Dist(*p.RefPoint, C3DPoint(0, 0, 0)), 0);
            EXPECT_TRUE(Close(PlanAngle(p.List1->Item(13), p.List2->Item(13)), middle)) << i;
            if (i < N) {
                const CRuleSurf& next = list.Item(i + 1);
                for (std::int32_t k = 1; k <= 25; ++k)
                    EXPECT_LT(Dist(p.List1->Item(k), next.List2->Item(k)), 1e-9 * s) << i << " " << k;
            }
        }
        EXPECT_TRUE(Close(Dist(list.Item(N).List1->Item(1), C3DPoint(0, 0, 0)), s * 60 / 100));
    }
}

// Each band is its model piece developed with the seam half a turn away: ruling k keeps
// the length of the model piece's ruling k + segs, and every point lies as far from the
// origin as its model point lies from the piece's apex (the pieces are turned and moved in
// the model, which keeps their lengths).
TEST(TaperedBendPattern, TheDevelopmentKeepsTheLengthsOfTheModel) {
    for (double join : {0.0, 0.4}) {
        CSegBendTapered b = Bend(5, 1.9, join, 0, 8);
        b.DevelopModel();
        const auto& model = *b.ModelSurfaceList();
        const auto& pattern = *b.PatternSurfaceList();
        const C3DPoint origin(0, 0, 0);
        for (std::int32_t i = 1; i <= 5; ++i) {
            const CRuleSurf &m = model.Item(i), &p = pattern.Item(i);
            const C3DPoint apex = ApexOf(m, 5);
            ASSERT_EQ(p.List1->Count(), 17);
            for (std::int32_t k = 1; k <= 17; ++k) {
                const std::int32_t j = (k - 1 + 8) % 16 + 1;
                EXPECT_TRUE(Close(Dist(p.List1->Item(k), p.List2->Item(k)),
                                  Dist(m.List1->Item(j), m.List2->Item(j)), 300)) << i << " " << k;
                EXPECT_NEAR(Dist(p.List1->Item(k), origin), Dist(m.List1->Item(j), apex), 1e-9 * 1000) << i << k;
                EXPECT_NEAR(Dist(p.List2->Item(k), origin), Dist(m.List2->Item(j), apex), 1e-9 * 1000) << i << k;
                EXPECT_EQ(p.List1->Item(k).Flag, k % 2);
                EXPECT_EQ(p.List2->Item(k).Flag, k % 2);
            }
        }
    }
}

// The kerf moves pattern i by i*kerf towards the apex along the middle ruling (of the
// half piece with HalfPattern); the lap tab changes neither the middle nor the move.
TEST(TaperedBendPattern, TheKerfMovesBandIByIKerfsTowardsTheApex) {
    struct Case {
        bool half;
        std::int16_t joinType;
        std::int32_t middle;
    };
    for (const Case& c : {Case{false, 0, 13}, Case{true, 0, 7}, Case{false, 1, 13}}) {
        SCOPED_TRACE(std::string(c.half ? "half" : "full") + " join type " + std::to_string(c.joinType));
        ScopedScriptedMessages messages;
        CSegBendTapered still = Bend(4, 1.2), moved = Bend(4, 1.2, 0, 7.5);
        for (CSegBendTapered* b : {&still, &moved}) {
            b->HalfPattern = c.half;
            b->JoinType = c.joinType;
            b->LapSize1 = 20;
            b->DevelopModel();
        }
        const auto &a = *still.PatternSurfaceList(), &k = *moved.PatternSurfaceList();
        ASSERT_EQ(k.Count(), 4);
        for (std::int32_t i = 1; i <= 4; ++i) {
            const CRuleSurf &p = a.Item(i), &q = k.Item(i);
            ASSERT_EQ(p.List1->Count(), (c.half ? 13 : 25) + (c.joinType > 0 ? 1 : 0));
            const double outwards = PlanAngle(p.List1->Item(c.middle), p.List2->Item(c.middle));
            const C3DPoint step(-7.5 * i * std::cos(outwards), -7.5 * i * std::sin(outwards), 0);
            for (std::int32_t n = 1; n <= p.List1->Count(); ++n) {
                EXPECT_NEAR(q.List1->Item(n).x - p.List1->Item(n).x, step.x, 1e-9 * 1000) << i << " " << n;
                EXPECT_NEAR(q.List2->Item(n).y - p.List2->Item(n).y, step.y, 1e-9 * 1000) << i << " " << n;
            }
            EXPECT_NEAR(q.RefPoint ? q.RefPoint->x : step.x, step.x, 1e-9 * 1000);
        }
        EXPECT_TRUE(messages->shown.empty()) << messages->Last();
    }
}

// With the laps on, the cone's warnings come once for each piece concerned.
TEST(TaperedBendPattern, ATopLapPastTheApexWarnsOncePerPiece) {
    ScopedScriptedMessages messages;
    CSegBendTapered b = Bend(3, HALF_PI);
    b.JoinType = 1;
    b.LapSize0 = 5000;
    b.DevelopModel();
    EXPECT_EQ(messages->Prompts(), std::vector<std::string>(3, MessageText(28)));
}

// N below 2, a top not below the base or a block that cannot be built raise, and the
// lists of the last operation that succeeded stay. A half-angle past 90 degrees (a bend
// of 200 degrees in two pieces) is computed as it comes: finite, no fault.
TEST(TaperedBendFailures, RefusedValuesRaiseAndKeepTheLastLists) {
    CSegBendTapered b = Bend(4, HALF_PI);
    b.DevelopModel();
    const SurfsPtr model = b.ModelSurfaceList(), pattern = b.PatternSurfaceList();
    ASSERT_TRUE(model && pattern);

    auto expectRefused = [&](CSegBendTapered& bad, const char* what) {
        EXPECT_THROW(bad.ConstructModel(), TessaroError) << what;
        EXPECT_THROW(bad.DevelopModel(), TessaroError) << what;
        EXPECT_EQ(bad.ModelSurfaceList(), model) << what;
        EXPECT_EQ(bad.PatternSurfaceList(), pattern) << what;
    };
    for (std::int16_t N : {1, 0, -3}) {
        CSegBendTapered bad = b;
        bad.BendSegments = N;
        expectRefused(bad, "pieces");
    }
    for (double small : {100.0, 120.0}) {
        CSegBendTapered bad = b;
        bad.SmallRad = small;
        expectRefused(bad, "top");
    }
    CSegBendTapered noSegs = b;
    noSegs.segs = 0;
    expectRefused(noSegs, "segs");

    CSegBendTapered wide = Bend(2, 200 * PI / 180);
    EXPECT_NO_THROW(wide.DevelopModel());
    ASSERT_TRUE(wide.ModelSurfaceList() && wide.PatternSurfaceList());
    EXPECT_TRUE(AllFinite(*wide.ModelSurfaceList()));
    EXPECT_TRUE(AllFinite(*wide.PatternSurfaceList()));
}

// The most pieces the window takes, 32767, is the last value of the piece counter: both
// operations end after the last piece instead of running on past it.
TEST(TaperedBendFailures, TheMostPiecesEndWithTheLastPiece) {
    CSegBendTapered b = Bend(32767, HALF_PI, 0, 0, 1);
    b.DevelopModel();
    ASSERT_TRUE(b.ModelSurfaceList() && b.PatternSurfaceList());
    EXPECT_EQ(b.ModelSurfaceList()->Count(), 32767);
    EXPECT_EQ(b.PatternSurfaceList()->Count(), 32767);
}

}  // namespace seg_bend_tapered_test
