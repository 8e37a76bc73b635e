// Reading the boxes of the Rectangle to Rectangle (folded) and Oval to Oval windows: every
// check at and around its limit (message, limit text, focus, the page brought forward or
// none), the allowance for thickness in each position, the offsets handed to the
// transition, the half pattern guard and the description lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <cctype>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/transitions/TransitionParams.h"
#include "platform/MessageSeam.h"

namespace folded_oval_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

using Reader = std::function<std::optional<TransitionReading>(const ParameterInput&)>;
using Entries = std::map<int, std::string>;

// Texts of the refusals the readers show; the last five are prefixes that the cases complete with
// the limit as it is shown, e.g. kNotAbove + "150".
const std::string kGt0 = "This dimension must be greater than 0";
const std::string kThick = "This dimension must be increased to allow for material thickness";
const std::string kNotAbove = "This dimension must be equal to or less than ";
const std::string kNotBelow = "This dimension must be equal to or greater than ";
const std::string kNotEqual = "This dimension cannot be equal to ";
const std::string kHalf = "Half pattern not applicable to this item";

// The page a failing check brings forward: the type's diagram, its More page, or none
// (the page on show stays).
enum class Page { Main, More, None };

// One case of a reading that must be refused. The entries map box index to text, the focus is the
// index of the box expected to take focus, and the thickness and position go into the settings'
// Thickness and InOutMean (0 mean, 1 inside, 2 outside, as the member cases below bear out).
struct Fail {
    const char* name;
    std::int16_t dtype;
    Entries entries;
    std::string message;
    int focus;
    Page page;
    double thickness = 0;
    std::int16_t position = 0;
};

