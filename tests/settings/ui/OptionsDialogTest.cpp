/*
 * Drives the options dialog through a scripted dialog runner. Each test's callback fills in the
 * form and clicks buttons as a user would, and the runner also answers any colour chooser the
 * dialog opens. The tests check how the dialog reflects gOptions when opened, the order in which
 * OK applies boxes and where it stops at a refusal, and which tab a refused box is brought forward
 * on. They also check what Save writes to the settings file, and that Cancel discards typed
 * entries while a colour already chosen has taken effect.
 */
#include <QColorDialog>
#include <QFile>
#include <functional>

#include "platform/ui/DialogSeam.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"
#include "UiTestSupport.h"

using namespace tessaro;

namespace {

// Plays the user's part on the options dialog: `act` fills and clicks; the dialog
// counts as closed when it finished (accepted or rejected).
struct OptionsRun {
    // Set by the dialog's finished signal; it stays false while a refusal keeps the dialog open.
    bool closed = false;
    // The code passed with finished, or -1 when the dialog never finished.
    int result = -1;
};

class OptionsDialogTest : public DialogTest {
protected:
    // The script handles every modal dialog shown during ShowOptionsDialog. A colour chooser is
    // accepted with colourChoice's colour, or rejected when none is given. Any other dialog is
    // taken to be the options form: act runs on it, then its current result is returned.
    OptionsRun Run(const std::function<void(frmOptions&)>& act,
                   const std::function<QColor()>& colourChoice = nullptr) {
        OptionsRun run;
        ScopedDialogScript script([&](QDialog& d) {
            if (auto* chooser = dynamic_cast<QColorDialog*>(&d)) {
                if (!colourChoice) return static_cast<int>(QDialog::Rejected);
                chooser->setCurrentColor(colourChoice());
                return static_cast<int>(QDialog::Accepted);
            }
            auto& dialog = dynamic_cast<frmOptions&>(d);
            QObject::connect(&dialog, &QDialog::finished, [&run](int r) {
                run.closed = true;
                run.result = r;
            });
            act(dialog);
            return dialog.result();
        });
        ShowOptionsDialog();
        return run;
    }

    // Returns line n (1-based) of the settings file with blanks and the CR trimmed. It returns
    // "<missing>" when the file cannot be opened and "<short>" when the split yields fewer than n
    // pieces.
    std::string IniLine(int n) {
        QFile f(QString::fromStdString(gOptions.IniFileName));
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        const QList<QByteArray> lines = f.readAll().split('\n');
        return n <= lines.size() ? lines[n - 1].trimmed().toStdString() : "<short>";
    }
};

} // namespace

