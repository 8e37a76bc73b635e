// Reading the boxes of the right cone and truncated right cone windows: checks at their
// limits, the values handed to the cone, and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "items/cones_cylinders/RightConeParams.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "items/common/WindowParamsBoxes.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Tolerance for radii and angles; the heights use 1e-7 because of the near-flat 179.9-degree case.
constexpr double kEps = 1e-9;

}  // namespace

// ---- the whole cone ----------------------------------------------------------------------

TEST(RightConeWindowParams, ChecksFailAtTheirLimits) {
    // Each row gives a name, the type, the entries and the expected message, then the box that
    // must take the focus. Where a row has trailing numbers, the first two are the thickness and
    // the position (0 mean, 2 outside), as the inline comment shows.
    const std::string gt0 = "This dimension must be greater than 0";
    const std::string less = "This dimension must be less than ";
    // Rows are read through ReadRightConeParameters with 9 boxes. The top diameter must be
    // strictly less than the base, so 500 against 500 fails on the top's box with "less than 500".
    ExpectFailures(
        {
            {"a new window (Type 2, every box 0)", 1, {}, gt0, 3},
            {"Type 1 top diameter equal to the base", 0, {{0, "500"}, {1, "500"}, {2, "900"}}, less + "500", 1},
            {"Type 2 top diameter equal to the base", 1, {{3, "500"}, {4, "500"}, {5, "400"}}, less + "500", 4},
            {"Type 3 top diameter equal to the base", 2, {{6, "500"}, {7, "500"}, {8, "30"}}, less + "500", 7},
            {"Type 1 apex height 0", 0, {{0, "600"}, {1, "200"}}, gt0, 2},
            {"Type 3 cone angle 0", 2, {{6, "600"}, {7, "200"}, {8, "0"}}, gt0, 8},
            {"Type 3 cone angle 180", 2, {{6, "600"}, {7, "200"}, {8, "180"}}, less + "180", 8},
            {"Type 3 cone angle -30", 2, {{6, "600"}, {7, "200"}, {8, "-30"}}, gt0, 8},
            // mean position: radii unchanged, but r = 100 < cos(atan(1/3)) * 220 / 2 = 104.4
            {"Type 1 top below the thickness allowance", 0, {{0, "600"}, {1, "200"}, {2, "900"}},
             "This dimension must be increased to allow for material thickness", 1, 220, 0},
            {"Type 2 outside position eats the top radius", 1, {{3, "600"}, {4, "200"}, {5, "600"}},
             "This dimension must be increased to allow for material thickness", 4, 106, 2},
        },
        9, ReadRightConeParameters);
}

