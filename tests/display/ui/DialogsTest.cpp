// The rotate, label and annotation-options dialogs, played through the dialog seam.

#include <gtest/gtest.h>

#include "DisplayUiSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "display/MouseModes.h"
#include "display/ObjectDisplay.h"
#include "display/ui/frmDimensionOptions.h"
#include "display/ui/frmLabelDialog.h"
#include "display/ui/frmRotate.h"
#include "platform/MessageSeam.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"

namespace tessaro {
namespace {

using tessaro::testing::App;

void PressEscape(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
}

// Fixture for the dialog tests. SetUp makes sure the one QApplication exists before any widget is
// built. While a test runs, message boxes are recorded in messages->shown instead of waiting for
// an answer, which lets a refused entry be counted and the test go on.
struct Dialogs : ::testing::Test {
    ScopedScriptedMessages messages;
    void SetUp() override { App(); }
};

// ---- rotate ---------------------------------------------------------------------------

TEST_F(Dialogs, RotateRefusesAnAngleThatIsNotANumberAndStaysOpen) {
    bool refusedStayedOpen = false;
    // The script lambda is run in place of the modal loop: it gets the dialog and returns what
    // stands as the dialog's result. Each refused OK therefore has to happen inside it, while the
    // dialog is still open.
    ScopedDialogScript script([&](QDialog& d) {
        auto& r = dynamic_cast<frmRotate&>(d);
        r.show();
        EXPECT_EQ(r.windowTitle(), "Rotate Pattern");
        // ShowRotateDialog's argument lands in txtAngle[0], which stays hidden, while the editable
        // angle in txtAngle[1] starts at "0".
        EXPECT_EQ(r.txtAngle[0]->text(), "12.5");
        EXPECT_TRUE(r.txtAngle[0]->isHidden());
        EXPECT_TRUE(r.lblMeasuredAngle->isHidden());
        EXPECT_FALSE(r.optMove[0]->isChecked() || r.optMove[1]->isChecked());
        EXPECT_EQ(r.optMove[0]->text(), "Rotate to this angle");
        EXPECT_EQ(r.optMove[1]->text(), "Rotate by this amount");
        EXPECT_EQ(r.txtAngle[1]->text(), "0");

        // Each of these four texts is refused with one "Not a valid number" box: empty, a comma
        // decimal, and trailing letters. That makes the count of four checked after the show.
        for (const char* bad : {"abc", "", "1,5", "12deg"}) {
            r.txtAngle[1]->setText(bad);
            r.btnOK->click();
        }
        // A refused click leaves the dialog visible and lblStatus at its initial value
        // "lblStatus", so no answer has been recorded yet.
        refusedStayedOpen = r.isVisible() && r.lblStatus == "lblStatus";
        r.txtAngle[1]->setText("-30.5");
        // optMove[0] is "Rotate to this angle", so the answer comes back with RotateToAngle true
        // and the typed text "-30.5" unchanged.
        r.optMove[0]->setChecked(true);
        r.btnOK->click();
        return r.result();
    });
    const RotateDialogResult answer = ShowRotateDialog("12.5");
    EXPECT_TRUE(refusedStayedOpen);
    ASSERT_EQ(messages->shown.size(), 4u);
    for (const MessageBoxRequest& box : messages->shown) EXPECT_EQ(box.prompt, "Not a valid number");
    EXPECT_EQ(answer.Status, "OK");
    EXPECT_TRUE(answer.RotateToAngle);
    EXPECT_EQ(answer.AngleText, "-30.5");
}

TEST_F(Dialogs, RotateCancelEscapeAndCloseBox) {
    struct Case {
        const char* name;
        std::function<void(frmRotate&)> act;
        std::string status;
    };
    // Cancel and Escape both answer "Cancel". Closing the window instead leaves the status at its
    // initial "lblStatus", so callers can tell the close box apart.
    const Case cases[] = {
        {"cancel button", [](frmRotate& r) { r.CancelButton->click(); }, "Cancel"},
        {"escape", [](frmRotate& r) { PressEscape(r); }, "Cancel"},
        {"close box", [](frmRotate& r) { r.close(); }, "lblStatus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        ScopedDialogScript script([&](QDialog& d) {
            auto& r = dynamic_cast<frmRotate&>(d);
            r.show();
            r.txtAngle[1]->setText("90");
            c.act(r);
            // Whether the dialog closed is read inside the script, while the dialog is still at
            // hand.
            closed = !r.isVisible();
            return r.result();
        });
        EXPECT_EQ(ShowRotateDialog("0").Status, c.status);
        EXPECT_TRUE(closed);
    }
}

TEST_F(Dialogs, InstalledRotateDialogAnswersTheRotateCommand) {
    // InstallRotateDialog registers the hook, and swapping in nullptr hands that hook back so the
    // test can call it directly, as the rotate command would.
    InstallRotateDialog();
    RotateDialogHook hook = SetRotateDialogHook(nullptr);
    ASSERT_TRUE(hook);
    ScopedDialogScript script([](QDialog& d) {
        auto& r = dynamic_cast<frmRotate&>(d);
        EXPECT_EQ(r.txtAngle[0]->text(), "45");
        r.txtAngle[1]->setText("10");
        // optMove[1], "Rotate by this amount", gives RotateToAngle false.
        r.optMove[1]->setChecked(true);
        r.btnOK->click();
        return r.result();
    });
    const RotateDialogResult answer = hook("45");
    EXPECT_EQ(answer.Status, "OK");
    EXPECT_FALSE(answer.RotateToAngle);
    EXPECT_EQ(answer.AngleText, "10");
}

// ---- label ------------------------------------------------------------------------------

LabelsPtr Lines(int n) {
    auto labels = NewLabels();
    for (int i = 1; i <= n; ++i) AddLabelText("line " + std::to_string(i), labels);
    return labels;
}

TEST_F(Dialogs, LabelDialogFitsItsDetailsToTheDescriptionLines) {
    struct Case {
        int lines;
        int rowsShown;
    };
    for (const Case c : {Case{2, 0}, Case{7, 5}, Case{17, 15}, Case{20, 15}, Case{0, 0}}) {
        SCOPED_TRACE(c.lines);
        frmLabelDialog d;
        FillLabelDialog(d, Lines(c.lines).get(), nullptr, false);
        EXPECT_EQ(d.txtLabelItem[0]->text(), c.lines >= 1 ? "line 1" : "");
        EXPECT_EQ(d.txtLabelItem[1]->text(), c.lines >= 2 ? "line 2" : "");
        for (int j = 0; j < frmLabelDialog::kLabelRows; ++j) {
            EXPECT_EQ(!d.lblLabelItem[j]->isHidden(), j < c.rowsShown) << j;
            if (j < c.rowsShown) {
                EXPECT_EQ(d.lblLabelItem[j]->text().toStdString(), "line " + std::to_string(j + 3));
            }
        }
        // The frame grows 300 twips per shown row over a base of 500. With 5 rows that is 2000
        // twips, and the dialog is kFrame3Top plus the frame plus another 500.
        const int frameTwips = 300 * c.rowsShown + 500;
        EXPECT_EQ(d.Frame3->height(), TwipsToPixels(frameTwips));
        EXPECT_EQ(d.height(), TwipsToPixels(frmLabelDialog::kFrame3Top + frameTwips + 500));
        // Rows are 300 twips apart from the top 360.
        EXPECT_EQ(d.lblLabelItem[4]->y() - d.lblLabelItem[0]->y(), TwipsToPixels(1200));
    }
}

TEST_F(Dialogs, LabelDialogDisplayOptionAndResult) {
    struct Case {
        const char* name;
        bool pointSet;
        bool confirmed;
        bool ticked;
    };
    // The display box is ticked unless the label was confirmed while no point was set. The
    // instruction label is visible exactly when the box is ticked.
    const Case cases[] = {
        {"never confirmed", false, false, true},
        {"placed", true, true, true},
        {"confirmed, not displayed", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmLabelDialog d;
        EXPECT_TRUE(d.lblInstruction->isHidden());  // hidden by the load
        const PointPtr point = c.pointSet ? std::make_shared<C3DPoint>(1, 2, 0) : nullptr;
        bool checked = false, shown = false;
        ScopedDialogScript script([&](QDialog& dialog) {
            auto& l = dynamic_cast<frmLabelDialog&>(dialog);
            checked = l.chkDisplayLabel->isChecked();
            shown = !l.lblInstruction->isHidden();
            // The script only looks at the dialog and returns without pressing a button.
            return 0;
        });
        ShowLabelDialog(d, Lines(3).get(), point, c.confirmed);
        EXPECT_EQ(checked, c.ticked);
        EXPECT_EQ(shown, c.ticked);
    }

    // Unticking hides the instruction at once; the result and the comments are read
    // back after the show.
    frmLabelDialog d;
    // The frmLabelDialog object outlives the show, so its status, text boxes and checkbox are read
    // back from d afterwards.
    ScopedDialogScript script([](QDialog& dialog) {
        auto& l = dynamic_cast<frmLabelDialog&>(dialog);
        l.chkDisplayLabel->click();
        EXPECT_TRUE(l.lblInstruction->isHidden());
        l.txtLabelItem[0]->setText("Job 12");
        l.btnOK->click();
        return l.result();
    });
    ShowLabelDialog(d, Lines(2).get(), nullptr, false);
    EXPECT_EQ(d.lblStatus, "OK");
    EXPECT_EQ(d.txtLabelItem[0]->text(), "Job 12");
    EXPECT_FALSE(d.chkDisplayLabel->isChecked());

    frmLabelDialog e;
    // Escape reaches the dialog as a key press and leaves lblStatus at "Cancel".
    ScopedDialogScript escape([](QDialog& dialog) {
        dialog.show();
        PressEscape(dialog);
        return dialog.result();
    });
    ShowLabelDialog(e, Lines(2).get(), nullptr, false);
    EXPECT_EQ(e.lblStatus, "Cancel");
}

// ---- annotation options -------------------------------------------------------------------

struct Requests {
    // The field order matches the chkDimensions indices 0 to 4: true lengths, diagonals, grid,
    // table, frame.
    bool trueLengths, diagonals, grid, table, frame;
    // The defaulted equality lets a whole set of five requests be compared in one check.
    bool operator==(const Requests&) const = default;
};

Requests Of(const CObjectDisplay& d) {
    return {d.TrueLengthsRequested, d.DiagonalsRequested, d.CoordGridRequested, d.CoordTableRequested,
            d.FrameRequested};
}

void Set(CObjectDisplay& d, const Requests& r) {
    d.TrueLengthsRequested = r.trueLengths;
    d.DiagonalsRequested = r.diagonals;
    d.CoordGridRequested = r.grid;
    d.CoordTableRequested = r.table;
    d.FrameRequested = r.frame;
}

TEST_F(Dialogs, DimensionOptionsRoundTrip) {
    struct Case {
        const char* name;
        Requests before;
        bool diagonalsAvailable;
        std::function<void(frmDimensionOptions&)> act;
        Requests after;
    };
    auto ok = [](frmDimensionOptions& d) { d.btnOK->click(); };
    // Grid and table exclude each other. If both are requested, the table is kept on OK. Ticking
    // one clears the other, while unticking changes nothing else. A disabled diagonals box keeps
    // its request, and Cancel or the close box leave the display as it was, even after a box was
    // clicked.
    const Case cases[] = {
        {"unchanged", {true, false, true, false, true}, true, ok, {true, false, true, false, true}},
        {"all off", {false, false, false, false, false}, true, ok, {false, false, false, false, false}},
        {"grid and table asked: the table wins", {false, false, true, true, false}, true, ok,
         {false, false, false, true, false}},
        {"table ticked clears the grid", {false, false, true, false, false}, true,
         [](frmDimensionOptions& d) {
             d.chkDimensions[3]->click();
             d.btnOK->click();
         },
         {false, false, false, true, false}},
        {"grid ticked clears the table", {false, false, false, true, false}, true,
         [](frmDimensionOptions& d) {
             d.chkDimensions[2]->click();
             d.btnOK->click();
         },
         {false, false, true, false, false}},
        {"unticking changes no other box", {true, true, true, false, true}, true,
         [](frmDimensionOptions& d) {
             d.chkDimensions[2]->click();
             d.chkDimensions[0]->click();
             d.btnOK->click();
         },
         {false, true, false, false, true}},
        {"diagonals unavailable keep their request", {false, true, false, false, false}, false, ok,
         {false, true, false, false, false}},
        {"cancel changes nothing", {true, false, false, false, false}, true,
         [](frmDimensionOptions& d) {
             d.chkDimensions[4]->click();
             d.btnCancel->click();
         },
         {true, false, false, false, false}},
        {"close box changes nothing", {true, false, false, false, false}, true,
         [](frmDimensionOptions& d) {
             d.chkDimensions[4]->click();
             d.close();
         },
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CObjectDisplay display;
        Set(display, c.before);
        // This starts true and is overwritten in the script with the enabled state of
        // chkDimensions[1], which follows diagonalsAvailable.
        bool diagonalsEnabled = true;
        ScopedDialogScript script([&](QDialog& dialog) {
            auto& d = dynamic_cast<frmDimensionOptions&>(dialog);
            d.show();
            diagonalsEnabled = d.chkDimensions[1]->isEnabled();
            c.act(d);
            return d.result();
        });
        // The requests are read into the boxes on show and written back to the display only when
        // OK is clicked.
        ShowDimensionOptions(display, c.diagonalsAvailable);
        EXPECT_EQ(diagonalsEnabled, c.diagonalsAvailable);
        EXPECT_TRUE(Of(display) == c.after);
    }
}

TEST_F(Dialogs, DimensionOptionsCaptionsAndTheOptionsButton) {
    frmDimensionOptions d;
    EXPECT_EQ(d.windowTitle(), "Dimension Options");
    const char* captions[] = {"True lengths ", "Diagonal distances", "Coordinate grid", "Coordinate table",
                              "Frame and area"};
    // A fresh dialog built without ShowDimensionOptions has every box unticked.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.chkDimensions[i]->text(), captions[i]);
        EXPECT_FALSE(d.chkDimensions[i]->isChecked());
    }
    EXPECT_EQ(d.lblOr->text(), "OR");
    EXPECT_EQ(d.lblstatus, "lblstatus");

    // The value -1 shows that the options dialog never opened. Otherwise the script records which
    // tab frmOptions opened on and returns without saving.
    int page = -1;
    ScopedDialogScript script([&](QDialog& dialog) {
        auto& options = dynamic_cast<frmOptions&>(dialog);
        page = options.tabs->currentIndex();
        return 0;
    });
    // btnOptions opens frmOptions through the same dialog seam, on tab index 2.
    d.btnOptions->click();
    EXPECT_EQ(page, 2);
}

} // namespace
} // namespace tessaro
