// Reading the boxes of the right cylinder and oval right cylinder windows: checks at their
// limits, the values handed to the items, the page switch and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "items/cones_cylinders/RightCylinderParams.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "items/common/WindowParamsBoxes.h"

namespace cylinder_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Absolute tolerance for the hand-over checks, where expected angles are built here from PI / 180
// or std::atan and may differ from the code's own arithmetic in the last bits.
constexpr double kEps = 1e-9;
// The limit value is appended as text, so a test compares the whole prompt: kGt + "0" is the full
// message for a zero dimension, and kLess + "63.4" the one for an angle at 63.5.
const std::string kGt = "This dimension must be greater than ";
const std::string kLess = "This dimension must be less than ";
const std::string kAllowance = "This dimension must be increased to allow for material thickness";

}  // namespace

TEST(RightCylinderWindowParams, ChecksFailAtTheirLimits) {
    ExpectFailures(
        {
            {"a new window", 0, {}, kGt + "0", 0},
            {"mean: thickness above the diameter", 0, {{0, "10"}, {1, "5"}}, kAllowance, 0, 10.5, 0},
            {"outside: thickness above half the diameter", 0, {{0, "10"}, {1, "5"}}, kAllowance, 0, 5.01, 2},
            {"Type 2 angle 63.5", 1, {{2, "100"}, {3, "100"}, {4, "63.5"}}, kLess + "63.4", 4},
            {"Type 2 angle -63.5", 1, {{2, "100"}, {3, "100"}, {4, "-63.5"}}, kGt + "-63.4", 4},
            {"Type 4 angle -90", 3, {{8, "100"}, {9, "100"}, {10, "-90"}}, kGt + "-90", 10},
            {"Type 4 right angle shares the limit", 3, {{8, "100"}, {9, "100"}, {11, "63.5"}}, kLess + "63.4", 11},
            {"Type 5 base angle past 45 under a 45 top", 4, {{12, "100"}, {13, "100"}, {14, "45"}, {15, "45.01"}},
             kLess + "45", 15},
            {"Type 5 base angle past -45 under a -45 top", 4, {{12, "100"}, {13, "100"}, {14, "-45"}, {15, "-45.01"}},
             kGt + "-45", 15},
            {"Type 6 offset at the radius", 5, {{16, "100"}, {17, "100"}, {20, "50"}}, kLess + "50", 20},
            {"Type 6 offset at minus the radius", 5, {{16, "100"}, {17, "100"}, {20, "-50"}}, kGt + "-50", 20},
            {"Type 6 right angle limited by R - offset", 5, {{16, "100"}, {17, "100"}, {20, "25"}, {18, "76"}},
             kLess + "76", 18},
            {"Type 6 left angle limited by R + offset", 5, {{16, "100"}, {17, "100"}, {20, "25"}, {19, "53.2"}},
             kLess + "53.1", 19},
        },
        22, ReadRightCylinderParameters);
}

