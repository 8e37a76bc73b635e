#include "shell/ui/Help.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {
HelpUrlOpener& Opener() {
    static HelpUrlOpener opener;
    return opener;
}

// The pages live in the resources; a browser cannot read those, so they are copied
// (all of them, so that their links work) into a folder of the user's temporary files.
QString ExtractedPage(const QString& name) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/tessaro-help";
    if (!QDir().mkpath(dir)) return {};
    QDirIterator it(":/help");
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = dir + "/" + it.fileName();
        QFile::remove(target);
        QFile::copy(source, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString page = dir + "/" + name;
    return QFile::exists(page) ? page : QString();
}

bool OpenPage(const QString& name) {
    if (!QFile::exists(":/help/" + name)) {
        MsgBox(MessageText(11), MsgButtons::OK, MsgIcon::None);
        return false;
    }
    const QString page = ExtractedPage(name);
    const QUrl url = page.isEmpty() ? QUrl() : QUrl::fromLocalFile(page);
    const bool opened = url.isValid() && (Opener() ? Opener()(url) : QDesktopServices::openUrl(url));
    if (!opened) MsgBox(MessageText(11), MsgButtons::OK, MsgIcon::None);
    return opened;
}
} // namespace

bool HasHelpPage(int contextId) { return QFile::exists(QString(":/help/%1.html").arg(contextId)); }

bool ShowHelpContents() { return OpenPage("contents.html"); }
bool ShowHelpSearch() { return OpenPage("index.html"); }
bool ShowHelpContext(int contextId) { return OpenPage(QString("%1.html").arg(contextId)); }

HelpUrlOpener SetHelpUrlOpener(HelpUrlOpener opener) {
    HelpUrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

} // namespace tessaro
