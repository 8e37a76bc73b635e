// The "Tapered Bend" window, offscreen: how it opens (diagrams, boxes, labels, the note),
// its pattern-settings switches, a failing check and a number of pieces past the 16-bit
// range refused with the range through the window, what the item receives and the description lines.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "items/bends/SegBendTapered.h"
#include "items/bends/ui/TaperedBendWindow.h"
#include "items/common/WindowParams.h"
#include "kernel/Constants.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"

namespace tessaro::tapered_bend_window_test {
namespace {

using testing::Enter;

// Makes the inherited type button handler public so a test can switch to Type 2.
struct OpenTapered : FrmSegBendTapered {
    using frmItem::btnPoint_Click;
};

// Collects the non-empty texts of labels that are direct children of the page, in the order
// findChildren gives. The result is a vector, so the order and any repeats are compared too.
std::vector<std::string> LabelsOn(QWidget* page) {
    std::vector<std::string> out;
    for (QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->text().isEmpty()) out.push_back(l->text().toStdString());
    return out;
}

class TaperedBendWindow : public testing::ItemWindowsTest {};

TEST_F(TaperedBendWindow, OpensOnType1WithItsBoxesLabelsAndNote) {
    auto w = testing::ShowItemWindow<OpenTapered>("Tapered Bend");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2340);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_EQ(w->PatternSelect, 0);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_FALSE(s.HalfPatternDisable);
    EXPECT_FALSE(s.TemplateTypeEnabled);

    // Nine boxes: 0 to 3 on the Type 1 diagram and 4 to 8 on the Type 2 diagram.
    ASSERT_EQ(w->ParameterCount(), 9);
    ASSERT_EQ(w->Picture1.size(), 2u);
    // The places are in twips and pass through TwipsToPixels. Boxes 0 and 4 both sit at (1620,
    // 2040), and boxes 2 and 6 and boxes 3 and 8 share places in the same way.
    const double at[9][2] = {{1620, 2040}, {120, 680}, {1680, 360}, {2160, 60},  {1620, 2040},
                             {360, 600},   {1680, 360}, {120, 1980}, {2160, 60}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(w->txtParameter[i]->parentWidget(), w->Picture1[i < 4 ? 0 : 1]) << i;
        EXPECT_EQ(w->txtParameter[i]->geometry().topLeft(), QPoint(TwipsToPixels(at[i][0]), TwipsToPixels(at[i][1])))
            << i;
        EXPECT_EQ(w->ParameterText(static_cast<int>(i)), "0");
    }
    for (const ItemTypeSpec& t : FrmSegBendTapered::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    EXPECT_EQ(LabelsOn(w->Picture1[0]), (std::vector<std::string>{"Segments", "90"}));
    EXPECT_EQ(LabelsOn(w->Picture1[1]), (std::vector<std::string>{"Segments"}));
    // The note about developing every piece from one cone sits in fraControls2.
    ASSERT_TRUE(w->Text1);
    EXPECT_EQ(w->Text1->text().toStdString(),
              "Note: All pieces of this shape are developed as they are cut from a single cone.\n");
    EXPECT_EQ(w->Text1->parentWidget(), w->fraControls2);
    // Once the windows are registered, the class name "FrmSegBendTapered" is found.
    RegisterItemWindows();
    EXPECT_TRUE(HasItemWindow("FrmSegBendTapered"));
}

// One piece is refused on the pieces box; a number of pieces past 16 bits is refused there
// with the range; then a good bend is drawn and the item has what the boxes say.
TEST_F(TaperedBendWindow, ChecksPiecesPastTheRangeAndTheHandOver) {
    auto w = testing::ShowItemWindow<OpenTapered>("Tapered Bend");
    Enter(*w, {{0, "200"}, {1, "120"}, {2, "300"}, {3, "1"}});
    // With one view point in the list, Redraw checks the entries; a single piece in box 3 fails
    // with the minimum of 2, and box 3 gets focus.
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 2"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);

    messages_->Clear();
    // 70000 pieces is past 32767 and is refused on the same box, this time with the whole range.
    Enter(*w, {{3, "70000"}});
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(),
              std::vector<std::string>{"The number of segments must be a whole number from 2 to 32767"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);
    messages_->Clear();

    Enter(*w, {{3, "5"}});
    w->PatternSettings()->KerfSpacing = 4;
    // The comment becomes the first description line, followed by an empty line.
    w->Comment1() = "job 7";
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& b = dynamic_cast<CSegBendTapered&>(*w->Item());
    // The radii are half the diameters entered, 200 and 120. Type 1 hands over a right angle,
    // HALF_PI.
    EXPECT_EQ(b.BigRad, 100);
    EXPECT_EQ(b.SmallRad, 60);
    EXPECT_EQ(b.BendSegments, 5);
    EXPECT_EQ(b.BendAngle, HALF_PI);
    EXPECT_EQ(b.KerfSpacing, 4);
    ASSERT_TRUE(b.ModelSurfaceList());
    EXPECT_EQ(b.ModelSurfaceList()->Count(), 5);
    // The last line ends with ShortDateText(), so it is built from the same date text as the
    // window uses.
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"job 7", "", "Base diameter = 200", "Top diameter = 120", "Bend radius = 300",
                                        "Bend angle = 90", "Number of segments = 5", "Thickness = 0",
                                        "Tapered Bend  Full pattern  " + ShortDateText()}));
}

// In Type 2, box 7 holds the angle. 0 is refused as not greater than 0, while 400 is taken even
// though it exceeds a full turn, and it reaches BendAngle in radians.
TEST_F(TaperedBendWindow, Type2TakesAnyAngleAbove0) {
    auto w = testing::ShowItemWindow<OpenTapered>("Tapered Bend");
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    Enter(*w, {{4, "200"}, {5, "120"}, {6, "300"}, {7, "0"}, {8, "3"}});
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[7]);

    messages_->Clear();
    Enter(*w, {{7, "400"}});
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& b = dynamic_cast<CSegBendTapered&>(*w->Item());
    EXPECT_EQ(b.Dtype, 1);
    EXPECT_DOUBLE_EQ(b.BendAngle, 400 * PI / 180);
    EXPECT_EQ(b.BendSegments, 3);
}

}  // namespace
}  // namespace tessaro::tapered_bend_window_test
