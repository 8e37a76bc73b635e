// Pens per line type, world-to-pixel conversion of polylines, and the placement of texts
// by their position codes.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "display/Polyline.h"
#include "display/RecordingDevice.h"
#include "display/Text.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "settings/AppContext.h"

using namespace tessaro;

namespace {

// Keeps the display colours of the global options and sets recognisable ones.
class DisplayColours : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = gOptions;
        gOptions.DisplayCutColor = 0x0000FF;
        gOptions.DisplayFoldColor = 0x00AA00;
        gOptions.DisplayDimensionColor = 0x123456;
        gOptions.DisplayTextColor = 0x654321;
    }
    void TearDown() override { gOptions = saved_; }

private:
    COptions saved_;
};

struct DrawnPolyline {
    std::vector<PixelPoint> points;
    std::int32_t colour;
    std::int16_t style;
    std::int16_t width;
};

// Captures the pixel output together with the pen the device had when it came.
struct PixelCapture : PixelPolylineOutput, PixelTextOutput {
    DrawingDevice* device = nullptr;
    std::vector<DrawnPolyline> polylines;
    struct DrawnText {
        PixelPoint at;
        std::string text;
        TextFont font;
        std::int32_t colour;
    };
    std::vector<DrawnText> texts;

    void PixelPolyline(const std::vector<PixelPoint>& p) override {
        polylines.push_back({p, device->ForeColor, device->DrawStyle, device->DrawWidth});
    }
    void PixelText(std::int32_t x, std::int32_t y, const std::string& text, const TextFont& font) override {
        texts.push_back({{x, y}, text, font, device->ForeColor});
    }
};

using PenTest = DisplayColours;

TEST_F(PenTest, EveryLineTypeOnScreenAndOnPaper) {
    RecordingDevice device(200, 100);
    PixelCapture out;
    out.device = &device;
    struct Case {
        std::int16_t type;
        std::int32_t colour;
        std::int16_t style;
        std::int16_t printWidth;
    };
    // The device's own pen before each line: colour 77, style 3, width 9.
    const Case cases[] = {
        {1, 0x0000FF, 0, 3}, {2, 0x00AA00, 0, 1},   {3, 0x123456, 0, 1},   {4, 0x123456, 2, 1},
        {5, 0x123456, 2, 1}, {6, 16711935, 0, 5},   {7, 65535, 0, 1},      {8, 65280, 0, 8},
        {0, 77, 3, 9},       {9, 77, 3, 9},         {-1, 77, 3, 9},
    };
    for (const Case& c : cases) {
        for (bool printing : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "line type " << c.type << (printing ? " printing" : " screen"));
            device.ForeColor = 77;
            device.DrawStyle = 3;
            device.DrawWidth = 9;
            CPolyline line;
            line.setDevice(device, out);
            line.LineType = c.type;
            line.PrintRequested = printing;
            line.Point(0, 0);
            line.Point(10, 10);
            line.Draw();
            ASSERT_FALSE(out.polylines.empty());
            const DrawnPolyline& d = out.polylines.back();
            EXPECT_EQ(d.colour, printing ? 0 : c.colour);
            EXPECT_EQ(d.style, c.style);
            EXPECT_EQ(d.width, printing ? c.printWidth : 1);
        }
    }
}

TEST(PolylineTest, PixelsOfAnUpwardScaleRoundHalvesToEvenAndLeaveTheScale) {
    RecordingDevice device(200, 100);
    // x: 2 pixels per unit from 0; y: 1 pixel per unit downwards from 50 (y points up).
    device.SetScaleCorners(0, 50, 100, -50);
    PixelCapture out;
    out.device = &device;
    CPolyline line;
    line.setDevice(device, out);
    EXPECT_EQ(device.ScaleMode(), ScaleModes::User);
    EXPECT_EQ(device.ScaleLeft(), 0);
    EXPECT_EQ(device.ScaleTop(), 50);
    EXPECT_EQ(device.ScaleWidth(), 100);
    EXPECT_EQ(device.ScaleHeight(), -100);

    line.Point(1.25f, 40);   // 2.5 -> 2, 10
    line.Point(1.75f, -2.5f);  // 3.5 -> 4, 52.5 -> 52
    line.Point(0, 47.5f);    // 0, 2.5 -> 2
    line.Draw();
    ASSERT_EQ(out.polylines.size(), 1u);
    const std::vector<PixelPoint> expected{{2, 10}, {4, 52}, {0, 2}};
    EXPECT_EQ(out.polylines[0].points, expected);
    EXPECT_TRUE(line.Points().empty());

    // A single point draws nothing and is forgotten; the next line starts afresh.
    line.Point(5, 5);
    line.Draw();
    EXPECT_EQ(out.polylines.size(), 1u);
    EXPECT_TRUE(line.Points().empty());
    line.Draw();  // nothing buffered: nothing drawn
    EXPECT_EQ(out.polylines.size(), 1u);

    // A point beyond the 32-bit pixel range.
    EXPECT_THROW(line.Point(3e9f, 0), TessaroError);
}

