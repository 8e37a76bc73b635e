#pragma once
// The print set-up dialog: printer, paper, orientation, units and scale of printed
// output and, when printing, what to print. Its constructor is its load: it fills the
// printer and paper lists and sets the choices from gPrintDialog. The caller sets the
// mode (PrepareSetupMode / PreparePrintMode, or the controls directly), shows it with
// ExecModal and reads the answer from lblStatus: "OK" (print mode confirmed),
// "Cancel", or "lblStatus" (set-up mode confirmed). The choices go into gPrintDialog.

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PrinterLayer.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaro {

class frmPrinters : public QDialog {
public:
    explicit frmPrinters(QWidget* parent = nullptr);

    // Controls, by their indexes (optAction has no index 1: that entry is null).
    QGroupBox* fraAction = nullptr;
    std::array<QRadioButton*, 4> optAction{};  // 0 "Print All", 2 "Print Selected Frames", 3 "Print Coordinate Table"
    QGroupBox* fraUnits = nullptr;
    std::array<QRadioButton*, 2> optUnits{};  // "Millimeters", "Inches"
    QGroupBox* fraScale = nullptr;
    std::array<QRadioButton*, 3> optScale{};  // "Scale to fit page", "Full size", "User scale"
    QLineEdit* txtUserScale = nullptr;
    QComboBox* cmbPapersize = nullptr;
    std::array<QPushButton*, 3> btnPrint{};  // "Printer setup", "Print", "Cancel"
    QGroupBox* fraOrientation = nullptr;
    QFrame* pboxOrient = nullptr;
    QLabel* pboxOrientInner = nullptr;
    std::array<QRadioButton*, 2> optOrientation{};  // "Portrait", "Landscape"
    QComboBox* cmbPrinters = nullptr;
    QLabel* lblStatus = nullptr;  // hidden: the mode and the answer

    // Page Setup: caption "Print Setup", the action and scale choices unavailable, the
    // middle button "Continue", lblStatus "SetupPrinter".
    void PrepareSetupMode();
    // Print: caption "Print", the action and scale choices available; "Print Coordinate
    // Table" only with a coordinate table requested, "Print Selected Frames" only with a
    // print frame marked.
    void PreparePrintMode(bool coordTableRequested, bool framesMarked);

    // The answer (lblStatus's text).
    std::string Status() const;
    // The papers listed in cmbPapersize, in list order.
    const std::vector<PrinterPaper>& Papers() const { return papers_; }

    // Makes the chosen printer current and writes printer, orientation, units and paper
    // into gPrintDialog; sets orientation and paper on the printer (message 115 when it
    // refuses).
    void ApplyPrinterSettings();

private:
    void LoadSettings();
    void FillPaperList(std::int16_t wanted);
    void cmbPrinters_Click();
    void optOrientation_Click(int index);
    void optScale_Click(int index);
    void txtUserScale_Change();
    void btnPrint_Click(int index);
    void StoreScale();

    std::vector<PrinterPaper> papers_;
};

} // namespace tessaro
