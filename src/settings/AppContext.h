#pragma once
// Program-wide values that start-up sets and the settings code relies on.

#include <functional>
#include <string>

#include "settings/Options.h"

namespace tessaro {

// The global options. Start-up replaces it with a fresh COptions (so that its
// IniFileName names the directory current then) and calls ReadIniFile.
extern COptions gOptions;

// The window title: main window caption, the title of some message boxes, the
// product line of parameter files. Initially "Tessaro Development".
extern std::string gAppTitle;

// The main window's status bar, reached through a hook that the main window installs:
// hook(panel, text) sets the text of panel `panel` (numbered from 1). Without a hook
// the texts are only kept (StatusPanelText reads them back).
using StatusPanelHook = std::function<void(int panel, const std::string& text)>;
// Installs the hook; returns the one it replaces.
StatusPanelHook SetStatusPanelHook(StatusPanelHook hook);
// Sets the text of a status-bar panel (calls the hook when one is installed).
void SetStatusPanelText(int panel, const std::string& text);
// The last text set on a panel ("" when none was).
std::string StatusPanelText(int panel);

} // namespace tessaro
