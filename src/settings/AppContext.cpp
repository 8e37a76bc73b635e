/*
 * Defines the global options and title, and keeps status-bar panel texts in a map next to an
 * optional hook.
 */
#include "settings/AppContext.h"

#include <map>

namespace tessaro {

COptions gOptions;
std::string gAppTitle = "Tessaro Development";

namespace {
StatusPanelHook& Hook() {
    static StatusPanelHook hook;
    return hook;
}
std::map<int, std::string>& PanelTexts() {
    static std::map<int, std::string> texts;
    return texts;
}
} // namespace

StatusPanelHook SetStatusPanelHook(StatusPanelHook hook) {
    StatusPanelHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void SetStatusPanelText(int panel, const std::string& text) {
    // The text is stored before the hook runs, so StatusPanelText already returns it inside the
    // hook.
    PanelTexts()[panel] = text;
    if (Hook()) Hook()(panel, text);
}

std::string StatusPanelText(int panel) {
    auto it = PanelTexts().find(panel);
    // A panel never set reads as an empty string and adds no entry to the map.
    return it == PanelTexts().end() ? std::string() : it->second;
}

} // namespace tessaro
