#pragma once
// The printer settings every item window prints with: the chosen printer, paper,
// orientation, units, scale, the two calibration factors and whether the last print
// dialog was confirmed. One instance for the program, gPrintDialog, created at start-up
// after the global options.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrinterLayer.h"

namespace tessaro {

// Units of printed lengths.
inline constexpr std::int16_t kPrintUnitsMillimetres = 6;
inline constexpr std::int16_t kPrintUnitsInches = 5;

class CPrintDialog {
public:
    // Reads the current printer's device name and default paper through the layer and
    // takes orientation, scale, units and both calibrations from gOptions. When the
    // driver's settings cannot be read, message 113 is shown and the name stays empty;
    // with no printer at all nothing is shown and the name stays empty.
    explicit CPrintDialog(std::shared_ptr<PrinterLayer> layer);

    double PrintYCalibration = 0;     // copied from gOptions once, at creation
    double PrintXCalibration = 0;
    std::int16_t PrintUnits = 0;      // 6 millimetres, 5 inches
    double PrintScale = 0;            // 0 fit to page, 1 full size, other: user scale
    std::int16_t CurrentPaperSize = 0;    // paper-size code of the chosen paper
    std::int16_t CurrentOrientation = 0;  // 1 portrait, 2 landscape
    std::string CurrentPrinterName;   // "" when no printer's settings could be read
    bool EverythingOK = false;        // the last print dialog was confirmed with "Print"

    // Reads the current printer's default paper again into CurrentPaperSize (message
    // 113 when it cannot be read; CurrentPaperSize then stays).
    void SetDefaultPapersize();

    // The printers of the machine and the current printer.
    PrinterLayer& Layer() const { return *layer_; }

    // Cuts the text before its first zero character (the argument itself is changed),
    // then returns it without leading and trailing blanks.
    static std::string TrimAtNull(std::string& text);
    // A device name as the driver holds it (characters up to a zero byte), trimmed.
    static std::string DeviceNameFromBytes(std::string_view bytes);

private:
    // Reads the named printer's driver settings into DevModeDeviceName and
    // DevModePaperSize. True when they were read.
    bool ReadPrinterDevMode(const std::string& deviceName);

    std::shared_ptr<PrinterLayer> layer_;
    std::string DevModeDeviceName;
    std::int16_t DevModePaperSize = 0;
};

// The one printer-settings object of the program (empty until CreatePrintDialog).
extern std::unique_ptr<CPrintDialog> gPrintDialog;

// Creates gPrintDialog over the given printer layer (replacing any earlier one) and
// returns it. Start-up calls it after the global options are read; the caller shows
// "No Printer available" when its CurrentPrinterName is empty.
CPrintDialog& CreatePrintDialog(std::shared_ptr<PrinterLayer> layer);

// ---- Choosing among printers and papers by their names and codes --------------------

// A text compared as printer names are: blanks trimmed at both ends, letters upper-cased.
std::string PrinterNameKey(std::string_view name);
// The index of the last printer whose name equals `text` compared by PrinterNameKey;
// -1 when there is none.
int FindPrinterIndex(const std::vector<std::string>& names, std::string_view text);
// The index of the last paper with that code; -1 when there is none.
int FindPaperByCode(const std::vector<PrinterPaper>& papers, std::int16_t code);
// The index of the last paper whose trimmed name equals the trimmed text; -1 when none.
int FindPaperByName(const std::vector<PrinterPaper>& papers, std::string_view name);

} // namespace tessaro
