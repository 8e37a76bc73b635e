// Annotations of the pattern view: the coordinate grid, user dimensions, true lengths,
// diagonals and the point labels of the coordinate table. All of them work on the
// surfaces as drawn, so they follow the pattern's turn and move.

#include <exception>
#include <string>

#include "display/DrawingCodes.h"
#include "display/ObjectDisplay.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"

namespace tessaro {

namespace {

using namespace drawing;

template <typename F>
void Tolerant(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Two blanks on either side of a coordinate of the grid.
std::string GridText(double value, std::int16_t decimals) {
    return "  " + UserRoundedText(value, decimals) + "  ";
}

} // namespace

void CObjectDisplay::DisplayAnnotations() {
    if (CoordGridRequested) DisplayDimensionGrid();
    DisplayDimensions();
    if (TrueLengthsRequested) DisplayTrueLengths();
    if (DiagonalsRequested) DisplayDiagonals();
    if (CoordTableRequested) DisplayPointLabels();
    if (FrameRequested) AddFrame(true);
    // The pattern is drawn once more over the frame and grid lines.
    if (FrameRequested || CoordGridRequested) DisplayPattern();
}

// ---- user dimensions ---------------------------------------------------------------------

PointPtr CObjectDisplay::ResolveDimensionEnd(std::int16_t surfaceNo, std::int16_t listNo, std::int16_t pointNo) const {
    auto surface = [&]() -> const CRuleSurf* {
        if (!Surfaces || surfaceNo < 1 || surfaceNo > Surfaces->Count()) return nullptr;
        return &Surfaces->Item(surfaceNo);
    };
    auto pointOf = [&](const PointsPtr& list) -> PointPtr {
        if (!list || pointNo < 1 || pointNo > list->Count()) return nullptr;
        return list->ItemPtr(pointNo);
    };
    switch (listNo) {
    case ListCode::RefPoint: {
        const CRuleSurf* s = surface();
        return (s && pointNo == 0) ? s->RefPoint : nullptr;
    }
    case ListCode::List1:
    case ListCode::List2:
    case ListCode::List3: {
        const CRuleSurf* s = surface();
        if (!s) return nullptr;
        return pointOf(listNo == ListCode::List1 ? s->List1 : listNo == ListCode::List2 ? s->List2 : s->List3);
    }
    case ListCode::ExtentsCorners:
        return pointOf(ExtentsCorners);
    default:  // includes the display's own list, which nothing fills
        return nullptr;
    }
}

PointPtr CObjectDisplay::DimensionPoint1(const CDimension& d) const {
    return ResolveDimensionEnd(d.SurfaceNo1, d.ListNo1, d.PointNo1);
}

PointPtr CObjectDisplay::DimensionPoint2(const CDimension& d) const {
    return ResolveDimensionEnd(d.SurfaceNo2, d.ListNo2, d.PointNo2);
}

void CObjectDisplay::DisplayDimensions() {
    if (!DimensionList) return;
    for (const CDimension& dim : *DimensionList) {
        PointPtr p1 = DimensionPoint1(dim);
        PointPtr p2 = DimensionPoint2(dim);
        // An end that cannot be found stops this and every later dimension.
        if (!p1 || !p2) return;
        Tolerant([&] { DrawLine(*p1, *p2, kDimensionLine); });
        Tolerant([&] { WriteText(*p1, "", kCentre, kLengthText, *p2); });
    }
}

void CObjectDisplay::RemoveMovedDimensions() {
    std::vector<std::array<std::int32_t, 3>> counts;
    if (Surfaces) {
        for (const CRuleSurf& s : *Surfaces) {
            auto count = [](const PointsPtr& list) { return list ? list->Count() : 0; };
            counts.push_back({count(s.List1), count(s.List2), count(s.List3)});
        }
    }
    const auto& before = patternPointCounts_;
    auto moved = [&](std::int16_t surfaceNo, std::int16_t listNo) {
        if (listNo < ListCode::RefPoint || listNo > ListCode::List3) return false;  // the frame's corners stay
        // A surface the last pass did not have either: nothing changed for this end.
        if (surfaceNo < 1 || static_cast<size_t>(surfaceNo) > before.size()) return false;
        if (static_cast<size_t>(surfaceNo) > counts.size()) return true;  // the surface is gone
        if (listNo == ListCode::RefPoint) return false;
        const auto s = static_cast<size_t>(surfaceNo - 1);
        const auto l = static_cast<size_t>(listNo - ListCode::List1);
        return before[s][l] != counts[s][l];
    };
    if (DimensionList && !before.empty()) {
        for (std::int32_t i = DimensionList->Count(); i >= 1; --i) {
            const CDimension& d = DimensionList->Item(i);
            if (moved(d.SurfaceNo1, d.ListNo1) || moved(d.SurfaceNo2, d.ListNo2)) {
                DimensionList->Remove(i);
                ++DimensionsRemoved;
            }
        }
    }
    patternPointCounts_ = std::move(counts);
}

void CObjectDisplay::DimRemove(float x, float y, bool& found) {
    CDimensions& list = Need(DimensionList);
    const C3DPoint pick(x, y, 0);
    std::int32_t best = 1;
    bool any = false;
    double smallest = 0;
    std::int32_t n = 1;
    for (const CDimension& dim : list) {
        PointPtr p1 = DimensionPoint1(dim);
        PointPtr p2 = DimensionPoint2(dim);
        // A dimension with an end that cannot be found has no middle: passed over.
        if (p1 && p2) {
            const double d = Distance3D(pick, MidPoint(*p1, *p2));
            if (!any || d < smallest) {
                smallest = d;
                best = n;
                any = true;
            }
        }
        ++n;
    }
    list.Remove(best);
    found = true;
}

// ---- true lengths, diagonals, point labels ---------------------------------------------------

void CObjectDisplay::DisplayTrueLengths() {
    for (const CRuleSurf& S : Need(DisplaySurfaces)) {
        PointsPtr F1 = SelectOddFlagPoints(S.List1);
        PointsPtr F2 = SelectOddFlagPoints(S.List2);
        const std::int32_t n = F1->Count();
        for (std::int32_t i = 1; i <= n - 1; ++i) {
            WriteText(F1->Item(i), "", kCentre, kLengthText, F1->Item(i + 1));
            WriteText(F2->Item(i), "", kCentre, kLengthText, F2->Item(i + 1));
            WriteText(F1->Item(i), "", kCentre, kLengthText, F2->Item(i));
        }
        // The last fold line; a surface without it (no fold points) has no such text.
        const std::int32_t k = n < 2 ? 1 : n;
        if (k <= F1->Count() && k <= F2->Count()) WriteText(F1->Item(k), "", kCentre, kLengthText, F2->Item(k));
        if (S.List3 && S.List3->Count() >= 2) {
            PointsPtr F3 = SelectOddFlagPoints(S.List3);
            for (std::int32_t i = 1; i <= F3->Count() - 1; ++i)
                WriteText(F3->Item(i), "", kCentre, kLengthText, F3->Item(i + 1));
        }
    }
}

void CObjectDisplay::DisplayDiagonals() {
    for (const CRuleSurf& S : Need(DisplaySurfaces)) {
        PointsPtr F1 = SelectOddFlagPoints(S.List1);
        PointsPtr F2 = SelectOddFlagPoints(S.List2);
        for (std::int32_t i = 1; i <= F1->Count() - 1; ++i) {
            DrawLine(F1->Item(i), F2->Item(i + 1), kDiagonal);
            WriteText(F1->Item(i), "", kCentre, kLengthText, F2->Item(i + 1));
        }
    }
}

void CObjectDisplay::DisplayPointLabels() {
    std::int32_t s = 1;
    for (const CRuleSurf& S : Need(DisplaySurfaces)) {
        const std::string prefix = Multiple ? std::to_string(s) : std::string();
        PointsPtr F1 = SelectOddFlagPoints(S.List1);
        PointsPtr F2 = SelectOddFlagPoints(S.List2);
        for (std::int32_t i = 1; i <= F1->Count(); ++i) {
            WriteText(F1->Item(i), prefix + "A" + std::to_string(i), kLeftMiddle, kHorizontal);
            WriteText(F2->Item(i), prefix + "B" + std::to_string(i), kLeftMiddle, kHorizontal);
        }
        if (S.List3 && S.List3->Count() >= 2) {
            PointsPtr F3 = SelectOddFlagPoints(S.List3);
            for (std::int32_t i = 1; i <= F3->Count(); ++i)
                WriteText(F3->Item(i), prefix + "C" + std::to_string(i), kLeftMiddle, kHorizontal);
        }
        ++s;
    }
}

// ---- coordinate grid ------------------------------------------------------------------------

void CObjectDisplay::DisplayDimensionGrid() {
    AddFrame(false);
    for (const CRuleSurf& S : Need(DisplaySurfaces)) {
        DisplayListGrid(*SelectOddFlagPoints(S.List1));
        DisplayListGrid(*SelectOddFlagPoints(S.List2));
        if (S.List3 && S.List3->Count() >= 2) DisplayListGrid(*SelectOddFlagPoints(S.List3));
    }
}

void CObjectDisplay::DisplayListGrid(const C3DPoints& list) {
    const C3DPoints& E = Need(ExtentsCorners);
    const double left = E.Item(1).x, bottom = E.Item(1).y;
    const double right = E.Item(3).x, top = E.Item(3).y;
    for (const C3DPoint& p : list) {
        // Across to the nearer side edge (the left one from the middle).
        const bool toLeft = right - p.x >= p.x - left;
        const C3DPoint sideFoot(toLeft ? left : right, p.y, 0);
        const std::int16_t sideCode = toLeft ? kRightMiddle : kLeftMiddle;
        DrawLine(p, sideFoot, kGridLine);
        WriteText(sideFoot, GridText(p.y - bottom, Decimals), sideCode, kHorizontal);

        // Down or up to the nearer of the bottom and top edges (the bottom one from the middle).
        const bool toBottom = top - p.y >= p.y - bottom;
        const C3DPoint endFoot(p.x, toBottom ? bottom : top, 0);
        const std::int16_t endCode = toBottom ? kRightMiddle : kLeftMiddle;
        DrawLine(p, endFoot, kGridLine);
        WriteText(endFoot, GridText(p.x - left, Decimals), endCode, kVertical);
    }
}

} // namespace tessaro
