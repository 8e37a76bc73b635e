// The two-piece reducing breech windows, offscreen: how they open (boxes on the diagram,
// the flush-side buttons on the "More" page with "Center line" chosen, the note, help
// numbers, pattern-settings switches, the label point), the first redraw on the default
// texts, what the item receives for each top and for the flush side, a pattern's pixels
// when drawn again, and the catalogue.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "items/breeches/BreechReducing2Prt.h"
#include "items/breeches/ui/BreechTwoPieceWindows.h"
#include "items/common/WindowParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::breech_two_piece_windows_test {
namespace {

using testing::Enter;
using testing::DrawnPixels;

// Lifts btnMore_Click and btnView_Click from frmItem to public, so tests can call them directly on
// window type W.
template <class W>
struct Open : W {
    using frmItem::btnMore_Click;
    using frmItem::btnView_Click;
};

// Builds and shows the window under the given category name. The caller owns the window.
template <class W>
std::unique_ptr<Open<W>> Make(const char* category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

// The fixture supplies the scripted messages_ that the checks below read.
class BreechTwoPieceWindows : public testing::ItemWindowsTest {
protected:
    template <class W>
    void ExpectOpening(const char* category, int help);
};

// Checks one window's state right after opening. help is the expected help context id.
template <class W>
void BreechTwoPieceWindows::ExpectOpening(const char* category, int help) {
    SCOPED_TRACE(category);
    auto w = Make<W>(category);
    // The four boxes sit on the single diagram and all start at "0".
    ASSERT_EQ(w->txtParameter.size(), 4u);
    ASSERT_EQ(w->Picture1.size(), 1u);
    for (QLineEdit* e : w->txtParameter) {
        EXPECT_EQ(e->parentWidget(), w->Picture1[0]);
        EXPECT_EQ(e->text(), "0");
    }
    EXPECT_FALSE(w->Picture1[0]->pixmap().isNull());
    ASSERT_TRUE(w->pboxMore[0]);
    EXPECT_FALSE(w->pboxMore[0]->pixmap().isNull());
    EXPECT_EQ(w->btnMore[0]->text(), "More");
    EXPECT_EQ(w->btnBack[0]->text(), "Back");
    // The flush-side pair lives on the More page, with "Center line" checked by default.
    const auto& flush = w->Options[OptionArray::optFlushSide];
    ASSERT_EQ(flush.size(), 2u);
    EXPECT_EQ(flush[0]->text(), "Center line");
    EXPECT_EQ(flush[1]->text(), " Flush side");
    for (QRadioButton* b : flush) EXPECT_EQ(b->parentWidget(), w->pboxMore[0]);
    EXPECT_TRUE(flush[0]->isChecked());
    EXPECT_FALSE(flush[1]->isChecked());
    // Unlike the Breech and Reducing Breech windows, these windows have no pattern-select buttons,
    // so no piece has to be chosen.
    EXPECT_FALSE(w->HasOptionArray(OptionArray::optPatternSelect));
    EXPECT_EQ(w->lblNote->text().toStdString(), "Note: This shape is symmetrical. One branch only is developed.\n");
    EXPECT_EQ(w->HelpContextId(), help);
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_TRUE(w->Multiple);
    EXPECT_TRUE(w->DiagonalsAvailable);
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_FALSE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);
    EXPECT_FALSE(s.HalfPatternDisable);
    CObjectDisplay& d = w->ObjectDisplay();
    EXPECT_EQ(d.RotationAngle, 0);
    // All four display points exist and start at the origin.
    for (const PointPtr& p : {d.RotationPoint, d.MovePoint1, d.MovePoint2, d.LabelPoint}) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, 0);
        EXPECT_EQ(p->y, 0);
        EXPECT_EQ(p->z, 0);
    }

    // "More" shows the page with the buttons.
    w->btnMore_Click(0);
    EXPECT_TRUE(w->pboxMore[0]->isVisible());

    // The defaults stop at box 0.
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].prompt, "This dimension must be greater than 0");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

TEST_F(BreechTwoPieceWindows, AngleTopOpens) {
    ExpectOpening<frmBreechTwoPieceAngleTop>("Reducing Breech - Two Piece - Angle Top", 2440);
}

TEST_F(BreechTwoPieceWindows, ParallelTopOpens) {
    ExpectOpening<frmBreechTwoPieceParallelTop>("Reducing Breech - Two Piece - Parallel Top", 2450);
}

