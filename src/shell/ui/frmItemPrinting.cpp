// The item window's printing: page set-up, printing, print frames and their selection.
//
// A print draws through the window's display with the printer as the device: a pattern
// at full size (or at the user's scale) cut into print frames, one printer page each; the
// current view fitted to one page; or the coordinate table. A print frame is the printable
// area of the chosen paper less 5 mm at each edge. The printer of a print is made afresh
// from gPrintDialog when the print starts (the PDF printer asks for its file then); the
// frame sizes are measured on a printer set up the same way, without starting a document.

#include <QPrinter>
#include <QRadioButton>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/CoordinateTable.h"
#include "display/MouseModes.h"
#include "display/RecordingDevice.h"
#include "display/ui/GraphicsBox.h"
#include "display/ui/PainterDevice.h"
#include "io/PrintDialog.h"
#include "io/ui/frmPrinters.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "io/ui/QtPrinterLayer.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"

namespace tessaro {

namespace {

constexpr int kMsgPatternViewOnly = 71;
constexpr int kMsgCannotDoNow = 76;
constexpr int kMsgNothingToPrint = 114;
constexpr int kMsgPrinterError = 117;
constexpr int kMsgNoPrinterAvailable = 118;

// The frame margin in print units (5 mm at each edge).
double EdgeMargin(std::int16_t units) { return units == kPrintUnitsMillimetres ? 5.0 : 5.0 / 25.4; }

void Notice(const std::string& text) { MsgBox(text, MsgButtons::OK, MsgIcon::None, ""); }

// A printer set up for the printer settings, to measure its printable area; when the
// chosen paper is not the printer's, its default paper (as printing itself does).
// nullptr when there is no printer.
std::unique_ptr<QPrinter> MeasuringPrinter() {
    if (!gPrintDialog || gPrintDialog->CurrentPrinterName.empty()) return nullptr;
    const CPrintDialog& settings = *gPrintDialog;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (ConfigurePrinterPage(*printer, settings)) return printer;
    try {
        const DriverSettings driver = settings.Layer().ReadDriverSettings(settings.CurrentPrinterName);
        if (driver.status != DriverSettings::Status::Read) return nullptr;
        const QPageSize size = PageSizeForCode(settings.CurrentPrinterName, driver.paperSize);
        if (!size.isValid()) return nullptr;
        printer->setPageSize(size);
    } catch (const std::exception&) {
        return nullptr;
    }
    return printer;
}

bool FramesChecked() { return gMainForm && gMainForm->PrintFramesChecked(); }

void EnableSelectFrames(bool enabled) {
    if (gMainForm) gMainForm->SetSelectFramesEnabled(enabled);
}

// The frames of the display marked for printing.
int MarkedFrameCount(const CObjectDisplay& display) {
    int n = 0;
    if (display.PrinterPages)
        for (const CPrintPage& page : *display.PrinterPages)
            if (page.PrintMe) ++n;
    return n;
}

// What the print dialog asked for.
enum class PrintJob { None, AllFrames, FitToPage, ScaledFrames, SelectedFrames, CoordinateTable };

// Ends a print pass on every path: the display draws on the screen again.
struct PrintFlagsReset {
    CObjectDisplay& display;
    ~PrintFlagsReset() {
        display.PrintPageRequested = false;
        display.PrintRequested = false;
        display.PrintWindow.reset();
    }
};

// What the graphics box shows of the drawing, in drawing units: the drawing of one
// pass (run by draw) on a recording device of the box's shape and size, as far as it
// lies in the box's window. Nothing when the box holds no drawing.
std::optional<WorldRect> DrawnWindow(CObjectDisplay& display, const std::function<void()>& draw) {
    const std::shared_ptr<DrawingDevice> box = display.DisplayDevice;
    if (!box || !(box->Width() > 0) || !(box->Height() > 0) || !(box->PixelWidth() > 0)) return std::nullopt;
    auto probe = std::make_shared<RecordingDevice>(box->PixelWidth(), box->PixelHeight(), box->DotsPerInchX());
    probe->outerWidth = box->Width();
    probe->outerHeight = box->Height();
    struct Restore {
        CObjectDisplay& display;
        std::shared_ptr<DrawingDevice> printer;
        ~Restore() {
            display.PrintDevice = printer;
            display.PrintRequested = false;
        }
    } restore{display, display.PrintDevice};
    display.PrintWindow.reset();
    display.PrintDevice = probe;
    display.PrintRequested = true;
    draw();
    std::optional<WorldRect> drawn = probe->DrawnExtents();
    if (!drawn) return std::nullopt;
    // The box's window: from its top-left corner (y up).
    const double left = probe->ScaleLeft(), top = probe->ScaleTop();
    const double right = left + probe->ScaleWidth(), bottom = top + probe->ScaleHeight();
    WorldRect shown{std::max(drawn->left, std::min(left, right)), std::max(drawn->bottom, std::min(top, bottom)),
                    std::min(drawn->right, std::max(left, right)), std::min(drawn->top, std::max(top, bottom))};
    if (!(shown.Width() >= 0) || !(shown.Height() >= 0)) return std::nullopt;
    return shown;
}

} // namespace

// ---- frame sizes ------------------------------------------------------------------------------

void frmItem::ComputePrintFrames() {
    m_Display->PrintUnits = gPrintDialog ? gPrintDialog->PrintUnits : m_Display->PrintUnits;
    const std::int16_t units = m_Display->PrintUnits;
    const std::unique_ptr<QPrinter> printer = MeasuringPrinter();
    const QSizeF area = printer ? PrintableArea(*printer, units) : QSizeF();
    const double w = std::fabs(static_cast<float>(area.width()));
    const double h = std::fabs(static_cast<float>(area.height()));
    const double m = EdgeMargin(units);
    if (m_PrintFrameScale == 1) {
        m_Display->PrintFrameLength = w - 2 * m;
        m_Display->PrintFrameWidth = h - 2 * m;
    } else {
        // At a scale the drawing's unit is s print units on paper while the frame keeps
        // m drawing units from the page's lower-left corner (see the display's print
        // scale): a frame this size keeps at least m print units from the other edges.
        const double s = m_PrintFrameScale;
        m_Display->PrintFrameLength = (w - m) / s - m;
        m_Display->PrintFrameWidth = (h - m) / s - m;
    }
    m_Display->PrintFrameDisplayRequested = true;
}

// ---- public members ---------------------------------------------------------------------------

void frmItem::SetupPrintFrames() {
    OneProblemReport once(*this);
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgCannotDoNow));
        return;
    }
    if (!FramesChecked()) {
        m_Display->PrintFrameDisplayRequested = false;
        EnableSelectFrames(false);
        RefreshDrawing();
        return;
    }
    if (!IsPatternView(m_ViewList)) {
        ShowUserError(MessageText(kMsgPatternViewOnly));
        return;
    }
    if (!MeasuringPrinter()) {
        Notice("No printer");
        return;
    }
    ComputePrintFrames();
    RefreshDrawing();
    EnableSelectFrames(true);
}

