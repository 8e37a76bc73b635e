#pragma once
// The program's help: a few HTML pages shipped with the program, one per help context
// number that has a page, opened in the user's browser. A context without a page
// reports "Help file not available".

#include <QUrl>
#include <functional>

namespace tessaro {

// Help > Contents without an active item window.
bool ShowHelpContents();
// Help > Search For Help On...: the keyword index.
bool ShowHelpSearch();
// The page of a help context number (a window's own help).
bool ShowHelpContext(int contextId);

// True when the program has a page for the context number.
bool HasHelpPage(int contextId);

// Opens a URL (the browser by default); tests install a recorder. Returns the previous one.
using HelpUrlOpener = std::function<bool(const QUrl&)>;
HelpUrlOpener SetHelpUrlOpener(HelpUrlOpener opener);

} // namespace tessaro
