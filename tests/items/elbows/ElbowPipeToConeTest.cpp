// The cone-and-pipe elbow: the cone's side touches the sphere of the pipe's radius about
// the meeting point of the axes, both pieces end on one joint plane, the pipe-to-cone
// orientation is the cone-to-pipe model turned, each pattern keeps its rulings, the seam
// lap in both orientations, and the values the geometry cannot take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/elbows/ElbowPipeToCone.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace elbow_pipe_to_cone_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

const char* const kConeToPipe = "Cone to Pipe Elbow";
const char* const kPipeToCone = "Pipe to Cone Elbow";

CElbowPipeToCone Item(double R, double r, double L1, double P, const char* category = kConeToPipe,
                      double L2 = 150, double join = 0, std::int32_t segs = 12) {
    CElbowPipeToCone e;
    e.Category = category;
    e.ConeRad = R;
    e.PipeRad = r;
    e.Length1 = L1;
    e.Length2 = L2;
    e.PipeAngle = P;
    e.JoinAngle = join;
    e.segs = segs;
    return e;
}

// The seam joined with a lap: laps 7, 10 (the seam's) and 7.
void WithSeamLap(CElbowPipeToCone& e) {
    e.JoinType = 1;
    e.LapSize0 = 7;
    e.LapSize1 = 10;
    e.LapSize2 = 7;
}

struct Shape {
    double R, r, L1, P;
};
// Narrow and wide pipes, both sides, right and obtuse angles.
const Shape kShapes[] = {
    {100, 60, 150, HALF_PI}, {100, 60, 150, -HALF_PI}, {60, 100, 150, -HALF_PI}, {60, 100, 150, HALF_PI},
    {100, 40, 300, 2.2},     {100, 40, 300, -2.6},     {80, 79, 120, 1.8},       {150, 20, 90, HALF_PI},
};

std::string Trace(const Shape& s) {
    return "R " + std::to_string(s.R) + " r " + std::to_string(s.r) + " L1 " + std::to_string(s.L1) + " P " +
           std::to_string(s.P);
}

// Distance of p from the line through a with the unit direction u.
double FromLine(const C3DPoint& p, const C3DPoint& a, double ux, double uy, double uz) {
    const double dx = p.x - a.x, dy = p.y - a.y, dz = p.z - a.z;
    return std::sqrt(std::pow(dy * uz - dz * uy, 2) + std::pow(dz * ux - dx * uz, 2) + std::pow(dx * uy - dy * ux, 2));
}

}  // namespace

TEST(ElbowPipeToConeGeometry, AnchorValues) {
    CElbowPipeToCone e = Item(100, 60, 150, HALF_PI);
    e.ConstructModel();
    EXPECT_NEAR(e.ConeHalfAngle(), 0.248710, 5e-7);
    EXPECT_NEAR(e.ConeApexHeight(), 393.75, 1e-9);
    EXPECT_NEAR(e.JointAngle(), 0.769774, 5e-7);
    EXPECT_NEAR(e.ConeCutHeight(), 164.769, 5e-4);
    EXPECT_NEAR(e.PipeCutAngle(), 0.801022, 5e-7);
    EXPECT_NEAR(e.PipeCutHeight(), 165.238, 5e-4);
    // The two crossings of the outlines lie on the joint plane.
    for (const auto& [x, z] : {std::pair{46.6666666667, 210.0}, std::pair{-77.1428571429, 90.0}})
        EXPECT_NEAR(e.ConeCutHeight() + x * std::tan(e.JointAngle()), z, 1e-6) << x;

    // The mirror side: only phi changes sign.
    CElbowPipeToCone m = Item(100, 60, 150, -HALF_PI);
    m.ConstructModel();
    EXPECT_EQ(m.ConeHalfAngle(), e.ConeHalfAngle());
    EXPECT_EQ(m.ConeApexHeight(), e.ConeApexHeight());
    EXPECT_NEAR(m.JointAngle(), -e.JointAngle(), 1e-12);
    EXPECT_NEAR(m.ConeCutHeight(), e.ConeCutHeight(), 1e-9);
    EXPECT_NEAR(m.PipeCutHeight(), e.PipeCutHeight(), 1e-9);

    // The pipe wider than the cone: the apex below the base.
    CElbowPipeToCone w = Item(60, 100, 150, -HALF_PI);
    w.ConstructModel();
    EXPECT_NEAR(w.ConeHalfAngle(), -0.286943, 5e-7);
    EXPECT_NEAR(w.ConeApexHeight(), -203.330, 5e-4);
    EXPECT_NEAR(w.JointAngle(), -0.764531, 5e-7);
    EXPECT_NEAR(w.ConeCutHeight(), 121.698, 5e-4);
    EXPECT_NEAR(w.PipeCutHeight(), 120.491, 5e-4);
}

