/*
 * Lays out the item window's pattern frame, converting twips to pixels: the text-size row at a
 * chosen top, the room beneath it, and frame growth that pushes lower widgets down. It also places
 * a wrapped note in that room. The note's placement reads the row's geometry, so the row must
 * already be in its final place.
 */
#include "items/common/ui/PatternFrameRoom.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

namespace {

// kMargin has three uses: the gap under the text-size row, the spare room ExtendPatternFrameTo
// adds, and the note's bottom margin.
constexpr double kMargin = 30;     // twips between the rows of the frame and to its bottom
constexpr double kLeft = 100;      // the frame's left margin
constexpr double kRowHeight = 285;

} // namespace

void PlaceTextSizeRowAt(frmItem& window, double boxTop) {
    const double labelWidth = PixelsToTwips(window.lblTextSize->sizeHint().width());
    PlaceInTwips(*window.lblTextSize, kLeft, boxTop + 50, labelWidth, kRowHeight);
    // The box sits at 840 twips unless the label reaches past that point; a label 900 twips wide
    // puts the box at 100 + 900 + 60 = 1060.
    PlaceInTwips(*window.txtTextSize, std::max(840.0, kLeft + labelWidth + 60), boxTop, 600, kRowHeight);
}

int BelowTextSizeRow(const frmItem& window) {
    const QRect label = window.lblTextSize->geometry();
    const QRect box = window.txtTextSize->geometry();
    return std::max(label.y() + label.height(), box.y() + box.height()) + TwipsToPixels(kMargin);
}

void ExtendPatternFrameTo(frmItem& window, int bottom) {
    QGroupBox& frame = *window.fraControls2;
    const int grow = bottom + TwipsToPixels(kMargin) - frame.height();
    if (grow <= 0) return;
    const int below = frame.y() + frame.height();
    // Only direct children of fraControls1 whose top is at or below the frame's old bottom move;
    // widgets beside the frame stay where they are.
    for (QWidget* w : window.fraControls1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &frame && w->y() >= below) w->move(w->x(), w->y() + grow);
    frame.resize(frame.width(), frame.height() + grow);
}

void PlaceNoteUnderTextSize(frmItem& window, QLabel& note) {
    note.setWordWrap(true);
    const int left = TwipsToPixels(kLeft);
    const int top = BelowTextSizeRow(window);
    const int width = window.btnView[9]->x() - TwipsToPixels(60) - left;
    // heightForWidth gives the wrapped height only once word wrap is on, so setWordWrap has to
    // come before this call.
    ExtendPatternFrameTo(window, top + note.heightForWidth(width));
    // down to the frame's bottom margin: every line shows, the last one included
    note.setGeometry(left, top, width, window.fraControls2->height() - TwipsToPixels(kMargin) - top);
}

} // namespace tessaro
