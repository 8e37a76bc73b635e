// The whole program, offscreen, with the "Reducing Elbow" window: File > New through the
// picture menu, Type 2 and its entries, the pattern and a model view, Save As, Export DXF
// (read back strictly), close, Open again and exit. Message boxes, dialogs and file
// dialogs are scripted.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <cmath>
#include <string>

#include "items/elbows/ElbowReducing.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "shell/ui/frmItem.h"
#include "support/DxfReader.h"
#include "support/ui/ItemEndToEnd.h"

namespace tessaro {
namespace {

using testing::DrawnPixels;

class ElbowReducingEndToEnd : public testing::ItemEndToEnd {};

TEST_F(ElbowReducingEndToEnd, Type2FromThePictureMenuToAReopenedFile) {
    frmItem* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartNew("Reducing Elbow", w));
    EXPECT_EQ(w->HelpContextId(), 2270);
    w->btnPoint[0]->click();
    ASSERT_EQ(w->Dtype(), 1);
    const std::pair<int, const char*> entries[] = {{4, "200"}, {5, "100"}, {6, "200"}, {7, "100"}, {8, "135"}};
    for (const auto& [i, t] : entries) w->txtParameter[static_cast<size_t>(i)]->setText(t);
    w->PatternSettings()->KerfSpacing = 3;

    // Pattern 2 nested in pattern 1, moved 3 towards the apex: its own apex 3 from it.
    ASSERT_NO_FATAL_FAILURE(DrawPattern(*w));
    auto* elbow = dynamic_cast<CElbowReducing*>(w->Item().get());
    ASSERT_TRUE(elbow);
    ASSERT_TRUE(elbow->PatternSurfaceList());
    const CRuleSurfs& patterns = *elbow->PatternSurfaceList();
    ASSERT_EQ(patterns.Count(), 2);
    ASSERT_TRUE(patterns.Item(2).RefPoint);
    EXPECT_NEAR(std::hypot(patterns.Item(2).RefPoint->x, patterns.Item(2).RefPoint->y), 3, 1e-9);

    // A model view: the small end's centre lies 100 from the mitre point along leg 2.
    DrawModel(*w);
    ASSERT_TRUE(elbow->ModelSurfaceList());
    const C3DPoints& end = *elbow->ModelSurfaceList()->Item(2).List1;
    const C3DPoint& a = end.Item(1);
    const C3DPoint& b = end.Item(end.Count() / 2 + 1);
    const double B = -135 * PI / 180;
    EXPECT_NEAR((a.x + b.x) / 2, -100 * std::sin(B), 1e-9);
    EXPECT_NEAR((a.z + b.z) / 2, 200 - 100 * std::cos(B), 1e-9);

    const std::string tsr = Path("reducing.Tsr");
    ASSERT_NO_FATAL_FAILURE(SaveAs(tsr, "Reducing Elbow", 1));

    ASSERT_NO_FATAL_FAILURE(ExportPatternDxf(*w, Path("reducing.dxf")));

    CloseWithoutSaving();
    ASSERT_NO_FATAL_FAILURE(Reopen(tsr, w));
    EXPECT_EQ(w->Category(), "Reducing Elbow");
    EXPECT_EQ(w->Dtype(), 1);
    for (const auto& [i, t] : entries) EXPECT_EQ(w->ParameterText(i), t) << i;
    EXPECT_TRUE(w->ModelValid());
    EXPECT_GT(DrawnPixels(*w), 500);

    ExitWithoutSaving();
}

}  // namespace
}  // namespace tessaro
