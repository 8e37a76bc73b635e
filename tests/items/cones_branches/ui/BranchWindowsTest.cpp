// The Branch and Cyclone (Cylinder) windows, offscreen: how they open, the diagram of
// the chosen piece, the Additional Options dialog through the dialog seam, the radii and
// offsets they hand to the item, the checks with their pages and the description lines.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/cones_branches/Branch.h"
#include "items/cones_branches/ui/BranchWindows.h"
#include "items/cones_branches/ui/frmBranchAdditional.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "support/ui/ItemWindows.h"
#include "support/ui/TestApplication.h"

namespace tessaro::branch_windows_test {
namespace {

using testing::App;

// Re-exports the protected click handlers and label list of frmItem as public, so the tests can
// press buttons by index and read the description lines; it adds no state, so an Open<W> behaves
// exactly like a W.
template <class W>
struct Open : W {
    using frmItem::btnPoint_Click;
    using frmItem::btnView_Click;
    using frmItem::m_LabelList;
};

// Builds and shows the window for the category through ShowItemWindow with the size arguments 1000
// and 760. The window is owned by the returned pointer and is destroyed when the test's variable
// goes out of scope.
template <class W>
std::unique_ptr<Open<W>> Make(const std::string& category) {
    return testing::ShowItemWindow<Open<W>>(category, 1000, 760);
}


// Only the listed boxes change; every other box keeps its text, which is "0" on a freshly opened
// window. The map visits boxes in ascending index order.
void Enter(frmItem& w, const std::map<int, std::string>& entries) {
    for (const auto& [i, t] : entries) w.SetParameterText(i, t);
}

// Compares the rendered images rather than the pixmap objects, so a panel showing a copy of a
// stored picture still counts as the same picture.
bool SamePicture(const QLabel& a, const QLabel& b) { return a.pixmap().toImage() == b.pixmap().toImage(); }

// Reference dynamic_cast: it throws std::bad_cast if the window's item is not a CBranch. It
// dereferences Item(), so call it only after a valid model has been built.
CBranch& Item(frmItem& w) { return dynamic_cast<CBranch&>(*w.Item()); }

// Entries for the first five boxes, used with both windows at their opening type. In the tests
// below, box 1's 400 gives the item a branch radius of 200 at Mean-to-Mean.
const std::map<int, std::string> kType1 = {{0, "100"}, {1, "400"}, {2, "300"}, {3, "500"}, {4, "1000"}};

// Compared whole against the prompt list, so the \r\n breaks must match exactly.
const char* const kTooLarge =
    "Either the branch pipe diameter or the offset distance is too large.\r\n\r\n"
    "This may also be due to the values for material thickness and Set-In/Set-On.";

class BranchWindows : public testing::ItemWindowsTest {};

// A dialog script that records how the dialog was prepared and plays one user's part.
struct DialogPlay {
    // The user's part, run after the snapshot below is taken.
    std::function<void(frmBranchAdditional&)> play;
    // Counts the calls, so a test can prove the dialog was shown once and only once.
    int shown = 0;
    // Index of the type checked when the dialog appeared; it stays -1 if none was checked.
    int chosenOnShow = -1;
    bool heelVisibleOnShow = false;
    bool heelTickedOnShow = false;
    QRect typesFrame;
    std::vector<bool> descriptionsVisible;

