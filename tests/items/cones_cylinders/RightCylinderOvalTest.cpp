/*
 * Tests of CRightCylinderOval, an oval pipe made of two half circles of radius BaseRad whose
 * centres lie OvalCenterDistance apart along y, joined by straight sides and cut by tilted top and
 * bottom planes. Each test sets members on a copy from Oval(), then calls ConstructModel (model
 * only) or DevelopModel, and reads ModelSurface and PatternSurface through their 1-based List1
 * (top) and List2 (bottom) edges. The tests check generator placement, girth positions on the
 * pattern, fold flags, half patterns and laps. They also check that a failing input raises
 * TessaroError and leaves the earlier surfaces in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "RoundItemChecks.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Half circles of radius 40, centres 100 apart, top tilted, bottom tilted the other way.
CRightCylinderOval Oval(std::int32_t segs = 24) {
    CRightCylinderOval c;
    c.BaseRad = 40;
    c.OvalCenterDistance = 100;
    c.CPHeight1 = 300;
    c.CPAngle1 = 0.35;
    c.CPHeight2 = 10;
    c.CPAngle2 = 0.2;
    c.segs = segs;
    return c;
}

}  // namespace

// With one division there are 2*1+3 = 5 generators. They start at JoinAngle 0.2 on the half circle
// centred at y = 50 and run to 0.2+pi. A straight side then leads to the other centre at y = -50,
// the second half circle runs to 0.2+2pi, and the last side returns to the start. With s = pi*40 ≈
// 125.66, the pattern x values are 0, 125.66, 225.66, 351.33 and 451.33.
TEST(RightCylinderOval, OneDivisionLayout) {
    CRightCylinderOval c = Oval(1);
    c.JoinAngle = 0.2;
    c.DevelopModel();
    const CRuleSurf& m = *c.ModelSurface();
    const CRuleSurf& p = *c.PatternSurface();
    ASSERT_EQ(m.List1->Count(), 5);
    const double az[] = {0.2, 0.2 + PI, 0.2 + PI, 0.2 + TWO_PI, 0.2};
    const double cy[] = {50, 50, -50, -50, 50};
    const std::int16_t flags[] = {1, 0, 0, 1, 1};
    const double s = PI * 40;
    const double x[] = {0, s, 100 + s, 100 + 2 * s, 200 + 2 * s};
    for (int i = 0; i < 5; ++i) {
        const C3DPoint& a = m.List1->Item(i + 1);
        EXPECT_TRUE(Close(a.x, 40 * std::cos(az[i]), 40)) << i;
        EXPECT_TRUE(Close(a.y, cy[i] + 40 * std::sin(az[i]), 40)) << i;
        EXPECT_EQ(a.Flag, flags[i]) << i;
        EXPECT_TRUE(Close(p.List1->Item(i + 1).x, x[i], 100)) << i;
        EXPECT_EQ(p.List1->Item(i + 1).Flag, flags[i]) << i;
    }
}

TEST(RightCylinderOval, StretchOutKeepsRulingsArcsAndStraightSides) {
    for (std::int32_t segs : {24, 7, 400}) {
        SCOPED_TRACE(segs);
        CRightCylinderOval c = Oval(segs);
        c.DevelopModel();
        const CRuleSurf& m = *c.ModelSurface();
        const CRuleSurf& p = *c.PatternSurface();
        // Each half circle has segs+1 points and each straight side adds one more: 51 points for
        // 24 divisions, 17 for 7 and 803 for 400.
        const std::int32_t n = 2 * segs + 3;
        ASSERT_EQ(m.List1->Count(), n);
        ExpectRulingsKept(m, p, 300);
        // the girth: arcs of pi*R/segs round the half circles, the straight sides whole
        const double s = PI * 40 / segs;
        for (std::int32_t k = 2; k <= n; ++k) {
            // Points segs+2 and n end the two straight sides, so they step 100. Every other point
            // steps one arc, 5.236 for 24 divisions.
            const double step = (k == segs + 2 || k == n) ? 100 : s;
            EXPECT_TRUE(Close(p.List1->Item(k).x - p.List1->Item(k - 1).x, step, 100)) << k;
        }
        // The whole girth is 200 + 80*pi ≈ 451.33, whatever the number of divisions.
        EXPECT_TRUE(Close(p.List1->Item(n).x, 200 + 2 * PI * 40));
        for (std::int32_t k = 1; k <= n; ++k) {
            const C3DPoint& a = m.List1->Item(k);
            // The top plane rises with x at tan(0.35) and the bottom falls at tan(0.2). Each
            // pattern top point takes its model z as its y.
            EXPECT_TRUE(Close(a.z, 300 + a.x * std::tan(0.35), 300)) << k;
            EXPECT_TRUE(Close(m.List2->Item(k).z, 10 - a.x * std::tan(0.2), 300)) << k;
            EXPECT_TRUE(Close(p.List1->Item(k).y, a.z, 300)) << k;
        }
        // a straight side keeps its true length along both edges
        for (std::int32_t k : {segs + 2, n}) {
            for (const auto& lists : {std::make_pair(m.List1, p.List1), std::make_pair(m.List2, p.List2)}) {
                const double model = Dist(lists.first->Item(k - 1), lists.first->Item(k));
                EXPECT_TRUE(Close(model, 100));
                EXPECT_TRUE(Close(Dist(lists.second->Item(k - 1), lists.second->Item(k)), model));
            }
        }
        // straight-side generators: fold lines at the seam side always, at the first side
        // only for an even number of divisions
        EXPECT_EQ(m.List1->Item(n - 1).Flag, 1);
        EXPECT_EQ(m.List1->Item(n).Flag, 1);
        EXPECT_EQ(m.List1->Item(segs + 1).Flag, segs % 2 == 0 ? 1 : 0);
        EXPECT_EQ(m.List1->Item(segs + 2).Flag, segs % 2 == 0 ? 1 : 0);
    }

    // with JoinAngle 0 the top along the side x = +R is one height, R*tan above CPHeight1
    CRightCylinderOval c = Oval();
    // JoinAngle is left at its default here, so point 1 sits at azimuth 0. Points 50–51 are then
    // the ends of the last side at x = +40, and points 25–26 are the ends of the first side at x =
    // -40.
    c.ConstructModel();
    const CRuleSurf& m = *c.ModelSurface();
    EXPECT_TRUE(Close(m.List1->Item(50).z, 300 + 40 * std::tan(0.35), 300));
    EXPECT_TRUE(Close(m.List1->Item(51).z, 300 + 40 * std::tan(0.35), 300));
    EXPECT_TRUE(Close(m.List1->Item(25).z, 300 - 40 * std::tan(0.35), 300));
    EXPECT_TRUE(Close(m.List1->Item(26).z, 300 - 40 * std::tan(0.35), 300));
}

// With both cut angles 0, every top point develops to y 300 and every bottom point to y 10.
// Changing Dtype, Offset, CPAngle3, Rotation or Miscellaneous must change no coordinate, not even
// in the last bit.
TEST(RightCylinderOval, FlatCutsAndStoredOnlyMembers) {
    CRightCylinderOval flat = Oval();
    flat.CPAngle1 = flat.CPAngle2 = 0;
    flat.DevelopModel();
    for (const C3DPoint& p : *flat.PatternSurface()->List1) EXPECT_TRUE(Close(p.y, 300));
    for (const C3DPoint& p : *flat.PatternSurface()->List2) EXPECT_TRUE(Close(p.y, 10));

    CRightCylinderOval plain = Oval(), stored = Oval();
    stored.Dtype = 3;
    stored.Offset = 7;
    stored.CPAngle3 = 0.4;
    stored.Rotation = 1.1;
    stored.Miscellaneous = 2;
    plain.DevelopModel();
    stored.DevelopModel();
    for (std::int32_t k = 1; k <= 51; ++k) {
        EXPECT_EQ(stored.PatternSurface()->List1->Item(k).x, plain.PatternSurface()->List1->Item(k).x);
        EXPECT_EQ(stored.PatternSurface()->List1->Item(k).y, plain.PatternSurface()->List1->Item(k).y);
        EXPECT_EQ(stored.ModelSurface()->List2->Item(k).z, plain.ModelSurface()->List2->Item(k).z);
    }
    EXPECT_FALSE(stored.CenterPoint1);
    EXPECT_FALSE(stored.CenterPoint2);
    EXPECT_FALSE(stored.ModelSurfaceList());
    EXPECT_FALSE(stored.PatternSurfaceList());
}

// A half pattern keeps segs+2 = 26 generators: one half circle and the side that follows it,
// ending at x = 40*pi + 100 ≈ 225.66.
TEST(RightCylinderOval, HalfPatternDevelopsTheHalfModel) {
    CRightCylinderOval c = Oval();
    c.HalfPattern = true;
    c.DevelopModel();
    const CRuleSurf& m = *c.ModelSurface();
    const CRuleSurf& p = *c.PatternSurface();
    ASSERT_EQ(m.List1->Count(), 26);
    ExpectRulingsKept(m, p, 300);
    // half the perimeter: the first half circle and the straight side after it
    EXPECT_TRUE(Close(p.List1->Item(26).x, PI * 40 + 100));
}

TEST(RightCylinderOval, Laps) {
    CRightCylinderOval none = Oval();
    none.LapSize0 = none.LapSize1 = 8;
    none.DevelopModel();
    EXPECT_EQ(none.PatternSurface()->List1->Count(), 51);
    EXPECT_FALSE(none.PatternSurface()->LapList1);

    // With the default JoinType the lap sizes are ignored. JoinType 2 adds one tab point flagged
    // 8, LapSize1 = 8 beyond the girth, and fills LapList2 but not LapList1.
    CRightCylinderOval lapped = Oval();
    lapped.JoinType = 2;
    lapped.LapSize1 = 8;
    lapped.LapSize2 = 3;
    lapped.DevelopModel();
    const CRuleSurf& p = *lapped.PatternSurface();
    ASSERT_EQ(p.List1->Count(), 52);
    EXPECT_EQ(p.List1->Item(52).Flag, 8);
    EXPECT_TRUE(Close(p.List1->Item(52).x, 200 + 2 * PI * 40 + 8));
    EXPECT_FALSE(p.LapList1 && p.LapList1->Count() > 0);
    EXPECT_EQ(p.LapList2->Count(), 52);
}

// The count is 2*segs+3: segs 0 leaves nothing to divide, and 16383 gives 32769 points, beyond a
// 16-bit count. 16382 gives 32767 points, which is accepted below. Both ConstructModel and
// DevelopModel raise here, and neither replaces the stored surfaces.
TEST(RightCylinderOval, FailuresRaiseAndKeepThePreviousResults) {
    const std::vector<std::pair<std::int32_t, ErrorKind>> cases = {
        {0, ErrorKind::InvalidArgument},
        {16383, ErrorKind::Overflow},
    };
    for (const auto& [segs, kind] : cases) {
        SCOPED_TRACE(segs);
        CRightCylinderOval c = Oval();
        c.DevelopModel();
        const SurfPtr model = c.ModelSurface(), pattern = c.PatternSurface();
        c.segs = segs;
        for (int op = 0; op < 2; ++op) {
            try {
                op == 0 ? c.ConstructModel() : c.DevelopModel();
                ADD_FAILURE() << "no failure raised";
            } catch (const TessaroError& e) {
                EXPECT_EQ(e.kind(), kind) << e.what();
            }
            EXPECT_EQ(c.ModelSurface(), model);
            EXPECT_EQ(c.PatternSurface(), pattern);
            EXPECT_FALSE(c.CenterPoint1);
        }
    }
    // straight sides so long that the perimeter leaves the range of a double: no
    // infinite length may reach the pattern
    CRightCylinderOval huge = Oval();
    huge.DevelopModel();
    const SurfPtr before = huge.PatternSurface();
    // Two straight sides of 1e308 add up past the largest double.
    huge.OvalCenterDistance = 1e308;
    try {
        huge.DevelopModel();
        ADD_FAILURE() << "no failure raised";
    } catch (const TessaroError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow) << e.what();
    }
    EXPECT_EQ(huge.PatternSurface(), before);

    CRightCylinderOval ok = Oval(16382);
    EXPECT_NO_THROW(ok.ConstructModel());
    EXPECT_EQ(ok.ModelSurface()->List1->Count(), 2 * 16382 + 3);
}
