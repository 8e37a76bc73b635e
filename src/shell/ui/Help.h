#pragma once
// The program's help: the help pages shipped with the program, one per help context
// number that has a page, shown in the program's own help window (frmHelp). A context
// without a page reports "Help file not available".

#include <QWidget>

namespace tessaro {

class frmHelp;

// The help's contents page.
bool ShowHelpContents();
// Help > Contents: while the help window is open, its contents page; otherwise the help
// opens on the topic of contextId (the active item window's), or on the contents when
// contextId is 0.
bool HelpContentsCommand(int contextId);
// Help > Search For Help On...: the keyword index.
bool ShowHelpSearch();
// The page of a help context number (a window's own help).
bool ShowHelpContext(int contextId);

// True when the program has a page for the context number.
bool HasHelpPage(int contextId);

// The help window while it is open (nullptr before the first help and after it closed).
frmHelp* HelpWindow();

// F1 in any window of the program opens the help of the nearest window that has a help
// context number: the receiver or one of its parents up to its top-level window, either
// an item window (its HelpContextId) or a widget whose "HelpContextID" property is above
// 0. Without one the contents open. Installed once on the application (start-up does).
void InstallContextHelp();
// The help context number F1 on the widget would open (0: the contents).
int HelpContextOf(QWidget* widget);

} // namespace tessaro