    // Snapshots the dialog as prepared by the window before playing the script. It returns the
    // dialog's result so the seam hands back what exec() would. A wrong dialog type records a
    // failure and returns 0.
    int operator()(QDialog& d) {
        auto* dialog = dynamic_cast<frmBranchAdditional*>(&d);
        EXPECT_TRUE(dialog);
        if (!dialog) return 0;
        ++shown;
        // If several buttons were checked, the highest index would win; a single checked type
        // gives its own index.
        for (int i = 0; i < 3; ++i)
            if (dialog->optInOrOn[static_cast<size_t>(i)]->isChecked()) chosenOnShow = i;
        heelVisibleOnShow = !dialog->chkHeelCompensation->isHidden();
        heelTickedOnShow = dialog->chkHeelCompensation->isChecked();
        // Taken before the play, so it records where the window placed the frame and not any later
        // change.
        typesFrame = dialog->fraBranchTypes->geometry();
        descriptionsVisible.clear();
        for (QGroupBox* f : dialog->fraDescription) descriptionsVisible.push_back(!f->isHidden());
        play(*dialog);
        return dialog->result();
    }
};

}  // namespace

// Both windows open at Dtype 0 with the trunk piece (PatternSelect 1) and Mean-to-Mean (InOrOnType
// 2). Each row gives the expected help id, box count, lap setting, half-pattern state and whether
// the Offset pages exist.
TEST_F(BranchWindows, OpenOnType1WithTheTrunkChosenAndMeanToMean) {
    struct Opening {
        const char* name;
        std::function<std::unique_ptr<frmBranchItem>()> make;
        int help, boxes;
        std::int16_t laps;
        bool halfDisabled, morePages;
    } cases[] = {
        {"Branch", [] { return Make<frmBranch>("Branch"); }, 2170, 13, 7, false, true},
        {"Cyclone (Cylinder)", [] { return Make<frmCyclone1>("Cyclone (Cylinder)"); }, 2370, 11, 2, true, false},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.name);
        messages_->Clear();
        auto w = c.make();
        EXPECT_EQ(w->Dtype(), 0);
        EXPECT_EQ(w->HelpContextId(), c.help);
        EXPECT_TRUE(w->Multiple);
        EXPECT_TRUE(w->DiagonalsAvailable);
        EXPECT_EQ(w->PatternSelect, 1);
        EXPECT_EQ(w->InOrOnType, 2);
        EXPECT_TRUE(w->OptionChosen(OptionArray::optPatternSelect, 0));
        EXPECT_EQ(w->Options[OptionArray::optPatternSelect][0]->text().toStdString(), "Trunk");
        EXPECT_EQ(w->Options[OptionArray::optPatternSelect][1]->text().toStdString(), "Branch");
        // the piece and "More" in the pattern frame, "Select Pattern"
        EXPECT_EQ(w->fraControls2->title().toStdString(), "Select Pattern");
        // Inside this loop c names the widget, hiding the case of the outer loop.
        for (QWidget* c : {static_cast<QWidget*>(w->Options[OptionArray::optPatternSelect][0]),
                           static_cast<QWidget*>(w->Options[OptionArray::optPatternSelect][1]),
                           static_cast<QWidget*>(w->btnPosition)})
            EXPECT_EQ(c->parentWidget(), w->fraControls2);
        EXPECT_EQ(w->btnPosition->text().toStdString(), "More");
        EXPECT_TRUE(w->btnPosition->isVisible());
        ASSERT_EQ(w->ParameterCount(), c.boxes);
        for (int i = 0; i < c.boxes; ++i) EXPECT_EQ(w->ParameterText(i), "0") << i;
        // box 8 at its place, 495 twips wide or as wide as its values need
        const QRect box8 = TwipsRect(c.help == 2170 ? 360 : 300, c.help == 2170 ? 1620 : 1440, 495, 285);
        EXPECT_EQ(w->txtParameter[8]->geometry().topLeft(), box8.topLeft());
        EXPECT_EQ(w->txtParameter[8]->height(), box8.height());
        EXPECT_GE(w->txtParameter[8]->width(), box8.width());
        const auto& s = *w->PatternSettings();
        EXPECT_TRUE(s.JoinAngleDisable);
        EXPECT_EQ(s.LapEnable, c.laps);
        EXPECT_TRUE(s.TemplateTypeEnabled);
        EXPECT_TRUE(s.MaterialDisable);
        EXPECT_TRUE(s.BranchMaterialEnable);
        EXPECT_EQ(s.HalfPatternDisable, c.halfDisabled);
        EXPECT_EQ(w->pboxMore[0] != nullptr, c.morePages);
        EXPECT_EQ(w->pboxMore[1] != nullptr, c.morePages);
        if (c.morePages) {
            EXPECT_EQ(w->btnMore[0]->text().toStdString(), "Offset");
        }

        // With every box still "0", view 9 fails the first check on box 0. No item is built,
        // exactly one prompt appears, and focus moves to box 0.
        w->btnView[9]->click();
        EXPECT_FALSE(w->ModelValid());
        EXPECT_FALSE(w->Item());
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
        EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
    }
}

