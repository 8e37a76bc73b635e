#pragma once
// Context help of a window: the Help buttons of the dialogs call ShowWidgetHelp with
// their dialog; the shell installs the handler that finds the window's help context
// number and opens its page. No key stroke is sent.

#include <QWidget>
#include <functional>

namespace tessaro {

using WidgetHelpHandler = std::function<void(QWidget&)>;

// Installs the handler; returns the previous one.
WidgetHelpHandler SetWidgetHelpHandler(WidgetHelpHandler handler);

// Opens the help of the window (nothing happens before a handler is installed).
void ShowWidgetHelp(QWidget& window);

} // namespace tessaro
