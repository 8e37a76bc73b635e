// The branch item by its properties: the intersection lies on both cylinders, the branch
// generators run parallel to its axis to a square end, the stretch-outs keep the
// generator lengths and the girths, the hole maps by arc length; the textbook example,
// flags, half patterns, mirror images and a tangent inlet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "items/cones_branches/Branch.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"

namespace branch_test {

using namespace tessaro;

namespace {

// Relative tolerance used by Close; scaled below by the size of the values compared.
constexpr double kRel = 1e-9;

::testing::AssertionResult Close(double actual, double expected, double scale = 1.0) {
    // The tolerance is kRel times the largest of |expected|, |actual| and scale, so scale sets a
    // floor for values near zero. For example, expected 0 and actual 1e-7 pass with scale 1e3
    // (tolerance 1e-6) but fail with the default scale 1 (tolerance 1e-9).
    const double tol = kRel * std::max({std::fabs(expected), std::fabs(actual), scale});
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                         << std::fabs(actual - expected);
}

// Euclidean distance in three dimensions, used for generator lengths of the model and the
// stretch-out.
double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// An absent list counts as finite, so surfaces without lap lists or a third list pass on what they
// do have.
bool AllFinite(const PointsPtr& l) {
    if (!l) return true;
    for (const C3DPoint& p : *l)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

// Every list of the surface must be finite; of the reference point only x and y are checked, and a
// missing one passes.
bool AllFinite(const CRuleSurf& s) {
    return AllFinite(s.List1) && AllFinite(s.List2) && AllFinite(s.List3) && AllFinite(s.LapList1) &&
           AllFinite(s.LapList2) && (!s.RefPoint || (std::isfinite(s.RefPoint->x) && std::isfinite(s.RefPoint->y)));
}

// The textbook example: branch 100 square onto a trunk 200, branch length 300, the
// intersection 400 above the trunk's bottom, trunk 1000 long.
CBranch Example(std::int32_t segs = 4) {
    // Branch and trunk pairs are set equal, so the hole in the trunk is cut by the same pair of
    // radii as the branch end: branch radius 50 (the 100 square) on trunk radius 100 (the 200).
    CBranch b;
    b.BranchRadiusPipeA = b.TrunkRadiusPipeA = 50;
    b.BranchRadiusPipeB = b.TrunkRadiusPipeB = 100;
    b.AxialAngle = 1.570796326794895;
    b.LengthPipeA = 300;
    b.LengthToIP = 400;
    b.LengthPipeB = 1000;
    b.segs = segs;
    return b;
}

// One branch layout. rb and Rb are the branch radius and the trunk radius the branch is cut to; rt
// and Rt are the pair the hole in the trunk is cut with, which differ only in the set-in case.
struct Geometry {
    const char* name;
    double angle;   // radians
    double offset;
    double rb, Rb;  // branch pair
    double rt, Rt;  // hole pair
};

// Built once. In the last case the offset 60 equals Rb - rb = 100 - 40, so the branch touches the
// trunk's wall on one side.
const std::vector<Geometry>& Geometries() {
    static const std::vector<Geometry> cases = {
        {"square, centred", 1.570796326794895, 0, 50, 100, 50, 100},
        {"square, offset", 1.570796326794895, 30, 50, 100, 50, 100},
        {"60 degrees, centred", PI / 3, 0, 40, 120, 40, 120},
        {"45 degrees, offset, set-in pairs", PI / 4, -25, 40, 118, 42, 120},
        {"30 degrees, offset to the touch", PI / 6, 60, 40, 100, 40, 100},
    };
    return cases;
}

// Branch length 500, intersection at 600, trunk 1500. With the default 12 divisions each full
// curve has 2·12 + 1 = 25 points, which the tests below expect.
CBranch Make(const Geometry& g, std::int32_t segs = 12) {
    CBranch b;
    b.AxialAngle = g.angle;
    b.Offset = g.offset;
    b.BranchRadiusPipeA = g.rb;
    b.BranchRadiusPipeB = g.Rb;
    b.TrunkRadiusPipeA = g.rt;
    b.TrunkRadiusPipeB = g.Rt;
    b.LengthPipeA = 500;
    b.LengthToIP = 600;
    b.LengthPipeB = 1500;
    b.segs = segs;
    return b;
}

// Distance of p from the line through c with the unit direction d.
double FromLine(const C3DPoint& p, const C3DPoint& c, const C3DPoint& d) {
    const double vx = p.x - c.x, vy = p.y - c.y, vz = p.z - c.z;
    const double cx = vy * d.z - vz * d.y, cy = vz * d.x - vx * d.z, cz = vx * d.y - vy * d.x;
    return std::sqrt(cx * cx + cy * cy + cz * cz);
}

}  // namespace

// ConstructModel alone gives two model surfaces, item 1 the branch and item 2 the trunk, and sets
// neither single model nor pattern surface. Lists are indexed from 1.
TEST(Branch, TextbookExampleModel) {
    CBranch b = Example();
    b.ConstructModel();
    const CRuleSurfs& list = *b.ModelSurfaceList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(b.ModelSurface());
    EXPECT_FALSE(b.PatternSurface());
    // The branch's List2 is the intersection curve reversed.
    const C3DPoints& curve = *list.Item(1).List2;
    ASSERT_EQ(curve.Count(), 9);
    // The first half of the curve before reversal. Point 0 is on the trunk (radius 100) at the
    // branch's top, z = 400 + 50; point 2 has y = 50, the branch radius, and x = √(100² − 50²) =
    // 86.6025.
    const double expected[5][3] = {
        {100, 0, 450}, {93.5414, 35.3553, 435.3553}, {86.6025, 50, 400}, {93.5414, 35.3553, 364.6447}, {100, 0, 350}};
    // With 4 divisions: 1 at the ends and halfway, 5 at the quarter points between them.
    const int flags[9] = {1, 0, 5, 0, 1, 0, 5, 0, 1};
    for (int i = 0; i < 5; ++i) {
        const C3DPoint& p = curve.Item(9 - i);
        EXPECT_NEAR(p.x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(p.y, expected[i][1], 1e-4) << i;
        EXPECT_NEAR(p.z, expected[i][2], 1e-4) << i;
    }
    // Item(10 - i) reads the reversed list back in its original order.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(curve.Item(10 - i).Flag, flags[i - 1]) << i;
    // The end circle in x = 300 about (300, 0, 400), its flags without the quarter marks.
    for (const C3DPoint& e : *list.Item(1).List1) {
        EXPECT_NEAR(e.x, 300, 1e-9);
        EXPECT_NEAR(std::hypot(e.y, e.z - 400), 50, 1e-9);
        EXPECT_LE(e.Flag, 1);
    }
    // The trunk from z = 0 to z = 1000, its seam at the angle pi.
    const CRuleSurf& trunk = list.Item(2);
    for (const C3DPoint& p : *trunk.List1) EXPECT_NEAR(p.z, 1000, 1e-9);
    for (const C3DPoint& p : *trunk.List2) EXPECT_NEAR(p.z, 0, 1e-9);
    // The seam at pi puts the trunk's first top point at (-100, 0).
    EXPECT_NEAR(trunk.List1->Item(1).x, -100, 1e-9);
    EXPECT_NEAR(trunk.List1->Item(1).y, 0, 1e-9);
    // Here the shift is minus the height of the intersection, 400.
    EXPECT_NEAR(b.ZShift(), -400, 1e-9);
}

// Miscellaneous picks the piece developed: 2 the branch, 1 the trunk; 0 and 3 give an empty
// pattern list.
TEST(Branch, TextbookExamplePatterns) {
    CBranch b = Example();
    b.Miscellaneous = 2;
    b.DevelopModel();
    ASSERT_EQ(b.PatternSurfaceList()->Count(), 1);
    const CRuleSurf& branch = b.PatternSurfaceList()->Item(1);
    // Generator lengths are 300 minus the curve's x: 300 − 100 = 200, 300 − 93.5414 = 206.4586,
    // 300 − 86.6025 = 213.3975.
    const double lengths[9] = {200, 206.4586, 213.3975, 206.4586, 200, 206.4586, 213.3975, 206.4586, 200};
    for (int i = 1; i <= 9; ++i) {
        // The girth 2π·50 = 314.1593 in 8 equal steps of 39.2699.
        EXPECT_NEAR(branch.List1->Item(i).x, (i - 1) * 39.2699, 1e-4) << i;
        EXPECT_NEAR(branch.List1->Item(i).y, lengths[i - 1], 1e-4) << i;
        // The pattern's List2 lies on y = 0 with List1 at the generator length above each point.
        EXPECT_EQ(branch.List2->Item(i).y, 0) << i;
        EXPECT_EQ(branch.List2->Item(i).x, branch.List1->Item(i).x) << i;
    }
    EXPECT_NEAR(branch.List1->Item(9).x, 314.1593, 1e-4);
    EXPECT_FALSE(branch.RefPoint);

    b.Miscellaneous = 1;
    b.DevelopModel();
    const CRuleSurf& trunk = b.PatternSurfaceList()->Item(1);
    // Trunk girth 2π·100 = 628.3185; its top edge at the trunk length 1000.
    EXPECT_TRUE(Close(trunk.List1->Item(9).x, 628.318530717958));
    for (const C3DPoint& p : *trunk.List1) EXPECT_TRUE(Close(p.y, 1000));
    // With the seam at pi, plan angle 0 falls at half the girth, 314.1593; the hole's first point
    // is the curve's top, z = 450.
    EXPECT_NEAR(trunk.List3->Item(1).x, 314.1593, 1e-4);
    EXPECT_NEAR(trunk.List3->Item(1).y, 450, 1e-4);
    // theta = pi/2 is the 7th point of the reversed hole.
    EXPECT_NEAR(trunk.List3->Item(7).x, 366.5191, 1e-4);
    // That point is (86.6025, 50, 400), at plan angle asin(50/100) = π/6, so x = 314.1593 +
    // 100·0.5236 = 366.5191.
    EXPECT_NEAR(trunk.List3->Item(7).y, 400, 1e-4);
    ASSERT_TRUE(trunk.RefPoint);
    EXPECT_TRUE(trunk.RefPointDisplay);
    EXPECT_NEAR(trunk.RefPoint->x, 314.1593, 1e-4);
    // The reference point sits at half the girth and at the intersection's height 400.
    EXPECT_NEAR(trunk.RefPoint->y, 400, 1e-9);

    b.Miscellaneous = 0;
    b.DevelopModel();
    EXPECT_EQ(b.PatternSurfaceList()->Count(), 0);
    b.Miscellaneous = 3;
    b.DevelopModel();
    EXPECT_EQ(b.PatternSurfaceList()->Count(), 0);
}

// Every branch point is checked against two cylinders: radius Rb about the z axis, and radius rb
// about the line through axisB along dir, the branch's direction.
TEST(Branch, IntersectionLiesOnBothCylindersAndTheBranchIsSquareEnded) {
    for (const Geometry& g : Geometries()) {
        SCOPED_TRACE(g.name);
        CBranch b = Make(g);
        b.ConstructModel();
        const CRuleSurf& branch = b.ModelSurfaceList()->Item(1);
        const CRuleSurf& trunk = b.ModelSurfaceList()->Item(2);
        const C3DPoint dir(std::sin(g.angle), 0, -std::cos(g.angle));
        const double pierce = 600 - g.Rt / std::tan(g.angle);
        const C3DPoint axisB(g.Rb * std::cos(std::asin(g.offset / g.Rb)), g.offset, pierce);
        const C3DPoint axisT(g.Rt * std::cos(std::asin(g.offset / g.Rt)), g.offset, pierce);
        const std::int32_t n = branch.List1->Count();
        // 2·12 + 1 points.
        ASSERT_EQ(n, 25);
        const C3DPoint& e1 = branch.List1->Item(1);
        for (std::int32_t i = 1; i <= n; ++i) {
            const C3DPoint& p = branch.List2->Item(i);
            const C3DPoint& e = branch.List1->Item(i);
            EXPECT_TRUE(Close(std::hypot(p.x, p.y), g.Rb, 1e3)) << i;
            EXPECT_TRUE(Close(FromLine(p, axisB, dir), g.rb, 1e3)) << i;
            // the generator runs along the axis, the end lies in a plane square to it
            const double len = Dist(p, e);
            EXPECT_TRUE(Close((e.x - p.x) / len, dir.x)) << i;
            EXPECT_NEAR(e.y - p.y, 0, 1e-9) << i;
            EXPECT_TRUE(Close((e.z - p.z) / len, dir.z, 1.0)) << i;
            // The end points' offsets from the first end point are square to dir, so the whole end
            // lies in one plane square to the branch.
            EXPECT_NEAR((e.x - e1.x) * dir.x + (e.z - e1.z) * dir.z, 0, 1e-9) << i;
            EXPECT_TRUE(Close(FromLine(e, axisB, dir), g.rb, 1e3)) << i;
            // The hole points lie on the trunk (radius Rt) and on the cylinder of radius rt about
            // the hole pair's axis.
            const C3DPoint& h = trunk.List3->Item(i);
            EXPECT_TRUE(Close(std::hypot(h.x, h.y), g.Rt, 1e3)) << i;
            EXPECT_TRUE(Close(FromLine(h, axisT, dir), g.rt, 1e3)) << i;
        }
        // the end centre sits on the axis at x = LengthPipeA sin A
        const C3DPoint& opposite = branch.List1->Item(13);
        EXPECT_TRUE(Close((e1.x + opposite.x) / 2, 500 * std::sin(g.angle), 1e3));
        // The trunk runs from z = 0 to its length 1500.
        for (const C3DPoint& p : *trunk.List1) EXPECT_TRUE(Close(p.z, 1500, 1e3));
        for (const C3DPoint& p : *trunk.List2) EXPECT_NEAR(p.z, 0, 1e-9);
    }
}

TEST(Branch, StretchOutsKeepGeneratorsAndGirths) {
    for (const Geometry& g : Geometries()) {
        SCOPED_TRACE(g.name);
        CBranch b = Make(g);
        b.Miscellaneous = 2;
        b.DevelopModel();
        const CRuleSurf& model = b.ModelSurfaceList()->Item(1);
        const CRuleSurf& branch = b.PatternSurfaceList()->Item(1);
        const std::int32_t n = branch.List1->Count();
        ASSERT_EQ(n, 25);
        for (std::int32_t i = 1; i <= n; ++i) {
            // Each pattern generator keeps its model length, and the pattern's List1 takes the
            // flags of the model's List2.
            EXPECT_TRUE(Close(Dist(branch.List1->Item(i), branch.List2->Item(i)),
                              Dist(model.List1->Item(i), model.List2->Item(i)), 1e3))
                << i;
            EXPECT_EQ(branch.List2->Item(i).y, 0);
            EXPECT_EQ(branch.List1->Item(i).Flag, model.List2->Item(i).Flag);
        }
        // The branch stretch-out spans the full girth 2π·rb.
        EXPECT_TRUE(Close(branch.List1->Item(n).x, TWO_PI * g.rb, 1e3));

        b.Miscellaneous = 1;
        b.DevelopModel();
        const CRuleSurf& trunkModel = b.ModelSurfaceList()->Item(2);
        const CRuleSurf& trunk = b.PatternSurfaceList()->Item(1);
        ASSERT_EQ(trunk.List3->Count(), 25);
        EXPECT_TRUE(Close(trunk.List1->Item(n).x, TWO_PI * g.Rt, 1e3));
        for (std::int32_t i = 1; i <= n; ++i) {
            EXPECT_TRUE(Close(trunk.List1->Item(i).y, 1500, 1e3));
            EXPECT_EQ(trunk.List2->Item(i).y, 0);
            // Flattening keeps each hole point's height: pattern y equals model z.
            EXPECT_TRUE(Close(trunk.List3->Item(i).y, trunkModel.List3->Item(i).z, 1e3));
        }
        // the hole maps by arc length: x differences are R times plan-angle differences
        for (std::int32_t i = 2; i <= n; ++i) {
            const C3DPoint& a = trunkModel.List3->Item(i - 1);
            const C3DPoint& c = trunkModel.List3->Item(i);
            const double da = std::atan2(c.y, c.x) - std::atan2(a.y, a.x);
            // Δx = Rt·Δφ, φ being the plan angle from atan2.
            EXPECT_TRUE(Close(trunk.List3->Item(i).x - trunk.List3->Item(i - 1).x, g.Rt * da, 1e3)) << i;
        }
        EXPECT_TRUE(Close(trunk.RefPoint->x, trunk.List3->Item(1).x, 1e3));
        // The reference point's height is 600 − Rt/tan A, the same height used for the branch axis
        // above.
        EXPECT_TRUE(Close(trunk.RefPoint->y, 600 - g.Rt / std::tan(g.angle), 1e3));
        EXPECT_TRUE(AllFinite(trunk));
    }
}

// Six divisions give 13 points, so item 13 ends the girth.
TEST(Branch, GirthOnTheMeanOrAroundTheWall) {
    CBranch b = Example(6);
    b.TemplateType = 1;
    b.BranchThickness = 4;
    b.TrunkThickness = 6;
    b.Miscellaneous = 2;
    b.DevelopModel();
    // TemplateType 1 with thickness takes the girth on the mean wall: branch 2π·(50 + 4/2) =
    // 2π·52.
    EXPECT_TRUE(Close(b.PatternSurfaceList()->Item(1).List1->Item(13).x, TWO_PI * 52));
    b.Miscellaneous = 1;
    b.DevelopModel();
    // Trunk 2π·(100 + 6/2) = 2π·103; with thickness 0 the girth falls back to the radius 100.
    EXPECT_TRUE(Close(b.PatternSurfaceList()->Item(1).List1->Item(13).x, TWO_PI * 103));
    b.BranchThickness = b.TrunkThickness = 0;
    b.DevelopModel();
    EXPECT_TRUE(Close(b.PatternSurfaceList()->Item(1).List1->Item(13).x, TWO_PI * 100));
}

TEST(Branch, QuarterFlagsOnTheIntersectionCurve) {
    struct Case {
        std::int32_t segs;
        std::vector<int> flags;  // of the curve before reversal
    } cases[] = {
        {3, {1, 4, 1, 0, 5, 0, 1}},
        {4, {1, 0, 5, 0, 1, 0, 5, 0, 1}},
    };
    // The same flags must appear on the model curve, the trunk's hole and the pattern's List2,
    // each read in reverse.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segs);
        CBranch b = Example(c.segs);
        b.Miscellaneous = 2;
        b.DevelopModel();
        const C3DPoints& curve = *b.ModelSurfaceList()->Item(1).List2;
        const C3DPoints& hole = *b.ModelSurfaceList()->Item(2).List3;
        const C3DPoints& pattern = *b.PatternSurfaceList()->Item(1).List2;
        const auto n = static_cast<std::int32_t>(c.flags.size());
        ASSERT_EQ(curve.Count(), n);
        for (std::int32_t i = 1; i <= n; ++i) {
            EXPECT_EQ(curve.Item(n + 1 - i).Flag, c.flags[static_cast<size_t>(i - 1)]) << i;
            EXPECT_EQ(hole.Item(n + 1 - i).Flag, c.flags[static_cast<size_t>(i - 1)]) << i;
            EXPECT_EQ(pattern.Item(n + 1 - i).Flag, c.flags[static_cast<size_t>(i - 1)]) << i;
        }
    }
}

// Case 2 is 60 degrees with rb 40 and Rt 120; a half pattern has 12 + 1 = 13 points and every
// model List2 point has y ≤ 0.
TEST(Branch, HalfPatternKeepsTheHalfOnTheNegativeSide) {
    CBranch b = Make(Geometries()[2]);
    b.HalfPattern = true;
    for (std::int16_t piece : {1, 2}) {
        SCOPED_TRACE(piece);
        b.Miscellaneous = piece;
        b.DevelopModel();
        for (const CRuleSurf& s : *b.ModelSurfaceList()) {
            EXPECT_EQ(s.List1->Count(), 13);
            EXPECT_EQ(s.List2->Count(), 13);
            if (s.List3) {
                EXPECT_EQ(s.List3->Count(), 13);
            }
            for (const C3DPoint& p : *s.List2) EXPECT_LE(p.y, 1e-9);
        }
        const CRuleSurf& p = b.PatternSurfaceList()->Item(1);
        EXPECT_EQ(p.List1->Count(), 13);
        EXPECT_EQ(p.List2->Count(), 13);
        // Half girth: trunk (piece 1) 2π·120 / 2, branch (piece 2) 2π·40 / 2.
        const double girth = TWO_PI * (piece == 1 ? 120 : 40);
        EXPECT_TRUE(Close(p.List1->Item(13).x, girth / 2, 1e3));
        if (piece == 1) {
            EXPECT_EQ(p.List3->Count(), 13);
        }
    }
}

TEST(Branch, OppositeOffsetsGiveMirrorImages) {
    // Case 3 has offset −25, so plus keeps −25 and minus gets +25.
    Geometry g = Geometries()[3];
    CBranch plus = Make(g);
    g.offset = -g.offset;
    CBranch minus = Make(g);
    plus.Miscellaneous = minus.Miscellaneous = 1;
    plus.DevelopModel();
    minus.DevelopModel();
    // point i of one matches point n + 1 - i of the other: the parameter runs the other way
    auto mirrored = [](const C3DPoints& p, const C3DPoints& q) {
        const std::int32_t n = p.Count();
        ASSERT_EQ(q.Count(), n);
        for (std::int32_t i = 1; i <= n; ++i) {
            const C3DPoint& a = p.Item(i);
            const C3DPoint& b = q.Item(n + 1 - i);
            EXPECT_TRUE(Close(a.x, b.x, 1e3)) << i;
            EXPECT_TRUE(Close(a.y, -b.y, 1e3)) << i;
            EXPECT_TRUE(Close(a.z, b.z, 1e3)) << i;
        }
    };
    // Model ends, curves and holes mirror in y with their order reversed.
    mirrored(*plus.ModelSurfaceList()->Item(1).List1, *minus.ModelSurfaceList()->Item(1).List1);
    mirrored(*plus.ModelSurfaceList()->Item(1).List2, *minus.ModelSurfaceList()->Item(1).List2);
    mirrored(*plus.ModelSurfaceList()->Item(2).List3, *minus.ModelSurfaceList()->Item(2).List3);
    // the hole in the trunk pattern mirrors about the centre line x = girth / 2
    const C3DPoints& hp = *plus.PatternSurfaceList()->Item(1).List3;
    const C3DPoints& hm = *minus.PatternSurfaceList()->Item(1).List3;
    // Girth 2π·120 ≈ 753.98. The closing check puts plus's top hole point 120·asin(−25/120) ≈
    // −25.18 from the centre line.
    const double girth = TWO_PI * g.Rt;
    const std::int32_t n = hp.Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        EXPECT_TRUE(Close(hp.Item(i).x - girth / 2, girth / 2 - hm.Item(n + 1 - i).x, 1e3)) << i;
        EXPECT_TRUE(Close(hp.Item(i).y, hm.Item(n + 1 - i).y, 1e3)) << i;
    }
    // a positive offset moves the hole's top point to a larger x by a0 / 2pi of the girth
    EXPECT_TRUE(Close(hp.Item(1).x - girth / 2, std::asin(-25.0 / 120) / TWO_PI * girth, 1e3));
}

TEST(Branch, JoinAngleAndDtypeChangeNothingAndLapsFollowJoinType) {
    // JoinAngle and Dtype are set only on b; the pattern x values must match a's exactly.
    CBranch a = Example(6), b = Example(6);
    b.JoinAngle = 1.2;
    b.Dtype = 1;
    b.LapSize0 = b.LapSize1 = b.LapSize2 = 10;
    a.Miscellaneous = b.Miscellaneous = 1;
    a.DevelopModel();
    b.DevelopModel();
    const CRuleSurf& pa = a.PatternSurfaceList()->Item(1);
    const CRuleSurf& pb = b.PatternSurfaceList()->Item(1);
    ASSERT_EQ(pa.List1->Count(), pb.List1->Count());
    for (std::int32_t i = 1; i <= pa.List1->Count(); ++i) {
        EXPECT_EQ(pa.List1->Item(i).x, pb.List1->Item(i).x);
        EXPECT_EQ(pa.List3->Item(i).x, pb.List3->Item(i).x);
    }
    // Lap sizes alone add no laps while JoinType is 0.
    EXPECT_FALSE(pb.LapList1);
    b.JoinType = 1;
    b.DevelopModel();
    const CRuleSurf& lapped = b.PatternSurfaceList()->Item(1);
    EXPECT_TRUE(lapped.LapList1);
    // With JoinType 1 the trunk's List1 gains one point over the 13, while the hole keeps 13.
    EXPECT_EQ(lapped.List1->Count(), 14);
    ASSERT_TRUE(lapped.List3);
    EXPECT_EQ(lapped.List3->Count(), 13);
}

TEST(Branch, TangentInletDevelopsBothPieces) {
    // A cyclone inlet 35.8 on a body 201.6: the inlet touches the body's wall.
    for (double angle : {1.570796326794895, DegToRad(60)}) {
        SCOPED_TRACE(angle);
        CBranch b;
        b.BranchRadiusPipeA = b.TrunkRadiusPipeA = 35.8 / 2;
        b.BranchRadiusPipeB = b.TrunkRadiusPipeB = 201.6 / 2;
        // Offset R − r puts the inlet against the body's wall, as in the touching case of
        // Geometries.
        b.Offset = b.BranchRadiusPipeB - b.BranchRadiusPipeA;
        b.AxialAngle = angle;
        b.LengthPipeA = 300;
        b.LengthToIP = 500;
        b.LengthPipeB = 1000;
        for (std::int32_t segs : {4, 12, 24, 36}) {
            b.segs = segs;
            for (std::int16_t piece : {1, 2}) {
                b.Miscellaneous = piece;
                // Each division count and piece must develop without throwing and with only finite
                // coordinates.
                ASSERT_NO_THROW(b.DevelopModel()) << segs;
                ASSERT_EQ(b.PatternSurfaceList()->Count(), 1);
                EXPECT_TRUE(AllFinite(b.PatternSurfaceList()->Item(1)));
                for (const CRuleSurf& s : *b.ModelSurfaceList()) EXPECT_TRUE(AllFinite(s));
            }
        }
    }
}

TEST(Branch, APairThatMissesTheTrunkIsRefused) {
    CBranch b = Example();
    // 50.01 + 50 = 100.01 exceeds the trunk radius 100.
    b.Offset = 50.01;  // |Offset| + r clearly beyond R
    b.Miscellaneous = 2;
    EXPECT_THROW(b.DevelopModel(), TessaroError);
    b.Offset = 0;
    b.segs = 0;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    // Both 0 and 16384 divisions are refused by ConstructModel itself.
    b.segs = 16384;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
}

// A development that fails leaves no pattern of the dimensions before it: the list is
// emptied before the model is built, whatever stops the development.
TEST(Branch, AFailedDevelopmentLeavesNoOldPattern) {
    struct Failure {
        const char* what;
        // Captureless lambdas below convert to this plain function pointer.
        void (*spoil)(CBranch&);
    };
    const std::vector<Failure> failures = {
        {"branch pair misses the trunk", [](CBranch& b) { b.Offset = 50.01; }},
        {"hole pair misses the trunk", [](CBranch& b) { b.TrunkRadiusPipeA = 120; }},
        {"axial angle 0", [](CBranch& b) { b.AxialAngle = 0; }},
        {"no divisions", [](CBranch& b) { b.segs = 0; }},
        {"too many divisions", [](CBranch& b) { b.segs = 16384; }},
    };
    for (const Failure& f : failures) {
        for (std::int16_t piece : {1, 2}) {
            SCOPED_TRACE(std::string(f.what) + (piece == 1 ? ", trunk" : ", branch"));
            CBranch b = Example();
            b.Miscellaneous = piece;
            b.DevelopModel();
            // Kept to compare with the list after the failure.
            const SurfsPtr before = b.PatternSurfaceList();
            ASSERT_TRUE(before);
            ASSERT_EQ(before->Count(), 1);
            f.spoil(b);
            EXPECT_THROW(b.DevelopModel(), TessaroError);
            ASSERT_TRUE(b.PatternSurfaceList());
            // A different, empty list shows the old one was replaced rather than left holding the
            // earlier pattern.
            EXPECT_NE(b.PatternSurfaceList(), before);
            EXPECT_EQ(b.PatternSurfaceList()->Count(), 0);
        }
    }
}

}  // namespace branch_test
