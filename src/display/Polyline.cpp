/*
 * Turns world points into device pixels and draws them as one polyline with the pen of a line
 * type. setDevice must come first: it stores the device and output and reads the device's scale
 * once into a PixelMapping. Each later Point is converted with that mapping at once and buffered,
 * so a later change of scale does not affect it. Draw sets the pen through SetPen, sends the
 * buffer to the output, and starts a new line. Point and Draw raise if no device has been given.
 */
#include "display/Polyline.h"

#include "kernel/Checked.h"
#include "settings/AppContext.h"

namespace tessaro {

namespace {

struct Pen {
    std::int32_t colour;
    std::int16_t style;
    std::int16_t printWidth;
};

// Fills pen only for line types 1 to 8 and answers true; for any other type it leaves pen
// untouched and answers false.
bool PenOf(std::int16_t lineType, Pen& pen) {
    switch (lineType) {
    case 1: pen = {gOptions.DisplayCutColor, DrawStyles::Solid, 3}; return true;
    case 2: pen = {gOptions.DisplayFoldColor, DrawStyles::Solid, 1}; return true;
    case 3: pen = {gOptions.DisplayDimensionColor, DrawStyles::Solid, 1}; return true;
    case 4:
    case 5: pen = {gOptions.DisplayDimensionColor, DrawStyles::Dotted, 1}; return true;
    case 6: pen = {16711935, DrawStyles::Solid, 5}; return true;  // magenta
    case 7: pen = {65535, DrawStyles::Solid, 1}; return true;     // yellow
    case 8: pen = {65280, DrawStyles::Solid, 8}; return true;     // green
    default: return false;
    }
}

} // namespace

PixelMapping PixelMapping::Of(DrawingDevice& device, CornerPrecision corners) {
    const std::int16_t mode = device.ScaleMode();
    const double left = device.ScaleLeft(), top = device.ScaleTop();
    const double width = device.ScaleWidth(), height = device.ScaleHeight();
    // The corners in the precision asked for; the edges and factors kept in single
    // precision either way.
    const bool single = corners == CornerPrecision::Single;
    // In single precision the corners are rounded through float before r - l and b - t are taken,
    // so a tiny width far from the origin can give zero there.
    const double l = single ? static_cast<float>(left) : left, t = single ? static_cast<float>(top) : top;
    const double r = single ? static_cast<float>(left + width) : left + width;
    const double b = single ? static_cast<float>(top + height) : top + height;
    // The pixel size is read in pixel mode; a user scale is restored edge by edge and not just by
    // its mode.
    device.setScaleMode(ScaleModes::Pixels);
    const double pixelWidth = device.ScaleWidth(), pixelHeight = device.ScaleHeight();
    // Put the scale back exactly as it was.
    if (mode != ScaleModes::User) {
        device.setScaleMode(mode);
    } else {
        device.setScaleWidth(width);
        device.setScaleHeight(height);
        device.setScaleLeft(left);
        device.setScaleTop(top);
    }
    PixelMapping m;
    m.left = static_cast<float>(l);
    m.top = static_cast<float>(t);
    // For example, 800 pixels across a scale 200 units wide gives 4 pixels per unit.
    m.factorX = static_cast<float>(Div(pixelWidth, r - l));
    m.factorY = static_cast<float>(Div(pixelHeight, b - t));
    return m;
}

// With left 10 and factorX 4, x = 12.5 maps to pixel 10; a non-finite result raises before
// conversion.
std::int32_t PixelMapping::ToPixelX(double x) const { return ToInt32(Finite((x - left) * factorX, "pixel x")); }
std::int32_t PixelMapping::ToPixelY(double y) const { return ToInt32(Finite((y - top) * factorY, "pixel y")); }

void SetPen(DrawingDevice& device, std::int16_t lineType, bool printing) {
    Pen pen{};
    // An unknown line type keeps the device's current pen, but the two overrides below still
    // apply.
    if (PenOf(lineType, pen)) {
        device.ForeColor = pen.colour;
        device.DrawStyle = pen.style;
        device.DrawWidth = pen.printWidth;
    }
    // The table width takes effect only when printing, and the table colour only on screen.
    if (printing) device.ForeColor = 0;
    else device.DrawWidth = 1;
}

void CPolyline::setDevice(DrawingDevice& device, PixelPolylineOutput& output) {
    device_ = &device;
    output_ = &output;
    mapping_ = PixelMapping::Of(device);
}

void CPolyline::Point(float x, float y) {
    if (!device_) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    // The coordinates arrive as float, so a double is narrowed before mapping.
    points_.push_back(PixelPoint{mapping_.ToPixelX(x), mapping_.ToPixelY(y)});
}

void CPolyline::Draw() {
    if (!device_ || !output_) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    SetPen(*device_, LineType, PrintRequested);
    // The buffer is emptied and the pen set even when fewer than two points were added.
    if (points_.size() >= 2) output_->PixelPolyline(points_);
    points_.clear();
}

} // namespace tessaro
