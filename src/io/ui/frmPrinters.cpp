/*
 * Builds the print and print-setup dialog in code and connects it to the global gPrintDialog
 * settings and their printer layer. The constructor creates and places the controls in twips, then
 * LoadSettings fills the printer and paper lists and sets the radio buttons from the settings.
 * PrepareSetupMode or PreparePrintMode then decides which controls can be used. The chosen
 * printer, paper, orientation and units go back into gPrintDialog only when Print or Continue is
 * pressed, and the scale only after Print or Cancel. The hidden lblStatus label carries the mode
 * and the answer that Status reports.
 */
#include "io/ui/frmPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <exception>

#include "io/PrintDialog.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// Layout lengths are in twips: 15 twips make a pixel.
int Px(double twips) { return static_cast<int>(RoundHalfEven(twips / 15.0, 0)); }
// All four lengths are converted separately, so for example 7000 twips becomes 467 pixels.
void Place(QWidget& w, double left, double top, double width, double height) {
    w.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The scale box as a number box of the entry checks.
class LineEditEntry : public EntryBox {
public:
    // Holds a reference, so it must not outlive the line edit. The handlers create it on the stack
    // for one check.
    explicit LineEditEntry(QLineEdit& box) : box_(box) {}
    std::string Text() const override { return box_.text().toStdString(); }
    void SetFocus() override { box_.setFocus(); }
    void Select(int start, int length) override { box_.setSelection(start, length); }

private:
    QLineEdit& box_;
};

void Notice(const std::string& text) { MsgBox(text, MsgButtons::OK, MsgIcon::None, ""); }

constexpr double kFormWidth = 7000;
constexpr double kFormHeight = 4600;
constexpr double kOrientFrameWidth = 2900;
constexpr double kOrientFrameHeight = 1700;

} // namespace

