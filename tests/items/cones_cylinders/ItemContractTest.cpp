// The item-class contract as the redraw hand-off and the display use it: through the base
// class only, DevelopModel with no ConstructModel first, a pattern turned by the display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Constants.h"

using namespace tessaro;

namespace {

struct ItemCase {
    const char* name;
    std::function<std::unique_ptr<CItem>()> make;  // dimension members set, contract members not
    std::int32_t pointsAt24;                       // pattern points on each edge at segs 24
};

std::vector<ItemCase> Items() {
    return {
        {"right cone",
         [] {
             auto c = std::make_unique<CRightCone>();
             c->BaseRad = 300;
             c->ConeAngle = 0.3;
             c->CPHeight1 = 500;
             c->CPAngle1 = 0.2;
             return std::unique_ptr<CItem>(std::move(c));
         },
         49},
        {"right cylinder",
         [] {
             auto c = std::make_unique<CRightCylinder>();
             c->BaseRad = 50;
             c->CPHeight1 = 200;
             c->CPAngle1 = 0.3;
             return std::unique_ptr<CItem>(std::move(c));
         },
         49},
        {"oval right cylinder",
         [] {
             auto c = std::make_unique<CRightCylinderOval>();
             c->BaseRad = 40;
             c->OvalCenterDistance = 100;
             c->CPHeight1 = 300;
             c->CPAngle1 = 0.35;
             return std::unique_ptr<CItem>(std::move(c));
         },
         51},
    };
}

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
    for (const ItemCase& c : Items()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CItem> item = c.make();
        HandOff(*item);
        item->DevelopModel();  // no ConstructModel before it
        const SurfPtr first = item->PatternSurface();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->List1->Count(), c.pointsAt24 + 1);  // and the seam tab
        EXPECT_EQ(first->List1->Item(c.pointsAt24 + 1).Flag, 8);
        ASSERT_TRUE(first->LapList1);
        EXPECT_EQ(first->LapList1->Count(), c.pointsAt24 + 1);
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
    for (const ItemCase& c : Items()) {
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
