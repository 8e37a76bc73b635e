// Reading the boxes of the two breech windows: every check's message, limit and focus in
// its order, the minimum pipe length over every angle, the members handed to the items,
// the description lines and message 26.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/breeches/BreechParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// ---- Breech ----

constexpr int kBreechBoxes = 15;
// Uses default options, meaning no layout is chosen and no pattern view is asked for, so the
// layout check never fires in the failure table below.
std::optional<BreechReading> ReadBreech(const ParameterInput& in) { return ReadBreechParameters(in, {}); }

// Type 1 fills boxes 0 to 3: diameter, pipe length, angle 1 and angle 2. Two angles of 120 leave a
// closing angle of 120.
const std::map<int, std::string> kThree = {{0, "100"}, {1, "100"}, {2, "120"}, {3, "120"}};
// Type 2 uses boxes 4 to 8 and Type 3 uses boxes 9 to 14, each with one more angle than the type
// before.
const std::map<int, std::string> kFour = {{4, "100"}, {5, "100"}, {6, "90"}, {7, "90"}, {8, "90"}};
const std::map<int, std::string> kFive = {{9, "100"}, {10, "200"}, {11, "90"}, {12, "90"}, {13, "90"}, {14, "30"}};

TEST(BreechReading, ChecksFailWithTheirMessageAndFocus) {
    // Each row gives a name, the type step, the box texts, the expected message and the box that
    // must get focus. Rows about thickness add a thickness, and sometimes an in/out setting, after
    // the focus. With the defaults, the first check to fail is in the length box (1, 5 or 10), not
    // the diameter box.
    ExpectFailures(
        {
            {"defaults, Type 1", 0, {}, kGt + "0", 1},
            {"defaults, Type 2", 1, {}, kGt + "0", 5},
            {"defaults, Type 3", 2, {}, kGt + "0", 10},
            {"defaults with a thickness", 0, {}, kAllowance, 0, 2},
            {"defaults with a thickness, outside", 1, {}, kAllowance, 4, 2, 2},
            {"diameter too small for the thickness", 0, With(kThree, {{0, "3"}}), kAllowance, 0, 4, 2},
            {"angle 1 zero", 0, With(kThree, {{2, "0"}}), kGt + "0", 2},
            {"angle 1 of 360", 0, With(kThree, {{2, "360"}}), kLess + "360", 2},
            {"no closing angle left", 0, With(kThree, {{2, "200"}, {3, "160"}}), kLess + "160", 3},
            {"angle 3 of four pipes", 1, With(kFour, {{8, "180"}}), kLess + "180", 8},
            {"120/120: the mitres need R / tan 60", 0, With(kThree, {{1, "28.86"}}), kNotLess + "28.9", 1},
            {"90/90: the minimum is R", 0, With(kThree, {{2, "90"}, {3, "90"}, {1, "49.5"}}), kNotLess + "50", 1},
            {"a small fourth angle", 2, With(kFive, {{10, "186"}}), kNotLess + "186.6", 10},
            {"the closing angle counts", 0, With(kThree, {{2, "170"}, {3, "170"}, {1, "10"}}), kNotLess + "283.6",
             1},
            {"inside: the radius grows first", 0, With(kThree, {{1, "29"}}), kNotLess + "29.4", 1, 2, 1},
        },
        kBreechBoxes, ReadBreech);
}

