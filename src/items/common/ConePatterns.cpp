/*
 * Lays out cone patterns about their apex: MoveTowardsApex shifts a pattern towards the apex along
 * one ruling, and WarnOfSeamLapPastStart shows a warning when the seam lap reaches round past the
 * pattern's start.
 */
#include "items/common/ConePatterns.h"

#include "items/common/Composite.h"
#include "items/common/PieceMoves.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

C3DPoint MoveTowardsApex(CRuleSurf& pattern, std::int32_t ruling, const C3DPoint& offset, double distance) {
    if (!pattern.List1 || !pattern.List2) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    // The plan angle from the ruling's List1 point to its List2 point points away from the apex,
    // so the negative distance given to PolarPoint moves against it.
    const double outwards = PlanAngle(pattern.List1->Item(ruling), pattern.List2->Item(ruling));
    const C3DPoint to = FinitePoint(PolarPoint(offset, outwards, -distance));
    MovePieceToNewLists(pattern, C3DPoint(0, 0, 0), to);
    return to;
}

void WarnOfSeamLapPastStart(const CRuleSurf& pattern, const C3DPoint& apex) {
    const std::int32_t k = pattern.List1->Count();
    if (k >= 2 && PlanAngle(apex, pattern.List1->Item(k - 1)) > PlanAngle(apex, pattern.List1->Item(k)))
        MsgBox(MessageText(25), MsgButtons::OK, MsgIcon::None, "");
}

} // namespace tessaro
