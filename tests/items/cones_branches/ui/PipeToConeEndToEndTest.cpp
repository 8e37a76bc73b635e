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
#include "support/ui/ItemEndToEnd.h"

namespace tessaro::pipe_to_cone_end_to_end_test {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;

struct RunCase {
    const char* item;
    std::int16_t type;                                  // the type the run draws
    std::vector<std::pair<int, const char*>> entries;  // its boxes
    int piece;                                          // the option chosen: 0 the cone, 1 the pipe
    double baseRad, pipeRad;
};

class PipeToConeEndToEnd : public testing::ItemEndToEndWithParam<RunCase> {
protected:
};

TEST_P(PipeToConeEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(run.item, w));
    EXPECT_EQ(w->Dtype(), 0);
    for (int i = 0; i < run.type; ++i) w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), run.type);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);

    // the chosen piece, then the pattern: the cone's sector opens through 2 pi R / slant,
    // the pipe's straight edge is its girth
    w->Options.at(OptionArray::optPatternSelect)[static_cast<size_t>(run.piece)]->click();
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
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
    EXPECT_EQ(w->PatternSelect, run.piece + 1);
    item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_DOUBLE_EQ(item->BaseRad, run.baseRad);

    ExitWithoutSaving();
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
}  // namespace tessaro::pipe_to_cone_end_to_end_test
