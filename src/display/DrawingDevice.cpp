/*
 * Keeps the device's world window and converts between world units and device pixels. setScaleMode
 * fills the window from the drawable area's pixel size and resolution; the four setters and
 * SetScaleCorners set it directly and switch to user mode. The pixel ratios and text metrics
 * divide by the stored extent.
 */
#include "display/DrawingDevice.h"

#include "kernel/Checked.h"

namespace tessaro {

// Any mode other than the three units, User included, only records User and keeps the window.
// Example: 960 pixels wide at 96 dpi gives a width of 254 in millimetres and 10 in inches.
void DrawingDevice::setScaleMode(std::int16_t mode) {
    double factorX = 0, factorY = 0;
    switch (mode) {
    case ScaleModes::Pixels:
        factorX = factorY = 1;
        break;
    case ScaleModes::Inches:
        factorX = Div(1.0, DotsPerInchX());
        factorY = Div(1.0, DotsPerInchY());
        break;
    case ScaleModes::Millimetres:
        factorX = Div(25.4, DotsPerInchX());
        factorY = Div(25.4, DotsPerInchY());
        break;
    default:
        scaleMode_ = ScaleModes::User;
        return;
    }
    scaleMode_ = mode;
    left_ = 0;
    top_ = 0;
    width_ = PixelWidth() * factorX;
    height_ = PixelHeight() * factorY;
}

void DrawingDevice::setScaleLeft(double v) {
    left_ = Finite(v, "ScaleLeft");
    scaleMode_ = ScaleModes::User;
}

void DrawingDevice::setScaleTop(double v) {
    top_ = Finite(v, "ScaleTop");
    scaleMode_ = ScaleModes::User;
}

void DrawingDevice::setScaleWidth(double v) {
    if (Finite(v, "ScaleWidth") == 0) throw TessaroError(ErrorKind::InvalidArgument, "Invalid property value");
    width_ = v;
    scaleMode_ = ScaleModes::User;
}

void DrawingDevice::setScaleHeight(double v) {
    if (Finite(v, "ScaleHeight") == 0) throw TessaroError(ErrorKind::InvalidArgument, "Invalid property value");
    height_ = v;
    scaleMode_ = ScaleModes::User;
}

// Width and height are set first, so a zero extent raises before left and top change. Corners (0,
// 100, 200, 0) give a height of −100, so y points up.
void DrawingDevice::SetScaleCorners(double left, double top, double right, double bottom) {
    setScaleWidth(right - left);
    setScaleHeight(bottom - top);
    setScaleLeft(left);
    setScaleTop(top);
}

double DrawingDevice::PixelsPerUnitX() const { return Div(PixelWidth(), width_); }
double DrawingDevice::PixelsPerUnitY() const { return Div(PixelHeight(), height_); }

double DrawingDevice::TextWidth(const std::string& text) const { return Div(TextWidthPixels(text), PixelsPerUnitX()); }
double DrawingDevice::TextHeight(const std::string& text) const { return Div(TextHeightPixels(text), PixelsPerUnitY()); }

void DrawingDevice::ResetScaleToPixels() { setScaleMode(ScaleModes::Pixels); }

} // namespace tessaro
