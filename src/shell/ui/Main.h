#pragma once
// Start-up: the program-wide objects in their fixed order, then the main window.

#include <QApplication>

namespace tessaro {

// The program's application object: the toolkit's, with the last-resort guard around
// the delivery of every event (DeliverGuarded), so that no failure ends the program.
class CTessaroApplication : public QApplication {
public:
    CTessaroApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the global options (loading "settings.ini" from the current directory), the
// printer settings (reporting a missing printer) and the main window object.
void CreateGlobalObjects();
// Sets the window title and loads the splash and the main window (neither shown yet).
void SetTitleAndLogo();
// Registers the program's item windows and the dialogs the core reaches through hooks.
// Runs once per process (later calls do nothing); Main calls it first.
void InstallProgramParts();
// The whole start-up (beginning with the user's number format from the locale); the main
// window is shown at its end. The event loop is the caller's.
void Main();
// Destroys the main window at the end of the run (and in tests).
void ReleaseMainForm();

} // namespace tessaro
