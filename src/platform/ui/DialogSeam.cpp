/*
 * Shows message boxes with QMessageBox and runs modal dialogs either for real or through an
 * installed test script. The script lives in a function-local static that SetDialogScript swaps
 * and ExecModal consults on every call.
 */
#include "platform/ui/DialogSeam.h"

#include <QApplication>
#include <QMessageBox>

namespace tessaro {

namespace {
DialogScript& script() {
    static DialogScript s;
    return s;
}
}  // namespace

MsgAnswer QtMessagePresenter::Show(const MessageBoxRequest& request) {
    // Parented to the active window; with none active, the box has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setText(QString::fromStdString(request.prompt));
    switch (request.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        // QMessageBox has no exclamation icon, so the warning icon stands in for it.
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (request.buttons) {
        case MsgButtons::OK: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // exec returns the standard button that was clicked. Any other result, including Ok, maps to
    // OK.
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        default: return MsgAnswer::OK;
    }
}

void InstallQtMessagePresenter() { SetMessagePresenter(std::make_shared<QtMessagePresenter>()); }

int ExecModal(QDialog& dialog) {
    if (script()) {
        // Running a copy keeps the callable alive even if the script replaces or clears the
        // installed one while it plays.
        DialogScript s = script();  // the script may show further dialogs
        return s(dialog);
    }
    // With an empty script, the dialog runs its own modal loop and its result code is returned
    // unchanged.
    return dialog.exec();
}

DialogScript SetDialogScript(DialogScript s) {
    // The stored script is moved out, then the new one is moved in and the old one is handed back.
    DialogScript previous = std::move(script());
    script() = std::move(s);
    return previous;
}

} // namespace tessaro
