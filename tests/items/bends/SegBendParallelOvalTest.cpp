// The oval segmented bend: its pieces meet at every joint along the straight sides and
// round the half circles, the model seams all lie on the back, the patterns keep the
// pieces' rulings, are cut open alternately on the back and the throat and nest against
// one another, the pattern selection, and the composite rules (a failed piece raises and
// leaves the lists of the last good operation).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "items/bends/SegBendParallelOval.h"
#include "items/bends/SegBendChecks.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Section 100 wide and 220 long (c = 120), bend radius 150, 90 degrees, five pieces,
// tangents 40 and 70.
CSegBendParallelOval Bend(std::int16_t joints = 4, double angle = HALF_PI) {
    CSegBendParallelOval b;
    b.BaseRad = 50;
    b.OvalCenterDistance = 120;
    b.BendRadius = 150;
    b.BendAngle = angle;
    b.BendSegments = joints;
    b.Length1 = 40;
    b.Length2 = 70;
    b.segs = 12;
    return b;
}

// The point turned back about the bend's centre line (x = -bendRadius, z = 0, along y) by
// the angle the piece was turned into place.
C3DPoint Unturned(const C3DPoint& p, double bendRadius, double turn) {
    const double dx = p.x + bendRadius, dz = p.z;
    return C3DPoint(-bendRadius + dx * std::cos(turn) + dz * std::sin(turn), p.y,
                    -dx * std::sin(turn) + dz * std::cos(turn));
}

// The turn of piece k of the model list (end piece 1 is 1).
double TurnOf(const CSegBendParallelOval& b, std::int32_t k) {
    if (k == b.BendSegments + 1) return b.BendAngle;
    return (k - 1) * (b.BendAngle / b.BendSegments);
}

// The model point that ruling k of a piece cut open at the throat comes from: the ring of
// 2 segs + 2 points read from the point opposite the seam.
std::int32_t ThroatOpened(std::int32_t k, std::int32_t segs) { return (k - 1 + segs + 1) % (2 * segs + 2) + 1; }

}  // namespace

