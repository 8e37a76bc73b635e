#pragma once
// What start-up lets others plug in.

#include <functional>
#include <string>

namespace tessaro {

// Start-up creates the printer-settings object right after the global options. The
// creator makes it and returns the name of the current printer ("" when there is none).
using PrinterSettingsCreator = std::function<std::string()>;
// Installs the creator; returns the one it replaces. Without one installed, start-up
// creates the printer settings over the system's printers.
PrinterSettingsCreator SetPrinterSettingsCreator(PrinterSettingsCreator creator);
const PrinterSettingsCreator& CurrentPrinterSettingsCreator();

} // namespace tessaro
