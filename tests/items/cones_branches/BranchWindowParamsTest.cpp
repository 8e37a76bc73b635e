// Reading the boxes of the Branch and Cyclone (Cylinder) windows: checks at their limits
// with the page each brings forward, the radius rules of the three branch types, the
// heel compensation, the offsets, the messages and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/cones_branches/Branch.h"
#include "items/cones_branches/BranchParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

namespace branch_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The literal is compared with EXPECT_EQ, not a tolerance, so the reading must produce exactly
// this double. That holds for every type 1 reading and for a type 2 angle of 90.
constexpr double K = 1.570796326794895;
// Message prefixes. The tests append the limit as text, either FormatNumber of a computed value or
// a literal such as "202".
const std::string kGt = "This dimension must be greater than ";
const std::string kAtLeast = "This dimension must be equal to or greater than ";
const std::string kAtMost = "This dimension must be equal to or less than ";
const std::string kPositive = "This dimension must be greater than 0";
const std::string kAllowance = "This dimension must be increased to allow for material thickness";
// Only this refusal is expected under kApplicationTitle with no icon. Every other refusal carries
// the title "User Error".
const std::string kTooLarge =
    "Either the branch pipe diameter or the offset distance is too large.\r\n\r\n"
    "This may also be due to the values for material thickness and Set-In/Set-On.";

// The date at the end of the last description line, masked.
void MaskDate(std::vector<std::string>& lines) {
    // back() needs at least one line. Every reading checked here ends with the pattern line that
    // carries the date.
    std::string& last = lines.back();
    // A failed ASSERT inside this void helper only returns from MaskDate. The calling test keeps
    // running and then compares the unmasked line.
    ASSERT_GE(last.size(), 10u);
    // The last ten characters of the line are taken as the date.
    const std::string date = last.substr(last.size() - 10);
    // Only the shape is checked: slashes at offsets 2 and 5 of those ten characters.
    EXPECT_TRUE(date[2] == '/' && date[5] == '/') << date;
    // The expected lines therefore end in "  DATE".
    last = last.substr(0, last.size() - 10) + "DATE";
}

using Reader = std::function<std::optional<BranchReading>(const ParameterInput&, const BranchChoices&)>;

// tA goes to ThicknessA and tB to ThicknessB; the tests name them the branch wall and the trunk
// wall. position goes to InOutMean. All zero means no walls.
struct Walls {
    double tA = 0;
    double tB = 0;
    std::int16_t position = 0;
};

// One reading with the given entries, walls and choices.
struct Read {
    // Thirteen boxes: 0 to 4 and 11 are type 1, 5 to 10 and 12 are type 2. Each test fills only
    // its own type's indices.
    Boxes boxes{13};
    // Declared before reading, so the script records every message the reading shows. It stays
    // alive with the struct so tests can inspect it afterwards.
    ScopedScriptedMessages messages;
    std::optional<BranchReading> reading;

    // Runs the whole reading inside the constructor. Callers only inspect boxes, messages and
    // reading once it returns.
    Read(const Reader& read, std::int16_t dtype, const std::map<int, std::string>& entries, Walls w = {},
        BranchChoices choices = {}, std::int16_t decimals = 1) {
        // The decimals setting holds only for the constructor's scope, that is, while the reading
        // runs.
        DecimalsGuard d(decimals);
        boxes.Set(entries);
        boxes.settings.ThicknessA = w.tA;
        boxes.settings.ThicknessB = w.tB;
        boxes.settings.InOutMean = w.position;
        // An empty optional means the reading refused. The box to correct is left in boxes.focus.
        reading = read(boxes.Input(dtype, "Branch"), choices);
    }
    // Dereferences without checking. Call it only after asserting that reading has a value.
    const BranchMembers& M() const { return reading->members; }
};

// r 50 and R 200 from the diameters 100 and 400. The branch length is 300, the distance 500, the
// main length 1000, and offset box 11 is left empty.
const std::map<int, std::string> kType1 = {{0, "100"}, {1, "400"}, {2, "300"}, {3, "500"}, {4, "1000"}};
// The same pipes for type 2, with distance 700 and an angle of 60 degrees in box 10. The offset
// goes in box 12.
const std::map<int, std::string> kType2 = {{5, "100"}, {6, "400"}, {7, "300"}, {8, "700"},
                                           {9, "1000"}, {10, "60"}};

