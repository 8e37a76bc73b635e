// Bends: the plate strip along a path, judged by its geometry: the tangent distance and
// the arc of each bend on right-hand and left-hand turns, the degenerate bends, the point
// counts, the strip's second edge, the failures and the empty pattern.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "items/bends/Bends.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;

namespace {

constexpr double kTol = 1e-9;

struct P2 {
    double x, y, r;  // r: the inside radius (z of the path point)
};

PointsPtr Path(const std::vector<P2>& points) {
    auto path = NewPoints();
    for (const P2& p : points) path->Add(p.x, p.y, p.r);
    return path;
}

CBends Strip(const std::vector<P2>& points, std::int32_t segs, double width = 40) {
    CBends b;
    b.PointsList = Path(points);
    b.PlateWidth = width;
    b.segs = segs;
    return b;
}

std::vector<C3DPoint> Edge(const CBends& b, int list = 1) {
    std::vector<C3DPoint> v;
    const SurfPtr s = b.ModelSurface();
    for (const C3DPoint& p : list == 1 ? *s->List1 : *s->List2) v.push_back(p);
    return v;
}

::testing::AssertionResult Near(const C3DPoint& p, double x, double y, double z = 0) {
    if (std::fabs(p.x - x) < kTol && std::fabs(p.y - y) < kTol && std::fabs(p.z - z) < kTol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", "
                                         << y << ", " << z << ")";
}

double Dist(const C3DPoint& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

// Distance of point q from the line through a and b (plan).
double LineDistance(double ax, double ay, double bx, double by, double qx, double qy) {
    return std::fabs((bx - ax) * (qy - ay) - (by - ay) * (qx - ax)) / std::hypot(bx - ax, by - ay);
}

TEST(Bends, SquareRightHandCornerIsAQuarterCircleFromRBeforeToRAfter) {
    const double R = 20;
    CBends b = Strip({{0, 0, 0}, {100, 0, R}, {100, -100, 0}}, 6);
    b.ConstructModel();
    const auto e = Edge(b);
    ASSERT_EQ(e.size(), 2u + 7u);
    EXPECT_TRUE(Near(e[0], 0, 0));
    EXPECT_TRUE(Near(e[1], 100 - R, 0));   // t = R before the corner
    EXPECT_TRUE(Near(e[7], 100, -R));      // and R after it
    EXPECT_TRUE(Near(e[8], 100, -100));
    for (int j = 0; j <= 6; ++j) {
        // On the circle about (100 - R, -R), in equal steps of pi/12 clockwise.
        const double a = HALF_PI - j * (PI / 2) / 6;
        EXPECT_TRUE(Near(e[static_cast<size_t>(1 + j)], 100 - R + R * std::cos(a), -R + R * std::sin(a))) << j;
    }
}

TEST(Bends, LeftHandTurnIsTheMirrorImageOfTheRightHandOne) {
    CBends right = Strip({{0, 0, 0}, {100, 0, 20}, {100, -100, 0}}, 6);
    CBends left = Strip({{0, 0, 0}, {100, 0, 20}, {100, 100, 0}}, 6);
    right.ConstructModel();
    left.ConstructModel();
    const auto r = Edge(right), l = Edge(left);
    ASSERT_EQ(r.size(), l.size());
    for (size_t i = 0; i < r.size(); ++i) EXPECT_TRUE(Near(l[i], r[i].x, -r[i].y)) << i;
}

// Every bend, turning either way through any angle, is a circular arc of the given radius
// tangent to both legs, in equal steps from the incoming to the outgoing leg.
TEST(Bends, EveryBendIsTangentToBothLegs) {
    struct Case {
        double turnDeg;  // positive: a left-hand turn
        double R;
    };
    const Case cases[] = {{90, 15}, {-90, 15}, {30, 40}, {-30, 40}, {120, 10}, {-120, 10}, {170, 2}, {-5, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnDeg);
        const double a0 = 0.4;  // direction of the first leg
        const double a1 = a0 + c.turnDeg * PI / 180;
        const double Bx = 200 * std::cos(a0), By = 200 * std::sin(a0);
        const double Cx = Bx + 200 * std::cos(a1), Cy = By + 200 * std::sin(a1);
        CBends b = Strip({{0, 0, 0}, {Bx, By, c.R}, {Cx, Cy, 0}}, 10);
        b.ConstructModel();
        const auto e = Edge(b);
        ASSERT_EQ(e.size(), 13u);
        // The arc's ends lie on the legs at the tangent distance from the corner.
        const double t = c.R * std::tan(std::fabs(c.turnDeg) * PI / 360);
        EXPECT_NEAR(LineDistance(0, 0, Bx, By, e[1].x, e[1].y), 0, 1e-9);
        EXPECT_NEAR(LineDistance(Bx, By, Cx, Cy, e[11].x, e[11].y), 0, 1e-9);
        EXPECT_NEAR(Dist(e[1], Bx, By), t, 1e-9);
        EXPECT_NEAR(Dist(e[11], Bx, By), t, 1e-9);
        // The centre lies R from both legs, on the inside of the turn; all arc points lie R
        // from it, in equal chords.
        const double side = c.turnDeg > 0 ? 1 : -1;
        const double Ox = e[1].x + c.R * std::cos(a0 + side * HALF_PI);
        const double Oy = e[1].y + c.R * std::sin(a0 + side * HALF_PI);
        EXPECT_NEAR(LineDistance(Bx, By, Cx, Cy, Ox, Oy), c.R, 1e-9);
        const double chord = std::hypot(e[2].x - e[1].x, e[2].y - e[1].y);
        for (size_t j = 1; j <= 11; ++j) {
            EXPECT_NEAR(Dist(e[j], Ox, Oy), c.R, 1e-9) << j;
            if (j > 1) {
                EXPECT_NEAR(std::hypot(e[j].x - e[j - 1].x, e[j].y - e[j - 1].y), chord, 1e-9) << j;
            }
        }
    }
}

TEST(Bends, DegenerateBendsGiveSegsPlusOneEqualPointsAtTheCorner) {
    struct Case {
        const char* name;
        std::vector<P2> path;
        double bx, by;
    };
    const Case cases[] = {
        {"straight run", {{0, 0, 0}, {50, 0, 25}, {120, 0, 0}}, 50, 0},
        {"radius 0: a sharp corner", {{0, 0, 0}, {50, 0, 0}, {50, 80, 0}}, 50, 0},
        {"corner on its neighbour", {{0, 0, 0}, {50, 10, 25}, {50, 10, 0}}, 50, 10},
        {"path turns straight back", {{0, 0, 0}, {50, 0, 25}, {10, 0, 0}}, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBends b = Strip(c.path, 5);
        b.ConstructModel();
        const auto e = Edge(b);
        ASSERT_EQ(e.size(), 2u + 6u);
        for (size_t j = 1; j <= 6; ++j) EXPECT_TRUE(Near(e[j], c.bx, c.by)) << j;
    }
}

TEST(Bends, SixPointsGiveThirtyEightPointsAnEdgeAndTheSecondEdgeStandsAboveTheFirst) {
    CBends b = Strip({{0, 0, 0}, {300, 0, 30}, {300, -200, 20}, {500, -200, 10}, {500, 100, 40}, {800, 100, 7}},
                     8, 55);
    b.ConstructModel();
    const auto e1 = Edge(b, 1), e2 = Edge(b, 2);
    ASSERT_EQ(e1.size(), 38u);
    ASSERT_EQ(e2.size(), 38u);
    for (size_t i = 0; i < e1.size(); ++i) {
        EXPECT_EQ(e1[i].Flag, 1) << i;
        EXPECT_EQ(e2[i].Flag, 1) << i;
        EXPECT_TRUE(Near(e2[i], e1[i].x, e1[i].y, 55)) << i;
        if (i + 1 < e1.size()) {
            EXPECT_DOUBLE_EQ(e1[i].z, 0) << i;
        }
    }
    // The end point keeps its own z on the first edge (the window's hidden box).
    EXPECT_TRUE(Near(e1.back(), 800, 100, 7));
    // The path itself is untouched.
    EXPECT_EQ(b.PointsList->Count(), 6);
    EXPECT_EQ(b.PointsList->Item(6).z, 7);
}

TEST(Bends, TwoPointsGiveARectangle) {
    CBends b = Strip({{5, 5, 3}, {250, -40, 0}}, 0, 30);  // segs is not needed without bends
    b.ConstructModel();
    const auto e1 = Edge(b, 1), e2 = Edge(b, 2);
    ASSERT_EQ(e1.size(), 2u);
    EXPECT_TRUE(Near(e1[0], 0, 0, 0));
    EXPECT_TRUE(Near(e1[1], 250, -40, 0));
    EXPECT_TRUE(Near(e2[0], 0, 0, 30));
    EXPECT_TRUE(Near(e2[1], 250, -40, 30));
}

TEST(Bends, FailuresRaiseAndKeepThePreviousModel) {
    CBends b = Strip({{0, 0, 0}, {100, 0, 10}, {100, 100, 0}}, 4);
    b.ConstructModel();
    const SurfPtr before = b.ModelSurface();
    ASSERT_TRUE(before);

    b.segs = 0;  // a bend needs at least one step
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    b.segs = 4;
    b.PointsList = Path({{0, 0, 0}});
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    b.PointsList = NewPoints();
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    b.PointsList = nullptr;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    b.PointsList = Path({{0, 0, 0}, {1e300, 0, 1e300}, {1e300, -1e300, 0}});
    EXPECT_THROW(b.ConstructModel(), TessaroError);  // an overflowing bend
    EXPECT_EQ(b.ModelSurface(), before);
}

TEST(Bends, HasNoPattern) {
    CBends b = Strip({{0, 0, 0}, {100, 0, 10}, {100, 100, 0}}, 4);
    b.DevelopModel();
    EXPECT_FALSE(b.PatternSurface());
    EXPECT_FALSE(b.PatternSurfaceList());
    EXPECT_FALSE(b.ModelSurface());  // developing does not even build the model
    b.ConstructModel();
    EXPECT_FALSE(b.ModelSurfaceList());
}

}  // namespace
