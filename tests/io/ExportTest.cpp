/*
 * Tests the drawing export flow end to end: ExportDrawing prepares the options dialog on an
 * ExportWindowAccess, shows it, and only after an OK answer fills a CDXF writer through
 * FillDxfWriter and writes the named file, the transfer file or the CAD link. FakeExportWindow
 * scripts the dialog answer and records what the flow prepared and the mouse pointers it set. Each
 * test gets its own temporary transfer folder, and the fixture saves and restores the global
 * options and transfer paths around it. Shown messages are captured by ScopedScriptedMessages so
 * tests can check every prompt, icon and title.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "display/ObjectDisplay.h"
#include "io/AutoCAD.h"
#include "io/DXF.h"
#include "io/Export.h"
#include "io/ItemWindowAccess.h"
#include "io/TransferFile.h"
#include "platform/CadAutomation.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "support/DxfReader.h"

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// An item window as far as the export reaches it. The dialog answers through `answer`
// (Cancel when none is given); what the flow prepared is kept in `shown`.
class FakeExportWindow : public ExportWindowAccess {
public:
    // Starts at 0, and the graphic pointer at 2, so tests can tell that each pointer is given back
    // to its own earlier value after the busy pointer.
    std::int16_t pointer = 0;
    std::int16_t graphicPointer = 2;
    int shows = 0;
    // A copy of the state taken before the answer is applied, so it holds the presets and the
    // unanswered status, not the scripted choice.
    DxfOptionsState shown;
    // Stays -1 unless the dialog was shown; it records the pointer while the dialog is up.
    std::int16_t pointerInDialog = -1;
    std::int16_t graphicPointerInDialog = -1;
    std::function<void(DxfOptionsState&)> answer;

    std::int16_t MousePointer() const override { return pointer; }
    void setMousePointer(std::int16_t p) override { pointer = p; }
    std::int16_t GraphicMousePointer() const override { return graphicPointer; }
    void setGraphicMousePointer(std::int16_t p) override { graphicPointer = p; }
    // The order matters: the count, the copy and the pointers are recorded before `answer` changes
    // the state, which the flow then reads back.
    void ShowDxfOptions(DxfOptionsState& state) override {
        ++shows;
        shown = state;
        pointerInDialog = pointer;
        graphicPointerInDialog = graphicPointer;
        if (answer)
            answer(state);
        else
            state.Status = "Cancel";
    }
};

// Sets the exact text "OK"; OnlyAnOkAnswerExports shows that other spellings such as "ok" do not
// export.
void AnswerOK(DxfOptionsState& s) { s.Status = "OK"; }

// A flat rectangular pattern with one bend line in the middle.
SurfsPtr PatternSurfaces() {
    // List1 is the bottom edge (y = 0) and List2 the top edge (y = 50) at x = 0, 40 and 80, so the
    // middle pair gives the one bend line at x = 40 and the outer pairs give the end rulings.
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(0, 0, 0, 1);
    s->List1->Add(40, 0, 0, 1);
    s->List1->Add(80, 0, 0, 1);
    s->List2->Add(0, 50, 0, 1);
    s->List2->Add(40, 50, 0, 1);
    s->List2->Add(80, 50, 0, 1);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(*s);
    return list;
}

// The second view carries the pattern flag; the writer tests expect CDXF::Pattern to follow it,
// and an empty list makes the export fail.
ViewListPtr Views(bool pattern) {
    auto views = NewViewList();
    CViewPoint model;
    views->Add(model);
    CViewPoint last;
    last.Patternview = pattern;
    views->Add(last);
    return views;
}

class ExportTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name so parallel runs and different tests
    // never share files; remove_all clears leftovers from an earlier aborted run.
    void SetUp() override {
        savedOptions_ = gOptions;
        gOptions = COptions();
        savedFolder_ = gTransferFolder;
        savedTransfer_ = gTransferFile;
        dir_ = fs::temp_directory_path() / ("tessaro-export-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Moving the transfer folder also moves gTransferFile into dir_, which is why TearDown
        // restores both globals.
        SetTransferFolder(dir_.string());
        display_.Surfaces = PatternSurfaces();
    }
    // Globals are restored before the folder is removed so no later test sees paths into a deleted
    // directory.
    void TearDown() override {
        gOptions = savedOptions_;
        gTransferFolder = savedFolder_;
        gTransferFile = savedTransfer_;
        fs::remove_all(dir_);
    }

    // Builds a fresh view list for every export so one call cannot leave state in the views of the
    // next.
    void Export(const std::string& file, bool pattern, std::int16_t type) {
        ExportDrawing(window_, file, display_, Views(pattern), dimensions_, labels_, type);
    }

    fs::path dir_;
    CObjectDisplay display_;
    DimensionsPtr dimensions_ = NewDimensions();
    LabelsPtr labels_ = NewLabels();
    FakeExportWindow window_;
    ScopedScriptedMessages messages_;

private:
    COptions savedOptions_;
    std::string savedFolder_, savedTransfer_;
};

// ---- the dialog as the flow prepares it ---------------------------------------------------

struct PresetCase {
    // Field order of the boxes used below: index 0 outline, 1 bend lines, 2 diagonals, 3
    // dimensions, 4 label; of the two poly-mode buttons, index 0 is arcs and 1 polylines.
    const char* name;
    bool pattern;
    std::int16_t type;
    // Copied into gOptions.PolyMode; 1 preselects polylines, other values preselect arcs.
    std::int16_t polyModeOption;
    // What the display shows: d diagonals, t true lengths, g grid, c coordinate table,
    // f frame, u a user dimension, l a label point.
    const char* shows;
    std::array<bool, 5> ticked;
    std::array<bool, 5> available;
    std::array<bool, 2> polySelected;
    std::array<bool, 2> polyAvailable;
    bool meshAvailable;
};

// Short names keep each row of the preset table on one line.
constexpr bool T = true, F = false;

// Worked row: "pattern grid" has only g, which ticks and enables the dimensions box (index 3) but
// not diagonals; "pattern label" with option 1 adds the label box and selects polylines.
const PresetCase kPresets[] = {
    // A model view offers outline and bend lines only, whatever the display shows, and the mesh.
    {"model", F, 1, 0, "dtgcful", {T, T, F, F, F}, {T, T, F, F, F}, {T, F}, {T, T}, T},
    // HPGL from a model view is offered as a DXF file is.
    {"model HPGL", F, 2, 1, "dtgcful", {T, T, F, F, F}, {T, T, F, F, F}, {F, T}, {T, T}, T},
    {"pattern plain", T, 1, 0, "", {T, T, F, F, F}, {T, T, F, F, F}, {T, F}, {T, T}, F},
    {"pattern diagonals", T, 1, 0, "d", {T, T, T, F, F}, {T, T, T, F, F}, {T, F}, {T, T}, F},
    {"pattern true lengths", T, 1, 0, "t", {T, T, F, T, F}, {T, T, F, T, F}, {T, F}, {T, T}, F},
    {"pattern grid", T, 1, 0, "g", {T, T, F, T, F}, {T, T, F, T, F}, {T, F}, {T, T}, F},
    {"pattern table", T, 1, 0, "c", {T, T, F, T, F}, {T, T, F, T, F}, {T, F}, {T, T}, F},
    {"pattern frame", T, 1, 0, "f", {T, T, F, T, F}, {T, T, F, T, F}, {T, F}, {T, T}, F},
    {"pattern user dimension", T, 3, 0, "u", {T, T, F, T, F}, {T, T, F, T, F}, {T, F}, {T, T}, F},
    {"pattern label", T, 1, 1, "l", {T, T, F, F, T}, {T, T, F, F, T}, {F, T}, {T, T}, F},
    // HPGL from a pattern: arcs only (neither button selected), no dimensions, no label.
    {"pattern HPGL", T, 2, 1, "dtgcful", {T, T, T, F, F}, {T, T, T, F, F}, {F, F}, {F, F}, F},
    {"pattern HPGL arcs", T, 2, 0, "l", {T, T, F, F, F}, {T, T, F, F, F}, {T, F}, {F, F}, F},
    // An option value other than 0 or 1 preselects arcs.
    {"odd profile option", T, 3, 7, "", {T, T, F, F, F}, {T, T, F, F, F}, {T, F}, {T, T}, F},
};

TEST_F(ExportTest, DialogPresetsFollowTheViewTheDisplayAndTheExportType) {
    // Every display flag and the dimension list are set anew from the letters of the case so
    // nothing leaks from the case before.
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.name);
        const std::string shows = c.shows;
        auto has = [&](char k) { return shows.find(k) != std::string::npos; };
        display_.DiagonalsRequested = has('d');
        display_.TrueLengthsRequested = has('t');
        display_.CoordGridRequested = has('g');
        display_.CoordTableRequested = has('c');
        display_.FrameRequested = has('f');
        display_.LabelPoint = has('l') ? std::make_shared<C3DPoint>(5, 5, 0) : nullptr;
        dimensions_ = NewDimensions();
        if (has('u')) dimensions_->Add(CDimension());
        gOptions.PolyMode = c.polyModeOption;
        // A fresh window resets the show count, restores pointers 0 and 2, and has no answer, so
        // the dialog is cancelled.
        window_ = FakeExportWindow();
        messages_->Clear();

        const std::string file = (dir_ / "cancelled.dxf").string();
        Export(file, c.pattern, c.type);

        // Stops the case if the dialog was not shown exactly once, since `shown` would otherwise
        // hold stale presets.
        ASSERT_EQ(window_.shows, 1);
        const DxfOptionsState& s = window_.shown;
        EXPECT_EQ(s.OutputTicked, c.ticked);
        EXPECT_EQ(s.OutputAvailable, c.available);
        EXPECT_EQ(s.PolyModeSelected, c.polySelected);
        EXPECT_EQ(s.PolyModeAvailable, c.polyAvailable);
        // The mesh box is never preticked, even where it is offered (model views).
        EXPECT_FALSE(s.SurfaceMesh);
        EXPECT_EQ(s.SurfaceMeshAvailable, c.meshAvailable);
        EXPECT_EQ(s.ExportTypeText, c.pattern ? "Exporting unfolded pattern" : "Exporting wire-frame model");
        EXPECT_EQ(s.Caption, "Exporting " + file);
        EXPECT_EQ(s.Status, kDxfOptionsUnanswered);

        // Busy while the dialog is up, given back afterwards; a cancel writes and shows nothing.
        EXPECT_EQ(window_.pointerInDialog, kBusyMousePointer);
        EXPECT_EQ(window_.graphicPointerInDialog, kBusyMousePointer);
        EXPECT_EQ(window_.pointer, 0);
        EXPECT_EQ(window_.graphicPointer, 2);
        EXPECT_FALSE(fs::exists(file));
        // A cancel writes neither the chosen file nor the transfer file.
        EXPECT_FALSE(fs::exists(gTransferFile));
        EXPECT_TRUE(messages_->shown.empty());
    }
}

// Anything but the exact "OK", including "ok", an empty string or a leftover label text, is
// handled like a cancel: no file and no message.
TEST_F(ExportTest, OnlyAnOkAnswerExports) {
    for (const char* answer : {"Cancel", "lblstatus", "ok", ""}) {
        SCOPED_TRACE(answer);
        window_.answer = [answer](DxfOptionsState& s) { s.Status = answer; };
        const fs::path file = dir_ / "answer.dxf";
        Export(file.string(), true, ExportTypes::Dxf);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(messages_->shown.empty());
    }
}

// ---- the writer as the flow fills it ------------------------------------------------------

TEST_F(ExportTest, WriterTakesTheTickedBoxesTheOptionsAndTheDisplay) {
    // Distinct layer names and sizes let each option be traced into the writer unchanged.
    gOptions.DXFCutLayer = "Cut";
    gOptions.DXFFoldLayer = "Fold";
    gOptions.DXFTextLayer = "Words";
    gOptions.DXFDimensionLayer = "Dims";
    gOptions.DXFBorderLayer = "Edge";
    gOptions.DXFTextSize = 3.5;
    gOptions.Decimals = 2;
    display_.Multiple = true;
    display_.DiagonalsRequested = true;
    display_.CoordTableRequested = true;  // the table itself is never exported
    display_.FrameRequested = true;
    display_.LabelPoint = std::make_shared<C3DPoint>(1, 2, 0);
    dimensions_->Add(CDimension());

    struct Case {
        const char* name;
        std::int16_t type;
        std::array<bool, 5> ticked;
        bool polylines;
        bool mesh;
    };
    // Type 1 writes the chosen file name; types 2 and 3 write the transfer file instead (see the
    // FileName check below).
    const Case cases[] = {
        {"all boxes", 1, {T, T, F, T, T}, T, T},
        // Without "Dimensions" the "Diagonals" box decides alone; no annotations, no label.
        {"outline and diagonals", 1, {T, F, T, F, F}, F, F},
        {"transfer for HPGL", 2, {F, T, F, F, F}, F, F},
        {"transfer for the CAD link", 3, {T, T, F, F, F}, F, T},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfOptionsState state;
        state.OutputTicked = c.ticked;
        // Index 1 is the polylines button, so `polylines` must come out as PolyMode 1.
        state.PolyModeSelected = {!c.polylines, c.polylines};
        state.SurfaceMesh = c.mesh;
        CDXF w;
        // Called directly, without the dialog, with a pattern view list.
        FillDxfWriter(w, state, "named.dxf", display_, Views(true), dimensions_, labels_, c.type);

        EXPECT_EQ(w.FileName, c.type == 1 ? std::string("named.dxf") : gTransferFile);
        EXPECT_EQ(w.SurfaceList, display_.Surfaces);
        EXPECT_TRUE(w.Pattern);
        EXPECT_TRUE(w.Multiple);
        EXPECT_EQ(w.OutlinesRequested, c.ticked[0]);
        EXPECT_EQ(w.BendLinesRequested, c.ticked[1]);
        EXPECT_EQ(w.DimensionsRequested, c.ticked[3]);
        EXPECT_EQ(w.LabelRequested, c.ticked[4]);
        EXPECT_EQ(w.PolyMode, c.polylines ? 1 : 0);
        EXPECT_EQ(w.AcadPolygonMesh, c.mesh);
        EXPECT_EQ(w.CutLayer, "Cut");
        EXPECT_EQ(w.FoldLayer, "Fold");
        EXPECT_EQ(w.TextLayer, "Words");
        EXPECT_EQ(w.DimensionLayer, "Dims");
        EXPECT_EQ(w.BorderLayer, "Edge");
        EXPECT_EQ(w.TextSize, 3.5);
        EXPECT_EQ(w.Decimals, 2);

        // In "all boxes" the diagonals box is unticked, yet the writer asks for diagonals because
        // the display does and dimensions are ticked.
        const bool dims = c.ticked[3];
        // With "Dimensions" the display's diagonal request replaces the box.
        EXPECT_EQ(w.DiagonalsRequested, dims ? true : c.ticked[2]);
        EXPECT_EQ(w.FrameRequested, dims);
        // The display asks for neither true lengths nor the grid here, so both stay off even with
        // dimensions ticked.
        EXPECT_FALSE(w.TrueLengthsRequested);
        EXPECT_FALSE(w.CoordinatesRequested);
        // The dimension and label lists and the label point are handed over only when their boxes
        // are ticked, null otherwise.
        EXPECT_EQ(w.DimensionList, dims ? dimensions_ : nullptr);
        EXPECT_EQ(w.LabelList, c.ticked[4] ? labels_ : nullptr);
        EXPECT_EQ(w.LabelPoint, c.ticked[4] ? display_.LabelPoint : nullptr);
    }
}

// With dimensions ticked, the display's diagonal, grid and true-length requests all reach the
// writer although the diagonals box is off.
TEST_F(ExportTest, DimensionsReplaceAnUntickedDiagonalsBoxAndTheGridGoesOut) {
    display_.DiagonalsRequested = true;
    display_.CoordGridRequested = true;
    display_.TrueLengthsRequested = true;
    DxfOptionsState state;
    state.OutputTicked = {T, T, F, T, F};
    CDXF w;
    FillDxfWriter(w, state, "x.dxf", display_, Views(true), dimensions_, labels_, 1);
    EXPECT_TRUE(w.DiagonalsRequested);
    EXPECT_TRUE(w.CoordinatesRequested);
    EXPECT_TRUE(w.TrueLengthsRequested);

    CDXF model;
    // A default dialog state with a model view list: the writer is set to model output.
    FillDxfWriter(model, DxfOptionsState(), "x.dxf", display_, Views(false), dimensions_, labels_, 1);
    EXPECT_FALSE(model.Pattern);
}

// ---- failures -----------------------------------------------------------------------------

TEST_F(ExportTest, WriterFailureShowsTheStepReachedAndRestoresThePointers) {
    struct Case {
        bool pattern;
        const char* expected;
    };
    for (const Case& c : {Case{true, "A problem has occured creating the DXF file 7"},
                          Case{false, "A problem has occured creating the DXF file 4"}}) {
        SCOPED_TRACE(c.expected);
        messages_->Clear();
        window_.answer = AnswerOK;
        const std::string file = (dir_ / "no such folder" / "out.dxf").string();
        Export(file, c.pattern, ExportTypes::Dxf);

        ASSERT_EQ(messages_->shown.size(), 1u) << "no success message after a failure";
        EXPECT_EQ(messages_->shown[0].prompt, c.expected);
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::None);
        EXPECT_EQ(messages_->shown[0].title, kApplicationTitle);
        // Both pointers are back to 0 and 2 even though the export failed.
        EXPECT_EQ(window_.pointer, 0);
        EXPECT_EQ(window_.graphicPointer, 2);
    }
}

// With no views the flow stops before the dialog, reports step 4, and still gives the pointer
// back.
TEST_F(ExportTest, AViewlessWindowFailsAtTheViewStep) {
    ExportDrawing(window_, "x.dxf", display_, NewViewList(), dimensions_, labels_, ExportTypes::Dxf);
    EXPECT_EQ(window_.shows, 0);
    EXPECT_EQ(messages_->Last(), "A problem has occured creating the DXF file 4");
    EXPECT_EQ(window_.pointer, 0);
}

// With no CAD link the CAD export still writes the transfer file, ignores the chosen name, and
// reports step 7 once.
TEST_F(ExportTest, CadExportWritesTheTransferFileWhateverTheNameAndReportsAMissingLink) {
    const auto saved = gAutoCAD;
    gAutoCAD.reset();
    window_.answer = AnswerOK;
    const fs::path named = dir_ / "ignored.dxf";
    Export(named.string(), true, ExportTypes::AutoCad);
    // The global link is put back before any check so later tests find it as it was.
    gAutoCAD = saved;

    EXPECT_FALSE(fs::exists(named));
    EXPECT_TRUE(fs::exists(gTransferFile));
    EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{"A problem has occured creating the DXF file 7"});
}

TEST_F(ExportTest, CadExportReplaysThePatternAtThePickedPoint) {
    const auto savedLink = gAutoCAD;
    const std::int16_t savedVersion = gAcadVersion;
    // A CAD version is set for the run and restored afterwards with the link.
    gAcadVersion = 15;
    RecordingCad cad;
    cad.pointAnswers.push_back(CadPoint{1000, 2000, 0});
    {
        // The recording session is scoped so it ends before the globals are restored.
        ScopedRecordingCad running(cad);
        ASSERT_TRUE(ConnectAcad());
        window_.answer = AnswerOK;
        Export("ignored", true, ExportTypes::AutoCad);
    }
    gAutoCAD = savedLink;
    gAcadVersion = savedVersion;

    // No prompt may report a problem; any other message is allowed.
    for (const std::string& p : messages_->Prompts()) EXPECT_EQ(p.find("problem"), std::string::npos) << p;
    // The first ruling, (0, 0) to (0, 50), arrives on the cut layer moved to the picked point.
    bool found = false;
    // The ruling (0, 0)-(0, 50) shifted by the picked point (1000, 2000) becomes (1000,
    // 2000)-(1000, 2050).
    for (const CadRecord& e : cad.entities)
        if (e.kind == CadRecord::Kind::Line && e.points.size() == 2 && e.points[0] == CadPoint{1000, 2000, 0} &&
            e.points[1] == CadPoint{1000, 2050, 0}) {
            found = true;
            EXPECT_EQ(e.layer, COptions().DXFCutLayer);
        }
    EXPECT_TRUE(found);
}

// ---- whole exports ------------------------------------------------------------------------

TEST_F(ExportTest, DxfFileReadsBackWithWhatTheDialogChose) {
    // A label point, a frame and two label lines give the text and dimension layers something to
    // carry.
    display_.LabelPoint = std::make_shared<C3DPoint>(40, 25, 0);
    display_.FrameRequested = true;
    AddLabelText("Tessaro test", labels_);
    AddLabelText("Second line", labels_);

    struct Case {
        const char* name;
        std::function<void(DxfOptionsState&)> choose;
        int foldLines;  // LINE entities on the fold layer
        bool texts;     // TEXT entities on the text layer
    };
    // A default COptions holds the same layer names as the gOptions reset in SetUp.
    const COptions o;
    const Case cases[] = {
        {"as offered", [](DxfOptionsState&) {}, 1, true},
        {"no bend lines, no label, no dimensions",
         [](DxfOptionsState& s) { s.OutputTicked[1] = s.OutputTicked[3] = s.OutputTicked[4] = false; }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_->Clear();
        // Captures the case by reference; it lives for the whole iteration in which the export
        // runs.
        window_.answer = [&c](DxfOptionsState& s) {
            c.choose(s);
            s.Status = "OK";
        };
        const std::string file = (dir_ / "pattern.dxf").string();
        Export(file, true, ExportTypes::Dxf);

        ASSERT_EQ(messages_->shown.size(), 1u);
        EXPECT_EQ(messages_->shown[0].prompt, "DXF successfully saved to: " + file);
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(messages_->shown[0].title, kApplicationTitle);

        // Parses the written file; `output` holds the reader's diagnostics for failure messages.
        const testsupport::DxfReadBack back = testsupport::ReadBackDxf(file);
        ASSERT_TRUE(back.ok) << back.output;
        EXPECT_EQ(back.auditErrors, 0);
        EXPECT_GE(back.Count("LINE", o.DXFCutLayer), 2) << back.output;  // the first and last ruling
        EXPECT_EQ(back.Count("LINE", o.DXFFoldLayer), c.foldLines) << back.output;
        EXPECT_EQ(back.Count("TEXT", o.DXFTextLayer) > 0, c.texts) << back.output;
        // Counts entities of every type on the dimension layer, since the frame drawn there is not
        // of one fixed type.
        int onDimensionLayer = 0;
        for (const auto& [type, layers] : back.counts)
            if (auto it = layers.find(o.DXFDimensionLayer); it != layers.end()) onDimensionLayer += it->second;
        EXPECT_EQ(onDimensionLayer > 0, c.texts) << back.output;  // the frame
    }
}

TEST_F(ExportTest, HpglExportWritesTheTransferFileAndThePlotFile) {
    // Units 6 are the millimetre setting the HPGL tests use.
    display_.PrintUnits = 6;
    window_.answer = AnswerOK;
    const fs::path plot = dir_ / kPlotFileName;
    Export(plot.string(), true, ExportTypes::Hpgl);
    EXPECT_TRUE(fs::exists(gTransferFile));
    EXPECT_TRUE(fs::exists(plot));
    // HPGL failures are reported as "Error in ExportHPGL 1", so no prompt may contain "Error".
    for (const std::string& p : messages_->Prompts()) EXPECT_EQ(p.find("Error"), std::string::npos) << p;
}

} // namespace
