#pragma once
// The program's printers: the system's printers (through Qt's printer information) and
// always one more, the PDF printer, which writes a PDF file chosen when printing starts,
// so a machine without printers can still print. At start the system's default printer
// is the current one, or the PDF printer when the system has none.
//
// Paper codes follow the platform's paper-size codes (QPageSize's Windows ids: 9 A4,
// 8 A3, 1 Letter, 5 Legal, 11 A5, ...); a paper without such a code gets a code from 256
// up, in the printer's order.

#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/PrintDialog.h"
#include "platform/PrinterLayer.h"

class QWidget;

namespace tessaro {

// The device name of the PDF printer.
inline constexpr const char* kPdfPrinterName = "PDF File";

bool IsPdfPrinter(const std::string& deviceName);

// One paper of a printer with its page size.
struct QtPaper {
    std::int16_t code = 0;
    QPageSize size;
};

// The papers of a printer, in the printer's order (empty for an unknown printer).
std::vector<QtPaper> PaperTable(const std::string& deviceName);
// The page size of a paper code on a printer (invalid when the printer has no such paper).
QPageSize PageSizeForCode(const std::string& deviceName, std::int16_t code);

class QtPrinterLayer : public PrinterLayer {
public:
    QtPrinterLayer();

    std::vector<std::string> PrinterNames() const override;
    std::string CurrentPrinterName() const override { return current_; }
    bool SelectPrinter(const std::string& deviceName) override;
    DriverSettings ReadDriverSettings(const std::string& deviceName) const override;
    std::vector<PrinterPaper> Papers(const std::string& deviceName) const override;
    bool SetPageSettings(std::int16_t orientation, std::int16_t paperSize) override;

    // The page settings last taken by the current printer (0 while none were set).
    std::int16_t Orientation() const { return orientation_; }
    std::int16_t PaperSize() const { return paperSize_; }

private:
    std::string current_;
    std::int16_t orientation_ = 0;
    std::int16_t paperSize_ = 0;
};

// Creates gPrintDialog over the system's printers (start-up's call).
CPrintDialog& CreatePrintDialogForSystem();

// ---- The printer that printing draws on --------------------------------------------

// Sets up the printer for the settings' printer, paper and orientation: the PDF printer
// writes a PDF file (no margins), any other is the system printer of that name. The
// output file is not touched. False when there is no such printer or it has no paper
// of the settings' code.
bool ConfigurePrinterPage(QPrinter& printer, const CPrintDialog& settings);

// Asks for the PDF file to write, through a save-file dialog shown with ExecModal (a
// dialog script may pick the file in tests). Adds ".pdf" when the name has no suffix.
// Empty when the user cancels.
QString AskPdfOutputFile(QWidget* parent = nullptr);

// A printer ready to draw on for the settings: configured as ConfigurePrinterPage does
// and, for the PDF printer, writing to pdfFile or, when that is empty, to the file the
// user chooses now. nullptr when the printer cannot be set up (reported to the user) or
// the user cancels the file choice. The document is written and its file closed when
// the QPainter drawing on it ends.
std::unique_ptr<QPrinter> PrinterForSettings(const CPrintDialog& settings, QWidget* parent = nullptr,
                                             const QString& pdfFile = QString());

// The printable area of a configured printer, for its paper and orientation, in print
// units (6 millimetres, otherwise inches).
QSizeF PrintableArea(const QPrinter& printer, std::int16_t printUnits);

} // namespace tessaro
