// Reading the boxes of the rectangle-to-rectangle window: the order of the checks with
// the page each brings forward, the description lines and the hand-over to the item.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/rect_round/RectToRectParams.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Length boxes fail with the first text and the height box with the second, so a negative height
// such as the type 2 value of -100 is accepted.
const std::string kGreater = "This dimension must be greater than 0";
const std::string kNotEqual = "This dimension cannot be equal to 0";

// Valid entries for every box of a type: lengths, offsets, height and angles.
std::map<int, std::string> Valid(std::int16_t dtype) {
    // Each type has its own set of box ids, looked up here, so the same map keys serve all four
    // types.
    const RectToRectBoxes& b = RectToRectBoxesOf(dtype);
    std::map<int, std::string> e = {{b.topX, "100"}, {b.topY, "50"},  {b.baseX, "200"},
                                    {b.baseY, "100"}, {b.offsetX, "0"}, {b.offsetY, "0"},
                                    {b.height, "100"}};
    return e;
}

// The map is taken by value, so the result of Valid() is left untouched and only the one box is
// overridden.
std::map<int, std::string> With(std::map<int, std::string> e, int box, const std::string& text) {
    e[box] = text;
    return e;
}

}  // namespace

// Each check in its order; the failing box's page comes forward and takes the focus.
TEST(RectToRectWindowParams, ChecksInOrderBringTheirPageForward) {
    // dtype runs from 0 to 3 for types 1 to 4; focus is the id of the box expected to take the
    // focus, and secondPage says whether the plan page, rather than the front page, is brought
    // forward.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        std::string message;
        int focus;
        bool secondPage;
    };
    // Each type's Y boxes are checked before its X boxes and the height comes last; the
    // empty-window case shows which box fails first. For type 1, box 0 fails first, and once it
    // holds 50 the failure moves on to box 1. For type 4 even the X boxes sit on the front page,
    // so only its height brings the plan page forward.
    std::vector<Case> cases = {
        {"type 1, a new window", 0, {}, kGreater, 0, false},
        {"type 1, base Y", 0, {{0, "50"}}, kGreater, 1, false},
        {"type 1, top X", 0, With(Valid(0), 3, "0"), kGreater, 3, true},
        {"type 1, base X", 0, With(Valid(0), 4, "-1"), kGreater, 4, true},
        {"type 1, height", 0, With(Valid(0), 6, "0"), kNotEqual, 6, true},
        {"type 2, top Y first", 1, {}, kGreater, 7, false},
        {"type 2, base Y", 1, With(Valid(1), 8, "0"), kGreater, 8, false},
        {"type 2, top X", 1, With(Valid(1), 10, "0"), kGreater, 10, true},
        {"type 2, base X", 1, With(Valid(1), 11, "0"), kGreater, 11, true},
        {"type 2, height", 1, With(Valid(1), 13, "0"), kNotEqual, 13, true},
        {"type 3, top Y first", 2, {}, kGreater, 16, false},
        {"type 3, base Y", 2, With(Valid(2), 17, "0"), kGreater, 17, false},
        {"type 3, top X", 2, With(Valid(2), 19, "0"), kGreater, 19, true},
        {"type 3, base X", 2, With(Valid(2), 20, "0"), kGreater, 20, true},
        {"type 3, height", 2, With(Valid(2), 21, "0"), kNotEqual, 21, true},
        {"type 4, top Y first", 3, {}, kGreater, 26, false},
        {"type 4, base Y", 3, With(Valid(3), 28, "0"), kGreater, 28, false},
        {"type 4, top X", 3, With(Valid(3), 25, "0"), kGreater, 25, false},
        {"type 4, base X", 3, With(Valid(3), 27, "0"), kGreater, 27, false},
        {"type 4, height", 3, With(Valid(3), 32, "0"), kNotEqual, 32, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh box set for each case, so entries, focus and page visibility never carry over
        // from one case to the next.
        Boxes b(kRectToRectBoxes);
        b.Set(c.entries);
        ScopedScriptedMessages script;
        // A failed reading returns an empty result and shows exactly one message.
        EXPECT_FALSE(ReadRectToRectParameters(b.Input(c.dtype, "Rectangle to Rectangle")));
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(b.focus, c.focus);
        // Exactly one of the two pages is visible after a failure.
        EXPECT_EQ(b.plan.visible, c.secondPage);
        EXPECT_EQ(b.front.visible, !c.secondPage);
    }
}

