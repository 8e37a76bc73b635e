// Reading the boxes of the oval elbow window: every check at and around its limit (message,
// limit text, focus and the page it brings forward), the allowance for thickness on the
// section, the members handed to the item and the description lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/common/WindowParamsBoxes.h"
#include "items/elbows/ElbowOvalParams.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"

namespace elbow_oval_window_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr int kBoxes = 13;

const std::string kGt0 = "This dimension must be greater than 0";
const std::string kGt = "This dimension must be greater than ";
const std::string kLess = "This dimension must be less than ";
const std::string kAtLeast = "This dimension must be equal to or greater than ";
const std::string kThick = "This dimension must be increased to allow for material thickness";

// Every type: base diameter 100, base length 300. Type 1: legs 120 and 90, angle 90;
// Type 2: legs 120 and 90; Type 3: bend radius 150, change of direction 60.
std::map<int, std::string> Type1(const std::map<int, std::string>& over = {}) {
    return With({{0, "100"}, {10, "300"}, {1, "120"}, {2, "90"}, {3, "90"}}, over);
}
std::map<int, std::string> Type2(const std::map<int, std::string>& over = {}) {
    return With({{4, "100"}, {11, "300"}, {5, "120"}, {6, "90"}}, over);
}
std::map<int, std::string> Type3(const std::map<int, std::string>& over = {}) {
    return With({{7, "100"}, {12, "300"}, {8, "150"}, {9, "60"}}, over);
}

// The page a failing check leaves in view: the main page (the elbow), the second page (the
// section), or whichever was shown before.
enum class Page { Main, Second, Unturned };

struct Fail {
    const char* name;
    std::int16_t dtype;
    std::map<int, std::string> entries;
    std::string message;
    int focus;
    Page page;
    double thickness = 0;
    std::int16_t position = 0;
};

// Each case fails with its one message in a "User Error" box and the focus in its box. A
// check that turns a page is started on the other page; one that turns none is run from
// either page and leaves it in view.
void ExpectFails(const std::vector<Fail>& cases) {
    for (const Fail& c : cases) {
        for (bool startOnMain : {true, false}) {
            if (c.page == Page::Main && startOnMain) continue;
            if (c.page == Page::Second && !startOnMain) continue;
            SCOPED_TRACE(std::string(c.name) + (startOnMain ? " (from the main page)" : " (from the second page)"));
            DecimalsGuard decimals(1);
            Boxes b(kBoxes);
            b.Set(c.entries);
            b.settings.Thickness = c.thickness;
            b.settings.InOutMean = c.position;
            ParameterInput in = b.Input(c.dtype, "Oval Elbow");
            b.front.visible = startOnMain;
            b.plan.visible = !startOnMain;
            ScopedScriptedMessages script;
            EXPECT_FALSE(ReadElbowOvalParameters(in).has_value());
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].prompt, c.message);
            EXPECT_EQ(script->shown[0].title, "User Error");
            EXPECT_EQ(script->shown[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(b.focus, c.focus);
            const bool mainShown = c.page == Page::Unturned ? startOnMain : c.page == Page::Main;
            EXPECT_EQ(b.front.visible, mainShown);
            EXPECT_EQ(b.plan.visible, !mainShown);
        }
    }
}

std::optional<ElbowOvalReading> Read(std::int16_t dtype, const std::map<int, std::string>& entries, double t = 0,
                                     std::int16_t position = 0, bool half = false) {
    Boxes b(kBoxes);
    b.Set(entries);
    b.settings.Thickness = t;
    b.settings.InOutMean = position;
    b.settings.KerfSpacing = 2.5;
    b.settings.HalfPattern = half;
    ScopedScriptedMessages script;
    auto r = ReadElbowOvalParameters(b.Input(dtype, "Oval Elbow"));
    EXPECT_TRUE(script->shown.empty()) << script->Last();
    return r;
}

}  // namespace

