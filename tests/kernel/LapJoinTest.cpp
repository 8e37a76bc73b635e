#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/LapJoin.h"
#include "kernel/Points.h"
#include "kernel/Triangulation.h"

using namespace tessaro;

namespace {

struct XY {
    double x, y;
    std::int16_t flag = 0;
};

PointsPtr ListOf(const std::vector<XY>& pts) {
    auto l = NewPoints();
    for (const auto& p : pts) l->Add(p.x, p.y, 0, p.flag);
    return l;
}

void ExpectList(const PointsPtr& l, const std::vector<XY>& expected) {
    ASSERT_TRUE(l);
    ASSERT_EQ(l->Count(), static_cast<int>(expected.size()));
    for (int i = 1; i <= l->Count(); ++i) {
        EXPECT_NEAR(l->Item(i).x, expected[i - 1].x, 1e-12) << "point " << i;
        EXPECT_NEAR(l->Item(i).y, expected[i - 1].y, 1e-12) << "point " << i;
        EXPECT_EQ(l->Item(i).Flag, expected[i - 1].flag) << "point " << i;
    }
}

// The 10 x 5 rectangle pattern: rulings (10,0)-(10,5) and (0,0)-(0,5).
SurfPtr Rectangle() {
    auto s = NewSurf();
    s->List1 = ListOf({{10, 0}, {0, 0}});
    s->List2 = ListOf({{10, 5}, {0, 5}});
    return s;
}

SurfPtr Lap(const SurfPtr& s, double w0, double w1, double w2, std::int16_t joinType = 1) {
    CLapJoin lap;
    lap.Surface = s;
    lap.JoinType = joinType;
    lap.LapSize0 = w0;
    lap.LapSize1 = w1;
    lap.LapSize2 = w2;
    lap.AddLapJoin();
    return lap.LappedSurface;
}

double Dist(const C3DPoint& a, const C3DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TEST(LapJoin, NoWidthsSharesListsAndChangesNothing) {
    auto s = Rectangle();
    s->List3 = ListOf({{3, 1}, {4, 2}});
    s->LapList1 = ListOf({{1, 1}});
    auto r = Lap(s, 0, 0, -1);
    EXPECT_NE(r, s);
    EXPECT_EQ(r->List1, s->List1);
    EXPECT_EQ(r->List2, s->List2);
    EXPECT_EQ(r->List3, s->List3);
    ASSERT_TRUE(r->LapList1 && r->LapList2);
    EXPECT_NE(r->LapList1, s->LapList1);  // the input's own lap lists are not carried
    EXPECT_EQ(r->LapList1->Count(), 0);
    EXPECT_EQ(r->LapList2->Count(), 0);
    EXPECT_EQ(r->RefPoint, nullptr);
    ExpectList(s->List1, {{10, 0}, {0, 0}});
    ExpectList(s->List2, {{10, 5}, {0, 5}});
}

TEST(LapJoin, RectangleExamples) {
    struct Case {
        const char* name;
        double w0, w1, w2;
        std::vector<XY> list1, list2, lap1, lap2;
    };
    const std::vector<Case> cases = {
        {"seam tab", 0, 2, 0, {{10, 0}, {0, 0, 4}, {-2, 0, 8}}, {{10, 5}, {0, 5, 4}, {-2, 5, 8}}, {}, {}},
        {"edge 1 lap", 1, 0, 0, {{10, -1}, {0, -1}}, {{10, 5}, {0, 5}}, {{10, 0}, {0, 0}}, {}},
        {"edge 2 lap", 0, 0, 1, {{10, 0}, {0, 0}}, {{10, 6}, {0, 6}}, {}, {{10, 5}, {0, 5}}},
        {"tab and edge 1 lap", 1, 2, 0, {{10, -1}, {0, -1, 4}, {-2, -1, 8}}, {{10, 5}, {0, 5, 4}, {-2, 5, 8}},
         {{10, 0}, {0, 0, 4}, {-2, 0, 8}}, {}},
        {"all three", 1, 2, 1.5, {{10, -1}, {0, -1, 4}, {-2, -1, 8}}, {{10, 6.5}, {0, 6.5, 4}, {-2, 6.5, 8}},
         {{10, 0}, {0, 0, 4}, {-2, 0, 8}}, {{10, 5}, {0, 5, 4}, {-2, 5, 8}}},
    };
    for (const auto& c : cases) {
        for (std::int16_t joinType : {0, 1, 7}) {  // the join type changes nothing
            SCOPED_TRACE(testing::Message() << c.name << ", join type " << joinType);
            auto s = Rectangle();
            auto r = Lap(s, c.w0, c.w1, c.w2, joinType);
            ExpectList(r->List1, c.list1);
            ExpectList(r->List2, c.list2);
            ExpectList(r->LapList1, c.lap1);
            ExpectList(r->LapList2, c.lap2);
            EXPECT_EQ(s->List1, r->List1);  // the input sees the same change
        }
    }
}

TEST(LapJoin, LapsOnADevelopedPatternKeepTheirWidths) {
    // A triangulated transition piece with fold flags: every edge point moves out along its
    // own ruling, the tab is square to the last ruling, the lap lists keep the fold flags.
    const int n = 25;
    auto model = NewSurf();
    model->List1 = NewPoints();
    model->List2 = NewPoints();
    for (int i = 1; i <= n; ++i) {
        double t = (i - 1) * PI / (n - 1);
        model->List1->Add(60 * std::cos(t), 40 * std::sin(t), 0, static_cast<std::int16_t>(i % 2));
        model->List2->Add(25 * std::cos(t) + 10, 25 * std::sin(t), 45, static_cast<std::int16_t>(i % 2));
    }
    CTriangulation tri;
    tri.ModelSurface = model;
    tri.DevelopSurface();
    SurfPtr pattern = tri.Pattern;
    std::vector<C3DPoint> e1, e2;
    for (int i = 1; i <= n; ++i) {
        e1.push_back(pattern->List1->Item(i));
        e2.push_back(pattern->List2->Item(i));
    }
    const double w0 = 1.25, w1 = 3, w2 = 0.75;
    SurfPtr original = pattern;
    SurfPtr r = AddLapJoins(pattern, 1, w0, w1, w2);
    EXPECT_EQ(pattern, r);  // the caller's variable now holds the lapped surface
    EXPECT_NE(original, r);

    ASSERT_EQ(r->List1->Count(), n + 1);
    ASSERT_EQ(r->LapList1->Count(), n + 1);
    ASSERT_EQ(r->LapList2->Count(), n + 1);
    // The tab: the last ruling's ends become corners, the tab side is parallel to it.
    EXPECT_EQ(r->LapList1->Item(n).Flag, e1[n - 1].Flag + 4);
    EXPECT_EQ(r->LapList2->Item(n).Flag, e2[n - 1].Flag + 4);
    const C3DPoint& t1 = r->LapList1->Item(n + 1);
    const C3DPoint& t2 = r->LapList2->Item(n + 1);
    EXPECT_EQ(t1.Flag, 8);
    EXPECT_EQ(t2.Flag, 8);
    EXPECT_NEAR(Dist(t1, e1[n - 1]), w1, 1e-9);
    EXPECT_NEAR(Dist(t2, e2[n - 1]), w1, 1e-9);
    EXPECT_NEAR(Dist(t1, t2), Dist(e1[n - 1], e2[n - 1]), 1e-9);
    const double along = (t1.x - e1[n - 1].x) * (e2[n - 1].x - e1[n - 1].x) + (t1.y - e1[n - 1].y) * (e2[n - 1].y - e1[n - 1].y);
    EXPECT_NEAR(along, 0, 1e-9);

    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const C3DPoint& f1 = r->LapList1->Item(i);
        const C3DPoint& f2 = r->LapList2->Item(i);
        EXPECT_EQ(f1.x, e1[i - 1].x);  // the fold line is the former edge
        EXPECT_EQ(f1.y, e1[i - 1].y);
        EXPECT_EQ(f2.x, e2[i - 1].x);
        EXPECT_EQ(f2.y, e2[i - 1].y);
        if (i < n) {
            EXPECT_EQ(f1.Flag, e1[i - 1].Flag);
            EXPECT_EQ(f2.Flag, e2[i - 1].Flag);
        }
        const C3DPoint& c1 = r->List1->Item(i);
        const C3DPoint& c2 = r->List2->Item(i);
        const double g = Dist(e1[i - 1], e2[i - 1]);
        EXPECT_NEAR(Dist(c1, f1), w0, 1e-9);
        EXPECT_NEAR(Dist(c2, f2), w2, 1e-9);
        EXPECT_NEAR(Dist(c1, c2), g + w0 + w2, 1e-9);  // pushed along the ruling itself
        EXPECT_EQ(c1.z, 0);
        EXPECT_EQ(c1.Flag, f1.Flag);
    }
}

TEST(LapJoin, ZeroLengthRulingMovesAlongPlusX) {
    auto s = NewSurf();
    s->List1 = ListOf({{3, 4}, {0, 0}});
    s->List2 = ListOf({{3, 4}, {0, 2}});
    auto r = Lap(s, 1, 0, 2);
    ExpectList(r->List1, {{4, 4}, {0, -1}});
    // Edge 2 is pushed away from the already moved edge 1 point (4, 4): towards -x.
    ExpectList(r->List2, {{1, 4}, {0, 4}});
}

// The seam tab makes both ends of the last ruling corners: 4 is added to an ordinary or a
// fold flag, an end the item already marked as a corner keeps its flag, and the lap list
// copies what the edge point carries.
TEST(LapJoin, TheSeamTabMarksTheLastRulingACornerOnce) {
    const std::pair<std::int16_t, std::int16_t> flags[] = {{0, 4}, {1, 5}, {3, 7}, {4, 4}, {5, 5}, {7, 7}, {2, 6}};
    for (const auto& [before, after] : flags) {
        SCOPED_TRACE(before);
        auto s = Rectangle();
        s->List1->Item(2).Flag = before;
        s->List2->Item(2).Flag = before;
        auto r = Lap(s, 1, 2, 0);
        EXPECT_EQ(r->List1->Item(2).Flag, after);
        EXPECT_EQ(r->List2->Item(2).Flag, after);
        EXPECT_EQ(r->LapList1->Item(2).Flag, after);
        EXPECT_EQ(r->List1->Item(3).Flag, 8);
    }
}

TEST(LapJoin, CallingTwiceAddsASecondTab) {
    auto s = Rectangle();
    Lap(s, 0, 2, 0);
    auto r = Lap(s, 0, 2, 0);
    EXPECT_EQ(r->List1->Count(), 4);
    EXPECT_EQ(r->List1->Item(3).Flag, 12);
}

TEST(LapJoin, BadSurfacesRaiseAndStayUnchanged) {
    CLapJoin lap;
    lap.LapSize1 = 1;
    EXPECT_THROW(lap.AddLapJoin(), TessaroError);  // no surface

    lap.Surface = NewSurf();
    lap.Surface->List1 = ListOf({{0, 0}});
    EXPECT_THROW(lap.AddLapJoin(), TessaroError);  // no List2

    auto s = Rectangle();
    s->List2->Remove(2);
    SurfPtr v = s;
    EXPECT_THROW(AddLapJoins(v, 1, 1, 1, 1), TessaroError);  // List2 shorter than List1
    EXPECT_EQ(v, s);
    ExpectList(s->List1, {{10, 0}, {0, 0}});

    auto t = Rectangle();
    t->List1->Add(-5, 0, 0);
    EXPECT_THROW(Lap(t, 0, 0, 1), TessaroError);  // List2 shorter than List1
    t = Rectangle();
    t->List2->Add(-5, 5, 0);
    EXPECT_THROW(Lap(t, 0, 0, 1), TessaroError);  // an edge-2 lap needs List1 as long as List2
    ExpectList(t->List2, {{10, 5}, {0, 5}, {-5, 5}});

    // A corner flag that would leave the 16-bit range.
    auto u = Rectangle();
    u->List2->Item(2).Flag = 32765;
    EXPECT_THROW(Lap(u, 0, 1, 0), TessaroError);
    EXPECT_EQ(u->List1->Item(2).Flag, 0);
    EXPECT_EQ(u->List1->Count(), 2);
}

TEST(LapJoin, EdgesKeptInPiecesLapAsEdgesKeptInOneRun) {
    // Edge lists whose points no longer lie one after another (a point removed) take the
    // same laps, to the last bit, as the same lists filled at once; so do one edge list
    // serving as both edges, and a List2 longer than List1.
    struct Case {
        bool spread1, spread2, sameList;
        int extra2;
        double w0, w1, w2;
    };
    const Case cases[] = {
        {true, false, false, 0, 1.5, 2, 0.5}, {false, true, false, 0, 1.5, 2, 0.5},
        {true, true, false, 0, 1.5, 2, 0.5},  {false, false, true, 0, 1.5, 2, 0.5},
        {true, false, false, 3, 1.5, 2, 0},   {false, true, false, 3, 0.25, 0, 0},
    };
    auto edge = [](int n, double r, double dx, bool spread) {
        auto l = NewPoints();
        for (int i = 0; i < n; ++i)
            l->Add(r * std::cos(0.3 * i) + dx, r * std::sin(0.3 * i) - 0.1 * i, 0, static_cast<std::int16_t>(i & 1));
        if (spread) {
            l->Add(0, 0, 0, 0);
            l->Remove(l->Count());
        }
        return l;
    };
    auto bits = [](const PointsPtr& l) {
        std::vector<std::uint64_t> out;
        if (l)
            for (const C3DPoint& p : *l) {
                std::uint64_t x, y;
                std::memcpy(&x, &p.x, 8);
                std::memcpy(&y, &p.y, 8);
                out.insert(out.end(), {x, y, static_cast<std::uint64_t>(p.Flag)});
            }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spread1 << c.spread2 << c.sameList << c.extra2);
        SurfPtr runs = NewSurf(), pieces = NewSurf();
        runs->List1 = edge(12, 20, 0, false);
        runs->List2 = c.sameList ? runs->List1 : edge(12 + c.extra2, 35, 4, false);
        pieces->List1 = edge(12, 20, 0, c.spread1);
        pieces->List2 = c.sameList ? pieces->List1 : edge(12 + c.extra2, 35, 4, c.spread2);
        const SurfPtr a = Lap(runs, c.w0, c.w1, c.w2), b = Lap(pieces, c.w0, c.w1, c.w2);
        EXPECT_EQ(bits(a->List1), bits(b->List1));
        EXPECT_EQ(bits(a->List2), bits(b->List2));
        EXPECT_EQ(bits(a->LapList1), bits(b->LapList1));
        EXPECT_EQ(bits(a->LapList2), bits(b->LapList2));
        EXPECT_EQ(a->LapList1->Count(), c.w0 > 0 ? a->List1->Count() : 0);
    }
}
