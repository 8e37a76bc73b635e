// The breech by its properties: the closing angle, the ridge points, the mitres that bisect
// the angles between neighbouring axes, the stretch-outs that keep the generator lengths,
// the textbook heights of three pipes at 120 degrees and the three layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "items/breeches/Breech.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"

namespace breech_test {

using namespace tessaro;

namespace {

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Indexes of the points flagged 5 on a list.
std::vector<int> RidgeIndexes(const C3DPoints& l) {
    std::vector<int> r;
    for (int i = 1; i <= l.Count(); ++i)
        if (l.Item(i).Flag == 5) r.push_back(i);
    return r;
}

CBreech MakeBreech(std::int16_t dtype, std::vector<double> anglesDeg, double R = 50, double L = 100, int segs = 12) {
    CBreech b;
    b.Dtype = dtype;
    b.BaseRad = R;
    b.PipeLength1 = L;
    b.segs = segs;
    double* members[] = {&b.PipeAngle1, &b.PipeAngle2, &b.PipeAngle3, &b.PipeAngle4, &b.PipeAngle5};
    for (size_t i = 0; i < anglesDeg.size(); ++i) *members[i] = anglesDeg[i] * PI / 180;
    // A stale value in the closing member must be overwritten.
    double* closing = members[anglesDeg.size()];
    *closing = 1.234;
    return b;
}

struct BreechCase {
    const char* name;
    std::int16_t dtype;
    std::vector<double> angles;  // the entered ones, degrees
    double closingDeg;
};

class BreechPipes : public ::testing::TestWithParam<BreechCase> {};

TEST_P(BreechPipes, ClosingAngleRidgesMitresAndPatterns) {
    const BreechCase& c = GetParam();
    CBreech b = MakeBreech(c.dtype, c.angles);
    const int n = static_cast<int>(c.angles.size()) + 1;
    b.ConstructModel();
    const double closing = n == 3 ? b.PipeAngle3 : n == 4 ? b.PipeAngle4 : b.PipeAngle5;
    EXPECT_NEAR(closing, c.closingDeg * PI / 180, 1e-12);
    EXPECT_FALSE(b.ModelSurface());
    EXPECT_FALSE(b.PatternSurface());

    const SurfsPtr model = b.ModelSurfaceList();
    ASSERT_TRUE(model);
    ASSERT_EQ(model->Count(), n);
    std::vector<double> A(static_cast<size_t>(n) + 1);
    for (int k = 1; k < n; ++k) A[static_cast<size_t>(k)] = c.angles[static_cast<size_t>(k - 1)] * PI / 180;
    A[static_cast<size_t>(n)] = closing;

    const C3DPoint J(0, 0, b.PipeLength1);
    double turn = 0;
    for (int k = 1; k <= n; ++k) {
        const CRuleSurf& s = model->Item(k);
        ASSERT_EQ(s.List1->Count(), 2 * b.segs + 3);
        ASSERT_EQ(s.List2->Count(), 2 * b.segs + 3);
        const std::vector<int> ridges = RidgeIndexes(*s.List1);
        ASSERT_EQ(ridges.size(), 2u);
        for (int r : ridges) EXPECT_EQ(s.List2->Item(r).Flag, 1);
        // Every open-end point lies L from J, one radius from the axis.
        const double axis = -HALF_PI + turn;
        const double ux = std::cos(axis), uz = std::sin(axis);
        for (const C3DPoint& p : *s.List2) {
            const double along = (p.x - J.x) * ux + (p.z - J.z) * uz;
            EXPECT_NEAR(along, b.PipeLength1, 1e-9);
        }
        // The side facing pipe k + 1 (before the first ridge and from the second on) and
        // pipe k + 1's side facing pipe k (between its ridges) lie in the plane through J
        // that bisects the two axes.
        const CRuleSurf& next = model->Item(k == n ? 1 : k + 1);
        const std::vector<int> nextRidges = RidgeIndexes(*next.List1);
        const double bis = axis + A[static_cast<size_t>(k)] / 2;
        const double nx = -std::sin(bis), nz = std::cos(bis);
        auto offPlane = [&](const C3DPoint& p) { return (p.x - J.x) * nx + (p.z - J.z) * nz; };
        for (int i = 1; i <= s.List1->Count(); ++i)
            if (i <= ridges[0] || i >= ridges[1]) {
                EXPECT_NEAR(offPlane(s.List1->Item(i)), 0, 1e-9) << k << " " << i;
            }
        for (int i = nextRidges[0]; i <= nextRidges[1]; ++i)
            EXPECT_NEAR(offPlane(next.List1->Item(i)), 0, 1e-9) << k << " next " << i;
        turn += A[static_cast<size_t>(k)];
    }

    // Every pattern keeps the 3-D lengths of its generators; the girth is 2*pi*R.
    b.PipeAngle3 = b.PipeAngle4 = b.PipeAngle5 = 0;
    if (n == 4) b.PipeAngle3 = c.angles[2] * PI / 180;
    if (n == 5) b.PipeAngle3 = c.angles[2] * PI / 180, b.PipeAngle4 = c.angles[3] * PI / 180;
    b.DevelopModel();
    const SurfsPtr patterns = b.PatternSurfaceList();
    ASSERT_EQ(patterns->Count(), n);
    for (int k = 1; k <= n; ++k) {
        const CRuleSurf& m = model->Item(k);
        const CRuleSurf& p = patterns->Item(k);
        ASSERT_EQ(p.List1->Count(), m.List1->Count());
        for (int i = 1; i <= m.List1->Count(); ++i) {
            const double len = Dist(m.List1->Item(i), m.List2->Item(i));
            EXPECT_NEAR(Dist(p.List1->Item(i), p.List2->Item(i)), len, 1e-9 * std::max(1.0, len));
            EXPECT_EQ(p.List1->Item(i).Flag, m.List1->Item(i).Flag);
        }
        EXPECT_NEAR(p.List1->Item(p.List1->Count()).x, TWO_PI * 50, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeFourFive, BreechPipes,
                         ::testing::Values(BreechCase{"Three120", 0, {120, 120}, 120},
                                           BreechCase{"Three100_150", 0, {100, 150}, 110},
                                           BreechCase{"Four90", 1, {90, 90, 90}, 90},
                                           BreechCase{"Four60_120_100", 1, {60, 120, 100}, 80},
                                           BreechCase{"Five72", 2, {72, 72, 72, 72}, 72},
                                           BreechCase{"Five90_90_90_30", 2, {90, 90, 90, 30}, 60}),
                         [](const ::testing::TestParamInfo<BreechCase>& info) { return std::string(info.param.name); });

TEST(Breech, ThreePipesAtOneHundredTwentyDegrees) {
    CBreech b = MakeBreech(0, {120, 120}, 50, 100, 24);
    b.ConstructModel();
    // Pipe 1 hangs down; pipes 2 and 3 point at 30 and 150 degrees (x towards z).
    const SurfsPtr model = b.ModelSurfaceList();
    const C3DPoint J(0, 0, 100);
    const double expected[3] = {-90, 30, 150};
    for (int k = 1; k <= 3; ++k) {
        const C3DPoints& bottom = *model->Item(k).List2;
        // The open end's centre: halfway to the generator opposite the seam.
        const C3DPoint& a = bottom.Item(1);
        const C3DPoint* o = &a;
        for (const C3DPoint& q : bottom)
            if (Dist(a, q) > Dist(a, *o)) o = &q;
        const double cx = (a.x + o->x) / 2, cz = (a.z + o->z) / 2;
        const double dir = std::atan2(cz - J.z, cx - J.x) * 180 / PI;
        EXPECT_NEAR(dir, expected[k - 1], 1e-9);
    }

    b.Miscellaneous = 0;
    b.DevelopModel();
    const double G = TWO_PI * 50;
    const double low = 100 - 50 / std::tan(PI / 3);  // 71.13
    EXPECT_NEAR(low, 71.13, 0.005);
    for (const CRuleSurf& p : *b.PatternSurfaceList()) {
        const C3DPoints& top = *p.List1;
        ASSERT_EQ(top.Count(), 51);
        int atZero = 0, atHalf = 0, atEnd = 0, ridges = 0;
        for (const C3DPoint& q : top) {
            auto at = [&](double x, double tol, int& count) {
                if (std::fabs(q.x - x) >= tol) return;
                ++count;
                EXPECT_NEAR(q.y, low, 1e-9) << x;
            };
            at(0, 1e-9, atZero);
            at(G / 2, 1e-7, atHalf);
            at(G, 1e-9, atEnd);
            if (q.Flag == 5) {
                ++ridges;
                EXPECT_NEAR(q.y, 100, 1e-9);
                EXPECT_TRUE(std::fabs(q.x - G / 4) < 1e-7 || std::fabs(q.x - 3 * G / 4) < 1e-7) << q.x;
            }
        }
        EXPECT_EQ(atZero, 1);
        EXPECT_EQ(atHalf, 1);
        EXPECT_EQ(atEnd, 1);
        EXPECT_EQ(ridges, 2);
    }
}

TEST(Breech, Layouts) {
    const double G = TWO_PI * 50;
    struct Layout {
        std::int16_t misc;
        double dx, dy;  // offset of each further piece
    };
    for (const Layout& l : {Layout{1, G + 10, 0}, Layout{2, 0, 110}, Layout{0, 0, 0}, Layout{7, 0, 0}}) {
        CBreech b = MakeBreech(0, {120, 120}, 50, 100, 24);
        b.Miscellaneous = l.misc;
        b.KerfSpacing = 10;
        b.DevelopModel();
        const SurfsPtr p = b.PatternSurfaceList();
        ASSERT_EQ(p->Count(), 3);
        for (int k = 1; k <= 3; ++k) {
            const C3DPoint& first = p->Item(k).List2->Item(1);
            EXPECT_NEAR(first.x, (k - 1) * l.dx, 1e-9) << l.misc << " piece " << k;
            EXPECT_NEAR(first.y, (k - 1) * l.dy, 1e-9) << l.misc << " piece " << k;
        }
    }
    // Kerf 0 side by side: each piece starts where the previous top edge ends.
    CBreech b = MakeBreech(1, {80, 100, 90}, 40, 120, 8);
    b.Miscellaneous = 1;
    b.DevelopModel();
    const SurfsPtr p = b.PatternSurfaceList();
    for (int k = 2; k <= 4; ++k) {
        const C3DPoints& prev = *p->Item(k - 1).List1;
        EXPECT_DOUBLE_EQ(p->Item(k).List1->Item(1).x, prev.Item(prev.Count()).x);
    }
    // Stacked with kerf 0: each bottom edge at the previous piece's highest top point.
    b.Miscellaneous = 2;
    b.DevelopModel();
    const SurfsPtr q = b.PatternSurfaceList();
    for (int k = 2; k <= 4; ++k) {
        double top = 0;
        for (const C3DPoint& pt : *q->Item(k - 1).List1) top = std::max(top, pt.y);
        EXPECT_DOUBLE_EQ(q->Item(k).List2->Item(1).y, top);
    }
}

TEST(Breech, LapsAndTemplateTypeWidenThePieces) {
    CBreech b = MakeBreech(0, {120, 120}, 50, 100, 12);
    b.TemplateType = 1;
    b.Thickness = 2;
    b.JoinType = 1;
    b.LapSize1 = 10;
    b.Miscellaneous = 1;
    b.DevelopModel();
    const SurfsPtr p = b.PatternSurfaceList();
    const double G = TWO_PI * 51;
    const C3DPoints& first = *p->Item(1).List1;
    EXPECT_NEAR(first.Item(2 * b.segs + 3).x, G, 1e-9);
    // The seam lap is part of the piece: the next one starts beyond it.
    ASSERT_GT(first.Count(), 2 * b.segs + 3);
    EXPECT_GT(first.Item(first.Count()).x, G + 1);
    EXPECT_DOUBLE_EQ(p->Item(2).List1->Item(1).x, first.Item(first.Count()).x);
}

TEST(Breech, AFailedPipeRaisesAndKeepsTheLists) {
    CBreech b = MakeBreech(0, {120, 120});
    b.Miscellaneous = 1;
    b.ConstructModel();
    b.DevelopModel();
    const SurfsPtr model = b.ModelSurfaceList();
    const SurfsPtr pattern = b.PatternSurfaceList();
    b.BaseRad = 0;  // a zero diameter passes the window
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    EXPECT_THROW(b.DevelopModel(), TessaroError);
    EXPECT_EQ(b.ModelSurfaceList(), model);
    EXPECT_EQ(b.PatternSurfaceList(), pattern);
    b.BaseRad = 50;
    b.segs = 0;
    EXPECT_THROW(b.ConstructModel(), TessaroError);
    EXPECT_EQ(b.ModelSurfaceList(), model);
}

TEST(Breech, HalfPatternHalvesEveryPipe) {
    CBreech b = MakeBreech(2, {72, 72, 72, 72}, 50, 100, 12);
    b.HalfPattern = true;
    b.ConstructModel();
    for (const CRuleSurf& s : *b.ModelSurfaceList()) EXPECT_EQ(s.List1->Count(), (2 * 12 + 3) / 2 + 1);
}

} // namespace

}  // namespace breech_test
