// The transition surface: how its sections are built (points per corner, flags, seam
// start, mid-side point, tilts) and what its development keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/transitions/Transition.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace transition_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The worked example: a sharp 100 x 60 base under a round top of radius 25 at height 40.
CTransition RectToRound(std::int32_t segs = 24) {
    CTransition t;
    t.segs = segs;
    t.BaseLengthX = 100;
    t.BaseLengthY = 60;
    t.TopLengthX = t.TopLengthY = 50;
    t.TopRad1 = t.TopRad2 = 25;
    t.Height = 40;
    return t;
}

::testing::AssertionResult At(const C3DPoint& p, double x, double y, double z, double tol = 1e-9) {
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol && std::fabs(p.z - z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", "
                                         << y << ", " << z << ")";
}

bool AllFinite(const C3DPoints& l) {
    for (const C3DPoint& p : l)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

// The points per corner the section builder uses for segs.
int CornerPoints(std::int32_t segs) {
    CTransition t = RectToRound(segs);
    t.ConstructModel();
    return (t.ModelSurface()->List1->Count() - 2) / 4;
}

}  // namespace

TEST(TransitionSections, PointsPerCornerFollowSegsRoundedHalfToEven) {
    // The cases fit n = segs / 2 + 1 rounded half to even: 23 gives 12.5, which rounds to 12; 25
    // gives 13.5, which rounds to 14; 1 gives 1.5, which rounds to 2; and 3 gives 2.5, which
    // rounds to 2. The same n is read back through CornerPoints.
    const struct { std::int32_t segs; int n; } cases[] = {{1, 2}, {3, 2}, {22, 12}, {23, 12}, {24, 13}, {25, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segs);
        CTransition t = RectToRound(c.segs);
        t.ConstructModel();
        const CRuleSurf& s = *t.ModelSurface();
        // Each section holds four corners of n points plus the seam's start and its closing point.
        EXPECT_EQ(s.List1->Count(), 4 * c.n + 2);
        EXPECT_EQ(s.List2->Count(), 4 * c.n + 2);
        EXPECT_EQ(CornerPoints(c.segs), c.n);
        EXPECT_TRUE(AllFinite(*s.List1) && AllFinite(*s.List2));

        // Each corner arc starts at its quarter and turns n - 1 steps of pi/segs: the top's
        // corner 1 ends at (n - 1) * 180 / segs degrees, past the quarter for segs = 1 or 5
        // (mod 4), short of it for 3 (mod 4). Nothing evens the arcs out.
        const double end = (c.n - 1) * kPi / c.segs;
        // Item 1 is the seam start, so corner 1 occupies items 2 to n + 1, and item n + 1 is its
        // last arc point on the radius-25 top at height 40.
        EXPECT_TRUE(At(s.List1->Item(c.n + 1), 25 * std::cos(end), 25 * std::sin(end), 40, 1e-9));
    }
}

TEST(TransitionSections, FlagsMarkTheSeamAndTheArcEnds) {
    for (std::int32_t segs : {22, 24, 25}) {
        SCOPED_TRACE(segs);
        CTransition t = RectToRound(segs);
        t.ConstructModel();
        const int n = CornerPoints(segs);
        for (const PointsPtr& l : {t.ModelSurface()->List1, t.ModelSurface()->List2}) {
            ASSERT_EQ(l->Count(), 4 * n + 2);
            // Both seam points, the first and the closing one, carry flag 1 in the top and base
            // sections alike.
            EXPECT_EQ(l->Item(1).Flag, 1);
            EXPECT_EQ(l->Item(4 * n + 2).Flag, 1);
            for (int k = 0; k < 4; ++k) {
                for (int i = 1; i <= n; ++i) {
                    // Odd-numbered points get 1 and the two arc ends add 4; for n = 13 both ends
                    // are odd and get 5, while for n = 12 the last end is even and gets only 4.
                    const int expected = i % 2 + (i == 1 || i == n ? 4 : 0);
                    EXPECT_EQ(l->Item(1 + k * n + i).Flag, expected) << "corner " << k + 1 << " point " << i;
                }
            }
        }
    }
    // segs 22: twelve points a corner, the first flagged 5 and the last 4
    CTransition t = RectToRound(22);
    t.ConstructModel();
    EXPECT_EQ(t.ModelSurface()->List1->Item(2).Flag, 5);
    EXPECT_EQ(t.ModelSurface()->List1->Item(13).Flag, 4);
}

TEST(TransitionSections, TheWorkedExamplePointByPoint) {
    CTransition t = RectToRound(24);
    t.ConstructModel();
    const CRuleSurf& s = *t.ModelSurface();
    // With segs 24, n is 13, so each section has 4 * 13 + 2 = 54 points.
    ASSERT_EQ(s.List1->Count(), 54);
    ASSERT_EQ(s.List2->Count(), 54);
    // The top seam starts on the +x axis at the circle's radius, and the base seam starts at the
    // middle of the base's +x side, x = 100 / 2.
    EXPECT_TRUE(At(s.List1->Item(1), 25, 0, 40));
    EXPECT_TRUE(At(s.List1->Item(54), 25, 0, 40));
    EXPECT_TRUE(At(s.List2->Item(1), 50, 0, 0));
    EXPECT_TRUE(At(s.List2->Item(54), 50, 0, 0));
    // The corners run counterclockwise from the +x +y quadrant of the 100 x 60 base.
    const double cx[4] = {50, -50, -50, 50}, cy[4] = {30, 30, -30, -30};
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i <= 13; ++i) {
            const int at = 1 + k * 13 + i;
            SCOPED_TRACE(at);
            // the sharp base keeps all thirteen coincident points of each corner
            EXPECT_TRUE(At(s.List2->Item(at), cx[k], cy[k], 0));
            // Each step is 180 / 24 = 7.5 degrees, so twelve steps span exactly 90 degrees, and
            // corner k's arc runs from k * 90 to (k + 1) * 90.
            const double a = (k * 90 + (i - 1) * 7.5) * kPi / 180;
            EXPECT_TRUE(At(s.List1->Item(at), 25 * std::cos(a), 25 * std::sin(a), 40, 1e-9));
        }
        // Because each arc spans exactly a quarter here, corner k's last top point coincides with
        // corner k + 1's first. Corner 4 has no following corner in the list, so it is not
        // checked.
        if (k < 3) {
            const C3DPoint& next = s.List1->Item(2 + (k + 1) * 13);
            EXPECT_TRUE(At(s.List1->Item(1 + k * 13 + 13), next.x, next.y, 40));
        }
    }
}

