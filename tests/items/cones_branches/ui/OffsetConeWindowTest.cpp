// The "Offset Cone" window, offscreen: how it opens, the first redraw, checks that switch no
// page, what the cone receives for both types, the description lines, the degenerate Type 2
// cone whose model draws while its pattern does not, and the catalogue entry.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "settings/Messages.h"
#include "display/ui/GraphicsBox.h"
#include "items/cones_branches/OffsetCone.h"
#include "items/cones_branches/ui/OffsetConeWindow.h"
#include "items/common/WindowParams.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::offset_cone_window_test {
namespace {

using testing::App;
using testing::Enter;
using testing::DrawnPixels;

// Makes the protected click handlers of frmItem public, so the tests can press the type, view and
// more buttons by calling them directly rather than through widgets.
struct Open : frmOffsetCone {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::btnMore_Click;
};

// Sets the caption and category before show(), so the window opens already as an Offset Cone. It
// is shown because later checks read visibility and focus. The caller owns the window.
std::unique_ptr<Open> Make() {
    auto w = std::make_unique<Open>();
    w->SetCaption("Development 1");
    w->SetCategory("Offset Cone");
    w->resize(1000, 700);
    w->show();
    return w;
}

// The reference dynamic_cast throws if the item is some other kind. It dereferences Item(), so
// call it only after ModelValid() has been asserted.
COffsetCone& ConeOf(frmItem& w) { return dynamic_cast<COffsetCone&>(*w.Item()); }

// Each test gets the application, a copy of the global options restored on teardown, and scripted
// message boxes that record every prompt instead of showing it.
class OffsetConeWindow : public ::testing::Test {
protected:
    // WindowState is set to 0 for every test; the destructor puts the caller's options back so
    // nothing leaks into later tests.
    OffsetConeWindow() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
    }
    ~OffsetConeWindow() override { gOptions = saved_; }
    COptions saved_;
    ScopedScriptedMessages messages_;
};

// A fresh window holds "0" in all seven boxes. Boxes 0 to 3 sit on the Type 1 picture and boxes 4
// to 6 on the Type 2 picture.
TEST_F(OffsetConeWindow, OpensOnType1AndTheFirstRedrawStopsAtTheBaseDiameter) {
    auto w = Make();
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2220);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_FALSE(w->Multiple);
    EXPECT_EQ(w->PatternSelect, 0);
    EXPECT_FALSE(w->PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w->PatternSettings()->LapEnable, 7);
    EXPECT_FALSE(w->PatternSettings()->HalfPatternDisable);
    ASSERT_EQ(w->ParameterCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
    // Boxes 0 to 3 are parented to the first picture, so they are laid out and shown with Type 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), w->Picture1[0]);
    // Boxes 4 to 6, and Label1 below, sit on the second picture and belong to Type 2.
    for (int i = 4; i < 7; ++i) EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), w->Picture1[1]);
    EXPECT_EQ(w->txtParameter[3]->geometry(), QRect(TwipsToPixels(1200), TwipsToPixels(60), TwipsToPixels(500),
                                                    w->txtParameter[3]->height()));
    ASSERT_EQ(w->Picture1.size(), 2u);
    ASSERT_TRUE(w->pboxMore[0] && w->btnMore[0] && w->btnBack[0]);  // a second page without boxes
    EXPECT_FALSE(w->pboxMore[1]);
    ASSERT_TRUE(w->Label1);
    EXPECT_EQ(w->Label1->text().toStdString(), "90");
    EXPECT_EQ(w->Label1->parentWidget(), w->Picture1[1]);
    for (const ItemTypeSpec& t : frmOffsetCone::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    EXPECT_FALSE(w->ObjectDisplay().RotationAngle);
    ASSERT_TRUE(w->ObjectDisplay().RotationPoint && w->ObjectDisplay().MovePoint1 && w->ObjectDisplay().MovePoint2);

    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_FALSE(w->Item());
    // Only one prompt is recorded: checking stops at box 0, the first zero, and focus is left on
    // that box.
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(messages_->shown[0].title, "User Error");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

// No check brings another page forward: with Type 1's second page on show, a failing
// check leaves it there.
TEST_F(OffsetConeWindow, FailingChecksSwitchNoPage) {
    // Boxes 0 to 2 are valid, but the offset in box 3 is still 0. The check fails there while the
    // second page of Type 1 is on show.
    auto w = Make();
    Enter(*w, {{0, "100"}, {1, "50"}, {2, "40"}});
    w->btnMore_Click(0);
    ASSERT_TRUE(w->pboxMore[0]->isVisible());
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension cannot be equal to 0"});
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    // Focus moves to box 3 even though its picture stays hidden behind the page.
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);
    EXPECT_FALSE(w->ModelValid());
}

