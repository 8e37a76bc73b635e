// The mouse commands of the graphics box: bands, the commands performed at the release,
// which modes stay armed, and the clearing of modes before a new command.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "DisplayFixture.h"
#include "display/MouseModes.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

namespace tessaro {
namespace {

using testing::DisplayOnDevice;
using testing::MakeList;

constexpr std::int16_t kLeft = MouseButtons::Left;
constexpr std::int16_t kRight = MouseButtons::Right;

// A drawn strip of two rows of three points, 10 apart. The item's own points (the true
// points) are the drawn ones doubled, as a model view shows them at another scale.
struct MouseModes : ::testing::Test {
    DisplayOnDevice f{800, 400};
    RecordingDevice& box = *f.device;
    CObjectDisplay& display = f.display;
    CViewList& views = *f.display.ViewList;
    DimensionsPtr dimensions = NewDimensions();
    MouseModeState state;

    void SetUp() override {
        auto drawn = NewSurf();
        drawn->List1 = MakeList({C3DPoint(0, 0, 0), C3DPoint(10, 0, 0), C3DPoint(20, 0, 0)});
        drawn->List2 = MakeList({C3DPoint(0, 10, 0), C3DPoint(10, 10, 0), C3DPoint(20, 10, 0)});
        auto own = NewSurf();
        own->List1 = MakeList({C3DPoint(0, 0, 0), C3DPoint(20, 0, 0), C3DPoint(40, 0, 0)});
        own->List2 = MakeList({C3DPoint(0, 20, 0), C3DPoint(20, 20, 0), C3DPoint(40, 20, 0)});
        display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
        display.DisplaySurfaces->Add(*drawn);
        display.Surfaces = std::make_shared<CRuleSurfs>();
        display.Surfaces->Add(*own);
        display.DimensionList = dimensions;
        display.LabelList = NewLabels();
        AddLabelText("Comment", display.LabelList);
        display.RotationPoint = std::make_shared<C3DPoint>(0, 0, 7);
    }

