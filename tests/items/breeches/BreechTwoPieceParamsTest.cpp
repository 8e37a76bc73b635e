// Reading the boxes of the two two-piece reducing breech windows: every check's message,
// limit and focus in its order, the limits that pass, what the item receives (the parallel
// top's 45 degrees, the flush side), and the description lines as typed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/breeches/BreechTwoPieceParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// The window has four boxes, indexed 0 to 3, and both maps below fill every one of them.
constexpr int kBoxes = 4;

// Angle-top entries: box 0 is the pipe diameter, 1 the cone diameter, 2 the cone length and 3 the
// included angle, as the description lines in AngleTopMembersAndLines show.
const std::map<int, std::string> kAngle = {{0, "200"}, {1, "100"}, {2, "300"}, {3, "60"}};
// Parallel-top entries: box 2 is the cone height and box 3 the centre distance; 400 is above the
// cone diameter 100, so it passes that check.
const std::map<int, std::string> kParallel = {{0, "200"}, {1, "100"}, {2, "300"}, {3, "400"}};

// The last argument false asks for centred branches; true gives the flush side tested in
// FlushSideOffset.
std::optional<BreechTwoPieceReading> ReadAngle(const ParameterInput& in) {
    return ReadBreechTwoPieceParameters(in, BreechTwoPieceTop::Angle, false);
}
std::optional<BreechTwoPieceReading> ReadParallel(const ParameterInput& in) {
    return ReadBreechTwoPieceParameters(in, BreechTwoPieceTop::Parallel, false);
}

// Each case changes the defaults through With, so one entry breaks one check. Worked: cone
// diameter 200 equals pipe diameter 200 and fails the below-200 limit on box 1. Both diameters
// entered as 200.04 still print the limit as 200. Cone length 99.9 is under the pipe radius 100
// and fails on box 2.
TEST(BreechTwoPieceReading, AngleTopChecks) {
    ExpectFailures(
        {
            {"defaults", 0, {}, kPositive, 0},
            {"cone length 0", 0, With(kAngle, {{2, "0"}}), kPositive, 2},
            {"pipe too thin for the thickness", 0, With(kAngle, {{0, "3"}, {1, "2"}}), kAllowance, 0, 4, 2},
            {"cone: half the thickness just past its radius", 0, kAngle, kAllowance, 1, 50.1, 2},
            {"equal diameters", 0, With(kAngle, {{1, "200"}}), kLess + "200", 1},
            {"the pipe diameter as entered, rounded", 0, With(kAngle, {{0, "200.04"}, {1, "200.04"}}),
             kLess + "200", 1},
            {"cone length below the pipe radius", 0, With(kAngle, {{2, "99.9"}}), kNotLess + "100", 2},
            {"inside: below the compensated radius", 0, With(kAngle, {{2, "100.9"}}), kNotLess + "101", 2, 2, 1},
            {"included angle 0", 0, With(kAngle, {{3, "0"}}), kGt + "0", 3},
            {"included angle 180.001", 0, With(kAngle, {{3, "180.001"}}), kNotMore + "180", 3},
        },
        kBoxes, ReadAngle);
}

// A centre distance of 0 is not refused as non-positive; it fails only the rule that it must
// exceed the cone diameter 100.
TEST(BreechTwoPieceReading, ParallelTopChecks) {
    ExpectFailures(
        {
            {"defaults", 0, {}, kPositive, 0},
            {"cone height negative", 0, With(kParallel, {{2, "-1"}}), kPositive, 2},
            {"equal diameters", 0, With(kParallel, {{1, "200"}}), kLess + "200", 1},
            {"centre distance equal to the cone diameter", 0, With(kParallel, {{3, "100"}}), kGt + "100", 3},
            {"centre distance 0 (not checked positive)", 0, With(kParallel, {{3, "0"}}), kGt + "100", 3},
        },
        kBoxes, ReadParallel);
}

