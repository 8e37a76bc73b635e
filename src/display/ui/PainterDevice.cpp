#include "display/ui/PainterDevice.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>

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
    font_.setPointSizeF(9.75);
    fontSize_ = 9.75;
}

CPainterDevice::~CPainterDevice() = default;

void CPainterDevice::SetTarget(QPaintDevice* target) {
    Flush();
    target_ = target;
    metrics_.reset();
    widths_.clear();
    fontName_.clear();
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

void CPainterDevice::PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) {
    const std::string face = font.Face();
    if (!textFontValid_ || face != textFace_ || font.Height != textHeight_) {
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
        textAscent_ = QFontMetricsF(f, target_).ascent();
        textFace_ = face;
        textHeight_ = font.Height;
        textFontValid_ = true;
    }
    QPainter& p = Painter();
    p.save();
    p.translate(x, y);
    if (font.Escapement != 0) p.rotate(-font.Escapement / 10.0);
    p.setFont(textFont_);
    p.setPen(ToQColor(ForeColor));
    p.drawText(QPointF(0, textAscent_), QString::fromStdString(text));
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
    if (metrics_ && sizePoints == fontSize_ && bold == font_.bold() && name == font_.family().toStdString()) return;
    font_ = QFont(QString::fromStdString(name));
    if (sizePoints > 0) font_.setPointSizeF(sizePoints);
    font_.setBold(bold);
    fontSize_ = sizePoints;
    metrics_.reset();
    widths_.clear();
    fontName_.clear();
}

const QFontMetricsF& CPainterDevice::Metrics() const {
    if (!metrics_) metrics_ = std::make_unique<QFontMetricsF>(font_, target_);
    return *metrics_;
}

std::string CPainterDevice::FontName() const {
    if (fontName_.empty()) fontName_ = QFontInfo(font_).family().toStdString();
    return fontName_;
}

double CPainterDevice::TextWidthPixels(const std::string& text) const {
    // Measured once per text while the font stays: a redraw measures the same texts again.
    if (const auto it = widths_.find(text); it != widths_.end()) return it->second;
    if (widths_.size() >= 4096) widths_.clear();
    const double w = Metrics().horizontalAdvance(QString::fromStdString(text));
    widths_.emplace(text, w);
    return w;
}

double CPainterDevice::TextHeightPixels(const std::string&) const { return Metrics().height(); }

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
