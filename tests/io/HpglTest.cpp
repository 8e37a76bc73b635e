// The HPGL conversion of the transfer file and the plotter hand-off.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AutoCADTransferFile.h"
#include "io/Hpgl.h"
#include "platform/MessageSeam.h"

namespace tessaro {
namespace {

using namespace transfertest;

// A one-surface list whose extents run from (x0, y0) to (x1, y1).
SurfsPtr Rectangle(double x0, double y0, double x1, double y1) {
    // Only the extents matter to the converter: the lower-left corner (x0, y0) becomes the plot
    // origin.
    SurfPtr s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(x0, y0, 0, 1);
    s->List1->Add(x1, y0, 0, 0);
    s->List2->Add(x0, y1, 0, 1);
    s->List2->Add(x1, y1, 0, 0);
    SurfsPtr list = std::make_shared<CRuleSurfs>();
    list->Add(s);
    return list;
}

// Every line ends in CRLF, the last one too, matching the plot file.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

struct StarterCall {
    std::string program;
    std::vector<std::string> arguments;
};

class HpglTest : public TransferFolderTest {
protected:
    void SetUp() override {
        TransferFolderTest::SetUp();
        // Installs a starter that records each call and returns `starts`, so no real program runs;
        // TearDown puts the previous starter back.
        previous_ = SetProgramStarter([this](const std::string& program, const std::vector<std::string>& args) {
            calls.push_back({program, args});
            return starts;
        });
    }
    void TearDown() override {
        SetProgramStarter(previous_);
        TransferFolderTest::TearDown();
    }
    // Converts the transfer file into the plot file and returns the plot file's text.
    std::string Convert(const SurfsPtr& surfaces, std::int16_t units) {
        CHPGL h;
        h.SurfaceList = surfaces;
        h.PrintUnits = units;
        h.FileName = PlotFilePath();
        h.TransferTempFile();
        return ReadAll(PlotFilePath());
    }
    // The instructions written for the entities: the plot file without its fixed start and end.
    std::vector<std::string> Body(const SurfsPtr& surfaces, std::int16_t units) {
        // Text after the last CRLF is dropped; the two lines cut at each end are "IN;" "SP1;" and
        // "PU;" "SP0;".
        std::string text = Convert(surfaces, units);
        std::vector<std::string> lines;
        for (std::size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2)
            lines.push_back(text.substr(at, next - at));
        EXPECT_GE(lines.size(), 4u);
        return std::vector<std::string>(lines.begin() + 2, lines.end() - 2);
    }

