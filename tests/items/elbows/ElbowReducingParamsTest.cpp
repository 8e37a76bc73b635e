// Reading the boxes of the reducing elbow window: the checks in their order with their
// limits and focused boxes, the crossed leg limits on the compensated radii, the values
// handed to the item and the description lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/elbows/ElbowReducingParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"

namespace elbow_reducing_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// 200 to 100, the legs 300 and 250; Type 2 at 120 degrees.
const std::map<int, std::string> kType1 = {{0, "200"}, {1, "100"}, {2, "300"}, {3, "250"}};
// Type 2's values sit in boxes 4 to 8, apart from Type 1's boxes 0 to 3, with the angle in degrees
// in box 8; each map is laid over a window of 9 boxes.
const std::map<int, std::string> kType2 = {{4, "200"}, {5, "100"}, {6, "300"}, {7, "250"}, {8, "120"}};

}  // namespace

// Each row names a case, picks the type, overrides boxes with With, and gives the expected message
// and the box that gets focus; a trailing 4 and 1 or 2 set the thickness and the inside or outside
// position. Worked: inside with thickness 4, the small radius 50 grows by half of 4 to 52, so a
// length 1 of 51 fails against 52.
TEST(ReducingElbowWindowParams, ChecksFailInTheirOrder) {
    // Rows run through ReadElbowReducingParameters on 9 boxes. The angle row with a length 1 of 1
    // still reports box 8, so the angle is checked before the legs.
    ExpectFailures(
        {
            {"a new window: the large diameter first", 0, {}, kPositive, 0},
            {"a negative small diameter", 0, With(kType1, {{1, "-100"}}), kPositive, 1},
            {"outside: the large radius under half the thickness", 0, With(kType1, {{0, "3"}, {1, "2"}}), kAllowance,
             0, 4, 2},
            {"outside: the small radius under half the thickness", 0, With(kType1, {{1, "3"}}), kAllowance, 1, 4, 2},
            {"equal diameters", 0, With(kType1, {{1, "200"}}), kLess + "200", 1},
            {"length 1 below the small radius", 0, With(kType1, {{2, "49.9"}}), kNotLess + "50", 2},
            {"length 2 below the large radius", 0, With(kType1, {{3, "99.9"}}), kNotLess + "100", 3},
            {"inside: the small radius grows to 52", 0, With(kType1, {{2, "51"}}), kNotLess + "52", 2, 4, 1},
            {"Type 2: equal diameters", 1, With(kType2, {{5, "200"}}), kLess + "200", 5},
            {"Type 2: an angle of 89.9", 1, With(kType2, {{8, "89.9"}}), kNotLess + "90", 8},
            {"Type 2: an angle of 180", 1, With(kType2, {{8, "180"}}), kLess + "180", 8},
            {"Type 2: the angle before the legs", 1, With(kType2, {{6, "1"}, {8, "200"}}), kLess + "180", 8},
            {"Type 2: length 1 below the small radius", 1, With(kType2, {{6, "49"}}), kNotLess + "50", 6},
            {"Type 2: length 2 below the large radius", 1, With(kType2, {{7, "60"}}), kNotLess + "100", 7},
        },
        9, ReadElbowReducingParameters);
}

// The entered angle becomes a negative BendAngle in radians: 90 gives -HALF_PI and 179.9 gives
// -179.9 pi / 180. Inside with thickness 4 adds half of 4 to each radius, 100 to 102 and 50 to 52.
TEST(ReducingElbowWindowParams, HandOverAndDescription) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        // The second case meets the crossed limits exactly: length 1 equals the small radius 50
        // and length 2 the large radius 100. Its line keeps the typed text 100.0.
        double R, r, B, L1, L2;
        std::vector<std::string> lines;
    } cases[] = {
        {"Type 1: the right angle, turned towards +x", 0, kType1, 0, 0, 100, 50, -HALF_PI, 300, 250,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 300", "Length 2 = 250", "Angle = 90",
          "Thickness = 0"}},
        {"Type 1: the crossed limits just met, length 1 short of piece 1's throat", 0,
         With(kType1, {{2, "50"}, {3, "100.0"}}), 0, 0, 100, 50, -HALF_PI, 50, 100,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 50", "Length 2 = 100.0", "Angle = 90",
          "Thickness = 0"}},
        {"Type 2 at 90 is Type 1's elbow", 1, With(kType2, {{8, "90"}}), 0, 0, 100, 50, -HALF_PI, 300, 250,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 300", "Length 2 = 250", "Angle = 90",
          "Thickness = 0"}},
        {"Type 2: 179.9 degrees, inside", 1, With(kType2, {{8, "179.9"}}), 4, 1, 102, 52, -179.9 * PI / 180, 300,
         250,
         {"Large diameter = 200", "Small diameter = 100", "Length 1 = 300", "Length 2 = 250", "Angle = 179.9",
          "Thickness = 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(9);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        b.settings.KerfSpacing = 1.5;
        ScopedScriptedMessages script;
        const auto r = ReadElbowReducingParameters(b.Input(c.dtype, "Reducing Elbow"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_TRUE(script->shown.empty());
        const ElbowReducingMembers& m = r->members;
        EXPECT_EQ(m.Dtype, c.dtype);
        EXPECT_EQ(m.BigRad, c.R);
        EXPECT_EQ(m.SmallRad, c.r);
        EXPECT_DOUBLE_EQ(m.BendAngle, c.B);
        EXPECT_EQ(m.Length1, c.L1);
        EXPECT_EQ(m.Length2, c.L2);
        EXPECT_EQ(m.KerfSpacing, 1.5);
        // The description holds one line per entered value plus the thickness, then a title line
        // whose start is fixed here.
        ASSERT_EQ(r->lines.size(), c.lines.size() + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r->lines[i], c.lines[i]);
        const std::string last = "Reducing Elbow  Full pattern  ";
        EXPECT_EQ(r->lines.back().substr(0, last.size()), last);

        // Handing the members to an item and developing it with 12 segments shows that each
        // accepted set builds without a throw.
        CElbowReducing item;
        ApplyElbowReducing(m, item);
        EXPECT_EQ(item.BendAngle, m.BendAngle);
        EXPECT_EQ(item.Length2, c.L2);
        item.segs = 12;
        EXPECT_NO_THROW(item.DevelopModel());
    }
}

}  // namespace elbow_reducing_params_test