// piece 0 means no pattern piece is chosen. heel is a flag that only changes a set-on type 2
// angle.
BranchChoices Choose(std::int16_t type, std::int16_t piece = 1, std::int16_t heel = 0) {
    BranchChoices c;
    c.InOrOnType = type;
    c.PatternSelect = piece;
    c.HeelCompensation = heel;
    return c;
}

// focus is the box index the reading must leave focused. offsetPageShown means the plan page is
// shown instead of the front page.
struct FailRow {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    int focus;
    bool offsetPageShown = false;
    Walls walls = {};
    BranchChoices choices = {};
};

// Every row must refuse with exactly one message. The two pages are checked as mutually exclusive.
void ExpectRefusals(const Reader& read, const std::vector<FailRow>& rows) {
    for (const FailRow& c : rows) {
        SCOPED_TRACE(c.name);
        Read run(read, c.dtype, c.entries, c.walls, c.choices);
        EXPECT_FALSE(run.reading.has_value());
        ASSERT_EQ(run.messages->shown.size(), 1u);
        EXPECT_EQ(run.messages->shown[0].prompt, c.message);
        EXPECT_EQ(run.boxes.focus, c.focus);
        if (c.message == kTooLarge) {
            EXPECT_EQ(run.messages->shown[0].title, kApplicationTitle);
            EXPECT_EQ(run.messages->shown[0].icon, MsgIcon::None);
        } else {
            EXPECT_EQ(run.messages->shown[0].title, "User Error");
        }
        // Only the offset checks bring the plan page forward. Every other refusal leaves the front
        // page visible.
        EXPECT_EQ(run.boxes.plan.visible, c.offsetPageShown);
        EXPECT_EQ(run.boxes.front.visible, !c.offsetPageShown);
    }
}

}  // namespace

// ---- Branch -----------------------------------------------------------------------------

TEST(BranchWindowParams, ChecksFailAtTheirLimitsOnTheirPage) {
    // r 50, R 200: the offset may reach 150 either way.
    const double r = 50, R = 200, A = PI / 3;
    // A = 60 degrees: 50/0.866 + 200/1.732 = 57.7 + 115.5, about 173.2, so a distance of 165 falls
    // short.
    const std::string d8 = FormatNumber(r / std::sin(A) + R / std::tan(A));
    // 50/1.732 + 200/0.866 = 28.9 + 230.9, about 259.8, so a main length of 259 falls short.
    const std::string d9 = FormatNumber(r / std::tan(A) + R / std::sin(A));
    // With a trunk wall of 4, the branch length limit is 202, that is R + 4/2. The type 2 offset
    // row shows that a bad length in box 7 is not reported while the offset is also wrong.
    ExpectRefusals(ReadBranchParameters,
                   {
                       {"a new window", 0, {}, kPositive, 0},
                       {"type 1 main diameter", 0, With(kType1, {{1, "0"}}), kPositive, 1},
                       {"type 1 branch length below the trunk's outside", 0, With(kType1, {{2, "201.9"}}),
                        kAtLeast + "202", 2, false, {0, 4}},
                       {"type 1 distance one below r", 0, With(kType1, {{3, "49"}}), kAtLeast + "50", 3},
                       {"type 1 main length one below distance + r", 0, With(kType1, {{4, "549"}}),
                        kAtLeast + "550", 4},
                       {"type 1 offset past R - r", 0, With(kType1, {{11, "150.1"}}), kAtMost + "150", 11, true},
                       {"type 1 offset past -(R - r)", 0, With(kType1, {{11, "-150.1"}}), kAtLeast + "-150", 11,
                        true},
                       {"type 2 branch diameter", 1, With(kType2, {{5, "-1"}}), kPositive, 5},
                       {"type 2 offset is checked before the lengths", 1, With(kType2, {{7, "1"}, {12, "151"}}),
                        kAtMost + "150", 12, true},
                       {"type 2 angle 0", 1, With(kType2, {{10, "0"}}), kGt + "0", 10},
                       {"type 2 angle 90.5", 1, With(kType2, {{10, "90.5"}}), kAtMost + "90", 10},
                       {"type 2 distance below r/sin A + R/tan A", 1, With(kType2, {{8, "165"}}), kAtLeast + d8, 8},
                       {"type 2 main length below r/tan A + R/sin A", 1, With(kType2, {{9, "259"}}),
                        kAtLeast + d9, 9},
                   });
}

