// The item-window template driven through a small test window, offscreen, with scripted
// message boxes, dialogs and file dialogs.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "TestItemWindow.h"
#include "support/ui/TestApplication.h"
#include "display/ui/GraphicsBox.h"
#include "io/ui/frmDXFOptions.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/FileDialogs.h"
#include "shell/ui/frmMain.h"

namespace tessaro::test {
namespace {

// The prompt every command that needs a drawn model shows when there is none; the Export and
// SaveFile checks compare against it, whether the window was never drawn or has gone stale.
constexpr const char* kRefused = "Operation cannot be carried out at this time";

// A Tab key press on the widget, as the keyboard sends it.
void PressTab(QWidget* widget) {
    // sendEvent delivers the key press synchronously, so the focus has already moved when the call
    // returns and the test can read QApplication::focusWidget at once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Reads the Text role of the box's palette, which the window switches between red for an edited
// value and black for a value the last successful drawing used.
QColor TextColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

// Each test gets its own temporary folder, scripted message boxes and a scripted file dialog, and
// the shared gOptions goes back to what it was when the fixture ends.
class ItemWindowTest : public ::testing::Test {
protected:
    // files_ is declared after fileRequests_ and fileAnswer_, so both exist before the lambda that
    // captures this can be called. It records every request and returns fileAnswer_, where an
    // empty optional plays a cancelled dialog.
    ItemWindowTest()
        : files_([this](const FileDialogRequest& r) {
              fileRequests_.push_back(r);
              return fileAnswer_;
          }) {
        testing::App();
        // gOptions is global and several tests change WindowState, Decimals or DisplayBackColor;
        // the copy taken here is put back in the destructor so no test sees another's settings.
        savedOptions_ = gOptions;
        gOptions.WindowState = 0;  // the first-window maximising is tested on its own
    }
    ~ItemWindowTest() override { gOptions = savedOptions_; }

    // The default caption "Development 1" matters: the close prompt test expects it inside the
    // question text.
    std::unique_ptr<TestItemWindow> Open(std::int16_t type = 0, const std::string& caption = "Development 1") {
        auto w = std::make_unique<TestItemWindow>(type);
        w->SetCaption(caption);
        w->SetCategory("Test Item");
        w->resize(1000, 700);
        w->show();
        return w;
    }
    // Opens a window and draws the pattern view of a 100 by 50 rectangle.
    std::unique_ptr<TestItemWindow> Drawn(const std::string& caption = "Development 1") {
        // EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's fatal assertions only
        // compile in functions returning void. Messages are cleared so a caller sees only what its
        // own steps raise.
        auto w = Open(0, caption);
        Enter(*w, {"100", "50"});
        w->btnView_Click(9);
        EXPECT_TRUE(w->ModelValid());
        messages_->Clear();
        return w;
    }
    static void Enter(TestItemWindow& w, const std::vector<std::string>& texts) {
        // Box i gets texts[i]; boxes past the end of texts keep whatever they held.
        for (size_t i = 0; i < texts.size(); ++i) w.SetParameterText(static_cast<int>(i), texts[i]);
    }
    // Paths land inside the temporary folder, which QTemporaryDir deletes with the fixture by
    // default.
    std::string Path(const std::string& name) const { return (dir_.path() + "/" + QString::fromStdString(name)).toStdString(); }

    COptions savedOptions_;
    QTemporaryDir dir_;
    ScopedScriptedMessages messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::optional<std::string> fileAnswer_;
    ScopedFileDialogScript files_;
};

// ---- the view history after a view button ----

TEST_F(ItemWindowTest, ViewButtonLeavesOneZoomedViewOrNone) {
    // One button press per row: how many views it leaves, whether that view is a pattern view, and
    // how often the item's develop and construct calls ran.
    struct Case {
        std::vector<std::string> boxes;
        int button;
        int views;
        bool pattern;
        int developCalls;  // the window draws twice: the preset, then zoomed to its extents
        int constructCalls;
    };
    // Rows traced: 100 by 50 with button 9 develops twice into one pattern view; button 4
    // constructs twice into one non-pattern view; a zero height or zero width fails the check,
    // leaves no view and shows message 10 once.
    const Case cases[] = {
        {{"100", "50"}, 9, 1, true, 2, 0},
        {{"100", "50"}, 4, 1, false, 0, 2},
        {{"100", "0"}, 9, 0, false, 0, 0},
        {{"0", "50"}, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes[0] + " x " + c.boxes[1] + " button " + std::to_string(c.button));
        auto w = Open();
        Enter(*w, c.boxes);
        // Cleared so the shown list holds only what the button press itself raised.
        messages_->Clear();
        w->btnView_Click(c.button);
        ASSERT_EQ(w->ViewList()->Count(), c.views);
        // The model counts as valid exactly when one view was made.
        EXPECT_EQ(w->ModelValid(), c.views == 1);
        if (c.views == 1) {
            // The view list counts from 1.
            const CViewPoint& v = w->ViewList()->Item(1);
            EXPECT_EQ(v.Patternview, c.pattern);
            EXPECT_GT(v.ZoomFactor, 0);
            ASSERT_NE(w->TestItem(), nullptr);
            EXPECT_EQ(w->TestItem()->developCalls, c.developCalls);
            EXPECT_EQ(w->TestItem()->constructCalls, c.constructCalls);
            EXPECT_TRUE(messages_->shown.empty());
        } else {
            // A failed first check leaves no item object at all.
            EXPECT_EQ(w->Item(), nullptr);
            ASSERT_EQ(messages_->shown.size(), 1u);  // the check's message only
            EXPECT_EQ(messages_->shown[0].prompt, MessageText(10));
        }
    }
}

// ---- opened, drawn and stale ----

TEST_F(ItemWindowTest, OpenedDrawnAndStaleStatesWithRedAndBlackBoxes) {
    auto w = Open();
    // Opened: nothing draws, the commands needing a model refuse, closing asks nothing.
    w->Redraw();
    // On a window never drawn, Redraw and UpdateOptions build no item and show no message.
    w->UpdateOptions();
    EXPECT_EQ(w->Item(), nullptr);
    EXPECT_TRUE(messages_->shown.empty());
    w->Export(Path("a.dxf"), 1);
    w->SaveFile(Path("a.Tsr"));
    // Both commands refuse the same way, with the exclamation icon and the "User Error" title.
    ASSERT_EQ(messages_->shown.size(), 2u);
    for (const auto& m : messages_->shown) {
        EXPECT_EQ(m.prompt, kRefused);
        EXPECT_EQ(m.title, "User Error");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
    // The refused save must not have created the file either.
    EXPECT_FALSE(std::filesystem::exists(Path("a.Tsr")));
    messages_->Clear();
    // Nothing was ever drawn, so closing asks no question.
    EXPECT_TRUE(w->QueryClose());
    EXPECT_TRUE(messages_->shown.empty());

    // Any edit turns the box red, acceptable or not; a successful drawing turns it black.
    EXPECT_EQ(TextColour(w->txtParameter[0]), QColor(Qt::black));
    // The text size box counts as a value box and turns red like the dimension boxes; box 2 was
    // not edited and stays black.
    Enter(*w, {"100", "50"});
    w->txtTextSize->setText("2.5");
    EXPECT_EQ(TextColour(w->txtParameter[0]), QColor(Qt::red));
    EXPECT_EQ(TextColour(w->txtParameter[1]), QColor(Qt::red));
    EXPECT_EQ(TextColour(w->txtTextSize), QColor(Qt::red));
    EXPECT_EQ(TextColour(w->txtParameter[2]), QColor(Qt::black));
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    for (QLineEdit* box : {w->txtParameter[0], w->txtParameter[1], w->txtTextSize})
        EXPECT_EQ(TextColour(box), QColor(Qt::black));

    // Stale: a refused value keeps the old drawing and the view; commands refuse.
    w->SetParameterText(1, "0");
    // The bad value marks its box at once; the old item, its develop count and its single view
    // stay untouched until a redraw succeeds.
    EXPECT_EQ(TextColour(w->txtParameter[1]), QColor(Qt::red));
    messages_->Clear();
    const int developed = w->TestItem()->developCalls;
    w->btnRedraw_Click();
    EXPECT_FALSE(w->ModelValid());
    EXPECT_EQ(messages_->Last(), MessageText(10));
    EXPECT_EQ(w->TestItem()->developCalls, developed);
    EXPECT_EQ(w->ViewList()->Count(), 1);
    EXPECT_EQ(TextColour(w->txtParameter[1]), QColor(Qt::red));
    messages_->Clear();
    w->Export(Path("b.dxf"), 1);
    EXPECT_EQ(messages_->Last(), kRefused);
    messages_->Clear();
    // A stale window closes without asking, unlike a drawn one in the close prompt test.
    EXPECT_TRUE(w->QueryClose());
    EXPECT_TRUE(messages_->shown.empty());

    // A successful redraw makes it drawn again.
    w->SetParameterText(1, "25");
    // Redraw alone, without a view button, is enough to make the model valid again; box 1 feeds
    // Height, so 25 reaches the item with exactly one more develop call.
    w->Redraw();
    EXPECT_TRUE(w->ModelValid());
    EXPECT_DOUBLE_EQ(w->TestItem()->Height, 25);
    EXPECT_EQ(w->TestItem()->developCalls, developed + 1);
}

TEST_F(ItemWindowTest, TextThatIsNoNumberStopsEveryRedraw) {
    // A box of the type not shown, then the text size: both stop the redraw.
    for (int box : {3, -1}) {
        // Box 3 belongs to the second type, hidden in a type 0 window; -1 stands for the text size
        // box.
        SCOPED_TRACE(box);
        auto w = Drawn();
        // A negative index picks the text size box instead of a dimension box.
        QLineEdit* edit = box < 0 ? w->txtTextSize : w->txtParameter[static_cast<size_t>(box)];
        edit->setText("abc");  // the edit itself already says so
        // The bad text is reported as soon as it is typed, before any redraw.
        EXPECT_EQ(messages_->Last(), "Not a valid number");
        messages_->Clear();
        w->Redraw();
        EXPECT_FALSE(w->ModelValid());
        // The redraw reports it once more and draws nothing.
        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, "Not a valid number");
    }
}

// ---- type stepping and its lock ----

TEST_F(ItemWindowTest, TypeButtonsStepUntilTheFirstDrawing) {
    auto w = Open();
    // The tuple holds the type index, its label, the enabled state of both step buttons and the
    // visibility of both type pictures.
    auto state = [&] {
        return std::make_tuple(w->Dtype(), w->lblDtype->text().toStdString(), w->btnPoint[0]->isEnabled(),
                               w->btnPoint[1]->isEnabled(), w->Picture1[0]->isVisible(), w->Picture1[1]->isVisible());
    };
    // Type 0 of the default two: "Next item" (button 0) is enabled, "Previous Item" (button 1) is
    // not, and only the first picture shows.
    EXPECT_EQ(state(), std::make_tuple(std::int16_t{0}, std::string("Type 1"), true, false, true, false));
    w->btnPoint_Click(0);
    EXPECT_EQ(state(), std::make_tuple(std::int16_t{1}, std::string("Type 2"), false, true, false, true));
    w->btnPoint_Click(0);  // at the last type nothing changes
    EXPECT_EQ(w->Dtype(), 1);
    EXPECT_EQ(w->typeChangedCalls, 2);

    // The "More" page; a step hides it again.
    w->btnMore_Click(1);
    // The "More" page takes the place of the type's picture in the same spot.
    EXPECT_FALSE(w->Picture1[1]->isVisible());
    EXPECT_TRUE(w->pboxMore[1]->isVisible());
    w->btnBack_Click(1);
    EXPECT_TRUE(w->Picture1[1]->isVisible());
    w->btnMore_Click(1);
    // Stepping back while the "More" page is open closes it and shows the first type's picture
    // instead.
    w->btnPoint_Click(1);
    EXPECT_EQ(state(), std::make_tuple(std::int16_t{0}, std::string("Type 1"), true, false, true, false));
    EXPECT_FALSE(w->pboxMore[1]->isVisible());

    // A window opening on its last type.
    auto last = Open(1);
    // A window built for type 1 starts on its last type, so only "Previous Item" is enabled.
    EXPECT_EQ(last->lblDtype->text(), "Type 2");
    EXPECT_FALSE(last->btnPoint[0]->isEnabled());
    EXPECT_TRUE(last->btnPoint[1]->isEnabled());

    // The first drawing locks the type for good, also through later redraws.
    Enter(*w, {"100", "50"});
    // w is back on type 0 here, so boxes 0 and 1 are the ones it reads.
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());
    EXPECT_FALSE(w->btnPoint[1]->isEnabled());
    w->Redraw();
    w->UpdateOptions();
    EXPECT_FALSE(w->btnPoint[0]->isEnabled());
    EXPECT_FALSE(w->btnPoint[1]->isEnabled());
}

TEST_F(ItemWindowTest, TypeButtonsWithOneAndWithThreeTypes) {
    // A press of "Next item" (0) or "Previous Item" (1), then what the window shows.
    struct Step {
        int press;  // -1: the window as loaded
        int type;   // the type shown, counted from 1
        bool next;  // "Next item" enabled
        bool previous;
    };
    struct Case {
        int types;
        std::vector<Step> steps;
    };
    // With one type both buttons stay disabled whatever is pressed; with three types a press past
    // either end changes nothing, as the repeated rows show.
    const Case cases[] = {
        {1, {{-1, 1, false, false}, {0, 1, false, false}, {1, 1, false, false}}},
        {3,
         {{-1, 1, true, false},
          {0, 2, true, true},
          {0, 3, false, true},
          {0, 3, false, true},
          {1, 2, true, true},
          {1, 1, true, false},
          {1, 1, true, false}}},
    };
    for (const Case& c : cases) {
        // The spec gets one empty type entry per type and one box entry whose first field is that
        // type's index.
        ItemWindowSpec spec;
        for (int t = 0; t < c.types; ++t) {
            spec.types.push_back({});
            spec.boxes.push_back({static_cast<std::int16_t>(t), 300, 600});
        }
        // Built on the stack instead of through Open because it needs the custom spec.
        TestItemWindow w(0, spec);
        w.resize(1000, 700);
        w.show();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(std::to_string(c.types) + " types, step " + std::to_string(i));
            if (s.press >= 0) w.btnPoint_Click(s.press);
            EXPECT_EQ(w.Dtype(), s.type - 1);
            EXPECT_EQ(w.lblDtype->text().toStdString(), "Type " + std::to_string(s.type));
            EXPECT_EQ(w.btnPoint[0]->isEnabled(), s.next);
            EXPECT_EQ(w.btnPoint[1]->isEnabled(), s.previous);
            // Exactly one picture, the current type's, is visible at every step.
            for (int t = 0; t < c.types; ++t) EXPECT_EQ(w.Picture1[static_cast<size_t>(t)]->isVisible(), t == s.type - 1);
        }
    }
}

TEST_F(ItemWindowTest, SecondTypeReadsItsOwnBoxesAndMarksTheMorePage) {
    auto w = Open(1);
    // Boxes 0 and 1 belong to the first type; their zeros do not matter because a type 1 window
    // reads boxes 2 and 3.
    Enter(*w, {"0", "0", "80", "0"});
    w->btnView_Click(9);
    // The height on the "More" page fails: the page holding it is brought into view.
    EXPECT_FALSE(w->ModelValid());
    // Box 3 holds the height and sits on the "More" page, so the failed check brings that page
    // into view in place of the picture.
    EXPECT_TRUE(w->pboxMore[1]->isVisible());
    EXPECT_FALSE(w->Picture1[1]->isVisible());
    w->SetParameterText(3, "30");
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelValid());
    EXPECT_EQ(w->TestItem()->Dtype, 1);
    EXPECT_DOUBLE_EQ(w->TestItem()->Width, 80);
    EXPECT_DOUBLE_EQ(w->TestItem()->Height, 30);
    // The label lines: the two comments, then the window's own lines.
    const CLabels& labels = *w->LabelList();
    // Five lines: the first comment is empty here, the third holds the category, and the fourth
    // the width read from box 2.
    ASSERT_EQ(labels.Count(), 5);
    EXPECT_EQ(labels.Item(1).LabelString, "");
    EXPECT_EQ(labels.Item(3).LabelString, "Test Item");
    EXPECT_EQ(labels.Item(4).LabelString, "Width = 80");
}