// Each case fails with its one message in a "User Error" box and the focus in its box.
// The page it brings forward is not the one on show before; a check without pages leaves
// the More page on show.
void ExpectFails(const std::vector<Fail>& cases, int boxes, const Reader& read) {
    for (const Fail& c : cases) {
        SCOPED_TRACE(c.name);
        // Limits are shown to one decimal while a case runs, so half of 300.5 appears as "150.2".
        DecimalsGuard decimals(1);
        Boxes b(boxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ParameterInput in = b.Input(c.dtype, "Item");
        // The front panel is the type's diagram and the plan panel its More page. Each case starts
        // on the page it does not expect: on the diagram when More is expected, otherwise on More.
        // So a check that brings no page forward must leave More on show.
        b.front.visible = c.page == Page::More;
        b.plan.visible = c.page != Page::More;
        ScopedScriptedMessages script;
        // A refused reading yields no value, and exactly one message may be shown for it.
        EXPECT_FALSE(read(in).has_value());
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(b.focus, c.focus);
        // After the refusal the diagram shows only for Page::Main; for More and None the plan page
        // stays or becomes visible.
        EXPECT_EQ(b.front.visible, c.page == Page::Main);
        EXPECT_EQ(b.plan.visible, c.page != Page::Main);
    }
}

// One case that must read without any message; thickness and position default to 0, so the mean
// position with no thickness.
struct Pass {
    const char* name;
    std::int16_t dtype;
    Entries entries;
    double thickness = 0;
    std::int16_t position = 0;
};

// Each case passes without any message.
std::vector<TransitionReading> ExpectPasses(const std::vector<Pass>& cases, int boxes, const Reader& read) {
    // Readings are kept in case order so that callers can index them. A failed case adds nothing,
    // so the callers' size checks catch it.
    std::vector<TransitionReading> out;
    for (const Pass& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(boxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        auto r = read(b.Input(c.dtype, "Item"));
        EXPECT_TRUE(script->shown.empty()) << script->Last();
        EXPECT_TRUE(r.has_value());
        if (r) out.push_back(*r);
    }
    return out;
}

// The expected values are in the order top X, top Y, top radii, offsets X and Y, height, base X,
// base Y, base radii. Neither reader sets any tilt, so all four must stay 0.
void ExpectMembers(const TransitionMembers& m, std::vector<double> expected) {
    const std::vector<double> got = {m.TopLengthX, m.TopLengthY, m.TopRad1,     m.TopRad2,     m.TopOffsetX, m.TopOffsetY,
                                     m.Height,     m.BaseLengthX, m.BaseLengthY, m.BaseRad1, m.BaseRad2};
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << "member " << i;
    EXPECT_EQ(m.TopTiltX, 0);
    EXPECT_EQ(m.TopTiltY, 0);
    EXPECT_EQ(m.BaseTiltX, 0);
    EXPECT_EQ(m.BaseTiltY, 0);
}

// The lines with the date ("  dd/mm/yyyy") that ends the closing line masked.
DescriptionLines Masked(DescriptionLines lines) {
    // Lines that cannot end in two spaces and a ten-character date come back unchanged.
    if (lines.empty() || lines.back().size() < 12) return lines;
    std::string& last = lines.back();
    // The candidate date is the last ten characters, with slashes at positions 2 and 5 and digits
    // elsewhere; any other shape returns the lines untouched.
    const std::string date = last.substr(last.size() - 10);
    for (size_t i = 0; i < date.size(); ++i) {
        const bool slash = i == 2 || i == 5;
        if (slash ? date[i] != '/' : !std::isdigit(static_cast<unsigned char>(date[i]))) return lines;
    }
    // Only the ten date characters are replaced, keeping the two spaces, so a closing line ends
    // "Full pattern  <date>".
    if (last.compare(last.size() - 12, 2, "  ") == 0) last = last.substr(0, last.size() - 10) + "<date>";
    return lines;
}

// With the half pattern asked for: the offsets in `refused` switch it off with message 19
// (once: a second reading of the same settings shows nothing), those in `kept` keep it.
void ExpectHalfPatternGuard(const Reader& read, int boxes, std::int16_t dtype, const Entries& base,
                            const std::vector<Entries>& refused, const std::vector<Entries>& kept) {
    // Each run asks for the half pattern first. expectRefused means that the reader itself must
    // clear settings.HalfPattern and still return a reading.
    auto run = [&](const Entries& extra, bool expectRefused) {
        Boxes b(boxes);
        // The extra entries replace the base's ones for the same box.
        b.Set(With(base, extra));
        b.settings.HalfPattern = true;
        ScopedScriptedMessages script;
        const auto r = read(b.Input(dtype, "Item"));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(b.settings.HalfPattern, !expectRefused);
        // The closing description line names the pattern the settings end up with, not the one
        // asked for.
        EXPECT_EQ(Masked(r->lines).back(), expectRefused ? "Item  Full pattern  <date>" : "Item  Half pattern  <date>");
        if (expectRefused) {
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, kHalf);
            // Unlike the refusals, this notice has no icon, an OK button and the application
            // title.
            EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
            EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
            EXPECT_EQ(script->shown[0].title, kApplicationTitle);
        } else {
            EXPECT_TRUE(script->shown.empty()) << script->Last();
        }
        // the setting stays as the guard left it: a second reading shows nothing
        script->Clear();
        const auto again = read(b.Input(dtype, "Item"));
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(script->shown.empty()) << script->Last();
        EXPECT_EQ(b.settings.HalfPattern, !expectRefused);
    };
    for (const Entries& extra : refused) run(extra, true);
    for (const Entries& extra : kept) run(extra, false);
}

}  // namespace

// ---- Rectangle to Rectangle (folded) ----------------------------------------------------------------

namespace {

// A valid reading of each type: top 300 x 200 over base 500 x 400, height 250, top radius
// 20, base radius 30.
Entries RR(std::int16_t dtype, const Entries& more = {}) {
    // Type 1 uses boxes 0 (top X), 1 (top Y), 4 (base X), 2 (base Y), 3 (height), 13 (top radius)
    // and 10 (base radius). Type 2 uses 6, 5, 7, 8, 9, 15 and 11 for the same roles, with 12 and
    // 14 as offsets X and Y.
    const Entries m = dtype == 0
        ? Entries{{0, "300"}, {1, "200"}, {4, "500"}, {2, "400"}, {3, "250"}, {13, "20"}, {10, "30"}}
        : Entries{{6, "300"}, {5, "200"}, {7, "500"}, {8, "400"}, {9, "250"}, {15, "20"}, {11, "30"}};
    return With(m, more);
}

// The folded reader wrapped so the shared helpers can call it.
const Reader kFolded = [](const ParameterInput& in) { return ReadRectToRectRadParameters(in); };

}  // namespace