TEST(ElbowOvalReading, ChecksFailWithTheirMessageFocusAndPage) {
    ExpectFails({
        {"new window", 0, {}, kGt0, 0, Page::Second},
        {"negative diameter", 0, Type1({{0, "-100"}}), kGt0, 0, Page::Second},
        {"outside diameter under the thickness", 0, Type1({{0, "3.9"}}), kThick, 0, Page::Unturned, 2, 2},
        {"thickness before the base length", 0, Type1({{0, "3.9"}, {10, "1"}}), kThick, 0, Page::Unturned, 2, 2},
        {"base length 99.9 with diameter 100", 0, Type1({{10, "99.9"}}), kAtLeast + "100", 10, Page::Second},
        {"base length before the angle", 0, Type1({{10, "99.9"}, {3, "0"}}), kAtLeast + "100", 10, Page::Second},
        {"angle 0", 0, Type1({{3, "0"}}), kGt + "0", 3, Page::Main},
        {"angle negative", 0, Type1({{3, "-10"}}), kGt + "0", 3, Page::Main},
        {"angle 180", 0, Type1({{3, "180"}}), kLess + "180", 3, Page::Main},
        {"leg 1 under r / tan(A/2)", 0, Type1({{1, "49.9"}}), kAtLeast + "50", 1, Page::Main},
        {"leg 2 under r / tan(A/2)", 0, Type1({{2, "49.9"}}), kAtLeast + "50", 2, Page::Main},
        {"leg 1 a hair under r at 90", 0, Type1({{1, "49.99999999"}}), kAtLeast + "50", 1, Page::Main},
        {"angle 60: least leg 86.6", 0, Type1({{3, "60"}, {1, "86"}}), kAtLeast + "86.6", 1, Page::Main},
        {"inside: radius 51", 0, Type1({{2, "50.5"}}), kAtLeast + "51", 2, Page::Main, 2, 1},
        {"Type 2 new window", 1, {}, kGt0, 4, Page::Second},
        {"Type 2 outside diameter under the thickness", 1, Type2({{4, "1"}}), kThick, 4, Page::Unturned, 2, 2},
        {"Type 2 base length under the diameter", 1, Type2({{11, "99.9"}}), kAtLeast + "100", 11, Page::Second},
        {"Type 2 leg 1 under the radius", 1, Type2({{5, "49.9"}}), kAtLeast + "50", 5, Page::Main},
        {"Type 2 leg 2 under the radius", 1, Type2({{6, "10"}}), kAtLeast + "50", 6, Page::Main},
        {"Type 3 new window", 2, {}, kGt0, 7, Page::Second},
        {"Type 3 outside diameter under the thickness", 2, Type3({{7, "2"}}), kThick, 7, Page::Unturned, 4, 2},
        {"Type 3 base length under the diameter", 2, Type3({{12, "99.9"}}), kAtLeast + "100", 12, Page::Second},
        {"Type 3 bend radius under the radius", 2, Type3({{8, "49"}}), kAtLeast + "50", 8, Page::Unturned},
        {"Type 3 angle 0", 2, Type3({{9, "0"}}), kGt + "0", 9, Page::Main},
        {"Type 3 angle 180", 2, Type3({{9, "180"}}), kLess + "180", 9, Page::Main},
    });
}

