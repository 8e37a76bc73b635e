// The sample parameter files shipped with the program, one for each item the picture menu
// does not offer: they are what the program's own writer writes now, the build puts them
// beside the program, and File > Open, which starts among them, opens each into its own
// window, drawn, without a message.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "items/bends/ui/BendsWindow.h"
#include "items/elbows/ui/ElbowWindows.h"
#include "items/elbows/ui/MitreElbowWindow.h"
#include "items/misc/ui/RectTeeWindow.h"
#include "kernel/NumberText.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/SampleFiles.h"
#include "support/ui/TestApplication.h"

namespace tessaro::sample_files_test {
namespace {

using testing::SampleFile;
using testing::SampleFiles;

constexpr const char* kRegenerate = "to write the samples again: build-test/tests/make_samples samples";

std::string SourceSample(const std::string& file) { return std::string(TESSARO_SOURCE_DIR) + "/samples/" + file; }

QByteArray Bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool IsFiniteNumber(const std::string& text) {
    const std::optional<double> v = ParseNumber(text);
    return v && std::isfinite(*v);
}

// The window the catalogue opens for each sample's item.
bool IsWindowOfItem(frmItem& w, const std::string& item) {
    static const std::map<std::string, std::function<bool(frmItem&)>> windows = {
        {"Mitre Elbow", [](frmItem& x) { return dynamic_cast<frmMitreElbow*>(&x) != nullptr; }},
        {"Rectangular Tee", [](frmItem& x) { return dynamic_cast<frmRectTee*>(&x) != nullptr; }},
        {"Bends", [](frmItem& x) { return dynamic_cast<frmBends*>(&x) != nullptr; }},
        {"Tavlin Mitre", [](frmItem& x) { return dynamic_cast<frmTavlinMitre*>(&x) != nullptr; }},
    };
    const auto it = windows.find(item);
    return it != windows.end() && it->second(w);
}

TEST(SampleFiles, TheShippedFilesAreWhatTheWriterWritesNow) {
    testing::App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto written = testing::WriteSampleFiles(dir.path().toStdString());
    ASSERT_EQ(written.size(), SampleFiles().size());

    // Exactly these files are shipped.
    std::set<std::string> expected;
    for (const SampleFile& s : SampleFiles()) expected.insert(s.file);
    std::set<std::string> shipped;
    for (const QString& name :
         QDir(QString(TESSARO_SOURCE_DIR) + "/samples").entryList({"*.Tsr"}, QDir::Files))
        shipped.insert(name.toStdString());
    EXPECT_EQ(shipped, expected);

    for (size_t i = 0; i < written.size(); ++i) {
        const SampleFile& sample = SampleFiles()[i];
        SCOPED_TRACE(sample.file + "; " + kRegenerate);
        EXPECT_TRUE(written[i].drawn);
        EXPECT_TRUE(written[i].messages.empty()) << written[i].messages.front();
        const std::vector<std::string> now = testing::FileLines(written[i].path);
        const std::vector<std::string> shippedLines = testing::FileLines(SourceSample(sample.file));
        ASSERT_GT(now.size(), 3u);
        EXPECT_EQ(now[0], "Tessaro Development-3.3.3");
        EXPECT_EQ(now[1], sample.item);
        ASSERT_EQ(shippedLines.size(), now.size());
        // The zoom and pan of the saved view follow the writer's graphics box; a load zooms
        // to the extents again. Every other line is the same.
        const std::vector<int> zoom = testing::ViewZoomLines(now);
        ASSERT_EQ(zoom.size(), 3u);
        for (size_t l = 0; l < now.size(); ++l) {
            if (std::find(zoom.begin(), zoom.end(), static_cast<int>(l)) != zoom.end()) {
                EXPECT_TRUE(IsFiniteNumber(shippedLines[l])) << "line " << l + 1 << ": " << shippedLines[l];
            } else {
                EXPECT_EQ(shippedLines[l], now[l]) << "line " << l + 1;
            }
        }
    }
}

TEST(SampleFiles, TheBuildPutsThemBesideTheProgram) {
    testing::App();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("samples");
    EXPECT_EQ(SamplesFolder(), beside.toStdString());
    for (const SampleFile& s : SampleFiles()) {
        SCOPED_TRACE(s.file);
        const QByteArray built = Bytes(QDir(beside).filePath(QString::fromStdString(s.file)).toStdString());
        EXPECT_FALSE(built.isEmpty());
        EXPECT_EQ(built, Bytes(SourceSample(s.file)));
    }
}

// The whole program with a new user's settings: File > Open starts among the samples, and
// each opens into its own window, drawn without a message: the developed items show their
// pattern, the others their model. Nothing was changed, so each closes without a question.
class SampleFilesOpen : public testing::ItemEndToEnd {};

TEST_F(SampleFilesOpen, EachOpensIntoItsWindowAndDraws) {
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    std::vector<FileDialogRequest> requests;
    ScopedFileDialogScript files([&](const FileDialogRequest& r) -> std::optional<std::string> {
        requests.push_back(r);
        if (fileAnswers_.empty()) return std::nullopt;
        auto a = fileAnswers_.front();
        fileAnswers_.pop_front();
        return a;
    });

    for (const SampleFile& sample : SampleFiles()) {
        SCOPED_TRACE(sample.file);
        const std::string path = QDir(QString::fromStdString(SamplesFolder()))
                                     .filePath(QString::fromStdString(sample.file))
                                     .toStdString();
        requests.clear();
        messages_->Clear();
        fileAnswers_.push_back(path);
        gMainForm->RunCommand(MainCommand::Open);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FALSE(requests[0].save);
        // The first Open starts among the samples, every later one where the last file was
        // chosen: among the samples too.
        EXPECT_EQ(StartFolder(requests[0]), SamplesFolder());

        frmItem* w = Active();
        ASSERT_TRUE(w);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_TRUE(IsWindowOfItem(*w, sample.item));
        EXPECT_EQ(w->Category(), sample.item);
        EXPECT_EQ(w->Caption(), path);
        EXPECT_EQ(w->Dtype(), 0);
        for (const auto& [index, text] : sample.boxes) EXPECT_EQ(w->ParameterText(index), text) << index;
        ASSERT_TRUE(w->ModelValid());
        EXPECT_EQ(IsPatternView(w->ViewList()), sample.hasPattern);
        EXPECT_GT(testing::DrawnPixels(*w), 500);

        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }
}

}  // namespace
}  // namespace tessaro::sample_files_test
