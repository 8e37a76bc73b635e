// The pipe-to-cone item by its properties: the pipe ends just under the cone surface, the
// cone piece is the exact sector with its hole at the 3-D apex distances, the pipe piece
// a stretch-out of the generators; placements, Invert, half patterns, the hole that
// reaches the cone's seam and the failures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "items/cones_branches/PipeToCone.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

namespace pipe_to_cone_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The horizontal example: cone base radius 500, apex height 1000, cut at 600; pipe of
// radius 100 and length 800 whose axis lies at height 300.
CPipeToCone Horizontal() {
    CPipeToCone p;
    p.Dtype = 0;
    p.BaseRad = 500;
    p.ConeAngle = std::atan(0.5);
    p.CPHeight1 = 600;
    p.PipeRad = 100;
    p.PipeLength = 800;
    p.CenterDistance = 300;
    p.Offset = 0;
    p.segs = 6;
    return p;
}

// The cyclone's tangential inlet: cone base radius 500, apex height 2000, cut at 1500;
// inlet of radius 100 running out along -x at height 300, offset by f.
CPipeToCone Cyclone(double pipeRad = 100, double offset = 321.92235935955846) {
    CPipeToCone p;
    p.Dtype = 0;
    p.BaseRad = 500;
    p.ConeAngle = std::atan(0.25);
    p.CPHeight1 = 1500;
    p.PipeRad = pipeRad;
    p.PipeLength = -800;
    p.CenterDistance = 300;
    p.Offset = offset;
    p.Invert = true;
    p.segs = 6;
    return p;
}

// The tangential offset of an inlet of radius a at height e on the cyclone's cone.
double TangentialOffset(double a, double e = 300) {
    const double H = 2000, R = 500, alpha = std::atan(0.25);
    return (H - e) * R / H - a / std::cos(alpha);
}

double ConeHeight(const CPipeToCone& p, const C3DPoint& q) {
    return std::fabs(p.BaseRad - std::hypot(q.x, q.y)) * p.ApexHeight / p.BaseRad;
}

struct Axis {
    C3DPoint origin;
    double dx, dy, dz;  // unit direction towards the free end
};

// The pipe axis as placed: inner-end centre and direction of a positive pipe length.
Axis PipeAxis(const CPipeToCone& p) {
    switch (p.Dtype) {
        case 1: return {C3DPoint(p.CenterDistance, p.Offset, 0), 0, 0, 1};
        case 2: return {C3DPoint(0, p.Offset, p.CenterDistance), -std::sin(p.PipeAngle), 0, std::cos(p.PipeAngle)};
        default: return {C3DPoint(0, p.Offset, p.CenterDistance), 1, 0, 0};
    }
}

double DistanceFromAxis(const Axis& a, const C3DPoint& q) {
    const double vx = q.x - a.origin.x, vy = q.y - a.origin.y, vz = q.z - a.origin.z;
    const double along = vx * a.dx + vy * a.dy + vz * a.dz;
    return std::sqrt(std::max(0.0, vx * vx + vy * vy + vz * vz - along * along));
}

const CRuleSurf& ModelCone(const CPipeToCone& p) { return p.ModelSurfaceList()->Item(1); }
const CRuleSurf& ModelPipe(const CPipeToCone& p) { return p.ModelSurfaceList()->Item(2); }

// The developed piece of a pattern choice.
SurfPtr Develop(CPipeToCone& p, std::int16_t piece) {
    p.Miscellaneous = piece;
    p.DevelopModel();
    EXPECT_EQ(p.PatternSurfaceList()->Count(), 1);
    return p.PatternSurfaceList()->ItemPtr(1);
}

double Slant(const CPipeToCone& p) { return std::hypot(p.BaseRad, p.ApexHeight); }

void ExpectSamePoints(const C3DPoints& a, const C3DPoints& b, double tol) {
    ASSERT_EQ(a.Count(), b.Count());
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        EXPECT_NEAR(a.Item(i).x, b.Item(i).x, tol) << i;
        EXPECT_NEAR(a.Item(i).y, b.Item(i).y, tol) << i;
        EXPECT_NEAR(a.Item(i).z, b.Item(i).z, tol) << i;
        EXPECT_EQ(a.Item(i).Flag, b.Item(i).Flag) << i;
    }
}

