// Print-frame records, the page test and clipping of lines and texts to the frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "DisplayFixture.h"

namespace tessaro {
namespace {

using testing::MakeList;

// Builds a frame from an origin, a length along x and a width along y, and lists its outline,
// which both the page test and the clipping read.
PrintPagePtr Frame(double x, double y, double length, double width) {
    auto page = std::make_shared<CPrintPage>();
    page->OriginPoint = std::make_shared<C3DPoint>(x, y, 0);
    page->PageLength = length;
    page->PageWidth = width;
    page->ListBoundaryPoints();
    return page;
}

TEST(PrintPage, OutlineRunsRoundFromTheOrigin) {
    auto page = Frame(10, 20, 190, 277);
    // The outline is closed, so it has five points: from the origin (10, 20) along x by 190 to
    // 200, up by 277 to 297, then back to the origin. BoundaryList counts from 1.
    const double expected[5][2] = {{10, 20}, {200, 20}, {200, 297}, {10, 297}, {10, 20}};
    ASSERT_EQ(page->BoundaryList->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->BoundaryList->Item(i + 1).x, expected[i][0]);
        EXPECT_EQ(page->BoundaryList->Item(i + 1).y, expected[i][1]);
    }
    // A page with no origin makes ListBoundaryPoints throw.
    CPrintPage empty;
    EXPECT_THROW(empty.ListBoundaryPoints(), TessaroError);
}

TEST(PrintPages, AddCopiesTheTemplateButSharesItsOutline) {
    auto page = Frame(0, 0, 100, 50);
    CPrintPages pages;
    CPrintPage& first = pages.Add(*page);
    // Add copies the template, so moving the template's origin after the first Add leaves the
    // first page at 0. The second page gets an origin object of its own, while the outline list
    // stays one shared object.
    page->OriginPoint->x = 100;
    page->PrintMe = true;
    CPrintPage& second = pages.Add(*page);
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(first.OriginPoint->x, 0);
    EXPECT_EQ(second.OriginPoint->x, 100);
    EXPECT_NE(second.OriginPoint, page->OriginPoint);
    EXPECT_EQ(first.BoundaryList, second.BoundaryList);
    EXPECT_FALSE(first.PrintMe);
    EXPECT_TRUE(second.PrintMe);
    EXPECT_EQ(second.PageLength, 100);
    EXPECT_EQ(second.PageWidth, 50);
}

TEST(PageTest, EdgesAreInsideAfterRoundingToEightPlaces) {
    CObjectDisplay d;
    auto page = Frame(10, 20, 190, 277);
    struct Case {
        double x, y, z;
        bool inside;
    };
    // Edges count as inside. A point 1e-9 past an edge is still inside, because coordinates are
    // compared after rounding to eight places, while a point 1e-7 past is outside. The value 999
    // shows that z plays no part.
    const Case cases[] = {
        {100, 100, 0, true},       {200, 100, 0, true},         {200 + 1e-9, 100, 0, true},
        {200 + 1e-7, 100, 0, false}, {10 - 1e-9, 20, 0, true},  {10 - 1e-7, 20, 0, false},
        {100, 297 + 1e-9, 0, true}, {100, 297 + 1e-7, 0, false}, {100, 20 - 1e-7, 0, false},
        {100, 100, 999, true},      {5, 100, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.IsWithinPage(C3DPoint(c.x, c.y, c.z), *page), c.inside) << c.x << ", " << c.y;
    CPrintPage noOutline;
    EXPECT_THROW(d.IsWithinPage(C3DPoint(0, 0, 0), noOutline), TessaroError);
}

struct Segment {
    double x, y;
};

struct ClipCase {
    const char* what;
    Segment a, b;
    // Empty when nothing should be drawn; otherwise the two ends of the one expected polyline, in
    // the order the display emits them.
    std::optional<std::pair<Segment, Segment>> drawn;
};

TEST(PageClipping, SegmentsAreDrawnOnlyWhereTheyLieOnTheFrame) {
    using Drawn = std::pair<Segment, Segment>;
    // The frame is 0..100 by 0..50. For (-10, 10) to (110, 40) the slope is 30 / 120 = 0.25, so y
    // is 10 + 10 * 0.25 = 12.5 at x = 0 and 37.5 at x = 100. The drawn ends may come in the
    // opposite order to the input. A segment that only touches a corner, or one only 5e-9 long,
    // draws nothing.
    const ClipCase cases[] = {
        {"inside", {10, 10}, {90, 40}, Drawn{{10, 10}, {90, 40}}},
        {"both left", {-10, 10}, {-5, 40}, std::nullopt},
        {"both below", {10, -1}, {90, -20}, std::nullopt},
        {"leaves right", {50, 25}, {150, 25}, Drawn{{50, 25}, {100, 25}}},
        {"leaves up", {50, 25}, {50, 80}, Drawn{{50, 25}, {50, 50}}},
        {"enters from the right", {150, 25}, {50, 25}, Drawn{{100, 25}, {50, 25}}},
        {"leaves through a corner", {50, 25}, {150, 75}, Drawn{{50, 25}, {100, 50}}},
        {"crosses, right edge first", {-50, 25}, {150, 25}, Drawn{{100, 25}, {0, 25}}},
        {"crosses two edges", {-10, 10}, {110, 40}, Drawn{{100, 37.5}, {0, 12.5}}},
        {"crosses right to left, rising", {110, 0}, {-50, 40}, Drawn{{100, 2.5}, {0, 27.5}}},
        {"crosses top to bottom, leftwards", {60, 60}, {40, -10}, Drawn{{42.8571429, 0}, {57.1428571, 50}}},
        {"misses the frame", {-20, 5}, {5, -20}, std::nullopt},
        {"touches one corner", {-10, 10}, {10, -10}, std::nullopt},
        {"through c1 and c3", {-10, -5}, {110, 55}, Drawn{{0, 0}, {100, 50}}},
        {"through c2 and c4", {-10, 55}, {110, -5}, Drawn{{100, 0}, {0, 50}}},
        {"heads straight off the lower edge", {10, 0}, {20, -30}, std::nullopt},
        {"arrives on a corner from outside", {10, -30}, {0, 0}, std::nullopt},
        {"too short", {50, 25}, {50 + 5e-9, 25}, std::nullopt},
        {"ends on the edges", {0, 10}, {100, 40}, Drawn{{0, 10}, {100, 40}}},
        {"along the lower edge", {-10, 0}, {110, 0}, Drawn{{0, 0}, {100, 0}}},
        {"along the upper edge, leftwards", {50, 50}, {-50, 50}, Drawn{{50, 50}, {0, 50}}},
        {"along the lower edge from inside", {50, 0}, {-50, 0}, Drawn{{50, 0}, {0, 0}}},
        {"along the right edge", {100, -10}, {100, 20}, Drawn{{100, 0}, {100, 20}}},
        {"along an edge to a corner only", {-10, 0}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        testing::DisplayOnDevice f;
        // Clipping is switched on by requesting a page and setting the printer frame. Each case
        // gets a fresh device, so only its own output is seen.
        f.display.PrintPageRequested = true;
        f.display.PrinterPage = Frame(0, 0, 100, 50);
        f.display.DrawLine(C3DPoint(c.a.x, c.a.y, 0), C3DPoint(c.b.x, c.b.y, 0), 2);
        if (!c.drawn) {
            EXPECT_TRUE(f.device->polylines.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(f.device->polylines.size(), 1u) << c.what;
        const auto& pl = f.device->polylines[0];
        EXPECT_EQ(pl.lineType, 2);
        ASSERT_EQ(pl.points.size(), 2u) << c.what;
        EXPECT_NEAR(pl.points[0].x, c.drawn->first.x, 1e-4) << c.what;
        EXPECT_NEAR(pl.points[0].y, c.drawn->first.y, 1e-4) << c.what;
        EXPECT_NEAR(pl.points[1].x, c.drawn->second.x, 1e-4) << c.what;
        EXPECT_NEAR(pl.points[1].y, c.drawn->second.y, 1e-4) << c.what;
    }
}

// Every segment between points of a grid around the frame is drawn exactly where it
// lies on the frame (compared with a parametric clip), in either direction.
TEST(PageClipping, EverySegmentOfAGridDrawsItsPartOnTheFrame) {
    testing::DisplayOnDevice f;
    f.display.PrintPageRequested = true;
    f.display.PrinterPage = Frame(0, 0, 100, 50);
    // Points run from -30 to 130 and from -30 to 80 in steps of 10, so many lie on edges and
    // corners. Every ordered pair is tried, so each segment is drawn both ways.
    std::vector<C3DPoint> grid;
    for (double x = -30; x <= 130; x += 10)
        for (double y = -30; y <= 80; y += 10) grid.emplace_back(x, y, 0);
    int wrong = 0;
    for (const C3DPoint& a : grid) {
        for (const C3DPoint& b : grid) {
            if (&a == &b) continue;
            // The part of a-b on the frame, by the parameter range left inside each edge.
            double t0 = 0, t1 = 1;
            const double dx = b.x - a.x, dy = b.y - a.y;
            // p is how fast the segment moves against an edge and q how far its start lies inside
            // that edge. A parallel segment is kept only when it starts inside. A segment heading
            // in raises t0, one heading out lowers t1, and an empty range means no part lies on
            // the frame. For (-10, 10) to (110, 40), t0 = 10 / 120 and t1 = 110 / 120.
            auto keep = [&](double p, double q) {
                if (p == 0) return q >= 0;
                const double r = q / p;
                if (p < 0) t0 = std::max(t0, r);
                else t1 = std::min(t1, r);
                return t0 <= t1;
            };
            const bool onFrame = keep(-dx, a.x) && keep(dx, 100 - a.x) && keep(-dy, a.y) && keep(dy, 50 - a.y);
            // A part no longer than 1e-9 counts as nothing, matching the too-short case above.
            const bool visible = onFrame && (t1 - t0) * std::hypot(dx, dy) > 1e-9;
            // One device serves all pairs, so its records are cleared before each line.
            f.device->Forget();
            f.display.DrawLine(a, b, 1);
            if (!visible) {
                // Nothing, or at most a mark where the segment merely touches the frame.
                for (const auto& pl : f.device->polylines)
                    if (std::hypot(pl.points[1].x - pl.points[0].x, pl.points[1].y - pl.points[0].y) > 1e-4 &&
                        ++wrong <= 5)
                        ADD_FAILURE() << "(" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ") drawn from ("
                                      << pl.points[0].x << ", " << pl.points[0].y << ")";
                continue;
            }
            // The display may emit the clipped ends in either order, so both orders are accepted.
            const double sx = a.x + t0 * dx, sy = a.y + t0 * dy, ex = a.x + t1 * dx, ey = a.y + t1 * dy;
            bool ok = f.device->polylines.size() == 1;
            if (ok) {
                const auto& p = f.device->polylines[0].points;
                auto near = [](double u, double v) { return std::fabs(u - v) < 1e-4; };
                ok = (near(p[0].x, sx) && near(p[0].y, sy) && near(p[1].x, ex) && near(p[1].y, ey)) ||
                     (near(p[0].x, ex) && near(p[0].y, ey) && near(p[1].x, sx) && near(p[1].y, sy));
            }
            if (!ok) {
                ++wrong;
                // Only the first five failures are reported, to keep the output readable, but all
                // of them are counted.
                if (wrong <= 5) ADD_FAILURE() << "(" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y << ")";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(PageClipping, PolylinesGoSegmentBySegmentOnlyWhileAFrameIsPrinted) {
    testing::DisplayOnDevice f;
    // The middle segment, at x = 150, lies right of the frame. On the screen the whole list is one
    // polyline of four points.
    auto list = MakeList({C3DPoint(10, 10, 0), C3DPoint(150, 10, 0), C3DPoint(150, 40, 0), C3DPoint(10, 40, 0)});
    f.display.DrawList(*list, 1);
    ASSERT_EQ(f.device->polylines.size(), 1u);
    EXPECT_EQ(f.device->polylines[0].points.size(), 4u);

    f.device->Forget();
    f.display.PrintPageRequested = true;
    f.display.PrinterPage = Frame(0, 0, 100, 50);
    // On a frame each segment is clipped by itself: the first ends at x = 100, the middle one is
    // dropped and the last starts at x = 100, giving two polylines.
    f.display.DrawList(*list, 1);
    ASSERT_EQ(f.device->polylines.size(), 2u);  // the middle segment lies right of the frame
    EXPECT_NEAR(f.device->polylines[0].points[1].x, 100, 1e-4);
    EXPECT_NEAR(f.device->polylines[1].points[0].x, 100, 1e-4);

    // A single point is a polyline of one point on the screen and nothing on a frame.
    auto one = MakeList({C3DPoint(10, 10, 0)});
    f.device->Forget();
    f.display.DrawList(*one, 1);
    EXPECT_TRUE(f.device->polylines.empty());
    f.display.PrintPageRequested = false;
    f.display.DrawList(*one, 1);
    ASSERT_EQ(f.device->polylines.size(), 1u);
    EXPECT_EQ(f.device->polylines[0].points.size(), 1u);
}

TEST(PageClipping, TextsOffTheFrameAreLeftOut) {
    testing::DisplayOnDevice f;
    f.display.PrintPageRequested = true;
    f.display.PrinterPage = Frame(0, 0, 100, 50);
    C3DPoint none;
    // A text is kept only when its point is on the frame. The corner (100, 50) counts as on it;
    // (150, 25) does not.
    f.display.DrawText(C3DPoint(50, 25, 0), 3, "on", false, 1, 5, 2, none);
    f.display.DrawText(C3DPoint(150, 25, 0), 3, "off", false, 1, 5, 2, none);
    f.display.DrawText(C3DPoint(100, 50, 0), 3, "corner", false, 1, 5, 3, none);
    ASSERT_EQ(f.device->texts.size(), 2u);
    EXPECT_EQ(f.device->texts[0].text, "on");
    EXPECT_EQ(f.device->texts[1].text, "corner");
}

} // namespace
} // namespace tessaro
