// Reading the boxes of the two cone-and-pipe elbow windows: the checks at and around their
// limits (message, limit text, focus), the unlimited lengths of the pipe-to-cone Type 2,
// the allowance for thickness, the piece choice in the pattern view, the members handed
// to the item and the description lines.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "items/common/WindowParamsBoxes.h"
#include "items/elbows/ElbowPipeToConeParams.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace elbow_pipe_to_cone_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The failure messages; kLess and kAtLeast are completed with the limit as text, so kAtLeast +
// "60" is the full message for a least length of 60.
const std::string kGt0 = "This dimension must be greater than 0";
const std::string kLess = "This dimension must be less than ";
const std::string kAtLeast = "This dimension must be equal to or greater than ";
const std::string kThick = "This dimension must be increased to allow for material thickness";
// Window titles; each is passed to Input and comes back as Category and as the start of the last
// description line.
const char* const kConeToPipe = "Cone to Pipe Elbow";
const char* const kPipeToCone = "Pipe to Cone Elbow";

// Both windows: the wider diameter 200, the other 120, both lengths 150; Type 2 at 120
// degrees.
std::map<int, std::string> Type1(const std::map<int, std::string>& over = {}) {
    // Boxes 0 to 3 hold the first diameter, the second diameter, Length 1 and Length 2, and With
    // lays the overrides over them by box number.
    return With({{0, "200"}, {1, "120"}, {2, "150"}, {3, "150"}}, over);
}
std::map<int, std::string> Type2(const std::map<int, std::string>& over = {}) {
    // Type 2 uses boxes 4 to 8, box 8 being the angle, so its checks put the focus on boxes 4 to
    // 8.
    return With({{4, "200"}, {5, "120"}, {6, "150"}, {7, "150"}, {8, "120"}}, over);
}

// Binds the orientation, the piece choice and the view into a callable taking only the input, so
// ExpectFailures and Read drive the same reading; the choice comes back as Miscellaneous.
auto Reader(PipeConeOrientation o, std::int16_t select = 1, bool patternView = false) {
    return [=](const ParameterInput& in) { return ReadElbowPipeToConeParameters(in, o, select, patternView); };
}

// A reading that passes without a message.
std::optional<ElbowPipeToConeReading> Read(PipeConeOrientation o, std::int16_t dtype,
                                           const std::map<int, std::string>& entries, double t = 0,
                                           std::int16_t position = 0, std::int16_t select = 1) {
    // Nine boxes cover boxes 0 to 8 of both types, the same count handed to ExpectFailures.
    Boxes b(9);
    b.Set(entries);
    b.settings.Thickness = t;
    b.settings.InOutMean = position;
    ScopedScriptedMessages script;
    auto r = Reader(o, select)(b.Input(dtype, o == PipeConeOrientation::PipeToCone ? kPipeToCone : kConeToPipe));
    // Any message on a reading meant to pass fails the test, and the last message is printed with
    // it.
    EXPECT_TRUE(script->shown.empty()) << script->Last();
    return r;
}

}  // namespace

TEST(ElbowPipeToConeReading, ConeToPipeChecks) {
    // Each case gives name, type, entries, message and focus box, then optionally thickness and
    // position (1 inside, 2 outside). Cone to pipe needs Length 1 at least the pipe radius and
    // Length 2 at least the cone radius; at thickness 2 inside the pipe radius 60 becomes 61.
    ExpectFailures(
        {
            {"new window", 0, {}, kGt0, 0},
            {"equal diameters", 0, Type1({{1, "200"}}), kLess + "200", 1},
            {"pipe wider than the cone", 1, Type2({{5, "250"}}), kLess + "200", 5},
            {"outside: pipe diameter 4, thickness 4", 0, Type1({{1, "4"}}), kThick, 1, 4, 2},
            {"Length 1 below the pipe radius", 0, Type1({{2, "59.9"}}), kAtLeast + "60", 2},
            {"Length 1 of 0", 0, Type1({{2, "0"}}), kAtLeast + "60", 2},
            {"Length 1 below the inside pipe radius", 0, Type1({{2, "60"}}), kAtLeast + "61", 2, 2, 1},
            {"Length 2 below the cone radius", 0, Type1({{3, "99"}}), kAtLeast + "100", 3},
            {"angle 180", 1, Type2({{8, "180"}}), kLess + "180", 8},
            {"angle 89.9", 1, Type2({{8, "89.9"}}), kAtLeast + "90", 8},
            {"Type 2 Length 1 below the pipe radius", 1, Type2({{6, "10"}}), kAtLeast + "60", 6},
            {"Type 2 Length 2 below the cone radius", 1, Type2({{7, "10"}}), kAtLeast + "100", 7},
        },
        9, Reader(PipeConeOrientation::ConeToPipe));
}

