/*
 * Qt adapters for the settings dialogs. They convert between twips and pixels, convert colour
 * values that hold red in the low byte into QColor and back, and position and focus dialogs and
 * boxes. Each QLineEdit or QComboBox overload wraps its widget in a WidgetEntryBox on the stack,
 * and any diagram pictures in WidgetDiagramPage, only for the length of the call. It then passes
 * them as EntryBox and DiagramPage to the widget-free check of the same name, so the checks
 * themselves never touch Qt.
 */
#include "settings/ui/WidgetEntry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace tessaro {

// std::nearbyint uses the current rounding mode, which by default rounds halves to even. So
// PixelsToTwips(TwipsToPixels(t)) gives back t only when t is a whole number of pixels.
int TwipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel)); }

double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceInTwips(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(TwipsRect(left, top, width, height));
}

// Widens to the size hint but never narrows. The growth stops at the parent's right edge unless
// the control already reaches past it. Example: x 40, width 50, hint 80, parent width 100 gives
// min(80, max(50, 60)) = 60.
void FitWidthToCaption(QWidget& control) {
    const QRect r = control.geometry();
    int width = std::max(r.width(), control.sizeHint().width());
    if (const QWidget* parent = control.parentWidget())
        width = std::min(width, std::max(r.width(), parent->width() - r.x()));
    if (width != r.width()) control.resize(width, r.height());
}

// Only the three low bytes are read, so a value above kLargestColour loses its top byte. Example:
// 65535 becomes red 255, green 255, blue 0.
QColor ColourFromValue(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// Each component is 0..255, so the result always lies within 0..kLargestColour, the range that
// ColourLine accepts when reading settings.ini.
std::int32_t ValueFromColour(const QColor& colour) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                     (static_cast<std::uint32_t>(colour.green()) << 8) |
                                     (static_cast<std::uint32_t>(colour.blue()) << 16));
}

namespace {

// Position in UTF-16 units of character `index` (code points counted from 0).
int Utf16Position(const QString& text, int index) {
    // A high surrogate at the very end counts as one unit. An index past the end yields
    // text.size(), so a selection running past the text is clipped.
    int pos = 0;
    for (int n = 0; n < index && pos < text.size(); ++n)
        pos += (text.at(pos).isHighSurrogate() && pos + 1 < text.size()) ? 2 : 1;
    return pos;
}

class SelectAllOnFocusFilter : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the focus event still reach the line edit, so the select-all comes in
    // addition to normal focus handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectAllText(*box);
        return false;
    }
};

} // namespace

// A line edit takes precedence over a combo box. A box wrapping neither reads as the empty text.
std::string WidgetEntryBox::Text() const {
    if (edit_) return edit_->text().toStdString();
    return combo_ ? combo_->currentText().toStdString() : std::string();
}

// Raises every enclosing tab page, innermost first, so a box on a nested hidden tab is visible
// before it takes focus.
void FocusBox(QWidget& box) {
    // A tab page sits in the tab widget's stack; every page on the way up is raised.
    for (QWidget* w = &box; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
    }
    box.setFocus(Qt::OtherFocusReason);
}

void WidgetEntryBox::SetFocus() { FocusBox(*widget_); }

// start and length count code points, not UTF-16 units. Example: in "a😀b", start 2, length 1
// selects units 3 to 4, which is "b".
void WidgetEntryBox::Select(int start, int length) {
    if (!edit_) return;
    const QString text = edit_->text();
    const int from = Utf16Position(text, start);
    const int to = Utf16Position(text, start + length);
    edit_->setSelection(from, to - from);
}

bool ValidateNumericEntry(QLineEdit& box) {
    WidgetEntryBox b(box);
    return ValidateNumericEntry(static_cast<EntryBox&>(b));
}

bool ValidateNumericEntry(QComboBox& box) {
    WidgetEntryBox b(box);
    return ValidateNumericEntry(static_cast<EntryBox&>(b));
}