    std::vector<StarterCall> calls;
    bool starts = true;

private:
    ProgramStarter previous_;
};

TEST_F(HpglTest, ConvertsLinesArcsAndTextsWithTheCornerAtTheOrigin) {
    // The polyline and the mesh produce no plot instructions; the line at z = 7 is plotted with z
    // ignored.
    WriteTransfer(File({
        Line("CutLayer", {-12.5, 3, 0}, {10, 3, 0}),
        Arc("CutLayer", {0, 10, 0}, 5, 350, 10),
        Polyline("CutLayer", {{-12.5, 3, 0}, {0, 3, 0}, {10, 3, 0}}),
        Text("TextLayer", {-2.5, 4.25, 0}, 2.5, 1, "A-1", 90),
        Mesh("FoldLayer", {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}),
        Line("FoldLayer", {-12.5, 20, 7}, {10, 20, 7}),
    }));
    // Extents corner (-12.5, 3) in millimetres: x moves by +500 and y by -120 plotter units.
    EXPECT_EQ(Convert(Rectangle(-12.5, 3, 10, 20), 6),
              Crlf({"IN;", "SP1;",
                    "PU;", "PA0,0;", "PD;", "PA900,0;",
                    "PU;", "PA697,245;", "PD;", "AA500,280,20,1;",
                    "PU;", "PA400,50;", "DI0,100;", "DT#;", "LBA-1#;",
                    "PU;", "PA0,680;", "PD;", "PA900,680;",
                    "PU;", "SP0;"}));
}

TEST_F(HpglTest, PlotterUnitsRoundingArcSweepsAndTextDirections) {
    struct Case {
        const char* what;
        std::vector<Lines> entities;
        std::int16_t units;
        std::vector<std::string> body;
    };
    // Rounding is half to even: 0.0375 mm is 1.5 units and becomes 2, 0.0625 mm is 2.5 and also
    // becomes 2, and ±0.5 becomes 0.
    const std::vector<Case> cases = {
        {"halves go to the even unit", {Line("L", {0.0125, 0.0375, 0}, {-0.0125, 0.0625, 0})}, 6,
         {"PU;", "PA0,2;", "PD;", "PA0,2;"}},
        {"inches: 1016 units an inch", {Line("L", {0, -2, 0}, {-1, -1, 0})}, 5,
         {"PU;", "PA1016,0;", "PD;", "PA0,1016;"}},
        {"full circle", {Arc("L", {1, 1, 0}, 1, 0, 360)}, 5, {"PU;", "PA3048,3048;", "PD;", "AA2032,3048,360,1;"}},
        {"end before start", {Arc("L", {0, 0, 0}, 1, 90, 0)}, 6, {"PU;", "PA0,40;", "PD;", "AA0,0,270,1;"}},
        {"horizontal text", {Text("L", {0, 0, 0}, 1, 0, "x", 0)}, 6, {"PU;", "PA0,0;", "DI100,0;", "DT#;", "LBx#;"}},
        {"text at 270 degrees", {Text("L", {0, 0, 0}, 1, 2, "x y", 270)}, 6,
         {"PU;", "PA0,0;", "DI0,-100;", "DT#;", "LBx y#;"}},
        {"text at 45 degrees", {Text("L", {0, 0, 0}, 1, 0, "x", 45)}, 6,
         {"PU;", "PA0,0;", "DI70.711,70.711;", "DT#;", "LBx#;"}},
        {"polylines only", {Polyline("L", {{0, 0, 0}, {1, 1, 0}})}, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTransfer(File(c.entities));
        const SurfsPtr surfaces = c.units == 6 ? Rectangle(0, 0, 1, 1) : Rectangle(-1, -2, 3, 4);
        EXPECT_EQ(Body(surfaces, c.units), c.body);
    }
}

TEST_F(HpglTest, TextWithoutSecondAlignmentPointIsRead) {
    // Raw code and value pairs with space-padded numbers and no second alignment point; the text
    // at (1, 2) plots at PA40,80 before the line, in file order.
    WriteTransfer(File({{"0", "TEXT", "8", "T", "10", " 1 ", "20", " 2 ", "30", " 0 ", "40", " 1 ", "1", "Hi", "50",
                         " 0 "},
                        Line("L", {0, 0, 0}, {1, 0, 0})}));
    EXPECT_EQ(Body(Rectangle(0, 0, 1, 1), 6),
              (std::vector<std::string>{"PU;", "PA40,80;", "DI100,0;", "DT#;", "LBHi#;", "PU;", "PA0,0;", "PD;",
                                        "PA40,0;"}));
}

// Layers and texts that read like entity names are values: every entity is plotted.
TEST_F(HpglTest, KeywordNamedLayersPlotEveryEntity) {
    // Each keyword is used both as the layer name and as the text; the polyline still plots
    // nothing, and the arc from 0° starts at (1, 0), giving PA40,0.
    for (const std::string keyword : {"EOF", "LINE", "ARC", "TEXT", "POLYLINE", "VERTEX", "SEQEND"}) {
        SCOPED_TRACE(keyword);
        WriteTransfer(File({Polyline(keyword, {{0, 0, 0}, {1, 1, 0}}), Line(keyword, {0, 0, 0}, {1, 0, 0}),
                            Text(keyword, {0, 0, 0}, 1, 0, keyword, 0), Arc(keyword, {0, 0, 0}, 1, 0, 90),
                            Line("L", {0, 1, 0}, {1, 1, 0})}));
        EXPECT_EQ(Body(Rectangle(0, 0, 1, 1), 6),
                  (std::vector<std::string>{"PU;", "PA0,0;", "PD;", "PA40,0;",
                                            "PU;", "PA0,0;", "DI100,0;", "DT#;", "LB" + keyword + "#;",
                                            "PU;", "PA40,0;", "PD;", "AA0,0,90,1;",
                                            "PU;", "PA0,40;", "PD;", "PA40,40;"}));
    }
}

TEST_F(HpglTest, ExportWritesThePlotFileAndStartsTheFixedScriptWithIt) {
    WriteTransfer(File({Line("L", {0, 0, 0}, {1, 0, 0})}));
    ScopedScriptedMessages messages;
    ExportHPGL(PlotFilePath(), Rectangle(0, 0, 1, 1), 6);

    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, "File sent");
    EXPECT_EQ(messages->shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(messages->shown[0].title, kApplicationTitle);
    EXPECT_EQ(ReadAll(PlotFilePath()), Crlf({"IN;", "SP1;", "PU;", "PA0,0;", "PD;", "PA40,0;", "PU;", "SP0;"}));

    ASSERT_EQ(calls.size(), 1u);
    // The plot file goes to the fixed script as a separate argument, never written into the script
    // text.
    EXPECT_EQ(calls[0].program, "/bin/sh");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{InDir("Plot.sh"), PlotFilePath()}));
    const std::string script = ReadAll(InDir("Plot.sh"));
    EXPECT_EQ(script, kPlotScriptText);
    EXPECT_EQ(script.find(PlotFilePath()), std::string::npos) << "the plot file is an argument, not script text";
    EXPECT_NE(script.find("\"$1\""), std::string::npos);
}

TEST_F(HpglTest, NoFileSentWhenTheScriptDoesNotStart) {
    WriteTransfer(File({Line("L", {0, 0, 0}, {1, 0, 0})}));
    // A starter that reports failure is still called once, but no "File sent" message appears.
    starts = false;
    ScopedScriptedMessages messages;
    ExportHPGL(PlotFilePath(), Rectangle(0, 0, 1, 1), 6);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(calls.size(), 1u);

    // Replacing the starter with null means the recorder sees no further call.
    SetProgramStarter(nullptr);  // no way to start programs: nothing is started, nothing shown
    ExportHPGL(PlotFilePath(), Rectangle(0, 0, 1, 1), 6);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(HpglTest, FailuresAreReportedAndNothingReachesThePlotter) {
    Lines notANumber = Line("L", {0, 0, 0}, {1, 0, 0});
    // Replaces one value of the line entity with a word.
    notANumber[5] = "one";
    Lines cut = File({Line("L", {0, 0, 0}, {1, 0, 0})});
    // Dropping the last ten lines ends the file inside the entity.
    cut.resize(cut.size() - 10);
    struct Case {
        const char* what;
        bool writeTransfer;
        Lines transfer;
        SurfsPtr surfaces;
        std::string plotFile;
    };
    const std::vector<Case> cases = {
        {"missing transfer file", false, {}, Rectangle(0, 0, 1, 1), ""},
        {"no EOF line", true, File({Line("L", {0, 0, 0}, {1, 0, 0})}, false), Rectangle(0, 0, 1, 1), ""},
        {"file ends inside an entity", true, cut, Rectangle(0, 0, 1, 1), ""},
        {"value that is not a number", true, File({notANumber}), Rectangle(0, 0, 1, 1), ""},
        {"no surfaces", true, File({}), std::make_shared<CRuleSurfs>(), ""},
        {"plot file cannot be created", true, File({}), Rectangle(0, 0, 1, 1), InDir("missing/Transfer.plt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files from the previous case are removed so each case starts with no transfer file and
        // no plot file.
        std::filesystem::remove(gTransferFile);
        std::filesystem::remove(PlotFilePath());
        if (c.writeTransfer) WriteTransfer(c.transfer);
        const std::string plot = c.plotFile.empty() ? PlotFilePath() : c.plotFile;
        ScopedScriptedMessages messages;
        ExportHPGL(plot, c.surfaces, 6);
        // Every failure, the empty surface list included, gives the same single prompt, starts
        // nothing and leaves neither a plot file nor the script.
        EXPECT_EQ(messages->Prompts(), std::vector<std::string>{"Error in ExportHPGL 1"});
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(std::filesystem::exists(plot)) << "no half-written plot file is left";
        EXPECT_FALSE(std::filesystem::exists(InDir("Plot.sh")));
    }
}

} // namespace
} // namespace tessaro
