#include "shell/ui/Help.h"

#include "platform/ui/ContextHelp.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>

#include "platform/MessageSeam.h"
#include "settings/Messages.h"
#include "shell/ItemWindowInterface.h"
#include "shell/ui/frmHelp.h"
#include "shell/ui/frmMain.h"

namespace tessaro {

namespace {
QPointer<frmHelp>& Window() {
    static QPointer<frmHelp> window;
    return window;
}

// The help window stands beside the main window and goes with it. While a modal dialog
// is open (its Help button, or F1 in it) the window belongs to the dialog, which would
// otherwise keep the user out of it.
QWidget* HelpOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return gMainForm;
}

bool OpenPage(const QString& name) {
    if (!frmHelp::HasPage(name)) {
        MsgBox(MessageText(11), MsgButtons::OK, MsgIcon::None);
        return false;
    }
    QWidget* owner = HelpOwner();
    frmHelp* window = Window();
    // A help window closed a moment ago is on its way out (deleted on close): a new one
    // serves.
    if (window && !window->isVisible()) window = nullptr;
    if (!window) {
        window = new frmHelp(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        Window() = window;
    } else if (window->parentWidget() != owner) {
        window->setParent(owner, window->windowFlags());
    }
    window->ShowPage(name);
    // A help window left minimised comes back to show the page.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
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
bool HelpContentsCommand(int contextId) {
    const bool open = Window() && Window()->isVisible();
    return open || contextId <= 0 ? ShowHelpContents() : ShowHelpContext(contextId);
}
bool ShowHelpSearch() { return OpenPage("index.html"); }
bool ShowHelpContext(int contextId) { return OpenPage(QString("%1.html").arg(contextId)); }

frmHelp* HelpWindow() { return Window(); }

} // namespace tessaro