frmPrinters::frmPrinters(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPrinters");
    setWindowTitle("Print Setup");
    // 7000 x 4600 twips gives a fixed 467 x 307 pixel dialog.
    setFixedSize(Px(kFormWidth), Px(kFormHeight));
    setWindowIcon(QApplication::windowIcon());

    // Orientation frame with its page preview, at the left.
    fraOrientation = new QGroupBox("Orientation", this);
    Place(*fraOrientation, 100, 100, kOrientFrameWidth, kOrientFrameHeight);
    pboxOrient = new QFrame(fraOrientation);
    pboxOrient->setFrameShape(QFrame::Box);
    pboxOrient->setObjectName("pboxOrient");
    pboxOrientInner = new QLabel("A", pboxOrient);
    pboxOrientInner->setObjectName("pboxOrientInner");
    pboxOrientInner->setAlignment(Qt::AlignCenter);
    QFont big = pboxOrientInner->font();
    big.setPointSize(28);
    big.setBold(true);
    pboxOrientInner->setFont(big);
    const char* orientCaptions[] = {"Portrait", "Landscape"};
    for (int i = 0; i < 2; ++i) {
        optOrientation[i] = new QRadioButton(orientCaptions[i], fraOrientation);
        // Tops 850 - 330 = 520 and 880 twips, at the right of the preview. The width is 2900 -
        // 1530 = 1370.
        Place(*optOrientation[i], 1520, kOrientFrameHeight / 2 - 330 + i * 360, kOrientFrameWidth - 1530, 300);
        connect(optOrientation[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the button being switched on reacts, so each change redraws the preview once.
            if (on) optOrientation_Click(i);
        });
    }

    // Action frame below it.
    fraAction = new QGroupBox("Select Action", this);
    Place(*fraAction, 100, 1950, kOrientFrameWidth, 1250);
    // Slot 1 has no button and optAction[1] is never created here. The row counter packs the other
    // three into rows at 280, 580 and 880.
    const char* actionCaptions[] = {"Print All", nullptr, "Print Selected Frames", "Print Coordinate Table"};
    for (int i = 0, row = 0; i < 4; ++i) {
        if (!actionCaptions[i]) continue;
        optAction[i] = new QRadioButton(actionCaptions[i], fraAction);
        Place(*optAction[i], 150, 280 + row++ * 300, 2650, 285);
    }

    // Units and scale frames in a column beside it.
    fraUnits = new QGroupBox("Units", this);
    Place(*fraUnits, 3150, 100, 2300, 900);
    const char* unitCaptions[] = {"Millimeters", "Inches"};
    for (int i = 0; i < 2; ++i) {
        optUnits[i] = new QRadioButton(unitCaptions[i], fraUnits);
        Place(*optUnits[i], 150, 280 + i * 300, 2000, 285);
    }

    fraScale = new QGroupBox("Scale", this);
    Place(*fraScale, 3150, 1150, 2300, 2050);
    const char* scaleCaptions[] = {"Scale to fit page", "Full size", "User scale"};
    for (int i = 0; i < 3; ++i) {
        optScale[i] = new QRadioButton(scaleCaptions[i], fraScale);
        Place(*optScale[i], 150, 280 + i * 300, 2000, 285);
        connect(optScale[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optScale_Click(i);
        });
    }
    // User scale stays disabled until PreparePrintMode enables the scale buttons.
    optScale[2]->setEnabled(false);
    txtUserScale = new QLineEdit("0", fraScale);
    Place(*txtUserScale, 450, 1250, 1500, 315);
    txtUserScale->setEnabled(false);
    // textEdited fires only on typing, not on setText, so the 0 and 1 that optScale_Click writes
    // are not checked.
    connect(txtUserScale, &QLineEdit::textEdited, this, [this] { txtUserScale_Change(); });

    // Printer and paper lists under the frames.
    cmbPrinters = new QComboBox(this);
    cmbPrinters->setToolTip("Printer");
    Place(*cmbPrinters, 100, 3350, 5350, 315);
    // activated fires only when the user picks an item, not when LoadSettings sets the index.
    connect(cmbPrinters, &QComboBox::activated, this, [this] { cmbPrinters_Click(); });
    cmbPapersize = new QComboBox(this);
    cmbPapersize->setToolTip("Paper size");
    Place(*cmbPapersize, 100, 3815, 5350, 315);

    // The three buttons at the right.
    const char* buttonCaptions[] = {"Printer setup", "Print", "Cancel"};
    // Index 0, "Printer setup", sits at the bottom (4600 - 850 = 3750). Print and Cancel are at
    // the top. All three share left = 7000 - 200 - 1200 = 5600.
    const double buttonTops[] = {kFormHeight - 850, 100, 510};
    for (int i = 0; i < 3; ++i) {
        btnPrint[i] = new QPushButton(buttonCaptions[i], this);
        // Without auto-default, Enter does not press the focused button.
        btnPrint[i]->setAutoDefault(false);
        Place(*btnPrint[i], kFormWidth - 200 - 1200, buttonTops[i], 1200, 345);
        connect(btnPrint[i], &QPushButton::clicked, this, [this, i] { btnPrint_Click(i); });
    }
    btnPrint[0]->setEnabled(false);

    lblStatus = new QLabel("lblstatus", this);
    lblStatus->hide();

    // Centre on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred in the available area (excluding taskbars), using the fixed size set above.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }

    LoadSettings();
}

void frmPrinters::LoadSettings() {
    if (!gPrintDialog) return;
    CPrintDialog& settings = *gPrintDialog;
    // Each step runs on its own, so a failing step (for example a printer query that throws) does
    // not stop the later ones.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
            // a step that fails is skipped; the dialog opens with what could be loaded
        }
    };
    auto showCurrentPrinter = [&] {
        const int index = FindPrinterIndex(
            [&] {
                std::vector<std::string> names;
                for (int i = 0; i < cmbPrinters->count(); ++i) names.push_back(cmbPrinters->itemText(i).toStdString());
                return names;
            }(),
            settings.CurrentPrinterName);
        cmbPrinters->setCurrentIndex(index);
    };
    step([&] {
        cmbPrinters->clear();
        for (const std::string& name : settings.Layer().PrinterNames())
            cmbPrinters->addItem(QString::fromStdString(name));
        showCurrentPrinter();
    });
    // Runs again on its own so the current printer is still shown when filling the list failed
    // partway and the combo holds its earlier items.
    step(showCurrentPrinter);
    step([&] { FillPaperList(settings.CurrentPaperSize); });
    // The scale text is written before its option is checked. Checking fit or full then runs
    // optScale_Click, which writes 0 or 1 over it. Only user scale keeps this text, and it also
    // enables the box.
    step([&] { txtUserScale->setText(QString::fromStdString(UserNumberText(settings.PrintScale))); });
    step([&] { optScale[settings.PrintScale == 0 ? 0 : settings.PrintScale == 1 ? 1 : 2]->setChecked(true); });
    // Any units other than millimetres show as inches, and any orientation other than portrait
    // shows as landscape. Checking an orientation also draws the preview.
    step([&] { optUnits[settings.PrintUnits != kPrintUnitsMillimetres ? 1 : 0]->setChecked(true); });
    step([&] { optOrientation[settings.CurrentOrientation != kPortrait ? 1 : 0]->setChecked(true); });
}

