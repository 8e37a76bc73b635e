// The extents frame with its sizes and area, the label block, and the print frames with
// their sheet labels, corner marks and rulers.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "support/FakeItems.h"
#include "kernel/Constants.h"
#include "kernel/NumberText.h"

namespace tessaro {
namespace {

using testing::DisplayPass;
using testing::StripItem;

TEST(ExtentsFrame, SizesAndAreaOfTheAxisParallelRectangle) {
    // Edge lists from x = -10 to 90 and y = 0 to 50; a lap tab reaching further left.
    auto item = std::make_shared<testing::FakeItem>();
    item->pattern = [] {
        SurfPtr s = testing::MakeStrip({1, 1, 1}, 50, 50, -10);
        s->LapList1 = NewPoints();
        s->LapList1->Add(-30, 0, 0);
        s->LapList1->Add(-30, 50, 0);
        return s;
    };
    DisplayPass pass(item);
    pass.display.FrameRequested = true;
    pass.display.Decimals = 1;
    pass.Run();
    const C3DPoints& E = *pass.display.ExtentsCorners;
    const double corners[5][2] = {{-10, 0}, {90, 0}, {90, 50}, {-10, 50}, {-10, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(E.Item(i + 1).x, corners[i][0], 1e-12);
        EXPECT_NEAR(E.Item(i + 1).y, corners[i][1], 1e-12);
    }
    const auto& texts = pass.device->texts;
    ASSERT_EQ(texts.size(), 3u);
    // The width centred above the top edge, the height up the left edge, the area
    // ending at the top-right corner.
    EXPECT_EQ(texts[0].text, "100");
    EXPECT_EQ(texts[0].code, 8);
    EXPECT_NEAR(texts[0].anchor.x, 40, 1e-12);
    EXPECT_NEAR(texts[0].anchor.y, 50, 1e-12);
    EXPECT_EQ(texts[0].angle, 0);
    EXPECT_EQ(texts[1].text, "50");
    EXPECT_EQ(texts[1].code, 8);
    EXPECT_NEAR(texts[1].angle, HALF_PI, 1e-12);
    EXPECT_NEAR(texts[1].anchor.x, -10, 1e-12);
    EXPECT_NEAR(texts[1].anchor.y, 25, 1e-12);
    EXPECT_EQ(texts[2].text, "Area = 5000");
    EXPECT_EQ(texts[2].code, 7);
    EXPECT_NEAR(texts[2].anchor.x, 90, 1e-12);
    EXPECT_NEAR(texts[2].anchor.y, 50, 1e-12);
}

TEST(ExtentsFrame, AreaIsTheFramesRoundedHalfToEven) {
    struct Case {
        double width, height;
        int decimals;
        const char* text;
    };
    for (const Case c : {Case{1.5, 1.5, 1, "Area = 2.2"}, Case{2.5, 1, 0, "Area = 2"}, Case{0.5, 0.5, 2, "Area = 0.25"}}) {
        DisplayPass pass(StripItem({1, 1}, c.width, c.height));
        pass.display.FrameRequested = true;
        pass.display.Decimals = static_cast<std::int16_t>(c.decimals);
        pass.Run();
        ASSERT_EQ(pass.TextsStartingWith("Area").size(), 1u);
        EXPECT_EQ(pass.TextsStartingWith("Area")[0].text, c.text);
    }
}

TEST(ExtentsFrame, TurnedPatternGetsTheRectangleOfTheTurnedOutline) {
    DisplayPass pass(StripItem({1, 1}, 100, 50));
    pass.display.FrameRequested = true;
    pass.display.Decimals = 0;
    pass.display.RotationAngle = PI / 4;
    pass.Run();
    // A 100 x 50 rectangle turned 45 degrees spans 150/sqrt2 both ways.
    const double side = 150 / std::sqrt(2.0);
    EXPECT_EQ(pass.TextsStartingWith("Area")[0].text, "Area = " + TextForm(RoundHalfEven(side * side, 0)));
}

TEST(ExtentsFrame, WithoutSizesOnlyTheRectangleAndStillNewCorners) {
    DisplayPass pass(StripItem({1, 1}, 100, 50));
    pass.Run();
    pass.display.ExtentsCorners = nullptr;
    pass.display.AddFrame(true);
    const PointsPtr before = pass.display.ExtentsCorners;
    // The drawn surface moves on; a frame without sizes follows it.
    pass.display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    pass.display.DisplaySurfaces->Add(testing::MakeStrip({1, 1}, 10, 20, 500, 600));
    pass.device->Forget();
    pass.display.AddFrame(false);
    ASSERT_TRUE(pass.display.ExtentsCorners);
    EXPECT_NE(pass.display.ExtentsCorners, before);
    EXPECT_EQ(pass.display.ExtentsCorners->Item(1).x, 500);
    EXPECT_EQ(pass.display.ExtentsCorners->Item(3).y, 620);
    EXPECT_TRUE(pass.device->texts.empty());
    ASSERT_EQ(pass.device->polylines.size(), 1u);
    EXPECT_EQ(pass.device->polylines[0].lineType, 3);
    EXPECT_EQ(pass.device->polylines[0].points.size(), 5u);
}

TEST(LabelBlock, LinesAreCentredOneAndAHalfTextHeightsApart) {
    for (float textSize : {2.0f, 7.5f}) {
        DisplayPass pass(StripItem({1, 1}));
        pass.display.TextSize = textSize;
        pass.display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
        for (const char* line : {"Comment one", "Comment two", "Right Cone"}) AddLabelText(line, pass.display.LabelList);
        pass.Run();
        const auto& texts = pass.device->texts;
        ASSERT_EQ(texts.size(), 3u);
        // The height of "1" in the font the label texts were written in.
        const double h = std::fabs(pass.device->TextHeight("1"));
        const double fontLeft = pass.device->FontSize();
        EXPECT_NEAR(fontLeft, static_cast<float>(pass.display.TextScaleFactor()), 1e-4);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].code, 5);
            EXPECT_EQ(texts[i].anchor.x, 0);
            EXPECT_NEAR(texts[i].anchor.y, -1.5 * h * static_cast<double>(i), 1e-9) << textSize;
        }
        EXPECT_EQ(texts[2].text, "Right Cone");
        // The label point itself is left where it was.
        EXPECT_EQ(pass.display.LabelPoint->y, 0);
    }
    DisplayPass empty(StripItem({1, 1}));
    empty.display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    empty.Run();
    EXPECT_TRUE(empty.device->texts.empty());
}

