// The Qt side of the export files: the application-data folder and the detached start of
// the plotter script with an argument vector.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ui/TestApplication.h"
#include "io/Hpgl.h"
#include "io/TransferFile.h"
#include "io/ui/PlotterHandoff.h"

namespace tessaro {
namespace {

using tessaro::testing::App;

// Returns the whole file as bytes. A file that does not exist yet yields an empty string, which
// keeps the polling loop below waiting.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HpglPlotterHandoff, ExportFilesLiveInTheApplicationDataFolder) {
    App();
    // Test mode points AppDataLocation at a separate test folder, so the user's real application
    // data is left alone.
    QStandardPaths::setTestModeEnabled(true);
    // InstallExportFiles changes these globals, so they are saved here and put back at the end.
    const std::string savedFolder = gTransferFolder, savedFile = gTransferFile;

    const std::string folder = InstallExportFiles();
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_EQ(folder, QDir::toNativeSeparators(expected).toStdString());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(gTransferFile, (std::filesystem::path(folder) / "Transfer.tmp").string());
    EXPECT_EQ(PlotFilePath(), (std::filesystem::path(folder) / "Transfer.plt").string());

    SetProgramStarter(nullptr);
    gTransferFolder = savedFolder;
    gTransferFile = savedFile;
    QStandardPaths::setTestModeEnabled(false);
}

TEST(HpglPlotterHandoff, ArgumentsReachTheProgramUnchangedAndUninterpreted) {
    App();
    const auto dir = std::filesystem::temp_directory_path() / ("tessaro-handoff-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto script = dir / "echo.sh";
    // printf '%s' writes $1 with no added newline, so the output file matches the argument byte
    // for byte.
    std::ofstream(script) << "printf '%s' \"$1\" > \"$2\"\n";
    // The argument holds spaces, a semicolon and $(id). It reaches the script intact only if it is
    // passed as one argv entry; any shell parsing would split it and create "injected".
    const std::string argument = "a b; touch " + (dir / "injected").string() + " $(id)";
    const auto out = dir / "out.txt";

    // A program that does not exist makes the start report false.
    EXPECT_FALSE(StartDetachedProgram((dir / "no-such-program").string(), {}));
    ASSERT_TRUE(StartDetachedProgram("/bin/sh", {script.string(), argument, out.string()}));
    // The program starts detached and the call returns at once, so the file is polled every 20 ms
    // for up to 10 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ReadFile(out) != argument && std::chrono::steady_clock::now() < deadline) QThread::msleep(20);
    EXPECT_EQ(ReadFile(out), argument);
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tessaro
