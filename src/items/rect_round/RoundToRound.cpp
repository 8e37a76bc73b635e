#include "items/rect_round/RoundToRound.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "items/common/FoldLines.h"
#include "items/common/LevelTurn.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
#include "kernel/LapJoin.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// 2*segs, the number of steps round a full circle, as a 32-bit count.
std::int32_t FullCircleSteps(std::int32_t segs) {
    CheckFoldLines(segs);
    const long long steps = 2LL * segs;
    if (steps > std::numeric_limits<std::int32_t>::max()) throw TessaroError(ErrorKind::Overflow, "Overflow");
    return static_cast<std::int32_t>(steps);
}

}  // namespace

SurfPtr CRoundToRound::BuildModel() const {
    const std::int32_t steps = FullCircleSteps(segs);
    const double delta = Div(TWO_PI, static_cast<double>(steps));
    // Point numbers are 16-bit: a list holds at most 32767 points.
    const std::int16_t last = CheckInt16(static_cast<long long>(steps) + 1);

    const C3DPoint baseCentre(0, 0, 0);
    const C3DPoint topCentre = FinitePoint(C3DPoint(TopOffsetX, TopOffsetY, Height));

    auto base = NewPoints();
    auto top = NewPoints();
    base->Reserve(last);
    top->Reserve(last);
    double theta = JoinAngle;
    for (std::int32_t i = 1; i <= last; ++i) {
        const auto flag = static_cast<std::int16_t>(i % 2);
        // Both circles at the one azimuth.
        const double c = std::cos(theta);
        const double sn = std::sin(theta);
        C3DPoint b = PolarPointFrom(baseCentre, theta, c, sn, BaseRad);
        C3DPoint t = PolarPointFrom(topCentre, theta, c, sn, TopRad);
        b.Flag = flag;
        t.Flag = flag;
        base->Add(b);
        top->Add(t);
        theta = Finite(theta + delta, "azimuth");
    }

    SurfPtr surface = NewSurf();
    surface->List1 = base;
    surface->List2 = top;
    // The top is always turned, also by an angle of 0. A turn that cannot be worked out
    // leaves the list object in place: that must not pass for a turned top.
    TurnLevelList(*surface, 2, 2, topCentre, TopTiltY);
    if (surface->List2 == top) throw TessaroError(ErrorKind::Overflow, "The top circle could not be turned");

    if (HalfPattern) surface = HalfSurface(surface, false, false);
    return surface;
}

void CRoundToRound::ConstructModel() { modelSurface_ = BuildModel(); }

void CRoundToRound::DevelopModel() {
    ConstructModel();
    const SurfPtr model = modelSurface_;

    // The arc steps of the two circles: the edge sides of every development triangle.
    // AngleFromSides sets a side below 1e-8 to 0 in the variable it is given, so these
    // are variables of the whole pass.
    const double steps = static_cast<double>(FullCircleSteps(segs));
    double sBase = Div(BaseRad * TWO_PI, steps);
    double sTop = Div(TopRad * TWO_PI, steps);

    const C3DPoints& A = *model->List1;  // base
    const C3DPoints& B = *model->List2;  // top
    const std::int32_t n = A.Count();

    auto developedBase = NewPoints();
    auto developedTop = NewPoints();
    developedBase->Reserve(PatternListRoom(n));
    developedTop->Reserve(PatternListRoom(n));

    // The two circles walked in step; B's points are read as Item reads them.
    const std::int32_t nB = B.Count();
    auto ia = A.begin();
    auto ib = B.begin();
    C3DPoint P(0, 0, 0, 0);
    double phi = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const C3DPoint& Ai = *ia;
        if (i > nB) B.Item(i);  // raises
        const C3DPoint& Bi = *ib;
        double g = geometry_inline::Distance3D(Ai, Bi);  // the ruling
        // The last ruling lays no triangle beyond itself: nothing after it is placed, so a
        // short last ruling cannot refuse a pattern whose every kept point is sound.
        const bool last = i == n;
        double t1 = 0, t2 = 0, d1 = 0;
        if (!last) {
            auto ja = ia;
            auto jb = ib;
            const C3DPoint& Aj = *++ja;
            if (i + 1 > nB) B.Item(i + 1);  // raises
            const C3DPoint& Bj = *++jb;
            d1 = geometry_inline::Distance3D(Ai, Bj);          // base point to the next top point
            double d2 = geometry_inline::Distance3D(Bi, Aj);   // top point to the next base point
            // The angle at Ai between the ruling and the base edge (d2 opposite), then
            // between the ruling and the diagonal d1 (the top arc step opposite).
            t1 = geometry_inline::AngleFromSides(d2, sBase, g);
            t2 = geometry_inline::AngleFromSides(sTop, g, d1);
        }

        C3DPoint Bi_ = geometry_inline::PolarPoint(P, phi, g);
        P.Flag = Ai.Flag;
        Bi_.Flag = Bi.Flag;
        developedBase->Add(P);
        developedTop->Add(Bi_);
        if (last) break;

        const C3DPoint Aj_ = geometry_inline::PolarPoint(P, phi - t1, sBase);
        const C3DPoint Bj_ = geometry_inline::PolarPoint(P, phi - t2, d1);
        phi = geometry_inline::PlanAngle2D(Aj_.x, Aj_.y, Bj_.x, Bj_.y);
        P = Aj_;
        ++ia;
        ++ib;
    }

    SurfPtr pattern = NewSurf();
    pattern->List1 = developedTop;
    pattern->List2 = developedBase;

    if (JoinType > 0) {
        AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2);
        // The seam tab against the gap across the pattern's opening at either edge.
        const C3DPoints& L1 = *pattern->List1;
        const C3DPoints& L2 = *pattern->List2;
        const std::int32_t m = L1.Count();
        if (Distance3D(L1.Item(m - 1), L1.Item(1)) < LapSize1 || Distance3D(L2.Item(m - 1), L2.Item(1)) < LapSize1)
            ShowUserError(MessageText(25));
    }

    patternSurface_ = pattern;
}

} // namespace tessaro
