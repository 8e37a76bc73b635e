// The "Auger" and "Elliptical Hole" windows, offscreen: how each opens, the first redraw,
// the auger's type steps and the members its types hand over, the half pattern refused
// by the flight once a drawing, the elliptical hole's example drawn as its plate, and
// the catalogue entries.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "items/misc/Auger.h"
#include "items/misc/Baffle.h"
#include "items/misc/ui/AugerWindow.h"
#include "items/misc/ui/EllipticalHoleWindow.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::auger_baffle_windows_test {
namespace {

using testing::App;
using testing::Enter;
using testing::DrawnPixels;

// Lifts the protected point and view handlers into public scope, so the tests can press those
// buttons directly.
struct OpenAuger : frmAuger {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
};
struct OpenHole : frmEllipticalHole {
    using frmItem::btnView_Click;
};

// The window is shown and sized so that its widgets get geometry and focus. The returned pointer
// owns it.
template <class W>
std::unique_ptr<W> Make(const char* category) {
    auto w = std::make_unique<W>();
    w->SetCaption("Development 1");
    w->SetCategory(category);
    w->resize(1000, 700);
    w->show();
    return w;
}

class MiscWindows : public testing::ItemWindowsTest {};

TEST_F(MiscWindows, AugerOpensOnType1AndTheFirstRedrawStopsAtItsFirstBox) {
    auto w = Make<OpenAuger>("Auger");
    // Dtype counts from 0, while the label counts from 1.
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2290);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_TRUE(w->Multiple);
    EXPECT_EQ(w->PatternSelect, 0);
    EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w->PatternSettings()->LapEnable, 0);
    EXPECT_TRUE(w->PatternSettings()->HalfPatternDisable);
    ASSERT_EQ(w->ParameterCount(), 15);
    ASSERT_EQ(w->Picture1.size(), 4u);
    // Type t owns boxes firstOfType[t] up to firstOfType[t+1]-1, for example boxes 4 to 8 for
    // Dtype 1. Each box starts at "0" and sits on that type's panel.
    const int firstOfType[] = {0, 4, 9, 12, 15};
    for (int t = 0; t < 4; ++t) {
        for (int i = firstOfType[t]; i < firstOfType[t + 1]; ++i) {
            EXPECT_EQ(w->ParameterText(i), "0") << i;
            EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), w->Picture1[static_cast<size_t>(t)]);
        }
        EXPECT_FALSE(w->pboxMore[static_cast<size_t>(t)]);
    }
    for (const ItemTypeSpec& t : frmAuger::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    EXPECT_FALSE(w->Options.count(OptionArray::optPatternSelect));

    // Redraw needs a view to draw into. With every box at 0, no model is built, a single prompt is
    // shown and focus goes to the first box.
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_FALSE(w->Item());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

TEST_F(MiscWindows, AugerTypesHandTheirDiametersToTheFlight) {
    // The expected members of the built CAuger for each type's entries, and the number of surfaces
    // in its model list.
    struct Case {
        std::int16_t type;
        std::vector<std::pair<int, const char*>> entries;
        double D1, d1, D2, d2, length;
        size_t surfaces;
    } cases[] = {
        {0, {{0, "400"}, {1, "250"}, {2, "625"}, {3, "100"}}, 400, 200, 400, 200, 625, 3},
        {1, {{4, "300"}, {5, "200"}, {6, "100"}, {7, "400"}, {8, "50"}}, 300, 200, 200, 100, 400, 4},
        {2, {{9, "150"}, {10, "200"}, {11, "50"}}, 250, 150, 250, 150, 200, 1},
        {3, {{12, "150"}, {13, "200"}, {14, "100"}}, 150, -50, 150, -50, 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto w = Make<OpenAuger>("Auger");
        // Each press steps the type by one from 0, so Dtype t needs t presses.
        for (int i = 0; i < c.type; ++i) w->btnPoint_Click(0);
        ASSERT_EQ(w->Dtype(), c.type);
        Enter(*w, c.entries);
        // Clears the entry messages, so that only the view's messages are checked.
        messages_->Clear();
        // View 9 draws the pattern, and its list holds as many surfaces as the model list later
        // does.
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
        EXPECT_GT(DrawnPixels(*w), 300);
        auto& item = dynamic_cast<CAuger&>(*w->Item());
        EXPECT_EQ(item.Dtype, c.type);
        EXPECT_EQ(item.OutsideDia1, c.D1);
        EXPECT_EQ(item.InsideDia1, c.d1);
        EXPECT_EQ(item.OutsideDia2, c.D2);
        EXPECT_EQ(item.InsideDia2, c.d2);
        EXPECT_EQ(item.Length, c.length);
        ASSERT_TRUE(item.PatternSurfaceList());
        EXPECT_EQ(static_cast<size_t>(item.PatternSurfaceList()->Count()), c.type >= 2 ? 1u : c.surfaces);
        // a model view draws every turn
        w->btnView_Click(0);
        ASSERT_TRUE(item.ModelSurfaceList());
        EXPECT_EQ(static_cast<size_t>(item.ModelSurfaceList()->Count()), c.surfaces);
        EXPECT_GT(DrawnPixels(*w), 300);
        // the type can no longer be stepped
        EXPECT_FALSE(w->btnPoint[0]->isEnabled());
        EXPECT_FALSE(w->btnPoint[1]->isEnabled());
    }
}

TEST_F(MiscWindows, AugerWithAHalfPatternSetRefusesItOnceADrawing) {
    auto w = Make<OpenAuger>("Auger");
    Enter(*w, {{0, "400"}, {1, "250"}, {2, "500"}, {3, "100"}});
    // The half pattern is set behind the window's back, the way a loaded parameter file could set
    // it.
    w->PatternSettings()->HalfPattern = true;  // as a parameter file may bring it
    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    // The drawing is still made, with the prompt and a label that reads full pattern.
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    const auto lines = testing::LabelLines(w->LabelList());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.back().find("Auger  Full pattern  "), std::string::npos) << lines.back();
    EXPECT_EQ(dynamic_cast<CAuger&>(*w->Item()).ModelSurfaceList()->Count(), 2);
}

TEST_F(MiscWindows, EllipticalHoleOpensAndDrawsTheExamplePlate) {
    auto w = Make<OpenHole>("Elliptical Hole");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2480);
    EXPECT_TRUE(w->DiagonalsAvailable);
    // Unlike the auger, this window is not Multiple, and its lap setting starts at 7.
    EXPECT_FALSE(w->Multiple);
    EXPECT_TRUE(w->PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w->PatternSettings()->LapEnable, 7);
    ASSERT_EQ(w->ParameterCount(), 6);
    ASSERT_EQ(w->Picture1.size(), 1u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(frmEllipticalHole::Spec().types[0].diagram)));

    w->ViewList()->Add(CViewPoint());
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    // Without a valid model, the label holds only its two comment lines.
    EXPECT_EQ(testing::LabelLines(w->LabelList()).size(), 2u);  // only the comment lines
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);

    // as a view button that finds no valid model, give the view back
    w->ViewList()->Remove(1);
    messages_->Clear();
    Enter(*w, {{0, "100"}, {1, "60"}, {2, "300"}, {3, "200"}, {4, "150"}, {5, "100"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_GT(DrawnPixels(*w), 300);
    auto& plate = dynamic_cast<CBaffle&>(*w->Item());
    // BaseRad is half the pipe diameter of 100.
    EXPECT_EQ(plate.BaseRad, 50);
    EXPECT_EQ(plate.CenterDistanceY, 100);
    const CRuleSurf& p = *plate.PatternSurface();  // as the display drew it (turned by 0)
    EXPECT_NEAR(p.List1->Item(1).x, -150, 1e-9);
    EXPECT_NEAR(p.List1->Item(1).y, 100, 1e-9);
    // The third list holds 2·segs + 1 points.
    EXPECT_EQ(p.List3->Count(), 2 * w->PatternSettings()->segs + 1);
    const auto lines = testing::LabelLines(w->LabelList());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Pipe diameter = 100");
    EXPECT_EQ(lines[3], "Angle = 60");
    w->btnView_Click(0);
    EXPECT_TRUE(plate.ModelSurface());
    EXPECT_GT(DrawnPixels(*w), 300);
}

TEST_F(MiscWindows, BothOpenFromTheCatalogue) {
    // Each window must be registered before the catalogue can find it. The factory returns a new
    // widget, which the unique_ptr then owns.
    RegisterAugerWindow();
    RegisterEllipticalHoleWindow();
    for (const char* name : {"frmAuger", "frmEllipticalHole"}) {
        ASSERT_TRUE(HasItemWindow(name));
        std::unique_ptr<QWidget> w(FindItemWindowFactory(name)());
        EXPECT_TRUE(dynamic_cast<frmItem*>(w.get())) << name;
    }
}

}  // namespace
}  // namespace tessaro::auger_baffle_windows_test
