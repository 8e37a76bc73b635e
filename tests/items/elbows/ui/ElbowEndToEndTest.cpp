// The whole program, offscreen, with the "Elbow" window (from the picture menu) and the
// "Tavlin Mitre" window (from a parameter file): entries, pattern and model views, Save As,
// Export DXF (read back by a strict reader), close, Open and exit. Message boxes, dialogs
// and file dialogs are scripted.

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
#include "items/elbows/Elbow.h"
#include "items/elbows/TavlinMitre.h"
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

class ElbowEndToEnd : public testing::ItemEndToEnd {
protected:
    // Enters the boxes, draws the pattern (checked by check) and a model view, saves,
    // exports, closes, opens the file again (every box back) and exits.
    template <class Check>
    void Run(frmItem* w, const std::string& category, int typeSteps, const Entries& entries, const std::string& file,
             Check check) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Category(), category);
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
        w->PatternSettings()->JoinAngle = 30;
        w->PatternSettings()->KerfSpacing = 3;

        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
        check(*w);

        DrawModel(*w);

        const std::string tsr = Path(file + ".Tsr");
        ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, category, typeSteps));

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
        EXPECT_EQ(w->Category(), category);
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_EQ(w->PatternSettings()->JoinAngle, 30);
        EXPECT_EQ(w->PatternSettings()->KerfSpacing, 3);
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        ExitWithoutSaving();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }

    frmItem* StartFromMenu() {
        item_ = "Elbow";  // every run starts from the elbow picture
        Main();
        QCoreApplication::processEvents();
        if (!gMainForm) return nullptr;
        gMainForm->RunCommand(MainCommand::New);
        return Active();
    }

};

// Both patterns in one strip: pattern 2's open end at L1 + L2 + kerf, its cut edge 3 above
// pattern 1's.
void CheckElbowStrip(frmItem& w, double L1, double L2) {
    auto* e = dynamic_cast<CElbow*>(w.Item().get());
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->JoinAngle, 30 * PI / 180, 1e-12);
    const SurfsPtr list = e->PatternSurfaceList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    const C3DPoints& cut1 = *list->Item(1).List1;
    const C3DPoints& cut2 = *list->Item(2).List2;
    for (std::int32_t k = 1; k <= cut1.Count(); ++k) EXPECT_NEAR(cut2.Item(k).y - cut1.Item(k).y, 3, 1e-9) << k;
    for (const C3DPoint& p : *list->Item(2).List1) EXPECT_NEAR(p.y, L1 + L2 + 3, 1e-9);
}

TEST_F(ElbowEndToEnd, Type1FromThePictureMenu) {
    frmItem* w = StartFromMenu();
    Run(w, "Elbow", 0, {{0, "200"}, {1, "300"}, {2, "250"}, {3, "110"}}, "elbow_1",
        [](frmItem& w) { CheckElbowStrip(w, 300, 250); });
}

TEST_F(ElbowEndToEnd, Type3WithABendRadius) {
    frmItem* w = StartFromMenu();
    Run(w, "Elbow", 2, {{7, "200"}, {8, "300"}, {9, "90"}}, "elbow_3",
        [](frmItem& w) { CheckElbowStrip(w, 300, 300); });
}

// The Tavlin mitre has no picture in the menu: the window is opened as a file opens it,
// saved, and then opened again from its parameter file.
TEST_F(ElbowEndToEnd, TavlinMitreFromAParameterFile) {
    Main();
    QCoreApplication::processEvents();
    ASSERT_TRUE(gMainForm);
    gMainForm->m_ItemName = "Tavlin Mitre";
    ASSERT_TRUE(gMainForm->NewItem(true));
    Run(Active(), "Tavlin Mitre", 0, {{0, "45.5"}, {1, "180"}, {2, "320"}, {3, "260"}, {4, "210"}}, "tavlin",
        [](frmItem& w) {
            auto* t = dynamic_cast<CTavlinMitre*>(w.Item().get());
            ASSERT_TRUE(t);
            EXPECT_EQ(t->BaseRad, 45.5);
            const SurfsPtr list = t->PatternSurfaceList();
            ASSERT_TRUE(list);
            ASSERT_EQ(list->Count(), 3);
            for (const CRuleSurf& s : *list) {
                double lo = 1e300, hi = -1e300;
                for (const C3DPoint& p : *s.List1) {
                    lo = std::min(lo, p.x);
                    hi = std::max(hi, p.x);
                }
                EXPECT_NEAR(hi - lo, PI * 45.5 / 2, 1e-9);
            }
        });
}

}  // namespace
}  // namespace tessaro
