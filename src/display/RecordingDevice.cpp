#include "display/RecordingDevice.h"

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
    lines.push_back(RecordedLine{x1, y1, x2, y2, colour, DrawMode, DrawStyle});
}

void RecordingDevice::Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle,
                           std::int16_t code, bool printing) {
    texts.push_back(RecordedText{anchor, text, sizePoints, angle, code, printing});
}

void RecordingDevice::PrintLine(const std::string& text) { printedLines.push_back(text); }

void RecordingDevice::SetFont(const std::string& name, double sizePoints, bool bold) {
    fontName_ = name;
    fontSize_ = sizePoints;
    fontBold_ = bold;
}

double RecordingDevice::TextWidthPixels(const std::string& text) const {
    return 0.6 * fontSize_ * dpi / 72.0 * static_cast<double>(text.size());
}

double RecordingDevice::TextHeightPixels(const std::string&) const { return 1.15 * fontSize_ * dpi / 72.0; }

} // namespace tessaro
