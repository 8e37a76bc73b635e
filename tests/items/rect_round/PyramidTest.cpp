// The pyramid item class: its model on the base and the cutting plane, the radial
// development about the apex, the refused half pattern, laps and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/rect_round/Pyramid.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace pyramid_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

const double kPi = std::acos(-1.0);

// Builds a pyramid from its side count, base radius, apex height, cutting-plane height, plane
// angle and seam angle, all angles in radians; every other member keeps its default.
CPyramid Pyramid(std::int16_t n, double R, double H, double cpHeight, double cpAngle, double joinAngle = 0) {
    CPyramid p;
    p.NoOfSides = n;
    p.BaseRad = R;
    p.ApexHeight = H;
    p.CPHeight = cpHeight;
    p.CPAngle = cpAngle;
    p.JoinAngle = joinAngle;
    return p;
}

// Each coordinate must match to an absolute 1e-9, so this is only used where the expected values
// are exact.
void ExpectPoint(const C3DPoint& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

// The plane lies at the apex height and is level, so every cut point collapses onto the apex; with
// seam 0 the corners start on +x and run anticlockwise, and the fifth point repeats the first to
// close the ring (n + 1 points).
TEST(Pyramid, SquarePyramidModelAndFan) {
    CPyramid p = Pyramid(4, 100, 100, 100, 0);
    p.DevelopModel();
    const CRuleSurf& m = *p.ModelSurface();
    ASSERT_EQ(m.List1->Count(), 5);
    ASSERT_EQ(m.List2->Count(), 5);
    const double corners[5][2] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}, {100, 0}};
    for (std::int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(m.List1->Item(i), 0, 0, 100);  // every cut point is the apex
        ExpectPoint(m.List2->Item(i), corners[i - 1][0], corners[i - 1][1], 0);
        EXPECT_EQ(m.List1->Item(i).Flag, 5);
        EXPECT_EQ(m.List2->Item(i).Flag, 5);
    }
    // With R equal to H the expected value is pi/4, which is atan(R / H) here.
    EXPECT_NEAR(p.ConeAngle(), kPi / 4, 1e-15);

    const CRuleSurf& f = *p.PatternSurface();
    ASSERT_EQ(f.List2->Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const C3DPoint& a = f.List1->Item(i);
        const C3DPoint& b = f.List2->Item(i);
        ExpectPoint(a, 0, 0, 0);
        // Each slant edge is hypot(100, 100) = 100√2 and each base side is 2·100·sin(45°) = 100√2,
        // so every face is equilateral with a 60° apex angle; corner i sits at 60·i degrees, so
        // even the first corner is one face angle off the x axis.
        const double angle = 60.0 * i * kPi / 180;
        ExpectPoint(b, 100 * std::sqrt(2.0) * std::cos(angle), 100 * std::sqrt(2.0) * std::sin(angle), 0);
        EXPECT_EQ(a.Flag, 5);
        EXPECT_EQ(b.Flag, 5);
        if (i > 1) {
            // Neighbouring pattern corners lie one base side apart, 100√2.
            EXPECT_TRUE(Close(Dist(b, f.List2->Item(i - 1)), 100 * std::sqrt(2.0)));
        }
    }
    // This item gives no reference point and no list of surfaces for either the model or the
    // pattern.
    EXPECT_FALSE(f.RefPoint);
    EXPECT_FALSE(p.ModelSurfaceList());
    EXPECT_FALSE(p.PatternSurfaceList());
}

