// The "Oval Elbow" window, offscreen: how it opens (type, help, settings switches, its
// boxes on the two pages of each type, note and label, diagrams), failing checks that
// bring the page of their box forward or leave the page as it is, and what the item
// receives with the description lines.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowOval.h"
#include "items/elbows/ui/ElbowOvalWindow.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::Enter;

struct OpenElbowOval : frmElbowOval {
    using frmItem::btnPoint_Click;
};

// Which page of the current type is in view.
bool MainShown(frmItem& w) {
    const auto t = static_cast<size_t>(w.Dtype());
    EXPECT_NE(w.Picture1[t]->isVisible(), w.pboxMore[t]->isVisible());
    return w.Picture1[t]->isVisible();
}

class ElbowOvalWindow : public testing::ItemWindowsTest {};

TEST_F(ElbowOvalWindow, OpensOnType1WithTwoPagesPerTypeItsNoteAndDiagrams) {
    auto w = testing::ShowItemWindow<OpenElbowOval>("Oval Elbow");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2430);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_EQ(w->PatternSelect, 0);
    EXPECT_FALSE(w->HasOptionArray(OptionArray::optPatternSelect));
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_TRUE(s.HalfPatternDisable);
    ASSERT_EQ(w->ParameterCount(), 13);
    ASSERT_EQ(w->Picture1.size(), 3u);
    // the section's boxes on the second page, the legs and angles on the main page
    const int typeOf[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 0, 1, 2};
    const bool second[] = {true, false, false, false, true, false, false, true, false, false, true, true, true};
    for (size_t i = 0; i < 13; ++i) {
        const auto t = static_cast<size_t>(typeOf[i]);
        EXPECT_EQ(w->txtParameter[i]->parentWidget(), second[i] ? w->pboxMore[t] : w->Picture1[t]) << i;
        EXPECT_EQ(w->ParameterText(static_cast<int>(i)), "0") << i;
    }
    for (size_t t = 0; t < 3; ++t) ASSERT_TRUE(w->pboxMore[t] && w->btnMore[t] && w->btnBack[t]) << t;
    for (const ItemTypeSpec& t : frmElbowOval::Spec().types) {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.moreDiagram))) << t.moreDiagram;
    }
    ASSERT_TRUE(w->Text1 && w->Label1);
    EXPECT_EQ(w->Text1->text().toStdString(),
              "Note: Both pieces of this shape are developed as they are cut from a single flattened cylinder.\n");
    EXPECT_EQ(w->Text1->parentWidget(), w->fraControls2);
    EXPECT_EQ(w->Label1->text().toStdString(), "90");
    EXPECT_EQ(w->Label1->parentWidget(), w->Picture1[1]);
    EXPECT_TRUE(MainShown(*w));
    w->btnMore[0]->click();
    EXPECT_FALSE(MainShown(*w));
    w->btnBack[0]->click();
    EXPECT_TRUE(MainShown(*w));
}

// Through the window: the diameter's check brings the section forward, the angle's the
// elbow; the thickness check leaves the page in view.
TEST_F(ElbowOvalWindow, FailingChecksBringTheirPageForward) {
    auto w = testing::ShowItemWindow<OpenElbowOval>("Oval Elbow");
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_FALSE(MainShown(*w));
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
    EXPECT_EQ(testing::LabelLines(w->LabelList()), (std::vector<std::string>{"", ""}));

    Enter(*w, {{0, "100"}, {10, "99.9"}});
    messages_->Clear();
    w->btnBack[0]->click();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 100"});
    EXPECT_FALSE(MainShown(*w));
    EXPECT_EQ(w->focusWidget(), w->txtParameter[10]);

    Enter(*w, {{10, "300"}});
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_TRUE(MainShown(*w));
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);

    // outside dimensions, thickness 2: a diameter of 3.9 leaves less than the thickness
    Enter(*w, {{0, "3.9"}, {1, "120"}, {2, "90"}, {3, "90"}});
    w->PatternSettings()->Thickness = 2;
    w->PatternSettings()->InOutMean = 2;
    for (bool onMain : {true, false}) {
        if (!onMain) w->btnMore[0]->click();
        messages_->Clear();
        w->Redraw();
        EXPECT_EQ(messages_->Prompts(),
                  std::vector<std::string>{"This dimension must be increased to allow for material thickness"});
        EXPECT_EQ(MainShown(*w), onMain);
        EXPECT_FALSE(w->ModelValid());
    }
}

// Type 3 with a change of direction of 60 sets the legs 120 degrees apart; the section is
// the mean line's, its straight side the base length less the diameter.
TEST_F(ElbowOvalWindow, Type3HandsTheElbowItsLegsAndSection) {
    auto w = testing::ShowItemWindow<OpenElbowOval>("Oval Elbow");
    w->btnPoint_Click(0);
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 2);
    Enter(*w, {{7, "100"}, {12, "300"}, {8, "150"}, {9, "60"}});
    w->PatternSettings()->Thickness = 1.25;
    w->PatternSettings()->InOutMean = 1;
    w->PatternSettings()->KerfSpacing = 4;
    w->Comment1() = "job 7";
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& e = dynamic_cast<CElbowOval&>(*w->Item());
    EXPECT_EQ(e.Dtype, 2);
    EXPECT_DOUBLE_EQ(e.BaseRad, 50.625);
    EXPECT_DOUBLE_EQ(e.OvalCenterDistance, 200);
    EXPECT_NEAR(e.BendAngle, 2 * PI / 3, 1e-12);
    EXPECT_NEAR(e.Length1, 150 * std::tan(PI / 6), 1e-9);
    EXPECT_EQ(e.Length2, e.Length1);
    EXPECT_EQ(e.BendRadius, 150);
    EXPECT_EQ(e.KerfSpacing, 4);
    EXPECT_EQ(e.JoinAngle, 0);
    ASSERT_TRUE(e.ModelSurfaceList());
    EXPECT_EQ(e.ModelSurfaceList()->Count(), 2);
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"job 7", "", "Base diameter = 100", "Base length = 300", "Bend radius = 150",
                                        "Angle = 60", "Thickness = 1.25",
                                        "Oval Elbow  Full pattern  " + ShortDateText()}));
}

// The program's list of item windows opens it for the catalogue's "Oval Elbow".
TEST_F(ElbowOvalWindow, IsInTheCatalogue) {
    RegisterItemWindows();
    EXPECT_TRUE(HasItemWindow("frmElbowOval"));
}

}  // namespace
}  // namespace tessaro
