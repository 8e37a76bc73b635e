// The three transition windows, offscreen: how they open, the pages a failing check brings
// forward, the axis groups (with neither button chosen), the half pattern switched off for
// good, the diagonals following the corner radius, what the item receives and keeps, and
// a parameter file that carries the boxes and both axis groups.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"
#include "items/transitions/Transition.h"
#include "items/transitions/ui/TransitionWindows.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro::transition_windows_test {
namespace {

using testing::App;
using testing::Enter;

// Derives from the window class only to make frmItem's btnPoint_Click and btnView_Click callable
// from the tests. A using-declaration inside a struct is public, so the two handlers become public
// here without changing the window class.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
};

// Builds an Open<W> through testing::ShowItemWindow for the given category. Each test therefore
// works on a window of the real class that also has the two click handlers reachable. The returned
// unique_ptr owns the window.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

// Dereferences Item(), so it is called only where an item is expected to exist. A dynamic_cast to
// a reference throws std::bad_cast, rather than yielding null, if the item is not a CTransition.
CTransition& ItemOf(frmItem& w) { return dynamic_cast<CTransition&>(*w.Item()); }

// The tests read messages_ from the base fixture to see every prompt a window has shown.
class TransitionWindows : public testing::ItemWindowsTest {};

// Each case pairs a window with the help context id it must report, its number of parameter boxes,
// whether it offers diagonals at start, and its spec.
TEST_F(TransitionWindows, OpenOnType1WithBothAxesAboutYAndTheFirstRedrawStops) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<frmItem>()> make;
        int help;
        int boxes;
        bool diagonals;
        ItemWindowSpec spec;
    } cases[] = {
        {"Rectangle to Round", [] { return Make<frmRectRound1>("Rectangle to Round"); }, 2330, 12, false,
         frmRectRound1::Spec()},
        {"Rectangle (Radius) to Round", [] { return Make<frmRectRound2>("Rectangle (Radius) to Round"); }, 2180, 14,
         true, frmRectRound2::Spec()},
        {"Rectangle to Ellipse", [] { return Make<frmRectEllipse>("Rectangle to Ellipse"); }, 2300, 16, true,
         frmRectEllipse::Spec()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing before each window is made means the single-prompt check further down sees only
        // this window's messages.
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_EQ(w->DiagonalsAvailable, c.diagonals);
        EXPECT_FALSE(w->Multiple);
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        // Every parameter box starts as the text "0", which is why the first redraw fails on box
        // 0.
        for (int i = 0; i < c.boxes; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
        // In both angle groups the X button comes first and the Y button second, Y starts chosen,
        // and the X button sits on the second More page, pboxMore[1].
        for (OptionArray a : {OptionArray::optTopAngle, OptionArray::optBaseAngle}) {
            ASSERT_EQ(w->OptionCount(a), 2);
            EXPECT_FALSE(w->OptionChosen(a, 0));
            EXPECT_TRUE(w->OptionChosen(a, 1));
            EXPECT_EQ(w->Options[a][0]->text().toStdString(), "Angle about X-axis");
            EXPECT_EQ(w->Options[a][1]->text().toStdString(), "Angle about Y-axis");
            EXPECT_EQ(w->Options[a][0]->parentWidget(), w->pboxMore[1]);
        }
        EXPECT_FALSE(w->HasOptionArray(OptionArray::optPatternSelect));
        EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
        EXPECT_EQ(w->PatternSettings()->LapEnable, 2);
        EXPECT_TRUE(w->pboxMore[0] && w->pboxMore[1]);
        // Every spec carries two types, and both the diagram file and the More diagram file of
        // each type must exist on disk.
        ASSERT_EQ(c.spec.types.size(), 2u);
        for (const ItemTypeSpec& t : c.spec.types) {
            EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
            EXPECT_TRUE(QFile::exists(QString::fromStdString(t.moreDiagram))) << t.moreDiagram;
        }

        w->ViewList()->Add(CViewPoint());
        // With all boxes at 0 the check stops at box 0. The result is exactly one prompt, no model
        // and no item, focus on txtParameter[0], and the diagram page Picture1[0] still on show.
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
        EXPECT_TRUE(w->Picture1[0]->isVisible());
    }
}

// A failing check on the other page than the one on show brings its page forward.
TEST_F(TransitionWindows, FailingChecksBringTheirPageForward) {
    // Boxes 0 to 2 pass, but box 3 is still 0 and it lives on the More page. The failing check
    // therefore shows pboxMore[0], hides Picture1[0] and focuses txtParameter[3].
    auto w = Make<frmRectRound1>("Rectangle to Round");
    w->ViewList()->Add(CViewPoint());
    Enter(*w, {{0, "50"}, {1, "100"}, {2, "60"}});
    w->Redraw();
    EXPECT_EQ(messages_->Last(), "This dimension cannot be equal to 0");
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);

    // from the More page back to the diagram for a length below the thickness
    w->SetParameterText(3, "40");
    // Box 3 now passes at 40. Box 1 at 1 with a thickness of 2 fails instead, and box 1 is on the
    // diagram page, so the pages swap back.
    w->SetParameterText(1, "1");
    w->PatternSettings()->Thickness = 2;
    w->Redraw();
    EXPECT_EQ(messages_->Last(), "This dimension must be increased to allow for material thickness");
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    EXPECT_FALSE(w->pboxMore[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[1]);
}

// A parameter file can leave an axis group with neither button chosen: an angle other
// than 0 is then refused with message 23 and nothing is drawn; an angle of 0 draws.
TEST_F(TransitionWindows, AnAngleWithoutAnAxisIsRefused) {
    auto w = Make<frmRectEllipse>("Rectangle to Ellipse");
    // Switches the window to Type 1 (Dtype becomes 1), whose boxes are the ones entered next.
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    Enter(*w, {{4, "400"}, {13, "200"}, {5, "600"}, {6, "500"}, {11, "50"}, {9, "300"}, {14, "10"}});
    // Unchecking the Y button of the top group leaves it with neither button chosen, as the two
    // checks below confirm. Box 14 holds 10, the non-zero angle that is then refused.
    w->ChooseOption(OptionArray::optTopAngle, 1, false);
    EXPECT_FALSE(w->OptionChosen(OptionArray::optTopAngle, 0));
    EXPECT_FALSE(w->OptionChosen(OptionArray::optTopAngle, 1));
    w->ViewList()->Add(CViewPoint());
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"X or Y axis of rotation must be selected"});
    // The refusal is shown with MsgIcon::None, not as a critical message.
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_FALSE(w->Item());

    // With the angle at 0 the missing axis no longer matters. The redraw shows nothing, and both
    // top tilts come out as 0.
    w->SetParameterText(14, "0");
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(ItemOf(*w).TopTiltX, 0);
    EXPECT_EQ(ItemOf(*w).TopTiltY, 0);
}

