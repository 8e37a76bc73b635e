// Annotations of a pattern in the DXF file: user dimensions, true lengths, diagonals,
// label lines, ordinates and the extents frame with its sizes and area.

#include <cmath>

#include "DxfTestFile.h"
#include "kernel/Geometry.h"
#include "kernel/Error.h"

namespace tessaro::dxftest {
namespace {

using Lines = std::vector<std::string>;

// The justification is kept as the raw group-72 text, such as " 1 ", so tests compare it as
// printed.
struct TextSeen {
    std::string text;
    double x, y, degrees;
    std::string justification;
};

// Besides collecting, this asserts that every TEXT is on TextLayer and that its two alignment
// points agree in x and y.
std::vector<TextSeen> Texts(const std::vector<Entity>& entities) {
    std::vector<TextSeen> out;
    for (const Entity& e : OfType(entities, "TEXT")) {
        EXPECT_EQ(e.layer, "TextLayer");
        EXPECT_EQ(e.Num("10"), e.Num("11"));  // both alignment points are the same
        EXPECT_EQ(e.Num("20"), e.Num("21"));
        out.push_back({e.Text("1"), e.Num("10"), e.Num("20"), e.Num("50"), e.Text("72")});
    }
    return out;
}

std::vector<std::string> TextStrings(const std::vector<Entity>& entities) {
    std::vector<std::string> out;
    for (const TextSeen& t : Texts(entities)) out.push_back(t.text);
    return out;
}

// Positions and angles are compared within 1e-9; the text and justification must match exactly.
void ExpectText(const TextSeen& t, const std::string& text, double x, double y, double degrees,
                const std::string& justification) {
    EXPECT_EQ(t.text, text);
    EXPECT_NEAR(t.x, x, 1e-9) << text;
    EXPECT_NEAR(t.y, y, 1e-9) << text;
    EXPECT_NEAR(t.degrees, degrees, 1e-9) << text;
    EXPECT_EQ(t.justification, justification) << text;
}

// The arguments come in the field order: surface, list and point number of the first end, then of
// the second.
CDimension Dim(std::int16_t s1, std::int16_t l1, std::int16_t p1, std::int16_t s2, std::int16_t l2, std::int16_t p2) {
    CDimension d;
    d.SurfaceNo1 = s1;
    d.ListNo1 = l1;
    d.PointNo1 = p1;
    d.SurfaceNo2 = s2;
    d.ListNo2 = l2;
    d.PointNo2 = p2;
    return d;
}

class DxfAnnotationsTest : public DxfFixture {
protected:
    // Decimals sets how many digits the length texts keep: 1 gives "67.1", 0 gives "2".
    std::unique_ptr<CDXF> PatternWriter(SurfsPtr surfaces, std::int16_t decimals) {
        auto w = NewWriter(std::move(surfaces));
        w->Pattern = true;
        w->Decimals = decimals;
        return w;
    }
};

// From (0, 0) to (30, 40) the length is 50, printed "50" without a trailing zero; the text stands
// at the midpoint (15, 20) rotated by atan2(40, 30) = 53.130102354156 degrees.
TEST_F(DxfAnnotationsTest, DimensionIsOneLineAndItsLengthText) {
    auto w = PatternWriter(Surfaces({Surface(List({Pt(0, 0), Pt(30, 40)}), List({Pt(0, 50), Pt(30, 60)}))}), 1);
    w->DimensionsRequested = true;
    w->DimensionList = NewDimensions();
    w->DimensionList->Add(Dim(1, 1, 1, 1, 1, 2));
    Write(*w);
    ASSERT_EQ(entities_.size(), 2u);
    EXPECT_EQ(entities_[0].Lines(), (Lines{"0", "LINE", "8", "DimensionLayer", "10", " 0 ", "20", " 0 ", "30", " 0 ",
                                           "11", " 30 ", "21", " 40 ", "31", " 0 "}));
    EXPECT_EQ(entities_[1].Lines(), (Lines{"0", "TEXT", "8", "TextLayer", "10", " 15 ", "20", " 20 ", "30", " 0 ", "40",
                                           " 1 ", "11", " 15 ", "21", " 20 ", "31", " 0 ", "72", " 1 ", "1", "50", "50",
                                           " 53.130102354156 "}));
}

// Resolved lengths with one decimal: (0, 0) to (30, 60) is 67.08 → "67.1", (5, 5) to (0, 50) is
// 45.28 → "45.3", and the hole points (2.5, 0) to (3.5, 0) give "1".
TEST_F(DxfAnnotationsTest, DimensionEndsAndWhereTheDimensionsStop) {
    auto S = Surface(List({Pt(0, 0), Pt(30, 40)}), List({Pt(0, 50), Pt(30, 60)}));
    S->RefPoint = std::make_shared<C3DPoint>(5, 5, 0);
    S->List3 = List({Pt(2.5, 0), Pt(3.5, 0)});
    struct Case {
        const char* name;
        std::vector<CDimension> dims;
        std::vector<std::string> texts;
    };
    // In every case the dimensions before the first one that does not resolve are written and none
    // after it, even when the later ones are valid.
    const Case cases[] = {
        {"every list code that resolves",
         {Dim(1, 1, 1, 1, 5, 3),    // to the frame's upper right corner (30, 60), no frame requested
          Dim(1, 0, 0, 1, 2, 1),    // reference point (5, 5) to (0, 50)
          Dim(1, 5, 5, 1, 2, 2),    // the closing corner is the first corner again
          Dim(1, 3, 1, 1, 3, 2)},   // along the hole outline
         {"67.1", "45.3", "67.1", "1"}},
        {"list code 4 stops the rest", {Dim(1, 1, 1, 1, 1, 2), Dim(1, 2, 1, 1, 4, 1), Dim(1, 1, 1, 1, 1, 2)}, {"50"}},
        {"reference point with a point number", {Dim(1, 0, 1, 1, 1, 2), Dim(1, 1, 1, 1, 1, 2)}, {}},
        {"surface beyond the list", {Dim(1, 1, 1, 1, 1, 2), Dim(2, 1, 1, 1, 1, 2)}, {"50"}},
        {"point beyond the list", {Dim(1, 1, 3, 1, 1, 2)}, {}},
        {"unknown list code", {Dim(1, 1, 1, 1, 6, 1)}, {}},
    };
    // The counter gives each case its own file name.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = PatternWriter(Surfaces({S}), 1);
        w->DimensionsRequested = true;
        w->DimensionList = NewDimensions();
        for (const CDimension& d : c.dims) w->DimensionList->Add(d);
        Write(*w, "dims" + std::to_string(++n) + ".dxf");
        EXPECT_EQ(TextStrings(entities_), c.texts);
        EXPECT_EQ(readBack_.Count("LINE", "DimensionLayer"), static_cast<int>(c.texts.size()));
        // Each written dimension is one LINE plus one TEXT, so the total is twice the number of
        // texts.
        EXPECT_EQ(readBack_.Total(), static_cast<int>(2 * c.texts.size()));
    }
}

TEST_F(DxfAnnotationsTest, LengthTextsRoundHalfToEven) {
    // With no decimals, 2.5 prints as "2" and 3.5 as "4", both rounding to the even neighbour.
    auto w = PatternWriter(Surfaces({Surface(List({Pt(0, 0), Pt(2.5, 0), Pt(-3.5, 0)}), List({Pt(0, 1)}))}), 0);
    w->DimensionsRequested = true;
    w->DimensionList = NewDimensions();
    w->DimensionList->Add(Dim(1, 1, 1, 1, 1, 2));
    w->DimensionList->Add(Dim(1, 1, 1, 1, 1, 3));
    Write(*w);
    EXPECT_EQ(TextStrings(entities_), (std::vector<std::string>{"2", "4"}));
}

// A quadrilateral strip with three fold lines; List1 runs left to right along the bottom,
// List2 right to left along the top.
SurfPtr FoldedStrip() {
    // The three fold lines run (0, 0)–(20, 30), (10, 0)–(10, 30) and (20, 0)–(0, 30); the first is
    // sqrt(400 + 900) = 36.06 long.
    auto S = Surface(List({Pt(0, 0, 1), Pt(5, 0), Pt(10, 0, 3), Pt(15, 0), Pt(20, 0, 5)}),
                     List({Pt(20, 30, 1), Pt(15, 30), Pt(10, 30, 1), Pt(5, 30), Pt(0, 30, 1)}));
    S->List3 = List({Pt(8, 10, 1), Pt(12, 10), Pt(12, 14, 7), Pt(8, 14, 1)});
    return S;
}

TEST_F(DxfAnnotationsTest, TrueLengthsOfEdgesFoldLinesAndHole) {
    auto bare = Surface(List({Pt(0, 0), Pt(1, 0)}), List({Pt(0, 1), Pt(1, 1)}));  // no fold points
    auto w = PatternWriter(Surfaces({FoldedStrip(), bare}), 1);
    w->TrueLengthsRequested = true;
    Write(*w);
    // True lengths add texts only, never LINEs.
    EXPECT_EQ(readBack_.Count("LINE"), 0);
    const auto texts = Texts(entities_);
    ASSERT_EQ(texts.size(), 9u);
    ExpectText(texts[0], "10", 5, 0, 0, " 1 ");       // edge A1-A2, upright
    // The B edge runs from (20, 30) leftwards to (10, 30), so its text stands at the midpoint (15,
    // 30) turned 180 degrees.
    ExpectText(texts[1], "10", 15, 30, 180, " 1 ");   // edge B1-B2, upside down
    ExpectText(texts[2], "36.1", 10, 15, RadToDeg(PlanAngle(Pt(0, 0), Pt(20, 30))), " 1 ");  // fold line 1
    EXPECT_EQ(TextStrings(entities_),
              (std::vector<std::string>{"10", "10", "36.1", "10", "10", "30", "36.1", "5.7", "4"}));
}

TEST_F(DxfAnnotationsTest, DiagonalsJoinFoldLineIToTheNextOnTheOtherEdge) {
    auto w = PatternWriter(Surfaces({FoldedStrip()}), 1);
    w->DiagonalsRequested = true;
    Write(*w);
    const auto lines = OfType(entities_, "LINE");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].layer, "DimensionLayer");
    // The diagonals join (0, 0) to (10, 30) and (10, 0) to (0, 30), the List1 end of one fold line
    // to the List2 end of the next; each is sqrt(100 + 900) = 31.62.
    EXPECT_EQ(std::vector<double>({lines[0].Num("10"), lines[0].Num("20"), lines[0].Num("11"), lines[0].Num("21")}),
              std::vector<double>({0, 0, 10, 30}));
    EXPECT_EQ(std::vector<double>({lines[1].Num("10"), lines[1].Num("20"), lines[1].Num("11"), lines[1].Num("21")}),
              std::vector<double>({10, 0, 0, 30}));
    EXPECT_EQ(TextStrings(entities_), (std::vector<std::string>{"31.6", "31.6"}));
    EXPECT_EQ(entities_[0].name, "LINE");  // each LINE before its TEXT
    EXPECT_EQ(entities_[1].name, "TEXT");

    // An edge with fewer fold points than the other cannot be paired.
    auto v = PatternWriter(Surfaces({Surface(List({Pt(0, 0, 1), Pt(1, 0, 1)}), List({Pt(0, 1, 1), Pt(1, 1)}))}), 1);
    v->DiagonalsRequested = true;
    v->FileName = (dir_ / "unpaired.dxf").string();
    EXPECT_THROW(v->WriteDXF(), TessaroError);
}

