// The segmented bend and pipe to bend windows, offscreen: how they open (labels, tab order,
// the "Select Pattern" frame), the pattern choice and its message, the range named for a
// number of pieces past the integer range, and the items they drive.

#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settings/Messages.h"
#include "display/ViewCommands.h"
#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "items/bends/ui/BendWindows.h"
#include "items/bends/ui/SegBendOvalWindow.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro {
namespace {

using testing::App;
using testing::Enter;
using testing::LabelsOn;

// Lifts the protected view, type-button and label-list members of a window class into public view
// so the tests can call and read them.
template <class W>
struct Open : W {
    using frmItem::btnView_Click;
    using frmItem::btnPoint_Click;
    using frmItem::m_LabelList;
};

// Builds and shows a window of type W under the given category; the returned pointer owns it.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category);
}

class BendWindows : public testing::ItemWindowsTest {};

// Neither segmented bend's "Select Pattern" frame lays one control over another, and each
// stands inside the frame: the long caption of the end pieces' choice takes its own row.
template <class W>
void ExpectPieceChoiceApart(const std::string& category) {
    SCOPED_TRACE(category);
    auto w = Make<W>(category);
    const auto& options = w->Options.at(OptionArray::optPatternSelect);
    ASSERT_EQ(options.size(), 2u);
    const std::vector<QWidget*> controls = {options[0], options[1], w->lblTextSize, w->txtTextSize};
    // The frame rectangle is in its own coordinates, matching the geometry of its child controls.
    const QRect frame(QPoint(0, 0), w->fraControls2->size());
    for (size_t i = 0; i < controls.size(); ++i) {
        // Each control must be a direct child of the frame, or its geometry would not be
        // comparable with the frame rectangle.
        EXPECT_EQ(controls[i]->parentWidget(), w->fraControls2) << i;
        EXPECT_TRUE(frame.contains(controls[i]->geometry())) << i;
        // Each pair is compared once, with i always below j.
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry())) << i << " over " << j;
    }
}

TEST_F(BendWindows, PieceChoiceControlsStandApart) {
    ExpectPieceChoiceApart<frmSegBendParallel>("Segmented Bend");
    ExpectPieceChoiceApart<frmSegBendOval>("Oval Segmented Bend");
}

TEST_F(BendWindows, SegmentedBendOpensWithItsLabelsTabOrderAndPatternFrame) {
    auto w = Make<frmSegBendParallel>("Segmented Bend");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->lblDtype->text().toStdString(), "Type 1");
    EXPECT_EQ(w->HelpContextId(), 2160);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_TRUE(w->Multiple);
    EXPECT_EQ(w->PatternSelect, 0);
    // A new window shows "0" in all eleven boxes.
    ASSERT_EQ(w->ParameterCount(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
    const auto& s = *w->PatternSettings();
    EXPECT_FALSE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 2);
    EXPECT_TRUE(s.KerfEnabled);
    EXPECT_TRUE(s.TemplateTypeEnabled);
    EXPECT_FALSE(s.HalfPatternDisable);

    // The Type 2 panel lacks the "90" label because Type 2 takes its angle from a box.
    EXPECT_EQ(LabelsOn(w->Picture1[0]), (std::set<std::string>{"R", "Segm'ts", "90"}));
    EXPECT_EQ(LabelsOn(w->Picture1[1]), (std::set<std::string>{"R", "Segm'ts"}));
    // the boxes sit at their places on the panels (twips / 15 = pixels)
    EXPECT_EQ(w->txtParameter[7]->parentWidget(), w->Picture1[1]);
    // At 15 twips per pixel, (84, 76) is 1260 by 1140 twips.
    EXPECT_EQ(w->txtParameter[7]->pos(), QPoint(84, 76));
    EXPECT_EQ(w->txtParameter[2]->pos(), QPoint(52, 160));

    // Type 1 in index order, Type 2 from the bend radius
    EXPECT_EQ(w->txtParameter[0]->nextInFocusChain(), w->txtParameter[1]);
    // On Type 2 the focus runs 4, 6, 5, 7, so the bend radius comes before box 5.
    EXPECT_EQ(w->txtParameter[4]->nextInFocusChain(), w->txtParameter[6]);
    EXPECT_EQ(w->txtParameter[6]->nextInFocusChain(), w->txtParameter[5]);
    EXPECT_EQ(w->txtParameter[5]->nextInFocusChain(), w->txtParameter[7]);
    EXPECT_EQ(w->txtParameter[9]->nextInFocusChain(), w->txtParameter[10]);

    EXPECT_EQ(w->fraControls2->title().toStdString(), "Select Pattern");
    const auto& options = w->Options.at(OptionArray::optPatternSelect);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->text().toStdString(), "Full Pattern");
    EXPECT_EQ(options[1]->text().toStdString(), "First, Last, one intermediate");
    for (QRadioButton* b : options) {
        EXPECT_EQ(b->parentWidget(), w->fraControls2);
        // No choice is checked at first, which matches PatternSelect 0.
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isVisible());
    }
    // The pattern view button, index 9, sits in the same frame as the choice.
    EXPECT_EQ(w->btnView[9]->parentWidget(), w->fraControls2);
}