// Every point of a developed hole lies within the sector of the cone piece.
void ExpectInsideSector(const CRuleSurf& pattern, const C3DPoints& hole, double tol = 1e-9) {
    const C3DPoint& first1 = pattern.List1->Item(1);
    const C3DPoint& first2 = pattern.List2->Item(1);
    const double d1 = std::hypot(first1.x, first1.y), d2 = std::hypot(first2.x, first2.y);
    const C3DPoint& last = pattern.List2->Item(pattern.List2->Count());
    const double opening = Azimuth(last) < 1e-9 ? TWO_PI : Azimuth(last);
    for (const C3DPoint& q : hole) {
        const double r = std::hypot(q.x, q.y);
        EXPECT_GE(r, d1 - tol);
        EXPECT_LE(r, d2 + tol);
        double a = Azimuth(q);
        if (a > TWO_PI - 1e-9) a = 0;
        EXPECT_GE(a, -tol);
        EXPECT_LE(a, opening + tol);
    }
}

}  // namespace

// ---- the model ---------------------------------------------------------------------------------

TEST(PipeToCone, EveryPipeGeneratorEndsJustUnderTheConeOnItsAxisCircle) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        double centre, offset, length, angle;
        bool cyclone = false;
        double pipeRad = 100;
    } cases[] = {
        {"horizontal", 0, 300, 0, 800, 0},
        {"horizontal, offset", 0, 300, 120, 800, 0},
        {"vertical", 1, 250, -60, 900, 0},
        {"angled 30 degrees", 2, 250, 40, 700, -std::acos(-1.0) / 3},
        {"angled 70 degrees", 2, 150, 0, 700, -0.34906585039886595},
        {"cyclone inlet", 0, 300, TangentialOffset(100), -800, 0, true, 100},
        {"wide cyclone inlet", 0, 300, TangentialOffset(240), -800, 0, true, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPipeToCone p = c.cyclone ? Cyclone(c.pipeRad, c.offset) : Horizontal();
        p.Invert = false;
        p.Dtype = c.dtype;
        p.CenterDistance = c.centre;
        p.Offset = c.offset;
        p.PipeLength = c.length;
        p.PipeAngle = c.angle;
        p.ConstructModel();
        EXPECT_DOUBLE_EQ(p.ApexHeight, 500 * std::tan(HALF_PI - p.ConeAngle));
        ASSERT_EQ(p.ModelSurfaceList()->Count(), 2);
        EXPECT_FALSE(p.ModelSurface());
        const CRuleSurf& pipe = ModelPipe(p);
        const Axis axis = PipeAxis(p);
        ASSERT_EQ(pipe.List2->Count(), 13);
        ASSERT_EQ(pipe.List1->Count(), 13);
        for (std::int32_t i = 1; i <= 13; ++i) {
            const C3DPoint& end = pipe.List2->Item(i);
            EXPECT_NEAR(DistanceFromAxis(axis, end), c.pipeRad, 1e-9) << i;
            const double under = ConeHeight(p, end) - end.z;
            EXPECT_GE(under, 0) << i;
            EXPECT_LT(under, 1e-4) << i;
            EXPECT_EQ(end.Flag, i & 1) << i;
            // the free end: on the axis circle, the pipe length along the axis
            const C3DPoint& free = pipe.List1->Item(i);
            EXPECT_NEAR(DistanceFromAxis(axis, free), c.pipeRad, 1e-9) << i;
            const double along = (free.x - axis.origin.x) * axis.dx + (free.y - axis.origin.y) * axis.dy +
                                 (free.z - axis.origin.z) * axis.dz;
            EXPECT_NEAR(along, c.length, 1e-9) << i;
        }
        // the hole is the intersection curve reversed
        const CRuleSurf& cone = ModelCone(p);
        ASSERT_EQ(cone.List3->Count(), 13);
        for (std::int32_t i = 1; i <= 13; ++i) {
            const C3DPoint& h = cone.List3->Item(14 - i);
            const C3DPoint& e = pipe.List2->Item(i);
            EXPECT_EQ(h.x, e.x);
            EXPECT_EQ(h.y, e.y);
            EXPECT_EQ(h.z, e.z);
        }
    }
}