TEST(TransitionSections, SeamStartOfARoundedTopFollowsTwiceItsOffset) {
    // a rounded-rectangle top 80 x 60 with corner radius 10: b = 20
    const struct { double offsetY; double startY; } cases[] = {
        {5, 10}, {-5, -10}, {19.5, 39}, {20, 20}, {25, 25}, {-25, -25}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsetY);
        CTransition t = RectToRound();
        t.TopLengthX = 80;
        t.TopLengthY = 60;
        t.TopRad1 = t.TopRad2 = 10;
        t.TopOffsetX = 7;
        t.TopOffsetY = c.offsetY;
        t.ConstructModel();
        const CRuleSurf& s = *t.ModelSurface();
        // x is 47 = TopOffsetX 7 + 80 / 2, the top's +x side. The closing point repeats the start.
        EXPECT_TRUE(At(s.List1->Item(1), 47, c.startY, 40));
        EXPECT_TRUE(At(s.List1->Item(s.List1->Count()), 47, c.startY, 40));
        EXPECT_TRUE(At(s.List2->Item(1), 50, 0, 0));  // the base always starts on its axis
    }
    // a circle (b = 0) always starts at its centre's y
    CTransition round = RectToRound();
    round.TopOffsetY = 5;
    round.ConstructModel();
    // With TopLengthY 50 and radius 25 the top has no straight side, so the start is (0 + 25, 5).
    EXPECT_TRUE(At(round.ModelSurface()->List1->Item(1), 25, 5, 40));
}

TEST(TransitionSections, HalfPatternEndsOnTheMinusXSideOnlyWithoutYOffset) {
    CTransition t = RectToRound(24);
    t.TopOffsetX = 6;
    t.HalfPattern = true;
    t.ConstructModel();
    const CRuleSurf& half = *t.ModelSurface();
    // 4n + 3 points before halving: the kept 2n + 2 end on the mid-side point
    ASSERT_EQ(half.List1->Count(), 28);
    ASSERT_EQ(half.List2->Count(), 28);
    EXPECT_TRUE(At(half.List2->Item(28), -50, 0, 0));
    // The top's mid-side point sits at TopOffsetX minus the radius: 6 - 25.
    EXPECT_TRUE(At(half.List1->Item(28), 6 - 25, 0, 40));
    EXPECT_EQ(half.List1->Item(28).Flag, 1);
    EXPECT_EQ(half.List2->Item(28).Flag, 1);
    EXPECT_TRUE(At(half.List2->Item(27), -50, 30, 0));  // corner 2's last point before it

    // With any y offset, HalfPattern no longer halves the sections, and the full 54 points come
    // back.
    t.TopOffsetY = 3;
    t.ConstructModel();
    EXPECT_EQ(t.ModelSurface()->List1->Count(), 54);
    EXPECT_EQ(t.ModelSurface()->List2->Count(), 54);
}

TEST(TransitionSections, TiltsTurnAboutXFirstThenAboutY) {
    CTransition flat = RectToRound(24);
    flat.TopOffsetX = 10;
    flat.TopOffsetY = -4;
    flat.ConstructModel();
    // T is the top centre, the pivot for the top tilts, and B is the base centre at the origin,
    // the pivot for the base tilts.
    const C3DPoint T(10, -4, 40), B(0, 0, 0);
    const double ax = DegToRad(10), ay = DegToRad(20);

    CTransition tilted = flat;
    tilted.TopTiltX = ax;
    tilted.TopTiltY = ay;
    tilted.BaseTiltX = -ax;
    tilted.BaseTiltY = ay / 2;
    tilted.ConstructModel();

    const CRuleSurf &f = *flat.ModelSurface(), &r = *tilted.ModelSurface();
    double swapped = 0;
    for (std::int32_t i = 1; i <= f.List1->Count(); ++i) {
        const C3DPoint& p = f.List1->Item(i);
        // xy turns a flat point about axis 1 by the X tilt, then about axis 2 by the Y tilt; yx
        // applies the same turns in the other order.
        const C3DPoint xy = CRuleSurf::RotatePoint(2, CRuleSurf::RotatePoint(1, p, T, ax), T, ay);
        const C3DPoint yx = CRuleSurf::RotatePoint(1, CRuleSurf::RotatePoint(2, p, T, ay), T, ax);
        EXPECT_TRUE(At(r.List1->Item(i), xy.x, xy.y, xy.z, 1e-9)) << i;
        // swapped keeps the largest gap between the reversed-order point and the real one, to show
        // that the order of the turns matters.
        swapped = std::max(swapped, Dist(yx, r.List1->Item(i)));
        const C3DPoint& q = f.List2->Item(i);
        // The base uses its own angles, -ax about axis 1 then ay / 2 about axis 2, both about B.
        const C3DPoint base = CRuleSurf::RotatePoint(2, CRuleSurf::RotatePoint(1, q, B, -ax), B, ay / 2);
        EXPECT_TRUE(At(r.List2->Item(i), base.x, base.y, base.z, 1e-9)) << i;
    }
    EXPECT_GT(swapped, 0.5);  // Y first, then X, is another surface
    // the turns keep the seam start's distance from the top centre
    EXPECT_NEAR(Dist(r.List1->Item(1), T), Dist(f.List1->Item(1), T), 1e-9);
}

