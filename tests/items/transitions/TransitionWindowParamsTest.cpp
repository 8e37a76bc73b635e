// Reading the boxes of the three transition windows: every check at and around its limit
// (message, limit text, focus, the page brought forward), the axis groups, the half
// pattern guard, the values handed to the transition and the description lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/transitions/TransitionParams.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"

namespace transition_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

using Reader = std::function<std::optional<TransitionReading>(const ParameterInput&, const TiltAxes&)>;

// The prompts are compared whole; kNotAbove, kNotBelow and kNotEqual end in a space and take the
// limit as text, so a top angle of 90.5 is expected as kNotAbove + "90".
const std::string kGt0 = "This dimension must be greater than 0";
const std::string kThick = "This dimension must be increased to allow for material thickness";
const std::string kNotAbove = "This dimension must be equal to or less than ";
const std::string kNotBelow = "This dimension must be equal to or greater than ";
const std::string kNotEqual = "This dimension cannot be equal to ";
// Expected by ExpectAxisMissing when an angle other than 0 is typed but neither button of its
// group is set.
const std::string kAxis = "X or Y axis of rotation must be selected";
// Expected by ExpectHalfPatternGuard when the half pattern is asked for and then refused.
const std::string kHalf = "Half pattern not applicable to this item";

// Both groups on "Angle about Y-axis", as a new window has them.
TiltAxes AboutY() {
    // Only the two Y flags are set here; the X flags keep whatever a default TiltAxes holds.
    TiltAxes a;
    a.topY = a.baseY = true;
    return a;
}

// Main is the page shown through b.front and More the page shown through b.plan, as ExpectFails
// checks after each failure.
enum class Page { Main, More };

// One refused reading. Dtype 0 is Type 1 and 1 is Type 2, and entries map a box index to its text.
// Focus is the index of the box that must end with the focus, and page is the page that must end
// up in front.
struct Fail {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    int focus;
    Page page;
    // Thickness and position go into the settings before the reading; position is InOutMean, which
    // the cases use as 0 mean, 1 inside and 2 outside.
    double thickness = 0;
    std::int16_t position = 0;
};

// Each case fails with its one message in a "User Error" box, the focus in its box and
// the page that holds the box brought forward (the other page was on show before).
void ExpectFails(const std::vector<Fail>& cases, int boxes, const Reader& read) {
    for (const Fail& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalsGuard decimals(1);
        // A fresh set of boxes for each case, so no text, focus or setting carries over from the
        // case before.
        Boxes b(boxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ParameterInput in = b.Input(c.dtype, "Item");
        // The opposite page is put in front first, so the visibility checks below prove that the
        // reading itself switched to the page of the failing box.
        b.front.visible = c.page == Page::More;
        b.plan.visible = c.page == Page::Main;
        // Records every message box shown while this case runs; script->shown lists them in order.
        ScopedScriptedMessages script;
        EXPECT_FALSE(read(in, AboutY()).has_value());
        // Exactly one message is allowed; a second one would mean the reading went on past its
        // first failure.
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(b.focus, c.focus);
        EXPECT_EQ(b.front.visible, c.page == Page::Main);
        EXPECT_EQ(b.plan.visible, c.page == Page::More);
    }
}

// One accepted reading, with the same inputs as Fail but no expected outcome.
struct Pass {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    double thickness = 0;
    std::int16_t position = 0;
};

// Each case passes without any message.
std::vector<TransitionReading> ExpectPasses(const std::vector<Pass>& cases, int boxes, const Reader& read,
                                            const TiltAxes& axes = AboutY()) {
    // Only readings that come back are kept, so callers that index the result by case order first
    // assert its size.
    std::vector<TransitionReading> out;
    for (const Pass& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(boxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        auto r = read(b.Input(c.dtype, "Item"), axes);
        // On failure the last prompt is printed, to show which check refused the reading.
        EXPECT_TRUE(script->shown.empty()) << script->Last();
        EXPECT_TRUE(r.has_value());
        if (r) out.push_back(*r);
    }
    return out;
}

// The plain message boxes: message 23 stops the reading, shown with no icon and the
// program's title, and nothing moves.
void ExpectAxisMissing(const Reader& read, int boxes, std::int16_t dtype, std::map<int, std::string> entries,
                       const TiltAxes& axes) {
    // No thickness or position is set here, so only the missing axis can refuse the reading.
    Boxes b(boxes);
    b.Set(entries);
    ParameterInput in = b.Input(dtype, "Item");
    ScopedScriptedMessages script;
    EXPECT_FALSE(read(in, axes).has_value());
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].prompt, kAxis);
    EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
    EXPECT_EQ(script->shown[0].title, kApplicationTitle);
    // A focus of -1 means no box was given the focus, and the main page stays in front.
    EXPECT_EQ(b.focus, -1);
    EXPECT_TRUE(b.front.visible);
    EXPECT_FALSE(b.plan.visible);
}