TEST(PipeToCone, AnchorsOfTheHorizontalAndVerticalPipes) {
    CPipeToCone p = Horizontal();
    p.ConstructModel();
    const C3DPoint& bottom = ModelPipe(p).List2->Item(1);  // generator 1, the bottom one
    EXPECT_NEAR(bottom.x, 400, 1e-3);
    EXPECT_NEAR(bottom.y, 0, 1e-9);
    EXPECT_NEAR(bottom.z, 200, 1e-9);
    // the cone: its cut at 600 and its base circle, both from the seam at plan angle pi
    const CRuleSurf& cone = ModelCone(p);
    EXPECT_NEAR(cone.List1->Item(1).x, -200, 1e-9);
    EXPECT_NEAR(cone.List1->Item(1).z, 600, 1e-9);
    EXPECT_NEAR(cone.List2->Item(1).x, -500, 1e-9);
    EXPECT_NEAR(cone.List2->Item(1).z, 0, 1e-9);

    // a vertical pipe whose generator 1 runs up the cone axis meets the full cone at its
    // apex, above the cut and past the pipe's free end
    p.Dtype = 1;
    p.CenterDistance = 100;
    p.PipeLength = 400;
    p.ConstructModel();
    const C3DPoint& axial = ModelPipe(p).List2->Item(1);
    EXPECT_NEAR(axial.x, 0, 1e-9);
    EXPECT_NEAR(axial.y, 0, 1e-9);
    EXPECT_NEAR(axial.z, p.ApexHeight, 1e-4);
    EXPECT_LE(axial.z, p.ApexHeight);
}

TEST(PipeToCone, TheAngledPipeAtMinusHalfPiIsTheHorizontalOne) {
    CPipeToCone a = Horizontal();
    a.Offset = 75;
    a.ConstructModel();
    CPipeToCone b = a;
    b.Dtype = 2;
    b.PipeAngle = -1.570796326794895;
    b.ConstructModel();
    for (std::int32_t s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const CRuleSurf& x = a.ModelSurfaceList()->Item(s);
        const CRuleSurf& y = b.ModelSurfaceList()->Item(s);
        ExpectSamePoints(*x.List1, *y.List1, 1e-9);
        ExpectSamePoints(*x.List2, *y.List2, 1e-9);
    }
    ExpectSamePoints(*ModelCone(a).List3, *ModelCone(b).List3, 1e-9);
}

// ---- the developments ----------------------------------------------------------------------

