#include "display/ui/PainterDevice.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <bit>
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

bool CPainterDevice::KeptTextWidth(const std::string& text, double& width, double& pixelSize) const {
    const auto it = measures_.widths.find(text);
    if (it == measures_.widths.end() || fontSize_ <= 0) return false;
    width = it->second;
    pixelSize = fontSize_ * DotsPerInchY() / 72;
    return true;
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

namespace {

// 32 bytes of pixels without ink.
bool BlankBytes(const void* pixels) {
    std::uint64_t a, b, c, d;
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    std::memcpy(&a, bytes, sizeof a);
    std::memcpy(&b, bytes + 8, sizeof b);
    std::memcpy(&c, bytes + 16, sizeof c);
    std::memcpy(&d, bytes + 24, sizeof d);
    return (a | b | c | d) == 0;
}

} // namespace

// Blends a kept text into a 32-bit opaque image with its start at pixel (x, y), in the
// colour of the table (entry 255 the colour itself), cut to the image.
void CImageDevice::BlendTurned(QImage& image, std::int32_t x, std::int32_t y, const TurnedText& t,
                               const std::array<quint32, 256>& table) {
    const quint32 colour = table[255];
    const long long width = image.width(), height = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* cov = t.coverage.data();
    for (const TurnedText::Run& run : t.runs) {
        const uchar* runCoverage = cov;
        cov += run.length;
        const long long py = static_cast<long long>(y) + run.y;
        if (py < 0 || py >= height) continue;
        auto* line = reinterpret_cast<quint32*>(bits + py * stride);
        const long long x0 = static_cast<long long>(x) + run.x;
        const long long from = std::max(0LL, -x0), to = std::min<long long>(run.length, width - x0);
        for (long long c = from; c < to; ++c) {
            quint32& d = line[x0 + c];
            d = BlendPixel(d, runCoverage[c], colour, table);
        }
    }
}

bool CImageDevice::KeepsTexts(const TextFont& font) {
    // The answer for the last font and colours asked about is at hand.
    if (lastKeep_.valid && lastKeep_.height == font.Height && lastKeep_.fore == ForeColor && lastKeep_.back == BackColor &&
        lastKeep_.face == font.FaceName)
        return lastKeep_.keeps;
    lastKeep_.valid = false;
    const bool keeps = ProbeTexts(font);
    lastKeep_ = {true, font.Height, ForeColor, BackColor, font.FaceName, keeps};
    return keeps;
}

bool CImageDevice::ProbeTexts(const TextFont& font) {
    std::string key(reinterpret_cast<const char*>(&font.Height), sizeof font.Height);
    key.append(reinterpret_cast<const char*>(&ForeColor), sizeof ForeColor);
    key.append(reinterpret_cast<const char*>(&BackColor), sizeof BackColor);
    key.append(font.FaceName.data(), strnlen(font.FaceName.data(), font.FaceName.size()));
    if (const auto it = fontKept_.find(key); it != fontKept_.end()) return it->second;
    if (fontKept_.size() >= 256) fontKept_.clear();
    // A probe text drawn by QPainter and blended from its kept coverage, in the device's
    // colours (over the back colour), must give the same pixels to the last bit; otherwise (another glyph format
    // such as subpixel antialiasing, gamma-corrected blending) the font's texts are drawn
    // by QPainter.
    TextFont upright = font;
    upright.Escapement = 0;
    const std::string probe = "0.8 Agj";
    TurnedText t;
    bool same = RenderTurned(probe, upright, t) && !t.runs.empty();
    if (same) {
        int left = 0, top = 0, right = 0, bottom = 0;
        for (const TurnedText::Run& r : t.runs) {
            left = std::min<int>(left, r.x);
            top = std::min<int>(top, r.y);
            right = std::max<int>(right, r.x + r.length);
            bottom = std::max<int>(bottom, r.y + 1);
        }
        const int x = 8 - left, y = 8 - top;
        QImage drawn = MakeImage(right - left + 16, bottom - top + 16, dpi_), blended = drawn;
        drawn.fill(ToQColor(BackColor));
        blended.fill(ToQColor(BackColor));
        double ascent = 0;
        const QFont& f = TextQFont(upright, ascent);
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.translate(x, y);
            p.setFont(f);
            p.setPen(ToQColor(ForeColor));
            p.drawText(QPointF(0, ascent), QString::fromStdString(probe));
        }
        std::array<quint32, 256> table;
        FillBlendTable(table, ToQColor(ForeColor).rgb());
        BlendTurned(blended, x, y, t, table);
        same = drawn == blended;
    }
    fontKept_.emplace(std::move(key), same);
    return same;
}

