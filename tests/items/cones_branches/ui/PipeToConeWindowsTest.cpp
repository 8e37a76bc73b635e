// The Pipe to Cone and Cyclone (Cone) windows, offscreen: how they open, the piece choice
// and its diagrams, the checks through the scripted message seam with their pages and
// focus, the item they drive, the half-pattern and no-piece messages, and the cyclone's
// hidden boxes.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/cones_branches/PipeToCone.h"
#include "items/cones_branches/ui/PipeToConeWindows.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::pipe_to_cone_windows_test {
namespace {

using testing::App;
using testing::Enter;

// Open<W> derives from the window under test and its using-declarations make three frmItem members
// public, so the tests can call the point and view handlers and read the label list directly.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

// Make builds the window for the given category and shows it at 1000 by 760 pixels, so the
// isVisible and geometry checks below see a laid-out window.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category, 1000, 760);
}

// Reads the "diagram" property of a picture page, which holds the resource path of the drawing it
// shows; if the property is unset, toString gives an empty string.
std::string DiagramOf(const QLabel* page) { return page->property("diagram").toString().toStdString(); }

// A full Type 1 entry set that passes every check: the check cases enter it first and then
// override single boxes, e.g. box 19 (the offset) or box 5 (the center distance, which must lie
// strictly between 100 and 300).
const std::vector<std::pair<int, const char*>> kType1 = {{0, "1000"}, {1, "500"}, {2, "200"}, {3, "400"},
                                                          {4, "600"},  {5, "200"}, {19, "0"}};
// The six cyclone boxes used by the worked example; box 4 (800) reaches the item negated as
// PipeLength -800.
const std::vector<std::pair<int, const char*>> kCyclone = {{0, "1000"}, {1, "250"}, {2, "200"},
                                                            {3, "1500"}, {4, "800"}, {5, "300"}};

class PipeToConeWindows : public testing::ItemWindowsTest {
protected:
    PipeToConeWindows() {
        // With one decimal, limits in the messages are rounded for display: an offset of 257
        // passes and 258 fails with "less than 257.1", so the true limit lies between 257 and
        // 257.1.
        gOptions.Decimals = 1;
    }
};

// Each window must start on type 0 with the first piece chosen, every box reading "0", and its own
// help id, box count, type count and lap setting.
TEST_F(PipeToConeWindows, OpenOnTheConeWithItsDiagramAndTheirOwnSettings) {
    struct Opening {
        const char* name;
        std::function<std::unique_ptr<frmItem>()> make;
        int help, boxes, types;
        std::int16_t laps;
        const char *first, *second, *coneDiagram;
    } cases[] = {
        {"Pipe to Cone", [] { return Make<frmPipeToCone>("Pipe to Cone"); }, 2190, 22, 3, 7, "Cone", "Pipe",
         ":/diagrams/pipe_to_cone_1_cone.svg"},
        {"Cyclone (Cone)", [] { return Make<frmCyclone2>("Cyclone (Cone)"); }, 2380, 13, 1, 2, "Trunk", "Branch",
         ":/diagrams/cyclone_cone_trunk.svg"},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the window opens so that the prompt counted below comes from this
        // window's Redraw alone.
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_TRUE(w->Multiple);
        EXPECT_EQ(w->PatternSelect, 1);
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
        ASSERT_EQ(w->DiagramPanelCount(), c.types);
        // Only the first diagram page is expected on show, and it holds the cone (or trunk)
        // drawing because the first piece is checked.
        EXPECT_TRUE(w->Picture1[0]->isVisible());
        EXPECT_EQ(DiagramOf(w->Picture1[0]), c.coneDiagram);
        const auto& s = *w->PatternSettings();
        EXPECT_TRUE(s.JoinAngleDisable);
        EXPECT_EQ(s.LapEnable, c.laps);
        // the piece choice in "Select Pattern", with the pattern-view button
        EXPECT_EQ(w->fraControls2->title().toStdString(), "Select Pattern");
        const auto& options = w->Options.at(OptionArray::optPatternSelect);
        ASSERT_EQ(options.size(), 2u);
        EXPECT_EQ(options[0]->text().toStdString(), c.first);
        EXPECT_EQ(options[1]->text().toStdString(), c.second);
        EXPECT_TRUE(options[0]->isChecked());
        for (QRadioButton* b : options) {
            EXPECT_EQ(b->parentWidget(), w->fraControls2);
            EXPECT_TRUE(b->isVisible());
            // Each piece option must sit inside the "Select Pattern" frame without overlapping the
            // pattern-view button, btnView[9].
            EXPECT_FALSE(b->geometry().intersects(w->btnView[9]->geometry()));
        }
        EXPECT_EQ(w->btnView[9]->parentWidget(), w->fraControls2);
        EXPECT_FALSE(w->fraControls2->geometry().intersects(w->btnPoint[0]->geometry()));
        EXPECT_FALSE(w->fraControls2->geometry().intersects(w->lblDtype->geometry()));

        // A default view is added before Redraw, as in every redraw test here, so that the drawing
        // and its checks run.
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        // With every box at 0 the only prompt is box 0's, and the focus lands on box 0, so
        // checking stops at the first failing box.
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
    }
}

