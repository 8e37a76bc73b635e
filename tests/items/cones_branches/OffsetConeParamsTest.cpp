// Reading the boxes of the "Offset Cone" window: every check at and around its limit (its
// message, the limit text and the focus; no diagram is switched), the allowance for
// thickness on the diameters only, the apex and members handed to the cone, and the
// description lines.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "items/cones_branches/OffsetCone.h"
#include "items/cones_branches/OffsetConeParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "platform/MessageSeam.h"

namespace offset_cone_params_test {

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

constexpr int kBoxes = 7;
const std::string kGt0 = "This dimension must be greater than 0";
const std::string kNotEqual = "This dimension cannot be equal to 0";
const std::string kLess = "This dimension must be less than ";
const std::string kThick = "This dimension must be increased to allow for material thickness";

std::optional<OffsetConeReading> Read(const ParameterInput& in) { return ReadOffsetConeParameters(in); }

// Type 1: D 100, d 50, h 40, e 20; Type 2: D 100, d 50, h 40.
std::map<int, std::string> Type1(std::map<int, std::string> over = {}) {
    std::map<int, std::string> e = {{0, "100"}, {1, "50"}, {2, "40"}, {3, "20"}};
    for (const auto& [i, t] : over) e[i] = t;
    return e;
}
std::map<int, std::string> Type2(std::map<int, std::string> over = {}) {
    std::map<int, std::string> e = {{4, "100"}, {5, "50"}, {6, "40"}};
    for (const auto& [i, t] : over) e[i] = t;
    return e;
}

TEST(OffsetConeReading, ChecksFailWithTheirMessageAndFocus) {
    // Each case stops at its check; the pages never change (no check switches them).
    ExpectFailures(
        {
            {"new window, Type 1", 0, {}, kGt0, 0},
            {"new window, Type 2", 1, {}, kGt0, 4},
            {"negative base diameter", 0, Type1({{0, "-1"}}), kGt0, 0},
            {"top diameter 0", 0, Type1({{1, "0"}}), kGt0, 1},
            {"height 0", 0, Type1({{2, "0"}}), kNotEqual, 2},
            {"offset 0: no right cone here", 0, Type1({{3, "0"}}), kNotEqual, 3},
            {"height 0 before the offset", 0, Type1({{2, "0"}, {3, "0"}}), kNotEqual, 2},
            {"Type 2 top diameter 0", 1, Type2({{5, "0"}}), kGt0, 5},
            {"Type 2 height 0", 1, Type2({{6, "0"}}), kNotEqual, 6},
            {"top as large as the base", 0, Type1({{1, "100"}}), kLess + "100", 1},
            {"top larger than the base", 0, Type1({{1, "120"}}), kLess + "100", 1},
            {"limit rounded to the decimals", 0, Type1({{0, "100.26"}, {1, "200"}}), kLess + "100.3", 1},
            {"Type 2 top as large as the base", 1, Type2({{5, "100"}}), kLess + "100", 5},
            // outside: the radius D/2 - t/2 must be at least t/2, so D at least 2t
            {"outside base under twice the thickness", 0, Type1({{0, "3.99"}, {1, "2"}}), kThick, 0, 2, 2},
            {"outside top under twice the thickness", 0, Type1({{1, "3.99"}}), kThick, 1, 2, 2},
            {"Type 2 outside top", 1, Type2({{5, "3.99"}}), kThick, 5, 2, 2},
            // mean: the radius D/2 must be at least t/2
            {"mean base under the thickness", 0, Type1({{0, "1.99"}, {1, "1"}}), kThick, 0, 2, 0},
            // the allowance comes before the comparison of the diameters
            {"allowance before top < base", 0, Type1({{0, "3"}, {1, "3.5"}}), kThick, 0, 2, 2},
        },
        kBoxes, Read);

    // The pages stay as they were.
    Boxes b(kBoxes);
    ParameterInput in = b.Input(0, "Offset Cone");
    ScopedScriptedMessages script;
    EXPECT_FALSE(Read(in));
    EXPECT_TRUE(b.front.visible);
    EXPECT_FALSE(b.plan.visible);
}

TEST(OffsetConeReading, LimitsThatPass) {
    const struct {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
    } cases[] = {
        {"tiny positive diameters", 0, Type1({{0, "0.002"}, {1, "0.001"}}), 0, 0},
        {"top just under the base", 0, Type1({{1, "99.99"}}), 0, 0},
        {"outside diameters of exactly twice the thickness", 0, Type1({{0, "4.5"}, {1, "4"}}), 2, 2},
        {"mean diameters of exactly the thickness", 0, Type1({{0, "3"}, {1, "2"}}), 2, 0},
        {"inside: any diameter", 0, Type1({{0, "0.5"}, {1, "0.1"}}), 2, 1},
        {"negative height and offset", 0, Type1({{2, "-40"}, {3, "-20"}}), 0, 0},
        {"Type 2 outside, exactly twice", 1, Type2({{4, "6"}, {5, "4"}}), 2, 2},
        {"Type 2 negative height", 1, Type2({{6, "-0.01"}}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kBoxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        ScopedScriptedMessages script;
        EXPECT_TRUE(Read(b.Input(c.dtype, "Offset Cone")).has_value());
        EXPECT_TRUE(script->shown.empty()) << script->Last();
    }
}

// The apex (e*R/(R - r), 0, R*h/(R - r)) from the compensated radii; the offset and the
// height as typed.
TEST(OffsetConeReading, ApexAndMembersHandedToTheCone) {
    const struct {
        const char* name;
        std::int16_t dtype;
        std::map<int, std::string> entries;
        double thickness;
        std::int16_t position;
        C3DPoint apex;
        double baseRad;
        double cpHeight;
    } cases[] = {
        {"Type 1", 0, Type1(), 0, 0, C3DPoint(40, 0, 80), 50, 40},
        {"Type 1 mean with a thickness", 0, Type1(), 2, 0, C3DPoint(40, 0, 80), 50, 40},
        {"Type 1 outside", 0, Type1(), 2, 2, C3DPoint(20 * 49 / 25.0, 0, 49 * 40 / 25.0), 49, 40},
        {"Type 1 inside", 0, Type1(), 2, 1, C3DPoint(20 * 51 / 25.0, 0, 51 * 40 / 25.0), 51, 40},
        {"Type 1 negative offset and height", 0, Type1({{2, "-40"}, {3, "-20"}}), 0, 0, C3DPoint(-40, 0, -80), 50,
         -40},
        {"Type 2", 1, Type2(), 0, 0, C3DPoint(50, 0, 80), 50, 40},
        {"Type 2 inside", 1, Type2(), 2, 1, C3DPoint(51, 0, 51 * 40 / 25.0), 51, 40},
        {"Type 2 outside", 1, Type2({{4, "80"}, {5, "30"}, {6, "0.01"}}), 3, 2, C3DPoint(38.5, 0, 38.5 * 0.01 / 25),
         38.5, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b(kBoxes);
        b.Set(c.entries);
        b.settings.Thickness = c.thickness;
        b.settings.InOutMean = c.position;
        const auto reading = Read(b.Input(c.dtype, "Offset Cone"));
        ASSERT_TRUE(reading);
        const OffsetConeMembers& m = reading->members;
        EXPECT_EQ(m.Dtype, c.dtype);
        EXPECT_DOUBLE_EQ(m.Apex.x, c.apex.x);
        EXPECT_EQ(m.Apex.y, 0);
        EXPECT_DOUBLE_EQ(m.Apex.z, c.apex.z);
        EXPECT_EQ(m.BaseRad, c.baseRad);
        EXPECT_EQ(m.CPHeight, c.cpHeight);

        COffsetCone cone;
        cone.JoinType = 3;  // the common members are not the reading's
        ApplyOffsetCone(m, cone);
        EXPECT_EQ(cone.Dtype, c.dtype);
        ASSERT_TRUE(cone.ApexPt);
        EXPECT_EQ(cone.ApexPt->x, m.Apex.x);
        EXPECT_EQ(cone.ApexPt->z, m.Apex.z);
        EXPECT_EQ(cone.BaseRad, m.BaseRad);
        EXPECT_EQ(cone.CPHeight, m.CPHeight);
        EXPECT_EQ(cone.JoinType, 3);

        // The model: the top circle has the compensated top radius r; in Type 2 the seam
        // generator on the +x side is vertical.
        cone.segs = 12;
        cone.ConstructModel();
        const C3DPoint& top = cone.ModelSurface()->List1->Item(1);
        const C3DPoint& base = cone.ModelSurface()->List2->Item(1);
        EXPECT_DOUBLE_EQ(top.z, c.cpHeight);
        const C3DPoint& opposite = cone.ModelSurface()->List1->Item(13);
        const double topRadius = (top.x - opposite.x) / 2;
        EXPECT_NEAR(topRadius, c.baseRad - 25, 1e-9 * c.baseRad);  // every case has R - r = 25
        if (c.dtype == 1) {
            EXPECT_EQ(base.x, c.baseRad);
            EXPECT_NEAR(top.x, base.x, 1e-12 * c.baseRad);
        }
    }
}

TEST(OffsetConeReading, DescriptionLines) {
    {
        Boxes b(kBoxes);
        b.Set(Type1({{0, "100.0"}, {3, "-20"}}));
        b.settings.Thickness = 1.5;
        b.settings.InOutMean = 2;
        const auto reading = Read(b.Input(0, "Offset Cone"));
        ASSERT_TRUE(reading);
        const std::vector<std::string> expected = {
            "Base diameter = 100.0", "Top diameter = 50", "Cutting plane height = 40", "Offset = -20",
            "Thickness = 1.5",       "Offset Cone  Full pattern  " + ShortDateText()};
        EXPECT_EQ(reading->lines, expected);
    }
    {
        Boxes b(kBoxes);
        b.Set(Type2({{6, "40.25"}}));
        b.settings.HalfPattern = true;
        b.boxes[3].text = "junk in another type's box is not read";
        const auto reading = Read(b.Input(1, "Offset Cone"));
        ASSERT_TRUE(reading);
        const std::vector<std::string> expected = {"Base diameter = 100", "Top diameter = 50",
                                                   "Cutting plane height = 40.25", "Thickness = 0",
                                                   "Offset Cone  Half pattern  " + ShortDateText()};
        EXPECT_EQ(reading->lines, expected);
    }
}

}  // namespace

}  // namespace offset_cone_params_test
