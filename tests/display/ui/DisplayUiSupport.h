#pragma once
// What the display's Qt tests share: the one Qt application of the test program.

#include <QApplication>

namespace tessaro::testing {

// The program's application, made on first use (or the one already there).
inline QApplication& App() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "test_display_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tessaro::testing
