// Annotations of the pattern view: true lengths, diagonals, point labels, the coordinate
// grid and the user dimensions, on developed patterns whose lengths are known.

#include <gtest/gtest.h>

#include <cmath>

#include "support/FakeItems.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {
namespace {

using testing::DisplayPass;
using testing::MakeStrip;
using testing::StripItem;

std::size_t CountText(const RecordingDevice& d, const std::string& text) {
    std::size_t n = 0;
    for (const auto& t : d.texts) n += t.text == text;
    return n;
}

std::string Rounded(double v, int decimals) { return TextForm(RoundHalfEven(v, decimals)); }

// A cylinder of radius 50 and height 100 in 12 segments: 25 points per edge, 13 folds.
struct CylinderPattern : ::testing::Test {
    static constexpr double kRadius = 50, kHeight = 100;
    DisplayPass pass{testing::CylinderItem(kRadius, kHeight, 12)};
    // Between two fold lines the flat edge runs straight over two chords of PI/12.
    const double edge = 2 * 2 * kRadius * std::sin(PI / 24);
};

TEST_F(CylinderPattern, TrueLengthsKeepTheFoldLinesAndEdgesOfTheModel) {
    pass.display.TrueLengthsRequested = true;
    pass.Run();
    const RecordingDevice& d = *pass.device;
    EXPECT_EQ(d.texts.size(), 37u);  // 12 x (edge, edge, fold line) + the last fold line
    EXPECT_EQ(CountText(d, Rounded(kHeight, 2)), 13u);
    EXPECT_EQ(CountText(d, Rounded(edge, 2)), 24u);
    for (const auto& t : d.texts) EXPECT_EQ(t.code, 5);
    // Each length stands at the middle of its segment, turned along it.
    PointsPtr F1 = SelectOddFlagPoints(pass.display.DisplaySurfaces->Item(1).List1);
    PointsPtr F2 = SelectOddFlagPoints(pass.display.DisplaySurfaces->Item(1).List2);
    const RecordedText& foldLine = d.texts[2];
    const C3DPoint m = MidPoint(F1->Item(1), F2->Item(1));
    EXPECT_NEAR(foldLine.anchor.x, m.x, 1e-9);
    EXPECT_NEAR(foldLine.anchor.y, m.y, 1e-9);
    EXPECT_NEAR(foldLine.angle, PlanAngle(F1->Item(1), F2->Item(1)), 1e-12);
}

TEST_F(CylinderPattern, DiagonalsJoinEachFoldPointToTheNextFoldLinesOtherEnd) {
    pass.display.DiagonalsRequested = true;
    pass.Run();
    auto diagonals = pass.PolylinesOfType(5);
    ASSERT_EQ(diagonals.size(), 12u);
    PointsPtr F1 = SelectOddFlagPoints(pass.display.DisplaySurfaces->Item(1).List1);
    PointsPtr F2 = SelectOddFlagPoints(pass.display.DisplaySurfaces->Item(1).List2);
    for (std::size_t i = 0; i < diagonals.size(); ++i) {
        const auto& pts = diagonals[i].points;
        ASSERT_EQ(pts.size(), 2u);
        const auto k = static_cast<std::int32_t>(i + 1);
        EXPECT_NEAR(pts[0].x, F1->Item(k).x, 1e-4);
        EXPECT_NEAR(pts[0].y, F1->Item(k).y, 1e-4);
        EXPECT_NEAR(pts[1].x, F2->Item(k + 1).x, 1e-4);
        EXPECT_NEAR(pts[1].y, F2->Item(k + 1).y, 1e-4);
    }
    EXPECT_EQ(CountText(*pass.device, Rounded(std::hypot(kHeight, edge), 2)), 12u);
}

TEST(Annotations, FewFoldPoints) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> flags;
        std::size_t lengthTexts, diagonals;
    };
    const Case cases[] = {
        {"one fold point: only its fold line", {0, 1, 0}, 1, 0},
        {"no fold point: nothing", {0, 0, 0}, 0, 0},
        {"two fold points", {1, 0, 1}, 4, 1},
    };
    for (const Case& c : cases) {
        DisplayPass pass(StripItem(c.flags));
        pass.display.TrueLengthsRequested = true;
        pass.Run();
        EXPECT_EQ(pass.device->texts.size(), c.lengthTexts) << c.name;
        DisplayPass diag(StripItem(c.flags));
        diag.display.DiagonalsRequested = true;
        diag.Run();
        EXPECT_EQ(diag.PolylinesOfType(5).size(), c.diagonals) << c.name;
    }
}

