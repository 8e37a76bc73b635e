#pragma once
// Every modal dialog and message box of the program is shown through here. In the
// program the QMessageBox presenter and QDialog::exec serve; tests install a script
// that plays the user's part on the dialog and returns its result, so no test blocks.

#include <QDialog>
#include <functional>

#include "platform/MessageSeam.h"

namespace tessaro {

class QtMessagePresenter : public MessagePresenter {
public:
    MsgAnswer Show(const MessageBoxRequest& request) override;
};

// Installs the QMessageBox presenter (called once at start-up by the program).
void InstallQtMessagePresenter();

// A script for modal dialogs: given the dialog about to be shown modally, it plays the
// user's part (fills fields, clicks buttons) and returns the dialog's result code.
using DialogScript = std::function<int(QDialog&)>;

// Shows the dialog modally, or runs the installed script in its place.
int ExecModal(QDialog& dialog);

// Installs a dialog script (an empty one restores real modal execution); returns the
// previous script.
DialogScript SetDialogScript(DialogScript script);

// Installs a script for the lifetime of the guard.
class ScopedDialogScript {
public:
    explicit ScopedDialogScript(DialogScript script) : previous_(SetDialogScript(std::move(script))) {}
    ~ScopedDialogScript() { SetDialogScript(std::move(previous_)); }
    ScopedDialogScript(const ScopedDialogScript&) = delete;
    ScopedDialogScript& operator=(const ScopedDialogScript&) = delete;

private:
    DialogScript previous_;
};

} // namespace tessaro
