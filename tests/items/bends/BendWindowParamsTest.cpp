// Reading the boxes of the segmented bend and pipe to bend windows: the checks in their
// order with their limits and focused boxes, the thickness allowance, the values handed to
// the items and the description lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/bends/BendParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// Fixes the mode at 1 with a pattern view, so the reader takes only the input as ExpectFailures
// requires.
std::optional<SegBendReading> ReadBend(const ParameterInput& in) { return ReadSegBendParameters(in, 1, true); }

// A right-angle bend of D 100 on a bend radius of 150 in five pieces.
const std::map<int, std::string> kType1 = {{0, "100"}, {1, "150"}, {2, "5"}, {3, "40"}, {4, "70"}};
// The same bend through 60 degrees in three pieces.
const std::map<int, std::string> kType2 = {{5, "100"}, {6, "150"}, {7, "60"}, {8, "40"}, {9, "70"}, {10, "3"}};

}  // namespace

TEST(SegBendWindowParams, ChecksFailInTheirOrder) {
    // Each row gives the dtype, box entries, expected message, focused box and an optional
    // thickness and position. Inside (1) adds half the thickness to the radius and outside (2)
    // subtracts it. D 100 inside under thickness 4 gives 52, so a bend radius of 51 is refused; D
    // 3 outside gives 1.5 - 2 = -0.5. The rows follow the order in which the checks run.
    ExpectFailures(
        {
            {"a new window: the bend radius is not above 0", 0, {}, kGt + "0", 1},
            {"outside: D 3 under thickness 4 gives R -0.5", 0, With(kType1, {{0, "3"}}), kAllowance, 0, 4, 2},
            {"bend radius equal to the compensated radius", 0, With(kType1, {{1, "50"}}), kGt + "50", 1},
            {"inside: the limit is the compensated radius", 0, With(kType1, {{1, "51"}}), kGt + "52", 1, 4, 1},
            {"one piece", 0, With(kType1, {{2, "1"}}), kNotLess + "2", 2},
            {"2.5 pieces: the integer check first", 0, With(kType1, {{2, "2.5"}}), kInteger, 2},
            {"1.5 pieces", 0, With(kType1, {{2, "1.5"}}), kInteger, 2},
            {"length 1 below 0", 0, With(kType1, {{3, "-1"}}), kNotLess + "0", 3},
            {"length 2 below 0", 0, With(kType1, {{4, "-0.1"}}), kNotLess + "0", 4},
            {"Type 2: angle 360.5", 1, With(kType2, {{7, "360.5"}}), kNotMore + "360", 7},
            {"Type 2: angle 0", 1, With(kType2, {{7, "0"}}), kGt + "0", 7},
            {"Type 2: bend radius before the angle", 1, With(kType2, {{6, "50"}, {7, "0"}}), kGt + "50", 6},
            {"Type 2: lengths before the pieces", 1, With(kType2, {{9, "-1"}, {10, "1"}}), kNotLess + "0", 9},
            {"Type 2: one piece", 1, With(kType2, {{10, "1"}}), kNotLess + "2", 10},
            {"Type 2: 2.5 pieces", 1, With(kType2, {{10, "2.5"}}), kInteger, 10},
        },
        11, ReadBend);
}

