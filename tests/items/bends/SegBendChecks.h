#pragma once
// What the tests of the round and the oval segmented bends share: points that agree, the
// laps of a layout beside their own patterns, and failed operations that keep the lists of
// the last one that succeeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Error.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro::testing_round {

// a and b agree in every coordinate (Close, to the scale given).
inline void ExpectSamePoint(const C3DPoint& a, const C3DPoint& b, double scale) {
    EXPECT_TRUE(Close(a.x, b.x, scale));
    EXPECT_TRUE(Close(a.y, b.y, scale));
    EXPECT_TRUE(Close(a.z, b.z, scale));
}

// Every pattern has a lap, and each lap lies beside its own pattern (within 10 of the
// pattern's extent in y), not beside the first one.
inline void ExpectLapsBesideTheirPatterns(const CRuleSurfs& patterns) {
    for (const CRuleSurf& p : patterns) {
        ASSERT_TRUE(p.LapList1);
        double low = 1e9, high = -1e9;
        for (const C3DPoint& q : *p.List1) low = std::min(low, q.y), high = std::max(high, q.y);
        for (const C3DPoint& q : *p.List2) low = std::min(low, q.y), high = std::max(high, q.y);
        for (const C3DPoint& q : *p.LapList1) {
            EXPECT_GE(q.y, low - 10);
            EXPECT_LE(q.y, high + 10);
        }
    }
}

// One way to spoil a bend, and whether building its model fails too.
template <class Bend>
struct Spoiling {
    const char* name;
    void (*spoil)(Bend&);
    bool modelFails;
};

// b has been built and developed. Each spoilt copy of it raises on ConstructModel (when
// the model fails too) and on DevelopModel, and keeps b's model and pattern lists.
template <class Bend>
void ExpectFailuresKeepTheLists(const Bend& b, const std::vector<Spoiling<Bend>>& cases) {
    const SurfsPtr model = b.ModelSurfaceList();
    const SurfsPtr patterns = b.PatternSurfaceList();
    for (const Spoiling<Bend>& c : cases) {
        SCOPED_TRACE(c.name);
        Bend spoilt = b;
        c.spoil(spoilt);
        if (c.modelFails) {
            EXPECT_THROW(spoilt.ConstructModel(), TessaroError);
        }
        EXPECT_THROW(spoilt.DevelopModel(), TessaroError);
        EXPECT_EQ(spoilt.ModelSurfaceList(), model);
        EXPECT_EQ(spoilt.PatternSurfaceList(), patterns);
    }
}

} // namespace tessaro::testing_round