void frmItem::SelectPrintFrames() {
    Notice(std::string("Select Frames for printing by left-clicking with the mouse. ") + "\r\n" +
           "De-Select by left-clicking again on a selected frame");
    CancelMouseModes();
    m_Mouse.SelectFramesMode = true;
}

void frmItem::PrinterSetup() {
    {
        frmPrinters dialog(this);
        dialog.PrepareSetupMode();
        ExecModal(dialog);
    }
    if (m_ModelValid) SetupPrintFrames();
}

void frmItem::PrintDrawing() {
    OneProblemReport once(*this);
    if (!m_ModelValid) {
        ShowUserError(MessageText(kMsgNothingToPrint));
        return;
    }
    PrintJob job = PrintJob::None;
    double userScale = 1;
    {
        frmPrinters dialog(this);
        dialog.PreparePrintMode(m_Display->CoordTableRequested, MarkedFrameCount(*m_Display) > 0);
        ExecModal(dialog);
        if (dialog.Status() == "OK" && gPrintDialog && gPrintDialog->EverythingOK) {
            if (dialog.optAction[2] && dialog.optAction[2]->isChecked()) {
                job = PrintJob::SelectedFrames;
            } else if (dialog.optAction[3] && dialog.optAction[3]->isChecked()) {
                job = PrintJob::CoordinateTable;
            } else if (dialog.optAction[0] && dialog.optAction[0]->isChecked()) {
                if (dialog.optScale[0]->isChecked()) {
                    job = PrintJob::FitToPage;
                } else if (dialog.optScale[1]->isChecked()) {
                    job = PrintJob::AllFrames;
                } else if (dialog.optScale[2]->isChecked()) {
                    userScale = gPrintDialog->PrintScale;
                    job = userScale == 0 ? PrintJob::FitToPage
                          : userScale == 1 ? PrintJob::AllFrames
                                           : PrintJob::ScaledFrames;
                }
            }
        }
    }

    // A scale that cannot be printed right is refused before a printer is asked for.
    if (job == PrintJob::ScaledFrames) {
        if (!(userScale > 0) || !std::isfinite(userScale)) {
            ShowUserError("The user scale must be a number greater than 0");
            job = PrintJob::None;
        } else if (!IsPatternView(m_ViewList)) {
            // Frames are laid over a pattern only: a model view has none for this scale.
            ShowUserError(MessageText(kMsgPatternViewOnly));
            job = PrintJob::None;
        }
    }
    if (job == PrintJob::SelectedFrames && !SelectedFramesFitPaper()) job = PrintJob::None;

    if (job != PrintJob::None) {
        try {
            if (const std::shared_ptr<CPrinterDevice> printer = PrinterDevice()) {
                m_Display->PrintDevice = printer;
                switch (job) {
                case PrintJob::AllFrames:
                    PrintAllFrames();
                    break;
                case PrintJob::FitToPage:
                    PrintToScale();
                    break;
                case PrintJob::ScaledFrames:
                    m_PrintFrameScale = userScale;
                    PrintAllFrames();
                    break;
                case PrintJob::SelectedFrames:
                    PrintSelectedFrames();
                    break;
                case PrintJob::CoordinateTable:
                    PrintCoordTable();
                    break;
                case PrintJob::None:
                    break;
                }
            }
        } catch (const std::exception&) {
            Notice(MessageText(kMsgPrinterError));
        }
        m_PrintFrameScale = 1;
        m_Display->PrintPageRequested = false;
        m_Display->PrintRequested = false;
    }
    CancelMouseModes();
}

