#pragma once
// Points placed by direction and distance when the direction's cosine and sine are
// already known (several points along one direction, or one direction met again).

#include <cmath>
#include <cstddef>
#include <vector>

#include "kernel/Checked.h"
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

// Whether EllipseRadius takes theta for straight up or down (and gives the Y semi-axis).
inline bool EllipseUpright(double theta) {
    return (theta > 1.570796316794895 && theta < 1.570796336794895) ||
           (theta > 4.712388970384685 && theta < 4.712388990384685);
}

// The cosine and sine of one angle.
struct CosSin {
    double c;
    double s;
};

// What a run of points works out from each angle it passes through (a CosSin, say), when
// other runs pass through the same angles: the first run works the entries out and keeps
// them in `table`, the others read them there. Where `table` is absent, or holds part of
// a run that raised, every entry is worked out and none kept.
template <class Entry>
class SharedAngles {
public:
    SharedAngles(std::vector<Entry>* table, std::size_t count)
        : table_(table), read_(table && table->size() == count), fill_(table && table->empty()) {
        if (fill_) table->reserve(count);
    }
    // The entry of the next angle: read, or made by make() (and kept).
    template <class Make>
    Entry Next(Make&& make) {
        if (read_) return (*table_)[at_++];
        const Entry e = make();
        if (fill_) table_->push_back(e);
        return e;
    }

private:
    std::vector<Entry>* table_;
    bool read_;
    bool fill_;
    std::size_t at_ = 0;
};

// The cosine and sine of the next angle of a run, shared as SharedAngles shares them.
inline CosSin NextCosSin(SharedAngles<CosSin>& run, double angle) {
    return run.Next([angle] { return CosSin{std::cos(angle), std::sin(angle)}; });
}

// EllipseRadius(a, b, theta) from upright = EllipseUpright(theta), cosTheta = cos(theta)
// and, off the upright angles, tanTheta = tan(theta): the same value, raising where it
// raises.
inline double EllipseRadiusFrom(double a, double b, bool upright, double cosTheta, double tanTheta) {
    if (a == 0 || b == 0) return 0;
    if (upright) return std::fabs(b);
    const double u = Div(tanTheta * a, b);
    const double w = std::cos(std::atan(u));
    return std::fabs(Div(w * a, cosTheta));
}

} // namespace tessaro