TEST_F(OptionsDialogTest, OpensWithTheCurrentOptions) {
    Run([](frmOptions& d) {
        EXPECT_EQ(d.windowTitle(), "Global Options");
        EXPECT_EQ(d.tabs->count(), 4);
        EXPECT_EQ(d.tabs->tabText(3), "Printing");
        // PrintScale 0 selects the first scale option with the user box disabled. PrintUnits 6
        // selects the first units option, and orientation 1 the first orientation option.
        EXPECT_TRUE(d.optScale[0]->isChecked());
        EXPECT_FALSE(d.txtUserScale->isEnabled());
        EXPECT_TRUE(d.optUnits[0]->isChecked());
        EXPECT_EQ(d.optUnits[0]->text(), "Millimeters");
        EXPECT_TRUE(d.optOrientation[0]->isChecked());
        EXPECT_TRUE(d.optPolyMode[0]->isChecked());
        EXPECT_EQ(d.cmbDecimals->currentText(), "0.0");
        EXPECT_EQ(d.cmbDecimals->count(), 6);
        EXPECT_EQ(d.CmbDefaultSegs->currentText(), "24");
        EXPECT_EQ(d.cmbLanguage->currentText(), "English");
        EXPECT_EQ(d.cmbLanguage->count(), 4);
        EXPECT_EQ(d.txtDXFCutLayer->text(), "CutLayer");
        EXPECT_EQ(d.txtDXFFoldLayer->text(), "FoldLayer");
        EXPECT_EQ(d.txtDXFTextLayer->text(), "TextLayer");
        EXPECT_EQ(d.txtDXFBorderLayer->text(), "BorderLayer");
        EXPECT_EQ(d.txtDXFDimensionLayer->text(), "DimensionLayer");
        // Colours keep red in the low byte: 255 shows as red, and the default fold colour 16776960
        // as cyan.
        EXPECT_EQ(d.pboxDisplayCutColor->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(d.pboxDisplayFoldColor->palette().color(QPalette::Window), QColor(0, 255, 255));
        // Portrait preview: 1000 by 1300 twips, left edge at 850 minus half its width.
        EXPECT_EQ(d.pboxOrient->size(), QSize(67, 87));
        EXPECT_EQ(d.pboxOrient->x(), TwipsToPixels(350));
        d.btnCancel->click();
    });

    // A scale other than 0 or 1 selects the user option with its value shown, and orientation 2
    // swaps the preview's sides for landscape.
    gOptions.PrintScale = 2.5;
    gOptions.PrintOrientation = 2;
    Run([](frmOptions& d) {
        EXPECT_TRUE(d.optScale[2]->isChecked());
        EXPECT_TRUE(d.txtUserScale->isEnabled());
        EXPECT_EQ(d.txtUserScale->text(), "2.5");
        EXPECT_TRUE(d.optOrientation[1]->isChecked());
        EXPECT_EQ(d.pboxOrient->size(), QSize(87, 67));
        d.btnCancel->click();
    });
    // A scale of exactly 1 selects the second option, with the user box disabled again.
    gOptions.PrintScale = 1;
    Run([](frmOptions& d) {
        EXPECT_TRUE(d.optScale[1]->isChecked());
        EXPECT_FALSE(d.txtUserScale->isEnabled());
        d.btnCancel->click();
    });
}

TEST_F(OptionsDialogTest, ScaleOptionsFillTheUserScaleBox) {
    Run([](frmOptions& d) {
        // The second scale option writes 1 into the user box, and the user option keeps that text
        // for editing; OK then stores 0.5 from it. The second units, orientation and poly mode
        // options map to 5, 2 and 1.
        d.optScale[1]->click();
        EXPECT_EQ(d.txtUserScale->text(), "1");
        d.optScale[2]->click();
        EXPECT_TRUE(d.txtUserScale->isEnabled());
        EXPECT_EQ(d.txtUserScale->text(), "1");
        d.txtUserScale->setText("0.5");
        d.optOrientation[1]->click();
        d.optUnits[1]->click();
        d.optPolyMode[1]->click();
        d.btnOK->click();
    });
    EXPECT_EQ(gOptions.PrintScale, 0.5);
    EXPECT_EQ(gOptions.PrintOrientation, 2);
    EXPECT_EQ(gOptions.PrintUnits, 5);
    EXPECT_EQ(gOptions.PolyMode, 1);
}

TEST_F(OptionsDialogTest, OkAppliesInOrderAndStopsAtTheFirstRefusal) {
    // OK applies decimals, segment count and layer names in that order. The blank border name is
    // refused with focus on its box and the dialog left open, so the cut and fold layers already
    // hold their new names (the cut name trimmed). The dimension layer and DXF text size keep
    // their defaults.
    const OptionsRun run = Run([&](frmOptions& d) {
        d.cmbDecimals->setCurrentIndex(3);
        d.CmbDefaultSegs->setCurrentText("48");
        d.txtDXFCutLayer->setText("  Cut 2 ");
        d.txtDXFFoldLayer->setText("Folds");
        d.txtDXFBorderLayer->setText("   ");
        d.txtDXFDimensionLayer->setText("Dims");
        d.txtDXFTextSize->setText("3");
        d.btnOK->click();
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"No layer name for Border"});
        EXPECT_EQ(messages_->shown.back().title, "User Error");
        EXPECT_EQ(d.focusWidget(), d.txtDXFBorderLayer);
    });
    EXPECT_FALSE(run.closed);
    // What came before the refused box is applied, what comes after is not.
    EXPECT_EQ(gOptions.Decimals, 3);
    EXPECT_EQ(gOptions.DefaultSegs, 48);
    EXPECT_EQ(gOptions.DXFCutLayer, "Cut 2");
    EXPECT_EQ(gOptions.DXFFoldLayer, "Folds");
    EXPECT_EQ(gOptions.DXFBorderLayer, "BorderLayer");
    EXPECT_EQ(gOptions.DXFDimensionLayer, "DimensionLayer");
    EXPECT_EQ(gOptions.DXFTextSize, 1.0);
}

