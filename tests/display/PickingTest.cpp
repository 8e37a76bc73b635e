// Picking the drawn point nearest to a click.

#include <gtest/gtest.h>

#include "DisplayFixture.h"

namespace tessaro {
namespace {

using testing::MakeList;

struct Picking : ::testing::Test {
    CObjectDisplay display;

    // Two drawn surfaces; the second has a hole outline and a shown reference point.
    // The item's own surfaces are separate objects (as a model view has them).
    void SetUp() override {
        auto s1 = NewSurf();
        s1->List1 = MakeList({C3DPoint(0, 0, 0), C3DPoint(10, 0, 0)});
        s1->List2 = MakeList({C3DPoint(0, 10, 0), C3DPoint(10, 10, 0)});
        s1->List3 = MakeList({C3DPoint(5, 5, 0)});  // one point: never searched
        auto s2 = NewSurf();
        s2->List1 = MakeList({C3DPoint(20, 0, 0), C3DPoint(30, 0, 0)});
        s2->List2 = MakeList({C3DPoint(20, 10, 0), C3DPoint(30, 10, 0)});
        s2->List3 = MakeList({C3DPoint(22, 2, 0), C3DPoint(25, 5, 0), C3DPoint(28, 2, 0)});
        s2->RefPoint = std::make_shared<C3DPoint>(25, 8, 0);
        s2->RefPointDisplay = true;
        display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
        display.DisplaySurfaces->Add(*s1);
        display.DisplaySurfaces->Add(*s2);

        display.Surfaces = std::make_shared<CRuleSurfs>();
        for (const CRuleSurf& s : *display.DisplaySurfaces) {
            auto own = NewSurf();
            own->List1 = MakeList({});
            own->List2 = MakeList({});
            for (const C3DPoint& p : *s.List1) own->List1->Add(p.x, p.y, 100);
            for (const C3DPoint& p : *s.List2) own->List2->Add(p.x, p.y, 100);
            if (s.List3) {
                own->List3 = MakeList({});
                for (const C3DPoint& p : *s.List3) own->List3->Add(p.x, p.y, 100);
            }
            if (s.RefPoint) own->RefPoint = std::make_shared<C3DPoint>(s.RefPoint->x, s.RefPoint->y, 100);
            display.Surfaces->Add(*own);
        }
    }
};

TEST_F(Picking, NearestPointWithTiesToTheEarliestCandidate) {
    struct Case {
        double x, y;
        int surface, list, point;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1},      // on the first point
        {5, 0, 1, 1, 1},      // between two points of a list: the lower index
        {0, 5, 1, 1, 1},      // between List1 and List2: List1
        {15, 0, 1, 1, 2},     // between two surfaces: the earlier one
        {5, 5.2, 1, 2, 1},    // the one-point List3 at (5, 5) is not a candidate
        {25, 7, 2, 0, 0},     // the shown reference point
        {25, 6.5, 2, 3, 2},   // equal to the hole outline and the reference point: List3
        {1000, 1000, 2, 2, 2},  // far away still finds the nearest
    };
    for (const auto& c : cases) {
        NearestPointPtr n = display.FindClosestPoint(C3DPoint(c.x, c.y, 0));
        ASSERT_TRUE(n) << c.x << ", " << c.y;
        EXPECT_EQ(n->surfaceNo, c.surface) << c.x << ", " << c.y;
        EXPECT_EQ(n->ListNo, c.list) << c.x << ", " << c.y;
        EXPECT_EQ(n->PointNo, c.point) << c.x << ", " << c.y;
    }
}

TEST_F(Picking, ScreenPointIsTheDrawnPointAndTruePointTheItemsOwn) {
    NearestPointPtr n = display.FindClosestPoint(C3DPoint(29, 9, 0));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ScreenPoint, display.DisplaySurfaces->Item(2).List2->ItemPtr(2));
    EXPECT_EQ(n->TruePoint, display.Surfaces->Item(2).List2->ItemPtr(2));
    EXPECT_EQ(n->TruePoint->z, 100);

    n = display.FindClosestPoint(C3DPoint(25, 7.9, 0));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ScreenPoint, display.DisplaySurfaces->Item(2).RefPoint);
    EXPECT_EQ(n->TruePoint, display.Surfaces->Item(2).RefPoint);
}

TEST_F(Picking, HiddenReferencePointIsNoCandidate) {
    display.DisplaySurfaces->Item(2).RefPointDisplay = false;
    NearestPointPtr n = display.FindClosestPoint(C3DPoint(25, 8, 0));
    ASSERT_TRUE(n);
    EXPECT_NE(n->ListNo, 0);
}

TEST_F(Picking, ExtentsCornersJoinOnlyWhenTheFrameIsRequested) {
    // An item whose edge lists leave the extents corners free.
    auto s = NewSurf();
    s->List1 = MakeList({C3DPoint(-10, 20, 0), C3DPoint(90, 20, 0)});
    s->List2 = MakeList({C3DPoint(0, 0, 0), C3DPoint(80, 50, 0)});
    display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    display.DisplaySurfaces->Add(*s);
    display.Surfaces = display.DisplaySurfaces;
    const C3DPoint click(91, -1, 0);

    display.FrameRequested = true;  // no corner list made yet: no corner candidates
    NearestPointPtr n = display.FindClosestPoint(click);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ListNo, 1);

    display.PatternExtents();
    n = display.FindClosestPoint(click);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ListNo, 5);
    EXPECT_EQ(n->PointNo, 2);
    EXPECT_EQ(n->surfaceNo, 1);
    EXPECT_EQ(n->ScreenPoint, display.ExtentsCorners->ItemPtr(2));
    EXPECT_EQ(n->TruePoint, n->ScreenPoint);
    EXPECT_EQ(n->ScreenPoint->x, 90);
    EXPECT_EQ(n->ScreenPoint->y, 0);

    // A tie with a drawn point keeps the drawn point.
    n = display.FindClosestPoint(C3DPoint(-10, 35, 0));  // 15 from (-10, 20) and from corner (-10, 50)
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ListNo, 1);

    display.FrameRequested = false;
    n = display.FindClosestPoint(click);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->ListNo, 1);
}

TEST_F(Picking, NothingDrawnAnswersNoPoint) {
    display.DisplaySurfaces.reset();
    EXPECT_FALSE(display.FindClosestPoint(C3DPoint(0, 0, 0)));
    display.DisplaySurfaces = std::make_shared<CRuleSurfs>();
    EXPECT_FALSE(display.FindClosestPoint(C3DPoint(0, 0, 0)));
    auto empty = NewSurf();
    empty->List1 = MakeList({});
    empty->List2 = MakeList({});
    display.DisplaySurfaces->Add(*empty);
    EXPECT_FALSE(display.FindClosestPoint(C3DPoint(0, 0, 0)));
}

} // namespace
} // namespace tessaro
