// The "Mitre Elbow" window, offscreen: its five boxes on the plan with "Depth" beside the
// last, no help topic, no checks and no description lines, the members the elbow
// receives, and a box that holds no number.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "items/elbows/MitreElbow.h"
#include "items/elbows/ui/MitreElbowWindow.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro::mitre_elbow_window_test {
namespace {

using testing::App;
using testing::DrawnPixels;

// Open makes btnView_Click callable, and the redraw is driven through it.
struct Open : frmMitreElbow {
    using frmItem::btnView_Click;
};

// Lines returns each label's LabelString in list order.
std::vector<std::string> Lines(const LabelsPtr& labels) {
    std::vector<std::string> out;
    for (const auto& l : *labels) out.push_back(l.LabelString);
    return out;
}

class MitreElbowWindow : public ::testing::Test {
protected:
    // App() makes sure the application exists before any widget is built. The global options are
    // copied first and restored by the destructor, so setting WindowState does not leak into other
    // tests.
    MitreElbowWindow() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
        w_ = std::make_unique<Open>();
        w_->SetCategory("Mitre Elbow");
        w_->resize(1000, 700);
        w_->show();
    }
    ~MitreElbowWindow() override { gOptions = saved_; }
    COptions saved_;
    // The scripted messages stay in force for the fixture's lifetime and record every prompt.
    ScopedScriptedMessages messages_;
    std::unique_ptr<Open> w_;
};

TEST_F(MitreElbowWindow, FiveBoxesOnThePlan) {
    Open& w = *w_;
    EXPECT_EQ(w.Dtype(), 0);
    EXPECT_EQ(w.HelpContextId(), 2490);
    EXPECT_TRUE(w.DiagonalsAvailable);
    EXPECT_TRUE(w.Multiple);
    EXPECT_TRUE(w.PatternSettings()->JoinAngleDisable);
    EXPECT_EQ(w.PatternSettings()->LapEnable, 7);
    ASSERT_EQ(w.Picture1.size(), 1u);
    ASSERT_EQ(w.ParameterCount(), 5);
    // Every box of a new window starts with the text "0".
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.ParameterText(i), "0") << i;
    ASSERT_TRUE(w.lblDepth);
    EXPECT_EQ(w.lblDepth->text().toStdString(), "Depth");
    EXPECT_EQ(w.lblDepth->parentWidget(), w.Picture1[0]);
    for (const ItemTypeSpec& t : frmMitreElbow::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
}

TEST_F(MitreElbowWindow, HandsTheBoxesOverUncheckedWithoutDescriptionLines) {
    Open& w = *w_;
    for (const auto& [i, t] : std::vector<std::pair<int, const char*>>{
             {0, "50"}, {1, "100"}, {2, "120"}, {3, "90"}, {4, "30"}})
        w.SetParameterText(i, t);
    w.Comment2() = "second";
    // The redraw runs with no checks at all, so no message is expected.
    w.btnView_Click(9);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w.ModelValid());
    auto& elbow = dynamic_cast<CMitreElbow&>(*w.Item());
    EXPECT_EQ(elbow.End1PlanWidth, 50);
    // Box 0 sets both plan widths to 50. Box 3 becomes CenterLineAngle, negated and in radians,
    // and box 4 becomes the depth of 30.
    EXPECT_EQ(elbow.End2PlanWidth, 50);
    EXPECT_EQ(elbow.End1Length, 100);
    EXPECT_EQ(elbow.End2Length, 120);
    EXPECT_EQ(elbow.End1Depth, 30);
    EXPECT_EQ(elbow.CenterLineAngle, -(90 * (PI / 180)));
    ASSERT_TRUE(elbow.PatternSurfaceList());
    EXPECT_EQ(elbow.PatternSurfaceList()->Count(), 3);
    EXPECT_GT(DrawnPixels(w), 200);
    // Only the two comment fields appear: an empty Comment1, then "second".
    EXPECT_EQ(Lines(w.LabelList()), (std::vector<std::string>{"", "second"}));

    // Negative and zero values are drawn as computed.
    w.SetParameterText(1, "-40");
    w.SetParameterText(4, "0");
    w.btnView_Click(0);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_TRUE(w.ModelValid());
}

TEST_F(MitreElbowWindow, AnEmptyBoxStopsTheRedraw) {
    Open& w = *w_;
    // An empty box is not a number, so the redraw stops before any item or view exists.
    w.SetParameterText(2, "");
    w.btnView_Click(0);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Not a valid number"});
    EXPECT_FALSE(w.ModelValid());
    EXPECT_FALSE(w.Item());
    EXPECT_EQ(w.ViewList()->Count(), 0);
}

}  // namespace
}  // namespace tessaro::mitre_elbow_window_test
