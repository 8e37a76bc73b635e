// The oval segmented bend window, offscreen: how it opens (boxes and their pages, labels,
// the "Select Pattern" frame, the pattern settings it offers), a failing check bringing its
// box's page forward, the pattern choice and its message, the range named for a number of
// pieces past the integer range, and the item it drives.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "items/bends/SegBendParallelOval.h"
#include "items/bends/ui/SegBendOvalWindow.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::seg_bend_oval_window_test {
namespace {

using testing::Enter;
using testing::LabelsOn;

// Makes the handlers and the label list that frmSegBendOval gets from frmItem public, so the tests
// can call a view or a type button directly and read the description lines.
struct Open : frmSegBendOval {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

// Opens a new window of the "Oval Segmented Bend" category through the test helper; each test gets
// its own window, owned by the returned pointer.
std::unique_ptr<Open> Make() { return testing::ShowItemWindow<Open>("Oval Segmented Bend"); }

// A right-angle bend of a section 100 wide and 220 long on a bend radius of 150 in five
// pieces.
const std::vector<std::pair<int, const char*>> kType1 = {{0, "100"}, {11, "220"}, {1, "150"},
                                                         {2, "5"},   {3, "40"},   {4, "70"}};

// The fixture gives each test the scripted message seam, messages_, whose prompts the tests
// compare and clear between steps.
class SegBendOvalWindow : public testing::ItemWindowsTest {};

TEST_F(SegBendOvalWindow, OpensWithItsPagesLabelsAndPatternFrame) {
    auto w = Make();
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2410);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_TRUE(w->Multiple);
    EXPECT_EQ(w->PatternSelect, 0);
    // Boxes 0 to 4 sit on the Type 1 diagram and 5 to 10 on the Type 2 diagram; 11 and 12 are the
    // lengths on the two More pages.
    ASSERT_EQ(w->ParameterCount(), 13);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
    EXPECT_EQ(w->ParameterText(12), "0.0");
    const auto& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);
    EXPECT_TRUE(s.HalfPatternDisable);

    // Only the Type 1 diagram carries a "90" label, which matches its bend angle coming out as a
    // right angle (BendAngle pi/2 and "Bend angle = 90" below).
    EXPECT_EQ(LabelsOn(w->Picture1[0]), (std::set<std::string>{"R", "Segm'ts", "90"}));
    EXPECT_EQ(LabelsOn(w->Picture1[1]), (std::set<std::string>{"R", "Segm'ts"}));
    // the overall length of the section sits on each type's "More" page
    ASSERT_EQ(w->pboxMore.size(), 2u);
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(w->pboxMore[type] && w->btnMore[type] && w->btnBack[type]);
        // Box 11 belongs to type 0 and box 12 to type 1, so 11 + type picks the length box of each
        // type.
        EXPECT_EQ(w->txtParameter[11 + type]->parentWidget(), w->pboxMore[type]);
        EXPECT_FALSE(w->pboxMore[type]->isVisible());
    }
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(w->txtParameter[i]->parentWidget(), w->Picture1[0]) << i;
    for (int i = 5; i <= 10; ++i) EXPECT_EQ(w->txtParameter[i]->parentWidget(), w->Picture1[1]) << i;
    // More shows the hidden page and Back hides it again.
    w->btnMore[0]->click();
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    w->btnBack[0]->click();
    EXPECT_FALSE(w->pboxMore[0]->isVisible());

    EXPECT_EQ(w->fraControls2->title().toStdString(), "Select Pattern");
    // The two pattern choices are radio buttons in the "Select Pattern" frame. Neither is checked
    // at first, which agrees with PatternSelect 0.
    const auto& options = w->Options.at(OptionArray::optPatternSelect);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->text().toStdString(), "Full Pattern");
    EXPECT_EQ(options[1]->text().toStdString(), "First, Last, Single intermediate");
    for (QRadioButton* b : options) {
        EXPECT_EQ(b->parentWidget(), w->fraControls2);
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isVisible());
    }
    // The pattern view button, btnView[9], sits in the same frame as the choices.
    EXPECT_EQ(w->btnView[9]->parentWidget(), w->fraControls2);
}