// The lines quote the boxes as typed, in their order, and end with the thickness; the
// values go over unconverted (no thickness, no sign change), angles in radians.
TEST(RectToRectWindowParams, LinesAndValuesPerType) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        std::vector<std::string> lines;
        RectToRectMembers m;
    };
    auto members = [](std::int16_t t, double tx, double ty, double bx, double by, double ox, double oy, double h,
                      double topDeg, double baseDeg, double rotDeg) {
        RectToRectMembers m;
        m.Dtype = t;
        m.Diagonal = t;
        m.TopLengthX = tx;
        m.TopLengthY = ty;
        m.BaseLengthX = bx;
        m.BaseLengthY = by;
        m.TopOffsetX = ox;
        m.TopOffsetY = oy;
        m.Height = h;
        m.TopTiltY = DegToRad(topDeg);
        m.BaseTiltY = DegToRad(baseDeg);
        m.TopRotation = DegToRad(rotDeg);
        return m;
    };
    // Type 1 has no angle boxes, so its typed 30, 20 and 45 are neither quoted nor read, and all
    // its angles stay at 0. Texts are quoted as typed, such as "100.0", while the member value is
    // 100. Type 4 ignores boxes 15 and 14, reads its angles from type 3's boxes 24 and 23, and
    // adds a top rotation line.
    const std::vector<Case> cases = {
        {"type 1, a height typed 100.0 and a negative offset",
         0,
         {{0, "50"}, {1, "100"}, {2, "-7.5"}, {3, "100"}, {4, "200"}, {5, "12"}, {6, "100.0"},
          {15, "30"}, {14, "20"}, {31, "45"}},
         {"Top length X = 100", "Top length Y = 50", "Base length X = 200", "Base length Y = 100", "Offset X = 12",
          "Offset Y = -7.5", "Height = 100.0", "Thickness = 1.5"},
         members(0, 100, 50, 200, 100, 12, -7.5, 100, 0, 0, 0)},
        {"type 2, its own boxes",
         1,
         {{10, "300"}, {7, "200"}, {11, "400"}, {8, "250"}, {12, "5"}, {9, "6"}, {13, "-100"}, {15, "12"}, {14, "-8"}},
         {"Top length X = 300", "Top length Y = 200", "Base length X = 400", "Base length Y = 250", "Offset X = 5",
          "Offset Y = 6", "Height = -100", "Top angle = 12", "Base angle = -8", "Thickness = 1.5"},
         members(1, 300, 200, 400, 250, 5, 6, -100, 12, -8, 0)},
        {"type 3, boxes 19 16 20 17 22 18 21 24 23",
         2,
         {{19, "1"}, {16, "2"}, {20, "3"}, {17, "4"}, {22, "5"}, {18, "6"}, {21, "7"}, {24, "8"}, {23, "9"}},
         {"Top length X = 1", "Top length Y = 2", "Base length X = 3", "Base length Y = 4", "Offset X = 5",
          "Offset Y = 6", "Height = 7", "Top angle = 8", "Base angle = 9", "Thickness = 1.5"},
         members(2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0)},
        {"type 4, the angles of type 3's boxes",
         3,
         {{25, "100"}, {26, "50"}, {27, "200"}, {28, "100"}, {29, "-10"}, {30, "20"}, {32, "150"}, {31, "30"},
          {24, "10"}, {23, "5"}, {15, "99"}, {14, "98"}},
         {"Top length X = 100", "Top length Y = 50", "Base length X = 200", "Base length Y = 100", "Offset X = -10",
          "Offset Y = 20", "Height = 150", "Top angle = 10", "Base angle = 5", "Top rotation = 30",
          "Thickness = 1.5"},
         members(3, 100, 50, 200, 100, -10, 20, 150, 10, 5, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kRectToRectBoxes);
        b.Set(c.entries);
        // The thickness appears only as the last line; with InOutMean set the values still go over
        // unconverted.
        b.settings.Thickness = 1.5;
        b.settings.InOutMean = 1;
        ScopedScriptedMessages script;
        const auto reading = ReadRectToRectParameters(b.Input(c.dtype, "Rectangle to Rectangle"));
        // On failure the shown message is printed to explain why.
        ASSERT_TRUE(reading) << (script->shown.empty() ? "" : script->shown[0].prompt);
        EXPECT_TRUE(script->shown.empty());
        EXPECT_EQ(reading->lines, c.lines);
        const RectToRectMembers& m = reading->members;
        EXPECT_EQ(m.Dtype, c.m.Dtype);
        EXPECT_EQ(m.Diagonal, c.m.Diagonal);
        EXPECT_EQ(m.TopLengthX, c.m.TopLengthX);
        EXPECT_EQ(m.TopLengthY, c.m.TopLengthY);
        EXPECT_EQ(m.BaseLengthX, c.m.BaseLengthX);
        EXPECT_EQ(m.BaseLengthY, c.m.BaseLengthY);
        EXPECT_EQ(m.TopOffsetX, c.m.TopOffsetX);
        EXPECT_EQ(m.TopOffsetY, c.m.TopOffsetY);
        EXPECT_EQ(m.Height, c.m.Height);
        // The angles pass through DegToRad, so they are compared within rounding, while the
        // lengths go over unconverted and are compared exactly.
        EXPECT_DOUBLE_EQ(m.TopTiltY, c.m.TopTiltY);
        EXPECT_DOUBLE_EQ(m.BaseTiltY, c.m.BaseTiltY);
        EXPECT_DOUBLE_EQ(m.TopRotation, c.m.TopRotation);
    }
}

