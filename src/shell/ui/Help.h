#pragma once
// The program's help: a few HTML pages shipped with the program, one per help context
// number that has a page, opened in the user's browser. A context without a page
// reports "Help file not available".

#include <QUrl>
#include <QWidget>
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

// F1 in any window of the program opens the help of the nearest window that has a help
// context number: the receiver or one of its parents up to its top-level window, either
// an item window (its HelpContextId) or a widget whose "HelpContextID" property is above
// 0. Without one the contents open. Installed once on the application (start-up does).
void InstallContextHelp();
// The help context number F1 on the widget would open (0: the contents).
int HelpContextOf(QWidget* widget);

// Opens a URL (the browser by default); tests install a recorder. Returns the previous one.
using HelpUrlOpener = std::function<bool(const QUrl&)>;
HelpUrlOpener SetHelpUrlOpener(HelpUrlOpener opener);

} // namespace tessaro
