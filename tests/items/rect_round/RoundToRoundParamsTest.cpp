// Reading the boxes of the round-to-round and offset cylinder windows: each check at and
// around its limit and in its order, the allowance for thickness in every position, the
// values handed to CRoundToRound and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/rect_round/RoundToRoundParams.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace round_to_round_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// kGt + "0" spells the same text as kPositive. The round window's rows use kPositive and the
// cylinder rows use kGt + "0", so both expect the identical prompt.
const std::string kPositive = "This dimension must be greater than 0";
const std::string kGt = "This dimension must be greater than ";
const std::string kLess = "This dimension must be less than ";
const std::string kNotBelow = "This dimension must be equal to or greater than ";
const std::string kNotAbove = "This dimension must be equal to or less than ";
const std::string kAllowance = "This dimension must be increased to allow for material thickness";

// The round window's boxes, as the cases and description lines use them: 0 to 3 for Type 1 (base
// diameter, top diameter, height, angle); 4 to 8 for Type 2, with offset at 7 and angle at 8; and
// 9 to 12 for Type 3, with offset at 12.
constexpr int kRoundBoxes = 13;
// For Type 1, boxes 0 to 2 hold diameter, height and offset. For Type 2, boxes 3 to 5 hold
// diameter, angle and length.
constexpr int kCylinderBoxes = 6;

// As the case names show, position 0 is mean, 1 is inside and 2 is outside. A thickness of 0
// leaves every diameter check to the positive and limit rules alone.
struct PassCase {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    double thickness = 0;
    std::int16_t position = 0;
};

// Reads a case that must pass, with no message.
template <class Read>
RoundToRoundReading Pass(const PassCase& c, int boxCount, Read read, const std::string& category) {
    // A fresh Boxes per case, so entries and settings from one case never leak into the next.
    Boxes b(boxCount);
    b.Set(c.entries);
    b.settings.Thickness = c.thickness;
    b.settings.InOutMean = c.position;
    // Any prompt the reading raises is captured here instead of shown, so it can be asserted to be
    // absent.
    ScopedScriptedMessages script;
    const auto r = read(b.Input(c.dtype, category));
    EXPECT_TRUE(script->shown.empty()) << script->Last();
    // A focus of -1 means the reading sent the cursor to no box, which holds only when every check
    // passed.
    EXPECT_EQ(b.focus, -1);
    // On refusal a default reading is returned, so the caller's later expectations still run and
    // report against empty members.
    if (!r) {
        ADD_FAILURE() << "refused";
        return {};
    }
    return *r;
}

// The last line with its date masked.
std::string MaskDate(const std::string& line) {
    // The tail must look like two digits, slash, two digits, slash, four digits: for a
    // 10-character tail the slashes sit at n-8 and n-5. Anything shorter or differently shaped is
    // returned unchanged, so the line comparison fails visibly.
    const size_t n = line.size();
    if (n < 10 || line[n - 5] != '/' || line[n - 8] != '/') return line;
    return line.substr(0, n - 10) + "<date>";
}

}  // namespace

// ---- Round to Round ----------------------------------------------------------------------------

