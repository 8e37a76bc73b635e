// The whole program, offscreen, with one rectangle-to-rectangle transition: File > New,
// the picture menu, entries on both pages, pattern and model views, Save As, Export DXF,
// close and Open. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QDialog>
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
#include <optional>
#include <string>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/rect_round/RectToRect.h"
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
using testing::FirstLines;

class RectToRectEndToEnd : public testing::ItemEndToEnd {};

TEST_F(RectToRectEndToEnd, FromNewToReopened) {
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Rectangle to Rectangle", w));
    EXPECT_EQ(w->HelpContextId(), 2200);

    // Type 2: the Y dimensions on the plan, the rest behind "More"
    w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), 1);
    w->txtParameter[7]->setText("300");
    w->txtParameter[8]->setText("500");
    w->txtParameter[9]->setText("-40");
    w->btnMore[1]->click();
    EXPECT_TRUE(w->pboxMore[1]->isVisible());
    w->txtParameter[10]->setText("400");
    w->txtParameter[11]->setText("600");
    w->txtParameter[12]->setText("-60");
    w->txtParameter[13]->setText("450");
    w->txtParameter[15]->setText("10");
    w->btnBack[1]->click();

    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    auto* item = dynamic_cast<CRectToRect*>(w->Item().get());
    ASSERT_TRUE(item);
    const SurfPtr pattern = item->PatternSurface();
    ASSERT_TRUE(pattern && pattern->List1 && pattern->List2);
    ASSERT_EQ(pattern->List1->Count(), 9);

    DrawModel(*w);

    // Save As, then Export DXF read back strictly
    const std::string tsr = Path("rect.Tsr");
    fileAnswers_.push_back(tsr);
    gMainForm->RunCommand(MainCommand::SaveAs);
    ASSERT_TRUE(std::filesystem::exists(tsr));
    EXPECT_EQ(w->Caption(), tsr);

    w->btnView[9]->click();
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("rect.dxf"), read));
    bool cut = false, fold = false;
    for (const auto& [type, layers] : read.counts) {
        for (const auto& [layer, count] : layers) {
            if (layer == gOptions.DXFCutLayer && count > 0) cut = true;
            if (layer == gOptions.DXFFoldLayer && count > 0) fold = true;
        }
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(fold);

    // close (No to the save question) and open it again
    CloseWithoutSaving();

    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->ParameterText(9), "-40");
    EXPECT_EQ(w->ParameterText(15), "10");
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    item = dynamic_cast<CRectToRect*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->TopLengthX, 400);
    EXPECT_NEAR(item->TopTiltY, 10 * std::acos(-1.0) / 180, 1e-12);

    ExitWithoutSaving();
}

}  // namespace
}  // namespace tessaro
