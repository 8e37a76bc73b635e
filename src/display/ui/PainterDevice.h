#pragma once
// Drawing devices that paint with QPainter: the common part over any QPaintDevice, an
// image device (also the backing store of the item window's graphics box, see
// GraphicsBox.h) and a printer device (system printers and PDF files).
//
// Lines take their pens from the line types (CPolyline), texts are placed by their
// position codes (CText) and drawn with QFont at the asked angle. Colours are RGB values
// with red in the low byte.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QColor>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/DrawingDevice.h"
#include "display/Polyline.h"
#include "display/Text.h"
#include "display/ui/TextGlyphs.h"

namespace tessaro {

// An RGB value (red in the low byte) as a QColor, and back.
QColor ToQColor(std::int32_t rgb);
std::int32_t FromQColor(const QColor& colour);

class CPainterDevice : public DrawingDevice, public PixelPolylineOutput, public PixelTextOutput {
public:
    ~CPainterDevice() override;

    // Colour of Clear (white unless set; the graphics box takes the display's back colour).
    std::int32_t BackColor = 0xFFFFFF;
    // Called after every output operation (the graphics box repaints itself).
    std::function<void()> Changed;

    double Width() const override;
    double Height() const override;
    double PixelWidth() const override;
    double PixelHeight() const override;
    double DotsPerInchX() const override;
    double DotsPerInchY() const override;

    void Clear() override;
    void Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) override;
    void Line(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle, std::int16_t code,
              bool printing) override;
    void PrintLine(const std::string& text) override;

    void SetFont(const std::string& name, double sizePoints, bool bold) override;
    std::string FontName() const override;
    double FontSize() const override { return fontSize_; }

    void PixelPolyline(const std::vector<PixelPoint>& points) override;
    void PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) override;

    // Ends the painting in progress, so that what was drawn can be read or shown. The
    // next output starts painting again.
    void Flush();

protected:
    explicit CPainterDevice(QPaintDevice* target);
    // The device painted on (it must outlive the painting; see Flush).
    QPaintDevice* Target() const { return target_; }
    void SetTarget(QPaintDevice* target);
    // The painter, begun on the target (and on a new page when one is pending).
    QPainter& Painter();
    // Called when painting begins on the target, and before every output.
    virtual void Begun() {}
    virtual void BeforeOutput() {}
    bool Painting() const;
    // The inverting drawing mode is available (raster targets).
    virtual bool CanInvert() const { return true; }
    // Starting a new page when printed lines run off the bottom (printers).
    virtual void PageOverflow() {}

    double TextWidthPixels(const std::string& text) const override;
    double TextHeightPixels(const std::string& text) const override;

    // The Qt font of a text's font record on the target, its ascent and its metrics
    // (kept while texts ask for the same one).
    const QFont& TextQFont(const TextFont& font, double& ascent);
    const QFontMetricsF& TextMetrics() const { return *textMetrics_; }
    // Changes whenever the text font does (never 0).
    std::uint64_t TextFontSerial() const { return textFontSerial_; }
    void ResetPrintPosition() { printY_ = 0; }
    void Notify() { if (Changed) Changed(); }

private:
    QPen PenFromDevice(std::int32_t colour) const;

    QPaintDevice* target_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    std::string fontFamily_;  // the family font_ was made with
    double fontSize_ = 0;
    struct PairWidths;
    // What is measured of a font on the target, kept while the font and the target stay.
    struct FontMeasures {
        std::unique_ptr<QFontMetricsF> metrics;
        double height = -1;  // its height, once asked (-1 before)
        // Widths of characters and of pairs of them (see TextWidthPixels).
        std::shared_ptr<PairWidths> pairWidths;
        std::unordered_map<std::string, double> widths;  // of texts
        std::string name;  // the face name the font resolves to
    };
    mutable FontMeasures measures_;  // of font_
    // The last fonts set before font_ and their measures (the latest first).
    struct KeptFont {
        QFont font;
        std::string family;
        double size = 0;
        FontMeasures measures;
    };
    std::vector<KeptFont> keptFonts_;
    // The font of the last text and its ascent, kept while texts ask for the same one.
    QFont textFont_;
    std::unique_ptr<QFontMetricsF> textMetrics_;  // of textFont_ on the target
    std::uint64_t textFontSerial_ = 1;
    double textAscent_ = 0;
    std::string textFace_;
    std::int32_t textHeight_ = 0;
    bool textFontValid_ = false;
    const QFontMetricsF& Metrics() const;
    double printY_ = 0;  // pixel line of the next printed line
};