TEST(ElbowPipeToConeReading, PipeToConeChecks) {
    // Pipe to cone checks a length of 0 or less before its radius limit; box 0 is now the pipe, so
    // Length 1 needs 100 and Length 2 needs 60.
    ExpectFailures(
        {
            {"new window", 0, {}, kGt0, 0},
            {"Length 1 of 0", 0, Type1({{2, "0"}}), kGt0, 2},
            {"Length 2 negative", 0, Type1({{3, "-1"}}), kGt0, 3},
            {"Type 2 Length 1 of 0", 1, Type2({{6, "0"}}), kGt0, 6},
            {"equal diameters", 0, Type1({{1, "200"}}), kLess + "200", 1},
            {"outside: pipe diameter 4, thickness 4", 0, Type1({{0, "4"}, {1, "2"}}), kThick, 0, 4, 2},
            {"Length 1 below the pipe radius", 0, Type1({{2, "99.9"}}), kAtLeast + "100", 2},
            {"Length 2 below the cone radius", 0, Type1({{3, "59"}}), kAtLeast + "60", 3},
            {"angle 180", 1, Type2({{8, "180"}}), kLess + "180", 8},
            {"angle 89.9", 1, Type2({{8, "89.9"}}), kAtLeast + "90", 8},
        },
        9, Reader(PipeConeOrientation::PipeToCone));
}

// The pipe-to-cone Type 2 does not limit the lengths: Length 1 of 1 passes, and the item
// then cannot be built (nothing is drawn).
TEST(ElbowPipeToConeReading, PipeToConeType2LeavesTheLengthsUnlimited) {
    // Diameters 200 and 100 with Length 1 of 1 and angle 90 are accepted here, though Length 1 is
    // below either radius.
    const auto r = Read(PipeConeOrientation::PipeToCone, 1, Type2({{5, "100"}, {6, "1"}, {8, "90"}}));
    ASSERT_TRUE(r);
    CElbowPipeToCone item;
    ApplyElbowPipeToCone(r->members, item);
    // With the segment count set, the build throws TessaroError and leaves no surface list.
    item.segs = 12;
    EXPECT_THROW(item.ConstructModel(), TessaroError);
    EXPECT_FALSE(item.ModelSurfaceList());
    // the limits that pass elsewhere
    EXPECT_TRUE(Read(PipeConeOrientation::ConeToPipe, 0, Type1({{2, "60"}, {3, "100"}})));
    EXPECT_TRUE(Read(PipeConeOrientation::ConeToPipe, 1, Type2({{8, "90"}})));
    // The angle just under 180 passes with Length 2 of 1.
    EXPECT_TRUE(Read(PipeConeOrientation::PipeToCone, 1, Type2({{8, "179.9"}, {7, "1"}})));
}

