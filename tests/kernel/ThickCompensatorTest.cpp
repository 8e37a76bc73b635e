/*
 * Checks CThickCompensator::NewDistance for each shape type and position at thickness 2. Position
 * 0 returns the distance unchanged, 1 adds a per-shape correction, 2 subtracts it and 3 returns 0.
 * Shapes outside 0 to 5 give 0, and zero thickness leaves every distance as given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/ThickCompensator.h"

using namespace tessaro;

TEST(ThickCompensator, EveryShapeTypeAndPosition) {
    // T = 2 throughout; c is the correction that inside adds and outside takes away.
    struct Case { int shape; double angle; int sides; double c; };
    // The corrections in the table are T/2·cos(angle) for shapes 0 and 5, T/2 for shapes 1 and 2,
    // and T for shape 3. Shape 4 gives (T/2)/cos(PI/sides), for example 1/cos(PI/4) ≈ 1.414 for
    // four sides.
    const Case cases[] = {
        {0, 0, 0, 1},
        {0, PI / 3, 0, 0.5},
        {1, 0.7, 0, 1},
        {2, 0.7, 0, 1},
        {3, 0.7, 0, 2},
        {4, 0, 4, 1 / std::cos(PI / 4)},
        {4, 0, 6, 1 / std::cos(PI / 6)},
        {5, 0, 0, 1},
        {5, 1.0, 0, std::cos(1.0)},
    };
    const double d = 100;
    for (const auto& c : cases) {
        CThickCompensator t;
        t.Thickness = 2;
        t.Shapetype = static_cast<std::int16_t>(c.shape);
        // Indexed by position: 0 leaves the distance unchanged, 1 adds c, 2 subtracts c and 3
        // gives zero.
        const double want[] = {d, d + c.c, d - c.c, 0};
        for (int pos = 0; pos <= 3; ++pos) {
            t.Position = static_cast<std::int16_t>(pos);
            EXPECT_NEAR(t.NewDistance(d, c.angle, static_cast<std::int16_t>(c.sides)), want[pos], 1e-12)
                << "shape " << c.shape << " position " << pos;
        }
    }
}

TEST(ThickCompensator, WorkedValuesAndEdges) {
    CThickCompensator t;
    EXPECT_EQ(t.Shapetype, 0);
    EXPECT_EQ(t.Position, 0);
    EXPECT_EQ(t.Thickness, 0);
    t.Thickness = 2;
    t.Shapetype = 1;
    for (auto [pos, want] : {std::pair{1, 101.0}, {2, 99.0}, {0, 100.0}}) {
        t.Position = static_cast<std::int16_t>(pos);
        EXPECT_EQ(t.NewDistance(100, 0, 0), want);
    }
    t.Shapetype = 3;
    t.Position = 1;
    EXPECT_EQ(t.NewDistance(100, 0, 0), 102);
    t.Shapetype = 0;
    t.Position = 2;
    EXPECT_EQ(t.NewDistance(50, 0, 0), 49);
    EXPECT_NEAR(t.NewDistance(50, PI / 3, 0), 49.5, 1e-12);
    t.Shapetype = 4;
    t.Position = 1;
    // For four sides this is 10 + (2/2)/cos(PI/4) = 10 + 1.41421356237.
    EXPECT_NEAR(t.NewDistance(10, 0, 4), 11.41421356237, 1e-10);
    EXPECT_THROW(t.NewDistance(10, 0, 0), TessaroError);  // a polygon of no sides

    // Shape types -1 and 6 lie outside 0 to 5 and return 0 for positions 0 to 2.
    for (int shape : {-1, 6}) {
        t.Shapetype = static_cast<std::int16_t>(shape);
        for (int pos = 0; pos <= 2; ++pos) {
            t.Position = static_cast<std::int16_t>(pos);
            EXPECT_EQ(t.NewDistance(10, 0, 4), 0) << shape;
        }
    }
    t.Thickness = 0;
    for (int shape = 0; shape <= 5; ++shape)
        for (int pos = 0; pos <= 2; ++pos) {
            t.Shapetype = static_cast<std::int16_t>(shape);
            t.Position = static_cast<std::int16_t>(pos);
            EXPECT_EQ(t.NewDistance(37.5, 0.4, 5), 37.5) << shape << " " << pos;
        }
}
