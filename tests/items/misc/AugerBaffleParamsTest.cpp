// The readings of the Auger and Elliptical Hole windows: each check at and around its
// limit with message and focus, the members handed over and the description lines.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/misc/AugerParams.h"
#include "items/misc/EllipticalHoleParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// Auger spreads its four types over 15 boxes; Elliptical Hole has 6.
constexpr int kAugerBoxes = 15;
constexpr int kHoleBoxes = 6;

// Auger passes the input through unchanged to ReadAugerParameters, giving ExpectFailures a plain
// function to call.
std::optional<AugerReading> Auger(const ParameterInput& in) { return ReadAugerParameters(in); }

}  // namespace

TEST(AugerParams, ChecksWithMessageAndFocus) {
    const std::string over = "This dimension must be greater than 0";
    const std::string atMost = "This dimension must be equal to or less than ";
    // Each case lists a name, a type, its entries, the expected prompt and the box expected to
    // take focus. The types use boxes 0–3, 4–8, 9–11 and 12–14.
    ExpectFailures(
        {
            {"a new window: the first box", 0, {}, over, 0},
            {"type 1 pitch", 0, {{0, "400"}, {2, "1000"}, {3, "100"}}, over, 1},
            {"type 1 length", 0, {{0, "400"}, {1, "250"}, {3, "100"}}, over, 2},
            {"type 1 width", 0, {{0, "400"}, {1, "250"}, {2, "1000"}, {3, "-1"}}, over, 3},
            {"type 1 width one more than half", 0, {{0, "400"}, {1, "250"}, {2, "1000"}, {3, "201"}}, atMost + "200",
             3},
            {"type 2 first box", 1, {}, over, 4},
            {"type 2 end diameter", 1, {{4, "300"}}, over, 5},
            {"type 2 width over the narrow end", 1, {{4, "300"}, {5, "200"}, {6, "100"}, {7, "400"}, {8, "120"}},
             atMost + "100", 8},
            {"type 2 width over the narrow start", 1,
             {{4, "150"}, {5, "300"}, {6, "100"}, {7, "400"}, {8, "80"}}, atMost + "75", 8},
            {"type 3 pitch", 2, {{9, "150"}}, over, 10},
            {"type 3 width", 2, {{9, "150"}, {10, "200"}}, over, 11},
            {"type 4 first box", 3, {}, over, 12},
            {"type 4 width", 3, {{12, "150"}, {13, "200"}, {14, "0"}}, over, 14},
        },
        kAugerBoxes, Auger);
}

TEST(AugerParams, MembersOfEachType) {
    // The expected members are in the order Dtype, Pitch, Length, InsideDia1, OutsideDia1,
    // InsideDia2, OutsideDia2, Thickness. For type 3, an inside diameter of 150 with width 500
    // gives an outside diameter of 150 + 2·500 = 1150, and Length takes the pitch of 200. For type
    // 4, an outside diameter of 150 with width 100 gives an inside diameter of 150 − 200 = −50.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        AugerMembers expect;
    } cases[] = {
        {"type 1, width exactly half", 0, {{0, "400"}, {1, "250"}, {2, "1000"}, {3, "200"}},
         {0, 250, 1000, 0, 400, 0, 400, 3}},
        {"type 2, tapered", 1, {{4, "300"}, {5, "200"}, {6, "100"}, {7, "400"}, {8, "100"}},
         {1, 100, 400, 100, 300, 0, 200, 3}},
        {"type 3, no width limit", 2, {{9, "150"}, {10, "200"}, {11, "500"}}, {2, 200, 200, 150, 1150, 150, 1150, 3}},
        {"type 4, the wide flight accepted", 3, {{12, "150"}, {13, "200"}, {14, "100"}},
         {3, 200, 200, -50, 150, -50, 150, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kAugerBoxes);
        b.Set(c.entries);
        b.settings.Thickness = 3;
        b.settings.InOutMean = 2;  // no compensation whatever the position
        ScopedScriptedMessages script;
        const auto r = ReadAugerParameters(b.Input(c.dtype, "Auger"));
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_TRUE(script->shown.empty());
        const AugerMembers& m = r->members;
        EXPECT_EQ(m.Dtype, c.expect.Dtype);
        EXPECT_EQ(m.Pitch, c.expect.Pitch);
        EXPECT_EQ(m.Length, c.expect.Length);
        EXPECT_EQ(m.InsideDia1, c.expect.InsideDia1);
        EXPECT_EQ(m.OutsideDia1, c.expect.OutsideDia1);
        EXPECT_EQ(m.InsideDia2, c.expect.InsideDia2);
        EXPECT_EQ(m.OutsideDia2, c.expect.OutsideDia2);
        EXPECT_EQ(m.Thickness, 3);

        CAuger item;
        // JoinAngle is preset to 1 to show that ApplyAuger resets it to 0.
        item.JoinAngle = 1;
        ApplyAuger(m, item);
        EXPECT_EQ(item.JoinAngle, 0);
        EXPECT_EQ(item.OutsideDia2, c.expect.OutsideDia2);
        EXPECT_EQ(item.Thickness, 3);
    }
}