TEST_F(DxfAnnotationsTest, LabelLinesStandTwoTextHeightsApart) {
    auto w = PatternWriter(Surfaces({}), 1);
    w->TextSize = 2.5;
    w->LabelRequested = true;
    w->LabelPoint = std::make_shared<C3DPoint>(10, 50, 0);
    w->LabelList = NewLabels();
    for (const char* t : {"Right Cone", "D = 100", ""}) AddLabelText(t, w->LabelList);
    Write(*w);
    const auto texts = Texts(entities_);
    ASSERT_EQ(texts.size(), 3u);
    ExpectText(texts[0], "Right Cone", 10, 50, 0, " 1 ");
    ExpectText(texts[1], "D = 100", 10, 45, 0, " 1 ");
    // Lines step down by two text heights, 2 × 2.5 = 5, and an empty label still gets its TEXT.
    ExpectText(texts[2], "", 10, 40, 0, " 1 ");
    EXPECT_EQ(w->LabelPoint->y, 50);  // the label point itself is not moved

    auto v = PatternWriter(Surfaces({}), 1);
    v->LabelRequested = true;  // no label point
    v->LabelList = NewLabels();
    v->FileName = (dir_ / "nolabel.dxf").string();
    // A label request with no label point throws.
    EXPECT_THROW(v->WriteDXF(), TessaroError);
}