TEST(BranchWindowParams, LimitsThemselvesPassAndTheOffsetIsNegated) {
    // Each entry sits exactly at its limit. Equality must pass with no message.
    Read type1(ReadBranchParameters, 0, With(kType1, {{2, "200"}, {3, "50"}, {4, "550"}, {11, "150"}}));
    ASSERT_TRUE(type1.reading) << type1.messages->Last();
    EXPECT_TRUE(type1.messages->shown.empty());
    EXPECT_EQ(type1.M().AxialAngle, K);
    // The offset typed as 150 is stored negated. The type 2 entry of -150 below comes back as
    // +150.
    EXPECT_EQ(type1.M().Offset, -150);
    EXPECT_EQ(type1.M().LengthPipeA, 200);
    EXPECT_EQ(type1.M().LengthToIP, 50);
    EXPECT_EQ(type1.M().LengthPipeB, 550);

    // With A = 90, r/sin A + R/tan A is just over 50 and r/tan A + R/sin A just over 200, so the
    // entries 51 and 201 clear them.
    Read type2(ReadBranchParameters, 1, With(kType2, {{10, "90"}, {8, "51"}, {9, "201"}, {12, "-150"}}), {},
              Choose(kSetOn, 1, 1));
    ASSERT_TRUE(type2.reading) << type2.messages->Last();
    // 90 degrees gives the right angle the branch windows use and is never compensated
    EXPECT_EQ(type2.M().AxialAngle, K);
    EXPECT_EQ(type2.M().Offset, 150);
    EXPECT_EQ(type2.M().Dtype, 1);
}