void frmPrinters::FillPaperList(std::int16_t wanted) {
    if (!gPrintDialog) return;
    PrinterLayer& layer = gPrintDialog->Layer();
    std::vector<PrinterPaper> papers = layer.Papers(layer.CurrentPrinterName());
    // Leaves both the combo and papers_ untouched, so they keep matching each other.
    if (papers.empty()) return;  // the list keeps what it had
    for (PrinterPaper& paper : papers) {
        const auto zero = paper.name.find('\0');
        // A paper name is cut at its first NUL character, if it has one.
        if (zero != std::string::npos) paper.name.erase(zero);
    }
    papers_ = std::move(papers);
    cmbPapersize->clear();
    for (const PrinterPaper& paper : papers_) cmbPapersize->addItem(QString::fromStdString(paper.name));

    int found = FindPaperByCode(papers_, wanted);
    // When the wanted code is not among this printer's papers, the settings move to the default
    // paper and the lookup is repeated with that code.
    if (found < 0) {
        Notice(MessageText(112));
        gPrintDialog->SetDefaultPapersize();
        found = FindPaperByCode(papers_, gPrintDialog->CurrentPaperSize);
    }
    // Even the printer's default paper missing from its list: the first paper shows.
    cmbPapersize->setCurrentIndex(found >= 0 ? found : 0);
}

void frmPrinters::cmbPrinters_Click() {
    if (!gPrintDialog) return;
    PrinterLayer& layer = gPrintDialog->Layer();
    const std::vector<std::string> names = layer.PrinterNames();
    // The combo text is looked up in the layer's current name list. A printer no longer offered is
    // not selected, but the paper list is still refilled for the layer's current printer.
    const int index = FindPrinterIndex(names, cmbPrinters->currentText().toStdString());
    if (index >= 0) layer.SelectPrinter(names[index]);
    // Uses the settings' paper code, which may not exist on the newly selected printer;
    // FillPaperList then falls back to its default.
    FillPaperList(gPrintDialog->CurrentPaperSize);
}

void frmPrinters::optOrientation_Click(int index) {
    const bool portrait = index == 0;
    // The preview page is 1000 x 1300 twips upright or 1300 x 1000 on its side, centred at (850,
    // 900). Portrait, for example, is placed at left 350, top 250.
    const double w = portrait ? 1000 : 1300;
    const double h = portrait ? 1300 : 1000;
    const double cx = 850;
    const double cy = kOrientFrameHeight / 2 + 50;
    Place(*pboxOrient, cx - w / 2, cy - h / 2, w, h);
    // The 1000-twip square letter is centred in the page: offset (0, 150) for portrait, (150, 0)
    // for landscape.
    Place(*pboxOrientInner, (w - 1000) / 2, (h - 1000) / 2, 1000, 1000);
}

void frmPrinters::optScale_Click(int index) {
    if (index == 0) txtUserScale->setText("0");
    if (index == 1) txtUserScale->setText("1");
    // User scale keeps whatever the box held and makes it editable. Fit and full lock it.
    txtUserScale->setEnabled(index == 2);
}

void frmPrinters::txtUserScale_Change() {
    LineEditEntry box(*txtUserScale);
    CheckNumericText(box);
}

