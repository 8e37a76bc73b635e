// The CAD link: attaching, the replay of the transfer file into a recording CAD program,
// and the picking of a mesh.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AutoCADTransferFile.h"
#include "io/AutoCAD.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/CadAutomation.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

namespace tessaro {
namespace {

using namespace transfertest;
using Kind = CadRecord::Kind;
using Strings = std::vector<std::string>;

// The message texts are compared in full, so a change in wording fails these tests.
const std::string kNoCad = "Could not locate an active AutoCAD 2000 drawing.";
const std::string kPick = "Pick the insertion point on the AutoCAD screen";

// The 1e-12 tolerance lets a point pass after the sums of the insertion shift.
void ExpectPoint(const CadPoint& p, double x, double y, double z) {
    EXPECT_NEAR(p[0], x, 1e-12);
    EXPECT_NEAR(p[1], y, 1e-12);
    EXPECT_NEAR(p[2], z, 1e-12);
}

// gOptions is reset to defaults for each test and restored after; TearDown also clears gAutoCAD
// and sets gAcadVersion back to 15, so one test's connection never reaches the next.
class AutoCADTest : public TransferFolderTest {
protected:
    void SetUp() override {
        TransferFolderTest::SetUp();
        savedOptions_ = gOptions;
        gOptions = COptions();
    }
    void TearDown() override {
        gAutoCAD = nullptr;
        gAcadVersion = 15;
        gOptions = savedOptions_;
        TransferFolderTest::TearDown();
    }

private:
    COptions savedOptions_;
};

// With no recording CAD program in scope, ConnectAcad fails with one OK message, and gAutoCAD is
// still made but holds no AcadApp.
TEST_F(AutoCADTest, NoRunningCadProgramIsReportedWithMessage140) {
    ScopedScriptedMessages messages;
    EXPECT_FALSE(ConnectAcad());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, kNoCad);
    EXPECT_EQ(messages->shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(messages->shown[0].icon, MsgIcon::None);
    EXPECT_EQ(messages->shown[0].title, kApplicationTitle);
    ASSERT_TRUE(gAutoCAD);
    EXPECT_FALSE(gAutoCAD->AcadApp);

    // A CAD program of another version is not the one looked for; one without an open
    // drawing cannot be used either.
    RecordingCad cad;
    {
        // Registered under another name for the duration of this block only.
        ScopedRecordingCad other(cad, "AutoCAD.Application.14");
        EXPECT_FALSE(ConnectAcad());
    }
    ScopedRecordingCad running(cad);
    // Running but without an open drawing: the third failure.
    cad.hasDocument = false;
    EXPECT_FALSE(ConnectAcad());
    // Each of the three failures shows the same message once.
    EXPECT_EQ(messages->Prompts(), (Strings{kNoCad, kNoCad, kNoCad}));

    // With a drawing open the link is made, reports version 15 and shows no further message.
    cad.hasDocument = true;
    EXPECT_TRUE(ConnectAcad());
    EXPECT_EQ(gAutoCAD->Version, 15);
    EXPECT_EQ(messages->shown.size(), 3u);
}

// Every entity is drawn shifted by the picked point (100, 50, 0): the arc centre (1, 2, 3) lands
// at (101, 52, 3), and angles given in degrees arrive in radians, 90 as HALF_PI and 30 as PI / 6.
TEST_F(AutoCADTest, ReplayDrawsEveryEntityShiftedByTheInsertionPoint) {
    gOptions.DXFCutLayer = "  Cut ";
    WriteTransfer(File({
        Line("Cut", {0, 0, 0}, {10, 0, 0}),
        Arc("Cut", {1, 2, 3}, 4, 0, 90),
        Text("Text", {5, 6, 0}, 2.5, 0, "Left", 30),
        Text("Text", {7, 8, 0}, 2.5, 1, "A-1 \"x\"", 0),
        Polyline("Cut", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),
        Mesh("FoldLayer", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}}),
    }));
    RecordingCad cad;
    // Layers that already exist stay single: DimensionLayer is not added again.
    cad.layers = {"0", "DimensionLayer"};
    // The answer to the CAD program's "Start point: " prompt, asked once after OK on the pick
    // message.
    cad.pointAnswers.push_back(CadPoint{100, 50, 0});
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();