TEST_F(BendWindows, PatternViewAsksForAChoiceAndTheChoiceDoesNotRedraw) {
    auto w = Make<frmSegBendParallel>("Segmented Bend");
    Enter(*w, {{0, "100"}, {1, "150"}, {2, "5"}});
    // A pattern view with no choice is refused: nothing is built, no view is added, and the label
    // list keeps its ten lines.
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"A pattern must be selected"});
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(w->ViewList()->Count(), 0);
    EXPECT_EQ(testing::LabelLines(w->m_LabelList).size(), 10u);

    // the model views need no choice
    messages_->Clear();
    // View 0 is a model view and builds the item without any pattern choice.
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* bend = dynamic_cast<CSegBendParallel*>(w->Item().get());
    ASSERT_TRUE(bend);
    ASSERT_TRUE(bend->ModelSurfaceList());
    EXPECT_EQ(bend->ModelSurfaceList()->Count(), 5);
    // Five pieces are typed, giving five model surfaces, yet the item holds BendSegments 4, one
    // fewer than typed.
    EXPECT_EQ(bend->BendSegments, 4);
    EXPECT_EQ(bend->BendAngle, 1.570796326794895);
    // BaseRad is half the typed diameter of 100.
    EXPECT_EQ(bend->BaseRad, 50);
    const std::vector<std::string> lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "Base diameter = 100");
    EXPECT_EQ(lines[4], "Bend angle = 90");
    EXPECT_EQ(lines[7], "Number of segments = 5");
    // The prefix is the 30 characters before the date.
    EXPECT_EQ(lines[9].substr(0, 30), "Segmented Bend  Full pattern  ");

    // a choice sets the selection and draws nothing by itself
    const int views = w->ViewList()->Count();
    // Clicking option index 1 sets PatternSelect to 2, the index plus one, with 0 meaning no
    // choice. It adds no view and builds no pattern.
    w->Options.at(OptionArray::optPatternSelect)[1]->click();
    EXPECT_EQ(w->PatternSelect, 2);
    EXPECT_EQ(w->ViewList()->Count(), views);
    EXPECT_FALSE(bend->PatternSurfaceList());
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    // The choice reaches the item as Miscellaneous, and "First, Last, one intermediate" develops
    // three pattern surfaces.
    EXPECT_EQ(bend->Miscellaneous, 2);
    ASSERT_TRUE(bend->PatternSurfaceList());
    EXPECT_EQ(bend->PatternSurfaceList()->Count(), 3);
}

TEST_F(BendWindows, TypeTwoHandsItsAngleAndPiecesPastTheRangeAreRefused) {
    auto w = Make<frmSegBendParallel>("Segmented Bend");
    // Button 0 switches the window to Type 2.
    w->btnPoint_Click(0);
    ASSERT_EQ(w->Dtype(), 1);
    w->Options.at(OptionArray::optPatternSelect)[0]->click();
    // The kerf spacing is set on the settings before the view and is expected on the item.
    w->PatternSettings()->KerfSpacing = 3;
    Enter(*w, {{5, "100"}, {6, "150"}, {7, "300"}, {10, "40000"}});
    // 40000 pieces is refused with the range, focus goes to box 10, and no item is created at all.
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(),
              std::vector<std::string>{"The number of segments must be a whole number from 2 to 32767"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[10]);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_FALSE(w->Item());
    messages_->Clear();

    // Three pieces typed give BendSegments 2, the angle box of 300 degrees becomes radians, and
    // option 0 reaches the item as Miscellaneous 1.
    Enter(*w, {{10, "3"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* bend = dynamic_cast<CSegBendParallel*>(w->Item().get());
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->Dtype, 1);
    EXPECT_EQ(bend->BendSegments, 2);
    EXPECT_DOUBLE_EQ(bend->BendAngle, 300 * 3.14159265358979 / 180);
    EXPECT_EQ(bend->KerfSpacing, 3);
    EXPECT_EQ(bend->Miscellaneous, 1);
    ASSERT_TRUE(bend->PatternSurfaceList());
    EXPECT_EQ(bend->PatternSurfaceList()->Count(), 3);
}

TEST_F(BendWindows, PipeToBendOpensAndDrawsItsBranch) {
    auto w = Make<frmPipeToBend>("Pipe to Bend");
    EXPECT_EQ(w->Dtype(), 0);
    EXPECT_EQ(w->HelpContextId(), 2470);
    EXPECT_TRUE(w->DiagonalsAvailable);
    EXPECT_TRUE(w->Multiple);
    ASSERT_EQ(w->ParameterCount(), 5);
    ASSERT_EQ(w->DiagramPanelCount(), 1);
    // Both type buttons are disabled, and there is no pattern choice.
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());
    EXPECT_FALSE(w->btnPoint[1]->isEnabled());
    EXPECT_FALSE(w->HasOptionArray(OptionArray::optPatternSelect));
    EXPECT_TRUE(LabelsOn(w->Picture1[0]).empty());
    const auto& s = *w->PatternSettings();
    EXPECT_TRUE(s.JoinAngleDisable);
    EXPECT_EQ(s.LapEnable, 7);
    EXPECT_TRUE(s.TemplateTypeEnabled);
    EXPECT_FALSE(s.KerfEnabled);
    EXPECT_NE(w->fraControls2->title().toStdString(), "Select Pattern");

    // a first check fails: only the comment lines stand
    w->PatternSettings()->Thickness = 4;
    w->PatternSettings()->InOutMean = 2;
    Enter(*w, {{0, "3"}});
    w->btnView_Click(9);
    EXPECT_EQ(messages_->Prompts(),
              std::vector<std::string>{"This dimension must be increased to allow for material thickness"});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
    EXPECT_EQ(testing::LabelLines(w->m_LabelList).size(), 2u);

    messages_->Clear();
    w->PatternSettings()->Thickness = 0;
    // With thickness 0 the item receives radius 50 from D 100 and bend radius 60 from D 120. It
    // builds 14 model surfaces, one pattern surface and nine description lines.
    Enter(*w, {{0, "100"}, {1, "120"}, {2, "200"}, {3, "150"}, {4, "300"}});
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    auto* item = dynamic_cast<CPipeToBend*>(w->Item().get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->PipeRadius, 50);
    EXPECT_EQ(item->BendRadius, 60);
    EXPECT_EQ(item->PipeLength, 300);
    ASSERT_TRUE(item->PatternSurfaceList());
    EXPECT_EQ(item->PatternSurfaceList()->Count(), 1);
    EXPECT_EQ(item->ModelSurfaceList()->Count(), 14);
    const std::vector<std::string> lines = testing::LabelLines(w->m_LabelList);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "Pipe diameter = 100");
    EXPECT_EQ(lines[6], "Pipe length = 300");
    EXPECT_EQ(lines[7], "Thickness = 0");
}

