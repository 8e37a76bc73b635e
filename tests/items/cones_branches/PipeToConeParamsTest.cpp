// The readings of the Pipe to Cone and Cyclone (Cone) windows: each type's checks at and
// around their limits with message, limit text, page and focus; the thickness allowance
// of the chosen piece; the half-pattern refusal; the pattern-view stop; the members and
// description lines handed over.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "items/cones_branches/PipeToConeParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace pipe_to_cone_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Box count for the Pipe to Cone window. The three type maps below use indices 0 to 21 between
// them: Type 1 uses 0 to 5 and 19, Type 2 uses 6 to 11 and 20, and Type 3 uses 12 to 18 and 21.
constexpr int kPipeToConeBoxes = 22;
// Box count for the Cyclone (Cone) window; the entries below fill only boxes 0 to 5.
constexpr int kCycloneBoxes = 13;

// A Type 1 entry set that passes as it stands. The boxes hold base diameter, top diameter, pipe
// diameter, cutting plane height, pipe length and center distance, with box 19 the offset. Tests
// change single boxes with With. The limits quoted below come from it: pipe radius p = 100 and H -
// p = 400 - 100 = 300.
const std::map<int, std::string> kType1 = {{0, "1000"}, {1, "500"}, {2, "200"}, {3, "400"},
                                           {4, "600"},  {5, "200"}, {19, "0"}};
// A Type 2 entry set that passes, with box 20 the offset. Its limits: r + p = 250 + 50 = 300 and R
// - p = 500 - 50 = 450. Box 9 is the cutting plane height that Type 2's checks skip.
const std::map<int, std::string> kType2 = {{6, "1000"}, {7, "500"}, {8, "100"}, {9, "400"},
                                           {10, "500"}, {11, "350"}, {20, "0"}};
// A Type 3 entry set that passes. Box 18 is the pipe angle in degrees and box 21 the offset.
const std::map<int, std::string> kType3 = {{12, "1000"}, {13, "500"}, {14, "200"}, {15, "400"},
                                           {16, "300"},  {17, "200"}, {18, "30"},  {21, "0"}};
// A Cyclone entry set that passes. Its limits: box 5 at least the pipe radius 100, box 4 at least
// the narrow-end radius 500, and box 3 at least box 5 plus the pipe radius (300 + 100 = 400).
const std::map<int, std::string> kCyclone = {{0, "1000"}, {1, "250"}, {2, "200"},
                                             {3, "1500"}, {4, "800"}, {5, "300"}};

// One entry set that the reading must refuse with a single message that puts focus on one box.
struct Refusal {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    // Index of the box that must hold focus after the refusal.
    int focus;
    bool secondPage = false;  // the box lies on the type's second page
    // The chosen piece handed to the read; the thickness allowance is checked on this piece only.
    std::int16_t piece = 1;
    double thickness = 0;
    // Copied into settings.InOutMean; the thickness cases below use 2.
    std::int16_t position = 0;
};

// withPages: the window's checks bring the page that holds the box forward.
template <class Read>
void ExpectRefusals(const std::vector<Refusal>& cases, int boxCount, Read read, bool withPages) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // One decimal in the limit texts, so that Eh = 257.075.. is shown as "257.1".
        DecimalsGuard decimals(1);
        Boxes b(boxCount);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        // The page not holding the box is shown first, so a check that brings its own page forward
        // can be seen doing it.
        ParameterInput in = b.Input(c.dtype, "Item");
        // the page on show is the other one, so that a check must bring its own forward
        b.front.visible = c.secondPage;
        b.plan.visible = !c.secondPage;
        // A refusal gives no reading at all.
        EXPECT_FALSE(read(in, c.piece).has_value());
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(b.focus, c.focus);
        // Only the Pipe to Cone checks switch pages. The Cyclone run passes false, and its pages
        // are left unchecked.
        if (withPages) {
            EXPECT_EQ(b.front.visible, !c.secondPage);
            EXPECT_EQ(b.plan.visible, c.secondPage);
        }
    }
}