    EXPECT_EQ(messages->Prompts(), Strings{kPick});
    EXPECT_EQ(messages->shown[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(cad.prompts, Strings{"Start point: "});
    EXPECT_EQ(cad.commandTexts, (Strings{"_ucs w ", "(princ \"Transferring to AutoCAD, please wait...\") ",
                                         "(alert \"Transfer to AutoCAD complete\") "}));
    EXPECT_EQ(cad.regens, 1);
    // The option's layer name is taken without its surrounding blanks; existing layers stay single.
    EXPECT_EQ(cad.layers, (Strings{"0", "DimensionLayer", "BorderLayer", "Cut", "FoldLayer", "TextLayer"}));

    ASSERT_EQ(cad.entities.size(), 6u);
    // With the recording program's default space, every entity goes to space 1.
    for (const CadRecord& e : cad.entities) EXPECT_EQ(e.space, 1);

    const CadRecord& line = cad.entities[0];
    EXPECT_EQ(line.kind, Kind::Line);
    EXPECT_EQ(line.layer, "Cut");
    ExpectPoint(line.points.at(0), 100, 50, 0);
    ExpectPoint(line.points.at(1), 110, 50, 0);

    const CadRecord& arc = cad.entities[1];
    EXPECT_EQ(arc.kind, Kind::Arc);
    ExpectPoint(arc.points.at(0), 101, 52, 3);
    EXPECT_EQ(arc.radius, 4);
    EXPECT_EQ(arc.startAngle, 0);
    EXPECT_DOUBLE_EQ(arc.endAngle, HALF_PI);

    const CadRecord& left = cad.entities[2];
    EXPECT_EQ(left.kind, Kind::Text);
    EXPECT_EQ(left.layer, "Text");
    EXPECT_EQ(left.text, "Left");
    ExpectPoint(left.points.at(0), 105, 56, 0);
    EXPECT_EQ(left.height, 2.5);
    EXPECT_DOUBLE_EQ(left.rotation, PI / 6);
    EXPECT_EQ(left.alignment, 0);
    EXPECT_FALSE(left.alignmentPoint.has_value());

    const CadRecord& centred = cad.entities[3];
    EXPECT_EQ(centred.text, "A-1 \"x\"");  // passed as an argument, never inside a command
    EXPECT_EQ(centred.alignment, 1);
    ASSERT_TRUE(centred.alignmentPoint.has_value());
    ExpectPoint(*centred.alignmentPoint, 107, 58, 0);

    const CadRecord& polyline = cad.entities[4];
    EXPECT_EQ(polyline.kind, Kind::Polyline);
    EXPECT_EQ(polyline.layer, "Cut");
    ASSERT_EQ(polyline.points.size(), 3u);
    ExpectPoint(polyline.points[2], 101, 51, 0);
    // Polyline and mesh are each updated once after their vertices are in.
    EXPECT_EQ(polyline.updates, 1);

    const CadRecord& mesh = cad.entities[5];
    EXPECT_EQ(mesh.kind, Kind::Mesh);
    EXPECT_EQ(mesh.layer, "FoldLayer");
    EXPECT_EQ(mesh.m, 2);
    EXPECT_EQ(mesh.n, 2);
    ASSERT_EQ(mesh.points.size(), 4u);
    // Mesh vertices come row after row: index 1 is the second vertex of the first row, index 2 the
    // first vertex of the second row, each shifted by the insertion point.
    ExpectPoint(mesh.points[1], 101, 50, 0);
    ExpectPoint(mesh.points[2], 100, 50, 1);
    EXPECT_EQ(mesh.updates, 1);
}

// With active space 2 each mesh is refused with its own 157, while the line between them is still
// drawn.
TEST_F(AutoCADTest, MeshIntoALayoutIsRefusedWithMessage157AndTheReplayGoesOn) {
    WriteTransfer(File({Mesh("Fold", {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}),
                        Line("Cut", {0, 0, 0}, {1, 0, 0}),
                        Mesh("Fold", {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}})}));
    RecordingCad cad;
    cad.activeSpace = 2;
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    // Cancel means no "Start point: " prompt and no shift, so the line's end stays at (1, 0, 0).
    messages->answers = {MsgAnswer::Cancel};  // no pick: the drawing goes to the origin
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();

    const std::string k157 = "The 3D polygon mesh cannot be transfered to a drawing layout, only to model space";
    EXPECT_EQ(messages->Prompts(), (Strings{kPick, k157, k157}));
    EXPECT_TRUE(cad.prompts.empty());
    ASSERT_EQ(cad.entities.size(), 1u);
    // The line goes to space 0 when the active space is 2.
    EXPECT_EQ(cad.entities[0].space, 0);
    ExpectPoint(cad.entities[0].points.at(1), 1, 0, 0);
    EXPECT_EQ(cad.regens, 1);
}

// The first line of each file is drawn, then the replay throws: no regen, and only two commands,
// since the completion alert never comes.
TEST_F(AutoCADTest, TransferFileWithoutEofEndsInAnErrorAndKeepsWhatWasDrawn) {
    Lines notANumber = Line("Cut", {0, 0, 0}, {1, 0, 0});
    // Replaces the value at index 13 of the line's pairs with a comma decimal, which the replay
    // does not read as a number.
    notANumber[13] = "1,5";
    const std::vector<std::pair<const char*, Lines>> cases = {
        {"no EOF line", File({Line("Cut", {0, 0, 0}, {1, 0, 0})}, false)},
        {"polyline cut short", File({Line("Cut", {0, 0, 0}, {1, 0, 0}), Lines{"0", "POLYLINE", "8", "Cut", "66"}}, false)},
        {"value that is not a number", File({Line("Cut", {0, 0, 0}, {1, 0, 0}), notANumber})},
    };
    for (const auto& [what, lines] : cases) {
        SCOPED_TRACE(what);
        WriteTransfer(lines);
        RecordingCad cad;
        ScopedRecordingCad running(cad);
        ScopedScriptedMessages messages;
        ASSERT_TRUE(ConnectAcad());
        EXPECT_THROW(TransferToAcad(), TessaroError);
        EXPECT_EQ(cad.entities.size(), 1u);
        EXPECT_EQ(cad.regens, 0);
        EXPECT_EQ(cad.commands.size(), 2u);  // no completion alert
    }
}

// The three cases run in order on one recording program: no file, a file with layers refused, and
// no link at all.
TEST_F(AutoCADTest, NothingIsDrawnWithoutTransferFileOrWhenLayersCannotBeMade) {
    RecordingCad cad;
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();  // no transfer file: nothing at all
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(cad.commands.empty());

    WriteTransfer(File({Line("Cut", {0, 0, 0}, {1, 0, 0})}));
    // The pick is still asked, and only the world UCS command is sent before the replay stops.
    cad.refuseLayers = true;
    TransferToAcad();  // stops silently before reading the file
    EXPECT_EQ(messages->Prompts(), Strings{kPick});
    EXPECT_EQ(cad.commands, std::vector<CadCommand>{CadCommand::WorldUcs});
    EXPECT_TRUE(cad.entities.empty());
    EXPECT_EQ(cad.regens, 0);

    gAutoCAD = nullptr;
    // Without a link the replay throws instead of staying silent.
    EXPECT_THROW(TransferToAcad(), TessaroError);
}

// Only a name pair (group code 0) is an entity name: a layer or a text that reads like one
// is a value, and every entity after it is still replayed, on its own layer.
TEST_F(AutoCADTest, KeywordNamedLayersAndTextsAreValuesLikeAnyOther) {
    const Lines after = Line("Cut", {0, 0, 0}, {1, 0, 0});
    // Each keyword serves as the layer of all five kinds and as a text value; a plain line on
    // "Cut" closes each file to show the replay did not lose its place.
    for (const std::string keyword : {"EOF", "LINE", "ARC", "TEXT", "POLYLINE", "VERTEX", "SEQEND", "0"}) {
        SCOPED_TRACE(keyword);
        WriteTransfer(File({Polyline(keyword, {{0, 0, 0}, {1, 1, 0}}), Line(keyword, {0, 0, 0}, {2, 0, 0}),
                            Arc(keyword, {0, 0, 0}, 1, 0, 90), Text(keyword, {0, 0, 0}, 1, 0, keyword, 0),
                            Mesh(keyword, {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}), after}));
        RecordingCad cad;
        ScopedRecordingCad running(cad);
        ScopedScriptedMessages messages;
        messages->answers = {MsgAnswer::Cancel};
        ASSERT_TRUE(ConnectAcad());
        TransferToAcad();
        std::vector<Kind> drawn;
        for (const CadRecord& e : cad.entities) drawn.push_back(e.kind);
        EXPECT_EQ(drawn,
                  (std::vector<Kind>{Kind::Polyline, Kind::Line, Kind::Arc, Kind::Text, Kind::Mesh, Kind::Line}));
        // The last entity is left out here; it is the "Cut" line checked below.
        for (size_t i = 0; i + 1 < cad.entities.size(); ++i) EXPECT_EQ(cad.entities[i].layer, keyword) << i;
        ASSERT_EQ(cad.entities.size(), 6u);
        // The polyline keeps both vertices and the mesh all four, so no vertex was taken for a
        // keyword.
        EXPECT_EQ(cad.entities[0].points.size(), 2u);
        EXPECT_EQ(cad.entities[3].text, keyword);
        EXPECT_EQ(cad.entities[4].points.size(), 4u);
        EXPECT_EQ(cad.entities[5].layer, "Cut");
        EXPECT_EQ(cad.regens, 1);
        EXPECT_EQ(cad.commands.size(), 3u);  // the replay ended normally, with its completion alert
    }
}

// A carriage return left alone inside a layer value is a blank, as the writer makes it.
TEST_F(AutoCADTest, ALoneCarriageReturnInALayerIsABlank) {
    // The value holds a carriage return with no line feed after it, which the replay turns into a
    // blank.
    WriteTransfer(File({Line("Job\r17", {0, 0, 0}, {1, 0, 0})}));
    RecordingCad cad;
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    messages->answers = {MsgAnswer::Cancel};
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();
    ASSERT_EQ(cad.entities.size(), 1u);
    EXPECT_EQ(cad.entities[0].layer, "Job 17");
}

// Each option is trimmed before it is looked up: " Border ", "Cut  " and "  Dims" match existing
// layers, and only "New layer" is added, without its blanks.
TEST_F(AutoCADTest, AnExistingLayerIsNotAddedAgainForAnOptionWithSurroundingBlanks) {
    gOptions.DXFBorderLayer = " Border ";
    gOptions.DXFCutLayer = "Cut  ";
    gOptions.DXFDimensionLayer = "  Dims";
    gOptions.DXFFoldLayer = "Fold";
    gOptions.DXFTextLayer = " New layer ";
    WriteTransfer(File({}));
    RecordingCad cad;
    cad.layers = {"0", "Border", "Cut", "Dims", "Fold"};
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages messages;
    messages->answers = {MsgAnswer::Cancel};
    ASSERT_TRUE(ConnectAcad());
    TransferToAcad();
    EXPECT_EQ(cad.layers, (Strings{"0", "Border", "Cut", "Dims", "Fold", "New layer"}));
}

// m rows of n vertices, row after row, with vertex (j, i, 10 * i + j); Grid(2, 5) gives the second
// row's third vertex as (2, 1, 12).
std::vector<double> Grid(int m, int n) {
    std::vector<double> out;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) out.insert(out.end(), {double(j), double(i), double(10 * i + j)});
    return out;
}

