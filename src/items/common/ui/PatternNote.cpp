#include "items/common/ui/PatternNote.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>
#include <algorithm>

#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

namespace {

// Keeps the note under the text-size row (frmItem::BelowTextSizeRow) and to the left of
// the pattern-view button, a pixel clear of it, down to the frame's bottom margin, wherever
// the window's layout moves them. Once the window is shown (its own layout after Load()
// done), a frame too low for the note's lines grows to hold them (frmItem::
// ExtendPatternFrameTo); before that the frame keeps its height, so that a row the layout
// moves later does not leave it taller than it needs to be.
class NoteKeeper : public QObject {
public:
    NoteKeeper(frmItem& window, QLabel& note) : QObject(&note), window_(window), note_(note) {
        for (QWidget* w : {static_cast<QWidget*>(window.txtTextSize), static_cast<QWidget*>(window.lblTextSize),
                           static_cast<QWidget*>(window.btnView[9]), static_cast<QWidget*>(window.fraControls2),
                           static_cast<QWidget*>(&window)})
            w->installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            if (event->type() == QEvent::Show) {
                laidOut_ = true;
                Place();
            }
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            Place();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The height of the note's lines at width (a line break at its end shows nothing).
    int LinesHeight(int width) const {
        const QFontMetrics fm(note_.font());
        return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | note_.alignment(),
                               note_.text().trimmed())
            .height();
    }

    void Place() {
        if (placing_) return;
        placing_ = true;
        const int left = TwipsToPixels(100);
        const int top = window_.BelowTextSizeRow();
        const int width = std::max(0, window_.btnView[9]->x() - 2 - left);
        if (laidOut_) window_.ExtendPatternFrameTo(top + LinesHeight(width));
        const int bottom = window_.fraControls2->height() - TwipsToPixels(frmItem::kPatternFrameGap);
        note_.setGeometry(left, top, width, std::max(0, bottom - top));
        placing_ = false;
    }

    frmItem& window_;
    QLabel& note_;
    bool laidOut_ = false;
    bool placing_ = false;
};

} // namespace

QLabel* AddPatternNote(frmItem& window, const std::string& text) {
    auto* note = new QLabel(QString::fromStdString(text), window.fraControls2);
    QFont small = note->font();
    small.setPointSizeF(6);
    note->setFont(small);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->lower();
    new NoteKeeper(window, *note);
    return note;
}

} // namespace tessaro
