// The "Breech" and "Reducing Breech" windows, offscreen: how they open (boxes on their
// diagrams, option buttons, help numbers, pattern-settings switches), the first redraw on the
// default texts, a choice of layout or piece that does not redraw, what the items receive,
// the description lines, a zero diameter that draws nothing, branches that both run along
// the centre line refused, and branches too short to reach the trunk's sphere refused with
// their least length.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "settings/Messages.h"
#include "display/ui/GraphicsBox.h"
#include "items/breeches/Breech.h"
#include "items/breeches/BreechReducing.h"
#include "items/breeches/ui/BreechWindows.h"
#include "items/common/WindowParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::breech_windows_test {
namespace {

using testing::App;
using testing::Enter;
using testing::DrawnPixels;

template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
};

template <class W>
std::unique_ptr<Open<W>> Make(const char* category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

class BreechWindows : public testing::ItemWindowsTest {};

// Boxes per diagram panel, all 500 x 285 twips, every one "0".
void ExpectBoxes(frmItem& w, const std::vector<int>& perType) {
    size_t box = 0;
    for (size_t t = 0; t < perType.size(); ++t) {
        for (int i = 0; i < perType[t]; ++i, ++box) {
            ASSERT_LT(box, w.txtParameter.size());
            QLineEdit* e = w.txtParameter[box];
            EXPECT_EQ(e->parentWidget(), w.Picture1[t]) << box;
            EXPECT_EQ(e->geometry().size(), TwipsRect(0, 0, 500, 285).size()) << box;
            EXPECT_EQ(e->text(), "0");
        }
    }
    EXPECT_EQ(box, w.txtParameter.size());
    for (const QLabel* p : w.Picture1) EXPECT_FALSE(p->pixmap().isNull());
}

std::vector<std::string> Captions(frmItem& w) {
    std::vector<std::string> out;
    for (QRadioButton* b : w.Options[OptionArray::optPatternSelect]) {
        out.push_back(b->text().toStdString());
        EXPECT_FALSE(b->isChecked());
    }
    return out;
}

TEST_F(BreechWindows, BreechOpensOnType1) {
    auto w = Make<frmBreech>("Breech");
    ExpectBoxes(*w, {4, 5, 6});
    EXPECT_EQ(Captions(*w), (std::vector<std::string>{"Arrange Horizontally", "Arrange Vertically"}));
    EXPECT_EQ(w->Options[OptionArray::optPatternSelect][0]->parentWidget(), static_cast<QWidget*>(w->fraControls2));
    EXPECT_EQ(w->HelpContextId(), 2230);
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->PatternSelect, 0);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_TRUE(s.TemplateTypeEnabled);
    EXPECT_FALSE(s.HalfPatternDisable);

    // The defaults stop at the length box; with a thickness at the diameter box.
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "This dimension must be greater than 0");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[1]);
    EXPECT_EQ(testing::LabelLines(w->LabelList()).size(), 2u);
    messages_->Clear();
    w->PatternSettings()->Thickness = 2;
    w->btnView_Click(0);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "This dimension must be increased to allow for material thickness");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

