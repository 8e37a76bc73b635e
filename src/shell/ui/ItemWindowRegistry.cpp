/*
 * Keeps the window-name-to-factory registrations in a function-local map; registering a name again
 * replaces its factory.
 */
#include "shell/ui/ItemWindowRegistry.h"

#include <map>

namespace tessaro {

namespace {
std::map<std::string, ItemWindowFactory>& Registry() {
    static std::map<std::string, ItemWindowFactory> registry;
    return registry;
}
} // namespace

void RegisterItemWindow(const std::string& windowName, ItemWindowFactory factory) {
    Registry()[windowName] = std::move(factory);
}

void UnregisterItemWindow(const std::string& windowName) { Registry().erase(windowName); }

ItemWindowFactory FindItemWindowFactory(const std::string& windowName) {
    auto it = Registry().find(windowName);
    // Returns a copy, so a factory already fetched is unaffected by a later unregistration.
    return it == Registry().end() ? ItemWindowFactory() : it->second;
}

bool HasItemWindow(const std::string& windowName) {
    auto it = Registry().find(windowName);
    // A name registered with an empty factory counts as not registered.
    return it != Registry().end() && it->second;
}

} // namespace tessaro
