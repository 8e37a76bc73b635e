#include "display/ui/PainterDevice.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "kernel/Checked.h"

namespace tessaro {

QColor ToQColor(std::int32_t rgb) {
    const auto v = static_cast<std::uint32_t>(rgb);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t FromQColor(const QColor& colour) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                     (static_cast<std::uint32_t>(colour.green()) << 8) |
                                     (static_cast<std::uint32_t>(colour.blue()) << 16));
}

namespace {

Qt::PenStyle ToPenStyle(std::int16_t drawStyle) {
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;  // 0 solid, 6 inside solid
    }
}

} // namespace

// ---- common part ------------------------------------------------------------------------------

CPainterDevice::CPainterDevice(QPaintDevice* target) : target_(target) {
    font_.setFamily(QStringLiteral("Arial"));
    fontFamily_ = "Arial";
    font_.setPointSizeF(9.75);
    fontSize_ = 9.75;
}

CPainterDevice::~CPainterDevice() = default;

void CPainterDevice::SetTarget(QPaintDevice* target) {
    Flush();
    target_ = target;
    measures_ = {};
    keptFonts_.clear();
    textFontValid_ = false;
}

QPainter& CPainterDevice::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>();
    if (!painter_->isActive()) {
        if (!painter_->begin(target_)) throw TessaroError(ErrorKind::Io, "The drawing device cannot be painted on");
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        Begun();
    }
    BeforeOutput();
    return *painter_;
}

bool CPainterDevice::Painting() const { return painter_ && painter_->isActive(); }

void CPainterDevice::Flush() {
    if (painter_ && painter_->isActive()) painter_->end();
}

double CPainterDevice::Width() const { return PixelWidth(); }
double CPainterDevice::Height() const { return PixelHeight(); }
double CPainterDevice::PixelWidth() const { return target_->width(); }
double CPainterDevice::PixelHeight() const { return target_->height(); }
double CPainterDevice::DotsPerInchX() const { return target_->logicalDpiX(); }
double CPainterDevice::DotsPerInchY() const { return target_->logicalDpiY(); }

QPen CPainterDevice::PenFromDevice(std::int32_t colour) const {
    QPen pen(ToQColor(colour));
    pen.setStyle(ToPenStyle(DrawStyle));
    // Widths in device pixels whatever the painter's transform.
    pen.setCosmetic(true);
    pen.setWidth(DrawWidth <= 1 ? 0 : DrawWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void CPainterDevice::Clear() {
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, target_->width(), target_->height()), ToQColor(BackColor));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ResetPrintPosition();
    Notify();
}

void CPainterDevice::Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) {
    CPolyline line;
    line.setDevice(*this, *this);
    line.LineType = lineType;
    line.PrintRequested = printing;
    for (const WorldPoint& p : points) line.Point(p.x, p.y);
    line.Draw();
}

void CPainterDevice::PixelPolyline(const std::vector<PixelPoint>& points) {
    QPainter& p = Painter();
    const bool invert = DrawMode == DrawModes::Invert && CanInvert();
    if (invert) p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(PenFromDevice(ForeColor));
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    p.drawPolyline(polygon);
    if (invert) p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Notify();
}

void CPainterDevice::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
    const int px1 = ToInt32(ToPixelX(x1)), py1 = ToInt32(ToPixelY(y1));
    const int px2 = ToInt32(ToPixelX(x2)), py2 = ToInt32(ToPixelY(y2));
    QPainter& p = Painter();
    const bool invert = DrawMode == DrawModes::Invert && CanInvert();
    if (invert) p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(PenFromDevice(colour));
    p.drawLine(px1, py1, px2, py2);
    if (invert) p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Notify();
}

void CPainterDevice::Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle,
                          std::int16_t code, bool printing) {
    CText t;
    t.setDevice(*this, *this);
    t.TextSize = sizePoints;
    t.TextString = text;
    t.Printing = printing;
    t.DrawTextAt(anchor, angle, code);
}