TEST(Annotations, ASurfaceWithoutFoldPointsDoesNotEndThePass) {
    DisplayPass pass(StripItem({0, 0, 0}));
    pass.display.TrueLengthsRequested = true;
    pass.display.FrameRequested = true;
    pass.display.PrintFrameDisplayRequested = true;
    pass.display.PrintFrameLength = pass.display.PrintFrameWidth = 100;
    pass.display.LabelPoint = std::make_shared<C3DPoint>(0, -20, 0);
    AddLabelText("Cone", pass.display.LabelList);
    pass.Run();
    EXPECT_EQ(pass.TextsStartingWith("Area = ").size(), 1u);
    EXPECT_TRUE(pass.FindText("[SHEET A1]"));
    EXPECT_TRUE(pass.FindText("Cone"));
}

TEST(Annotations, AHoleOutlineOfOnePointIsNeitherLabelledNorGridded) {
    // The hole's one point is a fold point well inside the strip (0..20 x 0..50).
    for (int holePoints : {1, 2}) {
        auto item = std::make_shared<testing::FakeItem>();
        item->pattern = [holePoints] {
            SurfPtr s = MakeStrip({1, 0, 1});
            s->List3 = NewPoints();
            s->List3->Add(7, 20, 0, 1);
            if (holePoints == 2) s->List3->Add(8, 30, 0, 1);
            return s;
        };
        DisplayPass pass(item);
        pass.display.CoordTableRequested = true;
        pass.display.CoordGridRequested = true;
        pass.display.TrueLengthsRequested = true;
        pass.Run();
        const bool hole = holePoints == 2;
        EXPECT_EQ(pass.FindText("C1") != nullptr, hole) << holePoints;
        // Two grid lines per fold point: 2 on each edge, and the hole's when it counts.
        EXPECT_EQ(pass.PolylinesOfType(4).size(), hole ? 12u : 8u) << holePoints;
        // The hole's one length, from (7, 20) to (8, 30), only for a real outline.
        EXPECT_EQ(CountText(*pass.device, Rounded(std::hypot(1.0, 10.0), 2)), hole ? 1u : 0u) << holePoints;
    }
}

TEST(Annotations, PointLabelsCountFoldPointsWithASurfacePrefixForSeveralSurfaces) {
    auto withHole = [] {
        SurfPtr s = MakeStrip({1, 0, 1, 1});
        s->List3 = NewPoints();
        s->List3->Add(5, 5, 0, 0);
        s->List3->Add(6, 6, 0, 3);
        return s;
    };
    DisplayPass single(std::make_shared<testing::FakeItem>());
    static_cast<testing::FakeItem&>(*single.display.NewObject).pattern = withHole;
    single.display.CoordTableRequested = true;
    single.Run();
    std::vector<std::string> texts;
    for (const auto& t : single.device->texts) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"A1", "B1", "A2", "B2", "A3", "B3", "C1"}));
    // A2 is the second fold point (list position 3), the text starting there.
    const RecordedText* a2 = single.FindText("A2");
    EXPECT_EQ(a2->anchor.x, 20);
    EXPECT_EQ(a2->anchor.y, 0);
    EXPECT_EQ(a2->code, 3);
    EXPECT_EQ(a2->angle, 0);

    DisplayPass multi(testing::MultiItem({withHole, [] { return MakeStrip({1, 1}, 10, 50, 100); }}), true, true);
    multi.display.CoordTableRequested = true;
    multi.Run();
    EXPECT_TRUE(multi.FindText("1A1"));
    EXPECT_TRUE(multi.FindText("1C1"));
    ASSERT_TRUE(multi.FindText("2A1"));
    EXPECT_EQ(multi.FindText("2A1")->anchor.x, 100);
    EXPECT_TRUE(multi.FindText("2B2"));
    EXPECT_FALSE(multi.FindText("A1"));
}

