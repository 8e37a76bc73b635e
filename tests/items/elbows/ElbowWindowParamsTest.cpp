// Reading the boxes of the elbow and Tavlin mitre windows: the checks at and around their
// limits (message, limit text, focus), the allowance for thickness, the members handed to
// the items and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/elbows/ElbowParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"

namespace elbow_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The shown text is compared whole; the last three constants get the limit appended in each case,
// for example kAtLeast + "86.6".
const std::string kGt0 = "This dimension must be greater than 0";
const std::string kGt = "This dimension must be greater than ";
const std::string kLess = "This dimension must be less than ";
const std::string kAtLeast = "This dimension must be equal to or greater than ";
const std::string kThick = "This dimension must be increased to allow for material thickness";

// Each reader gets one named function so it can be handed to ReadWith and ExpectFailures as the
// reading step.
std::optional<ElbowReading> ReadElbow(const ParameterInput& in) { return ReadElbowParameters(in); }
std::optional<TavlinMitreReading> ReadTavlin(const ParameterInput& in) { return ReadTavlinMitreParameters(in); }

// Type 1: D 100, legs 120 and 90, angle 90; Type 2: D 100, legs 120 and 90; Type 3: D 100,
// bend radius 150, angle 60.
std::map<int, std::string> Type1(const std::map<int, std::string>& over = {}) {
    // Each case passes in over only the boxes it changes, such as Type1({{3, "0"}}) for a zero
    // angle.
    return With({{0, "100"}, {1, "120"}, {2, "90"}, {3, "90"}}, over);
}
// Each type has its own boxes in the one ten-box window: Type 2 uses 4 to 6 and Type 3 uses 7 to
// 9.
std::map<int, std::string> Type2(const std::map<int, std::string>& over = {}) {
    return With({{4, "100"}, {5, "120"}, {6, "90"}}, over);
}
std::map<int, std::string> Type3(const std::map<int, std::string>& over = {}) {
    return With({{7, "100"}, {8, "150"}, {9, "60"}}, over);
}
// Five boxes in order: radius, offset length, length 1, length 2 and offset distance, as the
// description lines below show.
std::map<int, std::string> Tavlin(const std::map<int, std::string>& over = {}) {
    return With({{0, "40"}, {1, "150"}, {2, "300"}, {3, "250"}, {4, "200"}}, over);
}

// Fills a window of the given box count and fixes the settings the members are checked against:
// kerf 2.5, template type 1, and the thickness and position passed in. Going by the cases,
// position 1 reads as inside and 2 as outside.
template <class Read>
auto ReadWith(Read read, std::int16_t dtype, const std::map<int, std::string>& entries, double t = 0,
              std::int16_t position = 0, int boxes = 10, const char* category = "Elbow") {
    Boxes b(boxes);
    b.Set(entries);
    b.settings.Thickness = t;
    b.settings.InOutMean = position;
    b.settings.KerfSpacing = 2.5;
    b.settings.TemplateType = 1;
    // Any message shown while reading fails the test, so a reading that passes must also stay
    // silent.
    ScopedScriptedMessages script;
    auto r = read(b.Input(dtype, category));
    EXPECT_TRUE(script->shown.empty()) << script->Last();
    return r;
}

}  // namespace

// Each entry gives a name, the type, the boxes, the expected message and the box that gets focus,
// then optionally thickness and position. For example, 3.9 under 2 x 2 fails as outside. The least
// leg is the radius times tan((180 - angle) / 2): 50 tan 45 = 50 at 90, and 50 tan 60 = 86.6 at
// 60. Types 2 and 3 answer a negative diameter with the thickness message. Inside with t = 2
// raises Type 3's bend radius limit to 50 + 1 = 51.
TEST(ElbowReading, ChecksFailWithTheirMessageAndFocus) {
    ExpectFailures(
        {
            {"new window", 0, {}, kGt0, 0},
            {"Type 1 negative diameter", 0, Type1({{0, "-100"}}), kGt0, 0},
            {"Type 1 outside diameter under twice the thickness", 0, Type1({{0, "3.9"}}), kThick, 0, 2, 2},
            {"angle 0", 0, Type1({{3, "0"}}), kGt + "0", 3},
            {"angle 180", 0, Type1({{3, "180"}}), kLess + "180", 3},
            {"leg 1 under the throat's limit", 0, Type1({{1, "49.9"}}), kAtLeast + "50", 1},
            {"leg 2 under the throat's limit", 0, Type1({{2, "49.9"}}), kAtLeast + "50", 2},
            {"angle 60: least leg 86.6", 0, Type1({{3, "60"}, {1, "86"}}), kAtLeast + "86.6", 1},
            {"Type 2 negative diameter", 1, Type2({{4, "-1"}}), kThick, 4},
            {"Type 2 leg under the radius", 1, Type2({{5, "49.9"}}), kAtLeast + "50", 5},
            {"Type 2 leg 2 under the radius", 1, Type2({{6, "10"}}), kAtLeast + "50", 6},
            {"Type 3 negative diameter", 2, Type3({{7, "-0.1"}}), kThick, 7},
            {"Type 3 bend radius under the radius", 2, Type3({{8, "49"}}), kAtLeast + "50", 8},
            {"Type 3 angle 0", 2, Type3({{9, "0"}}), kGt + "0", 9},
            {"Type 3 angle 180", 2, Type3({{9, "180"}}), kLess + "180", 9},
            {"Type 3 inside: radius 51", 2, Type3({{8, "50.5"}}), kAtLeast + "51", 8, 2, 1},
        },
        10, ReadElbow);
}