// A device over an image of its own.
class CImageDevice : public CPainterDevice {
public:
    // An image of width by height pixels at dpi dots per inch, cleared to BackColor.
    CImageDevice(int width, int height, double dpi = 96);
    ~CImageDevice() override;

    // The image as drawn so far (ends the painting in progress).
    const QImage& Image();

    // Thin solid lines are set straight into the image's pixels (QPainter's line
    // drawing is several times slower); other pens go through QPainter.
    void PixelPolyline(const std::vector<PixelPoint>& points) override;
    // Texts are set into the image glyph by glyph as QPainter's raster engine sets them, each
    // glyph turned and rendered once for each font, turn and quarter-pixel place and kept
    // (see CTextGlyphs): every draw of a text, the first or a later one, gives the pixels
    // QPainter's text drawing gives. Where setting the glyphs here does not give them (a font
    // the probes refuse, a text beyond plain ASCII, colours the engine blends otherwise),
    // QPainter draws the text.
    void PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) override;
    // Glyphs turned and rendered here (not by QPainter) since the device was made.
    std::size_t GlyphRenders() const { return glyphs_ ? glyphs_->GlyphRenders() : 0; }
    // A new size: the image is made anew in BackColor with the old picture at its top
    // left; a pixel or inch scale follows it, a user scale is kept.
    void Resize(int width, int height);

private:
    // Whether the font's glyphs, set here, give the pixels QPainter gives in the device's
    // colours: a probe text drawn both ways over the back colour (ProbeBlend; checked once
    // for each font and pair of colours).
    bool BlendsTexts(const TextFont& font);
    bool ProbeBlend(const TextFont& font);
    // What sets the font's glyphs here (see CTextGlyphs), or nothing where they are left to
    // QPainter.
    CTextGlyphs* GlyphsFor(const TextFont& font);

    QImage image_;
    double dpi_;
    std::unordered_map<std::string, bool> fontBlends_;  // see BlendsTexts
    struct LastBlend {
        bool valid = false;
        std::int32_t height = 0, fore = 0, back = 0;
        std::array<char, 32> face{};
        bool blends = false;
    } lastBlend_;
    std::unique_ptr<CTextGlyphs> glyphs_;
    std::uint64_t glyphFontSerial_ = 0;  // the text font glyphs_ has
    bool glyphFont_ = false;             // its texts are drawn by glyphs_
    // The blend of the text colour by each coverage.
    quint32 blendColour_ = 0;
    bool blendValid_ = false;
    std::array<quint32, 256> blendTable_{};
};

// A device over a printer. Painting starts the document; NewPage ends the current page
// (the next output starts a new one, so a document never ends with an empty page) and
// EndDoc finishes the document.
class CPrinterDevice : public CPainterDevice {
public:
    explicit CPrinterDevice(std::shared_ptr<QPrinter> printer);
    ~CPrinterDevice() override;

    // The paper's size in device pixels; the drawable area is the printable one.
    double Width() const override;
    double Height() const override;

    void NewPage() override;
    void EndDoc() override;

    QPrinter& Printer() { return *printer_; }
    // Pages begun in the current or last document.
    int PageCount() const { return pages_; }

protected:
    void Begun() override;
    void BeforeOutput() override;
    bool CanInvert() const override { return false; }
    void PageOverflow() override;

private:
    std::shared_ptr<QPrinter> printer_;
    bool pagePending_ = false;
    int pages_ = 0;
};

} // namespace tessaro
