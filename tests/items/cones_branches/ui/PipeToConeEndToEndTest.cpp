// The whole program, offscreen, with each window on CPipeToCone: File > New, the picture
// menu, entries, the piece choice, pattern and model views, Save As, Export DXF (read back
// strictly), close and Open again. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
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
#include "items/cones_branches/PipeToCone.h"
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
    std::int16_t type;                                  // the type the run draws
    std::vector<std::pair<int, const char*>> entries;  // its boxes
    int piece;                                          // the option chosen: 0 the cone, 1 the pipe
    double baseRad, pipeRad;
};

class PipeToConeEndToEnd : public ::testing::TestWithParam<RunCase> {
protected:
    PipeToConeEndToEnd()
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
    ~PipeToConeEndToEnd() override {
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

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
};

TEST_P(PipeToConeEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);

    gMainForm->RunCommand(MainCommand::New);
    frmItem* w = Active();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), 0);
    for (int i = 0; i < run.type; ++i) w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);

    // the chosen piece, then the pattern: the cone's sector opens through 2 pi R / slant,
    // the pipe's straight edge is its girth
    w->Options.at(OptionArray::optPatternSelect)[static_cast<size_t>(run.piece)]->click();
    messages_->Clear();
    w->btnView[9]->click();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_GT(DrawnPixels(*w), 500);
    auto* item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->BaseRad, run.baseRad);
    EXPECT_DOUBLE_EQ(item->PipeRad, run.pipeRad);
    ASSERT_TRUE(item->PatternSurfaceList());
    ASSERT_EQ(item->PatternSurfaceList()->Count(), 1);
    const CRuleSurf& pattern = item->PatternSurfaceList()->Item(1);
    const C3DPoints& edge = *pattern.List2;
    const C3DPoint& last = edge.Item(edge.Count());
    if (run.piece == 0) {
        const double slant = std::hypot(item->BaseRad, item->ApexHeight);
        double opening = std::atan2(last.y, last.x);
        if (opening < 0) opening += 2 * std::acos(-1.0);
        EXPECT_NEAR(opening, TWO_PI * item->BaseRad / slant, 1e-9);
        EXPECT_GT(pattern.List3->Count(), 0);
    } else {
        EXPECT_NEAR(last.x, TWO_PI * item->PipeRad, 1e-9 * item->PipeRad);
    }

    // a model view
    w->btnView[0]->click();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    // Save As
    const std::string tsr = Path("item.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));
    EXPECT_EQ(FirstLines(tsr, 3),
              (std::vector<std::string>{"Tessaro Development-3.3.3", run.item, std::to_string(run.type)}));

    // Export DXF, read back by a strict reader: the cut outline and the fold lines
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

    // close without saving, open again: the type, the boxes and the drawing come back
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
    EXPECT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    EXPECT_EQ(w->PatternSelect, run.piece + 1);
    item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->BaseRad, run.baseRad);

    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Exit);
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PipeToConeEndToEnd,
    ::testing::Values(RunCase{"Pipe to Cone",
                              2,
                              {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "400"}, {16, "300"}, {17, "200"},
                               {18, "30"}, {21, "40"}},
                              0,
                              500,
                              100},
                      RunCase{"Cyclone (Cone)",
                              0,
                              {{0, "1000"}, {1, "250"}, {2, "200"}, {3, "1500"}, {4, "800"}, {5, "300"}},
                              1,
                              500,
                              100}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.index == 0 ? "PipeToCone" : "CycloneCone"; });

}  // namespace
}  // namespace tessaro
