// The round-to-round item class: the model's circles and flags, the top's offset and
// turn, the development by arc steps (edges, rulings, start, the exact sector of a right
// frustum in the limit, the offset cylinder), laps and the seam warning, and the faults
// that raise instead of reaching a surface.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/rect_round/RoundToRound.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace round_to_round_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

const std::string kSeamWarning = "Lap join along seam may be too large";

// Base 100, top 50 at height 100, 4 segments of a half circle, nothing else set.
CRoundToRound Frustum(std::int32_t segs = 4) {
    CRoundToRound r;
    r.BaseRad = 100;
    r.TopRad = 50;
    r.Height = 100;
    r.segs = segs;
    return r;
}

bool AllFinite(const CRuleSurf& s) {
    for (const PointsPtr& l : {s.List1, s.List2, s.LapList1, s.LapList2}) {
        if (!l) continue;
        for (const C3DPoint& p : *l)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

void ExpectSameList(const C3DPoints& a, const C3DPoints& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        EXPECT_EQ(a.Item(i).x, b.Item(i).x) << i;
        EXPECT_EQ(a.Item(i).y, b.Item(i).y) << i;
        EXPECT_EQ(a.Item(i).z, b.Item(i).z) << i;
        EXPECT_EQ(a.Item(i).Flag, b.Item(i).Flag) << i;
    }
}

void ExpectSameSurface(const CRuleSurf& a, const CRuleSurf& b) {
    ASSERT_NE(&a, &b);
    ExpectSameList(*a.List1, *b.List1);
    ExpectSameList(*a.List2, *b.List2);
}

}  // namespace

// ---- the model ---------------------------------------------------------------------------------

TEST(RoundToRoundModel, TwoCirclesOfTwoSegsPlusOnePointsWithAlternatingFlags) {
    CRoundToRound r = Frustum(4);
    r.ConstructModel();
    const SurfPtr m = r.ModelSurface();
    ASSERT_TRUE(m && m->List1 && m->List2);
    ASSERT_EQ(m->List1->Count(), 9);
    ASSERT_EQ(m->List2->Count(), 9);
    EXPECT_FALSE(m->List3);
    EXPECT_FALSE(m->LapList1);
    EXPECT_FALSE(m->RefPoint);
    for (std::int32_t i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const double a = (i - 1) * PI / 4;
        const C3DPoint& b = m->List1->Item(i);
        const C3DPoint& t = m->List2->Item(i);
        EXPECT_NEAR(b.x, 100 * std::cos(a), 1e-9);
        EXPECT_NEAR(b.y, 100 * std::sin(a), 1e-9);
        EXPECT_EQ(b.z, 0);
        EXPECT_NEAR(t.x, 50 * std::cos(a), 1e-9);
        EXPECT_NEAR(t.y, 50 * std::sin(a), 1e-9);
        EXPECT_NEAR(t.z, 100, 1e-9);
        EXPECT_EQ(b.Flag, i % 2);
        EXPECT_EQ(t.Flag, i % 2);
    }
    // the ring closes on its first point
    EXPECT_NEAR(m->List1->Item(9).x, 100, 1e-9);
    EXPECT_NEAR(m->List1->Item(9).y, 0, 1e-9);
}

TEST(RoundToRoundModel, HalfPatternKeepsTheHalfFromTheSeam) {
    CRoundToRound r = Frustum(4);
    r.JoinAngle = 0.3;
    r.HalfPattern = true;
    r.ConstructModel();
    const SurfPtr m = r.ModelSurface();
    ASSERT_EQ(m->List1->Count(), 5);
    ASSERT_EQ(m->List2->Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        const double a = 0.3 + (i - 1) * PI / 4;
        EXPECT_NEAR(m->List1->Item(i).x, 100 * std::cos(a), 1e-9) << i;
        EXPECT_NEAR(m->List1->Item(i).y, 100 * std::sin(a), 1e-9) << i;
    }
    EXPECT_NEAR(Azimuth(m->List1->Item(5)), 0.3 + PI, 1e-9);
}

