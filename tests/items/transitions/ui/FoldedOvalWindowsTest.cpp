// The Rectangle to Rectangle (folded) and Oval to Oval windows, offscreen: how they open,
// the first reading that creates the item, a failed reading that leaves the comment lines
// and the item as they were, the half pattern switched off once, a box of the other type
// that stops every redraw, and a parameter file that restores every box.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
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
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"

namespace tessaro::folded_oval_windows_test {
namespace {

using testing::App;
using testing::Enter;

// The using-declaration makes the window's btnPoint_Click public, so tests can call it to switch
// to Type 2.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
};

// Builds and shows the window for the given category through ShowItemWindow.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

// A dynamic_cast to a reference throws std::bad_cast if the item is not a CTransition.
CTransition& ItemOf(frmItem& w) { return dynamic_cast<CTransition&>(*w.Item()); }

class FoldedOvalWindows : public testing::ItemWindowsTest {};

// help is the expected help context id, boxes the number of parameter boxes, and spec the window's
// layout for its two types.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<frmItem>()> make;
    int help;
    int boxes;
    ItemWindowSpec spec;
};

std::vector<WindowCase> Windows() {
    return {
        {"Rectangle to Rectangle (folded)", [] { return Make<frmRectToRectRad>("Rectangle to Rectangle (folded)"); },
         2390, 16, frmRectToRectRad::Spec()},
        {"Oval to Oval", [] { return Make<frmOvalToOval>("Oval to Oval"); }, 2400, 12, frmOvalToOval::Spec()},
    };
}

// Both windows open on Type 1 with every box at "0", except the folded window's box 2, which opens
// at "00". With those texts the first redraw stops at box 0, creates no item and leaves the main
// picture in front.
TEST_F(FoldedOvalWindows, OpenOnType1AndTheFirstRedrawStopsAtTheFirstBox) {
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.name);
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->Multiple);
        EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
        EXPECT_EQ(w->PatternSettings()->LapEnable, 7);
        EXPECT_FALSE(w->PatternSettings()->MaterialDisable);
        EXPECT_FALSE(w->PatternSettings()->HalfPatternDisable);
        EXPECT_EQ(w->ObjectDisplay().RotationAngle, 0);
        EXPECT_TRUE(w->Options.empty());
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i)
            EXPECT_EQ(w->ParameterText(i), c.boxes == 16 && i == 2 ? "00" : "0") << i;
        ASSERT_EQ(c.spec.types.size(), 2u);
        for (size_t t = 0; t < 2; ++t) {
            EXPECT_TRUE(QFile::exists(QString::fromStdString(c.spec.types[t].diagram))) << c.spec.types[t].diagram;
            EXPECT_TRUE(QFile::exists(QString::fromStdString(c.spec.types[t].moreDiagram)));
            ASSERT_TRUE(w->pboxMore[t]);
        }
        // the height boxes sit on the More pages, every other box on its type's diagram
        for (int i = 0; i < c.boxes; ++i) {
            const ItemBoxSpec& b = c.spec.boxes[static_cast<size_t>(i)];
            // The height boxes are 3 and 9 in the 16-box folded window, and 10 and 11 in the
            // 12-box oval window.
            const bool height = c.boxes == 16 ? (i == 3 || i == 9) : (i == 10 || i == 11);
            EXPECT_EQ(b.onMorePage, height) << i;
        }

        // Each test adds a view point before its first Redraw.
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
        EXPECT_TRUE(w->Picture1[0]->isVisible());
    }
}

