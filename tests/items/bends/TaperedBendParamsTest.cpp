// Reading the boxes of the tapered bend window: the checks in their order with their
// limits and focused boxes, the thickness allowance, the number of pieces past the 16-bit
// range, the values handed to the item and the description lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/bends/TaperedBendParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace tapered_bend_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// 200 to 120 on a bend radius of 300 in five pieces, through 90 degrees and through 60.
const std::map<int, std::string> kType1 = {{0, "200"}, {1, "120"}, {2, "300"}, {3, "5"}};
// Type 2 keeps its five boxes at indices 4 to 8, with the angle at 7 between the bend radius and
// the pieces. Type 1 has no angle box, and the hand-over test below expects HALF_PI for it.
const std::map<int, std::string> kType2 = {{4, "200"}, {5, "120"}, {6, "300"}, {7, "60"}, {8, "5"}};

}  // namespace

// Each row gives a name, the type (0 or 1), the boxes changed from the baseline, the expected
// message and the box left focused. Going by the row names, the optional trailing numbers are the
// thickness, the in/out position and the decimals. Worked cases: a base of 3 has radius 1.5, under
// 4 / 2 = 2. A base of 200 makes R1 = 100, and inside with thickness 4 the limit becomes 100 + 2 =
// 102. A base of 200.126 is quoted as 200.13 at 2 decimals.
TEST(TaperedBendWindowParams, ChecksFailInTheirOrder) {
    // Nine boxes in all. Rows that spoil two boxes, such as the bend radius with the angle, or the
    // angle with the pieces, expect the earlier check's message and focus.
    ExpectFailures(
        {
            {"a new window: the base diameter first", 0, {}, kPositive, 0},
            {"the top diameter 0", 0, With(kType1, {{1, "0"}}), kPositive, 1},
            {"outside: a base radius under half the thickness", 0, With(kType1, {{0, "3"}, {1, "2"}}), kAllowance, 0,
             4, 2},
            {"outside: a top radius under half the thickness", 0, With(kType1, {{1, "3"}}), kAllowance, 1, 4, 2},
            {"top equal to the base: the base as typed", 0, With(kType1, {{1, "200"}}), kLess + "200", 1},
            {"top above the base, decimals 2", 0, With(kType1, {{0, "200.126"}, {1, "300"}}), kLess + "200.13", 1, 0,
             0, 2},
            {"bend radius below R1", 0, With(kType1, {{2, "99.9"}}), kNotLess + "100", 2},
            {"inside: the limit is the compensated R1", 0, With(kType1, {{2, "101"}}), kNotLess + "102", 2, 4, 1},
            {"3.5 pieces", 0, With(kType1, {{3, "3.5"}}), kInteger, 3},
            {"one piece", 0, With(kType1, {{3, "1"}}), kNotLess + "2", 3},
            {"Type 2: the top diameter 0", 1, With(kType2, {{5, "-5"}}), kPositive, 5},
            {"Type 2: top equal to base", 1, With(kType2, {{5, "200"}}), kLess + "200", 5},
            {"Type 2: bend radius before the angle", 1, With(kType2, {{6, "50"}, {7, "0"}}), kNotLess + "100", 6},
            {"Type 2: angle 0", 1, With(kType2, {{7, "0"}}), kGt + "0", 7},
            {"Type 2: angle before the pieces", 1, With(kType2, {{7, "-1"}, {8, "1"}}), kGt + "0", 7},
            {"Type 2: 3.5 pieces", 1, With(kType2, {{8, "3.5"}}), kInteger, 8},
            {"Type 2: one piece", 1, With(kType2, {{8, "1"}}), kNotLess + "2", 8},
        },
        9, ReadTaperedBendParameters);
}

