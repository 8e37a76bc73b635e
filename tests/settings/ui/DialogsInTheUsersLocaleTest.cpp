// The options and pattern settings dialogs for a German user: numbers shown and typed with
// the decimal comma, "settings.ini" kept with the point, and layer names refused where
// the file's code page lacks a character.

#include <QComboBox>
#include <QFile>
#include <functional>

#include "kernel/UserNumbers.h"
#include "platform/ui/DialogSeam.h"
#include "settings/PatternSettings.h"
#include "settings/ui/frmOptions.h"
#include "settings/ui/frmPatternSettings.h"
#include "UiTestSupport.h"

using namespace tessaro;

namespace {

class GermanUserDialogs : public DialogTest {
protected:
    // Held as a member, the comma separator is in force for the whole test body and ends when the
    // fixture is destroyed.
    ScopedDecimalSeparator german_{","};
};

TEST_F(GermanUserDialogs, OptionsShowAndTakeDecimalCommas) {
    gOptions.DXFTextSize = 1.5;
    gOptions.Decimals = 2;
    bool closed = false;
    ScopedDialogScript script([&](QDialog& d) {
        auto& dialog = dynamic_cast<frmOptions&>(d);
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        // DXFTextSize 1.5 shows as "1,5". The decimals list shows a sample with that many places,
        // so Decimals 2 selects "0,00" and item 1 is "0,0".
        EXPECT_EQ(dialog.txtDXFTextSize->text(), "1,5");
        EXPECT_EQ(dialog.cmbDecimals->currentText(), "0,00");
        EXPECT_EQ(dialog.cmbDecimals->itemText(1), "0,0");

        // A point is no decimal separator here.
        dialog.txtDisplayTextSize->setText("2.5");
        // The refusal comes while typing, before any button is pressed.
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
        messages_->Clear();
        dialog.txtDisplayTextSize->setText("2,5");
        // Index 3 means three places, which gOptions holds after OK (checked below).
        dialog.cmbDecimals->setCurrentIndex(3);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();

        // A layer name the file cannot hold is refused, naming the character.
        dialog.txtDXFFoldLayer->setText(QString::fromUtf8("Kante \xCE\xA9"));
        // Save refuses the name with one message quoting the character and its code point, gives
        // the box focus again and writes no file.
        dialog.btnSave->click();
        EXPECT_EQ(messages_->shown.size(), 1u);
        EXPECT_NE(messages_->Last().find("\"\xCE\xA9\" (U+03A9)"), std::string::npos) << messages_->Last();
        EXPECT_EQ(dialog.focusWidget(), dialog.txtDXFFoldLayer);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(gOptions.IniFileName)));

        messages_->Clear();
        dialog.txtDXFFoldLayer->setText(QString::fromUtf8("Kante \xC3\x98"));  // "Ø" it can
        dialog.btnSave->click();
        // A character the file's code page holds is accepted, and the save reports success.
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Current settings saved"});
        dialog.btnOK->click();
        return dialog.result();
    });
    ShowOptionsDialog();
    EXPECT_TRUE(closed);
    EXPECT_EQ(gOptions.DisplayTextSize, 2.5);
    EXPECT_EQ(gOptions.Decimals, 3);
    EXPECT_EQ(gOptions.DXFFoldLayer, "Kante \xC3\x98");

    QFile f(QString::fromStdString(gOptions.IniFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    // The file keeps the point in the size and no comma anywhere. The name's last character is
    // stored as one byte in the file's code page, not as its two UTF-8 bytes.
    EXPECT_TRUE(ini.contains("\r\n 2.5 \r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\r\nKante \xD8\r\n")) << ini.toStdString();
    EXPECT_FALSE(ini.contains(',')) << ini.toStdString();
}

TEST_F(GermanUserDialogs, PatternSettingsShowAndTakeDecimalCommas) {
    // Clearing the hooks before installing the Qt form makes LoadDialog open it; the earlier hooks
    // are restored after the run.
    auto previousHooks = CPatternSettings::SetDialogHooks({});
    InstallPatternSettingsDialog();
    CPatternSettings settings;
    settings.Thickness = 1.5;
    settings.NoOfSides = 7;
    // Half of 360/7 is 25.7142857142857…, the second entry of the seven-sided list, so the combo
    // box shows item 1 with a comma.
    settings.JoinAngle = 360.0 / 7 / 2;
    bool closed = false;
    ScopedDialogScript script([&](QDialog& d) {
        auto& dialog = dynamic_cast<frmPatternSettings&>(d);
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        EXPECT_EQ(dialog.txtThickness->text(), "1,5");
        EXPECT_EQ(dialog.cboJoinAngle->currentText(), "25,7142857142857");
        EXPECT_EQ(dialog.cboJoinAngle->itemText(1), "25,7142857142857");
        dialog.txtThickness->setText("2,25");
        // An angle that is not in the list can be typed and is taken as it stands.
        dialog.cboJoinAngle->setEditText("12,5");
        dialog.btnOK->click();
        return dialog.result();
    });
    settings.LoadDialog();
    UnloadPatternSettingsDialog();
    CPatternSettings::SetDialogHooks(std::move(previousHooks));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(settings.Thickness, 2.25);
    EXPECT_EQ(settings.JoinAngle, 12.5);
    settings.UpdateSettings();
    // The status text follows the user's separator and shows 2.25 and 12.5 unrounded.
    EXPECT_EQ(settings.StatusString(), " Segments = 24 | Thickness = 2,25 | Join Angle = 12,5");
}

} // namespace
