// The whole program, offscreen, with the segmented bend and pipe to bend windows: File > New,
// the picture menu, entries, the pattern choice, pattern and model views, Save As, Export
// DXF (read back strictly), close and Open again. Message boxes, dialogs and file dialogs
// are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include <QRadioButton>

#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;

std::vector<std::string> FirstLines(const std::string& path, int n) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < n && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Pixels of the graphics box that differ from its background.
int DrawnPixels(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

struct RunCase {
    const char* item;
    std::vector<std::pair<int, const char*>> entries;  // the boxes of Type 1
    int option;                                         // the pattern choice; -1 none
    std::int32_t models, patterns;                      // the item's surfaces
};

class BendEndToEnd : public ::testing::TestWithParam<RunCase> {
protected:
    BendEndToEnd()
        : dialogs_([this](QDialog& d) { return Play(d); }),
          files_([this](const FileDialogRequest&) -> std::optional<std::string> {
              if (fileAnswers_.empty()) return std::nullopt;
              auto a = fileAnswers_.front();
              fileAnswers_.pop_front();
              return a;
          }) {
        App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
    }
    ~BendEndToEnd() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1) {
                if (t->toolTip().toStdString() == GetParam().item) {
                    EXPECT_TRUE(t->isEnabled());
                    menu->Choose(t->Index());
                }
            }
            return menu->result();
        }
        if (auto* dxf = dynamic_cast<frmDXFOptions*>(&d)) {
            dxf->btnOK->click();
            return dxf->result();
        }
        return QDialog::Accepted;  // the splash: "Continue"
    }

    frmItem* Active() const {
        QMdiSubWindow* sub = gMainForm->MdiArea()->activeSubWindow();
        return sub ? dynamic_cast<frmItem*>(sub->widget()) : nullptr;
    }

    // The item's model and pattern lists hold the expected number of surfaces.
    static void ExpectLists(const frmItem& w, const RunCase& run) {
        const std::shared_ptr<CItem>& item = w.Item();
        ASSERT_TRUE(item);
        if (item->ModelSurfaceList()) {
            EXPECT_EQ(item->ModelSurfaceList()->Count(), run.models);
        }
        ASSERT_TRUE(item->PatternSurfaceList());
        EXPECT_EQ(item->PatternSurfaceList()->Count(), run.patterns);
        EXPECT_FALSE(item->ModelSurface());
        EXPECT_FALSE(item->PatternSurface());
    }

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

TEST_P(BendEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);

    gMainForm->RunCommand(MainCommand::New);
    frmItem* w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_TRUE(w->Multiple);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);
    if (run.option >= 0) w->Options.at(OptionArray::optPatternSelect).at(static_cast<size_t>(run.option))->click();

    messages_->Clear();
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawnPixels(*w), 500);
    ExpectLists(*w, run);

    // a model view
    w->btnView[0]->click();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item()->ModelSurfaceList());
    EXPECT_EQ(w->Item()->ModelSurfaceList()->Count(), run.models);

    // Save As
    const std::string tsr = Path("item.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));
    EXPECT_EQ(FirstLines(tsr, 3), (std::vector<std::string>{"Tessaro Development-3.3.3", run.item, "0"}));

    // Export DXF of the patterns, read back by a strict reader: cut outlines and fold lines
    w->btnView[9]->click();
    const std::string dxf = Path("item.dxf");
    fileAnswers_.push_back(dxf);
    gMainForm->RunCommand(MainCommand::ExportDXF);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const auto read = testsupport::ReadBackDxf(dxf);
    ASSERT_TRUE(read.ok) << read.output;
    EXPECT_EQ(read.auditErrors, 0);
    int cut = 0, fold = 0;
    for (const auto& [type, layers] : read.counts) {
        for (const auto& [layer, count] : layers) {
            if (layer == gOptions.DXFCutLayer) cut += count;
            if (layer == gOptions.DXFFoldLayer) fold += count;
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(fold, 0);

    // close without saving, open again: the boxes, the choice and the drawing come back
    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Close);
    QCoreApplication::processEvents();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    fileAnswers_.push_back(tsr);
    messages_->Clear();
    gMainForm->RunCommand(MainCommand::Open);
    w = Active();
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(w->Category(), run.item);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_EQ(w->PatternSelect, run.option + 1);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item() && w->Item()->ModelSurfaceList());  // saved in a model view
    EXPECT_EQ(w->Item()->ModelSurfaceList()->Count(), run.models);

    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Exit);
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BendEndToEnd,
    ::testing::Values(
        // D 100, bend radius 150, five pieces, no tangents: every piece developed
        RunCase{"Segmented Bend", {{0, "100"}, {1, "150"}, {2, "5"}, {3, "0"}, {4, "0"}}, 0, 5, 5},
        // branch D 100 into a bend of D 120 on a centre line of 200, 150 up, 300 long
        RunCase{"Pipe to Bend", {{0, "100"}, {1, "120"}, {2, "200"}, {3, "150"}, {4, "300"}}, -1, 14, 1}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.index == 0 ? "SegmentedBend" : "PipeToBend"; });

}  // namespace
}  // namespace tessaro