TEST(ElbowPipeToConeReading, MembersHandedToTheItem) {
    // Radii are half the entered diameters, 200 to 100 and 120 to 60; cone to pipe gives a
    // positive right angle.
    const auto a = Read(PipeConeOrientation::ConeToPipe, 0, Type1());
    ASSERT_TRUE(a);
    const ElbowPipeToConeMembers& m = a->members;
    EXPECT_EQ(m.Category, kConeToPipe);
    EXPECT_EQ(m.Dtype, 0);
    EXPECT_EQ(m.ConeRad, 100);
    EXPECT_EQ(m.PipeRad, 60);
    EXPECT_EQ(m.Length1, 150);
    EXPECT_EQ(m.Length2, 150);
    EXPECT_EQ(m.PipeAngle, HALF_PI);
    EXPECT_EQ(m.Miscellaneous, 1);

    // Pipe to cone turns the angle negative, and the piece choice of 2 is handed on unchanged.
    const auto b = Read(PipeConeOrientation::PipeToCone, 0, Type1(), 0, 0, 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->members.Category, kPipeToCone);
    EXPECT_EQ(b->members.PipeRad, 100);
    EXPECT_EQ(b->members.ConeRad, 60);
    EXPECT_EQ(b->members.PipeAngle, -HALF_PI);
    EXPECT_EQ(b->members.Miscellaneous, 2);

    // Type 2 at 90 degrees hands the same item as Type 1.
    for (auto o : {PipeConeOrientation::ConeToPipe, PipeConeOrientation::PipeToCone}) {
        // The two types are read in each orientation and compared member by member.
        const auto t1 = Read(o, 0, Type1());
        const auto t2 = Read(o, 1, Type2({{8, "90"}}));
        ASSERT_TRUE(t1 && t2);
        EXPECT_EQ(t2->members.PipeAngle, t1->members.PipeAngle);
        EXPECT_EQ(t2->members.ConeRad, t1->members.ConeRad);
        EXPECT_EQ(t2->members.Dtype, 1);
    }
    // 120 degrees is 2π/3 radians, negative for pipe to cone.
    const auto obtuse = Read(PipeConeOrientation::PipeToCone, 1, Type2());
    ASSERT_TRUE(obtuse);
    EXPECT_NEAR(obtuse->members.PipeAngle, -2 * PI / 3, 1e-12);

    // inside: both radii grow by half the thickness; outside: shrink
    const auto inside = Read(PipeConeOrientation::ConeToPipe, 0, Type1(), 4, 1);
    // Thickness 4 moves each radius by 2: inside 100 to 102 and 60 to 62.
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->members.ConeRad, 102);
    EXPECT_EQ(inside->members.PipeRad, 62);
    // Outside takes 2 off: 100 to 98 and 60 to 58.
    const auto outside = Read(PipeConeOrientation::PipeToCone, 0, Type1(), 4, 2);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->members.PipeRad, 98);
    EXPECT_EQ(outside->members.ConeRad, 58);
}

TEST(ElbowPipeToConeReading, DescriptionLines) {
    // The diameter keeps the decimals typed, "200.0"; the seventh line is checked only for its
    // opening, because it ends with the short date text.
    const auto a = Read(PipeConeOrientation::ConeToPipe, 0, Type1({{0, "200.0"}}));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->lines.size(), 7u);
    const std::vector<std::string> head(a->lines.begin(), a->lines.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"Cone diameter = 200.0", "Pipe diameter = 120", "Length 1 = 150",
                                              "Length 2 = 150", "Angle = 90", "Thickness = 0"}));
    EXPECT_EQ(a->lines[6].rfind("Cone to Pipe Elbow  Full pattern  ", 0), 0u) << a->lines[6];

    const auto b = Read(PipeConeOrientation::PipeToCone, 1, Type2());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->lines[0], "Pipe diameter = 200");
    EXPECT_EQ(b->lines[1], "Cone diameter = 120");
    EXPECT_EQ(b->lines[4], "Angle = 120");
    EXPECT_EQ(b->lines[6].rfind("Pipe to Cone Elbow  Full pattern  ", 0), 0u) << b->lines[6];
}

// The pattern view with neither piece chosen: message 26 (the lines stand, nothing is
// handed on); a model view reads without it.
TEST(ElbowPipeToConeReading, PatternViewNeedsAPiece) {
    for (auto o : {PipeConeOrientation::ConeToPipe, PipeConeOrientation::PipeToCone}) {
        Boxes b(9);
        b.Set(Type1());
        ScopedScriptedMessages script;
        // The pattern view with no piece still returns a reading with all seven lines, shows one
        // message and marks no piece chosen.
        const auto r = Reader(o, 0, true)(b.Input(0, "Item"));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->patternChosen);
        EXPECT_EQ(r->lines.size(), 7u);
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");

        // The same boxes in a model view read with no new message, since the count stays at one,
        // and hand on a choice of 0.
        const auto model = Reader(o, 0, false)(b.Input(0, "Item"));
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->patternChosen);
        EXPECT_EQ(model->members.Miscellaneous, 0);
        EXPECT_EQ(script->shown.size(), 1u);
    }
}

}  // namespace elbow_pipe_to_cone_params_test