TEST(RoundToRoundWindowParams, ChecksFailInTheirOrderAtTheirLimits) {
    // A valid Type 1 entry set. Each failing row overrides one box of it so that only one check
    // can trip.
    const std::map<int, std::string> type1 = {{0, "100"}, {1, "50"}, {2, "80"}};
    // `m` is taken by value, so type1 itself is never altered by an override.
    auto with = [](std::map<int, std::string> m, std::map<int, std::string> more) {
        for (auto& [k, v] : more) m[k] = v;
        return m;
    };
    // Each row holds a name, a type, the entries, the expected prompt and the box expected to take
    // focus, followed by thickness and position. Order is fixed by pairs. In one pair, a diameter
    // of -4 at thickness 10 reports the positive rule, not the allowance. In another, an angle of
    // 95 at thickness 500 reports the angle limit, even though a radius of 50 is under the mean
    // T/2 = 250. In the outside case, diameter 3.9 gives radius 1.95 - 1 = 0.95, which is under
    // T/2 = 1.
    ExpectFailures(
        {
            {"a new window", 0, {}, kPositive, 0},
            {"top diameter 0", 0, {{0, "100"}, {2, "80"}}, kPositive, 1},
            {"height -1", 0, {{0, "100"}, {1, "50"}, {2, "-1"}}, kPositive, 2},
            {"negative diameter before the allowance", 0, {{0, "-4"}, {1, "50"}, {2, "80"}}, kPositive, 0, 10, 0},
            {"angle -90.5", 0, with(type1, {{3, "-90.5"}}), kNotBelow + "-90", 3},
            {"angle 90.5", 0, with(type1, {{3, "90.5"}}), kNotAbove + "90", 3},
            {"the angle before the allowance", 0, with(type1, {{3, "95"}}), kNotAbove + "90", 3, 500, 0},
            {"outside: base radius 0.95 under T/2 = 1", 0, with(type1, {{0, "3.9"}}), kAllowance, 0, 2, 2},
            {"outside: top radius 0.95 under T/2 = 1", 0, with(type1, {{1, "3.9"}}), kAllowance, 1, 2, 2},
            {"mean: diameter 1.9 under T = 2", 0, with(type1, {{0, "1.9"}}), kAllowance, 0, 2, 0},
            {"Type 2: zero height", 1, {{4, "100"}, {5, "50"}}, kPositive, 6},
            {"Type 2: angle -91", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {8, "-91"}}, kNotBelow + "-90", 8},
            {"Type 2: angle 90.01", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {8, "90.01"}}, kNotAbove + "90", 8, 0, 0,
             2},
            {"Type 2: top allowance", 1, {{4, "100"}, {5, "3.9"}, {6, "80"}}, kAllowance, 5, 2, 2},
            {"Type 3: zero top", 2, {{9, "100"}, {11, "80"}}, kPositive, 10},
            {"Type 3: base allowance first", 2, {{9, "3"}, {10, "3"}, {11, "80"}}, kAllowance, 9, 4, 2},
        },
        kRoundBoxes, ReadRoundToRoundParameters);
}

// The angle limits are inclusive: exactly -90 and 90 pass where -90.5 and 90.5 fail. At the
// allowance limit, outside diameter 4 gives radius 2 - 1 = 1 = T/2.
TEST(RoundToRoundWindowParams, LimitsAndAllowanceThatPass) {
    const PassCase cases[] = {
        {"angle -90", 0, {{0, "100"}, {1, "50"}, {2, "80"}, {3, "-90"}}},
        {"angle 90", 0, {{0, "100"}, {1, "50"}, {2, "80"}, {3, "90"}}},
        {"Type 2 angle 90", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {8, "90"}}},
        {"outside: diameter 4 gives radius T/2", 0, {{0, "4"}, {1, "4"}, {2, "80"}}, 2, 2},
        {"mean: diameter 2 gives radius T/2", 0, {{0, "2"}, {1, "2"}, {2, "80"}}, 2, 0},
        {"inside never fails", 2, {{9, "1"}, {10, "1"}, {11, "80"}}, 100, 1},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pass(c, kRoundBoxes, ReadRoundToRoundParameters, "Round to Round");
    }
}