TEST_F(BreechTwoPieceWindows, AngleTopDrawsBothPiecesAndDevelopsOne) {
    auto w = Make<frmBreechTwoPieceAngleTop>("Reducing Breech - Two Piece - Angle Top");
    // An included angle of 90 gives 45 degrees from the centre line, which is π/4.
    Enter(*w, {{0, "200"}, {1, "100"}, {2, "300"}, {3, "90"}});
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto& b = dynamic_cast<CBreechReducing2Prt&>(*w->Item());
    EXPECT_NEAR(b.CLAngleA, PI / 4, 1e-12);
    EXPECT_NEAR(b.ConeFaceAngleB, PI / 4, 1e-12);
    EXPECT_EQ(b.Offset, 0);
    EXPECT_EQ(b.segs, 24);
    // The model holds both pieces, while the pattern list below holds one, as the note says.
    ASSERT_EQ(b.ModelSurfaceList()->Count(), 2);
    EXPECT_GT(DrawnPixels(*w), 500);
    // The label lines start with two empty lines before the entries.
    const std::vector<std::string> lines = {
        "", "", "Pipe diameter = 200", "Cone diameter = 100", "Cone length = 300", "Included Angle of branch = 90",
        "Thickness = 0", "Reducing Breech - Two Piece - Angle Top  Full pattern  " + ShortDateText()};
    EXPECT_EQ(testing::LabelLines(w->LabelList()), lines);

    // Button 9 draws the pattern view, the same button the end-to-end tests click.
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    ASSERT_EQ(b.PatternSurfaceList()->Count(), 1);
    EXPECT_GT(DrawnPixels(*w), 500);
}

// " Flush side" takes effect at the next redraw: both tops move to y = ConeRad - PipeRad.
TEST_F(BreechTwoPieceWindows, ParallelTopFlushSide) {
    auto w = Make<frmBreechTwoPieceParallelTop>("Reducing Breech - Two Piece - Parallel Top");
    Enter(*w, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "300"}});
    w->PatternSettings()->Thickness = 2;
    w->PatternSettings()->InOutMean = 1;
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto& b = dynamic_cast<CBreechReducing2Prt&>(*w->Item());
    EXPECT_NEAR(b.CLAngleA, PI / 4, 1e-12);
    // A 45-degree branch over 150 is 150 × √2 ≈ 212.13 long.
    EXPECT_NEAR(b.ConeLengthA, 150 * std::sqrt(2.0), 1e-9);
    // 200 / 2 + 2 / 2 = 101 for thickness 2 on the inside.
    EXPECT_DOUBLE_EQ(b.PipeRad, 101);
    EXPECT_EQ(b.Offset, 0);
    w->Options[OptionArray::optFlushSide][1]->click();
    // Choosing the option alone leaves Offset untouched.
    EXPECT_EQ(b.Offset, 0);
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    // ConeRad 51 − PipeRad 101 = −50.
    EXPECT_DOUBLE_EQ(b.Offset, -50);
    // Starting at 0 means only points below the axis can lower the result. The model's lowest
    // point is −PipeRad.
    double lowest = 0;
    for (const C3DPoint& p : *b.ModelSurfaceList()->Item(1).List1) lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, -101, 1e-9);
}

// Drawn again, a pattern with its true lengths and coordinate grid shows the pixels it
// showed the first time, where the texts cross the outline and each other too.
TEST_F(BreechTwoPieceWindows, PatternsDrawnAgainShowTheSamePixels) {
    struct Case {
        const char* category;
        std::vector<std::pair<int, const char*>> entries;
    };
    const Case cases[] = {
        {"Reducing Breech - Two Piece - Angle Top", {{0, "200"}, {1, "100"}, {2, "300"}, {3, "90"}}},
        {"Reducing Breech - Two Piece - Parallel Top", {{0, "200"}, {1, "100"}, {2, "90"}, {3, "300"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Opens the window the way the catalogue does, so the view is drawn by clicking the button
        // rather than through Open<W>.
        auto w = testing::ShowCatalogueWindow(c.category);
        ASSERT_TRUE(w);
        Enter(*w, c.entries);
        w->PatternSettings()->JoinType = 1;  // a lap of 8 along the seam
        w->PatternSettings()->LapSize1 = 8;
        CObjectDisplay& d = w->ObjectDisplay();
        d.TrueLengthsRequested = d.CoordGridRequested = true;
        w->btnView[9]->click();
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        const QImage first = w->pboxGraphicWindow->grab().toImage();
        // Passes 2 and 3 must match the first grab pixel for pixel.
        for (int pass = 2; pass <= 3; ++pass) {
            w->Redraw();
            EXPECT_EQ(w->pboxGraphicWindow->grab().toImage(), first) << "pass " << pass;
        }
    }
}

TEST_F(BreechTwoPieceWindows, BothWindowsOpenFromTheCatalogue) {
    // The factories must be registered before they can be looked up by class name. Each factory
    // returns a new widget that unique_ptr then owns.
    RegisterItemWindows();
    std::unique_ptr<QWidget> a(FindItemWindowFactory("frmBreechTwoPieceAngleTop")());
    EXPECT_TRUE(dynamic_cast<frmBreechTwoPieceAngleTop*>(a.get()));
    std::unique_ptr<QWidget> b(FindItemWindowFactory("frmBreechTwoPieceParallelTop")());
    EXPECT_TRUE(dynamic_cast<frmBreechTwoPieceParallelTop*>(b.get()));
}

} // namespace
}  // namespace tessaro::breech_two_piece_windows_test
