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
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

struct RunCase {
    const char* item;
    std::vector<std::pair<int, const char*>> entries;  // the boxes of Type 1
    int option;                                         // the pattern choice; -1 none
    std::int32_t models, patterns;                      // the item's surfaces
};

class BendEndToEnd : public testing::ItemEndToEndWithParam<RunCase> {
protected:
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
};

TEST_P(BendEndToEnd, FromThePictureMenuToAReopenedFile) {
    const RunCase& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(run.item, w));
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_TRUE(w->Multiple);
    for (const auto& [i, t] : run.entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);
    if (run.option >= 0) w->Options.at(OptionArray::optPatternSelect).at(static_cast<size_t>(run.option))->click();

    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    ExpectLists(*w, run);

    // a model view
    DrawModel(*w);
    ASSERT_TRUE(w->Item()->ModelSurfaceList());
    EXPECT_EQ(w->Item()->ModelSurfaceList()->Count(), run.models);

    // Save As
    const std::string tsr = Path("item.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, run.item, 0));

    // Export DXF of the patterns, read back by a strict reader: cut outlines and fold lines
    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path("item.dxf")));

    // close without saving, open again: the boxes, the choice and the drawing come back
    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), run.item);
    for (const auto& [i, t] : run.entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_EQ(w->PatternSelect, run.option + 1);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    ASSERT_TRUE(w->Item() && w->Item()->ModelSurfaceList());  // saved in a model view
    EXPECT_EQ(w->Item()->ModelSurfaceList()->Count(), run.models);

    ExitWithoutSaving();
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

namespace tessaro {
namespace {

// A section 100 wide and 220 long, bend radius 150, five pieces, no tangents, the
// section's length on the "More" page: every piece developed.
INSTANTIATE_TEST_SUITE_P(
    OvalBend, BendEndToEnd,
    ::testing::Values(RunCase{
        "Oval Segmented Bend", {{0, "100"}, {11, "220"}, {1, "150"}, {2, "5"}, {3, "0"}, {4, "0"}}, 0, 5, 5}),
    [](const ::testing::TestParamInfo<RunCase>&) { return std::string("OvalSegmentedBend"); });

}  // namespace
}  // namespace tessaro