// Radii are half the typed diameters. Outside subtracts T/2 and inside adds it, so 100 at T = 2
// gives 49 or 51. The typed angle reaches TopTiltY negated (30 gives -30°, -20 gives +20°), while
// Type 3 always gets -π/2.
TEST(RoundToRoundWindowParams, HandOverOfEveryType) {
    struct Case {
        PassCase in;
        double baseRad, topRad, height, offset, tilt;
    };
    // (each reading made by a function: GCC 12 at -O2 wrongly sees the maps of a braced
    // array of such cases as used before they are set)
    const auto in = [](const char* name, std::int16_t dtype, std::map<int, std::string> entries,
                       double thickness = 0, std::int16_t position = 0) {
        return PassCase{name, dtype, std::move(entries), thickness, position};
    };
    const Case cases[] = {
        // the offset boxes of the other types are not read by Type 1
        {in("Type 1: angle 30 negated, no offset", 0,
            {{0, "100"}, {1, "50"}, {2, "80"}, {3, "30"}, {7, "40"}, {12, "60"}}),
         50, 25, 80, 0, -DegToRad(30)},
        {in("Type 2: offset -50, angle -20", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {7, "-50"}, {8, "-20"}}),
         50, 25, 80, -50, DegToRad(20)},
        {in("Type 2: offset 35", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {7, "35"}}), 50, 25, 80, 35, 0},
        {in("Type 3: the top upright whatever the angle boxes hold", 2,
            {{9, "100"}, {10, "50"}, {11, "80"}, {12, "70"}, {3, "45"}, {8, "45"}}),
         50, 25, 80, 70, -1.570796326794895},
        {in("inside, thickness 2", 2, {{9, "100"}, {10, "50"}, {11, "80"}, {12, "-70"}}, 2, 1), 51, 26, 80, -70,
         -1.570796326794895},
        {in("outside, thickness 2", 0, {{0, "100"}, {1, "50"}, {2, "80"}}, 2, 2), 49, 24, 80, 0, -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.name);
        const RoundToRoundReading r = Pass(c.in, kRoundBoxes, ReadRoundToRoundParameters, "Round to Round");
        CRoundToRound item;
        // Preset to 9 so the expectations prove ApplyRoundToRound writes offset and tilt even when
        // the read value is 0 (Type 1 offset, Type 2 without angle).
        item.TopOffsetX = 9;
        item.TopTiltY = 9;
        ApplyRoundToRound(r.members, item);
        EXPECT_EQ(item.Dtype, c.in.dtype);
        EXPECT_DOUBLE_EQ(item.BaseRad, c.baseRad);
        EXPECT_DOUBLE_EQ(item.TopRad, c.topRad);
        EXPECT_EQ(item.Height, c.height);
        EXPECT_EQ(item.TopOffsetX, c.offset);
        EXPECT_EQ(item.TopTiltY, c.tilt);
        // never set by this window
        EXPECT_EQ(item.TopOffsetY, 0);
        EXPECT_EQ(item.TopTiltX, 0);
        EXPECT_EQ(item.BaseTiltX, 0);
        EXPECT_EQ(item.BaseTiltY, 0);
    }
}

