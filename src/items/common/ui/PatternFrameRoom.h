#pragma once
// Room in an item window's pattern frame (fraControls2) for what some windows show there
// besides the template's pattern-view button and text size: a note, option buttons under
// the text-size row, or the text-size row lower down. The frame grows where its contents
// need it, and what stands below it in the control column moves down by as much. Run after
// the window's Load(), when the template has laid out the frame.

class QLabel;

namespace tessaro {

class frmItem;

// The text-size row with the box's top at boxTop twips: "Text size: " at the left, 50
// twips lower and as wide as its text; the box at 840 twips or, where the label needs
// more, 60 twips after it.
void PlaceTextSizeRowAt(frmItem& window, double boxTop);

// The top (pixels, in fraControls2) of the room under the text-size row: 30 twips under
// the lower of its label and its box.
int BelowTextSizeRow(const frmItem& window);

// Makes fraControls2 tall enough to hold contents reaching down to bottom (pixels, in the
// frame, exclusive) with 30 twips to spare; whatever lies below the frame in the control
// column moves down by what the frame grows. A frame tall enough already stays as it is.
void ExtendPatternFrameTo(frmItem& window, int bottom);

// Lays the note under the text-size row, from the frame's left margin to 60 twips short of
// the pattern-view button, its lines wrapped to that width, and makes the frame tall
// enough to show all of them.
void PlaceNoteUnderTextSize(frmItem& window, QLabel& note);

} // namespace tessaro
