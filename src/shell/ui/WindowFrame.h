#pragma once
// Outer sizes of top-level windows. The stored and designed sizes of the main window and
// of the picture menu are outer sizes, frame and title bar included, as the platform
// measures windows; the toolkit sizes a window by its inside.

#include <QSize>

class QWidget;

namespace tessaro {

// Sizes the window so that its outer size is outer, as far as the platform makes the
// frame known (the platform window is made here when it does not exist yet).
void ResizeOuter(QWidget& window, const QSize& outer);

// Whether the window is maximised, minimised or full-screen: its state, not a size asked
// for, then gives the window its size.
bool SizedByState(const QWidget& window);

// Once the window is on the screen, whose frame the platform may only then report: sizes it
// again to the outer size unless it is already so (or sized by its state).
void KeepOuterSizeWhenShown(QWidget& window, const QSize& outer);

// The outer size of the window: the frame of a window on the screen, otherwise its size
// with the margins the platform window reports.
QSize OuterSize(const QWidget& window);

} // namespace tessaro
