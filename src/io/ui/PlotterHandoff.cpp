/*
 * Finds the user's application-data folder and starts detached programs through Qt; at start-up
 * InstallExportFiles points the transfer folder at that folder and installs the starter for the
 * plotter hand-off.
 */
#include "io/ui/PlotterHandoff.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "io/Hpgl.h"
#include "io/TransferFile.h"

namespace tessaro {

std::string ApplicationDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also creates missing parent folders; "" leaves the export files in the current
    // directory.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return "";
    return QDir::toNativeSeparators(folder).toStdString();
}

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    // Each argument goes through separately, so blanks or quotes inside one are never split or
    // parsed by a shell.
    return QProcess::startDetached(QString::fromStdString(program), args);
}

std::string InstallExportFiles() {
    const std::string folder = ApplicationDataFolder();
    SetTransferFolder(folder);
    SetProgramStarter(&StartDetachedProgram);
    return folder;
}

} // namespace tessaro
