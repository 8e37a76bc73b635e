/*
 * Tests of CRightCylinder, a round pipe of radius 50 and height 200 in 24 divisions, cut by top
 * and bottom planes. Dtype 3 or 5 adds a ridge on the top at x = Offset. The tests check the plain
 * rectangle, arc-length girth positions, cut heights, ridge generators, half patterns,
 * TemplateType wrap radius and laps. ConstructModel traps a failure into LastModelError, while
 * DevelopModel raises TessaroError. Neither one replaces the earlier model or pattern after a
 * failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "RoundItemChecks.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// D 100, H 200.
CRightCylinder Pipe() {
    CRightCylinder c;
    c.BaseRad = 50;
    c.CPHeight1 = 200;
    c.segs = 24;
    return c;
}

}  // namespace

TEST(RightCylinder, PlainPipeDevelopsToARectangle) {
    CRightCylinder c = Pipe();
    c.DevelopModel();
    const CRuleSurf& p = *c.PatternSurface();
    // 2*24+1 = 49 generators, each pi*50/24 ≈ 6.545 apart along the girth. Odd points carry fold
    // flag 1 and even points flag 0.
    ASSERT_EQ(p.List1->Count(), 49);
    for (std::int32_t i = 1; i <= 49; ++i) {
        const C3DPoint &a = p.List1->Item(i), &b = p.List2->Item(i);
        EXPECT_TRUE(Close(a.x, (i - 1) * PI * 50 / 24, 1.0)) << i;
        EXPECT_EQ(b.x, a.x) << i;
        EXPECT_EQ(a.y, 200) << i;
        EXPECT_EQ(b.y, 0) << i;
        EXPECT_EQ(a.Flag, i % 2) << i;
    }
    EXPECT_TRUE(Close(p.List1->Item(49).x, 2 * PI * 50));
    EXPECT_FALSE(p.RefPoint);
    EXPECT_FALSE(p.LapList1);
    ExpectRulingsKept(*c.ModelSurface(), p, 200);
    EXPECT_FALSE(c.PatternSurfaceList());
    EXPECT_FALSE(c.ModelSurfaceList());
}

TEST(RightCylinder, StretchOutFollowsTheGirthAndTheCutHeights) {
    struct Case {
        const char* name;
        std::function<void(CRightCylinder&)> set;
    };
    const std::vector<Case> cases = {
        {"tilted top, tilted and turned bottom, seam off zero",
         [](CRightCylinder& c) {
             c.CPAngle1 = 0.4;
             c.CPHeight2 = 20;
             c.CPAngle2 = 0.3;
             c.Rotation = 0.9;
             c.JoinAngle = 2.5;
         }},
        {"ridge, Dtype 3",
         [](CRightCylinder& c) {
             c.Dtype = 3;
             c.CPAngle1 = 0.5;
             c.CPAngle3 = 0.7;
             c.Offset = 12;
             c.CPHeight2 = -30;
         }},
        {"ridge, Dtype 5, offset on the far side",
         [](CRightCylinder& c) {
             c.Dtype = 5;
             c.CPAngle1 = 0.2;
             c.CPAngle3 = 0.6;
             c.Offset = -35;
         }},
        {"half pattern", [](CRightCylinder& c) {
             c.HalfPattern = true;
             c.CPAngle1 = 0.4;
         }},
        {"many divisions", [](CRightCylinder& c) {
             c.segs = 800;
             c.CPAngle1 = -0.6;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CRightCylinder c = Pipe();
        k.set(c);
        c.DevelopModel();
        const CRuleSurf& m = *c.ModelSurface();
        const CRuleSurf& p = *c.PatternSurface();
        ExpectRulingsKept(m, p, 200);
        // Pattern x is measured from the azimuth of the first generator, which sits at JoinAngle
        // or, for a ridge, at azimuth 0.
        const double seam = Azimuth(m.List1->Item(1));
        for (std::int32_t i = 1; i <= m.List1->Count(); ++i) {
            const C3DPoint &m1 = m.List1->Item(i), &m2 = m.List2->Item(i);
            const C3DPoint &p1 = p.List1->Item(i), &p2 = p.List2->Item(i);
            // Every generator stands vertical on the radius-50 circle: its bottom point has the
            // same x and y as its top.
            EXPECT_TRUE(Close(std::hypot(m1.x, m1.y), 50)) << i;
            EXPECT_TRUE(Close(m2.x, m1.x, 50)) << i;
            EXPECT_TRUE(Close(m2.y, m1.y, 50)) << i;
            // x is the arc along the girth from the seam; y the model height
            double turn = Azimuth(m1) - seam;
            // A negative turn wraps by 2pi. For example, with the seam at 2.5 a point at azimuth
            // 1.0 gives -1.5 + 2pi ≈ 4.78, so x ≈ 239.1. A zero turn after point 1 is the closing
            // point back at the seam, so it counts as the full 2pi.
            if (turn < 0 || (i > 1 && turn < 1e-9)) turn += 2 * std::acos(-1.0);
            if (i == 1) turn = 0;
            EXPECT_TRUE(Close(p1.x, 50 * turn, 50)) << i;
            EXPECT_EQ(p2.x, p1.x) << i;
            EXPECT_TRUE(Close(p1.y, m1.z, 200)) << i;
            EXPECT_TRUE(Close(p2.y, m2.z, 200)) << i;
        }
    }
}

// The top plane tilts along x at 0.4. Rotation pi/2 turns the bottom plane, so its height goes
// with cos(az + pi/2), which is 1 at az = 3pi/2. The lowest bottom point is therefore 20 -
// 50*tan(0.3) ≈ 4.53.
TEST(RightCylinder, CutHeightsFollowTheirPlanes) {
    CRightCylinder c = Pipe();
    c.CPAngle1 = 0.4;
    c.CPHeight2 = 20;
    c.CPAngle2 = 0.3;
    c.Rotation = HALF_PI;
    c.JoinAngle = 0;
    c.ConstructModel();
    const CRuleSurf& m = *c.ModelSurface();
    double lowest = 1e9, lowestAzimuth = 0;
    for (std::int32_t i = 1; i <= 49; ++i) {
        const C3DPoint &a = m.List1->Item(i), &b = m.List2->Item(i);
        const double az = (i - 1) * PI / 24;
        EXPECT_TRUE(Close(a.x, 50 * std::cos(az), 50)) << i;
        EXPECT_TRUE(Close(a.z, 200 + a.x * std::tan(0.4), 200)) << i;
        EXPECT_TRUE(Close(b.z, 20 - 50 * std::cos(az + HALF_PI) * std::tan(0.3), 200)) << i;
        if (b.z < lowest) lowest = b.z, lowestAzimuth = Azimuth(b);
    }
    // a bottom plane turned by pi/2 is lowest at azimuth 3pi/2
    EXPECT_TRUE(Close(lowestAzimuth, THREE_HALF_PI, 1.0));
    EXPECT_TRUE(Close(lowest, 20 - 50 * std::tan(0.3), 200));
}

// A ridge adds two generators flagged 5 to the 49, for 51 in all. They sit where x = Offset = 12,
// at azimuth acos(12/50) ≈ 1.329 and 2pi minus that ≈ 4.955. Their top is exactly CPHeight1, and
// their bottom point is flagged 1.
TEST(RightCylinder, RidgeRunsFromAzimuthZeroWithTwoRidgeGenerators) {
    for (std::int16_t dtype : {3, 5}) {
        SCOPED_TRACE(dtype);
        CRightCylinder c = Pipe();
        c.Dtype = dtype;
        c.JoinAngle = 1.0;  // not read by the ridge path
        c.CPAngle1 = 0.5;
        c.CPAngle3 = 0.7;
        c.Offset = 12;
        c.CPHeight2 = -30;
        c.ConstructModel();
        const CRuleSurf& m = *c.ModelSurface();
        ASSERT_EQ(m.List1->Count(), 51);
        EXPECT_EQ(m.List1->Item(1).y, 0);
        EXPECT_EQ(m.List1->Item(1).x, 50);
        std::vector<double> ridge;
        for (std::int32_t i = 1; i <= 51; ++i) {
            const C3DPoint &a = m.List1->Item(i), &b = m.List2->Item(i);
            EXPECT_EQ(b.z, -30) << i;
            if (a.Flag == 5) {
                ridge.push_back(Azimuth(a));
                EXPECT_EQ(a.z, 200);
                EXPECT_EQ(b.Flag, 1);
                EXPECT_TRUE(Close(a.x, 12, 50));
            } else {
                // Where x < 12 the top rises at tan(0.5) toward the ridge. Where x > 12 it falls
                // away at tan(0.7), so both faces meet at 200 on the ridge.
                const double tilt = a.x > 12 ? -0.7 : 0.5;
                EXPECT_TRUE(Close(a.z, 200 + (a.x - 12) * std::tan(tilt), 200)) << i;
                EXPECT_EQ(b.Flag, a.Flag) << i;
            }
        }
        ASSERT_EQ(ridge.size(), 2u);
        EXPECT_TRUE(Close(ridge[0], std::acos(12.0 / 50), 1.0));
        EXPECT_TRUE(Close(ridge[1], 2 * std::acos(-1.0) - std::acos(12.0 / 50), 1.0));
        EXPECT_EQ(m.List1->Item(51).Flag, 1);
    }

    // A ridge on the rim: its generator stands at azimuth 0 ahead of the first regular
    // one, which then counts as back at the seam: x = girth.
    CRightCylinder rim = Pipe();
    rim.Dtype = 3;
    rim.Offset = 50;
    rim.DevelopModel();
    const CRuleSurf& p = *rim.PatternSurface();
    ASSERT_EQ(p.List1->Count(), 51);
    EXPECT_EQ(p.List1->Item(1).Flag, 5);
    EXPECT_EQ(p.List1->Item(1).x, 0);
    EXPECT_TRUE(Close(p.List1->Item(2).x, TWO_PI * 50));
}

TEST(RightCylinder, DivisionsHalfPatternAndTemplateType) {
    // One division gives three generators: the seam at 0, the opposite side at L/2 ≈ 157.08 and
    // the seam again at L ≈ 314.16, flagged 1, 0, 1.
    CRightCylinder one = Pipe();
    one.segs = 1;
    one.JoinAngle = 0.3;
    one.DevelopModel();
    const CRuleSurf& p1 = *one.PatternSurface();
    ASSERT_EQ(p1.List1->Count(), 3);
    const double L = TWO_PI * 50;
    EXPECT_EQ(p1.List1->Item(1).x, 0);
    EXPECT_TRUE(Close(p1.List1->Item(2).x, L / 2));
    EXPECT_TRUE(Close(p1.List1->Item(3).x, L));
    EXPECT_EQ(p1.List1->Item(1).Flag, 1);
    EXPECT_EQ(p1.List1->Item(2).Flag, 0);
    EXPECT_EQ(p1.List1->Item(3).Flag, 1);

    // The half pattern keeps segs+1 = 25 generators and ends at half the girth.
    CRightCylinder half = Pipe();
    half.HalfPattern = true;
    half.DevelopModel();
    EXPECT_EQ(half.ModelSurface()->List1->Count(), 25);
    EXPECT_TRUE(Close(half.PatternSurface()->List1->Item(25).x, L / 2));

    struct Wrap {
        std::int16_t templateType;
        double girth;
    };
    // With Thickness 2, TemplateType 0 wraps on radius 50. Types 1 and 2 wrap on 51, giving a
    // girth of 102*pi ≈ 320.44.
    for (const Wrap& w : {Wrap{0, TWO_PI * 50}, Wrap{1, TWO_PI * 51}, Wrap{2, TWO_PI * 51}}) {
        CRightCylinder c = Pipe();
        c.Thickness = 2;
        c.TemplateType = w.templateType;
        c.DevelopModel();
        EXPECT_TRUE(Close(c.PatternSurface()->List1->Item(49).x, w.girth)) << w.templateType;
    }
}

TEST(RightCylinder, Laps) {
    CRightCylinder none = Pipe();
    none.LapSize0 = none.LapSize1 = none.LapSize2 = 5;
    none.DevelopModel();
    EXPECT_EQ(none.PatternSurface()->List1->Count(), 49);
    EXPECT_FALSE(none.PatternSurface()->LapList1);

    // JoinType 1 adds a tab point flagged 8 at girth + LapSize1 = 324.16 and turns the old last
    // point to flag 5. LapSize0 raises the top edge from 200 to 204 and LapSize2 lowers the bottom
    // from 0 to -6. LapList1 keeps the unlapped top at 200.
    CRightCylinder lapped = Pipe();
    lapped.JoinType = 1;
    lapped.LapSize0 = 4;
    lapped.LapSize1 = 10;
    lapped.LapSize2 = 6;
    lapped.DevelopModel();
    const CRuleSurf& p = *lapped.PatternSurface();
    ASSERT_EQ(p.List1->Count(), 50);
    EXPECT_EQ(p.List1->Item(50).Flag, 8);
    EXPECT_EQ(p.List1->Item(49).Flag, 5);
    // the tab lies beyond the girth; the edges move out along the rulings
    EXPECT_TRUE(Close(p.List1->Item(50).x, TWO_PI * 50 + 10));
    EXPECT_TRUE(Close(p.List1->Item(10).y, 204, 200));
    EXPECT_TRUE(Close(p.List2->Item(10).y, -6, 200));
    EXPECT_EQ(p.LapList1->Count(), 50);
    EXPECT_EQ(p.LapList1->Item(10).y, 200);
}

TEST(RightCylinder, FailedModelIsNeverDevelopedAsANewOne) {
    struct Case {
        const char* name;
        std::function<void(CRightCylinder&)> breakIt;
        ErrorKind kind;
    };
    // Each case breaks a developed pipe. ConstructModel keeps the old model and records the error,
    // and DevelopModel must then raise rather than develop that old model. An Offset of 60 lies
    // outside radius 50, and a ridge on radius 0 gives DivisionByZero.
    const std::vector<Case> cases = {
        {"no fold lines", [](CRightCylinder& c) { c.segs = 0; }, ErrorKind::InvalidArgument},
        {"more points than a 16-bit count", [](CRightCylinder& c) { c.segs = 16383; }, ErrorKind::Overflow},
        // far past the 16-bit count: refused before any room is made for the points
        {"a count far out of range", [](CRightCylinder& c) { c.segs = 2000000000; }, ErrorKind::Overflow},
        {"a count far out of range, ridge",
         [](CRightCylinder& c) {
             c.Dtype = 3;
             c.segs = 2000000000;
         },
         ErrorKind::Overflow},
        {"ridge beyond the rim",
         [](CRightCylinder& c) {
             c.Dtype = 5;
             c.Offset = 60;
         },
         ErrorKind::InvalidArgument},
        {"ridge on a pipe of no radius",
         [](CRightCylinder& c) {
             c.Dtype = 3;
             c.BaseRad = 0;
         },
         ErrorKind::DivisionByZero},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CRightCylinder c = Pipe();
        c.DevelopModel();
        const SurfPtr model = c.ModelSurface(), pattern = c.PatternSurface();
        k.breakIt(c);
        c.ConstructModel();  // traps the failure
        EXPECT_EQ(c.ModelSurface(), model);
        EXPECT_FALSE(c.LastModelError().empty());
        try {
            c.DevelopModel();
            ADD_FAILURE() << "no failure raised";
        } catch (const TessaroError& e) {
            EXPECT_EQ(e.kind(), k.kind) << e.what();
        }
        EXPECT_EQ(c.ModelSurface(), model);
        EXPECT_EQ(c.PatternSurface(), pattern);
    }

    // A default pipe fails its checks: no model is kept, and developing it raises and leaves no
    // pattern.
    CRightCylinder fresh;
    fresh.ConstructModel();
    EXPECT_FALSE(fresh.ModelSurface());
    EXPECT_THROW(fresh.DevelopModel(), TessaroError);
    EXPECT_FALSE(fresh.PatternSurface());

    // A model that builds leaves LastModelError empty, and setModelSurfaceList stores the given
    // list pointer as it is.
    CRightCylinder ok = Pipe();
    ok.ConstructModel();
    EXPECT_TRUE(ok.LastModelError().empty());
    auto list = std::make_shared<CRuleSurfs>();
    ok.setModelSurfaceList(list);
    EXPECT_EQ(ok.ModelSurfaceList(), list);
}