// The hand-over sets every member the window owns; the X tilts and the join angle go to 0.
TEST(RectToRectWindowParams, HandOverSetsEveryMember) {
    // Every member gets a distinct value, so a swapped assignment would show up.
    RectToRectMembers m;
    m.Dtype = 3;
    m.Diagonal = 3;
    m.TopLengthX = 1;
    m.TopLengthY = 2;
    m.TopOffsetX = 3;
    m.TopOffsetY = 4;
    m.Height = 5;
    m.BaseLengthX = 6;
    m.BaseLengthY = 7;
    m.BaseTiltY = 0.1;
    m.TopTiltY = 0.2;
    m.TopRotation = 0.3;
    CRectToRect item;
    // The item's X tilts and join angle start at 9, so their reset to 0 can be seen.
    item.TopTiltX = 9;
    item.BaseTiltX = 9;
    item.JoinAngle = 9;
    ApplyRectToRect(m, item);
    EXPECT_EQ(item.Dtype, 3);
    EXPECT_EQ(item.Diagonal, 3);
    EXPECT_EQ(item.TopLengthX, 1);
    EXPECT_EQ(item.TopLengthY, 2);
    EXPECT_EQ(item.TopOffsetX, 3);
    EXPECT_EQ(item.TopOffsetY, 4);
    EXPECT_EQ(item.Height, 5);
    EXPECT_EQ(item.BaseLengthX, 6);
    EXPECT_EQ(item.BaseLengthY, 7);
    EXPECT_EQ(item.BaseTiltY, 0.1);
    EXPECT_EQ(item.TopTiltY, 0.2);
    EXPECT_EQ(item.TopRotation, 0.3);
    EXPECT_EQ(item.TopTiltX, 0);
    EXPECT_EQ(item.BaseTiltX, 0);
    EXPECT_EQ(item.JoinAngle, 0);
}