    PressOutcome Press(float x, float y, std::int16_t button = kLeft) {
        return GraphicsBoxMouseDown(state, box, display, &views, button, x, y);
    }
    void Move(float x, float y, std::int16_t buttons = kLeft) { GraphicsBoxMouseMove(state, box, buttons, x, y); }
    bool Release(float x, float y, std::int16_t button = kLeft) {
        return GraphicsBoxMouseUp(state, box, display, &views, dimensions, button, x, y);
    }
    bool Drag(float x1, float y1, float x2, float y2, float releaseX, float releaseY) {
        Press(x1, y1);
        Move(x2, y2);
        return Release(releaseX, releaseY);
    }
    void AddDimension(std::int16_t p1, std::int16_t p2) {
        CDimension d;
        d.SurfaceNo1 = d.SurfaceNo2 = 1;
        d.ListNo1 = d.ListNo2 = ListCode::List1;
        d.PointNo1 = p1;
        d.PointNo2 = p2;
        dimensions->Add(d);
    }
};

// Every band line drawn in invert mode must be drawn an even number of times over the
// whole gesture: the band leaves no trace.
void ExpectBandErased(const RecordingDevice& box) {
    std::map<std::tuple<double, double, double, double>, int> times;
    for (const RecordedLine& l : box.lines) {
        EXPECT_EQ(l.drawMode, DrawModes::Invert);
        EXPECT_EQ(l.drawStyle, DrawStyles::Dotted);
        // Either direction draws the same pixels.
        auto key = std::make_tuple(l.x1, l.y1, l.x2, l.y2);
        if (std::make_pair(l.x2, l.y2) < std::make_pair(l.x1, l.y1)) key = std::make_tuple(l.x2, l.y2, l.x1, l.y1);
        ++times[key];
    }
    for (const auto& [line, n] : times) EXPECT_EQ(n % 2, 0) << "a band line is left on the screen";
}

TEST_F(MouseModes, PanByDragFollowsTheMouseAndLeavesNoBand) {
    CViewPoint& current = views.Item(1);
    current.PanX = 100;
    current.PanY = 50;
    current.ZoomFactor = 2;
    current.AroundZ = 0.5;
    state.PanMode = true;
    box.DrawMode = 7;  // the box's own mode, to be put back
    state.SavedDrawMode = 7;
    state.SavedDrawStyle = 1;

    Press(10, 10);
    Move(20, 10);
    Move(30, 10);
    EXPECT_EQ(box.DrawMode, DrawModes::Invert);
    // The release position is not used: the band's last point is.
    EXPECT_TRUE(Release(35, 12));

    ASSERT_EQ(views.Count(), 2);
    const CViewPoint& v = views.Item(2);
    EXPECT_DOUBLE_EQ(v.PanX, 80);
    EXPECT_DOUBLE_EQ(v.PanY, 50);
    EXPECT_DOUBLE_EQ(v.ZoomFactor, 2);
    EXPECT_DOUBLE_EQ(v.AroundZ, 0.5);
    ExpectBandErased(box);
    EXPECT_EQ(box.DrawMode, 7);
    EXPECT_EQ(box.DrawStyle, 1);

    // The mode stays armed: a second drag pans again.
    EXPECT_TRUE(state.PanMode);
    box.Forget();
    EXPECT_TRUE(Drag(0, 0, 0, -5, 0, 0));
    ASSERT_EQ(views.Count(), 3);
    EXPECT_DOUBLE_EQ(views.Item(3).PanY, 55);
}

TEST_F(MouseModes, ZoomWindowUsesTheBandRectangle) {
    state.ZoomWindowMode = true;
    display.SetDisplayScale();
    Press(0, 0);
    // The band is a rectangle: four lines.
    EXPECT_EQ(box.lines.size(), 4u);
    Move(40, 20);
    EXPECT_TRUE(Release(400, 400));
    ASSERT_EQ(views.Count(), 2);
    EXPECT_DOUBLE_EQ(views.Item(2).PanX, 20);
    EXPECT_DOUBLE_EQ(views.Item(2).PanY, 10);
    EXPECT_GT(views.Item(2).ZoomFactor, views.Item(1).ZoomFactor);

    // A click without a move is a rectangle of no size: no view, but a redraw.
    EXPECT_TRUE(Drag(5, 5, 5, 5, 9, 9));
    EXPECT_EQ(views.Count(), 2);
}

TEST_F(MouseModes, RemoveDimensionActsOnceAtTheReleasePoint) {
    // Dimensions lie between the item's own points: middles (10, 0) and (30, 0).
    AddDimension(1, 2);
    AddDimension(2, 3);
    state.RemoveDimensionMode = true;
    box.MousePointer = MousePointers::Default;
    box.ToolTipText = "Select dimension for removal";

    EXPECT_TRUE(Release(28, 1));
    ASSERT_EQ(dimensions->Count(), 1);
    EXPECT_EQ(dimensions->Item(1).PointNo2, 2);  // the one nearest the release is gone
    EXPECT_EQ(box.MousePointer, MousePointers::Crosshair);
    EXPECT_EQ(box.ToolTipText, "");
    EXPECT_FALSE(state.RemoveDimensionMode);

    // The mode has ended: the next release removes nothing.
    EXPECT_FALSE(Release(5, 0));
    EXPECT_EQ(dimensions->Count(), 1);
}

TEST_F(MouseModes, RemoveDimensionEndsWithoutRemovingOnRightButtonOrEmptyList) {
    struct Case {
        const char* name;
        int dimensions;
        std::int16_t button;
    };
    for (const Case c : {Case{"right button", 1, kRight}, Case{"empty list", 0, kLeft}}) {
        SCOPED_TRACE(c.name);
        while (dimensions->Count() > 0) dimensions->Remove(1);
        for (int i = 0; i < c.dimensions; ++i) AddDimension(1, 2);
        state.RemoveDimensionMode = true;
        box.MousePointer = MousePointers::Default;
        box.ToolTipText = "Select dimension for removal";
        EXPECT_FALSE(Release(5, 0, c.button));
        EXPECT_EQ(dimensions->Count(), c.dimensions);
        EXPECT_FALSE(state.RemoveDimensionMode);
        EXPECT_EQ(box.MousePointer, MousePointers::Default);
        EXPECT_EQ(box.ToolTipText, "Select dimension for removal");
    }
}

TEST_F(MouseModes, ClearingModesBeforeANewCommandAlsoEndsDimensionRemoval) {
    state = MouseModeState{};
    state.PanMode = state.ZoomWindowMode = state.MeasureMode = state.RemoveDimensionMode = true;
    state.PlaceLabelMode = state.SelectFramesMode = state.RotateMode = state.ButtonDown = true;
    state.DimensionPick = 1;
    box.ToolTipText = "Position label";
    box.MousePointer = MousePointers::Default;
    ClearMouseModes(box, state);
    EXPECT_FALSE(state.PanMode || state.ZoomWindowMode || state.MeasureMode || state.RemoveDimensionMode ||
                 state.PlaceLabelMode || state.SelectFramesMode || state.RotateMode || state.ButtonDown);
    EXPECT_EQ(state.DimensionPick, 0);
    EXPECT_EQ(box.ToolTipText, "");
    EXPECT_EQ(box.MousePointer, MousePointers::Default);

    // Remove Dimension followed by Pan: the pan's release must not delete a dimension.
    AddDimension(1, 2);
    state.RemoveDimensionMode = true;
    ClearMouseModes(box, state);
    state.PanMode = true;
    EXPECT_TRUE(Drag(10, 10, 30, 10, 30, 10));
    EXPECT_EQ(dimensions->Count(), 1);
    EXPECT_EQ(views.Count(), 2);
}

TEST_F(MouseModes, MeasureSnapsBothEndsAndReportsTheTruePoints) {
    ScopedScriptedMessages messages;
    gOptions.Decimals = 2;
    state.MeasureMode = true;
    Press(1, 1);  // nearest drawn point (0, 0)
    // The band starts on the drawn point, not at the mouse.
    ASSERT_FALSE(box.lines.empty());
    EXPECT_DOUBLE_EQ(box.lines[0].x1, 0);
    EXPECT_DOUBLE_EQ(box.lines[0].y1, 0);
    EXPECT_EQ(state.AnchorX, 0);
    Move(9, 11);  // nearest drawn point (10, 10)
    EXPECT_TRUE(Release(19, 1));  // the release itself lies nearest (20, 0): not used

    ASSERT_EQ(messages->shown.size(), 1u);
    const std::string text = messages->Last();
    // True points (0, 0, 0) and (20, 20, 0).
    EXPECT_EQ(text.substr(0, text.find('\r')), "Distance = 28.28");
    EXPECT_NE(text.find("Angle = 45"), std::string::npos);
    EXPECT_NE(text.find("Distance X = 20"), std::string::npos);
    ASSERT_TRUE(state.NearestPoint2);
    EXPECT_EQ(state.NearestPoint2->PointNo, 2);
    EXPECT_EQ(state.NearestPoint2->ListNo, ListCode::List2);
    // The picked line is marked from the anchor to the second drawn point.
    const RecordedLine& mark = box.lines.back();
    EXPECT_DOUBLE_EQ(mark.x2, 10);
    EXPECT_DOUBLE_EQ(mark.y2, 10);
    EXPECT_EQ(mark.colour, gOptions.DisplayTextColor);
}

TEST_F(MouseModes, PicksWithNothingDrawnStartNoBandAndDoNothing) {
    ScopedScriptedMessages messages;
    display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    for (auto arm : {+[](MouseModeState& s) { s.MeasureMode = true; },
                     +[](MouseModeState& s) { s.DimensionPick = 1; },
                     +[](MouseModeState& s) { s.RotateMode = true; }}) {
        state = MouseModeState{};
        arm(state);
        Press(1, 1);
        Move(9, 9);
        EXPECT_TRUE(box.lines.empty());
        EXPECT_TRUE(Release(9, 9));
        EXPECT_TRUE(box.lines.empty());
    }
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(dimensions->Count(), 0);
}

TEST_F(MouseModes, DimensionPickAddsOnlyBetweenTwoDistinctPoints) {
    state.DimensionPick = 1;
    EXPECT_TRUE(Drag(1, 1, 19, 9, 0, 0));  // (0, 0) of List1 to (20, 10) of List2
    ASSERT_EQ(dimensions->Count(), 1);
    const CDimension& d = dimensions->Item(1);
    EXPECT_EQ(std::make_tuple(d.SurfaceNo1, d.ListNo1, d.PointNo1), std::make_tuple(1, 1, 1));
    EXPECT_EQ(std::make_tuple(d.SurfaceNo2, d.ListNo2, d.PointNo2), std::make_tuple(1, 2, 3));
    ExpectBandErased(box);

    // Both ends snap to the same drawn point: nothing added, still a redraw.
    EXPECT_TRUE(Drag(10, 1, 11, -1, 11, -1));
    EXPECT_EQ(dimensions->Count(), 1);

    // A window without a dimension list gets one.
    dimensions = nullptr;
    EXPECT_TRUE(Drag(1, 1, 9, 1, 9, 1));
    ASSERT_TRUE(dimensions);
    EXPECT_EQ(dimensions->Count(), 1);
}

TEST_F(MouseModes, PlaceLabelAtTheReleasePointAndStayArmed) {
    state.PlaceLabelMode = true;
    EXPECT_TRUE(Release(12.5f, -34));
    ASSERT_TRUE(display.LabelPoint);
    EXPECT_DOUBLE_EQ(display.LabelPoint->x, 12.5);
    EXPECT_DOUBLE_EQ(display.LabelPoint->y, -34);
    EXPECT_DOUBLE_EQ(display.LabelPoint->z, 0);
    // Written there at once.
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_EQ(box.texts[0].text, "Comment");
    EXPECT_TRUE(state.PlaceLabelMode);
    EXPECT_TRUE(Release(1, 2));
    EXPECT_DOUBLE_EQ(display.LabelPoint->x, 1);
}

TEST_F(MouseModes, RotateToAnAngleAgainstRotateByAnAmount) {
    // The picked line runs from true (0, 0) to true (20, 20): 45 degrees.
    struct Case {
        const char* name;
        RotateDialogResult answer;
        double angleDegrees;  // RotationAngle afterwards, starting from 10 degrees
        bool pointSet;
    };
    const Case cases[] = {
        {"rotate to 90", {"OK", true, "90"}, 10 + 90 - 45, true},
        {"rotate by 90", {"OK", false, "90"}, 10 + 90, true},
        {"rotate by -30", {"OK", false, " -30 "}, 10 - 30, true},
        {"cancelled", {"Cancel", true, "90"}, 10, false},
        {"closed by the box", {"lblStatus", false, "90"}, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.RotationAngle = 10 * PI / 180;
        display.RotationPoint = std::make_shared<C3DPoint>(-1, -1, 7);
        std::string measured;
        RotateDialogHook previous = SetRotateDialogHook([&](const std::string& text) {
            measured = text;
            return c.answer;
        });
        state = MouseModeState{};
        state.RotateMode = true;
        box.Forget();
        EXPECT_TRUE(Drag(1, 1, 9, 11, 0, 0));
        SetRotateDialogHook(previous);

        EXPECT_EQ(measured, "45");
        EXPECT_NEAR(display.RotationAngle * 180 / PI, c.angleDegrees, 1e-9);
        const C3DPoint expected = c.pointSet ? C3DPoint(0, 0, 7) : C3DPoint(-1, -1, 7);
        EXPECT_EQ(std::make_tuple(display.RotationPoint->x, display.RotationPoint->y, display.RotationPoint->z),
                  std::make_tuple(expected.x, expected.y, expected.z));
        EXPECT_TRUE(state.RotateMode);
    }
}

TEST_F(MouseModes, NothingHappensWithoutAViewAndTheRightButtonAsksForTheMenu) {
    state.PanMode = true;
    EXPECT_EQ(Press(1, 1, kRight), PressOutcome::PopUpViewMenu);
    EXPECT_FALSE(state.ButtonDown);

    CViewList empty;
    EXPECT_EQ(GraphicsBoxMouseDown(state, box, display, &empty, kRight, 1, 1), PressOutcome::Nothing);
    EXPECT_EQ(GraphicsBoxMouseDown(state, box, display, &empty, kLeft, 1, 1), PressOutcome::Nothing);
    EXPECT_FALSE(GraphicsBoxMouseUp(state, box, display, &empty, dimensions, kLeft, 5, 5));
    EXPECT_FALSE(state.ButtonDown);
    EXPECT_TRUE(box.lines.empty());
    EXPECT_EQ(views.Count(), 1);

    // A move with another button held, or before any press, draws no band.
    Move(5, 5);
    Press(1, 1);
    box.Forget();
    Move(5, 5, kLeft | kRight);
    EXPECT_TRUE(box.lines.empty());
}

TEST_F(MouseModes, FrameSelectionTogglesAndOutlinesTheFramesUnderTheClick) {
    display.PrinterPages = std::make_shared<CPrintPages>();
    for (double x0 : {0.0, 100.0}) {
        CPrintPage page;
        page.OriginPoint = std::make_shared<C3DPoint>(x0, 0, 0);
        page.PageLength = 100;
        page.PageWidth = 50;
        page.ListBoundaryPoints();
        display.PrinterPages->Add(page);
    }
    state.SelectFramesMode = true;
    box.DrawWidth = 3;

    EXPECT_FALSE(Release(50, 25));
    EXPECT_TRUE(display.PrinterPages->Item(1).PrintMe);
    EXPECT_FALSE(display.PrinterPages->Item(2).PrintMe);
    ASSERT_EQ(box.lines.size(), 4u);
    for (const RecordedLine& l : box.lines) EXPECT_EQ(l.colour, kFrameSelectedColour);
    EXPECT_EQ(box.DrawWidth, 3);

    // On the shared edge both frames toggle: the first off (yellow), the second on.
    box.Forget();
    Release(100, 10);
    EXPECT_FALSE(display.PrinterPages->Item(1).PrintMe);
    EXPECT_TRUE(display.PrinterPages->Item(2).PrintMe);
    ASSERT_EQ(box.lines.size(), 8u);
    EXPECT_EQ(box.lines[0].colour, kFrameDeselectedColour);
    EXPECT_EQ(box.lines[4].colour, kFrameSelectedColour);
}

} // namespace
} // namespace tessaro