// A value such as the cyclone body's 201.6 shows whole in every box of both windows, its
// first figure at the box's left edge, and every box stays inside its page.
TEST_F(BranchWindows, EveryBoxShowsAFiveFigureValueInsideItsPage) {
    const std::pair<const char*, std::function<std::unique_ptr<frmBranchItem>()>> windows[] = {
        {"Branch", [] { return Make<frmBranch>("Branch"); }},
        {"Cyclone (Cylinder)", [] { return Make<frmCyclone1>("Cyclone (Cylinder)"); }},
    };
    for (const auto& [name, make] : windows) {
        auto w = make();
        for (size_t i = 0; i < w->txtParameter.size(); ++i) {
            SCOPED_TRACE(std::string(name) + ", box " + std::to_string(i));
            QLineEdit* box = w->txtParameter[i];
            box->setText("201.6");
            // Painting makes the line edit scroll to its cursor. The position 0 near the left edge
            // and 5 near the right edge (the length of "201.6") then show all five characters are
            // in view without scrolling.
            box->grab();  // painted, so that it scrolls to the cursor as the user would see it
            EXPECT_EQ(box->cursorPositionAt(QPoint(3, box->height() / 2)), 0);
            EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 3, box->height() / 2)), 5);
            // The box's geometry is in its parent's coordinates, so it must fit within the
            // parent's own rect.
            EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry()));
        }
    }
}

// Type 0's panel is Picture1[0] and type 1's is Picture1[1]. Choosing a piece redraws only the
// current type's panel, so type 0's panel keeps the branch picture chosen before the switch.
TEST_F(BranchWindows, EachTypeAndPieceShowsItsDiagram) {
    auto b = Make<frmBranch>("Branch");
    EXPECT_TRUE(SamePicture(*b->Picture1[0], *b->pbox90DegTrunk));
    EXPECT_FALSE(SamePicture(*b->pbox90DegTrunk, *b->pbox90DegBranch));
    b->ChooseOption(OptionArray::optPatternSelect, 1, true);
    EXPECT_EQ(b->PatternSelect, 2);
    EXPECT_TRUE(SamePicture(*b->Picture1[0], *b->pbox90DegBranch));
    b->btnPoint_Click(0);
    EXPECT_EQ(b->Dtype(), 1);
    EXPECT_TRUE(SamePicture(*b->Picture1[1], *b->pboxAngleBranch));
    b->ChooseOption(OptionArray::optPatternSelect, 0, true);
    EXPECT_TRUE(SamePicture(*b->Picture1[1], *b->pboxAngleTrunk));
    EXPECT_TRUE(SamePicture(*b->Picture1[0], *b->pbox90DegBranch));  // type 1's panel as it was

    auto c = Make<frmCyclone1>("Cyclone (Cylinder)");
    EXPECT_TRUE(SamePicture(*c->Picture1[0], *c->pboxTank90));
    c->ChooseOption(OptionArray::optPatternSelect, 1, true);
    EXPECT_TRUE(SamePicture(*c->Picture1[0], *c->pboxPipe90));
    c->btnPoint_Click(0);
    EXPECT_TRUE(SamePicture(*c->Picture1[1], *c->pboxPipeAngle));
    c->ChooseOption(OptionArray::optPatternSelect, 0, true);
    EXPECT_TRUE(SamePicture(*c->Picture1[1], *c->pboxTankAngle));
    // The source labels stay hidden yet hold real pixmaps; they are the stores the panels copy
    // from.
    for (QLabel* p : {c->pboxTank90, c->pboxPipe90, c->pboxTankAngle, c->pboxPipeAngle}) {
        EXPECT_TRUE(p->isHidden());
        EXPECT_FALSE(p->pixmap().toImage().isNull());
    }
}

