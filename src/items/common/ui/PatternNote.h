#pragma once
// The note some item windows show in their pattern frame (fraControls2), beside the
// pattern-view button: how the pieces of the item are cut.

#include <string>

class QLabel;

namespace tessaro {

class frmItem;

// Puts the note (its text as given, line break included) in the window's pattern frame,
// in a small type wrapped to its width: under the text-size row, to the left of the
// pattern-view button and down to the frame's bottom margin, where it stays when the
// window's layout moves them; once the window is shown the frame is tall enough for all
// of its lines. Made before the window's Load(); the window's own layout may follow.
QLabel* AddPatternNote(frmItem& window, const std::string& text);

} // namespace tessaro
