// Mitre elbow: the plan outline and the model, the three pieces of the worked example, the
// wall strips of right-angled elbows, the straight duct, the lengths every development
// keeps, and the extreme angle of 0 degrees; the window's reading of its five boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/elbows/MitreElbow.h"
#include "items/elbows/MitreElbowParams.h"
#include "kernel/Constants.h"

namespace mitre_elbow_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr double kTol = 1e-9;

struct XY {
    double x, y;
};

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

::testing::AssertionResult Points(const C3DPoints& l, const std::vector<XY>& want, double z = 0) {
    if (l.Count() != static_cast<int>(want.size()))
        return ::testing::AssertionFailure() << l.Count() << " points, not " << want.size();
    for (size_t i = 0; i < want.size(); ++i) {
        const C3DPoint& p = l.Item(static_cast<int>(i + 1));
        if (std::fabs(p.x - want[i].x) > kTol || std::fabs(p.y - want[i].y) > kTol || std::fabs(p.z - z) > kTol)
            return ::testing::AssertionFailure() << "point " << i + 1 << " is (" << p.x << ", " << p.y << ", " << p.z
                                                 << "), not (" << want[i].x << ", " << want[i].y << ", " << z << ")";
    }
    return ::testing::AssertionSuccess();
}

// An elbow as the window sets it: one plan width, the entered angle in degrees.
CMitreElbow Elbow(double W, double L1, double L2, double angleDeg, double depth) {
    CMitreElbow e;
    e.End1PlanWidth = W;
    e.End2PlanWidth = W;
    e.End1Length = L1;
    e.End2Length = L2;
    e.CenterLineAngle = CenterLineAngleFromDegrees(angleDeg);
    e.End1Depth = depth;
    return e;
}

// Each piece keeps the true lengths of its model: rulings, edge chords and the diagonals
// of every strip between neighbouring rulings.
void ExpectLengthsKept(const C3DPoints& m1, const C3DPoints& m2, const CRuleSurf& piece) {
    const C3DPoints& f1 = *piece.List1;
    const C3DPoints& f2 = *piece.List2;
    const int n = m1.Count();
    ASSERT_EQ(f1.Count(), n);
    ASSERT_EQ(f2.Count(), n);
    auto flat = [n](const C3DPoints& l, int modelIndex) -> const C3DPoint& { return l.Item(n + 1 - modelIndex); };
    auto same = [](double a, double b) { return std::fabs(a - b) <= kTol * std::max(1.0, std::fabs(a)); };
    for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(same(Dist(flat(f1, i), flat(f2, i)), Dist(m1.Item(i), m2.Item(i)))) << "ruling " << i;
        EXPECT_EQ(flat(f1, i).z, 0);
        EXPECT_EQ(flat(f1, i).Flag, m1.Item(i).Flag);
        if (i == n) continue;
        EXPECT_TRUE(same(Dist(flat(f1, i), flat(f1, i + 1)), Dist(m1.Item(i), m1.Item(i + 1)))) << "edge 1 " << i;
        EXPECT_TRUE(same(Dist(flat(f2, i), flat(f2, i + 1)), Dist(m2.Item(i), m2.Item(i + 1)))) << "edge 2 " << i;
        EXPECT_TRUE(same(Dist(flat(f1, i), flat(f2, i + 1)), Dist(m1.Item(i), m2.Item(i + 1)))) << "diagonal " << i;
    }
}

