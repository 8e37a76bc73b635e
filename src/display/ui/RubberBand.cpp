/*
 * RubberBandOverlay is a transparent child widget laid over a host widget, drawing its own list of
 * lines in difference mode above whatever the host shows. RubberBandDevice wraps another
 * DrawingDevice and forwards output to it, except lines drawn in the invert mode, which become
 * toggles on the overlay: drawing the same line a second time removes it. The device copies its
 * scale from the wrapped device before each line, so world coordinates map to the host's pixels.
 * The free functions turn pointer codes, pixel positions and Qt mouse buttons into the device's
 * terms.
 */
#include "display/ui/RubberBand.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "display/MouseModes.h"
#include "settings/ui/WidgetEntry.h"

namespace tessaro {

namespace {

// Points count as equal within 0.01 pixel on each axis, so a line mapped twice from the same world
// coordinates still matches despite rounding.
bool Near(const QPointF& a, const QPointF& b) { return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01; }

// Direction does not matter: (0,0)-(5,5) matches (5,5)-(0,0).
bool SameLine(const QLineF& a, const QLineF& b) {
    return (Near(a.p1(), b.p1()) && Near(a.p2(), b.p2())) || (Near(a.p1(), b.p2()) && Near(a.p2(), b.p1()));
}

} // namespace

// The overlay takes no mouse events, focus or background, so the host underneath still gets input
// and shows through. The event filter keeps it sized to the host.
RubberBandOverlay::RubberBandOverlay(QWidget* host) : QWidget(host) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    if (host) {
        setGeometry(host->rect());
        host->installEventFilter(this);
    }
    raise();
    show();
}

// Only the first matching line is removed. This mirrors an inverted line that is drawn again and
// so restores what lay under it.
void RubberBandOverlay::ToggleLine(const QLineF& pixels, const QColor& colour, Qt::PenStyle style) {
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        if (SameLine(it->line, pixels)) {
            lines_.erase(it);
            update();
            return;
        }
    }
    lines_.push_back({pixels, colour, style});
    update();
}

void RubberBandOverlay::Clear() {
    // Returning early when there are no lines avoids an unneeded repaint.
    if (lines_.empty()) return;
    lines_.clear();
    update();
}

// When the host is resized or shown, the overlay is refitted and raised above any siblings added
// since. The base result is returned, so the event still reaches the host.
bool RubberBandOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void RubberBandOverlay::paintEvent(QPaintEvent*) {
    if (lines_.empty()) return;
    QPainter p(this);
    // White in difference mode inverts what lies under the line.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const BandLine& l : lines_) {
        // Zero-length lines are skipped.
        if (l.line.p1() == l.line.p2()) continue;
        QPen pen(Qt::white, 1, l.style);
        // A cosmetic pen stays one pixel wide whatever the painter's transform.
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(l.line);
    }
}

// The wrapped device's drawing state is copied so that callers read the same values through this
// device.
RubberBandDevice::RubberBandDevice(std::shared_ptr<DrawingDevice> device, RubberBandOverlay* overlay)
    : device_(std::move(device)), overlay_(overlay) {
    DrawMode = device_->DrawMode;
    DrawStyle = device_->DrawStyle;
    DrawWidth = device_->DrawWidth;
    ForeColor = device_->ForeColor;
    ToolTipText = device_->ToolTipText;
    MousePointer = device_->MousePointer;
    SyncScale();
}

void RubberBandDevice::SyncScale() {
    const DrawingDevice& d = *device_;
    // A zero scale width or height would give no usable scale, so the last one is kept. Otherwise
    // the corners run from (left, top) to (left + width, top + height).
    if (d.ScaleWidth() == 0 || d.ScaleHeight() == 0) return;
    SetScaleCorners(d.ScaleLeft(), d.ScaleTop(), d.ScaleLeft() + d.ScaleWidth(), d.ScaleTop() + d.ScaleHeight());
}

void RubberBandDevice::Clear() {
    device_->Clear();
    if (overlay_) overlay_->Clear();
}

void RubberBandDevice::Polyline(const std::vector<WorldPoint>& points, std::int16_t lineType, bool printing) {
    device_->Polyline(points, lineType, printing);
}

void RubberBandDevice::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
    // The scale is synced first, because the wrapped device's scale may have changed since the
    // last line.
    SyncScale();
    // Invert-mode lines never reach the wrapped device. With no overlay they are dropped.
    if (DrawMode == DrawModes::Invert) {
        if (!overlay_) return;
        const QLineF pixels(device_->ToPixelX(x1), device_->ToPixelY(y1), device_->ToPixelX(x2),
                            device_->ToPixelY(y2));
        overlay_->ToggleLine(pixels, ColourFromValue(colour),
                             DrawStyle == DrawStyles::Dotted ? Qt::DotLine : Qt::SolidLine);
        return;
    }
    DrawingDevice& d = *device_;
    // Other lines are drawn by the wrapped device in this device's mode, style and width, and then
    // its own settings are restored.
    const std::int16_t mode = d.DrawMode, style = d.DrawStyle, width = d.DrawWidth;
    d.DrawMode = DrawMode;
    d.DrawStyle = DrawStyle;
    d.DrawWidth = DrawWidth;
    d.Line(x1, y1, x2, y2, colour);
    d.DrawMode = mode;
    d.DrawStyle = style;
    d.DrawWidth = width;
}

void RubberBandDevice::Text(const C3DPoint& anchor, const std::string& text, float sizePoints, double angle,
                            std::int16_t code, bool printing) {
    device_->Text(anchor, text, sizePoints, angle, code, printing);
}

void RubberBandDevice::SetFont(const std::string& name, double sizePoints, bool bold) {
    device_->SetFont(name, sizePoints, bold);
}

double RubberBandDevice::TextWidthPixels(const std::string& text) const {
    // The width is converted to pixels through the wrapped device. The absolute value covers
    // scales whose axis runs backwards, which give negative pixels per unit.
    return std::abs(device_->TextWidth(text) * device_->PixelsPerUnitX());
}

double RubberBandDevice::TextHeightPixels(const std::string& text) const {
    return std::abs(device_->TextHeight(text) * device_->PixelsPerUnitY());
}

Qt::CursorShape CursorForPointer(std::int16_t mousePointer) {
    switch (mousePointer) {
    case MousePointers::Crosshair: return Qt::CrossCursor;
    case 11: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
    }
}

void ApplyPointerAndPrompt(QWidget& box, const DrawingDevice& device) {
    box.setCursor(CursorForPointer(device.MousePointer));
    box.setToolTip(QString::fromStdString(device.ToolTipText));
}

QPointF WorldPosition(const DrawingDevice& device, const QPointF& pixels) {
    // For example, with ScaleLeft 10, 2 pixels per unit and pixel x 40, the world x is 10 + 40/2 =
    // 30.
    return QPointF(device.ScaleLeft() + pixels.x() / device.PixelsPerUnitX(),
                   device.ScaleTop() + pixels.y() / device.PixelsPerUnitY());
}

std::int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return MouseButtons::Left;
    case Qt::RightButton: return MouseButtons::Right;
    case Qt::MiddleButton: return MouseButtons::Middle;
    default: return 0;
    }
}

// Each pressed button sets its own bit. Buttons not listed add nothing, so the result is 0 when
// none of them is pressed.
std::int16_t ButtonsCode(Qt::MouseButtons buttons) {
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= MouseButtons::Left;
    if (buttons & Qt::RightButton) code |= MouseButtons::Right;
    if (buttons & Qt::MiddleButton) code |= MouseButtons::Middle;
    return code;
}

} // namespace tessaro
