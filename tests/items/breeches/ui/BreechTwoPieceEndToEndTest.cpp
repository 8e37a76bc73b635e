// The whole program, offscreen, with each two-piece reducing breech window: File > New and
// the picture menu, entries, " Flush side" on the "More" page, pattern and model views,
// Save As (the flush-side section of the file), Export DXF (read back by a strict reader),
// close, Open (the choice comes back) and exit. Message boxes, dialogs and file dialogs are
// scripted.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "items/breeches/BreechReducing2Prt.h"
#include "settings/AppContext.h"
#include "shell/ShellGlobals.h"
#include "shell/ui/frmItem.h"
#include "shell/ui/frmMain.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

using Entries = std::vector<std::pair<int, const char*>>;

struct TwoPieceRun {
    const char* item;
    Entries entries;
    bool flush;
    const char* file;
};

// The lines of a text file from the one that equals start to the one after the next blank.
std::vector<std::string> Section(const std::string& path, const std::string& start) {
    std::ifstream in(path);
    std::vector<std::string> out;
    std::string line;
    bool on = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == start) on = true;
        if (!on) continue;
        out.push_back(line);
        if (line == " ") break;
    }
    return out;
}

class BreechTwoPieceEndToEnd : public testing::ItemEndToEndWithParam<TwoPieceRun> {};

TEST_P(BreechTwoPieceEndToEnd, DrawSaveExportReopen) {
    const TwoPieceRun& run = GetParam();
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew(run.item, w));
    for (const auto& [box, text] : run.entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
    w->PatternSettings()->JoinType = 1;
    w->PatternSettings()->LapSize1 = 8;
    if (run.flush) {
        w->btnMore[0]->click();
        EXPECT_TRUE(w->pboxMore[0]->isVisible());
        w->Options[OptionArray::optFlushSide][1]->click();
        w->btnBack[0]->click();
    }

    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    ASSERT_TRUE(w->Item());
    auto* b = dynamic_cast<CBreechReducing2Prt*>(w->Item().get());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Offset, run.flush ? b->ConeRadA - b->PipeRad : 0);
    ASSERT_EQ(b->PatternSurfaceList()->Count(), 1);
    EXPECT_TRUE(b->PatternSurfaceList()->Item(1).LapList1);
    DrawModel(*w);
    ASSERT_EQ(b->ModelSurfaceList()->Count(), 2);

    const std::string tsr = Path(std::string(run.file) + ".Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, run.item, 0));
    const std::vector<std::string> section = {"Start Flush Side Option Buttons", run.flush ? "False" : "True",
                                              run.flush ? "True" : "False", "End Flush Side Option Buttons", " "};
    EXPECT_EQ(Section(tsr, "Start Flush Side Option Buttons"), section);

    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path(std::string(run.file) + ".dxf")));

    CloseWithoutSaving();

    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), run.item);
    for (const auto& [box, text] : run.entries) EXPECT_EQ(w->ParameterText(box), text) << box;
    EXPECT_EQ(w->OptionChosen(OptionArray::optFlushSide, 0), !run.flush);
    EXPECT_EQ(w->OptionChosen(OptionArray::optFlushSide, 1), run.flush);
    EXPECT_EQ(w->PatternSettings()->LapSize1, 8);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);
    auto* again = dynamic_cast<CBreechReducing2Prt*>(w->Item().get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Offset, run.flush ? again->ConeRadA - again->PipeRad : 0);

    ExitWithoutSaving();
    EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BreechTwoPieceEndToEnd,
    ::testing::Values(TwoPieceRun{"Reducing Breech - Two Piece - Angle Top", {{0, "200"}, {1, "100"}, {2, "300"}, {3, "60"}},
                          true, "angle_top"},
                      TwoPieceRun{"Reducing Breech - Two Piece - Parallel Top",
                          {{0, "200"}, {1, "100"}, {2, "250"}, {3, "400"}}, false, "parallel_top"}));

}  // namespace
}  // namespace tessaro