// Cut points lie on the plane and on their lateral edges, and each pattern radius is
// the apex distance of its model point.
TEST(Pyramid, InclinedCutPointsLieOnThePlane) {
    // A positive plane angle makes the plane fall towards +x, and a negative one makes it rise;
    // the seam angle turns the first corner away from +x.
    struct Case {
        const char* name;
        std::int16_t n;
        double R, H, h, angle, join;
    } cases[] = {
        {"square, plane falling to +x", 4, 100, 200, 120, 0.3, 0},
        {"hexagon, plane rising to +x, seam 20 degrees", 6, 150, 300, 100, -0.25, 20 * kPi / 180},
        {"triangle, horizontal cut", 3, 80, 90, 30, 0, 1.0},
        {"dodecagon, steep plane", 12, 50, 400, 200, 1.2, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPyramid p = Pyramid(c.n, c.R, c.H, c.h, c.angle, c.join);
        p.DevelopModel();
        const CRuleSurf& m = *p.ModelSurface();
        const CRuleSurf& f = *p.PatternSurface();
        const C3DPoint apex(0, 0, c.H);
        ASSERT_EQ(m.List1->Count(), c.n + 1);
        for (std::int32_t i = 1; i <= c.n + 1; ++i) {
            SCOPED_TRACE(i);
            const C3DPoint& cut = m.List1->Item(i);
            const C3DPoint& corner = m.List2->Item(i);
            // Corner i lies at the seam angle plus (i - 1) steps of 2π/n, so i = n + 1 comes back
            // to the seam and closes the ring.
            const double theta = c.join + (i - 1) * 2 * kPi / c.n;
            EXPECT_TRUE(Close(corner.x, c.R * std::cos(theta), c.R));
            EXPECT_TRUE(Close(corner.y, c.R * std::sin(theta), c.R));
            EXPECT_TRUE(Close(corner.z, 0, c.H));
            // The cutting plane is z = h - x·tan(angle); for example, an angle of 0.3 lowers the
            // cut by about 0.31 for each unit of x.
            EXPECT_TRUE(Close(cut.z, c.h - cut.x * std::tan(c.angle), c.H));
            // on the edge from the apex to the corner
            EXPECT_TRUE(Close(Dist(apex, cut) + Dist(cut, corner), Dist(apex, corner), c.H));
            // The fan is developed about the apex at the origin, so each pattern radius equals the
            // 3-D distance from the apex.
            EXPECT_TRUE(Close(std::hypot(f.List1->Item(i).x, f.List1->Item(i).y), Dist(apex, cut), c.H));
            EXPECT_TRUE(Close(std::hypot(f.List2->Item(i).x, f.List2->Item(i).y), Dist(apex, corner), c.H));
        }
    }
    // a positive angle cuts lower on the +x side, and the edge there is longer on the pattern
    CPyramid p = Pyramid(4, 100, 200, 120, 0.3);
    p.DevelopModel();
    EXPECT_LT(p.ModelSurface()->List1->Item(1).z, p.ModelSurface()->List1->Item(3).z);
    const C3DPoint origin(0, 0, 0);
    EXPECT_GT(Dist(origin, p.PatternSurface()->List1->Item(1)), Dist(origin, p.PatternSurface()->List1->Item(3)));
}

// Every fold line keeps its 3-D length, neighbouring corners (and cut points) lie one
// model side (chord) apart, the fan starts one face angle from the x axis whatever the
// seam, and the two sides of the seam are equally long.
TEST(Pyramid, FanKeepsTheModelLengths) {
    struct Case {
        std::int16_t n;
        double R, H, h, angle, join;
    } cases[] = {{3, 100, 150, 60, 0.2, 0}, {5, 200, 100, 40, -0.1, 1.3}, {6, 100, 300, 300, 0, 0.7},
                 {12, 500, 800, 300, 0.4, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        CPyramid p = Pyramid(c.n, c.R, c.H, c.h, c.angle, c.join);
        p.DevelopModel();
        const CRuleSurf& m = *p.ModelSurface();
        const CRuleSurf& f = *p.PatternSurface();
        ExpectRulingsKept(m, f, c.H);
        // The base side is the chord 2R·sin(π/n); for n = 3 and R = 100 this is about 173.2.
        const double side = 2 * c.R * std::sin(kPi / c.n);
        for (std::int32_t i = 2; i <= c.n + 1; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Close(Dist(f.List2->Item(i - 1), f.List2->Item(i)), side, c.R));
            const double chord = Dist(m.List1->Item(i - 1), m.List1->Item(i));
            EXPECT_TRUE(Close(Dist(f.List1->Item(i - 1), f.List1->Item(i)), chord, c.R));
        }
        // This is the face angle at the apex: half a side, R·sin(π/n), over the slant edge
        // hypot(R, H), doubled; for R = H = 100 and n = 4 it gives 2·asin(0.5) = 60°, as in the
        // square case.
        const double delta = 2 * std::asin(c.R * std::sin(kPi / c.n) / std::hypot(c.R, c.H));
        // The first corner lands at this angle whatever the seam angle; the cases use seams of 1.3
        // and 3.0.
        EXPECT_TRUE(Close(std::atan2(f.List2->Item(1).y, f.List2->Item(1).x), delta));
        const double last = Dist(f.List1->Item(c.n + 1), f.List2->Item(c.n + 1));
        // The first and last rulings are the two sides of the seam, so they must have the same
        // length.
        EXPECT_TRUE(Close(Dist(f.List1->Item(1), f.List2->Item(1)), last, c.H));
    }
}

TEST(Pyramid, HalfPatternIsRefusedOnceWithMessage19) {
    for (bool develop : {false, true}) {
        SCOPED_TRACE(develop);
        // The scripted seam records every message shown while it is in scope.
        ScopedScriptedMessages script;
        CPyramid p = Pyramid(6, 100, 100, 50, 0.2);
        p.HalfPattern = true;
        develop ? p.DevelopModel() : p.ConstructModel();
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, "Half pattern not applicable to this item");
        EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        // The flag is cleared, so the later DevelopModel shows nothing more, and the full
        // six-sided pattern (7 points) is built anyway.
        EXPECT_FALSE(p.HalfPattern);
        EXPECT_EQ(p.ModelSurface()->List1->Count(), 7);
        if (develop) {
            EXPECT_EQ(p.PatternSurface()->List1->Count(), 7);
        }
        p.DevelopModel();
        EXPECT_EQ(script->shown.size(), 1u);
    }
}

