// Rectangle to rectangle: the model's corners and lists, the tilts and the turn, the
// members it ignores, and its development by triangulation judged by its properties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "items/rect_round/RectToRect.h"
#include "kernel/Error.h"

namespace rect_to_rect_test {

using namespace tessaro;

namespace {

constexpr double kTol = 1e-9;

double Dist(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Within kTol relative to the larger of the two lengths (absolute below 1).
bool SameLength(double a, double b) { return std::fabs(a - b) <= kTol * std::max({1.0, std::fabs(a), std::fabs(b)}); }

::testing::AssertionResult At(const C3DPoint& p, double x, double y, double z) {
    if (std::fabs(p.x - x) < kTol && std::fabs(p.y - y) < kTol && std::fabs(p.z - z) < kTol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", "
                                         << y << ", " << z << ")";
}

// Base 200 x 100, top 100 x 50, height 100, offsets 0.
CRectToRect Flush(std::int16_t dtype = 0, std::int16_t diagonal = 0) {
    CRectToRect r;
    r.BaseLengthX = 200;
    r.BaseLengthY = 100;
    r.TopLengthX = 100;
    r.TopLengthY = 50;
    r.Height = 100;
    r.Dtype = dtype;
    r.Diagonal = diagonal;
    return r;
}

// A transition whose top is offset, tilted and turned, and whose base is tilted.
CRectToRect Twisted(std::int16_t diagonal) {
    CRectToRect r = Flush(3, diagonal);
    r.TopOffsetX = -30;
    r.TopOffsetY = 12;
    r.TopTiltY = 0.2;
    r.BaseTiltY = -0.1;
    r.TopRotation = 0.35;
    return r;
}

std::vector<C3DPoint> Points(const C3DPoints& l) {
    std::vector<C3DPoint> v;
    for (const C3DPoint& p : l) v.push_back(p);
    return v;
}

// The list with each run of coincident points kept once: the pattern's outline.
std::vector<C3DPoint> Outline(const C3DPoints& l) {
    std::vector<C3DPoint> v;
    for (const C3DPoint& p : l)
        if (v.empty() || Dist(v.back(), p) > 1e-7) v.push_back(p);
    return v;
}

bool SameOutline(const std::vector<C3DPoint>& a, const std::vector<C3DPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Dist(a[i], b[i]) > 1e-7) return false;
    return true;
}

// The corner number (1..4) of the rectangle ring that p lies on.
int CornerOf(const C3DPoints& ring, const C3DPoint& p) {
    for (int k = 1; k <= 4; ++k)
        if (Dist(ring.Item(k), p) < kTol) return k;
    return 0;
}

void ExpectAllFinite(const CRuleSurf& s) {
    for (const PointsPtr& l : {s.List1, s.List2})
        for (const C3DPoint& p : *l) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace

// The flush example point by point, and the same dimensions measured centre to centre.
TEST(RectToRect, FlushExampleAndCentreToCentre) {
    CRectToRect r = Flush();
    r.ConstructModel();
    const SurfPtr m = r.ModelSurface();
    ASSERT_TRUE(m && m->List1 && m->List2);
    const double base[5][3] = {{-100, -50, 0}, {100, -50, 0}, {100, 50, 0}, {-100, 50, 0}, {-100, -50, 0}};
    const double top[5][3] = {{-100, -50, 100}, {0, -50, 100}, {0, 0, 100}, {-100, 0, 100}, {-100, -50, 100}};
    ASSERT_EQ(m->List1->Count(), 5);
    ASSERT_EQ(m->List2->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(At(m->List1->Item(i + 1), base[i][0], base[i][1], base[i][2])) << i + 1;
        EXPECT_TRUE(At(m->List2->Item(i + 1), top[i][0], top[i][1], top[i][2])) << i + 1;
        EXPECT_EQ(m->List1->Item(i + 1).Flag, 5);
        EXPECT_EQ(m->List2->Item(i + 1).Flag, 5);
    }
    EXPECT_FALSE(m->List3);
    EXPECT_FALSE(m->LapList1);
    EXPECT_FALSE(m->LapList2);
    EXPECT_FALSE(m->RefPoint);

    CRectToRect c = Flush(3);
    c.ConstructModel();
    const C3DPoints& t = *c.ModelSurface()->List2;
    EXPECT_TRUE(At(t.Item(1), -50, -25, 100));
    EXPECT_TRUE(At(t.Item(3), 50, 25, 100));
}

// Offsets move the whole top towards -x and -y, under both measures.
TEST(RectToRect, OffsetsMoveTheTopTowardsMinus) {
    for (std::int16_t dtype : {0, 1, 3}) {
        SCOPED_TRACE(dtype);
        CRectToRect plain = Flush(dtype);
        plain.ConstructModel();
        CRectToRect moved = Flush(dtype);
        moved.TopOffsetX = 10;
        moved.TopOffsetY = -4;
        moved.ConstructModel();
        for (int i = 1; i <= 5; ++i) {
            const C3DPoint& p = plain.ModelSurface()->List2->Item(i);
            EXPECT_TRUE(At(moved.ModelSurface()->List2->Item(i), p.x - 10, p.y + 4, p.z)) << i;
            const C3DPoint& b = plain.ModelSurface()->List1->Item(i);
            EXPECT_TRUE(At(moved.ModelSurface()->List1->Item(i), b.x, b.y, b.z)) << i;
        }
    }
}

// The diagonal patterns: the corners each list repeats, in the table's order.
TEST(RectToRect, DiagonalPatternsRepeatTheirCorners) {
    struct Case {
        std::int16_t diagonal;
        std::vector<int> base, top;
    } cases[] = {
        {0, {1, 2, 3, 4, 1}, {1, 2, 3, 4, 1}},
        {1, {1, 1, 1, 2, 3, 4, 4, 4, 1}, {1, 2, 2, 2, 3, 3, 3, 4, 1}},
        {2, {1, 2, 2, 2, 3, 3, 3, 4, 1}, {1, 1, 1, 2, 3, 4, 4, 4, 1}},
        {3, {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 4, 1}, {1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 1}},
        {4, {1, 2, 3, 4, 1}, {1, 2, 3, 4, 1}},
        {-1, {1, 2, 3, 4, 1}, {1, 2, 3, 4, 1}},
    };
    CRectToRect ring = Flush();
    ring.ConstructModel();
    const C3DPoints& baseRing = *ring.ModelSurface()->List1;
    const C3DPoints& topRing = *ring.ModelSurface()->List2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagonal);
        CRectToRect r = Flush(0, c.diagonal);
        r.ConstructModel();
        std::vector<int> base, top;
        for (const C3DPoint& p : *r.ModelSurface()->List1) base.push_back(CornerOf(baseRing, p));
        for (const C3DPoint& p : *r.ModelSurface()->List2) top.push_back(CornerOf(topRing, p));
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(top, c.top);
        for (const PointsPtr& l : {r.ModelSurface()->List1, r.ModelSurface()->List2})
            for (const C3DPoint& p : *l) EXPECT_EQ(p.Flag, 5);
    }
}

// The tilts turn about the first corner of their rectangle, +x towards +z.
TEST(RectToRect, TiltsTurnAboutCornerOne) {
    CRectToRect r = Flush();
    r.TopTiltY = 0.5;
    r.BaseTiltY = 0.25;
    r.ConstructModel();
    const C3DPoints& top = *r.ModelSurface()->List2;
    const C3DPoints& base = *r.ModelSurface()->List1;
    EXPECT_TRUE(At(top.Item(1), -100, -50, 100));
    EXPECT_TRUE(At(top.Item(2), -100 + 100 * std::cos(0.5), -50, 100 + 100 * std::sin(0.5)));
    EXPECT_TRUE(At(top.Item(4), -100, 0, 100));
    EXPECT_TRUE(At(base.Item(1), -100, -50, 0));
    EXPECT_TRUE(At(base.Item(3), -100 + 200 * std::cos(0.25), 50, 200 * std::sin(0.25)));
}

// The turn is about the vertical through the top centre as placed, even when the tilt has
// moved the top off that line; a turn of 0 changes nothing.
TEST(RectToRect, TopRotationAboutTheUntiltedCentre) {
    for (double tilt : {0.0, 0.5}) {
        SCOPED_TRACE(tilt);
        CRectToRect still = Flush(3);
        still.TopOffsetX = 20;
        still.TopTiltY = tilt;
        still.ConstructModel();
        CRectToRect turned = still;
        turned.TopRotation = 0.3;
        turned.ConstructModel();
        const double cx = -20, cy = 0;
        for (int i = 1; i <= 5; ++i) {
            const C3DPoint& p = still.ModelSurface()->List2->Item(i);
            const double dx = p.x - cx, dy = p.y - cy;
            EXPECT_TRUE(At(turned.ModelSurface()->List2->Item(i), cx + dx * std::cos(0.3) - dy * std::sin(0.3),
                           cy + dx * std::sin(0.3) + dy * std::cos(0.3), p.z))
                << i;
        }
    }
    CRectToRect plain = Flush();
    plain.ConstructModel();
    CRectToRect zero = Flush();
    zero.TopRotation = 0;
    zero.ConstructModel();
    EXPECT_TRUE(SameOutline(Points(*plain.ModelSurface()->List2), Points(*zero.ModelSurface()->List2)));
}

// The common pattern members and the X tilts change neither model nor pattern; the list
// members stay empty.
TEST(RectToRect, IgnoredMembersChangeNothing) {
    for (std::int16_t diagonal : {0, 3}) {
        SCOPED_TRACE(diagonal);
        CRectToRect plain = Twisted(diagonal);
        plain.DevelopModel();
        CRectToRect busy = Twisted(diagonal);
        busy.TopTiltX = 0.4;
        busy.BaseTiltX = -0.3;
        busy.JoinAngle = 1.2;
        busy.segs = 7;
        busy.HalfPattern = true;
        busy.JoinType = 1;
        busy.LapSize0 = 10;
        busy.LapSize1 = 15;
        busy.LapSize2 = 20;
        busy.Miscellaneous = 2;
        busy.DevelopModel();
        for (auto get : {&CRectToRect::ModelSurface, &CRectToRect::PatternSurface}) {
            const SurfPtr a = (plain.*get)(), b = (busy.*get)();
            EXPECT_TRUE(SameOutline(Points(*a->List1), Points(*b->List1)));
            EXPECT_TRUE(SameOutline(Points(*a->List2), Points(*b->List2)));
            EXPECT_EQ(a->List1->Count(), b->List1->Count());
            EXPECT_FALSE(b->LapList1 || b->LapList2 || b->List3);
        }
        EXPECT_FALSE(busy.ModelSurfaceList());
        EXPECT_FALSE(busy.PatternSurfaceList());
    }
}

// Every ruling (the diagonal ones too) and every base edge keeps its 3-D length; the
// pattern lies flat, with flag 5, in reverse order from the origin, the seam ruling along
// +x.
TEST(RectToRect, DevelopmentKeepsRulingsAndBaseEdges) {
    for (std::int16_t diagonal : {0, 1, 2, 3}) {
        for (bool twisted : {false, true}) {
            SCOPED_TRACE(std::to_string(diagonal) + (twisted ? " twisted" : " flat"));
            CRectToRect r = twisted ? Twisted(diagonal) : Flush(0, diagonal);
            r.DevelopModel();
            const CRuleSurf& m = *r.ModelSurface();
            const CRuleSurf& p = *r.PatternSurface();
            const std::int32_t n = m.List1->Count();
            ASSERT_EQ(p.List1->Count(), n);
            ASSERT_EQ(p.List2->Count(), n);
            for (std::int32_t i = 1; i <= n; ++i) {
                const std::int32_t k = n + 1 - i;  // the pattern runs in reverse
                EXPECT_TRUE(SameLength(Dist(p.List1->Item(k), p.List2->Item(k)), Dist(m.List1->Item(i), m.List2->Item(i))))
                    << "ruling " << i;
                if (i < n) {
                    EXPECT_TRUE(SameLength(Dist(p.List1->Item(k), p.List1->Item(k - 1)),
                                           Dist(m.List1->Item(i), m.List1->Item(i + 1))))
                        << "base edge " << i;
                }
                for (const C3DPoint* q : {&p.List1->Item(k), &p.List2->Item(k)}) {
                    EXPECT_EQ(q->z, 0);
                    EXPECT_EQ(q->Flag, 5);
                }
            }
            EXPECT_TRUE(At(p.List1->Item(n), 0, 0, 0));
            EXPECT_TRUE(At(p.List2->Item(n), Dist(m.List1->Item(1), m.List2->Item(1)), 0, 0));
            EXPECT_FALSE(p.LapList1 || p.LapList2 || p.List3 || p.RefPoint);
        }
    }
}

// A flat, untwisted transition develops exactly: every pattern edge has its model edge's
// length, and every diagonal pattern gives the same outline.
TEST(RectToRect, FlatTransitionDevelopsExactlyWhateverTheDiagonals) {
    std::vector<C3DPoint> base0, top0;
    for (std::int16_t diagonal : {0, 1, 2, 3}) {
        SCOPED_TRACE(diagonal);
        CRectToRect r = Flush(0, diagonal);
        r.TopOffsetX = 20;
        r.TopOffsetY = -15;
        r.DevelopModel();
        const CRuleSurf& m = *r.ModelSurface();
        const CRuleSurf& p = *r.PatternSurface();
        const std::int32_t n = m.List1->Count();
        for (std::int32_t i = 1; i < n; ++i) {
            const std::int32_t k = n + 1 - i;
            EXPECT_TRUE(SameLength(Dist(p.List2->Item(k), p.List2->Item(k - 1)),
                                   Dist(m.List2->Item(i), m.List2->Item(i + 1))))
                << "top edge " << i;
            EXPECT_TRUE(SameLength(Dist(p.List1->Item(k), p.List2->Item(k - 1)),
                                   Dist(m.List1->Item(i), m.List2->Item(i + 1))))
                << "diagonal " << i;
        }
        if (diagonal == 0) {
            base0 = Outline(*p.List1);
            top0 = Outline(*p.List2);
            EXPECT_EQ(base0.size(), 5u);
            EXPECT_EQ(top0.size(), 5u);
        } else {
            EXPECT_TRUE(SameOutline(Outline(*p.List1), base0));
            EXPECT_TRUE(SameOutline(Outline(*p.List2), top0));
        }
    }
}

// With the top turned the sides twist: the four patterns differ.
TEST(RectToRect, TurnedTopGivesFourDifferentPatterns) {
    std::vector<std::vector<C3DPoint>> outlines;
    for (std::int16_t diagonal : {0, 1, 2, 3}) {
        CRectToRect r = Flush(3, diagonal);
        r.TopRotation = 0.4;
        r.DevelopModel();
        std::vector<C3DPoint> o = Outline(*r.PatternSurface()->List2);
        const std::vector<C3DPoint> b = Outline(*r.PatternSurface()->List1);
        o.insert(o.end(), b.begin(), b.end());
        outlines.push_back(o);
    }
    for (size_t i = 0; i < outlines.size(); ++i)
        for (size_t j = i + 1; j < outlines.size(); ++j) EXPECT_FALSE(SameOutline(outlines[i], outlines[j])) << i << j;
}

// Zero lengths and a zero height raise nothing and give finite surfaces.
TEST(RectToRect, DegenerateDimensionsDevelopQuietly) {
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        CRectToRect r = Twisted(which);
        if (which == 0) r.BaseLengthX = 0;
        if (which == 1) r.TopLengthY = 0;
        if (which == 2) r.Height = 0;
        ASSERT_NO_THROW(r.DevelopModel());
        ExpectAllFinite(*r.ModelSurface());
        ExpectAllFinite(*r.PatternSurface());
    }
}

// A top placed beyond the range of a double raises; model and pattern stay as they were.
TEST(RectToRect, OverflowRaisesAndKeepsTheSurfaces) {
    CRectToRect r = Flush();
    r.DevelopModel();
    const SurfPtr model = r.ModelSurface(), pattern = r.PatternSurface();
    const double big = std::numeric_limits<double>::max();
    for (std::int16_t dtype : {0, 3}) {
        SCOPED_TRACE(dtype);
        CRectToRect bad = r;
        bad.Dtype = dtype;
        bad.TopLengthX = big;
        bad.TopOffsetX = -big;
        EXPECT_THROW(bad.ConstructModel(), TessaroError);
        EXPECT_THROW(bad.DevelopModel(), TessaroError);
        EXPECT_EQ(bad.ModelSurface(), model);
        EXPECT_EQ(bad.PatternSurface(), pattern);
    }
}

}  // namespace rect_to_rect_test