void CheckNumericText(QLineEdit& box) {
    WidgetEntryBox b(box);
    CheckNumericText(static_cast<EntryBox&>(b));
}

void CheckNumericText(QComboBox& box) {
    WidgetEntryBox b(box);
    CheckNumericText(static_cast<EntryBox&>(b));
}

void SelectAllText(QLineEdit& box) {
    WidgetEntryBox b(box);
    SelectAllText(static_cast<EntryBox&>(b));
}

void SelectAllText(QComboBox& box) {
    WidgetEntryBox b(box);
    SelectAllText(static_cast<EntryBox&>(b));
}

// The filter is a child of the box and is deleted with it. Each call installs one more filter.
void SelectAllOnFocus(QLineEdit& box) { box.installEventFilter(new SelectAllOnFocusFilter(&box)); }

namespace {

// Runs a core check on a line edit with optional diagram pictures.
template <typename Check>
bool RunCheck(QLineEdit& box, QWidget* shown, QWidget* toShow, Check check) {
    // Pictures are passed only when both widgets are given. One alone is dropped, and the check
    // receives no pictures.
    WidgetEntryBox b(box);
    if (shown && toShow) {
        WidgetDiagramPage first(*shown);
        WidgetDiagramPage second(*toShow);
        return check(b, &first, &second);
    }
    return check(b, nullptr, nullptr);
}

} // namespace

bool CheckPositive(QLineEdit& box, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckPositive(b, s, t); });
}

bool CheckNotBelow(QLineEdit& box, double first, double second, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow, [&](EntryBox& b, DiagramPage* s, DiagramPage* t) {
        return CheckNotBelow(b, first, second, s, t);
    });
}

bool CheckThicknessAllowance(QLineEdit& box, double first, double second, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow, [&](EntryBox& b, DiagramPage* s, DiagramPage* t) {
        return CheckThicknessAllowance(b, first, second, s, t);
    });
}

bool CheckNotGreaterThan(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [&](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckNotGreaterThan(b, limit, s, t); });
}

bool CheckNotLessThan(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [&](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckNotLessThan(b, limit, s, t); });
}

bool CheckNotEqual(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [&](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckNotEqual(b, limit, s, t); });
}

bool CheckLessThan(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [&](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckLessThan(b, limit, s, t); });
}

bool CheckGreaterThan(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [&](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckGreaterThan(b, limit, s, t); });
}

bool CheckThicknessAllowance2(QLineEdit& box, double limit, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow, [&](EntryBox& b, DiagramPage* s, DiagramPage* t) {
        return CheckThicknessAllowance2(b, limit, s, t);
    });
}

bool CheckInteger(QLineEdit& box, QWidget* shown, QWidget* toShow) {
    return RunCheck(box, shown, toShow,
                    [](EntryBox& b, DiagramPage* s, DiagramPage* t) { return CheckInteger(b, s, t); });
}

// Takes the icon of the first top-level QMainWindow in the list. Without one, it falls back to the
// application icon.
QIcon MainWindowIcon() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w->windowIcon();
    return QApplication::windowIcon();
}

void CentreDialog(QWidget& dialog) {
    // With no screen known, centring uses a 0,0 800×600 area.
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    // The frame size, with its window decorations, is used only once the dialog is visible; before
    // that, the plain widget size is used.
    const QSize outer = dialog.isVisible() ? dialog.frameGeometry().size() : dialog.size();
    // The centring itself is done in twips by CentredEdge, and its result is converted back to
    // pixels relative to the screen's origin.
    const int top = CentredEdge(PixelsToTwips(area.height()), PixelsToTwips(outer.height()));
    const int left = CentredEdge(PixelsToTwips(area.width()), PixelsToTwips(outer.width()));
    dialog.move(area.x() + TwipsToPixels(left), area.y() + TwipsToPixels(top));
    dialog.setWindowIcon(MainWindowIcon());
}

} // namespace tessaro