// Both diameters 0 pass the checks; the item cannot be built and nothing is drawn, with
// the message that says so, and the window goes on.
TEST_F(BendWindows, PipeToBendWithBothDiametersZeroDrawsNothing) {
    auto w = Make<frmPipeToBend>("Pipe to Bend");
    Enter(*w, {{2, "200"}, {4, "300"}});
    // Chooses preset view 0 on the window's view list, then redraws.
    SetPresetView(0, *w->ViewList());
    w->Redraw();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{MessageText(161)});
    // An item exists, but it has no model surfaces after message 161.
    ASSERT_TRUE(w->Item());
    EXPECT_FALSE(w->Item()->ModelSurfaceList());
    // Filling in the diameters and box 3 lets the same window build its 14 surfaces on the next
    // redraw.
    Enter(*w, {{0, "100"}, {1, "120"}, {3, "150"}});
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    ASSERT_TRUE(w->Item()->ModelSurfaceList());
    EXPECT_EQ(w->Item()->ModelSurfaceList()->Count(), 14);
}

TEST_F(BendWindows, EveryDiagramIsInTheResources) {
    // Every type's diagram path, for both windows, must name an existing file.
    for (const ItemWindowSpec& spec : {frmSegBendParallel::Spec(), frmPipeToBend::Spec()}) {
        for (const ItemTypeSpec& t : spec.types)
            EXPECT_TRUE(QFile::exists(QString::fromStdString(t.diagram))) << t.diagram;
    }
}

// A parameter file naming a type the window lacks is refused by the template.
TEST_F(BendWindows, AFileNamingATypeTheWindowLacksIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/bend.Tsr").toStdString();
    {
        auto w = Make<frmSegBendParallel>("Segmented Bend");
        Enter(*w, {{0, "100"}, {1, "150"}, {2, "5"}});
        w->btnView_Click(0);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        // Saves a Type 1 file, whose third line holds the zero-based type "0".
        w->SaveFile(path);
    }
    std::vector<std::string> lines;
    {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            // Drops a trailing '\r' so lines compare equal with either line ending.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    ASSERT_GT(lines.size(), 3u);
    ASSERT_EQ(lines[2], "0");
    // Writing "1" asks for Type 2 and loads with Dtype 1. Writing "2" asks for a third type, which
    // this window lacks.
    for (const char* type : {"1", "2"}) {  // Type 2 exists, Type 3 does not
        SCOPED_TRACE(type);
        lines[2] = type;
        {
            // Binary mode keeps the written "\r\n" from being translated.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines) out << line << "\r\n";
        }
        messages_->Clear();
        auto w = Make<frmSegBendParallel>("Segmented Bend");
        const bool loaded = w->LoadFile(path);
        EXPECT_EQ(loaded, std::string(type) == "1");
        const auto prompts = messages_->Prompts();
        // A refused file shows exactly one load error and leaves the window at Type 1.
        EXPECT_EQ(std::count(prompts.begin(), prompts.end(), "Error loading parameter file"), loaded ? 0 : 1);
        EXPECT_EQ(w->Dtype(), loaded ? 1 : 0);
    }
}

}  // namespace
}  // namespace tessaro