TEST(ElbowOvalReading, LimitsThatPass) {
    const struct {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double t;
        std::int16_t position;
    } cases[] = {
        {"angle 179.9", 0, Type1({{3, "179.9"}}), 0, 0},
        // at 90 degrees the least leg is r itself, as in Type 2
        {"legs exactly r / tan(A/2)", 0, Type1({{1, "50"}, {2, "50"}}), 0, 0},
        {"legs exactly r / tan(A/2), inside", 0, Type1({{1, "51"}, {2, "51"}}), 2, 1},
        {"legs of r / tan(30)", 0, Type1({{3, "60"}, {1, "86.6025403784439"}, {2, "86.6025403784439"}}), 0, 0},
        {"base length equal to the diameter", 0, Type1({{10, "100"}}), 0, 0},
        {"outside diameter exactly twice the thickness", 0, Type1({{0, "4"}, {1, "300"}}), 2, 2},
        {"Type 2 legs equal to the radius", 1, Type2({{5, "50"}, {6, "50"}}), 0, 0},
        {"Type 2 base length equal to the diameter", 1, Type2({{11, "100"}}), 0, 0},
        {"Type 3 bend radius equal to the radius", 2, Type3({{8, "50"}}), 0, 0},
        {"Type 3 angle 179.9", 2, Type3({{9, "179.9"}}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Read(c.dtype, c.entries, c.t, c.position).has_value());
    }
}

// The straight side is the entered base length less the entered diameter, whatever the
// thickness and where it is measured; the radius moves by half the thickness.
TEST(ElbowOvalReading, StraightSideIsTheSameForMeanInsideAndOutside) {
    const double radius[] = {50, 51, 49};
    for (std::int16_t position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        for (std::int16_t dtype : {0, 1, 2}) {
            const std::map<int, std::string> entries = dtype == 0 ? Type1() : dtype == 1 ? Type2() : Type3();
            const auto r = Read(dtype, entries, 2, position);
            ASSERT_TRUE(r);
            EXPECT_DOUBLE_EQ(r->members.OvalCenterDistance, 200);
            EXPECT_DOUBLE_EQ(r->members.BaseRad, radius[position]);
        }
    }
    const auto round = Read(0, Type1({{10, "100"}}), 1.5, 1);
    ASSERT_TRUE(round);
    EXPECT_DOUBLE_EQ(round->members.OvalCenterDistance, 0);
}

TEST(ElbowOvalReading, MembersHandedToTheElbow) {
    const auto t1 = Read(0, Type1());
    ASSERT_TRUE(t1);
    const ElbowOvalMembers& a = t1->members;
    EXPECT_EQ(a.Dtype, 0);
    EXPECT_EQ(a.BaseRad, 50);
    EXPECT_NEAR(a.BendAngle, HALF_PI, 1e-15);
    EXPECT_EQ(a.BendRadius, 0);
    EXPECT_EQ(a.Length1, 120);
    EXPECT_EQ(a.Length2, 90);
    EXPECT_EQ(a.OvalCenterDistance, 200);
    EXPECT_EQ(a.KerfSpacing, 2.5);

    // Type 2 is Type 1 at 90 degrees.
    const auto t2 = Read(1, Type2());
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->members.Dtype, 1);
    EXPECT_EQ(t2->members.BendAngle, HALF_PI);
    EXPECT_NEAR(t2->members.BendAngle, a.BendAngle, 1e-15);
    EXPECT_EQ(t2->members.Length1, 120);
    EXPECT_EQ(t2->members.Length2, 90);
    EXPECT_EQ(t2->members.BaseRad, a.BaseRad);
    EXPECT_EQ(t2->members.OvalCenterDistance, a.OvalCenterDistance);

    // Type 3 with 60 turns the legs 120 degrees apart, each tan(30) times the bend radius.
    const auto t3 = Read(2, Type3(), 2, 2);
    ASSERT_TRUE(t3);
    const ElbowOvalMembers& c = t3->members;
    EXPECT_NEAR(c.BendAngle * 180 / PI, 120, 1e-9);
    EXPECT_NEAR(c.Length1, 150 * std::tan(PI / 6), 1e-9);
    EXPECT_EQ(c.Length2, c.Length1);
    EXPECT_EQ(c.BendRadius, 150);
    EXPECT_DOUBLE_EQ(c.BaseRad, 49);

    // Type 3 with 90 is Type 1 at 90 with both legs the bend radius.
    const auto t3b = Read(2, Type3({{9, "90"}}));
    ASSERT_TRUE(t3b);
    EXPECT_NEAR(t3b->members.BendAngle, a.BendAngle, 1e-12);
    EXPECT_NEAR(t3b->members.Length1, 150, 1e-9);
    EXPECT_NEAR(t3b->members.Length2, 150, 1e-9);
}

TEST(ElbowOvalReading, DescriptionLines) {
    DecimalsGuard decimals(1);
    const std::string pattern = "Oval Elbow  Full pattern  " + ShortDateText();
    // the thickness with all its decimals; "Full pattern" even with a half pattern set
    const auto r1 = Read(0, Type1({{0, "100.00"}}), 1.23456, 0, true);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->lines, (std::vector<std::string>{"Base diameter = 100.00", "Base length = 300", "Length 1 = 120",
                                                   "Length 2 = 90", "Angle = 90", "Thickness = 1.23456", pattern}));
    const auto r2 = Read(1, Type2());
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->lines, (std::vector<std::string>{"Base diameter = 100", "Base length = 300", "Length 1 = 120",
                                                   "Length 2 = 90", "Angle = 90", "Thickness = 0", pattern}));
    const auto r3 = Read(2, Type3());
    ASSERT_TRUE(r3);
    EXPECT_EQ(r3->lines, (std::vector<std::string>{"Base diameter = 100", "Base length = 300", "Bend radius = 150",
                                                   "Angle = 60", "Thickness = 0", pattern}));
}

}  // namespace elbow_oval_window_params_test