// The dialog is built on its own, with no item window behind it.
TEST_F(BranchWindows, AdditionalOptionsDialogControlsAndTexts) {
    frmBranchAdditional d;
    EXPECT_EQ(d.windowTitle().toStdString(), "Additional Options");
    EXPECT_EQ(d.size(), QSize(TwipsToPixels(5600), TwipsToPixels(5300)));
    EXPECT_EQ(d.fraBranchTypes->title().toStdString(), "Branch Types");
    const char* const types[3] = {"SET-IN type join", "SET-ON type join", "MEAN  to MEAN  type join"};
    const char* const frames[3] = {"Set In Branch", "Set On Branch", "Mean to Mean Branch"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d.optInOrOn[i]->text().toStdString(), types[i]);
        // at its place, 2500 twips wide or as wide as its caption needs
        const QRect place = TwipsRect(360, 360 + 360 * static_cast<double>(i), 2500, 255);
        EXPECT_EQ(d.optInOrOn[i]->geometry().topLeft(), place.topLeft());
        EXPECT_EQ(d.optInOrOn[i]->height(), place.height());
        // Exactly 2500 twips unless the caption's size hint is wider, in which case the hint's
        // width is used.
        EXPECT_EQ(d.optInOrOn[i]->width(), std::max(place.width(), d.optInOrOn[i]->sizeHint().width()));
        EXPECT_EQ(d.fraDescription[i]->title().toStdString(), frames[i]);
    }
    EXPECT_EQ(d.chkHeelCompensation->text().toStdString(), "Apply Heel Compensation");
    EXPECT_EQ(d.btnOK->text().toStdString(), "OK");
    EXPECT_EQ(d.btnCancel->text().toStdString(), "Cancel");
    EXPECT_TRUE(d.lblStatus->isHidden());

    const std::string setIn =
        "The branch pipe is shaped to match the MEAN\r\nsurface of the trunk pipe.\r\n \r\n"
        "The hole in the trunk pipe is set to the OUTSIDE \r\ndiameter of the branch pipe.\r\n\r\n"
        "The \"Apply Heel Compensation\" option is \r\n"
        "available only when \"Set-On\" type joins are selected.\r\n";
    const std::string setOn =
        "The branch pipe is shaped to match the OUTSIDE \r\nsurface (OD) of the trunk pipe.\r\n \r\n"
        "The hole in the trunk pipe is set to the INSIDE \r\ndiameter (ID) of the branch pipe. \r\n\r\n"
        "If the \"Apply Heel Compensation\" option is checked \r\n"
        "the angle of the pipe is adjusted to allow for the \r\n"
        "contact of the outside diameter at the heel of the \r\nbranch.\r\n";
    const std::string mean =
        "The branch pipe is shaped to match the MEAN\r\nsurface of the trunk pipe.\r\n \r\n"
        "The hole in the trunk pipe is set to the MEAN\r\ndiameter of the branch pipe.\r\n\r\n"
        "The \"Apply Heel Compensation\" option is \r\n"
        "available only when \"Set-On\" type joins are selected.\r\n";
    const std::string texts[3] = {setIn, setOn, mean};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frmBranchAdditional::DescriptionText(i), texts[i]);
        // The edit shows the text with \n breaks and without the final break, since each text ends
        // in one; hence the replace and the chop.
        QString shown = QString::fromStdString(texts[i]);
        shown.replace("\r\n", "\n");
        shown.chop(1);
        EXPECT_EQ(d.Text1[static_cast<size_t>(i)]->toPlainText(), shown);
        EXPECT_TRUE(d.Text1[static_cast<size_t>(i)]->isReadOnly());
    }

    // each description whole in sight, every line as written on a line of its own, its box
    // inside the frame and under the frame's caption
    d.show();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        d.optInOrOn[i]->setChecked(true);
        QApplication::processEvents();
        const QPlainTextEdit& box = *d.Text1[i];
        EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::NoWrap);
        // A maximum of 0 means neither direction needs scrolling, so the whole description is in
        // sight.
        EXPECT_EQ(box.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(box.verticalScrollBar()->maximum(), 0);
        EXPECT_TRUE(d.fraDescription[i]->rect().contains(box.geometry()));
        // Builds a style option like the frame's to ask the style where the caption is drawn; the
        // text box must not overlap that area.
        QStyleOptionGroupBox caption;
        caption.initFrom(d.fraDescription[i]);
        caption.text = d.fraDescription[i]->title();
        caption.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        EXPECT_FALSE(box.geometry().intersects(d.style()->subControlRect(QStyle::CC_GroupBox, &caption,
                                                                        QStyle::SC_GroupBoxLabel,
                                                                        d.fraDescription[i])));
    }
    d.hide();

    // choosing a type shows its description only, and the heel box with Set-On only
    for (int i : {1, 0, 2, 1}) {
        d.optInOrOn[static_cast<size_t>(i)]->setChecked(true);
        EXPECT_EQ(d.chkHeelCompensation->isHidden(), i != 1);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(d.fraDescription[static_cast<size_t>(j)]->isHidden(), j != i);
            EXPECT_EQ(d.fraDescription[static_cast<size_t>(j)]->geometry(), TwipsRect(60, 2160, 3975, 2700));
        }
    }
}