// Checks what a passing Type 1 reading hands on: the members, the description lines, and how
// ApplyBreech copies them onto an item.
TEST(BreechReading, MembersAndLines) {
    Boxes b(kBreechBoxes);
    b.Set(kThree);
    ScopedScriptedMessages script;
    // The options {2, true} choose layout 2 and ask for the pattern view. The 2 reaches
    // Miscellaneous below.
    const auto r = ReadBreechParameters(b.Input(0, "Breech"), {2, true});
    ASSERT_TRUE(r);
    // A passing reading shows no message at all.
    EXPECT_TRUE(script->shown.empty());
    const BreechMembers& m = r->members;
    EXPECT_EQ(m.Dtype, 0);
    // The diameter 100 is halved to give 50 when there is no thickness.
    EXPECT_DOUBLE_EQ(m.BaseRad, 50);
    EXPECT_DOUBLE_EQ(m.PipeLength1, 100);
    // 120 degrees converted to radians is 2π/3 ≈ 2.0943951.
    EXPECT_NEAR(m.PipeAngle1, 2.0943951, 1e-7);
    EXPECT_NEAR(m.PipeAngle2, 2.0943951, 1e-7);
    // Only the entered angles are stored. The closing angle and the unused fourth angle stay 0
    // here.
    EXPECT_EQ(m.PipeAngle3, 0);
    EXPECT_EQ(m.PipeAngle4, 0);
    EXPECT_EQ(m.Miscellaneous, 2);
    // The lines are, in order: diameter, length, pipe count, one line per entered angle,
    // thickness, and then the category, "Full pattern" and the short date.
    const std::vector<std::string> lines = {"Pipe diameter = 100", "Pipe length = 100", "Number of pipes = 3",
                                            "Angle 1 = 120", "Angle 2 = 120", "Thickness = 0",
                                            "Breech  Full pattern  " + ShortDateText()};
    EXPECT_EQ(r->lines, lines);

    CBreech breech;
    breech.PipeAngle4 = 9;
    // ApplyBreech overwrites every angle, so the stale 9 in PipeAngle4 is cleared to 0.
    ApplyBreech(m, breech);
    EXPECT_EQ(breech.PipeAngle4, 0);
    EXPECT_EQ(breech.Miscellaneous, 2);

    // The shortest pipe the mitres allow, R / tan 60 = 28.868 (a hair less is refused above).
    b.Set({{1, "28.87"}});
    EXPECT_TRUE(ReadBreechParameters(b.Input(0, "Breech"), {2, true}));
    // If the check fails, the last message shown is printed.
    EXPECT_TRUE(script->shown.empty()) << script->Last();

    // Five pipes, inside, with kerf and template type handed on; the boxes' texts as typed.
    Boxes five(kBreechBoxes);
    // A length of 250 clears the 186.6 minimum that the five-pipe table case refuses at 186.
    // "100.0" checks that the text is kept exactly as typed.
    five.Set(With(kFive, {{9, "100.0"}, {10, "250"}}));
    five.settings.Thickness = 2;
    five.settings.InOutMean = 1;
    five.settings.KerfSpacing = 5;
    five.settings.TemplateType = 1;
    // Type step 2 selects five pipes. The options {1, false} ask for a model view, so no layout
    // check applies.
    const auto f = ReadBreechParameters(five.Input(2, "Breech"), {1, false});
    ASSERT_TRUE(f);
    // With thickness 2 on the inside, the radius is 100 / 2 + 2 / 2 = 51.
    EXPECT_DOUBLE_EQ(f->members.BaseRad, 51);
    EXPECT_DOUBLE_EQ(f->members.KerfSpacing, 5);
    EXPECT_EQ(f->members.TemplateType, 1);
    EXPECT_DOUBLE_EQ(f->members.Thickness, 2);
    // 30 degrees is π/6.
    EXPECT_NEAR(f->members.PipeAngle4, PI / 6, 1e-12);
    // The lines keep the typed text, not the parsed number.
    EXPECT_EQ(f->lines[0], "Pipe diameter = 100.0");
    EXPECT_EQ(f->lines[2], "Number of pipes = 5");
    // lines[3] to lines[6] hold angles 1 to 4, which pushes the thickness to lines[7].
    EXPECT_EQ(f->lines[6], "Angle 4 = 30");
    EXPECT_EQ(f->lines[7], "Thickness = 2");
}

TEST(BreechReading, PatternViewNeedsALayout) {
    Boxes b(kBreechBoxes);
    b.Set(kThree);
    ScopedScriptedMessages script;
    // A pattern view with layout 0 is refused with a single message that has no icon.
    EXPECT_FALSE(ReadBreechParameters(b.Input(0, "Breech"), {0, true}));
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");
    EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
    // A model view needs none.
    EXPECT_TRUE(ReadBreechParameters(b.Input(0, "Breech"), {0, false}));
    // The model-view reading adds no second message.
    EXPECT_EQ(script->shown.size(), 1u);
}

// ---- Reducing breech ----