// Worked example with D 100, d 50, h 40 and offset 20. The top radius 25 is half the base radius
// 50, so the apex lies at twice the height (z 80). It is also at twice the offset (x 40).
TEST_F(OffsetConeWindow, Type1HandsTheApexFromTheOffsetAndDescribesTheItem) {
    auto w = Make();
    Enter(*w, {{0, "100"}, {1, "50"}, {2, "40"}, {3, "20"}});
    w->PatternSettings()->Thickness = 1.5;
    w->Comment1() = "job 7";
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    COffsetCone& cone = ConeOf(*w);
    EXPECT_EQ(cone.Dtype, 0);
    ASSERT_TRUE(cone.ApexPt);
    EXPECT_EQ(cone.ApexPt->x, 40);
    EXPECT_EQ(cone.ApexPt->y, 0);
    EXPECT_EQ(cone.ApexPt->z, 80);
    EXPECT_EQ(cone.BaseRad, 50);
    EXPECT_EQ(cone.CPHeight, 40);
    EXPECT_EQ(cone.segs, w->PatternSettings()->segs);
    // The description begins with the comment and a blank line and lists every dimension. It ends
    // with the pattern kind and the date.
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"job 7", "", "Base diameter = 100", "Top diameter = 50",
                                        "Cutting plane height = 40", "Offset = 20", "Thickness = 1.5",
                                        "Offset Cone  Full pattern  " + ShortDateText()}));
    ASSERT_TRUE(cone.ModelSurface());
    EXPECT_EQ(cone.ModelSurface()->List1->Count(), 2 * cone.segs + 1);
}

// btnPoint_Click(0) steps from Type 1 to Type 2. Box 3 belongs only to Type 1, yet text that is
// not a number still blocks the redraw.
TEST_F(OffsetConeWindow, Type2PutsTheApexAboveTheBaseEdgeWithThatGeneratorVertical) {
    auto w = Make();
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 2");
    Enter(*w, {{4, "100"}, {5, "50"}, {6, "40"}, {3, "not read"}});
    w->ViewList()->Add(CViewPoint());
    messages_->Clear();  // (the box already said so while it was typed)
    w->Redraw();
    // every box must hold a number, whichever type is shown
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    EXPECT_FALSE(w->ModelValid());

    w->SetParameterText(3, "0");
    w->PatternSettings()->HalfPattern = true;
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    COffsetCone& cone = ConeOf(*w);
    EXPECT_EQ(cone.Dtype, 1);
    // The apex x equals the base radius 50, so it stands over the base edge at x 50. The top seam
    // point also has x 50, so that generator is vertical.
    EXPECT_EQ(cone.ApexPt->x, 50);
    EXPECT_EQ(cone.ApexPt->z, 80);
    EXPECT_TRUE(cone.HalfPattern);
    const C3DPoint& top = cone.ModelSurface()->List1->Item(1);  // the seam at the join angle 0
    const C3DPoint& base = cone.ModelSurface()->List2->Item(1);
    EXPECT_EQ(base.x, 50);
    EXPECT_NEAR(top.x, 50, 1e-12);
    // Type 2 writes no Offset line. HalfPattern turns the footer into "Half pattern".
    EXPECT_EQ(testing::LabelLines(w->LabelList()),
              (std::vector<std::string>{"", "", "Base diameter = 100", "Top diameter = 50",
                                        "Cutting plane height = 40", "Thickness = 0",
                                        "Offset Cone  Half pattern  " + ShortDateText()}));
}

// Type 2 with D 100, d 50, h 0.01 and 12 segments: the apex lies just above the base
// circle; the model draws, the pattern view draws no pattern and says it cannot be worked out.
TEST_F(OffsetConeWindow, AnApexJustAboveTheBaseCircleDrawsTheModelButNoPattern) {
    // With h 0.01 the apex sits just above the base circle. View 0 draws the model, and view 9 is
    // the pattern view, which shows message 161 and draws almost nothing.
    auto w = Make();
    w->btnPoint_Click(0);
    Enter(*w, {{4, "100"}, {5, "50"}, {6, "0.01"}});
    w->PatternSettings()->segs = 12;
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid());
    EXPECT_TRUE(ConeOf(*w).ModelSurface());
    EXPECT_GT(DrawnPixels(*w), 200);

    messages_->Clear();
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    EXPECT_TRUE(w->ModelValid());
    EXPECT_FALSE(ConeOf(*w).PatternSurface());
    EXPECT_LT(DrawnPixels(*w), 50);

    // A good height draws the pattern; the degenerate one again keeps it, and says why
    // nothing is drawn.
    w->SetParameterText(6, "40");
    w->Redraw();
    const SurfPtr pattern = ConeOf(*w).PatternSurface();
    ASSERT_TRUE(pattern);
    // Going back to the degenerate height leaves the earlier pattern surface in place (the same
    // pointer) and shows message 161 again.
    w->SetParameterText(6, "0.01");
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    EXPECT_EQ(ConeOf(*w).PatternSurface(), pattern);
}

// RegisterItemWindows must run before the lookup. The factory returns a new widget, which is owned
// here by the unique_ptr.
TEST_F(OffsetConeWindow, CatalogueOpensTheWindow) {
    RegisterItemWindows();
    ASSERT_TRUE(HasItemWindow("frmOffsetCone"));
    std::unique_ptr<QWidget> w(FindItemWindowFactory("frmOffsetCone")());
    EXPECT_TRUE(dynamic_cast<frmOffsetCone*>(w.get()));
}

}  // namespace
}  // namespace tessaro::offset_cone_window_test
