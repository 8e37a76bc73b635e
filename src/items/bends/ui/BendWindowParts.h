#pragma once
// What the item windows of the segmented bends share: their boxes' size, their diagrams'
// resource paths and the "Select Pattern" choice of every piece or of the end pieces and one
// intermediate.

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdint>
#include <string>

#include "items/common/ui/PieceChoice.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/frmItem.h"

namespace tessaro::bend_windows {

// A dimension box of the given type at (left, top) twips on its diagram (or on the type's
// "More" page), 500 twips wide.
inline ItemBoxSpec At(std::int16_t type, double left, double top, bool onMorePage = false) {
    return ItemBoxSpec{type, left, top, 500, onMorePage};
}

// The resource path of a diagram of resources/diagrams.
inline std::string Diagram(const std::string& name) { return ":/diagrams/" + name + ".svg"; }

// The frame "Select Pattern" with optPatternSelect 0 "Full Pattern" and 1 the given caption
// (the end pieces and one intermediate), neither chosen.
inline void AddPieceChoice(ItemWindowSpec& spec, const std::string& endsCaption) {
    spec.patternFrameCaption = "Select Pattern";
    // Under the text size, the second one running on under the pattern button.
    ItemOptionSpec full{OptionArray::optPatternSelect, 0, 100, 500, 1950, "Full Pattern"};
    full.inPatternFrame = true;
    ItemOptionSpec ends = full;
    ends.top = 740;
    ends.width = 2600;
    ends.caption = endsCaption;
    spec.options = {full, ends};
}

// Lays out the frame "Select Pattern" of a loaded window: the piece choice's long second
// caption is too long to stand beside the pattern button, so it takes the frame's last row
// across its whole width, and the text size the row under "Full Pattern".
inline void LayPieceChoice(frmItem& window) {
    PlacePieceChoice(window);
    // to one pixel short of the frame's right edge
    const double width = PixelsToTwips(window.fraControls2->width());
    PlaceInTwips(*window.Options.at(OptionArray::optPatternSelect).at(1), 60, 930, width - 75, 285);
    window.PlaceTextSizeRow(600);
}

// The captions of the piece choice fit the narrow frame in a smaller type.
inline void FitPieceChoice(frmItem& window) {
    for (QRadioButton* b : window.Options[OptionArray::optPatternSelect]) {
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        b->setFont(f);
    }
}

} // namespace tessaro::bend_windows