TEST(PipeToCone, TheConePieceIsTheExactSectorWithTheHoleAtItsApexDistances) {
    struct Case {
        const char* name;
        CPipeToCone item;
    };
    std::vector<Case> cases = {{"horizontal", Horizontal()}, {"cyclone", Cyclone()}};
    {
        CPipeToCone v = Horizontal();
        v.Dtype = 1;
        v.CenterDistance = 300;
        v.Offset = 50;
        cases.push_back({"vertical", v});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPipeToCone& p = c.item;
        const SurfPtr pattern = Develop(p, 1);
        const double slant = Slant(p);
        const double d1 = (p.ApexHeight - p.CPHeight1) / std::cos(p.ConeAngle);
        const std::int32_t n = pattern->List1->Count();
        ASSERT_EQ(n, 13);
        for (std::int32_t i = 1; i <= n; ++i) {
            const C3DPoint& a = pattern->List1->Item(i);
            const C3DPoint& b = pattern->List2->Item(i);
            EXPECT_TRUE(Close(std::hypot(a.x, a.y), d1)) << i;
            EXPECT_TRUE(Close(std::hypot(b.x, b.y), slant)) << i;
            EXPECT_EQ(a.Flag, i % 2) << i;
            EXPECT_EQ(b.Flag, i % 2) << i;
            const double expected = (i - 1) * (TWO_PI / 12) * p.BaseRad / slant;
            EXPECT_NEAR(std::atan2(b.y, b.x) < -1e-12 ? std::atan2(b.y, b.x) + TWO_PI : std::atan2(b.y, b.x),
                        expected, 1e-9)
                << i;
        }
        EXPECT_NEAR(Azimuth(pattern->List2->Item(n)), TWO_PI * p.BaseRad / slant, 1e-9);
        ASSERT_TRUE(pattern->RefPoint);
        EXPECT_TRUE(pattern->RefPointDisplay);

        // the developed hole runs in the order of the intersection curve of the upright
        // model: each point at its 3-D distance from the apex
        CPipeToCone upright = p;
        upright.Invert = false;
        upright.ConstructModel();
        const C3DPoints& curve = *ModelPipe(upright).List2;
        const C3DPoint apex(0, 0, upright.ApexHeight);
        ASSERT_EQ(pattern->List3->Count(), curve.Count());
        for (std::int32_t i = 1; i <= curve.Count(); ++i) {
            const C3DPoint& q = pattern->List3->Item(i);
            EXPECT_TRUE(Close(std::hypot(q.x, q.y), Dist(apex, curve.Item(i)))) << i;
            EXPECT_EQ(q.z, 0);
            EXPECT_EQ(q.Flag, curve.Item(i).Flag) << i;
        }
        ExpectInsideSector(*pattern, *pattern->List3);
    }
}

TEST(PipeToCone, TheHoleKeepsItsPlanAnglesScaledFromTheSeam) {
    CPipeToCone p = Horizontal();
    p.Offset = -40;
    const SurfPtr pattern = Develop(p, 1);
    const C3DPoints& curve = *ModelPipe(p).List2;
    for (std::int32_t i = 1; i <= curve.Count(); ++i) {
        // plan angle measured from the seam generator at pi
        double a = Azimuth(curve.Item(i)) - std::acos(-1.0);
        if (a < 0) a += 2 * std::acos(-1.0);
        EXPECT_NEAR(Azimuth(pattern->List3->Item(i)), a * p.BaseRad / Slant(p), 1e-9) << i;
    }
}

TEST(PipeToCone, InvertDevelopsTheSameConeAndPipe) {
    CPipeToCone up = Cyclone();
    up.Invert = false;
    CPipeToCone down = Cyclone();
    down.ConstructModel();
    // the turned model: base circle at z = 0, the cut below it
    EXPECT_NEAR(ModelCone(down).List1->Item(1).z, -1500, 1e-9);
    EXPECT_NEAR(ModelCone(down).List2->Item(1).z, 0, 1e-9);
    for (std::int16_t piece : {1, 2}) {
        SCOPED_TRACE(piece);
        const SurfPtr a = Develop(up, piece);
        const SurfPtr b = Develop(down, piece);
        ExpectSamePoints(*a->List1, *b->List1, 1e-9);
        ExpectSamePoints(*a->List2, *b->List2, 1e-9);
        if (piece == 1) ExpectSamePoints(*a->List3, *b->List3, 1e-9);
    }
}

TEST(PipeToCone, TheCycloneExample) {
    CPipeToCone p = Cyclone();
    p.Invert = false;
    p.ConstructModel();
    EXPECT_DOUBLE_EQ(p.ApexHeight, 500 * std::tan(HALF_PI - std::atan(0.25)));
    // generator 4, the outermost, starts on the surface and ends a little further out
    const C3DPoint& outer = ModelPipe(p).List2->Item(4);
    EXPECT_NEAR(outer.x, -51.05, 0.01);
    EXPECT_NEAR(outer.y, 421.922, 0.001);
    EXPECT_NEAR(outer.z, 300, 1e-9);

    const SurfPtr pattern = Develop(p, 1);
    EXPECT_NEAR(std::hypot(pattern->List1->Item(1).x, pattern->List1->Item(1).y), 515.388, 1e-3);
    EXPECT_NEAR(std::hypot(pattern->List2->Item(1).x, pattern->List2->Item(1).y), 2061.553, 1e-3);
    EXPECT_NEAR(Azimuth(pattern->List2->Item(13)), 1.5239, 1e-4);
}