TEST(PolylineTest, PixelScaleStaysPixelScale) {
    RecordingDevice device(300, 200);
    PixelCapture out;
    out.device = &device;
    CPolyline line;
    line.setDevice(device, out);
    EXPECT_EQ(device.ScaleMode(), ScaleModes::Pixels);
    EXPECT_EQ(device.ScaleWidth(), 300);
    line.Point(12.5f, 13.5f);
    line.Point(299, 199);
    line.Draw();
    const std::vector<PixelPoint> expected{{12, 14}, {299, 199}};
    EXPECT_EQ(out.polylines.at(0).points, expected);
}

// ---- texts --------------------------------------------------------------------------------

// A device of 800 x 600 pixels at 96 dpi whose world unit is one pixel, y up. The
// recording device's font model: a 10-point character 0.6 * 10 * 96 / 72 = 8 pixels
// wide, a line 1.15 * 10 * 96 / 72 high.
struct TextOnDevice {
    RecordingDevice device{800, 600, 96};
    PixelCapture out;
    CText text;
    TextOnDevice() {
        device.SetScaleCorners(0, 600, 800, 0);
        out.device = &device;
        text.setDevice(device, out);
        text.TextSize = 10;
        text.TextString = "ABCD";
    }
    static constexpr double W = 32;                       // "ABCD" in pixels
    static constexpr double H = 1.15 * 10 * 96 / 72.0;    // one line in pixels
};

using TextTest = DisplayColours;

// For every code and several angles the point of the text's box that the code names
// lands on the anchor: from the start the program computed, go kx of the width along
// the text and ky of the height down across it.
TEST_F(TextTest, PositionCodeNamesTheBoxPointOnTheAnchor) {
    const double angles[] = {0, HALF_PI, PI, 0.5, 4.0};
    for (double angle : angles) {
        for (std::int16_t code = 0; code <= 8; ++code) {
            SCOPED_TRACE(::testing::Message() << "angle " << angle << " code " << code);
            TextOnDevice t;
            t.text.DrawTextAt(C3DPoint(400, 300, 0), angle, code);
            ASSERT_EQ(t.out.texts.size(), 1u);
            const auto& drawn = t.out.texts[0];
            double kx = 0, ky = 0;
            ASSERT_TRUE(PositionFactors(code, kx, ky));
            // Pixel axes: y down; along the text u, across it (towards the glyphs' feet) v.
            const double ux = std::cos(angle), uy = -std::sin(angle);
            const double vx = std::sin(angle), vy = std::cos(angle);
            const double ax = drawn.at.x + kx * TextOnDevice::W * ux + ky * TextOnDevice::H * vx;
            const double ay = drawn.at.y + kx * TextOnDevice::W * uy + ky * TextOnDevice::H * vy;
            EXPECT_NEAR(ax, 400, 0.75);
            EXPECT_NEAR(ay, 300, 0.75);  // world y 300 is pixel row 300 here
            EXPECT_EQ(drawn.font.Escapement, static_cast<int>(std::lround(angle * 180 / PI * 10)));
        }
    }
}

TEST_F(TextTest, HorizontalAndVerticalStarts) {
    struct Case {
        bool vertical;
        std::int16_t code;
        std::int32_t x, y, escapement;
    };
    const Case cases[] = {
        {false, 0, 400, 300, 0},   // top-left exactly on the anchor
        {false, 5, 384, 292, 0},   // centred: half of 32 and of 15.33 back
        {false, 8, 384, 285, 0},   // bottom-centre
        {true, 6, 385, 300, 900},  // vertical: the first character's lower corner on the anchor
        {true, 0, 400, 300, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.vertical ? "vertical" : "horizontal") << " code " << c.code);
        TextOnDevice t;
        if (c.vertical) t.text.VerticalText(C3DPoint(400, 300, 0), c.code);
        else t.text.HorizontalText(C3DPoint(400, 300, 0), c.code);
        ASSERT_EQ(t.out.texts.size(), 1u);
        EXPECT_EQ(t.out.texts[0].at, (PixelPoint{c.x, c.y}));
        EXPECT_EQ(t.out.texts[0].font.Escapement, c.escapement);
        EXPECT_EQ(t.out.texts[0].text, "ABCD");
    }
}