// Compares the 15 members in this fixed order, and every expected list in this file follows it:
// top lengths, top radii, top offsets, height, base lengths, base radii, base tilts, then top
// tilts.
void ExpectMembers(const TransitionMembers& m, std::vector<double> expected) {
    const std::vector<double> got = {m.TopLengthX,  m.TopLengthY,  m.TopRad1,    m.TopRad2,   m.TopOffsetX,
                                     m.TopOffsetY,  m.Height,      m.BaseLengthX, m.BaseLengthY, m.BaseRad1,
                                     m.BaseRad2,    m.BaseTiltX,   m.BaseTiltY,  m.TopTiltX,  m.TopTiltY};
    ASSERT_EQ(got.size(), expected.size());
    // A tolerance of 1e-12 lets radian values such as DegToRad(15) be written as literals like
    // 0.2617993877991492; the index of the failing member is printed.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << "member " << i;
}

// Builds the last description line: Closing("Item", true) gives "Item  Half pattern  " followed by
// the short date text.
std::string Closing(const std::string& category, bool half) {
    return category + (half ? "  Half pattern  " : "  Full pattern  ") + ShortDateText();
}

// Type 2 of a window with a Y offset, or an X tilt: the half pattern is switched off with
// message 19 and stays off; the closing line says "Full pattern".
void ExpectHalfPatternGuard(const Reader& read, int boxes, const std::map<int, std::string>& base,
                            const std::vector<std::pair<std::map<int, std::string>, TiltAxes>>& refused,
                            const std::vector<std::pair<std::map<int, std::string>, TiltAxes>>& kept) {
    // Each run starts from fresh boxes holding the base entries, lays the extra entries over them,
    // and asks for the half pattern before reading.
    auto run = [&](const std::map<int, std::string>& extra, const TiltAxes& axes, bool expectRefused) {
        Boxes b(boxes);
        b.Set(base);
        b.Set(extra);
        b.settings.HalfPattern = true;
        ScopedScriptedMessages script;
        // Dtype 1 reads the Type 2 boxes, which are where the offsets and angles sit.
        const auto r = read(b.Input(1, "Item"), axes);
        ASSERT_TRUE(r.has_value());
        // A refused case clears the flag in the boxes' own settings, so it stays off for later
        // readings; a kept case leaves it on.
        EXPECT_EQ(b.settings.HalfPattern, !expectRefused);
        EXPECT_EQ(r->lines.back(), Closing("Item", !expectRefused));
        // A refused case shows one plain message, with no icon and the program's title; a kept
        // case shows none at all.
        if (expectRefused) {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, kHalf);
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
            EXPECT_EQ(script->shown[0].title, kApplicationTitle);
        } else {
            EXPECT_TRUE(script->shown.empty()) << script->Last();
        }
    };
    // Refused cases run first, then kept ones, each on its own boxes.
    for (const auto& [extra, axes] : refused) run(extra, axes, true);
    for (const auto& [extra, axes] : kept) run(extra, axes, false);
}

// The arguments are in the order top X, top Y, base X, base Y, so Axes(true, false, false, true)
// tilts the top about X and the base about Y.
TiltAxes Axes(bool topX, bool topY, bool baseX, bool baseY) {
    TiltAxes a;
    a.topX = topX;
    a.topY = topY;
    a.baseX = baseX;
    a.baseY = baseY;
    return a;
}

}  // namespace

