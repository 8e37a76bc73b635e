// Writes the sample parameter files shipped with the program (see support/ui/SampleFiles.h)
// with the program's own windows and writer, offscreen:
//
//     build-test/tests/make_samples samples
//
// Nothing is written unless every sample was drawn without a message.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "support/ui/SampleFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's: no stored settings, numbers as the files write them.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        return 1;
    }
    const auto written = tessaro::testing::WriteSampleFiles(scratch.path().toStdString());
    bool ok = true;
    for (const auto& w : written) {
        if (!w.drawn || !w.messages.empty() || !QFile::exists(QString::fromStdString(w.path))) {
            ok = false;
            std::fprintf(stderr, "%s: not written cleanly\n", w.path.c_str());
            for (const auto& m : w.messages) std::fprintf(stderr, "  message: %s\n", m.c_str());
        }
    }
    if (!ok) return 1;

    const QDir target(QString::fromLocal8Bit(argv[1]));
    if (!target.exists() && !QDir().mkpath(target.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const auto& w : written) {
        const QString from = QString::fromStdString(w.path);
        const QString to = target.filePath(QFileInfo(from).fileName());
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(to));
            return 1;
        }
        std::printf("%s\n", qPrintable(to));
    }
    return 0;
}