TEST(Annotations, GridRunsEachFoldPointToTheNearerFrameEdgesWithPaddedCoordinates) {
    DisplayPass pass(StripItem({1, 1, 1}));
    pass.display.CoordGridRequested = true;
    pass.Run();
    EXPECT_EQ(pass.PolylinesOfType(3).size(), 1u);  // the frame, without sizes
    EXPECT_TRUE(pass.TextsStartingWith("Area").empty());

    // Drawn surface set exactly: fold points at x = 0, 10.125, 20.25 on both edges and a
    // hole fold point midway up; extents 0..20.25 x 0..50.
    SurfPtr s = testing::MakeStrip({1, 1, 1}, 10.125, 50);
    s->List3 = NewPoints();
    s->List3->Add(0, 25, 0, 1);
    s->List3->Add(1, 1, 0, 0);
    pass.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    pass.display.DisplaySurfaces->Add(s);
    pass.device->Forget();
    pass.display.DisplayDimensionGrid();
    struct Foot {
        double x, y;
        std::int16_t code;
        bool vertical;
        const char* text;
    };
    const Foot expected[] = {
        {0, 0, 4, false, "  0  "},          {0, 0, 4, true, "  0  "},
        {0, 0, 4, false, "  0  "},          {10.125, 0, 4, true, "  10.12  "},  // midway: left; halves to even
        {20.25, 0, 3, false, "  0  "},      {20.25, 0, 4, true, "  20.25  "},
        {0, 50, 4, false, "  50  "},        {0, 50, 3, true, "  0  "},
        {0, 50, 4, false, "  50  "},        {10.125, 50, 3, true, "  10.12  "},
        {20.25, 50, 3, false, "  50  "},    {20.25, 50, 3, true, "  20.25  "},
        {0, 25, 4, false, "  25  "},        {0, 0, 4, true, "  0  "},  // midway up: to the bottom
    };
    const auto& texts = pass.device->texts;
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << i;
        EXPECT_EQ(texts[i].code, expected[i].code) << i;
        EXPECT_EQ(texts[i].anchor.x, expected[i].x) << i;
        EXPECT_EQ(texts[i].anchor.y, expected[i].y) << i;
        EXPECT_EQ(texts[i].angle, expected[i].vertical ? HALF_PI : 0) << i;
    }
    // Two dotted lines per fold point, each from the point to its foot.
    auto grid = pass.PolylinesOfType(4);
    ASSERT_EQ(grid.size(), 14u);
    EXPECT_EQ(grid[3].points[0].x, 10.125f);
    EXPECT_EQ(grid[3].points[1].y, 0);
}

struct Dimensions : ::testing::Test {
    // Two strips: surface 1 at x 0..10, surface 2 at x 100..110 with a reference point.
    DisplayPass pass{testing::MultiItem({[] { return MakeStrip({1, 1}); },
                                         [] {
                                             SurfPtr s = MakeStrip({1, 1}, 10, 50, 100);
                                             s->RefPoint = std::make_shared<C3DPoint>(105, 25, 0);
                                             return s;
                                         }}),
                     true, true};

    static CDimension Dim(std::int16_t s1, std::int16_t l1, std::int16_t p1, std::int16_t s2, std::int16_t l2,
                          std::int16_t p2) {
        CDimension d;
        d.SurfaceNo1 = s1, d.ListNo1 = l1, d.PointNo1 = p1;
        d.SurfaceNo2 = s2, d.ListNo2 = l2, d.PointNo2 = p2;
        return d;
    }
};

TEST_F(Dimensions, EndsResolveByListCode) {
    pass.display.FrameRequested = true;  // makes the extents corners
    pass.Run();
    const CObjectDisplay& d = pass.display;
    struct Case {
        std::int16_t surface, list, point;
        PointPtr expected;
    };
    const Case cases[] = {
        {2, 0, 0, d.Surfaces->Item(2).RefPoint},
        {2, 0, 1, nullptr},
        {1, 0, 0, nullptr},  // no reference point
        {2, 1, 2, d.Surfaces->Item(2).List1->ItemPtr(2)},
        {1, 2, 1, d.Surfaces->Item(1).List2->ItemPtr(1)},
        {1, 2, 3, nullptr},
        {1, 1, 0, nullptr},
        {1, 3, 1, nullptr},  // no hole outline
        {3, 1, 1, nullptr},
        {0, 1, 1, nullptr},
        {1, 4, 1, nullptr},
        {1, 5, 5, d.ExtentsCorners->ItemPtr(5)},
        {1, 5, 6, nullptr},
        {1, 6, 1, nullptr},
    };
    for (const Case& c : cases) {
        const CDimension dim = Dim(c.surface, c.list, c.point, c.surface, c.list, c.point);
        EXPECT_EQ(d.DimensionPoint1(dim), c.expected) << c.surface << "/" << c.list << "/" << c.point;
        EXPECT_EQ(d.DimensionPoint2(dim), c.expected) << c.surface << "/" << c.list << "/" << c.point;
    }
    EXPECT_EQ(d.ExtentsCorners->Item(5).x, d.ExtentsCorners->Item(1).x);
}

TEST_F(Dimensions, AnUnresolvableEndStopsTheRemainingDimensions) {
    pass.display.DimensionList->Add(Dim(1, 1, 1, 1, 2, 1));  // 50 long
    pass.display.DimensionList->Add(Dim(1, 1, 1, 3, 1, 1));  // surface 3 does not exist
    pass.display.DimensionList->Add(Dim(2, 1, 1, 2, 1, 2));  // would be 10 long
    pass.Run();
    auto lines = pass.PolylinesOfType(3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[1].y, 50);
    ASSERT_EQ(pass.device->texts.size(), 1u);
    EXPECT_EQ(pass.device->texts[0].text, "50");
    EXPECT_EQ(pass.device->texts[0].code, 5);
}

