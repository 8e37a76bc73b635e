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
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

class BranchEndToEnd : public testing::ItemEndToEnd {
protected:
    int Play(QDialog& d) override {
        if (auto* options = dynamic_cast<frmBranchAdditional*>(&d)) {
            options->optInOrOn[1]->setChecked(true);  // Set-On
            options->btnOK->click();
            return options->result();
        }
        return ItemEndToEnd::Play(d);  // the picture menu, the DXF options, the splash
    }

    // New item from the picture menu, entries of one type, pattern and model views, Save
    // As, Export DXF, close, Open.
    void RunThrough(const std::string& item, int type, const std::map<int, std::string>& entries) {
        SCOPED_TRACE(item);
        item_ = item;
        gMainForm->RunCommand(MainCommand::New);
        frmItem* w = Active();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), item);
        for (int i = 0; i < type; ++i) w->btnPoint[0]->click();
        for (const auto& [i, t] : entries) w->txtParameter[static_cast<size_t>(i)]->setText(QString::fromStdString(t));
        auto* branchWindow = dynamic_cast<frmBranchItem*>(w);
        ASSERT_TRUE(branchWindow);
        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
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

        testsupport::DxfReadBack read;
        ASSERT_NO_FATAL_FAILURE(ExportDxf(Path(item + ".dxf"), read));
        int cut = 0, fold = 0;
        for (const auto& [type, layers] : read.counts) {
            for (const auto& [layer, count] : layers) {
                if (layer == gOptions.DXFCutLayer) cut += count;
                if (layer == gOptions.DXFFoldLayer) fold += count;
            }
        }
        EXPECT_GT(cut, 0) << read.output;
        EXPECT_GT(fold, 0) << read.output;

        CloseWithoutSaving();

        ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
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

};

TEST_F(BranchEndToEnd, BranchAndCycloneFromNewToReopen) {
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    RunThrough("Branch", 1,
               {{5, "150"}, {6, "400"}, {7, "500"}, {8, "700"}, {9, "1500"}, {10, "60"}, {12, "-80"}});
    RunThrough("Cyclone (Cylinder)", 0, {{0, "35.8"}, {1, "201.6"}, {2, "300"}, {3, "500"}, {4, "1000"}});
    ExitWithoutSaving();
}

}  // namespace
}  // namespace tessaro
