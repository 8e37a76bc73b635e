#pragma once
// The guards between the toolkit's events and the program's own code. Every handler of a
// window control, menu item or toolbar button runs inside one; a failure inside ends that
// handler and the program goes on with every window as it was.

#include <QEvent>
#include <functional>
#include <optional>
#include <string>

class QObject;

namespace tessaro {

// Runs step and stops there any failure it raises: nothing when it ran through, else the
// failure's own text ("" for a failure that has none). Every guard of the program is
// built on it.
std::optional<std::string> RunGuarded(const std::function<void()>& step);

// The class name of object without its namespace ("frmRightCone1").
std::string ClassNameOf(const QObject& object);

// "Error in " and where (class and procedure, "frmRightCone1.btnView_Click"), the
// failure's own text on the next line when it has one; OK button, exclamation icon.
void ReportFailure(const std::string& where, const std::string& detail);

// The last-resort guard of the event dispatch: delivers one event through deliver; a
// failure that no handler caught is reported as happening in the receiver's window
// (its class, and the event, "frmPatternSettings.MouseButtonRelease") and the event
// counts as not handled. A failure while such a report is on the screen, and one while
// painting, is passed over without a second box.
bool DeliverGuarded(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

} // namespace tessaro
