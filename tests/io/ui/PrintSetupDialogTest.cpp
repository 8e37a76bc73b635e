// The print set-up dialog over a fake printer list: loading from the printer settings,
// set-up mode, print mode, the scale box, choosing printers and papers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/ui/TestApplication.h"
#include "io/PrintDialog.h"
#include "io/PrintDialogFake.h"
#include "io/ui/frmPrinters.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"

using namespace tessaro;
using tessaro::testing::FakePrinterLayer;
using tessaro::testing::TwoPrinters;

namespace {

using tessaro::testing::App;

class PrintSetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        saved_ = gOptions;
        gOptions = COptions();
        gOptions.PrintOrientation = 1;
        gOptions.PrintUnits = 6;
        gOptions.PrintScale = 1;
        layer = TwoPrinters();
        CreatePrintDialog(layer);
    }
    void TearDown() override {
        gPrintDialog.reset();
        gOptions = saved_;
    }
    // Shows the dialog through the seam, with `user` playing the user's part.
    static int Show(frmPrinters& dlg, const std::function<void(frmPrinters&)>& user) {
        ScopedDialogScript script([&](QDialog& d) {
            // The seam passes a plain QDialog; it is the frmPrinters given to ExecModal, so the
            // downcast holds.
            user(static_cast<frmPrinters&>(d));
            return d.result();
        });
        return ExecModal(dlg);
    }
    // Picks a printer the way a user would. setCurrentIndex alone does not raise
    // QComboBox::activated, so the signal is emitted by hand to reach the dialog's printer
    // handler. If the name is missing, findText gives -1 and the box ends up with no selection.
    static void ChoosePrinter(frmPrinters& dlg, const QString& name) {
        dlg.cmbPrinters->setCurrentIndex(dlg.cmbPrinters->findText(name));
        emit dlg.cmbPrinters->activated(dlg.cmbPrinters->currentIndex());
    }
    // Collects the entries in display order so a whole list can be compared in one assertion.
    static std::vector<std::string> Items(const QComboBox& box) {
        std::vector<std::string> items;
        for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i).toStdString());
        return items;
    }

    // Shared with the print dialog, so a test can alter the printers beforehand and afterwards
    // read what was applied (the current printer and each page-settings call).
    std::shared_ptr<FakePrinterLayer> layer;
    // Records every message box shown during the test; tests read shown, Last() and Prompts(), and
    // Clear() it between rounds.
    ScopedScriptedMessages boxes;
    // The global options as they were before SetUp, put back in TearDown.
    COptions saved_;
};