// ---- tab order ----

TEST_F(ItemWindowTest, TabMovesOnlyThroughTheDimensionBoxes) {
    auto w = Open();
    // Every child widget is checked: only the dimension boxes may take Tab focus, and the class
    // name in the failure output identifies any other widget that does.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        const bool isBox =
            std::find(w->txtParameter.begin(), w->txtParameter.end(), child) != w->txtParameter.end();
        EXPECT_EQ(bool(child->focusPolicy() & Qt::TabFocus), isBox) << child->metaObject()->className();
    }
    // Offscreen, the window must be made active for setFocus and focusWidget to see the focus.
    QApplication::setActiveWindow(w.get());
    w->txtParameter[0]->setFocus();
    PressTab(w->txtParameter[0]);
    EXPECT_EQ(QApplication::focusWidget(), w->txtParameter[1]);
    // The boxes of the hidden type are skipped: Tab wraps to the first box.
    PressTab(w->txtParameter[1]);
    // Boxes 2 and 3 belong to the hidden type, so Tab from box 1 wraps to box 0.
    EXPECT_EQ(QApplication::focusWidget(), w->txtParameter[0]);
    // A box receiving the focus has its whole text selected.
    w->SetParameterText(1, "123.5");
    // Moving into box 1 selects its whole text.
    PressTab(w->txtParameter[0]);
    EXPECT_EQ(w->txtParameter[1]->selectedText(), "123.5");
}