// All three types describe the same cone: base 600, top 200, apex height 900. Then tan(alpha) =
// 300 / 900 = 1/3, and the cutting plane lies at 900 - 100 * 3 = 600. Type 3 takes the full apex
// angle 2 * atan(1/3) = 36.87 degrees.
TEST(RightConeWindowParams, TypesGiveTheSameConeAndCompensateOnlyTheBaseRadius) {
    const double alpha = std::atan(1.0 / 3.0);
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        double baseRad, height, coneAngle;
    } cases[] = {
        {"Type 1 apex height 900", 0, {{0, "600"}, {1, "200"}, {2, "900"}}, 0, 0, 300, 600, alpha},
        {"Type 2 plane height 600", 1, {{3, "600"}, {4, "200"}, {5, "600"}}, 0, 0, 300, 600, alpha},
        {"Type 3 cone angle", 2, {{6, "600"}, {7, "200"}, {8, "36.86989764584402"}}, 0, 0, 300, 600, alpha},
        {"mean with thickness", 1, {{3, "600"}, {4, "200"}, {5, "600"}}, 4, 0, 300, 600, alpha},
        {"inside, thickness 4", 1, {{3, "600"}, {4, "200"}, {5, "600"}}, 4, 1, 300 + 2 * std::cos(alpha), 600, alpha},
        {"outside, thickness 4", 1, {{3, "600"}, {4, "200"}, {5, "600"}}, 4, 2, 300 - 2 * std::cos(alpha), 600, alpha},
        {"Type 3 cone angle 179.9", 2, {{6, "600"}, {7, "200"}, {8, "179.9"}}, 0, 0, 300,
         200 / std::tan(DegToRad(89.95)), DegToRad(89.95)},
    };
    // Thickness moves only the base radius, by half the thickness times cos(alpha). For thickness
    // 4 that is ±2 cos(alpha): added on the inside, subtracted on the outside, none at the mean.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(9);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        const auto r = ReadRightConeParameters(b.Input(c.dtype, "Right Cone"));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(script->shown.empty());
        EXPECT_EQ(r->members.Dtype, c.dtype);
        EXPECT_NEAR(r->members.BaseRad, c.baseRad, kEps);
        // At 179.9 degrees the height is (300 - 100) / tan(89.95 degrees), a small value computed
        // from a near-infinite tangent, hence the looser tolerance.
        EXPECT_NEAR(r->members.CPHeight1, c.height, 1e-7);
        EXPECT_NEAR(r->members.ConeAngle, c.coneAngle, kEps);

        // the hand-over sets these four and nothing else
        CRightCone cone;
        cone.CPAngle1 = 0.25;
        cone.CPHeight2 = 7;
        cone.Offset = 3;
        ApplyRightCone(r->members, cone);
        EXPECT_EQ(cone.Dtype, c.dtype);
        EXPECT_EQ(cone.BaseRad, r->members.BaseRad);
        EXPECT_EQ(cone.CPHeight1, r->members.CPHeight1);
        EXPECT_EQ(cone.ConeAngle, r->members.ConeAngle);
        EXPECT_EQ(cone.CPAngle1, 0.25);
        EXPECT_EQ(cone.CPHeight2, 7);
        EXPECT_EQ(cone.Offset, 3);
    }
}

// The description echoes the boxes as typed ("300.0" keeps its decimal), the thickness as a
// number, and the position words from PositionString. It ends with the title, "Full" or "Half"
// pattern and ShortDateText.
TEST(RightConeWindowParams, DescriptionLinesOfType2) {
    Boxes b(9);
    b.Set({{3, "500"}, {4, "300.0"}, {5, "400"}});
    b.settings.Thickness = 2;
    b.settings.InOutMean = 1;
    b.settings.PositionString = "inside";
    b.settings.HalfPattern = false;
    const auto r = ReadRightConeParameters(b.Input(1, "Right Cone"));
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->lines.size(), 6u);
    EXPECT_EQ(r->lines[0], "Base diameter = 500");
    EXPECT_EQ(r->lines[1], "Top diameter = 300.0");
    EXPECT_EQ(r->lines[2], "Cutting plane height = 400");
    EXPECT_EQ(r->lines[3], "Thickness = 2");
    EXPECT_EQ(r->lines[4], "Dimensions are based on the inside");
    const std::string start = "Right Cone  Full pattern  ";
    EXPECT_EQ(r->lines[5].substr(0, start.size()), start);
    EXPECT_EQ(r->lines[5].substr(start.size()), ShortDateText());
    EXPECT_FALSE(ShortDateText().empty());

    b.settings.HalfPattern = true;
    b.settings.Thickness = 1.25;
    const auto half = ReadRightConeParameters(b.Input(1, "Right Cone"));
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->lines[3], "Thickness = 1.25");
    EXPECT_EQ(half->lines[5].substr(0, 24), "Right Cone  Half pattern");
}

// Entries of 1e308 make the reading throw TessaroError without showing any message.
TEST(RightConeWindowParams, OverflowEndsTheReadingWithAnError) {
    Boxes b(9);
    b.Set({{3, "1e308"}, {4, "1"}, {5, "1e308"}});
    ScopedScriptedMessages script;
    EXPECT_THROW(ReadRightConeParameters(b.Input(1, "Right Cone")), TessaroError);
    EXPECT_TRUE(script->shown.empty());
}

// ---- the truncated cone ------------------------------------------------------------------