const QFont& CPainterDevice::TextQFont(const TextFont& font, double& ascent) {
    if (!textFontValid_ || font.Height != textHeight_ || std::strncmp(font.FaceName.data(), textFace_.c_str(), font.FaceName.size()) != 0) {
        const std::string face = font.Face();
        QFont f(QString::fromStdString(face));
        if (font.Height < 0) {
            f.setPixelSize(-font.Height);
        } else if (font.Height > 0) {
            // A cell height: the em size that gives it.
            f.setPixelSize(font.Height);
            const double cell = QFontMetricsF(f, target_).height();
            if (cell > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Height * font.Height / cell))));
        }
        textFont_ = f;
        ++textFontSerial_;
        textMetrics_ = std::make_unique<QFontMetricsF>(f, target_);
        textAscent_ = textMetrics_->ascent();
        textFace_ = face;
        textHeight_ = font.Height;
        textFontValid_ = true;
    }
    ascent = textAscent_;
    return textFont_;
}

void CPainterDevice::PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) {
    double ascent = 0;
    const QFont& f = TextQFont(font, ascent);
    QPainter& p = Painter();
    p.save();
    p.translate(x, y);
    if (font.Escapement != 0) p.rotate(-font.Escapement / 10.0);
    p.setFont(f);
    p.setPen(ToQColor(ForeColor));
    p.drawText(QPointF(0, ascent), QString::fromStdString(text));
    p.restore();
    Notify();
}

void CPainterDevice::PrintLine(const std::string& text) {
    const QFontMetricsF& fm = Metrics();
    if (printY_ > 0 && printY_ + fm.height() > PixelHeight()) PageOverflow();
    QPainter& p = Painter();
    p.setFont(font_);
    p.setPen(ToQColor(ForeColor));
    p.drawText(QPointF(0, printY_ + fm.ascent()), QString::fromStdString(text));
    printY_ += fm.height();
    Notify();
}

void CPainterDevice::SetFont(const std::string& name, double sizePoints, bool bold) {
    if (measures_.metrics && sizePoints == fontSize_ && bold == font_.bold() && name == fontFamily_) return;
    // The measures of the font left are kept, and those of a font taken again come back
    // (texts switch between the text font and the one TextScaleFactor measures with).
    if (measures_.metrics) {
        keptFonts_.insert(keptFonts_.begin(), KeptFont{font_, fontFamily_, fontSize_, std::exchange(measures_, {})});
        if (keptFonts_.size() > 4) keptFonts_.pop_back();
    }
    for (auto it = keptFonts_.begin(); it != keptFonts_.end(); ++it) {
        if (it->size == sizePoints && it->font.bold() == bold && it->family == name) {
            font_ = it->font;
            fontFamily_ = it->family;
            fontSize_ = it->size;
            measures_ = std::move(it->measures);
            keptFonts_.erase(it);
            return;
        }
    }
    font_ = QFont(QString::fromStdString(name));
    fontFamily_ = name;
    if (sizePoints > 0) font_.setPointSizeF(sizePoints);
    font_.setBold(bold);
    fontSize_ = sizePoints;
    measures_ = {};
}

const QFontMetricsF& CPainterDevice::Metrics() const {
    if (!measures_.metrics) measures_.metrics = std::make_unique<QFontMetricsF>(font_, target_);
    return *measures_.metrics;
}

std::string CPainterDevice::FontName() const {
    if (measures_.name.empty()) measures_.name = QFontInfo(font_).family().toStdString();
    return measures_.name;
}