// The piece options stand at the left of "Select Pattern", the lower one under the upper
// one, each 315 twips high and 2415 wide where that leaves the pattern-view button clear,
// else as wide as fits before it; "Text size: " has room for its whole text.
TEST_F(PipeToConeWindows, PieceOptionsAreAsWideAsThePatternButtonLeaves) {
    // The same layout rules hold for both windows, so each is built and measured in turn.
    const std::pair<const char*, std::function<std::unique_ptr<frmItem>()>> windows[] = {
        {"Pipe to Cone", [] { return Make<frmPipeToCone>("Pipe to Cone"); }},
        {"Cyclone (Cone)", [] { return Make<frmCyclone2>("Cyclone (Cone)"); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        auto w = make();
        const auto& options = w->Options.at(OptionArray::optPatternSelect);
        ASSERT_EQ(options.size(), 2u);
        const QRect button = w->btnView[9]->geometry();
        const QRect upper = options[0]->geometry();
        const QRect lower = options[1]->geometry();
        // The upper option's top-left corner is fixed at 120, 300 twips.
        EXPECT_EQ(upper.topLeft(), TwipsRect(120, 300, 0, 0).topLeft());
        EXPECT_EQ(lower.x(), upper.x());
        // The upper option runs from 300 to 300 + 315 = 615 twips, past 600, so the lower one
        // normally starts at the upper one's bottom edge; the max also accepts the 600-twip
        // position should pixel rounding place that lower.
        EXPECT_EQ(lower.y(), std::max(TwipsToPixels(600), upper.y() + upper.height()));
        for (const QRect& r : {upper, lower}) {
            EXPECT_EQ(r.height(), TwipsToPixels(315));
            // Each option is 2415 twips wide unless that would reach the button, in which case it
            // ends exactly at the button's left edge.
            EXPECT_EQ(r.width(), std::min(TwipsToPixels(2415), button.x() - r.x()));
            EXPECT_FALSE(r.intersects(button));
        }
        // The label's width must be at least its size hint, so "Text size: " is never clipped.
        EXPECT_GE(w->lblTextSize->width(), w->lblTextSize->sizeHint().width());
        EXPECT_FALSE(w->lblTextSize->geometry().intersects(w->txtTextSize->geometry()));
        EXPECT_GE(w->lblTextSize->y(), lower.y() + lower.height());
    }
}

// The diagram path is built from the type number (1 to 3) and the chosen piece (cone or pipe), and
// it changes whenever either one does.
TEST_F(PipeToConeWindows, TheDiagramFollowsThePieceAndTheType) {
    auto w = Make<frmPipeToCone>("Pipe to Cone");
    w->ViewList()->Add(CViewPoint());
    Enter(*w, kType1);
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    auto* item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    // Miscellaneous carries the chosen piece to the item: 1 for the cone, which is the default.
    EXPECT_EQ(item->Miscellaneous, 1);

    // a new window so that the types can still be stepped
    w = Make<frmPipeToCone>("Pipe to Cone");
    // Choosing the pipe sets PatternSelect to 2 and at once swaps the drawing on the page now
    // shown.
    w->Options.at(OptionArray::optPatternSelect)[1]->click();
    EXPECT_EQ(w->PatternSelect, 2);
    EXPECT_EQ(DiagramOf(w->Picture1[0]), ":/diagrams/pipe_to_cone_1_pipe.svg");
    // Stepping the type keeps the piece choice, so the Type 2 page opens on its pipe drawing.
    w->btnPoint_Click(0);
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_TRUE(w->Picture1[1]->isVisible());
    EXPECT_EQ(DiagramOf(w->Picture1[1]), ":/diagrams/pipe_to_cone_2_pipe.svg");
    w->Options.at(OptionArray::optPatternSelect)[0]->click();
    EXPECT_EQ(w->PatternSelect, 1);
    EXPECT_EQ(DiagramOf(w->Picture1[1]), ":/diagrams/pipe_to_cone_2_cone.svg");
    w->btnPoint_Click(0);
    EXPECT_EQ(DiagramOf(w->Picture1[2]), ":/diagrams/pipe_to_cone_3_cone.svg");
    // Pipe to Cone has three types, so at the third one the step button is disabled.
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());
    // the offset page of each type
    EXPECT_EQ(w->btnMore[2]->text().toStdString(), "Offset");
    // The "Offset" button swaps the diagram page for a second page holding box 21, and Back
    // restores the diagram.
    w->btnMore[2]->click();
    EXPECT_FALSE(w->Picture1[2]->isVisible());
    EXPECT_TRUE(w->pboxMore[2]->isVisible());
    EXPECT_TRUE(w->txtParameter[21]->isVisible());
    w->btnBack[2]->click();
    EXPECT_TRUE(w->Picture1[2]->isVisible());

    auto c = Make<frmCyclone2>("Cyclone (Cone)");
    c->Options.at(OptionArray::optPatternSelect)[1]->click();
    EXPECT_EQ(DiagramOf(c->Picture1[0]), ":/diagrams/cyclone_cone_branch.svg");
    // The cyclone has no second page, so its pboxMore entry is null.
    EXPECT_FALSE(c->pboxMore[0]);  // nothing leads to a second page
}

// Each check through the window: the message with its limit, the page brought forward
// and the focus in the box.
TEST_F(PipeToConeWindows, ChecksBringTheirPageForwardWithTheFocus) {
    // An empty message means the entries must pass; focus is then unused (-1). offsetPage tells
    // whether the failing box lies on the second page rather than the diagram page.
    struct Case {
        const char* name;
        std::int16_t type;
        std::vector<std::pair<int, const char*>> entries;
        std::string message;  // "" passes
        int focus;
        bool offsetPage;
    } cases[] = {
        {"offset 257 passes", 0, {{19, "257"}}, "", -1, false},
        {"offset 258", 0, {{19, "258"}}, "This dimension must be less than 257.1", 19, true},
        {"offset -258", 0, {{19, "-258"}}, "This dimension must be greater than -257.1", 19, true},
        {"center distance 100", 0, {{5, "100"}}, "This dimension must be greater than 100", 5, false},
        {"center distance 300", 0, {{5, "300"}}, "This dimension must be less than 300", 5, false},
        {"pipe length 0", 0, {{4, "0"}}, "This dimension cannot be equal to 0", 4, false},
        {"Type 2 offset past Ev", 1,
         {{6, "1000"}, {7, "500"}, {8, "100"}, {9, "400"}, {10, "500"}, {11, "350"}, {20, "283"}},
         "This dimension must be less than 282.8", 20, true},
        {"Type 2 center distance past R - p", 1,
         {{6, "1000"}, {7, "500"}, {8, "100"}, {9, "400"}, {10, "500"}, {11, "460"}},
         "This dimension must be less than 450", 11, false},
        {"Type 3 at 0 degrees, center distance at Cmin", 2,
         {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "400"}, {16, "300"}, {17, "100"}, {18, "0"}},
         "This dimension must be greater than 100", 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Make<frmPipeToCone>("Pipe to Cone");
        // The type is stepped before entering; kType1 is entered under every case so that the
        // case's own entries only override it.
        for (int i = 0; i < c.type; ++i) w->btnPoint_Click(0);
        Enter(*w, kType1);
        Enter(*w, c.entries);
        // the page that does not hold the box is on show
        if (c.offsetPage) {
            w->btnBack[c.type]->click();
        } else {
            w->btnMore[c.type]->click();
        }
        w->ViewList()->Add(CViewPoint());
        // Cleared after the setup clicks, so that only the messages from Redraw are counted.
        messages_->Clear();
        w->Redraw();
        if (c.message.empty()) {
            // On a pass no message may appear; Last() is printed only to show a stray one.
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
            EXPECT_TRUE(w->ModelValid());
            continue;
        }
        EXPECT_FALSE(w->ModelValid());
        // Exactly one message appears, titled "User Error": the first failing check stops the
        // reading.
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, c.message);
        EXPECT_EQ(messages_->shown[0].title, "User Error");
        // After the failure the page holding the box is visible and the other page is hidden.
        EXPECT_EQ(w->pboxMore[c.type]->isVisible(), c.offsetPage);
        EXPECT_EQ(w->Picture1[c.type]->isVisible(), !c.offsetPage);
        EXPECT_EQ(w->focusWidget(), w->txtParameter[static_cast<size_t>(c.focus)]);
    }
}

