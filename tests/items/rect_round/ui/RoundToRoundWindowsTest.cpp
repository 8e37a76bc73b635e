// The round-to-round and offset cylinder windows, offscreen: how they open, what a first
// redraw reports, the number check over every type, the item they drive, a refused check
// keeping the drawing, and a development that cannot be made ending only that drawing.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/Messages.h"
#include "items/rect_round/RoundToRound.h"
#include "items/rect_round/ui/RoundToRoundWindows.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::round_to_round_windows_test {
namespace {

using testing::App;
using testing::Enter;

// A window with the template's private buttons open to the test.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

class RoundToRoundWindows : public testing::ItemWindowsTest {};

TEST_F(RoundToRoundWindows, OpenOnType1WithZeroBoxesAndTheFirstRedrawStops) {
    struct Opening {
        const char* name;
        std::function<std::unique_ptr<frmItem>()> make;
        int help;
        int boxes;
        int types;
        std::string firstMessage;
        int firstFailingBox;
    } cases[] = {
        {"Round to Round", [] { return Make<frmRoundToRound>("Round to Round"); }, 2280, 13, 3,
         "This dimension must be greater than 0", 0},
        // the offset cylinder passes a diameter of 0 and stops at the height
        {"Offset Cylinder", [] { return Make<frmOffsetCylinder>("Offset Cylinder"); }, 2250, 6, 2,
         "This dimension must be greater than 0", 1},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.name);
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->Multiple);
        EXPECT_EQ(w->PatternSelect, 0);
        EXPECT_EQ(w->NoOfSides, 0);
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
        ASSERT_EQ(w->DiagramPanelCount(), c.types);
        EXPECT_TRUE(w->Picture1[0]->isVisible());
        for (QLabel* more : w->pboxMore) EXPECT_FALSE(more && more->isVisible());
        const auto& s = *w->PatternSettings();
        EXPECT_EQ(s.LapEnable, 7);
        EXPECT_FALSE(s.JoinAngleDisable);
        EXPECT_FALSE(s.HalfPatternDisable);
        EXPECT_FALSE(s.TemplateTypeEnabled);
        const CObjectDisplay& d = w->ObjectDisplay();
        EXPECT_EQ(d.RotationAngle, 0);
        for (const PointPtr& p : {d.RotationPoint, d.MovePoint1, d.MovePoint2}) {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->x, 0);
            EXPECT_EQ(p->y, 0);
            EXPECT_EQ(p->z, 0);
        }
        EXPECT_FALSE(w->btnPoint[1]->isEnabled());  // "Previous Item" on Type 1

        w->Redraw();  // no view yet: nothing read
        EXPECT_TRUE(messages_->shown.empty());
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{c.firstMessage});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[static_cast<size_t>(c.firstFailingBox)]);
        EXPECT_TRUE(w->Picture1[0]->isVisible());  // the checks switch no page
    }
}

// Text that is not a number in a box of a type not shown stops the redraw.
TEST_F(RoundToRoundWindows, ANonNumberInAHiddenTypeBlocksTheRedraw) {
    auto w = Make<frmRoundToRound>("Round to Round");
    Enter(*w, {{0, "600"}, {1, "300"}, {2, "400"}, {3, "10"}});
    w->ViewList()->Add(CViewPoint());
    for (const char* text : {"abc", "-", ""}) {
        SCOPED_TRACE(text);
        w->SetParameterText(12, text);  // Type 3's offset
        messages_->Clear();
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    }
    w->SetParameterText(12, "0");
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_TRUE(w->ModelValid());
}

TEST_F(RoundToRoundWindows, DrawnWindowsHandTheirItemTheReading) {
    {
        auto w = Make<frmRoundToRound>("Round to Round");
        w->btnPoint_Click(0);
        w->btnPoint_Click(0);
        EXPECT_EQ(w->Dtype(), 2);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 3");
        EXPECT_TRUE(w->Picture1[2]->isVisible());
        EXPECT_FALSE(w->btnPoint[0]->isEnabled());  // "Next item" on the last type
        w->PatternSettings()->Thickness = 2;
        w->PatternSettings()->InOutMean = 2;
        Enter(*w, {{9, "600"}, {10, "300"}, {11, "400"}, {12, "-150"}, {3, "30"}});
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* item = dynamic_cast<CRoundToRound*>(w->Item().get());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Dtype, 2);
        EXPECT_EQ(item->BaseRad, 299);
        EXPECT_EQ(item->TopRad, 149);
        EXPECT_EQ(item->Height, 400);
        EXPECT_EQ(item->TopOffsetX, -150);
        EXPECT_EQ(item->TopTiltY, -1.570796326794895);
        const auto lines = testing::LabelLines(w->m_LabelList);
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "Base diameter = 600");
        EXPECT_EQ(lines[5], "Offset X = -150");
        EXPECT_EQ(lines[6], "Thickness = 2");
        EXPECT_EQ(lines[7].substr(0, 28), "Round to Round  Full pattern");
        ASSERT_TRUE(item->PatternSurface());
        EXPECT_FALSE(w->btnPoint[1]->isEnabled());  // a drawn window keeps its type
    }
    {
        auto w = Make<frmOffsetCylinder>("Offset Cylinder");
        w->btnPoint_Click(0);
        Enter(*w, {{3, "200"}, {4, "60"}, {5, "100"}});
        w->btnView_Click(0);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* item = dynamic_cast<CRoundToRound*>(w->Item().get());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Dtype, 1);
        EXPECT_EQ(item->BaseRad, 100);
        EXPECT_EQ(item->TopRad, 100);
        EXPECT_NEAR(item->TopOffsetX, 50, 1e-4);
        EXPECT_NEAR(item->Height, 86.6025, 1e-4);
        EXPECT_EQ(item->TopTiltY, 0);
        ASSERT_TRUE(item->ModelSurface());
        const auto lines = testing::LabelLines(w->m_LabelList);
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[3], "Length = 100");
        EXPECT_EQ(lines[4], "Angle = 60");
    }
}

// A refused check leaves the item's members and the picture as they were.
TEST_F(RoundToRoundWindows, ARefusedCheckKeepsTheLastDrawing) {
    auto w = Make<frmRoundToRound>("Round to Round");
    Enter(*w, {{0, "600"}, {1, "300"}, {2, "400"}, {3, "20"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* item = dynamic_cast<CRoundToRound*>(w->Item().get());
    ASSERT_TRUE(item);
    const SurfPtr pattern = item->PatternSurface();
    w->SetParameterText(3, "90.5");
    w->SetParameterText(0, "800");
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or less than 90"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);
    EXPECT_EQ(item->BaseRad, 300);
    EXPECT_NEAR(item->TopTiltY, -20 * 3.14159265358979 / 180, 1e-15);
    EXPECT_EQ(item->PatternSurface(), pattern);
    EXPECT_TRUE(w->Picture1[0]->isVisible());
}

// One segment of a half circle makes a development triangle whose arc side is longer than
// the other two: the display ends that drawing with no pattern made and says it cannot be
// worked out; the next good drawing goes on as usual.
TEST_F(RoundToRoundWindows, ADevelopmentThatCannotBeMadeEndsOnlyThatDrawing) {
    auto w = Make<frmOffsetCylinder>("Offset Cylinder");
    Enter(*w, {{0, "200"}, {1, "100"}, {2, "50"}});
    w->PatternSettings()->segs = 1;
    CViewPoint pattern;
    pattern.Patternview = true;
    w->ViewList()->Add(pattern);
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());  // the reading passed; only the drawing ended
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    auto* item = dynamic_cast<CRoundToRound*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->PatternSurface());
    w->PatternSettings()->segs = 12;
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(item->PatternSurface());
    EXPECT_EQ(item->PatternSurface()->List1->Count(), 25);
}

TEST_F(RoundToRoundWindows, CatalogueKnowsTheTwoWindows) {
    RegisterRoundToRoundWindows();
    for (const char* name : {"frmRoundToRound", "frmOffsetCylinder"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<RoundToRoundWindow*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro::round_to_round_windows_test