// Rows traced with R 100, tA 2 and tB 4. Set-in gives BranchRadiusPipeB = 100 - 4/2 = 98 and
// TrunkRadiusPipeA = 50 + 2/2 = 51. Set-on gives 100 + 2 = 102 and 50 - 1 = 49. Mean to mean keeps
// R and r.
TEST(BranchWindowParams, BranchRadiusRulesOfTheThreeTypes) {
    struct Case {
        const char* name;
        std::int16_t type;
        double r, R, tA, tB;
        double branchB, trunkA;
    } cases[] = {
        {"set-in, r within the bore", kSetIn, 50, 100, 2, 4, 98, 51},
        {"set-in, r at the bore", kSetIn, 98, 100, 2, 4, 98, 99},
        {"set-in, r within the wall", kSetIn, 99, 100, 2, 4, 100, 100},
        {"set-in, r past R, thinner branch", kSetIn, 101, 100, 2, 4, 101, 102},
        {"set-in, r past R, thicker branch", kSetIn, 101, 100, 4, 2, 100, 103},
        {"set-on", kSetOn, 50, 100, 2, 4, 102, 49},
        {"mean to mean", kMeanToMean, 50, 100, 2, 4, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedScriptedMessages messages;
        BranchMembers m;
        // The same arguments go to both setters, so every row checks the branch and trunk radii of
        // one reading.
        SetBranchRadii(m, c.r, c.R, c.tA, c.tB, c.type, 0);
        SetTrunkRadii(m, c.r, c.R, c.tA, c.tB, c.type, 0);
        // Pipe A of the branch and pipe B of the trunk keep the typed radii in every row. Only the
        // other two members move.
        EXPECT_EQ(m.BranchRadiusPipeA, c.r);
        EXPECT_DOUBLE_EQ(m.BranchRadiusPipeB, c.branchB);
        EXPECT_DOUBLE_EQ(m.TrunkRadiusPipeA, c.trunkA);
        EXPECT_EQ(m.TrunkRadiusPipeB, c.R);
    }
    // with no walls the three types give the same radii
    for (std::int16_t type : {kSetIn, kSetOn, kMeanToMean}) {
        BranchMembers m;
        // Both setters report success as a bool. Here they succeed for every type when no wall has
        // a thickness.
        EXPECT_TRUE(SetBranchRadii(m, 40, 100, 0, 0, type, 60));
        EXPECT_TRUE(SetTrunkRadii(m, 40, 100, 0, 0, type, 60));
        EXPECT_EQ(m.BranchRadiusPipeB, 100);
        EXPECT_EQ(m.TrunkRadiusPipeA, 40);
    }
}

TEST(BranchWindowParams, RadiusChecksThroughTheReading) {
    // Offset at exactly R - r (150): equality passes with Mean-to-Mean and Set-On; Set-In
    // refuses it as soon as a wall has a thickness.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        Walls walls;
        std::int16_t type;
        bool passes;
    } cases[] = {
        {"mean, offset R - r", 0, With(kType1, {{11, "150"}}), {2, 4}, kMeanToMean, true},
        {"set-on, offset R - r", 0, With(kType1, {{11, "-150"}}), {2, 4}, kSetOn, true},
        {"set-in, offset R - r, branch wall", 0, With(kType1, {{11, "150"}}), {2, 0}, kSetIn, false},
        {"set-in, offset R - r, trunk wall", 1, With(kType2, {{12, "150"}}), {0, 4}, kSetIn, false},
        {"set-in, offset R - r, no walls", 1, With(kType2, {{12, "150"}}), {0, 0}, kSetIn, true},
        {"branch wider than the trunk, mean", 0, With(kType1, {{0, "402"}}), {0, 0}, kMeanToMean, false},
        {"branch wider than the trunk, set-in", 0, With(kType1, {{0, "402"}}), {2, 4}, kSetIn, false},
        {"set-on, r within R + tB/2 and R + tA/2", 0, With(kType1, {{0, "402"}}), {4, 4}, kSetOn, true},
        {"set-on, r past R + tB/2", 0, With(kType1, {{0, "406"}}), {8, 4}, kSetOn, false},
        {"set-on, r past R + tA/2", 0, With(kType1, {{0, "406"}}), {4, 8}, kSetOn, false},
    };
    // Rows 402 and 406 give r 201 and 203 against R 200. Set-on with walls of 4 allows r up to R +
    // 4/2 = 202, so 201 passes and 203 fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read run(ReadBranchParameters, c.dtype, c.entries, c.walls, Choose(c.type));
        EXPECT_EQ(run.reading.has_value(), c.passes) << run.messages->Last();
        // A passing reading must also build a model. Both pieces, selected through Miscellaneous 1
        // and 2, must develop at 24 segments without throwing.
        if (c.passes) {
            EXPECT_TRUE(run.messages->shown.empty());
            // a branch whose side touches the trunk's side still develops
            CBranch item;
            ApplyBranch(run.M(), item);
            item.segs = 24;
            for (std::int16_t piece : {1, 2}) {
                item.Miscellaneous = piece;
                EXPECT_NO_THROW(item.DevelopModel()) << piece;
            }
        } else {
            // Radius refusals show kTooLarge with only an OK button.
            ASSERT_EQ(run.messages->shown.size(), 1u);
            EXPECT_EQ(run.messages->shown[0].prompt, kTooLarge);
            EXPECT_EQ(run.messages->shown[0].buttons, MsgButtons::OK);
        }
    }
}

TEST(BranchWindowParams, HeelCompensation) {
    // Arguments are a radius of 50, about 45 degrees in radians and a wall of 3. The tolerance is
    // relative, 1e-5 of the expected value.
    EXPECT_NEAR(BranchAngComp(50, 0.785398, 3), 0.0157055, 0.0157055 * 1e-5);
    EXPECT_EQ(BranchAngComp(1.5, 0.785398, 3), 0);  // b = 0
    EXPECT_EQ(BranchAngComp(50, 0, 3), 0);          // sin 0

    // Branch 100 (r 50) at 45 degrees. The large distance and main length keep the length checks
    // out of the way.
    const auto entries = With(kType2, {{5, "100"}, {10, "45"}, {8, "1000"}, {9, "2000"}});
    const double A = DegToRad(45);
    struct Case {
        const char* name;
        std::int16_t dtype;
        BranchChoices choices;
        double angle;
    } cases[] = {
        {"set-on with heel", 1, Choose(kSetOn, 1, 1), A - BranchAngComp(50, A, 3)},
        {"set-on without heel", 1, Choose(kSetOn, 1, 0), A},
        {"set-in with heel ticked", 1, Choose(kSetIn, 1, 1), A},
        {"type 1 never", 0, Choose(kSetOn, 1, 1), K},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A branch wall of 3 with r 50 gives the compensation BranchAngComp(50, A, 3) expected in
        // the first row.
        Read run(ReadBranchParameters, c.dtype, c.dtype == 0 ? kType1 : entries, {3, 0}, c.choices);
        ASSERT_TRUE(run.reading) << run.messages->Last();
        EXPECT_DOUBLE_EQ(run.M().AxialAngle, c.angle);
    }
    // The compensation reduces the angle rather than increasing it.
    EXPECT_LT(cases[0].angle, A);

    // A wall nearly as thick as the branch is wide: the compensation would turn the
    // branch to 0 or beyond, which is refused on the branch diameter box.
    Read refused(ReadBranchParameters, 1,
                With(kType2, {{5, "20"}, {10, "10"}, {8, "1300"}, {9, "2000"}}), {19.9, 0},
                Choose(kSetOn, 1, 1));
    // r 10 with a branch wall of 19.9 at 10 degrees. The refusal names the thickness allowance,
    // not the angle, and keeps the front page.
    EXPECT_FALSE(refused.reading);
    ASSERT_EQ(refused.messages->shown.size(), 1u);
    EXPECT_EQ(refused.messages->shown[0].prompt, kAllowance);
    EXPECT_EQ(refused.messages->shown[0].title, "User Error");
    EXPECT_EQ(refused.boxes.focus, 5);
    EXPECT_TRUE(refused.boxes.front.visible);
    EXPECT_FALSE(refused.boxes.plan.visible);
}

