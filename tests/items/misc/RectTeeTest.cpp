// Rectangular tee: the square tee's outline, area and turning sense; the angled tee's
// outline (closed, simple, every wall parallel to its centre line) over a range of angles
// and its congruence with the square tee at 90 degrees; the model of any other variant;
// no pattern; the window's reading of both variants.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/misc/RectTee.h"
#include "items/misc/RectTeeParams.h"
#include "kernel/Constants.h"

namespace rect_tee_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Absolute tolerance for the square tee's corner coordinates; the other checks pass their own
// tolerance, scaled to the size they compare.
constexpr double kTol = 1e-9;

// A plan point: the outline tests compare only x and y, because the lower outline lies at z 0.
struct XY {
    double x, y;
};

// Reads List1, the outline at z 0, from the built model. Call this only after ConstructModel,
// because the surface pointer is dereferenced without a check.
std::vector<XY> Outline(const CRectTee& t) {
    std::vector<XY> v;
    for (const C3DPoint& p : *t.ModelSurface()->List1) v.push_back({p.x, p.y});
    return v;
}

// Shoelace area of a closed outline (first point repeated last): negative when clockwise.
double SignedArea(const std::vector<XY>& o) {
    double a = 0;
    // The bound i + 1 < size stops at the closing pair, so the repeated first point closes the sum
    // without any wrap-around. An empty or one-point outline gives 0.
    for (size_t i = 0; i + 1 < o.size(); ++i) a += o[i].x * o[i + 1].y - o[i + 1].x * o[i].y;
    return a / 2;
}

// Square tee (Dtype 0). Only End1Depth takes the depth, and the example finds it again as the z of
// every List2 point.
CRectTee Square(double L1, double LL, double LR, double W1, double WL, double WR, double depth = 30) {
    CRectTee t;
    t.Dtype = 0;
    t.End1Length = L1;
    t.End2LeftLength = LL;
    t.End2RightLength = LR;
    t.End1PlanWidth = W1;
    t.End2LeftPlanWidth = WL;
    t.End2RightPlanWidth = WR;
    t.End1Depth = depth;
    return t;
}

// Both run parts get the same width W. The angle in degrees is stored as negated radians, as the
// reading test expects of box 12: 60 becomes -60·π/180.
CRectTee Angled(double L1, double LL, double LR, double W1, double W, double angleDeg) {
    CRectTee t;
    t.Dtype = 1;
    t.End1Length = L1;
    t.End2LeftLength = LL;
    t.End2RightLength = LR;
    t.End1PlanWidth = W1;
    t.End2LeftPlanWidth = W;
    t.End2RightPlanWidth = W;
    t.CenterLineAngle = -angleDeg * PI / 180;
    t.End1Depth = 25;
    return t;
}

// The z of the 2D cross product: positive when b turns counterclockwise from a.
double Cross(XY a, XY b) { return a.x * b.y - a.y * b.x; }
XY Sub(XY a, XY b) { return {a.x - b.x, a.y - b.y}; }

// True when the segments pq and rs cross or touch.
bool SegmentsMeet(XY p, XY q, XY r, XY s) {
    // d1 and d2 give the sides of r and s against the line pq, and d3 and d4 the sides of p and q
    // against rs. A product of at most 0 means the points are apart or on the line. Collinear
    // segments give all zeros and count as meeting even when apart.
    const double d1 = Cross(Sub(q, p), Sub(r, p)), d2 = Cross(Sub(q, p), Sub(s, p));
    const double d3 = Cross(Sub(s, r), Sub(p, r)), d4 = Cross(Sub(s, r), Sub(q, r));
    return d1 * d2 <= 0 && d3 * d4 <= 0;
}

