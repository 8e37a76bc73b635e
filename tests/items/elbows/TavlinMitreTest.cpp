// The Tavlin mitre: its quarters follow the dimensioned path and meet edge to edge, the
// three strips are quarter girths wide and keep the pieces' generators, the settings it
// ignores, an odd number of divisions, and the composite rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "items/elbows/TavlinMitre.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

namespace tavlin_mitre_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

struct Dims {
    double R, L1, L2, O, M;
};

CTavlinMitre Mitre(const Dims& d, std::int32_t segs = 24) {
    CTavlinMitre t;
    t.BaseRad = d.R;
    t.Length1 = d.L1;
    t.Length2 = d.L2;
    t.Offset = d.O;
    t.OffsetLength = d.M;
    t.segs = segs;
    return t;
}

void ExpectAt(const C3DPoint& p, double x, double y, double z, double scale) {
    EXPECT_TRUE(Close(p.x, x, scale));
    EXPECT_TRUE(Close(p.y, y, scale));
    EXPECT_TRUE(Close(p.z, z, scale));
}

const Dims kCases[] = {
    {40, 300, 300, 200, 150},
    {25, 120, 400, 90, 60},
    {60, 500, 80, 250, 10},
};

}  // namespace

// The path edges pass through A = (R h1 / O, 0, 0), B = A + (L1, -O), C = B + (M, 0) and
// D = C + (L2, O); leg 1 and the middle piece run from the generator below their axis
// (z = -R) to the path; the middle piece's edges are leg 1's and leg 2's mitre edges.
TEST(TavlinMitreModel, QuartersFollowThePathAndMeet) {
    for (std::int32_t segs : {24, 8, 25}) {
        for (const Dims& d : kCases) {
            SCOPED_TRACE("segs " + std::to_string(segs) + " R " + std::to_string(d.R));
            CTavlinMitre t = Mitre(d, segs);
            t.ConstructModel();
            const auto& list = *t.ModelSurfaceList();
            ASSERT_EQ(list.Count(), 3);
            const CRuleSurf& leg1 = list.Item(1);
            const CRuleSurf& leg2 = list.Item(2);
            const CRuleSurf& mid = list.Item(3);
            const std::int32_t n = segs % 2 ? segs + 1 : segs;
            const std::int32_t q = n / 2 + 1;
            for (const CRuleSurf& s : list) {
                ASSERT_EQ(s.List1->Count(), q);
                for (std::int32_t k = 1; k <= q; ++k) EXPECT_EQ(s.List1->Item(k).Flag, k % 2) << k;
            }
            const double scale = 1000;
            const double h1 = std::hypot(d.O, d.L1);
            const C3DPoint A(d.R * h1 / d.O, 0, 0);
            const C3DPoint B(A.x + d.L1, -d.O, 0), C(B.x + d.M, -d.O, 0), D(C.x + d.L2, 0, 0);
            ExpectAt(leg1.List2->Item(q), A.x, A.y, A.z, scale);
            ExpectAt(leg1.List1->Item(q), B.x, B.y, B.z, scale);
            ExpectAt(mid.List2->Item(q), B.x, B.y, B.z, scale);
            ExpectAt(mid.List1->Item(q), C.x, C.y, C.z, scale);
            ExpectAt(leg2.List1->Item(1), C.x, C.y, C.z, scale);
            ExpectAt(leg2.List2->Item(1), D.x, D.y, D.z, scale);
            EXPECT_TRUE(Close(leg1.List1->Item(1).z, -d.R, scale));
            EXPECT_TRUE(Close(leg2.List1->Item(q).z, -d.R, scale));
            for (std::int32_t k = 1; k <= q; ++k) {
                EXPECT_LT(Dist(mid.List2->Item(k), leg1.List1->Item(k)), 1e-9 * scale) << k;
                EXPECT_LT(Dist(mid.List1->Item(k), leg2.List1->Item(q + 1 - k)), 1e-9 * scale) << k;
                // both feet on the base line's plane y = 0
                EXPECT_NEAR(leg1.List2->Item(k).y, 0, 1e-9 * scale) << k;
                EXPECT_NEAR(leg2.List2->Item(k).y, 0, 1e-9 * scale) << k;
            }
        }
    }
}