// The order shown by the cases is: each length above 0, then the height not 0 (on the More page),
// then each length against the thickness, then the base radius and last the top radius. A case
// with two bad boxes proves which comes first; for example, height 0 with top length X 1 and
// thickness 2 is refused for the height.
TEST(RectToRectRadWindowParams, Type1ChecksInTheirOrderWithTheirPages) {
    // Radius limits: at least half the thickness (3 gives "1.5", 2 gives "1") and at most half the
    // shorter length on that edge.
    ExpectFails(
        {
            {"a new window: the first box", 0, {}, kGt0, 0, Page::Main},
            {"top length X -1", 0, RR(0, {{0, "-1"}}), kGt0, 0, Page::Main},
            {"top length Y 0", 0, RR(0, {{1, "0"}, {4, "0"}}), kGt0, 1, Page::Main},
            {"base length X 0", 0, RR(0, {{4, "0"}, {3, "0"}}), kGt0, 4, Page::Main},
            {"base length Y as a new window has it", 0, RR(0, {{2, "00"}}), kGt0, 2, Page::Main},
            {"height 0 before the thickness", 0, RR(0, {{3, "0"}, {0, "1"}}), kNotEqual + "0", 3, Page::More, 2},
            {"top length X below the thickness first", 0, RR(0, {{0, "2.9"}, {1, "2.9"}}), kThick, 0, Page::Main, 3},
            {"top length Y below the thickness", 0, RR(0, {{1, "2.99"}, {13, "1"}}), kThick, 1, Page::Main, 3},
            {"base length X below the thickness", 0, RR(0, {{4, "2"}, {10, "0"}}), kThick, 4, Page::Main, 3},
            {"base length Y below the thickness", 0, RR(0, {{2, "2.5"}, {10, "0"}}), kThick, 2, Page::Main, 3},
            {"base radius below half of thickness 3", 0, RR(0, {{10, "1"}}), kNotBelow + "1.5", 10, Page::Main, 3},
            {"base radius over half base length X", 0, RR(0, {{4, "300"}, {10, "150.5"}}), kNotAbove + "150", 10,
             Page::Main},
            {"the limit rounded to the decimals", 0, RR(0, {{4, "300.5"}, {10, "151"}}), kNotAbove + "150.2", 10,
             Page::Main},
            {"base radius over half base length Y", 0, RR(0, {{10, "200.01"}}), kNotAbove + "200", 10, Page::Main},
            {"base radius before top radius", 0, RR(0, {{10, "201"}, {13, "-1"}}), kNotAbove + "200", 10,
             Page::Main},
            {"negative top radius", 0, RR(0, {{13, "-0.1"}}), kNotBelow + "0", 13, Page::Main},
            {"top radius below half the thickness", 0, RR(0, {{13, "0.99"}}), kNotBelow + "1", 13, Page::Main, 2},
            {"top radius over half top length Y", 0, RR(0, {{13, "100.5"}}), kNotAbove + "100", 13, Page::Main},
            {"top radius over half top length X", 0, RR(0, {{0, "150"}, {13, "75.1"}}), kNotAbove + "75", 13,
             Page::Main},
        },
        16, kFolded);
    // Equal is allowed: lengths equal to the thickness and radii of exactly half pass, so both
    // checks refuse only strictly past the limit.
    ExpectPasses(
        {
            {"lengths equal to the thickness, radii half of it", 0,
             RR(0, {{0, "3"}, {1, "3"}, {4, "3"}, {2, "3"}, {13, "1.5"}, {10, "1.5"}}), 3},
            {"radii at half the shorter lengths", 0, RR(0, {{13, "100"}, {10, "200"}})},
            {"sharp corners with thickness 0", 0, RR(0, {{13, "0"}, {10, "0"}})},
            {"a negative height", 0, RR(0, {{3, "-250"}})},
            {"a top larger than the base", 0, RR(0, {{0, "900"}, {1, "800"}})},
        },
        16, kFolded);
}

