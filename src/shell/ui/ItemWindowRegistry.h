#pragma once
// The item windows the catalogue can create, by window name ("frmRightCone1", ...).
// Every item window registers a function that creates a new instance; the widget it
// returns also derives from ItemWindowInterface. A catalogue item whose window is not
// registered has its thumbnail disabled in the picture menu and opens nothing.

#include <QWidget>
#include <functional>
#include <string>

#include "shell/ItemWindowInterface.h"

namespace tessaro {

using ItemWindowFactory = std::function<QWidget*()>;

// Registers (or replaces) the factory of a window name.
void RegisterItemWindow(const std::string& windowName, ItemWindowFactory factory);
// Removes a registration (tests).
void UnregisterItemWindow(const std::string& windowName);
// The factory of a window name; empty when none is registered.
ItemWindowFactory FindItemWindowFactory(const std::string& windowName);
bool HasItemWindow(const std::string& windowName);

// The item-window interface of a widget (nullptr when it is none).
inline ItemWindowInterface* ItemWindowOf(QWidget* w) { return dynamic_cast<ItemWindowInterface*>(w); }

// Registers every item window of the program; start-up calls it once. The item windows
// stand above the shell, so the function is defined with them: each item window adds its
// one registration line to it (items/common/ui/ItemWindowList.cpp).
void RegisterItemWindows();

} // namespace tessaro