TEST_F(TextTest, AlignedTextWritesTheRoundedLengthAlongTheSegment) {
    struct Case {
        C3DPoint p1, p2;
        std::int16_t decimals;
        std::string text;
        std::int32_t escapement;
        double midX, midY;
    };
    const Case cases[] = {
        {C3DPoint(0, 0, 0), C3DPoint(10, 0, 0), 1, "10", 0, 5, 0},
        {C3DPoint(10, 0, 0), C3DPoint(0, 0, 0), 1, "10", 1800, 5, 0},  // upside down
        {C3DPoint(100, 100, 0), C3DPoint(100, 100, 0), 2, "0", 0, 100, 100},
        {C3DPoint(0, 0, 0), C3DPoint(0, 12.346, 0), 2, "12.35", 900, 0, 6.173},
        {C3DPoint(0, 0, 0), C3DPoint(0, 0.125, 0), 2, "0.12", 900, 0, 0.0625},  // half to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextOnDevice t;
        t.text.Decimals = c.decimals;
        t.text.AlignedText(c.p1, c.p2, 5);
        ASSERT_EQ(t.out.texts.size(), 1u);
        EXPECT_EQ(t.out.texts[0].text, c.text);
        EXPECT_EQ(t.text.TextString, c.text);
        EXPECT_EQ(t.out.texts[0].font.Escapement, c.escapement);
        // Code 5: the box's centre is on the segment's middle.
        const double w = 8.0 * static_cast<double>(c.text.size()), h = TextOnDevice::H;
        const double a = c.escapement / 1800.0 * PI;
        const double cx = t.out.texts[0].at.x + w / 2 * std::cos(a) + h / 2 * std::sin(a);
        const double cy = t.out.texts[0].at.y - w / 2 * std::sin(a) + h / 2 * std::cos(a);
        EXPECT_NEAR(cx, c.midX, 0.75);
        EXPECT_NEAR(cy, 600 - c.midY, 0.75);
    }
}

TEST_F(TextTest, ColourSizeFontAndDeviceStateAroundAText) {
    struct Case {
        float size;
        bool printing;
        double deviceFont;
        std::int32_t height;  // 96 dpi
        std::int32_t colour;
    };
    const Case cases[] = {
        {10, false, 10, -13, 0x654321},       // -960 / 72 truncated toward zero
        {10, true, 10, -13, 0},               // printing: black
        {0.5f, false, 1, -1, 0x654321},       // below one point: one point
        {-0.5f, false, 1, -1, 0x654321},
        {20000, false, 10000, -26666, 0x654321},  // the device font stops at 10000 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TextOnDevice t;
        t.device.ForeColor = 99;
        t.text.TextSize = c.size;
        t.text.Printing = c.printing;
        t.text.HorizontalText(C3DPoint(10, 10, 0), 0);
        ASSERT_EQ(t.out.texts.size(), 1u);
        EXPECT_EQ(t.out.texts[0].colour, c.colour);
        EXPECT_EQ(t.out.texts[0].font.Height, c.height);
        EXPECT_EQ(t.out.texts[0].font.Face(), "Arial");
        EXPECT_EQ(t.device.FontName(), "Arial");
        EXPECT_EQ(t.device.FontSize(), c.deviceFont);
        EXPECT_EQ(t.device.ForeColor, 99);
        EXPECT_EQ(t.device.ScaleLeft(), 0);
        EXPECT_EQ(t.device.ScaleTop(), 600);
        EXPECT_EQ(t.device.ScaleWidth(), 800);
        EXPECT_EQ(t.device.ScaleHeight(), -600);
    }
}

// Far from the origin a scale one unit wide is lost in single precision (2^24 + 1 is not
// a single): a pen cannot map it, but a text, whose corners are kept in double
// precision, is still placed.
TEST_F(TextTest, ScaleFarFromTheOriginPlacesTextButNotPens) {
    RecordingDevice device(100, 100, 96);
    device.SetScaleCorners(16777216, 1, 16777217, 0);
    PixelCapture out;
    out.device = &device;

    CText text;
    text.setDevice(device, out);
    text.TextSize = 10;
    text.TextString = "ABCD";
    text.HorizontalText(C3DPoint(16777216.5, 0.5, 0), 0);
    ASSERT_EQ(out.texts.size(), 1u);
    EXPECT_EQ(out.texts[0].at, (PixelPoint{50, 50}));
    EXPECT_EQ(device.ScaleLeft(), 16777216);
    EXPECT_EQ(device.ScaleWidth(), 1);

    CPolyline line;
    EXPECT_THROW(line.setDevice(device, out), TessaroError);
}

TEST_F(TextTest, CodeOutsideTheTableStartsFromTheWorldOrigin) {
    TextOnDevice t;
    t.text.HorizontalText(C3DPoint(400, 300, 0), 9);
    ASSERT_EQ(t.out.texts.size(), 1u);
    EXPECT_EQ(t.out.texts[0].at, (PixelPoint{0, 600}));
    // Turned about the anchor like any other start: half a turn mirrors it.
    TextOnDevice u;
    u.text.DrawTextAt(C3DPoint(400, 300, 0), PI, -1);
    EXPECT_EQ(u.out.texts.at(0).at, (PixelPoint{800, 0}));
}

TEST_F(TextTest, FaceNameTooLongForTheFontRecordIsAnError) {
    struct LongFaceDevice : RecordingDevice {
        std::string FontName() const override { return std::string(32, 'F'); }
    } device;
    PixelCapture out;
    out.device = &device;
    CText text;
    text.setDevice(device, out);
    text.TextSize = 10;
    text.TextString = "X";
    device.ForeColor = 5;
    EXPECT_THROW(text.HorizontalText(C3DPoint(0, 0, 0), 0), TessaroError);
    EXPECT_TRUE(out.texts.empty());
    EXPECT_EQ(device.ForeColor, 5);  // put back even so
}

} // namespace