// These sit just inside the limits above: an angle just under 180, zero diameters for Types 2 and
// 3, and legs equal to the adjusted radius.
TEST(ElbowReading, LimitsThatPass) {
    const struct {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double t;
        std::int16_t position;
    } cases[] = {
        {"angle 179.9", 0, Type1({{3, "179.9"}}), 0, 0},
        {"Type 2 zero diameter", 1, Type2({{4, "0"}}), 0, 0},
        {"Type 3 zero diameter", 2, Type3({{7, "0"}}), 0, 0},
        {"Type 3 angle 179.9", 2, Type3({{9, "179.9"}}), 0, 0},
        {"Type 2 legs equal to the radius", 1, Type2({{5, "50"}, {6, "50"}}), 0, 0},
        // Type 1 at a right angle takes the same legs as Type 2, at least the radius
        {"Type 1 legs equal to the radius at 90", 0, Type1({{1, "50"}, {2, "50"}}), 0, 0},
        {"Type 1 inside, legs equal to the radius at 90", 0, Type1({{1, "51"}, {2, "51"}}), 2, 1},
        {"outside diameter exactly twice the thickness", 0, Type1({{0, "4"}, {1, "300"}}), 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ReadWith(ReadElbow, c.dtype, c.entries, c.t, c.position).has_value());
    }
}

// Inside with D 100 and t 2 gives a radius of 51, and the legs, kerf and template type pass
// through unchanged.
TEST(ElbowReading, MembersHandedToTheElbow) {
    const auto t1 = ReadWith(ReadElbow, 0, Type1(), 2, 1);
    ASSERT_TRUE(t1);
    const ElbowMembers& a = t1->members;
    EXPECT_EQ(a.Dtype, 0);
    EXPECT_DOUBLE_EQ(a.BaseRad, 51);  // inside: D/2 + t/2
    // Type 1's typed angle is negated, so 90 degrees becomes -HALF_PI.
    EXPECT_NEAR(a.BendAngle, -HALF_PI, 1e-15);
    EXPECT_EQ(a.BendRadius, 0);
    EXPECT_EQ(a.Length1, 120);
    EXPECT_EQ(a.Length2, 90);
    EXPECT_EQ(a.KerfSpacing, 2.5);
    EXPECT_EQ(a.TemplateType, 1);
    EXPECT_EQ(a.Thickness, 2);

    const auto t2 = ReadWith(ReadElbow, 1, Type2());
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->members.BendAngle, HALF_PI);  // the mirror image of Type 1
    EXPECT_EQ(t2->members.Dtype, 1);

    // Type 3 at 90 degrees is Type 1 at 90 with both legs as long as the bend radius.
    const auto t3 = ReadWith(ReadElbow, 2, Type3({{9, "90"}}));
    ASSERT_TRUE(t3);
    const ElbowMembers& c = t3->members;
    const auto t1b = ReadWith(ReadElbow, 0, Type1({{1, "150"}, {2, "150"}}));
    ASSERT_TRUE(t1b);
    EXPECT_NEAR(c.BendAngle, t1b->members.BendAngle, 1e-15);
    EXPECT_NEAR(c.Length1, 150, 1e-9);
    EXPECT_NEAR(c.Length2, 150, 1e-9);
    EXPECT_EQ(c.BaseRad, t1b->members.BaseRad);
    EXPECT_EQ(c.BendRadius, 150);
    // at 60 degrees the tangent length is tan(30) times the bend radius, as typed
    const auto t3b = ReadWith(ReadElbow, 2, Type3(), 2, 2);
    ASSERT_TRUE(t3b);
    // At 60 degrees the bend angle is -(180 - 60) degrees, so Type 3's angle is taken as the
    // change of direction.
    EXPECT_NEAR(t3b->members.Length1, 150 * std::tan(PI / 6), 1e-9);
    EXPECT_NEAR(t3b->members.BendAngle, -(PI - PI / 3), 1e-12);
    // Outside with t = 2: 100 / 2 - 2 / 2 = 49.
    EXPECT_DOUBLE_EQ(t3b->members.BaseRad, 49);
}

