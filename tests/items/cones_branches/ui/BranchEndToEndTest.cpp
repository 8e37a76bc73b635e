// The branch and the cylinder cyclone through the whole program, offscreen: File > New and
// the picture menu, entries, the branch type through "Additional Options", both pieces'
// patterns and a model view, Save As, Export DXF (read back by a strict reader), close and
// Open again, which starts Mean-to-Mean. Dialogs and message boxes are scripted.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/cones_branches/ui/BranchWindows.h"
#include "items/cones_branches/ui/frmBranchAdditional.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmCategoryMenu.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

int DrawnPixels(frmItem& w) {
    const QImage image = w.pboxGraphicWindow->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

class BranchEndToEnd : public ::testing::Test {
protected:
    BranchEndToEnd()
        : dialogs_([this](QDialog& d) { return Play(d); }),
          files_([this](const FileDialogRequest&) -> std::optional<std::string> {
              if (fileAnswers_.empty()) return std::nullopt;
              auto a = fileAnswers_.front();
              fileAnswers_.pop_front();
              return a;
          }) {
        testing::App();
        EXPECT_TRUE(dir_.isValid());
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path().toStdString());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + "/store");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + "/store");
    }
    ~BranchEndToEnd() override {
        ReleaseMainForm();
        std::filesystem::current_path(previousDir_);
    }

    int Play(QDialog& d) {
        if (auto* menu = dynamic_cast<frmCategoryMenu*>(&d)) {
            for (auto* t : menu->Picture1) {
                if (t->toolTip().toStdString() == choice_) {
                    EXPECT_TRUE(t->isEnabled());
                    menu->Choose(t->Index());
                }
            }
            return menu->result();
        }
        if (auto* options = dynamic_cast<frmBranchAdditional*>(&d)) {
            options->optInOrOn[1]->setChecked(true);  // Set-On
            options->btnOK->click();
            return options->result();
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

    // New item from the picture menu, entries of one type, pattern and model views, Save
    // As, Export DXF, close, Open.
    void RunThrough(const std::string& item, int type, const std::map<int, std::string>& entries) {
        SCOPED_TRACE(item);
        choice_ = item;
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), item);
        for (int i = 0; i < type; ++i) w->btnPoint[0]->click();
        for (const auto& [i, t] : entries) w->txtParameter[static_cast<size_t>(i)]->setText(QString::fromStdString(t));
        auto* branchWindow = dynamic_cast<frmBranchItem*>(w);
        ASSERT_TRUE(branchWindow);
        messages_->Clear();
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_GT(DrawnPixels(*w), 500);
        branchWindow->btnPosition->click();
        EXPECT_EQ(branchWindow->InOrOnType, 1);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        w->Options[OptionArray::optPatternSelect][1]->click();
        EXPECT_EQ(w->PatternSelect, 2);
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_GT(DrawnPixels(*w), 500);
        w->Options[OptionArray::optPatternSelect][0]->click();
        w->btnView[0]->click();
        ASSERT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);
        w->btnView[9]->click();

        const std::string tsr = Path(item + ".Tsr");
        fileAnswers_.push_back(tsr);
        gMainForm->RunCommand(MainCommand::SaveAs);
        ASSERT_TRUE(std::filesystem::exists(tsr));
        EXPECT_EQ(w->Caption(), tsr);

        const std::string dxf = Path(item + ".dxf");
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
        EXPECT_GT(cut, 0) << read.output;
        EXPECT_GT(fold, 0) << read.output;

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
        EXPECT_EQ(w->Dtype(), type);
        for (const auto& [i, t] : entries) EXPECT_EQ(w->ParameterText(i), t) << i;
        EXPECT_TRUE(w->ModelValid());
        // the branch type is not kept in the file: the window starts Mean-to-Mean
        ASSERT_TRUE(dynamic_cast<frmBranchItem*>(w));
        EXPECT_EQ(dynamic_cast<frmBranchItem*>(w)->InOrOnType, 2);
        if (auto* branch = dynamic_cast<frmBranch*>(w)) {
            EXPECT_EQ(branch->HeelCompensation, 0);
        }
        EXPECT_TRUE(w->OptionChosen(OptionArray::optPatternSelect, 0));
        EXPECT_GT(DrawnPixels(*w), 500);
        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
    }

    std::string Path(const std::string& name) const {
        return (dir_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir dir_;
    std::filesystem::path previousDir_;
    ScopedScriptedMessages messages_;
    ScopedDialogScript dialogs_;
    ScopedFileDialogScript files_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::string choice_;
};

TEST_F(BranchEndToEnd, BranchAndCycloneFromNewToReopen) {
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    RunThrough("Branch", 1,
               {{5, "150"}, {6, "400"}, {7, "500"}, {8, "700"}, {9, "1500"}, {10, "60"}, {12, "-80"}});
    RunThrough("Cyclone (Cylinder)", 0, {{0, "35.8"}, {1, "201.6"}, {2, "300"}, {3, "500"}, {4, "1000"}});
    messages_->answers.push_back(MsgAnswer::No);
    gMainForm->RunCommand(MainCommand::Exit);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tessaro
