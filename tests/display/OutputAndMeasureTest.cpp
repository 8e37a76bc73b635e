// Texts, point markers and the measurement text.

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "display/Measure.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

namespace tessaro {
namespace {

// The seventh argument picks the mode: 1 writes the length of the segment to the second point, 2
// writes the text at angle 0, 3 at a quarter turn, and 4 gives no text, so five calls make four
// device texts.
TEST(DrawText, ModesPlaceTheTextOnTheDevice) {
    testing::DisplayOnDevice f;
    f.display.SetDisplayScale();
    const C3DPoint p(0, 0, 0), q(10, 0, 0);
    f.display.DrawText(p, 3.5, "", false, 1, 8, 1, q);    // a length along p-q
    f.display.DrawText(q, 3.5, "", false, 1, 8, 1, p);    // the same, upside down
    f.display.DrawText(p, 2, "H", false, 1, 0, 2, q);
    f.display.DrawText(p, 2, "V", false, 1, 6, 3, q);
    f.display.DrawText(p, 2, "none", false, 1, 0, 4, q);
    ASSERT_EQ(f.device->texts.size(), 4u);
    const auto& t = f.device->texts;
    EXPECT_EQ(t[0].text, "10");
    // The length text sits on the segment's middle, at (0 + 10) / 2 = 5.
    EXPECT_NEAR(t[0].anchor.x, 5, 1e-12);
    EXPECT_EQ(t[0].angle, 0);
    EXPECT_EQ(t[0].code, 8);
    EXPECT_FLOAT_EQ(t[0].size, 3.5f);
    EXPECT_EQ(t[1].text, "10");
    EXPECT_NEAR(t[1].anchor.x, 5, 1e-12);
    EXPECT_NEAR(t[1].anchor.y, 0, 1e-12);
    // From q back to p the direction is reversed, so the text turns by PI while it stays at the
    // same middle.
    EXPECT_EQ(t[1].angle, PI);
    EXPECT_EQ(t[2].text, "H");
    EXPECT_EQ(t[2].angle, 0);
    EXPECT_EQ(t[3].angle, HALF_PI);
    EXPECT_EQ(t[3].code, 6);
}

TEST(DrawText, LengthIsRoundedHalfToEven) {
    testing::DisplayOnDevice f;
    // The fifth argument is the number of decimals: 12.25 lies exactly halfway at one decimal and
    // goes to the even 12.2, and 2.5 with no decimals becomes 2.
    f.display.DrawText(C3DPoint(0, 0, 0), 1, "", false, 1, 5, 1, C3DPoint(12.25, 0, 0));
    f.display.DrawText(C3DPoint(0, 0, 0), 1, "", false, 0, 5, 1, C3DPoint(0, 2.5, 0));
    ASSERT_EQ(f.device->texts.size(), 2u);
    EXPECT_EQ(f.device->texts[0].text, "12.2");
    EXPECT_EQ(f.device->texts[1].text, "2");
}

TEST(PointMarker, CrossOfOneHundredthOfTheBoxHeight) {
    testing::DisplayOnDevice f(800, 400);
    f.display.SetDisplayScale();  // 400 x 200 drawing units
    // Each arm is 2 units, one hundredth of the 200-unit height, so from (7, 3) the four segments
    // end at 9 and 5 in x and at 5 and 1 in y.
    f.display.DrawPointMarker(C3DPoint(7, 3, 0), 3);
    ASSERT_EQ(f.device->polylines.size(), 4u);
    const float ends[4][2] = {{9, 3}, {5, 3}, {7, 5}, {7, 1}};
    for (int i = 0; i < 4; ++i) {
        const auto& pl = f.device->polylines[i];
        EXPECT_EQ(pl.lineType, 3);
        EXPECT_FLOAT_EQ(pl.points[0].x, 7);
        EXPECT_FLOAT_EQ(pl.points[1].x, ends[i][0]);
        EXPECT_FLOAT_EQ(pl.points[1].y, ends[i][1]);
    }
}

TEST(Measure, SixteenLinesForAKnownPair) {
    // With one decimal the distance sqrt(3 * 3 + 4 * 4) = 5 prints as 5, and the angle atan(4 / 3)
    // = 53.13 degrees becomes 53.1.
    gOptions.Decimals = 1;
    CMeasure m;
    m.Pt1 = std::make_shared<C3DPoint>(0, 0, 0);
    m.Pt2 = std::make_shared<C3DPoint>(3, 4, 0);
    const std::string expected =
        "Distance = 5\r\nAngle = 53.1\r\n  \r\nPoint 1:\r\n    X = 0\r\n    Y = 0\r\n    Z = 0\r\n  \r\n"
        "Point 2:\r\n    X = 3\r\n    Y = 4\r\n    Z = 0\r\n  \r\nDistance X = 3\r\nDistance Y = 4\r\nDistance Z = 0";
    EXPECT_EQ(m.DistanceText(), expected);

    // Records the message boxes, so the test can check that DisplayDistance shows exactly one box,
    // with this text, an information icon and an OK button.
    ScopedScriptedMessages boxes;
    m.DisplayDistance();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].prompt, expected);
    EXPECT_EQ(boxes->shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes->shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes->shown[0].title, gAppTitle);
}

TEST(Measure, AnglesAndSignedDifferences) {
    gOptions.Decimals = 1;
    struct Case {
        C3DPoint a, b;
        const char* distance;
        const char* angle;
        const char* dx;
    };
    // Angles run from 0 to 360 degrees, so straight down is 270, not -90. A point straight above
    // another has angle 0, and its distance 6.25 rounds to even as 6.2. Distance X is the signed
    // difference b - a, as 0 - 3 = -3.
    const Case cases[] = {
        {{0, 0, 0}, {-1, 0, 0}, "1", "180", "-1"},
        {{0, 0, 0}, {0, -1, 0}, "1", "270", "0"},
        {{2, 2, 1}, {2, 2, 7.25}, "6.2", "0", "0"},  // one above the other
        {{3, 0, 0}, {0, 0, 0}, "3", "180", "-3"},
    };
    for (const auto& c : cases) {
        CMeasure m;
        m.Pt1 = std::make_shared<C3DPoint>(c.a);
        m.Pt2 = std::make_shared<C3DPoint>(c.b);
        const std::string text = m.DistanceText();
        EXPECT_EQ(text.substr(0, text.find("\r\n")), std::string("Distance = ") + c.distance);
        EXPECT_NE(text.find(std::string("\r\nAngle = ") + c.angle + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("\r\nDistance X = ") + c.dx + "\r\n"), std::string::npos) << text;
    }
    CMeasure unset;
    EXPECT_THROW(unset.DistanceText(), TessaroError);
}

TEST(Measure, PointIsShownUnrounded) {
    gOptions.Decimals = 1;
    CMeasure m;
    m.Pt1 = std::make_shared<C3DPoint>(1.23456, -2, 0.5);
    ScopedScriptedMessages boxes;
    // Unlike the distance text, the point ignores Decimals = 1 and shows its coordinates in full,
    // in a box with no icon.
    m.DisplayPoint();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].prompt, "X = 1.23456\r\nY = -2\r\nZ = 0.5");
    EXPECT_EQ(boxes->shown[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes->shown[0].title, kApplicationTitle);
}

} // namespace
} // namespace tessaro