TEST(PipeToCone, ThePipePieceIsTheStretchOutOfItsGenerators) {
    for (bool half : {false, true}) {
        SCOPED_TRACE(half ? "half" : "full");
        CPipeToCone p = Horizontal();
        p.Offset = half ? 0 : 60;
        p.HalfPattern = half;
        const SurfPtr pattern = Develop(p, 2);
        const CRuleSurf& pipe = ModelPipe(p);
        const std::int32_t n = half ? 7 : 13;
        ASSERT_EQ(pattern->List1->Count(), n);
        ASSERT_EQ(pattern->List2->Count(), n);
        const double w = 100 * TWO_PI / 12;
        for (std::int32_t i = 1; i <= n; ++i) {
            const C3DPoint& top = pattern->List1->Item(i);
            const C3DPoint& bottom = pattern->List2->Item(i);
            EXPECT_TRUE(Close(top.x, (i - 1) * w, 1)) << i;
            EXPECT_EQ(bottom.x, top.x);
            EXPECT_EQ(bottom.y, 0);
            EXPECT_TRUE(Close(top.y, Dist(pipe.List1->Item(i), pipe.List2->Item(i)))) << i;
            EXPECT_EQ(top.Flag, i % 2);
            EXPECT_EQ(bottom.Flag, i % 2);
        }
        // the straight edge: the girth, or half of it
        EXPECT_TRUE(Close(pattern->List2->Item(n).x, (half ? 6 : 12) * w));
        EXPECT_FALSE(pattern->RefPoint);
    }
}

TEST(PipeToCone, HalfPatternsKeepHalfOfEverySurface) {
    CPipeToCone p = Horizontal();
    p.HalfPattern = true;
    p.ConstructModel();
    for (std::int32_t s = 1; s <= 2; ++s) {
        EXPECT_EQ(p.ModelSurfaceList()->Item(s).List1->Count(), 7);
        EXPECT_EQ(p.ModelSurfaceList()->Item(s).List2->Count(), 7);
    }
    // the hole's first half lies on the kept side of the cone (y <= 0)
    ASSERT_EQ(ModelCone(p).List3->Count(), 7);
    for (const C3DPoint& q : *ModelCone(p).List3) EXPECT_LE(q.y, 1e-9);
    const SurfPtr pattern = Develop(p, 1);
    EXPECT_EQ(pattern->List1->Count(), 7);
    EXPECT_EQ(pattern->List3->Count(), 7);
    ExpectInsideSector(*pattern, *pattern->List3);
}

// The vertical pipe's seam is at pi: the half cone carries the other end of the hole,
// the half that lies on its own side, and it develops inside the half sector.
TEST(PipeToCone, TheVerticalPipesHalfHoleLiesOnTheHalfCone) {
    CPipeToCone full = Horizontal();
    full.Dtype = 1;
    full.CenterDistance = 300;
    full.PipeLength = 500;
    full.ConstructModel();
    const C3DPoints& fullHole = *ModelCone(full).List3;

    CPipeToCone p = full;
    p.HalfPattern = true;
    p.ConstructModel();
    const C3DPoints& hole = *ModelCone(p).List3;
    ASSERT_EQ(hole.Count(), 7);
    for (std::int32_t i = 1; i <= 7; ++i) {
        EXPECT_LE(hole.Item(i).y, 1e-9) << i;
        EXPECT_EQ(hole.Item(i).x, fullHole.Item(6 + i).x) << i;
    }
    const SurfPtr pattern = Develop(p, 1);
    ASSERT_EQ(pattern->List3->Count(), 7);
    ExpectInsideSector(*pattern, *pattern->List3);
    // and the pipe keeps its half on the same side
    for (const C3DPoint& q : *ModelPipe(p).List2) EXPECT_LE(q.y, 1e-9);
}

