/*
 * Connects a Qt widget to a CImageDevice. The device draws into its image and calls Changed, which
 * schedules a repaint; paintEvent then copies only the exposed rectangle of that image. A resize
 * rebuilds the device's image before Resized is emitted. Mouse events become world positions with
 * button and modifier bit codes, and the tool tip and cursor are resynchronised, since the
 * connected handlers may change them.
 */
#include "display/ui/GraphicsBox.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace tessaro {

namespace {

int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

} // namespace

// The image starts at least 1 by 1, since the widget may have no size before it is shown.
CGraphicsBox::CGraphicsBox(QWidget* parent)
    : QWidget(parent), device_(std::make_shared<CImageDevice>(std::max(1, width()), std::max(1, height()))) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    device_->Changed = [this] { update(); };
}

// Changed captures this; clearing it stops a device that outlives the box from updating a
// destroyed widget.
CGraphicsBox::~CGraphicsBox() { device_->Changed = nullptr; }

void CGraphicsBox::SyncPrompt() {
    const QString tip = QString::fromStdString(device_->ToolTipText);
    if (toolTip() != tip) setToolTip(tip);
    if (device_->MousePointer == 2) {
        if (cursor().shape() != Qt::CrossCursor) setCursor(Qt::CrossCursor);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

QPointF CGraphicsBox::ToWorld(const QPointF& pixel) const {
    const DrawingDevice& d = *device_;
    // With ScaleLeft 0 and 2 pixels per unit, pixel x 100 maps to 50.
    return {d.ScaleLeft() + pixel.x() / d.PixelsPerUnitX(), d.ScaleTop() + pixel.y() / d.PixelsPerUnitY()};
}

bool CGraphicsBox::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip || e->type() == QEvent::Enter) SyncPrompt();
    return QWidget::event(e);
}

void CGraphicsBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), device_->Image(), e->rect());
}

void CGraphicsBox::resizeEvent(QResizeEvent* e) {
    device_->Resize(std::max(1, width()), std::max(1, height()));
    QWidget::resizeEvent(e);
    emit Resized();
}

void CGraphicsBox::mousePressEvent(QMouseEvent* e) {
    // Syncing before and after covers prompts set earlier and those the handlers set.
    SyncPrompt();
    const QPointF w = ToWorld(e->position());
    // Press and release report the button that changed; a move reports all the buttons held.
    emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), w.x(), w.y());
    SyncPrompt();
}

void CGraphicsBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF w = ToWorld(e->position());
    emit MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), w.x(), w.y());
    SyncPrompt();
}

void CGraphicsBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF w = ToWorld(e->position());
    emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), w.x(), w.y());
    SyncPrompt();
}

} // namespace tessaro