// ---- layout ----

TEST_F(ItemWindowTest, OnlyTheFirstWindowIsMaximised) {
    // This test sets its own starting state in place of the 0 the fixture puts there.
    gOptions.WindowState = -1;
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto* first = new TestItemWindow();
    // addSubWindow makes the area the owner, so the windows created with new go away with the
    // area.
    QMdiSubWindow* sub1 = area.addSubWindow(first);
    sub1->show();
    EXPECT_TRUE(sub1->isMaximized());
    // The first window is shown maximised and writes 2 back into the options; showNormal then
    // writes 0.
    EXPECT_EQ(gOptions.WindowState, 2);

    sub1->showNormal();  // records the state it now has
    EXPECT_EQ(gOptions.WindowState, 0);
    auto* second = new TestItemWindow();
    QMdiSubWindow* sub2 = area.addSubWindow(second);
    sub2->show();
    EXPECT_FALSE(sub2->isMaximized());
    // The second window opens at the area's top-left corner instead of maximised.
    EXPECT_EQ(sub2->geometry().topLeft(), QPoint(0, 0));
}

TEST_F(ItemWindowTest, GraphicsBoxKeepsItsMarginsAtEverySize) {
    auto w = Open();
    for (QSize size : {QSize(1000, 700), QSize(640, 480), QSize(1600, 1100)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        const QRect box = w->pboxGraphicWindow->geometry();
        // The twip figures convert at 15 twips per pixel: 3000 gives 200, 300 gives 20, 50 gives
        // about 3.3 (hence the tolerance of 1), and 7000 by 3000 gives the 200 by 467 control
        // frame.
        EXPECT_NEAR(box.left(), 200, 1);                      // 3000 twips
        EXPECT_NEAR(size.width() - box.right() - 1, 20, 1);   // 300 twips
        EXPECT_NEAR(size.height() - box.bottom() - 1, 3, 1);  // 50 twips
        EXPECT_EQ(w->fraControls1->size(), QSize(200, 467));  // 3000 by 7000 twips
    }
    EXPECT_EQ(w->pboxGraphicWindow->Device()->MousePointer, 2);
}

// ---- the redraw hand-off ----

TEST_F(ItemWindowTest, DisplayItemHandsTheSettingsToItemAndDisplay) {
    // Each row: the join angle in degrees, the pattern option chosen, the radians the item should
    // receive and the Miscellaneous value expected.
    struct Case {
        double joinAngle;
        int choice;  // optPatternSelect index chosen, -1 none
        double radians;
        std::int16_t miscellaneous;
    };
    // Across the three rows Miscellaneous equals the chosen option index plus one, and no choice
    // gives 0.
    const Case cases[] = {{90, 1, HALF_PI, 2}, {0, -1, 0, 0}, {180, 0, PI, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joinAngle);
        auto w = Open();
        auto& settings = *w->PatternSettings();
        settings.JoinAngle = c.joinAngle;
        settings.segs = 12;
        settings.HalfPattern = true;
        settings.JoinType = 1;
        settings.LapSize0 = 1;
        settings.LapSize1 = 2;
        settings.LapSize2 = 3;
        if (c.choice >= 0) w->ChooseOption(OptionArray::optPatternSelect, c.choice, true);
        w->txtTextSize->setText("2.5");
        Enter(*w, {"100", "50"});
        // Set just before drawing to show the decimals are read from the options at draw time; the
        // fixture restores them afterwards.
        gOptions.Decimals = 3;
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid());
        const CTestItem& item = *w->TestItem();
        // The angle is checked both against the named constants and against DegToRad, so the
        // conversion must match that function exactly.
        EXPECT_NEAR(item.JoinAngle, c.radians, 1e-13);
        EXPECT_DOUBLE_EQ(item.JoinAngle, DegToRad(c.joinAngle));
        EXPECT_EQ(item.segs, 12);
        EXPECT_TRUE(item.HalfPattern);
        EXPECT_EQ(item.JoinType, 1);
        EXPECT_EQ(std::make_tuple(item.LapSize0, item.LapSize1, item.LapSize2), std::make_tuple(1.0, 2.0, 3.0));
        EXPECT_EQ(item.Miscellaneous, c.miscellaneous);

        // The display record must point at the window's own lists, settings and device, which the
        // pointer comparisons check.
        const CObjectDisplay& d = w->ObjectDisplay();
        EXPECT_FLOAT_EQ(d.TextSize, 2.5f);
        EXPECT_EQ(d.Decimals, 3);
        EXPECT_FALSE(d.Multiple);
        EXPECT_EQ(d.NewObject, w->Item());
        EXPECT_EQ(d.ViewList, w->ViewList());
        EXPECT_EQ(d.LabelList, w->LabelList());
        EXPECT_EQ(d.DimensionList, w->DimensionList());
        EXPECT_EQ(d.PatternSettings, w->PatternSettings());
        EXPECT_EQ(d.DisplayDevice, w->pboxGraphicWindow->Device());
        EXPECT_EQ(d.FormName, static_cast<void*>(w.get()));
        // The hourglass is gone again.
        EXPECT_EQ(w->MousePointer(), 0);
        EXPECT_EQ(w->GraphicMousePointer(), 2);
    }
}

