// What the folded rectangle-to-rectangle and oval-to-oval windows rely on of the transition
// surface (top and base lists, points per corner arc, the half surface, the seam-lap
// warning), and their developments by their properties: sharp corners with flat faces
// develop exactly, and an oval over an oval scaled about a point of the axis is a cone.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/common/WindowParamsBoxes.h"
#include "items/transitions/Transition.h"
#include "items/transitions/TransitionParams.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"

namespace folded_oval_transition_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr double kPi = 3.14159265358979323846;

// An oval 600 x 300 under an oval 300 x 120 offset by (40, 25) at height 400.
CTransition OvalToOval(std::int32_t segs) {
    CTransition t;
    t.segs = segs;
    t.BaseLengthX = 600;
    t.BaseLengthY = 300;
    t.BaseRad1 = t.BaseRad2 = 150;
    t.TopLengthX = 300;
    t.TopLengthY = 120;
    t.TopRad1 = t.TopRad2 = 60;
    t.TopOffsetX = 40;
    t.TopOffsetY = 25;
    t.Height = 400;
    return t;
}

// The window's reading applied to a new transition with segs fold lines.
CTransition FromReading(const std::optional<TransitionReading>& r, std::int32_t segs) {
    EXPECT_TRUE(r.has_value());
    CTransition t;
    if (r) ApplyTransition(r->members, t);
    t.segs = segs;
    return t;
}

// Every ruling and every chord of both edges of the development keeps its 3-D length
// (pattern point k is model point n + 1 - k), and the pattern lies in z = 0.
void ExpectDevelopedExactly(const CRuleSurf& model, const CRuleSurf& pattern, double scale) {
    const std::int32_t n = model.List1->Count();
    ASSERT_EQ(pattern.List1->Count(), n);
    ASSERT_EQ(pattern.List2->Count(), n);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t i = n + 1 - k;
        EXPECT_TRUE(std::isfinite(pattern.List1->Item(k).x) && std::isfinite(pattern.List2->Item(k).y));
        EXPECT_EQ(pattern.List1->Item(k).z, 0);
        EXPECT_TRUE(Close(Dist(pattern.List1->Item(k), pattern.List2->Item(k)),
                          Dist(model.List1->Item(i), model.List2->Item(i)), scale))
            << "ruling " << i;
        if (k == n) continue;
        EXPECT_TRUE(Close(Dist(pattern.List1->Item(k), pattern.List1->Item(k + 1)),
                          Dist(model.List1->Item(i), model.List1->Item(i - 1)), scale))
            << "top chord " << i;
        EXPECT_TRUE(Close(Dist(pattern.List2->Item(k), pattern.List2->Item(k + 1)),
                          Dist(model.List2->Item(i), model.List2->Item(i - 1)), scale))
            << "base chord " << i;
    }
}

}  // namespace

// ---- what the windows rely on ----------------------------------------------------------------------

TEST(TransitionContract, List1IsTheTopAndList2TheBaseEachStartingOnItsPlusXSide) {
    CTransition t = OvalToOval(24);
    t.ConstructModel();
    const CRuleSurf& s = *t.ModelSurface();
    for (const C3DPoint& p : *s.List1) EXPECT_EQ(p.z, 400);
    for (const C3DPoint& p : *s.List2) EXPECT_EQ(p.z, 0);
    // an oval top starts level with its centre, the base on the X axis
    for (const PointsPtr& l : {s.List1, s.List2}) {
        const C3DPoint &first = l->Item(1), &last = l->Item(l->Count());
        EXPECT_EQ(first.x, last.x);
        EXPECT_EQ(first.y, last.y);
    }
    EXPECT_NEAR(s.List1->Item(1).x, 40 + 150, 1e-12);
    EXPECT_NEAR(s.List1->Item(1).y, 25, 1e-12);
    EXPECT_NEAR(s.List2->Item(1).x, 300, 1e-12);
    EXPECT_NEAR(s.List2->Item(1).y, 0, 1e-12);
    // every point of an oval lies on its outline: on a straight side or on an end circle
    auto onOval = [](const C3DPoint& p, double cx, double cy, double lx, double ly) {
        const double r = ly / 2, a = lx / 2 - r;
        const double dx = std::max(std::fabs(p.x - cx) - a, 0.0);
        return std::fabs(std::hypot(dx, p.y - cy) - r) < 1e-9;
    };
    for (const C3DPoint& p : *s.List1) EXPECT_TRUE(onOval(p, 40, 25, 300, 120)) << p.x << ", " << p.y;
    for (const C3DPoint& p : *s.List2) EXPECT_TRUE(onOval(p, 0, 0, 600, 300)) << p.x << ", " << p.y;
}