TEST(SegBendWindowParams, HandOverAndDescription) {
    // joints is the expected BendSegments, which is one less than the pieces typed: 5 gives 4, 2
    // gives 1, 3 gives 2. baseRad is the radius after the thickness allowance.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        double baseRad;
        std::int16_t joints;
        double angle;
        std::vector<std::string> lines;
    } cases[] = {
        {"Type 1 shows 90 whatever else is typed", 0, With(kType1, {{7, "45"}}), 0, 0, 50, 4, HALF_PI,
         {"Base diameter = 100", "Bend radius = 150", "Bend angle = 90", "Length 1 = 40", "Length 2 = 70",
          "Number of segments = 5", "Thickness = 0"}},
        {"inside: D 10 under thickness 4 gives R 7", 0, With(kType1, {{0, "10"}, {1, "8"}, {2, "2"}}), 4, 1, 7, 1,
         HALF_PI,
         {"Base diameter = 10", "Bend radius = 8", "Bend angle = 90", "Length 1 = 40", "Length 2 = 70",
          "Number of segments = 2", "Thickness = 4"}},
        {"Type 2: 360 degrees accepted, texts as typed", 1, With(kType2, {{7, "360.0"}, {8, "0"}, {9, "0.50"}}), 0, 0,
         50, 2, TWO_PI,
         {"Base diameter = 100", "Bend radius = 150", "Bend angle = 360.0", "Length 1 = 0", "Length 2 = 0.50",
          "Number of segments = 3", "Thickness = 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(11);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        b.settings.KerfSpacing = 2.5;
        b.settings.TemplateType = 1;
        // Half pattern follows the type, so type 2's title line reads "Half" and type 1's reads
        // "Full".
        b.settings.HalfPattern = c.dtype == 1;
        ScopedScriptedMessages script;
        // Mode 2 with a pattern view counts as a chosen pattern and asks nothing.
        const auto r = ReadSegBendParameters(b.Input(c.dtype, "Segmented Bend"), 2, true);
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_TRUE(r->patternChosen);
        EXPECT_TRUE(script->shown.empty());
        const SegBendMembers& m = r->members;
        EXPECT_EQ(m.Dtype, c.dtype);
        EXPECT_EQ(m.BaseRad, c.baseRad);
        EXPECT_EQ(m.BendSegments, c.joints);
        EXPECT_DOUBLE_EQ(m.BendAngle, c.angle);
        EXPECT_EQ(m.KerfSpacing, 2.5);
        EXPECT_EQ(m.TemplateType, 1);
        EXPECT_EQ(m.Thickness, c.thickness);
        // Seven value lines plus a title line; angles, lengths and the thickness keep their text
        // as typed.
        ASSERT_EQ(r->lines.size(), c.lines.size() + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r->lines[i], c.lines[i]);
        // The title line is the window name and two blanks, then Half or Full and two blanks, then
        // 10 characters of date.
        const std::string last = std::string("Segmented Bend  ") + (c.dtype == 1 ? "Half" : "Full") + " pattern  ";
        EXPECT_EQ(r->lines.back().substr(0, last.size()), last);
        EXPECT_EQ(r->lines.back().size(), last.size() + 10);  // and the date
    }
}

TEST(SegBendWindowParams, PatternViewWithoutAChoiceAndPiecesPastTheIntegerRange) {
    {
        Boxes b(11);
        b.Set(kType1);
        ScopedScriptedMessages script;
        // Mode 0 asks for a pattern when one is viewed. The reading still returns, with its seven
        // lines and the title already written, but patternChosen is false.
        const auto r = ReadSegBendParameters(b.Input(0, "Segmented Bend"), 0, true);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->patternChosen);
        EXPECT_EQ(r->lines.size(), 8u);  // the description is written before the question
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");
        EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        // a model view needs no choice
        script->Clear();
        EXPECT_TRUE(ReadSegBendParameters(b.Input(0, "Segmented Bend"), 0, false)->patternChosen);
        EXPECT_TRUE(script->shown.empty());
    }
    // A number of pieces past the 16-bit count is refused with the range, in its place
    // among the checks: the bend radius is checked before it.
    for (std::int16_t dtype : {0, 1}) {
        // The pieces box is 2 on type 1 and 10 on type 2.
        const int pieces = dtype == 0 ? 2 : 10;
        for (const char* text : {"32768", "40000", "1000000"}) {
            SCOPED_TRACE(text);
            Boxes b(11);
            b.Set(With(dtype == 0 ? kType1 : kType2, {{pieces, text}}));
            ScopedScriptedMessages script;
            EXPECT_FALSE(ReadSegBendParameters(b.Input(dtype, "Segmented Bend"), 1, true).has_value());
            EXPECT_EQ(script->Prompts(),
                      std::vector<std::string>{"The number of segments must be a whole number from 2 to 32767"});
            EXPECT_EQ(b.focus, pieces);
            // Set changes only the listed box. A bend radius of 1 then trips the radius check
            // first, since D 100 at thickness 0 gives 50, even though the pieces are still out of
            // range.
            b.Set({{dtype == 0 ? 1 : 6, "1"}});
            script->Clear();
            EXPECT_FALSE(ReadSegBendParameters(b.Input(dtype, "Segmented Bend"), 1, true).has_value());
            EXPECT_EQ(script->Prompts(), std::vector<std::string>{kGt + "50"});
        }
        Boxes b(11);
        // 32767 is the largest count accepted and gives 32766 segments.
        b.Set(With(dtype == 0 ? kType1 : kType2, {{pieces, "32767"}}));
        ScopedScriptedMessages script;
        const auto r = ReadSegBendParameters(b.Input(dtype, "Segmented Bend"), 1, true);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->members.BendSegments, 32766);
    }
}