// A pattern spanning x from -10 to 90 and y from 0 to 40; hole and lap outlines lie
// outside and do not count for the extents.
SurfPtr FramedPattern() {
    // Only List1 and List2 set the extents; the hole and lap points far outside would otherwise
    // widen the frame.
    auto S = Surface(List({Pt(-10, 0), Pt(40, 0), Pt(90, 0, 1)}), List({Pt(-10, 40), Pt(20, 35, 1), Pt(40, 20, 3)}));
    S->List3 = List({Pt(200, 200), Pt(210, 200)});
    S->LapList1 = List({Pt(-50, -50), Pt(-60, -50)});
    return S;
}

std::vector<std::vector<double>> LineEnds(const std::vector<Entity>& entities) {
    std::vector<std::vector<double>> out;
    for (const Entity& e : OfType(entities, "LINE")) {
        EXPECT_EQ(e.layer, "DimensionLayer");
        out.push_back({e.Num("10"), e.Num("20"), e.Num("11"), e.Num("21")});
    }
    return out;
}

// The four sides in order, starting at the lower left corner and running counter-clockwise.
const std::vector<std::vector<double>> kFrame = {{-10, 0, 90, 0}, {90, 0, 90, 40}, {90, 40, -10, 40}, {-10, 40, -10, 0}};

