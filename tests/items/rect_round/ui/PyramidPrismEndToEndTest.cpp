// The pyramid and the prism through the whole program, offscreen: File > New and the
// picture menu, entries, pattern and model views, Save As, Export DXF (read back by a
// strict reader), close and Open again. Dialogs and message boxes are scripted.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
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

class PolygonEndToEnd : public testing::ItemEndToEnd {
protected:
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
        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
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
        EXPECT_GT(DrawnPixels(*w), 500);
        messages_->answers.push_back(MsgAnswer::No);
        gMainForm->RunCommand(MainCommand::Close);
        QCoreApplication::processEvents();
    }

};

TEST_F(PolygonEndToEnd, PyramidAndPrismFromNewToReopen) {
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    RunThrough("Pyramid", 2, {{7, "600"}, {8, "500"}, {9, "250"}, {10, "15"}, {11, "6"}});
    RunThrough("Prism", 2, {{7, "400"}, {8, "500"}, {9, "20"}, {10, "10"}, {11, "8"}});
    ExitWithoutSaving();
}

}  // namespace
}  // namespace tessaro