// (H - L1) sin(theta) = r: the cone's side touches the sphere of radius r about the
// meeting point; theta takes the sign of R - r.
TEST(ElbowPipeToConeGeometry, ConeSideTouchesThePipeSphere) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Trace(s));
        CElbowPipeToCone e = Item(s.R, s.r, s.L1, s.P);
        e.ConstructModel();
        const double theta = e.ConeHalfAngle(), H = e.ConeApexHeight();
        EXPECT_TRUE(Close((H - s.L1) * std::sin(theta), s.r, s.r));
        EXPECT_TRUE(Close(H * std::tan(theta), s.R, s.R));
        EXPECT_EQ(theta < 0, s.r > s.R);
        // Every generator of the cone model runs through the apex and the base circle.
        const CRuleSurf& cone = e.ModelSurfaceList()->Item(1);
        for (std::int32_t k = 1; k <= cone.List2->Count(); ++k) {
            const C3DPoint& b = cone.List2->Item(k);
            EXPECT_NEAR(b.z, 0, 1e-9);
            EXPECT_TRUE(Close(std::hypot(b.x, b.y), s.R, s.R));
            const C3DPoint& t = cone.List1->Item(k);
            // t lies on the line from the apex through b
            const double len = std::sqrt(b.x * b.x + b.y * b.y + H * H);
            EXPECT_NEAR(FromLine(t, C3DPoint(0, 0, H), b.x / len, b.y / len, -H / len), 0, 1e-9 * s.L1);
        }
    }
}

// Both joint edges lie on z = hc + x tan(phi); the pipe's open end is the circle of radius
// r about C + L2 (-sin P, 0, -cos P), square to the pipe's axis, and every pipe point is r
// from that axis.
TEST(ElbowPipeToConeGeometry, BothPiecesEndOnTheJointPlane) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Trace(s));
        const double L2 = 2 * std::max(s.R, s.r) + 40;
        CElbowPipeToCone e = Item(s.R, s.r, s.L1, s.P, kConeToPipe, L2, 0.4);
        e.ConstructModel();
        const CRuleSurfs& list = *e.ModelSurfaceList();
        ASSERT_EQ(list.Count(), 2);
        const double hc = e.ConeCutHeight(), tphi = std::tan(e.JointAngle());
        const double scale = s.L1 + L2;
        for (const C3DPoint& p : *list.Item(1).List1) EXPECT_NEAR(p.z, hc + p.x * tphi, 1e-9 * scale);
        for (const C3DPoint& p : *list.Item(2).List2) EXPECT_NEAR(p.z, hc + p.x * tphi, 1e-9 * scale);

        const double ux = -std::sin(s.P), uz = -std::cos(s.P);
        const C3DPoint C(0, 0, s.L1);
        const C3DPoint end(L2 * ux, 0, s.L1 + L2 * uz);
        for (const PointsPtr& l : {list.Item(2).List1, list.Item(2).List2})
            for (const C3DPoint& p : *l) EXPECT_NEAR(FromLine(p, C, ux, 0, uz), s.r, 1e-9 * scale);
        for (const C3DPoint& p : *list.Item(2).List1) {
            EXPECT_NEAR((p.x - end.x) * ux + (p.z - end.z) * uz, 0, 1e-9 * scale);
            EXPECT_NEAR(Dist(p, end), s.r, 1e-9 * scale);
        }
        EXPECT_TRUE(NoNaN(list));
    }
}