TEST(TransitionContract, EachCornerArcHasHalfSegsAndOnePointsRoundedHalfToEven) {
    // segs / 2 + 1: 2, 2.5 -> 2, 3, 3.5 -> 4, 4.5 -> 4, 7, 13
    const struct { std::int32_t segs; int perArc; } cases[] = {
        {2, 2}, {3, 2}, {4, 3}, {5, 4}, {7, 4}, {12, 7}, {24, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segs);
        CTransition t = OvalToOval(c.segs);
        t.ConstructModel();
        const CRuleSurf& s = *t.ModelSurface();
        ASSERT_EQ(s.List1->Count(), 4 * c.perArc + 2);
        ASSERT_EQ(s.List2->Count(), 4 * c.perArc + 2);
        // the first arc of the base starts at angle 0 about its corner centre (150, 0)
        // and steps pi/segs
        for (int i = 1; i <= c.perArc; ++i) {
            const double a = (i - 1) * kPi / c.segs;
            const C3DPoint& p = s.List2->Item(1 + i);
            EXPECT_NEAR(p.x, 150 + 150 * std::cos(a), 1e-9) << i;
            EXPECT_NEAR(p.y, 150 * std::sin(a), 1e-9) << i;
        }
    }
}

TEST(TransitionContract, HalfSurfaceOnlyWithATopOffsetYOfExactlyZero) {
    const std::int32_t perArc = 13;  // segs 24
    const struct { const char* name; double offsetX, offsetY; bool half; } cases[] = {
        {"centred", 0, 0, true},
        {"offset along X only", 35, 0, true},
        {"negative zero", 0, -0.0, true},
        {"the least offset along Y", 0, 1e-300, false},
        {"offset along Y", 0, -25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTransition t = OvalToOval(24);
        t.HalfPattern = true;
        t.TopOffsetX = c.offsetX;
        t.TopOffsetY = c.offsetY;
        t.DevelopModel();
        const std::int32_t n = c.half ? 2 * perArc + 2 : 4 * perArc + 2;
        EXPECT_EQ(t.ModelSurface()->List1->Count(), n);
        EXPECT_EQ(t.ModelSurface()->List2->Count(), n);
        EXPECT_EQ(t.PatternSurface()->List1->Count(), n);
        if (c.half) {
            // the half ends opposite the seam, on the -X side
            const C3DPoint& end = t.ModelSurface()->List2->Item(n);
            EXPECT_NEAR(end.x, -300, 1e-9);
            EXPECT_NEAR(end.y, 0, 1e-9);
        }
    }
}

TEST(TransitionContract, SeamLapWarningWhenTheLapExceedsTheNarrowerSeamGap) {
    // The gaps between the developed seam edges, on the top and on the base.
    CTransition plain = OvalToOval(24);
    plain.DevelopModel();
    const CRuleSurf& p = *plain.PatternSurface();
    const std::int32_t n = p.List1->Count();
    const double gap = std::min(Dist(p.List1->Item(n), p.List1->Item(1)), Dist(p.List2->Item(n), p.List2->Item(1)));
    ASSERT_GT(gap, 1);

    const struct { const char* name; std::int16_t joinType; double lap; bool warned; } cases[] = {
        {"lap equal to the gap", 1, gap, false},
        {"lap just over the gap", 1, gap * (1 + 1e-9), true},
        {"a lap far over the gap", 2, 10 * gap, true},
        {"no lap join", 0, 10 * gap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTransition t = OvalToOval(24);
        t.JoinType = c.joinType;
        t.LapSize1 = c.lap;
        ScopedScriptedMessages script;
        t.DevelopModel();
        if (c.warned) {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, "Lap join along seam may be too large");
            EXPECT_EQ(script->shown[0].title, "User Error");
        } else {
            EXPECT_TRUE(script->shown.empty()) << script->Last();
        }
        // the pattern is kept either way, with its seam tab when lapped
        ASSERT_TRUE(t.PatternSurface());
        EXPECT_EQ(t.PatternSurface()->List1->Count(), c.joinType > 0 ? n + 1 : n);
    }
}

// ---- developments ------------------------------------------------------------------------------------

// Sharp corners: every face is a flat quadrilateral between parallel sides (or a corner
// where both edges stand still), so the development is exact and each developed outline
// is as long as its rectangle's perimeter.
TEST(FoldedTransitionDevelopment, SharpCornersDevelopEachEdgeExactly) {
    const struct {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> boxes;
        double top, base;  // perimeters
    } cases[] = {
        {"Type 1", 0, {{0, "300"}, {1, "200"}, {4, "500"}, {2, "400"}, {3, "250"}, {13, "0"}, {10, "0"}}, 1000, 1800},
        {"Type 2 offset", 1,
         {{6, "240"}, {5, "160"}, {7, "500"}, {8, "360"}, {12, "60"}, {14, "-40"}, {9, "300"}, {15, "0"}, {11, "0"}},
         800, 1720},
        {"Type 2 top below the base", 1,
         {{6, "500"}, {5, "400"}, {7, "300"}, {8, "200"}, {12, "-20"}, {14, "30"}, {9, "-200"}, {15, "0"}, {11, "0"}},
         1800, 1000},
    };
    for (const auto& c : cases) {
        for (std::int32_t segs : {4, 12, 25}) {
            SCOPED_TRACE(std::string(c.name) + ", segs " + std::to_string(segs));
            Boxes b(16);
            b.Set(c.boxes);
            CTransition t = FromReading(ReadRectToRectRadParameters(b.Input(c.dtype, "Rectangle to Rectangle (folded)")),
                                        segs);
            t.DevelopModel();
            const CRuleSurf &m = *t.ModelSurface(), &p = *t.PatternSurface();
            EXPECT_TRUE(Close(PolylineLength(*m.List1), c.top));
            EXPECT_TRUE(Close(PolylineLength(*m.List2), c.base));
            EXPECT_TRUE(Close(PolylineLength(*p.List1), c.top));
            EXPECT_TRUE(Close(PolylineLength(*p.List2), c.base));
            ExpectDevelopedExactly(m, p, 500);
        }
    }
}

// An oval top that is the base oval scaled by s about the apex (0, 0, A) of the axis lies
// on the cone through the apex and the base: each ruling points at the apex, every strip
// is flat, and the development keeps every length.
TEST(OvalTransitionDevelopment, AScaledConcentricOvalIsAConeAndDevelopsExactly) {
    const struct { double baseX, baseY, s, apex; } cases[] = {
        {600, 300, 0.5, 800},   // top 300 x 150 at height 400
        {900, 200, 0.25, 400},  // top 225 x 50 at height 300
        {400, 400, 0.75, 400},  // two circles: a truncated right cone
        {500, 260, 1.5, -600},  // a larger top above the base, the apex below it
    };
    for (const auto& c : cases) {
        const double H = (1 - c.s) * c.apex;
        for (std::int32_t segs : {6, 24, 31}) {
            SCOPED_TRACE(std::to_string(c.baseX) + " x " + std::to_string(c.baseY) + ", segs " + std::to_string(segs));
            Boxes b(12);
            b.Set({{0, TextForm(c.baseX)}, {1, TextForm(c.baseY)}, {2, TextForm(c.s * c.baseX)},
                   {3, TextForm(c.s * c.baseY)}, {10, TextForm(H)}});
            CTransition t = FromReading(ReadOvalToOvalParameters(b.Input(0, "Oval to Oval")), segs);
            t.DevelopModel();
            const CRuleSurf &m = *t.ModelSurface(), &p = *t.PatternSurface();
            const C3DPoint apex(0, 0, c.apex);
            for (std::int32_t i = 1; i <= m.List1->Count(); ++i) {
                // top point = apex + s (base point - apex)
                const C3DPoint &top = m.List1->Item(i), &base = m.List2->Item(i);
                EXPECT_NEAR(top.x, c.s * base.x, 1e-9) << i;
                EXPECT_NEAR(top.y, c.s * base.y, 1e-9) << i;
                EXPECT_NEAR(Dist(apex, base) - Dist(apex, top), Dist(top, base) * (c.s < 1 ? 1 : -1), 1e-9) << i;
            }
            ExpectDevelopedExactly(m, p, c.baseX);
        }
    }
}

}  // namespace folded_oval_transition_test
