#pragma once
// Number entry, dimension checks and dialog placement on Qt widgets. The decisions
// live in settings/ErrorModule.h; this layer adapts line edits, combo boxes and
// diagram pictures to it.

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "settings/ErrorModule.h"

namespace tessaro {

// Window layout lengths are kept in twips: 15 twips make a pixel.
inline constexpr double kTwipsPerPixel = 15.0;
// Pixels for a length in twips (halves to even).
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);
// A rectangle given in twips, in pixels.
QRect TwipsRect(double left, double top, double width, double height);
// Places a widget at a rectangle given in twips.
void PlaceInTwips(QWidget& widget, double left, double top, double width, double height);
// Makes a control (an option button, a check box) as wide as its caption needs (its size
// hint in its font) where its place is narrower, but not past its parent's right edge; it
// keeps its left, its top and its height.
void FitWidthToCaption(QWidget& control);

// Colours are stored as 32-bit values with red in the lowest byte, then green, blue.
QColor ColourFromValue(std::int32_t value);
std::int32_t ValueFromColour(const QColor& colour);

// A line edit, or a combo box (its edit text when editable, else its current text),
// as a number box of the checks. Positions are counted in characters.
class WidgetEntryBox : public EntryBox {
public:
    explicit WidgetEntryBox(QLineEdit& box) : widget_(&box), edit_(&box) {}
    explicit WidgetEntryBox(QComboBox& box) : widget_(&box), combo_(&box), edit_(box.lineEdit()) {}
    std::string Text() const override;
    void SetFocus() override;
    void Select(int start, int length) override;

private:
    QWidget* widget_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

// A diagram picture of an item window.
class WidgetDiagramPage : public DiagramPage {
public:
    explicit WidgetDiagramPage(QWidget& picture) : picture_(&picture) {}
    void Hide() override { picture_->hide(); }
    void Show() override { picture_->show(); }

private:
    QWidget* picture_;
};

// True when the text is a number; otherwise "Not a valid number" (question-mark icon,
// title gAppTitle), the focus goes to the box with its whole text selected, false.
bool ValidateNumericEntry(QLineEdit& box);
bool ValidateNumericEntry(QComboBox& box);
// For the change event of a number box: "", "-", "." and "," are unfinished and pass,
// as do numbers; other texts show "Not a valid number" and select the whole text.
void CheckNumericText(QLineEdit& box);
void CheckNumericText(QComboBox& box);
// Selects the whole text.
void SelectAllText(QLineEdit& box);
void SelectAllText(QComboBox& box);
// Selects the whole text of the box each time it receives the focus.
void SelectAllOnFocus(QLineEdit& box);

// Gives a box the focus; a box on a tab page that is not on show brings its page
// forward first, so that the user sees the box the focus went to.
void FocusBox(QWidget& box);

// The dimension checks on a line edit. Each returns true when the check FAILED: the
// picture on show is hidden and the marking one shown (only when both are given),
// the message is shown in the "User Error" box (none for CheckNotBelow) and the box
// receives the focus.
bool CheckPositive(QLineEdit& box, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckNotBelow(QLineEdit& box, double first, double second, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckThicknessAllowance(QLineEdit& box, double first, double second, QWidget* shown = nullptr,
                             QWidget* toShow = nullptr);
bool CheckNotGreaterThan(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckNotLessThan(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckNotEqual(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckLessThan(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckGreaterThan(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckThicknessAllowance2(QLineEdit& box, double limit, QWidget* shown = nullptr, QWidget* toShow = nullptr);
bool CheckInteger(QLineEdit& box, QWidget* shown = nullptr, QWidget* toShow = nullptr);

// The main window's icon (the application's icon while there is no main window).
QIcon MainWindowIcon();

// Centres the dialog on its screen (top first, then left; each extent in whole twips
// halved with the remainder dropped) and gives it the main window's icon.
void CentreDialog(QWidget& dialog);

} // namespace tessaro