// The half pattern is switched off with message 19 and stays off.
TEST_F(TransitionWindows, HalfPatternSwitchedOffStaysOff) {
    auto w = Make<frmRectRound2>("Rectangle (Radius) to Round");
    w->btnPoint_Click(0);
    Enter(*w, {{4, "400"}, {5, "600"}, {6, "500"}, {11, "50"}, {9, "300"}, {8, "5"}});
    // The half pattern is forced on before the redraw so that the window has to switch it off. It
    // does so with one prompt, and the model is still built.
    w->PatternSettings()->HalfPattern = true;
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    ASSERT_TRUE(w->ModelValid());
    EXPECT_FALSE(w->PatternSettings()->HalfPattern);
    EXPECT_FALSE(ItemOf(*w).HalfPattern);
    // The last label line records the resulting full pattern.
    EXPECT_EQ(testing::LabelLines(w->LabelList()).back().substr(0, 41), "Rectangle (Radius) to Round  Full pattern");
    // Expects 54 points in List1, written as 4 * 13 + 2.
    EXPECT_EQ(ItemOf(*w).ModelSurface()->List1->Count(), 4 * 13 + 2);

    // A second redraw shows no prompt, yet the half pattern stays off. It is not restored.
    w->SetParameterText(8, "0");
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_FALSE(w->PatternSettings()->HalfPattern);
}

