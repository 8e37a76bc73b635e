#pragma once
// The one QApplication of a Qt test program, made on first use (offscreen in the test
// runs). Every test that builds widgets calls App() first. Standard folders are the
// toolkit's test folders, so no test writes into the user's own. The default locale is
// "C" whatever the machine's: a test that needs another one sets it.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

namespace tessaro::testing {

inline QApplication& App() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "tessaro_test";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace tessaro::testing
