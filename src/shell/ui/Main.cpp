/*
 * Puts the program together in a fixed order: item windows and hook dialogs, the user's decimal
 * separator, F1 help, the global options, the printer settings, the export files and a new main
 * window, which is shown last.
 */
#include "shell/ui/Main.h"

#include "io/PrintDialog.h"
#include "platform/MessageSeam.h"
#include "io/ui/PlotterHandoff.h"
#include "io/ui/QtPrinterLayer.h"
#include "platform/ui/UserLocale.h"
#include "kernel/UserNumbers.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "io/AutoCAD.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/Guard.h"
#include "shell/ui/Help.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/frmMain.h"
#include "display/ui/frmRotate.h"
#include "settings/ui/frmPatternSettings.h"

namespace tessaro {

namespace {
// gPrintDialog over the system's printers (or the installed creator's object).
std::string CreatePrinterSettings() {
    // An installed creator replaces the query of the system's printers entirely.
    if (const auto& creator = CurrentPrinterSettingsCreator()) return creator();
    return CreatePrintDialogForSystem().CurrentPrinterName;
}
} // namespace

bool CTessaroApplication::notify(QObject* receiver, QEvent* event) {
    // Every event of the application passes through here; a failure makes it count as not handled.
    return DeliverGuarded(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

void CreateGlobalObjects() {
    // Reset to defaults before reading, so keys absent from the file do not keep values from an
    // earlier call.
    gOptions = COptions();
    gOptions.ReadIniFile();
    // An empty printer name shows the missing-printer message, and start-up goes on.
    if (CreatePrinterSettings().empty()) MsgBox(MessageText(118), MsgButtons::OK, MsgIcon::None);
    InstallExportFiles();
    // Any previous main window is deleted first, so a second call still leaves exactly one.
    ReleaseMainForm();
    gMainForm = new frmMain();
}

void SetTitleAndLogo() {
    gAppTitle = "Tessaro Development";
    gMainForm->LoadSplash();
    gMainForm->Load();
}

void InstallProgramParts() {
    static bool installed = false;
    // The flag stops a second call from registering everything again.
    if (installed) return;
    installed = true;
    RegisterItemWindows();
    InstallPatternSettingsDialog();
    InstallRotateDialog();
}

void Main() {
    InstallProgramParts();
    SetDecimalSeparator(UserDecimalSeparator());
    InstallContextHelp();
    CreateGlobalObjects();
    SetTitleAndLogo();
    gAcadVersion = 15;
    gMainForm->show();
}

void ReleaseMainForm() {
    // Deleting a null pointer does nothing, so this works when no window exists.
    delete gMainForm;
    gMainForm = nullptr;
}

} // namespace tessaro
