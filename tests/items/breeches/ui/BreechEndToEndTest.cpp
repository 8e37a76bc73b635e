// The whole program, offscreen, with the "Breech" and "Reducing Breech" windows: File > New
// and the picture menu, the type step, entries, the layout or piece, pattern and model
// views, Save As, Export DXF (read back by a strict reader), close, Open and exit. Message
// boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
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
#include <utility>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/breeches/Breech.h"
#include "items/breeches/BreechReducing.h"
#include "kernel/Constants.h"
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

using Entries = std::vector<std::pair<int, const char*>>;

class BreechEndToEnd : public testing::ItemEndToEnd {
protected:
    // Opens the item, steps to the type, enters the boxes, chooses the option button, draws
    // the pattern and a model view, saves, exports, closes, opens the file again and exits.
    // check looks at the item after the pattern view.
    template <class Check>
    void Run(const std::string& item, int typeSteps, const Entries& entries, int option, const std::string& file,
             Check check) {
        frmItem* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartNew(item, w));
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
        w->PatternSettings()->JoinType = 1;
        w->PatternSettings()->LapSize1 = 8;

        // No layout or piece chosen yet: the pattern view asks for one and draws nothing.
        messages_->Clear();
        w->btnView[9]->click();
        EXPECT_FALSE(w->ModelValid());
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, "A pattern must be selected");

        w->Options[OptionArray::optPatternSelect][static_cast<size_t>(option)]->click();
        EXPECT_EQ(w->PatternSelect, option + 1);
        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
        ASSERT_TRUE(w->Item());
        EXPECT_EQ(w->Item()->Miscellaneous, option + 1);
        check(*w->Item());

        DrawModel(*w);
        ASSERT_TRUE(w->Item()->ModelSurfaceList());

        const std::string tsr = Path(file + ".Tsr");
        ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, item, typeSteps));

        w->btnView[9]->click();
        testsupport::DxfReadBack read;
        ASSERT_NO_FATAL_FAILURE(ExportDxf(Path(file + ".dxf"), read));
        bool cut = false, fold = false;
        for (const auto& [type, layers] : read.counts) {
            for (const auto& [layer, count] : layers) {
                if (layer == gOptions.DXFCutLayer && count > 0) cut = true;
                if (layer == gOptions.DXFFoldLayer && count > 0) fold = true;
            }
        }
        EXPECT_TRUE(cut);
        EXPECT_TRUE(fold);

        CloseWithoutSaving();

        ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
        EXPECT_EQ(w->Category(), item);
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_EQ(w->PatternSelect, option + 1);
        EXPECT_TRUE(w->OptionChosen(OptionArray::optPatternSelect, option));
        EXPECT_EQ(w->PatternSettings()->LapSize1, 8);
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        ExitWithoutSaving();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }

};

TEST_F(BreechEndToEnd, ThreePipesSideBySide) {
    Run("Breech", 0, {{0, "100"}, {1, "100"}, {2, "120"}, {3, "120"}}, 0, "breech_1", [](CItem& item) {
        auto& b = dynamic_cast<CBreech&>(item);
        EXPECT_NEAR(b.PipeAngle3, 2 * PI / 3, 1e-12);
        ASSERT_EQ(b.PatternSurfaceList()->Count(), 3);
        // Side by side, kerf 0: piece 2 starts where piece 1's top edge ends, beyond its
        // seam lap of 8.
        const C3DPoints& first = *b.PatternSurfaceList()->Item(1).List1;
        EXPECT_NEAR(first.Item(2 * b.segs + 3).x, TWO_PI * 50, 1e-9);
        EXPECT_NEAR(b.PatternSurfaceList()->Item(2).List1->Item(1).x, first.Item(first.Count()).x, 1e-9);
        EXPECT_GT(first.Item(first.Count()).x, TWO_PI * 50);
    });
}

TEST_F(BreechEndToEnd, FivePipesStacked) {
    Run("Breech", 2, {{9, "100"}, {10, "200"}, {11, "90"}, {12, "90"}, {13, "90"}, {14, "30"}}, 1, "breech_3",
        [](CItem& item) {
            auto& b = dynamic_cast<CBreech&>(item);
            EXPECT_NEAR(b.PipeAngle5, PI / 3, 1e-12);
            EXPECT_EQ(b.PatternSurfaceList()->Count(), 5);
        });
}

TEST_F(BreechEndToEnd, ReducingBreechLeftBranch) {
    Run("Reducing Breech", 0, {{0, "200"}, {1, "100"}, {2, "300"}, {3, "300"}, {4, "60"}}, 1, "reducing_1",
        [](CItem& item) {
            auto& b = dynamic_cast<CBreechReducing&>(item);
            EXPECT_NEAR(b.LastConstruction().W.y, 9.131, 0.0005);
            EXPECT_EQ(b.PatternSurfaceList()->Count(), 1);
        });
}

TEST_F(BreechEndToEnd, ReducingBreechTrunkOfTwoCones) {
    Run("Reducing Breech", 2,
        {{11, "200"}, {12, "120"}, {13, "80"}, {14, "250"}, {15, "330"}, {16, "20"}, {17, "45"}}, 0, "reducing_3",
        [](CItem& item) {
            auto& b = dynamic_cast<CBreechReducing&>(item);
            ASSERT_EQ(b.PatternSurfaceList()->Count(), 1);
            const C3DPoints& top = *b.PatternSurfaceList()->Item(1).List1;
            EXPECT_GE(top.Count(), 2 * b.segs + 3);
        });
}

}  // namespace
}  // namespace tessaro