TEST(MitreElbow, WorkedExample) {
    CMitreElbow e = Elbow(50, 100, 120, 90, 30);
    e.ConstructModel();
    const SurfPtr model = e.ModelSurface();
    ASSERT_TRUE(model);
    const std::vector<XY> outline = {{-100, -25}, {-25, -25}, {-25, -120}, {25, -120}, {25, 25}, {-100, 25}, {-100, -25}};
    EXPECT_TRUE(Points(*model->List1, outline));
    EXPECT_TRUE(Points(*model->List2, outline, 30));
    for (const C3DPoint& p : *model->List1) EXPECT_EQ(p.Flag, 1);
    for (const C3DPoint& p : *model->List2) EXPECT_EQ(p.Flag, 1);
    ASSERT_TRUE(e.ModelSurfaceList());
    ASSERT_EQ(e.ModelSurfaceList()->Count(), 1);
    EXPECT_EQ(e.ModelSurfaceList()->Item(1).List1, model->List1);
    EXPECT_FALSE(e.PatternSurface());

    e.DevelopModel();
    const SurfsPtr pieces = e.PatternSurfaceList();
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->Count(), 3);
    const CRuleSurf& inner = pieces->Item(1);
    const CRuleSurf& outer = pieces->Item(2);
    const CRuleSurf& cheek = pieces->Item(3);
    EXPECT_TRUE(Points(*inner.List1, {{0, 0}, {-95, 0}, {-170, 0}}));
    EXPECT_TRUE(Points(*inner.List2, {{0, 30}, {-95, 30}, {-170, 30}}));
    EXPECT_TRUE(Points(*outer.List1, {{0, -45}, {-125, -45}, {-270, -45}}));
    EXPECT_TRUE(Points(*outer.List2, {{0, -15}, {-125, -15}, {-270, -15}}));
    EXPECT_TRUE(Points(*cheek.List1, {{0, -90}, {-95, -90}, {-95, -165}}));
    EXPECT_TRUE(Points(*cheek.List2, {{0, -40}, {-145, -40}, {-145, -165}}));
    // The walls fold at the mitre; the cheek's mitre line is no fold.
    EXPECT_EQ(inner.List1->Item(2).Flag, 1);
    EXPECT_EQ(outer.List1->Item(2).Flag, 1);
    for (const C3DPoint& p : *cheek.List1) EXPECT_EQ(p.Flag, 0);
    for (const C3DPoint& p : *cheek.List2) EXPECT_EQ(p.Flag, 0);
    EXPECT_FALSE(e.PatternSurface());
}

TEST(MitreElbow, RightAngledWallsAreStripsFoldedAtTheMitre) {
    struct Case {
        double W, L1, L2, depth;
    };
    for (const Case& c : {Case{50, 100, 120, 30}, Case{80, 300, 150, 45.5}, Case{10, 40, 400, 200}}) {
        SCOPED_TRACE(c.L1);
        CMitreElbow e = Elbow(c.W, c.L1, c.L2, 90, c.depth);
        e.DevelopModel();
        const C3DPoints& inner = *e.PatternSurfaceList()->Item(1).List1;
        const C3DPoints& outer = *e.PatternSurfaceList()->Item(2).List1;
        // Inner wall: leg 2's part first (from B2), then leg 1's.
        EXPECT_NEAR(inner.Item(2).x, -(c.L2 - c.W / 2), kTol);
        EXPECT_NEAR(inner.Item(3).x, -((c.L1 - c.W / 2) + (c.L2 - c.W / 2)), kTol);
        // Outer wall: leg 1's part first (from A1), then leg 2's.
        EXPECT_NEAR(outer.Item(2).x, -(c.L1 + c.W / 2), kTol);
        EXPECT_NEAR(outer.Item(3).x, -((c.L1 + c.W / 2) + (c.L2 + c.W / 2)), kTol);
        for (const C3DPoint& p : outer) EXPECT_NEAR(p.y, -1.5 * c.depth, kTol);
    }
}

TEST(MitreElbow, EveryPieceKeepsTheLengthsOfItsModel) {
    for (double angle : {30.0, 90.0, 135.0, 200.0, -60.0}) {
        SCOPED_TRACE(angle);
        CMitreElbow e = Elbow(60, 250, 180, angle, 40);
        e.End2PlanWidth = 90;  // leg 2 tapers
        e.DevelopModel();
        const C3DPoints& bottom = *e.ModelSurface()->List1;
        const C3DPoints& top = *e.ModelSurface()->List2;
        auto pick = [](const C3DPoints& l, std::vector<int> at) {
            C3DPoints out;
            for (int i : at) out.Add(l.Item(i));
            return out;
        };
        const SurfsPtr pieces = e.PatternSurfaceList();
        ExpectLengthsKept(pick(bottom, {1, 2, 3}), pick(top, {1, 2, 3}), pieces->Item(1));
        ExpectLengthsKept(pick(bottom, {4, 5, 6}), pick(top, {4, 5, 6}), pieces->Item(2));
        C3DPoints cheek1 = pick(bottom, {1, 2, 3}), cheek2 = pick(bottom, {6, 5, 4});
        for (C3DPoint& p : cheek1) p.Flag = 0;
        ExpectLengthsKept(cheek1, cheek2, pieces->Item(3));
        // Each piece starts where it is placed: the column at x = 0.
        EXPECT_NEAR(pieces->Item(1).List1->Item(1).y, 0, kTol);
        EXPECT_NEAR(pieces->Item(2).List1->Item(1).y, -60, kTol);
        EXPECT_NEAR(pieces->Item(3).List1->Item(1).y, -120, kTol);
        for (const CRuleSurf& s : *pieces) EXPECT_NEAR(s.List1->Item(1).x, 0, kTol);
    }
}