TEST(SegBendOvalModel, PiecesMeetAtEveryJointWithTheirSeamsOnTheBack) {
    struct Case {
        const char* name;
        std::int16_t joints;
        double angle;
        double length1, length2;
        double centreDistance;
        std::int32_t segs;
    } cases[] = {
        {"five pieces, 90 degrees", 4, HALF_PI, 40, 70, 120, 12},
        {"two pieces, 60 degrees", 1, PI / 3, 0, 25, 120, 12},
        {"eight pieces, 135 degrees, odd segs", 7, 0.75 * PI, 10, 0, 35, 7},
        {"three pieces, round section", 2, HALF_PI, 5, 5, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSegBendParallelOval b = Bend(c.joints, c.angle);
        b.Length1 = c.length1;
        b.Length2 = c.length2;
        b.OvalCenterDistance = c.centreDistance;
        b.segs = c.segs;
        b.ConstructModel();
        EXPECT_FALSE(b.ModelSurface());
        EXPECT_FALSE(b.PatternSurfaceList());
        const CRuleSurfs& list = *b.ModelSurfaceList();
        ASSERT_EQ(list.Count(), c.joints + 1);
        const std::int32_t n = 2 * c.segs + 3;
        for (std::int32_t k = 1; k <= list.Count(); ++k) {
            SCOPED_TRACE("piece " + std::to_string(k));
            const CRuleSurf& piece = list.Item(k);
            ASSERT_EQ(piece.List1->Count(), n);
            ASSERT_EQ(piece.List2->Count(), n);
            // every seam at (R, c/2) before the turn, on the back of the bend
            for (const C3DPoints* edge : {piece.List1.get(), piece.List2.get()}) {
                const C3DPoint seam = Unturned(edge->Item(1), b.BendRadius, TurnOf(b, k));
                EXPECT_TRUE(Close(seam.x, b.BaseRad, 200));
                EXPECT_TRUE(Close(seam.y, c.centreDistance / 2, 200));
                ExpectSamePoint(edge->Item(n), edge->Item(1), 200);
            }
        }
        // The two cut lines of every joint coincide point for point, along the straight
        // sides and round the half circles.
        for (std::int32_t k = 2; k <= list.Count(); ++k) {
            const C3DPoints& lower = *list.Item(k).List2;
            const C3DPoints& upper = *list.Item(k - 1).List1;
            for (std::int32_t i = 1; i <= n; ++i) {
                SCOPED_TRACE("joint " + std::to_string(k - 1) + ", point " + std::to_string(i));
                ExpectSamePoint(lower.Item(i), upper.Item(i), 200);
            }
        }
        // The flat ends: end piece 1 at z = -Length1, end piece 2 square to its outlet,
        // Length2 beyond its tangent point.
        for (const C3DPoint& p : *list.Item(1).List2) EXPECT_TRUE(Close(p.z, -c.length1, 200));
        const double R = b.BendRadius;
        for (const C3DPoint& p : *list.Item(list.Count()).List1) {
            const C3DPoint flat = Unturned(p, R, c.angle);
            EXPECT_TRUE(Close(flat.z, c.length2, 200));
        }
    }
}

TEST(SegBendOvalModel, FullPiecesKeepTheirBackAndThroatAcrossTheStraightSides) {
    CSegBendParallelOval b = Bend();
    b.ConstructModel();
    const CRuleSurfs& list = *b.ModelSurfaceList();
    ASSERT_EQ(list.Count(), 5);
    const double h = HALF_PI / 8;
    const double back = 2 * (150 + 50) * std::tan(h), throat = 2 * (150 - 50) * std::tan(h);
    EXPECT_NEAR(back, 79.565, 5e-4);
    const std::int32_t segs = b.segs;
    for (std::int32_t k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const CRuleSurf& s = list.Item(k);
        auto ruling = [&](std::int32_t i) { return Dist(s.List1->Item(i), s.List2->Item(i)); };
        // the back: both ends of the straight side at +x (the seam and the point before it)
        for (std::int32_t i : {1, 2 * segs + 2, 2 * segs + 3}) EXPECT_TRUE(Close(ruling(i), back)) << i;
        // the throat: both ends of the straight side at -x
        for (std::int32_t i : {segs + 1, segs + 2}) EXPECT_TRUE(Close(ruling(i), throat)) << i;
        // and they are the longest and the shortest rulings
        for (std::int32_t i = 1; i <= s.List1->Count(); ++i) {
            EXPECT_LE(ruling(i), back * (1 + 1e-12));
            EXPECT_GE(ruling(i), throat * (1 - 1e-12));
        }
    }
    // end piece 2's tangent point is (-R, 0, R) and its tangent runs along -x
    const C3DPoints& outlet = *list.Item(5).List1;
    for (const C3DPoint& p : outlet) EXPECT_TRUE(Close(p.x, -150 - 70, 150));
}

TEST(SegBendOvalModel, ARoundSectionWhenTheCentresCoincide) {
    CSegBendParallelOval b = Bend(2);
    b.OvalCenterDistance = 0;
    b.ConstructModel();
    b.Miscellaneous = 1;
    b.DevelopModel();
    // end piece 1 stands where it was built: every point on the circle of radius R
    for (const C3DPoint& p : *b.ModelSurfaceList()->Item(1).List2) EXPECT_TRUE(Close(std::hypot(p.x, p.y), 50, 50));
    for (const CRuleSurf& p : *b.PatternSurfaceList()) {
        const C3DPoints& edge = *p.List1;
        EXPECT_EQ(edge.Item(1).x, 0);
        EXPECT_TRUE(Close(edge.Item(edge.Count()).x, TWO_PI * 50, 400));
    }
}

// The class's JoinAngle is not read and HalfPattern does not halve the pieces: the model
// and the patterns are the same whatever either holds.
TEST(SegBendOvalModel, JoinAngleAndHalfPatternChangeNothing) {
    CSegBendParallelOval plain = Bend(3);
    plain.Miscellaneous = 1;
    plain.ConstructModel();
    plain.DevelopModel();
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        CSegBendParallelOval other = Bend(3);
        other.Miscellaneous = 1;
        if (variant == 0) other.JoinAngle = 1.234;
        if (variant == 1) other.JoinAngle = PI;
        if (variant == 2) other.HalfPattern = true;
        other.ConstructModel();
        other.DevelopModel();
        for (bool model : {true, false}) {
            const CRuleSurfs& a = model ? *plain.ModelSurfaceList() : *plain.PatternSurfaceList();
            const CRuleSurfs& o = model ? *other.ModelSurfaceList() : *other.PatternSurfaceList();
            ASSERT_EQ(o.Count(), a.Count());
            for (std::int32_t k = 1; k <= a.Count(); ++k) {
                for (int l = 1; l <= 2; ++l) {
                    const C3DPoints& pa = l == 1 ? *a.Item(k).List1 : *a.Item(k).List2;
                    const C3DPoints& po = l == 1 ? *o.Item(k).List1 : *o.Item(k).List2;
                    ASSERT_EQ(po.Count(), pa.Count());
                    for (std::int32_t i = 1; i <= pa.Count(); ++i) {
                        EXPECT_EQ(po.Item(i).x, pa.Item(i).x);
                        EXPECT_EQ(po.Item(i).y, pa.Item(i).y);
                        EXPECT_EQ(po.Item(i).z, pa.Item(i).z);
                        EXPECT_EQ(po.Item(i).Flag, pa.Item(i).Flag);
                    }
                }
            }
        }
    }
}

