#pragma once
// The printers of the machine as the printer settings and the print set-up dialog see
// them: the installed printers by device name, the current printer (the one later
// printing uses), what a printer's driver holds as its settings, the papers a printer
// offers, and setting orientation and paper on the current printer. The program's layer
// is QtPrinterLayer (io/ui); tests use a fake printer list.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

// Paper-size codes are the platform's codes (Windows DMPAPER values: 1 Letter, 5 Legal,
// 8 A3, 9 A4, 11 A5, ...); sizes without such a code get codes from 256 up.
namespace PaperCodes {
inline constexpr std::int16_t Letter = 1;
inline constexpr std::int16_t Tabloid = 3;
inline constexpr std::int16_t Ledger = 4;
inline constexpr std::int16_t Legal = 5;
inline constexpr std::int16_t Executive = 7;
inline constexpr std::int16_t A3 = 8;
inline constexpr std::int16_t A4 = 9;
inline constexpr std::int16_t A5 = 11;
inline constexpr std::int16_t B4 = 12;
inline constexpr std::int16_t B5 = 13;
inline constexpr std::int16_t A2 = 66;
inline constexpr std::int16_t FirstCustom = 256;
} // namespace PaperCodes

// Orientation codes.
inline constexpr std::int16_t kPortrait = 1;
inline constexpr std::int16_t kLandscape = 2;

// One paper of a printer: its code and its name as the printer lists it.
struct PrinterPaper {
    std::int16_t code = 0;
    std::string name;
};

// What reading a printer driver's settings gave.
struct DriverSettings {
    enum class Status {
        Read,          // deviceName and paperSize hold the driver's values
        CannotOpen,    // no printer of that name could be opened
        NoDeviceMode,  // the printer opened but its driver gave no settings
    };
    Status status = Status::CannotOpen;
    // The device name as the driver holds it; may carry zero bytes after the name.
    std::string deviceName;
    // The driver's default paper-size code.
    std::int16_t paperSize = 0;
};

class PrinterLayer {
public:
    virtual ~PrinterLayer() = default;

    // The device names of the installed printers, in the platform's order.
    virtual std::vector<std::string> PrinterNames() const = 0;
    // The device name of the current printer ("" when there is none).
    virtual std::string CurrentPrinterName() const = 0;
    // Makes the printer of exactly that device name the current printer. False (and the
    // current printer unchanged) when there is none of that name.
    virtual bool SelectPrinter(const std::string& deviceName) = 0;
    // The settings the driver of the named printer holds: its device name and default
    // paper. May throw on a failure of the platform.
    virtual DriverSettings ReadDriverSettings(const std::string& deviceName) const = 0;
    // The papers of the named printer, in the printer's order; empty when it reports none.
    virtual std::vector<PrinterPaper> Papers(const std::string& deviceName) const = 0;
    // Sets orientation (1 portrait, 2 landscape) and paper code on the current printer.
    // False when the printer refuses either; then it keeps what it had.
    virtual bool SetPageSettings(std::int16_t orientation, std::int16_t paperSize) = 0;
};

} // namespace tessaro
