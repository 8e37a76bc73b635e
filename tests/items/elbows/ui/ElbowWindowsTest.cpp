// The "Elbow" and "Tavlin Mitre" windows, offscreen: how they open, their diagrams, boxes,
// note and label, the pattern-settings enables, a failing check through the window, what
// the items receive and the description lines.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "items/common/WindowParams.h"
#include "items/elbows/Elbow.h"
#include "items/elbows/TavlinMitre.h"
#include "items/elbows/ui/ElbowWindows.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;
using testing::Enter;

// OpenElbow makes btnPoint_Click callable so a test can switch to type 2.
struct OpenElbow : frmElbow {
    using frmItem::btnPoint_Click;
};

// Make builds the window directly, sets its caption and category, sizes it to 1000 by 700 and
// shows it; the caller owns the window through the returned pointer.
template <class W>
std::unique_ptr<W> Make(const char* category) {
    auto w = std::make_unique<W>();
    w->SetCaption("Development 1");
    w->SetCategory(category);
    w->resize(1000, 700);
    w->show();
    return w;
}

class ElbowWindows : public testing::ItemWindowsTest {};

TEST_F(ElbowWindows, ElbowOpensOnType1WithItsNoteAndDiagrams) {
    auto w = Make<OpenElbow>("Elbow");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2320);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_EQ(w->PatternSelect, 0);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_FALSE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_TRUE(s.TemplateTypeEnabled);
    ASSERT_EQ(w->ParameterCount(), 10);
    ASSERT_EQ(w->Picture1.size(), 3u);
    // firstOf gives the diagram index for each of the ten boxes: boxes 0 to 3 on the first, 4 to 6
    // on the second and 7 to 9 on the third.
    const int firstOf[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), w->Picture1[static_cast<size_t>(firstOf[i])]);
    for (const ItemTypeSpec& t : frmElbow::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    ASSERT_TRUE(w->lblNote && w->lblAngle);
    // The note text carries its own line breaks, and the comparison includes them.
    EXPECT_EQ(w->lblNote->text().toStdString(),
              "Note: Both pieces of this \nshape are developed as \nthey are cut from a single cylinder.\n");
    EXPECT_EQ(w->lblNote->parentWidget(), w->fraControls2);
    EXPECT_EQ(w->lblAngle->text().toStdString(), "90");
    // The fixed angle label sits on the second diagram.
    EXPECT_EQ(w->lblAngle->parentWidget(), w->Picture1[1]);

    // D 100, angle 90: a leg of 49.9 is refused with the least length 50.
    Enter(*w, {{0, "100"}, {1, "49.9"}, {2, "60"}, {3, "90"}});
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    // Only one prompt is expected, and the focus goes to the refused length box 1.
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or greater than 50"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[1]);
}

TEST_F(ElbowWindows, Type2WithAZeroDiameterDrawsAnItemOfNoWidth) {
    auto w = Make<OpenElbow>("Elbow");
    // Index 0 is expected to switch to type 2, which is Dtype 1.
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    // Type 2 uses boxes 4 to 6. A diameter of 0 passes every check, so the item is drawn with no
    // width.
    Enter(*w, {{4, "0"}, {5, "120"}, {6, "80"}});
    // Comment1 becomes the first description line, "job 4".
    w->Comment1() = "job 4";
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& e = dynamic_cast<CElbow&>(*w->Item());
    EXPECT_EQ(e.Dtype, 1);
    EXPECT_EQ(e.BaseRad, 0);
    // Type 2's angle is the fixed 90, stored here as +HALF_PI.
    EXPECT_EQ(e.BendAngle, HALF_PI);
    ASSERT_TRUE(e.ModelSurfaceList());
    EXPECT_EQ(e.ModelSurfaceList()->Count(), 2);
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"job 4", "", "Pipe diameter = 0", "Length 1 = 120", "Length 2 = 80",
                                        "Angle = 90", "Thickness = 0", "Elbow  Full pattern  " + ShortDateText()}));
}

TEST_F(ElbowWindows, TavlinMitreHasOneTypeAndStopsAtTheRadiusUntilFilled) {
    auto w = Make<frmTavlinMitre>("Tavlin Mitre");
    EXPECT_EQ(w->HelpContextId(), 2520);
    EXPECT_TRUE(w->Multiple);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_EQ(s.LapEnable, 0);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);
    EXPECT_FALSE(s.JoinAngleDisable);
    ASSERT_EQ(w->ParameterCount(), 5);
    ASSERT_EQ(w->Picture1.size(), 1u);
    // Box positions are laid out in twips and converted to pixels: box 4 at (0, 1320) and box 0 at
    // (1080, 120).
    EXPECT_EQ(w->txtParameter[4]->geometry().topLeft(), QPoint(TwipsToPixels(0), TwipsToPixels(1320)));
    EXPECT_EQ(w->txtParameter[0]->geometry().topLeft(), QPoint(TwipsToPixels(1080), TwipsToPixels(120)));
    EXPECT_TRUE(QFile::exists(":/diagrams/tavlin_mitre.svg"));

    w->ViewList()->Add(CViewPoint());
    // A freshly opened window holds zeros, so the radius in box 0 fails first. The description
    // then keeps only its two empty comment lines.
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
    EXPECT_EQ(testing::LabelLines(w->LabelList()), (std::vector<std::string>{"", ""}));

    // Half pattern changes only the description line.
    Enter(*w, {{0, "40.00"}, {1, "150"}, {2, "300"}, {3, "250"}, {4, "200"}});
    w->PatternSettings()->HalfPattern = true;
    // The earlier prompt is cleared so that this Redraw is checked alone.
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& t = dynamic_cast<CTavlinMitre&>(*w->Item());
    // The radius is handed over as typed, not halved, and the offset distance comes from box 4.
    EXPECT_EQ(t.BaseRad, 40);
    EXPECT_EQ(t.OffsetLength, 150);
    EXPECT_EQ(t.Offset, 200);
    ASSERT_TRUE(t.ModelSurfaceList());
    // The first model surface is expected to hold segs / 2 + 1 points.
    EXPECT_EQ(t.ModelSurfaceList()->Item(1).List1->Count(), t.segs / 2 + 1);
    // The description keeps the text as typed ("40.00"), while the member holds 40.
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"", "", "Radius = 40.00", "Offset Length = 150", "Length 1 = 300",
                                        "Length 2 = 250", "Offset Distance = 200", "Thickness = 0",
                                        "Tavlin Mitre  Half pattern  " + ShortDateText()}));
}

TEST_F(ElbowWindows, BothAreInTheCatalogue) {
    RegisterItemWindows();
    EXPECT_TRUE(HasItemWindow("frmElbow"));
    EXPECT_TRUE(HasItemWindow("frmTavlinMitre"));
}

}  // namespace
}  // namespace tessaro