// The checks above 0 start at box 6 (top X), but with both top lengths under the thickness the
// refusal focuses box 5, top Y.
TEST(RectToRectRadWindowParams, Type2ChecksTopLengthYBeforeTopLengthX) {
    ExpectFails(
        {
            {"a new window: the first box of Type 2", 1, {}, kGt0, 6, Page::Main},
            {"top length Y 0", 1, RR(1, {{5, "0"}}), kGt0, 5, Page::Main},
            {"base length X 0", 1, RR(1, {{7, "0"}}), kGt0, 7, Page::Main},
            {"base length Y -5", 1, RR(1, {{8, "-5"}}), kGt0, 8, Page::Main},
            {"height 0", 1, RR(1, {{9, "0"}}), kNotEqual + "0", 9, Page::More},
            {"both top lengths below the thickness: Y first", 1, RR(1, {{6, "2.9"}, {5, "2.9"}}), kThick, 5,
             Page::Main, 3},
            {"top length X below the thickness", 1, RR(1, {{6, "2.9"}, {15, "0"}}), kThick, 6, Page::Main, 3},
            {"base length X below the thickness", 1, RR(1, {{7, "2.9"}}), kThick, 7, Page::Main, 3},
            {"base length Y below the thickness", 1, RR(1, {{8, "2.9"}}), kThick, 8, Page::Main, 3},
            {"base radius below half the thickness", 1, RR(1, {{11, "1"}}), kNotBelow + "1.5", 11, Page::Main, 3},
            {"base radius over half base length Y", 1, RR(1, {{11, "200.1"}}), kNotAbove + "200", 11, Page::Main},
            {"top radius below half the thickness", 1, RR(1, {{15, "1.4"}}), kNotBelow + "1.5", 15, Page::Main, 3},
            {"top radius over half top length X", 1, RR(1, {{6, "100"}, {15, "50.5"}}), kNotAbove + "50", 15,
             Page::Main},
        },
        16, kFolded);
    // Offsets of Type 2 have no range check.
    ExpectPasses({{"any offsets", 1, RR(1, {{12, "-1000"}, {14, "2500"}})}}, 16, kFolded);
}

// Outside dimensions with thickness 2: the top radius may reach half the converted 98,
// not half the typed 100, and it is itself converted to 48.
TEST(RectToRectRadWindowParams, TheRadiusLimitIsHalfTheConvertedLength) {
    // At position 2 with thickness 2, lengths lose the thickness and radii half of it: 100 becomes
    // 98, so the limit is 49. A radius of 49 becomes 48, and the base radius of 30 becomes 29.
    const Entries top = {{0, "100"}, {1, "300"}};
    ExpectFails({{"49.5 over 49", 0, RR(0, With(top, {{13, "49.5"}})), kNotAbove + "49", 13, Page::Main, 2, 2}}, 16,
                kFolded);
    const auto r = ExpectPasses({{"49 passes", 0, RR(0, With(top, {{13, "49"}})), 2, 2}}, 16, kFolded);
    ASSERT_EQ(r.size(), 1u);
    ExpectMembers(r[0].members, {98, 298, 48, 48, 0, 0, 250, 498, 398, 29, 29});
}

