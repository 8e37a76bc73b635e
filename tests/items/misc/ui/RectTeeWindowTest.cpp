// The "Rectangular Tee" window, offscreen: its two types with "Depth" beside each depth
// box, the boxes each type hands over (box 11 for both run widths), stepping between the
// types keeping both sets of boxes, and the pattern view that stays empty.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "display/ui/GraphicsBox.h"
#include "items/misc/RectTee.h"
#include "items/misc/ui/RectTeeWindow.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/TestApplication.h"

namespace tessaro::rect_tee_window_test {
namespace {

using testing::App;
using testing::DrawnPixels;

// The using-declarations make frmItem's protected click handlers callable from the tests, so a
// test can pick a type or a view by index without a real button click.
struct Open : frmRectTee {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
};

class RectTeeWindow : public ::testing::Test {
protected:
    // Creates the application before any widget exists and copies the options before WindowState
    // is changed, so the destructor can restore them for later tests.
    RectTeeWindow() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
        w_ = std::make_unique<Open>();
        w_->SetCategory("Rectangular Tee");
        w_->resize(1000, 700);
        w_->show();
        // Boxes 0 to 6 lie on the first plan and 7 to 13 on the second (see the i / 7 check
        // below). Every box has a value, so the tests can switch type without typing anything. Box
        // 11 (150) and box 13 (25) reappear in the angled tee's members.
        const std::vector<std::pair<int, const char*>> entries = {
            {0, "50"},  {1, "100"}, {2, "120"},  {3, "80"},  {4, "40"},  {5, "30"},  {6, "12"},
            {7, "200"}, {8, "600"}, {9, "1000"}, {10, "900"}, {11, "150"}, {12, "60"}, {13, "25"}};
        for (const auto& [i, t] : entries) w_->SetParameterText(i, t);
    }
    ~RectTeeWindow() override { gOptions = saved_; }
    // Requires that the window already has an item. The dynamic_cast on a reference throws
    // std::bad_cast if that item is not a CRectTee.
    CRectTee& Tee() { return dynamic_cast<CRectTee&>(*w_->Item()); }
    COptions saved_;
    // Scripted message boxes are recorded in shown instead of blocking, so each test can require
    // that no message appeared.
    ScopedScriptedMessages messages_;
    std::unique_ptr<Open> w_;
};

TEST_F(RectTeeWindow, TwoTypesOnTheirPlans) {
    Open& w = *w_;
    EXPECT_EQ(w.Dtype(), 0);
    EXPECT_EQ(w.HelpContextId(), 2500);
    EXPECT_FALSE(w.Multiple);
    EXPECT_TRUE(w.DiagonalsAvailable);
    EXPECT_TRUE(w.PatternSettings()->JoinAngleDisable);
    ASSERT_EQ(w.Picture1.size(), 2u);
    ASSERT_EQ(w.ParameterCount(), 14);
    // Integer division sends boxes 0 to 6 to Picture1[0] and 7 to 13 to Picture1[1].
    for (int i = 0; i < 14; ++i) EXPECT_EQ(w.txtParameter[static_cast<size_t>(i)]->parentWidget(), w.Picture1[i / 7]);
    ASSERT_TRUE(w.lblDepth && w.Label1);
    EXPECT_EQ(w.lblDepth->text().toStdString(), "Depth");
    EXPECT_EQ(w.lblDepth->parentWidget(), w.Picture1[0]);
    EXPECT_EQ(w.Label1->text().toStdString(), "Depth");
    EXPECT_EQ(w.Label1->parentWidget(), w.Picture1[1]);
    for (const ItemTypeSpec& t : frmRectTee::Spec().types)
        EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
}

TEST_F(RectTeeWindow, EachTypeHandsOverItsOwnBoxesAndDrawsNoPattern) {
    Open& w = *w_;
    // Stepping there and back keeps both sets of boxes.
    w.btnPoint_Click(0);
    EXPECT_EQ(w.Dtype(), 1);
    w.btnPoint_Click(1);
    EXPECT_EQ(w.Dtype(), 0);
    // A "0" in any box would mean that switching type reset it.
    for (int i = 0; i < 14; ++i) EXPECT_NE(w.ParameterText(i), "0") << i;

    w.btnView_Click(0);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w.ModelValid());
    // 30 is the text of box 5, one of type 0's boxes.
    EXPECT_EQ(Tee().End2RightPlanWidth, 30);
    EXPECT_EQ(Tee().CenterLineAngle, 0);
    EXPECT_EQ(Tee().ModelSurface()->List1->Count(), 9);
    EXPECT_GT(DrawnPixels(w), 200);

    // View 9 is the pattern view. The model stays valid, but nothing is drawn and no pattern
    // surface exists.
    w.btnView_Click(9);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_TRUE(w.ModelValid());
    EXPECT_EQ(DrawnPixels(w), 0);
    EXPECT_FALSE(Tee().PatternSurface());
}

TEST_F(RectTeeWindow, TheAngledTeeTakesTheRunWidthForBothParts) {
    Open& w = *w_;
    w.btnPoint_Click(0);
    // A first view that shows nothing (the pattern) keeps itself in the history.
    w.btnView_Click(9);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    ASSERT_TRUE(w.ModelValid());
    // The empty pattern view still counts as one entry in the view history.
    EXPECT_EQ(w.ViewList()->Count(), 1);
    EXPECT_EQ(DrawnPixels(w), 0);
    EXPECT_EQ(Tee().Dtype, 1);
    EXPECT_EQ(Tee().End2LeftPlanWidth, 150);
    EXPECT_EQ(Tee().End2RightPlanWidth, 150);
    EXPECT_EQ(Tee().End1Depth, 25);
    w.btnView_Click(4);
    EXPECT_GT(DrawnPixels(w), 200);
    EXPECT_EQ(Tee().ModelSurface()->List1->Count(), 9);
}

}  // namespace
}  // namespace tessaro::rect_tee_window_test
