/*
 * Keeps one help handler in a function-local static that ShowWidgetHelp calls, if one is set.
 */
#include "platform/ui/ContextHelp.h"

#include <utility>

namespace tessaro {

namespace {
WidgetHelpHandler& Handler() {
    static WidgetHelpHandler handler;
    return handler;
}
}  // namespace

WidgetHelpHandler SetWidgetHelpHandler(WidgetHelpHandler handler) { return std::exchange(Handler(), std::move(handler)); }

void ShowWidgetHelp(QWidget& window) {
    // The handler is copied first, so it may replace itself while it runs.
    if (const WidgetHelpHandler handler = Handler()) handler(window);
}

} // namespace tessaro
