// The item window's view, dimension, label and mouse commands, driven on the test window
// with real mouse and key events on its graphics box, offscreen.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestItemWindow.h"
#include "support/ui/TestApplication.h"
#include "display/MouseModes.h"
#include "display/ui/GraphicsBox.h"
#include "display/ui/RubberBand.h"
#include "display/ui/frmDimensionOptions.h"
#include "display/ui/frmLabelDialog.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"
#include "settings/ui/WidgetEntry.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"

namespace tessaro::test {
namespace {

// Mouse and key events as the graphics box receives them from the user.
void Send(QWidget* box, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent e(type, QPointF(at), box->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the graphics box has handled the event before Send
    // returns. Each test can check the window's state right after a press, move or release.
    QApplication::sendEvent(box, &e);
}
void Press(QWidget* box, Qt::MouseButton button, QPoint at) {
    // On a press the held buttons include the one pressed, so the same button is passed as both
    // the changing button and the held set.
    Send(box, QEvent::MouseButtonPress, button, button, at);
}
// A move reports only the left button as held and no button as changing. This matches what a
// left-button drag delivers between its press and release.
void MoveHeld(QWidget* box, QPoint at) { Send(box, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at); }
void Release(QWidget* box, Qt::MouseButton button, QPoint at) {
    // After a release nothing is held any more, so the held set is empty.
    Send(box, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}
void KeyRelease(QWidget* box, Qt::Key key) {
    // Only the release is sent, with no press before it. The drag test relies on a release alone
    // ending an armed mode.
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
}

// The modes armed in a window, as one text ("" none).
std::string Armed(const MouseModeState& s) {
    std::string t;
    auto add = [&](bool on, const char* name) {
        // A space goes in only between names, so "Pan" alone gives "Pan", two modes give "Pan
        // Measure", and none gives "". The order of the add calls below therefore fixes the
        // expected texts.
        if (on) t += std::string(t.empty() ? "" : " ") + name;
    };
    add(s.PanMode, "Pan");
    add(s.ZoomWindowMode, "ZoomWindow");
    add(s.MeasureMode, "Measure");
    // DimensionPick counts as armed whenever it is above zero; its exact value is not shown in the
    // text.
    add(s.DimensionPick > 0, "Dimension");
    add(s.RotateMode, "Rotate");
    add(s.PlaceLabelMode, "PlaceLabel");
    add(s.RemoveDimensionMode, "RemoveDimension");
    add(s.SelectFramesMode, "SelectFrames");
    return t;
}

class ItemWindowCommandsTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the hook saved by previousRotate_ is put
    // back while main_ and messages_ still exist.
    ~ItemWindowCommandsTest() override { SetRotateDialogHook(previousRotate_); }

    // A window of a 100 by 50 rectangle; view: -1 none, 9 the pattern, 0..8 a model view.
    std::unique_ptr<TestItemWindow> Window(int view) {
        auto w = std::make_unique<TestItemWindow>();
        w->SetCaption("Development 1");
        w->SetCategory("Test Item");
        // Each window gets the same size and is shown, so Pixel maps drawing positions on a
        // laid-out box.
        w->resize(1000, 700);
        w->show();
        w->SetParameterText(0, "100");
        w->SetParameterText(1, "50");
        // With view -1 no view button is clicked, so the window is never drawn. The next line
        // expects a valid model exactly when a view was drawn.
        if (view >= 0) w->btnView_Click(view);
        EXPECT_EQ(w->ModelValid(), view >= 0);
        // Messages from the set-up are cleared, so each test sees only those raised by its own
        // commands.
        messages_->Clear();
        return w;
    }

    // The pixel of a drawing position on the graphics box.
    static QPoint Pixel(const TestItemWindow& w, double x, double y) {
        const DrawingDevice& d = *w.pboxGraphicWindow->Device();
        // Device positions are rounded to the nearest whole pixel. A drawing position is therefore
        // hit within half a pixel, not exactly.
        return QPoint(static_cast<int>(std::lround(d.ToPixelX(x))), static_cast<int>(std::lround(d.ToPixelY(y))));
    }
    // A left-button drag between two drawing positions, in three moves.
    static void Drag(TestItemWindow& w, double x1, double y1, double x2, double y2) {
        QWidget* box = w.pboxGraphicWindow;
        const QPoint a = Pixel(w, x1, y1), b = Pixel(w, x2, y2);
        Press(box, Qt::LeftButton, a);
        // The midway move comes before the final one, so the handlers see the held button move at
        // least twice before the release.
        MoveHeld(box, a + (b - a) / 2);
        MoveHeld(box, b);
        Release(box, Qt::LeftButton, b);
    }
    static void Click(TestItemWindow& w, double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        // Press and release land on the same pixel with no move between them, as a plain click
        // does.
        Press(w.pboxGraphicWindow, button, Pixel(w, x, y));
        Release(w.pboxGraphicWindow, button, Pixel(w, x, y));
    }
    // The commands show their prompt as the box's tool tip, so an empty tool tip means no prompt.
    static std::string Prompt(const TestItemWindow& w) { return w.pboxGraphicWindow->toolTip().toStdString(); }
    static std::int16_t Pointer(const TestItemWindow& w) { return w.pboxGraphicWindow->Device()->MousePointer; }
    // Redraws counts the item's developCalls, and 0 while no item exists. Tests compare the count
    // before and after one action.
    int Redraws(const TestItemWindow& w) const { return w.TestItem() ? w.TestItem()->developCalls : 0; }

    ScopedTestMainForm main_;  // its View menu pops up over the graphics box
    ScopedScriptedMessages messages_;
    // The hook is cleared as the fixture is built, so no rotate dialog is answered unless a test
    // installs its own answer. The old hook is kept for the destructor.
    RotateDialogHook previousRotate_ = SetRotateDialogHook(nullptr);
};

// ---- which mode a command arms, with which prompt, and when it refuses ----

TEST_F(ItemWindowCommandsTest, CommandsArmTheirModeWithTheirPromptOrRefuse) {
    const std::string userError = "User Error";
    // Boxes of the plain kind carry the application's title, unlike the "User Error" boxes.
    const std::string plain = kApplicationTitle;
    struct Case {
        const char* name;
        int view;  // -1 never drawn, 4 a model view, 9 the pattern view
        std::function<void(TestItemWindow&)> command;
        std::string armed;
        int prompt;        // message number of the prompt, 0 none
        int message;       // message number shown, 0 none
        std::string title; // of that message box
        // When false, the case also checks that the pan armed before the command is still on
        // afterwards.
        bool cancelsPending = true;
    };
    // Example: "zoom extents, never drawn" leaves Pan armed with prompt 86, shows message 85 under
    // the plain title and keeps the earlier pan (cancelsPending false).
    const std::vector<Case> cases = {
        {"pan, never drawn", -1, [](TestItemWindow& w) { w.PanView(); }, "Pan", 86, 0, ""},
        {"pan", 4, [](TestItemWindow& w) { w.PanView(); }, "Pan", 86, 0, ""},
        {"zoom window, never drawn", -1, [](TestItemWindow& w) { w.ZoomWindow(); }, "", 0, 0, ""},
        {"zoom window", 4, [](TestItemWindow& w) { w.ZoomWindow(); }, "ZoomWindow", 0, 0, ""},
        {"zoom in, never drawn", -1, [](TestItemWindow& w) { w.ZoomX(1 / 0.9); }, "", 0, 0, ""},
        {"zoom window beyond the zoom limit", 4,
         [](TestItemWindow& w) {
             // Item(Count()) is the last view in the list. Raising its zoom factor to 20000 makes
             // zoom window refuse with message 81 and arm nothing.
             w.ViewList()->Item(w.ViewList()->Count()).ZoomFactor = 20000;
             w.ZoomWindow();
         },
         "", 0, 81, plain},
        {"zoom extents, never drawn", -1, [](TestItemWindow& w) { w.ZoomExtents(); }, "Pan", 86, 85, plain, false},
        {"measure, never drawn", -1, [](TestItemWindow& w) { w.MeasureDistance(); }, "", 0, 76, userError},
        {"measure", 4, [](TestItemWindow& w) { w.MeasureDistance(); }, "Measure", 86, 0, ""},
        {"dimension, never drawn", -1, [](TestItemWindow& w) { w.AddDimension(1); }, "", 0, 76, userError},
        {"dimension, model view", 4, [](TestItemWindow& w) { w.AddDimension(1); }, "", 0, 71, plain},
        {"dimension", 9, [](TestItemWindow& w) { w.AddDimension(1); }, "Dimension", 86, 0, ""},
        {"rotate, never drawn", -1, [](TestItemWindow& w) { w.RotatePattern(); }, "", 0, 76, userError},
        {"rotate, model view", 4, [](TestItemWindow& w) { w.RotatePattern(); }, "", 0, 71, userError},
        {"rotate", 9, [](TestItemWindow& w) { w.RotatePattern(); }, "Rotate", 87, 0, ""},
        {"remove dimension, never drawn", -1, [](TestItemWindow& w) { w.RemoveDimension(); }, "RemoveDimension", 84,
         0, ""},
        {"remove all dimensions", 9, [](TestItemWindow& w) { w.RemoveAllDimensions(); }, "", 0, 0, ""},
        {"remove all dimensions, never drawn", -1,
         [](TestItemWindow& w) {
             // A dimension is put straight into the list from two default picks. This lets the
             // removal be checked on a window that was never drawn.
             AddDimensionFromPicks(w.DimensionList(), CNearestPoint(), CNearestPoint());
             w.RemoveAllDimensions();
             EXPECT_EQ(w.DimensionList()->Count(), 0);
         },
         "", 0, 0, ""},
        {"label, never drawn", -1, [](TestItemWindow& w) { w.PlaceLabel(); }, "", 0, 76, userError},
        {"dimension options, never drawn", -1, [](TestItemWindow& w) { w.DimensionOptionsDialog(); }, "Pan", 86, 76,
         userError, false},
        {"dimension options, model view", 4, [](TestItemWindow& w) { w.DimensionOptionsDialog(); }, "Pan", 86, 71, plain,
         false},
        {"frame selection", 9, [](TestItemWindow& w) { w.SelectPrintFrames(); }, "SelectFrames", 0, -1, ""},
    };
    // Any dialog opened by these commands fails the case. Answering Rejected lets the command
    // carry on as if the dialog were cancelled.
    ScopedDialogScript noDialog([](QDialog& d) {
        ADD_FAILURE() << "no dialog expected: " << d.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Window(c.view);
        // A pending pan and a pending removal: every command but the options dialog ends both.
        w->RemoveDimension();
        w->PanView();
        EXPECT_EQ(Armed(w->MouseState()), "Pan");
        // The view count is taken after the set-up, so the last check compares only what the
        // command itself did.
        const int views = w->ViewList()->Count();
        messages_->Clear();

        c.command(*w);

        EXPECT_EQ(Armed(w->MouseState()), c.armed);
        // A prompt number of 0 expects an empty tool tip; otherwise the text of that message
        // number is expected.
        EXPECT_EQ(Prompt(*w), c.prompt ? MessageText(c.prompt) : "");
        // A message of -1 skips both checks, as for frame selection, whose instruction box is
        // checked elsewhere.
        if (c.message > 0) {
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_EQ(messages_->shown[0].prompt, MessageText(c.message));
            EXPECT_EQ(messages_->shown[0].title, c.title);
        } else if (c.message == 0) {
            EXPECT_TRUE(messages_->shown.empty());
        }
        if (!c.cancelsPending) {
            // For the other cases the armed check above already shows whether the pan ended.
            EXPECT_TRUE(w->MouseState().PanMode);
        }
        EXPECT_EQ(w->ViewList()->Count(), views);  // none of these adds a view
    }
}

TEST_F(ItemWindowCommandsTest, ZoomCommandsAndThePreviousView) {
    auto w = Window(9);
    // Item(1) is the view drawn by Window; its zoom factor is the base for the next check.
    const double zoom = w->ViewList()->Item(1).ZoomFactor;
    // ZoomX(1 / 0.9) adds a second view at zoom / 0.9. For example, a factor of 1.0 becomes about
    // 1.111.
    w->ZoomX(1 / 0.9);
    ASSERT_EQ(w->ViewList()->Count(), 2);
    EXPECT_NEAR(w->ViewList()->Item(2).ZoomFactor, zoom / 0.9, 1e-9 * zoom);
    w->ZoomPrevious();
    EXPECT_EQ(w->ViewList()->Count(), 1);
    // The redraw count is taken before the refused step. That way the single extra redraw can be
    // seen.
    const int drawn = Redraws(*w);
    w->ZoomPrevious();  // one view left: refused, and the same view is drawn again
    EXPECT_EQ(w->ViewList()->Count(), 1);
    EXPECT_EQ(messages_->Last(), "No Previous View");
    EXPECT_EQ(Redraws(*w), drawn + 1);
}

// ---- the graphics box: drags repeat until a command or a key release ----

TEST_F(ItemWindowCommandsTest, ArmedModesRepeatAtEveryDragUntilAKeyRelease) {
    struct Case {
        const char* name;
        std::function<void(TestItemWindow&)> command;
        // what one drag from (1, 1) to (99, 49) left behind, counted
        std::function<int(TestItemWindow&)> acted;
    };
    const std::vector<Case> cases = {
        {"pan", [](TestItemWindow& w) { w.PanView(); }, [](TestItemWindow& w) { return w.ViewList()->Count() - 1; }},
        {"zoom window", [](TestItemWindow& w) { w.ZoomWindow(); },
         [](TestItemWindow& w) { return w.ViewList()->Count() - 1; }},
        {"measure", [](TestItemWindow& w) { w.MeasureDistance(); },
         [this](TestItemWindow&) {
             int n = 0;
             // rfind(..., 0) == 0 is a prefix test. The drag from (1, 1) to (99, 49) snaps to the
             // corners (0, 0) and (100, 50), so the distance is sqrt(100² + 50²) = 111.80, not the
             // 109.1 between the pressed points.
             for (const auto& m : messages_->shown) n += m.prompt.rfind("Distance = 111.8", 0) == 0;
             return n;
         }},
        {"dimension", [](TestItemWindow& w) { w.AddDimension(1); },
         [](TestItemWindow& w) { return w.DimensionList()->Count(); }},
        {"rotate", [](TestItemWindow& w) { w.RotatePattern(); },
         [](TestItemWindow& w) {
             // The hook answers "90", so each drag adds a quarter turn. After two drags the angle
             // is PI, and PI / (PI / 2) rounds to 2.
             return static_cast<int>(std::lround(w.ObjectDisplay().RotationAngle / (PI / 2)));
         }},
    };
    // Every rotate drag gets "OK" with "90" from this hook, with no dialog shown.
    SetRotateDialogHook([](const std::string&) { return RotateDialogResult{"OK", false, "90"}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern view is used because dimension and rotate refuse on a model view.
        auto w = Window(9);
        c.command(*w);
        Drag(*w, 1, 1, 99, 49);
        EXPECT_EQ(c.acted(*w), 1);
        Drag(*w, 1, 1, 99, 49);
        // The second drag acts again, so the mode stays armed after each drag.
        EXPECT_EQ(c.acted(*w), 2);

        KeyRelease(w->pboxGraphicWindow, Qt::Key_Escape);
        EXPECT_EQ(Armed(w->MouseState()), "");
        EXPECT_EQ(Prompt(*w), "");
        Drag(*w, 1, 1, 99, 49);
        // After the Escape release the same drag changes nothing, and the count stays at 2.
        EXPECT_EQ(c.acted(*w), 2);
    }
}

TEST_F(ItemWindowCommandsTest, RefusedDimensionLeavesDragsInert) {
    // Model view 4 makes AddDimension refuse with message 71, so no mode is armed.
    auto w = Window(4);
    w->AddDimension(1);
    ASSERT_EQ(messages_->Last(), MessageText(71));
    messages_->Clear();
    // The construct count is taken so the check below can show that the drag did not rebuild the
    // item.
    const int drawn = w->TestItem()->constructCalls;
    Drag(*w, 1, 1, 99, 49);
    EXPECT_EQ(w->DimensionList()->Count(), 0);
    EXPECT_EQ(w->ViewList()->Count(), 1);
    EXPECT_EQ(w->TestItem()->constructCalls, drawn);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(Prompt(*w), "");
}

TEST_F(ItemWindowCommandsTest, BandsStartOnTheDrawnPointNearestThePress) {
    auto w = Window(9);
    w->AddDimension(1);
    // Pressed near the corner (100, 50): the band is anchored on the corner itself.
    Press(w->pboxGraphicWindow, Qt::LeftButton, Pixel(*w, 97, 48));
    // The press at (97, 48) is moved to the nearest drawn point, the corner (100, 50).
    EXPECT_FLOAT_EQ(w->MouseState().AnchorX, 100);
    EXPECT_FLOAT_EQ(w->MouseState().AnchorY, 50);
    MoveHeld(w->pboxGraphicWindow, Pixel(*w, 90, 40));
    // The overlay exists once a move with the button held has drawn the band.
    ASSERT_NE(w->BandOverlay(), nullptr);
    EXPECT_FALSE(w->BandOverlay()->Lines().empty());  // the band shows while the button is held
    // Dragged back near the same corner: no dimension of no length, but the window redraws.
    MoveHeld(w->pboxGraphicWindow, Pixel(*w, 98, 49));
    // The count is read just before the release, so one extra redraw shows that the release redrew
    // even though no dimension was made.
    const int drawn = Redraws(*w);
    Release(w->pboxGraphicWindow, Qt::LeftButton, Pixel(*w, 98, 49));
    EXPECT_EQ(w->DimensionList()->Count(), 0);
    EXPECT_EQ(Redraws(*w), drawn + 1);
    // The band lines are cleared once the button is released.
    EXPECT_TRUE(w->BandOverlay()->Lines().empty());
}

TEST_F(ItemWindowCommandsTest, DimensionRemovalEndsAtTheNextRelease) {
    auto w = Window(9);
    w->AddDimension(1);
    Drag(*w, 0, 0, 100, 0);    // along the bottom edge
    Drag(*w, 100, 0, 100, 50);  // up the right edge
    ASSERT_EQ(w->DimensionList()->Count(), 2);

    struct Case {
        const char* name;
        Qt::MouseButton button;
        double x, y;
        int left;  // dimensions left
    };
    // Both cases run in order on the same window. The right release comes first, so the left one
    // still has two dimensions to choose from.
    const Case cases[] = {
        {"a right release removes nothing", Qt::RightButton, 50, 2, 2},
        {"a left release removes the nearest", Qt::LeftButton, 97, 25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->RemoveDimension();
        // While a removal is pending the pointer is the default arrow and prompt 84 shows.
        EXPECT_EQ(Pointer(*w), MousePointers::Default);
        EXPECT_EQ(Prompt(*w), MessageText(84));
        // A release alone, with no press before it, ends the mode whichever button it is; only the
        // left one removes.
        Release(w->pboxGraphicWindow, c.button, Pixel(*w, c.x, c.y));
        EXPECT_FALSE(w->MouseState().RemoveDimensionMode);
        EXPECT_EQ(w->DimensionList()->Count(), c.left);
    }
    // The one removed was the right edge's: the bottom one, along one edge list, is left.
    EXPECT_EQ(w->DimensionList()->Item(1).ListNo1, w->DimensionList()->Item(1).ListNo2);
    // Once a removal is done the crosshair comes back and the prompt is cleared.
    EXPECT_EQ(Pointer(*w), MousePointers::Crosshair);
    EXPECT_EQ(Prompt(*w), "");

    // The mode ended: a further click removes nothing.
    Click(*w, 50, 0);
    EXPECT_EQ(w->DimensionList()->Count(), 1);

    // With no dimensions the release ends the mode, draws nothing and leaves arrow and prompt.
    w->RemoveAllDimensions();
    w->RemoveDimension();
    // The count is read before the click, so the equal count after it shows that nothing was
    // drawn.
    const int drawn = Redraws(*w);
    Click(*w, 50, 0);
    EXPECT_FALSE(w->MouseState().RemoveDimensionMode);
    EXPECT_EQ(Redraws(*w), drawn);
    EXPECT_EQ(Pointer(*w), MousePointers::Default);
    EXPECT_EQ(Prompt(*w), MessageText(84));
}

TEST_F(ItemWindowCommandsTest, RightButtonPopsTheViewMenuOnlyOnceAViewExists) {
    QMenu* view = gMainForm->Menu("mnuView");
    ASSERT_NE(view, nullptr);
    // -1 is a never-drawn window and 9 the pattern view.
    for (const int drawnView : {-1, 9}) {
        SCOPED_TRACE(drawnView);
        auto w = Window(drawnView);
        // A fixed pixel is used because the never-drawn window has no drawing position to map.
        Press(w->pboxGraphicWindow, Qt::RightButton, QPoint(40, 40));
        EXPECT_EQ(view->isVisible(), drawnView >= 0);
        EXPECT_FALSE(w->MouseState().ButtonDown);  // the right button starts nothing
        // The menu is hidden so the next pass starts with it closed.
        view->hide();
        Release(w->pboxGraphicWindow, Qt::RightButton, QPoint(40, 40));
        // The release adds no view: the drawn window keeps its one view and the other keeps none.
        EXPECT_EQ(w->ViewList()->Count(), drawnView >= 0 ? 1 : 0);
    }
}

// ---- the label ----

TEST_F(ItemWindowCommandsTest, LabelDialogFitsItsDetailsToTheLabelLines) {
    struct Case {
        int lines;
        int rowsShown;
        double frameTwips;
    };
    // In both cases the rows shown are the label lines after the first two: 2 lines show 0 rows in
    // a 500-twip frame, and 7 lines show 5 rows in a 2000-twip frame.
    const Case cases[] = {{2, 0, 500}, {7, 5, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        auto w = Window(9);
        LabelsPtr labels = NewLabels();
        for (int i = 1; i <= c.lines; ++i) AddLabelText("line " + std::to_string(i), labels);
        w->LabelList() = labels;
        int frameHeight = -1, rows = -1;
        std::string comment;
        ScopedDialogScript look([&](QDialog& d) {
            auto& label = dynamic_cast<frmLabelDialog&>(d);
            frameHeight = label.Frame3->height();
            rows = 0;
            for (QLabel* row : label.lblLabelItem) rows += !row->isHidden();
            comment = label.txtLabelItem[1]->text().toStdString();
            label.btnCancel->click();
            // The script returns the result set by the dialog's own Cancel button, so PlaceLabel
            // sees a real cancel.
            return label.result();
        });
        w->PlaceLabel();
        // The frame height is set in twips, so it is compared after conversion to pixels.
        EXPECT_EQ(frameHeight, TwipsToPixels(c.frameTwips));
        EXPECT_EQ(rows, c.rowsShown);
        EXPECT_EQ(comment, "line 2");
        EXPECT_EQ(Armed(w->MouseState()), "");  // cancelled
    }
}

TEST_F(ItemWindowCommandsTest, PlaceLabelWritesTheCommentsAndPlacesTheBlockAtEachClick) {
    struct Answer {
        bool ok;
        bool display;
    };
    Answer answer{true, true};
    bool shownChecked = false;  // "Display Label" as the dialog opened
    ScopedDialogScript play([&](QDialog& d) {
        auto& label = dynamic_cast<frmLabelDialog&>(d);
        shownChecked = label.chkDisplayLabel->isChecked();
        label.txtLabelItem[0]->setText("Job 12");
        label.txtLabelItem[1]->setText("Roof vent");
        label.chkDisplayLabel->setChecked(answer.display);
        (answer.ok ? label.btnOK : label.btnCancel)->click();
        return label.result();
    });
    auto w = Window(9);

    answer = {false, true};  // cancelled: nothing changes
    // This first call is cancelled, so no comment is written, the label is not confirmed and
    // nothing is armed.
    w->PlaceLabel();
    EXPECT_EQ(w->Comment1(), "");
    EXPECT_FALSE(w->LabelConfirmed());
    EXPECT_EQ(Armed(w->MouseState()), "");

    answer = {true, true};
    w->PlaceLabel();
    EXPECT_EQ(w->Comment1(), "Job 12");
    EXPECT_EQ(w->Comment2(), "Roof vent");
    // OK writes the two comment texts as the first two label lines.
    EXPECT_EQ(w->LabelList()->Item(1).LabelString, "Job 12");
    EXPECT_EQ(w->LabelList()->Item(2).LabelString, "Roof vent");
    EXPECT_EQ(Armed(w->MouseState()), "PlaceLabel");
    EXPECT_EQ(Prompt(*w), MessageText(73));
    // Each click moves the block to that point, and the mode stays armed for the next click.
    for (const auto& at : {std::pair{20.0, 10.0}, std::pair{70.0, 30.0}}) {
        Click(*w, at.first, at.second);
        ASSERT_TRUE(w->ObjectDisplay().LabelPoint);
        // The tolerance of 0.5 drawing units covers the rounding of the click to whole pixels.
        EXPECT_NEAR(w->ObjectDisplay().LabelPoint->x, at.first, 0.5);
        EXPECT_NEAR(w->ObjectDisplay().LabelPoint->y, at.second, 0.5);
    }
    // The redraws keep the comments as the first two label lines.
    EXPECT_EQ(w->LabelList()->Item(1).LabelString, "Job 12");

    // With the block placed the dialog opens with "Display Label" ticked; cancelling it
    // leaves the block where it was.
    answer = {false, false};
    w->PlaceLabel();
    EXPECT_TRUE(shownChecked);
    ASSERT_TRUE(w->ObjectDisplay().LabelPoint);
    EXPECT_NEAR(w->ObjectDisplay().LabelPoint->x, 70, 0.5);
    EXPECT_NEAR(w->ObjectDisplay().LabelPoint->y, 30, 0.5);
    EXPECT_EQ(w->Comment1(), "Job 12");
    EXPECT_EQ(Armed(w->MouseState()), "");

    answer = {true, false};  // "Display Label" cleared: the block goes at once
    // OK with "Display Label" cleared removes the block without waiting for a click.
    w->PlaceLabel();
    EXPECT_FALSE(w->ObjectDisplay().LabelPoint);
    EXPECT_EQ(Armed(w->MouseState()), "");

    // Confirmed before and now without a block: the dialog opens with it cleared.
    answer = {false, false};
    w->PlaceLabel();
    // Now the label is confirmed but has no block, so the dialog opens with the box cleared.
    EXPECT_FALSE(shownChecked);
}

// ---- the annotation options ----

TEST_F(ItemWindowCommandsTest, DimensionOptionsRoundTripThroughTheDisplay) {
    auto w = Window(9);
    // The pan is armed first so the test can show that the options dialog leaves it pending.
    w->PanView();
    std::vector<bool> seen;
    bool diagonalsEnabled = false;
    std::vector<int> tick;
    bool ok = true;
    ScopedDialogScript play([&](QDialog& d) {
        auto& options = dynamic_cast<frmDimensionOptions&>(d);
        seen.clear();
        // The boxes are recorded as the dialog shows them before any change. All of them are then
        // cleared, and only those listed in tick are set.
        for (QCheckBox* box : options.chkDimensions) seen.push_back(box->isChecked());
        diagonalsEnabled = options.chkDimensions[1]->isEnabled();
        for (QCheckBox* box : options.chkDimensions) box->setChecked(false);
        for (int i : tick) options.chkDimensions[static_cast<size_t>(i)]->setChecked(true);
        (ok ? options.btnOK : options.btnCancel)->click();
        return options.result();
    });
    const CObjectDisplay& display = w->ObjectDisplay();

    // As the expectations below show, boxes 0, 1 and 4 are the true lengths, the diagonals and the
    // frame; box 2 is the grid and box 3 the coordinate table.
    tick = {0, 1, 4};
    w->DimensionOptionsDialog();
    // On the first showing nothing has been requested, so all five boxes start unchecked.
    EXPECT_EQ(seen, std::vector<bool>(5, false));
    EXPECT_TRUE(diagonalsEnabled);
    EXPECT_TRUE(display.TrueLengthsRequested);
    EXPECT_TRUE(display.DiagonalsRequested);
    EXPECT_FALSE(display.CoordGridRequested);
    EXPECT_FALSE(display.CoordTableRequested);
    EXPECT_TRUE(display.FrameRequested);
    EXPECT_TRUE(w->MouseState().PanMode);  // the options dialog cancels no pending command

    // Shown again: the requests come back ticked; cancelling keeps them.
    ok = false;
    tick = {3};
    // With diagonals unavailable, box 1 is shown disabled.
    w->DiagonalsAvailable = false;
    w->DimensionOptionsDialog();
    // The boxes come back showing the requests made on the first showing.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_FALSE(diagonalsEnabled);
    EXPECT_TRUE(display.TrueLengthsRequested);
    // Cancel is clicked, so ticking box 3 does not request the coordinate table.
    EXPECT_FALSE(display.CoordTableRequested);
}

} // namespace
} // namespace tessaro::test