bool CImageDevice::RenderTurned(const std::string& text, const TextFont& font, TurnedText& turned) {
    double ascent = 0;
    const QFont& f = TextQFont(font, ascent);
    const QFontMetricsF& fm = TextMetrics();
    // A box that holds the turned text with room to spare: its line box with a margin of an
    // eighth of the line height and 2 pixels all round (overhangs, antialiasing), turned as
    // the text is turned. Ink that reaches the box's edge all the same is not kept. The
    // width is the one measured for the device's font when the text was placed, scaled to
    // this font's size (a 32nd more margin for the difference), or measured here.
    double width = 0, pixelSize = 0, margin = fm.height() / 8 + 2;
    if (font.Height < 0 && KeptTextWidth(text, width, pixelSize) && pixelSize > 0) {
        width *= -font.Height / pixelSize;
        margin += width / 32;
    } else {
        width = fm.horizontalAdvance(QString::fromStdString(text));
    }
    const QRectF box = QRectF(0, 0, width, fm.height()).adjusted(-margin, -margin, margin, margin);
    QTransform turn;
    if (font.Escapement != 0) turn.rotate(-font.Escapement / 10.0);
    const QRectF turnedBox = turn.mapRect(box);
    if (!(turnedBox.width() < kLargestKeptText - 4 && turnedBox.height() < kLargestKeptText - 4)) return false;
    const QRect bounds = turnedBox.toAlignedRect().adjusted(-1, -1, 1, 1);
    const int w = bounds.width(), h = bounds.height();
    // The turned box's corners in the scratch image: only the pixels of each row that
    // the box reaches (and one more either side) are read.
    std::array<QPointF, 4> corners = {turn.map(box.topLeft()), turn.map(box.topRight()),
                                      turn.map(box.bottomRight()), turn.map(box.bottomLeft())};
    for (QPointF& c : corners) c -= QPointF(bounds.left(), bounds.top());
    // Each row's pixels from the box's edges crossing it (one pixel more either side), for
    // the rows from rowFrom to rowTo (those that may hold ink).
    rowLow_.assign(static_cast<std::size_t>(h), 1e300);
    rowHigh_.assign(static_cast<std::size_t>(h), -1e300);
    auto rowSpans = [&](int rowFrom, int rowTo) {
        for (std::size_t k = 0; k < 4; ++k) {
            const QPointF& a = corners[k];
            const QPointF& b = corners[(k + 1) % 4];
            const double ya = std::min(a.y(), b.y()), yb = std::max(a.y(), b.y());
            const double slope = yb - ya > 1e-9 ? (b.x() - a.x()) / (b.y() - a.y()) : 0;
            const int r0 = std::max({0, rowFrom, static_cast<int>(std::floor(ya))});
            const int r1 = std::min({h - 1, rowTo, static_cast<int>(std::floor(yb))});
            for (int r = r0; r <= r1; ++r) {
                double x1 = a.x(), x2 = b.x();
                if (yb - ya > 1e-9) {
                    x1 = a.x() + (std::max<double>(r, ya) - a.y()) * slope;
                    x2 = a.x() + (std::min<double>(r + 1, yb) - a.y()) * slope;
                }
                const auto row = static_cast<std::size_t>(r);
                rowLow_[row] = std::min({rowLow_[row], x1, x2});
                rowHigh_[row] = std::max({rowHigh_[row], x1, x2});
            }
        }
    };
    auto rowSpan = [&](int r, int& from, int& to) {
        const double lo = rowLow_[static_cast<std::size_t>(r)], hi = rowHigh_[static_cast<std::size_t>(r)];
        if (lo > hi) {
            from = to = 0;
            return;
        }
        from = std::max(0, static_cast<int>(std::floor(lo)) - 1);
        to = std::min(w, static_cast<int>(std::ceil(hi)) + 1);
    };

    // Rendered in white on transparent, each pixel's alpha is the text's coverage (the
    // engine's blend over a transparent pixel keeps it exactly). The transform is set as the
    // device's is and the offset is whole pixels, so the glyphs fall as they would on the
    // image. Where the device sets the font's glyphs itself, their coverage is set straight
    // into bytes; otherwise QPainter draws into the scratch image.
    QTransform place;
    place.translate(-bounds.left(), -bounds.top());
    if (font.Escapement != 0) place.rotate(-font.Escapement / 10.0);
    if (CTextGlyphs* glyphs = GlyphsFor(font)) {
        if (coverage_.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
            coverage_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);  // kept clear
        QRect inked;
        if (glyphs->Cover(coverage_.data(), w, QRect(0, 0, w, h), place, text, inked)) {
            rowSpans(inked.top(), inked.bottom());
            const bool kept = ReadTurned(coverage_.data(), w, w, h, inked, bounds, rowSpan, turned);
            // All of it is cleared, ink beyond the rows' spans (never read) too.
            for (int r = inked.top(); r <= inked.bottom(); ++r)
                std::memset(coverage_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(w) + inked.left(), 0,
                            static_cast<std::size_t>(inked.width()));
            return kept;
        }
    }
    rowSpans(0, h - 1);
    if (scratch_.width() < w || scratch_.height() < h) {
        scratchPainter_.reset();
        const int side = std::min(kLargestKeptText, std::max({256, w, h, scratch_.width(), scratch_.height()}));
        scratch_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        scratch_.setDotsPerMeterX(image_.dotsPerMeterX());
        scratch_.setDotsPerMeterY(image_.dotsPerMeterY());
        scratch_.fill(0);
    }
    if (!scratchPainter_) {
        scratchPainter_ = std::make_unique<QPainter>();
        if (!scratchPainter_->begin(&scratch_)) {
            scratchPainter_.reset();
            return false;
        }
        scratchPainter_->setRenderHint(QPainter::Antialiasing, false);
        scratchPainter_->setRenderHint(QPainter::TextAntialiasing, true);
        scratchPainter_->setPen(QColor(255, 255, 255));
        scratchClip_ = QSize();
        scratchFontSerial_ = 0;
    }
    QPainter& p = *scratchPainter_;
    if (scratchClip_ != QSize(w, h)) {
        p.resetTransform();
        p.setClipRect(QRect(0, 0, w, h));
        scratchClip_ = QSize(w, h);
    }
    p.setTransform(place);
    if (scratchFontSerial_ != TextFontSerial()) {
        p.setFont(f);
        scratchFontSerial_ = TextFontSerial();
    }
    p.drawText(QPointF(0, ascent), QString::fromStdString(text));
    auto* bits = reinterpret_cast<quint32*>(const_cast<uchar*>(scratch_.constBits()));  // the painter's own, not shared
    return ReadTurned(bits, scratch_.bytesPerLine() / 4, w, h, QRect(0, 0, w, h), bounds, rowSpan, turned);
}

