// The whole program, offscreen, with each window on CRoundToRound: File > New, the picture
// menu, entries, pattern and model views, Save As, Export DXF (read back strictly), close
// and Open again. Message boxes, dialogs and file dialogs are scripted.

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
#include "items/rect_round/RoundToRound.h"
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
#include "support/ui/ItemEndToEnd.h"

namespace tessaro::round_to_round_end_to_end_test {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;

struct RunCase {
    const char* item;
    std::int16_t type;                                  // the type the run draws
    std::vector<std::pair<int, const char*>> entries;  // its boxes
    double baseRad, topRad;
};

class RoundToRoundEndToEnd : public testing::ItemEndToEndWithParam<RunCase> {
protected:
};

TEST_P(RoundToRoundEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(run.item, w));
    EXPECT_EQ(w->Dtype(), 0);
    for (int i = 0; i < run.type; ++i) w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);

    // the pattern: the base edge measures the girth of the base circle
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    auto* item = dynamic_cast<CRoundToRound*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->BaseRad, run.baseRad);
    EXPECT_DOUBLE_EQ(item->TopRad, run.topRad);
    const SurfPtr pattern = item->PatternSurface();
    ASSERT_TRUE(pattern && pattern->List2);
    const C3DPoints& base = *pattern->List2;
    double girth = 0;
    for (std::int32_t i = 2; i <= base.Count(); ++i) {
        const C3DPoint &a = base.Item(i - 1), &b = base.Item(i);
        girth += std::hypot(b.x - a.x, b.y - a.y);
    }
    EXPECT_NEAR(girth, run.baseRad * TWO_PI, 1e-9 * run.baseRad);

    // a model view
    DrawModel(*w);

    // Save As
    const std::string tsr = Path("item.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, run.item, run.type));

    // Export DXF, read back by a strict reader: the cut outline and the fold lines
    w->btnView[9]->click();
    testsupport::DxfReadBack read;
    ASSERT_NO_FATAL_FAILURE(ExportDxf(Path("item.dxf"), read));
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
    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), run.item);
    EXPECT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    item = dynamic_cast<CRoundToRound*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->BaseRad, run.baseRad);

    ExitWithoutSaving();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RoundToRoundEndToEnd,
    ::testing::Values(RunCase{"Round to Round", 1, {{4, "600"}, {5, "300"}, {6, "400"}, {7, "120"}, {8, "25"}}, 300, 150},
                      RunCase{"Offset Cylinder", 1, {{3, "250"}, {4, "60"}, {5, "400"}}, 125, 125}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.index == 0 ? "RoundToRound" : "OffsetCylinder"; });

}  // namespace
}  // namespace tessaro::round_to_round_end_to_end_test
