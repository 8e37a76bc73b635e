#pragma once
// Points placed by direction and distance when the direction's cosine and sine are
// already known (several points along one direction, or one direction met again).

#include <cmath>

#include "kernel/Geometry.h"
#include "kernel/Points.h"

namespace tessaro {

// PolarPoint(P, angle, d) from c = cos(angle) and s = sin(angle): the same point, and
// where that would raise, PolarPoint raises.
inline C3DPoint PolarPointFrom(const C3DPoint& P, double angle, double c, double s, double d) {
    const double x = P.x + c * d;
    const double y = P.y + s * d;
    if (!std::isfinite(x) || !std::isfinite(y)) [[unlikely]]
        return PolarPoint(P, angle, d);
    return C3DPoint(x, y, P.z, 0);
}

} // namespace tessaro
