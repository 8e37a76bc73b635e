// The "Bends" window, offscreen: its table of boxes and captions (the start point fixed,
// the end radii hidden), a new window's degenerate strip, the path and width it hands
// over, its description lines, and the empty pattern view.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "settings/Messages.h"
#include "display/ui/GraphicsBox.h"
#include "items/bends/Bends.h"
#include "items/bends/ui/BendsWindow.h"
#include "items/common/WindowParams.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro::bends_window_test {
namespace {

using testing::App;
using testing::DrawnPixels;

// Lifts btnView_Click into public view for the tests.
struct Open : frmBends {
    using frmItem::btnView_Click;
};

// Builds the window directly, without the registry, setting its caption, category and size before
// showing it.
std::unique_ptr<Open> Make() {
    auto w = std::make_unique<Open>();
    w->SetCaption("Development 1");
    w->SetCategory("Bends");
    w->resize(1000, 700);
    w->show();
    return w;
}

// Collects each label's text in list order.
std::vector<std::string> Lines(const LabelsPtr& labels) {
    std::vector<std::string> out;
    for (const auto& l : *labels) out.push_back(l.LabelString);
    return out;
}

class BendsWindow : public ::testing::Test {
protected:
    // Ensures the application exists and sets WindowState to 0 for the test. The destructor
    // restores the saved options, so other tests see them unchanged.
    BendsWindow() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
    }
    ~BendsWindow() override { gOptions = saved_; }
    COptions saved_;
    ScopedScriptedMessages messages_;
};

TEST_F(BendsWindow, ATableOfBoxesWithoutADiagram) {
    auto w = Make();
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2510);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_FALSE(w->Multiple);
    EXPECT_FALSE(w->PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w->PatternSettings()->LapEnable, 7);
    ASSERT_EQ(w->Picture1.size(), 1u);
    ASSERT_EQ(w->ParameterCount(), 19);
    // Box 0 is the width. Boxes 1 and 2, the start point's x and y, are disabled. Boxes 3 and 18,
    // the start and end radii, are hidden.
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        const QLineEdit& box = *w->txtParameter[static_cast<size_t>(i)];
        EXPECT_EQ(w->ParameterText(i), "0");
        EXPECT_EQ(box.parentWidget(), w->Picture1[0]);
        EXPECT_EQ(box.isEnabled(), i != 1 && i != 2);
        EXPECT_EQ(box.isVisibleTo(w->Picture1[0]), i != 3 && i != 18);
    }
    // Row k holds boxes 3k - 2 (x), 3k - 1 (y) and 3k (radius).
    EXPECT_EQ(w->txtParameter[0]->geometry().topLeft(), QPoint(TwipsToPixels(900), TwipsToPixels(120)));
    // Box 13 is 3 × 5 − 2, the x of row 5, "Bend 4". Box 17 is the y of row 6, 300 twips lower.
    EXPECT_EQ(w->txtParameter[13]->geometry().topLeft(), QPoint(TwipsToPixels(960), TwipsToPixels(1980)));
    EXPECT_EQ(w->txtParameter[17]->geometry().topLeft(), QPoint(TwipsToPixels(1560), TwipsToPixels(2280)));
    const std::vector<std::string> captions = {"X",      "Y",      "Radius", "Start Point", "Bend 1",
                                               "Bend 2", "Bend 3", "Bend 4", "End Point",   "Width"};
    for (size_t i = 0; i < captions.size(); ++i) {
        ASSERT_TRUE(w->Label1[i]);
        EXPECT_EQ(w->Label1[i]->text().toStdString(), captions[i]);
        EXPECT_EQ(w->Label1[i]->parentWidget(), w->Picture1[0]);
    }
    // Label1 holds the ten captions in order, all on the single panel.
    EXPECT_EQ(w->Label1[2]->geometry().topLeft(), QPoint(TwipsToPixels(2160), TwipsToPixels(540)));
    EXPECT_EQ(w->Label1[9]->geometry().topLeft(), QPoint(0, TwipsToPixels(180)));
}