TEST(RoundToRoundModel, OffsetMovesTheTopAndTheTurnStandsItUpright) {
    CRoundToRound plain = Frustum(6);
    plain.ConstructModel();
    CRoundToRound shifted = Frustum(6);
    shifted.TopOffsetX = 30;
    shifted.TopOffsetY = -20;
    shifted.ConstructModel();
    for (std::int32_t i = 1; i <= 13; ++i) {
        const C3DPoint& a = plain.ModelSurface()->List2->Item(i);
        const C3DPoint& b = shifted.ModelSurface()->List2->Item(i);
        EXPECT_NEAR(b.x - a.x, 30, 1e-9) << i;
        EXPECT_NEAR(b.y - a.y, -20, 1e-9) << i;
        EXPECT_NEAR(b.z, a.z, 1e-9) << i;
        // the base does not move
        EXPECT_EQ(plain.ModelSurface()->List1->Item(i).x, shifted.ModelSurface()->List1->Item(i).x) << i;
    }

    // Turned by -pi/2 about the y line through the centre c = (30, 0, 100): azimuth 0
    // goes down to c.z - TopRad, azimuth pi up to c.z + TopRad, every point in x = c.x.
    CRoundToRound upright = Frustum(6);
    upright.TopOffsetX = 30;
    upright.TopTiltY = -1.570796326794895;
    upright.ConstructModel();
    const C3DPoints& top = *upright.ModelSurface()->List2;
    EXPECT_NEAR(top.Item(1).x, 30, 1e-9);
    EXPECT_NEAR(top.Item(1).z, 50, 1e-9);
    EXPECT_NEAR(top.Item(7).z, 150, 1e-9);
    for (const C3DPoint& p : top) {
        EXPECT_NEAR(p.x, 30, 1e-9);
        EXPECT_NEAR(Dist(p, C3DPoint(30, 0, 100)), 50, 1e-9);
    }
    EXPECT_EQ(top.Item(4).Flag, 0);
    EXPECT_EQ(top.Item(5).Flag, 1);

    // a positive turn lifts the +x side
    CRoundToRound lifted = Frustum(6);
    lifted.TopTiltY = 0.2;
    lifted.ConstructModel();
    EXPECT_NEAR(lifted.ModelSurface()->List2->Item(1).z, 100 + 50 * std::sin(0.2), 1e-9);
    EXPECT_NEAR(lifted.ModelSurface()->List2->Item(7).z, 100 - 50 * std::sin(0.2), 1e-9);
}

TEST(RoundToRoundModel, MembersTheClassDoesNotReadChangeNothing) {
    CRoundToRound plain = Frustum(8);
    plain.TopOffsetX = 20;
    plain.TopTiltY = 0.3;
    plain.JoinType = 1;
    plain.LapSize0 = 3;
    plain.DevelopModel();
    CRoundToRound other = plain;
    other.TopTiltX = 0.5;
    other.BaseTiltX = -0.4;
    other.BaseTiltY = 0.7;
    other.Dtype = 2;
    other.Miscellaneous = 3;
    other.DevelopModel();
    ExpectSameSurface(*plain.ModelSurface(), *other.ModelSurface());
    ExpectSameSurface(*plain.PatternSurface(), *other.PatternSurface());
    EXPECT_FALSE(other.ModelSurfaceList());
    EXPECT_FALSE(other.PatternSurfaceList());
}

// ---- the development ---------------------------------------------------------------------------

struct DevelopCase {
    const char* name;
    std::function<void(CRoundToRound&)> set;
};

// Whatever the offset or the turn: the developed base points lie one base arc step apart
// (so a full base edge measures the girth), every ruling keeps its true length, the first
// base point is the origin and the first top point lies on +x, all flat and finite.
TEST(RoundToRoundDevelop, ArcStepsAlongTheBaseAndTrueRulings) {
    const DevelopCase cases[] = {
        {"right frustum", [](CRoundToRound&) {}},
        {"offset top", [](CRoundToRound& r) { r.TopOffsetX = 60; }},
        {"offset both ways and a seam at 40 degrees",
         [](CRoundToRound& r) {
             r.TopOffsetX = -35;
             r.TopOffsetY = 25;
             r.JoinAngle = 0.7;
         }},
        {"tilted top", [](CRoundToRound& r) { r.TopTiltY = -0.5; }},
        {"upright top beside the axis",
         [](CRoundToRound& r) {
             r.TopOffsetX = 120;
             r.TopTiltY = -1.570796326794895;
         }},
        {"offset cylinder",
         [](CRoundToRound& r) {
             r.TopRad = 100;
             r.TopOffsetX = 80;
         }},
        {"many segments", [](CRoundToRound& r) { r.segs = 180; }},
    };
    for (bool half : {false, true}) {
        for (const DevelopCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (half ? ", half" : ", full"));
            CRoundToRound r = Frustum(12);
            c.set(r);
            r.HalfPattern = half;
            r.DevelopModel();
            const SurfPtr m = r.ModelSurface();
            const SurfPtr p = r.PatternSurface();
            ASSERT_TRUE(p && p->List1 && p->List2);
            ExpectRulingsKept(*m, *p, 100);
            EXPECT_FALSE(p->LapList1);
            EXPECT_TRUE(AllFinite(*p));

            const C3DPoints& base = *p->List2;
            const C3DPoints& top = *p->List1;
            const double sBase = r.BaseRad * TWO_PI / (2 * r.segs);
            for (std::int32_t i = 2; i <= base.Count(); ++i)
                EXPECT_TRUE(Close(Dist(base.Item(i - 1), base.Item(i)), sBase, 100)) << i;
            EXPECT_TRUE(Close(PolylineLength(base), (half ? 0.5 : 1.0) * r.BaseRad * TWO_PI, 100));

            EXPECT_EQ(base.Item(1).x, 0);
            EXPECT_EQ(base.Item(1).y, 0);
            EXPECT_TRUE(Close(top.Item(1).x, Dist(m->List1->Item(1), m->List2->Item(1)), 100));
            EXPECT_EQ(top.Item(1).y, 0);
        }
    }
}

