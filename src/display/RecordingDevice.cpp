/*
 * Records each drawing call in a vector or counter for its kind instead of drawing, and works out
 * sizes from a fixed font model. The constructor sets the scale before anything maps coordinates.
 * Forget empties the records but leaves the font and scale as they are. DrawnExtents converts text
 * sizes with the scale in force when it is called, not the scale in force when the text was
 * recorded.
 */
#include "display/RecordingDevice.h"

#include <algorithm>
#include <cmath>

namespace tessaro {

RecordingDevice::RecordingDevice(double pixelWidth_, double pixelHeight_, double dpi_)
    : outerWidth(pixelWidth_), outerHeight(pixelHeight_), pixelWidth(pixelWidth_), pixelHeight(pixelHeight_),
      dpi(dpi_) {
    ResetScaleToPixels();
}

void RecordingDevice::Forget() {
    clears = 0;
    polylines.clear();
    texts.clear();
    lines.clear();
    printedLines.clear();
    newPages = 0;
    endDocs = 0;
}

void RecordingDevice::Clear() { ++clears; }

void RecordingDevice::Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) {
    polylines.push_back(RecordedPolyline{points, lineType, printing});
}

void RecordingDevice::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
    // DrawMode and DrawStyle are taken at call time, so changing them later leaves lines already
    // recorded as they were.
    lines.push_back(RecordedLine{x1, y1, x2, y2, colour, DrawMode, DrawStyle});
}

void RecordingDevice::Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle,
                           std::int16_t code, bool printing) {
    texts.push_back(RecordedText{anchor, text, sizePoints, angle, code, printing});
}

void RecordingDevice::PrintLine(const std::string& text) { printedLines.push_back(text); }

std::optional<WorldRect> RecordingDevice::DrawnExtents() const {
    std::optional<WorldRect> r;
    // The first shape sets the rectangle as it is; each later one can only widen it.
    auto take = [&r](double left, double bottom, double right, double top) {
        if (!r) {
            r = WorldRect{left, bottom, right, top};
            return;
        }
        r->left = std::min(r->left, left);
        r->bottom = std::min(r->bottom, bottom);
        r->right = std::max(r->right, right);
        r->top = std::max(r->top, top);
    };
    for (const RecordedPolyline& p : polylines)
        for (const WorldPoint& q : p.points) take(q.x, q.y, q.x, q.y);
    if (!texts.empty()) {
        // The absolute value keeps the reach positive on a scale whose x runs leftwards; the x
        // resolution is used for both axes.
        const double unitsPerPixel = std::fabs(1.0 / PixelsPerUnitX());
        for (const RecordedText& t : texts) {
            const double points = static_cast<double>(t.size);
            const double wide = 0.6 * points * static_cast<double>(t.text.size());
            // Size 10 and "abc" give wide 18 and high 11.5, hypot about 21.36 points, which is
            // 28.48 pixels at 96 dpi, and 28.48 units at one unit per pixel.
            const double reach = std::hypot(wide, 1.15 * points) * dpi / 72.0 * unitsPerPixel;
            take(t.anchor.x - reach, t.anchor.y - reach, t.anchor.x + reach, t.anchor.y + reach);
        }
    }
    return r;
}

void RecordingDevice::SetFont(const std::string& name, double sizePoints, bool bold) {
    fontName_ = name;
    fontSize_ = sizePoints;
    fontBold_ = bold;
}

double RecordingDevice::TextWidthPixels(const std::string& text) const {
    // 9.75 points, 96 dpi, 4 characters: 0.6 * 9.75 * 96 / 72 * 4 = 31.2 pixels.
    return 0.6 * fontSize_ * dpi / 72.0 * static_cast<double>(text.size());
}

double RecordingDevice::TextHeightPixels(const std::string&) const { return 1.15 * fontSize_ * dpi / 72.0; }

} // namespace tessaro
