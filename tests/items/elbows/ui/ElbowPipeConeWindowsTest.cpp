// The "Cone to Pipe Elbow" and "Pipe to Cone Elbow" windows, offscreen: how they open
// (diagrams, boxes, the fixed "90", the "Cone"/"Pipe" choice in the pattern frame), the
// pattern view that needs a piece, what the item receives through the window, and the
// pipe-to-cone Type 2 whose short Length 1 passes the checks and draws nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "items/common/WindowParams.h"
#include "items/elbows/ElbowPipeToCone.h"
#include "items/elbows/ui/ElbowPipeConeWindows.h"
#include "kernel/Constants.h"
#include "settings/Messages.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "support/ui/ItemWindows.h"

namespace tessaro::elbow_pipe_cone_windows_test {
namespace {

using testing::Enter;

template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

class ElbowPipeConeWindows : public testing::ItemWindowsTest {};

template <class W>
void ExpectOpening(W& w, int help, const ItemWindowSpec& spec, const char* className) {
    EXPECT_EQ(std::string(w.metaObject()->className()).substr(std::string(w.metaObject()->className()).rfind(':') + 1),
              className);
    EXPECT_EQ(w.Dtype(), 0);
    EXPECT_EQ(w.HelpContextId(), help);
    EXPECT_TRUE(w.Multiple);
    EXPECT_TRUE(w.DiagonalsAvailable);
    EXPECT_EQ(w.PatternSelect, 0);
    const CPatternSettings& s = *w.PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_FALSE(s.KerfEnabled);
    EXPECT_FALSE(s.TemplateTypeEnabled);
    ASSERT_EQ(w.ParameterCount(), 9);
    ASSERT_EQ(w.Picture1.size(), 2u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.txtParameter[static_cast<size_t>(i)]->parentWidget(), w.Picture1[i < 4 ? 0 : 1]) << i;
        EXPECT_EQ(w.ParameterText(i), "0");
    }
    for (const ItemTypeSpec& t : spec.types) EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    bool ninety = false;
    for (QLabel* l : w.Picture1[0]->template findChildren<QLabel*>()) ninety = ninety || l->text() == "90";
    EXPECT_TRUE(ninety);
    // "Cone" and "Pipe" in the pattern frame, which keeps the template's caption
    EXPECT_EQ(w.fraControls2->title().toStdString(), MessageText(83));
    const auto& options = w.Options.at(OptionArray::optPatternSelect);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->text().toStdString(), "Cone");
    EXPECT_EQ(options[1]->text().toStdString(), "Pipe");
    for (QRadioButton* b : options) {
        EXPECT_EQ(b->parentWidget(), w.fraControls2);
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isVisible());
    }
}

TEST_F(ElbowPipeConeWindows, BothOpenOnType1WithTheirDiagramsAndThePieceChoice) {
    auto a = testing::ShowItemWindow<Open<frmElbowPipeCone1>>("Cone to Pipe Elbow");
    ExpectOpening(*a, 2350, frmElbowPipeCone1::Spec(), "frmElbowPipeCone1");
    auto b = testing::ShowItemWindow<Open<frmElbowPipeCone2>>("Pipe to Cone Elbow");
    ExpectOpening(*b, 2360, frmElbowPipeCone2::Spec(), "frmElbowPipeCone2");
    // the program's own list of item windows names both
    RegisterItemWindows();
    EXPECT_TRUE(HasItemWindow("frmElbowPipeCone1"));
    EXPECT_TRUE(HasItemWindow("frmElbowPipeCone2"));
}

// The pattern view with neither piece chosen: message 26 every time; the model views draw;
// "Cone" then develops the cone's sector, "Pipe" the pipe's stretch-out.
TEST_F(ElbowPipeConeWindows, PatternViewNeedsAPiece) {
    auto w = testing::ShowItemWindow<Open<frmElbowPipeCone1>>("Cone to Pipe Elbow");
    Enter(*w, {{0, "200"}, {1, "120"}, {2, "150"}, {3, "150"}});
    for (int i = 0; i < 2; ++i) {
        w->btnView_Click(9);
        EXPECT_FALSE(w->ModelValid());
    }
    EXPECT_EQ(messages_->Prompts(), (std::vector<std::string>{"A pattern must be selected", "A pattern must be selected"}));

    messages_->Clear();
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* e = dynamic_cast<CElbowPipeToCone*>(w->Item().get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Category, "Cone to Pipe Elbow");
    EXPECT_EQ(e->ConeRad, 100);
    EXPECT_EQ(e->PipeRad, 60);
    EXPECT_EQ(e->PipeAngle, HALF_PI);
    ASSERT_TRUE(e->ModelSurfaceList());
    EXPECT_EQ(e->ModelSurfaceList()->Count(), 2);
    EXPECT_NEAR(e->ConeApexHeight(), 393.75, 1e-9);
    const std::vector<std::string> lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 8),
              (std::vector<std::string>{"Cone diameter = 200", "Pipe diameter = 120", "Length 1 = 150",
                                        "Length 2 = 150", "Angle = 90", "Thickness = 0"}));
    EXPECT_EQ(lines[8], "Cone to Pipe Elbow  Full pattern  " + ShortDateText());

    w->Options.at(OptionArray::optPatternSelect)[0]->click();
    EXPECT_EQ(w->PatternSelect, 1);
    EXPECT_FALSE(e->PatternSurfaceList());  // a choice draws nothing by itself
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(e->Miscellaneous, 1);
    ASSERT_TRUE(e->PatternSurfaceList());
    ASSERT_EQ(e->PatternSurfaceList()->Count(), 1);
    EXPECT_TRUE(e->PatternSurfaceList()->Item(1).RefPoint);  // the sector's apex

    w->Options.at(OptionArray::optPatternSelect)[1]->click();
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(e->Miscellaneous, 2);
    EXPECT_FALSE(e->PatternSurfaceList()->Item(1).RefPoint);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

// Through the pipe-to-cone window: a failing check stops the redraw with its focus; Type 2
// with Length 1 of 1 passes every check and draws nothing, without a message.
TEST_F(ElbowPipeConeWindows, PipeToConeChecksAndAnItemThatCannotBeBuilt) {
    auto w = testing::ShowItemWindow<Open<frmElbowPipeCone2>>("Pipe to Cone Elbow");
    Enter(*w, {{0, "200"}, {1, "120"}, {2, "0"}, {3, "150"}});
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[2]);

    messages_->Clear();
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    Enter(*w, {{4, "200"}, {5, "100"}, {6, "1"}, {7, "150"}, {8, "90"}});
    w->btnView_Click(0);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    EXPECT_TRUE(w->ModelValid());
    auto* e = dynamic_cast<CElbowPipeToCone*>(w->Item().get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Category, "Pipe to Cone Elbow");
    EXPECT_EQ(e->PipeAngle, -HALF_PI);
    EXPECT_EQ(e->Length1, 1);
    EXPECT_FALSE(e->ModelSurfaceList());

    // a buildable entry draws the pipe standing on the z axis
    Enter(*w, {{6, "150"}});
    messages_->Clear();
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid());
    ASSERT_TRUE(e->ModelSurfaceList());
    for (const C3DPoint& p : *e->ModelSurfaceList()->Item(2).List1) EXPECT_NEAR(p.z, 0, 1e-9);
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
}

}  // namespace
}  // namespace tessaro::elbow_pipe_cone_windows_test
