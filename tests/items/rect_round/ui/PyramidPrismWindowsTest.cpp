// The pyramid and prism windows, offscreen: how they open, what a first redraw
// reports, the item they drive, the side count and the seam across redraws and a
// parameter file.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/rect_round/Prism.h"
#include "items/rect_round/Pyramid.h"
#include "items/rect_round/ui/PyramidPrismWindows.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::pyramid_prism_windows_test {
namespace {

using testing::App;

// Open<W> derives from the window type and uses using-declarations to make frmItem's
// btnPoint_Click, btnView_Click and m_LabelList public, so the tests can click and read them
// directly. This only compiles when W derives from frmItem.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

// Builds and shows an Open<W>, not a bare W, so the caller gets the opened members. The category
// string is forwarded to ShowItemWindow, and the returned unique_ptr owns the window.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}


// Entries are keyed by box index, so the std::map sets the boxes in ascending index order and each
// box at most once.
void Enter(frmItem& w, const std::map<int, std::string>& entries) {
    for (const auto& [i, t] : entries) w.SetParameterText(i, t);
}

// All setup, including the scripted messages_, comes from ItemWindowsTest.
class PyramidPrismWindows : public testing::ItemWindowsTest {};

TEST_F(PyramidPrismWindows, OpenOnType1WithZeroBoxesAndTheFirstRedrawStops) {
    // Holds the expectations for one category: help context id, box count, the index of the box
    // whose check fails first on all-zero input, and that check's prompt.
    struct Opening {
        const char* name;
        std::function<std::unique_ptr<frmItem>()> make;
        int help, boxes, failingBox;
        std::string message;
    } cases[] = {
        {"Pyramid", [] { return Make<frmPyramid>("Pyramid"); }, 2260, 16, 0, "This dimension must be greater than 0"},
        {"Prism", [] { return Make<frmPrism>("Prism"); }, 2310, 17, 2,
         "This dimension must be equal to or greater than 3"},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that Prompts() holds only what this window's redraw reported.
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_FALSE(w->Multiple);
        EXPECT_EQ(w->PatternSelect, 0);
        EXPECT_EQ(w->Picture1.size(), 4u);
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
        const auto& s = *w->PatternSettings();
        EXPECT_FALSE(s.JoinAngleDisable);
        EXPECT_EQ(s.LapEnable, 7);
        EXPECT_TRUE(s.HalfPatternDisable);
        EXPECT_TRUE(w->btnPoint[0]->isEnabled());
        EXPECT_FALSE(w->btnPoint[1]->isEnabled());

        // A redraw needs a view point in the list. With every box still "0", the check stops at
        // box 0 for the pyramid and at box 2 for the prism.
        w->ViewList()->Add(CViewPoint());
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        // Exactly one prompt is expected, because the redraw stops at the first failing check
        // instead of reporting every box.
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[static_cast<size_t>(c.failingBox)]);
        EXPECT_TRUE(w->Picture1[0]->isVisible());  // no page switch
    }
}

TEST_F(PyramidPrismWindows, DrawnPyramidFrustum) {
    auto w = Make<frmPyramid>("Pyramid");
    // Each click advances the type by one, so three clicks go from 0 to 3, whose boxes are 12 to
    // 15.
    for (int i = 0; i < 3; ++i) w->btnPoint_Click(0);
    EXPECT_EQ(w->Dtype(), 3);
    // The side count is typed as "06". The label quotes it as typed ("Number of sides = 06"),
    // while the item reads 6. A base diameter of 100 becomes BaseRad 50.
    Enter(*w, {{12, "100"}, {13, "50"}, {14, "40"}, {15, "06"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty());
    auto* p = dynamic_cast<CPyramid*>(w->Item().get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Dtype, 3);
    EXPECT_EQ(p->BaseRad, 50);
    EXPECT_EQ(p->ApexHeight, 80);
    EXPECT_EQ(p->CPHeight, 40);
    EXPECT_EQ(p->CPAngle, 0);
    EXPECT_EQ(p->NoOfSides, 6);
    EXPECT_EQ(w->NoOfSides, 6);
    ASSERT_TRUE(p->PatternSurface());
    EXPECT_EQ(p->PatternSurface()->List1->Count(), 7);
    const auto lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Base diameter = 100");
    EXPECT_EQ(lines[5], "Number of sides = 06");
    EXPECT_EQ(lines[6], "Thickness = 0");
    EXPECT_EQ(lines[7].substr(0, 23), "Pyramid  Full pattern  ");

    // A refused reading: the window takes the new count, the item keeps its own.
    Enter(*w, {{15, "8"}, {13, "100"}});
    // Cleared so that Last() is the refusal from this redraw.
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Last(), "This dimension must be less than 100");
    // The window has already taken the new count of 8 before the refused check. The item from the
    // previous drawing is left untouched.
    EXPECT_EQ(w->NoOfSides, 8);
    EXPECT_EQ(p->NoOfSides, 6);
    EXPECT_EQ(p->BaseRad, 50);
}

TEST_F(PyramidPrismWindows, DrawnRidgePrism) {
    auto w = Make<frmPrism>("Prism");
    for (int i = 0; i < 3; ++i) w->btnPoint_Click(0);
    // Type 3 prism boxes 12 to 16, with thickness 2 measured at the mean.
    Enter(*w, {{12, "200"}, {13, "300"}, {14, "20"}, {15, "30"}, {16, "6"}});
    w->PatternSettings()->Thickness = 2;
    w->PatternSettings()->InOutMean = 1;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* p = dynamic_cast<CPrism*>(w->Item().get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Dtype, 3);
    // The expected radius is half of 200 plus half the thickness scaled by 1/cos(π/6). That gives
    // 100 + 1 × 1.1547 ≈ 101.1547.
    EXPECT_NEAR(p->BaseRad, 100 + 1 / std::cos(std::acos(-1.0) / 6), 1e-9);
    EXPECT_NEAR(p->CPAngle1, DegToRad(30), 1e-12);
    EXPECT_NEAR(p->CPAngle3, DegToRad(20), 1e-12);
    // Every model point must stay at or below the height of 300 entered in box 13, within 1e-9.
    for (const C3DPoint& q : *p->ModelSurface()->List1) EXPECT_LE(q.z, 300 + 1e-9);
    const auto lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[7], "Thickness = 2");
    EXPECT_EQ(lines[8].substr(0, 21), "Prism  Full pattern  ");
}

