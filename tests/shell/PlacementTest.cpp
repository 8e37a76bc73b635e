/*
 * Tests how the main window's stored position and size are read back. ReadMainPlacement takes four
 * optional texts and the known screen rectangles and returns the stored rectangle, or
 * DefaultMainPlacement when the values are rejected. PlacementText writes a value as text that
 * reads back as the same single-precision number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/Placement.h"

using namespace tessaro;

TEST(MainPlacement, StoredValuesAreValidatedOrFallBackToTheDefaults) {
    using S = std::optional<std::string>;
    const std::vector<PlacementRect> screen = {{0, 0, 28800, 16200}};  // 1920 by 1080 pixels
    struct Case {
        const char* what;
        S left, top, width, height;
        std::vector<PlacementRect> screens;
        PlacementRect expected;
    };
    // d holds the defaults expected whenever stored values are rejected; the first-start case
    // shows them as 1000, 1000, 6500 and 6500.
    const PlacementRect d = DefaultMainPlacement();
    // A missing key falls back only for its own value, while unparsable or empty text, a size of
    // zero or less, a window on no known screen or an absurd value discards all four for d; with
    // no screens listed the position is taken unchecked.
    const Case cases[] = {
        {"first start", {}, {}, {}, {}, screen, {1000, 1000, 6500, 6500}},
        {"stored", S("1500"), S("2250"), S("12000"), S("9000.5"), screen, {1500, 2250, 12000, 9000.5}},
        {"one key missing", S("1500"), {}, S("12000"), S("9000"), screen, {1500, 1000, 12000, 9000}},
        {"edited by hand", S("abc"), S("2250"), S("12000"), S("9000"), screen, d},
        {"empty text", S(""), S("2250"), S("12000"), S("9000"), screen, d},
        {"zero width", S("1500"), S("2250"), S("0"), S("9000"), screen, d},
        {"negative height", S("1500"), S("2250"), S("12000"), S("-5"), screen, d},
        {"off every screen", S("90000"), S("2250"), S("12000"), S("9000"), screen, d},
        {"above the screen", S("1500"), S("-20000"), S("12000"), S("9000"), screen, d},
        {"on the second screen", S("30000"), S("100"), S("6000"), S("6000"),
         {screen[0], {28800, 0, 28800, 16200}}, {30000, 100, 6000, 6000}},
        {"no screen known", S("90000"), S("2250"), S("12000"), S("9000"), {}, {90000, 2250, 12000, 9000}},
        {"absurd value", S("1e300"), S("2250"), S("12000"), S("9000"), screen, d},
    };
    for (const auto& c : cases) {
        const PlacementRect r = ReadMainPlacement(c.left, c.top, c.width, c.height, c.screens);
        EXPECT_DOUBLE_EQ(r.left, c.expected.left) << c.what;
        EXPECT_DOUBLE_EQ(r.top, c.expected.top) << c.what;
        EXPECT_DOUBLE_EQ(r.width, c.expected.width) << c.what;
        EXPECT_DOUBLE_EQ(r.height, c.expected.height) << c.what;
    }
}

TEST(MainPlacement, StoredTextReadsBackAsTheSameSingle) {
    for (double v : {1000.0, 1234.5, 0.1, 28785.0, -345.0}) {
        const std::string text = PlacementText(v);
        const PlacementRect r = ReadMainPlacement(text, std::string("0"), std::string("6500"), std::string("6500"), {});
        // Compared as float, so PlacementText only needs to keep single precision; 0.1 is still
        // written as the short text "0.1".
        EXPECT_EQ(static_cast<float>(r.left), static_cast<float>(v)) << text;
    }
    EXPECT_EQ(PlacementText(1234.5), "1234.5");
    EXPECT_EQ(PlacementText(0.1), "0.1");
}
