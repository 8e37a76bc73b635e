#pragma once
// Comparing developed surfaces to the last bit: every coordinate's bits (so 0 and -0
// differ) and every flag, of every list and the reference point; a list or reference
// point absent on one side must be absent on the other.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "kernel/Points.h"

namespace tessaro::testsupport {

inline bool SameBits(const C3DPoint& a, const C3DPoint& b) {
    return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
           std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
           std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z) && a.Flag == b.Flag;
}

inline void ExpectSameList(const PointsPtr& a, const PointsPtr& b, const std::string& what) {
    ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << what;
    if (!a) return;
    ASSERT_EQ(a->Count(), b->Count()) << what;
    for (std::int32_t i = 1; i <= a->Count(); ++i) EXPECT_TRUE(SameBits(a->Item(i), b->Item(i))) << what << " point " << i;
}

inline void ExpectSameSurface(const CRuleSurf& a, const CRuleSurf& b, const std::string& what) {
    ExpectSameList(a.List1, b.List1, what + " List1");
    ExpectSameList(a.List2, b.List2, what + " List2");
    ExpectSameList(a.List3, b.List3, what + " List3");
    ExpectSameList(a.LapList1, b.LapList1, what + " LapList1");
    ExpectSameList(a.LapList2, b.LapList2, what + " LapList2");
    ASSERT_EQ(static_cast<bool>(a.RefPoint), static_cast<bool>(b.RefPoint)) << what << " RefPoint";
    if (a.RefPoint) {
        EXPECT_TRUE(SameBits(*a.RefPoint, *b.RefPoint)) << what << " RefPoint";
    }
}

inline void ExpectSameSurfaces(const SurfsPtr& a, const SurfsPtr& b, const std::string& what = "") {
    ASSERT_TRUE(a) << what;
    ASSERT_TRUE(b) << what;
    ASSERT_EQ(a->Count(), b->Count()) << what;
    for (std::int32_t s = 1; s <= b->Count(); ++s)
        ExpectSameSurface(a->Item(s), b->Item(s), what + " surface " + std::to_string(s));
}

} // namespace tessaro::testsupport