// The radii handed over are the typed diameters halved, then shifted by half the thickness. Inside
// with thickness 4: 100 + 2 = 102 and 60 + 2 = 62. Outside with thickness 2: 99 and 59. With
// thickness 0 there is no shift. The number of pieces is handed over as typed.
TEST(TaperedBendWindowParams, HandOverAndDescription) {
    // One row per successful reading, with the members and description lines it must produce.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        // Expected radii after the thickness allowance, not the typed diameters.
        double bigRad, smallRad;
        std::int16_t pieces;
        double angle;
        std::vector<std::string> lines;
    } cases[] = {
        {"Type 1: 90 degrees, the number of pieces itself", 0, kType1, 0, 0, 100, 60, 5, HALF_PI,
         {"Base diameter = 200", "Top diameter = 120", "Bend radius = 300", "Bend angle = 90",
          "Number of segments = 5", "Thickness = 0"}},
        {"Type 1: two pieces, inside, texts as typed", 0, With(kType1, {{0, "200.0"}, {3, "2"}}), 4, 1, 102, 62, 2,
         HALF_PI,
         {"Base diameter = 200.0", "Top diameter = 120", "Bend radius = 300", "Bend angle = 90",
          "Number of segments = 2", "Thickness = 4"}},
        {"Type 2: 400 degrees pass, outside", 1, With(kType2, {{7, "400"}}), 2, 2, 99, 59, 5, 400 * PI / 180,
         {"Base diameter = 200", "Top diameter = 120", "Bend radius = 300", "Bend angle = 400",
          "Number of segments = 5", "Thickness = 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(9);
        b.Set(c.entries);
        // The settings are set before reading, because the allowance, the kerf spacing and the
        // pattern word all come from them.
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        b.settings.KerfSpacing = 2.5;
        // Type 2 rows read a half pattern, so the last line below expects "Half" for them and
        // "Full" for Type 1.
        b.settings.HalfPattern = c.dtype == 1;
        // Scripts the message boxes so a failing check cannot block, and records anything shown.
        ScopedScriptedMessages script;
        const auto r = ReadTaperedBendParameters(b.Input(c.dtype, "Tapered Bend"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        // A successful reading must show no message at all.
        EXPECT_TRUE(script->shown.empty());
        const TaperedBendMembers& m = r->members;
        EXPECT_EQ(m.Dtype, c.dtype);
        EXPECT_EQ(m.BigRad, c.bigRad);
        EXPECT_EQ(m.SmallRad, c.smallRad);
        EXPECT_EQ(m.BendSegments, c.pieces);
        EXPECT_DOUBLE_EQ(m.BendAngle, c.angle);
        // Every row types a bend radius of 300, and the join angle always comes through as 0.
        EXPECT_EQ(m.BendRadius, 300);
        EXPECT_EQ(m.JoinAngle, 0);
        EXPECT_EQ(m.KerfSpacing, 2.5);
        // The reader adds one title line after the listed description lines.
        ASSERT_EQ(r->lines.size(), c.lines.size() + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r->lines[i], c.lines[i]);
        const std::string last = std::string("Tapered Bend  ") + (c.dtype == 1 ? "Half" : "Full") + " pattern  ";
        EXPECT_EQ(r->lines.back().substr(0, last.size()), last);
        // The title line ends with a 10-character date after the fixed prefix, so only its prefix
        // and length are compared.
        EXPECT_EQ(r->lines.back().size(), last.size() + 10);  // and the date

        // Applying the members to a fresh item must carry the pieces, the small radius and the
        // kerf spacing across.
        CSegBendTapered item;
        ApplyTaperedBend(m, item);
        EXPECT_EQ(item.BendSegments, c.pieces);
        EXPECT_EQ(item.SmallRad, c.smallRad);
        EXPECT_EQ(item.KerfSpacing, 2.5);
    }
}

// A number of pieces past the 16-bit count is refused with the range, after the other
// checks of the number of pieces; the boxes before it are checked first.
TEST(TaperedBendWindowParams, PiecesPastTheIntegerRangeAreRefusedWithTheRange) {
    // The pieces box is 3 for Type 1 and 8 for Type 2.
    for (std::int16_t dtype : {0, 1}) {
        const int pieces = dtype == 0 ? 3 : 8;
        // 32768 is the first value past the int16 maximum of 32767.
        for (const char* text : {"32768", "40000", "1000000"}) {
            SCOPED_TRACE(text);
            Boxes b(9);
            b.Set(With(dtype == 0 ? kType1 : kType2, {{pieces, text}}));
            ScopedScriptedMessages script;
            EXPECT_FALSE(ReadTaperedBendParameters(b.Input(dtype, "Tapered Bend")).has_value());
            EXPECT_EQ(script->Prompts(),
                      std::vector<std::string>{"The number of segments must be a whole number from 2 to 32767"});
            EXPECT_EQ(b.focus, pieces);
            // The bend radius, and the diameters before it, are checked first.
            b.Set({{dtype == 0 ? 2 : 6, "1"}});
            script->Clear();
            EXPECT_FALSE(ReadTaperedBendParameters(b.Input(dtype, "Tapered Bend")).has_value());
            EXPECT_EQ(script->Prompts(), std::vector<std::string>{kNotLess + "100"});
            // A top diameter of 0 is checked before the bend radius that is still "1", so its
            // message wins.
            b.Set({{dtype == 0 ? 1 : 5, "0"}});
            script->Clear();
            EXPECT_FALSE(ReadTaperedBendParameters(b.Input(dtype, "Tapered Bend")).has_value());
            EXPECT_EQ(script->Last(), kPositive);
        }
        // 32767 itself is accepted and stored unchanged.
        Boxes b(9);
        b.Set(With(dtype == 0 ? kType1 : kType2, {{pieces, "32767"}}));
        ScopedScriptedMessages script;
        const auto r = ReadTaperedBendParameters(b.Input(dtype, "Tapered Bend"));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->members.BendSegments, 32767);
    }
}

}  // namespace tapered_bend_params_test
