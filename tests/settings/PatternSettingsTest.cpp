/*
 * Tests CPatternSettings and its helper functions. A new object takes its segment count from
 * gOptions when built. UpdateSettings builds the status text and sends it to status panel 1
 * through a replaceable hook, and LoadDialog runs whatever dialog hooks are installed. The helpers
 * map a position number to its name, list the join angles offered for a number of sides, tell
 * which lap boxes a mask enables and give the refusal text for a lap join without a size.
 */
#include <gtest/gtest.h>

#include "settings/Messages.h"
#include "settings/PatternSettings.h"
#include "SettingsFixture.h"

using namespace tessaro;

using PatternSettings = SettingsTest;

TEST_F(PatternSettings, NewObjectTakesTheGlobalDefaultSegments) {
    CPatternSettings a;
    EXPECT_EQ(a.segs, 24);
    EXPECT_EQ(a.PositionString, "mean");
    EXPECT_EQ(a.StatusString(), "");
    EXPECT_FALSE(a.HalfPatternDisable || a.TemplateTypeEnabled || a.MaterialDisable || a.BranchMaterialEnable ||
                 a.KerfEnabled || a.JoinAngleDisable || a.HalfPattern);
    EXPECT_EQ(a.LapEnable, 0);
    EXPECT_EQ(a.JoinType, 0);
    // The count is read when an object is built, so changing the option afterwards only affects
    // objects made later.
    gOptions.DefaultSegs = 72;
    EXPECT_EQ(CPatternSettings().segs, 72);
}

TEST_F(PatternSettings, StatusStringGoesToPanelOneUnrounded) {
    // With Decimals 0 the status still shows 22.5, and 180/7 prints with 15 significant digits, so
    // Decimals does not round the status text.
    struct Case { int segs; double thickness; double angle; short decimals; const char* text; };
    const Case cases[] = {
        {24, 1.5, 90, 1, " Segments = 24 | Thickness = 1.5 | Join Angle = 90"},
        {12, 0, 22.5, 0, " Segments = 12 | Thickness = 0 | Join Angle = 22.5"},
        {144, 0.125, 180.0 / 7, 1, " Segments = 144 | Thickness = 0.125 | Join Angle = 25.7142857142857"},
    };
    // The hook records every panel update; the text must also reach StatusPanelText(1).
    std::vector<std::pair<int, std::string>> hooked;
    auto previous = SetStatusPanelHook([&](int panel, const std::string& text) { hooked.emplace_back(panel, text); });
    for (const Case& c : cases) {
        gOptions.Decimals = c.decimals;
        CPatternSettings s;
        s.segs = c.segs;
        s.Thickness = c.thickness;
        s.JoinAngle = c.angle;
        s.UpdateSettings();
        EXPECT_EQ(s.StatusString(), c.text);
        ASSERT_FALSE(hooked.empty());
        EXPECT_EQ(hooked.back(), std::make_pair(1, std::string(c.text)));
        EXPECT_EQ(StatusPanelText(1), c.text);
    }
    // Puts back whatever hook was installed before, so later tests see the usual panel handling.
    SetStatusPanelHook(previous);
}

TEST_F(PatternSettings, DialogHooksAreCalled) {
    int loads = 0, unloads = 0;
    // The load hook receives the object and may change it. The unload hook has run by the time the
    // block ends and s is gone.
    auto previous = CPatternSettings::SetDialogHooks(
        {[&](CPatternSettings& s) { ++loads; s.InOutMean = 1; s.PositionString = "inside"; },
         [&] { ++unloads; }});
    {
        CPatternSettings s;
        s.LoadDialog();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(s.InOutMean, 1);
        EXPECT_EQ(s.PositionString, "inside");
    }
    EXPECT_EQ(unloads, 1);
    CPatternSettings::SetDialogHooks(previous);
    CPatternSettings plain;
    plain.LoadDialog();  // no dialog installed: nothing changes
    EXPECT_EQ(plain.InOutMean, 0);
}