// With thickness 4, inside adds 4 to each length and 2 to each radius, outside takes them off, and
// mean leaves them. The height is never changed.
TEST(RectToRectRadWindowParams, MembersAllowForThicknessAndNegateOffsetY) {
    const struct {
        const char* name;
        std::int16_t position;
        std::vector<double> members;  // top X, Y, radii, offsets, height, base X, Y, radii
    } cases[] = {
        {"mean", 0, {300, 200, 20, 20, 0, 0, 250, 500, 400, 30, 30}},
        {"inside", 1, {304, 204, 22, 22, 0, 0, 250, 504, 404, 32, 32}},
        {"outside", 2, {296, 196, 18, 18, 0, 0, 250, 496, 396, 28, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ExpectPasses({{c.name, 0, RR(0), 4, c.position}}, 16, kFolded);
        ASSERT_EQ(r.size(), 1u);
        ExpectMembers(r[0].members, c.members);
        EXPECT_EQ(r[0].members.Dtype, 0);
    }

    // Type 2: Offset Y +10 puts the top centre at y = -10; its line shows it as typed
    Boxes b(16);
    // Box 6 holds "300.0" to show that the description keeps the text as typed while the member is
    // the number.
    b.Set(RR(1, {{12, "25"}, {14, "10"}, {6, "300.0"}}));
    b.settings.Thickness = 1.25;
    const auto r = ReadRectToRectRadParameters(b.Input(1, "Rectangle to Rectangle (folded)"));
    ASSERT_TRUE(r.has_value());
    // Offset Y 10 becomes the member -10; with thickness 1.25 at the mean position the lengths are
    // unchanged.
    ExpectMembers(r->members, {300, 200, 20, 20, 25, -10, 250, 500, 400, 30, 30});
    EXPECT_EQ(r->members.Dtype, 1);
    EXPECT_EQ(Masked(r->lines),
              (DescriptionLines{"Top length X = 300.0", "Top length Y = 200", "Base length X = 500",
                                "Base length Y = 400", "Offset X = 25", "Offset Y = 10", "Height = 250",
                                "Top radius = 20", "Base radius = 30", "Thickness = 1.25",
                                "Rectangle to Rectangle (folded)  Full pattern  <date>"}));

    // The item starts with a join angle and a top tilt set. Applying the reading copies each
    // radius into both radius members and resets those two to 0.
    CTransition item;
    item.JoinAngle = 1;
    item.TopTiltX = 0.5;
    ApplyTransition(r->members, item);
    EXPECT_EQ(item.TopOffsetY, -10);
    EXPECT_EQ(item.TopRad2, 20);
    EXPECT_EQ(item.BaseRad2, 30);
    EXPECT_EQ(item.JoinAngle, 0);
    EXPECT_EQ(item.TopTiltX, 0);
}

TEST(RectToRectRadWindowParams, Type1LinesSpellRadiusWithACapitalAndShowNoOffsets) {
    Boxes b(16);
    // On Type 1 the offset boxes 12 and 14 are ignored: the members are 0, and the lines still
    // list both offsets as 0.
    b.Set(RR(0, {{12, "7"}, {14, "8"}, {2, "0400"}}));
    const auto r = ReadRectToRectRadParameters(b.Input(0, "Rectangle to Rectangle (folded)"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->members.TopOffsetX, 0);
    EXPECT_EQ(r->members.TopOffsetY, 0);
    // Type 1 writes "Radius" with a capital, Type 2 writes "radius", and base Y "0400" is shown as
    // typed.
    EXPECT_EQ(Masked(r->lines),
              (DescriptionLines{"Top length X = 300", "Top length Y = 200", "Base length X = 500",
                                "Base length Y = 0400", "Offset X = 0", "Offset Y = 0", "Height = 250",
                                "Top Radius = 20", "Base Radius = 30", "Thickness = 0",
                                "Rectangle to Rectangle (folded)  Full pattern  <date>"}));
}

TEST(RectToRectRadWindowParams, HalfPatternOnlyWithoutOffsetY) {
    // On Type 2 any non-zero offset Y, here 5 or -0.5, refuses the half pattern; an offset X of
    // 25, or no offsets at all, keeps it.
    ExpectHalfPatternGuard(kFolded, 16, 1, RR(1), {{{14, "5"}}, {{14, "-0.5"}}}, {{{12, "25"}}, {}});
    // Type 1 never shows the message, whatever its hidden offset boxes hold
    ExpectHalfPatternGuard(kFolded, 16, 0, RR(0, {{14, "5"}}), {}, {{}});
}

// ---- Oval to Oval ----------------------------------------------------------------------------------------

namespace {

// A valid reading of each type: base 600 x 300, top 300 x 120, height 400.
Entries OO(std::int16_t dtype, const Entries& more = {}) {
    // Type 1 uses boxes 0 (base X), 1 (base Y), 2 (top X), 3 (top Y) and 10 (height). Type 2 uses
    // 4, 5, 6, 7 and 11, with 8 and 9 as offsets X and Y.
    const Entries m = dtype == 0 ? Entries{{0, "600"}, {1, "300"}, {2, "300"}, {3, "120"}, {10, "400"}}
                                 : Entries{{4, "600"}, {5, "300"}, {6, "300"}, {7, "120"}, {11, "400"}};
    return With(m, more);
}

// The oval reader wrapped for the shared helpers.
const Reader kOval = [](const ParameterInput& in) { return ReadOvalToOvalParameters(in); };

}  // namespace

// The order shown by the cases is: lengths above 0, the height not 0 (More page), then the widths
// (the Y boxes) against the thickness with no page change, and last each length X not below its
// length Y. Top length X -1 with height 0 is refused at box 2, so the check above 0 runs before
// the height check.
TEST(OvalToOvalWindowParams, ChecksInTheirOrderWithTheirPages) {
    ExpectFails(
        {
            {"a new window: the first box", 0, {}, kGt0, 0, Page::Main},
            {"base length Y 0", 0, OO(0, {{1, "0"}}), kGt0, 1, Page::Main},
            {"top length X -1", 0, OO(0, {{2, "-1"}, {10, "0"}}), kGt0, 2, Page::Main},
            {"top length Y 0", 0, OO(0, {{3, "0"}}), kGt0, 3, Page::Main},
            {"height 0 before the thickness", 0, OO(0, {{10, "0"}}), kNotEqual + "0", 10, Page::More, 500},
            {"base width under the thickness", 0, OO(0, {{0, "100"}}), kThick, 1, Page::None, 300.5},
            {"top width under the thickness, no page switch", 0, OO(0), kThick, 3, Page::None, 120.5},
            {"thickness before length X", 0, OO(0, {{0, "1"}}), kThick, 3, Page::None, 121},
            {"base length X under length Y", 0, OO(0, {{0, "299.9"}}), kNotBelow + "300", 0, Page::Main},
            {"top length X under length Y", 0, OO(0, {{2, "119"}}), kNotBelow + "120", 2, Page::Main},
            {"the limit rounded to the decimals", 0, OO(0, {{2, "120"}, {3, "120.25"}}), kNotBelow + "120.2", 2,
             Page::Main},
            {"Type 2: a new window", 1, {}, kGt0, 4, Page::Main},
            {"Type 2 top length Y -3", 1, OO(1, {{7, "-3"}}), kGt0, 7, Page::Main},
            {"Type 2 height 0", 1, OO(1, {{11, "0"}}), kNotEqual + "0", 11, Page::More},
            {"Type 2 base width under the thickness", 1, OO(1), kThick, 5, Page::None, 301},
            {"Type 2 top width under the thickness", 1, OO(1), kThick, 7, Page::None, 61, 2},
            {"Type 2 base length X under length Y", 1, OO(1, {{4, "200"}}), kNotBelow + "300", 4, Page::Main},
            {"Type 2 top length X under length Y", 1, OO(1, {{6, "100"}}), kNotBelow + "120", 6, Page::Main},
        },
        12, kOval);
    // Length X equal to length Y passes and makes circles; a width equal to the thickness passes
    // at the mean position.
    ExpectPasses(
        {
            {"lengths X equal to lengths Y: two circles", 0, OO(0, {{0, "300"}, {2, "120"}})},
            {"a negative height", 0, OO(0, {{10, "-400"}})},
            {"widths equal to the thickness", 0, OO(0, {{1, "120"}}), 120},
            {"Type 2 offsets are not checked", 1, OO(1, {{8, "-5000"}, {9, "7000"}})},
        },
        12, kOval);
}

// The thickness check by position: inside never fails, mean fails when the thickness
// exceeds the width, outside when the width is under twice the thickness.
TEST(OvalToOvalWindowParams, ThicknessCheckByPosition) {
    // Top width 300 and base width 600. Mean is refused at 300.01 but passes at 300. Outside is
    // refused at 150.5, since 2 x 150.5 = 301 > 300, but passes at 150.
    const Entries wide = {{0, "1000"}, {1, "600"}, {2, "800"}, {3, "300"}, {10, "400"}};
    ExpectFails(
        {
            {"mean, just over the top width", 0, wide, kThick, 3, Page::None, 300.01, 0},
            {"outside, the top width just under twice", 0, wide, kThick, 3, Page::None, 150.5, 2},
            {"outside, the base width under twice", 0, With(wide, {{1, "301"}, {3, "301"}}), kThick, 1, Page::None,
             151, 2},
        },
        12, kOval);
    ExpectPasses(
        {
            {"mean, thickness equal to the top width", 0, wide, 300, 0},
            {"outside, the top width exactly twice", 0, wide, 150, 2},
            {"inside, any thickness", 0, wide, 1e6, 1},
        },
        12, kOval);
}

// The oval radii are half the widths: 120 / 2 = 60 and 300 / 2 = 150. Inside, thickness 4 adds 4
// to lengths and 2 to radii (124, 62); outside takes them off.
TEST(OvalToOvalWindowParams, MembersAreOvalsAndTheOffsetsAsTyped) {
    const struct {
        const char* name;
        std::int16_t position;
        std::vector<double> members;  // top X, Y, radii, offsets, height, base X, Y, radii
    } cases[] = {
        {"mean", 0, {300, 120, 60, 60, 0, 0, 400, 600, 300, 150, 150}},
        {"inside", 1, {304, 124, 62, 62, 0, 0, 400, 604, 304, 152, 152}},
        {"outside", 2, {296, 116, 58, 58, 0, 0, 400, 596, 296, 148, 148}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ExpectPasses({{c.name, 0, OO(0), 4, c.position}}, 12, kOval);
        ASSERT_EQ(r.size(), 1u);
        ExpectMembers(r[0].members, c.members);
        EXPECT_EQ(r[0].members.Dtype, 0);
        // Type 1 lines have no offset or radius lines, and the closing line uses the name passed
        // in, here "Item".
        EXPECT_EQ(Masked(r[0].lines),
                  (DescriptionLines{"Top length X = 300", "Top length Y = 120", "Base length X = 600",
                                    "Base length Y = 300", "Height = 400", "Thickness = 4", "Item  Full pattern  <date>"}));
    }

    // Type 2: Offset Y +10 moves the top towards +Y
    Boxes b(12);
    // "600." shows the base X text kept as typed. Unlike the folded reader, offset Y 10 stays +10.
    b.Set(OO(1, {{8, "-7.5"}, {9, "10"}, {4, "600."}}));
    const auto r = ReadOvalToOvalParameters(b.Input(1, "Oval to Oval"));
    ASSERT_TRUE(r.has_value());
    ExpectMembers(r->members, {300, 120, 60, 60, -7.5, 10, 400, 600, 300, 150, 150});
    EXPECT_EQ(r->members.Dtype, 1);
    EXPECT_EQ(Masked(r->lines),
              (DescriptionLines{"Top length X = 300", "Top length Y = 120", "Base length X = 600.",
                                "Base length Y = 300", "Offset X = -7.5", "Offset Y = 10", "Height = 400",
                                "Thickness = 0", "Oval to Oval  Full pattern  <date>"}));

    // Type 2 with both offsets 0 hands the same members as Type 1
    Boxes t1(12), t2(12);
    // Unset offset boxes on Type 2 read as 0, so the members equal Type 1's.
    t1.Set(OO(0));
    t2.Set(OO(1));
    const auto a = ReadOvalToOvalParameters(t1.Input(0, "Oval to Oval"));
    const auto c = ReadOvalToOvalParameters(t2.Input(1, "Oval to Oval"));
    ASSERT_TRUE(a && c);
    ExpectMembers(c->members, {a->members.TopLengthX, a->members.TopLengthY, a->members.TopRad1, a->members.TopRad2,
                               0, 0, a->members.Height, a->members.BaseLengthX, a->members.BaseLengthY,
                               a->members.BaseRad1, a->members.BaseRad2});
    // The only difference is the two offset lines.
    EXPECT_EQ(c->lines.size(), a->lines.size() + 2);
}

TEST(OvalToOvalWindowParams, HalfPatternOnlyWithoutOffsetY) {
    // Offset Y of 5 or -1 refuses the half pattern; offset X 25, or offset Y typed as "0.0", keeps
    // it. On Type 1 box 9 is ignored.
    ExpectHalfPatternGuard(kOval, 12, 1, OO(1), {{{9, "5"}}, {{9, "-1"}}}, {{{8, "25"}}, {{9, "0.0"}}});
    ExpectHalfPatternGuard(kOval, 12, 0, OO(0, {{9, "5"}}), {}, {{}});
}

}  // namespace folded_oval_window_params_test