constexpr int kReducingBoxes = 18;
// Default options, as in ReadBreech: no piece is chosen and no pattern view is asked for.
std::optional<BreechReducingReading> ReadReducing(const ParameterInput& in) {
    return ReadBreechReducingParameters(in, {});
}

// Type 1 boxes: pipe diameter, cone diameter, main pipe length, branch lengths, and the included
// angle of the branch.
const std::map<int, std::string> kR1 = {{0, "200"}, {1, "100"}, {2, "300"}, {3, "300"}, {4, "60"}};
// Type 2 replaces the included angle with two angles from the centre line, in boxes 9 and 10.
const std::map<int, std::string> kR2 = {{5, "200"}, {6, "100"}, {7, "300"}, {8, "300"}, {9, "30"}, {10, "40"}};
// Type 3 gives the trunk two cone diameters, in boxes 12 and 13, each with its own angle, in boxes
// 16 and 17.
const std::map<int, std::string> kR3 = {{11, "200"}, {12, "120"}, {13, "80"}, {14, "300"},
                                        {15, "300"}, {16, "20"},  {17, "45"}};

TEST(BreechReducingReading, ChecksFailWithTheirMessageAndFocus) {
    // Unlike the plain breech, the defaults here fail first at each type's pipe-diameter box (0, 5
    // or 11). The branch-length checks put focus on the length box (3, 8 or 15) even when an angle
    // made the length too short.
    ExpectFailures(
        {
            {"defaults, Type 1", 0, {}, kPositive, 0},
            {"defaults, Type 2", 1, {}, kPositive, 5},
            {"defaults, Type 3", 2, {}, kPositive, 11},
            {"main pipe length 0", 0, With(kR1, {{2, "0"}}), kPositive, 2},
            {"pipe too thin for the thickness", 0, With(kR1, {{0, "3"}, {1, "2"}}), kAllowance, 0, 4, 2},
            {"cone too thin for the thickness", 2, With(kR3, {{13, "3"}}), kAllowance, 13, 4, 2},
            {"branch shorter than the pipe radius", 0, With(kR1, {{3, "99"}}), kNotLess + "100", 3},
            {"equal diameters", 0, With(kR1, {{1, "200"}}), kLess + "200", 1},
            {"Type 2 equal diameters", 1, With(kR2, {{6, "200"}}), kLess + "200", 6},
            {"Type 3 second cone as wide as the pipe", 2, With(kR3, {{13, "200"}}), kLess + "200", 13},
            {"included angle 0", 0, With(kR1, {{4, "0"}}), kGt + "0", 4},
            {"included angle 180.5", 0, With(kR1, {{4, "180.5"}}), kNotMore + "180", 4},
            {"Type 2 negative angle", 1, With(kR2, {{10, "-1"}}), kNotLess + "0", 10},
            {"Type 2 angle past 90", 1, With(kR2, {{9, "91"}}), kNotMore + "90", 9},
            {"Type 3 angle 0", 2, With(kR3, {{16, "0"}}), kGt + "0", 16},
            {"Type 3 angle past 90", 2, With(kR3, {{17, "90.5"}}), kNotMore + "90", 17},
            {"Type 1 branch too short for its angle", 0, With(kR1, {{4, "10"}}), kGt + "571.5", 3},
            {"Type 2 branch too short", 1, With(kR2, {{9, "5"}, {10, "5"}}), kGt + "571.5", 8},
            // branches along the centre line never part: no branch length would do
            {"Type 2 both angles 0", 1, With(kR2, {{9, "0"}, {10, "0"}}), kGt + "0", 10},
            {"Type 3 the smaller limit", 2, With(kR3, {{16, "5"}, {17, "5"}, {15, "400"}}), kGt + "457.2", 15},
            // the cones must reach the sphere of the trunk's radius: sqrt(500^2 - 50^2)
            {"Type 2 branches inside the trunk's sphere", 1, With(kR2, {{5, "1000"}}), kNotLess + "497.5", 8},
            {"Type 2 a huge pipe", 1, With(kR2, {{5, "100000"}}), kNotLess + "50000", 8},
            // the narrower cone asks for the longer branch: sqrt(500^2 - 40^2)
            {"Type 3 branches inside the trunk's sphere", 2, With(kR3, {{11, "1000"}}), kNotLess + "498.4", 15},
        },
        kReducingBoxes, ReadReducing);
}