TEST(AugerParams, DescriptionLines) {
    Boxes b(kAugerBoxes);
    b.Set({{9, "150.0"}, {10, "200"}, {11, "50"}});
    b.settings.Thickness = 2.5;
    b.settings.HalfPattern = true;  // the flight always reports a full pattern
    const auto r = ReadAugerParameters(b.Input(2, "Auger"));
    ASSERT_TRUE(r.has_value());
    const std::vector<std::string> expect = {"Single plate type - based on ID",
                                             "Inside diameter = 150.0",
                                             "Pitch = 200",
                                             "Fight width = 50",
                                             "Length = Pitch",
                                             "Thickness = 2.5",
                                             "Auger  Full pattern  " + ShortDateText()};
    // The inside-diameter line repeats the text as typed ("150.0"), while the member holds 150.
    EXPECT_EQ(r->lines, expect);
    EXPECT_EQ(r->members.InsideDia1, 150);

    Boxes t(kAugerBoxes);
    t.Set({{4, "300"}, {5, "200"}, {6, "100"}, {7, "400"}, {8, "50"}});
    const auto tapered = ReadAugerParameters(t.Input(1, "Auger"));
    ASSERT_TRUE(tapered.has_value());
    // Only the first five lines are compared, which covers both outside diameters, pitch, width
    // and length.
    EXPECT_EQ(std::vector<std::string>(tapered->lines.begin(), tapered->lines.begin() + 5),
              (std::vector<std::string>{"Outside diameter 1 = 300", "Outside diameter 2 = 200", "Pitch = 100",
                                        "Fight width = 50", "Length = 400"}));
}

TEST(EllipticalHoleParams, OnlyTheDiameterIsChecked) {
    ExpectFailures({{"a new window", 0, {}, "This dimension must be greater than 0", 0},
                    {"a negative diameter", 0, {{0, "-5"}, {1, "30"}}, "This dimension must be greater than 0", 0}},
                   kHoleBoxes, ReadEllipticalHoleParameters);
    // everything else passes unexamined: a pipe beyond the upper edge, 90 degrees, a
    // plate of no size
    Boxes b(kHoleBoxes);
    // CenterDistanceY is expected to be box 3 minus box 5: −10 − 200 = −210. The next test gives
    // 200 − 100 = 100 the same way.
    b.Set({{0, "100"}, {1, "90"}, {2, "0"}, {3, "-10"}, {4, "5"}, {5, "200"}});
    ScopedScriptedMessages script;
    const auto r = ReadEllipticalHoleParameters(b.Input(0, "Elliptical Hole"));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(script->shown.empty());
    EXPECT_EQ(r->members.CenterDistanceY, -210);
}

TEST(EllipticalHoleParams, MembersAndLines) {
    Boxes b(kHoleBoxes);
    b.Set({{0, "100"}, {1, "60"}, {2, "300"}, {3, "200"}, {4, "150"}, {5, "100"}});
    b.settings.Thickness = 4;
    b.settings.InOutMean = 1;  // the diameter is taken as typed
    const auto r = ReadEllipticalHoleParameters(b.Input(0, "Elliptical Hole"));
    ASSERT_TRUE(r.has_value());
    const BaffleMembers& m = r->members;
    // The diameter is halved into BaseRad, and the 60 degree angle is stored negated, in radians.
    EXPECT_EQ(m.BaseRad, 50);
    EXPECT_DOUBLE_EQ(m.CPAngle1, -60 * (PI / 180));
    EXPECT_EQ(m.LengthX, 300);
    EXPECT_EQ(m.LengthY, 200);
    EXPECT_EQ(m.CenterDistanceX, 150);
    EXPECT_EQ(m.CenterDistanceY, 100);
    EXPECT_EQ(r->lines, (std::vector<std::string>{"Pipe diameter = 100", "Angle = 60", "Thickness = 4",
                                                  "Elliptical Hole  Full pattern  " + ShortDateText()}));
    // Half pattern changes only the word in the last description line.
    b.settings.HalfPattern = true;
    EXPECT_EQ(ReadEllipticalHoleParameters(b.Input(0, "Elliptical Hole"))->lines.back(),
              "Elliptical Hole  Half pattern  " + ShortDateText());

    // The members are applied to a baffle, which is developed with 24 segments. The plate corners
    // then fall at plus or minus half of LengthX and LengthY.
    CBaffle item;
    ApplyBaffle(m, item);
    item.segs = 24;
    item.DevelopModel();
    // the window's example: a 300 by 200 plate with the hole at its centre
    const CRuleSurf& p = *item.PatternSurface();
    EXPECT_EQ(p.List1->Item(1).x, -150);
    EXPECT_EQ(p.List1->Item(1).y, 100);
    EXPECT_EQ(p.List2->Item(2).x, 150);
    EXPECT_EQ(p.List2->Item(2).y, -100);
    EXPECT_NEAR(p.List3->Item(13).y, 100, 1e-9);
}