// The limits themselves pass, with no message.
TEST(BreechTwoPieceReading, LimitsThatPass) {
    // Thickness and position default to 0. The case names read position 1 as inside, 2 as outside
    // and 0 as mean. Worked: inside with thickness 2, the pipe radius 100 grows by half the
    // thickness to 101, and a cone length of 101 just meets it.
    struct Pass {
        const char* name;
        BreechTwoPieceTop top;
        std::map<int, std::string> entries;
        double thickness = 0;
        std::int16_t position = 0;
    };
    // Outside with thickness 50: the cone radius 50 less half the thickness leaves 25, equal to
    // half the thickness, so this limit passes. 50.1 in AngleTopChecks tips it over.
    for (const Pass& c : std::vector<Pass>{
             {"included angle 180", BreechTwoPieceTop::Angle, With(kAngle, {{3, "180"}})},
             {"cone length equal to the pipe radius", BreechTwoPieceTop::Angle, With(kAngle, {{2, "100"}})},
             {"inside: equal to the compensated radius", BreechTwoPieceTop::Angle, With(kAngle, {{2, "101"}}), 2, 1},
             {"outside: half the thickness equal to the cone radius", BreechTwoPieceTop::Angle, kAngle, 50, 2},
             {"mean: half the thickness equal to the cone radius", BreechTwoPieceTop::Parallel, kParallel, 100, 0},
             {"centre distance just above the cone diameter", BreechTwoPieceTop::Parallel,
              With(kParallel, {{3, "100.001"}})},
         }) {
        SCOPED_TRACE(c.name);
        Boxes b(kBoxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        // The scripted messages record whatever would have been shown; an empty record means the
        // reading passed without a message.
        ScopedScriptedMessages script;
        EXPECT_TRUE(ReadBreechTwoPieceParameters(b.Input(0, "Item"), c.top, false));
        EXPECT_TRUE(script->shown.empty());
    }
}

TEST(BreechTwoPieceReading, AngleTopMembersAndLines) {
    Boxes b(kBoxes);
    // "250.0" keeps its typed form in the first description line, while PipeRad becomes half of
    // it, 125.
    b.Set(With(kAngle, {{0, "250.0"}}));
    ScopedScriptedMessages script;
    const auto r = ReadBreechTwoPieceParameters(b.Input(0, "Reducing Breech - Two Piece - Angle Top"),
                                                BreechTwoPieceTop::Angle, false);
    ASSERT_TRUE(r);
    const BreechTwoPieceMembers& m = r->members;
    EXPECT_DOUBLE_EQ(m.PipeRad, 125);
    EXPECT_DOUBLE_EQ(m.ConeRadA, 50);
    EXPECT_DOUBLE_EQ(m.ConeRadB, 50);
    EXPECT_DOUBLE_EQ(m.ConeLengthA, 300);
    EXPECT_DOUBLE_EQ(m.ConeLengthB, 300);
    // CLAngleA is half the included angle of 60 degrees. Branch B mirrors it with the opposite
    // sign, and each face angle is the negative of its own branch's centre-line angle.
    EXPECT_NEAR(m.CLAngleA, PI / 6, 1e-12);
    EXPECT_NEAR(m.CLAngleB, -PI / 6, 1e-12);
    EXPECT_NEAR(m.ConeFaceAngleA, -PI / 6, 1e-12);
    EXPECT_NEAR(m.ConeFaceAngleB, PI / 6, 1e-12);
    EXPECT_EQ(m.Offset, 0);
    const std::vector<std::string> lines = {"Pipe diameter = 250.0", "Cone diameter = 100", "Cone length = 300",
                                            "Included Angle of branch = 60", "Thickness = 0",
                                            "Reducing Breech - Two Piece - Angle Top  Full pattern  " +
                                                ShortDateText()};
    EXPECT_EQ(r->lines, lines);

    CBreechReducing2Prt item;
    // The non-zero starting values show that applying the members overwrites JoinAngle and Offset
    // with 0.
    item.JoinAngle = 1;
    item.Offset = 7;
    ApplyBreechTwoPiece(m, item);
    EXPECT_EQ(item.JoinAngle, 0);
    EXPECT_EQ(item.Offset, 0);
    EXPECT_EQ(item.ConeFaceAngleB, m.ConeFaceAngleB);
    EXPECT_EQ(item.CLAngleB, m.CLAngleB);
    EXPECT_EQ(item.ConeLengthB, 300);
    EXPECT_EQ(item.PipeRad, 125);
}

// C = 2H: each branch leans 45 degrees and runs H times root 2 to its top centre.
TEST(BreechTwoPieceReading, ParallelTopMembersAndLines) {
    Boxes b(kBoxes);
    // Height 200 and centre distance 400 put each branch's top centre 200 across and 200 up. That
    // gives 45 degrees and a length of 200 times root 2.
    b.Set(With(kParallel, {{2, "200"}, {3, "400"}}));
    b.settings.Thickness = 1.5;
    // The half pattern shows in the title line as "Half pattern" in place of "Full pattern".
    b.settings.HalfPattern = true;
    const auto r = ReadBreechTwoPieceParameters(b.Input(0, "Reducing Breech - Two Piece - Parallel Top"),
                                                BreechTwoPieceTop::Parallel, false);
    ASSERT_TRUE(r);
    const BreechTwoPieceMembers& m = r->members;
    EXPECT_NEAR(m.CLAngleA, PI / 4, 1e-12);
    EXPECT_NEAR(m.CLAngleB, -PI / 4, 1e-12);
    EXPECT_NEAR(m.ConeLengthA, 200 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(m.ConeLengthB, 200 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(m.ConeFaceAngleA, 0);
    EXPECT_EQ(m.ConeFaceAngleB, 0);
    const std::vector<std::string> lines = {"Pipe diameter = 200", "Cone diameter = 100", "Cone Height = 200",
                                            "Center distance = 400", "Thickness = 1.5",
                                            "Reducing Breech - Two Piece - Parallel Top  Half pattern  " +
                                                ShortDateText()};
    EXPECT_EQ(r->lines, lines);
}

// " Flush side": Offset = ConeRadA - PipeRad of the compensated radii, which for an inside
// dimension is the difference of the entered radii.
TEST(BreechTwoPieceReading, FlushSideOffset) {
    // Worked: with pipe diameter 200 and cone diameter 100, ConeRadA minus PipeRad is 50 - 100 =
    // -50 for every position. The thickness of 3 moves both radii by the same amount. The flush
    // flag leaves the description lines as they are.
    for (std::int16_t position : {0, 1, 2}) {
        for (BreechTwoPieceTop top : {BreechTwoPieceTop::Angle, BreechTwoPieceTop::Parallel}) {
            Boxes b(kBoxes);
            b.Set(top == BreechTwoPieceTop::Angle ? kAngle : kParallel);
            b.settings.Thickness = 3;
            b.settings.InOutMean = position;
            const auto centre = ReadBreechTwoPieceParameters(b.Input(0, "Item"), top, false);
            const auto flush = ReadBreechTwoPieceParameters(b.Input(0, "Item"), top, true);
            ASSERT_TRUE(centre && flush);
            EXPECT_EQ(centre->members.Offset, 0);
            EXPECT_DOUBLE_EQ(flush->members.Offset, flush->members.ConeRadA - flush->members.PipeRad);
            EXPECT_DOUBLE_EQ(flush->members.Offset, -50);
            EXPECT_EQ(flush->lines, centre->lines);
        }
    }
}

} // namespace
