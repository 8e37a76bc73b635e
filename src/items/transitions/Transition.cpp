/*
 * Builds the transition's model surface from two section outlines and develops it into one flat
 * pattern. ConstructModel builds the base into List2 and then the top into List1, both through
 * BuildSection with one shared angle table, applies the tilts and, when Halving holds, keeps only
 * the first half. DevelopModel always rebuilds the model first, then triangulates it and, with lap
 * joins, compares the developed seam gap against LapSize1. Each section starts and ends at its
 * seam start, with four corner arcs of n points between.
 */
#include "items/transitions/Transition.h"

#include <cmath>
#include <vector>

#include "items/common/FoldLines.h"
#include "items/common/LevelTurn.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/LapJoin.h"
#include "kernel/Triangulation.h"
#include "settings/ErrorModule.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The full turn and the quarter and half turns, as the sections have always been built.
constexpr double kFullTurn = 6.28318530717958;
constexpr double kQuarterTurn = 1.570796326794895;
constexpr double kHalfTurn = 3.14159265358979;

}  // namespace

bool CTransition::Halving() const { return HalfPattern && TopOffsetY == 0; }

C3DPoint CTransition::SeamStartPoint(const C3DPoint& C, double lengthX, double /*lengthY*/, double offsetY,
                                     const C3DPoint& K1, const C3DPoint& K4) {
    C3DPoint p(C.x + lengthX / 2, C.y + offsetY, C.z);
    // Reaching a corner centre's y counts as beyond the straight side. With b = 40 and offsetY =
    // 40, the start falls back to C.y.
    if (p.y <= K4.y || p.y >= K1.y) p.y = C.y;
    return p;
}

PointsPtr CTransition::BuildSection(const C3DPoint& C, double lengthX, double lengthY, double offsetY, double rad1,
                                    double rad2, std::vector<SectionAngle>& angles) const {
    // a and b are the offsets from C to the corner-arc centres. The corners run +X+Y, -X+Y, -X-Y,
    // +X-Y, so corner k's arc begins at k quarter turns.
    const double a = lengthX / 2 - rad1;
    const double b = lengthY / 2 - rad2;
    const C3DPoint corners[4] = {C3DPoint(C.x + a, C.y + b, C.z), C3DPoint(C.x - a, C.y + b, C.z),
                                 C3DPoint(C.x - a, C.y - b, C.z), C3DPoint(C.x + a, C.y - b, C.z)};

    C3DPoint start = SeamStartPoint(C, lengthX, lengthY, offsetY, corners[0], corners[3]);
    start.Flag = 1;
    FinitePoint(start);

    // With segs = 12, step is 2π/24 = 15° and n = 24/4 + 1 = 7. Each corner's seven points then
    // span six steps, a quarter turn.
    const double step = Div(kFullTurn, 2.0 * segs);
    // Points per corner: a quarter of the 2*segs divisions and one, halves to even.
    const std::int16_t n = ToInt16(2.0 * segs / 4 + 1);
    auto section = NewPoints();
    // This covers the opening start point, an optional mid-side point, the 4n arc points and the
    // closing copy of the start.
    section->Reserve(4LL * n + 3);
    section->Add(start);
    // Both sections pass through the same angles.
    SharedAngles<SectionAngle> run(&angles, 4 * static_cast<std::size_t>(n));

    double startAngle = 0;
    for (int k = 0; k < 4; ++k) {
        if (k > 0) startAngle += kQuarterTurn;
        if (k == 2 && Halving()) {
            // the middle of the -X side, where the half surface ends
            C3DPoint mid = PolarPoint(C, PlanAngle(C, start) + kHalfTurn, Distance3D(C, start));
            mid.Flag = 1;
            section->Add(FinitePoint(mid));
        }
        double angle = startAngle;
        for (std::int32_t i = 1; i <= n; ++i) {
            const SectionAngle g = run.Next([angle] {
                const double c = std::cos(angle);
                const double s = std::sin(angle);
                const bool upright = EllipseUpright(angle);
                return SectionAngle{c, s, upright ? 0 : std::tan(angle), upright};
            });
            const double r = EllipseRadiusFrom(rad1, rad2, g.upright, g.c, g.t);
            C3DPoint p = PolarPointFrom(corners[k], angle, g.c, g.s, r);
            p.Flag = static_cast<std::int16_t>(i % 2 + (i == 1 || i == n ? 4 : 0));
            section->Add(FinitePoint(p));
            angle += step;
        }
    }
    section->Add(start);
    return section;
}

void CTransition::ConstructModel() {
    CheckFoldLines(segs);
    const C3DPoint B(0, 0, 0);
    const C3DPoint T(B.x + TopOffsetX, B.y + TopOffsetY, Height);

    SurfPtr S = NewSurf();
    std::vector<SectionAngle> angles;
    // The base passes offsetY 0, so its seam start always lies at the centre's y.
    S->List2 = BuildSection(B, BaseLengthX, BaseLengthY, 0, BaseRad1, BaseRad2, angles);
    S->List1 = BuildSection(T, TopLengthX, TopLengthY, TopOffsetY, TopRad1, TopRad2, angles);

    // Turns about X come before turns about Y; the Y axis passes through the unmoved centre.
    if (TopTiltX != 0) TurnLevelList(*S, 1, 1, T, TopTiltX);
    if (BaseTiltX != 0) TurnLevelList(*S, 2, 1, B, BaseTiltX);
    if (TopTiltY != 0) TurnLevelList(*S, 1, 2, T, TopTiltY);
    if (BaseTiltY != 0) TurnLevelList(*S, 2, 2, B, BaseTiltY);

    // The halving follows the tilts, so the cut is made on the tilted surface.
    if (Halving()) S = HalfSurface(S, false, false);
    modelSurface_ = S;
}

void CTransition::DevelopModel() {
    ConstructModel();

    CTriangulation triangulation;
    triangulation.ModelSurface = modelSurface_;
    triangulation.DevelopSurface();
    SurfPtr pattern = triangulation.Pattern;

    if (JoinType > 0) {
        AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2);
        // The gap between the two developed seam edges, at both edges, against the lap.
        const std::int32_t N = pattern->List1->Count();
        const double d1 = Distance3D(pattern->List1->Item(N - 1), pattern->List1->Item(1));
        const double d2 = Distance3D(pattern->List2->Item(N - 1), pattern->List2->Item(1));
        // The message does not stop the development; the pattern is still stored below.
        if (d1 < LapSize1 || d2 < LapSize1) ShowUserError(MessageText(25));
    }
    patternSurface_ = pattern;
}

} // namespace tessaro