TEST(BranchWindowParams, HalfPatternWithAnOffsetAndTheMissingPiece) {
    {
        Boxes b(13);
        // A nonzero offset (20) is the case in which half pattern is refused.
        b.Set(With(kType1, {{11, "20"}}));
        b.settings.HalfPattern = true;
        ScopedScriptedMessages messages;
        const auto r = ReadBranchParameters(b.Input(0, "Branch"), {});
        ASSERT_TRUE(r);
        EXPECT_EQ(messages->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
        // The reading clears the shared setting itself, not just the description line.
        EXPECT_FALSE(b.settings.HalfPattern);
        // The first 20 characters of the last line name the item and the pattern kind. The date
        // that follows is ignored.
        EXPECT_EQ(r->lines.back().substr(0, 20), "Branch  Full pattern");
    }
    {
        Boxes b(13);
        // With no offset the half pattern stands, and no message is shown.
        b.Set(kType1);
        b.settings.HalfPattern = true;
        ScopedScriptedMessages messages;
        const auto r = ReadBranchParameters(b.Input(0, "Branch"), {});
        ASSERT_TRUE(r);
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_TRUE(b.settings.HalfPattern);
        EXPECT_EQ(r->lines.back().substr(0, 20), "Branch  Half pattern");
    }
    // PatternSelect 0 is refused only while PatternView is set. Without it the reading passes.
    BranchChoices none;
    none.PatternSelect = 0;
    none.PatternView = true;
    Read noPiece(ReadBranchParameters, 0, kType1, {}, none);
    EXPECT_FALSE(noPiece.reading);
    EXPECT_EQ(noPiece.messages->Last(), "A pattern must be selected");
    none.PatternView = false;
    Read model(ReadBranchParameters, 0, kType1, {}, none);
    EXPECT_TRUE(model.reading);
}

TEST(BranchWindowParams, DescriptionLinesAndCompensation) {
    // Walls 1.5 and 3 with position 2, set-on. Box 5 is typed as "0100" to show that description
    // lines echo the text as entered.
    Read run(ReadBranchParameters, 1, With(kType2, {{5, "0100"}, {12, "-25"}}), {1.5, 3, 2}, Choose(kSetOn));
    ASSERT_TRUE(run.reading) << run.messages->Last();
    // outside diameters: r = 50 - 0.75, R = 200 - 1.5
    EXPECT_DOUBLE_EQ(run.M().BranchRadiusPipeA, 49.25);
    EXPECT_DOUBLE_EQ(run.M().TrunkRadiusPipeB, 198.5);
    EXPECT_DOUBLE_EQ(run.M().BranchRadiusPipeB, 200);
    EXPECT_DOUBLE_EQ(run.M().TrunkRadiusPipeA, 48.5);
    EXPECT_EQ(run.M().BranchThickness, 1.5);
    EXPECT_EQ(run.M().TrunkThickness, 3);
    std::vector<std::string> lines = run.reading->lines;
    MaskDate(lines);
    const std::vector<std::string> expected = {
        "Branch pipe diameter = 0100", "Main pipe diameter = 400", "Branch pipe length = 300",
        "Distance to intersection = 700", "Main pipe length = 1000", "Branch angle = 60", "Offset = -25",
        "Thickness of branch pipe = 1.5", "Thickness of trunk pipe = 3", "Branch type is Set ON",
        "Branch  Full pattern  DATE"};
    // The offset line echoes the typed -25 although the member stores it negated.
    EXPECT_EQ(lines, expected);

    Read type1(ReadBranchParameters, 0, kType1, {0.1234567, 0}, Choose(kSetIn));
    ASSERT_TRUE(type1.reading);
    const auto& l = type1.reading->lines;
    // Type 1 has ten lines, one fewer than type 2, because it has no angle line.
    ASSERT_EQ(l.size(), 10u);
    // Box 11 is left empty in kType1 and the description shows 0.
    EXPECT_EQ(l[5], "Offset = 0");
    // The thickness is printed in full, not cut to the one decimal in effect.
    EXPECT_EQ(l[6], "Thickness of branch pipe = 0.1234567");
    EXPECT_EQ(l[8], "Branch type is Set IN");
    Read mean(ReadBranchParameters, 0, kType1, {}, Choose(kMeanToMean));
    EXPECT_EQ(mean.reading->lines[8], "Branch type is Mean to Mean");
}

TEST(BranchWindowParams, ApplyHandsEveryMemberToTheItem) {
    // Set-in, R 200, walls 2 and 4: BranchRadiusPipeB = 200 - 4/2 = 198 and TrunkRadiusPipeA = 50
    // + 2/2 = 51.
    Read run(ReadBranchParameters, 1, With(kType2, {{12, "30"}}), {2, 4}, Choose(kSetIn));
    ASSERT_TRUE(run.reading);
    CBranch item;
    // A nonzero value set beforehand shows that ApplyBranch overwrites JoinAngle with 0.
    item.JoinAngle = 2;
    ApplyBranch(run.M(), item);
    EXPECT_EQ(item.Dtype, 1);
    // Type 2 turns the typed 60 degrees into radians. It is compared with DOUBLE_EQ, since it is
    // computed rather than a literal.
    EXPECT_DOUBLE_EQ(item.AxialAngle, PI / 3);
    EXPECT_EQ(item.Offset, -30);
    EXPECT_EQ(item.JoinAngle, 0);
    EXPECT_EQ(item.BranchRadiusPipeB, 198);
    EXPECT_EQ(item.TrunkRadiusPipeA, 51);
    EXPECT_EQ(item.TrunkRadiusPipeB, 200);
    EXPECT_EQ(item.LengthPipeA, 300);
    EXPECT_EQ(item.LengthToIP, 700);
    EXPECT_EQ(item.LengthPipeB, 1000);
    EXPECT_EQ(item.BranchThickness, 2);
    EXPECT_EQ(item.TrunkThickness, 4);
    // ApplyBranch leaves segs and Miscellaneous unset, so they are set here before developing.
    item.segs = 12;
    item.Miscellaneous = 1;
    EXPECT_NO_THROW(item.DevelopModel());
}

// ---- Cyclone (Cylinder) -------------------------------------------------------------------

TEST(CycloneWindowParams, TheTextbookInletAndItsLimits) {
    // The cyclone has no offset box. The offset comes out as R - r = 150 from the radii alone.
    Read run(ReadCycloneParameters, 0, kType1);
    ASSERT_TRUE(run.reading) << run.messages->Last();
    EXPECT_EQ(run.M().BranchRadiusPipeA, 50);
    EXPECT_EQ(run.M().TrunkRadiusPipeB, 200);
    EXPECT_EQ(run.M().Offset, 150);
    EXPECT_EQ(run.M().AxialAngle, K);

    // Type 1 limits with r 50 and R 200: the inlet length must reach 200 and the distance must
    // reach r. The body length must reach distance + r = 550.
    const double r = 50, R = 200, A = PI / 3;
    ExpectRefusals(ReadCycloneParameters,
                   {
                       {"a new window", 0, {}, kPositive, 0},
                       {"inlet length 199", 0, With(kType1, {{2, "199"}}), kAtLeast + "200", 2},
                       {"body length 549", 0, With(kType1, {{4, "549"}}), kAtLeast + "550", 4},
                       {"distance below r", 0, With(kType1, {{3, "49.9"}}), kAtLeast + "50", 3},
                       {"type 2 angle 0", 1, With(kType2, {{10, "0"}}), kGt + "0", 10},
                       {"type 2 angle 90.5", 1, With(kType2, {{10, "90.5"}}), kAtMost + "90", 10},
                       {"type 2 distance", 1, With(kType2, {{8, "100"}}),
                        kAtLeast + FormatNumber(r / std::sin(A) + R / std::tan(A)), 8},
                       {"type 2 body length", 1, With(kType2, {{9, "100"}}),
                        kAtLeast + FormatNumber(r / std::tan(A) + R / std::sin(A)), 9},
                       {"inlet wall past the inlet", 0, With(kType1, {{0, "40"}}), kAllowance, 0, false, {50, 0}},
                       {"body wall past the body", 1, With(kType2, {{6, "40"}}), kAllowance, 6, false, {0, 50}},
                       {"inlet wider than the body, inlet piece", 0, With(kType1, {{0, "401"}}), kTooLarge, 0,
                        false, {}, Choose(kMeanToMean, 2)},
                       {"inlet wider than the body, set-on", 0, With(kType1, {{0, "401"}}), kTooLarge, 0, false, {},
                        Choose(kSetOn, 2)},
                   });
    // At 90 degrees the type 2 angle is the exact right-angle literal, as in the Branch window.
    Read angle90(ReadCycloneParameters, 1, With(kType2, {{10, "90"}, {8, "51"}, {9, "201"}}));
    ASSERT_TRUE(angle90.reading) << angle90.messages->Last();
    EXPECT_EQ(angle90.M().AxialAngle, K);
}

TEST(CycloneWindowParams, OffsetFollowsTheBranchType) {
    struct Case {
        std::int16_t type;
        double branchB, trunkA, offset;
    } cases[] = {{kSetIn, 201, 51, 149}, {kSetOn, 202, 49, 151}, {kMeanToMean, 200, 50, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Read run(ReadCycloneParameters, 0, kType1, {2, 4}, Choose(c.type));
        ASSERT_TRUE(run.reading) << run.messages->Last();
        EXPECT_EQ(run.M().BranchRadiusPipeA, 50);
        // Set-in gives R + 2/2 = 201 and set-on gives R + 4/2 = 202, both from the wall each type
        // uses.
        EXPECT_EQ(run.M().BranchRadiusPipeB, c.branchB);
        EXPECT_EQ(run.M().TrunkRadiusPipeA, c.trunkA);
        EXPECT_EQ(run.M().TrunkRadiusPipeB, 200);
        EXPECT_EQ(run.M().Offset, c.offset);
    }
}

TEST(CycloneWindowParams, RadiusComparisonsByPieceAndType) {
    // r 50 with tA 4 (OD 52, ID 48); each row sets the body so that the comparison is
    // met with equality, then one unit tighter.
    struct Case {
        const char* name;
        std::int16_t piece, type;
        double bodyRadiusAtLimit;
        double tB;
    } cases[] = {
        {"inlet, set-in: OD_A against OD_B", 2, kSetIn, 51, 2},
        {"inlet, set-on: r against OD_B", 2, kSetOn, 49, 2},
        {"inlet, mean: r against R", 2, kMeanToMean, 50, 2},
        {"body, set-in: OD_A against R", 1, kSetIn, 52, 2},
        {"body, set-on: ID_A against R", 1, kSetOn, 48, 2},
        {"body, mean: r against R", 1, kMeanToMean, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each limit is tried at equality, which must pass silently. It is then tried half a unit
        // tighter, which must fail on box 0.
        for (double shrink : {0.0, 0.5}) {
            ScopedScriptedMessages messages;
            Boxes b(13);
            b.Set(kType1);
            const auto in = b.Input(0, "Cyclone (Cylinder)");
            // The body radius limit of each row is reduced by shrink before the check; tA is
            // always 4 and tB 2.
            const bool fits = CheckRadii(in, 50, c.bodyRadiusAtLimit - shrink, 4, c.tB, 0, 1, Choose(c.type, c.piece));
            EXPECT_EQ(fits, shrink == 0) << shrink;
            if (shrink == 0) {
                EXPECT_TRUE(messages->shown.empty());
            } else {
                EXPECT_EQ(messages->Prompts(), std::vector<std::string>{kTooLarge});
                EXPECT_EQ(b.focus, 0);
            }
        }
    }
    // with no piece chosen only the walls are checked
    ScopedScriptedMessages messages;
    Boxes b(13);
    // r 500 against a body of 1 passes only because piece 0 skips the radius comparisons.
    EXPECT_TRUE(CheckRadii(b.Input(0, "x"), 500, 1, 0, 0, 0, 1, Choose(kSetIn, 0)));
}

TEST(CycloneWindowParams, AnInletThatWouldMissTheBodyIsRefused) {
    // Inlet and body both 100 with walls of 2, set in, inlet piece: the inlet's outside
    // meets the body's outside, yet the hole (r + tA/2) is wider than the body.
    Read run(ReadCycloneParameters, 0, With(kType1, {{0, "100"}, {1, "100"}, {2, "60"}, {3, "60"}, {4, "200"}}),
            {2, 2}, Choose(kSetIn, 2));
    EXPECT_FALSE(run.reading);
    EXPECT_EQ(run.messages->Prompts(), std::vector<std::string>{kTooLarge});
    EXPECT_EQ(run.boxes.focus, 0);
}

TEST(CycloneWindowParams, DescriptionLines) {
    // The cyclone description has no offset line, and zero walls still get their two thickness
    // lines.
    Read run(ReadCycloneParameters, 1, With(kType2, {{5, "0100"}}), {0, 0}, Choose(kSetIn));
    ASSERT_TRUE(run.reading) << run.messages->Last();
    std::vector<std::string> lines = run.reading->lines;
    MaskDate(lines);
    const std::vector<std::string> expected = {
        "Branch pipe diameter = 0100", "Main pipe diameter = 400", "Branch pipe length = 300",
        "Distance to intersection = 700", "Main pipe length = 1000", "Branch angle = 60",
        "Thickness of branch pipe = 0", "Thickness of trunk pipe = 0", "Branch type is Set IN",
        "Branch  Full pattern  DATE"};
    EXPECT_EQ(lines, expected);
}

TEST(CycloneWindowParams, TheTangentInletDevelopsBothPieces) {
    for (std::int16_t dtype : {0, 1}) {
        for (std::int16_t type : {kSetIn, kSetOn, kMeanToMean}) {
            SCOPED_TRACE(std::to_string(dtype) + " " + std::to_string(type));
            // Odd diameters make the inlet nearly tangent. Type 2 uses 70 degrees and distances
            // well over their limits.
            const auto entries = dtype == 0 ? std::map<int, std::string>{{0, "35.8"}, {1, "201.6"}, {2, "300"},
                                                                          {3, "500"}, {4, "1000"}}
                                            : std::map<int, std::string>{{5, "35.8"}, {6, "201.6"}, {7, "300"},
                                                                          {8, "500"}, {9, "1000"}, {10, "70"}};
            // Mean to mean is read with no branch wall, while the other two types use 1.6. The
            // trunk wall is 3.2 throughout.
            Read run(ReadCycloneParameters, dtype, entries, {type == kMeanToMean ? 0.0 : 1.6, 3.2}, Choose(type));
            ASSERT_TRUE(run.reading) << run.messages->Last();
            CBranch item;
            ApplyBranch(run.M(), item);
            // Coarse to fine segment counts, each developed for both pieces.
            for (std::int32_t segs : {6, 12, 24, 48}) {
                item.segs = segs;
                for (std::int16_t piece : {1, 2}) {
                    item.Miscellaneous = piece;
                    ASSERT_NO_THROW(item.DevelopModel()) << segs << " " << piece;
                    // Both the model and the pattern surface lists must hold only finite
                    // coordinates.
                    for (const CRuleSurfs* list : {item.ModelSurfaceList().get(), item.PatternSurfaceList().get()}) {
                        for (const CRuleSurf& s : *list) {
                            for (const PointsPtr& l : {s.List1, s.List2, s.List3}) {
                                // A surface may leave any of its three point lists empty; a null
                                // list is skipped rather than dereferenced.
                                if (!l) continue;
                                for (const C3DPoint& p : *l)
                                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace branch_window_params_test