TEST_F(DxfAnnotationsTest, FrameWithSizesAndArea) {
    auto w = PatternWriter(Surfaces({FramedPattern()}), 0);
    w->FrameRequested = true;
    Write(*w);
    EXPECT_EQ(LineEnds(entities_), kFrame);
    const auto texts = Texts(entities_);
    ASSERT_EQ(texts.size(), 3u);
    ExpectText(texts[0], "100", 40, 40, 0, " 1 ");
    ExpectText(texts[1], "40", -10, 20, 90, " 1 ");
    // Width 100 at the top middle, height 40 at the left middle turned 90 degrees, and 100 × 40 =
    // 4000 at the upper right corner with justification 2.
    ExpectText(texts[2], "Area = 4000", 90, 40, 0, " 2 ");
    ASSERT_TRUE(w->FrameCorners());
    // Five corners: the first corner repeats to close the outline.
    EXPECT_EQ(w->FrameCorners()->Count(), 5);

    auto v = PatternWriter(Surfaces({}), 0);
    v->FrameRequested = true;  // no surface to measure
    v->FileName = (dir_ / "empty.dxf").string();
    // With no surface there are no extents to frame, so writing throws.
    EXPECT_THROW(v->WriteDXF(), TessaroError);
}

TEST_F(DxfAnnotationsTest, OrdinatesToTheNearerFrameEdges) {
    auto w = PatternWriter(Surfaces({FramedPattern()}), 0);
    w->CoordinatesRequested = true;
    Write(*w);
    auto expectedLines = kFrame;
    // List1's fold point (90, 0) lies on the frame: two LINEs of no length
    expectedLines.push_back({90, 0, 90, 0});
    expectedLines.push_back({90, 0, 90, 0});
    // (20, 35): to the left edge and to the top edge
    expectedLines.push_back({20, 35, -10, 35});
    expectedLines.push_back({20, 35, 20, 40});
    // (40, 20) lies midway both ways: to the right edge and to the top edge
    expectedLines.push_back({40, 20, 90, 20});
    expectedLines.push_back({40, 20, 40, 40});
    EXPECT_EQ(LineEnds(entities_), expectedLines);

    const auto texts = Texts(entities_);
    ASSERT_EQ(texts.size(), 6u);
    ExpectText(texts[0], "0", 90, 0, 0, " 0 ");
    ExpectText(texts[1], "0", 90, 0, 0, " 0 ");
    // Texts give coordinates from the lower left corner: the horizontal line from (20, 35) is
    // labelled 35 − 0 = 35, the vertical one 20 − (−10) = 30.
    ExpectText(texts[2], "35", -10, 35, 0, " 2 ");
    ExpectText(texts[3], "30", 20, 40, 90, " 0 ");
    ExpectText(texts[4], "20", 90, 20, 0, " 0 ");
    ExpectText(texts[5], "50", 40, 40, 90, " 0 ");
    // per point: horizontal LINE, its TEXT, vertical LINE, its TEXT
    for (std::size_t k = 4; k < entities_.size(); ++k) EXPECT_EQ(entities_[k].name, k % 2 == 0 ? "LINE" : "TEXT");
}

