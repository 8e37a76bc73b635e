// Reading the boxes of the pyramid and prism windows: the checks in order at and
// around their limits, the side count, the values handed to the items, the seam rule
// and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <cctype>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/rect_round/PolygonItemParams.h"
#include "items/rect_round/PrismParams.h"
#include "items/rect_round/PyramidParams.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"

namespace pyramid_prism_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The tolerance for radii, heights and angles in radians, where the expected values are computed
// rather than typed.
constexpr double kEps = 1e-9;
// Each expected message is one of these prefixes followed by the limit as text, for example kLess
// + "26.6".
const std::string kGt = "This dimension must be greater than ";
const std::string kLess = "This dimension must be less than ";
const std::string kAtLeast = "This dimension must be equal to or greater than ";
const std::string kWhole = "This dimension must be an integer (whole number)";
const std::string kAllowance = "This dimension must be increased to allow for material thickness";
// 32766 is the top, so that N + 1 corners still fit in a signed 16-bit count.
const std::string kSidesRange = "The number of sides must be a whole number from 3 to 32766";

// These wrap the readers in the one-argument form that ExpectFailures calls, throwing away the
// side count they also write.
auto ReadPyramid = [](const ParameterInput& in) {
    std::int16_t sides = 0;
    return ReadPyramidParameters(in, sides);
};
auto ReadPrism = [](const ParameterInput& in) {
    std::int16_t sides = 0;
    return ReadPrismParameters(in, sides);
};

// A date dd/mm/yyyy at the end of the line, masked.
std::string Masked(const std::string& line) {
    // A line is masked only if its last 10 characters are digits with slashes at n - 8 and n - 5.
    // A shorter line, or one with any other ending, is returned unchanged.
    const size_t n = line.size();
    if (n < 10) return line;
    for (size_t i = n - 10; i < n; ++i) {
        const bool slash = i == n - 8 || i == n - 5;
        // The cast to unsigned char keeps std::isdigit defined for characters with the high bit
        // set.
        if (slash ? line[i] != '/' : !std::isdigit(static_cast<unsigned char>(line[i]))) return line;
    }
    return line.substr(0, n - 10) + "<date>";
}

}  // namespace

TEST(PyramidWindowParams, ChecksFailInOrderAtTheirLimits) {
    // Each case gives a name, the type, the box texts, the expected message and the index of the
    // box the failure is reported on. The number 16 is how many boxes the window has.
    ExpectFailures(
        {
            {"a new window", 0, {}, kGt + "0", 0},
            {"two sides", 0, {{0, "100"}, {1, "100"}, {2, "2"}}, kAtLeast + "3", 2},
            {"4.5 sides", 0, {{0, "100"}, {1, "100"}, {2, "4.5"}}, kWhole, 2},
            // the item counts its N + 1 corners in 16 bits
            {"32767 sides", 0, {{0, "100"}, {1, "100"}, {2, "32767"}}, kSidesRange, 2},
            {"sides past 16 bits", 1, {{3, "100"}, {4, "100"}, {5, "50"}, {6, "100000"}}, kSidesRange, 6},
            {"a fraction past 16 bits is no whole number", 3, {{12, "100"}, {13, "50"}, {14, "40"}, {15, "40000.5"}},
             kWhole, 15},
            {"sides far below", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {11, "-1000000"}}, kAtLeast + "3", 11},
            {"apex height 0", 0, {{0, "100"}, {2, "2"}}, kGt + "0", 1},
            {"cut at the apex", 1, {{3, "100"}, {4, "100"}, {5, "100"}, {6, "4"}}, kLess + "100", 5},
            {"cut height before sides", 1, {{3, "100"}, {4, "100"}, {6, "2"}}, kGt + "0", 5},
            {"angle at +M", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "30"}, {11, "6"}}, kLess + "26.6", 10},
            {"angle at -M", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "-30"}, {11, "6"}}, kGt + "-26.6", 10},
            {"sides before the angle", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "30"}, {11, "2"}}, kAtLeast + "3",
             11},
            {"top as wide as the base", 3, {{12, "100"}, {13, "100"}, {14, "40"}, {15, "4"}}, kLess + "100", 13},
            {"frustum sides", 3, {{12, "100"}, {13, "50"}, {14, "40"}, {15, "3.5"}}, kWhole, 15},
        },
        16, ReadPyramid);
}

