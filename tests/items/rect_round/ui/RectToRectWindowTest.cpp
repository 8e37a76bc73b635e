// The rectangle-to-rectangle window, offscreen: how it opens, the checks with their page
// and focus, the description lines and the members its item receives, the number check
// over every type, and its boxes through a parameter file.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/rect_round/RectToRect.h"
#include "items/rect_round/RectToRectParams.h"
#include "items/rect_round/ui/RectToRectWindow.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/TestApplication.h"

namespace tessaro::rect_to_rect_window_test {
namespace {

using testing::App;

// The window with the template's private buttons and label list open to the test.
struct Window : frmRectToRect {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;

    CRectToRect* Rect() const { return dynamic_cast<CRectToRect*>(Item().get()); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& l : *m_LabelList) out.push_back(l.LabelString);
        return out;
    }
    void Enter(const std::map<int, std::string>& entries) {
        for (const auto& [i, t] : entries) SetParameterText(i, t);
    }
    void StepTo(std::int16_t type) {
        while (Dtype() < type) btnPoint_Click(0);
    }
};

std::unique_ptr<Window> Make() {
    auto w = std::make_unique<Window>();
    w->SetCaption("Development 1");
    w->SetCategory("Rectangle to Rectangle");
    w->resize(1000, 700);
    w->show();
    return w;
}

// Valid lengths and height of a type (offsets 0).
std::map<int, std::string> Valid(std::int16_t dtype) {
    const RectToRectBoxes& b = RectToRectBoxesOf(dtype);
    return {{b.topX, "100"}, {b.topY, "50"}, {b.baseX, "200"}, {b.baseY, "100"}, {b.height, "100"}};
}

class RectToRectWindow : public ::testing::Test {
protected:
    RectToRectWindow() {
        App();
        saved_ = gOptions;
        gOptions.WindowState = 0;
    }
    ~RectToRectWindow() override { gOptions = saved_; }
    COptions saved_;
    ScopedScriptedMessages messages_;
};

// A new window: type 1, help 2200, every box "0" on its type's page, the pattern settings
// switched to a thickness-free item without laps, half pattern or join angle.
TEST_F(RectToRectWindow, OpensOnTypeOneWithItsSettings) {
    auto w = Make();
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2200);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_FALSE(w->Multiple);
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    ASSERT_EQ(w->ParameterCount(), 33);
    ASSERT_EQ(w->Picture1.size(), 4u);
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(w->ParameterText(i), "0") << i;
        const auto type = static_cast<size_t>(RectToRectBoxType(i));
        QWidget* page = RectToRectBoxOnSecondPage(i) ? static_cast<QWidget*>(w->pboxMore[type]) : w->Picture1[type];
        EXPECT_EQ(w->txtParameter[static_cast<size_t>(i)]->parentWidget(), page) << i;
    }
    const CPatternSettings& s = *w->PatternSettings();
    EXPECT_EQ(s.LapEnable, 0);
    EXPECT_EQ(s.InOutMean, 1);
    EXPECT_TRUE(s.MaterialDisable);
    EXPECT_TRUE(s.HalfPatternDisable);
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.Thickness, 0);
}

// The first failing check of each case: its message, the page of its box brought
// forward and the focus in the box; nothing is drawn and no item made.
TEST_F(RectToRectWindow, FailingChecksShowTheirBox) {
    struct Case {
        const char* name;
        std::int16_t type;
        std::map<int, std::string> entries;
        std::string message;
        int focus;
        bool secondPage;
    };
    auto with = [](std::map<int, std::string> e, int box, const char* text) {
        e[box] = text;
        return e;
    };
    const Case cases[] = {
        {"every box 0", 0, {}, "This dimension must be greater than 0", 0, false},
        {"type 1, top length X 0", 0, with(Valid(0), 3, "0"), "This dimension must be greater than 0", 3, true},
        {"type 1, base length X 0", 0, with(Valid(0), 4, "0"), "This dimension must be greater than 0", 4, true},
        {"type 2, base length Y -1", 1, with(Valid(1), 8, "-1"), "This dimension must be greater than 0", 8, false},
        {"type 4, height 0", 3, with(Valid(3), 32, "0"), "This dimension cannot be equal to 0", 32, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Make();
        w->StepTo(c.type);
        w->Enter(c.entries);
        messages_->Clear();
        w->btnView_Click(9);
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(w->ViewList()->Count(), 0);
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[static_cast<size_t>(c.focus)]);
        const auto t = static_cast<size_t>(c.type);
        EXPECT_EQ(w->pboxMore[t]->isVisible(), c.secondPage);
        EXPECT_EQ(w->Picture1[t]->isVisible(), !c.secondPage);
        EXPECT_EQ(w->Lines(), (std::vector<std::string>{"", ""}));
    }
}