// A text's width is the sum of its glyphs' advances, each with its kerning with the next
// glyph: for a text of printable ASCII, the advance of each character followed by the
// next (the width of the pair less that of the second alone) and the width of the last.
// The pairs are measured once; where that does not give the measured widths of the sample
// texts (a font whose layout goes by more than pairs, with ligatures for one), each text is
// measured whole.
struct CPainterDevice::PairWidths {
    int state = 0;  // 0 not yet checked, 1 pairs give the widths, -1 they do not
    static constexpr std::int32_t kUnknown = INT32_MIN, kNone = INT32_MIN + 1;
    std::array<std::int32_t, 95> singles;  // 64ths of a pixel
    std::array<std::int32_t, 95 * 95> pairs;
    PairWidths() {
        singles.fill(kUnknown);
        pairs.fill(kUnknown);
    }
    static std::int32_t Fixed(double width) {
        const double w = width * 64;
        return std::abs(w) < 1e9 && w == std::floor(w) ? static_cast<std::int32_t>(w) : kNone;
    }
    std::int32_t Single(const QFontMetricsF& metrics, char c) {
        std::int32_t& w = singles[static_cast<std::size_t>(c - 0x20)];
        if (w == kUnknown) w = Fixed(metrics.horizontalAdvance(QString(QLatin1Char(c))));
        return w;
    }
    std::int32_t Pair(const QFontMetricsF& metrics, char a, char b) {
        std::int32_t& w = pairs[static_cast<std::size_t>((a - 0x20) * 95 + (b - 0x20))];
        if (w == kUnknown) {
            const char text[2] = {a, b};
            const std::int32_t both = Fixed(metrics.horizontalAdvance(QString::fromLatin1(text, 2)));
            const std::int32_t second = Single(metrics, b);
            w = both == kNone || second == kNone ? kNone : both - second;
        }
        return w;
    }
    // The text's width, false where the pairs do not give it.
    bool Width(const QFontMetricsF& metrics, const std::string& text, double& width) {
        if (text.empty()) {
            width = 0;
            return true;
        }
        std::int64_t sum = 0;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const std::int32_t w = Pair(metrics, text[i], text[i + 1]);
            if (w == kNone) return false;
            sum += w;
        }
        const std::int32_t last = Single(metrics, text.back());
        if (last == kNone) return false;
        width = static_cast<double>(sum + last) / 64;
        return true;
    }
};

double CPainterDevice::TextWidthPixels(const std::string& text) const {
    // Measured once per text while the font stays: a redraw measures the same texts again.
    auto& widths = measures_.widths;
    if (const auto it = widths.find(text); it != widths.end()) return it->second;
    if (widths.size() >= 16384) widths.clear();
    const QFontMetricsF& metrics = Metrics();
    if (!measures_.pairWidths) measures_.pairWidths = std::make_shared<PairWidths>();
    PairWidths& pairs = *measures_.pairWidths;
    if (pairs.state == 0) {
        pairs.state = 1;
        for (const char* sample : kPairSamples) {
            double w = 0;
            if (!pairs.Width(metrics, sample, w) || w != metrics.horizontalAdvance(QString::fromLatin1(sample))) {
                pairs.state = -1;
                break;
            }
        }
    }
    double w = 0;
    if (pairs.state < 0 || !PlainAscii(text) || !pairs.Width(metrics, text, w))
        w = metrics.horizontalAdvance(QString::fromStdString(text));
    widths.emplace(text, w);
    return w;
}

double CPainterDevice::TextHeightPixels(const std::string&) const {
    // Asked for every text placed: kept while the font stays.
    if (measures_.height < 0) measures_.height = Metrics().height();
    return measures_.height;
}

// ---- image -----------------------------------------------------------------------------------

