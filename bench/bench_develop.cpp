// Development timings. One function per case; each runs at segs 24, 500 and 5000
// (2*segs+1 points on each edge list) and reports the time per ruling.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "kernel/Constants.h"
#include "kernel/Points.h"
#include "kernel/Triangulation.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "items/transitions/Transition.h"
#include "items/rect_round/RectToRect.h"
#include "items/rect_round/Prism.h"
#include "items/rect_round/Pyramid.h"
#include "items/rect_round/RoundToRound.h"
#include "items/cones_branches/OffsetCone.h"
#include "items/bends/Bends.h"
#include "items/elbows/MitreElbow.h"
#include "items/misc/RectTee.h"

using namespace tessaro;

namespace {

void SegsArgs(benchmark::internal::Benchmark* b) {
    for (int segs : {24, 500, 5000}) b->Arg(segs);
    b->Complexity(benchmark::oN);
}

// Reports the rulings developed per second (items) for 2*segs+1 rulings per iteration.
void CountRulings(benchmark::State& state) {
    const auto rulings = 2 * state.range(0) + 1;
    state.SetItemsProcessed(state.iterations() * rulings);
    state.SetComplexityN(rulings);
}

// A skewed rectangle-to-round transition: rectangle 400 x 250 at z = 0, circle of
// radius 90 offset by (60, -30) at height 300.
SurfPtr TransitionModel(std::int32_t segs) {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    const std::int32_t n = 2 * segs + 1;
    for (std::int32_t i = 0; i < n; ++i) {
        const double t = i * TWO_PI / (2 * segs);
        const double c = std::cos(t), sn = std::sin(t);
        const double r = std::fmin(std::fabs(c) > 1e-12 ? 200 / std::fabs(c) : 1e300,
                                   std::fabs(sn) > 1e-12 ? 125 / std::fabs(sn) : 1e300);
        s->List1->Add(r * c, r * sn, 0, static_cast<std::int16_t>(i % 2 == 0 ? 1 : 0));
        s->List2->Add(60 + 90 * c, -30 + 90 * sn, 300, static_cast<std::int16_t>(i % 2 == 0 ? 1 : 0));
    }
    return s;
}

void BM_TriangulationDevelopSurface(benchmark::State& state) {
    CTriangulation tri;
    tri.ModelSurface = TransitionModel(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        tri.DevelopSurface();
        benchmark::DoNotOptimize(tri.Pattern);
    }
    CountRulings(state);
}
BENCHMARK(BM_TriangulationDevelopSurface)->Apply(SegsArgs);

// Round items: DevelopModel builds the model itself, then the exact development.
// A frustum cut by two tilted planes.
void BM_RightConeDevelopModel(benchmark::State& state) {
    CRightCone c;
    c.BaseRad = 300;
    c.ConeAngle = std::atan(1.0 / 3.0);
    c.CPHeight1 = 600;
    c.CPAngle1 = 0.2;
    c.CPHeight2 = 50;
    c.CPAngle2 = -0.1;
    c.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        c.DevelopModel();
        benchmark::DoNotOptimize(c.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_RightConeDevelopModel)->Apply(SegsArgs);

// A pipe with a tilted top and a tilted, turned bottom.
void BM_RightCylinderDevelopModel(benchmark::State& state) {
    CRightCylinder c;
    c.BaseRad = 50;
    c.CPHeight1 = 200;
    c.CPAngle1 = 0.4;
    c.CPAngle2 = 0.3;
    c.Rotation = 0.5;
    c.JoinAngle = 0.25;
    c.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        c.DevelopModel();
        benchmark::DoNotOptimize(c.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_RightCylinderDevelopModel)->Apply(SegsArgs);

// An oval pipe with tilted ends.
void BM_RightCylinderOvalDevelopModel(benchmark::State& state) {
    CRightCylinderOval c;
    c.BaseRad = 40;
    c.OvalCenterDistance = 100;
    c.CPHeight1 = 300;
    c.CPAngle1 = 0.35;
    c.CPAngle2 = 0.2;
    c.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        c.DevelopModel();
        benchmark::DoNotOptimize(c.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_RightCylinderOvalDevelopModel)->Apply(SegsArgs);

// Transition: a rounded rectangle 400 x 250 to an ellipse offset by (60, -30) at height 300,
// the top tilted about X and the base about Y, developed by triangulation with a seam lap
// (about 2*segs+6 rulings).
void BM_TransitionDevelopModel(benchmark::State& state) {
    CTransition t;
    t.BaseLengthX = 400;
    t.BaseLengthY = 250;
    t.BaseRad1 = t.BaseRad2 = 30;
    t.TopLengthX = 180;
    t.TopLengthY = 120;
    t.TopRad1 = 90;
    t.TopRad2 = 60;
    t.TopOffsetX = 60;
    t.TopOffsetY = -30;
    t.Height = 300;
    t.TopTiltX = 0.1;
    t.BaseTiltY = -0.05;
    t.JoinType = 1;
    t.LapSize1 = 5;
    t.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        t.DevelopModel();
        benchmark::DoNotOptimize(t.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_TransitionDevelopModel)->Apply(SegsArgs);
// A rectangle-to-rectangle transition with a tilted, turned top and the 13 rulings of the
// third diagonal pattern; its size does not depend on segs.
void BM_RectToRectDevelopModel(benchmark::State& state) {
    CRectToRect r;
    r.BaseLengthX = 600;
    r.BaseLengthY = 400;
    r.TopLengthX = 300;
    r.TopLengthY = 250;
    r.Height = 350;
    r.Dtype = 3;
    r.Diagonal = 3;
    r.TopOffsetX = 40;
    r.TopOffsetY = -25;
    r.TopTiltY = 0.15;
    r.BaseTiltY = -0.05;
    r.TopRotation = 0.3;
    for (auto _ : state) {
        r.DevelopModel();
        benchmark::DoNotOptimize(r.PatternSurface());
    }
    state.SetItemsProcessed(state.iterations() * 13);
}
BENCHMARK(BM_RectToRectDevelopModel);
// Polygon items: 2*segs sides, so as many rulings as a round item of segs divisions.
// A pyramid cut by an inclined plane.
void BM_PyramidDevelopModel(benchmark::State& state) {
    CPyramid p;
    p.NoOfSides = static_cast<std::int16_t>(2 * state.range(0));
    p.BaseRad = 300;
    p.ApexHeight = 600;
    p.CPHeight = 300;
    p.CPAngle = 0.3;
    p.JoinAngle = 0.1;
    for (auto _ : state) {
        p.DevelopModel();
        benchmark::DoNotOptimize(p.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_PyramidDevelopModel)->Apply(SegsArgs);

// A prism with a ridged top and an inclined bottom.
void BM_PrismDevelopModel(benchmark::State& state) {
    CPrism p;
    p.NoOfSides = static_cast<std::int16_t>(2 * state.range(0));
    p.Dtype = 3;
    p.BaseRad = 200;
    p.CPHeight1 = 500;
    p.CPAngle1 = 0.3;
    p.CPAngle3 = 0.4;
    p.CPAngle2 = 0.2;
    for (auto _ : state) {
        p.DevelopModel();
        benchmark::DoNotOptimize(p.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_PrismDevelopModel)->Apply(SegsArgs);
// A round-to-round transition with an offset, tilted top: its own triangulation by arc steps.
void BM_RoundToRoundDevelopModel(benchmark::State& state) {
    CRoundToRound c;
    c.BaseRad = 300;
    c.TopRad = 120;
    c.Height = 400;
    c.TopOffsetX = 80;
    c.TopTiltY = -0.3;
    c.JoinAngle = 0.25;
    c.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        c.DevelopModel();
        benchmark::DoNotOptimize(c.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_RoundToRoundDevelopModel)->Apply(SegsArgs);

// An oblique frustum: base radius 300, apex (250, -80, 900), cut at 500, the seam at
// 0.4, developed about the apex with all three laps.
void BM_OffsetConeDevelopModel(benchmark::State& state) {
    COffsetCone c;
    c.ApexPt = std::make_shared<const C3DPoint>(250, -80, 900);
    c.BaseRad = 300;
    c.CPHeight = 500;
    c.JoinAngle = 0.4;
    c.JoinType = 1;
    c.LapSize0 = 10;
    c.LapSize1 = 15;
    c.LapSize2 = 10;
    c.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        c.DevelopModel();
        benchmark::DoNotOptimize(c.PatternSurface());
    }
    CountRulings(state);
}
BENCHMARK(BM_OffsetConeDevelopModel)->Apply(SegsArgs);

// A plate strip along six points with four bends: each bend gives segs + 1 points an edge.
// Reports the points of one edge built per second.
void BM_BendsConstructModel(benchmark::State& state) {
    CBends b;
    b.PointsList = NewPoints();
    for (const auto& p : {C3DPoint(0, 0, 0), C3DPoint(300, 0, 30), C3DPoint(300, -200, 20), C3DPoint(500, -200, 10),
                          C3DPoint(500, 100, 40), C3DPoint(800, 100, 0)})
        b.PointsList->Add(p);
    b.PlateWidth = 50;
    b.segs = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        b.ConstructModel();
        benchmark::DoNotOptimize(b.ModelSurface());
    }
    const auto points = 2 + 4 * (state.range(0) + 1);
    state.SetItemsProcessed(state.iterations() * points);
    state.SetComplexityN(points);
}
BENCHMARK(BM_BendsConstructModel)->Apply(SegsArgs);

// The mitre elbow's three pieces (seven rulings in all), whatever segs is.
void BM_MitreElbowDevelopModel(benchmark::State& state) {
    CMitreElbow e;
    e.End1PlanWidth = 300;
    e.End2PlanWidth = 250;
    e.End1Length = 800;
    e.End2Length = 600;
    e.CenterLineAngle = -1.2;
    e.End1Depth = 200;
    for (auto _ : state) {
        e.DevelopModel();
        benchmark::DoNotOptimize(e.PatternSurfaceList());
    }
}
BENCHMARK(BM_MitreElbowDevelopModel);

// The angled tee's outline raised by its depth (it has no pattern).
void BM_RectTeeConstructModel(benchmark::State& state) {
    CRectTee t;
    t.Dtype = 1;
    t.End1PlanWidth = 200;
    t.End1Length = 600;
    t.End2LeftLength = 1000;
    t.End2RightLength = 900;
    t.End2LeftPlanWidth = 150;
    t.End2RightPlanWidth = 150;
    t.CenterLineAngle = -1.0;
    t.End1Depth = 250;
    for (auto _ : state) {
        t.ConstructModel();
        benchmark::DoNotOptimize(t.ModelSurface());
    }
}
BENCHMARK(BM_RectTeeConstructModel);

}  // namespace

BENCHMARK_MAIN();
