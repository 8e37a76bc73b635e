/*
 * Builds and develops an auger flight. BuildModel takes 2*segs steps from TurnSteps and stacks
 * whole turns one pitch apart, each a ruled surface between an inner and an outer helix made by
 * HelixTurnPoints, then adds a part turn for any fraction of Length/Pitch left over.
 * ConstructModel stores that list. DevelopModel, for variants 0 and 1, triangulates each stored
 * turn and shifts the next base point along x; for variants 2 and 3 it lays out one flat ring
 * directly.
 */
#include "items/misc/Auger.h"

#include <cmath>
#include <vector>

#include "items/common/Composite.h"
#include "items/common/FoldLines.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/Triangulation.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The steps round a turn, 2*segs, of a number of fold lines in range; 2*segs + 1 points must
// fit a 16-bit count (with the counter's step past the last point).
std::int32_t TurnSteps(std::int32_t segs) {
    CheckFoldLines(segs);
    // Doubling in long long keeps 2*segs from overflowing before CheckInt16 sees it.
    const long long steps = 2LL * segs;
    CheckInt16(steps);
    CheckInt16Loop(steps + 1);
    return static_cast<std::int32_t>(steps);
}

} // namespace

PointsPtr CAuger::HelixTurnPoints(double turns, const C3DPoint& centre, double radiusChange, std::int32_t steps,
                                  double radius, double pitch, std::vector<CosSin>* angles) {
    CheckInt16(steps);
    CheckInt16Loop(static_cast<long long>(steps) + 1);
    // Each step covers turns/steps of a full turn: with turns 0.5 and steps 24, angleStep is π/24,
    // so the last of the 25 points lands at π.
    const double angleStep = Div(TWO_PI, steps) * turns;
    const double radiusStep = Div(radiusChange, steps) * turns;
    const double heightStep = Div(pitch, steps) * turns;

    auto points = NewPoints();
    points->Reserve(static_cast<long long>(steps) + 1);
    C3DPoint first = PolarPoint(centre, 0, radius);
    first.Flag = 1;
    points->Add(first);
    SharedAngles<CosSin> run(angles, static_cast<std::size_t>(steps));
    double angle = 0;
    double r = radius;
    double h = 0;
    // The first point is made before the loop, so i starts at 2; the flag i % 2 keeps odd points
    // at 1 and even points at 0.
    for (std::int32_t i = 2; i <= steps + 1; ++i) {
        angle += angleStep;
        r += radiusStep;
        h += heightStep;
        const CosSin cs = NextCosSin(run, angle);
        C3DPoint p = PolarPointFrom(centre, angle, cs.c, cs.s, r);
        p.z += h;
        p.Flag = static_cast<std::int16_t>(i % 2);
        points->Add(FinitePoint(p));
    }
    return points;
}

double CAuger::ListSpanX(const C3DPoints& points) {
    // Item(1) needs at least one point; low and high start at its x, and the loop visits that
    // point again without changing them.
    double low = points.Item(1).x;
    double high = low;
    for (const C3DPoint& p : points) {
        if (p.x < low) low = p.x;
        if (p.x > high) high = p.x;
    }
    return high - low;
}

