/*
 * Catches failures where the toolkit hands control to the program. RunGuarded turns any exception
 * from a step into its text, and DeliverGuarded wraps one event delivery in it and shows an "Error
 * in" box naming the receiver's window and the event type. A file-scope flag keeps a second box
 * from opening while one is being reported.
 */
#include "shell/ui/Guard.h"

#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "platform/MessageSeam.h"

namespace tessaro {

namespace {

std::string ClassOf(const QObject* object) {
    if (!object) return "Application";
    // The window the receiver belongs to names the place best.
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        // A failure in a child control is named after its top-level form.
        if (const QWidget* window = widget->window()) object = window;
    }
    return ClassNameOf(*object);
}

std::string EventName(const QEvent* event) {
    if (!event) return "Event";
    const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
    const char* key = types.valueToKey(event->type());
    // An event type with no name in the enum is shown by its number, as "Event " followed by the
    // value.
    return key ? key : "Event " + std::to_string(static_cast<int>(event->type()));
}

bool g_Reporting = false;

} // namespace

std::optional<std::string> RunGuarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        // A non-standard exception yields empty text, so the report has no detail line.
        return std::string();
    }
    return std::nullopt;
}

std::string ClassNameOf(const QObject& object) {
    std::string name = object.metaObject()->className();
    const auto colons = name.rfind("::");
    // Keeps what follows the last "::", e.g. "tessaro::frmMain" gives "frmMain".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void ReportFailure(const std::string& where, const std::string& detail) {
    std::string text = "Error in " + where;
    if (!detail.empty()) text += "\r\n" + detail;
    MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation);
}

bool DeliverGuarded(QObject* receiver, QEvent* event, const std::function<bool()>& deliver) {
    // The receiver may be gone once its handler failed.
    const QPointer<QObject> alive(receiver);
    bool handled = false;
    // handled stays false when deliver throws.
    const auto failure = RunGuarded([&] { handled = deliver(); });
    if (!failure) return handled;
    // A paint that fails would fail again at every repaint the box itself causes.
    const bool painting = event && (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest);
    // Events keep arriving through this guard while the box is open; a failure among them is
    // dropped rather than stacking boxes.
    if (g_Reporting || painting) return false;
    g_Reporting = true;
    try {
        // alive is null when the failing handler deleted the receiver, and the place then reads
        // "Application".
        ReportFailure(ClassOf(alive.data()) + "." + EventName(event), *failure);
    } catch (...) {
    }
    // Reached even when reporting fails, because that failure is swallowed just above.
    g_Reporting = false;
    return false;
}

} // namespace tessaro
