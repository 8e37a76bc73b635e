/*
 * Checks the DXF options dialog: its default state and layout, how OK, Cancel, Esc and the close
 * box set its status text, how a prepared DxfOptionsState is shown and read back, the DXF page of
 * the options dialog, and a full DXF export whose file is read back. Each run goes through
 * ScopedDialogScript, whose callback receives the dialog when it is shown, plays the user's part
 * on its widgets and returns the dialog's result code. The fixture swaps gOptions for defaults in
 * SetUp and restores it in TearDown, and ScopedScriptedMessages collects message boxes so tests
 * can read the last one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>

#include "support/ui/TestApplication.h"
#include "display/ObjectDisplay.h"
#include "io/Export.h"
#include "io/ItemWindowAccess.h"
#include "io/ui/frmDXFOptions.h"
#include "platform/ui/DialogSeam.h"
#include "settings/AppContext.h"
#include "settings/ui/WidgetEntry.h"
#include "settings/ui/frmOptions.h"
#include "support/DxfReader.h"

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

using tessaro::testing::App;

// Runs the dialog prepared from `state` with `act` playing the user's part.
DxfOptionsState RunDialog(DxfOptionsState state, const std::function<void(frmDXFOptions&)>& act) {
    // The reference dynamic_cast throws std::bad_cast if some other dialog is shown, and returning
    // dialog.result() hands back the Accepted or Rejected code that the clicked button left
    // behind.
    ScopedDialogScript script([&](QDialog& d) {
        auto& dialog = dynamic_cast<frmDXFOptions&>(d);
        act(dialog);
        return dialog.result();
    });
    // The state goes in by reference, and the user's answers are written back into it. The copy
    // taken by value is what the caller compares.
    ShowDxfOptionsDialog(state);
    return state;
}

class DxfOptionsDialogTest : public ::testing::Test {
protected:
    // App() runs before any widget is built, and gOptions is reset to COptions() so that
    // expectations such as the default DXFCutLayer compare against known values.
    void SetUp() override {
        App();
        saved_ = gOptions;
        gOptions = COptions();
    }
    void TearDown() override { gOptions = saved_; }
    // Each test gets a fresh message collector, so Last() and Clear() see only that test's boxes.
    ScopedScriptedMessages messages_;

private:
    COptions saved_;
};

TEST_F(DxfOptionsDialogTest, LoadsWithOutlineAndBendLinesOnlyAndLaysItselfOut) {
    frmDXFOptions d;
    EXPECT_EQ(d.windowTitle(), "DXF Options");
    // Only Outline and Bend lines start out both ticked and enabled. The other three are unticked
    // and disabled, so the checked flag and the enabled flag match for every index.
    const bool on[5] = {true, true, false, false, false};
    const char* captions[5] = {"Outline", "Bend lines", "Diagonals", "Dimensions", "Label"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.chkDXFOutput[i]->text(), captions[i]);
        EXPECT_EQ(d.chkDXFOutput[i]->isChecked(), on[i]) << i;
        EXPECT_EQ(d.chkDXFOutput[i]->isEnabled(), on[i]) << i;
    }
    EXPECT_FALSE(d.optPolyMode[0]->isChecked());
    EXPECT_FALSE(d.optPolyMode[1]->isChecked());
    EXPECT_FALSE(d.chkSurfaceMesh->isChecked());
    // The status label starts out hidden and holds its own name. That text survives as Status when
    // the dialog is closed without OK or Cancel.
    EXPECT_EQ(d.lblstatus->text(), "lblstatus");
    EXPECT_FALSE(d.lblstatus->isVisibleTo(&d));

    // The three buttons share one column at 4585 and are 475 apart (200, 675, 1150): each is 375
    // high with a 100 gap below.
    EXPECT_EQ(d.btnOK->geometry(), TwipsRect(4585, 200, 1215, 375));
    EXPECT_EQ(d.btnCancel->geometry(), TwipsRect(4585, 675, 1215, 375));
    EXPECT_EQ(d.btnHelp->geometry(), TwipsRect(4585, 1150, 1215, 375));
    EXPECT_EQ(d.Frame1->geometry(), TwipsRect(200, 100, 4185, 1100));
    EXPECT_EQ(d.Frame2->geometry(), TwipsRect(200, 1400, 2300, 1875));
    EXPECT_EQ(d.Frame3->geometry(), TwipsRect(2700, 1400, 1685, 1875));
    EXPECT_EQ(d.btnOptions->geometry(), TwipsRect(4585, 2860, 1215, 375));

    // A new state is the loaded dialog.
    const DxfOptionsState fresh;
    // A default-constructed DxfOptionsState must equal what State() reads from a freshly loaded
    // dialog, field by field.
    const DxfOptionsState read = d.State();
    EXPECT_EQ(read.OutputTicked, fresh.OutputTicked);
    EXPECT_EQ(read.OutputAvailable, fresh.OutputAvailable);
    EXPECT_EQ(read.PolyModeSelected, fresh.PolyModeSelected);
    EXPECT_EQ(read.Status, fresh.Status);
}

TEST_F(DxfOptionsDialogTest, AnswersOkCancelAndEscButNotTheCloseBox) {
    struct Case {
        const char* name;
        std::function<void(frmDXFOptions&)> act;
        const char* status;
    };
    // OK sets Status to "OK", while Cancel and Esc both set it to "Cancel". The close box leaves
    // the label text "lblstatus", so a caller can tell it apart from a real cancel.
    const Case cases[] = {
        {"OK", [](frmDXFOptions& d) { d.btnOK->click(); }, "OK"},
        {"Cancel", [](frmDXFOptions& d) { d.btnCancel->click(); }, "Cancel"},
        {"Esc",
         [](frmDXFOptions& d) {
             // QDialog turns an Escape key press into reject(), so sending the event directly
             // gives the same status as the Cancel button.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&d, &esc);
         },
         "Cancel"},
        {"close box",
         [](frmDXFOptions& d) {
             d.show();
             d.close();
         },
         "lblstatus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a default state, so only the action differs.
        EXPECT_EQ(RunDialog(DxfOptionsState(), c.act).Status, c.status);
    }
}

TEST_F(DxfOptionsDialogTest, ShowsThePreparedStateAndReadsTheUsersChoicesBack) {
    // A pattern sent to the plotter: arcs only, no dimensions, no label, no mesh.
    DxfOptionsState prepared;
    prepared.Caption = "Exporting /tmp/a.plt";
    prepared.ExportTypeText = "Exporting unfolded pattern";
    // Index 2 is offered and ticked while 3 and 4 are unavailable; the profile radios are neither
    // selected nor enabled, and no mesh is offered.
    prepared.OutputTicked = {true, true, true, false, false};
    prepared.OutputAvailable = {true, true, true, false, false};
    prepared.PolyModeSelected = {false, false};
    prepared.PolyModeAvailable = {false, false};
    prepared.SurfaceMeshAvailable = false;

    const DxfOptionsState answered = RunDialog(prepared, [](frmDXFOptions& d) {
        EXPECT_EQ(d.windowTitle(), "Exporting /tmp/a.plt");
        EXPECT_EQ(d.lblExportType->text(), "Exporting unfolded pattern");
        EXPECT_TRUE(d.chkDXFOutput[2]->isChecked());
        EXPECT_TRUE(d.chkDXFOutput[2]->isEnabled());
        EXPECT_FALSE(d.chkDXFOutput[3]->isEnabled());
        for (QRadioButton* b : d.optPolyMode) {
            EXPECT_FALSE(b->isChecked());
            EXPECT_FALSE(b->isEnabled());
        }
        EXPECT_FALSE(d.chkSurfaceMesh->isEnabled());
        // Clicking toggles the tick. After OK only index 2 changes in the answer, and the other
        // ticks come back as prepared.
        d.chkDXFOutput[2]->click();  // untick "Diagonals"
        d.btnOK->click();
    });
    EXPECT_EQ(answered.Status, "OK");
    EXPECT_EQ(answered.OutputTicked, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(answered.PolyModeSelected, (std::array<bool, 2>{false, false}));

    // With a profile preselected the user may switch to the other one.
    DxfOptionsState arcs;
    arcs.PolyModeSelected = {true, false};
    const DxfOptionsState switched = RunDialog(arcs, [](frmDXFOptions& d) {
        EXPECT_TRUE(d.optPolyMode[0]->isChecked());
        // The two profile radios exclude each other, so clicking the second clears the first and
        // the answer becomes {false, true}.
        d.optPolyMode[1]->click();
        d.btnOK->click();
    });
    EXPECT_EQ(switched.PolyModeSelected, (std::array<bool, 2>{false, true}));
}

TEST_F(DxfOptionsDialogTest, OptionsOpenOnTheDxfPageAndCancellingThemChangesNothing) {
    int optionsShown = 0;
    QString page;
    DxfOptionsState before;
    before.OutputTicked = {true, false, false, false, false};
    before.PolyModeSelected = {false, true};
    // One script serves both dialogs. The nested frmOptions is shown while the DXF dialog is still
    // open and is caught by the pointer cast, which yields null for any other type.
    ScopedDialogScript script([&](QDialog& d) {
        if (auto* options = dynamic_cast<frmOptions*>(&d)) {
            ++optionsShown;
            page = options->tabs->tabText(options->tabs->currentIndex());
            options->txtDXFCutLayer->setText("Changed");
            options->btnCancel->click();
            return options->result();
        }
        auto& dialog = dynamic_cast<frmDXFOptions&>(d);
        // Clicking Options runs the nested dialog through the branch above before OK is clicked;
        // optionsShown ending at 1 proves it opened exactly once.
        dialog.btnOptions->click();
        dialog.btnOK->click();
        return dialog.result();
    });
    DxfOptionsState state = before;
    ShowDxfOptionsDialog(state);
    EXPECT_EQ(optionsShown, 1);
    EXPECT_EQ(page, "DXF");
    EXPECT_EQ(state.OutputTicked, before.OutputTicked);
    EXPECT_EQ(state.PolyModeSelected, before.PolyModeSelected);
    EXPECT_EQ(gOptions.DXFCutLayer, COptions().DXFCutLayer);
}

// ---- the export flow through the real dialog --------------------------------------------

class DialogWindow : public ExportWindowAccess {
public:
    // Records the mouse pointer values the export sets. ShowDxfOptions goes to the real dialog, so
    // the active script answers it.
    std::int16_t pointer = 0, graphic = 0;
    std::int16_t MousePointer() const override { return pointer; }
    void setMousePointer(std::int16_t p) override { pointer = p; }
    std::int16_t GraphicMousePointer() const override { return graphic; }
    void setGraphicMousePointer(std::int16_t p) override { graphic = p; }
    void ShowDxfOptions(DxfOptionsState& state) override { ShowDxfOptionsDialog(state); }
};

TEST_F(DxfOptionsDialogTest, ExportWritesWhatTheUserLeftTicked) {
    // The process id in the folder name keeps parallel runs of the test from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("tessaro-dxfdialog-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // One surface spans two five-point rows: List1 runs along x from 0 to 80 at y 0, and List2
    // runs at y 30 and z 10.
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 0; i <= 4; ++i) {
        s->List1->Add(20 * i, 0, 0, 1);
        s->List2->Add(20 * i, 30, 10, 1);
    }
    CObjectDisplay display;
    display.Surfaces = std::make_shared<CRuleSurfs>();
    display.Surfaces->Add(*s);

    struct Case {
        const char* name;
        bool pattern;
        std::function<void(frmDXFOptions&)> act;
        int foldLines;
        int meshes;
    };
    // With Bend lines unticked, no LINE lands on the fold layer. Left as offered, 3 do. Only the
    // model view enables the mesh box, and ticking it adds one mesh.
    const Case cases[] = {
        {"pattern without bend lines", true, [](frmDXFOptions& d) { d.chkDXFOutput[1]->click(); }, 0, 0},
        {"pattern as offered", true, [](frmDXFOptions&) {}, 3, 0},
        {"model with a mesh", false,
         [](frmDXFOptions& d) {
             EXPECT_TRUE(d.chkSurfaceMesh->isEnabled());
             d.chkSurfaceMesh->click();
         },
         3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the messages makes Last() refer to this case's export only.
        messages_->Clear();
        ScopedDialogScript script([&](QDialog& d) {
            auto& dialog = dynamic_cast<frmDXFOptions&>(d);
            c.act(dialog);
            dialog.btnOK->click();
            return dialog.result();
        });
        auto views = NewViewList();
        CViewPoint view;
        // Patternview picks a pattern or a model export, which decides whether the mesh option is
        // offered.
        view.Patternview = c.pattern;
        views->Add(view);
        DialogWindow window;
        const std::string file = (dir / "dialog.dxf").string();
        // Every case writes to the same path, so each read-back sees only this case's output.
        ExportDrawing(window, file, display, views, NewDimensions(), NewLabels(), ExportTypes::Dxf);

        EXPECT_EQ(messages_->Last(), "DXF successfully saved to: " + file);
        const testsupport::DxfReadBack back = testsupport::ReadBackDxf(file);
        ASSERT_TRUE(back.ok) << back.output;
        // The fold layer name comes from gOptions, which SetUp reset to defaults.
        EXPECT_EQ(back.Count("LINE", gOptions.DXFFoldLayer), c.foldLines) << back.output;
        EXPECT_EQ(back.meshes, c.meshes) << back.output;
    }
    fs::remove_all(dir);
}

} // namespace
