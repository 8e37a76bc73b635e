/*
 * Maps the program's printer interface onto Qt's printer information, with a built-in PDF printer
 * alongside the system's printers. Each printer's papers are numbered into a table by
 * NumberPapers, and the table is rebuilt on every lookup, so a paper code keeps its page size only
 * while the printer reports its sizes in the same order. QtPrinterLayer keeps the current printer
 * name and the last accepted orientation and paper code. The free functions turn a CPrintDialog's
 * printer, paper and orientation into a configured QPrinter, ask for the PDF file and measure the
 * printable area.
 */
#include "io/ui/QtPrinterLayer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <algorithm>
#include <set>

#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The papers the PDF printer offers.
const QPageSize::PageSizeId kPdfPapers[] = {
    QPageSize::Letter, QPageSize::Tabloid, QPageSize::Ledger, QPageSize::Legal, QPageSize::Executive,
    QPageSize::A5,     QPageSize::A4,      QPageSize::A3,     QPageSize::A2,    QPageSize::A1,
    QPageSize::A0,     QPageSize::JisB5,   QPageSize::JisB4,
};

// Letter where the system locale measures in US imperial units, otherwise A4.
QPageSize PdfDefaultPaper() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4);
}

// Codes for a printer's page sizes: the platform code where the size has one not yet
// taken in this list, otherwise the next free code from 256.
std::vector<QtPaper> NumberPapers(const QList<QPageSize>& sizes) {
    // Example: sizes [A4 (id 9), a custom size (id 0), A4 again] give codes 9, FirstCustom,
    // FirstCustom + 1. The duplicate A4 finds 9 taken and moves to the next free custom code.
    std::vector<QtPaper> papers;
    std::set<int> taken;
    int nextCustom = PaperCodes::FirstCustom;
    for (const QPageSize& size : sizes) {
        if (!size.isValid()) continue;
        int code = size.windowsId();
        // A code outside the platform range, or one already used by an earlier size, is replaced
        // with the lowest free custom code. The while loop also steps over custom codes taken
        // earlier, because nextCustom is not advanced after use.
        if (code <= 0 || code >= PaperCodes::FirstCustom || taken.count(code)) {
            while (taken.count(nextCustom)) ++nextCustom;
            code = nextCustom;
        }
        // Codes must fit std::int16_t. Once one would not fit, this size and every size after it
        // are left out of the table.
        if (code > 32767) break;
        taken.insert(code);
        papers.push_back({static_cast<std::int16_t>(code), size});
    }
    return papers;
}

QPageSize DefaultPaperOf(const std::string& deviceName) {
    if (IsPdfPrinter(deviceName)) return PdfDefaultPaper();
    // For a name Qt does not know, this is whatever a null QPrinterInfo reports. DefaultPaperCode
    // treats an invalid result as "no match".
    return QPrinterInfo::printerInfo(QString::fromStdString(deviceName)).defaultPageSize();
}

// The code of the printer's default paper (its first paper when the default is not
// among them), 0 when it has no papers.
std::int16_t DefaultPaperCode(const std::string& deviceName, const std::vector<QtPaper>& papers) {
    if (papers.empty()) return 0;
    const QPageSize wanted = DefaultPaperOf(deviceName);
    for (const QtPaper& p : papers)
        if (wanted.isValid() && p.size.isEquivalentTo(wanted)) return p.code;
    // Reached when the default is invalid or not equivalent to any paper in the table.
    return papers.front().code;
}

bool SystemHasPrinter(const std::string& deviceName) {
    // Only printers Qt currently lists count, so a printer removed since it was chosen fails here.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    return names.contains(QString::fromStdString(deviceName));
}

} // namespace

bool IsPdfPrinter(const std::string& deviceName) { return deviceName == kPdfPrinterName; }

std::vector<QtPaper> PaperTable(const std::string& deviceName) {
    QList<QPageSize> sizes;
    if (IsPdfPrinter(deviceName)) {
        // The PDF printer's papers come from the fixed kPdfPapers list, in that order, so its
        // codes never depend on the system.
        for (QPageSize::PageSizeId id : kPdfPapers) sizes.append(QPageSize(id));
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(deviceName));
        // An unknown printer has no papers. Callers treat the empty table as "no such paper".
        if (info.isNull()) return {};
        sizes = info.supportedPageSizes();
    }
    return NumberPapers(sizes);
}

QPageSize PageSizeForCode(const std::string& deviceName, std::int16_t code) {
    // Rebuilds the whole table on each call. The code is looked up in the current numbering of the
    // printer's sizes.
    for (const QtPaper& p : PaperTable(deviceName))
        if (p.code == code) return p.size;
    return QPageSize();
}

QtPrinterLayer::QtPrinterLayer() {
    const QString system = QPrinterInfo::defaultPrinterName();
    // The system default is taken only if Qt also lists it among the available printers.
    // Otherwise, as when there is no default, the PDF printer starts as current.
    current_ = !system.isEmpty() && SystemHasPrinter(system.toStdString()) ? system.toStdString()
                                                                          : std::string(kPdfPrinterName);
}

std::vector<std::string> QtPrinterLayer::PrinterNames() const {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!IsPdfPrinter(name.toStdString())) names.push_back(name.toStdString());
    // The PDF printer is always offered, and always last.
    names.push_back(kPdfPrinterName);
    return names;
}

bool QtPrinterLayer::SelectPrinter(const std::string& deviceName) {
    // Fails without touching any state. The PDF printer needs no system entry.
    if (!IsPdfPrinter(deviceName) && !SystemHasPrinter(deviceName)) return false;
    if (deviceName != current_) {
        current_ = deviceName;
        // A different printer drops the page settings accepted for the previous one back to 0.
        // Selecting the current printer again keeps them.
        orientation_ = 0;
        paperSize_ = 0;
    }
    return true;
}

