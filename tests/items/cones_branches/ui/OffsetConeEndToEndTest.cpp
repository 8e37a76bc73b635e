// The whole program, offscreen, with the "Offset Cone" window: File > New and the picture
// menu, the type step, entries, pattern and model views, Save As, Export DXF (read back by a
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
#include "items/cones_branches/OffsetCone.h"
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

double EdgeLength(const C3DPoints& l, std::int32_t points) {
    double s = 0;
    for (std::int32_t i = 2; i <= points; ++i)
        s += std::hypot(l.Item(i).x - l.Item(i - 1).x, l.Item(i).y - l.Item(i - 1).y);
    return s;
}

using Entries = std::vector<std::pair<int, const char*>>;

class OffsetConeEndToEnd : public testing::ItemEndToEnd {
protected:
    // Opens the item, steps to the type, enters the boxes, draws the pattern (whose base
    // edge is as long as the base circle of diameter D, thickness 0), a model view, saves,
    // exports, closes, opens the file again and exits.
    void Run(int typeSteps, const Entries& entries, double D, const std::string& file) {
        frmItem* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartNew("Offset Cone", w));
        for (int i = 0; i < typeSteps; ++i) w->btnPoint[0]->click();
        for (const auto& [box, text] : entries) w->txtParameter[static_cast<size_t>(box)]->setText(text);
        w->PatternSettings()->JoinAngle = 30;
        w->PatternSettings()->JoinType = 1;
        w->PatternSettings()->LapSize1 = 8;

        ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
        auto* cone = dynamic_cast<COffsetCone*>(w->Item().get());
        ASSERT_TRUE(cone);
        EXPECT_NEAR(cone->JoinAngle, 30 * PI / 180, 1e-12);
        const SurfPtr pattern = cone->PatternSurface();
        ASSERT_TRUE(pattern && pattern->List2);
        const std::int32_t points = 2 * cone->segs + 1;
        ASSERT_EQ(pattern->List2->Count(), points + 1);  // and the seam tab
        EXPECT_NEAR(EdgeLength(*pattern->List2, points), PI * D, 1e-9 * D);

        DrawModel(*w);

        const std::string tsr = Path(file + ".Tsr");
        ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Offset Cone", typeSteps));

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
        EXPECT_EQ(w->Category(), "Offset Cone");
        EXPECT_EQ(w->Dtype(), typeSteps);
        for (const auto& [box, text] : entries) EXPECT_EQ(w->ParameterText(box), text) << box;
        EXPECT_EQ(w->PatternSettings()->JoinAngle, 30);
        EXPECT_EQ(w->PatternSettings()->LapSize1, 8);
        EXPECT_TRUE(w->ModelValid());
        EXPECT_GT(DrawnPixels(*w), 500);

        ExitWithoutSaving();
        EXPECT_EQ(gMainForm->MdiArea()->subWindowList().size(), 0);
    }

};

TEST_F(OffsetConeEndToEnd, Type1WithAnOffset) {
    Run(0, {{0, "600"}, {1, "250"}, {2, "400"}, {3, "-150"}}, 600, "offset_cone_1");
}

TEST_F(OffsetConeEndToEnd, Type2WithOneSideVertical) { Run(1, {{4, "500"}, {5, "300"}, {6, "350"}}, 500, "offset_cone_2"); }

}  // namespace
}  // namespace tessaro