// The diameter line keeps the text as typed ("100.00"). Only the start of the last line is
// checked.
TEST(ElbowReading, DescriptionLines) {
    const auto r1 = ReadWith(ReadElbow, 0, Type1({{0, "100.00"}}), 1.5);
    ASSERT_TRUE(r1);
    ASSERT_EQ(r1->lines.size(), 6u);
    EXPECT_EQ(r1->lines[0], "Pipe diameter = 100.00");
    EXPECT_EQ(r1->lines[1], "Length 1 = 120");
    EXPECT_EQ(r1->lines[2], "Length 2 = 90");
    EXPECT_EQ(r1->lines[3], "Angle = 90");
    EXPECT_EQ(r1->lines[4], "Thickness = 1.5");
    EXPECT_EQ(r1->lines[5].rfind("Elbow  Full pattern  ", 0), 0u) << r1->lines[5];

    const auto r2 = ReadWith(ReadElbow, 1, Type2());
    ASSERT_TRUE(r2);
    // Type 2 has no angle box, yet its lines still report 90.
    EXPECT_EQ(r2->lines[3], "Angle = 90");
    const auto r3 = ReadWith(ReadElbow, 2, Type3());
    ASSERT_TRUE(r3);
    // Type 3's lines list the bend radius where the other types have two legs, giving five lines
    // instead of six.
    ASSERT_EQ(r3->lines.size(), 5u);
    EXPECT_EQ(r3->lines[0], "Pipe diameter = 100");
    EXPECT_EQ(r3->lines[1], "Bend radius = 150");
    EXPECT_EQ(r3->lines[2], "Angle = 60");
}

// Same entry layout as above, read with five boxes. A zero or negative length or distance fails
// with the limit 0.
TEST(TavlinMitreReading, ChecksFailWithTheirMessageAndFocus) {
    ExpectFailures(
        {
            {"new window", 0, {}, kGt0, 0},
            {"negative radius", 0, Tavlin({{0, "-1"}}), kGt0, 0},
            {"outside radius 0.5 under thickness 2", 0, Tavlin({{0, "0.5"}}), kThick, 0, 2, 2},
            {"offset length 0", 0, Tavlin({{1, "0"}}), kGt + "0", 1},
            {"length 1 negative", 0, Tavlin({{2, "-5"}}), kGt + "0", 2},
            {"length 2 0", 0, Tavlin({{3, "0"}}), kGt + "0", 3},
            {"offset distance 0", 0, Tavlin({{4, "0"}}), kGt + "0", 4},
        },
        5, ReadTavlin);
}

TEST(TavlinMitreReading, MembersAndLines) {
    // inside: the radius 0.5 becomes 1.5 and passes; the radius is not halved
    const auto inside = ReadWith(ReadTavlin, 0, Tavlin({{0, "0.5"}}), 2, 1, 5, "Tavlin Mitre");
    ASSERT_TRUE(inside);
    // With t = 2 inside: 0.5 + 2 / 2 = 1.5, which clears the thickness check that 0.5 alone fails.
    EXPECT_DOUBLE_EQ(inside->members.BaseRad, 1.5);

    const auto r = ReadWith(ReadTavlin, 0, Tavlin({{0, "40.0"}}), 0, 0, 5, "Tavlin Mitre");
    ASSERT_TRUE(r);
    const TavlinMitreMembers& m = r->members;
    EXPECT_EQ(m.BaseRad, 40);
    EXPECT_EQ(m.OffsetLength, 150);
    EXPECT_EQ(m.Length1, 300);
    EXPECT_EQ(m.Length2, 250);
    EXPECT_EQ(m.Offset, 200);
    EXPECT_EQ(m.KerfSpacing, 2.5);
    // The first six lines are compared whole, with the radius text kept as typed ("40.0"). The
    // seventh line is checked only by its start.
    const std::vector<std::string> head(r->lines.begin(), r->lines.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"Radius = 40.0", "Offset Length = 150", "Length 1 = 300",
                                              "Length 2 = 250", "Offset Distance = 200", "Thickness = 0"}));
    EXPECT_EQ(r->lines[6].rfind("Tavlin Mitre  Full pattern  ", 0), 0u) << r->lines[6];
}

}  // namespace elbow_window_params_test
