// The segmented bend: its pieces meet at every joint, its patterns keep the pieces'
// rulings and nest against one another, the pattern selection, and the composite rules
// (a failed piece raises and leaves the lists of the last good operation).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "items/bends/SegBendParallel.h"
#include "items/bends/SegBendChecks.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

namespace seg_bend_parallel_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// D 100, bend radius 150, 90 degrees, five pieces, tangents 40 and 70.
CSegBendParallel Bend(std::int16_t joints = 4, double angle = HALF_PI) {
    CSegBendParallel b;
    b.BaseRad = 50;
    b.BendRadius = 150;
    b.BendAngle = angle;
    b.BendSegments = joints;
    b.Length1 = 40;
    b.Length2 = 70;
    b.segs = 12;
    return b;
}

// Mean of the points of a full ring (the repeated last point left out).
C3DPoint RingCentre(const C3DPoints& l) {
    C3DPoint c;
    const std::int32_t n = l.Count() - 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        c.x += l.Item(i).x / n;
        c.y += l.Item(i).y / n;
        c.z += l.Item(i).z / n;
    }
    return c;
}

}  // namespace

TEST(SegBendModel, PiecesMeetAtEveryJoint) {
    struct Case {
        const char* name;
        std::int16_t joints;
        double angle;
        double length1, length2;
        double joinAngle;
    } cases[] = {
        {"five pieces, 90 degrees", 4, HALF_PI, 40, 70, 0},
        {"two pieces, 60 degrees, seam at the throat", 1, PI / 3, 0, 25, PI},
        {"eight pieces, 135 degrees, seam at 30 degrees", 7, 0.75 * PI, 10, 0, PI / 6},
        {"three pieces, 200 degrees", 2, PI * 10 / 9, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSegBendParallel b = Bend(c.joints, c.angle);
        b.Length1 = c.length1;
        b.Length2 = c.length2;
        b.JoinAngle = c.joinAngle;
        b.ConstructModel();
        EXPECT_FALSE(b.ModelSurface());
        EXPECT_FALSE(b.PatternSurfaceList());
        const CRuleSurfs& list = *b.ModelSurfaceList();
        ASSERT_EQ(list.Count(), c.joints + 1);
        const std::int32_t segs = b.segs;
        for (std::int32_t k = 1; k <= list.Count(); ++k) {
            ASSERT_EQ(list.Item(k).List1->Count(), 2 * segs + 1);
            ASSERT_EQ(list.Item(k).List2->Count(), 2 * segs + 1);
            for (std::int32_t i = 1; i <= 2 * segs + 1; ++i) EXPECT_EQ(list.Item(k).List1->Item(i).Flag, i % 2);
        }
        // The seams of neighbours are half a turn apart: the point at one azimuth is
        // segs steps further on in the next piece.
        for (std::int32_t k = 2; k <= list.Count(); ++k) {
            const C3DPoints& lower = *list.Item(k).List2;
            const C3DPoints& upper = *list.Item(k - 1).List1;
            for (std::int32_t i = 1; i <= 2 * segs + 1; ++i) {
                SCOPED_TRACE("joint " + std::to_string(k - 1) + ", point " + std::to_string(i));
                ExpectSamePoint(lower.Item(i), upper.Item((i - 1 + segs) % (2 * segs) + 1), 200);
            }
        }
        // The flat ends: end piece 1 at z = -Length1, end piece 2 square to its outlet.
        for (const C3DPoint& p : *list.Item(1).List2) EXPECT_TRUE(Close(p.z, -c.length1, 200));
        const C3DPoint out = RingCentre(*list.Item(list.Count()).List1);
        const double R = b.BendRadius;
        EXPECT_TRUE(Close(out.x, -R + R * std::cos(c.angle) - c.length2 * std::sin(c.angle), 200));
        EXPECT_TRUE(Close(out.y, 0, 200));
        EXPECT_TRUE(Close(out.z, R * std::sin(c.angle) + c.length2 * std::cos(c.angle), 200));
    }
}

TEST(SegBendModel, RightAngleOfFivePieces) {
    CSegBendParallel b = Bend();
    b.Length1 = 0;
    b.Length2 = 0;
    b.ConstructModel();
    const CRuleSurfs& list = *b.ModelSurfaceList();
    ASSERT_EQ(list.Count(), 5);
    // end piece 2 starts at its tangent point and is flat across it there
    const C3DPoint tangent = RingCentre(*list.Item(5).List1);
    EXPECT_TRUE(Close(tangent.x, -150, 150));
    EXPECT_TRUE(Close(tangent.y, 0, 150));
    EXPECT_TRUE(Close(tangent.z, 150, 150));
    for (const C3DPoint& p : *list.Item(5).List1) EXPECT_TRUE(Close(p.x, -150, 150));
    // a full piece is 2 (R + r) tan 11.25 = 79.565 long at the back, 2 (R - r) tan 11.25
    // at the throat
    const double h = HALF_PI / 8;
    for (std::int32_t k = 2; k <= 4; ++k) {
        const CRuleSurf& s = list.Item(k);
        double longest = 0, shortest = 1e9;
        for (std::int32_t i = 1; i <= s.List1->Count(); ++i) {
            const double d = Dist(s.List1->Item(i), s.List2->Item(i));
            longest = std::max(longest, d);
            shortest = std::min(shortest, d);
        }
        EXPECT_TRUE(Close(longest, 2 * 200 * std::tan(h)));
        EXPECT_NEAR(longest, 79.565, 5e-4);
        EXPECT_TRUE(Close(shortest, 2 * 100 * std::tan(h)));
    }
}

TEST(SegBendModel, HalfPiecesShowOppositeHalves) {
    CSegBendParallel b = Bend(2);
    b.HalfPattern = true;
    b.ConstructModel();
    const CRuleSurfs& list = *b.ModelSurfaceList();
    ASSERT_EQ(list.Count(), 3);
    for (const CRuleSurf& s : list) ASSERT_EQ(s.List1->Count(), b.segs + 1);
    // end piece 1 begins at the back (+x), the full piece at the throat
    EXPECT_TRUE(Close(list.Item(1).List1->Item(1).x, 50, 50));
    EXPECT_LT(list.Item(2).List1->Item(1).x, -150 + 50);
    EXPECT_GT(list.Item(1).List1->Item(3).y, 0);
    EXPECT_LT(list.Item(2).List1->Item(3).y, 0);
}

TEST(SegBendDevelop, PatternsKeepTheRulingsAndNestKerfApart) {
    for (double kerf : {0.0, 3.5}) {
        SCOPED_TRACE(kerf);
        CSegBendParallel b = Bend();
        b.JoinAngle = 0.3;
        b.KerfSpacing = kerf;
        b.Miscellaneous = 1;
        b.ConstructModel();
        b.DevelopModel();
        const CRuleSurfs& model = *b.ModelSurfaceList();
        const CRuleSurfs& patterns = *b.PatternSurfaceList();
        EXPECT_FALSE(b.PatternSurface());
        ASSERT_EQ(patterns.Count(), 5);
        for (std::int32_t j = 1; j <= 5; ++j) ExpectRulingsKept(model.Item(j), patterns.Item(j), 200);
        for (std::int32_t j = 2; j <= 5; ++j) {
            const C3DPoints& lower = *patterns.Item(j).List2;
            const C3DPoints& upper = *patterns.Item(j - 1).List1;
            for (std::int32_t i = 1; i <= lower.Count(); ++i) {
                EXPECT_TRUE(Close(lower.Item(i).x, upper.Item(i).x, 200)) << j << " " << i;
                EXPECT_TRUE(Close(lower.Item(i).y - upper.Item(i).y, kerf, 200)) << j << " " << i;
            }
        }
        // end piece 1 lies where it was developed: its flat end at y = -Length1
        for (const C3DPoint& p : *patterns.Item(1).List2) EXPECT_TRUE(Close(p.y, -40, 200));
    }
}

TEST(SegBendDevelop, SelectionGivesThePatternCount) {
    struct Case {
        const char* name;
        std::int16_t joints;
        std::int16_t selection;
        std::int32_t patterns;
    } cases[] = {
        {"five pieces, every piece", 4, 1, 5},
        {"five pieces, none chosen", 4, 0, 3},
        {"five pieces, first, last and one intermediate", 4, 2, 3},
        {"three pieces, every piece", 2, 1, 3},
        {"three pieces, first, last and one intermediate", 2, 2, 3},
        {"two pieces, every piece", 1, 1, 2},
        {"two pieces, first, last and one intermediate", 1, 2, 2},
        {"two pieces, none chosen", 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSegBendParallel b = Bend(c.joints);
        b.KerfSpacing = 2;
        b.Miscellaneous = c.selection;
        b.DevelopModel();
        const CRuleSurfs& patterns = *b.PatternSurfaceList();
        ASSERT_EQ(patterns.Count(), c.patterns);
        // pattern j is raised by j (2s + kerf): its seam ruling starts there
        for (std::int32_t j = 2; j <= patterns.Count(); ++j) {
            const double rise = patterns.Item(j).List2->Item(1).y - patterns.Item(j - 1).List1->Item(1).y;
            EXPECT_TRUE(Close(rise, 2.0, 200)) << j;
            EXPECT_TRUE(Close(patterns.Item(j).List1->Item(1).x, 0, 200));
        }
        EXPECT_FALSE(b.ModelSurfaceList());  // developing builds no model list
    }
}

TEST(SegBendDevelop, TemplateTypeWidensTheGirthAndLapsMoveWithTheirPattern) {
    CSegBendParallel b = Bend(2);
    b.Miscellaneous = 1;
    b.TemplateType = 1;
    b.Thickness = 4;
    b.DevelopModel();
    for (const CRuleSurf& p : *b.PatternSurfaceList()) {
        EXPECT_TRUE(Close(p.List1->Item(p.List1->Count()).x, TWO_PI * 52, 400));
        EXPECT_FALSE(p.LapList1);
    }

    b.JoinType = 1;
    b.LapSize0 = 5;
    b.LapSize1 = 10;
    b.DevelopModel();
    const CRuleSurfs& patterns = *b.PatternSurfaceList();
    ASSERT_EQ(patterns.Count(), 3);
    ExpectLapsBesideTheirPatterns(patterns);
}

// A piece that cannot be built makes the bend raise; the lists of the last operation
// that succeeded stay.
TEST(SegBendFailures, AFailedPieceRaisesAndKeepsThePreviousLists) {
    CSegBendParallel b = Bend();
    b.Miscellaneous = 1;
    b.ConstructModel();
    b.DevelopModel();
    ExpectFailuresKeepTheLists<CSegBendParallel>(b, {
        {"segs 0", [](CSegBendParallel& x) { x.segs = 0; }, true},
        {"segs past the 16-bit count", [](CSegBendParallel& x) { x.segs = 20000; }, true},
        {"no joints", [](CSegBendParallel& x) { x.BendSegments = 0; }, true},
        {"a radius that overflows", [](CSegBendParallel& x) { x.BaseRad = 1e308; }, true},
        {"a stack that overflows", [](CSegBendParallel& x) { x.KerfSpacing = 1e308; }, false},
    });
}

}  // namespace seg_bend_parallel_test