// ---- Rectangle to Round ----------------------------------------------------------------------------

TEST(RectRoundWindowParams, ChecksInTheirOrderWithTheirPages) {
    // Type 1 boxes: 0 is the diameter, 1 and 2 the rectangle lengths X and Y, and 3 the height,
    // matching the order of the description lines.
    const std::map<int, std::string> t1 = {{0, "50"}, {1, "100"}, {2, "60"}, {3, "40"}};
    // Returns a copy of m with the entries of more written over it.
    auto with = [](std::map<int, std::string> m, std::map<int, std::string> more) {
        for (const auto& [k, v] : more) m[k] = v;
        return m;
    };
    // Type 2 boxes: 4 is the diameter, 5 and 6 the rectangle lengths and 9 the height; 7 and 8 are
    // offsets X and Y, and 10 and 11 the top and base angles.
    const std::map<int, std::string> t2 = {{4, "50"}, {5, "100"}, {6, "60"}, {9, "40"}};
    // Pairs of bad boxes show the order of the checks. In Type 2 a length below the thickness is
    // reported before a height of 0, and a height of 0 before a top angle of 95. With thickness 2,
    // lengths of 1.5 and 1.99 are refused. Height refuses only 0, on the More page, and angles
    // must lie between -90 and 90.
    ExpectFails(
        {
            {"a new window: the first box", 0, {}, kGt0, 0, Page::Main},
            {"Type 1 length Y 0", 0, with(t1, {{2, "0"}}), kGt0, 2, Page::Main},
            {"Type 1 length X below the thickness", 0, with(t1, {{1, "1.5"}}), kThick, 1, Page::Main, 2, 1},
            {"Type 1 length Y below the thickness", 0, with(t1, {{2, "1.99"}}), kThick, 2, Page::Main, 2, 0},
            {"Type 1 height 0", 0, with(t1, {{3, "0"}}), kNotEqual + "0", 3, Page::More},
            {"Type 2 new", 1, {}, kGt0, 4, Page::Main},
            {"Type 2 diameter -1", 1, with(t2, {{4, "-1"}}), kGt0, 4, Page::Main},
            // the lengths of Type 2 are refused below the thickness as in Type 1
            {"Type 2 length X below the thickness", 1, with(t2, {{5, "1.5"}}), kThick, 5, Page::Main, 2, 2},
            {"Type 2 length Y below the thickness", 1, with(t2, {{6, "1.5"}, {9, "0"}}), kThick, 6, Page::Main, 2},
            {"Type 2 height 0", 1, with(t2, {{9, "0"}, {10, "95"}}), kNotEqual + "0", 9, Page::More},
            {"Type 2 top angle 90.5", 1, with(t2, {{10, "90.5"}}), kNotAbove + "90", 10, Page::More},
            {"Type 2 top angle -91", 1, with(t2, {{10, "-91"}}), kNotBelow + "-90", 10, Page::More},
            {"Type 2 base angle 91", 1, with(t2, {{11, "91"}}), kNotAbove + "90", 11, Page::More},
            {"Type 2 base angle -90.01", 1, with(t2, {{11, "-90.01"}}), kNotBelow + "-90", 11, Page::More},
        },
        12, ReadRectRoundParameters);
    // Limits are inclusive: lengths equal to the thickness of 2 pass, as do angles of exactly 90
    // and -90. A negative height and negative offsets are accepted too.
    ExpectPasses(
        {
            {"Type 1 lengths equal to the thickness", 0, with(t1, {{1, "2"}, {2, "2"}}), 2, 1},
            {"Type 1 negative height", 0, with(t1, {{3, "-40"}})},
            {"Type 2 lengths equal to the thickness", 1, with(t2, {{5, "2"}, {6, "2"}}), 2, 2},
            {"Type 2 angles at their limits", 1, with(t2, {{10, "90"}, {11, "-90"}})},
            {"Type 2 negative offsets", 1, with(t2, {{7, "-5"}, {8, "-7"}})},
        },
        12, ReadRectRoundParameters);
}