// A drawn window per type: the lines quote the boxes as typed and end with the thickness;
// the item gets the values as read, the type as both Dtype and Diagonal.
TEST_F(RectToRectWindow, DrawnTypesHandTheirItemTheBoxes) {
    {
        auto w = Make();
        w->Enter({{0, "50"}, {1, "100"}, {2, "-5"}, {3, "100"}, {4, "200"}, {5, "7"}, {6, "100.0"}});
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        CRectToRect* r = w->Rect();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Height, 100);
        EXPECT_EQ(r->TopOffsetY, -5);
        EXPECT_EQ(r->TopTiltY, 0);
        EXPECT_EQ(r->BaseTiltY, 0);
        EXPECT_EQ(r->TopRotation, 0);
        EXPECT_EQ(w->Lines(), (std::vector<std::string>{"", "", "Top length X = 100", "Top length Y = 50",
                                                        "Base length X = 200", "Base length Y = 100", "Offset X = 7",
                                                        "Offset Y = -5", "Height = 100.0", "Thickness = 0"}));
        ASSERT_TRUE(r->PatternSurface());
        EXPECT_EQ(r->PatternSurface()->List1->Count(), 5);
        EXPECT_FALSE(w->btnPoint[0]->isEnabled());  // a drawn window keeps its type
    }
    {
        auto w = Make();
        w->StepTo(1);
        w->Enter({{10, "300"}, {7, "200"}, {11, "400"}, {8, "250"}, {13, "-100"}, {15, "12"}, {14, "-8"}});
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        CRectToRect* r = w->Rect();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Dtype, 1);
        EXPECT_EQ(r->Diagonal, 1);
        EXPECT_EQ(r->TopLengthX, 300);
        EXPECT_EQ(r->TopLengthY, 200);
        EXPECT_EQ(r->Height, -100);
        EXPECT_DOUBLE_EQ(r->TopTiltY, DegToRad(12));
        EXPECT_DOUBLE_EQ(r->BaseTiltY, DegToRad(-8));
        EXPECT_EQ(r->TopRotation, 0);
        const auto lines = w->Lines();
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[2], "Top length X = 300");
        EXPECT_EQ(lines[3], "Top length Y = 200");
        EXPECT_EQ(lines[9], "Top angle = 12");
        EXPECT_EQ(lines[10], "Base angle = -8");
        EXPECT_EQ(lines[11], "Thickness = 0");
        EXPECT_EQ(r->PatternSurface()->List1->Count(), 9);
    }
    {
        auto w = Make();
        w->StepTo(2);
        w->Enter({{24, "10"}, {23, "5"}});  // the angles of type 3, entered on its page
        w->StepTo(3);
        w->Enter(Valid(3));
        w->Enter({{29, "-10"}, {30, "20"}, {31, "30"}});
        w->btnView_Click(0);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        CRectToRect* r = w->Rect();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Dtype, 3);
        EXPECT_EQ(r->Diagonal, 3);
        EXPECT_DOUBLE_EQ(r->TopTiltY, DegToRad(10));
        EXPECT_DOUBLE_EQ(r->BaseTiltY, DegToRad(5));
        EXPECT_DOUBLE_EQ(r->TopRotation, DegToRad(30));
        EXPECT_EQ(r->TopOffsetX, -10);
        EXPECT_EQ(r->TopTiltX, 0);
        EXPECT_EQ(r->BaseTiltX, 0);
        EXPECT_EQ(r->JoinAngle, 0);
        const auto lines = w->Lines();
        ASSERT_EQ(lines.size(), 13u);
        EXPECT_EQ(lines[9], "Top angle = 10");
        EXPECT_EQ(lines[10], "Base angle = 5");
        EXPECT_EQ(lines[11], "Top rotation = 30");
        EXPECT_EQ(lines[12], "Thickness = 0");
        ASSERT_TRUE(r->ModelSurface());
        EXPECT_EQ(r->ModelSurface()->List1->Count(), 13);
    }
}

// A box of another type that holds no number stops the redraw: the drawing and the item
// stay as they were.
TEST_F(RectToRectWindow, NonNumberInAnotherTypeBlocksTheRedraw) {
    auto w = Make();
    w->Enter(Valid(0));
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    const SurfPtr pattern = w->Rect()->PatternSurface();
    w->SetParameterText(0, "80");
    w->SetParameterText(30, "abc");
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts().front(), "Not a valid number");
    EXPECT_EQ(w->Rect()->TopLengthY, 50);
    EXPECT_EQ(w->Rect()->PatternSurface(), pattern);
    w->SetParameterText(30, "0");
    messages_->Clear();
    w->Redraw();
    EXPECT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(w->Rect()->TopLengthY, 80);
}

// Saved and loaded, the window comes back with its type and every box as typed.
TEST_F(RectToRectWindow, ParameterFileKeepsEveryBox) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/rect.Tsr").toStdString();
    std::vector<std::string> texts;
    for (int i = 0; i < 33; ++i) texts.push_back(std::to_string(i + 1) + (i % 3 == 0 ? ".25" : ""));
    {
        auto w = Make();
        w->StepTo(3);
        for (int i = 0; i < 33; ++i) w->SetParameterText(i, texts[static_cast<size_t>(i)]);
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        w->SaveFile(path);
    }
    auto w = Make();
    messages_->Clear();
    ASSERT_TRUE(w->LoadFile(path)) << messages_->Last();
    EXPECT_EQ(w->Dtype(), 3);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(w->ParameterText(i), texts[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(w->ModelValid());
    ASSERT_TRUE(w->Rect());
    EXPECT_EQ(w->Rect()->TopLengthX, 26);
    EXPECT_EQ(w->Rect()->Height, 33);
}

TEST_F(RectToRectWindow, CatalogueOpensTheWindow) {
    RegisterItemWindows();
    ASSERT_TRUE(HasItemWindow("frmRectToRect"));
    std::unique_ptr<QWidget> w(FindItemWindowFactory("frmRectToRect")());
    EXPECT_TRUE(dynamic_cast<frmRectToRect*>(w.get()));
}

}  // namespace
}  // namespace tessaro::rect_to_rect_window_test