TEST(PipeToCone, NoPieceForOtherChoices) {
    for (std::int16_t choice : {0, 3, -1}) {
        CPipeToCone p = Horizontal();
        p.Miscellaneous = choice;
        p.DevelopModel();
        ASSERT_TRUE(p.PatternSurfaceList());
        EXPECT_EQ(p.PatternSurfaceList()->Count(), 0) << choice;
        EXPECT_FALSE(p.PatternSurface());
        EXPECT_EQ(p.ModelSurfaceList()->Count(), 2);
    }
}

TEST(PipeToCone, LapsAreAddedWhenTheJoinIsLapped) {
    for (std::int16_t piece : {1, 2}) {
        CPipeToCone p = Horizontal();
        p.JoinType = 1;
        p.LapSize1 = 20;
        const SurfPtr pattern = Develop(p, piece);
        EXPECT_GT(pattern->List1->Count(), 13) << piece;  // the seam tab's points
        EXPECT_TRUE(pattern->LapList1) << piece;
    }
}

// ---- the hole across the seam ----------------------------------------------------------------

// A cyclone whose inlet is wider than half the cone's diameter at its depth: the inlet's
// inner side passes the cone axis, so its hole reaches the seam generator at plan angle pi.
TEST(PipeToCone, AHoleAcrossTheSeamDevelopsClosedInsideTheSector) {
    const double a = 240;  // 2a = 480 > 425, the cone's radius at the inlet's height
    CPipeToCone p = Cyclone(a, TangentialOffset(a));
    ASSERT_LT(p.Offset - a, 0);

    // the model's hole does cross the seam (plan angle pi: x < 0, y = 0)
    CPipeToCone upright = p;
    upright.Invert = false;
    upright.ConstructModel();
    bool below = false, above = false;
    for (const C3DPoint& q : *ModelCone(upright).List3) {
        if (q.x < 0 && q.y < 0) below = true;
        if (q.x < 0 && q.y > 0) above = true;
    }
    ASSERT_TRUE(below && above);

    const SurfPtr pattern = Develop(p, 1);
    const C3DPoints& hole = *pattern->List3;
    ASSERT_EQ(hole.Count(), 13);
    // closed, no chord across the sector, inside it, each point at its apex distance
    EXPECT_NEAR(hole.Item(1).x, hole.Item(13).x, 1e-6);
    EXPECT_NEAR(hole.Item(1).y, hole.Item(13).y, 1e-6);
    const C3DPoints& curve = *ModelPipe(upright).List2;
    const C3DPoint apex(0, 0, upright.ApexHeight);
    for (std::int32_t i = 1; i <= 13; ++i) {
        EXPECT_TRUE(Close(std::hypot(hole.Item(i).x, hole.Item(i).y), Dist(apex, curve.Item(i)))) << i;
        if (i > 1) {
            EXPECT_LT(Dist(hole.Item(i), hole.Item(i - 1)), 1.2 * Dist(curve.Item(i), curve.Item(i - 1)) + 1e-9)
                << i;
        }
    }
    ExpectInsideSector(*pattern, hole);
    // the sector's edges are the same as those of a cone without the hole moved
    const SurfPtr plain = Develop(upright, 1);
    ExpectSamePoints(*plain->List1, *pattern->List1, 1e-9);
    ExpectSamePoints(*plain->List2, *pattern->List2, 1e-9);
}

TEST(PipeToCone, AHoleRoundTheAxisCannotBeDeveloped) {
    // a vertical pipe about the cone axis
    CPipeToCone p = Horizontal();
    p.Dtype = 1;
    p.CenterDistance = 0;
    p.PipeRad = 100;
    p.PipeLength = 500;
    p.ConstructModel();  // the model itself is fine
    p.Miscellaneous = 1;
    EXPECT_THROW(p.DevelopModel(), TessaroError);
    p.Miscellaneous = 2;
    EXPECT_NO_THROW(p.DevelopModel());
}

// ---- one item developed again --------------------------------------------------------------

