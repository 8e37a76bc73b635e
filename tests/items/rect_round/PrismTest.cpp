// The prism item class: corner heights on the top, ridge and bottom planes, the
// stretch-out, the refused half pattern, laps and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/rect_round/Prism.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace prism_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

const double kPi = std::acos(-1.0);

CPrism SquarePrism() {
    CPrism p;
    p.NoOfSides = 4;
    p.BaseRad = 100;
    p.CPHeight1 = 200;
    return p;
}

// The heights of a model edge (z) or of a pattern edge (y).
std::vector<double> Heights(const C3DPoints& l, bool pattern = false) {
    std::vector<double> z;
    for (const C3DPoint& p : l) z.push_back(pattern ? p.y : p.z);
    return z;
}

void ExpectHeights(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "point " << i + 1;
}

}  // namespace

TEST(Prism, SquarePrismAndItsStretchOut) {
    CPrism p = SquarePrism();
    p.DevelopModel();
    const CRuleSurf& m = *p.ModelSurface();
    const double corners[5][2] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}, {100, 0}};
    ASSERT_EQ(m.List1->Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        for (const auto& [list, z] : {std::make_pair(m.List1, 200.0), std::make_pair(m.List2, 0.0)}) {
            const C3DPoint& c = list->Item(i);
            EXPECT_NEAR(c.x, corners[i - 1][0], 1e-9);
            EXPECT_NEAR(c.y, corners[i - 1][1], 1e-9);
            EXPECT_NEAR(c.z, z, 1e-9);
            EXPECT_EQ(c.Flag, 5);
        }
    }
    const CRuleSurf& f = *p.PatternSurface();
    for (std::int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(f.List1->Item(i).x, (i - 1) * 100 * std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(f.List2->Item(i).x, (i - 1) * 100 * std::sqrt(2.0), 1e-9);
        EXPECT_EQ(f.List1->Item(i).y, 200);
        EXPECT_EQ(f.List2->Item(i).y, 0);
        EXPECT_EQ(f.List1->Item(i).Flag, 5);
        EXPECT_EQ(f.List2->Item(i).Flag, 5);
    }
    EXPECT_FALSE(f.RefPoint);
    EXPECT_FALSE(p.ModelSurfaceList());
    EXPECT_FALSE(p.PatternSurfaceList());
}

// The sign of each plane: the top rises towards +x with CPAngle1, the bottom falls
// towards +x with CPAngle2; CPAngle3 counts only for the ridge.
TEST(Prism, PlaneSigns) {
    CPrism p = SquarePrism();
    p.CPAngle1 = kPi / 4;
    p.CPAngle3 = 0.5;  // no ridge: no effect
    p.DevelopModel();
    ExpectHeights(Heights(*p.ModelSurface()->List1), {300, 200, 100, 200, 300});
    ExpectHeights(Heights(*p.PatternSurface()->List1, true), {300, 200, 100, 200, 300});

    CPrism q = SquarePrism();
    q.CPHeight2 = 20;
    q.CPAngle2 = 0.2;
    q.ConstructModel();
    const double d = 100 * std::tan(0.2);
    ExpectHeights(Heights(*q.ModelSurface()->List2), {20 - d, 20, 20 + d, 20, 20 - d});
}