// The pipe-to-cone model is the cone-to-pipe model turned by P about the line through C
// parallel to y (seams aside): the pipe stands on the z axis with its open end at
// (0, 0, L1 - L2), the cone's base centre at C + L1 (sin P, 0, -cos P).
TEST(ElbowPipeToConeGeometry, PipeToConeOrientation) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Trace(s));
        const double L1 = s.L1, L2 = 250;
        CElbowPipeToCone e = Item(s.R, s.r, L1, s.P, kPipeToCone, L2);
        e.ConstructModel();
        const CRuleSurfs& list = *e.ModelSurfaceList();
        const double scale = L1 + L2;
        for (const C3DPoint& p : *list.Item(2).List1) {
            EXPECT_NEAR(p.z, L1 - L2, 1e-9 * scale);
            EXPECT_NEAR(std::hypot(p.x, p.y), s.r, 1e-9 * scale);
        }
        for (const C3DPoint& p : *list.Item(2).List2) EXPECT_NEAR(std::hypot(p.x, p.y), s.r, 1e-9 * scale);
        const C3DPoint base(L1 * std::sin(s.P), 0, L1 - L1 * std::cos(s.P));
        for (const C3DPoint& p : *list.Item(1).List2) EXPECT_NEAR(Dist(p, base), s.R, 1e-9 * scale);

        // Cone seams: J in the pipe-to-cone frame equals J + pi in the cone-to-pipe one;
        // turning the cone-to-pipe model by P gives the same points.
        CElbowPipeToCone c = Item(s.R, s.r, L1, s.P, kConeToPipe, L2, -PI);
        c.ConstructModel();
        const CRuleSurfs& other = *c.ModelSurfaceList();
        for (std::int32_t piece = 1; piece <= 2; ++piece) {
            CRuleSurf turned = other.Item(piece);
            turned.Rotate(2, C3DPoint(0, 0, L1), s.P);
            for (std::int32_t k = 1; k <= turned.List1->Count(); ++k) {
                EXPECT_NEAR(Dist(turned.List1->Item(k), list.Item(piece).List1->Item(k)), 0, 1e-9 * scale);
                EXPECT_NEAR(Dist(turned.List2->Item(k), list.Item(piece).List2->Item(k)), 0, 1e-9 * scale);
            }
        }
    }
}

// One piece developed at a time; every ruling keeps its length, the cone's sector keeps
// each point's distance from the apex, the pipe's stretch-out the girth.
TEST(ElbowPipeToConePattern, EachPieceKeepsItsRulings) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Trace(s));
        for (const char* category : {kConeToPipe, kPipeToCone}) {
            SCOPED_TRACE(category);
            CElbowPipeToCone e = Item(s.R, s.r, s.L1, s.P, category, 300, 0.3);
            e.Miscellaneous = 1;
            e.DevelopModel();
            ASSERT_EQ(e.PatternSurfaceList()->Count(), 1);
            const CRuleSurf& sector = e.PatternSurfaceList()->Item(1);
            // the cone model, unturned: the cone-to-pipe orientation's first surface
            CElbowPipeToCone unturned = e;
            unturned.Category = kConeToPipe;
            unturned.JoinAngle = std::string(category) == kPipeToCone ? 0.3 - PI : 0.3;
            unturned.ConstructModel();
            const CRuleSurf& cone = unturned.ModelSurfaceList()->Item(1);
            ExpectRulingsKept(cone, sector, s.L1);
            const C3DPoint apex(0, 0, unturned.ConeApexHeight());
            for (std::int32_t k = 1; k <= cone.List1->Count(); ++k)
                EXPECT_TRUE(Close(Dist(sector.List2->Item(k), C3DPoint()), Dist(cone.List2->Item(k), apex), s.L1));
            ASSERT_TRUE(sector.RefPoint);
            EXPECT_EQ(Dist(*sector.RefPoint, C3DPoint()), 0);
            // the sector's angle is 2 pi R / slant height = 2 pi |sin theta|
            const C3DPoints& base = *sector.List2;
            const C3DPoint& first = base.Item(1);
            const C3DPoint& last = base.Item(base.Count());
            double swept = std::atan2(last.y, last.x) - std::atan2(first.y, first.x);
            if (swept < 0) swept += 2 * std::acos(-1.0);
            EXPECT_TRUE(Close(swept, TWO_PI * std::fabs(std::sin(unturned.ConeHalfAngle())), 1));
            EXPECT_TRUE(Close(swept, TWO_PI * s.R / std::hypot(s.R, unturned.ConeApexHeight()), 1));

            for (std::int16_t misc : {0, 2}) {
                e.Miscellaneous = misc;
                e.DevelopModel();
                ASSERT_EQ(e.PatternSurfaceList()->Count(), 1);
                const CRuleSurf& strip = e.PatternSurfaceList()->Item(1);
                const CRuleSurf& pipe = e.ModelSurfaceList()->Item(2);  // turned: lengths stay
                ExpectRulingsKept(pipe, strip, s.L1);
                const C3DPoints& l = *strip.List1;
                EXPECT_TRUE(Close(l.Item(l.Count()).x - l.Item(1).x, TWO_PI * s.r, s.r));
            }
        }
    }
}