// A shallow frustum whose rulings are shorter than half a base arc step develops: the last
// ruling lays no triangle beyond itself, so it cannot refuse the pattern.
TEST(RoundToRoundDevelop, ShallowFrustumWithShortRulingsDevelops) {
    CRoundToRound r = Frustum(12);
    r.TopRad = 95;
    r.Height = 1;
    ASSERT_NO_THROW(r.DevelopModel());
    const SurfPtr p = r.PatternSurface();
    ASSERT_TRUE(p && p->List1 && p->List2);
    EXPECT_EQ(p->List2->Count(), 25);
    ExpectRulingsKept(*r.ModelSurface(), *p, 100);
    EXPECT_TRUE(AllFinite(*p));
}

// The pattern turns clockwise from the first ruling along +x.
TEST(RoundToRoundDevelop, TurnsClockwiseFromTheFirstRuling) {
    CRoundToRound r = Frustum(12);
    r.DevelopModel();
    EXPECT_LT(r.PatternSurface()->List2->Item(2).y, 0);
    EXPECT_LT(r.PatternSurface()->List1->Item(2).y, 0);
}

// A right frustum develops into an annular sector about the apex, which lies on the first
// ruling produced beyond the top: the arc steps approach it as the segments grow.
TEST(RoundToRoundDevelop, RightFrustumApproachesTheExactSector) {
    const double R = 100, r = 50, H = 100;
    const double slant = std::hypot(R - r, H);
    const double rhoBase = R * slant / (R - r), rhoTop = r * slant / (R - r);
    const C3DPoint apex(rhoBase, 0, 0);
    auto worst = [&](std::int32_t segs) {
        CRoundToRound item = Frustum(segs);
        item.DevelopModel();
        double w = 0;
        for (const C3DPoint& p : *item.PatternSurface()->List2) w = std::max(w, std::fabs(Dist(p, apex) - rhoBase));
        for (const C3DPoint& p : *item.PatternSurface()->List1) w = std::max(w, std::fabs(Dist(p, apex) - rhoTop));
        // the opening of the sector: the girth laid round the base radius
        const double angle = TWO_PI * R / rhoBase;
        const C3DPoint& last = item.PatternSurface()->List2->Item(2 * segs + 1);
        w = std::max(w, std::fabs(Dist(last, C3DPoint(0, 0, 0)) - 2 * rhoBase * std::sin(angle / 2)));
        return w;
    };
    const double e12 = worst(12), e48 = worst(48), e192 = worst(192);
    EXPECT_LT(e48, e12 / 4);
    EXPECT_LT(e192, e48 / 4);
    EXPECT_LT(e192, 0.05);
}

TEST(RoundToRoundDevelop, OffsetCylinderRulingsAllHaveOneLength) {
    CRoundToRound r;
    r.BaseRad = r.TopRad = 75;
    r.TopOffsetX = 50;
    r.Height = 86.60254037844386;
    r.segs = 24;
    r.JoinAngle = 0.4;
    r.DevelopModel();
    const SurfPtr p = r.PatternSurface();
    for (std::int32_t i = 1; i <= p->List1->Count(); ++i)
        EXPECT_TRUE(Close(Dist(p->List1->Item(i), p->List2->Item(i)), 100, 100)) << i;
}

TEST(RoundToRoundDevelop, EveryDevelopmentIsANewSurface) {
    CRoundToRound r = Frustum(8);
    r.DevelopModel();
    const SurfPtr first = r.PatternSurface();
    const SurfPtr firstModel = r.ModelSurface();
    const double x2 = first->List2->Item(2).x;
    r.BaseRad = 150;
    r.DevelopModel();
    EXPECT_NE(r.PatternSurface(), first);
    EXPECT_NE(r.ModelSurface(), firstModel);
    EXPECT_EQ(first->List2->Item(2).x, x2);
}

// ---- laps and the seam warning -----------------------------------------------------------------