// Reads the coverage of a text rendered into the pixels (bytes of coverage, or premultiplied
// white pixels whose alpha is it) as runs along the rows, within each row's span; false when
// ink reaches the edge of what is read. Nothing outside ink (the pixels the text may have
// inked) is read. Pixels read are cleared behind, and the whole box when ink reaches the
// edge; bytes of coverage are left to the caller, who clears all of ink.
template <typename Pixel, typename Span>
bool CImageDevice::ReadTurned(Pixel* bits, qsizetype stride, int w, int h, const QRect& ink, const QRect& bounds,
                              const Span& rowSpan, TurnedText& turned) {
    bool edge = false;
    turned.runs.clear();
    turned.coverage.clear();
    for (int r = std::max(0, ink.top()); r < std::min(h, ink.bottom() + 1); ++r) {
        Pixel* line = bits + r * stride;
        int from = 0, to = 0;
        rowSpan(r, from, to);
        int c = std::max(from, ink.left());
        const int end = std::min(to, ink.right() + 1);
        while (c < end) {
            if constexpr (sizeof(Pixel) == 1 && std::endian::native == std::endian::little) {
                // Blank bytes eight at a time, up to the first inked one.
                while (c + 8 <= end) {
                    std::uint64_t word;
                    std::memcpy(&word, line + c, sizeof word);
                    if (word != 0) {
                        c += std::countr_zero(word) / 8;
                        break;
                    }
                    c += 8;
                }
                while (c < end && line[c] == 0) ++c;
                if (c >= end) break;
            } else {
                // Blank pixels 32 bytes at a time.
                constexpr int kBlank = static_cast<int>(32 / sizeof(Pixel));
                while (c + kBlank <= end && BlankBytes(line + c)) c += kBlank;
                if (c >= end) break;
                if (line[c] == 0) {
                    ++c;
                    continue;
                }
            }
            if (r == 0 || r == h - 1 || c == from) edge = true;
            TurnedText::Run run;
            run.x = static_cast<std::int16_t>(bounds.left() + c);
            run.y = static_cast<std::int16_t>(bounds.top() + r);
            const int start = c;
            while (c < end && line[c] != 0) ++c;
            const std::size_t at = turned.coverage.size();
            turned.coverage.resize(at + static_cast<std::size_t>(c - start));
            uchar* coverage = turned.coverage.data() + at;
            for (int k = start; k < c; ++k) {
                if constexpr (sizeof(Pixel) == 1)
                    *coverage++ = line[k];
                else
                    *coverage++ = static_cast<uchar>(qAlpha(line[k]));
            }
            if constexpr (sizeof(Pixel) > 1)
                std::memset(line + start, 0, static_cast<std::size_t>(c - start) * sizeof(Pixel));
            if (c == to) edge = true;
            run.length = static_cast<std::uint16_t>(c - start);
            turned.runs.push_back(run);
        }
    }
    // Ink at the edge of what was read may go on beyond it: the whole box is cleared and
    // the text is not kept.
    if constexpr (sizeof(Pixel) > 1)
        if (edge)
            for (int r = 0; r < h; ++r) std::memset(bits + r * stride, 0, static_cast<std::size_t>(w) * sizeof(Pixel));
    return !edge;
}