// The first reading that passes creates the item; a later failing one leaves only the
// comment lines and the item as it was.
TEST_F(FoldedOvalWindows, TheItemComesWithTheFirstGoodReadingAndKeepsItOnAFailure) {
    auto w = Make<frmRectToRectRad>("Rectangle to Rectangle (folded)");
    w->Comment1() = "Job 7";
    w->ViewList()->Add(CViewPoint());
    // Box 13 becomes TopRad1 and box 10 BaseRad2, as the item values below show; box 3, the
    // height, is left at 0.
    Enter(*w, {{0, "300"}, {1, "200"}, {4, "500"}, {2, "400"}, {13, "20"}, {10, "30"}});
    w->Redraw();  // height still 0
    // The reading stops at the height in box 3: its More page comes forward, the main picture
    // hides and the focus moves to box 3.
    EXPECT_EQ(messages_->Last(), "This dimension cannot be equal to 0");
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[3]);
    EXPECT_FALSE(w->Item());

    w->SetParameterText(3, "250");
    // A join angle of 90 is set here, yet the seam checked below does not follow it.
    w->PatternSettings()->JoinAngle = 90;
    messages_->Clear();
    w->Redraw();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    CTransition& t = ItemOf(*w);
    EXPECT_EQ(t.TopLengthX, 300);
    EXPECT_EQ(t.TopRad1, 20);
    EXPECT_EQ(t.BaseRad2, 30);
    EXPECT_EQ(t.Height, 250);
    // The item's segs follow the pattern settings.
    EXPECT_EQ(t.segs, w->PatternSettings()->segs);
    const auto lines = testing::LabelLines(w->LabelList());
    // 13 lines: the comment, a blank line, then the description lines. The last is the closing
    // line, whose first 47 characters are the category followed by "  Full pattern  ".
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Job 7");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[9], "Top Radius = 20");
    EXPECT_EQ(lines[11], "Thickness = 0");
    EXPECT_EQ(lines[12].substr(0, 47), "Rectangle to Rectangle (folded)  Full pattern  ");
    // the seam stays on the +X side whatever the settings' join angle
    EXPECT_EQ(t.ModelSurface()->List2->Item(1).x, 250);
    // Once the item exists, the type button is disabled.
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());

    // A top radius of 100.5 exceeds half the shorter top length, 200 / 2 = 100, so the reading
    // stops and the height of 999 never reaches the item.
    w->SetParameterText(13, "100.5");
    w->SetParameterText(3, "999");
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be equal to or less than 100"});
    EXPECT_FALSE(w->ModelValid());
    // A failed reading trims the label list back to the comment lines and keeps the same item
    // object with its earlier values.
    EXPECT_EQ(testing::LabelLines(w->LabelList()), (std::vector<std::string>{"Job 7", ""}));
    EXPECT_EQ(&ItemOf(*w), &t);
    EXPECT_EQ(t.Height, 250);
    EXPECT_EQ(t.TopRad1, 20);
}

// Type 2 with an Offset Y and the half pattern asked for: message 19 once, the setting
// off for good, a full pattern; the oval hands the offset as typed, the folded item
// negated.
TEST_F(FoldedOvalWindows, OffsetYSwitchesTheHalfPatternOffOnce) {
    // Each window is switched to Type 2 through btnPoint_Click(0) and given an Offset X of 15 and
    // an Offset Y of 10.
    for (bool oval : {false, true}) {
        SCOPED_TRACE(oval ? "oval" : "folded");
        std::unique_ptr<frmItem> w;
        if (oval) {
            auto o = Make<frmOvalToOval>("Oval to Oval");
            o->btnPoint_Click(0);
            Enter(*o, {{4, "600"}, {5, "300"}, {6, "300"}, {7, "120"}, {8, "15"}, {9, "10"}, {11, "400"}});
            w = std::move(o);
        } else {
            auto f = Make<frmRectToRectRad>("Rectangle to Rectangle (folded)");
            f->btnPoint_Click(0);
            Enter(*f, {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {12, "15"}, {14, "10"}, {9, "250"},
                          {15, "20"}, {11, "30"}});
            w = std::move(f);
        }
        ASSERT_EQ(w->Dtype(), 1);
        w->PatternSettings()->HalfPattern = true;
        w->ViewList()->Add(CViewPoint());
        messages_->Clear();
        w->Redraw();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        // One message with no icon; the flag is then cleared in the pattern settings and on the
        // item.
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
        EXPECT_FALSE(w->PatternSettings()->HalfPattern);
        CTransition& t = ItemOf(*w);
        EXPECT_FALSE(t.HalfPattern);
        EXPECT_EQ(t.TopOffsetX, 15);
        // The oval hands Offset Y as typed, while the folded item negates it.
        EXPECT_EQ(t.TopOffsetY, oval ? 10 : -10);
        EXPECT_EQ(t.Dtype, 1);
        // This holds only when List1 has 2 more entries than some multiple of 4.
        const int perArc = (t.ModelSurface()->List1->Count() - 2) / 4;
        EXPECT_EQ(t.ModelSurface()->List1->Count(), 4 * perArc + 2);
        EXPECT_NE(testing::LabelLines(w->LabelList()).back().find("  Full pattern  "), std::string::npos);

        // A second redraw shows no message, because the flag now stays off.
        messages_->Clear();
        w->Redraw();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_FALSE(w->PatternSettings()->HalfPattern);
    }
}