// A pattern whose extents run from (0, 0) to (300, 200), framed in millimetres.
struct PrintFrames : ::testing::Test {
    DisplayPass pass{StripItem({1, 1, 1, 1}, 100, 200)};
    void Lay(double length, double width, std::int16_t units = 6) {
        pass.display.PrintFrameDisplayRequested = true;
        pass.display.PrintFrameLength = length;
        pass.display.PrintFrameWidth = width;
        pass.display.PrintUnits = units;
        pass.Run();
    }
    std::vector<std::string> RulerValues(double angle) const {
        std::vector<std::string> out;
        for (const auto& t : pass.device->texts)
            if (t.code == 0 && t.angle == angle) out.push_back(t.text);
        return out;
    }
};

TEST_F(PrintFrames, ColumnsFromTheLeftWithSheetLabelsAndRulers) {
    Lay(190, 277);
    const CPrintPages& pages = *pass.display.PrinterPages;
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(pages.Item(1).OriginPoint->x, 0);
    EXPECT_EQ(pages.Item(2).OriginPoint->x, 190);
    EXPECT_EQ(pages.Item(2).OriginPoint->y, 0);
    EXPECT_NE(pages.Item(1).BoundaryList, pages.Item(2).BoundaryList);
    EXPECT_EQ(pages.Item(2).BoundaryList->Item(3).x, 380);
    EXPECT_EQ(pages.Item(2).BoundaryList->Item(3).y, 277);
    EXPECT_FALSE(pages.Item(1).PrintMe);

    const RecordedText* a1 = pass.FindText("[SHEET A1]");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->code, 8);
    EXPECT_EQ(a1->anchor.x, 20);
    EXPECT_EQ(a1->anchor.y, 20);
    ASSERT_TRUE(pass.FindText("[SHEET B1]"));
    EXPECT_EQ(pass.FindText("[SHEET B1]")->anchor.x, 210);

    // Frames as type 7 outlines, eight inward corner legs of 10 each.
    EXPECT_EQ(pass.PolylinesOfType(7).size(), 2u);
    auto legs = pass.PolylinesOfType(6);
    ASSERT_EQ(legs.size(), 16u);
    for (const auto& leg : legs)
        EXPECT_FLOAT_EQ(std::hypot(leg.points[1].x - leg.points[0].x, leg.points[1].y - leg.points[0].y), 10);

    // Up each column to the grid's top (277), along the bottom row to its right edge (380).
    const std::vector<std::string> up = {"50", "100", "150", "200", "250", "50", "100", "150", "200", "250"};
    EXPECT_EQ(RulerValues(HALF_PI), std::vector<std::string>({"50", "100", "150", "200", "250", "300", "350"}));
    EXPECT_EQ(RulerValues(0), up);
    // Each ruler value hangs from the end of its 5-long tick drawn with the current pen.
    auto ticks = pass.PolylinesOfType(0);
    EXPECT_EQ(ticks.size(), 17u);
    const RecordedText* tick190 = nullptr;
    for (const auto& t : pass.device->texts)
        if (t.code == 0 && t.angle == 0 && t.anchor.x > 100) tick190 = &t;
    ASSERT_TRUE(tick190);
    EXPECT_EQ(tick190->anchor.x, 195);
}

