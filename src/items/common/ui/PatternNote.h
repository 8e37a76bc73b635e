#pragma once
// The note some item windows show in their pattern frame (fraControls2), beside the
// pattern-view button: how the pieces of the item are cut.

#include <string>

class QLabel;

namespace tessaro {

class frmItem;

// Puts the note (its text as given, line break included) in the window's pattern frame,
// in a small type wrapped to its width: under the text-size box, to the left of the
// pattern-view button and down to the frame's bottom edge, where it stays when the
// window's layout moves them.
QLabel* AddPatternNote(frmItem& window, const std::string& text);

} // namespace tessaro
