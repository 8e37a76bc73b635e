// The four round item windows, offscreen: how they open, what a first redraw reports,
// the number check over every type, the description lines and the item they drive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QStandardPaths>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/cones_cylinders/ui/RoundItemWindows.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro {
namespace {

using testing::App;

// A window with the template's private buttons open to the test.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

// Opens a window of type W through ShowItemWindow under the given category name, wrapped in
// Open<W> so the tests can call the protected btnPoint_Click and btnView_Click handlers and read
// m_LabelList directly; the caller owns the window through the returned unique_ptr.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}


// Declares nothing of its own, so messages_, which collects the prompts the windows show, comes
// from ItemWindowsTest.
class RoundItemWindows : public testing::ItemWindowsTest {};

// One row per window: the opening type is 0-based, so the type label reads "Type " plus type + 1;
// boxes is the expected ParameterCount, and firstFailingBox is the box that takes focus when the
// first checked redraw stops.
struct Opening {
    const char* name;
    std::function<std::unique_ptr<frmItem>()> make;
    std::int16_t type;
    int help;
    int boxes;
    int firstFailingBox;
    bool joinAngleDisabled, halfPatternDisabled, templateTypeEnabled;
};

// Opening and the first pattern view of every window: the opening type, every box "0"
// (the oval's Type 4 length and diameter "0.0"), the settings switches, and the first
// redraw stopping at the first greater-than-0 check with nothing drawn.
TEST_F(RoundItemWindows, OpenOnTheirTypeWithZeroBoxesAndTheFirstRedrawStops) {
    // The Right Cone opens on type 1 and first fails at box 3, its base diameter box; the other
    // three open on type 0 and fail at box 0.
    const Opening cases[] = {
        {"Right Cone", [] { return Make<frmRightCone1>("Right Cone"); }, 1, 2100, 9, 3, false, false, false},
        {"Truncated Right Cone", [] { return Make<frmRightCone2>("Truncated Right Cone"); }, 0, 2210, 27, 0, false,
         false, false},
        {"Right Cylinder", [] { return Make<frmRightCylinder>("Right Cylinder"); }, 0, 2150, 22, 0, false, false,
         true},
        {"Oval Right Cylinder", [] { return Make<frmOvalRightCylinder>("Oval Right Cylinder"); }, 0, 2420, 16, 0,
         true, true, false},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per window so that Prompts holds only the messages of this window's redraws.
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), c.type);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type " + std::to_string(c.type + 1));
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->Multiple);
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i) {
            // Only the oval, picked out by its help id 2420, has the two boxes that start as
            // "0.0".
            const bool oval4 = c.help == 2420 && (i == 11 || i == 13);
            EXPECT_EQ(w->ParameterText(i), oval4 ? "0.0" : "0") << i;
        }
        EXPECT_TRUE(w->Picture1[static_cast<size_t>(c.type)]->isVisible());
        const auto& s = *w->PatternSettings();
        EXPECT_EQ(s.LapEnable, 7);
        EXPECT_EQ(s.JoinAngleDisable, c.joinAngleDisabled);
        EXPECT_EQ(s.HalfPatternDisable, c.halfPatternDisabled);
        EXPECT_EQ(s.TemplateTypeEnabled, c.templateTypeEnabled);

        // With an empty view list this Redraw shows nothing. After a view point is added, the
        // second Redraw runs the checks, builds no item and moves focus to the failing box.
        w->Redraw();
        EXPECT_TRUE(messages_->shown.empty());
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[static_cast<size_t>(c.firstFailingBox)]);
        if (c.help == 2420) {  // the oval's diameter is on the plan page, which comes into view
            EXPECT_TRUE(w->pboxMore[0]->isVisible());
            EXPECT_FALSE(w->Picture1[0]->isVisible());
        }
    }
}

// Text that is not a number in a box of another type, or an unfinished "-", stops the
// redraw at the number check, before any dimension check.
TEST_F(RoundItemWindows, EveryBoxOfEveryTypeMustHoldANumber) {
    // Boxes 0 to 2 get valid Type 1 values, so any refusal below can come only from box 22 or the
    // text size box.
    auto w = Make<frmRightCone2>("Truncated Right Cone");
    w->SetParameterText(0, "600");
    w->SetParameterText(1, "150");
    w->SetParameterText(2, "90");
    w->ViewList()->Add(CViewPoint());
    // Both the letters and a lone minus sign get the same number prompt, and the model stays
    // invalid.
    for (const char* text : {"abc", "-"}) {
        SCOPED_TRACE(text);
        w->SetParameterText(22, text);  // a box of Type 5 while Type 1 is shown
        messages_->Clear();
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    }
    // "0" counts as a number in a box of a type not shown, and the text size box is checked as
    // well: once both hold numbers the redraw passes with no message.
    w->SetParameterText(22, "0");
    w->txtTextSize->setText("-");
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    w->txtTextSize->setText("2.5");
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_TRUE(w->ModelValid());
}

