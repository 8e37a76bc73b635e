// The "Reducing Elbow" window, offscreen: how it opens (diagrams, boxes, the note and the
// fixed angle), its pattern-settings switches, the crossed leg limits through the window,
// what the item receives and the description lines.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowReducing.h"
#include "items/elbows/ui/ElbowReducingWindow.h"
#include "kernel/Constants.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

using testing::Enter;

// OpenReducing makes the protected btnPoint_Click callable, so a test can switch the diagram type
// directly; index 0 is expected to select type 2 (Dtype 1).
struct OpenReducing : frmElbowReducing {
    using frmItem::btnPoint_Click;
};

class ElbowReducingWindow : public testing::ItemWindowsTest {};

TEST_F(ElbowReducingWindow, OpensOnType1WithItsNoteAndDiagrams) {
    auto w = testing::ShowItemWindow<OpenReducing>("Reducing Elbow");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2270);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);
    ASSERT_EQ(w->ParameterCount(), 9);
    ASSERT_EQ(w->Picture1.size(), 2u);
    // Boxes 0 to 3 must sit on the first diagram and boxes 4 to 8 on the second, one diagram for
    // each type.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(w->txtParameter[i]->parentWidget(), w->Picture1[i < 4 ? 0 : 1]) << i;
    for (const ItemTypeSpec& t : frmElbowReducing::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    ASSERT_TRUE(w->lblNote && w->lblAngle);
    EXPECT_EQ(w->lblNote->text().toStdString(),
              "Note: Both pieces of this shape are developed as they are cut from a single cone.\n");
    EXPECT_EQ(w->lblNote->parentWidget(), w->fraControls2);
    EXPECT_EQ(w->lblAngle->text().toStdString(), "90");
    EXPECT_EQ(w->lblAngle->parentWidget(), w->Picture1[0]);
    // The window is looked up in the catalogue by its class name, after registration.
    RegisterItemWindows();
    EXPECT_TRUE(HasItemWindow("frmElbowReducing"));
}

// 200 to 100: length 1 must reach the small radius 50, length 2 the large radius 100;
// 50 and 250 pass and draw.
TEST_F(ElbowReducingWindow, TheCrossedLegLimitsAndTheHandOver) {
    auto w = testing::ShowItemWindow<OpenReducing>("Reducing Elbow");
    // Diameters 200 and 100 with length 2 at 99: 99 is one short of the large radius 100, so the
    // check refuses box 3 and moves focus there.
    Enter(*w, {{0, "200"}, {1, "100"}, {2, "300"}, {3, "99"}});
    // Redraw is given one default view point to draw into.
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 100"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);

    // Clearing the script lets the second Redraw be judged on its own messages.
    messages_->Clear();
    // 50 is exactly the small radius, so length 1 passes at its limit.
    Enter(*w, {{2, "50"}, {3, "250"}});
    // A kerf spacing set on the pattern settings is expected to reach the item as its KerfSpacing.
    w->PatternSettings()->KerfSpacing = 2;
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& e = dynamic_cast<CElbowReducing&>(*w->Item());
    // Diameters arrive halved (200 becomes BigRad 100, 100 becomes SmallRad 50), and type 1's
    // fixed angle of 90 is stored as -HALF_PI.
    EXPECT_EQ(e.BigRad, 100);
    EXPECT_EQ(e.SmallRad, 50);
    EXPECT_EQ(e.BendAngle, -HALF_PI);
    EXPECT_EQ(e.Length1, 50);
    EXPECT_EQ(e.Length2, 250);
    EXPECT_EQ(e.KerfSpacing, 2);
    ASSERT_TRUE(e.ModelSurfaceList());
    EXPECT_EQ(e.ModelSurfaceList()->Count(), 2);
    // The two leading empty lines are the two comment fields, which are left blank here.
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"", "", "Large diameter = 200", "Small diameter = 100", "Length 1 = 50",
                                        "Length 2 = 250", "Angle = 90", "Thickness = 0",
                                        "Reducing Elbow  Full pattern  " + ShortDateText()}));
}

TEST_F(ElbowReducingWindow, Type2TakesAnglesFrom90ToBelow180) {
    auto w = testing::ShowItemWindow<OpenReducing>("Reducing Elbow");
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    // Type 2 reads its angle from box 8, where 180 is refused and takes the focus.
    Enter(*w, {{4, "200"}, {5, "100"}, {6, "300"}, {7, "250"}, {8, "180"}});
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be less than 180"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[8]);

    messages_->Clear();
    Enter(*w, {{8, "135"}});
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& e = dynamic_cast<CElbowReducing&>(*w->Item());
    EXPECT_EQ(e.Dtype, 1);
    // The accepted 135 degrees is stored negated, in radians: -135·π/180.
    EXPECT_DOUBLE_EQ(e.BendAngle, -135 * PI / 180);
}

}  // namespace
}  // namespace tessaro
