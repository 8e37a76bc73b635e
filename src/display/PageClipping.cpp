// Clipping of lines to the print frame being printed.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "display/ObjectDisplay.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"

namespace tessaro {

namespace {

// Values are compared as the page test compares them: rounded to 8 decimal places.
double Round8(double v) { return RoundHalfEven(v, 8); }

bool SamePlace(const C3DPoint& a, const C3DPoint& b) {
    return Round8(a.x) == Round8(b.x) && Round8(a.y) == Round8(b.y);
}

// Where the line through p1 and p2 meets the line of the frame edge a-b; nothing when
// the two are parallel. The crossing is solved directly rather than through the angle
// differences of Inters, which wrap at the x axis and lose real crossings of lines
// running right to left (a cut line across the middle of a frame would vanish from the
// printed page). An axis-parallel edge gives its own x or y exactly.
std::optional<C3DPoint> EdgeCrossing(const C3DPoint& p1, const C3DPoint& p2, const C3DPoint& a, const C3DPoint& b) {
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = dx * ey - dy * ex;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    const double t = ((a.x - p1.x) * ey - (a.y - p1.y) * ex) / den;
    C3DPoint q(p1.x + t * dx, p1.y + t * dy, 0);
    if (ey == 0) q.y = a.y;
    if (ex == 0) q.x = a.x;
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return std::nullopt;
    return q;
}

const C3DPoints& Outline(const std::shared_ptr<CPrintPage>& page) {
    if (!page || !page->BoundaryList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *page->BoundaryList;
}

} // namespace

void CObjectDisplay::DrawSegment(const C3DPoint& a, const C3DPoint& b, std::int16_t lineType) {
    C3DPoints list;
    list.Add(a);
    list.Add(b);
    DrawPolyline(list, lineType);
}

// A segment lying on the line of a frame edge draws the part of it on that edge.
// Answers false when the segment does not lie along an edge.
bool CObjectDisplay::DrawAlongFrameEdge(const C3DPoint& p1, const C3DPoint& p2, std::int16_t lineType) {
    const C3DPoints& b = Outline(PrinterPage);
    const C3DPoint& c1 = b.Item(1);
    const C3DPoint& c3 = b.Item(3);
    const double y1 = Round8(p1.y), y2 = Round8(p2.y), x1 = Round8(p1.x), x2 = Round8(p2.x);
    const bool horizontal = y1 == y2 && (y1 == Round8(c1.y) || y1 == Round8(c3.y));
    const bool vertical = x1 == x2 && (x1 == Round8(c1.x) || x1 == Round8(c3.x));
    if (!horizontal && !vertical) return false;
    C3DPoint a = p1, e = p2;
    if (horizontal) {
        a.x = std::clamp(a.x, c1.x, c3.x);
        e.x = std::clamp(e.x, c1.x, c3.x);
    } else {
        a.y = std::clamp(a.y, c1.y, c3.y);
        e.y = std::clamp(e.y, c1.y, c3.y);
    }
    if (!SamePlace(a, e)) DrawSegment(a, e, lineType);  // a mere touch at a corner draws nothing
    return true;
}

void CObjectDisplay::DrawClippedSegment(const C3DPoint& p1, const C3DPoint& p2, std::int16_t lineType) {
    const C3DPoints& b = Outline(PrinterPage);
    const CPrintPage& page = *PrinterPage;
    if (SegmentOutsidePage(p1, p2, page) || !(Distance3D(p1, p2) > 1e-8)) return;
    if (DrawAlongFrameEdge(p1, p2, lineType)) return;

    const bool in1 = IsWithinPage(p1, page);
    const bool in2 = IsWithinPage(p2, page);
    if (in1 && in2) {
        DrawSegment(p1, p2, lineType);
    } else if (in1 || in2) {
        // From an end on the frame's edge that heads straight off it, the corner
        // directions seen from that end can pick a far edge's line and give an exit
        // well off the frame: nothing of such a segment lies on the frame.
        const C3DPoint& on = in1 ? p1 : p2;
        const C3DPoint exit = ClipSegmentToPage(on, in1 ? p2 : p1, page);
        if (!IsWithinPage(exit, page)) return;
        if (in1)
            DrawSegment(p1, exit, lineType);
        else
            DrawSegment(exit, p2, lineType);
    } else {
        const C3DPoint& c1 = b.Item(1);
        const C3DPoint& c2 = b.Item(2);
        const C3DPoint& c3 = b.Item(3);
        const C3DPoint& c4 = b.Item(4);
        // The crossings of the segment's line with the edges, in this order; with both
        // ends off the frame and not beyond one edge, those on the frame lie on the segment.
        const std::optional<C3DPoint> found[4] = {
            EdgeCrossing(p1, p2, c1, c2),  // lower edge
            EdgeCrossing(p1, p2, c2, c3),  // right edge
            EdgeCrossing(p1, p2, c4, c3),  // upper edge
            EdgeCrossing(p1, p2, c1, c4),  // left edge
        };
        // A crossing through a corner is found on both of its edges; it counts once.
        std::vector<C3DPoint> crossings;
        for (const auto& q : found) {
            if (!q || !IsWithinPage(*q, page)) continue;
            bool seen = false;
            for (const C3DPoint& c : crossings) seen = seen || SamePlace(c, *q);
            if (!seen) crossings.push_back(*q);
        }
        if (crossings.size() == 2) DrawSegment(crossings[0], crossings[1], lineType);
    }
}

bool CObjectDisplay::SegmentOutsidePage(const C3DPoint& p1, const C3DPoint& p2, const CPrintPage& page) const {
    if (!page.BoundaryList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const C3DPoint& c1 = page.BoundaryList->Item(1);
    const C3DPoint& c3 = page.BoundaryList->Item(3);
    if (p1.y < c1.y && p2.y < c1.y) return true;
    if (p1.y > c3.y && p2.y > c3.y) return true;
    if (p1.x < c1.x && p2.x < c1.x) return true;
    if (p1.x > c3.x && p2.x > c3.x) return true;
    return false;
}

C3DPoint CObjectDisplay::ClipSegmentToPage(const C3DPoint& p1, const C3DPoint& p2, const CPrintPage& page) const {
    if (!page.BoundaryList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const C3DPoints& b = *page.BoundaryList;
    const C3DPoint& c1 = b.Item(1);
    const C3DPoint& c2 = b.Item(2);
    const C3DPoint& c3 = b.Item(3);
    const C3DPoint& c4 = b.Item(4);
    const double t = PlanAngle(p1, p2);
    const double a1 = PlanAngle(p1, c1), a2 = PlanAngle(p1, c2), a3 = PlanAngle(p1, c3), a4 = PlanAngle(p1, c4);
    const double h = HALF_PI;
    C3DPoint q;
    if (0 <= t && t < a3) {
        q.x = c3.x;
        q.y = p1.y + (c3.x - p1.x) * std::tan(t);
    } else if (a3 <= t && t < h) {
        q.x = p1.x + (c3.y - p1.y) * std::tan(h - t);
        q.y = c3.y;
    } else if (Round8(t) == Round8(h)) {
        q.x = p1.x;
        q.y = c3.y;
    } else if (h < t && t < a4) {
        q.x = p1.x - (c3.y - p1.y) * std::tan(t - h);
        q.y = c3.y;
    } else if (a4 <= t && t < PI) {
        q.x = c1.x;
        q.y = p1.y + (p1.x - c1.x) * std::tan(PI - t);
    } else if (PI <= t && t < a1) {
        q.x = c1.x;
        q.y = p1.y - (p1.x - c1.x) * std::tan(t - PI);
    } else if (a1 <= t && t < THREE_HALF_PI) {
        q.x = p1.x - (p1.y - c1.y) * std::tan(THREE_HALF_PI - t);
        q.y = c1.y;
    } else if (Round8(t) == Round8(THREE_HALF_PI)) {
        q.x = p1.x;
        q.y = c1.y;
    } else if (THREE_HALF_PI < t && t < a2) {
        q.x = p1.x + (p1.y - c1.y) * std::tan(t - THREE_HALF_PI);
        q.y = c1.y;
    } else if (a2 <= t) {
        q.x = c3.x;
        q.y = p1.y - (c3.x - p1.x) * std::tan(TWO_PI - t);
    }
    return q;
}

} // namespace tessaro
