// The rubber band and the frame outlines on the graphics box's image device: a band is
// drawn dotted and inverting, stretching it leaves no trace, and a toggled print frame
// is outlined in its colour.

#include <gtest/gtest.h>

#include "DisplayUiSupport.h"

#include <QApplication>
#include <QImage>

#include "display/MouseModes.h"
#include "display/ObjectDisplay.h"
#include "display/ui/PainterDevice.h"

namespace tessaro {
namespace {

using tessaro::testing::App;

int DifferentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// An image device of 400 by 200 pixels, 2 pixels a unit with y up, with a drawing on it.
struct BandOnImage : ::testing::Test {
    std::shared_ptr<CImageDevice> device;
    void SetUp() override {
        App();
        device = std::make_shared<CImageDevice>(400, 200);
        device->SetScaleCorners(0, 100, 200, 0);
        device->Line(0, 50, 200, 50, 0x0000FF);  // a red line across, under the bands
        device->Line(100, 0, 100, 100, 0);
    }
    QImage Snapshot() { return device->Image().copy(); }
};

TEST_F(BandOnImage, StretchedBandsLeaveTheDrawingAsItWas) {
    const QImage before = Snapshot();
    CObjectDisplay display;
    CViewList views;
    views.Add(CViewPoint{});
    DimensionsPtr dimensions;

    // A pan band dragged across the drawing, through the box's handlers.
    MouseModeState pan;
    pan.PanMode = true;
    GraphicsBoxMouseDown(pan, *device, display, &views, MouseButtons::Left, 20, 20);
    GraphicsBoxMouseMove(pan, *device, MouseButtons::Left, 150, 80);
    const QImage during = Snapshot();
    const int changed = DifferentPixels(before, during);
    // Dotted: only some of the roughly 290 pixels of the line are inverted.
    EXPECT_GT(changed, 60);
    EXPECT_LT(changed, 290);
    // Inverting: where the band crosses the red line the pixel becomes its inverse.
    GraphicsBoxMouseMove(pan, *device, MouseButtons::Left, 180, 90);
    GraphicsBoxMouseUp(pan, *device, display, &views, dimensions, MouseButtons::Left, 180, 90);
    EXPECT_EQ(DifferentPixels(before, Snapshot()), 0);
    EXPECT_EQ(device->DrawMode, DrawModes::CopyPen);

    // A zoom-window rectangle stretched twice and taken away again.
    StartRubberBand(*device, 10, 10, true);
    MoveRubberBand(*device, 10, 10, 10, 10, 90, 60, true);
    MoveRubberBand(*device, 10, 10, 90, 60, 190, 95, true);
    EXPECT_GT(DifferentPixels(before, Snapshot()), 100);
    DrawBox(*device, C3DPoint(10, 10, 0), C3DPoint(190, 95, 0), 0);
    EXPECT_EQ(DifferentPixels(before, Snapshot()), 0);
}

TEST_F(BandOnImage, BandPixelsAreTheInverseOfTheDrawing) {
    const QImage before = Snapshot();
    device->DrawMode = DrawModes::Invert;
    device->DrawStyle = DrawStyles::Solid;
    device->Line(100, 10, 100, 90, 0);  // along the black line: it turns white
    device->Line(10, 50, 190, 50, 0);   // along the red line: it turns cyan
    const QImage after = Snapshot();
    EXPECT_EQ(QColor(after.pixel(200, 100 + 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(after.pixel(60, 100)), QColor(Qt::cyan));
    EXPECT_EQ(QColor(before.pixel(60, 100)), QColor(Qt::red));
}

TEST_F(BandOnImage, SelectedFramesAreOutlinedInTheirColour) {
    CObjectDisplay display;
    display.PrinterPages = std::make_shared<CPrintPages>();
    CPrintPage page;
    page.OriginPoint = std::make_shared<C3DPoint>(20, 20, 0);
    page.PageLength = 100;
    page.PageWidth = 50;
    page.ListBoundaryPoints();
    display.PrinterPages->Add(page);

    ToggleFramesAt(*device, display, 50, 40);
    QImage image = Snapshot();
    EXPECT_EQ(QColor(image.pixel(2 * 70, 200 - 2 * 20)), QColor(0, 255, 0));  // bottom edge, green
    ToggleFramesAt(*device, display, 50, 40);
    image = Snapshot();
    EXPECT_EQ(QColor(image.pixel(2 * 70, 200 - 2 * 20)), QColor(255, 255, 0));  // now yellow
    EXPECT_FALSE(display.PrinterPages->Item(1).PrintMe);
}

} // namespace
} // namespace tessaro
