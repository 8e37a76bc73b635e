#include "items/common/ui/PatternNote.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmItem.h"

namespace tessaro {

QLabel* AddPatternNote(frmItem& window, const std::string& text) {
    auto* note = new QLabel(QString::fromStdString(text), window.fraControls2);
    QFont small = note->font();
    small.setPointSizeF(6);
    note->setFont(small);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Under the text size (clear of its box), to the left of the pattern button.
    PlaceInTwips(*note, 100, 570, 1950, 430);
    note->lower();
    return note;
}

} // namespace tessaro
