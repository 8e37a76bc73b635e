// The item-class contract as the redraw hand-off and the display use it: through the base
// class only, DevelopModel with no ConstructModel first, a pattern turned by the display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RoundItemChecks.h"
#include "settings/PatternSettings.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// The common members in the order the redraw hand-off sets them.
void HandOff(CItem& item) {
    item.JoinAngle = 0;
    item.segs = 24;
    item.HalfPattern = false;
    item.JoinType = 1;
    item.LapSize0 = 2;
    item.LapSize1 = 6;
    item.LapSize2 = 3;
    item.Miscellaneous = 0;
}

void ExpectSameList(const C3DPoints& a, const C3DPoints& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        EXPECT_EQ(a.Item(i).x, b.Item(i).x) << i;
        EXPECT_EQ(a.Item(i).y, b.Item(i).y) << i;
        EXPECT_EQ(a.Item(i).Flag, b.Item(i).Flag) << i;
    }
}

}  // namespace

TEST(ItemContract, PatternFromTheMembersAloneNewOnEveryCall) {
    for (const RoundItemCase& c : RoundItems()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CItem> item = c.make();
        HandOff(*item);
        item->DevelopModel();  // no ConstructModel before it
        const SurfPtr first = item->PatternSurface();
        ASSERT_TRUE(first);
        const std::int32_t n = 49 + c.extraPoints + 1;  // the whole ring and the seam tab
        EXPECT_EQ(first->List1->Count(), n);
        EXPECT_EQ(first->List1->Item(n).Flag, 8);
        ASSERT_TRUE(first->LapList1);
        EXPECT_EQ(first->LapList1->Count(), n);
        EXPECT_FALSE(item->PatternSurfaceList());
        EXPECT_FALSE(item->ModelSurfaceList());

        // The display turns the pattern it reads; the next development is turned once only.
        C3DPoints before;
        for (const C3DPoint& p : *first->List1) before.Add(p);
        first->Rotate(3, C3DPoint(0, 0, 0), 0.5);
        item->DevelopModel();
        const SurfPtr second = item->PatternSurface();
        EXPECT_NE(second, first);
        EXPECT_NE(second->List1, first->List1);
        EXPECT_NE(second->LapList1, first->LapList1);
        ExpectSameList(*second->List1, before);
    }
}

TEST(ItemContract, MembersSetInAnyOrderOrTwiceGiveTheSamePattern) {
    for (const RoundItemCase& c : RoundItems()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CItem> inOrder = c.make(), shuffled = c.make();
        HandOff(*inOrder);
        shuffled->LapSize2 = 3;
        shuffled->segs = 7;
        shuffled->JoinType = 1;
        shuffled->Miscellaneous = 4;
        shuffled->LapSize1 = 6;
        shuffled->HalfPattern = true;
        shuffled->LapSize0 = 2;
        shuffled->JoinAngle = 0;
        HandOff(*shuffled);  // and then once more, in the hand-off's order
        inOrder->DevelopModel();
        shuffled->DevelopModel();
        ExpectSameList(*shuffled->PatternSurface()->List1, *inOrder->PatternSurface()->List1);
        ExpectSameList(*shuffled->PatternSurface()->List2, *inOrder->PatternSurface()->List2);
        ExpectSameList(*shuffled->PatternSurface()->LapList2, *inOrder->PatternSurface()->LapList2);
    }
}

// The most fold lines the pattern settings accept are built by every round item, model and
// pattern, full and half, with laps on all three edges.
TEST(ItemContract, TheMostFoldLinesTheSettingsAcceptAreBuilt) {
    for (const RoundItemCase& c : RoundItems()) {
        SCOPED_TRACE(c.name);
        for (bool half : {false, true}) {
            std::unique_ptr<CItem> item = c.make();
            HandOff(*item);
            item->segs = kMostFoldLines;
            item->HalfPattern = half;
            EXPECT_NO_THROW(item->ConstructModel());
            EXPECT_NO_THROW(item->DevelopModel());
            ASSERT_TRUE(item->PatternSurface());
            EXPECT_GE(item->PatternSurface()->List1->Count(), half ? kMostFoldLines : 2 * kMostFoldLines);
        }
    }
}
