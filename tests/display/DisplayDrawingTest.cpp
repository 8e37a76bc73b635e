// The drawing pass: line types of the rulings and outlines, turn-then-move of the
// patterns, the projected model view, the order of the steps and a pass that fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/FakeItems.h"
#include "kernel/Constants.h"
#include "settings/AppContext.h"
#include "settings/PatternSettings.h"

namespace tessaro {
namespace {

using testing::DisplayPass;
using testing::MakeStrip;
using testing::StripItem;

// The two-point rulings (across the strip) of the pass, by their x rounded to a whole
// number (the turn by 0 of a pass leaves rounding dust), with their line types.
std::vector<std::pair<long, std::int16_t>> Rulings(const RecordingDevice& d) {
    std::vector<std::pair<long, std::int16_t>> out;
    for (const auto& p : d.polylines)
        if (p.points.size() == 2 && std::fabs(p.points[0].x - p.points[1].x) < 1e-4f)
            out.emplace_back(std::lround(p.points[0].x), p.lineType);
    return out;
}

TEST(DisplayPattern, RulingsAreDrawnByTheirPositionAndFoldFlag) {
    // Inner rulings with an odd flag are folds; 0, 4 and 9 are not drawn; the ends always are.
    DisplayPass pass(StripItem({4, 1, 0, 3, 4, 5, 9, 7, 0}));
    pass.Run();
    const std::vector<std::pair<long, std::int16_t>> expected = {
        {0, 1}, {10, 2}, {30, 2}, {50, 2}, {70, 2}, {80, 1}};
    EXPECT_EQ(Rulings(*pass.device), expected);
    // Both edge lists as outlines, each one polyline through all its points.
    int outlines = 0;
    for (const auto& p : pass.PolylinesOfType(1))
        if (p.points.size() == 9) ++outlines;
    EXPECT_EQ(outlines, 2);
}

TEST(DisplayPattern, OnePointListsAndTheOptionalOutlines) {
    struct Case {
        const char* name;
        int list3Points, lapPoints;
        bool refShown;
        int type1, type2, type3;
    };
    // A one-point List1 gives a single ruling of type 1 plus its two one-point outlines.
    const Case cases[] = {
        {"bare", 0, 0, false, 3, 0, 0},
        {"one-point hole and laps", 1, 1, false, 3, 0, 0},
        {"hole and laps", 3, 2, false, 4, 2, 0},
        {"reference cross", 0, 0, true, 3, 0, 4},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<testing::FakeItem>();
        item->pattern = [c] {
            SurfPtr s = MakeStrip({0});
            if (c.list3Points) {
                s->List3 = NewPoints();
                for (int i = 0; i < c.list3Points; ++i) s->List3->Add(i, 5, 0);
            }
            if (c.lapPoints) {
                s->LapList1 = NewPoints();
                s->LapList2 = NewPoints();
                for (int i = 0; i < c.lapPoints; ++i) {
                    s->LapList1->Add(-5, i, 0);
                    s->LapList2->Add(5, i, 0);
                }
            }
            s->RefPoint = std::make_shared<C3DPoint>(1, 2, 0);
            s->RefPointDisplay = c.refShown;
            return s;
        };
        DisplayPass pass(item);
        pass.Run();
        EXPECT_EQ(pass.PolylinesOfType(1).size(), static_cast<std::size_t>(c.type1)) << c.name;
        EXPECT_EQ(pass.PolylinesOfType(2).size(), static_cast<std::size_t>(c.type2)) << c.name;
        EXPECT_EQ(pass.PolylinesOfType(3).size(), static_cast<std::size_t>(c.type3)) << c.name;
    }
}

TEST(DisplayPattern, PatternsAreTurnedThenMovedAndNeverTwice) {
    for (bool multiple : {false, true}) {
        std::shared_ptr<testing::FakeItem> item =
            multiple ? testing::MultiItem({[] { return MakeStrip({1, 1}); }, [] { return MakeStrip({1, 1}, 10, 50, 100); }})
                     : StripItem({1, 1});
        DisplayPass pass(item, true, multiple);
        pass.display.RotationAngle = HALF_PI;
        pass.display.MovePoint2 = std::make_shared<C3DPoint>(100, 0, 0);
        for (int run = 0; run < 2; ++run) {
            pass.Run();
            // (10, 0) turned a quarter about the origin is (0, 10), then moved to (100, 10).
            const C3DPoint& p = pass.display.Surfaces->Item(1).List1->Item(2);
            EXPECT_NEAR(p.x, 100, 1e-9) << multiple;
            EXPECT_NEAR(p.y, 10, 1e-9) << multiple;
            // The drawn surfaces share the item's turned and moved lists.
            EXPECT_EQ(pass.display.DisplaySurfaces->Item(1).List1, pass.display.Surfaces->Item(1).List1);
        }
        if (multiple) {
            const C3DPoint& q = pass.display.Surfaces->Item(2).List1->Item(1);  // (100, 0)
            EXPECT_NEAR(q.x, 100, 1e-9);
            EXPECT_NEAR(q.y, 100, 1e-9);
        }
    }
}

TEST(DisplayModel, ProjectedWithoutLapsOrCrossAndEachSurfaceWithItsOwnLists) {
    auto withExtras = [] {
        SurfPtr s = MakeStrip({0, 1, 0}, 10, 50, 0, 0);
        s->List3 = NewPoints();
        s->List3->Add(1, 1, 0);
        s->List3->Add(2, 2, 0);
        s->LapList1 = NewPoints();
        s->LapList1->Add(-5, 0, 0);
        s->LapList1->Add(-5, 50, 0);
        s->RefPoint = std::make_shared<C3DPoint>(10, 20, 0);
        s->RefPointDisplay = true;
        return s;
    };
    DisplayPass pass(testing::MultiItem({withExtras, [] { return MakeStrip({0, 0}); }}), false, true);
    pass.Run();
    ASSERT_EQ(pass.display.DisplaySurfaces->Count(), 2);
    const CRuleSurf& first = pass.display.DisplaySurfaces->Item(1);
    const CRuleSurf& second = pass.display.DisplaySurfaces->Item(2);
    EXPECT_TRUE(first.List3);
    EXPECT_FALSE(second.List3);
    EXPECT_FALSE(first.LapList1);
    EXPECT_FALSE(first.RefPointDisplay);
    EXPECT_TRUE(pass.PolylinesOfType(3).empty());  // no reference cross
    EXPECT_EQ(pass.PolylinesOfType(2).size(), 1u);  // the fold ruling only, no lap outline
    // Seen from above, (x, y) is drawn at (x, -y).
    EXPECT_NEAR(first.List2->Item(2).x, 10, 1e-9);
    EXPECT_NEAR(first.List2->Item(2).y, -50, 1e-9);
    // The item's own model surfaces stay unprojected.
    EXPECT_EQ(pass.display.Surfaces->Item(1).List2->Item(2).y, 50);
}

TEST(DisplayModel, AFailingSurfaceIsDrawnAsFarAsItGoesAndTheNextFollows) {
    auto broken = [] {
        SurfPtr s = MakeStrip({0, 0, 0});
        s->List2->Remove(3);
        return s;
    };
    DisplayPass pass(testing::MultiItem({broken, [] { return MakeStrip({0, 0}, 10, 50, 100); }}), false, true);
    pass.Run();
    EXPECT_EQ(pass.display.DisplaySurfaces->Count(), 2);
    // The broken surface's first ruling is drawn, and all of the second surface.
    EXPECT_EQ(Rulings(*pass.device).front().first, 0);
    EXPECT_EQ(Rulings(*pass.device).back().first, 110);
}

TEST(DisplayObject, AnnotationsAndSecondDevelopmentOnlyWithGridOrFrame) {
    struct Case {
        bool grid, frame;
        int developCalls;
    };
    std::size_t outlines = 0;
    for (const Case c : {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 2}}) {
        auto item = StripItem({1, 1, 1});
        DisplayPass pass(item);
        pass.display.CoordGridRequested = c.grid;
        pass.display.FrameRequested = c.frame;
        pass.Run();
        EXPECT_EQ(item->developCalls, c.developCalls) << c.grid << c.frame;
        // The pattern's outlines are drawn last when developed twice, and then only once:
        // the second drawing covers the first.
        EXPECT_EQ(pass.device->polylines.back().lineType, 1);
        if (outlines == 0) outlines = pass.PolylinesOfType(1).size();
        EXPECT_EQ(pass.PolylinesOfType(1).size(), outlines) << c.grid << c.frame;
    }
}

TEST(DisplayObject, PassEndingBeforeTheSecondDrawingShowsTheFirst) {
    // With the grid the first development is left to the second drawing; should the second
    // development fail, the first one is drawn all the same, as a pass that ends early
    // keeps what it drew.
    auto plain = StripItem({1, 1, 1});
    DisplayPass expected(plain);
    expected.Run();
    const std::size_t outlines = expected.PolylinesOfType(1).size();
    ASSERT_GT(outlines, 0u);

    auto item = StripItem({1, 1, 1});
    auto* raw = item.get();
    const auto strip = item->pattern;
    item->pattern = [raw, strip] {
        if (raw->developCalls > 1) throw TessaroError(ErrorKind::DivisionByZero, "Division by zero");
        return strip();
    };
    DisplayPass pass(item);
    pass.display.CoordGridRequested = true;
    pass.Run();
    EXPECT_EQ(item->developCalls, 2);
    EXPECT_EQ(pass.PolylinesOfType(1).size(), outlines);
}

TEST(DisplayObject, ModelViewHasNoAnnotationsOrPrintFramesButItsLabel) {
    auto item = StripItem({1, 1, 1});
    DisplayPass pass(item, false);
    pass.display.TrueLengthsRequested = pass.display.FrameRequested = pass.display.CoordGridRequested = true;
    pass.display.PrintFrameDisplayRequested = true;
    pass.display.PrintFrameLength = pass.display.PrintFrameWidth = 100;
    pass.display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    AddLabelText("Right Cone", pass.display.LabelList);
    pass.Run();
    EXPECT_EQ(item->constructCalls, 1);
    EXPECT_EQ(item->developCalls, 0);
    ASSERT_EQ(pass.device->texts.size(), 1u);
    EXPECT_EQ(pass.device->texts[0].text, "Right Cone");
    EXPECT_FALSE(pass.display.PrinterPages);
}

TEST(DisplayObject, PrintFramesComeAfterTheAnnotations) {
    DisplayPass pass(StripItem({1, 1, 1}));
    pass.display.PrintFrameDisplayRequested = true;
    pass.display.PrintFrameLength = pass.display.PrintFrameWidth = 100;
    pass.display.FrameRequested = true;
    pass.Run();
    ASSERT_TRUE(pass.display.PrinterPages);
    EXPECT_EQ(pass.display.PrinterPages->Count(), 1);
    // The frame types follow the second drawing of the pattern.
    std::size_t lastOutline = 0, firstFrame = 0;
    for (std::size_t i = 0; i < pass.device->polylines.size(); ++i) {
        if (pass.device->polylines[i].lineType == 1) lastOutline = i;
        if (pass.device->polylines[i].lineType == 7 && firstFrame == 0) firstFrame = i;
    }
    EXPECT_GT(firstFrame, lastOutline);
}

TEST(DisplayObject, WorldWindowStartsOnTheFirstViewOnly) {
    DisplayPass pass(StripItem({1, 1}));
    pass.display.WorldExtents = 999;
    pass.Run();
    EXPECT_EQ(pass.display.WorldExtents, 200);
    pass.display.WorldExtents = 300;
    CViewPoint v = pass.display.ViewList->Item(1);
    pass.display.ViewList->Add(v);
    pass.Run();
    EXPECT_EQ(pass.display.WorldExtents, 300);
}

TEST(DisplayObject, PrintingClearsTheScreenAndDrawsOnThePrinter) {
    DisplayPass pass(StripItem({1, 1}));
    auto printer = std::make_shared<RecordingDevice>(2000, 3000, 600);
    pass.display.PrintDevice = printer;
    pass.display.PrintRequested = true;
    pass.Run();
    EXPECT_EQ(pass.device->clears, 1);
    EXPECT_TRUE(pass.device->polylines.empty());
    EXPECT_FALSE(printer->polylines.empty());
    EXPECT_TRUE(printer->polylines.front().printing);
    EXPECT_EQ(pass.display.Device, printer);
}

TEST(DisplayObject, RefreshesTheSettingsSummaryAtTheEnd) {
    DisplayPass pass(StripItem({1, 1}));
    pass.display.PatternSettings->segs = 24;
    SetStatusPanelText(1, "");
    pass.Run();
    EXPECT_EQ(StatusPanelText(1).rfind(" Segments = 24", 0), 0u);
}

TEST(DisplayObject, APassThatMeetsAnErrorEndsSilently) {
    struct Case {
        const char* name;
        std::function<void(DisplayPass&, testing::FakeItem&)> breakIt;
        bool drawsSomething;
    };
    const Case cases[] = {
        {"development fails", [](DisplayPass&, testing::FakeItem& i) { i.failDevelop = true; }, false},
        {"model fails", [](DisplayPass& p, testing::FakeItem& i) {
             i.failConstruct = true;
             p.display.ViewList->Item(1).Patternview = false;
         }, false},
        {"no pattern surface", [](DisplayPass&, testing::FakeItem& i) { i.pattern = nullptr; }, false},
        {"no pattern list", [](DisplayPass& p, testing::FakeItem&) { p.display.Multiple = true; }, false},
        {"no turn centre", [](DisplayPass& p, testing::FakeItem&) { p.display.RotationPoint = nullptr; }, false},
        {"no move point", [](DisplayPass& p, testing::FakeItem&) { p.display.MovePoint2 = nullptr; }, false},
        {"empty view history", [](DisplayPass& p, testing::FakeItem&) { p.display.ViewList = NewViewList(); }, false},
        {"no item", [](DisplayPass& p, testing::FakeItem&) { p.display.NewObject = nullptr; }, false},
        {"List2 too short", [](DisplayPass&, testing::FakeItem& i) {
             i.pattern = [] {
                 SurfPtr s = MakeStrip({1, 1, 1});
                 s->List2->Remove(3);
                 return s;
             };
         }, true},
    };
    for (const Case& c : cases) {
        auto item = StripItem({1, 1, 1});
        DisplayPass pass(item);
        pass.display.PatternSettings->segs = 7;
        c.breakIt(pass, *item);
        SetStatusPanelText(1, "");
        EXPECT_NO_THROW(pass.Run()) << c.name;
        EXPECT_EQ(pass.device->clears, 1) << c.name;
        EXPECT_EQ(!pass.device->polylines.empty(), c.drawsSomething) << c.name;
        // The pass ended early, but the summary still shows the settings it was given.
        EXPECT_EQ(StatusPanelText(1).rfind(" Segments = 7 |", 0), 0u) << c.name;
    }
}

TEST(DisplayObject, TurnCentreAndMovePointsAreNeededOnlyWhereASurfaceIsTurned) {
    // A pattern list without surfaces turns nothing: the pass goes on to the label
    // block and the settings summary without a turn centre or move points.
    int missing = 0;
    for (PointPtr CObjectDisplay::*point :
         {&CObjectDisplay::RotationPoint, &CObjectDisplay::MovePoint1, &CObjectDisplay::MovePoint2}) {
        ++missing;
        auto item = std::make_shared<testing::FakeItem>();
        item->patternList = [] { return std::make_shared<CRuleSurfs>(); };
        DisplayPass pass(item, true, true);
        pass.display.*point = nullptr;
        pass.display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
        AddLabelText("Empty", pass.display.LabelList);
        SetStatusPanelText(1, "");
        pass.Run();
        EXPECT_TRUE(pass.FindText("Empty")) << missing;
        EXPECT_FALSE(StatusPanelText(1).empty()) << missing;
        ASSERT_TRUE(pass.display.DisplaySurfaces) << missing;
        EXPECT_EQ(pass.display.DisplaySurfaces->Count(), 0) << missing;
    }
    // With a surface the pass ends at the turn, and Surface is the fresh development.
    auto item = StripItem({1, 1});
    DisplayPass pass(item);
    pass.display.RotationPoint = nullptr;
    pass.Run();
    EXPECT_TRUE(pass.device->polylines.empty());
    EXPECT_EQ(pass.display.Surface, item->PatternSurface());
}

TEST(DisplayObject, TextScaleFactorTurnsTheTextSizeIntoAFontSize) {
    DisplayPass pass(StripItem({1, 1}));
    pass.Run();
    pass.device->SetFont("Courier", 30, true);
    const double factor = pass.display.TextScaleFactor();
    EXPECT_EQ(pass.device->FontName(), "Arial");
    EXPECT_EQ(pass.device->FontSize(), 9.75);
    EXPECT_FALSE(pass.device->FontBold());
    const double h = std::fabs(pass.device->TextHeight("1"));
    EXPECT_DOUBLE_EQ(factor, 2.0 * (9.75 / 72 * 25.4) / h * 4.545454502105713);
}

// After the item is built, a drawing that cannot be shown is named and nothing of it is
// drawn or kept; one that can be shown is drawn at any zoom, however far it reaches
// beyond the view: every point the device is given lies within its 32-bit pixel range.
TEST(DisplayObject, ADrawingThatCannotBeShownIsNamedAndNotDrawn) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double step, width, x0;
        bool patternView;
        bool failBuild;
        DrawingProblem problem;
    };
    const Case cases[] = {
        {"ordinary", 10, 50, 0, true, false, DrawingProblem::None},
        {"ordinary model", 10, 50, 0, false, false, DrawingProblem::None},
        {"far beyond the view", 1e9, 5e9, 0, true, false, DrawingProblem::None},
        {"far beyond the view, model", 1e9, 5e9, -3e9, false, false, DrawingProblem::None},
        {"thin as a needle", 10, 1e-9, 0, true, false, DrawingProblem::None},
        {"beyond the scale", 1e30, 1e31, 0, true, false, DrawingProblem::TooLarge},
        {"beyond the scale, model", 1e30, 1e31, 0, false, false, DrawingProblem::TooLarge},
        {"placed beyond the scale", 10, 50, 1e31, true, false, DrawingProblem::TooLarge},
        {"below a pixel", 1e-9, 1e-9, 0, true, false, DrawingProblem::TooSmall},
        {"below a pixel, model", 1e-9, 1e-9, 0, false, false, DrawingProblem::TooSmall},
        {"too small for its place", 1e-3, 1e-3, 1e6, true, false, DrawingProblem::TooSmall},
        {"not a number", 10, nan, 0, true, false, DrawingProblem::NotFinite},
        {"not a number, model", 10, nan, 0, false, false, DrawingProblem::NotFinite},
        {"pattern not developed", 10, 50, 0, true, true, DrawingProblem::NotBuilt},
        {"model not built", 10, 50, 0, false, true, DrawingProblem::NotBuilt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = StripItem({1, 0, 1, 0, 1}, c.step, c.width, c.x0, 0);
        item->failDevelop = item->failConstruct = c.failBuild;
        DisplayPass pass(item, c.patternView);
        EXPECT_NO_THROW(pass.Run());
        EXPECT_EQ(pass.display.Problem, c.problem);
        if (c.problem != DrawingProblem::None) {
            EXPECT_TRUE(pass.device->polylines.empty());
            EXPECT_EQ(pass.display.DisplaySurfaces->Count(), 0);
            continue;
        }
        ASSERT_FALSE(pass.device->polylines.empty());
        EXPECT_EQ(pass.display.DisplaySurfaces->Count(), 1);
        const RecordingDevice& d = *pass.device;
        for (const RecordedPolyline& line : d.polylines) {
            for (const WorldPoint& p : line.points) {
                EXPECT_LT(std::fabs(d.ToPixelX(p.x)), 2147483647.0);
                EXPECT_LT(std::fabs(d.ToPixelY(p.y)), 2147483647.0);
            }
        }
        // Zoomed to its extents, it spans the device (offset by the text size, as every
        // view is).
        pass.display.ZoomExtents();
        pass.Run();
        EXPECT_EQ(pass.display.Problem, DrawingProblem::None);
        ASSERT_FALSE(pass.device->polylines.empty());
        double low = 1e300, high = -1e300;
        for (const RecordedPolyline& line : d.polylines)
            for (const WorldPoint& p : line.points) {
                low = std::min(low, d.ToPixelX(p.x));
                high = std::max(high, d.ToPixelX(p.x));
            }
        EXPECT_GT(high - low, d.PixelWidth() / 2);
        EXPECT_LT(high - low, d.PixelWidth());
    }
}

} // namespace
} // namespace tessaro