TEST_F(BranchWindows, OkTakesTheChoicesCancelKeepsThemAndBothRedraw) {
    auto w = Make<frmBranch>("Branch");
    Enter(*w, kType1);
    // The entries give a branch radius of 200 at Mean-to-Mean; the thicknesses set here move it
    // when the type changes below.
    w->PatternSettings()->ThicknessA = 2;
    w->PatternSettings()->ThicknessB = 4;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(Item(*w).BranchRadiusPipeB, 200);

    // OK with Set-On and the heel box ticked
    DialogPlay setOn;
    setOn.play = [](frmBranchAdditional& d) {
        d.optInOrOn[1]->setChecked(true);
        d.chkHeelCompensation->setChecked(true);
        d.btnOK->click();
    };
    {
        // std::ref makes the seam call setOn itself rather than a copy, so the counts and
        // snapshots land in this object. The script is active only inside the braces.
        ScopedDialogScript script(std::ref(setOn));
        w->btnPosition->click();
    }
    EXPECT_EQ(setOn.shown, 1);
    // The dialog opens on the window's current type, Mean-to-Mean, and with the heel box hidden,
    // since Set-On is not chosen.
    EXPECT_EQ(setOn.chosenOnShow, 2);
    EXPECT_FALSE(setOn.heelVisibleOnShow);
    // The rect serves only for its top-left, the frame's expected place in twips.
    EXPECT_EQ(setOn.typesFrame.topLeft(), TwipsRect(50, 50, 1, 1).topLeft());
    EXPECT_EQ(setOn.descriptionsVisible, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(w->InOrOnType, 1);
    EXPECT_EQ(w->HeelCompensation, 1);
    ASSERT_TRUE(w->ModelValid());
    // 202 is 2 more than the Mean-to-Mean 200. Set-In below gives 198, 2 less.
    EXPECT_EQ(Item(*w).BranchRadiusPipeB, 202);  // redrawn with the new type
    EXPECT_EQ(testing::LabelLines(w->m_LabelList)[10], "Branch type is Set ON");

    // Set-On with the tick, then Set-In: the box hides but its tick goes back
    DialogPlay setIn;
    setIn.play = [](frmBranchAdditional& d) {
        d.optInOrOn[0]->setChecked(true);
        EXPECT_TRUE(d.chkHeelCompensation->isHidden());
        d.btnOK->click();
    };
    {
        ScopedDialogScript script(std::ref(setIn));
        w->btnPosition->click();
    }
    // The dialog reopens on Set-On with the heel box shown and ticked, so the window passes its
    // stored choices back in. After OK with Set-In, the window still holds HeelCompensation 1,
    // though the box was hidden.
    EXPECT_EQ(setIn.chosenOnShow, 1);
    EXPECT_TRUE(setIn.heelVisibleOnShow);
    EXPECT_TRUE(setIn.heelTickedOnShow);
    EXPECT_EQ(w->InOrOnType, 0);
    EXPECT_EQ(w->HeelCompensation, 1);
    EXPECT_EQ(Item(*w).BranchRadiusPipeB, 198);

    // Cancel keeps both, yet redraws: a box emptied meanwhile is reported
    w->SetParameterText(0, "0");
    messages_->Clear();
    DialogPlay cancel;
    cancel.play = [](frmBranchAdditional& d) {
        d.optInOrOn[2]->setChecked(true);
        d.chkHeelCompensation->setChecked(false);
        d.btnCancel->click();
    };
    {
        ScopedDialogScript script(std::ref(cancel));
        w->btnPosition->click();
    }
    EXPECT_EQ(cancel.shown, 1);
    EXPECT_EQ(w->InOrOnType, 0);
    EXPECT_EQ(w->HeelCompensation, 1);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"This dimension must be greater than 0"});
}