// A sharp base (corner radius 0) offers no diagonals and drops a request for them; a
// rounded base offers them again, but the dropped request stays dropped.
TEST_F(TransitionWindows, DiagonalsFollowTheCornerRadius) {
    // Runs the same sequence on the radius window and the ellipse window. The boxes entered leave
    // box 10, the corner radius, at 0.
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window);
        std::unique_ptr<frmItem> w;
        if (window == 0) {
            w = Make<frmRectRound2>("Rectangle (Radius) to Round");
            Enter(*w, {{0, "400"}, {1, "600"}, {2, "500"}, {3, "300"}});
        } else {
            w = Make<frmRectEllipse>("Rectangle to Ellipse");
            Enter(*w, {{0, "400"}, {12, "200"}, {1, "600"}, {2, "500"}, {3, "300"}});
        }
        // A request made while diagonals are unavailable is dropped by the redraw:
        // DiagonalsRequested goes back to false.
        w->ObjectDisplay().DiagonalsRequested = true;
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_FALSE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->ObjectDisplay().DiagonalsRequested);

        // A corner radius of 50 makes diagonals available again, but the earlier request is not
        // revived.
        w->SetParameterText(10, "50");
        w->Redraw();
        ASSERT_TRUE(w->ModelValid());
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->ObjectDisplay().DiagonalsRequested);
    }
    // the rectangle to round never offers them
    auto w = Make<frmRectRound1>("Rectangle to Round");
    // Here DiagonalsAvailable stays false, yet the request survives the redraw as true.
    Enter(*w, {{0, "50"}, {1, "100"}, {2, "60"}, {3, "40"}});
    w->ObjectDisplay().DiagonalsRequested = true;
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_FALSE(w->DiagonalsAvailable);
    EXPECT_TRUE(w->ObjectDisplay().DiagonalsRequested);
}

// The Type 1 example of the radius window: what the item gets, the label lines, and that a
// later failing redraw leaves the item as it was.
TEST_F(TransitionWindows, TheItemGetsTheReadingAndKeepsItOnAFailure) {
    auto w = Make<frmRectRound2>("Rectangle (Radius) to Round");
    // The comment text becomes the first label line, checked below.
    w->Comment1() = "Job 12";
    Enter(*w, {{0, "400"}, {1, "600"}, {2, "500"}, {10, "50"}, {3, "300"}});
    // Thickness 2 with InOutMean 1 turns the entered sizes 400, 600 and 500 into 402, 602 and 502
    // on the item. The radii follow: the round top gets 201, half of 402, and the entered corner
    // radius 50 becomes 51. Height stays at 300.
    w->PatternSettings()->Thickness = 2;
    w->PatternSettings()->InOutMean = 1;
    w->PatternSettings()->JoinAngle = 45;
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    CTransition& t = ItemOf(*w);
    EXPECT_EQ(t.TopLengthX, 402);
    EXPECT_EQ(t.TopLengthY, 402);
    EXPECT_EQ(t.TopRad1, 201);
    EXPECT_EQ(t.TopRad2, 201);
    EXPECT_EQ(t.BaseLengthX, 602);
    EXPECT_EQ(t.BaseLengthY, 502);
    EXPECT_EQ(t.BaseRad1, 51);
    EXPECT_EQ(t.BaseRad2, 51);
    EXPECT_EQ(t.Height, 300);
    EXPECT_EQ(t.TopOffsetX, 0);
    EXPECT_EQ(t.TopOffsetY, 0);
    EXPECT_EQ(t.Dtype, 0);
    EXPECT_EQ(t.segs, w->PatternSettings()->segs);
    const auto lines = testing::LabelLines(w->LabelList());
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Job 12");
    EXPECT_EQ(lines[2], "Diameter = 400");
    EXPECT_EQ(lines[8], "Radius = 50");
    EXPECT_EQ(lines[9], "Thickness = 2");
    // After this successful redraw btnPoint[0] is disabled.
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());

    // A height of 0 makes the next redraw fail. The item keeps the same object and the values of
    // the last good redraw, even though box 0 was changed to 100.
    w->SetParameterText(3, "0");
    w->SetParameterText(0, "100");
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(&ItemOf(*w), &t);
    EXPECT_EQ(t.Height, 300);
    EXPECT_EQ(t.TopRad1, 201);
}