TEST_F(PrintSetupDialogTest, LoadsPrintersPapersAndChoicesFromTheSettings) {
    // scaleButton is the scale radio expected checked: 0 for scale 0, 1 for scale 1, 2 for
    // anything else, and only button 2 enables the scale box. Units 6 check units button 0 and
    // other values check button 1; orientation 1 checks button 0 and other values check button 1.
    struct Case {
        double scale;
        std::int16_t units, orientation;
        int scaleButton;
        const char* scaleText;
        bool boxAvailable;
        int unitsButton, orientButton;
    };
    // Example: scale 0.5, units 6, orientation 2 checks scale button 2, shows "0.5" in an enabled
    // box, and checks units button 0 and orientation button 1.
    const Case cases[] = {
        {0, 6, 1, 0, "0", false, 0, 0},
        {1, 5, 2, 1, "1", false, 1, 1},
        {0.5, 6, 2, 2, "0.5", true, 0, 1},
        {2, 0, 0, 2, "2", true, 1, 1},  // anything but 6 is inches, anything but 1 landscape
    };
    // The dialog fields are set before each new dialog is prepared, so every case shows what
    // PreparePrintMode reads from them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        gPrintDialog->PrintScale = c.scale;
        gPrintDialog->PrintUnits = c.units;
        gPrintDialog->CurrentOrientation = c.orientation;
        frmPrinters dlg;
        dlg.PreparePrintMode(false, false);
        EXPECT_EQ(Items(*dlg.cmbPrinters), (std::vector<std::string>{"Office Laser", "Big Plotter"}));
        EXPECT_EQ(dlg.cmbPrinters->currentText(), "Office Laser");
        EXPECT_EQ(Items(*dlg.cmbPapersize), (std::vector<std::string>{"A4", "A3", "Letter"}));
        EXPECT_EQ(dlg.cmbPapersize->currentText(), "A4");
        EXPECT_TRUE(dlg.optScale[c.scaleButton]->isChecked());
        EXPECT_EQ(dlg.txtUserScale->text(), c.scaleText);
        EXPECT_EQ(dlg.txtUserScale->isEnabled(), c.boxAvailable);
        EXPECT_TRUE(dlg.optUnits[c.unitsButton]->isChecked());
        EXPECT_TRUE(dlg.optOrientation[c.orientButton]->isChecked());
        // The page preview stands upright for portrait and on its side for landscape.
        EXPECT_EQ(dlg.pboxOrient->width() < dlg.pboxOrient->height(), c.orientButton == 0);
        // "lblstatus" with a lower-case s means nothing has been answered yet. It differs from
        // "lblStatus", which set-up mode's Continue returns.
        EXPECT_EQ(dlg.Status(), "lblstatus");
    }
    // Loading the settings shows no message in any case.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PrintSetupDialogTest, SetupModeStoresPrinterPaperOrientationUnitsButNotTheScale) {
    // Starts false so that the true asserted later can only come from what the dialog did.
    gPrintDialog->EverythingOK = false;
    frmPrinters dlg;
    dlg.PrepareSetupMode();
    EXPECT_EQ(dlg.windowTitle(), "Print Setup");
    // Set-up mode disables the action and scale frames and their buttons, relabels btnPrint[1] as
    // Continue and disables btnPrint[0].
    EXPECT_FALSE(dlg.fraAction->isEnabled());
    EXPECT_FALSE(dlg.fraScale->isEnabled());
    EXPECT_FALSE(dlg.optAction[0]->isEnabled());
    EXPECT_FALSE(dlg.optScale[1]->isEnabled());
    EXPECT_EQ(dlg.btnPrint[1]->text(), "Continue");
    EXPECT_FALSE(dlg.btnPrint[0]->isEnabled());

    Show(dlg, [&](frmPrinters& d) {
        // The plotter has no A4: message 112, then its default paper.
        ChoosePrinter(d, "Big Plotter");
        EXPECT_EQ(boxes->Last(),
                  "The currently selected paper size was not supported by this printer. \r\n"
                  "Using the default paper size for this printer");
        EXPECT_EQ(d.cmbPapersize->currentText(), "A2");
        d.cmbPapersize->setCurrentText("A1");
        d.optOrientation[1]->setChecked(true);
        d.optUnits[1]->setChecked(true);
        // The typed scale is ignored: PrintScale stays 1 below.
        d.txtUserScale->setText("3");
        d.btnPrint[1]->click();
    });
    // Continue accepts the dialog and answers "lblStatus".
    EXPECT_EQ(dlg.Status(), "lblStatus");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(gPrintDialog->CurrentPrinterName, "Big Plotter");
    EXPECT_EQ(layer->current, "Big Plotter");
    // The paper picked in the box comes back as 300 and, together with orientation 2, goes to the
    // layer in exactly one page-settings call.
    EXPECT_EQ(gPrintDialog->CurrentPaperSize, 300);
    EXPECT_EQ(gPrintDialog->CurrentOrientation, 2);
    EXPECT_EQ(gPrintDialog->PrintUnits, 5);
    EXPECT_EQ(gPrintDialog->PrintScale, 1);  // the scale is not stored in set-up mode
    EXPECT_TRUE(gPrintDialog->EverythingOK);  // set by reading the plotter's default paper
    ASSERT_EQ(layer->pageSettings.size(), 1u);
    EXPECT_EQ(layer->pageSettings[0], std::make_pair(std::int16_t{2}, std::int16_t{300}));
}