TEST_F(OptionsDialogTest, NumberRefusalsKeepTheDialogOpenWithNothingApplied) {
    struct Case {
        const char* what;
        std::function<QLineEdit*(frmOptions&)> box;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"scale", [](frmOptions& d) { d.optScale[2]->click(); return d.txtUserScale; }, "x", "Not a valid number"},
        {"calibration", [](frmOptions& d) { return d.txtCalibrate[1]; }, "abc", "Not a valid number"},
        {"calibration 0", [](frmOptions& d) { return d.txtCalibrate[0]; }, "0", "This dimension must be greater than 0"},
        {"calibration < 0", [](frmOptions& d) { return d.txtCalibrate[1]; }, "-1", "This dimension must be greater than 0"},
        {"DXF text", [](frmOptions& d) { return d.txtDXFTextSize; }, "0", "DXF Text size not valid"},
        {"display text", [](frmOptions& d) { return d.txtDisplayTextSize; }, "-2", "Display Text size not valid"},
    };
    // Each case resets gOptions to defaults inside the fixture's folder, picks two decimals, then
    // puts one bad value into a single box.
    for (const Case& c : cases) {
        gOptions = COptions();
        gOptions.IniFileName = (dir_.path() + "/settings.ini").toStdString();
        messages_->Clear();
        const OptionsRun run = Run([&](frmOptions& d) {
            d.cmbDecimals->setCurrentIndex(2);
            QLineEdit* box = c.box(d);
            box->setText(c.text);
            messages_->Clear();  // typing may already have complained
            d.btnOK->click();
            EXPECT_EQ(messages_->Last(), c.message) << c.what;
            EXPECT_EQ(d.focusWidget(), box) << c.what;
        });
        EXPECT_FALSE(run.closed) << c.what;
        // Refused at the number tests: nothing is applied; refused at the text heights:
        // the lists before them are.
        const bool numberStep = c.message == "Not a valid number" || c.message[0] == 'T';
        // Of the messages here, the number and positive checks ("Not a valid number" and the one
        // starting with T) run before anything is applied, so Decimals stays 1. The text size
        // messages start with D and come after the lists are applied, so Decimals is already 2.
        EXPECT_EQ(gOptions.Decimals, numberStep ? 1 : 2) << c.what;
    }
}

TEST_F(OptionsDialogTest, RefusedBoxOnAnotherTabIsBroughtForward) {
    struct Case {
        const char* what;
        std::function<QLineEdit*(frmOptions&)> box;
        const char* text;
        int tab;
    };
    const Case cases[] = {
        {"number test", [](frmOptions& d) { return d.txtCalibrate[0]; }, "abc", 3},
        {"positive check", [](frmOptions& d) { return d.txtCalibrate[1]; }, "0", 3},
        {"layer name", [](frmOptions& d) { return d.txtDXFBorderLayer; }, " ", 2},
        {"DXF text height", [](frmOptions& d) { return d.txtDXFTextSize; }, "0", 2},
        {"display text height", [](frmOptions& d) { return d.txtDisplayTextSize; }, "0", 0},
    };
    // Calibration boxes sit on tab 3, layer and DXF size boxes on tab 2 and the display text size
    // on tab 0. The dialog is shown so that isVisible tells whether the refused box's tab came
    // forward.
    for (const Case& c : cases) {
        Run([&](frmOptions& d) {
            QLineEdit* box = c.box(d);
            box->setText(c.text);
            d.tabs->setCurrentIndex(1);  // "General" on show
            d.show();
            messages_->Clear();
            d.btnOK->click();
            EXPECT_EQ(messages_->shown.size(), 1u) << c.what;
            EXPECT_EQ(d.tabs->currentIndex(), c.tab) << c.what;
            EXPECT_TRUE(box->isVisible()) << c.what;
            d.hide();
        });
    }
}

TEST_F(OptionsDialogTest, LanguageWithoutTextsIsRefusedByOkAndSave) {
    // Runs once for OK and once for Save through a pointer to the button member.
    for (QPushButton* frmOptions::*button : {&frmOptions::btnOK, &frmOptions::btnSave}) {
        messages_->Clear();
        const OptionsRun run = Run([&](frmOptions& d) {
            d.cmbLanguage->setCurrentText("French");
            d.cmbDecimals->setCurrentIndex(4);
            (d.*button)->click();
            // The language is refused before anything is applied or saved: the combo box goes back
            // to English, Decimals stays 1 and no file appears.
            EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"French is not yet available"});
            EXPECT_EQ(messages_->shown[0].title, kApplicationTitle);
            EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
            EXPECT_EQ(d.cmbLanguage->currentText(), "English");
        });
        EXPECT_FALSE(run.closed);
        EXPECT_EQ(gOptions.Language, "English");
        EXPECT_EQ(gOptions.Decimals, 1);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(gOptions.IniFileName)));
    }
}