TEST(PatternSettingsHelpers, PositionStrings) {
    EXPECT_STREQ(PositionStringFor(0), "mean");
    EXPECT_STREQ(PositionStringFor(1), "inside");
    EXPECT_STREQ(PositionStringFor(2), "outside");
    // Only positions 0 to 2 have names; any other number gives a null pointer, not an empty
    // string.
    EXPECT_EQ(PositionStringFor(3), nullptr);
    EXPECT_EQ(PositionStringFor(-1), nullptr);
}

TEST(PatternSettingsHelpers, JoinAngleLists) {
    const std::vector<std::string> thirties = {"0", "30", "60", "90", "120", "150",
                                               "180", "210", "240", "270", "300", "330"};
    // Lists hold 2n angles in steps of 180/n: 4 sides give 45° steps, 7 sides 14 entries, 1 side
    // just 0 and 180. Counts below 1 give the same list as six sides, with 30° steps.
    EXPECT_EQ(JoinAngleList(0), thirties);
    EXPECT_EQ(JoinAngleList(-3), thirties);
    EXPECT_EQ(JoinAngleList(6), thirties);
    EXPECT_EQ(JoinAngleList(4), (std::vector<std::string>{"0", "45", "90", "135", "180", "225", "270", "315"}));
    const auto seven = JoinAngleList(7);
    ASSERT_EQ(seven.size(), 14u);
    // Angles print with 15 significant digits, as in the status text.
    EXPECT_EQ(seven[1], "25.7142857142857");
    EXPECT_EQ(seven[7], "180");
    EXPECT_EQ(seven[13], "334.285714285714");
    EXPECT_EQ(JoinAngleList(1), (std::vector<std::string>{"0", "180"}));
}

TEST(PatternSettingsHelpers, JoinAngleListsNeverOfferTheSeamAt360) {
    // Sections whose summed steps end a hair below 360 (14 sides: 359.99999999999983).
    struct Case { int sides; const char* last; };
    // Each list must hold exactly 2n entries ending at 360 − 180/n. For 14 sides that is 360 −
    // 12.857142857142858 = 347.142857142857, and the near-360 sum must not add a further entry.
    const Case cases[] = {{14, "347.142857142857"}, {17, "349.411764705882"}, {21, "351.428571428571"},
                          {25, "352.8"}, {24, "352.5"}, {7, "334.285714285714"}};
    for (const Case& c : cases) {
        const auto list = JoinAngleList(c.sides);
        ASSERT_EQ(list.size(), 2u * c.sides) << c.sides;
        EXPECT_EQ(list.front(), "0") << c.sides;
        EXPECT_EQ(list.back(), c.last) << c.sides;
    }
}

TEST(PatternSettingsHelpers, LapBoxesFollowTheMaskBits) {
    struct Case { int mask; bool b0, b1, b2; };
    // For masks 0 to 7, bit k enables box k. 8, 15 and -1 enable none, so a mask outside 0 to 7
    // turns every box off, even 15 with its low three bits set.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 1, 1, 0}, {4, 0, 0, 1},
                          {5, 1, 0, 1}, {6, 0, 1, 1}, {7, 1, 1, 1}, {8, 0, 0, 0}, {15, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(LapBoxEnabled(c.mask, 0), c.b0) << c.mask;
        EXPECT_EQ(LapBoxEnabled(c.mask, 1), c.b1) << c.mask;
        EXPECT_EQ(LapBoxEnabled(c.mask, 2), c.b2) << c.mask;
    }
}

TEST_F(PatternSettings, LapJoinWithoutSizeIsRefused) {
    const std::string m24 = "A lap join has been requested but no 'Lap Size' is specified";
    // Only this first call gives the message. A nonzero third argument, a fourth of -1 or a false
    // first argument each leave the refusal empty.
    EXPECT_EQ(LapJoinRefusal(true, 0, 0, 0), m24);
    EXPECT_EQ(LapJoinRefusal(true, 0, 5, 0), "");
    EXPECT_EQ(LapJoinRefusal(true, 0, 0, -1), "");
    EXPECT_EQ(LapJoinRefusal(false, 0, 0, 0), "");
}