// A reading that must pass without a message.
template <class Read>
PipeToConeReading Pass(Boxes& b, std::int16_t dtype, const std::string& category, Read read,
                       std::int16_t piece = 1) {
    ScopedScriptedMessages script;
    const auto r = read(b.Input(dtype, category), piece);
    EXPECT_TRUE(script->shown.empty()) << script->Last();
    EXPECT_TRUE(r.has_value());
    // A failed reading yields an empty value, so the caller's further expectations run on defaults
    // instead of stopping.
    return r.value_or(PipeToConeReading{});
}

// Both wrappers pass patternView = false, so a piece of 0 or 1 is read without the pattern-view
// stop.
auto PipeToCone = [](const ParameterInput& in, std::int16_t piece) {
    return ReadPipeToConeParameters(in, piece, false);
};
auto CycloneCone = [](const ParameterInput& in, std::int16_t piece) {
    return ReadCycloneConeParameters(in, piece, false);
};

}  // namespace

// ---- Pipe to Cone: the checks -------------------------------------------------------------------

TEST(PipeToConeParams, EachTypesChecksAtTheirLimits) {
    const std::string less = "This dimension must be less than ";
    const std::string greater = "This dimension must be greater than ";
    const std::string positive = "This dimension must be greater than 0";
    // The limits in the notes follow from the maps, for example Type 2's R - p = 450. A value
    // exactly at a limit is refused as well as one beyond it.
    ExpectRefusals(
        {
            {"a new window", 0, {}, positive, 0},
            {"Type 2, a new window", 1, {}, positive, 6},
            {"Type 3, a new window", 2, {}, positive, 12},
            {"no pipe diameter", 0, With(kType1, {{2, "0"}}), positive, 2},
            {"top as wide as the base", 0, With(kType1, {{1, "1000"}}), less + "1000", 1},
            // Type 1: limits p = 100, H - p = 300, Eh = 257.075.., Dmax = 629.638..
            {"center distance at the pipe radius", 0, With(kType1, {{5, "100"}}), greater + "100", 5},
            {"center distance at H - p", 0, With(kType1, {{5, "300"}}), less + "300", 5},
            {"offset past Eh", 0, With(kType1, {{19, "258"}}), less + "257.1", 19, true},
            {"offset past -Eh", 0, With(kType1, {{19, "-258"}}), greater + "-257.1", 19, true},
            {"pipe wider than Dmax", 0,
             With(kType1, {{1, "100"}, {3, "800"}, {2, "300"}, {5, "600"}}), less + "280.4", 2},
            {"Type 1 pipe length 0", 0, With(kType1, {{4, "0"}}), "This dimension cannot be equal to 0", 4},
            // Type 2: limits r + p = 300, R - p = 450, Ev = 282.842..
            {"Type 2 center distance at r + p", 1, With(kType2, {{11, "300"}}), greater + "300", 11},
            {"Type 2 center distance at R - p", 1, With(kType2, {{11, "450"}}), less + "450", 11},
            {"Type 2 center distance beyond R - p", 1, With(kType2, {{11, "470"}}), less + "450", 11},
            {"Type 2 offset past Ev", 1, With(kType2, {{20, "283"}}), less + "282.8", 20, true},
            {"Type 2 offset past -Ev", 1, With(kType2, {{20, "-283"}}), greater + "-282.8", 20, true},
            {"Type 2 pipe length 0", 1, With(kType2, {{10, "0"}}), "This dimension cannot be equal to 0", 10},
            // Type 3 checks the height and the length too
            {"Type 3 no cutting plane height", 2, With(kType3, {{15, "0"}}), positive, 15},
            {"Type 3 no pipe length", 2, With(kType3, {{16, "-5"}}), positive, 16},
            {"Type 3 top as wide as the base", 2, With(kType3, {{13, "1200"}}), less + "1000", 13},
            // at 0 degrees Cmin is the pipe radius, as in Type 1
            {"Type 3 horizontal at Cmin", 2, With(kType3, {{18, "0"}, {17, "100"}}), greater + "100", 17},
            {"Type 3 offset past Eh", 2, With(kType3, {{18, "0"}, {21, "258"}}), less + "257.1", 21, true},
            // the allowance for thickness of the chosen piece
            {"cone piece: top too small for the thickness outside", 0, kType1,
             "This dimension must be increased to allow for material thickness", 1, false, 1, 400, 2},
            {"pipe piece: pipe too small for the thickness outside", 0, With(kType1, {{2, "2"}}),
             "This dimension must be increased to allow for material thickness", 2, false, 2, 2, 2},
        },
        kPipeToConeBoxes, PipeToCone, true);
}

