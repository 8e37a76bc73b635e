// The whole program, offscreen, with the "Tapered Bend" window: File > New through the
// picture menu, entries, the pattern and a model view, Save As, Export DXF (read back
// strictly), close, Open again and exit. Message boxes, dialogs and file dialogs are
// scripted.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <cmath>
#include <string>

#include "items/bends/SegBendTapered.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "shell/ui/frmItem.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

class TaperedBendEndToEnd : public testing::ItemEndToEnd {};

TEST_F(TaperedBendEndToEnd, FromThePictureMenuToAReopenedFile) {
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Tapered Bend", w));
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2340);
    const std::pair<int, const char*> entries[] = {{0, "200"}, {1, "120"}, {2, "300"}, {3, "5"}};
    for (const auto& [i, t] : entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);
    w->PatternSettings()->KerfSpacing = 3;

    // The five bands, each 3 further towards the apex than the one before.
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    auto* bend = dynamic_cast<CSegBendTapered*>(w->Item().get());
    ASSERT_TRUE(bend);
    ASSERT_TRUE(bend->PatternSurfaceList());
    const CRuleSurfs& bands = *bend->PatternSurfaceList();
    ASSERT_EQ(bands.Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        ASSERT_TRUE(bands.Item(i).RefPoint);
        EXPECT_NEAR(std::hypot(bands.Item(i).RefPoint->x, bands.Item(i).RefPoint->y), 3.0 * i, 1e-9) << i;
    }

    // A model view: the top circle ends on the centre line at (-300, 0, 300).
    DrawModel(*w);
    ASSERT_TRUE(bend->ModelSurfaceList());
    for (const C3DPoint& p : *bend->ModelSurfaceList()->Item(5).List1) EXPECT_NEAR(p.x, -300, 1e-9);

    const std::string tsr = Path("tapered.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Tapered Bend", 0));

    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path("tapered.dxf")));

    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), "Tapered Bend");
    for (const auto& [i, t] : entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_EQ(w->PatternSettings()->KerfSpacing, 3);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    ExitWithoutSaving();
}

}  // namespace
}  // namespace tessaro