namespace {

// A branch of D 100 into a bend of D 120 on a centre line of 200, 150 up, 300 long.
const std::map<int, std::string> kJoint = {{0, "100"}, {1, "120"}, {2, "200"}, {3, "150"}, {4, "300"}};

}  // namespace

TEST(PipeToBendWindowParams, ChecksFailInTheirOrder) {
    // Each threshold follows from the boxes. The pipe diameter inside under thickness 2 becomes
    // 102. The height must be at least the pipe radius 50 and at most Rc + R - r = 200 + 60 - 50 =
    // 210. The centre-line radius must be at least the bend radius 60. The rows again follow the
    // checking order.
    ExpectFailures(
        {
            {"outside: D 3 under thickness 4", 0, With(kJoint, {{0, "3"}}), kAllowance, 0, 4, 2},
            {"bend diameter below the pipe's", 0, With(kJoint, {{1, "99.9"}}), kNotLess + "100", 1},
            {"inside: the compensated pipe diameter", 0, With(kJoint, {{1, "101"}}), kNotLess + "102", 1, 2, 1},
            {"height below the pipe radius", 0, With(kJoint, {{3, "49"}}), kNotLess + "50", 3},
            {"centre-line radius below the bend radius", 0, With(kJoint, {{2, "59"}}), kNotLess + "60", 2},
            {"height above Rc + R - r", 0, With(kJoint, {{3, "210.1"}}), kNotMore + "210", 3},
            {"length equal to the shortest", 0, With(kJoint, {{4, "240"}}), kGt + "240", 4},
        },
        5, ReadPipeToBendParameters);
}

TEST(PipeToBendWindowParams, HandOverAndDescription) {
    Boxes b(5);
    // a height equal to Rc + R - r passes, and a length just beyond the shortest (200)
    b.Set(With(kJoint, {{1, "100"}, {3, "200"}, {4, "250.1"}}));
    b.settings.TemplateType = 1;
    b.settings.HalfPattern = true;
    ScopedScriptedMessages script;
    auto r = ReadPipeToBendParameters(b.Input(0, "Pipe to Bend"));
    ASSERT_TRUE(r.has_value()) << script->Last();
    const PipeToBendMembers& m = r->members;
    EXPECT_EQ(m.PipeRadius, 50);
    EXPECT_EQ(m.BendRadius, 50);
    EXPECT_EQ(m.BendCLRadius, 200);
    EXPECT_EQ(m.PipeCLHeight, 200);
    EXPECT_EQ(m.PipeLength, 250.1);
    EXPECT_EQ(m.TemplateType, 1);
    const std::vector<std::string> lines = {"Pipe diameter = 100", "Bend diameter = 100",
                                            "Bend center line radius = 200", "Pipe center height = 200",
                                            "Pipe length = 250.1", "Thickness = 0"};
    // Six value lines plus the title line.
    ASSERT_EQ(r->lines.size(), 7u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(r->lines[i], lines[i]);
    EXPECT_EQ(r->lines[6].substr(0, 28), "Pipe to Bend  Half pattern  ");

    // inside dimensions widen the pipe radius only
    b.settings.Thickness = 2;
    b.settings.InOutMean = 1;
    // Only these three boxes change; the pipe diameter stays 100 and the centre-line radius stays
    // 200.
    b.Set({{1, "120"}, {3, "150"}, {4, "300"}});
    r = ReadPipeToBendParameters(b.Input(0, "Pipe to Bend"));
    ASSERT_TRUE(r.has_value()) << script->Last();
    EXPECT_EQ(r->members.PipeRadius, 51);
    EXPECT_EQ(r->members.BendRadius, 60);
}

// Both diameters 0 pass every check; the item then cannot be built.
TEST(PipeToBendWindowParams, BothDiametersZeroPassButTheItemRaises) {
    Boxes b(5);
    // With both diameters and the height at 0, the height still meets the pipe-radius minimum of
    // 0, so no check objects.
    b.Set({{0, "0"}, {1, "0"}, {2, "200"}, {3, "0"}, {4, "300"}});
    ScopedScriptedMessages script;
    const auto r = ReadPipeToBendParameters(b.Input(0, "Pipe to Bend"));
    ASSERT_TRUE(r.has_value()) << script->Last();
    CPipeToBend item;
    ApplyPipeToBend(r->members, item);
    item.segs = 12;
    // Building and developing both throw, and no model surface list is left behind.
    EXPECT_THROW(item.ConstructModel(), TessaroError);
    EXPECT_THROW(item.DevelopModel(), TessaroError);
    EXPECT_FALSE(item.ModelSurfaceList());
}