// The pipe-to-cone patterns are the cone-to-pipe ones with both seams moved by pi.
TEST(ElbowPipeToConePattern, PipeToConeSeamsMovedByPi) {
    for (std::int16_t misc : {1, 2}) {
        CElbowPipeToCone a = Item(100, 60, 150, 2.0, kPipeToCone, 200, 0.5);
        CElbowPipeToCone b = Item(100, 60, 150, 2.0, kConeToPipe, 200, 0.5 - PI);
        a.Miscellaneous = b.Miscellaneous = misc;
        a.DevelopModel();
        b.DevelopModel();
        const CRuleSurf& p = a.PatternSurfaceList()->Item(1);
        const CRuleSurf& q = b.PatternSurfaceList()->Item(1);
        ASSERT_EQ(p.List1->Count(), q.List1->Count());
        for (std::int32_t k = 1; k <= p.List1->Count(); ++k) {
            EXPECT_NEAR(Dist(p.List1->Item(k), q.List1->Item(k)), 0, 1e-9 * 400) << misc << " " << k;
            EXPECT_NEAR(Dist(p.List2->Item(k), q.List2->Item(k)), 0, 1e-9 * 400) << misc << " " << k;
        }
    }
}

// Point counts and flags, full and half.
TEST(ElbowPipeToConePattern, CountsFlagsAndHalfPattern) {
    for (bool half : {false, true}) {
        CElbowPipeToCone e = Item(100, 60, 150, HALF_PI);
        e.HalfPattern = half;
        const std::int32_t n = half ? 13 : 25;
        e.ConstructModel();
        for (const CRuleSurf& s : *e.ModelSurfaceList()) {
            ASSERT_EQ(s.List1->Count(), n);
            ASSERT_EQ(s.List2->Count(), n);
            for (std::int32_t k = 1; k <= n; ++k) EXPECT_EQ(s.List1->Item(k).Flag, k % 2) << k;
        }
        for (std::int16_t misc : {1, 2}) {
            e.Miscellaneous = misc;
            e.DevelopModel();
            EXPECT_EQ(e.PatternSurfaceList()->Item(1).List1->Count(), n);
        }
    }
}

// Only the seam lap is handed on, and it acts on the cone in both orientations. It lies
// beyond the seam, away from the pattern, also on a cone whose apex is below its base
// (the pipe wider than the cone, as in every pipe-to-cone window).
TEST(ElbowPipeToConePattern, SeamLapBeyondTheSeamInBothOrientations) {
    const Shape shapes[] = {{100, 60, 150, HALF_PI}, {60, 100, 150, -HALF_PI}, {60, 100, 200, -2.2}};
    for (const Shape& shape : shapes)
        for (const char* category : {kConeToPipe, kPipeToCone})
            for (std::int16_t misc : {1, 2}) {
                SCOPED_TRACE(Trace(shape) + " " + category + " piece " + std::to_string(misc));
                ScopedScriptedMessages script;
                CElbowPipeToCone plain = Item(shape.R, shape.r, shape.L1, shape.P, category);
                plain.Miscellaneous = misc;
                plain.DevelopModel();
                const CRuleSurf bare = plain.PatternSurfaceList()->Item(1);
                const std::int32_t n = bare.List1->Count();

                CElbowPipeToCone lapped = plain;
                WithSeamLap(lapped);
                lapped.DevelopModel();
                const CRuleSurf& s = lapped.PatternSurfaceList()->Item(1);
                // the seam tab beyond the last ruling; the edges stay where they were
                ASSERT_EQ(s.List1->Count(), n + 1);
                ASSERT_EQ(s.List2->Count(), n + 1);
                for (std::int32_t k = 1; k <= n; ++k) {
                    EXPECT_NEAR(Dist(s.List1->Item(k), bare.List1->Item(k)), 0, 1e-9) << k;
                    EXPECT_NEAR(Dist(s.List2->Item(k), bare.List2->Item(k)), 0, 1e-9) << k;
                }
                // LapSize1 from the seam ruling, on the side away from the pattern
                const C3DPoint& a = bare.List1->Item(n);
                const C3DPoint& b = bare.List2->Item(n);
                const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
                auto side = [&](const C3DPoint& p) { return (dx * (p.y - a.y) - dy * (p.x - a.x)) / len; };
                const double inside = side(bare.List1->Item(n / 2 + 1));
                for (const PointsPtr& l : {s.List1, s.List2}) {
                    EXPECT_NEAR(std::fabs(side(l->Item(n + 1))), 10, 1e-9);
                    EXPECT_LT(side(l->Item(n + 1)) * inside, 0);
                    EXPECT_EQ(l->Item(n + 1).Flag, 8);
                }
                EXPECT_TRUE(script->shown.empty()) << script->Last();
            }
}