// With thickness 2 on the inside, only the chosen piece is compensated, by half the thickness. The
// pipe radius goes from 100 to 101. The cone base radius goes from 500 to 500 + 1 * cos(ConeAngle)
// = 500 + 0.848. ConeAngle stays the same for both pieces.
TEST_F(PipeToConeWindows, ThicknessCompensatesTheChosenPiece) {
    for (int piece : {0, 1}) {
        SCOPED_TRACE(piece);
        auto w = Make<frmPipeToCone>("Pipe to Cone");
        Enter(*w, kType1);
        w->PatternSettings()->Thickness = 2;
        w->PatternSettings()->InOutMean = 1;
        w->Options.at(OptionArray::optPatternSelect)[static_cast<size_t>(piece)]->click();
        // View 9 is the pattern view; it builds the pattern for the chosen piece.
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        auto* item = dynamic_cast<CPipeToCone*>(w->Item().get());
        ASSERT_TRUE(item);
        EXPECT_DOUBLE_EQ(item->ConeAngle, 0.5585993153435624);
        EXPECT_NEAR(item->BaseRad, piece == 0 ? 500.848 : 500, 1e-3);
        EXPECT_EQ(item->PipeRad, piece == 0 ? 100 : 101);
        EXPECT_EQ(item->Miscellaneous, piece + 1);
        ASSERT_TRUE(item->PatternSurfaceList());
        ASSERT_EQ(item->PatternSurfaceList()->Count(), 1);
        // the cone piece carries its hole, the pipe piece none
        const CRuleSurf& pattern = item->PatternSurfaceList()->Item(1);
        // List3 may be null, so it is tested before its count is read.
        EXPECT_EQ(pattern.List3 && pattern.List3->Count() > 0, piece == 0);
    }
}

