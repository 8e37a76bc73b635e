// Zoom limits, the view history and the preset views.

#include <gtest/gtest.h>

#include "display/ViewCommands.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace tessaro {
namespace {

// Builds a one-view history with the given zoom and PanX 3, so the tests can see whether a zoom
// step carries the pan over.
CViewList ListWithZoom(double zoom) {
    CViewList views;
    CViewPoint v;
    v.ZoomFactor = zoom;
    v.PanX = 3;
    views.Add(v);
    return views;
}

// A factor outside the limits shows one OK box, "Exceeded maximum zoom", with no icon. A factor
// inside them shows nothing.
TEST(ZoomLimits, CheckZoomLimitComparesWithTheSingleLimits) {
    struct Case {
        double zoom;
        bool within;
    };
    const Case cases[] = {
        {1, true},
        {10000, true},
        {10000.001, false},
        {0.0001, true},
        {9.9999999e-5, true},  // below 0.0001, but not below the single 9.99999974737875E-05
        {9.9999e-5, false},
        {0, false},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh capture of message boxes, so the boxes counted belong to that
        // case alone.
        ScopedScriptedMessages boxes;
        CViewList views = ListWithZoom(c.zoom);
        EXPECT_EQ(CheckZoomLimit(views), c.within) << c.zoom;
        // The check never adds or removes a view, whatever its answer.
        EXPECT_EQ(views.Count(), 1);
        if (c.within) {
            EXPECT_TRUE(boxes->shown.empty());
        } else {
            ASSERT_EQ(boxes->shown.size(), 1u);
            EXPECT_EQ(boxes->shown[0].prompt, "Exceeded maximum zoom");
            EXPECT_EQ(boxes->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(boxes->shown[0].icon, MsgIcon::None);
        }
    }
}

// Only the current factor is checked, never the stepped one. So 10000.01 is refused even though
// 10000.01 * 0.9 would be back inside the limit, and 10000 is allowed to step to 9000.
TEST(ZoomLimits, ZoomByTestsTheFactorBeforeTheStep) {
    struct Case {
        double zoom;
        bool zooms;
    };
    const Case cases[] = {
        {10000, true}, {0.0001, true}, {9.9999999e-5, true}, {10000.01, false}, {9.99e-5, false},
    };
    for (const auto& c : cases) {
        ScopedScriptedMessages boxes;
        CViewList views = ListWithZoom(c.zoom);
        ZoomBy(0.9, views);
        EXPECT_EQ(views.Count(), c.zooms ? 2 : 1) << c.zoom;
        EXPECT_EQ(boxes->shown.size(), c.zooms ? 0u : 1u) << c.zoom;
        if (c.zooms) {
            // The pushed view is a copy of the current one with only the zoom multiplied. For
            // example, 10000 becomes 9000 and PanX stays 3.
            EXPECT_DOUBLE_EQ(views.Item(2).ZoomFactor, c.zoom * 0.9);
            EXPECT_EQ(views.Item(2).PanX, 3);
        }
    }
}

// 9999 / 0.9 = 11110 is pushed without a box because only the old factor is tested. With 11110 on
// top, zooming in either direction is then refused with a box.
TEST(ZoomLimits, OneStepPastALimitLocksZoomingByFactor) {
    ScopedScriptedMessages boxes;
    CViewList views = ListWithZoom(9999);
    ZoomBy(1 / 0.9, views);
    ASSERT_EQ(views.Count(), 2);
    EXPECT_GT(views.Item(2).ZoomFactor, 10000);
    EXPECT_TRUE(boxes->shown.empty());
    ZoomBy(0.9, views);
    ZoomBy(1 / 0.9, views);
    EXPECT_EQ(views.Count(), 2);
    EXPECT_EQ(boxes->Prompts(), (std::vector<std::string>{"Exceeded maximum zoom", "Exceeded maximum zoom"}));
    // Stepping back puts a view within the limits on top again.
    PreviousView(views);
    ZoomBy(0.9, views);
    EXPECT_EQ(views.Count(), 2);
}

// On an empty or one-view history the call shows "No Previous View" and leaves the list as it is.
// With two views it drops the top one silently, so the box count stays at 2.
TEST(ViewHistory, PreviousViewKeepsTheLastView) {
    ScopedScriptedMessages boxes;
    CViewList views;
    PreviousView(views);
    views.Add(DefaultView());
    PreviousView(views);
    EXPECT_EQ(views.Count(), 1);
    EXPECT_EQ(boxes->Prompts(), (std::vector<std::string>{"No Previous View", "No Previous View"}));
    views.Add(DefaultView());
    PreviousView(views);
    EXPECT_EQ(views.Count(), 1);
    EXPECT_EQ(boxes->shown.size(), 2u);
}

// The copy is a separate value: changing its zoom leaves the stored view at 2.5.
TEST(ViewHistory, DefaultAndCopyAddNothing) {
    CViewList views = ListWithZoom(2.5);
    views.Item(1).Patternview = true;
    CViewPoint c = CopyCurrentView(views);
    EXPECT_EQ(views.Count(), 1);
    EXPECT_EQ(c.ZoomFactor, 2.5);
    EXPECT_EQ(c.PanX, 3);
    EXPECT_TRUE(c.Patternview);
    c.ZoomFactor = 7;
    EXPECT_EQ(views.Item(1).ZoomFactor, 2.5);

    // The default view is seen from straight above, with both angles exactly HALF_PI, zoom 1 and
    // no pan.
    CViewPoint d = DefaultView();
    EXPECT_EQ(d.AroundZ, HALF_PI);
    EXPECT_EQ(d.FromXY, HALF_PI);
    EXPECT_EQ(d.ZoomFactor, 1);
    EXPECT_EQ(d.PanX, 0);
    EXPECT_EQ(d.PanY, 0);
    EXPECT_FALSE(d.Patternview);
}

TEST(PresetViews, TableOfElevationAzimuthAndPatternView) {
    struct Case {
        int index;
        double fromXY, aroundZ;
        bool pattern;
    };
    // Index 9 is the only pattern view. Indices 1, 3, 5 and 7 look level from the four sides, and
    // 0, 2, 6 and 8 look down at 35 degrees.
    const Case cases[] = {
        {0, DegToRad(35), DegToRad(135), false}, {1, DegToRad(0), HALF_PI, false},
        {2, DegToRad(35), DegToRad(45), false},  {3, DegToRad(0), PI, false},
        {4, HALF_PI, DegToRad(0), false},        {5, DegToRad(0), DegToRad(0), false},
        {6, DegToRad(35), DegToRad(225), false}, {7, DegToRad(0), DegToRad(270), false},
        {8, DegToRad(35), DegToRad(315), false}, {9, HALF_PI, HALF_PI, true},
    };
    for (const auto& c : cases) {
        CViewList views;
        // On an empty history, a preset pushes exactly one view with zoom 1 and no pan.
        SetPresetView(static_cast<std::int16_t>(c.index), views);
        ASSERT_EQ(views.Count(), 1);
        const CViewPoint& v = views.Item(1);
        EXPECT_EQ(v.FromXY, c.fromXY) << c.index;  // exact: the projection compares exactly
        EXPECT_EQ(v.AroundZ, c.aroundZ) << c.index;
        EXPECT_EQ(v.Patternview, c.pattern) << c.index;
        EXPECT_EQ(v.ZoomFactor, 1) << c.index;
        EXPECT_EQ(v.PanX, 0) << c.index;
    }
}

TEST(PresetViews, CarryOverZoomAndPanOfTheCurrentView) {
    CViewList views = ListWithZoom(4);
    views.Item(1).PanY = -8;
    views.Item(1).Patternview = true;
    // A preset keeps the current view's zoom and pans, sets the table's angles, and clears
    // Patternview.
    SetPresetView(4, views);
    ASSERT_EQ(views.Count(), 2);
    EXPECT_EQ(views.Item(2).ZoomFactor, 4);
    EXPECT_EQ(views.Item(2).PanX, 3);
    EXPECT_EQ(views.Item(2).PanY, -8);
    EXPECT_EQ(views.Item(2).FromXY, HALF_PI);
    EXPECT_FALSE(views.Item(2).Patternview);

    views.Item(2).FromXY = 0.25;
    views.Item(2).Patternview = true;
    // Index 10 is outside the table. A view is still pushed, with the current elevation of 0.25
    // kept and Patternview cleared.
    SetPresetView(10, views);
    ASSERT_EQ(views.Count(), 3);
    EXPECT_EQ(views.Item(3).FromXY, 0.25);
    EXPECT_FALSE(views.Item(3).Patternview);
}

} // namespace
} // namespace tessaro
