// The whole program, offscreen, with the "Oval Elbow" window opened from the picture menu:
// entries on both pages, pattern and model views, Save As, Export DXF (read back by a
// strict reader), close, Open and exit. Message boxes, dialogs and file dialogs are
// scripted.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "items/elbows/ElbowOval.h"
#include "kernel/Constants.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

struct OvalRun {
    const char* file;
    int typeSteps;
    std::vector<std::pair<int, const char*>> entries;
    double L1, L2;  // the legs the item receives
};

class ElbowOvalEndToEnd : public testing::ItemEndToEndWithParam<OvalRun> {};

TEST_P(ElbowOvalEndToEnd, FromThePictureMenuToAFileAndBack) {
    const OvalRun& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Oval Elbow", w));
    for (int i = 0; i < run.typeSteps; ++i) w->btnPoint[0]->click();
    for (const auto& [box, text] : run.entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
    w->PatternSettings()->KerfSpacing = 3;
    w->PatternSettings()->Thickness = 2;
    w->PatternSettings()->InOutMean = 2;

    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    // Both patterns in one strip as wide as the mean-line girth: pattern 1 on its open end
    // at -L1, pattern 2's cut edge 3 above pattern 1's and its open end at L2 + 3.
    {
        auto* e = dynamic_cast<CElbowOval*>(w->Item().get());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->BaseRad, 99);
        EXPECT_EQ(e->OvalCenterDistance, 200);
        EXPECT_NEAR(e->Length1, run.L1, 1e-9);
        const SurfsPtr list = e->PatternSurfaceList();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 2);
        const C3DPoints& cut1 = *list->Item(1).List1;
        const C3DPoints& cut2 = *list->Item(2).List2;
        ASSERT_EQ(cut1.Count(), 2 * e->segs + 3);
        for (std::int32_t k = 1; k <= cut1.Count(); ++k) EXPECT_NEAR(cut2.Item(k).y - cut1.Item(k).y, 3, 1e-9) << k;
        for (const C3DPoint& p : *list->Item(1).List2) EXPECT_NEAR(p.y, -run.L1, 1e-9);
        for (const C3DPoint& p : *list->Item(2).List1) EXPECT_NEAR(p.y, run.L2 + 3, 1e-9);
        EXPECT_NEAR(cut1.Item(cut1.Count()).x, 2 * PI * 99 + 400, 1e-9);
    }

    DrawModel(*w);

    const std::string tsr = Path(std::string(run.file) + ".Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Oval Elbow", run.typeSteps));

    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path(std::string(run.file) + ".dxf")));

    CloseWithoutSaving();

    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), "Oval Elbow");
    EXPECT_EQ(w->Dtype(), run.typeSteps);
    for (const auto& [box, text] : run.entries) EXPECT_EQ(w->ParameterText(box), text) << box;
    EXPECT_EQ(w->PatternSettings()->KerfSpacing, 3);
    EXPECT_EQ(w->PatternSettings()->Thickness, 2);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    ExitWithoutSaving();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ElbowOvalEndToEnd,
    ::testing::Values(OvalRun{"oval_elbow_1", 0, {{0, "200"}, {10, "400"}, {1, "300"}, {2, "250"}, {3, "110"}}, 300, 250},
                      OvalRun{"oval_elbow_3", 2, {{7, "200"}, {12, "400"}, {8, "300"}, {9, "90"}}, 300, 300}),
    [](const ::testing::TestParamInfo<OvalRun>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace tessaro