TEST_F(BranchWindows, HeelCompensationThroughTheWindow) {
    auto w = Make<frmBranch>("Branch");
    // The second call returns exactly 0. The later call uses 50, the angle and 3, matching half of
    // box 5's 100 and ThicknessA 3.
    EXPECT_NEAR(w->BranchAngComp(50, 0.785398, 3), 0.0157055, 0.0157055 * 1e-5);
    EXPECT_EQ(w->BranchAngComp(1.5, 0.785398, 3), 0);
    w->btnPoint_Click(0);
    Enter(*w, {{5, "100"}, {6, "400"}, {7, "300"}, {8, "1000"}, {9, "2000"}, {10, "45"}});
    w->PatternSettings()->ThicknessA = 3;
    w->InOrOnType = 1;
    w->HeelCompensation = 1;
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    const double A = DegToRad(45);
    // With Set-On and the heel ticked, the item's axial angle is the entered 45 degrees less
    // exactly the window's compensation.
    EXPECT_DOUBLE_EQ(Item(*w).AxialAngle, A - w->BranchAngComp(50, A, 3));
    // 90 degrees is never compensated
    w->SetParameterText(10, "90");
    w->Redraw();
    ASSERT_TRUE(w->ModelValid());
    // At 90 degrees the item gets pi/2 unchanged, with no compensation subtracted.
    EXPECT_EQ(Item(*w).AxialAngle, 1.570796326794895);
}

// A failing check on box 11, which lives on the Offset page, brings that page (pboxMore[0]) in
// front of the diagram and focuses the box.
TEST_F(BranchWindows, OffsetChecksBringTheOffsetPageForward) {
    auto w = Make<frmBranch>("Branch");
    Enter(*w, kType1);
    w->SetParameterText(11, "150.5");
    w->btnView_Click(0);
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Last(), "This dimension must be equal to or less than 150");
    EXPECT_TRUE(w->pboxMore[0]->isVisible());
    EXPECT_FALSE(w->Picture1[0]->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtParameter[11]);

    // a diagram check takes the diagram back to the front
    w->SetParameterText(11, "-150");
    // The offset is now within its limit. Box 3 at 40 fails a check on the diagram page, whose
    // lower bound is 50.
    w->SetParameterText(3, "40");
    messages_->Clear();
    w->btnView_Click(0);
    EXPECT_EQ(messages_->Last(), "This dimension must be equal to or greater than 50");
    EXPECT_TRUE(w->Picture1[0]->isVisible());
    EXPECT_FALSE(w->pboxMore[0]->isVisible());

    w->SetParameterText(3, "500");
    messages_->Clear();
    w->btnView_Click(0);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    // The entered -150 reaches the item as 150, while the description line keeps the sign as
    // entered.
    EXPECT_EQ(Item(*w).Offset, 150);
    const auto lines = testing::LabelLines(w->m_LabelList);
    // Twelve description lines. The last begins with the piece and pattern kind and always has the
    // fixed length of 32 characters.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[7], "Offset = -150");
    EXPECT_EQ(lines[11].substr(0, 20), "Branch  Full pattern");
    EXPECT_EQ(lines[11].size(), 32u);  // the date
}

