#include "platform/ui/DialogSeam.h"
#include "shell/ui/Main.h"

// The program reads no command-line arguments: not even the toolkit's own switches take
// effect, so only the program's name is handed on.
int main(int, char** argv) {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // The program's own application object guards the delivery of every event.
    tessaro::CTessaroApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName("Tessaro");
    QApplication::setOrganizationName("Tessaro");
    tessaro::InstallQtMessagePresenter();
    tessaro::Main();
    const int result = app.exec();
    tessaro::ReleaseMainForm();
    return result;
}
