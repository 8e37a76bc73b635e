#include "items/rect_round/RectToRect.h"

#include "kernel/Checked.h"
#include "kernel/Triangulation.h"

namespace tessaro {

namespace {

constexpr std::int16_t kCornerFlag = 5;

} // namespace

PointsPtr CRectToRect::RectanglePoints(const C3DPoint& centre, double lengthX, double lengthY) {
    const C3DPoint first = FinitePoint(C3DPoint(centre.x - lengthX / 2, centre.y - lengthY / 2, centre.z));
    const double x2 = Finite(first.x + lengthX, "corner");
    const double y3 = Finite(first.y + lengthY, "corner");
    PointsPtr ring = NewPoints();
    ring->Reserve(5);
    ring->Add(first);
    ring->Add(x2, first.y, first.z);
    ring->Add(x2, y3, first.z);
    ring->Add(first.x, y3, first.z);
    ring->Add(first);
    return ring;
}

PointsPtr CRectToRect::DuplicatePoints(const C3DPoints& list, std::int16_t a, std::int16_t b) {
    PointsPtr out = NewPoints();
    out->Reserve(list.Count() + 4LL);
    std::int32_t position = 0;
    for (const C3DPoint& p : list) {
        ++position;
        out->Add(p);
        if (position == a || position == b) {
            out->Add(p);
            out->Add(p);
        }
    }
    return out;
}

void CRectToRect::ConstructModel() {
    const C3DPoint baseCentre(0, 0, 0);
    const C3DPoint topCentre =
        Dtype == 3 ? FinitePoint(C3DPoint(-TopOffsetX, -TopOffsetY, Height))
                   : FinitePoint(C3DPoint((TopLengthX - BaseLengthX) / 2 - TopOffsetX,
                                          (TopLengthY - BaseLengthY) / 2 - TopOffsetY, Height));

    SurfPtr surface = NewSurf();
    surface->List1 = RectanglePoints(baseCentre, BaseLengthX, BaseLengthY);
    surface->List2 = RectanglePoints(topCentre, TopLengthX, TopLengthY);

    // The diagonal pattern: repeated corners give the diagonal rulings.
    auto duplicate = [](PointsPtr& list, std::int16_t a, std::int16_t b) { list = DuplicatePoints(*list, a, b); };
    switch (Diagonal) {
        case 1:
            duplicate(surface->List1, 1, 4);
            duplicate(surface->List2, 2, 3);
            break;
        case 2:
            duplicate(surface->List1, 2, 3);
            duplicate(surface->List2, 1, 4);
            break;
        case 3:
            // The second call counts its positions in the list the first has expanded.
            duplicate(surface->List1, 1, 2);
            duplicate(surface->List1, 5, 6);
            duplicate(surface->List2, 2, 3);
            duplicate(surface->List2, 6, 7);
            break;
        default:
            break;
    }

    if (TopTiltY != 0) {
        const C3DPoint corner = surface->List2->Item(1);
        surface->RotateList(2, 2, corner, TopTiltY);
    }
    if (BaseTiltY != 0) {
        const C3DPoint corner = surface->List1->Item(1);
        surface->RotateList(1, 2, corner, BaseTiltY);
    }
    // The turn is about the top centre as placed, whatever the tilt did to the top.
    surface->RotateList(2, 3, topCentre, TopRotation);

    for (const PointsPtr& list : {surface->List1, surface->List2})
        for (C3DPoint& p : *list) p.Flag = kCornerFlag;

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