TEST(RoundToRoundLaps, LapsOnlyWithAJoinTypeAndTheSeamWarningAgainstTheOpenings) {
    // the gaps across the opening at the top and the base edge of the bare pattern
    CRoundToRound bare = Frustum(12);
    bare.DevelopModel();
    const C3DPoints& t = *bare.PatternSurface()->List1;
    const C3DPoints& b = *bare.PatternSurface()->List2;
    const double topGap = Dist(t.Item(t.Count()), t.Item(1));
    const double baseGap = Dist(b.Item(b.Count()), b.Item(1));
    ASSERT_LT(topGap, baseGap);

    struct Case {
        const char* name;
        std::int16_t joinType;
        double lap0, lap1, lap2;
        int warnings;
        bool laps;
    } cases[] = {
        {"join type 0: no laps, no check", 0, 5, baseGap * 2, 5, 0, false},
        {"seam tab 0: edge laps, never the warning", 1, 5, 0, 5, 0, true},
        {"seam tab narrower than both openings", 1, 0, topGap * 0.99, 0, 0, true},
        {"seam tab wider than the top opening only", 1, 0, (topGap + baseGap) / 2, 0, 1, true},
        {"seam tab wider than both openings: one warning", 1, 0, baseGap * 1.01, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRoundToRound r = Frustum(12);
        r.JoinType = c.joinType;
        r.LapSize0 = c.lap0;
        r.LapSize1 = c.lap1;
        r.LapSize2 = c.lap2;
        ScopedScriptedMessages script;
        r.DevelopModel();
        ASSERT_EQ(static_cast<int>(script->shown.size()), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(script->shown[0].prompt, kSeamWarning);
            EXPECT_EQ(script->shown[0].title, "User Error");
            EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        }
        const SurfPtr p = r.PatternSurface();
        ASSERT_TRUE(p);  // kept whether warned or not
        EXPECT_EQ(static_cast<bool>(p->LapList1), c.laps);
        const std::int32_t n = 25 + (c.laps && c.lap1 > 0 ? 1 : 0);
        EXPECT_EQ(p->List1->Count(), n);
        if (c.lap1 > 0 && c.laps) {
            EXPECT_EQ(p->List1->Item(n).Flag, 8);
            EXPECT_EQ(p->List2->Item(n).Flag, 8);
        }
        EXPECT_TRUE(AllFinite(*p));
    }
}

// The top edge is the pattern's first list: LapSize0 laps the top, LapSize2 the base.
TEST(RoundToRoundLaps, FirstLapOnTheTopEdgeThirdOnTheBase) {
    CRoundToRound bare = Frustum(12);
    bare.DevelopModel();
    CRoundToRound r = Frustum(12);
    r.JoinType = 1;
    r.LapSize0 = 7;
    r.DevelopModel();
    const SurfPtr p = r.PatternSurface();
    for (std::int32_t i = 1; i <= 25; ++i) {
        EXPECT_NEAR(Dist(p->List1->Item(i), bare.PatternSurface()->List1->Item(i)), 7, 1e-9) << i;
        EXPECT_EQ(p->List2->Item(i).x, bare.PatternSurface()->List2->Item(i).x) << i;
    }
}

// ---- faults ------------------------------------------------------------------------------------

TEST(RoundToRoundFaults, RaiseAndKeepTheSurfacesBuiltBefore) {
    const DevelopCase cases[] = {
        {"segs 0", [](CRoundToRound& r) { r.segs = 0; }},
        {"32769 points a list", [](CRoundToRound& r) { r.segs = 16384; }},
        {"2*segs beyond 32 bits", [](CRoundToRound& r) { r.segs = 1 << 30; }},
        {"one segment: the arc is longer than the ruling and diagonal together",
         [](CRoundToRound& r) { r.segs = 1; }},
        {"a ruling almost along the chord of an edge step",
         [](CRoundToRound& r) {
             r.TopRad = 100;
             r.Height = 0.001;
         }},
        {"a height that is not a number", [](CRoundToRound& r) { r.Height = std::nan(""); }},
    };
    for (const DevelopCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRoundToRound r = Frustum(12);
        r.DevelopModel();
        const SurfPtr model = r.ModelSurface();
        const SurfPtr pattern = r.PatternSurface();
        c.set(r);
        ScopedScriptedMessages script;
        EXPECT_THROW(r.DevelopModel(), TessaroError);
        EXPECT_EQ(r.PatternSurface(), pattern);
        EXPECT_TRUE(AllFinite(*r.ModelSurface()));
        EXPECT_TRUE(script->shown.empty());
        if (r.segs == 0 || r.segs > 16383) {
            EXPECT_THROW(r.ConstructModel(), TessaroError);
            EXPECT_EQ(r.ModelSurface(), model);
        }
    }
}

TEST(RoundToRoundFaults, ThirtyTwoThousandSevenHundredAndSixtySevenPointsStillDevelop) {
    CRoundToRound r = Frustum(16383);
    r.DevelopModel();
    EXPECT_EQ(r.PatternSurface()->List2->Count(), 32767);
    EXPECT_TRUE(Close(PolylineLength(*r.PatternSurface()->List2), 100 * TWO_PI, 100));
}

}  // namespace round_to_round_test