// Each case sits just inside a limit refused above: offset 257 against 257.075.., center distance
// 101 and 299 against 100 and 300, 282 against 282.842.., and 449 against 450. Type 2 accepts a
// negative pipe length, while Type 3 refuses -5.
TEST(PipeToConeParams, ValuesJustInsideTheLimitsPass) {
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
    } cases[] = {
        {"offset 257", 0, With(kType1, {{19, "257"}})},
        {"offset -257", 0, With(kType1, {{19, "-257"}})},
        {"center distance 101", 0, With(kType1, {{5, "101"}})},
        {"center distance 299", 0, With(kType1, {{5, "299"}})},
        {"Type 2 offset 282", 1, With(kType2, {{20, "282"}})},
        {"Type 2 center distance 449", 1, With(kType2, {{11, "449"}})},
        {"Type 2 negative pipe length", 1, With(kType2, {{10, "-300"}})},
        {"Type 3 at 90 degrees", 2, With(kType3, {{18, "90"}, {17, "200"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kPipeToConeBoxes);
        b.Set(c.entries);
        Pass(b, c.dtype, "Pipe to Cone", PipeToCone);
    }
}

// A cutting plane height of 0 in Type 2, which its checks do not look at, ends the reading
// by the checked division (the window ends it silently).
TEST(PipeToConeParams, AZeroCuttingPlaneHeightRaises) {
    // Box 9 is Type 2's cutting plane height.
    Boxes b(kPipeToConeBoxes);
    b.Set(With(kType2, {{9, "0"}}));
    ScopedScriptedMessages script;
    // The reading throws instead of returning an empty value, and it shows no message on the way.
    EXPECT_THROW(PipeToCone(b.Input(1, "Pipe to Cone"), 1), TessaroError);
    EXPECT_TRUE(script->shown.empty());
}

// ---- Pipe to Cone: what is handed over ----------------------------------------------------------

TEST(PipeToConeParams, MembersAndDescriptionLinesOfEachType) {
    {
        Boxes b(kPipeToConeBoxes);
        // A nonzero offset is used so that the sign change on Offset can be seen.
        b.Set(With(kType1, {{19, "50"}}));
        const PipeToConeReading r = Pass(b, 0, "Pipe to Cone", PipeToCone);
        const PipeToConeMembers& m = r.members;
        EXPECT_EQ(m.Dtype, 0);
        EXPECT_EQ(m.BaseRad, 500);
        // atan((500 - 250) / 400) = atan(0.625): the cone's half angle from the typed radii and
        // height.
        EXPECT_DOUBLE_EQ(m.ConeAngle, 0.5585993153435624);
        EXPECT_EQ(m.CPHeight1, 400);
        EXPECT_EQ(m.PipeRad, 100);
        EXPECT_FALSE(m.PipeAngle.has_value());
        EXPECT_EQ(m.PipeLength, 600);
        EXPECT_EQ(m.CenterDistance, 200);
        EXPECT_EQ(m.Offset, -50);  // the entered offset with its sign changed
        EXPECT_FALSE(m.Invert);
        // Nine value lines followed by a title line. Only the title line's first 26 characters,
        // "Pipe to Cone  Full pattern", are compared.
        ASSERT_EQ(r.lines.size(), 10u);
        const std::vector<std::string> head(r.lines.begin(), r.lines.begin() + 9);
        EXPECT_EQ(head, (std::vector<std::string>{"Base diameter = 1000", "Top diameter = 500",
                                                  "Pipe diameter = 200", "Cutting plane height = 400",
                                                  "Pipe length = 600", "Center distance = 200", "Offset = 50",
                                                  "Pipe angle = 0", "Thickness = 0"}));
        EXPECT_EQ(r.lines[9].substr(0, 26), "Pipe to Cone  Full pattern");

        CPipeToCone item;
        item.PipeAngle = 0.25;
        // ApplyPipeToCone copies the members onto the item. Because the Type 1 PipeAngle is empty,
        // the item's preset 0.25 survives.
        ApplyPipeToCone(m, item);
        EXPECT_EQ(item.PipeAngle, 0.25);  // only the angled pipe sets it
        EXPECT_EQ(item.Offset, -50);
        EXPECT_EQ(item.CPHeight1, 400);
        EXPECT_FALSE(item.Invert);
    }
    {
        Boxes b(kPipeToConeBoxes);
        b.Set(kType2);
        const PipeToConeReading r = Pass(b, 1, "Pipe to Cone", PipeToCone);
        EXPECT_EQ(r.members.Dtype, 1);
        EXPECT_EQ(r.members.CenterDistance, 350);
        EXPECT_EQ(r.members.PipeLength, 500);
        EXPECT_EQ(r.lines[0], "Base diameter = 1000");
        // Type 2 shows a pipe angle of 90 in its description line.
        EXPECT_EQ(r.lines[7], "Pipe angle = 90");
    }
    for (const char* angle : {"0", "90", "30"}) {
        SCOPED_TRACE(angle);
        Boxes b(kPipeToConeBoxes);
        b.Set(With(kType3, {{18, angle}}));
        const PipeToConeReading r = Pass(b, 2, "Pipe to Cone", PipeToCone);
        EXPECT_EQ(r.members.Dtype, 2);
        ASSERT_TRUE(r.members.PipeAngle.has_value());
        // Degrees to radians, less a quarter turn. This gives 0 -> -pi/2, 90 -> about 0 and 30 ->
        // about -pi/3. Exact equality holds only with these same truncated constants.
        const double expected = std::stod(angle) * (3.14159265358979 / 180) - 1.570796326794895;
        EXPECT_EQ(*r.members.PipeAngle, expected);
        EXPECT_EQ(r.lines[7], std::string("Pipe angle = ") + angle);
        if (std::string(angle) == "0") {
            EXPECT_EQ(*r.members.PipeAngle, -1.570796326794895);
        }
        if (std::string(angle) == "90") {
            // Here the two constants nearly cancel, so the comparison uses a tolerance instead of
            // exact equality.
            EXPECT_NEAR(*r.members.PipeAngle, 0, 1e-15);
        }
    }
}

TEST(PipeToConeParams, ThicknessCompensatesTheChosenPieceOnly) {
    for (std::int16_t piece : {1, 2}) {
        SCOPED_TRACE(piece);
        Boxes b(kPipeToConeBoxes);
        b.Set(kType1);
        b.settings.Thickness = 2;
        b.settings.InOutMean = 1;  // inside
        const PipeToConeReading r = Pass(b, 0, "Pipe to Cone", PipeToCone, piece);
        // atan(0.625), the same angle as in the Type 1 member test.
        const double alpha = 0.5585993153435624;
        EXPECT_DOUBLE_EQ(r.members.ConeAngle, alpha);  // from the typed diameters either way
        if (piece == 1) {
            // With thickness 2 inside, the cone piece's base radius grows by cos(alpha), about
            // 0.848, giving 500.848. The pipe keeps its typed radius.
            EXPECT_NEAR(r.members.BaseRad, 500 + std::cos(alpha), 1e-12);
            EXPECT_NEAR(r.members.BaseRad, 500.848, 1e-3);
            EXPECT_EQ(r.members.PipeRad, 100);
        } else {
            EXPECT_EQ(r.members.BaseRad, 500);
            // With the pipe piece chosen, only the pipe radius grows (100 -> 101) and the cone
            // keeps its typed radius.
            EXPECT_EQ(r.members.PipeRad, 101);
        }
        EXPECT_EQ(r.lines[8], "Thickness = 2");
    }
    // the limits follow the compensated cone: with inside dimensions and the cone piece
    // the largest offset grows past the one of the typed cone (257.075..)
    Boxes b(kPipeToConeBoxes);
    // An offset of 257.5 is refused for the typed cone, where the limit is 257.075... It passes
    // here because the limit is computed on the enlarged cone.
    b.Set(With(kType1, {{19, "257.5"}}));
    b.settings.Thickness = 2;
    b.settings.InOutMean = 1;
    Pass(b, 0, "Pipe to Cone", PipeToCone, 1);
}

TEST(PipeToConeParams, AHalfPatternNeedsACentralPipe) {
    for (const char* offset : {"0", "50"}) {
        SCOPED_TRACE(offset);
        Boxes b(kPipeToConeBoxes);
        b.Set(With(kType1, {{19, offset}}));
        b.settings.HalfPattern = true;
        ScopedScriptedMessages script;
        // A half pattern with an offset pipe still gives a reading. The message only informs the
        // user.
        const auto r = PipeToCone(b.Input(0, "Pipe to Cone"), 1);
        ASSERT_TRUE(r.has_value());
        const bool central = std::string(offset) == "0";
        if (central) {
            EXPECT_TRUE(script->shown.empty());
        } else {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, "Half pattern not applicable to this item");
            EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
            EXPECT_EQ(script->shown[0].title, kApplicationTitle);
        }
        // The reading turns off settings.HalfPattern, and the title line then says Full.
        EXPECT_EQ(b.settings.HalfPattern, central);
        EXPECT_EQ(r->lines.back().substr(0, 26), std::string("Pipe to Cone  ") + (central ? "Half" : "Full") +
                                                     " pattern");
    }
}

TEST(PipeToConeParams, ThePatternViewNeedsAChosenPiece) {
    for (bool patternView : {false, true}) {
        SCOPED_TRACE(patternView);
        Boxes b(kPipeToConeBoxes);
        b.Set(kType1);
        ScopedScriptedMessages script;
        // Piece 0 means no piece is chosen. That is accepted outside the pattern view and refused
        // inside it.
        const auto r = ReadPipeToConeParameters(b.Input(0, "Pipe to Cone"), 0, patternView);
        EXPECT_EQ(r.has_value(), !patternView);
        if (patternView) {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        } else {
            EXPECT_TRUE(script->shown.empty());
        }
    }
}

// ---- Cyclone (Cone) -----------------------------------------------------------------------------

TEST(CycloneConeParams, ChecksAtTheirLimits) {
    const std::string notLess = "This dimension must be equal to or greater than ";
    // Page switching is not checked for the Cyclone window.
    ExpectRefusals(
        {
            {"a new window", 0, {}, "This dimension must be greater than 0", 0},
            {"base as wide as the top", 0, With(kCyclone, {{1, "1000"}}), "This dimension must be less than 1000",
             1},
            {"inlet axis above one pipe radius", 0, With(kCyclone, {{5, "99"}}), notLess + "100", 5},
            {"inlet below the base", 0, With(kCyclone, {{3, "399"}, {5, "300"}}), notLess + "400", 3},
            {"inlet short of the top radius", 0, With(kCyclone, {{4, "499"}}), notLess + "500", 4},
            // the branch piece: the allowance is taken on the pipe
            {"branch too small for the thickness", 0, With(kCyclone, {{2, "2"}, {5, "300"}}),
             "This dimension must be increased to allow for material thickness", 2, false, 2, 2, 2},
            // the trunk piece: on the converted narrow end
            {"trunk narrow end too small for the thickness", 0, With(kCyclone, {{1, "10"}}),
             "This dimension must be increased to allow for material thickness", 1, false, 1, 6, 2},
        },
        kCycloneBoxes, CycloneCone, false);

    // at the limits the entries pass
    for (const auto& entries : {With(kCyclone, {{5, "100"}}), With(kCyclone, {{4, "500"}}),
                                With(kCyclone, {{3, "600"}})}) {
        Boxes b(kCycloneBoxes);
        b.Set(entries);
        Pass(b, 0, "Cyclone (Cone)", CycloneCone);
    }
    // with the branch piece only the pipe is compared with the allowance
    Boxes b(kCycloneBoxes);
    // The trunk case above refuses this same narrow end of 10 with thickness 6. Here piece 2 is
    // chosen, so only the branch pipe is compared with the thickness allowance, and the reading
    // passes.
    b.Set(With(kCyclone, {{1, "10"}}));
    b.settings.Thickness = 6;
    b.settings.InOutMean = 2;
    Pass(b, 0, "Cyclone (Cone)", CycloneCone, 2);
}

TEST(CycloneConeParams, TheExampleAndItsThicknessVariants) {
    // Each row gives the expected base radius, pipe radius and offset for one piece and thickness.
    // The first row works out as 1700 * 500 / 2000 - 100 / cos(atan 0.25) = 425 - 103.078 =
    // 321.922. The branch row has the same form with a = 101.
    struct Case {
        const char* name;
        std::int16_t piece;
        double thickness;
        // R is the base radius, a the pipe radius and f the offset that the reading must produce.
        double R, a, f;
    } cases[] = {
        {"no thickness", 1, 0, 500, 100, 321.922},
        {"trunk, inside 2", 1, 2, 500.970, 100, 322.893},
        {"branch, inside 2", 2, 2, 500, 101, (1700.0 * 500 / 2000) - 101 / std::cos(std::atan(0.25))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kCycloneBoxes);
        b.Set(kCyclone);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = 1;
        const PipeToConeReading r = Pass(b, 0, "Cyclone (Cone)", CycloneCone, c.piece);
        const PipeToConeMembers& m = r.members;
        EXPECT_EQ(m.Dtype, 0);
        EXPECT_NEAR(m.BaseRad, c.R, 1e-3);
        EXPECT_NEAR(m.PipeRad, c.a, 1e-12);
        EXPECT_NEAR(m.Offset, c.f, 1e-3);
        // atan((500 - 125) / 1500) = atan(0.25). Thickness never changes it, since it comes from
        // the typed entries.
        EXPECT_NEAR(m.ConeAngle, 0.244979, 1e-6);
        EXPECT_EQ(m.CPHeight1, 1500);
        // The typed branch length of 800 is handed over negated.
        EXPECT_EQ(m.PipeLength, -800);
        EXPECT_EQ(m.CenterDistance, 300);
        ASSERT_TRUE(m.PipeAngle.has_value());
        EXPECT_EQ(*m.PipeAngle, 0);
        // The cyclone is read as a Type 1 pipe to cone with a horizontal pipe (angle 0) and the
        // Invert flag set.
        EXPECT_TRUE(m.Invert);
        // Eight lines. Unlike Pipe to Cone, the top diameter comes first here.
        ASSERT_EQ(r.lines.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + 6),
                  (std::vector<std::string>{"Top diameter = 1000", "Base diameter = 250",
                                            "Branch pipe diameter = 200", "Branch pipe length = 800",
                                            "Distance to intersection = 300", "Cutting plane height = 1500"}));
        EXPECT_EQ(r.lines[7].substr(0, 28), "Cyclone (Cone)  Full pattern");
    }
}

// The inlet is always off the cone's centre: a half pattern is refused and switched off.
TEST(CycloneConeParams, AHalfPatternIsRefused) {
    Boxes b(kCycloneBoxes);
    b.Set(kCyclone);
    b.settings.HalfPattern = true;
    ScopedScriptedMessages script;
    // As with the offset Pipe to Cone, the reading still succeeds after refusing the half pattern.
    const auto r = CycloneCone(b.Input(0, "Cyclone (Cone)"), 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(script->Prompts(), std::vector<std::string>{"Half pattern not applicable to this item"});
    EXPECT_FALSE(b.settings.HalfPattern);
    EXPECT_EQ(r->lines.back().substr(0, 28), "Cyclone (Cone)  Full pattern");

    Boxes none(kCycloneBoxes);
    none.Set(kCyclone);
    ScopedScriptedMessages script2;
    // Piece 0 in the pattern view stops the Cyclone reading just as it does for Pipe to Cone.
    EXPECT_FALSE(ReadCycloneConeParameters(none.Input(0, "Cyclone (Cone)"), 0, true).has_value());
    EXPECT_EQ(script2->Prompts(), std::vector<std::string>{"A pattern must be selected"});
}

}  // namespace pipe_to_cone_params_test