TEST(SegBendOvalDevelop, PatternsKeepTheRulingsOpenAlternatelyAndNestKerfApart) {
    for (double kerf : {0.0, 3.5}) {
        for (std::int32_t segs : {12, 7}) {
            SCOPED_TRACE("kerf " + std::to_string(kerf) + ", segs " + std::to_string(segs));
            CSegBendParallelOval b = Bend();
            b.segs = segs;
            b.KerfSpacing = kerf;
            b.Miscellaneous = 1;
            b.ConstructModel();
            b.DevelopModel();
            const CRuleSurfs& model = *b.ModelSurfaceList();
            const CRuleSurfs& patterns = *b.PatternSurfaceList();
            EXPECT_FALSE(b.PatternSurface());
            ASSERT_EQ(patterns.Count(), 5);
            const std::int32_t n = 2 * segs + 3;
            const double girth = TWO_PI * 50 + 2 * 120;
            for (std::int32_t j = 1; j <= 5; ++j) {
                SCOPED_TRACE("pattern " + std::to_string(j));
                const CRuleSurf& m = model.Item(j);
                const CRuleSurf& p = patterns.Item(j);
                ASSERT_EQ(p.List1->Count(), n);
                ASSERT_EQ(p.List2->Count(), n);
                // Patterns 1, 3, 5 (end piece 1 and every second one) are cut open at the
                // seam on the back, 2 and 4 on the throat; each keeps every ruling of its
                // piece, read from where it was cut open.
                const bool atThroat = j % 2 == 0;
                for (std::int32_t k = 1; k <= n; ++k) {
                    const std::int32_t i = atThroat ? ThroatOpened(k, segs) : k;
                    const double ruling = Dist(m.List1->Item(i), m.List2->Item(i));
                    EXPECT_TRUE(Close(Dist(p.List1->Item(k), p.List2->Item(k)), ruling, 200)) << k;
                    EXPECT_EQ(p.List1->Item(k).z, 0);
                    EXPECT_EQ(p.List2->Item(k).z, 0);
                    EXPECT_EQ(p.List1->Item(k).x, p.List2->Item(k).x);
                }
                // the stretch-out: the straight sides keep their length, the girth is whole
                EXPECT_TRUE(Close(p.List1->Item(segs + 2).x - p.List1->Item(segs + 1).x, 120, 400));
                EXPECT_TRUE(Close(p.List1->Item(n).x - p.List1->Item(n - 1).x, 120, 400));
                EXPECT_TRUE(Close(p.List1->Item(n).x, girth, 400));
            }
            // Each pattern's lower cut line lies kerf above the upper cut line of the one
            // below, at every ruling.
            for (std::int32_t j = 2; j <= 5; ++j) {
                const C3DPoints& lower = *patterns.Item(j).List2;
                const C3DPoints& upper = *patterns.Item(j - 1).List1;
                for (std::int32_t i = 1; i <= n; ++i) {
                    EXPECT_TRUE(Close(lower.Item(i).x, upper.Item(i).x, 400)) << j << " " << i;
                    EXPECT_TRUE(Close(lower.Item(i).y - upper.Item(i).y, kerf, 400)) << j << " " << i;
                }
            }
            // end piece 1 lies where it was developed: its flat end at y = -Length1
            for (const C3DPoint& p : *patterns.Item(1).List2) EXPECT_TRUE(Close(p.y, -40, 200));
        }
    }
}