TEST_F(OptionsDialogTest, SaveWritesTheFileAndStaysOpenThenOkCloses) {
    const OptionsRun run = Run([&](frmOptions& d) {
        d.txtDXFFoldLayer->setText("Bends");
        // Save writes the file and titles its message with the current gAppTitle, which the
        // fixture set. A result of 0 means the dialog is still open.
        d.btnSave->click();
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, "Current settings saved");
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(messages_->shown[0].title, "Tessaro Development");
        EXPECT_EQ(IniLine(13), "Bends");
        EXPECT_EQ(d.result(), 0);
        d.txtDXFCutLayer->setText("Cuts");
        d.btnOK->click();
    });
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(run.result, QDialog::Accepted);
    EXPECT_EQ(gOptions.DXFFoldLayer, "Bends");
    EXPECT_EQ(gOptions.DXFCutLayer, "Cuts");
    EXPECT_EQ(IniLine(14), "CutLayer");  // "OK" does not write the file
}

TEST_F(OptionsDialogTest, CancelDiscardsEntriesButKeepsAChosenColour) {
    const OptionsRun run = Run(
        [&](frmOptions& d) {
            d.txtDXFTextLayer->setText("Words");
            d.cmbDecimals->setCurrentIndex(0);
            // The chosen blue reaches gOptions as soon as the chooser is accepted. After Cancel,
            // DisplayBackColor is still 255 << 16 = 16711680, while the typed layer name and
            // decimals are dropped.
            d.pboxDisplayBackColor->onClick();
            EXPECT_EQ(d.pboxDisplayBackColor->palette().color(QPalette::Window), QColor(0, 0, 255));
            d.btnCancel->click();
        },
        [] { return QColor(0, 0, 255); });
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(run.result, QDialog::Rejected);
    EXPECT_EQ(gOptions.DXFTextLayer, "TextLayer");
    EXPECT_EQ(gOptions.Decimals, 1);
    EXPECT_EQ(gOptions.DisplayBackColor, 16711680);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gOptions.IniFileName)));

    // A colour chooser closed without a choice changes nothing.
    Run([](frmOptions& d) {
        // No colourChoice is given, so the chooser is rejected and the cut colour keeps 255.
        d.pboxDisplayCutColor->onClick();
        d.btnCancel->click();
    });
    EXPECT_EQ(gOptions.DisplayCutColor, 255);
}

TEST_F(OptionsDialogTest, EachColourBoxSetsItsOwnOption) {
    struct Case {
        ColourBox* frmOptions::*box;
        std::int32_t COptions::*option;
    };
    const Case cases[] = {
        {&frmOptions::pboxDisplayCutColor, &COptions::DisplayCutColor},
        {&frmOptions::pboxDisplayFoldColor, &COptions::DisplayFoldColor},
        {&frmOptions::pboxDisplayBackColor, &COptions::DisplayBackColor},
        {&frmOptions::pboxDisplayTextColor, &COptions::DisplayTextColor},
        {&frmOptions::pboxDisplayDimensionColor, &COptions::DisplayDimensionColor},
    };
    int shade = 10;
    for (const Case& c : cases) {
        const COptions before = gOptions;
        // Shades run 20, 30, … 60, so every box gets a distinct colour. The first case expects 20
        // | 512 | 65536 = 66068.
        shade += 10;
        Run([&](frmOptions& d) {
            (d.*c.box)->onClick();
            d.btnCancel->click();
        }, [shade] { return QColor(shade, 2, 1); });
        EXPECT_EQ(gOptions.*c.option, shade | (2 << 8) | (1 << 16));
        int changed = 0;
        // gOptions is not reset between cases, so each is compared with the snapshot taken just
        // before it. Exactly one option may change, and the border colour, which has no box in
        // this list, keeps its default.
        for (const Case& other : cases) changed += gOptions.*other.option != before.*other.option;
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(gOptions.DisplayBorderColor, 16776960);
    }
}