TEST(RectTee, SquareTeeExample) {
    // The stem edges lie at y ±25. The run parts are measured back from the far wall at x = L1 =
    // 100, so the left part spans x 100-40 = 60 to 100 and the right part x 100-30 = 70 to 100.
    CRectTee t = Square(100, 120, 80, 50, 40, 30, 12);
    t.ConstructModel();
    const std::vector<XY> want = {{0, 25},    {60, 25},  {60, 120}, {100, 120}, {100, -80},
                                  {70, -80}, {70, -25}, {0, -25},  {0, 25}};
    const SurfPtr m = t.ModelSurface();
    ASSERT_EQ(m->List1->Count(), 9);
    ASSERT_EQ(m->List2->Count(), 9);
    for (int i = 1; i <= 9; ++i) {
        const C3DPoint& p = m->List1->Item(i);
        const C3DPoint& q = m->List2->Item(i);
        EXPECT_NEAR(p.x, want[static_cast<size_t>(i - 1)].x, kTol) << i;
        EXPECT_NEAR(p.y, want[static_cast<size_t>(i - 1)].y, kTol) << i;
        EXPECT_EQ(p.z, 0);
        // List2 repeats each List1 point, raised to the depth of 12.
        EXPECT_EQ((std::vector<double>{q.x, q.y, q.z}), (std::vector<double>{p.x, p.y, 12})) << i;
        EXPECT_EQ(p.Flag, 1);
        EXPECT_EQ(q.Flag, 1);
    }
    // 10450 = 50·100 + (120-25)·40 + (80-25)·30. This is the stem plus each run part beyond the
    // stem's half width.
    EXPECT_NEAR(SignedArea(Outline(t)), -10450, 1e-6);  // clockwise
    // The square tee builds no surface list, only the single model surface.
    EXPECT_FALSE(t.ModelSurfaceList());
}

TEST(RectTee, SquareTeeAreaIsTheStemAndBothRunParts) {
    struct Case {
        double L1, LL, LR, W1, WL, WR;
    };
    for (const Case& c : {Case{100, 120, 80, 50, 40, 30}, Case{300, 200, 200, 100, 80, 80},
                          Case{55.5, 40, 90, 20, 12.25, 30}}) {
        CRectTee t = Square(c.L1, c.LL, c.LR, c.W1, c.WL, c.WR);
        t.ConstructModel();
        // Each run part starts at the stem's edge, W1/2 from the centre line, so the overlap with
        // the stem is not counted twice.
        const double area = c.W1 * c.L1 + (c.LL - c.W1 / 2) * c.WL + (c.LR - c.W1 / 2) * c.WR;
        EXPECT_NEAR(SignedArea(Outline(t)), -area, 1e-6 * area) << c.L1;
    }
}

TEST(RectTee, AngledTeeIsClosedSimpleWithWallsAlongTheCentreLines) {
    // Nine angles from 30 to 150 degrees in steps of 15.
    for (double angle = 30; angle <= 150; angle += 15) {
        SCOPED_TRACE(angle);
        CRectTee t = Angled(600, 1000, 900, 200, 150, angle);
        t.ConstructModel();
        const std::vector<XY> o = Outline(t);
        // Eight walls plus the repeated first point.
        ASSERT_EQ(o.size(), 9u);
        EXPECT_EQ(o.front().x, o.back().x);
        EXPECT_EQ(o.front().y, o.back().y);
        // B1, XB, B2, A2, F2, F1, XA, A1: the direction of each wall, p the left run part's.
        const double p = PI + angle * PI / 180;
        const double dirs[8] = {0, p, p + HALF_PI, p + PI, p + 3 * HALF_PI, p, PI, 3 * HALF_PI};
        for (size_t i = 0; i < 8; ++i) {
            const XY d = Sub(o[i + 1], o[i]);
            const double len = std::hypot(d.x, d.y);
            // A wall longer than 1 keeps its direction from being taken from a near-zero vector.
            ASSERT_GT(len, 1) << "wall " << i;
            EXPECT_NEAR(d.x / len, std::cos(dirs[i]), 1e-9) << "wall " << i;
            EXPECT_NEAR(d.y / len, std::sin(dirs[i]), 1e-9) << "wall " << i;
        }
        // No two walls that do not share a corner meet.
        for (size_t i = 0; i < 8; ++i)
            for (size_t j = i + 2; j < 8; ++j) {
                // Walls 0 and 7 share the closing corner, just as the neighbours that j = i + 2
                // skips share theirs.
                if (i == 0 && j == 7) continue;
                EXPECT_FALSE(SegmentsMeet(o[i], o[i + 1], o[j], o[j + 1])) << i << " " << j;
            }
        // The run's walls are as wide apart as the run, and its far end lies where asked.
        EXPECT_NEAR(std::hypot(o[3].x - o[2].x, o[3].y - o[2].y), 150, 1e-9);
        // 1900 = LL + LR = 1000 + 900: o[2] and o[5] lie at the two far ends of the run.
        EXPECT_NEAR(std::hypot(o[5].x - o[2].x, o[5].y - o[2].y), 1900, 1e-9);
        EXPECT_NEAR(std::fabs(o[0].x), 600, 1e-9);  // the stem's open end
    }
}