// A cone whose apex lies below its base warns, as the plain cone does, when the seam tab's
// corner on List1 stands back at a smaller angle about the apex than the last ruling: "Lap
// join along seam may be too large", once, and the pattern is still made.
TEST(ElbowPipeToConePattern, SeamLapTurnedBackWarns) {
    const struct {
        double P;
        bool warns;
    } cases[] = {{-HALF_PI, true}, {HALF_PI, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.P);
        ScopedScriptedMessages script;
        CElbowPipeToCone e = Item(60, 150, 150, c.P, kPipeToCone);
        e.Miscellaneous = 1;
        WithSeamLap(e);
        e.DevelopModel();
        ASSERT_LT(e.ConeHalfAngle(), 0);
        const CRuleSurf& s = e.PatternSurfaceList()->Item(1);
        const std::int32_t k = s.List1->Count();
        ASSERT_EQ(k, 26);  // the edge of 24 segments and the seam tab
        const C3DPoint apex(0, 0, 0);
        EXPECT_EQ(PlanAngle(apex, s.List1->Item(k)) < PlanAngle(apex, s.List1->Item(k - 1)), c.warns);
        if (c.warns) {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, "Lap join along seam may be too large");
            EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        } else {
            EXPECT_TRUE(script->shown.empty()) << script->Last();
        }
    }
}

// The values the geometry cannot take raise and leave the lists of the last operation that
// succeeded; nothing that is not finite reaches a surface.
TEST(ElbowPipeToConeFailures, RaiseAndKeepThePreviousLists) {
    CElbowPipeToCone e = Item(100, 60, 150, HALF_PI);
    e.Miscellaneous = 1;
    e.DevelopModel();
    const SurfsPtr model = e.ModelSurfaceList(), pattern = e.PatternSurfaceList();
    const double theta = e.ConeHalfAngle();

    // sin(P + theta) = 0 to the rounding of P + theta
    const double parallel = PI - theta;
    ASSERT_LT(std::fabs(std::sin(PI - (parallel + theta))), 1e-15);

    const struct {
        const char* name;
        double R, r, L1, P;
    } cases[] = {
        {"pipe radius above Hypot(R, L1)", 100, 181, 150, HALF_PI},
        {"pipe radius of the pipe-to-cone window's Length 1 of 1", 50, 100, 1, -HALF_PI},
        {"equal radii: theta 0", 100, 100, 150, HALF_PI},
        {"equal radii, other lengths", 37.5, 37.5, 0.3, -2.0},
        {"Length 1 of 0", 100, 60, 0, HALF_PI},
        {"pipe parallel to the cone's side", 100, 60, 150, parallel},
        {"P 0", 100, 60, 150, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e.ConeRad = c.R;
        e.PipeRad = c.r;
        e.Length1 = c.L1;
        e.PipeAngle = c.P;
        EXPECT_THROW(e.ConstructModel(), TessaroError);
        EXPECT_THROW(e.DevelopModel(), TessaroError);
        EXPECT_EQ(e.ModelSurfaceList(), model);
        EXPECT_EQ(e.PatternSurfaceList(), pattern);
        EXPECT_EQ(e.ConeHalfAngle(), theta);
    }
}

}  // namespace elbow_pipe_to_cone_test