// Positions 0, 2 and 1 are mean, outside and inside by the case names. The radii trace as D / 2 =
// 5 for mean, 5 - 5 / 2 = 2.5 for outside and 5 + 100 / 2 = 55 for inside, so inside only grows
// the radius and has no upper limit to fail.
TEST(RightCylinderWindowParams, AllowanceEqualityAndInsidePass) {
    struct Case {
        const char* name;
        double thickness;
        std::int16_t position;
        double radius;
    } cases[] = {
        {"mean, thickness equal to the diameter", 10, 0, 5},
        {"outside, thickness half the diameter", 5, 2, 2.5},
        {"inside never fails", 100, 1, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Boxes for each case, so the thickness and position set below do not carry over
        // into the next case.
        Boxes b(22);
        b.Set({{0, "10"}, {1, "5"}});
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        // Captures any prompt the read raises; on an unexpected failure script->Last() puts its
        // text in the assertion output.
        ScopedScriptedMessages script;
        const auto r = ReadRightCylinderParameters(b.Input(0, "Right Cylinder"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_DOUBLE_EQ(r->members.BaseRad, c.radius);
    }
}

// d turns degrees into radians. Each expected aggregate is ordered Dtype, BaseRad, CPHeight1,
// CPHeight2, CPAngle1, CPAngle2, CPAngle3, Offset, with Rotation after the inner braces. Type 3
// traces as heights 100 and 50, giving CPHeight1 (100 + 50) / 2 = 75 and a drop of 50 over the 100
// diameter, giving angle -atan(0.5). Types 2 and 5 negate what was typed, so "-5" becomes +5
// degrees, while Types 4 and 6 keep the sign.
TEST(RightCylinderWindowParams, HandOverOfEveryType) {
    const double d = PI / 180;
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        CylinderMembers expected;  // Dtype .. Rotation
    } cases[] = {
        {"Type 1", 0, {{0, "100"}, {1, "250"}}, {{0, 50, 250, 0, 0, 0, 0, 0}, 0}},
        {"Type 2 negated", 1, {{2, "100"}, {3, "100"}, {4, "30"}}, {{1, 50, 100, 0, -30 * d, 0, 0, 0}, 0}},
        {"Type 3 from side heights", 2, {{5, "100"}, {6, "100"}, {7, "50"}},
         {{2, 50, 75, 0, -std::atan(50.0 / 100), 0, 0, 0}, 0}},
        {"Type 4 as typed", 3, {{8, "100"}, {9, "100"}, {10, "20"}, {11, "30"}}, {{3, 50, 100, 0, 20 * d, 0, 30 * d, 0}, 0}},
        {"Type 5 negated, rotation", 4, {{12, "100"}, {13, "100"}, {14, "10"}, {15, "-5"}, {21, "90"}},
         {{4, 50, 100, 0, -10 * d, 5 * d, 0, 0}, 90 * d}},
        {"Type 6 left to CPAngle1, right to CPAngle3", 5, {{16, "100"}, {17, "100"}, {18, "30"}, {19, "20"}, {20, "10"}},
         {{5, 50, 100, 0, 20 * d, 0, 30 * d, 10}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(22);
        b.Set(c.entries);
        b.settings.TemplateType = 1;
        b.settings.Thickness = 0.5;
        ScopedScriptedMessages script;
        const auto r = ReadRightCylinderParameters(b.Input(c.dtype, "Right Cylinder"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        CRightCylinder item;
        // Preset to 9, so that a 0 after ApplyRightCylinder shows the field was written rather
        // than left alone. CPHeight2 is expected to be 0 for every type.
        item.CPHeight2 = item.CPAngle2 = item.CPAngle3 = item.Offset = item.Rotation = 9;
        ApplyRightCylinder(r->members, item);
        const CylinderMembers& e = c.expected;
        EXPECT_EQ(item.Dtype, e.Dtype);
        EXPECT_NEAR(item.BaseRad, e.BaseRad, kEps);
        EXPECT_NEAR(item.CPHeight1, e.CPHeight1, kEps);
        EXPECT_EQ(item.CPHeight2, 0);
        EXPECT_NEAR(item.CPAngle1, e.CPAngle1, kEps);
        EXPECT_NEAR(item.CPAngle2, e.CPAngle2, kEps);
        EXPECT_NEAR(item.CPAngle3, e.CPAngle3, kEps);
        EXPECT_NEAR(item.Offset, e.Offset, kEps);
        EXPECT_NEAR(item.Rotation, e.Rotation, kEps);
        EXPECT_EQ(item.TemplateType, 1);
        EXPECT_EQ(item.Thickness, 0.5);
    }
}

// The -90 angle on type index 3 fails at box 10, yet JoinAngle is already 0 afterwards, so the
// reset comes before the checks and survives a failed read.
TEST(RightCylinderWindowParams, RidgeTypesFixTheJoinAngleEvenWhenALaterCheckFails) {
    Boxes b(22);
    b.settings.JoinAngle = 90;
    b.Set({{8, "100"}, {9, "100"}, {10, "-90"}});
    ScopedScriptedMessages script;
    EXPECT_FALSE(ReadRightCylinderParameters(b.Input(3, "Right Cylinder")).has_value());
    EXPECT_EQ(b.settings.JoinAngle, 0);

    // RightCylinderTypeChanged disables and zeroes the join angle for indices 3 and 5. For index 4
    // it enables the box again but does not restore the earlier 45.
    CPatternSettings s;
    s.JoinAngle = 45;
    RightCylinderTypeChanged(s, 3);
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 0);
    RightCylinderTypeChanged(s, 4);
    EXPECT_FALSE(s.JoinAngleDisable);
    EXPECT_EQ(s.JoinAngle, 0);
    RightCylinderTypeChanged(s, 5);
    EXPECT_TRUE(s.JoinAngleDisable);
}

TEST(RightCylinderWindowParams, DescriptionLinesOfType3) {
    Boxes b(22);
    // "50.0" is kept as typed in the Height 2 line rather than reformatted; Thickness prints 0
    // because the settings are left at their start values.
    b.Set({{5, "100"}, {6, "100"}, {7, "50.0"}});
    b.settings.HalfPattern = true;
    const auto r = ReadRightCylinderParameters(b.Input(2, "Right Cylinder"));
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->lines.size(), 5u);
    EXPECT_EQ(r->lines[0], "Base diameter = 100");
    EXPECT_EQ(r->lines[1], "Height 1 = 100");
    EXPECT_EQ(r->lines[2], "Height 2  = 50.0");
    EXPECT_EQ(r->lines[3], "Thickness = 0");
    // Only the first 28 characters are compared: the window title, two spaces and the half pattern
    // wording picked because HalfPattern is true.
    EXPECT_EQ(r->lines[4].substr(0, 28), "Right Cylinder  Half pattern");
}

// ---- the oval ---------------------------------------------------------------------------------

TEST(OvalCylinderWindowParams, ChecksFailAtTheirLimitsAndBringTheirPageIntoView) {
    // startOnPlan picks the page shown before the read; planShown is the page expected afterwards.
    // The failing box's page is brought into view, so diameter box 0 is on the plan page and
    // height box 1 is on the front page.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        bool startOnPlan;
        std::string message;
        int focus;
        bool planShown;
    } cases[] = {
        {"zero diameter from the front page", 0, {{1, "100"}}, false, kGt + "0", 0, true},
        {"zero height from the plan page", 0, {{0, "100"}}, true, kGt + "0", 1, false},
        {"length 1 below the diameter", 0, {{0, "100"}, {1, "100"}, {2, "99"}}, false,
         "This dimension must be equal to or greater than 100", 2, true},
        {"Type 2 angle at the limit", 1, {{5, "100"}, {3, "100"}, {15, "300"}, {4, "63.5"}}, true, kLess + "63.4", 4,
         false},
        {"Type 3 right height 0", 2, {{12, "100"}, {6, "100"}, {14, "300"}}, true, kGt + "0", 7, false},
        // a check handed no pages leaves the page shown
        {"Type 4 top angle -90", 3, {{13, "100"}, {9, "100"}, {11, "300"}, {8, "-90"}}, true, kGt + "-90", 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(16);
        b.Set(c.entries);
        ScopedScriptedMessages script;
        // Visibility is set after Input is built, and the read is then given that input.
        ParameterInput in = b.Input(c.dtype, "Oval Right Cylinder");
        b.front.visible = !c.startOnPlan;
        b.plan.visible = c.startOnPlan;
        EXPECT_FALSE(ReadOvalCylinderParameters(in).has_value());
        // Exactly one prompt is expected for each failure, with the full message text.
        EXPECT_EQ(script->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(b.focus, c.focus);
        EXPECT_EQ(b.plan.visible, c.planShown);
        EXPECT_EQ(b.front.visible, !c.planShown);
    }
}

// With length 300 and diameter 100 the centre distance is 300 - 100 = 200 in every position. Only
// the radius moves by half the thickness of 2: 50 for mean, 51 for inside and 49 for outside.
TEST(OvalCylinderWindowParams, CentreDistanceIsLengthLessDiameterInEveryPosition) {
    for (std::int16_t position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        Boxes b(16);
        b.Set({{0, "100"}, {1, "80"}, {2, "300"}});
        b.settings.Thickness = 2;
        b.settings.InOutMean = position;
        const auto r = ReadOvalCylinderParameters(b.Input(0, "Oval Right Cylinder"));
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->members.BaseRad, position == 0 ? 50 : position == 1 ? 51 : 49);
        EXPECT_DOUBLE_EQ(r->members.OvalCenterDistance, 200);
    }
    // A length equal to the diameter gives centre distance 0, a round section rather than a
    // failure.
    Boxes b(16);
    b.Set({{0, "100"}, {1, "80"}, {2, "100"}});
    const auto round = ReadOvalCylinderParameters(b.Input(0, "Oval Right Cylinder"));
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->members.OvalCenterDistance, 0);
}

// On type index 3, diameter box 13 = 100 gives radius 50, height box 9 gives CPHeight1 200 and
// length box 11 = 300 gives centre distance 200. The angles 20 and 40 are negated into CPAngle1
// and CPAngle2, and JoinAngle 90 is reset to 0 as in the right cylinder ridge types.
TEST(OvalCylinderWindowParams, HandOverAndLines) {
    const double d = PI / 180;
    Boxes b(16);
    b.Set({{13, "100"}, {9, "200"}, {11, "300"}, {8, "20"}, {10, "40"}});  // base angle not limited by the top
    b.settings.HalfPattern = true;
    b.settings.JoinAngle = 90;
    ScopedScriptedMessages script;
    const auto r = ReadOvalCylinderParameters(b.Input(3, "Oval Right Cylinder"));
    ASSERT_TRUE(r.has_value()) << script->Last();
    EXPECT_EQ(b.settings.JoinAngle, 0);
    CRightCylinderOval item;
    // Preset to 9, so that the zeros checked below prove ApplyOvalCylinder wrote them.
    item.CPAngle3 = item.Offset = item.Rotation = item.CPHeight2 = 9;
    ApplyOvalCylinder(r->members, item);
    EXPECT_EQ(item.Dtype, 3);
    EXPECT_EQ(item.BaseRad, 50);
    EXPECT_EQ(item.CPHeight1, 200);
    EXPECT_NEAR(item.CPAngle1, -20 * d, kEps);
    EXPECT_NEAR(item.CPAngle2, -40 * d, kEps);
    EXPECT_EQ(item.CPAngle3, 0);
    EXPECT_EQ(item.Offset, 0);
    EXPECT_EQ(item.Rotation, 0);
    EXPECT_EQ(item.CPHeight2, 0);
    EXPECT_EQ(item.OvalCenterDistance, 200);
    const std::vector<std::string> expected = {"Base diameter = 100", "Base length = 300", "Cutting plane height = 200",
                                               "Cutting plane angle 1 = 20", "Cutting plane angle 2 = 40",
                                               "Thickness = 0"};
    ASSERT_EQ(r->lines.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(r->lines.begin(), r->lines.begin() + 6), expected);
    // always "Full pattern" in this window
    EXPECT_EQ(r->lines[6].substr(0, 33), "Oval Right Cylinder  Full pattern");

    // Type 3 takes the mean of heights 100 and 50 (75) and angle -atan(50 / 100), as the right
    // cylinder does. Its description lines use "Base Length" with a capital L, unlike Type 4.
    Boxes t3(16);
    t3.Set({{12, "100"}, {6, "100"}, {7, "50"}, {14, "300"}});
    const auto r3 = ReadOvalCylinderParameters(t3.Input(2, "Oval Right Cylinder"));
    ASSERT_TRUE(r3.has_value());
    EXPECT_EQ(r3->lines[1], "Base Length = 300");
    EXPECT_EQ(r3->lines[3], "Height 2  = 50");
    EXPECT_NEAR(r3->members.CPHeight1, 75, kEps);
    EXPECT_NEAR(r3->members.CPAngle1, -std::atan(0.5), kEps);
}

}  // namespace cylinder_window_params_test
