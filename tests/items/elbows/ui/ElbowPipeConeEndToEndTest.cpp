// The whole program, offscreen, with the "Cone to Pipe Elbow" and "Pipe to Cone Elbow"
// windows opened from the picture menu: entries, a piece chosen, pattern and model views,
// Save As, Export DXF (read back by a strict reader), close, Open (boxes and the piece
// back) and exit. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "items/elbows/ElbowPipeToCone.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

struct Case {
    const char* item;
    int typeSteps;
    std::vector<std::pair<int, const char*>> entries;
    int piece;  // the option button: 0 "Cone", 1 "Pipe"
    const char* file;
};

class ElbowPipeConeEndToEnd : public testing::ItemEndToEndWithParam<Case> {};

TEST_P(ElbowPipeConeEndToEnd, EnterDrawSaveExportReopen) {
    const Case& c = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(c.item, w));
    for (int i = 0; i < c.typeSteps; ++i) w->btnPoint[0]->click();
    for (const auto& [box, text] : c.entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
    w->PatternSettings()->JoinType = 1;
    w->PatternSettings()->LapSize1 = 8;
    w->Options.at(OptionArray::optPatternSelect)[static_cast<size_t>(c.piece)]->click();

    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    auto* e = dynamic_cast<CElbowPipeToCone*>(w->Item().get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Category, c.item);
    EXPECT_EQ(e->Miscellaneous, c.piece + 1);
    ASSERT_TRUE(e->PatternSurfaceList());
    ASSERT_EQ(e->PatternSurfaceList()->Count(), 1);
    // the seam lap made it into the pattern: more points than the 2 segs + 1 rulings
    EXPECT_GT(e->PatternSurfaceList()->Item(1).List1->Count(), 2 * e->segs + 1);

    DrawModel(*w);
    ASSERT_TRUE(e->ModelSurfaceList());
    EXPECT_EQ(e->ModelSurfaceList()->Count(), 2);

    const std::string tsr = Path(std::string(c.file) + ".Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, c.item, c.typeSteps));

    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path(std::string(c.file) + ".dxf")));

    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), c.item);
    EXPECT_EQ(w->Dtype(), c.typeSteps);
    for (const auto& [box, text] : c.entries) EXPECT_EQ(w->ParameterText(box), text) << box;
    EXPECT_EQ(w->PatternSelect, c.piece + 1);
    EXPECT_TRUE(w->Options.at(OptionArray::optPatternSelect)[static_cast<size_t>(c.piece)]->isChecked());
    EXPECT_EQ(w->PatternSettings()->LapSize1, 8);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    ExitWithoutSaving();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, ElbowPipeConeEndToEnd,
    ::testing::Values(Case{"Cone to Pipe Elbow", 0, {{0, "400"}, {1, "240"}, {2, "300"}, {3, "320"}}, 0, "cone_pipe_1"},
                      Case{"Pipe to Cone Elbow", 1,
                           {{4, "400"}, {5, "240"}, {6, "300"}, {7, "320"}, {8, "115"}}, 1, "pipe_cone_2"},
                      Case{"Pipe to Cone Elbow", 0, {{0, "400"}, {1, "240"}, {2, "300"}, {3, "320"}}, 0,
                           "pipe_cone_1"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace tessaro