TEST_F(DxfAnnotationsTest, OrdinatesBelowAndRightReadFromTheFarEdges) {
    // Fold points near the bottom and the right edge: vertical text right-justified at the
    // bottom edge, horizontal text left-justified at the right edge.
    auto S = Surface(List({Pt(0, 0), Pt(70, 5, 1), Pt(100, 0)}), List({Pt(0, 50), Pt(50, 50), Pt(100, 50)}));
    auto w = PatternWriter(Surfaces({S}), 1);
    w->CoordinatesRequested = true;
    Write(*w);
    const auto texts = Texts(entities_);
    ASSERT_EQ(texts.size(), 2u);
    // In a frame x 0..100, y 0..50, the point (70, 5) is nearer the right and bottom edges; the
    // texts still give 5 from the bottom and 70 from the left.
    ExpectText(texts[0], "5", 100, 5, 0, " 0 ");
    ExpectText(texts[1], "70", 70, 0, 90, " 2 ");
}

TEST_F(DxfAnnotationsTest, OrdinatesAndFrameTogetherWriteTheRectangleTwice) {
    auto w = PatternWriter(Surfaces({FramedPattern()}), 0);
    w->CoordinatesRequested = true;
    w->FrameRequested = true;
    Write(*w);
    // Four sides written with the ordinates, six ordinate LINEs, then the four sides again for the
    // frame itself.
    EXPECT_EQ(readBack_.Count("LINE", "DimensionLayer"), 4 + 6 + 4);
    EXPECT_EQ(readBack_.Count("TEXT", "TextLayer"), 6 + 3);
    const auto ends = LineEnds(entities_);
    // The frame's own rectangle comes last among the LINEs.
    EXPECT_EQ(std::vector<std::vector<double>>(ends.end() - 4, ends.end()), kFrame);
}

} // namespace
} // namespace tessaro::dxftest
