#include <QApplication>

#include "platform/ui/DialogSeam.h"
#include "shell/ui/Main.h"

// The program reads no command-line arguments: they are left to the toolkit alone.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaro");
    QApplication::setOrganizationName("Tessaro");
    tessaro::InstallQtMessagePresenter();
    tessaro::Main();
    const int result = app.exec();
    tessaro::ReleaseMainForm();
    return result;
}