// With the offset box at 50 and half pattern asked for, the window shows a message, clears the
// setting and still draws the full pattern.
TEST_F(PipeToConeWindows, HalfPatternAndNoPieceMessages) {
    auto w = Make<frmPipeToCone>("Pipe to Cone");
    Enter(*w, kType1);
    Enter(*w, {{19, "50"}});
    w->PatternSettings()->HalfPattern = true;
    w->btnView_Click(0);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    EXPECT_FALSE(w->PatternSettings()->HalfPattern);
    const auto lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8], "Offset = 50");
    EXPECT_EQ(lines[11].substr(0, 26), "Pipe to Cone  Full pattern");
    auto* item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Offset, -50);
    EXPECT_FALSE(item->Invert);

    // no piece chosen: the pattern view stops, a model view draws
    messages_->Clear();
    // PatternSelect 0 means no piece is chosen: the pattern view (9) refuses with a message and
    // leaves the model invalid, while a model view (4) needs no piece and draws silently.
    w->PatternSelect = 0;
    w->btnView_Click(9);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"A pattern must be selected"});
    messages_->Clear();
    w->btnView_Click(4);
    EXPECT_TRUE(w->ModelValid());
    EXPECT_TRUE(messages_->shown.empty());
}

// The cyclone drives the same item on type 0. Half pattern is refused as for Pipe to Cone. Box 4
// arrives negated as PipeLength. Invert is set, and the offset is derived (321.922), not typed.
TEST_F(PipeToConeWindows, TheCycloneExample) {
    auto w = Make<frmCyclone2>("Cyclone (Cone)");
    Enter(*w, kCyclone);
    w->PatternSettings()->HalfPattern = true;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    auto* item = dynamic_cast<CPipeToCone*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Dtype, 0);
    EXPECT_NEAR(item->Offset, 321.922, 1e-3);
    EXPECT_EQ(item->PipeLength, -800);
    EXPECT_TRUE(item->Invert);
    EXPECT_FALSE(item->HalfPattern);
    // the trunk piece: the cone's sector with its hole
    ASSERT_EQ(item->PatternSurfaceList()->Count(), 1);
    const CRuleSurf& pattern = item->PatternSurfaceList()->Item(1);
    // The first outline point's distance from the pattern origin is the radius the trunk's sector
    // reaches.
    EXPECT_NEAR(std::hypot(pattern.List2->Item(1).x, pattern.List2->Item(1).y), 2061.553, 1e-3);
    EXPECT_GT(pattern.List3->Count(), 0);
    const auto lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "Top diameter = 1000");
    EXPECT_EQ(lines[9].substr(0, 28), "Cyclone (Cone)  Full pattern");
}