TEST(MitreElbow, OneEightyDegreesIsAStraightDuct) {
    CMitreElbow e = Elbow(40, 100, 70, 180, 25);
    e.DevelopModel();
    const std::vector<XY> outline = {{-100, -20}, {0, -20}, {70, -20}, {70, 20}, {0, 20}, {-100, 20}, {-100, -20}};
    EXPECT_TRUE(Points(*e.ModelSurface()->List1, outline));
    // Each wall folds where the mitre crosses it, L1 from the strip's end-1 edge.
    const C3DPoints& inner = *e.PatternSurfaceList()->Item(1).List1;
    EXPECT_NEAR(inner.Item(3).x - inner.Item(2).x, -100, kTol);
    const C3DPoints& outer = *e.PatternSurfaceList()->Item(2).List1;
    EXPECT_NEAR(outer.Item(2).x - outer.Item(1).x, -100, kTol);
}

TEST(MitreElbow, ZeroDegreesIsFiniteAndRaisesNothing) {
    CMitreElbow e = Elbow(50, 100, 120, 0, 30);
    EXPECT_NO_THROW(e.ConstructModel());
    for (const C3DPoint& p : *e.ModelSurface()->List1) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The mitre points lie very far away.
    EXPECT_GT(std::fabs(e.ModelSurface()->List1->Item(2).x), 1e12);
    EXPECT_NO_THROW(e.DevelopModel());
    for (const CRuleSurf& s : *e.PatternSurfaceList())
        for (const C3DPoints* l : {s.List1.get(), s.List2.get()})
            for (const C3DPoint& p : *l) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(MitreElbow, ZeroDepthPlacesEveryPieceAtTheOrigin) {
    CMitreElbow e = Elbow(50, 100, 120, 90, 0);
    e.DevelopModel();
    for (const CRuleSurf& s : *e.PatternSurfaceList()) {
        EXPECT_NEAR(s.List1->Item(1).x, 0, kTol);
        EXPECT_NEAR(s.List1->Item(1).y, 0, kTol);
    }
}

// Legs so long that a wall can be developed but not turned about its first flat point
// (the distances square past the largest double): the development raises and keeps the
// last pieces, instead of handing out a wall left standing as it was developed.
TEST(MitreElbow, APieceThatCannotBeTurnedRaisesAndKeepsThePreviousPieces) {
    CMitreElbow e = Elbow(50, 100, 120, 90, 30);
    e.DevelopModel();
    const SurfsPtr before = e.PatternSurfaceList();
    e.End1Length = e.End2Length = 7e153;
    e.CenterLineAngle = -1.2;
    EXPECT_THROW(e.DevelopModel(), TessaroError);
    EXPECT_EQ(e.PatternSurfaceList(), before);
}

TEST(MitreElbowReading, FiveBoxesAsTypedWithTheAngleNegatedInRadians) {
    Boxes b(kMitreElbowBoxCount);
    b.Set({{0, "50"}, {1, "100"}, {2, "-120"}, {3, "90"}, {4, "0"}});
    ScopedScriptedMessages messages;
    const MitreElbowMembers m = ReadMitreElbowParameters(b.Input(0, "Mitre Elbow"));
    EXPECT_TRUE(messages->shown.empty());
    CMitreElbow e;
    e.Dtype = 3;
    ApplyMitreElbow(m, e);
    EXPECT_EQ(e.Dtype, 0);
    EXPECT_EQ(e.End1PlanWidth, 50);
    EXPECT_EQ(e.End2PlanWidth, 50);
    EXPECT_EQ(e.End1Length, 100);
    EXPECT_EQ(e.End2Length, -120);
    EXPECT_EQ(e.End1Depth, 0);
    EXPECT_EQ(e.CenterLineAngle, -(90 * (PI / 180)));
}

}  // namespace

}  // namespace mitre_elbow_test
