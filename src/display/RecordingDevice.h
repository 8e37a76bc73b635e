#pragma once
// A drawing device that draws nothing and records what it was given, in world
// coordinates of the scale in force at the time. Tests of every drawing use it; it
// measures text with a fixed model of an "Arial" font (a character is 0.6 of the size
// wide, a line 1.15 of the size high).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/DrawingDevice.h"

namespace tessaro {

struct RecordedPolyline {
    std::vector<WorldPoint> points;
    std::int16_t lineType = 0;
    bool printing = false;
};

struct RecordedText {
    C3DPoint anchor;
    std::string text;
    float size = 0;
    double angle = 0;
    std::int16_t code = 0;
    bool printing = false;
};

struct RecordedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t colour = 0;
    std::int16_t drawMode = 0;
    std::int16_t drawStyle = 0;
};

class RecordingDevice : public DrawingDevice {
public:
    // A drawable area of pixelWidth by pixelHeight pixels at dpi dots per inch; the
    // outer size is the same as the drawable one until set otherwise.
    RecordingDevice(double pixelWidth = 800, double pixelHeight = 600, double dpi = 96);

    double outerWidth;
    double outerHeight;
    double pixelWidth;
    double pixelHeight;
    double dpi;

    // What was drawn, in order of kind.
    int clears = 0;
    std::vector<RecordedPolyline> polylines;
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<std::string> printedLines;
    int newPages = 0;
    int endDocs = 0;

    // Forgets everything recorded (not the scale or the font).
    void Forget();

    // The rectangle that the recorded polylines and texts cover, in world units of the
    // current scale; nothing when nothing was recorded. A text counts as a square about
    // its anchor reaching as far as the text is long, whatever its turn and position.
    std::optional<WorldRect> DrawnExtents() const;

    double Width() const override { return outerWidth; }
    double Height() const override { return outerHeight; }
    double PixelWidth() const override { return pixelWidth; }
    double PixelHeight() const override { return pixelHeight; }
    double DotsPerInchX() const override { return dpi; }
    double DotsPerInchY() const override { return dpi; }

    void Clear() override;
    void Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) override;
    void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle, std::int16_t code,
              bool printing) override;
    void PrintLine(const std::string& text) override;
    void NewPage() override { ++newPages; }
    void EndDoc() override { ++endDocs; }

    void SetFont(const std::string& name, double sizePoints, bool bold) override;
    std::string FontName() const override { return fontName_; }
    double FontSize() const override { return fontSize_; }
    bool FontBold() const { return fontBold_; }

protected:
    double TextWidthPixels(const std::string& text) const override;
    double TextHeightPixels(const std::string& text) const override;

private:
    std::string fontName_ = "Arial";
    double fontSize_ = 9.75;
    bool fontBold_ = false;
};

} // namespace tessaro
