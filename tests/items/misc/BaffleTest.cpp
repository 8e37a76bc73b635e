// The elliptical hole: the tilted plate and the pipe's cut curve, the flat plate with the
// true ellipse, both by their properties; the window's example; what cannot be drawn.

#include <gtest/gtest.h>

#include <cmath>

#include "items/misc/Baffle.h"
#include "kernel/Error.h"

namespace baffle_test {

using namespace tessaro;

namespace {

// Pi to full double precision, used for every degree-to-radian conversion and for the perimeter
// formula.
const double kPi = std::acos(-1.0);

// Stores the tilt negated and in radians, so 60 degrees becomes CPAngle1 = -pi/3; the tests read
// CPAngle1 back instead of recomputing it. With the default of 24 segments the tests expect a hole
// of 49 points.
CBaffle Plate(double radius, double angleDegrees, double lx, double ly, double cx, double cy, std::int32_t segs = 24) {
    CBaffle b;
    b.BaseRad = radius;
    b.CPAngle1 = -angleDegrees * kPi / 180;
    b.LengthX = lx;
    b.LengthY = ly;
    b.CenterDistanceX = cx;
    b.CenterDistanceY = cy;
    b.segs = segs;
    return b;
}

// Sums the 3D distances between consecutive points, using the lists' 1-based indexing; a list of
// zero or one point gives 0.
double PolylineLength(const C3DPoints& l) {
    double s = 0;
    for (int i = 2; i <= l.Count(); ++i)
        s += std::hypot(l.Item(i).x - l.Item(i - 1).x, l.Item(i).y - l.Item(i - 1).y, l.Item(i).z - l.Item(i - 1).z);
    return s;
}

}  // namespace

TEST(Baffle, ModelHoleLiesOnThePatternEllipseInPlateCoordinates) {
    // The angle 120 gives a negative cosine, so B comes out negative (-100), but only its square
    // is used below.
    for (double angle : {0.0, 30.0, 60.0, -45.0, 120.0}) {
        SCOPED_TRACE(angle);
        CBaffle b = Plate(50, angle, 300, 200, 150, 100);
        b.ConstructModel();
        b.DevelopModel();
        const double a = b.CPAngle1;
        // The plate cuts the round pipe at slope a, which stretches the hole along the slope: at
        // 60 degrees, B = 50 / 0.5 = 100.
        const double R = 50, B = 50 / std::cos(a);
        const C3DPoints& model = *b.ModelSurface()->List3;
        const C3DPoints& pattern = *b.PatternSurface()->List3;
        ASSERT_EQ(model.Count(), 49);
        ASSERT_EQ(pattern.Count(), 49);
        for (int k = 1; k <= 49; ++k) {
            const C3DPoint& p = model.Item(k);
            // on the pipe and on the plate
            EXPECT_NEAR(std::hypot(p.x, p.y), R, 1e-9);
            EXPECT_NEAR(p.z, p.y * std::tan(a), 1e-9);
            // v is the signed distance from the axis measured along the sloping plate, so (u, v)
            // are the plate's own coordinates of the cut point.
            const double u = p.x, v = p.y / std::cos(a);
            EXPECT_NEAR(u * u / (R * R) + v * v / (B * B), 1, 1e-9);
            const C3DPoint& q = pattern.Item(k);
            EXPECT_NEAR(q.x * q.x / (R * R) + q.y * q.y / (B * B), 1, 1e-9);
            EXPECT_EQ(q.z, 0);
            // Points alternate in their flag: odd k is flagged 1 and even k is flagged 0.
            EXPECT_EQ(p.Flag, k % 2);
            EXPECT_EQ(q.Flag, k % 2);
        }
        // The hole closes: its last point repeats its first.
        EXPECT_NEAR(pattern.Item(49).x, pattern.Item(1).x, 1e-9);
        EXPECT_NEAR(pattern.Item(49).y, pattern.Item(1).y, 1e-9);
    }
}

TEST(Baffle, SemiAxesAndPerimeter) {
    // diameter 100 at 60 degrees: semi-axes 50 across and 100 along the slope
    CBaffle b = Plate(50, 60, 300, 200, 150, 100);
    b.DevelopModel();
    const C3DPoints& hole = *b.PatternSurface()->List3;
    // With 48 intervals around the loop, points 12 apart are a quarter turn apart, so 1, 13, 25
    // and 37 are the four ends of the axes.
    EXPECT_NEAR(hole.Item(1).x, 50, 1e-9);
    EXPECT_NEAR(hole.Item(13).y, 100, 1e-9);
    EXPECT_NEAR(hole.Item(25).x, -50, 1e-9);
    EXPECT_NEAR(hole.Item(37).y, -100, 1e-9);
    // an inscribed polygon: shorter than the ellipse, within half a percent at 24 segments
    const double a = 100, c = 50, h = (a - c) * (a - c) / ((a + c) * (a + c));
    const double ramanujan = kPi * (a + c) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    const double length = PolylineLength(hole);
    EXPECT_LT(length, ramanujan);
    EXPECT_GT(length, 0.995 * ramanujan);
}

TEST(Baffle, PlatesCornersAndFlags) {
    // the window's example: 300 by 200, the axis 150 from the side and 100 from the edges
    CBaffle b = Plate(50, 0, 300, 200, 150, 100);
    b.ConstructModel();
    b.DevelopModel();
    const CRuleSurf& p = *b.PatternSurface();
    // The plate outline is two rows of two corners. With CenterDistanceX 150 and LengthX 300, x
    // runs from -150 to 150.
    ASSERT_EQ(p.List1->Count(), 2);
    ASSERT_EQ(p.List2->Count(), 2);
    const double corners[4][2] = {{-150, 100}, {150, 100}, {-150, -100}, {150, -100}};
    const C3DPoint* got[4] = {&p.List1->Item(1), &p.List1->Item(2), &p.List2->Item(1), &p.List2->Item(2)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i]->x, corners[i][0]);
        EXPECT_EQ(got[i]->y, corners[i][1]);
        EXPECT_EQ(got[i]->z, 0);
        // Pattern corners carry flag 1, while the model's edge points (checked below) carry 0.
        EXPECT_EQ(got[i]->Flag, 1);
    }
    // tilt 0: the hole is the pipe's circle, the model plate lies in z = 0
    for (const C3DPoint& q : *p.List3) EXPECT_NEAR(std::hypot(q.x, q.y), 50, 1e-9);
    const CRuleSurf& m = *b.ModelSurface();
    for (const C3DPoints* l : {m.List1.get(), m.List2.get()}) {
        for (const C3DPoint& q : *l) {
            EXPECT_EQ(q.z, 0);
            EXPECT_EQ(q.Flag, 0);
        }
    }
    for (const C3DPoint& q : *m.List3) EXPECT_EQ(q.z, 0);
    // The baffle produces no extra surface lists.
    EXPECT_FALSE(b.ModelSurfaceList());
    EXPECT_FALSE(b.PatternSurfaceList());
}

