/*
 * Tests the geometry kernel's plan angles, triangle and inverse-trigonometry helpers with their
 * rounding tolerances, and its small point procedures. It also covers the Inters ray intersection,
 * HalfSurface, list copying, the polar ellipse radius and the cutting-plane formulas. Failures are
 * expected as TessaroError, and ExpectErrorKind also checks the kind carried. Inters reports z
 * values through the scripted message seam that ScopedScriptedMessages installs. Many results are
 * compared exactly against the kernel's own constants, such as PI, rather than the standard
 * library's values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"

using namespace tessaro;

namespace {

// Builds n points at x = 1..n with flags (i + flagOffset) % 9, so a point's flag can be recovered
// from its x. With offset 3, x = 1 gets flag 4 and x = 6 gets flag 0.
PointsPtr Line(int n, double y, int flagOffset = 0) {
    auto l = NewPoints();
    for (int i = 1; i <= n; ++i) l->Add(i, y, 0, static_cast<std::int16_t>((i + flagOffset) % 9));
    return l;
}

// Fails the test if f returns normally. Exceptions other than TessaroError are not caught here and
// fail the test through gtest.
void ExpectErrorKind(ErrorKind kind, const std::function<void()>& f, const char* what) {
    try {
        f();
        ADD_FAILURE() << what << ": no error";
    } catch (const TessaroError& e) {
        EXPECT_EQ(e.kind(), kind) << what;
    }
}

} // namespace

TEST(Geometry, PlanAngleOnTheAxesAndQuadrants) {
    const C3DPoint O(0, 0, 0);
    struct Case { C3DPoint to; double want; };
    // Angles fall in [0, 2π) using the kernel's truncated pi. For example, (1, -1) gives atan(-1)
    // plus the kernel's two pi, and the check is exact.
    const Case cases[] = {
        {{1, 0, 0}, 0},
        {{0, 1, 0}, 1.570796326794895},
        {{-1, 0, 0}, 3.14159265358979},            // atan(0) + the kernel's pi
        {{0, -1, 0}, 4.712388980384685},
        {{1, -1, 0}, std::atan(-1.0) + 6.28318530717958},
        {{1, 1, 0}, std::atan(1.0)},
        {{-1, -1, 7}, std::atan(1.0) + PI},         // z ignored
        {{0, 0, 5}, 0},                             // same plan point
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlanAngle(O, c.to), c.want) << c.to.x << "," << c.to.y;
        // The 2D form must give the same value, bit for bit, as the 3D form.
        EXPECT_EQ(PlanAngle2D(PlanePoint{0, 0}, PlanePoint{c.to.x, c.to.y}), c.want);
    }
}

TEST(Geometry, AngleFromSides) {
    struct Case { double a, b, c, want; double a_after; };
    // The angle is the one opposite a, from the cosine law (b² + c² − a²) / 2bc. For 3-4-5 that is
    // 0/24, a right angle; for 2-1-1 it is −2/2, a straight angle. For 0.999999998, 1, 2 it is
    // 1.000000001, which is taken as 1 and gives 0. A side within 5e-9 of 0 is set to 0 in place.
    const Case cases[] = {
        {5e-9, 1, 1, 0, 0},                 // tiny side zeroed, result 0
        {-5e-9, 1, 1, 0, 0},
        {5, 3, 4, HALF_PI, 5},              // 3-4-5: right angle opposite 5
        {2, 1, 1, PI, 2},                   // straight angle
        {0.999999998, 1, 2, 0, 0.999999998}, // cosine comes out as 1.000000001
        {1, 1, 1, PI / 3, 1},
    };
    for (const auto& c : cases) {
        double a = c.a, b = c.b, cc = c.c;
        EXPECT_NEAR(AngleFromSides(a, b, cc), c.want, 1e-12) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(a, c.a_after);
    }
    // Sides are taken by reference: the tiny b is zeroed in the caller's variable and the result
    // is 0.
    double a = 1, b = 2e-9, c = 1;
    EXPECT_EQ(AngleFromSides(a, b, c), 0);
    EXPECT_EQ(b, 0);  // the caller's own variable
    double a2 = 0.99999998, b2 = 1, c2 = 2;  // cosine 1.00000001: beyond the tolerance
    EXPECT_THROW(AngleFromSides(a2, b2, c2), TessaroError);
}

TEST(Geometry, InverseTrigonometryTolerances) {
    // 1.000000004 and −0.999999996 round to ±1 at 8 places and give exactly 0 and the kernel's pi.
    EXPECT_EQ(ArcCos(1.000000004), 0);
    EXPECT_EQ(ArcCos(-0.999999996), 3.14159265358979);
    EXPECT_EQ(ArcCos(1), 0);
    for (double x : {-0.9, -0.5, 0.0, 0.3, 0.99}) EXPECT_NEAR(ArcCos(x), std::acos(x), 1e-14) << x;
    EXPECT_THROW(ArcCos(1.00000001), TessaroError);
    EXPECT_THROW(ArcCos(-1.1), TessaroError);
    // The +-1 test is the rounding to 8 places, to the last bit: walk every double across
    // each edge of both tolerance intervals and compare with the rounding itself.
    for (double edge : {1 - 5e-9, 1 + 5e-9, -1 + 5e-9, -1 - 5e-9}) {
        // Starts 64 doubles below each edge and walks 128 doubles upward. For each value the
        // expected outcome comes from RoundHalfEven(x, 8): exactly ±1 means 0 or PI, another value
        // inside (−1, 1) must not collapse to them, and anything else must throw.
        double x = edge;
        for (int k = 0; k < 64; ++k) x = std::nextafter(x, -10.0);
        for (int k = 0; k < 128; ++k, x = std::nextafter(x, 10.0)) {
            const double r = RoundHalfEven(x, 8);
            if (r == 1 || r == -1) {
                EXPECT_EQ(ArcCos(x), r == 1 ? 0 : PI) << std::hexfloat << x;
            } else if (std::fabs(x) < 1) {
                EXPECT_NE(ArcCos(x), 0) << std::hexfloat << x;
                EXPECT_NE(ArcCos(x), PI) << std::hexfloat << x;
            } else {
                EXPECT_THROW(ArcCos(x), TessaroError) << std::hexfloat << x;
            }
        }
    }

    // Exactly ±1 give plus or minus the kernel's half pi. Any value beyond them throws, however
    // close.
    EXPECT_EQ(ArcSin(1), 1.570796326794895);
    EXPECT_EQ(ArcSin(-1), -1.570796326794895);
    for (double x : {-0.9, 0.0, 0.5}) EXPECT_NEAR(ArcSin(x), std::asin(x), 1e-14) << x;
    EXPECT_THROW(ArcSin(1.0000000001), TessaroError);  // no tolerance here
    EXPECT_THROW(ArcSin(-1.0000000001), TessaroError);
}

TEST(Geometry, DistancesLegsAndSmallProcedures) {
    // The second argument is the hypotenuse, so a first argument larger than it is an
    // InvalidArgument. Signs are ignored, and the results stay right even where the squares would
    // overflow a double.
    EXPECT_EQ(Leg(3, 5), 4);
    ExpectErrorKind(ErrorKind::InvalidArgument, [] { Leg(5, 3); }, "Leg(5, 3)");
    // sides whose squares pass the largest number
    EXPECT_EQ(Leg(100, 1e300), 1e300);
    EXPECT_DOUBLE_EQ(Leg(-3e200, 5e200), 4e200);
    EXPECT_DOUBLE_EQ(Leg(3e300, -5e300), 4e300);
    ExpectErrorKind(ErrorKind::InvalidArgument, [] { Leg(5e300, 3e300); }, "Leg(5e300, 3e300)");
    EXPECT_EQ(Hypot(3, 4), 5);
    EXPECT_EQ(Distance3D(C3DPoint(1, 2, 3), C3DPoint(4, 6, 15)), 13);
    EXPECT_EQ(Distance2D(PlanePoint{1, 1}, PlanePoint{4, 5}), 5);
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(AbsValue(3), 3);
    EXPECT_NEAR(DegToRad(180), PI, 1e-15);
    EXPECT_NEAR(RadToDeg(HALF_PI), 90, 1e-12);

    // From (1, 1, 4) with flag 5, going 2 at π/2 gives (1, 3, 4). The z is kept, but the flag
    // comes back as 0.
    C3DPoint p = PolarPoint(C3DPoint(1, 1, 4, 5), HALF_PI, 2);
    EXPECT_NEAR(p.x, 1, 1e-14);
    EXPECT_NEAR(p.y, 3, 1e-14);
    EXPECT_EQ(p.z, 4);
    EXPECT_EQ(p.Flag, 0);  // the flag is not carried
    // The midpoint's flag is 0 even though both inputs carry flag 1.
    C3DPoint m = MidPoint(C3DPoint(0, 2, 4, 1), C3DPoint(2, 4, 8, 1));
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(m.y, 3);
    EXPECT_EQ(m.z, 6);
    EXPECT_EQ(m.Flag, 0);
    // From (1, 2), going 3 at π gives (−2, 2).
    PlanePoint q = PolarPoint2D(PlanePoint{1, 2}, PI, 3);
    EXPECT_NEAR(q.u, -2, 1e-14);
    EXPECT_NEAR(q.v, 2, 1e-14);
    // A distance of 1e308 * 10 is infinite, and the call throws.
    EXPECT_THROW(PolarPoint(C3DPoint(), 0, 1e308 * 10.0), TessaroError);
}

TEST(Geometry, IntersMeetsOnTheRayFromP1) {
    ScopedScriptedMessages boxes;
    struct Case { C3DPoint P0, P1, P2, P3; bool found; double x, y; };
    // The meeting point must lie ahead of P1 on the ray through P0, and ahead of P3 on the ray
    // through P2. In the second case the lines meet at (−2, −2), behind P1, so nothing is found.
    // With all z at 0, no message is shown.
    const Case cases[] = {
        {{1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, true, 1, 1},
        {{1, 1, 0}, {0, 0, 0}, {4, 1, 0}, {2, 0, 0}, false, 0, 0},    // the lines diverge
        {{1, -1, 0}, {0, 0, 0}, {1, -1, 0}, {2, 0, 0}, false, 0, 0},  // angles not brought into range
        {{3, 3, 0}, {0, 0, 0}, {4, 5, 0}, {4, 0, 0}, true, 4, 4},
        {{-1, 2, 0}, {-1, 0, 0}, {-3, 1, 0}, {1, 1, 0}, true, -1, 1},
        {{-1, 2, 0}, {-1, 0, 0}, {3, 1, 0}, {1, 1, 0}, false, 0, 0},  // X behind P3
    };
    for (const auto& c : cases) {
        auto X = Inters(c.P0, c.P1, c.P2, c.P3);
        ASSERT_EQ(X.has_value(), c.found) << c.P0.x << "," << c.P0.y;
        if (!X) continue;
        EXPECT_NEAR(X->x, c.x, 1e-12);
        EXPECT_NEAR(X->y, c.y, 1e-12);
        EXPECT_EQ(X->z, 0);
        EXPECT_EQ(X->Flag, 0);
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(Geometry, IntersWithZShowsTheMessageAndComputesInThePlan) {
    ScopedScriptedMessages boxes;
    const C3DPoint P0(3, 3, 0), P2(4, 5, 0), P3(4, 0, 0);
    for (int which = 0; which < 4; ++which) {
        // Sets z = 1 on one of the four points in turn, while P1 keeps flag 1. Each run shows
        // exactly one critical OK box and still returns the plan answer (4, 4). The result's z is
        // P1's z, which is 1 only when P1 was the point raised, and its flag is 0.
        C3DPoint P[4] = {P0, C3DPoint(0, 0, 0, 1), P2, P3};
        P[which].z = 1;
        boxes->Clear();
        auto X = Inters(P[0], P[1], P[2], P[3]);
        ASSERT_EQ(boxes->shown.size(), 1u) << which;
        EXPECT_EQ(boxes->shown[0].prompt, "Error in MathModule:Inters 'Z value present'");
        EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(boxes->shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(boxes->shown[0].title, kApplicationTitle);
        ASSERT_TRUE(X.has_value());
        EXPECT_NEAR(X->x, 4, 1e-12) << which;
        EXPECT_NEAR(X->y, 4, 1e-12) << which;
        EXPECT_EQ(X->z, P[1].z);  // P1's z
        EXPECT_EQ(X->Flag, 0);
    }
}

TEST(Geometry, HalfSurfaceRanges) {
    struct Case { bool quarter, fromEnd; int first, last, count; };
    // On 25 points, the full half from the start is 1..13 and from the end is 25 down to 13. The
    // quarter from the start is 1..7. The quarter from the end runs 25 down to 7, 19 points.
    const Case cases[] = {
        {false, false, 1, 13, 13},
        {false, true, 25, 13, 13},
        {true, false, 1, 7, 7},
        {true, true, 25, 7, 19},
    };
    for (const auto& c : cases) {
        auto S = NewSurf();
        S->List1 = Line(25, 0);
        S->List2 = Line(25, 1, 3);
        S->List3 = Line(25, 2);
        // A single-point lap list does not take part, and the result carries no lap lists,
        // reference point, display flag or dimension list.
        S->LapList1 = Line(1, 3);  // too short to take part
        S->RefPoint = std::make_shared<C3DPoint>();
        S->RefPointDisplay = true;
        S->DimensionList = std::make_shared<int>(0);
        auto kept = S;
        // S is passed so that HalfSurface releases it; kept proves the surface's own lists are not
        // shortened.
        auto R = HalfSurface(S, c.quarter, c.fromEnd);
        EXPECT_FALSE(S);                       // the caller's variable is released
        EXPECT_EQ(kept->List1->Count(), 25);   // the surface itself is untouched
        ASSERT_EQ(R->List1->Count(), c.count);
        ASSERT_EQ(R->List2->Count(), c.count);
        ASSERT_EQ(R->List3->Count(), c.count);
        EXPECT_FALSE(R->LapList1);
        EXPECT_FALSE(R->LapList2);
        EXPECT_FALSE(R->RefPoint);
        EXPECT_FALSE(R->RefPointDisplay);
        EXPECT_FALSE(R->DimensionList);
        EXPECT_EQ(R->List1->Item(1).x, c.first);
        EXPECT_EQ(R->List1->Item(c.count).x, c.last);
        for (int i = 1; i <= c.count; ++i) {
            const C3DPoint& p = R->List2->Item(i);
            EXPECT_EQ(p.x, R->List1->Item(i).x);  // the same ruling in every list
            EXPECT_EQ(p.y, 1);
            EXPECT_EQ(p.Flag, (static_cast<int>(p.x) + 3) % 9);  // flags kept
            EXPECT_EQ(R->List3->Item(i).x, p.x);
        }
        // Changing a result point leaves the source point unchanged, so the result holds copies.
        R->List1->Item(1).x = -1;  // copies, not the original points
        EXPECT_EQ(kept->List1->Item(c.first).x, c.first);
    }
}

TEST(Geometry, HalfSurfaceFailures) {
    auto shortList2 = NewSurf();
    shortList2->List1 = Line(25, 0);
    shortList2->List2 = Line(5, 1);
    // A List2 shorter than the 13-point range is an InvalidIndex. A LapList2 that is long enough
    // to take part but too short for the range fails the same way.
    ExpectErrorKind(ErrorKind::InvalidIndex, [&] { HalfSurface(shortList2, false, false); }, "short List2");
    auto shortLap = NewSurf();
    shortLap->List1 = Line(25, 0);
    shortLap->List2 = Line(25, 1);
    shortLap->LapList2 = Line(3, 2);  // takes part, but too short for the range
    ExpectErrorKind(ErrorKind::InvalidIndex, [&] { HalfSurface(shortLap, false, false); }, "short LapList2");
    SurfPtr none;
    // A null surface throws.
    EXPECT_THROW(HalfSurface(none, false, false), TessaroError);
}

TEST(Geometry, ReverseAndSelectCopyPointsWithTheirFlags) {
    auto L = NewPoints();
    for (int f = 0; f <= 9; ++f) L->Add(f, 0, 0, static_cast<std::int16_t>(f));
    // The reversed list holds copies with their flags. Writing to a copy leaves L unchanged.
    auto R = ReverseList(L);
    ASSERT_EQ(R->Count(), 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(R->Item(i).x, 10 - i);
        EXPECT_EQ(R->Item(i).Flag, 10 - i);
    }
    auto odd = SelectOddFlagPoints(L);
    std::vector<int> flags;
    for (const C3DPoint& p : *odd) flags.push_back(p.Flag);
    // From flags 0 to 9 the expected selection is 1, 3, 5 and 7. The point with flag 9 is not
    // selected.
    EXPECT_EQ(flags, (std::vector<int>{1, 3, 5, 7}));
    odd->Item(1).x = 100;
    R->Item(1).x = 100;
    EXPECT_EQ(L->Item(2).x, 1);   // copies
    EXPECT_EQ(L->Item(10).x, 9);
    // A null list throws for both procedures.
    EXPECT_THROW(ReverseList(nullptr), TessaroError);
    EXPECT_THROW(SelectOddFlagPoints(nullptr), TessaroError);
}

TEST(Geometry, EllipseRadiusMatchesTheClosedForm) {
    const double a = 3, b = 2;
    for (double t : {0.0, 0.3, 1.0, 1.5, 1.5707963, 1.5707964, 1.6, 2.5, PI, 3.5, 4.5, 4.7123889, 5.0, 6.0, 6.28}) {
        // This is the polar radius ab / √((b·cos t)² + (a·sin t)²), checked to a relative 1e-6. A
        // negative a gives the same value.
        double want = a * b / std::sqrt(std::pow(b * std::cos(t), 2) + std::pow(a * std::sin(t), 2));
        EXPECT_NEAR(EllipseRadius(a, b, t), want, 1e-6 * want) << t;
        EXPECT_NEAR(EllipseRadius(-a, b, t), want, 1e-6 * want) << t;
    }
    EXPECT_EQ(EllipseRadius(2, 1, 0), 2);
    // Within 9e-9 of π/2 or 3π/2 the result is exactly |b|, for example 1.5 for b = −1.5. A zero
    // axis always gives 0.
    for (double t : {HALF_PI, HALF_PI + 9e-9, HALF_PI - 9e-9, THREE_HALF_PI, THREE_HALF_PI - 9e-9}) {
        EXPECT_EQ(EllipseRadius(2, 1, t), 1) << t;
        EXPECT_EQ(EllipseRadius(2, -1.5, t), 1.5) << t;
    }
    for (double t : {0.0, 1.0, HALF_PI}) {
        EXPECT_EQ(EllipseRadius(0, 1, t), 0);
        EXPECT_EQ(EllipseRadius(2, 0, t), 0);
    }
}

TEST(Geometry, CuttingPlanes) {
    // CutPlaneZ(r, θ, h, α) is h + r·cos θ·tan α. For example, r = 2, α = π/4 gives 1 + 2 = 3 at θ
    // = 0, −1 at π, and 1 at π/2.
    EXPECT_EQ(CutPlaneZ(5, 0, 2.5, 0), 2.5);
    EXPECT_NEAR(CutPlaneZ(2, 0, 1, PI / 4), 3, 1e-12);
    EXPECT_NEAR(CutPlaneZ(2, PI, 1, PI / 4), -1, 1e-12);
    EXPECT_NEAR(CutPlaneZ(2, HALF_PI, 1, PI / 4), 1, 1e-12);

    // Apex at height H above a base of radius R; the plane crosses the axis at h and
    // falls by tan(alpha) per unit of x. Along the generator at theta the slant
    // distance is (H - h) * L / (H - tan(alpha) * R * cos(theta)), L the generator.
    const double H = 10, R = 4, phi = std::atan(R / H), L = std::hypot(R, H);
    struct Case { double alpha, h; };
    for (const Case& c : {Case{0, 0}, Case{0, 3}, Case{0.3, 2}, Case{-0.2, 5}}) {
        for (double t = 0; t < TWO_PI; t += 0.4) {
            double want = (H - c.h) * L / (H - std::tan(c.alpha) * R * std::cos(t));
            EXPECT_NEAR(ApexToCutDistance(t, H, R, phi, c.alpha, c.h), want, 1e-9) << c.alpha << " " << t;
        }
    }
    // A level plane through the base meets every generator at its full length L, which is H / cos
    // φ.
    EXPECT_NEAR(ApexToCutDistance(1.0, H, R, phi, 0, 0), H / std::cos(phi), 1e-12);
}
