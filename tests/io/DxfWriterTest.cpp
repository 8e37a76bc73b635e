// The DXF writer's file frame, entity line orders, number forms, layers, the writing of
// surfaces in pattern and model views, and its failures.

#include <dirent.h>

#include <algorithm>
#include <tuple>

#include "DxfTestFile.h"
#include "kernel/Error.h"
#include "support/NumberFormRule.h"

namespace tessaro::dxftest {
namespace {

using Lines = std::vector<std::string>;

class DxfWriterTest : public DxfFixture {};

// With no surfaces and no requests, the file has no header, only an empty ENTITIES section and
// EOF.
TEST_F(DxfWriterTest, EmptyDrawingIsTheBareEntitiesSection) {
    auto w = NewWriter(Surfaces({}));
    EXPECT_EQ(Write(*w), (Lines{"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}));
    EXPECT_EQ(readBack_.Total(), 0);
}

// A two-ruling pattern written as polylines: the whole file, line by line.
TEST_F(DxfWriterTest, PatternWithPolylinesIsWrittenLineByLine) {
    // The y value 3.0000004 rounds to 3 at six places, which the expected " 3 " below checks.
    auto S = Surface(List({Pt(0.5, -0.25), Pt(12.5, 0)}), List({Pt(0.5, 3.0000004), Pt(12.5, 1000000)}));
    auto w = NewWriter(Surfaces({S}));
    w->Pattern = true;
    // PolyMode 1 writes List1 and List2 as POLYLINEs with VERTEX records instead of fitted LINEs
    // and ARCs.
    w->PolyMode = 1;
    w->OutlinesRequested = true;
    // Negative numbers have no leading zero and no leading space ("-.25 "). Each POLYLINE header
    // carries 66 1 and a zero point before its vertices.
    const Lines expected{
        "0", "SECTION", "2", "ENTITIES",
        // first ruling
        "0", "LINE", "8", "CutLayer", "10", " .5 ", "20", "-.25 ", "30", " 0 ",
        "11", " .5 ", "21", " 3 ", "31", " 0 ",
        // last ruling
        "0", "LINE", "8", "CutLayer", "10", " 12.5 ", "20", " 0 ", "30", " 0 ",
        "11", " 12.5 ", "21", " 1000000 ", "31", " 0 ",
        // List1
        "0", "POLYLINE", "8", "CutLayer", "66", "1", "10", " 0 ", "20", " 0 ", "30", " 0 ",
        "0", "VERTEX", "8", "CutLayer", "10", " .5 ", "20", "-.25 ", "30", " 0 ",
        "0", "VERTEX", "8", "CutLayer", "10", " 12.5 ", "20", " 0 ", "30", " 0 ",
        "0", "SEQEND", "8", "CutLayer",
        // List2
        "0", "POLYLINE", "8", "CutLayer", "66", "1", "10", " 0 ", "20", " 0 ", "30", " 0 ",
        "0", "VERTEX", "8", "CutLayer", "10", " .5 ", "20", " 3 ", "30", " 0 ",
        "0", "VERTEX", "8", "CutLayer", "10", " 12.5 ", "20", " 1000000 ", "30", " 0 ",
        "0", "SEQEND", "8", "CutLayer",
        "0", "ENDSEC", "0", "EOF"};
    EXPECT_EQ(Write(*w), expected);
    EXPECT_EQ(readBack_.vertices, 4);
}

TEST_F(DxfWriterTest, LineEntityWithNegativeAndLargeCoordinates) {
    auto S = Surface(List({C3DPoint(1, 2.5, 0)}), List({C3DPoint(-0.25, 1000000, 0)}));
    auto w = NewWriter(Surfaces({S}));
    // With one point per list there is a single ruling and no outline segments.
    w->OutlinesRequested = true;  // model view: the one ruling, no outline segments
    Write(*w);
    ASSERT_EQ(entities_.size(), 1u);
    EXPECT_EQ(entities_[0].Lines(), (Lines{"0", "LINE", "8", "CutLayer", "10", " 1 ", "20", " 2.5 ", "30", " 0 ", "11",
                                           "-.25 ", "21", " 1000000 ", "31", " 0 "}));
}

TEST_F(DxfWriterTest, MeshComesFirstAndIsTwoRowsOfVertices) {
    auto S = Surface(List({C3DPoint(0, 0, 1.25), Pt(-4, 0)}), List({Pt(0, 2), Pt(-4, 2), Pt(-8, 2)}));
    auto w = NewWriter(Surfaces({S}));
    // The mesh header has 70 16, and 71 2 and 72 2, with each vertex carrying 70 64. The mesh goes
    // on the fold layer.
    w->AcadPolygonMesh = true;  // model view, no other request: the mesh alone
    Write(*w);
    ASSERT_EQ(entities_.size(), 1u);
    const Lines vertex = {"0", "VERTEX", "8", "FoldLayer"};
    Lines expected{"0", "POLYLINE", "8", "FoldLayer", "66", "1", "10", " 0 ", "20", " 0 ", "30", " 0 ",
                   "70", "16", "71", "2", "72", "2"};
    // row A, then all of row B (written whole although it has one point more)
    for (const auto& [x, y, z] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {" 0 ", " 0 ", " 1.25 "}, {"-4 ", " 0 ", " 0 "}, {" 0 ", " 2 ", " 0 "}, {"-4 ", " 2 ", " 0 "},
             {"-8 ", " 2 ", " 0 "}}) {
        expected.insert(expected.end(), vertex.begin(), vertex.end());
        expected.insert(expected.end(), {"10", x, "20", y, "30", z, "70", "64"});
    }
    expected.insert(expected.end(), {"0", "SEQEND", "8", "FoldLayer"});
    EXPECT_EQ(entities_[0].Lines(), expected);
    EXPECT_EQ(readBack_.meshes, 1);

    // With outlines in a pattern view the mesh still comes before the rulings.
    w->Pattern = true;
    w->OutlinesRequested = true;
    // List2 is cut back to List1's two points before the pattern run, and the surface list is
    // rebuilt with the changed surface.
    S->List2 = List({Pt(0, 2), Pt(-4, 2)});
    w->SurfaceList = Surfaces({S});
    Write(*w, "outlined.dxf");
    ASSERT_GE(entities_.size(), 3u);
    // The first entity is still the mesh, recognised by its 70 16, with the first ruling right
    // after it.
    EXPECT_EQ(entities_[0].Text("70"), "16");
    EXPECT_EQ(entities_[1].name, "LINE");
    EXPECT_EQ(readBack_.meshes, 1);
}

TEST_F(DxfWriterTest, TextEntityLineOrder) {
    auto w = NewWriter(Surfaces({}));
    w->TextSize = 2.5;
    w->LabelRequested = true;
    w->LabelPoint = std::make_shared<C3DPoint>(10, -50.125, 0);
    w->LabelList = NewLabels();
    AddLabelText("Cone D=100", w->LabelList);
    Write(*w);
    ASSERT_EQ(entities_.size(), 1u);
    // The text's insertion point (10/20/30) and its alignment point (11/21/31) are the same label
    // point. Height 40 comes first, and the rotation 50 comes last.
    EXPECT_EQ(entities_[0].Lines(),
              (Lines{"0", "TEXT", "8", "TextLayer", "10", " 10 ", "20", "-50.125 ", "30", " 0 ", "40", " 2.5 ", "11",
                     " 10 ", "21", "-50.125 ", "31", " 0 ", "72", " 1 ", "1", "Cone D=100", "50", " 0 "}));
}

TEST_F(DxfWriterTest, CoordinatesAreRoundedToSixPlacesHalfToEven) {
    struct Case {
        double value;
        const char* printed;
    };
    // Negative values that round to zero print as " 0 ", without a minus sign. Values too large
    // for the fixed form print in exponent form.
    const Case cases[] = {{0.0000004, " 0 "},       {-0.0000004, " 0 "},        {1.0000006, " 1.000001 "},
                          {2.5, " 2.5 "},           {-0.25, "-.25 "},           {123456.1234564, " 123456.123456 "},
                          {1e20, " 1E+20 "}};
    for (const Case& c : cases) {
        // The value goes in List1's first x, so it appears as group 10 of the single ruling LINE.
        auto w = NewWriter(Surfaces({Surface(List({Pt(c.value, 0)}), List({Pt(0, 0)}))}));
        w->OutlinesRequested = true;
        Write(*w);
        ASSERT_EQ(entities_.size(), 1u);
        EXPECT_EQ(entities_[0].Text("10"), c.printed) << c.value;
    }
}

// Every number line is the stream rule's printed form: the coordinates rounded to 6 places,
// the text height as it is; the tricky values with both signs.
TEST_F(DxfWriterTest, NumberLinesFollowTheFormRule) {
    std::vector<double> values;
    // Each tricky value is used with both signs.
    for (double v : testsupport::TrickyValues()) values.insert(values.end(), {v, -v});
    auto L = NewPoints();
    // Values are grouped three at a time into points. A remainder of one or two values is dropped.
    for (std::size_t i = 0; i + 2 < values.size(); i += 3) L->Add(values[i], values[i + 1], values[i + 2]);
    // The text height is printed unrounded, so 1e-7 and negative zero test the form rule directly.
    for (double height : {1e-7, 123456789.123456789, 0.35, -0.0}) {
        auto w = NewWriter(Surfaces({Surface(L, L)}));
        w->Pattern = true;
        w->PolyMode = 1;
        w->OutlinesRequested = true;
        w->TextSize = height;
        w->LabelRequested = true;
        // Uses values[4] to values[6], so at least four tricky values are needed.
        w->LabelPoint = std::make_shared<C3DPoint>(values[4], values[5], values[6]);
        w->LabelList = NewLabels();
        AddLabelText("x", w->LabelList);
        Write(*w);
        Lines expected{"0", "POLYLINE", "8", "CutLayer", "66", "1", "10", " 0 ", "20", " 0 ", "30", " 0 "};
        for (const C3DPoint& P : *L) {
            expected.insert(expected.end(), {"0", "VERTEX", "8", "CutLayer"});
            for (auto [code, v] : {std::pair{"10", P.x}, {"20", P.y}, {"30", P.z}})
                expected.insert(expected.end(), {code, testsupport::RulePrintedForm(RoundHalfEven(v, 6))});
        }
        expected.insert(expected.end(), {"0", "SEQEND", "8", "CutLayer"});
        const auto polylines = OfType(entities_, "POLYLINE");
        // Both lists are the same list L, so both polylines must equal the one expected sequence.
        ASSERT_EQ(polylines.size(), 2u);  // List1 and List2
        EXPECT_EQ(polylines[0].Lines(), expected);
        EXPECT_EQ(polylines[1].Lines(), expected);
        const auto texts = OfType(entities_, "TEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text("40"), testsupport::RulePrintedForm(height));
        EXPECT_EQ(texts[0].Text("10"), testsupport::RulePrintedForm(RoundHalfEven(values[4], 6)));
    }
}

TEST_F(DxfWriterTest, FoldLinesAreInnerRulingsWithAnOddFlagUpToSeven) {
    // flags of List1; List2 carries none
    const std::int16_t flags[] = {1, 1, 0, 3, 4, 9, 5, 7, 2, 1};
    auto L1 = NewPoints(), L2 = NewPoints();
    for (int i = 0; i < 10; ++i) {
        // x equals the index, so the x of each fold line shows which ruling it came from.
        L1->Add(i, 0, 0, flags[i]);
        L2->Add(i, 7, 0, 0);
    }
    auto w = NewWriter(Surfaces({Surface(L1, L2)}));
    w->Pattern = true;
    w->BendLinesRequested = true;
    Write(*w);
    std::vector<double> xs;
    for (const Entity& e : entities_) {
        EXPECT_EQ(e.name, "LINE");
        EXPECT_EQ(e.layer, "FoldLayer");
        // List1 and List2 share their x values, so each fold line is vertical.
        EXPECT_EQ(e.Num("10"), e.Num("11"));
        xs.push_back(e.Num("10"));
    }
    EXPECT_EQ(xs, (std::vector<double>{1, 3, 6, 7}));  // not the first or last ruling, not 4, 9, 2 or 0
}

TEST_F(DxfWriterTest, OutlinesLayersAndListSizesByView) {
    // The repeated (5, 0) and (5, 9) make zero-length segments in List1 and List2.
    auto S = Surface(List({Pt(0, 0), Pt(5, 0), Pt(5, 0), Pt(10, 0)}), List({Pt(0, 9), Pt(5, 9), Pt(5, 9), Pt(10, 9)}));
    S->List3 = List({Pt(4, 4)});                      // one point: nothing
    S->LapList1 = List({Pt(0, 0), Pt(-2, 1, 4), Pt(-2, 8, 4), Pt(0, 9)});  // corners: straight pieces
    S->LapList2 = List({Pt(10, 0), Pt(12, 4)});
    struct Case {
        bool pattern;
        std::int16_t polyMode;
        std::map<std::string, std::map<std::string, int>> counts;
    };
    // In the arc run, List1 and List2 each give 2 LINEs after the zero-length piece is dropped.
    // LapList1's 4 points give 3 fold LINEs. In the model view, all of these plus LapList2's 1
    // segment go on the cut layer.
    const Case cases[] = {
        // pattern as polylines: 2 rulings; List1, List2, both laps as polylines
        {true, 1, {{"LINE", {{"CutLayer", 2}}}, {"POLYLINE", {{"CutLayer", 2}, {"FoldLayer", 2}}}}},
        // pattern with arcs: straight outlines fitted as LINEs, the 2-point lap stays a polyline
        {true, 0, {{"LINE", {{"CutLayer", 2 + 2 + 2}, {"FoldLayer", 3}}}, {"POLYLINE", {{"FoldLayer", 1}}}}},
        // model view: LINEs on the cut layer, zero-length segments left out
        {false, 0, {{"LINE", {{"CutLayer", 2 + 2 + 2 + 3 + 1}}}}},
    };
    for (const Case& c : cases) {
        auto w = NewWriter(Surfaces({S}));
        w->Pattern = c.pattern;
        w->PolyMode = c.polyMode;
        w->OutlinesRequested = true;
        Write(*w);
        EXPECT_EQ(readBack_.counts, c.counts) << "pattern " << c.pattern << " polymode " << c.polyMode;
    }
}

TEST_F(DxfWriterTest, TextsAndLayerNamesStayOnOneLine) {
    auto w = NewWriter(Surfaces({}));
    w->LabelRequested = true;
    // Each CR and LF in the layer name becomes a space, so "\r\n" becomes two spaces. The newline
    // in the text becomes one space, which keeps the group/value line pairing intact.
    w->TextLayer = "Text\r\nLayer";
    w->LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    w->LabelList = NewLabels();
    AddLabelText("two\nlines", w->LabelList);
    Write(*w);
    ASSERT_EQ(entities_.size(), 1u);
    EXPECT_EQ(entities_[0].layer, "Text  Layer");
    EXPECT_EQ(entities_[0].Text("1"), "two lines");
    EXPECT_EQ(entities_[0].Text("50"), " 0 ");
}

// Counts entries in /proc/self/fd, including "." and ".." and the directory's own descriptor. Only
// differences are compared, so that offset cancels out. Where /proc cannot be opened, the count is
// 0 on both sides of each comparison.
int OpenDescriptors() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

TEST_F(DxfWriterTest, FailuresAreRaisedAndTheFileIsClosed) {
    // A List2 shorter than List1 fails at the missing point; what was written stays, without EOF.
    auto w = NewWriter(Surfaces({Surface(List({Pt(0, 0), Pt(1, 0), Pt(2, 0)}), List({Pt(0, 1)}))}));
    w->OutlinesRequested = true;
    w->FileName = (dir_ / "short.dxf").string();
    const int before = OpenDescriptors();
    EXPECT_THROW(w->WriteDXF(), TessaroError);
    // An unchanged count shows the writer released its file descriptor even though it threw.
    EXPECT_EQ(OpenDescriptors(), before);
    Lines lines = ReadLines(w->FileName);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), (Lines{"0", "SECTION", "2", "ENTITIES"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "EOF"), 0);
    // Without EOF, the independent reader rejects the partial file.
    EXPECT_FALSE(testsupport::ReadBackDxf(w->FileName).ok);

    // A folder that does not exist, and a device that takes no data.
    for (const std::string& name : {(dir_ / "missing" / "out.dxf").string(), std::string("/dev/full")}) {
        auto v = NewWriter(Surfaces({}));
        v->FileName = name;
        try {
            v->WriteDXF();
            ADD_FAILURE() << "no error for " << name;
        } catch (const TessaroError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Io) << name;
        }
        // Compared against the count taken before the first failure, so no descriptor may leak
        // across any of the three failures.
        EXPECT_EQ(OpenDescriptors(), before);
    }
}

TEST_F(DxfWriterTest, AbsentSurfaceListIsAnError) {
    // A null SurfaceList must raise a TessaroError rather than write an empty drawing.
    auto w = NewWriter(nullptr);
    w->FileName = (dir_ / "none.dxf").string();
    EXPECT_THROW(w->WriteDXF(), TessaroError);
}

} // namespace
} // namespace tessaro::dxftest