// Boxes 6 to 12 of the cyclone lie on a panel that is never shown: checked for a number
// with the others and stored in the parameter file, read by nothing.
TEST_F(PipeToConeWindows, TheCyclonesHiddenBoxesAreValidatedAndStored) {
    // QTemporaryDir removes the directory and the saved file when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = (dir.path() + "/cyclone.Tsr").toStdString();
    {
        auto w = Make<frmCyclone2>("Cyclone (Cone)");
        ASSERT_TRUE(w->Picture2);
        // Picture2 exists but is never shown; the loop proves that boxes 6 to 12 are its children
        // and stay hidden.
        EXPECT_FALSE(w->Picture2->isVisible());
        for (int i = 6; i <= 12; ++i) {
            EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), w->Picture2) << i;
            EXPECT_FALSE(w->txtParameter[static_cast<size_t>(i)]->isVisible()) << i;
        }
        Enter(*w, kCyclone);
        // Text that is not a number in a hidden box still fails the whole Redraw with "Not a valid
        // number".
        w->SetParameterText(8, "abc");
        w->ViewList()->Add(CViewPoint());
        messages_->Clear();
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_EQ(messages_->Last(), "Not a valid number");
        w->SetParameterText(8, "12.5");
        w->SetParameterText(12, "7");
        messages_->Clear();
        w->Redraw();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        // The save happens inside the block, so the first window is destroyed before a fresh one
        // loads the file.
        w->SaveFile(file);
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    }
    auto w = Make<frmCyclone2>("Cyclone (Cone)");
    // Loading restores the hidden boxes exactly as typed and leaves the model valid, with no
    // Redraw called here.
    ASSERT_TRUE(w->LoadFile(file));
    EXPECT_EQ(w->ParameterText(8), "12.5");
    EXPECT_EQ(w->ParameterText(12), "7");
    EXPECT_EQ(w->ParameterText(0), "1000");
    EXPECT_TRUE(w->ModelValid());
}

TEST_F(PipeToConeWindows, BothWindowsAreInTheCatalogue) {
    // The registry is filled first; each factory, looked up by form name, returns a new widget
    // that the unique_ptr owns and that must derive from PipeToConeWindow.
    RegisterItemWindows();
    for (const char* name : {"frmPipeToCone", "frmCyclone2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<PipeToConeWindow*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro::pipe_to_cone_windows_test