// Strips a quarter girth wide in one column, each generator as long as in the model, the
// generator on the path as long as the piece's path length, and each strip touching the
// next at one corner.
TEST(TavlinMitrePattern, StripsInOneColumnKeepTheGenerators) {
    for (std::int32_t segs : {24, 25}) {
        for (const Dims& d : kCases) {
            SCOPED_TRACE("segs " + std::to_string(segs) + " R " + std::to_string(d.R));
            CTavlinMitre t = Mitre(d, segs);
            t.DevelopModel();
            const auto& model = *t.ModelSurfaceList();
            const auto& pattern = *t.PatternSurfaceList();
            ASSERT_EQ(pattern.Count(), 3);
            const CRuleSurf& leg1 = pattern.Item(1);
            const CRuleSurf& mid = pattern.Item(2);
            const CRuleSurf& leg2 = pattern.Item(3);
            const std::int32_t q = leg1.List1->Count();
            const double W = PI * d.R / 2, scale = 1000;
            ExpectRulingsKept(model.Item(1), leg1, scale);
            ExpectRulingsKept(model.Item(3), mid, scale);
            ExpectRulingsKept(model.Item(2), leg2, scale);
            // widths: leg 1 and the middle piece from 0 to W, leg 2 from W back to 0
            for (const CRuleSurf* s : {&leg1, &mid}) {
                EXPECT_NEAR(s->List1->Item(1).x, 0, 1e-9 * scale);
                EXPECT_TRUE(Close(s->List1->Item(q).x, W, scale));
            }
            EXPECT_TRUE(Close(leg2.List1->Item(1).x, W, scale));
            EXPECT_NEAR(leg2.List1->Item(q).x, 0, 1e-9 * scale);
            // the path generators
            EXPECT_TRUE(Close(Generator(leg1, q), std::hypot(d.O, d.L1), scale));
            EXPECT_TRUE(Close(Generator(mid, q), d.M, scale));
            EXPECT_TRUE(Close(Generator(leg2, 1), std::hypot(d.O, d.L2), scale));
            // the column: leg 1 stands on (0, 0); each next strip on the corner of the last
            EXPECT_NEAR(leg1.List2->Item(1).y, 0, 1e-9);
            ExpectAt(mid.List2->Item(1), leg1.List1->Item(1).x, leg1.List1->Item(1).y, 0, scale);
            ExpectAt(leg2.List1->Item(q), mid.List1->Item(1).x, mid.List1->Item(1).y, 0, scale);
            // the mitre curves: 2 R tan(a/2) apart at the path
            const double a1 = std::atan(d.O / d.L1), a2 = std::atan(d.O / d.L2);
            EXPECT_TRUE(Close(mid.List2->Item(q).y - leg1.List1->Item(q).y, 2 * d.R * std::tan(a1 / 2), scale));
            EXPECT_TRUE(Close(leg2.List1->Item(1).y - mid.List1->Item(q).y, 2 * d.R * std::tan(a2 / 2), scale));
        }
    }
}

// Join angle, half pattern, laps, kerf and template type change nothing.
TEST(TavlinMitrePattern, IgnoresTheSettingsItDoesNotUse) {
    CTavlinMitre plain = Mitre(kCases[1]);
    plain.DevelopModel();
    CTavlinMitre t = Mitre(kCases[1]);
    t.JoinAngle = 0.9;
    t.HalfPattern = true;
    t.JoinType = 1;
    t.LapSize0 = t.LapSize1 = t.LapSize2 = 10;
    t.KerfSpacing = 5;
    t.TemplateType = 1;
    t.Thickness = 3;
    t.Miscellaneous = 2;
    t.DevelopModel();
    for (std::int32_t i = 1; i <= 3; ++i) {
        const CRuleSurf& a = plain.PatternSurfaceList()->Item(i);
        const CRuleSurf& b = t.PatternSurfaceList()->Item(i);
        EXPECT_FALSE(b.LapList1 || b.LapList2);
        ASSERT_EQ(a.List1->Count(), b.List1->Count());
        for (std::int32_t k = 1; k <= a.List1->Count(); ++k) {
            EXPECT_EQ(Dist(a.List1->Item(k), b.List1->Item(k)), 0);
            EXPECT_EQ(Dist(a.List2->Item(k), b.List2->Item(k)), 0);
        }
    }
    EXPECT_FALSE(t.ModelSurface());
    EXPECT_FALSE(t.PatternSurface());
}

TEST(TavlinMitreComposite, OddDivisionsAreRaisedToEven) {
    CTavlinMitre t = Mitre(kCases[0], 25);
    EXPECT_EQ(t.EvenSegs(), 26);
    t.segs = 24;
    EXPECT_EQ(t.EvenSegs(), 24);
    t.segs = 2147483647;
    EXPECT_THROW(t.ConstructModel(), TessaroError);
}

TEST(TavlinMitreComposite, AFailedPieceRaisesAndKeepsThePreviousLists) {
    CTavlinMitre t = Mitre(kCases[0]);
    t.DevelopModel();
    const SurfsPtr model = t.ModelSurfaceList();
    const SurfsPtr pattern = t.PatternSurfaceList();
    t.segs = 0;
    EXPECT_THROW(t.DevelopModel(), TessaroError);
    t.segs = 24;
    t.Length1 = 0;  // a division by zero
    EXPECT_THROW(t.ConstructModel(), TessaroError);
    t.Length1 = 300;
    t.OffsetLength = 1e308;
    t.BaseRad = 1e308;
    EXPECT_THROW(t.DevelopModel(), TessaroError);
    EXPECT_EQ(t.ModelSurfaceList(), model);
    EXPECT_EQ(t.PatternSurfaceList(), pattern);
}

}  // namespace tavlin_mitre_test
