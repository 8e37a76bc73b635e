#pragma once
// Property checks shared by the tests of the round item classes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Constants.h"
#include "kernel/Points.h"

namespace tessaro::testing_round {

inline constexpr double kRel = 1e-9;

// |actual - expected| within kRel relative to the expected value (absolute near 0).
inline ::testing::AssertionResult Close(double actual, double expected, double scale = 1.0) {
    const double tol = kRel * std::max({std::fabs(expected), std::fabs(actual), scale});
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                         << std::fabs(actual - expected) << " (tolerance " << tol << ")";
}

inline double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Azimuth of p about the z axis in [0, 2pi).
inline double Azimuth(const C3DPoint& p) {
    double a = std::atan2(p.y, p.x);
    return a < 0 ? a + 2 * std::acos(-1.0) : a;
}

// The pattern lies flat, has as many rulings as the model and every ruling keeps its
// 3-D length; the flags of the model points carry over.
inline void ExpectRulingsKept(const CRuleSurf& model, const CRuleSurf& pattern, double scale) {
    ASSERT_TRUE(model.List1 && model.List2 && pattern.List1 && pattern.List2);
    const auto n = model.List1->Count();
    ASSERT_EQ(pattern.List1->Count(), n);
    ASSERT_EQ(pattern.List2->Count(), n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto &m1 = model.List1->Item(i), &m2 = model.List2->Item(i);
        const auto &p1 = pattern.List1->Item(i), &p2 = pattern.List2->Item(i);
        EXPECT_TRUE(Close(Dist(p1, p2), Dist(m1, m2), scale)) << "ruling " << i;
        EXPECT_EQ(p1.z, 0) << i;
        EXPECT_EQ(p2.z, 0) << i;
        EXPECT_EQ(p1.Flag, m1.Flag) << i;
        EXPECT_EQ(p2.Flag, m2.Flag) << i;
    }
}

// The length of generator k of a surface: from its point k on List1 to its point k on List2.
inline double Generator(const CRuleSurf& s, std::int32_t k) { return Dist(s.List1->Item(k), s.List2->Item(k)); }

// True when no point of any edge or lap list of the surfaces is NaN or infinite.
inline bool NoNaN(const CRuleSurfs& list) {
    for (const CRuleSurf& s : list)
        for (const PointsPtr& l : {s.List1, s.List2, s.LapList1, s.LapList2}) {
            if (!l) continue;
            for (const C3DPoint& p : *l)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        }
    return true;
}

// Length of the polyline through the points of a list.
inline double PolylineLength(const C3DPoints& l) {
    double s = 0;
    for (std::int32_t i = 2; i <= l.Count(); ++i) s += Dist(l.Item(i - 1), l.Item(i));
    return s;
}

// One item of each round class with its dimension members set (the contract members
// left to the test), cut so that no two generators have the same length.
struct RoundItemCase {
    const char* name;
    std::function<std::unique_ptr<CItem>()> make;
    std::int32_t extraPoints;  // points on each edge list beyond 2*segs+1
};

inline std::vector<RoundItemCase> RoundItems() {
    return {
        {"cone cut by two tilted planes",
         [] {
             auto c = std::make_unique<CRightCone>();
             c->BaseRad = 300;
             c->ConeAngle = 0.4;
             c->CPHeight1 = 350;
             c->CPAngle1 = 0.3;
             c->CPHeight2 = 40;
             c->CPAngle2 = -0.2;
             return std::unique_ptr<CItem>(std::move(c));
         },
         0},
        {"cylinder with a ridge",
         [] {
             auto c = std::make_unique<CRightCylinder>();
             c->Dtype = 3;
             c->BaseRad = 80;
             c->CPHeight1 = 250;
             c->CPAngle1 = 0.6;
             c->CPAngle3 = 0.3;
             c->Offset = 20;
             return std::unique_ptr<CItem>(std::move(c));
         },
         2},
        {"oval cylinder with a tilted top",
         [] {
             auto c = std::make_unique<CRightCylinderOval>();
             c->BaseRad = 50;
             c->OvalCenterDistance = 120;
             c->CPHeight1 = 200;
             c->CPAngle1 = 0.5;
             return std::unique_ptr<CItem>(std::move(c));
         },
         2},
    };
}

} // namespace tessaro::testing_round