// With these entries the cyclone's offset is 150 at Mean-to-Mean. The steps below expect 149 for
// Set-In and 151 for Set-On, with the axial angle always pi/2.
TEST_F(BranchWindows, CycloneOffsetFromTheBranchTypeAndItsChecks) {
    auto w = Make<frmCyclone1>("Cyclone (Cylinder)");
    Enter(*w, kType1);
    w->PatternSettings()->ThicknessA = 2;
    w->PatternSettings()->ThicknessB = 4;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(Item(*w).Offset, 150);
    struct Step {
        int option;
        double offset;
    } steps[] = {{0, 149}, {1, 151}, {2, 150}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.option);
        DialogPlay play;
        play.play = [&s](frmBranchAdditional& d) {
            d.optInOrOn[static_cast<size_t>(s.option)]->setChecked(true);
            // this window offers no heel compensation
            EXPECT_TRUE(d.chkHeelCompensation->isHidden());
            d.btnOK->click();
        };
        // Declared inside the loop body, so each step installs a fresh script, which is removed
        // when the iteration ends.
        ScopedDialogScript script(std::ref(play));
        w->btnPosition->click();
        EXPECT_FALSE(play.heelVisibleOnShow);
        EXPECT_EQ(w->InOrOnType, s.option);
        ASSERT_TRUE(w->ModelValid()) << messages_->Last();
        EXPECT_EQ(Item(*w).Offset, s.offset);
        EXPECT_EQ(Item(*w).AxialAngle, 1.570796326794895);
    }

    // Box 2 at 199 falls below the bound of 202 reported for it, and focus goes to box 2.
    w->SetParameterText(2, "199");
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Last(), "This dimension must be equal to or greater than 202");
    EXPECT_EQ(w->focusWidget(), w->txtParameter[2]);

    // the inlet piece, wider than the body: message 29, focus on the inlet box
    w->SetParameterText(2, "300");
    // Box 0 at 410 against box 2's 300 fails only once the inlet piece is selected and redrawn.
    w->SetParameterText(0, "410");
    w->ChooseOption(OptionArray::optPatternSelect, 1, true);
    messages_->Clear();
    w->Redraw();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{kTooLarge});
    EXPECT_EQ(w->focusWidget(), w->txtParameter[0]);
}

// With a nonzero offset, a requested half pattern is refused with one prompt and cleared in both
// the settings and the item. The model is still built, and its hole keeps the full count of 2 *
// segs + 1 points.
TEST_F(BranchWindows, HalfPatternIsDroppedWithAnOffset) {
    auto w = Make<frmBranch>("Branch");
    Enter(*w, kType1);
    w->SetParameterText(11, "50");
    w->PatternSettings()->HalfPattern = true;
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid()) << messages_->Last();
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    EXPECT_FALSE(w->PatternSettings()->HalfPattern);
    EXPECT_FALSE(Item(*w).HalfPattern);
    ASSERT_EQ(Item(*w).PatternSurfaceList()->Count(), 1);
    EXPECT_EQ(Item(*w).PatternSurfaceList()->Item(1).List3->Count(), 2 * w->PatternSettings()->segs + 1);
}

}  // namespace tessaro::branch_windows_test