TEST_F(SegBendOvalWindow, AFailingCheckBringsItsBoxsPageForward) {
    auto w = Make();
    Enter(*w, kType1);
    // A length of 99.9 is below the width of 100, so the check fails on box 11. That box lives on
    // the More page, so the page is brought forward, the diagram is hidden, and the box gets
    // focus.
    Enter(*w, {{11, "99.9"}});
    w->btnView_Click(0);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 100"});
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[11]);
    EXPECT_FALSE(w->ModelValid());

    // from the More page, a box of the diagram brings the diagram back
    messages_->Clear();
    // With the length back at 100, a bend radius of 10 fails instead. The minimum of 50 equals the
    // BaseRad of 50 seen below, which is half the width of 100.
    Enter(*w, {{11, "100"}, {1, "10"}});
    w->btnView_Click(0);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 50"});
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    EXPECT_FALSE(w->pboxMore[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[1]);

    // a length equal to the width passes in Type 1: a round duct
    messages_->Clear();
    Enter(*w, {{1, "150"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* bend = dynamic_cast<CSegBendParallelOval*>(w->Item().get());
    ASSERT_TRUE(bend);
    // OvalCenterDistance is the length less the width: here 100 - 100 = 0, and with kType1 it is
    // 220 - 100 = 120.
    EXPECT_EQ(bend->OvalCenterDistance, 0);
}

TEST_F(SegBendOvalWindow, PatternViewAsksForAChoiceAndTheChoiceDoesNotRedraw) {
    auto w = Make();
    Enter(*w, kType1);
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"A pattern must be selected"});
    EXPECT_FALSE(w->ModelValid());
    // A refused pattern view adds no view, yet the label list still holds its 11 lines.
    EXPECT_EQ(w->ViewList()->Count(), 0);
    EXPECT_EQ(testing::LabelLines(w->m_LabelList).size(), 11u);

    // the model views need no choice
    messages_->Clear();
    w->PatternSettings()->JoinAngle = 90;  // not read by the item
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* bend = dynamic_cast<CSegBendParallelOval*>(w->Item().get());
    ASSERT_TRUE(bend);
    ASSERT_TRUE(bend->ModelSurfaceList());
    EXPECT_EQ(bend->ModelSurfaceList()->Count(), 5);
    // Five pieces entered in box 2 give five model surfaces but BendSegments 4, one less than the
    // entry. Type 2 below turns 3 pieces into 2 in the same way.
    EXPECT_EQ(bend->BendSegments, 4);
    EXPECT_EQ(bend->BendAngle, 1.570796326794895);
    // BaseRad is half the width of 100, and the centre distance is 220 - 100.
    EXPECT_EQ(bend->BaseRad, 50);
    EXPECT_EQ(bend->OvalCenterDistance, 120);
    // every model seam on the back, at +y
    for (const CRuleSurf& piece : *bend->ModelSurfaceList()) EXPECT_NEAR(piece.List1->Item(1).y, 60, 1e-9);
    const std::vector<std::string> lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], "Base diameter = 100");
    EXPECT_EQ(lines[3], "Base length = 220");
    EXPECT_EQ(lines[5], "Bend angle = 90");
    EXPECT_EQ(lines[8], "Number of segments = 5");
    EXPECT_EQ(lines[9], "Thickness = 0");
    // Only the first 35 characters are compared, so the text that follows the fixed prefix is not
    // checked.
    EXPECT_EQ(lines[10].substr(0, 35), "Oval Segmented Bend  Full pattern  ");

    // a choice sets the selection and draws nothing by itself
    const int views = w->ViewList()->Count();
    // The second option sets PatternSelect 2, while the first sets 1 in the Type 2 test. The value
    // reaches the item's Miscellaneous only on the next pattern view.
    w->Options.at(OptionArray::optPatternSelect)[1]->click();
    EXPECT_EQ(w->PatternSelect, 2);
    EXPECT_EQ(w->ViewList()->Count(), views);
    EXPECT_FALSE(bend->PatternSurfaceList());
    // Only the pattern view builds the pattern; this time it gives three pieces for "First, Last,
    // Single intermediate".
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(bend->Miscellaneous, 2);
    ASSERT_TRUE(bend->PatternSurfaceList());
    EXPECT_EQ(bend->PatternSurfaceList()->Count(), 3);
}

TEST_F(SegBendOvalWindow, TypeTwoHandsItsAngleAndPiecesPastTheRangeAreRefused) {
    auto w = Make();
    // Type button 0 switches the window to Dtype 1. Its boxes are 5 to 7 and 10, plus 12 on its
    // More page, and box 7 holds an angle of 300.
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    w->Options.at(OptionArray::optPatternSelect)[0]->click();
    w->PatternSettings()->KerfSpacing = 3;
    // 40000 pieces is past 32767, so the count is refused with its range before any item exists;
    // focus goes to box 10 and Item() stays empty.
    Enter(*w, {{5, "100"}, {12, "220"}, {6, "150"}, {7, "300"}, {10, "40000"}});
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(),
              std::vector<std::string>{"The number of segments must be a whole number from 2 to 32767"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[10]);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_FALSE(w->Item());
    messages_->Clear();

    Enter(*w, {{10, "3"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* bend = dynamic_cast<CSegBendParallelOval*>(w->Item().get());
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->Dtype, 1);
    EXPECT_EQ(bend->BendSegments, 2);
    // The 300 degrees is handed over in radians, and the 3 pieces become BendSegments 2.
    // KerfSpacing comes from the pattern settings, and Miscellaneous 1 from the first option.
    EXPECT_DOUBLE_EQ(bend->BendAngle, 300 * 3.14159265358979 / 180);
    EXPECT_EQ(bend->KerfSpacing, 3);
    EXPECT_EQ(bend->Miscellaneous, 1);
    ASSERT_TRUE(bend->PatternSurfaceList());
    EXPECT_EQ(bend->PatternSurfaceList()->Count(), 3);
}

// Each type's diagram and More-page diagram path must name an existing file, checked through
// QFile.
TEST_F(SegBendOvalWindow, EveryDiagramIsInTheResources) {
    for (const ItemTypeSpec& t : frmSegBendOval::Spec().types) {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.moreDiagram))) << t.moreDiagram;
    }
}

}  // namespace
}  // namespace tessaro::seg_bend_oval_window_test