TEST(TransitionSections, ZeroOrTooManySegsAreRefusedAndKeepTheLastModel) {
    CTransition t = RectToRound(24);
    t.ConstructModel();
    // before is the surface handle from the last good build; the loop checks that the same pointer
    // survives each refused build.
    const SurfPtr before = t.ModelSurface();
    for (std::int32_t segs : {0, 70000}) {
        SCOPED_TRACE(segs);
        t.segs = segs;
        // Both 0 and 70000 segs throw, whether the model is built directly or through
        // DevelopModel.
        EXPECT_THROW(t.ConstructModel(), TessaroError);
        EXPECT_THROW(t.DevelopModel(), TessaroError);
        EXPECT_EQ(t.ModelSurface(), before);
        // A refused development leaves no pattern surface.
        EXPECT_FALSE(t.PatternSurface());
    }
    // No surface lists exist after the refused builds either.
    EXPECT_FALSE(t.ModelSurfaceList());
    EXPECT_FALSE(t.PatternSurfaceList());
}

// ---- the development ---------------------------------------------------------------------------

namespace {

// name labels the scoped trace, and set edits the worked example into that shape.
struct Shape {
    const char* name;
    std::function<void(CTransition&)> set;
};

std::vector<Shape> Shapes() {
    return {
        {"sharp rectangle to round", [](CTransition&) {}},
        {"rounded rectangle to round",
         [](CTransition& t) { t.BaseRad1 = t.BaseRad2 = 12; }},
        {"rectangle to ellipse",
         [](CTransition& t) {
             t.TopLengthX = 70;
             t.TopLengthY = 30;
             t.TopRad1 = 35;
             t.TopRad2 = 15;
             t.BaseRad1 = t.BaseRad2 = 5;
         }},
        {"offset round", [](CTransition& t) { t.TopOffsetX = 20; t.TopOffsetY = -12; }},
        {"tilted top and base",
         [](CTransition& t) {
             t.TopTiltX = 0.2;
             t.TopTiltY = -0.3;
             t.BaseTiltY = 0.1;
             t.BaseTiltX = 0.05;
         }},
        {"oval to rounded rectangle",
         [](CTransition& t) {
             t.TopLengthX = 80;
             t.TopLengthY = 30;
             t.TopRad1 = t.TopRad2 = 15;
             t.BaseRad1 = t.BaseRad2 = 20;
         }},
        {"half pattern", [](CTransition& t) { t.HalfPattern = true; }},
    };
}

}  // namespace

TEST(TransitionDevelopment, RulingsAndTopChordsKeepTheirLengths) {
    for (const Shape& shape : Shapes()) {
        for (std::int32_t segs : {7, 24}) {
            SCOPED_TRACE(std::string(shape.name) + ", segs " + std::to_string(segs));
            CTransition t = RectToRound(segs);
            shape.set(t);
            // DevelopModel is called without ConstructModel, and the model surface is read
            // afterwards alongside the pattern.
            t.DevelopModel();
            const CRuleSurf &m = *t.ModelSurface(), &p = *t.PatternSurface();
            const std::int32_t n = m.List1->Count();
            ASSERT_EQ(p.List1->Count(), n);
            ASSERT_EQ(p.List2->Count(), n);
            EXPECT_TRUE(AllFinite(*m.List1) && AllFinite(*m.List2) && AllFinite(*p.List1) && AllFinite(*p.List2));
            // pattern point k is model point n + 1 - k; the last List1 point is the origin
            EXPECT_TRUE(At(p.List1->Item(n), 0, 0, 0));
            // The last List2 point lies on the x axis at the length of model ruling 1, so the
            // developed seam ruling lies along +x from the origin.
            EXPECT_TRUE(Close(p.List2->Item(n).x, Dist(m.List1->Item(1), m.List2->Item(1)), 100));
            EXPECT_NEAR(p.List2->Item(n).y, 0, 1e-9);
            for (std::int32_t k = 1; k <= n; ++k) {
                const std::int32_t i = n + 1 - k;
                // Each developed ruling keeps its model length, read in reverse order through i =
                // n + 1 - k.
                EXPECT_TRUE(Close(Dist(p.List1->Item(k), p.List2->Item(k)), Dist(m.List1->Item(i), m.List2->Item(i)),
                                  100))
                    << "ruling " << i;
                // Flags carry over point for point, so the seam and arc-end marks survive the
                // development.
                EXPECT_EQ(p.List1->Item(k).Flag, m.List1->Item(i).Flag);
                EXPECT_EQ(p.List2->Item(k).Flag, m.List2->Item(i).Flag);
                if (k < n) {
                    // Neighbouring top points keep their model chord length. Together with the
                    // ruling lengths, this fixes each developed strip's shape.
                    EXPECT_TRUE(Close(Dist(p.List1->Item(k), p.List1->Item(k + 1)),
                                      Dist(m.List1->Item(i), m.List1->Item(i - 1)), 100))
                        << "top chord " << i;
                }
            }
        }
    }
}

