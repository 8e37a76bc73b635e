/*
 * Holds the one set of printer settings and finds printers and papers by name or code. The
 * constructor copies the print options from gOptions, then asks the layer for the current printer
 * and reads its driver settings. ReadPrinterDevMode does that read for both the constructor and
 * SetDefaultPapersize: it fills DevModeDeviceName and DevModePaperSize and sets EverythingOK from
 * how the read ended. The three Find functions scan the whole list and keep the last match.
 */
#include "io/PrintDialog.h"

#include <exception>

#include "kernel/NumberText.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"

namespace tessaro {

std::unique_ptr<CPrintDialog> gPrintDialog;

namespace {
void ShowNoSettingsRead() { MsgBox(MessageText(113), MsgButtons::OK, MsgIcon::None, ""); }
} // namespace

CPrintDialog::CPrintDialog(std::shared_ptr<PrinterLayer> layer) : layer_(std::move(layer)) {
    // The print options belong to the user, not to the driver: they are taken whether
    // or not the driver can be read, so a failed read leaves no zero units or
    // orientation behind.
    CurrentOrientation = gOptions.PrintOrientation;
    PrintScale = gOptions.PrintScale;
    PrintUnits = gOptions.PrintUnits;
    PrintXCalibration = gOptions.PrintXCalibration;
    PrintYCalibration = gOptions.PrintYCalibration;

    const std::string current = layer_ ? layer_->CurrentPrinterName() : std::string();
    if (current.empty()) return;  // no printer at all: the creator reports it
    // When the read fails, message 113 is shown and CurrentPrinterName stays empty.
    if (ReadPrinterDevMode(current)) {
        // The name comes from the driver's own device-name bytes, not from the layer's
        // current-printer name.
        CurrentPrinterName = DevModeDeviceName;
        CurrentPaperSize = DevModePaperSize;
    } else {
        ShowNoSettingsRead();
    }
}

// With no layer, or when the driver cannot be opened, EverythingOK becomes true and the read
// counts as failed. NoDeviceMode leaves EverythingOK as it was. A thrown std::exception sets it
// false.
bool CPrintDialog::ReadPrinterDevMode(const std::string& deviceName) {
    if (!layer_) {
        EverythingOK = true;
        return false;
    }
    try {
        const DriverSettings settings = layer_->ReadDriverSettings(deviceName);
        switch (settings.status) {
        case DriverSettings::Status::CannotOpen:
            EverythingOK = true;
            return false;
        case DriverSettings::Status::NoDeviceMode:
            return false;
        case DriverSettings::Status::Read:
            break;
        }
        DevModeDeviceName = DeviceNameFromBytes(settings.deviceName);
        DevModePaperSize = settings.paperSize;
        EverythingOK = true;
        return true;
    } catch (const std::exception&) {
        EverythingOK = false;
        return false;
    }
}

void CPrintDialog::SetDefaultPapersize() {
    try {
        if (ReadPrinterDevMode(layer_ ? layer_->CurrentPrinterName() : std::string()))
            CurrentPaperSize = DevModePaperSize;
        else
            ShowNoSettingsRead();
        // Set true after either branch, so a false left by a throwing read is overwritten.
        EverythingOK = true;
    } catch (const std::exception&) {
        EverythingOK = false;
    }
}

// Example: "HP 5\0\0junk" is cut to "HP 5", and that text is also left in the argument.
std::string CPrintDialog::TrimAtNull(std::string& text) {
    const auto zero = text.find('\0');
    if (zero != std::string::npos) text.erase(zero);
    return Trim(text);
}

std::string CPrintDialog::DeviceNameFromBytes(std::string_view bytes) {
    std::string text(bytes);
    return TrimAtNull(text);
}

CPrintDialog& CreatePrintDialog(std::shared_ptr<PrinterLayer> layer) {
    gPrintDialog = std::make_unique<CPrintDialog>(std::move(layer));
    return *gPrintDialog;
}

// Only ASCII a to z are upper-cased, so "  hp laser " gives "HP LASER".
std::string PrinterNameKey(std::string_view name) {
    std::string key = Trim(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

int FindPrinterIndex(const std::vector<std::string>& names, std::string_view text) {
    const std::string wanted = PrinterNameKey(text);
    int found = -1;
    // The loop does not stop at a match. With names {"A", "a"} and text "a", the result is 1.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (PrinterNameKey(names[i]) == wanted) found = static_cast<int>(i);
    return found;
}

int FindPaperByCode(const std::vector<PrinterPaper>& papers, std::int16_t code) {
    int found = -1;
    for (std::size_t i = 0; i < papers.size(); ++i)
        if (papers[i].code == code) found = static_cast<int>(i);
    return found;
}

int FindPaperByName(const std::vector<PrinterPaper>& papers, std::string_view name) {
    const std::string wanted = Trim(name);
    int found = -1;
    for (std::size_t i = 0; i < papers.size(); ++i)
        if (Trim(papers[i].name) == wanted) found = static_cast<int>(i);
    return found;
}

} // namespace tessaro