TEST(PyramidWindowParams, HandOverOfEveryType) {
    const double d = std::acos(-1.0) / 180;
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        PyramidMembers expected;
    } cases[] = {
        {"whole: cut at the apex", 0, {{0, "200"}, {1, "150"}, {2, "3"}}, {0, 100, 150, 150, 0, 3}},
        {"horizontal cut", 1, {{3, "100"}, {4, "100"}, {5, "99.9"}, {6, "8"}}, {1, 50, 100, 99.9, 0, 8}},
        {"inclined cut, angle as typed", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "26.5"}, {11, "6"}},
         {2, 50, 100, 25, 26.5 * d, 6}},
        {"inclined cut below", 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "-26.5"}, {11, "6"}},
         {2, 50, 100, 25, -26.5 * d, 6}},
        {"frustum: apex from the two diameters", 3, {{12, "100"}, {13, "50"}, {14, "40"}, {15, "4"}},
         {3, 50, 80, 40, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(16);
        b.Set(c.entries);
        b.settings.Thickness = 3;  // the pyramid takes no allowance
        b.settings.InOutMean = 1;
        ScopedScriptedMessages script;
        std::int16_t sides = 0;
        const auto r = ReadPyramidParameters(b.Input(c.dtype, "Pyramid"), sides);
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_EQ(sides, c.expected.NoOfSides);
        CPyramid item;
        // The reader only validates and describes. ApplyPyramid is the step that writes the
        // members into the item.
        ApplyPyramid(r->members, item, true, b.settings);
        EXPECT_EQ(item.Dtype, c.expected.Dtype);
        EXPECT_NEAR(item.BaseRad, c.expected.BaseRad, kEps);
        EXPECT_NEAR(item.ApexHeight, c.expected.ApexHeight, kEps);
        EXPECT_NEAR(item.CPHeight, c.expected.CPHeight, kEps);
        EXPECT_NEAR(item.CPAngle, c.expected.CPAngle, kEps);
        EXPECT_EQ(item.NoOfSides, c.expected.NoOfSides);
    }
}

