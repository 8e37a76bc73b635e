#pragma once
// The graphics box's side of the mouse commands: the rubber band over the drawing, the
// mouse pointer and the prompt, and the conversion of mouse events into the world
// positions and button codes the mouse-mode handlers take.
//
// The band is drawn in invert mode: a line drawn twice leaves no trace. Here that is an
// overlay widget over the graphics widget that keeps the inverted lines in pixel
// positions; toggling a line that is shown removes it, any other adds it. It paints them
// dotted and inverting the pixels under them. RubberBandDevice puts the overlay in front
// of the graphics box's own device for the mouse handlers: lines drawn in invert mode go
// to the overlay, everything else to the device itself. (The graphics box's image device
// can also invert by itself; the overlay keeps the band off the drawing's image, so a
// repaint of the drawing never has to know about a band.)
//
// Wiring in an item window: make one RubberBandOverlay over the graphics widget and one
// RubberBandDevice over the window's drawing device; hand the RubberBandDevice to
// GraphicsBoxMouseDown / Move / Up as the box; call the overlay's Clear at every redraw
// and ApplyPointerAndPrompt after every command that changes the pointer or prompt.

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/DrawingDevice.h"

namespace tessaro {

class RubberBandOverlay : public QWidget {
public:
    // Covers the whole of host and follows its size; lets every mouse event through.
    explicit RubberBandOverlay(QWidget* host);

    struct BandLine {
        QLineF line;
        QColor colour;
        Qt::PenStyle style = Qt::DotLine;
    };

    // A line drawn in invert mode: removes the same line (either direction) when it is
    // shown, else shows it.
    void ToggleLine(const QLineF& pixels, const QColor& colour, Qt::PenStyle style);
    // Forgets every line (the drawing under it was redrawn).
    void Clear();
    const std::vector<BandLine>& Lines() const { return lines_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<BandLine> lines_;
};

class RubberBandDevice : public DrawingDevice {
public:
    RubberBandDevice(std::shared_ptr<DrawingDevice> device, RubberBandOverlay* overlay);

    DrawingDevice& Inner() const { return *device_; }

    double Width() const override { return device_->Width(); }
    double Height() const override { return device_->Height(); }
    double PixelWidth() const override { return device_->PixelWidth(); }
    double PixelHeight() const override { return device_->PixelHeight(); }
    double DotsPerInchX() const override { return device_->DotsPerInchX(); }
    double DotsPerInchY() const override { return device_->DotsPerInchY(); }

    void Clear() override;
    void Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) override;
    // In invert mode to the overlay (in the device's pixel positions), else to the
    // device with this device's mode, style and width.
    void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle, std::int16_t code,
              bool printing) override;
    void PrintLine(const std::string& text) override { device_->PrintLine(text); }
    void SetFont(const std::string& name, double sizePoints, bool bold) override;
    std::string FontName() const override { return device_->FontName(); }
    double FontSize() const override { return device_->FontSize(); }

protected:
    double TextWidthPixels(const std::string& text) const override;
    double TextHeightPixels(const std::string& text) const override;

private:
    // Takes over the device's current scale.
    void SyncScale();

    std::shared_ptr<DrawingDevice> device_;
    RubberBandOverlay* overlay_;
};

// The cursor of a mouse-pointer code (0 arrow, 2 crosshair, 11 busy).
Qt::CursorShape CursorForPointer(std::int16_t mousePointer);
// Gives the widget the device's mouse pointer and its prompt as the tool tip.
void ApplyPointerAndPrompt(QWidget& box, const DrawingDevice& device);

// A mouse position on the device's drawable area, in pixels, as world coordinates of
// the device's current scale.
QPointF WorldPosition(const DrawingDevice& device, const QPointF& pixels);
// The button code of the handlers (1 left, 2 right, 4 middle; 0 for any other).
std::int16_t ButtonCode(Qt::MouseButton button);
// The held buttons as a sum of button codes.
std::int16_t ButtonsCode(Qt::MouseButtons buttons);

} // namespace tessaro