TEST_F(BreechWindows, BreechDrawsAndALayoutChoiceWaitsForTheRedraw) {
    auto w = Make<frmBreech>("Breech");
    Enter(*w, {{0, "100"}, {1, "100"}, {2, "120"}, {3, "120"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto& b = dynamic_cast<CBreech&>(*w->Item());
    EXPECT_DOUBLE_EQ(b.BaseRad, 50);
    EXPECT_NEAR(b.PipeAngle3, 2.0943951, 1e-7);  // the closing angle, computed by the item
    EXPECT_EQ(b.ModelSurfaceList()->Count(), 3);
    EXPECT_GT(DrawnPixels(*w), 500);
    const std::vector<std::string> lines = {"", "", "Pipe diameter = 100", "Pipe length = 100",
                                            "Number of pipes = 3", "Angle 1 = 120", "Angle 2 = 120",
                                            "Thickness = 0", "Breech  Full pattern  " + ShortDateText()};
    EXPECT_EQ(testing::LabelLines(w->LabelList()), lines);
    // The type no longer steps after a redraw that passed.
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());

    // A click sets the choice and draws nothing; the pattern view draws it.
    const SurfsPtr before = b.PatternSurfaceList();
    w->Options[OptionArray::optPatternSelect][1]->click();
    EXPECT_EQ(w->PatternSelect, 2);
    EXPECT_EQ(b.PatternSurfaceList(), before);
    EXPECT_EQ(b.Miscellaneous, 0);
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(b.Miscellaneous, 2);
    ASSERT_EQ(b.PatternSurfaceList()->Count(), 3);
    EXPECT_NEAR(b.PatternSurfaceList()->Item(2).List2->Item(1).y, 100, 1e-9);
}

TEST_F(BreechWindows, AZeroDiameterPassesTheChecksAndDrawsNothing) {
    auto w = Make<frmBreech>("Breech");
    Enter(*w, {{0, "100"}, {1, "100"}, {2, "120"}, {3, "120"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid());
    auto& b = dynamic_cast<CBreech&>(*w->Item());
    const SurfsPtr drawn = b.ModelSurfaceList();
    ASSERT_TRUE(drawn);
    EXPECT_GT(DrawnPixels(*w), 500);

    // The checks let a zero diameter through; the pipes cannot be built, so the redraw
    // ends with nothing drawn, saying why, and the item keeps its earlier model.
    Enter(*w, {{0, "0"}});
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    EXPECT_TRUE(w->ModelValid());
    EXPECT_EQ(b.BaseRad, 0);
    EXPECT_EQ(DrawnPixels(*w), 0);
    EXPECT_EQ(b.ModelSurfaceList(), drawn);
}

TEST_F(BreechWindows, ReducingBreechOpensOnType1) {
    auto w = Make<frmBreechReducing>("Reducing Breech");
    ExpectBoxes(*w, {5, 6, 7});
    EXPECT_EQ(Captions(*w), (std::vector<std::string>{"Trunk", "Left Branch", "Right Branch"}));
    EXPECT_EQ(w->HelpContextId(), 2240);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_FALSE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);

    w->btnView_Click(0);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "This dimension must be greater than 0");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

TEST_F(BreechWindows, ReducingBreechDrawsTheChosenPiece) {
    auto w = Make<frmBreechReducing>("Reducing Breech");
    Enter(*w, {{0, "200"}, {1, "100"}, {2, "300"}, {3, "300"}, {4, "60"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto& b = dynamic_cast<CBreechReducing&>(*w->Item());
    EXPECT_NEAR(b.CLAngleA, 0.5235988, 1e-7);
    EXPECT_EQ(b.ModelSurfaceList()->Count(), 3);
    EXPECT_GT(DrawnPixels(*w), 500);
    w->Options[OptionArray::optPatternSelect][2]->click();
    EXPECT_EQ(w->PatternSelect, 3);
    EXPECT_FALSE(b.PatternSurfaceList());
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    ASSERT_EQ(b.PatternSurfaceList()->Count(), 1);
    EXPECT_GT(DrawnPixels(*w), 500);
}

TEST_F(BreechWindows, ReducingBreechBothType2AnglesZeroAreRefused) {
    auto w = Make<frmBreechReducing>("Reducing Breech");
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    Enter(*w, {{5, "200"}, {6, "100"}, {7, "300"}, {8, "300"}, {9, "0"}, {10, "0"}});
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[10]);
    EXPECT_EQ(DrawnPixels(*w), 0);
}

TEST_F(BreechWindows, ReducingBreechBranchInsideTheSphereIsRefused) {
    auto w = Make<frmBreechReducing>("Reducing Breech");
    w->btnPoint_Click(0);
    Enter(*w, {{5, "200"}, {6, "100"}, {7, "300"}, {8, "300"}, {9, "45"}, {10, "45"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto& b = dynamic_cast<CBreechReducing&>(*w->Item());
    const SurfsPtr drawn = b.ModelSurfaceList();
    const int pixels = DrawnPixels(*w);
    // A branch of 60 has its outlet rim 78 from the junction, inside the sphere of radius
    // 100 that the cones must touch: no cone can be built. The branch length is refused
    // with the least length that reaches the sphere, sqrt(100^2 - 50^2); the item and the
    // drawing keep what they had.
    Enter(*w, {{8, "60"}});
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 86.6"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[8]);
    EXPECT_DOUBLE_EQ(b.ConeLengthA, 300);
    EXPECT_EQ(DrawnPixels(*w), pixels);
    EXPECT_EQ(b.ModelSurfaceList(), drawn);
}

TEST_F(BreechWindows, BothWindowsOpenFromTheCatalogue) {
    RegisterItemWindows();
    ASSERT_TRUE(HasItemWindow("frmBreech"));
    ASSERT_TRUE(HasItemWindow("frmBreechReducing"));
    std::unique_ptr<QWidget> a(FindItemWindowFactory("frmBreech")());
    EXPECT_TRUE(dynamic_cast<frmBreech*>(a.get()));
    std::unique_ptr<QWidget> b(FindItemWindowFactory("frmBreechReducing")());
    EXPECT_TRUE(dynamic_cast<frmBreechReducing*>(b.get()));
}

} // namespace
}  // namespace tessaro::breech_windows_test