TEST(BreechReducingReading, PassingEntriesAndWhatTheClassReceives) {
    {
        Boxes b(kReducingBoxes);
        b.Set(kR1);
        ScopedScriptedMessages script;
        // The options {1, true} choose piece 1 for a pattern view, so this reading passes.
        const auto r = ReadBreechReducingParameters(b.Input(0, "Reducing Breech"), {1, true});
        ASSERT_TRUE(r);
        const BreechReducingMembers& m = r->members;
        EXPECT_DOUBLE_EQ(m.PipeRad, 100);
        // In Type 1 both branches share the cone diameter 100, so each cone radius is 50.
        EXPECT_DOUBLE_EQ(m.ConeRadA, 50);
        EXPECT_DOUBLE_EQ(m.ConeRadB, 50);
        EXPECT_DOUBLE_EQ(m.ConeLengthA, 300);
        EXPECT_DOUBLE_EQ(m.ConeLengthB, 300);
        // Each branch takes half of the included 60 degrees, which is 30 degrees = π/6 ≈
        // 0.5235988.
        EXPECT_NEAR(m.CLAngleA, 0.5235988, 1e-7);
        EXPECT_NEAR(m.CLAngleB, 0.5235988, 1e-7);
        const std::vector<std::string> lines = {"Pipe diameter = 200", "Cone diameter = 100",
                                                "Main pipe length = 300", "Branch lengths = 300",
                                                "Included Angle of branch = 60", "Thickness = 0",
                                                "Reducing Breech  Full pattern  " + ShortDateText()};
        EXPECT_EQ(r->lines, lines);
        CBreechReducing item;
        item.JoinAngle = 1;
        // Applying the members resets JoinAngle from 1 to 0 and copies the radii.
        ApplyBreechReducing(m, item);
        EXPECT_EQ(item.JoinAngle, 0);
        EXPECT_DOUBLE_EQ(item.PipeRad, 100);
    }
    // 180 passes (inclusive); Type 2 takes an angle of 0 for either branch.
    for (const auto& [dtype, entries] : std::vector<std::pair<std::int16_t, std::map<int, std::string>>>{
             {0, With(kR1, {{4, "180"}})},
             {1, With(kR2, {{9, "0"}})},
             {1, With(kR2, {{10, "0"}})},
             {1, With(kR2, {{10, "90"}})}}) {
        // Each case gets fresh boxes and a fresh message script, so one case's entries cannot leak
        // into the next.
        Boxes b(kReducingBoxes);
        b.Set(entries);
        ScopedScriptedMessages script;
        EXPECT_TRUE(ReadBreechReducingParameters(b.Input(dtype, "Reducing Breech"), {}));
        EXPECT_TRUE(script->shown.empty());
    }
    // Type 3 with inside radii; the lines keep the texts.
    Boxes b(kReducingBoxes);
    // Each radius gains half of thickness 2 on the inside: 200 → 101, 120 → 61, 80 → 41.
    b.Set(kR3);
    b.settings.Thickness = 2;
    b.settings.InOutMean = 1;
    const auto r = ReadBreechReducingParameters(b.Input(2, "Reducing Breech"), {});
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->members.PipeRad, 101);
    EXPECT_DOUBLE_EQ(r->members.ConeRadA, 61);
    EXPECT_DOUBLE_EQ(r->members.ConeRadB, 41);
    // ConeLengthB comes from box 15, the second branch length.
    EXPECT_DOUBLE_EQ(r->members.ConeLengthB, 300);
    // Type 3 labels number the two cones and their angles.
    EXPECT_EQ(r->lines[1], "Cone diameter 1 = 120");
    EXPECT_EQ(r->lines[6], "Angle from centerline 2 = 45");
}

TEST(BreechReducingReading, PatternViewNeedsAPiece) {
    Boxes b(kReducingBoxes);
    b.Set(kR1);
    ScopedScriptedMessages script;
    // A pattern view with piece 0 is refused with the same message as for the plain breech.
    EXPECT_FALSE(ReadBreechReducingParameters(b.Input(0, "Reducing Breech"), {0, true}));
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");
}

} // namespace