TEST(SegBendOvalDevelop, SelectionGivesThePatternCount) {
    struct Case {
        const char* name;
        std::int16_t joints;
        std::int16_t selection;
        std::int32_t patterns;
    } cases[] = {
        {"five pieces, every piece", 4, 1, 5},
        {"five pieces, none chosen", 4, 0, 3},
        {"five pieces, first, last and one intermediate", 4, 2, 3},
        {"three pieces, first, last and one intermediate", 2, 2, 3},
        {"two pieces, every piece", 1, 1, 2},
        {"two pieces, first, last and one intermediate", 1, 2, 2},
        {"two pieces, none chosen", 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSegBendParallelOval b = Bend(c.joints);
        b.KerfSpacing = 2;
        b.Miscellaneous = c.selection;
        b.DevelopModel();
        const CRuleSurfs& patterns = *b.PatternSurfaceList();
        ASSERT_EQ(patterns.Count(), c.patterns);
        const double hj = HALF_PI / c.joints / 2;
        const double back = 2 * (150 + 50) * std::tan(hj), throat = 2 * (150 - 50) * std::tan(hj);
        for (std::int32_t j = 2; j <= patterns.Count(); ++j) {
            const CRuleSurf& p = patterns.Item(j);
            // the seam ruling of pattern j starts kerf above that of the pattern below
            const double rise = p.List2->Item(1).y - patterns.Item(j - 1).List1->Item(1).y;
            EXPECT_TRUE(Close(rise, 2.0, 200)) << j;
            EXPECT_TRUE(Close(p.List1->Item(1).x, 0, 200));
            // the patterns are opened alternately on the back and at the throat: the
            // seam ruling of a full piece has the back's or the throat's length, that of
            // end piece 2 is the longer or the shorter of its two sides
            const bool atThroat = j % 2 == 0;
            const double seam = Dist(p.List1->Item(1), p.List2->Item(1));
            const double opposite = Dist(p.List1->Item(b.segs + 1), p.List2->Item(b.segs + 1));
            if (j < patterns.Count()) {
                EXPECT_TRUE(Close(seam, atThroat ? throat : back, 200)) << j;
                EXPECT_TRUE(Close(opposite, atThroat ? back : throat, 200)) << j;
            } else if (atThroat) {
                EXPECT_LT(seam, opposite);
            } else {
                EXPECT_GT(seam, opposite);
            }
        }
        EXPECT_FALSE(b.ModelSurfaceList());  // developing builds no model list
    }
}

TEST(SegBendOvalDevelop, LapsMoveWithTheirPattern) {
    CSegBendParallelOval b = Bend(2);
    b.Miscellaneous = 1;
    b.JoinType = 1;
    b.LapSize0 = 5;
    b.LapSize1 = 10;
    b.DevelopModel();
    const CRuleSurfs& patterns = *b.PatternSurfaceList();
    ASSERT_EQ(patterns.Count(), 3);
    ExpectLapsBesideTheirPatterns(patterns);
}

// A piece that cannot be built makes the bend raise; the lists of the last operation
// that succeeded stay.
TEST(SegBendOvalFailures, AFailedPieceRaisesAndKeepsThePreviousLists) {
    CSegBendParallelOval b = Bend();
    b.Miscellaneous = 1;
    b.ConstructModel();
    b.DevelopModel();
    ExpectFailuresKeepTheLists<CSegBendParallelOval>(b, {
        {"segs 0", [](CSegBendParallelOval& x) { x.segs = 0; }, true},
        {"segs past the 16-bit count", [](CSegBendParallelOval& x) { x.segs = 20000; }, true},
        {"no joints", [](CSegBendParallelOval& x) { x.BendSegments = 0; }, true},
        {"a radius that overflows", [](CSegBendParallelOval& x) { x.BaseRad = 1e308; }, true},
        {"straight sides that overflow", [](CSegBendParallelOval& x) { x.OvalCenterDistance = 1e308; }, false},
        {"a stack that overflows", [](CSegBendParallelOval& x) { x.KerfSpacing = 1e308; }, false},
    });
}
