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

// Keeps the note under the text-size row and to the left of the pattern-view button, a
// pixel clear of each, down to the frame's bottom edge, wherever the window's layout moves
// them. Once the window is shown (its layout done), a frame too low for the note's lines
// grows by what they need more.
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
    QRect Room() const {
        const QRect box = window_.txtTextSize->geometry();
        const QRect label = window_.lblTextSize->geometry();
        const QRect button = window_.btnView[9]->geometry();
        const int left = TwipsToPixels(100);
        const int top = std::max(box.bottom(), label.bottom()) + 2;
        const int right = button.x() - 2;
        const int bottom = window_.fraControls2->height() - 2;
        return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
    }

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
        QRect room = Room();
        if (laidOut_) {
            const int short_ = LinesHeight(room.width()) - room.height();
            if (short_ > 0) {
                window_.GrowPatternFrame(short_);
                room = Room();
            }
        }
        note_.setGeometry(room);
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
