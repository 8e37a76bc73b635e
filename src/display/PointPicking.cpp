// Picking the drawn point nearest to a mouse position.

#include "display/ObjectDisplay.h"
#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

// The first point of the first surface's List1 seeds the search. Surfaces are then scanned in
// order, through List1, List2, List3 and the reference point, and the extents corners follow. The
// result gives the winner's surface, list and index, with its drawn point from DisplaySurfaces and
// its true point from Surfaces at the same indices.
NearestPointPtr CObjectDisplay::FindClosestPoint(const C3DPoint& point) const {
    // Nothing drawn: no point to offer.
    if (!DisplaySurfaces || DisplaySurfaces->Count() == 0) return nullptr;
    const CRuleSurf& first = DisplaySurfaces->Item(1);
    // An empty List1 on the first surface gives no result, even if other surfaces hold points.
    if (!first.List1 || first.List1->Count() == 0) return nullptr;

    double best = Distance3D(point, first.List1->Item(1));
    std::int32_t bestSurface = 1, bestPoint = 1;
    std::int16_t bestList = ListCode::List1;

    // Strictly nearer only: a tie keeps the candidate met first.
    auto consider = [&](const C3DPoint& p, std::int32_t k, std::int16_t listNo, std::int32_t i) {
        double d = Distance3D(point, p);
        if (d < best) {
            best = d;
            bestSurface = k;
            bestList = listNo;
            bestPoint = i;
        }
    };
    auto scan = [&](const PointsPtr& list, std::int32_t k, std::int16_t listNo) {
        if (!list) return;
        for (std::int32_t i = 1; i <= list->Count(); ++i) consider(list->Item(i), k, listNo, i);
    };

    for (std::int32_t k = 1; k <= DisplaySurfaces->Count(); ++k) {
        const CRuleSurf& S = DisplaySurfaces->Item(k);
        // The seed point is met again here but cannot replace itself under the strict comparison.
        scan(S.List1, k, ListCode::List1);
        scan(S.List2, k, ListCode::List2);
        // A List3 holding a single point is never offered.
        if (S.List3 && S.List3->Count() > 1) scan(S.List3, k, ListCode::List3);
        // The reference point is reported with point number 0.
        if (S.RefPointDisplay && S.RefPoint) consider(*S.RefPoint, k, ListCode::RefPoint, 0);
    }
    // The extents corners join in only when the frame is requested and has been made;
    // the surface number stays that of the best point before them.
    if (FrameRequested && ExtentsCorners) {
        for (std::int32_t j = 1; j <= ExtentsCorners->Count(); ++j) {
            double d = Distance3D(point, ExtentsCorners->Item(j));
            if (d < best) {
                best = d;
                bestList = ListCode::ExtentsCorners;
                bestPoint = j;
            }
        }
    }

    auto result = std::make_shared<CNearestPoint>();
    // The surface and point numbers are narrowed to 16 bits with a check.
    result->surfaceNo = CheckInt16(bestSurface);
    result->ListNo = bestList;
    result->PointNo = CheckInt16(bestPoint);
    if (bestList == ListCode::ExtentsCorners) {
        // For a corner, the screen and true point are the same shared point.
        result->ScreenPoint = ExtentsCorners->ItemPtr(bestPoint);
        result->TruePoint = result->ScreenPoint;
        return result;
    }
    // Surfaces is indexed like DisplaySurfaces, so the true point is taken from the same surface
    // number.
    if (!Surfaces) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const CRuleSurf& drawn = DisplaySurfaces->Item(bestSurface);
    const CRuleSurf& own = Surfaces->Item(bestSurface);
    if (bestList == ListCode::RefPoint) {
        result->ScreenPoint = drawn.RefPoint;
        result->TruePoint = own.RefPoint;
        return result;
    }
    auto listOf = [&](const CRuleSurf& s) -> const PointsPtr& {
        // Any list code other than List1 or List2 selects List3.
        return bestList == ListCode::List1 ? s.List1 : bestList == ListCode::List2 ? s.List2 : s.List3;
    };
    const PointsPtr& ownList = listOf(own);
    if (!ownList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    // The drawn list is the one scanned to find the winner, so it exists here.
    result->ScreenPoint = listOf(drawn)->ItemPtr(bestPoint);
    result->TruePoint = ownList->ItemPtr(bestPoint);
    return result;
}

} // namespace tessaro