namespace {

// A one-pixel solid segment into a 32-bit image, drawn as the device's line operation
// draws it: from the pixel of a up to, but not including, the pixel of b (the next
// segment of a polyline starts there), nothing when a and b are the same pixel. Along
// the longer axis every pixel step gets the pixel nearest the ideal line (halves
// upwards). Only the steps that fall on the image are visited, so a line that runs far
// beyond it costs no more than one across it and sets the same pixels it would if the
// image were larger.
void SolidLine(QImage& image, const PixelPoint& a, const PixelPoint& b, QRgb colour) {
    const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    const bool alongX = adx >= ady;
    // Major axis m from m0 in steps of s (+1 or -1) for n steps; minor axis from n0 with
    // the signed rise d over the run r.
    const long long m0 = alongX ? a.x : a.y, n0 = alongX ? a.y : a.x;
    const long long r = alongX ? adx : ady, d = alongX ? dy : dx;
    const int s = (alongX ? dx : dy) > 0 ? 1 : -1;
    const long long majorSize = alongX ? image.width() : image.height();
    const long long minorSize = alongX ? image.height() : image.width();
    // Steps k = 0 .. r - 1 whose major coordinate m0 + s*k lies in [0, majorSize).
    long long kFirst = s > 0 ? -m0 : m0 - (majorSize - 1);
    long long kLast = s > 0 ? (majorSize - 1) - m0 : m0;
    kFirst = std::max(kFirst, 0LL);
    kLast = std::min(kLast, r - 1);
    if (kFirst > kLast) return;
    // n0 + round(k * d / r), halves upwards: floor((2kd + r) / 2r). The quotient and
    // remainder at the first visited step need more than 64 bits for lines far beyond
    // the image; from there on they step exactly in 64 bits.
    const long long den = 2 * r, step = 2 * d;
    const __int128 num = static_cast<__int128>(2 * kFirst) * d + r;
    __int128 q0 = num / den, rem0 = num % den;
    if (rem0 < 0) {
        --q0;
        rem0 += den;
    }
    long long q = static_cast<long long>(q0), rem = static_cast<long long>(rem0);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (long long k = kFirst; k <= kLast; ++k) {
        const long long n = n0 + q;
        if (n >= 0 && n < minorSize) {
            const long long m = m0 + s * k;
            const long long x = alongX ? m : n, y = alongX ? n : m;
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
        }
        rem += step;  // |step| <= den: at most one carry either way
        if (rem >= den) {
            rem -= den;
            ++q;
        } else if (rem < 0) {
            rem += den;
            --q;
        }
    }
}

QImage MakeImage(int width, int height, double dpi) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace

CImageDevice::CImageDevice(int width, int height, double dpi)
    : CPainterDevice(nullptr), image_(MakeImage(width, height, dpi)), dpi_(dpi) {
    SetTarget(&image_);
    image_.fill(ToQColor(BackColor));
    ResetScaleToPixels();
}

CImageDevice::~CImageDevice() { Flush(); }

const QImage& CImageDevice::Image() {
    Flush();
    return image_;
}

void CImageDevice::PixelPolyline(const std::vector<PixelPoint>& points) {
    const bool thinSolid = (DrawStyle == DrawStyles::Solid || DrawStyle == 6) && DrawWidth <= 1 &&
                           DrawMode == DrawModes::CopyPen && image_.depth() == 32;
    if (!thinSolid) {
        CPainterDevice::PixelPolyline(points);
        return;
    }
    // The painter draws into the same pixels; an image shared with a copy is made the
    // device's own first (after the painter has let go of it).
    if (!image_.isDetached()) Flush();
    const QRgb colour = ToQColor(ForeColor).rgb();
    for (std::size_t i = 1; i < points.size(); ++i) SolidLine(image_, points[i - 1], points[i], colour);
    Notify();
}

bool CImageDevice::BlendsTexts(const TextFont& font) {
    // The answer for the last font and colours asked about is at hand.
    if (lastBlend_.valid && lastBlend_.height == font.Height && lastBlend_.fore == ForeColor &&
        lastBlend_.back == BackColor && lastBlend_.face == font.FaceName)
        return lastBlend_.blends;
    lastBlend_.valid = false;
    const bool blends = ProbeBlend(font);
    lastBlend_ = {true, font.Height, ForeColor, BackColor, font.FaceName, blends};
    return blends;
}

bool CImageDevice::ProbeBlend(const TextFont& font) {
    std::string key(reinterpret_cast<const char*>(&font.Height), sizeof font.Height);
    key.append(reinterpret_cast<const char*>(&ForeColor), sizeof ForeColor);
    key.append(reinterpret_cast<const char*>(&BackColor), sizeof BackColor);
    key.append(font.FaceName.data(), strnlen(font.FaceName.data(), font.FaceName.size()));
    if (const auto it = fontBlends_.find(key); it != fontBlends_.end()) return it->second;
    if (fontBlends_.size() >= 256) fontBlends_.clear();
    // A probe text drawn by QPainter and set here glyph by glyph, in the device's colours
    // over the back colour, must give the same pixels to the last bit; otherwise (another
    // glyph format such as subpixel antialiasing, gamma-corrected blending) the font's
    // texts are drawn by QPainter.
    bool same = false;
    if (CTextGlyphs* glyphs = GlyphsFor(font)) {
        double ascent = 0;
        const QFont& f = TextQFont(font, ascent);
        const std::string probe = "0.8 Agj";
        const QFontMetricsF& fm = TextMetrics();
        const int margin = static_cast<int>(std::ceil(fm.height() / 2)) + 4;
        const QPoint at(margin, margin);
        const int width = static_cast<int>(std::ceil(fm.horizontalAdvance(QString::fromStdString(probe))));
        QImage drawn = MakeImage(width + 2 * margin, static_cast<int>(std::ceil(fm.height())) + 2 * margin, dpi_);
        drawn.fill(ToQColor(BackColor));
        QImage blended = drawn.copy();
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.translate(at);
            p.setFont(f);
            p.setPen(ToQColor(ForeColor));
            p.drawText(QPointF(0, ascent), QString::fromStdString(probe));
        }
        std::array<quint32, 256> table;
        FillBlendTable(table, ToQColor(ForeColor).rgb());
        QTransform world;
        world.translate(at.x(), at.y());
        same = glyphs->Draw(blended.bits(), blended.bytesPerLine(), blended.rect(), world, probe, table) &&
               drawn == blended;
    }
    fontBlends_.emplace(std::move(key), same);
    return same;
}

