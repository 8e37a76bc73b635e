/*
 * Runs the open and save file dialogs and tidies their answers: a save name gets the file type's
 * extension, and the folder of every chosen file goes to the per-user settings store so the next
 * dialog starts there. AskFileName either calls an installed FileDialogScript or loops on a real
 * QFileDialog until the user cancels, picks a file to open, or settles on a save name that may be
 * written. The script lives in a function-local static that SetFileDialogScript swaps, and
 * ScopedFileDialogScript puts the previous script back when it goes out of scope.
 */
#include "shell/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"

namespace tessaro {

namespace {
FileDialogScript& Script() {
    static FileDialogScript script;
    return script;
}

// The chosen file of an accepted dialog; empty when there is none.
QString ChosenFile(QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    // A directory or an empty selection counts as no choice, which AskFileName treats as a cancel.
    if (files.isEmpty() || files.front().isEmpty() || QFileInfo(files.front()).isDir()) return {};
    return files.front();
}

// Asks before a file the name was completed to is overwritten: the dialog asked about
// the name as typed.
bool MayReplace(const std::string& path, const std::string& title) {
    const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    return MsgBox(name + " already exists." + "\r\n" + "Do you want to replace it?", MsgButtons::YesNo,
                  MsgIcon::Exclamation, title) == MsgAnswer::Yes;
}
} // namespace

QString QtFileFilter(const std::string& filter) {
    const auto bar = filter.find('|');
    return QString::fromStdString(bar == std::string::npos ? filter : filter.substr(0, bar));
}

std::string SaveExtension(const FileDialogRequest& request) {
    if (!request.extension.empty()) return request.extension;
    // The pattern after the bar, "*.Tsr": its extension.
    const auto bar = request.filter.find('|');
    const std::string pattern = bar == std::string::npos ? std::string() : request.filter.substr(bar + 1);
    // Only a pattern that starts with "*." yields an extension. "All Files (*.Tsr)|*.Tsr" gives
    // "Tsr", while "*.*" or "*.Tsr;*.dxf" give "" because the rest holds a wildcard, separator,
    // dot or space.
    if (pattern.rfind("*.", 0) != 0) return {};
    const std::string ext = pattern.substr(2);
    return ext.find_first_of("*?;. ") == std::string::npos ? ext : std::string();
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    if (extension.empty() || path.empty()) return path;
    const QString file = QString::fromStdString(path);
    const QString suffix = "." + QString::fromStdString(extension);
    const QString name = QFileInfo(file).fileName();
    // "plan.TSR" with "Tsr" is kept and "plan" becomes "plan.Tsr". A name that is only the suffix,
    // such as ".Tsr", still gets it added.
    if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size()) return path;
    return (file + suffix).toStdString();
}

namespace {
// The key of the last folder in the per-user settings store.
constexpr const char* kLastFolderKey = "Settings/LastFolder";

// A fresh store object on each call, with the program title as both organisation and application.
QSettings Store() { return QSettings(QString(kApplicationTitle), QString(kApplicationTitle)); }

bool IsFolder(const std::string& path) { return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir(); }

std::optional<std::string> Chosen(std::optional<std::string> path) {
    // A cancel or an empty path leaves the remembered folder as it was.
    if (path && !path->empty()) RememberFileFolder(*path);
    return path;
}
} // namespace

std::string LastFileFolder() { return Store().value(kLastFolderKey).toString().toStdString(); }

void RememberFileFolder(const std::string& chosenFile) {
    const QString folder = QFileInfo(QString::fromStdString(chosenFile)).absolutePath();
    QSettings store = Store();
    store.setValue(kLastFolderKey, folder);
    // Written out at once, so a store opened afterwards reads the new folder.
    store.sync();
}

std::string StartFolder(const FileDialogRequest& request) {
    const std::string last = LastFileFolder();
    // A remembered folder that has since been removed falls through to the next choice.
    if (IsFolder(last)) return last;
    if (IsFolder(request.firstFolder)) return request.firstFolder;
    return QDir::currentPath().toStdString();
}

std::string SamplesFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("samples").toStdString();
}

std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request) {
    const std::string extension = request.save ? SaveExtension(request) : std::string();
    if (Script()) {
        // A copy runs, so the script may install another script while it runs without destroying
        // itself.
        FileDialogScript s = Script();
        std::optional<std::string> chosen = s(request);
        // The script's answer gets the extension too, but no replacement question is asked.
        if (chosen && request.save) chosen = WithExtension(*chosen, extension);
        return Chosen(chosen);
    }
    while (true) {
        // Set every time: the toolkit's own memory of the last folder would follow the
        // folder shown, not the one a file was chosen in.
        QFileDialog dialog(parent, QString::fromStdString(request.title),
                           QString::fromStdString(StartFolder(request)));
        QStringList filters{QtFileFilter(request.filter)};
        if (request.save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // The dialog adds this suffix only to a typed name that has none; WithExtension below
            // also covers a name ending in some other suffix.
            dialog.setDefaultSuffix(QString::fromStdString(extension));
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            // Only the open dialog offers the all-files filter beside the file type's own.
            filters << kAllFilesFilter;
        }
        dialog.setNameFilters(filters);
        if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
        const QString chosen = ChosenFile(dialog);
        if (chosen.isEmpty()) return std::nullopt;
        if (!request.save) return Chosen(chosen.toStdString());
        const std::string path = WithExtension(chosen.toStdString(), extension);
        // Only a name that WithExtension changed is checked here. Refusing the replacement opens
        // the dialog again, starting in the same folder.
        if (path != chosen.toStdString() && QFileInfo::exists(QString::fromStdString(path)) &&
            !MayReplace(path, request.title))
            continue;  // back to the dialog, as a refused replacement is
        return Chosen(path);
    }
}

// Returns the script it replaced, or an empty function when there was none.
FileDialogScript SetFileDialogScript(FileDialogScript script) {
    FileDialogScript previous = std::move(Script());
    Script() = std::move(script);
    return previous;
}

} // namespace tessaro
