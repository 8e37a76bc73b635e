#include "items/rect_round/RectToRect.h"

#include <span>
#include <utility>

#include "items/common/LevelTurn.h"
#include "kernel/Checked.h"
#include "kernel/Triangulation.h"

namespace tessaro {

namespace {

constexpr std::int16_t kCornerFlag = 5;

} // namespace

CRectToRect::Ring CRectToRect::RectangleRing(const C3DPoint& centre, double lengthX, double lengthY) {
    const C3DPoint first = FinitePoint(C3DPoint(centre.x - lengthX / 2, centre.y - lengthY / 2, centre.z));
    const double x2 = Finite(first.x + lengthX, "corner");
    const double y3 = Finite(first.y + lengthY, "corner");
    Ring ring;
    ring.points[0] = first;
    ring.points[1] = C3DPoint(x2, first.y, first.z);
    ring.points[2] = C3DPoint(x2, y3, first.z);
    ring.points[3] = C3DPoint(first.x, y3, first.z);
    ring.points[4] = first;
    ring.count = 5;
    return ring;
}

void CRectToRect::DuplicatePoints(Ring& ring, std::int16_t a, std::int16_t b) {
    // Filled from the end, each point moving up by the copies made before it.
    auto copies = [&](std::int32_t position) { return position == a || position == b ? 3 : 1; };
    std::int32_t total = 0;
    for (std::int32_t position = 1; position <= ring.count; ++position) total += copies(position);
    std::int32_t to = total;
    for (std::int32_t position = ring.count; position >= 1; --position) {
        const C3DPoint p = ring.points[position - 1];
        for (std::int32_t c = copies(position); c > 0; --c) ring.points[--to] = p;
    }
    ring.count = total;
}

void CRectToRect::ConstructModel() {
    const C3DPoint baseCentre(0, 0, 0);
    const C3DPoint topCentre =
        Dtype == 3 ? FinitePoint(C3DPoint(-TopOffsetX, -TopOffsetY, Height))
                   : FinitePoint(C3DPoint((TopLengthX - BaseLengthX) / 2 - TopOffsetX,
                                          (TopLengthY - BaseLengthY) / 2 - TopOffsetY, Height));

    // The rings are made, copied at their corners and turned in place, and only then
    // stored: List1 is the base, List2 the top.
    Ring base = RectangleRing(baseCentre, BaseLengthX, BaseLengthY);
    Ring top = RectangleRing(topCentre, TopLengthX, TopLengthY);

    // The diagonal pattern: repeated corners give the diagonal rulings.
    switch (Diagonal) {
        case 1:
            DuplicatePoints(base, 1, 4);
            DuplicatePoints(top, 2, 3);
            break;
        case 2:
            DuplicatePoints(base, 2, 3);
            DuplicatePoints(top, 1, 4);
            break;
        case 3:
            // The second call counts its positions in the ring the first has expanded.
            DuplicatePoints(base, 1, 2);
            DuplicatePoints(base, 5, 6);
            DuplicatePoints(top, 2, 3);
            DuplicatePoints(top, 6, 7);
            break;
        default:
            break;
    }

    const std::span<C3DPoint> basePoints(base.points, static_cast<std::size_t>(base.count));
    const std::span<C3DPoint> topPoints(top.points, static_cast<std::size_t>(top.count));
    if (TopTiltY != 0) {
        const C3DPoint corner = top.points[0];
        TurnLevelPoints(topPoints, 2, corner, TopTiltY);
    }
    if (BaseTiltY != 0) {
        const C3DPoint corner = base.points[0];
        TurnLevelPoints(basePoints, 2, corner, BaseTiltY);
    }
    // The turn is about the top centre as placed, whatever the tilt did to the top.
    TurnLevelPoints(topPoints, 3, topCentre, TopRotation);

    SurfPtr surface = NewSurf();
    for (auto [list, points] : {std::pair{&surface->List1, basePoints}, std::pair{&surface->List2, topPoints}}) {
        *list = NewPoints();
        (*list)->Reserve(static_cast<long long>(points.size()));
        for (const C3DPoint& p : points) (*list)->Add(p.x, p.y, p.z, kCornerFlag);
    }

    modelSurface_ = surface;
}

void CRectToRect::DevelopModel() {
    CTriangulation triangulation;
    ConstructModel();
    triangulation.ModelSurface = modelSurface_;
    triangulation.DevelopSurface();
    patternSurface_ = triangulation.Pattern;
}

} // namespace tessaro