TEST_F(PrintFrames, AFrameStartsOnTheExtentsEdgeAndColumnsOfEqualRows) {
    Lay(150, 100);  // 300 / 150: three columns, the last one starting on the right edge
    const CPrintPages& pages = *pass.display.PrinterPages;
    ASSERT_EQ(pages.Count(), 9);  // 3 columns x 3 rows (the third row starts at y = 200)
    EXPECT_EQ(pages.Item(9).OriginPoint->x, 300);
    EXPECT_EQ(pages.Item(9).OriginPoint->y, 200);
    EXPECT_TRUE(pass.FindText("[SHEET C3]"));
    EXPECT_TRUE(pass.FindText("[SHEET A3]"));
}

TEST_F(PrintFrames, InchesStepTwoWithShortTicksAndLegs) {
    Lay(190, 277, 5);
    auto ups = RulerValues(HALF_PI);
    ASSERT_GE(ups.size(), 3u);
    EXPECT_EQ(ups[0], "2");
    EXPECT_EQ(ups[2], "6");
    auto tick = pass.PolylinesOfType(0).front();
    EXPECT_FLOAT_EQ(tick.points[1].x - tick.points[0].x, 0.1968503937007874f);
    auto leg = pass.PolylinesOfType(6).front();
    EXPECT_FLOAT_EQ(leg.points[1].x - leg.points[0].x, 0.3937007874015748f);
}

TEST_F(PrintFrames, FramesOfNoSizeAreNotLaidAndThePassGoesOn) {
    for (auto [length, width] : {std::pair{0.0, 277.0}, std::pair{190.0, 0.0}, std::pair{-5.0, -5.0}}) {
        pass.display.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
        pass.display.LabelList = NewLabels();
        AddLabelText("after the frames", pass.display.LabelList);
        const auto start = std::chrono::steady_clock::now();
        Lay(length, width);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        ASSERT_TRUE(pass.display.PrinterPages);
        EXPECT_EQ(pass.display.PrinterPages->Count(), 0);
        EXPECT_TRUE(pass.PolylinesOfType(7).empty());
        EXPECT_TRUE(pass.FindText("after the frames"));
    }
}

TEST_F(PrintFrames, ColumnLettersRunOnPastZ) {
    Lay(300 / 26.5, 500);  // 27 columns: the 27th starts inside the extents
    EXPECT_TRUE(pass.FindText("[SHEET Z1]"));
    EXPECT_TRUE(pass.FindText("[SHEET [1]"));
    // Past the 63rd column the letters are the Western code page's, as printed sheets
    // have always been marked: column 64 is the euro sign, 67 a florin.
    Lay(300 / 66.5, 500);
    EXPECT_TRUE(pass.FindText("[SHEET \u20AC1]"));
    EXPECT_TRUE(pass.FindText("[SHEET \u01921]"));
    EXPECT_EQ(pass.display.PrinterPages->Count(), 67);
}

} // namespace
} // namespace tessaro
