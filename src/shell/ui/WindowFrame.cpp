/*
 * Converts between a top-level window's outer size (frame included) and the inside size the
 * toolkit resizes, using the margins of the platform window. ResizeOuter creates the platform
 * window first so its margins can be read. KeepOuterSizeWhenShown repeats the sizing once the
 * event loop has shown the window, when the frame may first be known.
 */
#include "shell/ui/WindowFrame.h"

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tessaro {

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    // Without a platform window the margins are zero, so the outer and inside sizes are then taken
    // as equal.
    return handle ? handle->frameMargins() : QMargins();
}

QSize Inside(const QSize& outer, const QMargins& m) {
    // Each side is clamped to at least 1 pixel: an outer width of 100 with margins 8 and 8 gives
    // 84, and one of 10 gives 1.
    return {std::max(1, outer.width() - m.left() - m.right()), std::max(1, outer.height() - m.top() - m.bottom())};
}

} // namespace

void ResizeOuter(QWidget& window, const QSize& outer) {
    window.winId();  // the platform window, which knows the frame
    window.resize(Inside(outer, FrameMargins(window)));
}

bool SizedByState(const QWidget& window) {
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

void KeepOuterSizeWhenShown(QWidget& window, const QSize& outer) {
    QPointer<QWidget> target(&window);
    QTimer::singleShot(0, &window, [target, outer] {
        if (!target || !target->isVisible()) return;
        if (SizedByState(*target)) return;
        if (OuterSize(*target) != outer) target->resize(Inside(outer, FrameMargins(*target)));
    });
}

QSize OuterSize(const QWidget& window) {
    if (window.isVisible()) return window.frameGeometry().size();
    const QMargins m = FrameMargins(window);
    return {window.width() + m.left() + m.right(), window.height() + m.top() + m.bottom()};
}

} // namespace tessaro