TEST(Baffle, TiltedPlateKeepsItsDistancesAlongTheSlope) {
    // Off-centre axis: x runs from -120 to 300 - 120 = 180, and the edges lie 80 and 120 from the
    // axis along the slope.
    CBaffle b = Plate(40, 60, 300, 200, 120, 80);
    b.ConstructModel();
    const CRuleSurf& m = *b.ModelSurface();
    const double a = b.CPAngle1;
    // List1 is the edge 80 down the slope from the axis, List2 120 up it
    const C3DPoint& a1 = m.List1->Item(1);
    const C3DPoint& b2 = m.List2->Item(2);
    EXPECT_NEAR(a1.x, -120, 1e-12);
    EXPECT_NEAR(b2.x, 180, 1e-12);
    EXPECT_NEAR(std::hypot(a1.y, a1.z), 80, 1e-9);
    EXPECT_NEAR(std::hypot(b2.y, b2.z), 120, 1e-9);
    EXPECT_NEAR(a1.z, a1.y * std::tan(a), 1e-9);
    // The two edges are LengthY = 200 apart when measured along the sloping plate.
    EXPECT_NEAR(std::hypot(m.List2->Item(1).y - a1.y, m.List2->Item(1).z - a1.z), 200, 1e-9);
}

TEST(Baffle, CommonMembersChangeNothing) {
    // Half pattern, join type, laps and join angle must leave the hole's points unchanged and add
    // no lap list.
    CBaffle plain = Plate(50, 45, 300, 200, 150, 100);
    plain.DevelopModel();
    CBaffle other = Plate(50, 45, 300, 200, 150, 100);
    other.HalfPattern = true;
    other.JoinType = 1;
    other.LapSize0 = other.LapSize1 = other.LapSize2 = 10;
    other.JoinAngle = 1;
    other.DevelopModel();
    const C3DPoints& a = *plain.PatternSurface()->List3;
    const C3DPoints& b = *other.PatternSurface()->List3;
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 1; i <= a.Count(); ++i) EXPECT_EQ(a.Item(i).y, b.Item(i).y);
    EXPECT_FALSE(other.PatternSurface()->LapList1);
}

TEST(Baffle, PlateAlongThePipeOrNoSegmentsRaisesAndKeepsTheSurfaces) {
    CBaffle b = Plate(50, 30, 300, 200, 150, 100);
    b.ConstructModel();
    b.DevelopModel();
    const SurfPtr model = b.ModelSurface(), pattern = b.PatternSurface();
    for (double angle : {90.0, -90.0, 270.0}) {
        SCOPED_TRACE(angle);
        // With this truncated pi the cosine is tiny but not exactly zero, and the calls are still
        // expected to throw.
        b.CPAngle1 = -angle * 3.14159265358979 / 180;
        EXPECT_THROW(b.ConstructModel(), TessaroError);
        EXPECT_THROW(b.DevelopModel(), TessaroError);
    }
    b.CPAngle1 = 0.5;
    // Zero, negative and very large segment counts are all rejected.
    for (std::int32_t segs : {0, -1, 16384}) {
        SCOPED_TRACE(segs);
        b.segs = segs;
        EXPECT_THROW(b.ConstructModel(), TessaroError);
        EXPECT_THROW(b.DevelopModel(), TessaroError);
    }
    // After every failed call, the surfaces from the last good construction remain in place as the
    // same objects.
    EXPECT_EQ(b.ModelSurface(), model);
    EXPECT_EQ(b.PatternSurface(), pattern);
}

}  // namespace baffle_test
