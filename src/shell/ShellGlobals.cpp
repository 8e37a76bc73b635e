/*
 * Keeps the one printer-settings creator in a function-local static built on first use. Installing
 * moves the old creator out and returns it, so the caller can put it back.
 */
#include "shell/ShellGlobals.h"

namespace tessaro {

namespace {
PrinterSettingsCreator& Creator() {
    static PrinterSettingsCreator creator;
    return creator;
}
} // namespace

PrinterSettingsCreator SetPrinterSettingsCreator(PrinterSettingsCreator creator) {
    PrinterSettingsCreator previous = std::move(Creator());
    Creator() = std::move(creator);
    return previous;
}

const PrinterSettingsCreator& CurrentPrinterSettingsCreator() { return Creator(); }

} // namespace tessaro