TEST_F(PrintSetupDialogTest, PrintModeWantsAnActionAndCancelKeepsTheTypedScale) {
    frmPrinters dlg;
    dlg.PreparePrintMode(false, false);
    EXPECT_EQ(dlg.windowTitle(), "Print");
    EXPECT_TRUE(dlg.optAction[0]->isEnabled());
    // With both flags false, actions 2 and 3 stay disabled; PreparePrintMode(true, true) enables
    // them.
    EXPECT_FALSE(dlg.optAction[2]->isEnabled());
    EXPECT_FALSE(dlg.optAction[3]->isEnabled());
    EXPECT_TRUE(dlg.optScale[2]->isEnabled());

    Show(dlg, [&](frmPrinters& d) {
        // OK with no action chosen shows a message and keeps the dialog open.
        d.btnPrint[1]->click();
        EXPECT_EQ(boxes->Last(), "You must select an action");
        EXPECT_EQ(d.Status(), "lblstatus");  // still open, nothing answered
        d.optScale[2]->setChecked(true);
        EXPECT_TRUE(d.txtUserScale->isEnabled());
        // The blanks around the number do not stop it from being read: Cancel still stores 2.5.
        d.txtUserScale->setText(" 2.5 ");
        d.btnPrint[2]->click();
    });
    // Cancel answers "Cancel", leaves EverythingOK false and sends no page settings to the layer.
    EXPECT_EQ(dlg.Status(), "Cancel");
    EXPECT_FALSE(gPrintDialog->EverythingOK);
    EXPECT_EQ(gPrintDialog->PrintScale, 2.5);
    EXPECT_TRUE(layer->pageSettings.empty());  // Cancel applies nothing
}

TEST_F(PrintSetupDialogTest, PrintModeConfirmedAppliesSettingsAndStoresTheScale) {
    gPrintDialog->EverythingOK = false;
    frmPrinters dlg;
    dlg.PreparePrintMode(true, true);
    EXPECT_TRUE(dlg.optAction[2]->isEnabled());
    EXPECT_TRUE(dlg.optAction[3]->isEnabled());
    Show(dlg, [&](frmPrinters& d) {
        d.optAction[0]->setChecked(true);
        // Checking scale button 0 writes "0" into the scale box at once.
        d.optScale[0]->setChecked(true);  // from "Full size" to "Scale to fit page"
        EXPECT_EQ(d.txtUserScale->text(), "0");
        d.cmbPapersize->setCurrentText("Letter");
        d.btnPrint[1]->click();
    });
    // OK confirms the dialog, stores scale 0 and paper Letter as 1, and keeps the first printer.
    EXPECT_EQ(dlg.Status(), "OK");
    EXPECT_TRUE(gPrintDialog->EverythingOK);
    EXPECT_EQ(gPrintDialog->PrintScale, 0);
    EXPECT_EQ(gPrintDialog->CurrentPaperSize, 1);
    EXPECT_EQ(gPrintDialog->CurrentPrinterName, "Office Laser");
}

TEST_F(PrintSetupDialogTest, AScaleThatIsNotANumberKeepsTheDialogOpenForEveryButton) {
    // Button 1 is OK and button 2 is Cancel; an empty scale box stops both of them.
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        // The message recorder lives for the whole fixture, so it is emptied for each button.
        boxes->Clear();
        // Set true to show that a failed read leaves it untouched.
        gPrintDialog->EverythingOK = true;
        frmPrinters dlg;
        dlg.PreparePrintMode(false, false);
        Show(dlg, [&](frmPrinters& d) {
            d.optAction[0]->setChecked(true);
            d.optScale[2]->setChecked(true);
            d.txtUserScale->setText("");
            d.btnPrint[button]->click();
        });
        // A single "Not a valid number" question is shown, the dialog stays unanswered and the
        // stored scale keeps its SetUp value of 1.
        EXPECT_EQ(boxes->Prompts(), std::vector<std::string>{"Not a valid number"});
        EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(dlg.Status(), "lblstatus");
        EXPECT_TRUE(gPrintDialog->EverythingOK);
        EXPECT_EQ(gPrintDialog->PrintScale, 1);
    }
}

