// The auger flight: the helicoid turn by turn (counts, heights, the tapered start), the
// developed turns by their properties (concentric edges, kept inner length, the textbook
// sector in the limit, where each turn starts), the single-plate rings, the half-pattern
// message and the counts that cannot be built.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "items/misc/Auger.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace auger_test {

using namespace tessaro;

namespace {

const double kPi = std::acos(-1.0);

double Dist(const C3DPoint& a, const C3DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

CAuger Flight(std::int16_t dtype, double D1, double d1, double D2, double d2, double pitch, double length,
              std::int32_t segs = 24) {
    CAuger a;
    a.Dtype = dtype;
    a.OutsideDia1 = D1;
    a.InsideDia1 = d1;
    a.OutsideDia2 = D2;
    a.InsideDia2 = d2;
    a.Pitch = pitch;
    a.Length = length;
    a.segs = segs;
    return a;
}

double Radius(const C3DPoint& p) { return std::hypot(p.x, p.y); }

// The centre of the circle through three points of the plane.
C3DPoint Circumcentre(const C3DPoint& a, const C3DPoint& b, const C3DPoint& c) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return C3DPoint((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                    (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0);
}

struct Circle {
    double radius = 0;  // mean distance of the points from the centre
    double spread = 0;  // largest minus smallest distance
};

Circle About(const C3DPoint& centre, const C3DPoints& points) {
    double low = 1e300, high = -1e300, sum = 0;
    for (const C3DPoint& p : points) {
        const double r = std::hypot(p.x - centre.x, p.y - centre.y);
        low = std::min(low, r);
        high = std::max(high, r);
        sum += r;
    }
    return {sum / points.Count(), high - low};
}

// The outer helix of one whole turn: 2 pi r around, p up.
double HelixTurnLength(double r, double p) { return std::hypot(2 * kPi * r, p); }

}  // namespace

TEST(AugerModel, TurnCountsAndPartTurn) {
    struct Case {
        double length;
        int surfaces;
        double lastFraction;  // of a turn, covered by the last surface
    } cases[] = {{750, 3, 1.0}, {625, 3, 0.5}, {100, 1, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CAuger a = Flight(0, 400, 200, 400, 200, 250, c.length, 12);
        a.ConstructModel();
        ASSERT_TRUE(a.ModelSurfaceList());
        EXPECT_FALSE(a.ModelSurface());
        const CRuleSurfs& turns = *a.ModelSurfaceList();
        ASSERT_EQ(turns.Count(), c.surfaces);
        for (int t = 1; t <= turns.Count(); ++t) {
            const CRuleSurf& s = turns.Item(t);
            ASSERT_EQ(s.List1->Count(), 25);
            ASSERT_EQ(s.List2->Count(), 25);
            // every turn starts at angle 0 at the height the turns before it reached
            EXPECT_NEAR(s.List1->Item(1).x, 100, 1e-12);
            EXPECT_NEAR(s.List2->Item(1).x, 200, 1e-12);
            EXPECT_NEAR(s.List1->Item(1).y, 0, 1e-12);
            EXPECT_NEAR(s.List2->Item(1).z, 250.0 * (t - 1), 1e-9);
            for (int i = 1; i <= 25; ++i) {
                const C3DPoint &in = s.List1->Item(i), &out = s.List2->Item(i);
                EXPECT_EQ(in.Flag, i % 2);
                EXPECT_EQ(out.Flag, i % 2);
                EXPECT_NEAR(Radius(in), 100, 1e-9);
                EXPECT_NEAR(Radius(out), 200, 1e-9);
                EXPECT_NEAR(in.z, out.z, 1e-12);                      // generators level
                EXPECT_NEAR(std::atan2(in.y, in.x), std::atan2(out.y, out.x), 1e-12);
            }
        }
        // the last surface ends at z = Length, through its fraction of a turn
        const CRuleSurf& last = turns.Item(turns.Count());
        const C3DPoint& end = last.List2->Item(25);
        EXPECT_NEAR(end.z, c.length, 1e-9);
        const double turned = 2 * kPi * c.lastFraction;
        EXPECT_NEAR(end.x, 200 * std::cos(turned), 1e-9);
        EXPECT_NEAR(end.y, 200 * std::sin(turned), 1e-9);
    }
}

TEST(AugerModel, StoredTurnsHaveListsOfTheirOwn) {
    CAuger a = Flight(0, 400, 200, 400, 200, 250, 750, 6);
    a.ConstructModel();
    const CRuleSurfs& turns = *a.ModelSurfaceList();
    EXPECT_NE(turns.Item(1).List1, turns.Item(2).List1);
    EXPECT_NE(turns.Item(2).List2, turns.Item(3).List2);
    EXPECT_NEAR(turns.Item(3).List1->Item(1).z, 500, 1e-9);
}

TEST(AugerModel, TaperedStartHalfAThicknessIn) {
    // diameters 400 and 200 at the ends, length 1000, pitch 250: four turns
    for (double thickness : {0.0, 10.0}) {
        SCOPED_TRACE(thickness);
        CAuger a = Flight(1, 400, 300, 200, 100, 250, 1000, 24);
        a.Thickness = thickness;
        a.ConstructModel();
        const CRuleSurfs& turns = *a.ModelSurfaceList();
        ASSERT_EQ(turns.Count(), 4);
        const double start = thickness == 0 ? 200 : 199.5;
        const double step = thickness == 0 ? -25 : -24.875;
        const double innerStart = thickness == 0 ? 150 : 150 - 100 * 5 / 1000.0;
        EXPECT_NEAR(Radius(turns.Item(1).List2->Item(1)), start, 1e-12);
        EXPECT_NEAR(Radius(turns.Item(1).List1->Item(1)), innerStart, 1e-12);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_NEAR(Radius(turns.Item(t).List2->Item(1)), start + (t - 1) * step, 1e-9);
            EXPECT_NEAR(Radius(turns.Item(t).List2->Item(49)), start + t * step, 1e-9);
        }
        // both radii reach the end diameters at z = Length
        EXPECT_NEAR(Radius(turns.Item(4).List2->Item(49)), 100, 1e-9);
        EXPECT_NEAR(Radius(turns.Item(4).List1->Item(49)), 50, 1e-9);
        EXPECT_NEAR(turns.Item(4).List2->Item(49).z, 1000, 1e-9);
    }
}

TEST(AugerPattern, TurnsDevelopOntoConcentricCirclesSideBySide) {
    for (std::int16_t dtype : {0, 1}) {
        SCOPED_TRACE(dtype);
        CAuger a = dtype == 0 ? Flight(0, 400, 200, 400, 200, 250, 625, 24)
                              : Flight(1, 400, 300, 300, 200, 250, 625, 24);
        a.DevelopModel();
        ASSERT_TRUE(a.PatternSurfaceList());
        EXPECT_FALSE(a.PatternSurface());
        const CRuleSurfs& patterns = *a.PatternSurfaceList();
        const CRuleSurfs& turns = *a.ModelSurfaceList();
        ASSERT_EQ(patterns.Count(), 3);
        double start = 0;
        for (int t = 1; t <= 3; ++t) {
            SCOPED_TRACE(t);
            const CRuleSurf& p = patterns.Item(t);
            const CRuleSurf& m = turns.Item(t);
            const int n = m.List1->Count();
            ASSERT_EQ(p.List1->Count(), n);
            // the pattern runs backwards: its last inner point is the model's first, laid
            // where the base point stood
            EXPECT_NEAR(p.List1->Item(n).x, start, 1e-9);
            EXPECT_NEAR(p.List1->Item(n).y, 0, 1e-9);
            // rulings and inner chords keep their 3-D lengths, flags carry over
            double inner3d = 0, innerFlat = 0;
            for (int i = 1; i <= n; ++i) {
                const int k = n + 1 - i;
                EXPECT_NEAR(Dist(p.List1->Item(k), p.List2->Item(k)), Dist(m.List1->Item(i), m.List2->Item(i)), 1e-9);
                EXPECT_EQ(p.List1->Item(k).Flag, m.List1->Item(i).Flag);
                EXPECT_EQ(p.List1->Item(k).z, 0);
                EXPECT_TRUE(std::isfinite(p.List2->Item(k).x) && std::isfinite(p.List2->Item(k).y));
                if (i < n) {
                    inner3d += Dist(m.List1->Item(i), m.List1->Item(i + 1));
                    innerFlat += Dist(p.List1->Item(k), p.List1->Item(k - 1));
                }
            }
            EXPECT_NEAR(innerFlat, inner3d, 1e-9 * inner3d);
            if (dtype == 0) {
                // a helicoid of constant radii develops onto two concentric circles
                const C3DPoint c = Circumcentre(p.List1->Item(1), p.List1->Item(n / 2), p.List1->Item(n));
                EXPECT_LT(About(c, *p.List1).spread, 1e-6);
                EXPECT_LT(About(c, *p.List2).spread, 1e-6);
            }
            start += CAuger::ListSpanX(*p.List2);
        }
    }
}

TEST(AugerPattern, WholeTurnApproachesTheTextbookSector) {
    // one whole turn of D 400, d 200, pitch 250: inner radius r = c*w/(C - c), outer r + w
    const double w = 100, C = HelixTurnLength(200, 250), c = HelixTurnLength(100, 250);
    const double r = c * w / (C - c), R = r + w;
    double previous = 1e300;
    for (std::int32_t segs : {12, 48, 192, 768}) {
        SCOPED_TRACE(segs);
        CAuger a = Flight(0, 400, 200, 400, 200, 250, 250, segs);
        a.DevelopModel();
        const CRuleSurf& p = a.PatternSurfaceList()->Item(1);
        const int n = p.List1->Count();
        const C3DPoint centre = Circumcentre(p.List1->Item(1), p.List1->Item(n / 2), p.List1->Item(n));
        const double inner = About(centre, *p.List1).radius, outer = About(centre, *p.List2).radius;
        const double error = std::max(std::fabs(inner - r) / r, std::fabs(outer - R) / R);
        EXPECT_LT(error, previous);
        previous = error;
    }
    EXPECT_LT(previous, 1e-3);
}

TEST(AugerPattern, SinglePlateRings) {
    struct Case {
        std::int16_t dtype;
        double D, d, pitch;
        double rin, rout;
    };
    const double w = 50;
    const double onInside = std::hypot(150 * PI, 200.0) / TWO_PI;
    const double onOutside = std::hypot(250 * PI, 200.0) / TWO_PI;
    const Case cases[] = {{2, 250, 150, 200, onInside, onInside + w}, {3, 250, 150, 200, onOutside - w, onOutside}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtype);
        CAuger a = Flight(c.dtype, c.D, c.d, c.D, c.d, c.pitch, c.pitch, 12);
        a.JoinAngle = 0.3;
        a.DevelopModel();
        EXPECT_FALSE(a.ModelSurfaceList());  // the rings need no model
        ASSERT_EQ(a.PatternSurfaceList()->Count(), 1);
        const CRuleSurf& ring = a.PatternSurfaceList()->Item(1);
        ASSERT_EQ(ring.List1->Count(), 25);
        ASSERT_EQ(ring.List2->Count(), 25);
        ASSERT_TRUE(ring.RefPoint);
        EXPECT_TRUE(ring.RefPointDisplay);
        EXPECT_EQ(ring.RefPoint->x, 0);
        EXPECT_EQ(ring.RefPoint->y, 0);
        for (int i = 1; i <= 25; ++i) {
            EXPECT_NEAR(Radius(ring.List1->Item(i)), c.rin, 1e-9);
            EXPECT_NEAR(Radius(ring.List2->Item(i)), c.rout, 1e-9);
            EXPECT_EQ(ring.List1->Item(i).Flag, i % 2);
        }
        // from the seam angle round to the seam again
        EXPECT_NEAR(std::atan2(ring.List1->Item(1).y, ring.List1->Item(1).x), 0.3, 1e-12);
        EXPECT_NEAR(Dist(ring.List2->Item(25), ring.List2->Item(1)), 0, 1e-9);
    }
    // the ring's chosen edge is one helix turn long
    CAuger a = Flight(2, 250, 150, 250, 150, 200, 200, 12);
    a.DevelopModel();
    EXPECT_NEAR(2 * kPi * Radius(a.PatternSurfaceList()->Item(1).List1->Item(1)), HelixTurnLength(75, 200), 1e-9);
}

TEST(AugerPattern, WideFlightOnTheOutsideDiameterKeepsItsNegativeInnerRadius) {
    // a flight wider than the ring's outer radius: the inner edge lies across the centre
    CAuger a = Flight(3, 100, -300, 100, -300, 10, 10, 6);
    a.DevelopModel();
    const CRuleSurf& ring = a.PatternSurfaceList()->Item(1);
    const double rout = std::hypot(100 * PI, 10.0) / TWO_PI;
    EXPECT_NEAR(ring.List1->Item(1).x, rout - 200, 1e-9);
}

TEST(AugerHalfPattern, RefusedWithMessage19AtEveryModel) {
    struct Case {
        std::int16_t dtype;
        bool develop;
        size_t messages;
    } cases[] = {{0, false, 1}, {0, true, 1}, {1, true, 1}, {2, false, 1}, {2, true, 0}, {3, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dtype << " " << c.develop);
        ScopedScriptedMessages script;
        CAuger a = Flight(c.dtype, 400, 300, 300, 200, 250, 250, 6);
        a.HalfPattern = true;
        c.develop ? a.DevelopModel() : a.ConstructModel();
        ASSERT_EQ(script->shown.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(script->shown[0].prompt, "Half pattern not applicable to this item");
            EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
            EXPECT_EQ(script->shown[0].title, kApplicationTitle);  // no title of its own
            EXPECT_FALSE(a.HalfPattern);
            // the full model all the same, and no second message while it stays off
            EXPECT_EQ(a.ModelSurfaceList()->Item(1).List1->Count(), 13);
            a.ConstructModel();
            EXPECT_EQ(script->shown.size(), 1u);
        }
    }
}

TEST(AugerFailures, CountsThatCannotBeBuiltKeepThePreviousLists) {
    CAuger a = Flight(0, 400, 200, 400, 200, 250, 750, 6);
    a.DevelopModel();
    const SurfsPtr model = a.ModelSurfaceList();
    const SurfsPtr pattern = a.PatternSurfaceList();

    struct Case {
        const char* name;
        std::int32_t segs;
        double pitch, length;
    } cases[] = {{"segs 0", 0, 250, 750},
                 {"segs below 0", -3, 250, 750},
                 {"more points than a 16-bit count", 16384, 250, 750},
                 {"more turns than a 16-bit count", 6, 1, 40000},
                 {"pitch 0", 6, 0, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.segs = c.segs;
        a.Pitch = c.pitch;
        a.Length = c.length;
        EXPECT_THROW(a.ConstructModel(), TessaroError);
        EXPECT_THROW(a.DevelopModel(), TessaroError);
        EXPECT_EQ(a.ModelSurfaceList(), model);
        EXPECT_EQ(a.PatternSurfaceList(), pattern);
    }
    // the rings too
    a.Dtype = 2;
    a.segs = 0;
    EXPECT_THROW(a.DevelopModel(), TessaroError);
    EXPECT_EQ(a.PatternSurfaceList(), pattern);
}

TEST(AugerHelix, RunningSumsOverAFractionOfATurn) {
    const C3DPoint centre(10, 20, 30);
    const PointsPtr p = CAuger::HelixTurnPoints(0.5, centre, 8, 4, 100, 40);
    ASSERT_EQ(p->Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        const double angle = (i - 1) * kPi / 4, r = 100 + (i - 1) * 1.0;
        EXPECT_NEAR(p->Item(i).x, 10 + r * std::cos(angle), 1e-12);
        EXPECT_NEAR(p->Item(i).y, 20 + r * std::sin(angle), 1e-12);
        EXPECT_NEAR(p->Item(i).z, 30 + (i - 1) * 5.0, 1e-12);
        EXPECT_EQ(p->Item(i).Flag, i % 2);
    }
    EXPECT_EQ(centre.z, 30);
    C3DPoints one;
    one.Add(-5, 1);
    EXPECT_EQ(CAuger::ListSpanX(one), 0);
    EXPECT_EQ(CAuger::ListSpanX(*p), p->Item(1).x - p->Item(5).x);
}

TEST(AugerPattern, FlightReachingTheAxisDevelops) {
    // the width the window accepts at most: half the outside diameter, no shaft
    CAuger a = Flight(0, 400, 0, 400, 0, 250, 500, 24);
    a.DevelopModel();
    ASSERT_EQ(a.PatternSurfaceList()->Count(), 2);
    for (const CRuleSurf& p : *a.PatternSurfaceList()) {
        for (const C3DPoints* l : {p.List1.get(), p.List2.get()})
            for (const C3DPoint& q : *l) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        // every ruling keeps its length, the radius
        for (int i = 1; i <= p.List1->Count(); ++i) EXPECT_NEAR(Dist(p.List1->Item(i), p.List2->Item(i)), 200, 1e-9);
    }
}

}  // namespace auger_test
