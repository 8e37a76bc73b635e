#include "shell/ui/FileDialogs.h"

#include <QFileDialog>

namespace tessaro {

namespace {
FileDialogScript& Script() {
    static FileDialogScript script;
    return script;
}
} // namespace

QString QtFileFilter(const std::string& filter) {
    const auto bar = filter.find('|');
    return QString::fromStdString(bar == std::string::npos ? filter : filter.substr(0, bar));
}

std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request) {
    if (Script()) {
        FileDialogScript s = Script();
        return s(request);
    }
    const QString title = QString::fromStdString(request.title);
    const QString filter = QtFileFilter(request.filter);
    const QString path = request.save ? QFileDialog::getSaveFileName(parent, title, QString(), filter)
                                      : QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

FileDialogScript SetFileDialogScript(FileDialogScript script) {
    FileDialogScript previous = std::move(Script());
    Script() = std::move(script);
    return previous;
}

} // namespace tessaro