// An angle other than 0 needs a button set in its own group. A top angle with only base X set is
// refused, and so is a base angle with only top X set.
TEST(RectRoundWindowParams, AnAngleNeedsAnAxis) {
    const std::map<int, std::string> t2 = {{4, "50"}, {5, "100"}, {6, "60"}, {9, "40"}};
    auto with = [&](std::map<int, std::string> more) {
        auto m = t2;
        for (const auto& [k, v] : more) m[k] = v;
        return m;
    };
    ExpectAxisMissing(ReadRectRoundParameters, 12, 1, with({{10, "5"}}), Axes(false, false, true, false));
    ExpectAxisMissing(ReadRectRoundParameters, 12, 1, with({{11, "-5"}}), Axes(true, false, false, false));
    // angles of 0 need no axis, whatever the buttons say
    ExpectPasses({{"no axes, no angles", 1, t2}}, 12, ReadRectRoundParameters, TiltAxes{});
    // the axis not chosen keeps 0
    const auto r = ExpectPasses({{"top about X, base about Y", 1, with({{10, "15"}, {11, "-30"}})}}, 12,
                                ReadRectRoundParameters, Axes(true, false, false, true));
    // Each angle goes, in radians, to the tilt of the axis chosen in its group, and the axis not
    // chosen keeps 0: top 15 goes to TopTiltX, base -30 to BaseTiltY.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].members.TopTiltX, DegToRad(15));
    EXPECT_EQ(r[0].members.TopTiltY, 0);
    EXPECT_EQ(r[0].members.BaseTiltX, 0);
    EXPECT_DOUBLE_EQ(r[0].members.BaseTiltY, DegToRad(-30));
}

