/*
 * Tests the shared entry helpers for number boxes, dimension checks, dialog centring and colour
 * values, using a throwaway dialog that holds two line edits. CheckNumericText reacts while text
 * is typed, and ValidateNumericEntry reacts when an entry is confirmed. CheckPositive,
 * CheckLessThan and CheckNotBelow switch between two picture widgets when a dimension fails.
 * Message boxes are caught by the base fixture's recorder, so prompts, titles and icons are
 * asserted exactly.
 */
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>

#include "settings/ui/WidgetEntry.h"
#include "UiTestSupport.h"

using namespace tessaro;

namespace {

class NumberEntryTest : public DialogTest {
protected:
    // Declared before the boxes because their initialisers pass its address as parent, and members
    // are built in declaration order; as parent it also deletes them.
    QDialog window_;
    QLineEdit* box_ = new QLineEdit(&window_);
    QLineEdit* other_ = new QLineEdit(&window_);
};

} // namespace

TEST_F(NumberEntryTest, UnfinishedEntriesAndNumbersPassSilently) {
    // Empty text and a lone sign or separator count as a number still being typed, and surrounding
    // spaces are allowed.
    for (const char* text : {"", "-", ".", ",", "12", "-0.5", " 3 "}) {
        box_->setText(text);
        CheckNumericText(*box_);
        EXPECT_TRUE(messages_->shown.empty()) << text;
    }
}

TEST_F(NumberEntryTest, OtherTextIsRefusedAndSelectedWithoutMovingFocus) {
    other_->setFocus();
    // A sign followed by a separator, trailing letters, a comma between digits and a bare exponent
    // are all refused.
    for (const char* text : {"-.", "a", "12a", "1,5", "1e"}) {
        messages_->Clear();
        box_->setText(text);
        CheckNumericText(*box_);
        ASSERT_EQ(messages_->shown.size(), 1u) << text;
        EXPECT_EQ(messages_->shown[0].prompt, "Not a valid number");
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(messages_->shown[0].title, "Tessaro Development");
        EXPECT_EQ(box_->selectedText(), box_->text()) << text;
        // While typing, the refused text is selected, but focus stays where the user had it.
        EXPECT_EQ(window_.focusWidget(), other_) << text;
    }
}

TEST_F(NumberEntryTest, ValidateFocusesAndSelectsTheRefusedBox) {
    box_->setText("12");
    EXPECT_TRUE(ValidateNumericEntry(*box_));
    EXPECT_TRUE(messages_->shown.empty());

    // Unlike the typing check, validation moves focus to the refused box and selects its text.
    other_->setFocus();
    box_->setText("12x");
    box_->deselect();
    EXPECT_FALSE(ValidateNumericEntry(*box_));
    EXPECT_EQ(messages_->Last(), "Not a valid number");
    EXPECT_EQ(window_.focusWidget(), box_);
    EXPECT_EQ(box_->selectedText(), "12x");

    // Characters beyond the 16-bit range are selected whole.
    box_->setText(QString::fromUtf8("x\xF0\x9D\x9C\x8B"));
    box_->deselect();
    SelectAllText(*box_);
    EXPECT_EQ(box_->selectedText(), box_->text());
}

TEST_F(NumberEntryTest, ValidateReadsAnEditableComboBox) {
    QComboBox combo(&window_);
    combo.setEditable(true);
    combo.addItem("24");
    combo.setEditText("36");
    EXPECT_TRUE(ValidateNumericEntry(combo));
    combo.setEditText("3 dozen");
    EXPECT_FALSE(ValidateNumericEntry(combo));
    // For a combo box the selection is made in its line edit, while focus goes to the combo
    // itself.
    EXPECT_EQ(combo.lineEdit()->selectedText(), "3 dozen");
    EXPECT_EQ(window_.focusWidget(), &combo);
}

TEST_F(NumberEntryTest, FailingCheckSwitchesTheDiagramAndFocusesTheBox) {
    QWidget shown(&window_), marking(&window_);
    marking.hide();
    other_->setFocus();
    box_->setText("0");
    // These helpers return true when the check fails: 0 fails CheckPositive, which hides the shown
    // picture and shows the marking one.
    EXPECT_TRUE(CheckPositive(*box_, &shown, &marking));
    EXPECT_TRUE(shown.isHidden());
    EXPECT_FALSE(marking.isHidden());
    EXPECT_EQ(window_.focusWidget(), box_);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "This dimension must be greater than 0");
    EXPECT_EQ(messages_->shown[0].title, "User Error");
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);

    // A passing check changes nothing; with one picture missing none is switched.
    shown.show();
    marking.hide();
    box_->setText("0.0001");
    // 0.0001 passes, so false comes back and the pictures stay as they were set.
    EXPECT_FALSE(CheckPositive(*box_, &shown, &marking));
    box_->setText("20");
    // With nullptr as the marking picture no switch happens, and the message gives 12.34 as 12.3.
    EXPECT_TRUE(CheckLessThan(*box_, 12.34, &shown, nullptr));
    EXPECT_FALSE(shown.isHidden());
    EXPECT_TRUE(marking.isHidden());
    EXPECT_EQ(messages_->Last(), "This dimension must be less than 12.3");

    // The two-value check marks silently.
    messages_->Clear();
    // This check fails and switches the pictures, yet shows no message.
    EXPECT_TRUE(CheckNotBelow(*box_, 10, 9, &shown, &marking));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(marking.isHidden());
}

TEST_F(NumberEntryTest, CentredDialogCarriesTheMainWindowIcon) {
    QMainWindow main;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    main.setWindowIcon(QIcon(pixmap));
    QDialog dialog;
    // TwipsToPixels turns the twip sizes into pixels so that the dialog has a real size to centre.
    dialog.resize(TwipsToPixels(4005), TwipsToPixels(3000));
    CentreDialog(dialog);
    const QRect screen = dialog.screen()->geometry();
    // Centres are compared within one pixel to allow odd sizes to halve unevenly.
    EXPECT_NEAR(dialog.x() + dialog.width() / 2.0, screen.x() + screen.width() / 2.0, 1.0);
    EXPECT_NEAR(dialog.y() + dialog.height() / 2.0, screen.y() + screen.height() / 2.0, 1.0);
    // The dialog takes on the red icon set on the main window.
    EXPECT_EQ(dialog.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(ColourValues, RedIsTheLowByte) {
    // Colours pack red in the low byte, then green, then blue: 65535 is red and green at 255, and
    // 16711680 is blue 255 shifted up sixteen bits.
    EXPECT_EQ(ColourFromValue(255), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromValue(16776960), QColor(0, 255, 255));
    EXPECT_EQ(ValueFromColour(QColor(255, 255, 0)), 65535);
    EXPECT_EQ(ValueFromColour(QColor(0, 0, 255)), 16711680);
}