// From one pattern pass to the next: a dimension with an end on an edge list whose number
// of points changed, or on a surface that is gone, is removed and counted; one whose
// points are the same ones stays, as does one on the frame's corners or one that could
// not be found in the earlier pass either. The first pass removes nothing.
TEST(DimensionsAcrossPasses, OnlyThoseWhosePointsWereRenumberedGo) {
    std::size_t firstStrip = 3;  // points on each edge of surface 1
    bool secondSurface = true;
    auto item = std::make_shared<testing::FakeItem>();
    item->patternList = [&] {
        auto list = std::make_shared<CRuleSurfs>();
        list->Add(MakeStrip(std::vector<std::int16_t>(firstStrip, 1)));
        if (secondSurface) {
            SurfPtr s = MakeStrip({1, 1}, 10, 50, 100);
            s->RefPoint = std::make_shared<C3DPoint>(105, 25, 0);
            list->Add(s);
        }
        return list;
    };
    DisplayPass pass(item, true, true);
    auto dim = [](std::int16_t s1, std::int16_t l1, std::int16_t p1, std::int16_t s2, std::int16_t l2,
                  std::int16_t p2) {
        CDimension d;
        d.SurfaceNo1 = s1, d.ListNo1 = l1, d.PointNo1 = p1;
        d.SurfaceNo2 = s2, d.ListNo2 = l2, d.PointNo2 = p2;
        return d;
    };
    auto& list = *pass.display.DimensionList;
    list.Add(dim(1, 1, 1, 1, 2, 3));  // 1: across surface 1
    list.Add(dim(2, 1, 1, 2, 2, 2));  // 2: across surface 2
    list.Add(dim(2, 0, 0, 2, 1, 1));  // 3: from surface 2's reference point
    list.Add(dim(1, 5, 1, 1, 5, 3));  // 4: frame corners
    list.Add(dim(3, 1, 1, 3, 2, 1));  // 5: a surface no pass has had
    pass.display.FrameRequested = true;
    pass.Run();
    EXPECT_EQ(pass.display.DimensionsRemoved, 0);
    ASSERT_EQ(list.Count(), 5);

    // The same numbers of points: all stay.
    pass.Run();
    EXPECT_EQ(pass.display.DimensionsRemoved, 0);
    EXPECT_EQ(list.Count(), 5);

    // Surface 1 gets more points: the dimension on it goes, the others stay.
    firstStrip = 5;
    pass.Run();
    EXPECT_EQ(pass.display.DimensionsRemoved, 1);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(1).SurfaceNo1, 2);

    // Surface 2 goes: the two dimensions on it go.
    secondSurface = false;
    pass.Run();
    EXPECT_EQ(pass.display.DimensionsRemoved, 2);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).ListNo1, 5);
    EXPECT_EQ(list.Item(2).SurfaceNo1, 3);
}

TEST_F(Dimensions, RemoveTakesTheNearestMiddleAndTheFirstOfEqualOnes) {
    pass.Run();
    struct Case {
        float x, y;
        std::size_t removed;  // 0-based among the three
    };
    // Middles: (0, 25), (10, 25), and (105, 25) for the third; a bad one is passed over.
    for (const Case c : {Case{5, 25, 0}, Case{9, 25, 1}, Case{1000, -1000, 2}, Case{-3, 25, 0}}) {
        pass.display.DimensionList = NewDimensions();
        pass.display.DimensionList->Add(Dim(1, 1, 1, 1, 2, 1));
        pass.display.DimensionList->Add(Dim(1, 1, 2, 1, 2, 2));
        pass.display.DimensionList->Add(Dim(7, 1, 1, 1, 1, 1));
        pass.display.DimensionList->Add(Dim(2, 1, 1, 2, 2, 2));
        bool found = false;
        pass.display.DimRemove(c.x, c.y, found);
        EXPECT_TRUE(found);
        ASSERT_EQ(pass.display.DimensionList->Count(), 3);
        const std::int16_t removedPoint[] = {1, 2, 1};
        const std::int16_t removedSurface[] = {1, 1, 2};
        for (const CDimension& left : *pass.display.DimensionList)
            EXPECT_FALSE(left.SurfaceNo1 == removedSurface[c.removed] && left.PointNo1 == removedPoint[c.removed] &&
                         left.ListNo2 == 2)
                << c.x;
    }
    pass.display.DimensionList = NewDimensions();
    bool found = false;
    EXPECT_THROW(pass.display.DimRemove(0, 0, found), TessaroError);
}

} // namespace
} // namespace tessaro