// Index 7 is the y of the third vertex, in the first row for the grids used here.
std::vector<double> WithNaN(std::vector<double> v) {
    v[7] = std::nan("");
    return v;
}

TEST_F(AutoCADTest, MeshImportTakesOnlyOpenTwoByNMeshes) {
    const std::string k152 = "No suitable mesh found.  (see Help for more information)";
    const std::string k153 = "Suitable mesh located";
    const std::string k155 = "Select a mesh object from the AutoCAD screen";
    const std::string k156 =
        "This mesh is a closed surface.  That is, it has no start or end edges. See help for further information";
    // A case: what is picked, the answer to message 155, the messages expected in order, and
    // whether a surface comes back.
    struct Case {
        const char* what;
        std::shared_ptr<CadEntity> picked;
        MsgAnswer answer;
        Strings messages;
        bool surface;
    };
    // Only the open 2 by 5 mesh with five vertices per row, all finite, is taken; a closed one
    // adds 156 before 152, and every other refusal ends in 152 alone.
    const std::vector<Case> cases = {
        {"open 2 by 5", RecordingCad::MakeMesh(2, 5, false, Grid(2, 5)), MsgAnswer::OK, {k155, k153}, true},
        {"3 by 4", RecordingCad::MakeMesh(3, 4, false, Grid(3, 4)), MsgAnswer::OK, {k155, k152}, false},
        {"closed 2 by 4", RecordingCad::MakeMesh(2, 4, true, Grid(2, 4)), MsgAnswer::OK, {k155, k156, k152}, false},
        {"2 by 1", RecordingCad::MakeMesh(2, 1, false, Grid(2, 1)), MsgAnswer::OK, {k155, k152}, false},
        {"2 by 5 with the vertices of 2 by 4", RecordingCad::MakeMesh(2, 5, false, Grid(2, 4)), MsgAnswer::OK,
         {k155, k152}, false},
        {"2 by 5 with a NaN", RecordingCad::MakeMesh(2, 5, false, WithNaN(Grid(2, 5))), MsgAnswer::OK, {k155, k152},
         false},
        {"not a mesh", RecordingCad::MakeLine({0, 0, 0}, {1, 1, 0}), MsgAnswer::OK, {k155, k152}, false},
        {"nothing picked", nullptr, MsgAnswer::OK, {k155, k152}, false},
        {"cancelled", RecordingCad::MakeMesh(2, 5, false, Grid(2, 5)), MsgAnswer::Cancel, {k155, k152}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCad cad;
        // The answer to the "Select Mesh: " prompt; nullptr stands for nothing picked.
        cad.entityAnswers.push_back(c.picked);
        ScopedRecordingCad running(cad);
        ScopedScriptedMessages messages;
        messages->answers = {c.answer};
        SurfPtr surface = GetMeshFromAcad();
        EXPECT_EQ(messages->Prompts(), c.messages);
        ASSERT_EQ(surface != nullptr, c.surface);
        if (!surface) continue;
        EXPECT_EQ(cad.prompts, Strings{"Select Mesh: "});
        ASSERT_EQ(surface->List1->Count(), 5);
        ASSERT_EQ(surface->List2->Count(), 5);
        // Items count from 1: the first row keeps x and z equal to j - 1, the second has y 1 and z
        // 10 + j - 1, and every point is flagged 5.
        for (int j = 1; j <= 5; ++j) {
            const C3DPoint& a = surface->List1->Item(j);
            const C3DPoint& b = surface->List2->Item(j);
            EXPECT_EQ(a.x, j - 1);
            EXPECT_EQ(a.z, j - 1);
            EXPECT_EQ(b.y, 1);
            EXPECT_EQ(b.z, 10 + j - 1);
            EXPECT_EQ(a.Flag, 5);
            EXPECT_EQ(b.Flag, 5);
        }
    }

    // Outside every recording program, the pick fails with message 140 and nothing else.
    ScopedScriptedMessages messages;  // no CAD program: message 140 only
    EXPECT_EQ(GetMeshFromAcad(), nullptr);
    EXPECT_EQ(messages->Prompts(), Strings{kNoCad});
}

} // namespace
} // namespace tessaro
