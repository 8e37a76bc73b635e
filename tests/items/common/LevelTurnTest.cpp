// Level turns: a list turned through the two worked-out directions gives, bit for bit,
// what CRuleSurf::RotateList gives (points level with the centre, points off it, the
// centre itself, signed zeros), and a turn that overflows leaves the points as they were.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "items/common/LevelTurn.h"
#include "kernel/Points.h"

using namespace tessaro;

namespace {

PointsPtr ListOf(const std::vector<C3DPoint>& points) {
    auto l = NewPoints();
    for (const C3DPoint& p : points) l->Add(p);
    return l;
}

std::vector<C3DPoint> PointsOf(const C3DPoints& l) {
    std::vector<C3DPoint> out;
    for (const C3DPoint& p : l) out.push_back(p);
    return out;
}

void ExpectSameBits(const std::vector<C3DPoint>& expected, const std::vector<C3DPoint>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected[k].x), std::bit_cast<std::uint64_t>(actual[k].x));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected[k].y), std::bit_cast<std::uint64_t>(actual[k].y));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(expected[k].z), std::bit_cast<std::uint64_t>(actual[k].z));
        EXPECT_EQ(expected[k].Flag, actual[k].Flag);
    }
}

}  // namespace

TEST(LevelTurn, TurnsAsRotateListDoesBitForBit) {
    // Level with C about every axis, off it, on it, with signed zeros and repeats.
    const std::vector<C3DPoint> aboutC = {
        {3.25, -1.5, 7.125, 1},  {10, -1.5, 7.125, 0},   {-4.5, -1.5, 7.125, 5}, {10, 20, 7.125, 4},
        {3.25, 20, 7.125, 1},    {3.25, -9, 7.125, 0},   {-0.0, -1.5, 7.125, 0}, {0.0, 0.0, 0.0, 0},
        {-0.0, -0.0, -0.0, 1},   {1e-300, -1.5, 7.125, 0}, {12, 5, -3, 2},       {12, 5, -3, 2},
        {3.25, -1.5, 99, 0},     {-7, 30, 7.125, 1},
    };
    const std::vector<C3DPoint> aboutOrigin = {
        {-0.0, -0.0, -0.0, 0}, {5, -0.0, -0.0, 1}, {-5, -0.0, -0.0, 0}, {-0.0, 5, -0.0, 0},
        {-0.0, -5, 0.0, 1},    {5, 0.0, 0.0, 0},   {0.0, 0.0, 0.0, 0},  {5, 5, 5, 0},
    };
    const struct {
        C3DPoint C;
        const std::vector<C3DPoint>& points;
    } sets[] = {{C3DPoint(3.25, -1.5, 7.125), aboutC}, {C3DPoint(0, 0, 0), aboutOrigin}};
    const struct {
        int axis;
        double angle;
    } turns[] = {{1, 0.1}, {2, -0.05}, {3, 0.3}, {1, 0.0}, {2, -0.0}, {3, 3.14159265358979}, {2, 1e-300}, {4, 0.5}};
    for (const auto& [C, points] : sets)
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << "centre " << C.x << " axis " << turn.axis << " angle " << turn.angle);
        CRuleSurf kernel, level;
        kernel.List2 = ListOf(points);
        level.List2 = ListOf(points);
        kernel.RotateList(2, turn.axis, C, turn.angle);
        TurnLevelList(level, 2, turn.axis, C, turn.angle);
        ExpectSameBits(PointsOf(*kernel.List2), PointsOf(*level.List2));

        std::vector<C3DPoint> inPlace = points;
        TurnLevelPoints(inPlace, turn.axis, C, turn.angle);
        ExpectSameBits(PointsOf(*kernel.List2), inPlace);
    }
}

TEST(LevelTurn, AnOverflowingTurnLeavesThePoints) {
    const double big = std::numeric_limits<double>::max();
    // A level point far out overflows its distance; a point off level overflows on the way.
    for (const C3DPoint& far : {C3DPoint(big, 0, 0), C3DPoint(big, big, 0), C3DPoint(-big, 0, 5)}) {
        const std::vector<C3DPoint> points = {{1, 0, 0, 1}, far, {2, 0, 0, 0}};
        CRuleSurf s;
        s.List1 = ListOf(points);
        const PointsPtr before = s.List1;
        TurnLevelList(s, 1, 3, C3DPoint(-big, 0, 0), 0.5);
        EXPECT_EQ(before, s.List1);
        ExpectSameBits(points, PointsOf(*s.List1));

        std::vector<C3DPoint> inPlace = points;
        TurnLevelPoints(inPlace, 3, C3DPoint(-big, 0, 0), 0.5);
        ExpectSameBits(points, inPlace);
    }
}
