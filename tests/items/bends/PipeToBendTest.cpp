// The pipe to bend: thirteen bend pieces and the branch, the branch's rulings ending on
// the bend's torus, its stretch-out of true lengths, the side-point flags, and the
// failures that keep the previous lists.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "items/bends/PipeToBend.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Branch D 80 into a bend of D 120 on a centre line of 200, the branch axis 150 up and
// its free end 400 from the bend axis.
CPipeToBend Joint(std::int32_t segs = 24) {
    // The branch ring has 2 segs + 1 points, so the default 24 gives the 49 points checked below.
    CPipeToBend p;
    p.PipeRadius = 40;
    p.BendRadius = 60;
    p.BendCLRadius = 200;
    p.PipeCLHeight = 150;
    // The free end lies at x = -200 + 400 = 200, because the bend axis is the line x = -200, z =
    // 0.
    p.PipeLength = 400;
    p.segs = segs;
    return p;
}

}  // namespace

TEST(PipeToBend, BendPiecesThenTheBranchWithRulingsToTheTorus) {
    CPipeToBend p = Joint();
    p.ConstructModel();
    // ConstructModel fills only the model list, with no single surface and no pattern list.
    EXPECT_FALSE(p.ModelSurface());
    EXPECT_FALSE(p.PatternSurfaceList());
    const CRuleSurfs& model = *p.ModelSurfaceList();
    // Items 1 to 13 are the bend pieces from the inlet on, and item 14 is the branch.
    ASSERT_EQ(model.Count(), 14);
    // the bend: inlet flat in z = 0 about the origin, outlet flat in x = -200
    for (const C3DPoint& q : *model.Item(1).List2) EXPECT_TRUE(Close(q.z, 0, 200));
    for (const C3DPoint& q : *model.Item(13).List1) EXPECT_TRUE(Close(q.x, -200, 200));
    for (std::int32_t k = 1; k <= 13; ++k) EXPECT_EQ(model.Item(k).List1->Count(), 49);

    const CRuleSurf& branch = model.Item(14);
    ASSERT_EQ(branch.List1->Count(), 49);
    for (std::int32_t i = 1; i <= 49; ++i) {
        const C3DPoint &a = branch.List1->Item(i), &b = branch.List2->Item(i);
        // t runs from -pi/2 at i = 1 (the bottom of the branch, z = 110) in steps of pi/24 to
        // 3pi/2 at i = 49, so the ring closes on its first point.
        const double t = -HALF_PI + (i - 1) * PI / 24;
        EXPECT_TRUE(Close(a.x, 200, 200)) << i;
        EXPECT_TRUE(Close(a.y, 40 * std::cos(t), 200)) << i;
        EXPECT_TRUE(Close(a.z, 150 + 40 * std::sin(t), 200)) << i;
        // Each ruling runs along x only, so its torus end keeps the exact y and z of its free end.
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.z, a.z);
        // With radii 40 and 60 there are no side points, so the flags only alternate: odd points
        // 1, even points 0.
        EXPECT_EQ(a.Flag, i % 2);
        EXPECT_EQ(b.Flag, a.Flag);
        // on the outer half of the torus about the bend axis
        const double rho = std::hypot(b.x + 200, b.z);
        EXPECT_TRUE(Close((rho - 200) * (rho - 200) + b.y * b.y, 3600, 3600)) << i;
        // rho of at least 200 keeps each end on the outer half of the torus, the side facing the
        // free end.
        EXPECT_GE(rho, 200);
    }
    // the seam is the bottom ruling, the longest one
    EXPECT_TRUE(Close(branch.List2->Item(1).x, std::sqrt(260.0 * 260 - 110.0 * 110) - 200));
}

TEST(PipeToBend, ARulingAboveTheTorusEndsInTheOutletPlane) {
    // With segs 4 the ring has 9 points, and point 5 is t = -pi/2 + 4 · pi/4 = pi/2, the top.
    CPipeToBend p = Joint(4);
    p.PipeCLHeight = 220;  // the top of the branch (280) is above the torus (260 there)
    p.PipeRadius = 60;
    p.ConstructModel();
    const CRuleSurf& branch = p.ModelSurfaceList()->Item(14);
    const C3DPoint& top = branch.List2->Item(5);  // t = pi/2
    EXPECT_TRUE(Close(top.z, 280, 280));
    // A ruling that misses the torus stops exactly on the outlet plane.
    EXPECT_EQ(top.x, -200);
}

TEST(PipeToBend, StretchOutOfTrueLengths) {
    // The girth uses radius 40 for type 0 and 41.5 for type 1, which is 40 plus half the thickness
    // of 3.
    for (std::int16_t templateType : {0, 1}) {
        SCOPED_TRACE(templateType);
        CPipeToBend p = Joint();
        p.TemplateType = templateType;
        p.Thickness = 3;
        p.JoinAngle = 1.0;       // stored, not read
        p.Miscellaneous = 2;     // stored, not read
        // DevelopModel also builds the 14-item model list, but only the branch is developed into a
        // pattern.
        p.DevelopModel();
        EXPECT_FALSE(p.PatternSurface());
        ASSERT_EQ(p.PatternSurfaceList()->Count(), 1);
        ASSERT_EQ(p.ModelSurfaceList()->Count(), 14);
        const CRuleSurf& branch = p.ModelSurfaceList()->Item(14);
        const CRuleSurf& pattern = p.PatternSurfaceList()->Item(1);
        const double girth = TWO_PI * (templateType ? 41.5 : 40);
        for (std::int32_t i = 1; i <= 49; ++i) {
            const C3DPoint &a = pattern.List1->Item(i), &b = pattern.List2->Item(i);
            // The free edge is the stretch-out, 48 equal steps of girth/48 from the seam at 0 to
            // the whole girth at point 49.
            EXPECT_TRUE(Close(a.x, (i - 1) * girth / 48, 300)) << i;
            EXPECT_EQ(a.y, 0);
            EXPECT_EQ(b.x, a.x);
            // Each pattern ruling stands in y with the true length of the model ruling at the same
            // index.
            EXPECT_TRUE(Close(b.y, Dist(branch.List1->Item(i), branch.List2->Item(i)), 300)) << i;
            EXPECT_EQ(a.z, 0);
            EXPECT_EQ(b.z, 0);
            EXPECT_EQ(a.Flag, i % 2);
        }
        EXPECT_TRUE(Close(pattern.List1->Item(49).x, girth, 300));
    }
}

