#include "items/rect_round/RectToRect.h"

#include <span>
#include <tuple>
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

void CRectToRect::DuplicatePoints(RingOrder& order, std::int16_t a, std::int16_t b) {
    // Filled from the end, each point moving up by the copies made before it.
    auto copies = [&](std::int32_t position) { return position == a || position == b ? 3 : 1; };
    std::int32_t total = 0;
    for (std::int32_t position = 1; position <= order.count; ++position) total += copies(position);
    std::int32_t to = total;
    for (std::int32_t position = order.count; position >= 1; --position) {
        const std::int8_t k = order.point[position - 1];
        for (std::int32_t c = copies(position); c > 0; --c) order.point[--to] = k;
    }
    order.count = total;
}

void CRectToRect::ConstructModel() {
    const C3DPoint baseCentre(0, 0, 0);
    const C3DPoint topCentre =
        Dtype == 3 ? FinitePoint(C3DPoint(-TopOffsetX, -TopOffsetY, Height))
                   : FinitePoint(C3DPoint((TopLengthX - BaseLengthX) / 2 - TopOffsetX,
                                          (TopLengthY - BaseLengthY) / 2 - TopOffsetY, Height));

    // The rings are made and turned, and then stored with their corners repeated: a
    // repeated point turns as the point it repeats, so the five points of each ring are
    // turned alone. List1 is the base, List2 the top.
    Ring base = RectangleRing(baseCentre, BaseLengthX, BaseLengthY);
    Ring top = RectangleRing(topCentre, TopLengthX, TopLengthY);

    // The diagonal pattern: repeated corners give the diagonal rulings.
    RingOrder baseOrder, topOrder;
    switch (Diagonal) {
        case 1:
            DuplicatePoints(baseOrder, 1, 4);
            DuplicatePoints(topOrder, 2, 3);
            break;
        case 2:
            DuplicatePoints(baseOrder, 2, 3);
            DuplicatePoints(topOrder, 1, 4);
            break;
        case 3:
            // The second call counts its positions in the ring the first has expanded.
            DuplicatePoints(baseOrder, 1, 2);
            DuplicatePoints(baseOrder, 5, 6);
            DuplicatePoints(topOrder, 2, 3);
            DuplicatePoints(topOrder, 6, 7);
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
    for (auto [list, ring, order] : {std::tuple{&surface->List1, &base, &baseOrder},
                                     std::tuple{&surface->List2, &top, &topOrder}}) {
        *list = NewPoints();
        (*list)->Reserve(order->count);
        for (std::int32_t k = 0; k < order->count; ++k) {
            const C3DPoint& p = ring->points[order->point[k]];
            (*list)->Add(p.x, p.y, p.z, kCornerFlag);
        }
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
