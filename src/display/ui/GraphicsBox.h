#pragma once
// The item window's graphics box: a widget that shows what its drawing device drew. The
// device paints on a backing image of the widget's size; the widget shows that image,
// the device's ToolTipText as its tool tip and its MousePointer (0 arrow, 2 cross) as
// its cursor, and reports mouse buttons and moves in drawing units of the device's
// current scale.
//
// An item window makes one box, hands box->Device() to its display object as
// DisplayDevice and connects the three mouse signals to its mouse-mode code.

#include <QWidget>
#include <memory>

#include "display/ui/PainterDevice.h"

namespace tessaro {

class CGraphicsBox : public QWidget {
    Q_OBJECT
public:
    explicit CGraphicsBox(QWidget* parent = nullptr);
    ~CGraphicsBox() override;

    std::shared_ptr<CImageDevice> Device() const { return device_; }

    // Takes over the device's ToolTipText and MousePointer (done also on every mouse
    // event and before a tool tip shows).
    void SyncPrompt();

    // A widget pixel position in drawing units of the device's current scale.
    QPointF ToWorld(const QPointF& pixel) const;

    QSize sizeHint() const override { return {640, 480}; }

signals:
    // button: 1 left, 2 right, 4 middle (those held, for moves); shift: 1 Shift, 2 Ctrl,
    // 4 Alt; x, y in drawing units.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // The box has a new size; its device keeps what it drew at the top left.
    void Resized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<CImageDevice> device_;
};

} // namespace tessaro