// Save and load: the boxes and both axis groups, with one group left with neither
// button chosen, come back as they were.
TEST_F(TransitionWindows, ParameterFileCarriesBoxesAndAxisGroups) {
    // QTemporaryDir removes the directory and the saved file when it goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/rr.Tsr").toStdString();
    auto a = Make<frmRectRound1>("Rectangle to Round");
    a->btnPoint_Click(0);
    // The Type 1 boxes include 12.5 in box 11. Choosing X for the base group turns that into
    // BaseTiltX = DegToRad(12.5).
    Enter(*a, {{4, "50"}, {5, "100"}, {6, "60"}, {7, "3"}, {8, "4"}, {9, "40"}, {11, "12.5"}});
    a->ChooseOption(OptionArray::optBaseAngle, 0, true);
    // The top group is left with neither button chosen. This is allowed here because box 10 is
    // still 0.
    a->ChooseOption(OptionArray::optTopAngle, 1, false);
    a->ViewList()->Add(CViewPoint());
    a->Redraw();
    ASSERT_TRUE(a->ModelValid()) << messages_->Last();
    EXPECT_DOUBLE_EQ(ItemOf(*a).BaseTiltX, DegToRad(12.5));
    a->SaveFile(path);

    auto b = Make<frmRectRound1>("Rectangle to Round");
    messages_->Clear();
    // LoadFile must show no message and must leave a valid model. It also restores Dtype, all
    // twelve boxes and both groups exactly, including the group with no choice.
    ASSERT_TRUE(b->LoadFile(path));
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(b->Dtype(), 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(b->ParameterText(i), a->ParameterText(i)) << i;
    EXPECT_FALSE(b->OptionChosen(OptionArray::optTopAngle, 0));
    EXPECT_FALSE(b->OptionChosen(OptionArray::optTopAngle, 1));
    EXPECT_TRUE(b->OptionChosen(OptionArray::optBaseAngle, 0));
    EXPECT_FALSE(b->OptionChosen(OptionArray::optBaseAngle, 1));
    ASSERT_TRUE(b->ModelValid());
    EXPECT_DOUBLE_EQ(ItemOf(*b).BaseTiltX, DegToRad(12.5));
    EXPECT_EQ(ItemOf(*b).TopOffsetY, -4);

    // the same file with a top angle: the group without a choice is reported
    a->SetParameterText(10, "5");
    // With box 10 at 5 the missing top axis is reported. Messages_->Last() shows the report comes
    // while saving, and the file is still written, since c loads it below.
    a->SaveFile(path);
    EXPECT_EQ(messages_->Last(), "X or Y axis of rotation must be selected");
    auto c = Make<frmRectRound1>("Rectangle to Round");
    messages_->Clear();
    c->LoadFile(path);
    ASSERT_FALSE(messages_->shown.empty());
    EXPECT_EQ(messages_->shown[0].prompt, "X or Y axis of rotation must be selected");  // then zooming finds nothing
    EXPECT_FALSE(c->ModelValid());
    // Loading the file repeats the report first. It builds no model but keeps box 10 at "5".
    EXPECT_EQ(c->ParameterText(10), "5");
}

TEST_F(TransitionWindows, CatalogueKnowsTheThreeWindows) {
    // Registration must run before the lookups. Each factory result is owned by the unique_ptr and
    // must be a frmTransitionItem.
    RegisterTransitionWindows();
    for (const char* name : {"frmRectRound1", "frmRectRound2", "frmRectEllipse"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<frmTransitionItem*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro::transition_windows_test