void frmPrinters::btnPrint_Click(int index) {
    LineEditEntry box(*txtUserScale);
    // Every button, Cancel included, is blocked while the scale text fails validation.
    if (!ValidateNumericEntry(box)) return;
    switch (index) {
    case 1:
        // In setup mode Continue applies the printer settings, clears the "SetupPrinter" mark and
        // leaves EverythingOK and the scale as they were.
        if (lblStatus->text() == "SetupPrinter") {
            ApplyPrinterSettings();
            lblStatus->setText("lblStatus");
            done(QDialog::Accepted);
        } else {
            // Print mode needs one of the three action buttons checked.
            if (!optAction[0]->isChecked() && !optAction[2]->isChecked() && !optAction[3]->isChecked()) {
                Notice("You must select an action");
                return;
            }
            ApplyPrinterSettings();
            if (gPrintDialog) gPrintDialog->EverythingOK = true;
            lblStatus->setText("OK");
            done(QDialog::Accepted);
            // done() only ends the dialog's loop, so the scale is still stored after it.
            StoreScale();
        }
        break;
    case 2:
        if (gPrintDialog) gPrintDialog->EverythingOK = false;
        lblStatus->setText("Cancel");
        done(QDialog::Rejected);
        StoreScale();
        break;
    default:
        // Index 0, the disabled "Printer setup" button, only stores the scale.
        StoreScale();
        break;
    }
}

void frmPrinters::StoreScale() {
    if (!gPrintDialog) return;
    // Text that does not parse leaves PrintScale unchanged.
    if (const auto value = ParseUserNumber(txtUserScale->text().toStdString())) gPrintDialog->PrintScale = *value;
}

void frmPrinters::ApplyPrinterSettings() {
    if (!gPrintDialog) return;
    CPrintDialog& settings = *gPrintDialog;
    PrinterLayer& layer = settings.Layer();
    const std::vector<std::string> names = layer.PrinterNames();
    const int index = FindPrinterIndex(names, cmbPrinters->currentText().toStdString());
    if (index >= 0) layer.SelectPrinter(names[index]);
    // The name comes back from the layer, so a combo entry the layer no longer offers leaves the
    // layer's current printer in the settings.
    settings.CurrentPrinterName = layer.CurrentPrinterName();
    settings.CurrentOrientation = optOrientation[0]->isChecked() ? kPortrait : kLandscape;
    settings.PrintUnits = optUnits[0]->isChecked() ? kPrintUnitsMillimetres : kPrintUnitsInches;
    const int paper = FindPaperByName(papers_, cmbPapersize->currentText().toStdString());
    // A paper name not found in papers_ keeps the previous paper code.
    if (paper >= 0) settings.CurrentPaperSize = papers_[paper].code;
    // The settings have already been written at this point. A rejection only leaves the layer's
    // own page settings unchanged and shows the notice.
    if (!layer.SetPageSettings(settings.CurrentOrientation, settings.CurrentPaperSize)) Notice(MessageText(115));
}

void frmPrinters::PrepareSetupMode() {
    setWindowTitle("Print Setup");
    fraAction->setEnabled(false);
    fraScale->setEnabled(false);
    // Skips the empty action slot.
    for (QRadioButton* b : optAction)
        if (b) b->setEnabled(false);
    for (QRadioButton* b : optScale) b->setEnabled(false);
    btnPrint[1]->setText("Continue");
    // This text is the mark btnPrint_Click reads to treat the Print button, now captioned
    // "Continue", as setup.
    lblStatus->setText("SetupPrinter");
}

void frmPrinters::PreparePrintMode(bool coordTableRequested, bool framesMarked) {
    setWindowTitle("Print");
    fraAction->setEnabled(true);
    fraScale->setEnabled(true);
    for (QRadioButton* b : optScale) b->setEnabled(true);
    // The coordinate-table and selected-frames actions are available only when the caller says
    // they apply.
    optAction[3]->setEnabled(coordTableRequested);
    optAction[2]->setEnabled(framesMarked);
}

// The hidden label's text: "OK" or "Cancel" after Print or Cancel, otherwise whatever the mode and
// the constructor left there.
std::string frmPrinters::Status() const { return lblStatus->text().toStdString(); }

} // namespace tessaro