// The seam: a new item keeps the seam the settings hold, a redraw with the same count
// keeps it, another count puts it back to 0.
TEST_F(PyramidPrismWindows, SeamResetsOnlyWhenTheSideCountChanges) {
    auto w = Make<frmPrism>("Prism");
    // Boxes 0 to 2 belong to type 1 (Dtype 0).
    Enter(*w, {{0, "100"}, {1, "200"}, {2, "6"}});
    w->PatternSettings()->JoinAngle = 30;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(w->PatternSettings()->JoinAngle, 30);
    EXPECT_NEAR(w->Item()->JoinAngle, DegToRad(30), 1e-12);
    // Redrawing with the same side count must leave the seam at 30.
    w->Redraw();
    EXPECT_EQ(w->PatternSettings()->JoinAngle, 30);
    // Changing the count from 6 to 8 resets the seam to 0 in both the settings and the item.
    w->SetParameterText(2, "8");
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(w->PatternSettings()->JoinAngle, 0);
    EXPECT_EQ(w->Item()->JoinAngle, 0);

    // the settings dialog is handed the window's count
    ScopedDialogScript dialogs([](QDialog&) { return 0; });
    // The script answers 0 to every dialog, so Settings() returns without interaction. The
    // window's count of 8 still reaches the pattern settings.
    w->Settings();
    EXPECT_EQ(w->PatternSettings()->NoOfSides, 8);
}

// A prism saved with seam 45 and an inclined top opens with seam 45 and the same
// corners; a changed count then resets the seam.
TEST_F(PyramidPrismWindows, SavedSeamSurvivesReopening) {
    // The directory and the saved file are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/prism.Tsr").toStdString();
    std::vector<double> heights;
    {
        // The inner block destroys the first window before the reload, so the second window starts
        // from the file alone.
        auto w = Make<frmPrism>("Prism");
        // One click gives type 1 (Dtype 1), whose boxes are 3 to 6.
        w->btnPoint_Click(0);
        Enter(*w, {{3, "200"}, {4, "300"}, {5, "20"}, {6, "4"}});
        w->PatternSettings()->JoinAngle = 45;
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        for (const C3DPoint& q : *w->Item()->ModelSurface()->List1) heights.push_back(q.z);
        w->SaveFile(path);
    }
    auto w = Make<frmPrism>("Prism");
    messages_->Clear();
    ASSERT_TRUE(w->LoadFile(path)) << messages_->Last();
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->PatternSettings()->JoinAngle, 45);
    auto* p = dynamic_cast<CPrism*>(w->Item().get());
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->JoinAngle, DegToRad(45), 1e-12);
    std::vector<double> reopened;
    for (const C3DPoint& q : *p->ModelSurface()->List1) reopened.push_back(q.z);
    ASSERT_EQ(reopened.size(), heights.size());
    // The heights are compared point by point in list order, so the reload must rebuild the same
    // corners in the same order.
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(reopened[i], heights[i], 1e-9) << i;

    // The count changes from 4 to 5, so the loaded seam of 45 must reset to 0.
    w->SetParameterText(6, "5");
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(w->PatternSettings()->JoinAngle, 0);
}

// A half pattern asked for in the settings is answered by the item on every drawing:
// message 19, and the full item is drawn.
TEST_F(PyramidPrismWindows, HalfPatternRequestGetsMessage19) {
    auto w = Make<frmPyramid>("Pyramid");
    Enter(*w, {{0, "100"}, {1, "100"}, {2, "4"}});
    // A half pattern is requested in the settings; the pyramid item declines it with a prompt and
    // draws the full pattern.
    w->PatternSettings()->HalfPattern = true;
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    EXPECT_FALSE(w->Item()->HalfPattern);
    // Four sides are entered in box 2, and five entries are expected in List2.
    EXPECT_EQ(w->Item()->ModelSurface()->List2->Count(), 5);
    EXPECT_EQ(testing::LabelLines(w->m_LabelList).back().substr(0, 23), "Pyramid  Full pattern  ");
}

TEST_F(PyramidPrismWindows, CatalogueKnowsBothWindows) {
    // The windows must be registered before the catalogue lookups. Each factory call returns a new
    // widget, which unique_ptr then owns.
    RegisterPyramidPrismWindows();
    for (const char* name : {"frmPyramid", "frmPrism"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<frmItem*>(w.get()));
    }
}

}  // namespace
}  // namespace tessaro::pyramid_prism_windows_test