TEST_F(PrintSetupDialogTest, ContinueAndTheCloseBoxLeaveTheConfirmationAndTheScaleAlone) {
    // Continue in set-up mode answers "lblStatus"; closing the window answers nothing.
    // Neither touches EverythingOK or stores the scale typed in the box.
    struct Case {
        bool setupMode, closeBox;
        const char* status;
    };
    // Set-up mode answers "lblStatus" to Continue and "SetupPrinter" to the close box; print
    // mode's close box leaves "lblstatus".
    const Case cases[] = {
        {true, false, "lblStatus"},
        {true, true, "SetupPrinter"},
        {false, true, "lblstatus"},
    };
    for (const Case& c : cases) {
        // Each case runs with both EverythingOK values to show that neither path changes the flag.
        for (bool everythingOK : {false, true}) {
            SCOPED_TRACE(std::string(c.status) + (everythingOK ? " ok" : " not ok"));
            gPrintDialog->EverythingOK = everythingOK;
            // 0.5 differs from the "3" typed below, so a stored scale would show.
            gPrintDialog->PrintScale = 0.5;
            frmPrinters dlg;
            if (c.setupMode)
                dlg.PrepareSetupMode();
            else
                dlg.PreparePrintMode(false, false);
            Show(dlg, [&](frmPrinters& d) {
                d.txtUserScale->setText("3");
                if (!c.setupMode) d.optAction[0]->setChecked(true);
                if (c.closeBox)
                    d.reject();  // what the close box and Escape do
                else
                    d.btnPrint[1]->click();
            });
            EXPECT_EQ(dlg.Status(), c.status);
            EXPECT_EQ(gPrintDialog->EverythingOK, everythingOK);
            EXPECT_EQ(gPrintDialog->PrintScale, 0.5);
        }
    }
    // None of these paths shows a message.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PrintSetupDialogTest, PrinterNamesMatchWhateverTheirCaseAndBlanks) {
    // The names differ only in case and surrounding blanks, yet index 0 is selected. After
    // Continue, the stored name is the printer list's own spelling.
    layer->printers[0].name = " OFFICE LASER ";
    layer->current = " OFFICE LASER ";
    gPrintDialog->CurrentPrinterName = "office laser";
    frmPrinters dlg;
    dlg.PrepareSetupMode();
    EXPECT_EQ(dlg.cmbPrinters->currentIndex(), 0);
    Show(dlg, [&](frmPrinters& d) { d.btnPrint[1]->click(); });
    EXPECT_EQ(gPrintDialog->CurrentPrinterName, " OFFICE LASER ");
}

TEST_F(PrintSetupDialogTest, RefusedPageSettingsAreReportedAndTheDialogStillConfirms) {
    // This makes the first printer refuse page settings, which the dialog reports with the driver
    // message.
    layer->printers[0].refusesPageSettings = true;
    frmPrinters dlg;
    dlg.PreparePrintMode(false, false);
    Show(dlg, [&](frmPrinters& d) {
        d.optAction[0]->setChecked(true);
        d.optOrientation[1]->setChecked(true);
        d.btnPrint[1]->click();
    });
    EXPECT_EQ(boxes->Last(),
              "This printer driver doesn't allow orientation or paper size to be set by this method. \r\n"
              "Using the default paper size for this printer");
    // The refusal is reported, yet the dialog still answers OK and the chosen orientation 2 is
    // stored.
    EXPECT_EQ(dlg.Status(), "OK");
    EXPECT_EQ(gPrintDialog->CurrentOrientation, 2);
}

TEST_F(PrintSetupDialogTest, APrinterWithoutPapersLeavesThePaperListAsItWas) {
    // The plotter is given no papers at all.
    layer->printers[1].papers.clear();
    frmPrinters dlg;
    // When the printer has no papers, the paper list keeps its previous entries and no
    // unsupported-paper message appears.
    Show(dlg, [&](frmPrinters& d) { ChoosePrinter(d, "Big Plotter"); });
    EXPECT_EQ(Items(*dlg.cmbPapersize), (std::vector<std::string>{"A4", "A3", "Letter"}));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PrintSetupDialogTest, EditingTheScaleBoxFlagsTextThatIsNotANumber) {
    frmPrinters dlg;
    dlg.PreparePrintMode(false, false);
    dlg.optScale[2]->setChecked(true);
    // These are incomplete or valid texts that the edit handler lets pass without a message.
    // setText does not raise textEdited, so the signal is emitted by hand after each one.
    for (const char* unfinished : {"", "-", ".", ",", "1.5"}) {
        dlg.txtUserScale->setText(unfinished);
        emit dlg.txtUserScale->textEdited(unfinished);
    }
    EXPECT_TRUE(boxes->shown.empty());
    dlg.txtUserScale->setText("1.5x");
    // A trailing letter raises a single message, and the whole text is selected so the next
    // keystroke replaces it.
    emit dlg.txtUserScale->textEdited("1.5x");
    EXPECT_EQ(boxes->Prompts(), std::vector<std::string>{"Not a valid number"});
    EXPECT_EQ(dlg.txtUserScale->selectedText(), "1.5x");
}

} // namespace
