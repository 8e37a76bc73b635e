#pragma once
// For item windows that develop one of their pieces at a time: the option buttons that
// choose the piece (optPatternSelect) in the frame "Select Pattern" with the pattern-view
// button, and diagram pages whose picture follows the chosen piece.

#include <QLabel>
#include <string>

#include "shell/ui/frmItem.h"

namespace tessaro {

// Moves the window's optPatternSelect buttons (declared on any page of its spec) into
// fraControls2, captions it "Select Pattern" and lays it out: the buttons one under the
// other at the left, optionWidth twips wide (where something else stands beside them,
// narrower than the 1800 that reach the pattern-view button), the pattern-view button at
// the right, the text size below them; the type label and buttons move down to make room.
// Run after the window's Load().
void PlacePieceChoice(frmItem& window, double optionWidth = 1800);

// Shows an SVG diagram of the resources on a diagram page, scaled to the page; the page's
// "diagram" property names it.
void ShowPageDiagram(QLabel& page, const std::string& resource);

} // namespace tessaro