// A box of the other type that holds no number stops every redraw.
TEST_F(FoldedOvalWindows, ABoxOfTheOtherTypeWithoutANumberStopsTheRedraw) {
    // BaseRad1 150 and TopRad2 60 come out as half of the typed 300 and 120.
    auto w = Make<frmOvalToOval>("Oval to Oval");
    Enter(*w, {{0, "600"}, {1, "300"}, {2, "300"}, {3, "120"}, {10, "400"}});
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    CTransition& t = ItemOf(*w);
    EXPECT_EQ(t.BaseRad1, 150);
    EXPECT_EQ(t.TopRad2, 60);

    // Box 9 belongs to Type 2, yet its "-" stops this Type 1 redraw with "Not a valid number". The
    // new height of 500 never reaches the item, which keeps 400.
    w->SetParameterText(9, "-");
    w->SetParameterText(10, "500");
    messages_->Clear();
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(t.Height, 400);
}

// Save and load: every box comes back, the folded window's "00" too, and the item is
// drawn from them.
TEST_F(FoldedOvalWindows, AParameterFileRestoresEveryBox) {
    // Each window is saved after a good redraw and loaded into a fresh window. Every box text must
    // come back unchanged, including "300.0" and boxes of the other type.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        std::function<std::unique_ptr<frmItem>()> make;
        std::vector<std::pair<int, const char*>> boxes;
        double height;
    } cases[] = {
        {"folded", [] { return Make<frmRectToRectRad>("Rectangle to Rectangle (folded)"); },
         {{0, "300"}, {1, "200"}, {4, "500"}, {3, "250"}, {13, "20"}, {10, "0"}, {6, "7"}, {14, "-3"}}, 250},
        {"oval", [] { return Make<frmOvalToOval>("Oval to Oval"); },
         {{0, "600"}, {1, "300"}, {2, "300.0"}, {3, "120"}, {10, "-400"}, {8, "5"}, {9, "6"}}, -400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir.path() + "/" + c.name + ".Tsr").toStdString();
        auto a = c.make();
        Enter(*a, c.boxes);
        if (std::string(c.name) == "folded") {
            // box 2 keeps its "00" until the base length Y is typed: refused, then typed
            a->ViewList()->Add(CViewPoint());
            a->Redraw();
            EXPECT_EQ(a->focusWidget(), a->txtParameter[2]);
            a->SaveFile(path);  // nothing drawn yet: refused
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
            a->SetParameterText(2, "400");
        } else {
            a->ViewList()->Add(CViewPoint());
        }
        messages_->Clear();
        a->Redraw();
        ASSERT_TRUE(a->ModelValid()) << messages_->Last();
        a->SaveFile(path);

        auto b = c.make();
        messages_->Clear();
        // Loading shows no message and draws the item, keeping the negative oval height of -400.
        ASSERT_TRUE(b->LoadFile(path));
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        for (int i = 0; i < a->ParameterCount(); ++i) EXPECT_EQ(b->ParameterText(i), a->ParameterText(i)) << i;
        ASSERT_TRUE(b->ModelValid());
        EXPECT_EQ(ItemOf(*b).Height, c.height);
    }
}

// A file saved before box 2 was ever typed into keeps its "00".
TEST_F(FoldedOvalWindows, TheFoldedWindowsOpeningTextOfBox2RoundTrips) {
    // Type 2 passes while box 2 of Type 1 still reads "00". Box 2 of the second window is set to
    // "5" first, so the load must overwrite it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/t2.Tsr").toStdString();
    auto a = Make<frmRectToRectRad>("Rectangle to Rectangle (folded)");
    a->btnPoint_Click(0);
    Enter(*a, {{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {9, "250"}, {15, "20"}, {11, "30"}});
    a->ViewList()->Add(CViewPoint());
    a->Redraw();
    ASSERT_TRUE(a->ModelValid()) << messages_->Last();
    ASSERT_EQ(a->ParameterText(2), "00");
    a->SaveFile(path);

    auto b = Make<frmRectToRectRad>("Rectangle to Rectangle (folded)");
    b->SetParameterText(2, "5");
    ASSERT_TRUE(b->LoadFile(path));
    EXPECT_EQ(b->Dtype(), 1);
    EXPECT_EQ(b->ParameterText(2), "00");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(b->ParameterText(i), a->ParameterText(i)) << i;
    EXPECT_TRUE(b->ModelValid());
}

TEST_F(FoldedOvalWindows, TheCatalogueOpensBoth) {
    // Registration makes both windows findable by class name, and each factory must build a
    // frmTransitionItem.
    RegisterTransitionWindows();
    for (const char* name : {"frmRectToRectRad", "frmOvalToOval"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<frmTransitionItem*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro::folded_oval_windows_test