// With thickness 2 the round's radius moves by half the thickness and each rectangle length by the
// whole thickness. Inside turns 25, 100 and 60 into 26, 102 and 62; outside turns them into 24, 98
// and 58. Height stays 40 and the base radii stay 0.
TEST(RectRoundWindowParams, MembersAllowForThicknessOnTheTopAndTheRectangleOnly) {
    const struct {
        const char* name;
        std::int16_t position;
        double R, LX, LY;
    } cases[] = {{"mean", 0, 25, 100, 60}, {"inside", 1, 26, 102, 62}, {"outside", 2, 24, 98, 58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ExpectPasses({{c.name, 0, {{0, "50"}, {1, "100"}, {2, "60"}, {3, "40"}}, 2, c.position}}, 12,
                                    ReadRectRoundParameters);
        ASSERT_EQ(r.size(), 1u);
        ExpectMembers(r[0].members, {2 * c.R, 2 * c.R, c.R, c.R, 0, 0, 40, c.LX, c.LY, 0, 0, 0, 0, 0, 0});
        // Type 1 hands Dtype 0.
        EXPECT_EQ(r[0].members.Dtype, 0);
    }
    // Type 2: offsets and height as typed, Offset Y negated for the item, shown as typed
    Boxes b(12);
    b.Set({{4, "50"}, {5, "100"}, {6, "60"}, {7, "4"}, {8, "10"}, {9, "40"}});
    const auto r = ReadRectRoundParameters(b.Input(1, "Rectangle to Round"), AboutY());
    ASSERT_TRUE(r.has_value());
    ExpectMembers(r->members, {50, 50, 25, 25, 4, -10, 40, 100, 60, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r->lines, (DescriptionLines{"Diameter = 50", "Rectangle length X = 100", "Rectangle length Y = 60",
                                          "Offset X = 4", "Offset Y = 10", "Height = 40", "Thickness = 0",
                                          Closing("Rectangle to Round", false)}));

    // ApplyTransition copies the members into the item: Dtype, offsets and base radii come across,
    // JoinAngle 1 is reset to 0 and segs 9 is left alone.
    CTransition item;
    item.JoinAngle = 1;
    item.segs = 9;
    ApplyTransition(r->members, item);
    EXPECT_EQ(item.Dtype, 1);
    EXPECT_EQ(item.TopOffsetY, -10);
    EXPECT_EQ(item.BaseRad1, 0);
    EXPECT_EQ(item.JoinAngle, 0);
    EXPECT_EQ(item.segs, 9);  // the pattern members are the redraw's
}

// Type 1 ignores the offsets typed as 12 and 13 and writes 0 for both; texts such as "50.0" and
// the thickness of 1.25 appear as typed.
TEST(RectRoundWindowParams, Type1DescriptionLinesShowNoOffsets) {
    Boxes b(12);
    b.Set({{0, "50.0"}, {1, "100"}, {2, "60"}, {3, "40"}, {7, "12"}, {8, "13"}});
    b.settings.Thickness = 1.25;
    const auto r = ReadRectRoundParameters(b.Input(0, "Rectangle to Round"), AboutY());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->lines, (DescriptionLines{"Diameter = 50.0", "Rectangle length X = 100", "Rectangle length Y = 60",
                                          "Offset X = 0", "Offset Y = 0", "Height = 40", "Thickness = 1.25",
                                          Closing("Rectangle to Round", false)}));
}

// Refused: an Offset Y of 5, a top angle about X, and a base angle about X. Kept: an Offset X of
// 5, both angles about Y, and no extra entries.
TEST(RectRoundWindowParams, HalfPatternOnlyForAnItemSymmetricAboutY0) {
    ExpectHalfPatternGuard(ReadRectRoundParameters, 12, {{4, "50"}, {5, "100"}, {6, "60"}, {9, "40"}},
                           {{{{8, "5"}}, AboutY()},
                            {{{10, "3"}}, Axes(true, false, false, true)},
                            {{{11, "3"}}, Axes(false, true, true, false)}},
                           {{{{7, "5"}}, AboutY()}, {{{10, "3"}, {11, "4"}}, AboutY()}, {{}, AboutY()}});
}

// ---- Rectangle (Radius) to Round ---------------------------------------------------------------------

namespace {

// Type 1 boxes: 0 is the diameter, 1 and 2 the rectangle lengths, 10 the corner radius and 3 the
// height. Type 2 uses 4, 5, 6, 11 and 9, with the offsets in 7 and 8 and the top and base angles
// in 12 and 13.
std::map<int, std::string> RR(std::int16_t dtype, std::map<int, std::string> more = {}) {
    std::map<int, std::string> m = dtype == 0
        ? std::map<int, std::string>{{0, "400"}, {1, "600"}, {2, "500"}, {10, "50"}, {3, "300"}}
        : std::map<int, std::string>{{4, "400"}, {5, "600"}, {6, "500"}, {11, "50"}, {9, "300"}};
    for (const auto& [k, v] : more) m[k] = v;
    return m;
}

}  // namespace

// The corner radius must be at least half the thickness and at most half the shorter rectangle
// length. Thickness 2 refuses 0 and 0.99, lengths of 600 by 500 allow up to 250, and a length X of
// 400 lowers the limit to 200. In Type 2 an angle of 95 is reported before a height of 0, and a
// height of 0 before a radius of -5.
TEST(RectRadiusRoundWindowParams, ChecksInTheirOrderWithTheirPages) {
    ExpectFails(
        {
            {"a new window: the first box", 0, {}, kGt0, 0, Page::Main},
            {"Type 1 negative radius with thickness 0", 0, RR(0, {{10, "-1"}}), kThick, 10, Page::Main},
            {"Type 1 radius 0 with thickness 2", 0, RR(0, {{10, "0"}}), kThick, 10, Page::Main, 2},
            {"Type 1 radius just below half the thickness", 0, RR(0, {{10, "0.99"}}), kThick, 10, Page::Main, 2},
            {"Type 1 radius over half the shorter length", 0, RR(0, {{10, "250.5"}}), kNotAbove + "250", 10,
             Page::Main},
            {"Type 1 radius over half length X", 0, RR(0, {{1, "400"}, {10, "201"}}), kNotAbove + "200", 10,
             Page::Main},
            {"Type 1 height 0", 0, RR(0, {{3, "0"}}), kNotEqual + "0", 3, Page::More},
            {"Type 2 new", 1, {}, kGt0, 4, Page::Main},
            {"Type 2 angle before height", 1, RR(1, {{9, "0"}, {12, "95"}}), kNotAbove + "90", 12, Page::More},
            {"Type 2 base angle -91", 1, RR(1, {{13, "-91"}}), kNotBelow + "-90", 13, Page::More},
            {"Type 2 height before radius", 1, RR(1, {{9, "0"}, {11, "-5"}}), kNotEqual + "0", 9, Page::More},
            {"Type 2 radius below half the thickness", 1, RR(1, {{11, "0.5"}}), kThick, 11, Page::Main, 2},
            {"Type 2 radius over half length Y", 1, RR(1, {{11, "251"}}), kNotAbove + "250", 11, Page::Main},
        },
        14, ReadRectRadiusRoundParameters);
    // A round of 2000, wider than the rectangle, still passes. A radius of 1 with thickness 2
    // passes in both positions; it is handed as 0 outside and 2 inside.
    const auto passes = ExpectPasses(
        {
            {"Type 1 radius half the shorter length", 0, RR(0, {{10, "250"}})},
            {"Type 1 radius 0 with thickness 0", 0, RR(0, {{10, "0"}})},
            {"Type 1 negative height", 0, RR(0, {{3, "-300"}})},
            {"Type 1 outside, radius half the thickness", 0, RR(0, {{10, "1"}}), 2, 2},
            {"Type 1 a round larger than the rectangle", 0, RR(0, {{0, "2000"}})},
            {"Type 2 angles at their limits", 1, RR(1, {{12, "90"}, {13, "-90"}})},
            {"Type 1 inside, radius half the thickness", 0, RR(0, {{10, "1"}}), 2, 1},
        },
        14, ReadRectRadiusRoundParameters);
    // Diagonals are offered for a corner radius of 250, but not for a radius of 0, whether typed
    // or reached through the outside shift.
    ASSERT_EQ(passes.size(), 7u);
    EXPECT_TRUE(DiagonalsAvailableFor(passes[0].members));
    EXPECT_FALSE(DiagonalsAvailableFor(passes[1].members));
    EXPECT_EQ(passes[3].members.BaseRad1, 0);  // compensated to a sharp corner
    EXPECT_FALSE(DiagonalsAvailableFor(passes[3].members));
    EXPECT_EQ(passes[6].members.BaseRad1, 2);
}

// Thickness 2 shifts the round radius, the rectangle lengths and the corner radius alike: inside
// gives 201, 602, 502 and 51, outside 199, 598, 498 and 49. The description lines keep the typed
// values in every position.
TEST(RectRadiusRoundWindowParams, Type1ExampleWithEachPosition) {
    const struct {
        const char* name;
        std::int16_t position;
        double R, LX, LY, Rc;
    } cases[] = {{"inside", 1, 201, 602, 502, 51}, {"outside", 2, 199, 598, 498, 49}, {"mean", 0, 200, 600, 500, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(14);
        b.Set(RR(0));
        b.settings.Thickness = 2;
        b.settings.InOutMean = c.position;
        const auto r = ReadRectRadiusRoundParameters(b.Input(0, "Rectangle (Radius) to Round"), AboutY());
        ASSERT_TRUE(r.has_value());
        ExpectMembers(r->members, {2 * c.R, 2 * c.R, c.R, c.R, 0, 0, 300, c.LX, c.LY, c.Rc, c.Rc, 0, 0, 0, 0});
        EXPECT_EQ(r->lines,
                  (DescriptionLines{"Diameter = 400", "Rectangle length X = 600", "Rectangle length Y = 500",
                                    "Offset X = 0", "Offset Y = 0", "Height = 300", "Radius = 50", "Thickness = 2",
                                    Closing("Rectangle (Radius) to Round", false)}));
    }
}

// Offset Y 10 refuses the half pattern, and that is the only message. The top angle of 15 about X
// becomes TopTiltX 0.2617993877991492, the base angle of -30 about Y becomes BaseTiltY
// -0.5235987755982984, and Offset Y is handed as -10.
TEST(RectRadiusRoundWindowParams, Type2OffsetsAndTilts) {
    Boxes b(14);
    b.Set(RR(1, {{7, "20"}, {8, "10"}, {12, "15"}, {13, "-30"}}));
    b.settings.HalfPattern = true;
    ScopedScriptedMessages script;
    const auto r = ReadRectRadiusRoundParameters(b.Input(1, "Rectangle (Radius) to Round"),
                                                 Axes(true, false, false, true));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(script->Prompts(), std::vector<std::string>{kHalf});
    ExpectMembers(r->members,
                  {400, 400, 200, 200, 20, -10, 300, 600, 500, 50, 50, 0, -0.5235987755982984, 0.2617993877991492, 0});
    EXPECT_EQ(r->lines, (DescriptionLines{"Diameter = 400", "Rectangle length X = 600", "Rectangle length Y = 500",
                                          "Offset X = 20", "Offset Y = 10", "Height = 300", "Radius = 50",
                                          "Thickness = 0", Closing("Rectangle (Radius) to Round", false)}));

    // First a top angle in box 12 with only base Y set, then a base angle in box 13 with only top
    // Y set.
    ExpectAxisMissing(ReadRectRadiusRoundParameters, 14, 1, RR(1, {{12, "5"}}), Axes(false, false, false, true));
    ExpectAxisMissing(ReadRectRadiusRoundParameters, 14, 1, RR(1, {{13, "5"}}), Axes(false, true, false, false));
    // A negative Offset Y of -1 refuses the half pattern just as a positive one does.
    ExpectHalfPatternGuard(ReadRectRadiusRoundParameters, 14, RR(1),
                           {{{{8, "-1"}}, AboutY()}, {{{13, "1"}}, Axes(false, true, true, false)}},
                           {{{{7, "9"}}, AboutY()}, {{{12, "1"}, {13, "2"}}, AboutY()}});
}

// ---- Rectangle to Ellipse ----------------------------------------------------------------------------

namespace {

// Type 1 boxes: 0 and 12 are the ellipse lengths X and Y, 1 and 2 the rectangle lengths, 10 the
// corner radius and 3 the height. Type 2 uses 4, 13, 5, 6, 11 and 9, with the offsets in 7 and 8
// and the top and base angles in 14 and 15.
std::map<int, std::string> RE(std::int16_t dtype, std::map<int, std::string> more = {}) {
    std::map<int, std::string> m =
        dtype == 0 ? std::map<int, std::string>{{0, "400"}, {12, "200"}, {1, "600"}, {2, "500"}, {10, "50"}, {3, "300"}}
                   : std::map<int, std::string>{{4, "400"}, {13, "200"}, {5, "600"}, {6, "500"}, {11, "50"}, {9, "300"}};
    for (const auto& [k, v] : more) m[k] = v;
    return m;
}

}  // namespace

// Unlike the other two windows, this one refuses a negative height, with the greater-than-0
// message, and checks height before the radius. In Type 2 a radius below half the thickness is
// reported before the angles, but an angle of -95 is reported before a radius of 400 that is over
// its limit. With length X 300 the limit drops to 150.
TEST(RectEllipseWindowParams, ChecksInTheirOrderWithTheirPages) {
    ExpectFails(
        {
            {"a new window: the first box", 0, {}, kGt0, 0, Page::Main},
            {"Type 1 ellipse length Y 0", 0, RE(0, {{12, "0"}}), kGt0, 12, Page::Main},
            {"Type 1 height 0 before the radius", 0, RE(0, {{3, "0"}, {10, "-1"}}), kGt0, 3, Page::More},
            {"Type 1 negative height", 0, RE(0, {{3, "-1"}}), kGt0, 3, Page::More},
            {"Type 1 radius below half the thickness", 0, RE(0, {{10, "0.9"}}), kThick, 10, Page::Main, 2},
            {"Type 1 radius over half the shorter length", 0, RE(0, {{10, "250.1"}}), kNotAbove + "250", 10,
             Page::Main},
            {"Type 2 new", 1, {}, kGt0, 4, Page::Main},
            {"Type 2 height 0", 1, RE(1, {{9, "0"}}), kGt0, 9, Page::More},
            {"Type 2 radius before the angles", 1, RE(1, {{11, "0.5"}, {14, "95"}}), kThick, 11, Page::Main, 2},
            {"Type 2 top angle 90.5", 1, RE(1, {{14, "90.5"}}), kNotAbove + "90", 14, Page::More},
            {"Type 2 base angle -95 before the radius limit", 1, RE(1, {{15, "-95"}, {11, "400"}}), kNotBelow + "-90",
             15, Page::More},
            {"Type 2 radius over half length X", 1, RE(1, {{5, "300"}, {11, "151"}}), kNotAbove + "150", 11,
             Page::Main},
        },
        16, ReadRectEllipseParameters);
}

// The ellipse sets the top: lengths of 400 and 200 give radii of 200 and 100. With thickness 2
// every length moves by 2 and every radius by 1, up for inside and down for outside.
TEST(RectEllipseWindowParams, TheEllipseIsTheTopAndTheRadiusTheBaseCorners) {
    const struct {
        const char* name;
        std::int16_t position;
        std::vector<double> members;
    } cases[] = {
        {"inside", 1, {402, 202, 201, 101, 0, 0, 300, 602, 502, 51, 51, 0, 0, 0, 0}},
        {"outside", 2, {398, 198, 199, 99, 0, 0, 300, 598, 498, 49, 49, 0, 0, 0, 0}},
        {"mean", 0, {400, 200, 200, 100, 0, 0, 300, 600, 500, 50, 50, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(16);
        b.Set(RE(0));
        b.settings.Thickness = 2;
        b.settings.InOutMean = c.position;
        const auto r = ReadRectEllipseParameters(b.Input(0, "Rectangle to Ellipse"), AboutY());
        ASSERT_TRUE(r.has_value());
        ExpectMembers(r->members, c.members);
        EXPECT_EQ(r->lines, (DescriptionLines{"Ellipse length X = 400", "Ellipse length Y = 200",
                                              "Rectangle length X = 600", "Rectangle length Y = 500", "Offset X = 0",
                                              "Offset Y = 0", "Height = 300", "Radius = 50", "Thickness = 2",
                                              Closing("Rectangle to Ellipse", false)}));
    }

    // A top angle of 10 about Y and a base angle of 90 about X. The offsets are handed as -20 and
    // -25 from the typed -20 and 25, and a radius of 0 with thickness 0 passes but takes away the
    // diagonals.
    Boxes b(16);
    b.Set(RE(1, {{7, "-20"}, {8, "25"}, {14, "10"}, {15, "90"}, {11, "0"}}));
    const auto r = ReadRectEllipseParameters(b.Input(1, "Rectangle to Ellipse"), Axes(false, true, true, false));
    ASSERT_TRUE(r.has_value());
    ExpectMembers(r->members,
                  {400, 200, 200, 100, -20, -25, 300, 600, 500, 0, 0, DegToRad(90), 0, 0, DegToRad(10)});
    EXPECT_FALSE(DiagonalsAvailableFor(r->members));
    // The lines keep the typed Offset Y of 25; the ellipse's two length lines bring the total to
    // 10 lines.
    EXPECT_EQ(r->lines[5], "Offset Y = 25");
    EXPECT_EQ(r->lines[7], "Radius = 0");
    EXPECT_EQ(r->lines.size(), 10u);

    ExpectAxisMissing(ReadRectEllipseParameters, 16, 1, RE(1, {{14, "5"}}), Axes(false, false, false, true));
    ExpectAxisMissing(ReadRectEllipseParameters, 16, 1, RE(1, {{15, "-5"}}), Axes(true, false, false, false));
    ExpectPasses({{"angles 0 need no axis", 1, RE(1)}}, 16, ReadRectEllipseParameters, TiltAxes{});
    ExpectHalfPatternGuard(ReadRectEllipseParameters, 16, RE(1),
                           {{{{8, "2"}}, AboutY()}, {{{14, "2"}}, Axes(true, false, false, true)}},
                           {{{{7, "2"}}, AboutY()}, {{{14, "2"}, {15, "3"}}, AboutY()}});
}

}  // namespace transition_window_params_test