// Every box "0": all six path points at the origin, a strip of no size. Drawing it says
// it is too small to show, and leaves the view as it was.
TEST_F(BendsWindow, ANewWindowDrawsTheDegenerateStrip) {
    auto w = Make();
    // With every box at "0", message 159 is shown, yet the model stays valid and one view is
    // recorded.
    w->btnView_Click(0);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(159)});
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(w->ViewList()->Count(), 1);
    auto& strip = dynamic_cast<CBends&>(*w->Item());
    ASSERT_TRUE(strip.ModelSurface());
    // Segment count s gives 2 + 4 × (s + 1) points, and every point lies at the origin.
    EXPECT_EQ(strip.ModelSurface()->List1->Count(), 2 + 4 * (strip.segs + 1));
    for (const C3DPoint& p : *strip.ModelSurface()->List1) EXPECT_EQ(std::hypot(p.x, p.y), 0);
}

TEST_F(BendsWindow, HandsThePathAndWidthOverAndDescribesTheWidthAsTyped) {
    auto w = Make();
    const std::vector<std::pair<int, const char*>> entries = {
        {0, "2.50"}, {4, "300"}, {5, "0"}, {6, "30"},  {7, "300"},  {8, "-200"}, {9, "20"},
        {10, "500"}, {11, "-200"}, {12, "10"}, {13, "500"}, {14, "100"}, {15, "40"}, {16, "800"}, {17, "100"}};
    // Box 0 takes the width "2.50"; the rest fill rows 2 to 6 as x, y and radius.
    for (const auto& [i, t] : entries) w->SetParameterText(i, t);
    w->Comment1() = "job 7";
    w->PatternSettings()->segs = 8;
    w->btnView_Click(4);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w->ModelValid());
    auto& strip = dynamic_cast<CBends&>(*w->Item());
    EXPECT_EQ(strip.PlateWidth, 2.5);
    ASSERT_EQ(strip.PointsList->Count(), 6);
    // Item is 1-based: point 4 is row 4, "Bend 3", whose x comes from box 10. Its z carries that
    // row's radius from box 12.
    EXPECT_EQ(strip.PointsList->Item(4).x, 500);
    EXPECT_EQ(strip.PointsList->Item(4).z, 10);
    // With segs 8: 2 + 4 × 9 = 38.
    EXPECT_EQ(strip.ModelSurface()->List1->Count(), 38);
    EXPECT_GT(DrawnPixels(*w), 200);
    // The comment comes first, then a blank line; the width keeps its typed text "2.50".
    EXPECT_EQ(Lines(w->LabelList()),
              (std::vector<std::string>{"job 7", "", "Plate width = 2.50", "Thickness = 0",
                                        "Dimensions are based on the mean",
                                        "Bends  Full pattern  " + ShortDateText()}));

    // The strip has no pattern: the pattern view draws nothing, silently, and keeps it.
    w->btnView_Click(9);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_EQ(DrawnPixels(*w), 0);
    const std::int32_t views = w->ViewList()->Count();
    EXPECT_TRUE(w->ViewList()->Item(views).Patternview);
    // Nothing to zoom to: not even the model drawn before.
    w->ZoomExtents();
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(w->ViewList()->Count(), views);
    EXPECT_EQ(DrawnPixels(*w), 0);
}

TEST_F(BendsWindow, CatalogueOpensTheWindow) {
    // Registration must make the factory for "frmBends" available and have it produce a frmBends.
    RegisterItemWindows();
    ASSERT_TRUE(HasItemWindow("frmBends"));
    std::unique_ptr<QWidget> w(FindItemWindowFactory("frmBends")());
    EXPECT_TRUE(dynamic_cast<frmBends*>(w.get()));
}

}  // namespace
}  // namespace tessaro::bends_window_test