TEST(RectTee, AngledTeeAtRightAnglesIsTheSquareTeeMirrored) {
    // Square gets stem length L1 + W/2 = 360: its run, 120 wide, then has its centre line at x 300
    // = L1. The angled tee measures its stem to that centre line, and its open end lies at x =
    // -L1.
    const double L1 = 300, LL = 400, LR = 350, W1 = 100, W = 120;
    CRectTee angled = Angled(L1, LL, LR, W1, W, 90);
    CRectTee square = Square(L1 + W / 2, LL, LR, W1, W, W);
    angled.ConstructModel();
    square.ConstructModel();
    const std::vector<XY> a = Outline(angled), s = Outline(square);
    ASSERT_EQ(a.size(), s.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x + L1, s[i].x, 1e-9) << i;
        EXPECT_NEAR(-a[i].y, s[i].y, 1e-9) << i;
    }
}

TEST(RectTee, OtherVariantsHaveAnEmptyModelAndNoVariantAPattern) {
    CRectTee t = Square(100, 120, 80, 50, 40, 30);
    t.Dtype = 2;
    t.ConstructModel();
    // A variant other than 0 or 1 still gives a model surface, but with both outlines empty.
    ASSERT_TRUE(t.ModelSurface());
    EXPECT_EQ(t.ModelSurface()->List1->Count(), 0);
    EXPECT_EQ(t.ModelSurface()->List2->Count(), 0);
    for (std::int16_t d : {0, 1}) {
        CRectTee u = Angled(600, 1000, 900, 200, 150, 60);
        u.Dtype = d;
        // DevelopModel builds no pattern, no pattern list and no model, whichever of the two
        // variants is set.
        u.DevelopModel();
        EXPECT_FALSE(u.PatternSurface());
        EXPECT_FALSE(u.PatternSurfaceList());
        EXPECT_FALSE(u.ModelSurface());
    }
}

TEST(RectTee, RunParallelToTheStemRaises) {
    CRectTee t = Angled(600, 1000, 900, 200, 150, 0);
    t.CenterLineAngle = PI;  // p = 0: the run's wall runs along the stem's and never meets it
    // ConstructModel raises TessaroError instead of returning an outline.
    EXPECT_THROW(t.ConstructModel(), TessaroError);
}

TEST(RectTeeReading, EachVariantReadsItsOwnBoxes) {
    Boxes b(kRectTeeBoxCount);
    // Boxes 0 to 6 hold the square tee's values (stem width, stem length, left length, right
    // length, left width, right width, depth). Boxes 7 to 13 hold the angled tee's values, with
    // one run width in box 11 and the angle in box 12.
    b.Set({{0, "50"}, {1, "100"}, {2, "120"}, {3, "80"}, {4, "40"}, {5, "30"}, {6, "12"},
           {7, "200"}, {8, "600"}, {9, "1000"}, {10, "900"}, {11, "150"}, {12, "60"}, {13, "25"}});
    ScopedScriptedMessages messages;
    CRectTee t;
    // The first argument of Input picks the variant, and the variant's boxes alone fill the tee.
    ApplyRectTee(ReadRectTeeParameters(b.Input(0, "Rectangular Tee")), t);
    EXPECT_EQ(t.Dtype, 0);
    EXPECT_EQ((std::vector<double>{t.End1PlanWidth, t.End1Length, t.End2LeftLength, t.End2RightLength,
                                   t.End2LeftPlanWidth, t.End2RightPlanWidth, t.End1Depth, t.CenterLineAngle}),
              (std::vector<double>{50, 100, 120, 80, 40, 30, 12, 0}));
    ApplyRectTee(ReadRectTeeParameters(b.Input(1, "Rectangular Tee")), t);
    EXPECT_EQ(t.Dtype, 1);
    EXPECT_EQ((std::vector<double>{t.End1PlanWidth, t.End1Length, t.End2LeftLength, t.End2RightLength,
                                   t.End2LeftPlanWidth, t.End2RightPlanWidth, t.End1Depth}),
              (std::vector<double>{200, 600, 1000, 900, 150, 150, 25}));
    EXPECT_EQ(t.CenterLineAngle, -(60 * (PI / 180)));
    // Valid entries for both variants raise no message box.
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace

}  // namespace rect_tee_test
