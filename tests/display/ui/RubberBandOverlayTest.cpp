// The band overlay over the graphics widget: inverted lines that a second drawing
// removes, the band device that sends them there, and the pointer, prompt and position
// glue of the box.

#include <gtest/gtest.h>

#include "DisplayUiSupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "display/MouseModes.h"
#include "display/ObjectDisplay.h"
#include "display/RecordingDevice.h"
#include "display/ui/RubberBand.h"

namespace tessaro {
namespace {

using tessaro::testing::App;

// A white graphics widget.
class WhiteBox : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

int DarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

struct BandOverlay : ::testing::Test {
    void SetUp() override { App(); }
};

TEST_F(BandOverlay, ALineDrawnTwiceLeavesNoTrace) {
    WhiteBox host;
    host.resize(200, 100);
    RubberBandOverlay overlay(&host);
    host.show();
    EXPECT_EQ(overlay.geometry(), host.rect());
    host.resize(300, 120);
    EXPECT_EQ(overlay.geometry(), host.rect());

    overlay.ToggleLine(QLineF(10, 50, 190, 50), Qt::black, Qt::DotLine);
    ASSERT_EQ(overlay.Lines().size(), 1u);
    // Shown inverted and dotted over the white drawing: some, not all, of its pixels dark.
    const int dark = DarkPixels(host.grab().toImage());
    EXPECT_GT(dark, 30);
    EXPECT_LT(dark, 180);

    // The same line again, drawn the other way round, removes it.
    overlay.ToggleLine(QLineF(190, 50, 10, 50), Qt::black, Qt::DotLine);
    EXPECT_TRUE(overlay.Lines().empty());
    EXPECT_EQ(DarkPixels(host.grab().toImage()), 0);

    overlay.ToggleLine(QLineF(0, 0, 5, 5), Qt::black, Qt::DotLine);
    overlay.Clear();
    EXPECT_TRUE(overlay.Lines().empty());
}

TEST_F(BandOverlay, BandDeviceSendsInvertedLinesToTheOverlayAndTheRestToTheBox) {
    WhiteBox host;
    host.resize(800, 400);
    RubberBandOverlay overlay(&host);
    auto inner = std::make_shared<RecordingDevice>(800, 400);
    inner->SetScaleCorners(0, 100, 200, 0);  // 4 pixels a unit, y up
    RubberBandDevice band(inner, &overlay);

    // A pan gesture through the mouse handlers: the band ends erased, the box untouched.
    CObjectDisplay display;
    CViewList views;
    views.Add(CViewPoint{});
    DimensionsPtr dimensions;
    MouseModeState state;
    state.PanMode = true;
    GraphicsBoxMouseDown(state, band, display, &views, MouseButtons::Left, 50, 50);
    GraphicsBoxMouseMove(state, band, MouseButtons::Left, 60, 50);
    ASSERT_EQ(overlay.Lines().size(), 1u);
    EXPECT_EQ(overlay.Lines()[0].line, QLineF(200, 200, 240, 200));
    EXPECT_EQ(overlay.Lines()[0].style, Qt::DotLine);
    EXPECT_TRUE(GraphicsBoxMouseUp(state, band, display, &views, dimensions, MouseButtons::Left, 60, 50));
    EXPECT_TRUE(overlay.Lines().empty());
    EXPECT_TRUE(inner->lines.empty());
    EXPECT_EQ(band.DrawMode, DrawModes::CopyPen);

    // A frame outline is an ordinary line of the box, in the band device's mode.
    band.DrawStyle = DrawStyles::Solid;
    DrawBox(band, C3DPoint(0, 0, 0), C3DPoint(10, 10, 0), kFrameSelectedColour);
    ASSERT_EQ(inner->lines.size(), 4u);
    EXPECT_EQ(inner->lines[0].drawMode, DrawModes::CopyPen);
    EXPECT_EQ(inner->lines[0].colour, kFrameSelectedColour);
    EXPECT_TRUE(overlay.Lines().empty());

    // Clearing the box forgets the band.
    overlay.ToggleLine(QLineF(0, 0, 5, 5), Qt::black, Qt::DotLine);
    band.Clear();
    EXPECT_EQ(inner->clears, 1);
    EXPECT_TRUE(overlay.Lines().empty());
}

TEST_F(BandOverlay, PointerPromptPositionsAndButtons) {
    QWidget box;
    RecordingDevice device(800, 400);
    device.MousePointer = MousePointers::Crosshair;
    device.ToolTipText = "Position label";
    ApplyPointerAndPrompt(box, device);
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(box.toolTip(), "Position label");
    device.MousePointer = MousePointers::Default;
    device.ToolTipText.clear();
    ApplyPointerAndPrompt(box, device);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(box.toolTip(), "");

    device.SetScaleCorners(-100, 50, 100, -50);
    const QPointF world = WorldPosition(device, QPointF(device.ToPixelX(12.5), device.ToPixelY(-7.25)));
    EXPECT_NEAR(world.x(), 12.5, 1e-9);
    EXPECT_NEAR(world.y(), -7.25, 1e-9);

    EXPECT_EQ(ButtonCode(Qt::LeftButton), MouseButtons::Left);
    EXPECT_EQ(ButtonCode(Qt::RightButton), MouseButtons::Right);
    EXPECT_EQ(ButtonsCode(Qt::LeftButton | Qt::RightButton), MouseButtons::Left | MouseButtons::Right);
    EXPECT_EQ(ButtonsCode(Qt::NoButton), 0);
}

} // namespace
} // namespace tessaro