TEST_F(ItemWindowTest, BackgroundColourChangesAtTheNextRedraw) {
    auto w = Drawn();
    const std::int32_t before = w->pboxGraphicWindow->Device()->BackColor;
    // A colour different from the current one is picked, so the check after Redraw cannot pass by
    // accident; until then the device keeps the old colour.
    gOptions.DisplayBackColor = before == 0x00FF00 ? 0x0000FF : 0x00FF00;
    EXPECT_EQ(w->pboxGraphicWindow->Device()->BackColor, before);
    w->Redraw();
    EXPECT_EQ(w->pboxGraphicWindow->Device()->BackColor, gOptions.DisplayBackColor);
}

// ---- the close prompt ----

TEST_F(ItemWindowTest, ClosePromptAnswers) {
    // Each row: whether the window was drawn, whether it was saved beforehand, the scripted
    // answers to the question and the file dialog, and what should follow.
    struct Case {
        const char* name;
        bool drawn;
        bool savedBefore;                   // the caption is the path of a saved file
        std::optional<MsgAnswer> answer;    // none: no question expected
        std::optional<std::string> dialog;  // the file dialog's answer ("" not asked)
        bool dialogAsked;
        bool closes;
        bool written;
    };
    const std::string target = Path("closed.Tsr");
    // The folder does not exist, so saving there fails.
    const std::string missing = Path("no/such/folder/x.Tsr");
    // Only a drawn window asks. Cancel keeps it open; No closes it unsaved; Yes saves through the
    // dialog, or straight to the saved path if there is one, and keeps the window whenever the
    // dialog is cancelled or the save fails.
    const Case cases[] = {
        {"never drawn", false, false, std::nullopt, std::nullopt, false, true, false},
        {"cancel", true, false, MsgAnswer::Cancel, std::nullopt, false, false, false},
        {"no", true, false, MsgAnswer::No, std::nullopt, false, true, false},
        {"yes, new window", true, false, MsgAnswer::Yes, target, true, true, true},
        {"yes, dialog cancelled", true, false, MsgAnswer::Yes, std::nullopt, true, false, false},
        {"yes, save fails", true, false, MsgAnswer::Yes, missing, true, false, false},
        {"yes, saved before", true, true, MsgAnswer::Yes, std::nullopt, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so the existence check reflects only this row's close.
        std::filesystem::remove(target);
        auto w = c.drawn ? Drawn() : Open();
        if (c.savedBefore) {
            // Saving gives the window its path as caption; the file is then deleted so that
            // "written" shows only the save made while closing.
            w->SaveFile(target);
            ASSERT_EQ(w->Caption(), target);
            std::filesystem::remove(target);
        }
        messages_->Clear();
        fileRequests_.clear();
        fileAnswer_ = c.dialog;
        // An answer is queued only when a question is expected.
        if (c.answer) messages_->answers.push_back(*c.answer);

        // QWidget::close returns whether the window actually closed.
        EXPECT_EQ(w->close(), c.closes);
        EXPECT_EQ(w->isVisible(), !c.closes);
        if (c.answer) {
            ASSERT_FALSE(messages_->shown.empty());
            const auto& q = messages_->shown[0];
            EXPECT_EQ(q.prompt, "Save parameter file for " + (c.savedBefore ? target : std::string("Development 1")));
            EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(q.icon, MsgIcon::Question);
        } else {
            EXPECT_TRUE(messages_->shown.empty());
        }
        ASSERT_EQ(fileRequests_.size(), c.dialogAsked ? 1u : 0u);
        if (c.dialogAsked) {
            EXPECT_EQ(fileRequests_[0].title, "SaveAs");
            EXPECT_TRUE(fileRequests_[0].save);
            // The filter uses the description-pipe-pattern form.
            EXPECT_EQ(fileRequests_[0].filter, gAppTitle + " Files (*.Tsr)|*.Tsr");
        }
        EXPECT_EQ(std::filesystem::exists(target), c.written);
        if (c.dialog == missing) {
            // rfind with position 0 checks that the last message starts with that text.
            EXPECT_EQ(messages_->Last().rfind("Error in CTSRFile:SaveFile", 0), 0u);
        }
    }
}

TEST_F(ItemWindowTest, ExitKeepsEveryWindowWhenTheAskedSaveDoesNotHappen) {
    // At shutdown a Yes whose save dialog is cancelled, or whose save fails, keeps the
    // window and the program open; No then lets both close.
    struct Case {
        const char* name;
        std::optional<std::string> dialog;
    };
    const Case cases[] = {{"dialog cancelled", std::nullopt}, {"save fails", Path("no/such/folder/x.Tsr")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTestMainForm main;
        gMainForm->show();
        auto* w = new TestItemWindow();
        // The main form's MDI area takes ownership of the window.
        QMdiSubWindow* sub = gMainForm->MdiArea()->addSubWindow(w);
        w->SetCaption("Development 1");
        sub->show();
        Enter(*w, {"100", "50"});
        w->btnView_Click(9);
        ASSERT_TRUE(w->ModelValid());
        messages_->Clear();
        fileRequests_.clear();
        fileAnswer_ = c.dialog;
        messages_->answers.push_back(MsgAnswer::Yes);

        // Yes followed by a cancelled dialog or a failed save stops the whole shutdown; the main
        // form stays visible, its one window stays open, and the dialog was asked exactly once.
        EXPECT_FALSE(gMainForm->close());
        EXPECT_TRUE(gMainForm->isVisible());
        ASSERT_EQ(gMainForm->MdiArea()->subWindowList().size(), 1);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(fileRequests_.size(), 1u);

        // The second attempt answers No, so the window and the main form both close.
        messages_->answers.push_back(MsgAnswer::No);
        EXPECT_TRUE(gMainForm->close());
        EXPECT_TRUE(gMainForm->MdiArea()->subWindowList().isEmpty());
    }
}

// ---- save, load and export ----

TEST_F(ItemWindowTest, SavedWindowLoadsIntoANewOne) {
    auto a = Drawn();
    a->Comment1() = "Job 7";
    a->ChooseOption(OptionArray::optPatternSelect, 1, true);
    // Box 0 changes after the drawing, so the saved item only shows 120 if the save redraws first.
    a->SetParameterText(0, "120");
    const std::string path = Path("rect.Tsr");
    a->SaveFile(path);
    EXPECT_EQ(a->Caption(), path);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_DOUBLE_EQ(a->TestItem()->Width, 120);  // saving redraws first

    auto b = Open(0, "Development 2");
    // Loading into a window with another caption replaces that caption with the file's path.
    ASSERT_TRUE(b->LoadFile(path));
    EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
    EXPECT_EQ(b->Caption(), path);
    EXPECT_EQ(b->ParameterText(0), "120");
    EXPECT_EQ(b->ParameterText(1), "50");
    EXPECT_TRUE(b->OptionChosen(OptionArray::optPatternSelect, 1));
    // Option 1 loads back as PatternSelect 2, matching the Miscellaneous 2 the item receives.
    EXPECT_EQ(b->PatternSelect, 2);
    EXPECT_EQ(b->Comment1(), "Job 7");
    ASSERT_TRUE(b->ModelValid());
    // The loaded comment becomes the first label line.
    EXPECT_EQ(b->LabelList()->Item(1).LabelString, "Job 7");
    EXPECT_EQ(b->ViewList()->Count(), 2);  // the saved view, then zoomed to the extents
    EXPECT_TRUE(b->ViewList()->Item(2).Patternview);
    EXPECT_EQ(b->TestItem()->Miscellaneous, 2);
}

TEST_F(ItemWindowTest, FailedLoadReportsAndKeepsTheNewWindowCaption) {
    const std::string garbage = Path("garbage.Tsr");
    // A file holding only the title and category lines, cut short after them.
    std::ofstream(garbage) << gAppTitle << "\nTest Item\n";  // cut short after the header
    // A truncated file and a file that does not exist fail the same way: one plain message with no
    // icon, the caption unchanged and no model.
    for (const std::string& path : {garbage, Path("missing.Tsr")}) {
        SCOPED_TRACE(path);
        auto w = Open(0, "Development 3");
        messages_->Clear();
        EXPECT_FALSE(w->LoadFile(path));
        EXPECT_EQ(messages_->Last(), "Error loading parameter file");
        EXPECT_EQ(messages_->shown.back().icon, MsgIcon::None);
        EXPECT_EQ(w->Caption(), "Development 3");
        EXPECT_FALSE(w->ModelValid());
    }
}

TEST_F(ItemWindowTest, ExportWritesTheDrawingWhenTheModelIsValid) {
    ScopedDialogScript dialogs([](QDialog& d) {
        // The DXF options dialog has OKClicked called before it is accepted; every other dialog is
        // simply accepted.
        if (auto* dxf = dynamic_cast<frmDXFOptions*>(&d)) dxf->OKClicked();
        return int(QDialog::Accepted);
    });
    auto w = Drawn();
    const std::string path = Path("rect.dxf");
    w->Export(path, 1);
    ASSERT_TRUE(std::filesystem::exists(path)) << messages_->Last();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An ENTITIES section shows the drawing itself was written, and the last message names the
    // file.
    EXPECT_NE(text.find("ENTITIES"), std::string::npos);
    EXPECT_NE(messages_->Last().find(path), std::string::npos);
    EXPECT_EQ(w->MousePointer(), 0);  // the busy pointer is gone again
}

} // namespace
} // namespace tessaro::test