// A drawn window: the label list (two comment lines, then the reading's lines), and the
// members its item received.
TEST_F(RoundItemWindows, DrawnWindowsHandTheirItemTheReading) {
    {
        // Base diameter 600, top diameter 200 and height 600 give BaseRad 300, and, since (300 -
        // 100) / 600 = 1/3, a ConeAngle of atan(1/3).
        auto w = Make<frmRightCone1>("Right Cone");
        w->SetParameterText(3, "600");
        w->SetParameterText(4, "200");
        w->SetParameterText(5, "600");
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* cone = dynamic_cast<CRightCone*>(w->Item().get());
        ASSERT_TRUE(cone);
        EXPECT_EQ(cone->Dtype, 1);
        EXPECT_DOUBLE_EQ(cone->BaseRad, 300);
        EXPECT_NEAR(cone->CPHeight1, 600, 1e-9);
        EXPECT_NEAR(cone->ConeAngle, std::atan(1.0 / 3), 1e-12);
        // Eight lines: the two empty comment lines, the readings starting with the base diameter,
        // and last the item name with the pattern kind.
        const auto lines = testing::LabelLines(w->m_LabelList);
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "Base diameter = 600");
        EXPECT_EQ(lines[7].substr(0, 24), "Right Cone  Full pattern");
        EXPECT_FALSE(w->btnPoint[0]->isEnabled());  // a drawn window keeps its type
    }
    {
        // Three clicks on btnPoint 0 take the type from 0 to 3. The JoinAngle of 90 set before the
        // third click is reset to 0 and locked once Type 4 is reached.
        auto w = Make<frmRightCone2>("Truncated Right Cone");
        w->btnPoint_Click(0);
        w->btnPoint_Click(0);
        w->PatternSettings()->JoinAngle = 90;
        w->btnPoint_Click(0);  // Type 4: the ridge fixes the seam
        EXPECT_EQ(w->Dtype(), 3);
        EXPECT_EQ(w->PatternSettings()->JoinAngle, 0);
        EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
        // Worked values for Type 4's boxes: 16 = 30 becomes CPAngle1 of 30 degrees in radians, 14
        // = 20 becomes CPAngle3 of minus 20 degrees, and 15 = 50 becomes Offset 50.
        for (auto [i, t] : std::vector<std::pair<int, const char*>>{
                 {14, "20"}, {15, "50"}, {16, "30"}, {17, "600"}, {18, "300"}, {19, "600"}}) {
            w->SetParameterText(i, t);
        }
        // The cleared JoinAngle also reaches the item, as cone->JoinAngle 0.
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* cone = dynamic_cast<CRightCone*>(w->Item().get());
        ASSERT_TRUE(cone);
        EXPECT_EQ(cone->Dtype, 3);
        EXPECT_NEAR(cone->CPAngle1, DegToRad(30), 1e-12);
        EXPECT_NEAR(cone->CPAngle3, -DegToRad(20), 1e-12);
        EXPECT_EQ(cone->Offset, 50);
        EXPECT_EQ(cone->JoinAngle, 0);
    }
    {
        // TemplateType and Thickness are set on the window's settings before the redraw, and they
        // reach the cylinder. A diameter of 100 gives BaseRad 50, and the thickness adds a line,
        // making six label lines instead of the cone's reading.
        auto w = Make<frmRightCylinder>("Right Cylinder");
        w->PatternSettings()->TemplateType = 1;
        w->PatternSettings()->Thickness = 2;
        w->SetParameterText(0, "100");
        w->SetParameterText(1, "250");
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* cyl = dynamic_cast<CRightCylinder*>(w->Item().get());
        ASSERT_TRUE(cyl);
        EXPECT_EQ(cyl->BaseRad, 50);
        EXPECT_EQ(cyl->CPHeight1, 250);
        EXPECT_EQ(cyl->TemplateType, 1);
        EXPECT_EQ(cyl->Thickness, 2);
        const auto lines = testing::LabelLines(w->m_LabelList);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[2], "Base diameter = 100");
        EXPECT_EQ(lines[3], "Cutting plane height = 250");
        EXPECT_EQ(lines[4], "Thickness = 2");
        EXPECT_EQ(lines[5].substr(0, 28), "Right Cylinder  Full pattern");
    }
    {
        // Box 2's 99 is refused with a limit of 100, the value in box 0. The refusal brings the
        // plan page pboxMore[0] into view; btnBack[0] leaves it before 300 is entered and the
        // redraw succeeds.
        auto w = Make<frmOvalRightCylinder>("Oval Right Cylinder");
        w->SetParameterText(0, "100");
        w->SetParameterText(1, "200");
        w->SetParameterText(2, "99");
        w->btnView_Click(9);
        EXPECT_FALSE(w->ModelValid());
        EXPECT_EQ(messages_->Last(), "This dimension must be equal to or greater than 100");
        EXPECT_TRUE(w->pboxMore[0]->isVisible());
        w->btnBack[0]->click();
        w->SetParameterText(2, "300");
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* oval = dynamic_cast<CRightCylinderOval*>(w->Item().get());
        ASSERT_TRUE(oval);
        EXPECT_EQ(oval->BaseRad, 50);
        EXPECT_EQ(oval->OvalCenterDistance, 200);
        EXPECT_EQ(oval->CPHeight1, 200);
        EXPECT_TRUE(w->Picture1[0]->isVisible());  // a successful redraw leaves the page shown
    }
}

TEST_F(RoundItemWindows, CatalogueKnowsTheFourWindows) {
    // Fills the registry first; each name must then have a factory whose widget is an frmItem that
    // ItemWindowOf recognises. The unique_ptr deletes each widget after its checks.
    RegisterRoundItemWindows();
    for (const char* name : {"frmRightCone1", "frmRightCone2", "frmRightCylinder", "frmOvalRightCylinder"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(ItemWindowOf(w.get()));
        EXPECT_TRUE(dynamic_cast<frmItem*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro
