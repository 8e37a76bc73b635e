// Reading the boxes of the oval segmented bend window: the checks in their order with their
// limits, focused boxes and the page each brings forward, the range named for a number of
// pieces past the 16-bit range, the thickness allowance, the values handed to the item and
// the description lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/bends/SegBendOvalParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

namespace seg_bend_oval_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;
using namespace tessaro::testing_round::check_texts;

namespace {

// Type 1 reads boxes 0 (width), 11 (length), 1 (bend radius), 2 (pieces), and 3 and 4 (Length 1
// and 2). Type 2 reads 5, 12, 6, 10, 8 and 9 in the same roles, plus 7 for the angle.
constexpr int kBoxes = 13;
// Joints are the pieces less one, so 32767 pieces is the largest count accepted, giving 32766
// joints.
const std::string kSegmentsRange = "The number of segments must be a whole number from 2 to 32767";

// A right-angle bend of a section 100 wide and 220 long on a bend radius of 150 in five
// pieces.
const std::map<int, std::string> kType1 = {{0, "100"}, {11, "220"}, {1, "150"}, {2, "5"}, {3, "40"}, {4, "70"}};
// The same section bent through 60 degrees in three pieces.
const std::map<int, std::string> kType2 = {{5, "100"}, {12, "220"}, {6, "150"}, {7, "60"},
                                           {8, "40"},  {9, "70"},   {10, "3"}};

// The page in front after a failing check.
enum class Page { Diagram, More };

// Each case is one failing entry: the boxes typed, the message expected, the box that must get
// focus and the page that must be in front afterwards.
struct OvalFailCase {
    const char* name;
    // 0 reads the Type 1 boxes and 1 reads the Type 2 boxes.
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    int focus;
    Page shown;
    Page startOn = Page::Diagram;  // the page in front when the redraw starts
    // Thickness and position set the allowance. Position 1 (inside) adds half the thickness to the
    // radius and position 2 (outside) takes it off, so width 100 with thickness 2 gives 51 or 49.
    // A typed width of 3 under thickness 4 outside leaves 1.5 - 2, below zero, and that fails with
    // the allowance message.
    double thickness = 0;
    std::int16_t position = 0;
};

}  // namespace

// Only the earliest failing check reports. Width 0 with 40000 pieces reports the width, and length
// 50 with radius 10 reports the length.
TEST(SegBendOvalWindowParams, ChecksFailInTheirOrderBringingTheirPageForward) {
    // Type 1 accepts a length equal to the width (a round section), while Type 2 needs it greater.
    // A count of 1.5 pieces fails the minimum of 2 before the whole-number check, and 3.5 fails
    // only the whole-number check. The angle must be above 0 and below 360.
    const std::vector<OvalFailCase> cases = {
        {"a new window: the width is not above 0", 0, {}, kPositive, 0, Page::Diagram},
        {"the width from the More page", 0, With(kType1, {{0, "-5"}}), kPositive, 0, Page::Diagram, Page::More},
        {"the width before a number of pieces past the range", 0, With(kType1, {{0, "0"}, {2, "40000"}}), kPositive,
         0, Page::Diagram},
        {"outside: D 3 under thickness 4, the page stays", 0, With(kType1, {{0, "3"}}), kAllowance, 0, Page::More,
         Page::More, 4, 2},
        {"the length below the width", 0, With(kType1, {{11, "99.9"}}), kNotLess + "100", 11, Page::More},
        {"the length against the typed width, not the compensated", 0, With(kType1, {{11, "99"}}), kNotLess + "100",
         11, Page::More, Page::Diagram, 4, 1},
        {"the length before the bend radius", 0, With(kType1, {{11, "50"}, {1, "10"}}), kNotLess + "100", 11,
         Page::More},
        {"a bend radius below the radius", 0, With(kType1, {{1, "49.9"}}), kNotLess + "50", 1, Page::Diagram,
         Page::More},
        {"inside: the compensated radius is the limit", 0, With(kType1, {{1, "50.5"}}), kNotLess + "51", 1,
         Page::Diagram, Page::Diagram, 2, 1},
        {"length 1 below 0, before the pieces", 0, With(kType1, {{3, "-1"}, {2, "1"}}), kNotLess + "0", 3,
         Page::Diagram},
        {"length 2 below 0", 0, With(kType1, {{4, "-0.1"}}), kNotLess + "0", 4, Page::Diagram},
        {"one piece", 0, With(kType1, {{2, "1"}}), kNotLess + "2", 2, Page::Diagram},
        {"1.5 pieces: at least 2 before whole", 0, With(kType1, {{2, "1.5"}}), kNotLess + "2", 2, Page::Diagram},
        {"3.5 pieces", 0, With(kType1, {{2, "3.5"}}), kInteger, 2, Page::Diagram, Page::More},
        {"pieces past the 16-bit count", 0, With(kType1, {{2, "40000"}}), kSegmentsRange, 2, Page::Diagram,
         Page::More},
        {"Type 2: pieces far below", 1, With(kType2, {{10, "-1000000"}}), kNotLess + "2", 10, Page::Diagram},
        {"Type 2: a length equal to the width", 1, With(kType2, {{12, "100"}}), kGt + "100", 12, Page::More},
        {"Type 2: the width first", 1, With(kType2, {{5, "0"}, {12, "100"}}), kPositive, 5, Page::Diagram},
        {"Type 2: a bend radius below the radius", 1, With(kType2, {{6, "40"}}), kNotLess + "50", 6, Page::Diagram,
         Page::More},
        {"Type 2: lengths before the pieces", 1, With(kType2, {{9, "-1"}, {10, "1"}}), kNotLess + "0", 9,
         Page::Diagram},
        {"Type 2: 1.5 pieces", 1, With(kType2, {{10, "1.5"}}), kNotLess + "2", 10, Page::Diagram},
        {"Type 2: 3.5 pieces, before the angle", 1, With(kType2, {{10, "3.5"}, {7, "0"}}), kInteger, 10,
         Page::Diagram},
        {"Type 2: angle 0", 1, With(kType2, {{7, "0"}}), kGt + "0", 7, Page::Diagram},
        {"Type 2: angle 360", 1, With(kType2, {{7, "360"}}), kLess + "360", 7, Page::Diagram, Page::More},
    };
    for (const OvalFailCase& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalsGuard decimals(1);
        // Fresh boxes for each case keep entries from leaking between cases.
        Boxes b(kBoxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        // Messages raised inside this scope are collected in script->shown for the prompt, title
        // and icon checks.
        ScopedScriptedMessages script;
        const ParameterInput in = b.Input(c.dtype, "Oval Segmented Bend");
        // The start page is set after the input is built, so any change of page afterwards comes
        // from the failing check.
        b.front.visible = c.startOn == Page::Diagram;
        b.plan.visible = c.startOn == Page::More;
        // As PatternViewWithoutAChoice shows, choice 1 counts as chosen in a pattern view, so
        // every failure here comes from the boxes.
        EXPECT_FALSE(ReadSegBendOvalParameters(in, 1, true).has_value());
        // Exactly one message is raised, because the read stops at its first failing check.
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].prompt, c.message);
        EXPECT_EQ(script->shown[0].title, "User Error");
        EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
        // The failing box gets focus, and for the allowance that is the width box 0.
        EXPECT_EQ(b.focus, c.focus);
        // Width, bend radius, lengths, pieces and angle bring the Diagram page forward, and the
        // section length boxes 11 and 12 bring the More page. The allowance failure left More in
        // front where it started.
        EXPECT_EQ(b.front.visible, c.shown == Page::Diagram);
        EXPECT_EQ(b.plan.visible, c.shown == Page::More);
    }
}

// A number of pieces past the 16-bit count is refused with the range once its other
// checks have passed; the checks before it come first.
TEST(SegBendOvalWindowParams, PiecesPastTheIntegerRangeAreRefusedWithTheRange) {
    for (std::int16_t dtype : {0, 1}) {
        // Box 2 holds the Type 1 piece count and box 10 the Type 2 one.
        const int box = dtype == 0 ? 2 : 10;
        // 32768 is the first count past 32767, and the larger values must get the same range
        // message.
        for (const char* pieces : {"32768", "40000", "1000000"}) {
            SCOPED_TRACE(std::to_string(dtype) + " " + pieces);
            Boxes b(kBoxes);
            b.Set(With(dtype == 0 ? kType1 : kType2, {{box, pieces}}));
            ScopedScriptedMessages script;
            EXPECT_FALSE(ReadSegBendOvalParameters(b.Input(dtype, "Oval Segmented Bend"), 1, true).has_value());
            EXPECT_EQ(script->Prompts(), std::vector<std::string>{kSegmentsRange});
            EXPECT_EQ(b.focus, box);
            // the bend radius is checked before the pieces
            b.Set({{dtype == 0 ? 1 : 6, "1"}});
            script->Clear();
            EXPECT_FALSE(ReadSegBendOvalParameters(b.Input(dtype, "Oval Segmented Bend"), 1, true).has_value());
            EXPECT_EQ(script->Prompts(), std::vector<std::string>{kNotLess + "50"});
        }
        Boxes b(kBoxes);
        // 32767 pieces pass and become 32766 joints, just as 5 pieces give 4 joints.
        b.Set(With(dtype == 0 ? kType1 : kType2, {{box, "32767"}}));
        ScopedScriptedMessages script;
        const auto r = ReadSegBendOvalParameters(b.Input(dtype, "Oval Segmented Bend"), 1, true);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->members.BendSegments, 32766);
    }
}

TEST(SegBendOvalWindowParams, HandOverAndDescription) {
    // baseRad is the half width after the allowance, and centreDistance is the length less the
    // width (220 - 100 = 120, 100.5 - 100 = 0.5). joints is the pieces less one, and angle is in
    // radians, where Type 1 always hands over HALF_PI whatever box 7 holds.
    struct Case {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        double baseRad, centreDistance;
        std::int16_t joints;
        double angle;
        std::vector<std::string> lines;
    } cases[] = {
        {"Type 1 shows 90 whatever else is typed", 0, With(kType1, {{7, "45"}}), 0, 0, 50, 120, 4, HALF_PI,
         {"Base diameter = 100", "Base length = 220", "Bend radius = 150", "Bend angle = 90", "Length 1 = 40",
          "Length 2 = 70", "Number of segments = 5", "Thickness = 0"}},
        {"Type 1: a length equal to the width gives a round section", 0,
         With(kType1, {{11, "100.0"}, {1, "50"}, {2, "2"}}), 0, 0, 50, 0, 1, HALF_PI,
         {"Base diameter = 100", "Base length = 100.0", "Bend radius = 50", "Bend angle = 90", "Length 1 = 40",
          "Length 2 = 70", "Number of segments = 2", "Thickness = 0"}},
        {"inside: R 51, the length 222, the straight sides as typed", 0, With(kType1, {{1, "51"}}), 2, 1, 51, 120, 4,
         HALF_PI,
         {"Base diameter = 100", "Base length = 220", "Bend radius = 51", "Bend angle = 90", "Length 1 = 40",
          "Length 2 = 70", "Number of segments = 5", "Thickness = 2"}},
        {"outside: R 49", 0, kType1, 2, 2, 49, 120, 4, HALF_PI,
         {"Base diameter = 100", "Base length = 220", "Bend radius = 150", "Bend angle = 90", "Length 1 = 40",
          "Length 2 = 70", "Number of segments = 5", "Thickness = 2"}},
        {"Type 2: texts as typed, 359.9 degrees", 1, With(kType2, {{7, "359.90"}, {8, "0"}, {12, "100.5"}}), 0, 0,
         50, 0.5, 2, 359.9 * 3.14159265358979 / 180,
         {"Base diameter = 100", "Base length = 100.5", "Bend radius = 150", "Bend angle = 359.90", "Length 1 = 0",
          "Length 2 = 70", "Number of segments = 3", "Thickness = 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kBoxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        // The kerf of 2.5 must reach both the members and the item unchanged.
        b.settings.KerfSpacing = 2.5;
        b.settings.HalfPattern = true;  // the item is developed whole all the same
        ScopedScriptedMessages script;
        // Choice 2 counts as a chosen pattern, so the read succeeds without any message.
        const auto r = ReadSegBendOvalParameters(b.Input(c.dtype, "Oval Segmented Bend"), 2, true);
        ASSERT_TRUE(r.has_value()) << script->Last();
        EXPECT_TRUE(r->patternChosen);
        EXPECT_TRUE(script->shown.empty());
        const SegBendOvalMembers& m = r->members;
        EXPECT_EQ(m.Dtype, c.dtype);
        EXPECT_EQ(m.BaseRad, c.baseRad);
        EXPECT_NEAR(m.OvalCenterDistance, c.centreDistance, 1e-12);
        EXPECT_EQ(m.BendSegments, c.joints);
        EXPECT_DOUBLE_EQ(m.BendAngle, c.angle);
        EXPECT_EQ(m.KerfSpacing, 2.5);
        // The description is the case's eight lines plus a closing title line.
        ASSERT_EQ(r->lines.size(), c.lines.size() + 1);
        // The lines repeat the boxes as typed, such as "100.0" and "359.90", and show bend radius
        // 150 even where the radius handed over is 49. Type 1 always writes a bend angle of 90.
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r->lines[i], c.lines[i]);
        const std::string last = "Oval Segmented Bend  Full pattern  ";
        // The closing line says Full pattern although HalfPattern is set, and only the length of
        // what follows the prefix is checked.
        EXPECT_EQ(r->lines.back().substr(0, last.size()), last);
        EXPECT_EQ(r->lines.back().size(), last.size() + 10);  // and the date

        CSegBendParallelOval item;
        // ApplySegBendOval must carry each member named below into the item unchanged.
        ApplySegBendOval(m, item);
        EXPECT_EQ(item.Dtype, c.dtype);
        EXPECT_EQ(item.BaseRad, m.BaseRad);
        EXPECT_EQ(item.BendSegments, m.BendSegments);
        EXPECT_EQ(item.BendAngle, m.BendAngle);
        EXPECT_EQ(item.BendRadius, m.BendRadius);
        EXPECT_EQ(item.OvalCenterDistance, m.OvalCenterDistance);
        EXPECT_EQ(item.Length1, m.Length1);
        EXPECT_EQ(item.Length2, m.Length2);
        EXPECT_EQ(item.KerfSpacing, 2.5);
    }
}

TEST(SegBendOvalWindowParams, PatternViewWithoutAChoice) {
    Boxes b(kBoxes);
    b.Set(kType1);
    ScopedScriptedMessages script;
    // Choice 0 in a pattern view still returns a value, but with patternChosen false and a single
    // notice.
    const auto r = ReadSegBendOvalParameters(b.Input(0, "Oval Segmented Bend"), 0, true);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->patternChosen);
    EXPECT_EQ(r->lines.size(), 9u);  // the description is written before the question
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].prompt, "A pattern must be selected");
    // The notice has an OK button and no icon, unlike the exclamation on user errors.
    EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
    // a model view needs no choice
    script->Clear();
    // The same choice 0 with false passes silently and comes back with patternChosen true.
    EXPECT_TRUE(ReadSegBendOvalParameters(b.Input(0, "Oval Segmented Bend"), 0, false)->patternChosen);
    EXPECT_TRUE(script->shown.empty());
}

}  // namespace seg_bend_oval_params_test