// Lines echo the typed text as entered ("-12.50", "30.0"). Type 2 adds an Offset X line before its
// angle line, and Type 3 has no angle line. The last line is the category, two spaces, Full or
// Half pattern, two spaces and the date.
TEST(RoundToRoundWindowParams, DescriptionLines) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        bool half;
        std::vector<std::string> lines;
    } cases[] = {
        {"Type 1", 0, {{0, "100"}, {1, "50"}, {2, "80"}, {3, "-12.50"}}, false,
         {"Base diameter = 100", "Top diameter = 50", "Cutting plane height = 80", "Cutting plane angle 1 = -12.50",
          "Thickness = 1.5", "Round to Round  Full pattern  <date>"}},
        {"Type 2", 1, {{4, "100"}, {5, "50"}, {6, "80"}, {7, "-50"}, {8, "30.0"}}, true,
         {"Base diameter = 100", "Top diameter = 50", "Cutting plane height = 80", "Offset X = -50",
          "Cutting plane angle 1 = 30.0", "Thickness = 1.5", "Round to Round  Half pattern  <date>"}},
        {"Type 3: no angle line", 2, {{9, "100"}, {10, "50"}, {11, "80"}, {12, "70"}}, false,
         {"Base diameter = 100", "Top diameter = 50", "Cutting plane height = 80", "Offset X = 70",
          "Thickness = 1.5", "Round to Round  Full pattern  <date>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kRoundBoxes);
        b.Set(c.entries);
        b.settings.Thickness = 1.5;
        b.settings.HalfPattern = c.half;
        const auto r = ReadRoundToRoundParameters(b.Input(c.dtype, "Round to Round"));
        ASSERT_TRUE(r.has_value());
        std::vector<std::string> lines = r->lines;
        // Only the final line carries the date, so masking it alone makes the comparison
        // independent of the day the test runs.
        lines.back() = MaskDate(lines.back());
        EXPECT_EQ(lines, c.lines);
    }
}

// ---- Offset Cylinder ---------------------------------------------------------------------------

TEST(OffsetCylinderWindowParams, ChecksFailInTheirOrderAtTheirLimits) {
    // An empty diameter passes as 0, and height must be strictly above 0. The allowance is checked
    // before the height: diameter 1 at mean T = 4 gives radius 0.5, under 2, with the height still
    // empty. For Type 2 the order is allowance, then length (box 5), then angle (box 4). The angle
    // must lie strictly between 0 and 180.
    ExpectFailures(
        {
            {"a new window passes the diameter and stops at the height", 0, {}, kGt + "0", 1},
            {"negative height", 0, {{0, "100"}, {1, "-5"}}, kGt + "0", 1},
            {"outside: diameter 3.9 under T = 2", 0, {{0, "3.9"}, {1, "100"}}, kAllowance, 0, 2, 2},
            {"the allowance before the height", 0, {{0, "1"}}, kAllowance, 0, 4, 0},
            {"Type 2: the length before the angle", 1, {{3, "100"}, {4, "200"}}, kGt + "0", 5},
            {"Type 2: the allowance before the length", 1, {{3, "1"}}, kAllowance, 3, 4, 0},
            {"Type 2: angle 0", 1, {{3, "100"}, {5, "100"}}, kGt + "0", 4},
            {"Type 2: angle -10", 1, {{3, "100"}, {5, "100"}, {4, "-10"}}, kGt + "0", 4},
            {"Type 2: angle 180", 1, {{3, "100"}, {5, "100"}, {4, "180"}}, kLess + "180", 4},
            {"Type 2: angle 180.5", 1, {{3, "100"}, {5, "100"}, {4, "180.5"}}, kLess + "180", 4},
        },
        kCylinderBoxes, ReadOffsetCylinderParameters);
}

// Type 2 splits the length by the angle: offset = length·cos, height = length·sin. So 100 at 60°
// gives 50 and 86.6025, and 120° gives -50 with the same height. Type 1 rows use tolerance 0, so
// EXPECT_NEAR demands exact values there.
TEST(OffsetCylinderWindowParams, HandOverOfBothTypes) {
    const double a01 = DegToRad(0.1), a1799 = DegToRad(179.9);
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        double radius, offset, height, tolerance;
    } cases[] = {
        {"Type 1: diameter 0 without thickness", 0, {{1, "100"}}, 0, 0, 0, 0, 100, 0},
        {"Type 1: offset -30", 0, {{0, "150"}, {1, "100"}, {2, "-30"}}, 0, 0, 75, -30, 100, 0},
        {"Type 1: outside, diameter 4 at thickness 2", 0, {{0, "4"}, {1, "100"}, {2, "30"}}, 2, 2, 1, 30, 100, 0},
        {"Type 1: inside, thickness 2", 0, {{0, "100"}, {1, "100"}}, 2, 1, 51, 0, 100, 0},
        {"Type 2: length 100 at 60 degrees", 1, {{3, "150"}, {4, "60"}, {5, "100"}}, 0, 0, 75, 50, 86.6025, 1e-4},
        {"Type 2: 120 degrees leans the other way", 1, {{3, "150"}, {4, "120"}, {5, "100"}}, 0, 0, 75, -50, 86.6025,
         1e-4},
        {"Type 2: just above 0", 1, {{3, "150"}, {4, "0.1"}, {5, "100"}}, 0, 0, 75, 100 * std::cos(a01),
         100 * std::sin(a01), 1e-12},
        {"Type 2: just below 180", 1, {{3, "150"}, {4, "179.9"}, {5, "100"}}, 0, 0, 75, 100 * std::cos(a1799),
         100 * std::sin(a1799), 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PassCase in{c.name, c.dtype, c.entries, c.thickness, c.position};
        const RoundToRoundReading r = Pass(in, kCylinderBoxes, ReadOffsetCylinderParameters, "Offset Cylinder");
        CRoundToRound item;
        // Preset to a nonzero value so that its survival shows the cylinder reading does not
        // overwrite TopTiltY, not merely that it writes 0.
        item.TopTiltY = 0.25;
        ApplyRoundToRound(r.members, item);
        EXPECT_EQ(item.Dtype, c.dtype);
        EXPECT_DOUBLE_EQ(item.BaseRad, c.radius);
        EXPECT_EQ(item.TopRad, item.BaseRad);
        EXPECT_NEAR(item.TopOffsetX, c.offset, c.tolerance);
        EXPECT_NEAR(item.Height, c.height, c.tolerance);
        EXPECT_EQ(item.TopTiltY, 0.25);  // the offset cylinder never turns its top
    }
}

// At 90 degrees the cosine of the converted angle is not exactly 0: the top keeps a tiny
// offset, as the typed angle gives it.
TEST(OffsetCylinderWindowParams, NinetyDegreesLeavesATinyOffset) {
    Boxes b(kCylinderBoxes);
    b.Set({{3, "150"}, {4, "90"}, {5, "100"}});
    const auto r = ReadOffsetCylinderParameters(b.Input(1, "Offset Cylinder"));
    ASSERT_TRUE(r.has_value());
    EXPECT_NE(r->members.TopOffsetX, 0);
    EXPECT_LT(std::fabs(r->members.TopOffsetX), 1e-12);
    // Exact equality with this expression requires the reading to compute the offset as cos of the
    // converted angle times the length.
    EXPECT_EQ(r->members.TopOffsetX, std::cos(DegToRad(90)) * 100);
    EXPECT_EQ(r->members.Height, 100);
}

TEST(OffsetCylinderWindowParams, DescriptionLinesLengthBeforeAngle) {
    Boxes b(kCylinderBoxes);
    // Both types' boxes are filled at once. Each type must read only its own group, so Type 1
    // ignores the 200 in box 3 and Type 2 ignores the 150 in box 0.
    b.Set({{0, "150"}, {1, "100"}, {2, "-30"}, {3, "200"}, {4, "60.0"}, {5, "100"}});
    b.settings.Thickness = 0.8;
    for (std::int16_t type : {0, 1}) {
        SCOPED_TRACE(type);
        const auto r = ReadOffsetCylinderParameters(b.Input(type, "Offset Cylinder"));
        ASSERT_TRUE(r.has_value());
        std::vector<std::string> lines = r->lines;
        lines.back() = MaskDate(lines.back());
        // Type 2 lists Length before Angle although the angle box comes first. The angle keeps its
        // typed "60.0". HalfPattern is left unset, so both types give Full pattern.
        const std::vector<std::string> expected =
            type == 0 ? std::vector<std::string>{"Base diameter = 150", "Cutting plane height = 100", "Offset = -30",
                                                 "Thickness = 0.8", "Offset Cylinder  Full pattern  <date>"}
                      : std::vector<std::string>{"Base diameter = 200", "Length = 100", "Angle = 60.0",
                                                 "Thickness = 0.8", "Offset Cylinder  Full pattern  <date>"};
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace round_to_round_params_test