// The same item asked for its model again gets a model of its own, and one whose members
// have changed since gets the model of the changed item, as a new item would.
TEST(PipeToCone, AModelAskedForAgainFollowsEveryChangeOfTheItem) {
    struct Case {
        const char* name;
        void (*change)(CPipeToCone&);
    } cases[] = {
        {"nothing", [](CPipeToCone&) {}},
        {"segs", [](CPipeToCone& p) { p.segs = 7; }},
        {"placement", [](CPipeToCone& p) { p.Dtype = 1; }},
        {"pipe angle", [](CPipeToCone& p) { p.Dtype = 2, p.PipeAngle = -1.2; }},
        {"pipe radius", [](CPipeToCone& p) { p.PipeRad = 90; }},
        {"pipe length", [](CPipeToCone& p) { p.PipeLength = -800; }},
        {"centre distance", [](CPipeToCone& p) { p.CenterDistance = 310; }},
        {"offset", [](CPipeToCone& p) { p.Offset = 20; }},
        {"cut height", [](CPipeToCone& p) { p.CPHeight1 = 500; }},
        {"base radius", [](CPipeToCone& p) { p.BaseRad = 520; }},
        {"cone angle", [](CPipeToCone& p) { p.ConeAngle = std::atan(0.45); }},
        {"invert", [](CPipeToCone& p) { p.Invert = true; }},
        {"half pattern", [](CPipeToCone& p) { p.HalfPattern = true; }},
    };
    auto expectSameModels = [](const CPipeToCone& a, const CPipeToCone& b) {
        ASSERT_EQ(a.ModelSurfaceList()->Count(), b.ModelSurfaceList()->Count());
        for (std::int32_t i = 1; i <= a.ModelSurfaceList()->Count(); ++i) {
            const CRuleSurf &sa = a.ModelSurfaceList()->Item(i), &sb = b.ModelSurfaceList()->Item(i);
            ExpectSamePoints(*sa.List1, *sb.List1, 0);
            ExpectSamePoints(*sa.List2, *sb.List2, 0);
            ASSERT_EQ(!sa.List3, !sb.List3);
            if (sa.List3) ExpectSamePoints(*sa.List3, *sb.List3, 0);
        }
        EXPECT_EQ(a.ApexHeight, b.ApexHeight);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPipeToCone p = Horizontal();
        Develop(p, 1);
        // Spoiling a point of the model handed out spoils nothing of the next one.
        const SurfsPtr first = p.ModelSurfaceList();
        first->Item(2).List2->Item(1).x += 1000;
        first->Item(1).List3->Item(1).y += 1000;
        c.change(p);
        CPipeToCone fresh = Horizontal();
        c.change(fresh);
        for (std::int16_t piece : {2, 1}) {
            const SurfPtr again = Develop(p, piece);
            const SurfPtr anew = Develop(fresh, piece);
            EXPECT_NE(p.ModelSurfaceList(), first);
            expectSameModels(p, fresh);
            ExpectSamePoints(*again->List1, *anew->List1, 0);
            ExpectSamePoints(*again->List2, *anew->List2, 0);
        }
    }
}

// ---- failures --------------------------------------------------------------------------------

TEST(PipeToCone, ImpossibleMembersRaise) {
    struct Case {
        const char* name;
        void (*spoil)(CPipeToCone&);
    } cases[] = {
        {"no pipe length", [](CPipeToCone& p) { p.PipeLength = 0; }},
        {"no segments", [](CPipeToCone& p) { p.segs = 0; }},
        {"no base radius", [](CPipeToCone& p) { p.BaseRad = 0; }},
        {"not a number", [](CPipeToCone& p) { p.Offset = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPipeToCone p = Horizontal();
        p.ConstructModel();
        const SurfsPtr before = p.ModelSurfaceList();
        c.spoil(p);
        EXPECT_THROW(p.ConstructModel(), TessaroError);
        EXPECT_EQ(p.ModelSurfaceList(), before);  // the last model stays
        p.Miscellaneous = 1;
        EXPECT_THROW(p.DevelopModel(), TessaroError);
        EXPECT_EQ(p.PatternSurfaceList()->Count(), 0);
    }
    CPipeToCone fresh = Horizontal();
    EXPECT_THROW(fresh.DevelopB(), TessaroError);  // no model yet
}

}  // namespace pipe_to_cone_test