DriverSettings QtPrinterLayer::ReadDriverSettings(const std::string& deviceName) const {
    DriverSettings settings;
    // A printer that cannot be opened gets the default-constructed settings: status, device name
    // and paper are left as DriverSettings sets them.
    if (!IsPdfPrinter(deviceName) && !SystemHasPrinter(deviceName)) return settings;  // cannot open
    const std::vector<QtPaper> papers = PaperTable(deviceName);
    if (papers.empty()) {
        settings.status = DriverSettings::Status::NoDeviceMode;
        return settings;
    }
    settings.status = DriverSettings::Status::Read;
    settings.deviceName = deviceName;
    // The printer's default paper, or its first paper when the default is not in the table.
    settings.paperSize = DefaultPaperCode(deviceName, papers);
    return settings;
}

std::vector<PrinterPaper> QtPrinterLayer::Papers(const std::string& deviceName) const {
    std::vector<PrinterPaper> papers;
    // Codes and Qt's page-size names in table order. Index i here matches entry i of PaperTable.
    for (const QtPaper& p : PaperTable(deviceName)) papers.push_back({p.code, p.size.name().toStdString()});
    return papers;
}

bool QtPrinterLayer::SetPageSettings(std::int16_t orientation, std::int16_t paperSize) {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    // The code is checked against the current printer's table. On either failure the stored
    // orientation and paper stay as they were.
    if (!PageSizeForCode(current_, paperSize).isValid()) return false;
    orientation_ = orientation;
    paperSize_ = paperSize;
    return true;
}

// The layer is shared with the dialog, which CreatePrintDialog builds.
CPrintDialog& CreatePrintDialogForSystem() { return CreatePrintDialog(std::make_shared<QtPrinterLayer>()); }

bool ConfigurePrinterPage(QPrinter& printer, const CPrintDialog& settings) {
    const std::string& name = settings.CurrentPrinterName;
    if (name.empty()) return false;
    if (IsPdfPrinter(name)) {
        // The output format is set before the printer name. The PDF printer gets no name, and its
        // output file is set later by PrinterForSettings.
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        if (!SystemHasPrinter(name)) return false;
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(name));
    }
    // Any orientation other than kLandscape, including the unset 0, prints portrait.
    printer.setPageOrientation(settings.CurrentOrientation == kLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    // Margins are cleared only for PDF output. A system printer keeps its own margins.
    if (IsPdfPrinter(name)) printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QPageSize size = PageSizeForCode(name, settings.CurrentPaperSize);
    // On this failure the printer is left with format, name and orientation set but the page size
    // unchanged. PrinterForSettings relies on that when it falls back to the default paper.
    if (!size.isValid()) return false;
    printer.setPageSize(size);
    return true;
}

QString AskPdfOutputFile(QWidget* parent) {
    QFileDialog dialog(parent, "Print to PDF File");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("PDF files (*.pdf)");
    dialog.setDefaultSuffix("pdf");
    // Cancel or close returns an empty string. Any non-accepted result, for example from a dialog
    // script, is treated the same way.
    if (ExecModal(dialog) != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return QString();
    QString file = files.front();
    // Covers a name returned without a suffix: "plan" becomes "plan.pdf". A name with any suffix,
    // such as "plan.dxf", is kept as it is.
    if (QFileInfo(file).suffix().isEmpty()) file += ".pdf";
    return file;
}

std::unique_ptr<QPrinter> PrinterForSettings(const CPrintDialog& settings, QWidget* parent, const QString& pdfFile) {
    const std::string& name = settings.CurrentPrinterName;
    if (name.empty() || (!IsPdfPrinter(name) && !SystemHasPrinter(name))) {
        MsgBox(MessageText(118), MsgButtons::OK, MsgIcon::None, "");
        return nullptr;
    }
    // HighResolution makes the printer draw at the device's resolution rather than the screen's.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Configuration failures that pass the name check above come from the paper. The printer is
    // already set up apart from its page size, so only the paper is replaced.
    if (!ConfigurePrinterPage(*printer, settings)) {
        // The paper is not (or no longer) the printer's: print on its default paper.
        const std::vector<QtPaper> papers = PaperTable(name);
        if (papers.empty()) {
            MsgBox(MessageText(113), MsgButtons::OK, MsgIcon::None, "");
            return nullptr;
        }
        MsgBox(MessageText(112), MsgButtons::OK, MsgIcon::None, "");
        // The fallback code comes from the same table, so PageSizeForCode finds it.
        printer->setPageSize(PageSizeForCode(name, DefaultPaperCode(name, papers)));
    }
    if (IsPdfPrinter(name)) {
        // The file is asked for only after the page is set up, so a printer that fails never shows
        // the file dialog.
        const QString file = pdfFile.isEmpty() ? AskPdfOutputFile(parent) : pdfFile;
        // A cancelled file choice returns nullptr, and the unique_ptr frees the printer.
        if (file.isEmpty()) return nullptr;
        printer->setOutputFileName(file);
    }
    return printer;
}

QSizeF PrintableArea(const QPrinter& printer, std::int16_t printUnits) {
    const QPageLayout layout = printer.pageLayout();
    // paintRect excludes the margins. Any print unit other than kPrintUnitsMillimetres is measured
    // in inches.
    return layout.paintRect(printUnits == kPrintUnitsMillimetres ? QPageLayout::Millimeter : QPageLayout::Inch)
        .size();
}

} // namespace tessaro