TEST(TruncatedConeWindowParams, ChecksFailAtTheirLimits) {
    // Three message stems: strictly greater, strictly less, and "equal to or greater" (used only
    // for the Type 4 offset against -rho).
    const std::string gt = "This dimension must be greater than ";
    const std::string less = "This dimension must be less than ";
    const std::string atLeast = "This dimension must be equal to or greater than ";
    const std::map<int, std::string> t4 = {{19, "600"}, {17, "600"}, {18, "300"}};
    // Copies the base map and overrides the given boxes, so each Type 4 row changes one or two
    // boxes of a valid set.
    auto with = [](std::map<int, std::string> m, std::map<int, std::string> more) {
        for (auto& [k, v] : more) m[k] = v;
        return m;
    };
    // A valid Type 5 set: base 600, top 200, so the offset must lie strictly inside ±250.
    const std::map<int, std::string> t5 = {{20, "600"}, {21, "200"}, {22, "400"}, {23, "100"}};
    // Rows run through ReadTruncatedConeParameters with 27 boxes. For Type 4, base 600 and top 600
    // at height 300 give rho 150. The offset therefore accepts -150 itself but rejects 150.
    ExpectFailures(
        {
            {"a new window (Type 1, every box 0)", 0, {}, gt + "0", 0},
            {"Type 1 cone angle 180", 0, {{0, "600"}, {1, "150"}, {2, "180"}}, less + "180", 2},
            {"Type 1 plane above the apex", 0, {{0, "600"}, {1, "310"}, {2, "90"}}, less + "300", 1},
            {"Type 1 plane angle above arctan 0.5", 0, {{0, "600"}, {1, "150"}, {2, "90"}, {3, "26.6"}},
             less + "26.565", 3, 0, 0, 3},
            {"Type 1 plane angle below -arctan 0.5", 0, {{0, "600"}, {1, "150"}, {2, "90"}, {3, "-26.6"}},
             gt + "-26.565", 3, 0, 0, 3},
            {"Type 1 base below the allowance", 0, {{0, "2"}, {1, "1"}, {2, "90"}},
             "This dimension must be increased to allow for material thickness", 0, 3, 0},
            {"Type 2 plane above the apex", 1, {{4, "600"}, {6, "600"}, {7, "601"}}, less + "600", 7},
            {"Type 3 lower plane above the apex", 2, {{8, "600"}, {9, "100"}, {11, "700"}, {13, "600"}},
             less + "600", 11},
            {"Type 3 lower plane angle", 2,
             {{8, "600"}, {9, "300"}, {11, "300"}, {13, "600"}, {10, "45.01"}}, less + "45", 10},
            {"Type 4 offset below -rho", 3, with(t4, {{15, "-160"}}), atLeast + "-150", 15},
            {"Type 4 offset beyond rho", 3, with(t4, {{15, "160"}}), less + "150", 15},
            {"Type 4 left angle too flat", 3, with(t4, {{15, "50"}, {14, "40.61"}}), less + "40.6", 14, 0, 0, 2},
            {"Type 4 left angle too steep", 3, with(t4, {{15, "50"}, {14, "-80.54"}}), gt + "-80.54", 14, 0, 0, 2},
            {"Type 4 right angle too flat", 3, with(t4, {{15, "50"}, {16, "50.2"}}), less + "50.19", 16, 0, 0, 2},
            {"Type 4 right angle -90", 3, with(t4, {{15, "50"}, {16, "-90"}}), gt + "-90", 16, 0, 0, 2},
            {"Type 5 top diameter equal to the base", 4, with(t5, {{21, "600"}}), less + "600", 21},
            {"Type 5 ridge at the top", 4, with(t5, {{23, "400"}}), less + "400", 23},
            {"Type 5 offset at -rho", 4, with(t5, {{24, "-250"}}), gt + "-250", 24},
            {"Type 5 offset at rho", 4, with(t5, {{24, "250"}}), less + "250", 24},
            {"Type 5 right angle 90 beyond the top radius", 4, with(t5, {{24, "150"}, {26, "90"}}), less + "90", 26},
            {"Type 5 left angle steeper than the side", 4, with(t5, {{25, "-63.5"}}), gt + "-63.43", 25, 0, 0, 2},
        },
        27, ReadTruncatedConeParameters);
}