// ---- the prints -------------------------------------------------------------------------------

std::shared_ptr<CPrinterDevice> frmItem::PrinterDevice() {
    if (!gPrintDialog) {
        Notice(MessageText(kMsgNoPrinterAvailable));
        return nullptr;
    }
    std::unique_ptr<QPrinter> printer = PrinterForSettings(*gPrintDialog, this);
    if (!printer) return nullptr;  // reported, or the file choice was cancelled
    m_Printer = std::make_shared<CPrinterDevice>(std::shared_ptr<QPrinter>(std::move(printer)));
    return m_Printer;
}

void frmItem::PrintAllFrames() {
    ComputePrintFrames();
    RefreshDrawing();
    // The loop keeps the frames it began with: every printed page's redraw lays new ones.
    const PrintPagesPtr frames = m_Display->PrinterPages;
    const int count = frames ? frames->Count() : 0;
    if (count == 0) {
        Notice(m_PrintFrameScale == 1 ? "There are no print frames to print"
                                      : "The user scale is too large to fit the paper");
    }
    for (int i = 1; i <= count; ++i) PrintOnePage(frames->ItemPtr(i));
    m_Display->PrintDevice->EndDoc();
    m_PrintFrameScale = 1;
    CloseFramePrint();
}

void frmItem::PrintSelectedFrames() {
    // The frames are neither recomputed nor redrawn first: the selection must survive.
    m_Display->PrintUnits = gPrintDialog ? gPrintDialog->PrintUnits : m_Display->PrintUnits;
    const PrintPagesPtr frames = m_Display->PrinterPages;
    const int count = frames ? frames->Count() : 0;
    for (int i = 1; i <= count; ++i)
        if (frames->Item(i).PrintMe) PrintOnePage(frames->ItemPtr(i));
    m_Display->PrintDevice->EndDoc();
    CloseFramePrint();
}

void frmItem::PrintOnePage(const PrintPagePtr& frame) {
    PrintFlagsReset reset{*m_Display};
    m_Display->PrintScale = m_PrintFrameScale;
    m_Display->PrintPageRequested = true;
    m_Display->PrintRequested = true;
    m_Display->PrinterPage = frame;
    RefreshDrawing();
    // The page ends here; the next output starts the next one, so no empty page follows
    // the last frame.
    m_Display->PrintDevice->NewPage();
}

void frmItem::PrintToScale() {
    {
        PrintFlagsReset reset{*m_Display};
        m_Display->PrintScale = 0;
        // The page shows the drawing as far as the graphics box shows it: a pass on a
        // device shaped like the box measures it first.
        m_Display->PrintWindow = DrawnWindow(*m_Display, [this] { RefreshDrawing(); });
        m_Display->PrintRequested = true;
        RefreshDrawing();
        m_Display->PrintDevice->EndDoc();
    }
    RefreshDrawing();
}

void frmItem::PrintCoordTable() {
    PrintCoordinateTable(*m_Display);
    m_Display->PrintDevice->EndDoc();
}

// ---- helpers ------------------------------------------------------------------------------------

void frmItem::CloseFramePrint() {
    // The frame display and the screen return to what the check mark says. Out of the
    // pattern view with the check mark set there is nothing to lay: the screen is drawn
    // again (the printed pages cleared it) without the pattern-view refusal.
    if (FramesChecked() && !IsPatternView(m_ViewList)) {
        RefreshDrawing();
        return;
    }
    SetupPrintFrames();
}

bool frmItem::SelectedFramesFitPaper() {
    // Frames laid for another unit or a smaller page would print cut off or at the
    // wrong size.
    const std::int16_t units = gPrintDialog ? gPrintDialog->PrintUnits : m_Display->PrintUnits;
    bool fit = units == m_Display->PrintUnits;
    if (fit) {
        const std::unique_ptr<QPrinter> printer = MeasuringPrinter();
        if (printer) {
            const QSizeF area = PrintableArea(*printer, units);
            const double m = EdgeMargin(units);
            const double tolerance = 1e-3;
            for (const CPrintPage& page : *m_Display->PrinterPages)
                if (page.PrintMe && (page.PageLength > area.width() - 2 * m + tolerance ||
                                     page.PageWidth > area.height() - 2 * m + tolerance))
                    fit = false;
        }
    }
    if (!fit)
        Notice(std::string("The selected print frames were laid for another paper, orientation or unit. ") +
               "\r\n" + "Display the print frames again and select the frames to print.");
    return fit;
}

// The frame toggle of frame selection is the display's (ToggleFramesAt), run by the
// graphics box's release handler while SelectFramesMode is on.

} // namespace tessaro