CTextGlyphs* CImageDevice::GlyphsFor(const TextFont& font) {
    double ascent = 0;
    const QFont& f = TextQFont(font, ascent);
    if (glyphFontSerial_ != TextFontSerial()) {
        if (!glyphs_) glyphs_ = std::make_unique<CTextGlyphs>();
        glyphFont_ = glyphs_->SetFont(f, ascent);
        glyphFontSerial_ = TextFontSerial();
    }
    return glyphFont_ ? glyphs_.get() : nullptr;
}

void CImageDevice::PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) {
    // Only the glyphs of fonts whose blend gives the painter's pixels in the colours at hand
    // are set here (see BlendsTexts).
    CTextGlyphs* glyphs = image_.format() == QImage::Format_RGB32 && BlendsTexts(font) ? GlyphsFor(font) : nullptr;
    if (glyphs) {
        // The painter draws into the same pixels; an image shared with a copy is made the
        // device's own first (after the painter has let go of it).
        if (!image_.isDetached()) Flush();
        const quint32 colour = ToQColor(ForeColor).rgb();
        if (!blendValid_ || colour != blendColour_) {
            FillBlendTable(blendTable_, colour);
            blendColour_ = colour;
            blendValid_ = true;
        }
        QTransform world;
        world.translate(x, y);
        if (font.Escapement != 0) world.rotate(-font.Escapement / 10.0);
        if (glyphs->Draw(image_.bits(), image_.bytesPerLine(), image_.rect(), world, text, blendTable_)) {
            Notify();
            return;
        }
    }
    CPainterDevice::PixelText(x, y, text, font);
}

void CImageDevice::Resize(int width, int height) {
    Flush();
    QImage old = std::move(image_);
    image_ = MakeImage(width, height, dpi_);
    SetTarget(&image_);
    image_.fill(ToQColor(BackColor));
    // What was drawn stays at the top left until the owner draws again.
    if (!old.isNull()) {
        QPainter keep(&image_);
        keep.drawImage(0, 0, old);
    }
    if (ScaleMode() != ScaleModes::User) setScaleMode(ScaleMode());
}

// ---- printer ---------------------------------------------------------------------------------

CPrinterDevice::CPrinterDevice(std::shared_ptr<QPrinter> printer)
    : CPainterDevice(printer.get()), printer_(std::move(printer)) {
    if (!printer_) throw TessaroError(ErrorKind::AbsentObject, "No printer");
    ResetScaleToPixels();
}

CPrinterDevice::~CPrinterDevice() { EndDoc(); }

double CPrinterDevice::Width() const { return printer_->paperRect(QPrinter::DevicePixel).width(); }
double CPrinterDevice::Height() const { return printer_->paperRect(QPrinter::DevicePixel).height(); }

void CPrinterDevice::Begun() {
    pages_ = 1;  // beginning to paint started the document and its first page
    pagePending_ = false;
}

void CPrinterDevice::BeforeOutput() {
    if (pagePending_) {
        printer_->newPage();
        ++pages_;
        pagePending_ = false;
    }
}

void CPrinterDevice::NewPage() {
    // Only a page that was begun ends; nothing is drawn on a page until output comes.
    if (Painting()) pagePending_ = true;
    ResetPrintPosition();
}

void CPrinterDevice::PageOverflow() { NewPage(); }

void CPrinterDevice::EndDoc() {
    Flush();
    pagePending_ = false;
    ResetPrintPosition();
}

} // namespace tessaro
