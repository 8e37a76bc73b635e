/*
 * Holds the pyramid's and prism's shared steps: the checked angle between corners, the corner
 * count of an edge list, the half-pattern refusal and a surface made from two edge lists.
 */
#include "items/rect_round/PolygonItem.h"

#include <utility>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

double CPolygonItem::SideStep() const {
    // The range check comes before the division, so N is never zero there. For example, N = 6
    // gives pi/3.
    CheckCount(NoOfSides, kLeastSides, kMostSides, [] { return MessageText(164); });
    return Div(TWO_PI, static_cast<double>(NoOfSides));
}

std::int32_t CPolygonItem::CornerCount() const {
    // Widened first so that N + 1 cannot overflow before CheckInt16 sees it. N = 32767 would give
    // 32768 and be refused.
    const long long last = static_cast<long long>(NoOfSides) + 1;
    CheckInt16(last);
    return static_cast<std::int32_t>(last);
}

void CPolygonItem::RefuseHalfPattern() {
    if (!HalfPattern) return;
    MsgBox(MessageText(19), MsgButtons::OK, MsgIcon::None, "");
    HalfPattern = false;
}

SurfPtr CPolygonItem::Surface(PointsPtr list1, PointsPtr list2) {
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

} // namespace tessaro
