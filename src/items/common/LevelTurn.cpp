#include "items/common/LevelTurn.h"

#include <bit>
#include <cmath>
#include <vector>

#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

namespace {

// Turns points about one axis and centre, keeping the cosine and sine of the last two
// turned angles met (keyed by their bits): a list of level points meets two.
class LevelTurn {
public:
    LevelTurn(int axis, const C3DPoint& C, double angle)
        : axis_(axis), C_(C), angle_(angle), cu_(axis == 1 ? C.y : C.x), cv_(axis == 3 ? C.y : C.z) {}

    // CRuleSurf::RotatePoint(axis, p, C, angle), raising where it raises.
    C3DPoint Turn(const C3DPoint& p) {
        const double pu = axis_ == 1 ? p.y : p.x;
        const double pv = axis_ == 3 ? p.y : p.z;
        const double du = pu - cu_;
        const double dv = pv - cv_;
        if (dv != 0 || !std::isfinite(du)) return CRuleSurf::RotatePoint(axis_, p, C_, angle_);
        // The plan angle from C: 0 on the centre, else the arctangent of dv/du (a zero of
        // dv's sign over du's) on the +u side and that plus pi on the -u side.
        const double r = Sqrt(std::pow(du, 2) + std::pow(dv, 2));
        double a = 0;
        if (du > 0) a = dv / du;
        else if (du < 0) a = dv / du + PI;
        double c, s;
        Direction(a + angle_, c, s);
        const double tu = c * r + cu_;
        const double tv = s * r + cv_;
        C3DPoint q = p;
        switch (axis_) {
            case 1: q.y = tu; q.z = tv; break;
            case 2: q.x = tu; q.z = tv; break;
            default: q.x = tu; q.y = tv; break;
        }
        return FinitePoint(q);
    }

private:
    void Direction(double a, double& c, double& s) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(a);
        for (Slot& slot : slots_) {
            if (slot.set && slot.key == key) {
                c = slot.c;
                s = slot.s;
                return;
            }
        }
        Slot& slot = slots_[next_];
        next_ ^= 1;
        slot = Slot{true, key, std::cos(a), std::sin(a)};
        c = slot.c;
        s = slot.s;
    }

    struct Slot {
        bool set = false;
        std::uint64_t key = 0;
        double c = 0;
        double s = 0;
    };
    const int axis_;
    const C3DPoint C_;
    const double angle_;
    const double cu_;
    const double cv_;
    Slot slots_[2];
    int next_ = 0;
};

}  // namespace

void TurnLevelList(CRuleSurf& s, int listNumber, int axis, const C3DPoint& C, double angle) {
    PointsPtr* l = s.ListByNumber(listNumber);
    if (!l || !*l) return;
    if (axis < 1 || axis > 3) {
        s.RotateList(listNumber, axis, C, angle);
        return;
    }
    LevelTurn turn(axis, C, angle);
    try {
        auto out = NewPoints();
        out->Reserve((*l)->Count());
        for (const C3DPoint& p : **l) out->Add(turn.Turn(p));
        *l = out;
    } catch (const TessaroError&) {
    }
}

void TurnLevelPoints(std::span<C3DPoint> points, int axis, const C3DPoint& C, double angle) {
    if (axis < 1 || axis > 3) return;
    LevelTurn turn(axis, C, angle);
    // The turned points are kept aside until all are made: on the stack for a few (left
    // unset until written), in a vector for more.
    constexpr std::size_t kKept = 16;
    union Kept {
        Kept() {}
        C3DPoint points[kKept];
    } kept;
    std::vector<C3DPoint> more;
    C3DPoint* turned = kept.points;
    if (points.size() > kKept) {
        more.resize(points.size());
        turned = more.data();
    }
    // A point repeated from the one before (a corner given again) turns as it did.
    auto same = [](const C3DPoint& p, const C3DPoint& q) {
        return std::bit_cast<std::uint64_t>(p.x) == std::bit_cast<std::uint64_t>(q.x) &&
               std::bit_cast<std::uint64_t>(p.y) == std::bit_cast<std::uint64_t>(q.y) &&
               std::bit_cast<std::uint64_t>(p.z) == std::bit_cast<std::uint64_t>(q.z);
    };
    try {
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0 && same(points[k], points[k - 1])) {
                turned[k] = turned[k - 1];
                turned[k].Flag = points[k].Flag;
            } else {
                turned[k] = turn.Turn(points[k]);
            }
        }
    } catch (const TessaroError&) {
        return;
    }
    for (std::size_t k = 0; k < points.size(); ++k) points[k] = turned[k];
}

} // namespace tessaro