// The values sit just inside the limits rejected above. For example, 26.5 is below 26.565, and
// 40.6 passes while 40.61 fails "less than 40.6", so the printed limit is rounded.
TEST(TruncatedConeWindowParams, AnglesJustInsideTheirLimitsPass) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
    } cases[] = {
        {"Type 1 at 26.5", 0, {{0, "600"}, {1, "150"}, {2, "90"}, {3, "26.5"}}},
        {"Type 4 limits", 3, {{19, "600"}, {17, "600"}, {18, "300"}, {15, "50"}, {14, "40.6"}, {16, "-89.9"}}},
        {"Type 4 steep left", 3, {{19, "600"}, {17, "600"}, {18, "300"}, {15, "50"}, {14, "-80.5"}, {16, "50.19"}}},
        {"Type 5 right 89.9 beyond the top radius", 4,
         {{20, "600"}, {21, "200"}, {22, "400"}, {23, "100"}, {24, "150"}, {26, "89.9"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(27);
        b.Set(c.entries);
        ScopedScriptedMessages script;
        EXPECT_TRUE(ReadTruncatedConeParameters(b.Input(c.dtype, "Truncated Right Cone")).has_value());
        EXPECT_TRUE(script->shown.empty()) << script->Last();
    }
}

TEST(TruncatedConeWindowParams, HandOverOfEveryType) {
    // d converts degrees to radians for the expected members.
    const double d = PI / 180;
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        ConeMembers expected;
    } cases[] = {
        {"Type 1", 0, {{0, "600"}, {1, "150"}, {2, "90"}, {3, "20"}}, {{0, 300, 150, 0, 20 * d, 0, 0, 0}, PI / 4}},
        {"Type 2", 1, {{4, "600"}, {5, "10"}, {6, "900"}, {7, "300"}},
         {{1, 300, 300, 0, 10 * d, 0, 0, 0}, std::atan(300.0 / 900)}},
        {"Type 3", 2, {{8, "600"}, {9, "400"}, {10, "-5"}, {11, "100"}, {12, "10"}, {13, "900"}},
         {{2, 300, 400, 100, 10 * d, -5 * d, 0, 0}, std::atan(300.0 / 900)}},
        // the left plane of the upper ridge reaches the cone negated
        {"Type 4", 3, {{14, "20"}, {15, "50"}, {16, "30"}, {17, "600"}, {18, "300"}, {19, "600"}},
         {{3, 300, 300, 0, 30 * d, 0, -20 * d, 50}, std::atan(0.5)}},
        // the right plane of the lower ridge reaches the cone negated
        {"Type 5", 4, {{20, "600"}, {21, "200"}, {22, "400"}, {23, "100"}, {24, "50"}, {25, "10"}, {26, "15"}},
         {{4, 300, 400, 100, 0, -15 * d, 10 * d, 50}, std::atan(0.5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(27);
        b.Set(c.entries);
        ScopedScriptedMessages script;
        const auto r = ReadTruncatedConeParameters(b.Input(c.dtype, "Truncated Right Cone"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        CRightCone cone;
        // Every member is preset to 9, so any member ApplyTruncatedCone fails to set shows up as a
        // mismatch.
        cone.BaseRad = cone.ConeAngle = cone.CPHeight1 = cone.CPHeight2 = 9;
        cone.CPAngle1 = cone.CPAngle2 = cone.CPAngle3 = cone.Offset = 9;
        ApplyTruncatedCone(r->members, cone);
        const ConeMembers& e = c.expected;
        EXPECT_EQ(cone.Dtype, e.Dtype);
        EXPECT_NEAR(cone.BaseRad, e.BaseRad, kEps);
        EXPECT_NEAR(cone.ConeAngle, e.ConeAngle, kEps);
        EXPECT_NEAR(cone.CPHeight1, e.CPHeight1, kEps);
        EXPECT_NEAR(cone.CPHeight2, e.CPHeight2, kEps);
        EXPECT_NEAR(cone.CPAngle1, e.CPAngle1, kEps);
        EXPECT_NEAR(cone.CPAngle2, e.CPAngle2, kEps);
        EXPECT_NEAR(cone.CPAngle3, e.CPAngle3, kEps);
        EXPECT_NEAR(cone.Offset, e.Offset, kEps);
    }
}

// Positive ridge angles as the diagrams draw them: the upper ridge of Type 4 is the top of
// its edge and both planes fall away from it; the lower ridge of Type 5 is the bottom of
// its edge and both planes rise away from it.
TEST(TruncatedConeWindowParams, RidgeIsTheExtremeOfItsEdgeOnBothSides) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        bool upper;
        double ridge, offset, leftDeg, rightDeg;
    } cases[] = {
        {"Type 4", 3, {{14, "20"}, {15, "50"}, {16, "30"}, {17, "600"}, {18, "300"}, {19, "600"}}, true, 300, 50, 20, 30},
        {"Type 5", 4, {{20, "600"}, {21, "200"}, {22, "400"}, {23, "100"}, {24, "50"}, {25, "10"}, {26, "15"}}, false,
         100, 50, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(27);
        b.Set(c.entries);
        const auto r = ReadTruncatedConeParameters(b.Input(c.dtype, "Truncated Right Cone"));
        ASSERT_TRUE(r.has_value());
        CRightCone cone;
        ApplyTruncatedCone(r->members, cone);
        // The segment count and a join angle of 0 are set before ConstructModel builds the edges
        // that are checked.
        cone.segs = 24;
        cone.JoinAngle = 0;
        cone.ConstructModel();
        // The upper ridge (Type 4) is read from List1 and the lower ridge (Type 5) from List2.
        const PointsPtr edge = c.upper ? cone.ModelSurface()->List1 : cone.ModelSurface()->List2;
        int ridgePoints = 0;
        for (const C3DPoint& p : *edge) {
            const double away = std::abs(p.x - c.offset);
            const double slope = std::tan(DegToRad(p.x < c.offset ? c.leftDeg : c.rightDeg));
            const double expected = c.upper ? c.ridge - away * slope : c.ridge + away * slope;
            EXPECT_NEAR(p.z, expected, 1e-6) << p.x;
            // Points flagged 5 are the ridge; exactly two are expected, both at the ridge height
            // and the offset.
            if (p.Flag == 5) {
                ++ridgePoints;
                EXPECT_NEAR(p.z, c.ridge, 1e-6);
                EXPECT_NEAR(p.x, c.offset, 1e-6);
            }
        }
        EXPECT_EQ(ridgePoints, 2);
    }
}

// The lines do not follow box order: the cutting plane height (box 1) is printed after both
// angles, and thickness 0 with the mean position is still listed.
TEST(TruncatedConeWindowParams, DescriptionLinesOfType1) {
    Boxes b(27);
    b.Set({{0, "600"}, {1, "150"}, {2, "90"}, {3, "20"}});
    const auto r = ReadTruncatedConeParameters(b.Input(0, "Truncated Right Cone"));
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->lines.size(), 7u);
    EXPECT_EQ(r->lines[0], "Base diameter = 600");
    EXPECT_EQ(r->lines[1], "Cone angle = 90");
    EXPECT_EQ(r->lines[2], "Cutting plane angle = 20");
    EXPECT_EQ(r->lines[3], "Cutting plane height = 150");
    EXPECT_EQ(r->lines[4], "Thickness = 0");
    EXPECT_EQ(r->lines[5], "Dimensions are based on the mean");
    EXPECT_EQ(r->lines[6].substr(0, 34), "Truncated Right Cone  Full pattern");
}

// The argument is the new type index. Indexes 3 and 4 (Types 4 and 5) lock JoinAngle at 0. Leaving
// them unlocks it, but the 0 is kept and the earlier 90 is not restored.
TEST(TruncatedConeWindowParams, RidgeTypesFixTheJoinAngle) {
    CPatternSettings s;
    s.JoinAngle = 90;
    TruncatedConeTypeChanged(s, 2);
    EXPECT_FALSE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 90);
    TruncatedConeTypeChanged(s, 3);  // Type 3 -> Type 4
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 0);
    TruncatedConeTypeChanged(s, 4);  // Type 4 -> Type 5
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 0);
    TruncatedConeTypeChanged(s, 2);  // back to Type 3: unlocked, 0 kept
    EXPECT_FALSE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 0);
}
