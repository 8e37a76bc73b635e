#include "shell/ui/Help.h"

#include "platform/ui/ContextHelp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QStandardPaths>

#include "platform/MessageSeam.h"
#include "settings/Messages.h"
#include "shell/ItemWindowInterface.h"

namespace tessaro {

namespace {
HelpUrlOpener& Opener() {
    static HelpUrlOpener opener;
    return opener;
}

// The pages live in the resources; a browser cannot read those, so they are copied
// (all of them, so that their links work) into the user's own cache folder. Not the
// shared temporary folder: another user could own a folder of that fixed name there and
// change the pages between the copy and the browser's read.
QString ExtractedPage(const QString& name) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return {};
    const QString dir = cache + "/help";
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

namespace {
const char* const kContextHelpName = "tessaroContextHelp";

// Answers F1 wherever it is pressed, before any widget sees it.
class ContextHelpFilter : public QObject {
public:
    explicit ContextHelpFilter(QObject* parent) : QObject(parent) { setObjectName(kContextHelpName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        key->accept();
        const int context = HelpContextOf(static_cast<QWidget*>(watched));
        if (context > 0)
            ShowHelpContext(context);
        else
            ShowHelpContents();
        return true;
    }
};
} // namespace

int HelpContextOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* item = dynamic_cast<ItemWindowInterface*>(w); item && item->HelpContextId() > 0)
            return item->HelpContextId();
        bool ok = false;
        const int id = w->property("HelpContextID").toInt(&ok);
        if (ok && id > 0) return id;
        if (w->isWindow()) break;
    }
    return 0;
}

void InstallContextHelp() {
    SetWidgetHelpHandler([](QWidget& window) {
        const int context = HelpContextOf(&window);
        if (context > 0) {
            ShowHelpContext(context);
        } else {
            ShowHelpContents();
        }
    });
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(kContextHelpName, Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new ContextHelpFilter(app));
}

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
