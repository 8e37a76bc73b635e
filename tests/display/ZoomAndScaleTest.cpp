// The world window, pan and text-size shift, zoom to a rectangle, extents and the
// print scale.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "DisplayFixture.h"
#include "display/RecordingDevice.h"
#include "display/ViewCommands.h"

namespace tessaro {
namespace {

using testing::DisplayOnDevice;
using testing::MakeList;

TEST(WorldWindow, ShorterSideShowsTheWorldExtentsOverTheZoom) {
    struct Case {
        double w, h, zoom;
        double width, height;  // drawing units shown
    };
    const Case cases[] = {
        {800, 400, 1, 400, 200},
        {400, 800, 1, 200, 400},
        {600, 600, 2, 100, 100},
        {800, 400, 0, 400, 200},  // zoom factor 0 is drawn as zoom 1
    };
    for (const auto& c : cases) {
        DisplayOnDevice f(c.w, c.h, c.zoom);
        f.display.SetDisplayScale();
        EXPECT_NEAR(f.device->ScaleWidth(), c.width, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(f.device->ScaleHeight(), -c.height, 1e-9) << "y points up";
    }
}

TEST(WorldWindow, CentreIsThePanShiftedByTheTextSize) {
    struct Case {
        double panX, panY;
        float textSize;
    };
    const Case cases[] = {{0, 0, 0}, {5, 40, 0}, {5, 40, 3}, {-12.5, 7, 2.5f}};
    for (const auto& c : cases) {
        DisplayOnDevice f(800, 400, 2, c.panX, c.panY);
        f.display.TextSize = c.textSize;
        f.display.SetDisplayScale();
        EXPECT_NEAR(f.CentreX(), c.panX + c.textSize, 1e-9);
        EXPECT_NEAR(f.CentreY(), c.panY + c.textSize, 1e-9);
    }
}

TEST(ZoomToRectangle, FitsTheBindingSideWithTheMargin) {
    struct Case {
        double w, h;           // device: tall (s = 0.5) or wide (s = 2)
        double dx, dy;         // rectangle from (10, 20)
        double zoom;           // expected zoom factor
        bool widthBinds;
    };
    const Case cases[] = {
        {400, 800, 100, 100, 200.0 / 100 * 0.99, true},          // s <= 1, s < r
        {400, 800, 20, 100, 200.0 / (100 * 0.5) * 0.99, false},  // s <= 1, s >= r
        {800, 400, 100, 20, 200.0 * 2 / 100 * 0.99, true},       // s > 1, s < r
        {800, 400, 100, 100, 200.0 / 100 * 0.99, false},         // s > 1, s >= r
    };
    for (const auto& c : cases) {
        DisplayOnDevice f(c.w, c.h);
        f.display.TextSize = 0;
        f.display.SetDisplayScale();
        f.display.ZoomToRectangle(C3DPoint(10, 20, 0), C3DPoint(10 + c.dx, 20 + c.dy, 0));
        ASSERT_EQ(f.display.ViewList->Count(), 2);
        const CViewPoint& v = f.display.ViewList->Item(2);
        EXPECT_NEAR(v.ZoomFactor, c.zoom, 1e-12);
        EXPECT_DOUBLE_EQ(v.PanX, 10 + c.dx / 2);
        EXPECT_DOUBLE_EQ(v.PanY, 20 + c.dy / 2);

        // Drawn with the new view the rectangle fills 99 % of the binding side.
        f.UseCurrentView();
        f.display.SetDisplayScale();
        double fx = c.dx / f.device->ScaleWidth(), fy = c.dy / std::fabs(f.device->ScaleHeight());
        EXPECT_NEAR(c.widthBinds ? fx : fy, 0.99, 1e-12);
        EXPECT_LT(c.widthBinds ? fy : fx, 0.99 + 1e-12);
    }
}

TEST(ZoomToRectangle, CentresTheRectangleShiftedByTheTextSize) {
    DisplayOnDevice f;
    f.display.TextSize = 4;
    f.display.SetDisplayScale();
    f.display.ZoomWindow(10, 50, 0, 30);
    f.display.ZoomWindow(0, 30, 10, 50);
    ASSERT_EQ(f.display.ViewList->Count(), 3);
    for (int i : {2, 3}) {
        EXPECT_DOUBLE_EQ(f.display.ViewList->Item(i).PanX, 5);
        EXPECT_DOUBLE_EQ(f.display.ViewList->Item(i).PanY, 40);
    }
    EXPECT_DOUBLE_EQ(f.display.ViewList->Item(2).ZoomFactor, f.display.ViewList->Item(3).ZoomFactor);
    f.UseCurrentView();
    f.display.SetDisplayScale();
    EXPECT_NEAR(f.CentreX(), 5 + 4, 1e-9);
    EXPECT_NEAR(f.CentreY(), 40 + 4, 1e-9);
}

// A rectangle no larger than about twice the text size would be shown beside the window,
// its middle outside it: along such a side the window is centred on the rectangle.
TEST(ZoomToRectangle, CentresTheWindowOnARectangleTheTextOffsetWouldMiss) {
    struct Case {
        double w, h;                // device: wide (s = 2) or tall (s = 0.5)
        double dx, dy;              // rectangle from (10, 20)
        double offsetX, offsetY;    // the window's centre from the rectangle's middle
    };
    const Case cases[] = {
        {800, 400, 1, 1, 0, 0},      // window 2.02 by 1.01: both sides centred
        {800, 400, 3, 1, 0, 0},      // 3.03 by 1.52
        {800, 400, 4.5, 0.5, 2, 0},  // 4.55 by 2.27: the width keeps the offset
        {400, 800, 0.5, 4.5, 0, 2},  // 2.27 by 4.55: the height keeps it
        {800, 400, 5, 5, 2, 2},      // 10.1 by 5.05: both keep it
    };
    for (const auto& c : cases) {
        DisplayOnDevice f(c.w, c.h);
        f.display.TextSize = 2;
        f.display.SetDisplayScale();
        f.display.ZoomToRectangle(C3DPoint(10, 20, 0), C3DPoint(10 + c.dx, 20 + c.dy, 0));
        ASSERT_EQ(f.display.ViewList->Count(), 2);
        f.UseCurrentView();
        f.display.SetDisplayScale();
        EXPECT_NEAR(f.CentreX(), 10 + c.dx / 2 + c.offsetX, 1e-9) << c.dx << " by " << c.dy;
        EXPECT_NEAR(f.CentreY(), 20 + c.dy / 2 + c.offsetY, 1e-9) << c.dx << " by " << c.dy;
        // the rectangle's middle is in the window
        EXPECT_LT(std::fabs(f.CentreX() - (10 + c.dx / 2)), f.device->ScaleWidth() / 2);
        EXPECT_LT(std::fabs(f.CentreY() - (20 + c.dy / 2)), std::fabs(f.device->ScaleHeight()) / 2);
    }
}

TEST(ZoomToRectangle, ZeroWidthOrHeightMakesNoView) {
    DisplayOnDevice f;
    f.display.SetDisplayScale();
    f.display.ZoomWindow(3, 3, 3, 9);
    f.display.ZoomWindow(3, 3, 9, 3);
    f.display.ZoomWindow(3, 3, 3, 3);
    EXPECT_EQ(f.display.ViewList->Count(), 1);
}

TEST(ZoomToRectangle, CopiesTheCurrentViewOrStartsFromTheDefault) {
    DisplayOnDevice f;
    f.display.SetDisplayScale();
    CViewPoint& cur = f.display.ViewList->Item(1);
    cur.FromXY = 0.3;
    cur.AroundZ = 0.7;
    cur.Patternview = true;
    f.display.ZoomWindow(0, 0, 10, 10);
    const CViewPoint& v = f.display.ViewList->Item(2);
    EXPECT_EQ(v.FromXY, 0.3);
    EXPECT_EQ(v.AroundZ, 0.7);
    EXPECT_TRUE(v.Patternview);

    f.display.ViewList = NewViewList();
    f.display.ZoomWindow(0, 0, 10, 10);
    ASSERT_EQ(f.display.ViewList->Count(), 1);
    EXPECT_EQ(f.display.ViewList->Item(1).FromXY, DefaultView().FromXY);
    EXPECT_FALSE(f.display.ViewList->Item(1).Patternview);
}

// The extents rectangle (the frame, the grid's origin) is the edge lists'; the zoom to the
// extents shows the hole outlines too, but not the laps or the reference point.
TEST(Extents, TheEdgeListsMakeTheRectangleAndTheZoomShowsTheHoleToo) {
    DisplayOnDevice f(800, 400);
    auto s = NewSurf();
    s->List1 = MakeList({C3DPoint(0, 0, 0), C3DPoint(90, 10, 0), C3DPoint(40, 0, 0)});
    s->List2 = MakeList({C3DPoint(-10, 50, 0), C3DPoint(80, 50, 0), C3DPoint(40, 45, 0)});
    s->List3 = MakeList({C3DPoint(0, 200, 0), C3DPoint(500, 200, 0)});
    s->LapList1 = MakeList({C3DPoint(-300, -300, 0), C3DPoint(-200, -300, 0)});
    s->RefPoint = std::make_shared<C3DPoint>(1000, 1000, 0);
    s->RefPointDisplay = true;
    f.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    f.display.DisplaySurfaces->Add(*s);

    PointsPtr e = f.display.PatternExtents();
    EXPECT_EQ(e, f.display.ExtentsCorners);
    const double expected[5][2] = {{-10, 0}, {90, 0}, {90, 50}, {-10, 50}, {-10, 0}};
    ASSERT_EQ(e->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(e->Item(i + 1).x, expected[i][0]);
        EXPECT_EQ(e->Item(i + 1).y, expected[i][1]);
        EXPECT_EQ(e->Item(i + 1).Flag, 0);
    }
    EXPECT_NE(&e->Item(5), &e->Item(1));  // a copy closes the rectangle

    f.display.SetDisplayScale();
    f.display.ZoomExtents();
    const CViewPoint& v = f.display.ViewList->Item(f.display.ViewList->Count());
    // x from -10 to 500, y from 0 to 200
    EXPECT_DOUBLE_EQ(v.PanX, 245);
    EXPECT_DOUBLE_EQ(v.PanY, 100);
    EXPECT_NEAR(v.ZoomFactor, 200.0 * 2 / 510 * 0.99, 1e-12);  // wide window, width binds
}

TEST(Extents, ModelViewExtentsStayInTheDrawnCoordinates) {
    // A model seen from the side: the item's own first point lies far from anything
    // drawn, and must not widen the rectangle of the projected drawing.
    DisplayOnDevice f(800, 400);
    auto model = NewSurf();
    model->List1 = MakeList({C3DPoint(500, 500, 0), C3DPoint(520, 500, 0)});
    model->List2 = MakeList({C3DPoint(500, 500, 30), C3DPoint(520, 500, 30)});
    f.display.Surfaces = std::make_shared<CRuleSurfs>();
    f.display.Surfaces->Add(*model);
    auto drawn = NewSurf();
    drawn->List1 = MakeList({C3DPoint(-500, 0, 0), C3DPoint(-520, 0, 0)});
    drawn->List2 = MakeList({C3DPoint(-500, 30, 0), C3DPoint(-520, 30, 0)});
    f.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    f.display.DisplaySurfaces->Add(*drawn);

    PointsPtr e = f.display.PatternExtents();
    EXPECT_EQ(e->Item(1).x, -520);
    EXPECT_EQ(e->Item(1).y, 0);
    EXPECT_EQ(e->Item(3).x, -500);
    EXPECT_EQ(e->Item(3).y, 30);
}

TEST(Extents, NeedADrawnSurface) {
    DisplayOnDevice f;
    EXPECT_THROW(f.display.PatternExtents(), TessaroError);
    f.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    EXPECT_THROW(f.display.PatternExtents(), TessaroError);
}

TEST(PrintScale, DrawingUnitsPrintAtScaleTimesCalibration) {
    struct Case {
        std::int16_t units;  // 6 mm, 5 inches
        double scale, calX, calY;
        double perUnitX, perUnitY;  // printed length of one drawing unit in the print unit
        double margin;              // of the origin corner, drawing units
    };
    const Case cases[] = {
        {6, 2, 1, 1, 2, 2, 5},
        {6, 1, 1.01, 0.98, 1.01, 0.98, 5},
        {5, 1, 1, 1, 1, 1, 5 / 25.4},
    };
    for (const auto& c : cases) {
        // 254 dots per inch: 10 pixels per millimetre; a printable area of 200 x 290 mm.
        auto printer = std::make_shared<RecordingDevice>(2000, 2900, 254);
        CObjectDisplay d;
        d.PrintDevice = printer;
        d.PrintRequested = true;
        d.PrintScale = c.scale;
        d.PrintUnits = c.units;
        d.PrintXCalibration = c.calX;
        d.PrintYCalibration = c.calY;
        d.PrinterPage = std::make_shared<CPrintPage>();
        d.PrinterPage->OriginPoint = std::make_shared<C3DPoint>(30, 60, 0);
        d.PrinterPage->PageLength = 90;
        d.PrinterPage->PageWidth = 135;
        d.PrinterPage->ListBoundaryPoints();
        d.SelectDevice();
        EXPECT_EQ(printer->printedLines, std::vector<std::string>{" "}) << "the page is started";
        d.SetScale();

        const double pixelsPerUnit = c.units == 6 ? 10 : 254;
        EXPECT_NEAR(printer->PixelsPerUnitX() / pixelsPerUnit, c.perUnitX, 1e-12);
        EXPECT_NEAR(-printer->PixelsPerUnitY() / pixelsPerUnit, c.perUnitY, 1e-12);
        // The origin corner lies the margin (in drawing units) in from the lower left.
        EXPECT_NEAR(printer->ToPixelX(30) / printer->PixelsPerUnitX(), c.margin, 1e-9);
        EXPECT_NEAR((printer->pixelHeight - printer->ToPixelY(60)) / -printer->PixelsPerUnitY(), c.margin, 1e-9);
    }
}

TEST(PrintScale, FitToPageMapsTheViewAsOnTheScreen) {
    DisplayOnDevice f(800, 400);
    auto printer = std::make_shared<RecordingDevice>(1600, 800, 300);
    f.display.PrintDevice = printer;
    f.display.PrintRequested = true;
    f.display.PrintScale = 0;
    f.display.SelectDevice();
    f.display.SetScale();
    EXPECT_NEAR(printer->ScaleWidth(), 400, 1e-9);
    EXPECT_NEAR(printer->ScaleHeight(), -200, 1e-9);
}

// Fitted to a page of another shape, the page shows the whole rectangle asked for (the
// drawing as the box shows it, with the zoom's margin, or else all that the box shows)
// at the larger scale at which both its sides fit, about the rectangle's centre.
TEST(PrintScale, FitToPageShowsTheWholeRectangleBothWaysCentred) {
    struct Case {
        const char* name;
        double pageW, pageH;
        std::optional<WorldRect> window;
        float textSize;
        double width, height, centreX, centreY;
    };
    const double m = 0.99;
    const Case cases[] = {
        {"the box's window on an upright page", 800, 1600, std::nullopt, 0, 400, 800, 0, 0},
        {"the box's window across the page", 1600, 900, std::nullopt, 3, 400, 225, 3, 3},
        {"a wide drawing on an upright page", 800, 1600, WorldRect{0, 0, 500, 100}, 3, 500 / m, 1000 / m, 250, 50},
        {"a tall drawing on an upright page", 800, 1600, WorldRect{0, 0, 100, 500}, 0, 250 / m, 500 / m, 50, 250},
        {"a tall drawing across the page", 1600, 800, WorldRect{-10, -20, 90, 480}, 0, 1000 / m, 500 / m, 40, 230},
        {"a level line", 1600, 800, WorldRect{0, 5, 100, 5}, 0, 100 / m, 50 / m, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayOnDevice f(800, 400);
        auto printer = std::make_shared<RecordingDevice>(c.pageW, c.pageH, 300);
        f.display.PrintDevice = printer;
        f.display.PrintRequested = true;
        f.display.PrintScale = 0;
        f.display.PrintWindow = c.window;
        f.display.TextSize = c.textSize;
        f.display.SelectDevice();
        f.display.SetScale();
        EXPECT_NEAR(printer->ScaleWidth(), c.width, 1e-9);
        EXPECT_NEAR(printer->ScaleHeight(), -c.height, 1e-9);
        EXPECT_NEAR(printer->ScaleLeft() + printer->ScaleWidth() / 2, c.centreX, 1e-9);
        EXPECT_NEAR(printer->ScaleTop() + printer->ScaleHeight() / 2, c.centreY, 1e-9);
    }
}

TEST(PrintScale, DrawnExtentsCoverLinesAndTexts) {
    RecordingDevice device(1000, 500, 100);
    EXPECT_FALSE(device.DrawnExtents());
    device.SetScaleCorners(0, 50, 100, 0);  // 10 pixels a unit
    device.Polyline({{10, 5}, {30, 40}}, 1, false);
    device.Polyline({{-5, 20}}, 1, false);
    std::optional<WorldRect> r = device.DrawnExtents();
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->left, -5);
    EXPECT_DOUBLE_EQ(r->right, 30);
    EXPECT_DOUBLE_EQ(r->bottom, 5);
    EXPECT_DOUBLE_EQ(r->top, 40);
    // A text of 10 characters at 7.2 points: 43.2 points long, 8.28 high, reaching
    // hypot(43.2, 8.28) points = 6.1 units (100 dots an inch) every way from its anchor.
    device.Text(C3DPoint(60, 45, 0), "0123456789", 7.2f, 0.3, 5, false);
    r = device.DrawnExtents();
    ASSERT_TRUE(r);
    const double reach = std::hypot(0.6 * 7.2f * 10, 1.15 * 7.2f) * 100 / 72 / 10;
    EXPECT_NEAR(r->right, 60 + reach, 1e-6);
    EXPECT_NEAR(r->top, 45 + reach, 1e-6);
    EXPECT_DOUBLE_EQ(r->left, -5);
    EXPECT_DOUBLE_EQ(r->bottom, 5);
}

// Extents of no height or no width (a drawing along a line) are zoomed to by their length;
// a drawing of one point makes no view.
TEST(Extents, ADrawingAlongALineIsZoomedToByItsLength) {
    struct Case {
        const char* what;
        C3DPoint a, b;
        bool zooms;
        double panX, panY, zoom;
    };
    const Case cases[] = {
        {"across", C3DPoint(1e9, 0, 0), C3DPoint(3e9, 0, 0), true, 2e9, 0, 200.0 * 2 / 2e9 * 0.99},
        {"upright", C3DPoint(5, -40, 0), C3DPoint(5, 60, 0), true, 5, 10, 200.0 / 100 * 0.99},
        {"one point", C3DPoint(5, 5, 0), C3DPoint(5, 5, 0), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayOnDevice f(800, 400);
        auto s = NewSurf();
        s->List1 = MakeList({c.a});
        s->List2 = MakeList({c.b});
        f.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
        f.display.DisplaySurfaces->Add(*s);
        f.display.SetDisplayScale();
        f.display.ZoomExtents();
        ASSERT_EQ(f.display.ViewList->Count(), c.zooms ? 2 : 1);
        if (!c.zooms) continue;
        const CViewPoint& v = f.display.ViewList->Item(2);
        EXPECT_DOUBLE_EQ(v.PanX, c.panX);
        EXPECT_DOUBLE_EQ(v.PanY, c.panY);
        EXPECT_NEAR(v.ZoomFactor, c.zoom, c.zoom * 1e-9);
    }
}

} // namespace
} // namespace tessaro