TEST(TransitionDevelopment, PlanarStripsKeepTheBasePerimeter) {
    // a level round top over a sharp rectangle: every strip is a flat triangle
    for (std::int32_t segs : {4, 8, 24}) {
        SCOPED_TRACE(segs);
        CTransition t = RectToRound(segs);
        // An x offset keeps the top level, so every strip stays a flat triangle or quad.
        t.TopOffsetX = 9;
        t.DevelopModel();
        // The sharp base's perimeter is 2 * (100 + 60) = 320, and the flattened base edge must
        // keep it.
        EXPECT_TRUE(Close(PolylineLength(*t.ModelSurface()->List2), 320));
        EXPECT_TRUE(Close(PolylineLength(*t.PatternSurface()->List2), 320, 320));
    }
}

TEST(TransitionDevelopment, SeamLapWarningOncePerDevelopmentAndThePatternKept) {
    CTransition t = RectToRound(24);
    // JoinType 1 asks for a lap on the seam; a LapSize1 of 1e6 is far beyond any seam gap of this
    // shape.
    t.JoinType = 1;
    t.LapSize1 = 1e6;
    ScopedScriptedMessages script;
    t.DevelopModel();
    // Exactly one message is shown for one development, with the prompt, title and icon below.
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].prompt, "Lap join along seam may be too large");
    EXPECT_EQ(script->shown[0].title, "User Error");
    EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
    const SurfPtr first = t.PatternSurface();
    ASSERT_TRUE(first && first->List1);
    // The seam tab adds points to the pattern's List1 beyond the model's count.
    EXPECT_GT(first->List1->Count(), t.ModelSurface()->List1->Count());  // the seam tab is there
    t.DevelopModel();
    // A second development warns again and replaces the pattern surface with a new one.
    EXPECT_EQ(script->shown.size(), 2u);
    EXPECT_NE(t.PatternSurface(), first);

    // a lap narrower than the gap between the developed seam edges: no warning
    script->Clear();
    t.LapSize1 = 2;
    t.LapSize0 = 3;
    t.DevelopModel();
    EXPECT_TRUE(script->shown.empty());
    // A lap that fits still produces a LapList1 on the pattern.
    EXPECT_TRUE(t.PatternSurface()->LapList1);

    // no lap join: no laps and no warning whatever the sizes
    t.JoinType = 0;
    t.LapSize0 = t.LapSize1 = t.LapSize2 = 1e6;
    t.DevelopModel();
    EXPECT_TRUE(script->shown.empty());
    // Without a join the pattern's List1 has exactly the model's point count, so no tab points are
    // added.
    EXPECT_EQ(t.PatternSurface()->List1->Count(), t.ModelSurface()->List1->Count());
    EXPECT_FALSE(t.PatternSurface()->LapList1);
    EXPECT_FALSE(t.PatternSurface()->LapList2);
}

}  // namespace transition_test