// The side count reaches the window before any check (half to even), also when a check
// then refuses; a count beyond 16 bits leaves the window's count as it was and is refused
// with the range.
TEST(PolygonWindowParams, SideCountIsTakenBeforeTheChecks) {
    struct Case {
        const char* text;
        std::int16_t sides;
    } cases[] = {{"4.5", 4}, {"5.5", 6}, {"2", 2}, {"06", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (bool prism : {false, true}) {
            Boxes b(17);
            // The side count is box 15 for the pyramid's type 3 and box 16 for the prism's.
            b.Set({{prism ? 16 : 15, c.text}});
            ScopedScriptedMessages script;
            std::int16_t sides = 0;
            // a frustum without dimensions, and a ridge prism: both refuse
            const bool read = prism ? ReadPrismParameters(b.Input(3, "Prism"), sides).has_value()
                                    : ReadPyramidParameters(b.Input(3, "Pyramid"), sides).has_value();
            EXPECT_FALSE(read);
            EXPECT_EQ(sides, c.sides);
        }
    }
    for (bool prism : {false, true}) {
        Boxes b(17);
        // 40000 is past 32767, so the preset 9 must survive and only the range message is shown.
        b.Set({{0, "100"}, {1, "100"}, {2, "40000"}});
        std::int16_t sides = 9;
        ScopedScriptedMessages script;
        const bool read = prism ? ReadPrismParameters(b.Input(0, "Prism"), sides).has_value()
                                : ReadPyramidParameters(b.Input(0, "Pyramid"), sides).has_value();
        EXPECT_FALSE(read);
        EXPECT_EQ(sides, 9);
        EXPECT_EQ(script->Prompts(), std::vector<std::string>{kSidesRange});
    }
}

TEST(PolygonWindowParams, DescriptionLinesQuoteTheBoxes) {
    struct Case {
        bool prism;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        std::vector<std::string> lines;
    } cases[] = {
        {false, 0, {{0, "200.0"}, {1, "150"}, {2, "06"}},
         {"Base diameter = 200.0", "Apex height = 150", "Number of sides = 06"}},
        {false, 1, {{3, "100"}, {4, "100"}, {5, "50"}, {6, "4"}},
         {"Base diameter = 100", "Apex height = 100", "Cutting plane height = 50", "Number of sides = 4"}},
        {false, 2, {{7, "100"}, {8, "100"}, {9, "25"}, {10, "-10"}, {11, "6"}},
         {"Base diameter = 100", "Apex height = 100", "Cutting plane height = 25", "Cutting plane angle = -10",
          "Number of sides = 6"}},
        {false, 3, {{12, "100"}, {13, "50"}, {14, "40"}, {15, "4"}},
         {"Base diameter = 100", "Top diameter = 50", "Cutting plane height = 40", "Number of sides = 4"}},
        {true, 0, {{0, "100"}, {1, "200"}, {2, "06"}},
         {"Base diameter = 100", "Cutting plane height = 200", "Number of sides = 06"}},
        {true, 1, {{3, "100"}, {4, "50"}, {5, "10"}, {6, "4"}},
         {"Base diameter = 100", "Cutting plane height = 50", "Cutting plane angle = 10", "Number of sides = 4"}},
        {true, 2, {{7, "100"}, {8, "100"}, {9, "30"}, {10, "20"}, {11, "5"}},
         {"Base diameter = 100", "Cutting plane height = 100", "Cutting plane angle 1 = 30",
          "Cutting plane angle 2 = 20", "Number of sides = 5"}},
        {true, 3, {{12, "100"}, {13, "50"}, {14, "20"}, {15, "30"}, {16, "6"}},
         {"Base diameter = 100", "Cutting plane height = 50", "Cutting plane angle 1 = 20",
          "Cutting plane angle 2 = 30", "Number of sides = 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prism ? "prism " : "pyramid ") + std::to_string(c.dtype));
        Boxes b(17);
        b.Set(c.entries);
        b.settings.HalfPattern = true;  // still "Full pattern"
        ScopedScriptedMessages script;
        std::int16_t sides = 0;
        const std::string name = c.prism ? "Prism" : "Pyramid";
        DescriptionLines lines;
        if (c.prism) {
            auto r = ReadPrismParameters(b.Input(c.dtype, name), sides);
            ASSERT_TRUE(r.has_value()) << script->Last();
            lines = r->lines;
        } else {
            auto r = ReadPyramidParameters(b.Input(c.dtype, name), sides);
            ASSERT_TRUE(r.has_value()) << script->Last();
            lines = r->lines;
        }
        // The description quotes the boxes' text as typed ("200.0", "06"), then adds a thickness
        // line and the item name with "Full pattern" and a date.
        std::vector<std::string> expected = c.lines;
        expected.push_back("Thickness = 0");
        expected.push_back(name + "  Full pattern  <date>");
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Masked(lines[i]), expected[i]) << i;
    }
}

TEST(PrismWindowParams, ChecksFailInOrderAtTheirLimits) {
    ExpectFailures(
        {
            {"a new window", 0, {}, kAtLeast + "3", 2},
            {"4.5 sides", 0, {{2, "4.5"}}, kWhole, 2},
            {"32767 sides", 0, {{0, "100"}, {1, "100"}, {2, "32767"}}, kSidesRange, 2},
            {"sides past 16 bits, before the other boxes", 3, {{16, "1000000"}}, kSidesRange, 16},
            {"mean: allowance 1.1547 above the radius", 0, {{0, "2"}, {1, "10"}, {2, "6"}}, kAllowance, 0, 2, 0},
            {"outside: allowance above the radius", 0, {{0, "4.6"}, {1, "10"}, {2, "6"}}, kAllowance, 0, 2, 2},
            {"negative diameter", 0, {{0, "-1"}, {1, "10"}, {2, "6"}}, kAllowance, 0},
            {"height 0", 0, {{0, "100"}, {2, "6"}}, kGt + "0", 1},
            // M is 45.00000000000004 with the program's value of pi: 45 itself passes
            {"top angle past +M", 1, {{3, "100"}, {4, "50"}, {5, "45.001"}, {6, "4"}}, kLess + "45", 5},
            {"top angle past -M", 1, {{3, "100"}, {4, "50"}, {5, "-45.001"}, {6, "4"}}, kGt + "-45", 5},
            {"bottom angle at +M2", 2, {{7, "100"}, {8, "100"}, {9, "30"}, {10, "55"}, {11, "4"}}, kLess + "54.9", 10},
            {"bottom angle at -M2", 2, {{7, "100"}, {8, "100"}, {9, "30"}, {10, "-55"}, {11, "4"}}, kGt + "-54.9",
             10},
            {"top angle at M", 2, {{7, "100"}, {8, "100"}, {9, "63.5"}, {11, "4"}}, kLess + "63.4", 9},
            // the top falls towards -x: the bottom may not rise above it at x = -R
            {"planes crossing at -R", 2, {{7, "100"}, {8, "100"}, {9, "-60"}, {10, "-16"}, {11, "4"}}, kGt + "-15",
             10},
            {"ridge right half past M", 3, {{12, "100"}, {13, "50"}, {14, "45.001"}, {16, "4"}}, kLess + "45", 14},
            {"ridge right half at -90", 3, {{12, "100"}, {13, "50"}, {14, "-90"}, {16, "4"}}, kGt + "-90", 14},
            {"ridge left half past M", 3, {{12, "100"}, {13, "50"}, {15, "45.001"}, {16, "4"}}, kLess + "45", 15},
            {"ridge left half at -90", 3, {{12, "100"}, {13, "50"}, {15, "-90"}, {16, "4"}}, kGt + "-90", 15},
        },
        17, ReadPrism);
}

TEST(PrismWindowParams, HandOverOfEveryType) {
    const double d = std::acos(-1.0) / 180;
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        PrismMembers expected;
    } cases[] = {
        {"mean, radius 1.2", 0, {{0, "2.4"}, {1, "10"}, {2, "6"}}, 2, 0, {0, 1.2, 10, 0, 0, 0, 0, 6}},
        {"inside adds the allowance", 0, {{0, "2.4"}, {1, "10"}, {2, "6"}}, 2, 1,
         {0, 1.2 + 1.1547005383792515, 10, 0, 0, 0, 0, 6}},
        {"inside, diameter 0", 0, {{0, "0"}, {1, "10"}, {2, "6"}}, 2, 1, {0, 1.1547005383792515, 10, 0, 0, 0, 0, 6}},
        {"no thickness, diameter 0", 0, {{0, "0"}, {1, "10"}, {2, "3"}}, 0, 0, {0, 0, 10, 0, 0, 0, 0, 3}},
        {"outside takes it off", 0, {{0, "100"}, {1, "10"}, {2, "4"}}, 2, 2,
         {0, 50 - std::sqrt(2.0), 10, 0, 0, 0, 0, 4}},
        {"top negated", 1, {{3, "100"}, {4, "50"}, {5, "44.9"}, {6, "4"}}, 0, 0, {1, 50, 50, 0, -44.9 * d, 0, 0, 4}},
        {"top below", 1, {{3, "100"}, {4, "50"}, {5, "-44.9"}, {6, "4"}}, 0, 0, {1, 50, 50, 0, 44.9 * d, 0, 0, 4}},
        {"top and bottom negated", 2, {{7, "100"}, {8, "100"}, {9, "30"}, {10, "-54.8"}, {11, "4"}}, 0, 0,
         {2, 50, 100, 0, -30 * d, 54.8 * d, 0, 4}},
        {"top falling left, bottom just clear", 2, {{7, "100"}, {8, "100"}, {9, "-60"}, {10, "-14.9"}, {11, "4"}}, 0,
         0, {2, 50, 100, 0, 60 * d, 14.9 * d, 0, 4}},
        {"ridge as typed", 3, {{12, "100"}, {13, "50"}, {14, "20"}, {15, "-89.9"}, {16, "6"}}, 0, 0,
         {3, 50, 50, 0, -89.9 * d, 0, 20 * d, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(17);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        std::int16_t sides = 0;
        const auto r = ReadPrismParameters(b.Input(c.dtype, "Prism"), sides);
        ASSERT_TRUE(r.has_value()) << script->Last();
        CPrism item;
        // These start at 9 so the checks below prove that ApplyPrism overwrites them. CPHeight2 is
        // always expected to be 0.
        item.CPHeight2 = item.CPAngle2 = item.CPAngle3 = 9;
        ApplyPrism(r->members, item, true, b.settings);
        const PrismMembers& e = c.expected;
        EXPECT_EQ(item.Dtype, e.Dtype);
        EXPECT_NEAR(item.BaseRad, e.BaseRad, kEps);
        EXPECT_NEAR(item.CPHeight1, e.CPHeight1, kEps);
        EXPECT_EQ(item.CPHeight2, 0);
        EXPECT_NEAR(item.CPAngle1, e.CPAngle1, kEps);
        EXPECT_NEAR(item.CPAngle2, e.CPAngle2, kEps);
        EXPECT_NEAR(item.CPAngle3, e.CPAngle3, kEps);
        EXPECT_EQ(item.NoOfSides, e.NoOfSides);
    }
}

// With the bottom angle the checks let through, the bottom stays below the top at both
// sides of the base circle.
TEST(PrismWindowParams, AcceptedInclinedEndsDoNotCross) {
    for (const char* top : {"-60", "-30", "0", "30", "60"}) {
        for (const char* bottom : {"-54", "-14.9", "0", "14.9", "54"}) {
            Boxes b(17);
            b.Set({{7, "100"}, {8, "100"}, {9, top}, {10, bottom}, {11, "4"}});
            ScopedScriptedMessages script;
            std::int16_t sides = 0;
            const auto r = ReadPrismParameters(b.Input(2, "Prism"), sides);
            // Pairs that the reader refuses are skipped, so only accepted angles are tested.
            if (!r) continue;
            SCOPED_TRACE(std::string(top) + " " + bottom);
            const PrismMembers& m = r->members;
            for (double x : {-m.BaseRad, m.BaseRad}) {
                // Following the item's plane signs, the top rises towards +x and the bottom falls,
                // so both ends of the diameter are compared.
                EXPECT_GT(m.CPHeight1 + x * std::tan(m.CPAngle1), m.CPHeight2 - x * std::tan(m.CPAngle2));
            }
        }
    }
}

// A radius of 0 in an inclined type ends the reading with the error, no message.
TEST(PrismWindowParams, ZeroRadiusInAnInclinedTypeRaises) {
    Boxes b(17);
    // A zero diameter is allowed in type 0 (see the hand-over cases), but in inclined type 1 it
    // throws with no message.
    b.Set({{3, "0"}, {4, "50"}, {5, "10"}, {6, "4"}});
    ScopedScriptedMessages script;
    std::int16_t sides = 0;
    EXPECT_THROW(ReadPrismParameters(b.Input(1, "Prism"), sides), TessaroError);
    EXPECT_TRUE(script->shown.empty());
}

// The seam goes back to 0 only when an item that exists gets another side count.
TEST(PolygonWindowParams, SeamResetsOnlyOnAChangedSideCount) {
    struct Case {
        const char* name;
        bool newItem;
        std::int16_t before, after;
        double seam;
    } cases[] = {
        {"a new item keeps the seam", true, 0, 6, 45},
        {"same count keeps it", false, 6, 6, 45},
        {"another count resets it", false, 6, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPatternSettings settings;
        settings.JoinAngle = 45;
        CPrism item;
        item.NoOfSides = c.before;
        item.JoinAngle = 0.7;
        // The settings hold the seam in degrees (45), while the item holds it in radians (0.7).
        // Both are zeroed together, and only for an existing item whose side count changes.
        AdoptSideCount(item, c.newItem, c.after, settings);
        EXPECT_EQ(item.NoOfSides, c.after);
        EXPECT_EQ(settings.JoinAngle, c.seam);
        EXPECT_EQ(item.JoinAngle, c.seam == 0 ? 0 : 0.7);
    }
}

}  // namespace pyramid_prism_window_params_test
