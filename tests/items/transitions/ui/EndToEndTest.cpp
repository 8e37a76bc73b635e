// The whole program, offscreen, once with each transition window: File > New and the
// picture menu, entries, pattern and model views, Save As, Export DXF (read back by a
// strict reader), close, Open and exit. Message boxes, dialogs and file dialogs are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ui/ItemEndToEnd.h"
#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "items/transitions/Transition.h"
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

namespace tessaro {
namespace {

using testing::DrawnPixels;
using testing::FirstLines;

using Entries = std::vector<std::pair<int, const char*>>;

class TransitionEndToEnd : public testing::ItemEndToEnd {
protected:
    // Opens the item, steps to the type, enters the boxes, draws, saves, exports, closes,
    // opens the file again and exits.
    void Run(const std::string& item, int typeSteps, const Entries& entries, const std::string& file) {
        // Each step asserts that no fatal failure happened inside it, so the first failing step
        // ends the run.
        frmItem* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartNew(item, w));
        // Each click of the first point button moves one type on, and after reopening Dtype must
        // equal this count.
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);

        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
        // The pattern must list as many entries in List1 as the model does.
        auto* t = dynamic_cast<CTransition*>(w->Item().get());
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->PatternSurface() && t->PatternSurface()->List1);
        EXPECT_EQ(t->PatternSurface()->List1->Count(), t->ModelSurface()->List1->Count());

        DrawModel(*w);

        // The saved file takes the ".Tsr" extension under the fixture's path, and SaveAs is also
        // given the category and type.
        const std::string tsr = Path(file + ".Tsr");
        ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, item, typeSteps));

        w->btnView[9]->click();
        testsupport::DxfReadBack read;
        ASSERT_NO_FATAL_FAILURE(ExportDxf(Path(file + ".dxf"), read));
        // The export must put at least one entity on the cut layer and at least one on the fold
        // layer named in the options, whatever the entity types.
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

        // The reopened window must restore the category, the type and every typed text, build a
        // valid model and draw more than 500 pixels.
        ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
        EXPECT_EQ(w->Category(), item);
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        // After exit no MDI subwindow may remain.
        ExitWithoutSaving();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }

};

TEST_F(TransitionEndToEnd, RectangleToRound) {
    Run("Rectangle to Round", 0, {{0, "500"}, {1, "1000"}, {2, "600"}, {3, "400"}}, "rect_round");
}

// Type 2 with an Offset X of 40, an Offset Y of -30 and angles of 10 and -5.
TEST_F(TransitionEndToEnd, RectangleRadiusToRoundOffsetAndTilted) {
    Run("Rectangle (Radius) to Round", 1,
        {{4, "400"}, {5, "600"}, {6, "500"}, {7, "40"}, {8, "-30"}, {11, "50"}, {9, "300"}, {12, "10"}, {13, "-5"}},
        "rect_radius_round");
}

TEST_F(TransitionEndToEnd, RectangleToEllipse) {
    Run("Rectangle to Ellipse", 0, {{0, "400"}, {12, "200"}, {1, "600"}, {2, "500"}, {10, "50"}, {3, "300"}},
        "rect_ellipse");
}

// Type 2 of the folded window, with offsets of 40 and -30 in boxes 12 and 14.
TEST_F(TransitionEndToEnd, RectangleToRectangleFoldedOffset) {
    Run("Rectangle to Rectangle (folded)", 1,
        {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {12, "40"}, {14, "-30"}, {9, "250"}, {15, "20"}, {11, "30"}},
        "rect_rect_folded");
}

// Oval Type 1, with the height in box 10.
TEST_F(TransitionEndToEnd, OvalToOval) {
    Run("Oval to Oval", 0, {{0, "600"}, {1, "300"}, {2, "300"}, {3, "120"}, {10, "400"}}, "oval_to_oval");
}

}  // namespace
}  // namespace tessaro