TEST(PipeToBend, SidePointsFlaggedOnlyForEqualRadii) {
    struct Case {
        const char* name;
        std::int32_t segs;
        double pipeRadius;
        // These are the index and flag of each side point. At segs 24, points 13 and 37 are t = 0
        // and t = pi, the sides at y = ±60. Their flag is 4 plus the usual alternating one, so 13
        // (odd) gets 5, and at segs 22 point 12 (even) gets 4.
        std::vector<std::pair<std::int32_t, std::int16_t>> corners;
    } cases[] = {
        {"equal radii, segs 24", 24, 60, {{13, 5}, {37, 5}}},
        {"equal radii, segs 22", 22, 60, {{12, 4}, {34, 4}}},
        {"radii a rounding apart", 24, 60 * (1 - 1e-15), {}},
        {"smaller branch", 24, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPipeToBend p = Joint(c.segs);
        p.PipeRadius = c.pipeRadius;
        p.ConstructModel();
        const CRuleSurf& branch = p.ModelSurfaceList()->Item(14);
        for (std::int32_t i = 1; i <= branch.List1->Count(); ++i) {
            // Every other point keeps its alternating flag, and both ends of a ruling must carry
            // the same flag.
            std::int16_t expected = static_cast<std::int16_t>(i % 2);
            for (const auto& [at, flag] : c.corners)
                if (at == i) expected = flag;
            EXPECT_EQ(branch.List1->Item(i).Flag, expected) << i;
            EXPECT_EQ(branch.List2->Item(i).Flag, expected) << i;
        }
    }
}

TEST(PipeToBend, HalfPatternHalvesBendAndBranch) {
    CPipeToBend p = Joint();
    // A half pattern also halves the bend pieces. Each has 25 points on the +y half (t from -pi/2
    // to pi/2), and the stretch-out is half the girth, pi · 40.
    p.HalfPattern = true;
    p.DevelopModel();
    const CRuleSurfs& model = *p.ModelSurfaceList();
    ASSERT_EQ(model.Count(), 14);
    for (const CRuleSurf& s : model) EXPECT_EQ(s.List1->Count(), 25);
    for (const C3DPoint& a : *model.Item(14).List1) EXPECT_GE(a.y, -1e-9);  // the +y half
    const CRuleSurf& pattern = p.PatternSurfaceList()->Item(1);
    ASSERT_EQ(pattern.List1->Count(), 25);
    EXPECT_TRUE(Close(pattern.List1->Item(25).x, PI * 40, 200));
}

TEST(PipeToBend, LapsOnlyWithAJoinType) {
    CPipeToBend p = Joint();
    p.DevelopModel();
    EXPECT_FALSE(p.PatternSurfaceList()->Item(1).LapList1);
    // Only a join type brings a lap; the same item developed without one has no lap list.
    p.JoinType = 1;
    p.LapSize1 = 10;
    p.DevelopModel();
    EXPECT_TRUE(p.PatternSurfaceList()->Item(1).LapList1);
}

TEST(PipeToBend, OutOfDomainRaisesAndKeepsThePreviousLists) {
    CPipeToBend p = Joint();
    p.DevelopModel();
    // SurfsPtr values are compared as pointers, so the checks below ask for the very same list
    // objects.
    const SurfsPtr model = p.ModelSurfaceList();
    const SurfsPtr pattern = p.PatternSurfaceList();
    struct Case {
        const char* name;
        void (*spoil)(CPipeToBend&);
    } cases[] = {
        {"both diameters 0", [](CPipeToBend& x) { x.PipeRadius = 0; x.BendRadius = 0; }},
        {"a branch wider than the bend", [](CPipeToBend& x) { x.PipeRadius = 61; }},
        {"a branch below the bend's axis plane", [](CPipeToBend& x) { x.PipeCLHeight = -300; }},
        {"segs 0", [](CPipeToBend& x) { x.segs = 0; }},
        {"segs past the 16-bit count", [](CPipeToBend& x) { x.segs = 16384; }},
    };
    // segs 16384 gives 2 · 16384 + 1 = 32769 points, which is past 32767, and a branch radius of
    // 61 is wider than the bend's 60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy starts out holding p's lists, and both failing calls must leave them in place.
        CPipeToBend spoilt = p;
        c.spoil(spoilt);
        EXPECT_THROW(spoilt.ConstructModel(), TessaroError);
        EXPECT_THROW(spoilt.DevelopModel(), TessaroError);
        EXPECT_EQ(spoilt.ModelSurfaceList(), model);
        EXPECT_EQ(spoilt.PatternSurfaceList(), pattern);
    }
}