TEST(Pyramid, LapsOnlyWhenTheJoinTypeIsAboveZero) {
    // Only a positive join type adds one pattern point (6 instead of 5) and the two lap lists.
    for (std::int16_t joinType : {-1, 0, 1}) {
        SCOPED_TRACE(joinType);
        CPyramid p = Pyramid(4, 100, 200, 100, 0);
        p.JoinType = joinType;
        p.LapSize0 = p.LapSize1 = p.LapSize2 = 10;
        p.DevelopModel();
        const CRuleSurf& f = *p.PatternSurface();
        EXPECT_EQ(f.List1->Count(), joinType > 0 ? 6 : 5);
        EXPECT_EQ(static_cast<bool>(f.LapList1), joinType > 0);
        EXPECT_EQ(static_cast<bool>(f.LapList2), joinType > 0);
    }
    // Dtype, segs and Miscellaneous change nothing
    CPyramid a = Pyramid(5, 100, 200, 120, 0.3);
    // The copy differs only in Dtype, segs and Miscellaneous; its five-sided pattern (6 points)
    // must match coordinate for coordinate.
    CPyramid b = a;
    b.Dtype = 3;
    b.segs = 77;
    b.Miscellaneous = 2;
    a.DevelopModel();
    b.DevelopModel();
    for (std::int32_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(a.PatternSurface()->List1->Item(i).x, b.PatternSurface()->List1->Item(i).x);
        EXPECT_EQ(a.PatternSurface()->List2->Item(i).y, b.PatternSurface()->List2->Item(i).y);
    }
}

// A failure raises and keeps the surfaces of the last build; the new surfaces are new
// objects every time.
TEST(Pyramid, FailuresRaiseAndKeepTheLastSurfaces) {
    CPyramid p = Pyramid(4, 100, 100, 50, 0);
    p.DevelopModel();
    // The pointers of the last good build are kept so that each failed build can be checked to
    // leave the same objects in place.
    const SurfPtr model = p.ModelSurface();
    const SurfPtr pattern = p.PatternSurface();
    struct Case {
        const char* name;
        std::function<void(CPyramid&)> spoil;
    } cases[] = {
        {"no sides", [](CPyramid& q) { q.NoOfSides = 0; }},
        {"apex height 0", [](CPyramid& q) { q.ApexHeight = 0; }},
        {"too many sides for the counter", [](CPyramid& q) { q.NoOfSides = 32767; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy starts out holding the same surface pointers as p.
        CPyramid q = p;
        c.spoil(q);
        EXPECT_THROW(q.DevelopModel(), TessaroError);
        EXPECT_EQ(q.ModelSurface(), model);
        EXPECT_EQ(q.PatternSurface(), pattern);
    }
    p.DevelopModel();
    // A rebuild with unchanged inputs still replaces the pattern object.
    EXPECT_NE(p.PatternSurface(), pattern);
}

}  // namespace pyramid_test