// The ridge: a square at seam 0; hexagons at seams 0 and 30 degrees, a square
// at seam 180 and an octagon at seam 10: no corner above the ridge, each at the ridge
// height less |x| times the tangent of its half's angle (CPAngle3 on the side x > 0).
TEST(Prism, RidgeCornersFallAwayFromTheRidge) {
    CPrism sq = SquarePrism();
    sq.Dtype = 3;
    sq.CPAngle1 = sq.CPAngle3 = 0.3;
    sq.ConstructModel();
    const double t = 100 * std::tan(0.3);
    ExpectHeights(Heights(*sq.ModelSurface()->List1), {200 - t, 200, 200 - t, 200, 200 - t});

    struct Case {
        const char* name;
        std::int16_t n;
        double seamDegrees;
    } cases[] = {{"hexagon, seam 0", 6, 0}, {"hexagon, seam 30", 6, 30}, {"square, seam 180", 4, 180},
                 {"octagon, seam 10", 8, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPrism p;
        p.Dtype = 3;
        p.NoOfSides = c.n;
        p.BaseRad = 100;
        p.CPHeight1 = 250;
        p.CPAngle1 = 0.4;   // left-hand half (x < 0)
        p.CPAngle3 = 0.25;  // right-hand half (x > 0)
        p.JoinAngle = c.seamDegrees * kPi / 180;
        p.DevelopModel();
        const C3DPoints& top = *p.ModelSurface()->List1;
        for (std::int32_t i = 1; i <= top.Count(); ++i) {
            SCOPED_TRACE(i);
            const C3DPoint& q = top.Item(i);
            EXPECT_LE(q.z, 250 + 1e-9);
            const double a = q.x > 0 ? 0.25 : 0.4;
            EXPECT_NEAR(q.z, 250 - std::fabs(q.x) * std::tan(a), 1e-9);
            EXPECT_EQ(p.PatternSurface()->List1->Item(i).y, q.z);
        }
    }
}

// The strip: neighbouring corners one model side apart, N sides long, the heights of
// the model as y values, every fold line as long as its side edge.
TEST(Prism, StripKeepsTheModelLengths) {
    struct Case {
        std::int16_t n;
        double R, seam;
        std::int16_t dtype;
        double h1, a1, a3, h2, a2;
    } cases[] = {{3, 100, 0, 0, 300, 0.3, 0, 0, -0.2}, {6, 250, 0.5, 3, 400, 0.2, 0.6, 0, 0.1},
                 {7, 80, 2.0, 1, 150, -0.4, 0, 10, 0.3}, {24, 500, 0, 2, 900, 0.5, 0, -50, -0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        CPrism p;
        p.NoOfSides = c.n;
        p.BaseRad = c.R;
        p.JoinAngle = c.seam;
        p.Dtype = c.dtype;
        p.CPHeight1 = c.h1;
        p.CPAngle1 = c.a1;
        p.CPAngle3 = c.a3;
        p.CPHeight2 = c.h2;
        p.CPAngle2 = c.a2;
        p.DevelopModel();
        const CRuleSurf& m = *p.ModelSurface();
        const CRuleSurf& f = *p.PatternSurface();
        ExpectRulingsKept(m, f, c.h1);
        const double side = 2 * c.R * std::sin(kPi / c.n);
        for (std::int32_t i = 1; i <= c.n + 1; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.List1->Item(i).y, m.List1->Item(i).z);
            EXPECT_EQ(f.List2->Item(i).y, m.List2->Item(i).z);
            if (i > 1) {
                const C3DPoint &a = m.List2->Item(i - 1), &b = m.List2->Item(i);
                EXPECT_TRUE(Close(f.List2->Item(i).x - f.List2->Item(i - 1).x, side, c.R));
                EXPECT_TRUE(Close(std::hypot(a.x - b.x, a.y - b.y), side, c.R));
            }
        }
        EXPECT_TRUE(Close(f.List1->Item(c.n + 1).x, c.n * side, c.R));
        EXPECT_EQ(f.List1->Item(1).x, 0);
    }
}

TEST(Prism, HalfPatternIsRefusedOnceWithMessage19) {
    for (bool develop : {false, true}) {
        SCOPED_TRACE(develop);
        ScopedScriptedMessages script;
        CPrism p = SquarePrism();
        p.HalfPattern = true;
        develop ? p.DevelopModel() : p.ConstructModel();
        EXPECT_EQ(script->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
        EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        EXPECT_FALSE(p.HalfPattern);
        EXPECT_EQ(p.ModelSurface()->List1->Count(), 5);
        p.DevelopModel();
        EXPECT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(p.PatternSurface()->List1->Count(), 5);
    }
}

TEST(Prism, LapsOnlyWhenTheJoinTypeIsAboveZero) {
    for (std::int16_t joinType : {-1, 0, 2}) {
        SCOPED_TRACE(joinType);
        CPrism p = SquarePrism();
        p.JoinType = joinType;
        p.LapSize0 = p.LapSize1 = p.LapSize2 = 10;
        p.segs = 99;          // no effect
        p.Miscellaneous = 3;  // no effect
        p.DevelopModel();
        const CRuleSurf& f = *p.PatternSurface();
        EXPECT_EQ(f.List1->Count(), joinType > 0 ? 6 : 5);
        EXPECT_EQ(static_cast<bool>(f.LapList1), joinType > 0);
    }
}

TEST(Prism, FailuresRaiseAndKeepTheLastSurfaces) {
    CPrism p = SquarePrism();
    p.DevelopModel();
    const SurfPtr model = p.ModelSurface();
    const SurfPtr pattern = p.PatternSurface();
    for (std::int16_t n : {0, 32767}) {
        SCOPED_TRACE(n);
        CPrism q = p;
        q.NoOfSides = n;
        EXPECT_THROW(q.DevelopModel(), TessaroError);
        EXPECT_EQ(q.ModelSurface(), model);
        EXPECT_EQ(q.PatternSurface(), pattern);
    }
}

}  // namespace prism_test