const CImageDevice::TurnedText* CImageDevice::Turned(const std::string& text, const TextFont& font) {
    // The key: height and escapement as their bytes, the face name with its ending zero,
    // then the text.
    key_.clear();
    key_.append(reinterpret_cast<const char*>(&font.Height), sizeof font.Height);
    key_.append(reinterpret_cast<const char*>(&font.Escapement), sizeof font.Escapement);
    key_.append(font.FaceName.data(), strnlen(font.FaceName.data(), font.FaceName.size()));
    key_.push_back('\0');
    key_.append(text);
    if (const auto it = turned_.find(key_); it != turned_.end()) return &it->second;
    // A text met for the first time is drawn and only noted (by its key's hash): rendering
    // it to be kept costs a little more than drawing it, so a view drawn once costs no more
    // than that, and the texts are kept when the view is drawn again.
    const std::size_t hash = std::hash<std::string>{}(key_);
    if (seen_.insert(hash).second) {
        if (seen_.size() > kSeenTexts) {
            seen_.clear();
            seen_.insert(hash);
        }
        return nullptr;
    }
    ++textRenders_;
    if (!RenderTurned(text, font, rendered_)) return nullptr;
    TurnedText t;
    t.runs.assign(rendered_.runs.begin(), rendered_.runs.end());
    t.coverage.assign(rendered_.coverage.begin(), rendered_.coverage.end());
    const std::size_t bytes = t.coverage.size() + t.runs.size() * sizeof(TurnedText::Run) + 2 * key_.size() + 96;
    if (textBytes_ + bytes > kTextCacheBytes) {
        turned_.clear();
        seen_.clear();
        textBytes_ = 0;
    }
    textBytes_ += bytes;
    return &turned_.emplace(key_, std::move(t)).first->second;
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
    // Only texts whose blend gives the painter's pixels in the colours at hand are kept or
    // set here (see KeepsTexts).
    if (image_.format() != QImage::Format_RGB32 || !KeepsTexts(font)) {
        CPainterDevice::PixelText(x, y, text, font);
        return;
    }
    const TurnedText* t = Turned(text, font);
    // The painter draws into the same pixels; an image shared with a copy is made the
    // device's own first (after the painter has let go of it).
    if (!image_.isDetached()) Flush();
    const quint32 colour = ToQColor(ForeColor).rgb();
    if (!blendValid_ || colour != blendColour_) {
        FillBlendTable(blendTable_, colour);
        blendColour_ = colour;
        blendValid_ = true;
    }
    if (!t) {
        QTransform world;
        world.translate(x, y);
        if (font.Escapement != 0) world.rotate(-font.Escapement / 10.0);
        CTextGlyphs* glyphs = GlyphsFor(font);
        if (glyphs && glyphs->Draw(image_.bits(), image_.bytesPerLine(), image_.rect(), world, text, blendTable_))
            Notify();
        else
            CPainterDevice::PixelText(x, y, text, font);
        return;
    }
    BlendTurned(image_, x, y, *t, blendTable_);
    Notify();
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