SurfsPtr CAuger::BuildModel() {
    const std::int32_t steps = TurnSteps(segs);
    C3DPoint centre;
    auto surfaces = std::make_shared<CRuleSurfs>();
    CRuleSurf work;

    double Ro1 = OutsideDia1 / 2;
    const double Ro2 = OutsideDia2 / 2;
    double Ri1 = InsideDia1 / 2;
    const double Ri2 = InsideDia2 / 2;

    const double t = Div(Length, Pitch);
    const double whole = std::trunc(t);
    // W counts whole turns and f the part left: Length 250 and Pitch 100 give t 2.5, W 2 and f
    // 0.5.
    const std::int16_t W = CheckInt16(static_cast<long long>(whole));
    const double f = t - W;

    double dRo = 0;
    double dRi = 0;
    if (Dtype == 1) {
        // the radii half a thickness in from the start, reaching Ro2 and Ri2 at z = Length
        Ro1 = Ro1 - Div((Ro1 - Ro2) * (Thickness / 2), Length);
        Ri1 = Ri1 - Div((Ri1 - Ri2) * (Thickness / 2), Length);
        dRo = Div((Ro2 - Ro1) * Pitch, Length);
        dRi = Div((Ri2 - Ri1) * Pitch, Length);
    }

    double Ro = Ro1;
    double Ri = Ri1;
    // Both edges of a turn pass through the same angles, and so does every whole turn:
    // their cosines and sines are worked out by the first edge and read by the others.
    std::vector<CosSin> wholeTurnAngles;
    auto addTurn = [&](double turns, std::vector<CosSin>& angles) {
        // new lists for every turn: the list keeps a surface that shares them
        work.List1 = HelixTurnPoints(turns, centre, dRi, steps, Ri, Pitch, &angles);
        work.List2 = HelixTurnPoints(turns, centre, dRo, steps, Ro, Pitch, &angles);
        surfaces->Add(work);
    };
    for (int turn = 1; turn <= W; ++turn) {
        addTurn(1, wholeTurnAngles);
        Ri += dRi;
        Ro += dRo;
        centre.z += Pitch;
    }
    // An exact whole number of turns adds no part turn; the part turn gets its own angle list
    // because its angles differ from those of the whole turns.
    if (f > 0 && f < 1) {
        std::vector<CosSin> partTurnAngles;
        addTurn(f, partTurnAngles);
    }
    for (const CRuleSurf& s : *surfaces) RequireFiniteSurface(s);
    return surfaces;
}

void CAuger::ConstructModel() {
    SurfsPtr surfaces = BuildModel();
    // The message comes only after BuildModel succeeds, so a build that raises shows nothing and
    // keeps the previous list.
    if (HalfPattern) {
        MsgBox(MessageText(19), MsgButtons::OK, MsgIcon::None, "");
        HalfPattern = false;
    }
    modelSurfaceList_ = std::move(surfaces);
}

void CAuger::DevelopModel() {
    auto patterns = std::make_shared<CRuleSurfs>();
    auto base = std::make_shared<C3DPoint>();
    if (Dtype == 0 || Dtype == 1) {
        ConstructModel();
        CTriangulation triangulation;
        for (std::int32_t i = 1; i <= modelSurfaceList_->Count(); ++i) {
            triangulation.ModelSurface = modelSurfaceList_->ItemPtr(i);
            triangulation.DevelopSurface();
            const SurfPtr pattern = triangulation.Pattern;
            RequireFiniteSurface(*pattern);
            patterns->Add(pattern);
            // the next turn starts where the base point has moved to by then
            triangulation.BasePoint = base;
            base->x = Finite(base->x + ListSpanX(*pattern->List2), "pattern position");
        }
    } else if (Dtype == 2 || Dtype == 3) {
        const std::int32_t steps = TurnSteps(segs);
        const double w = (OutsideDia1 - InsideDia1) / 2;
        double Rin = 0;
        double Rout = 0;
        if (Dtype == 2) {
            // The inner radius is one turn of the inner helix, hypot of circumference and pitch,
            // over 2π: a circumference of 300 and a pitch of 400 give 500, so Rin is about 79.6.
            Rin = Hypot(InsideDia1 * PI, Pitch) / TWO_PI;
            Rout = Rin + w;
        } else {
            Rout = Hypot(OutsideDia1 * PI, Pitch) / TWO_PI;
            Rin = Rout - w;
        }
        const double step = Div(TWO_PI, steps);
        auto inner = NewPoints();
        auto outer = NewPoints();
        inner->Reserve(static_cast<long long>(steps) + 1);
        outer->Reserve(static_cast<long long>(steps) + 1);
        double a = JoinAngle;
        // Steps + 1 points from JoinAngle round a full turn, so the last point of each edge falls
        // back on the first.
        for (std::int32_t i = 1; i <= steps + 1; ++i) {
            const auto flag = static_cast<std::int16_t>(i % 2);
            C3DPoint p = PolarPoint(*base, a, Rin);
            p.Flag = flag;
            inner->Add(FinitePoint(p));
            C3DPoint q = PolarPoint(*base, a, Rout);
            q.Flag = flag;
            outer->Add(FinitePoint(q));
            a += step;
        }
        auto ring = NewSurf();
        ring->List1 = inner;
        ring->List2 = outer;
        ring->RefPoint = base;
        ring->RefPointDisplay = true;
        patterns->Add(ring);
    }
    patternSurfaceList_ = std::move(patterns);
}

} // namespace tessaro
