// Development timings. One function per case; the cases of round and polygon items run at
// segs 24, 500 and 5000 (2*segs+1 rulings: 49, 1001 and 10001). A bare reference loop
// (the same strip triangulation on plain arrays, no checks, no lists, two points a
// ruling) runs in the same binary. After the run a table gives, per case, its rulings, the
// points one development makes, the time per point, its ratio to the reference loop's
// time per point at the same size, and the bytes per point.
//
// Points: every pattern surface of every piece an iteration develops (PatternSurface and
// PatternSurfaceList after DevelopModel), its edge lists List1 and List2 and a hole List3;
// lap outlines (LapList1, LapList2) and the seam-tab points (flag 8) aside, and a list
// shared by several surfaces counted once. Items modelled without a pattern (Bends,
// Rectangular Tee) count their model's points (ModelSurface and ModelSurfaceList after
// ConstructModel) instead; the table marks them "(model points)". The points are counted
// on a development of its own, outside the timed loop.
//
// An item whose construction does more arithmetic a point than the strip triangulation
// (a march along the surface, say) has a bare loop of that construction of its own,
// BM_<Item>Reference, beside its case BM_<Item>DevelopModel: its ratio is taken against
// that loop at the same argument, and the table names the loop it was taken against and
// gives its ratio to the strip triangulation as well (column /strip).
//
// Items whose size does not depend on segs run once, at an argument that is not their
// segs but the reference's: the reference also runs there, chosen so that its points come
// nearest the item's, and the item's ratio is taken against it.
//
// Bytes: the heap the developed object holds after its first development (model and
// pattern), counted as malloc chunks (usable size plus the chunk header) by the operator
// new below.
//
// Run pinned to one core, e.g.
//   taskset -c 7 build-bench/bench/bench_develop --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line). With repetitions the table takes the medians. Figures are noisy on
// a shared machine and ratios within one run are the fair comparison; the reference runs
// first, so without interleaving a load that changes during the run skews every ratio.
//
// --dump=FILE writes, instead of timing, what each case's development gives: every point
// of every model and pattern list (laps and reference points too) as the hex of x, y, z
// and the flag, then the DXF file of the pattern (outlines, fold lines and the frame with
// its sizes) with arcs and with polylines. Run it with
// --benchmark_min_time=0 before and after a change to the items and compare the files:
// a change that is to keep the results must leave them byte for byte the same.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "MedianReporter.h"
#include "io/DXF.h"
#include "kernel/Constants.h"
#include "kernel/PointBlocks.h"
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
#include "items/elbows/Elbow.h"
#include "items/elbows/ElbowPipeToCone.h"
#include "items/elbows/TavlinMitre.h"
#include "items/elbows/ElbowOval.h"
#include "items/cones_branches/Branch.h"
#include "items/cones_branches/PipeToCone.h"
#include "items/bends/PipeToBend.h"
#include "items/bends/SegBendParallel.h"
#include "items/bends/SegBendParallelOval.h"
#include "items/misc/Auger.h"
#include "items/misc/Baffle.h"
#include "items/breeches/Breech.h"
#include "items/breeches/BreechReducing.h"
#include "items/breeches/BreechReducing2Prt.h"
#include "items/misc/ImportMesh.h"
#include "items/bends/SegBendTapered.h"
#include "items/elbows/ElbowReducing.h"

using namespace tessaro;

// ---- heap counting (only while g_counting is set) ----------------------------------------
namespace {
bool g_counting = false;
long long g_liveBytes = 0;
void* CountedAlloc(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    if (g_counting) g_liveBytes += static_cast<long long>(malloc_usable_size(p) + sizeof(std::size_t));
    return p;
}
void CountedFree(void* p) noexcept {
    if (p && g_counting) g_liveBytes -= static_cast<long long>(malloc_usable_size(p) + sizeof(std::size_t));
    std::free(p);
}
}  // namespace
void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

void SegsArgs(benchmark::internal::Benchmark* b) {
    for (int segs : {24, 500, 5000}) b->Arg(segs);
    b->Complexity(benchmark::oN);
}

// ---- the dump (--dump=FILE) ------------------------------------------------------------
std::FILE* g_dumpFile = nullptr;
std::string g_caseDump;  // what the current case's counted development gave

void DumpText(const char* text) { g_caseDump += text; }
void DumpList(const char* name, const PointsPtr& list) {
    char line[128];
    if (!list) {
        std::snprintf(line, sizeof line, "%s absent\n", name);
        DumpText(line);
        return;
    }
    std::snprintf(line, sizeof line, "%s %d\n", name, static_cast<int>(list->Count()));
    DumpText(line);
    for (const C3DPoint& p : *list) {
        std::uint64_t u[3];
        std::memcpy(&u[0], &p.x, 8);
        std::memcpy(&u[1], &p.y, 8);
        std::memcpy(&u[2], &p.z, 8);
        std::snprintf(line, sizeof line, "%016llx %016llx %016llx %d\n", static_cast<unsigned long long>(u[0]),
                      static_cast<unsigned long long>(u[1]), static_cast<unsigned long long>(u[2]), p.Flag);
        DumpText(line);
    }
}
void DumpSurface(const CRuleSurf& s) {
    DumpList("List1", s.List1);
    DumpList("List2", s.List2);
    DumpList("List3", s.List3);
    DumpList("LapList1", s.LapList1);
    DumpList("LapList2", s.LapList2);
    auto ref = NewPoints();
    if (s.RefPoint) ref->Add(*s.RefPoint);
    DumpList("RefPoint", ref);
}
void DumpSurfaces(const char* what, const SurfPtr& one, const SurfsPtr& list) {
    DumpText(what);
    DumpText(one ? " surface\n" : " no surface\n");
    if (one) DumpSurface(*one);
    char line[64];
    std::snprintf(line, sizeof line, "%s list %d\n", what, list ? static_cast<int>(list->Count()) : -1);
    DumpText(line);
    if (list)
        for (const CRuleSurf& s : *list) DumpSurface(s);
}
// The pattern's DXF file, with arcs fitted (polyMode 0) or as polylines (1).
void DumpDxf(const CItem& item, std::int16_t polyMode) {
    auto surfaces = std::make_shared<CRuleSurfs>();
    if (item.PatternSurface()) surfaces->Add(item.PatternSurface());
    if (item.PatternSurfaceList())
        for (const CRuleSurf& s : *item.PatternSurfaceList()) surfaces->Add(s);
    if (surfaces->Count() == 0) return;
    const auto path = std::filesystem::temp_directory_path() / ("tessaro-bench-dump-" + std::to_string(getpid()) + ".dxf");
    CDXF w;
    w.SurfaceList = surfaces;
    w.FileName = path.string();
    w.Pattern = true;
    w.PolyMode = polyMode;
    w.CutLayer = "Cut";
    w.FoldLayer = "Fold";
    w.TextLayer = "Text";
    w.DimensionLayer = "Dimension";
    w.TextSize = 5;
    w.Decimals = 3;
    w.OutlinesRequested = w.BendLinesRequested = w.FrameRequested = true;
    w.WriteDXF();
    std::ifstream in(path, std::ios::binary);
    g_caseDump += polyMode == 0 ? "DXF arcs\n" : "DXF polylines\n";
    g_caseDump.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
}
void DumpItem(const CItem& item) {
    if (!g_dumpFile) return;
    DumpSurfaces("model", item.ModelSurface(), item.ModelSurfaceList());
    DumpSurfaces("pattern", item.PatternSurface(), item.PatternSurfaceList());
    DumpDxf(item, 0);
    DumpDxf(item, 1);
}

// The points one development makes (see the head of the file). The lists counted are
// held until the tally goes, so that a list made later cannot take the address of one
// let go and pass for it.
struct Tally {
    long long points = 0;
    std::set<PointsPtr> seen;

    void Add(const PointsPtr& list) {
        if (!list || !seen.insert(list).second) return;
        for (const C3DPoint& p : *list)
            if (p.Flag != 8) ++points;
    }
    void Add(const SurfPtr& s) {
        if (!s) return;
        Add(s->List1);
        Add(s->List2);
        Add(s->List3);
    }
    void Add(const SurfsPtr& list) {
        if (list)
            for (const CRuleSurf& s : *list) {
                Add(s.List1);
                Add(s.List2);
                Add(s.List3);
            }
    }
    // Every pattern surface the item holds now.
    void Pattern(const CItem& item) {
        Add(item.PatternSurface());
        Add(item.PatternSurfaceList());
        DumpItem(item);
    }
    // Every model surface the item holds now (items without a pattern).
    void Model(const CItem& item) {
        Add(item.ModelSurface());
        Add(item.ModelSurfaceList());
        DumpItem(item);
    }
};

// The arguments of the items of fixed size (not their segs: see the head of the file):
// the reference makes 2*(2*arg+1) points there, as many as the item does.
constexpr int RECT_TO_RECT_ARG = 6;  // 26 points
constexpr int MITRE_ELBOW_ARG = 4;   // 18 points
constexpr int RECT_TEE_ARG = 4;      // 18 points (its model)
constexpr int RECT_TEE_RULINGS = 9;  // the closed outline of nine points, raised
void FixedSizeArgs(benchmark::internal::Benchmark* b) {
    for (int arg : std::set<int>{RECT_TO_RECT_ARG, MITRE_ELBOW_ARG, RECT_TEE_ARG}) b->Arg(arg);
}

long long Rulings(const benchmark::State& state) { return 2 * state.range(0) + 1; }

// What a case or a bare reference loop reports: the points and rulings one run of it
// makes, and the points processed a second.
void ReportCounts(benchmark::State& state, long long points, long long rulings) {
    state.counters["points"] = static_cast<double>(points);
    state.counters["rulings"] = static_cast<double>(rulings);
    state.SetItemsProcessed(state.iterations() * points);
    state.SetComplexityN(points);
}

// The timed loop of a case. develop(Tally*) runs one iteration's developments and, given
// a tally, adds the points of each development to it. The first development (before the
// loop, on the fresh object) is counted: the heap it leaves held, per point, is the case's
// bytes_per_point; the point blocks kept for reuse from earlier cases are let go first,
// so that they do not hide what it takes. A second development, untimed, counts the
// points. Reports points (per iteration), points processed per second and, as
// information, rulings.
template <typename F>
void DevelopLoop(benchmark::State& state, F&& develop, long long rulings) {
    ReleaseKeptPointBlocks();
    g_liveBytes = 0;
    g_counting = true;
    develop(static_cast<Tally*>(nullptr));
    g_counting = false;
    const long long bytes = g_liveBytes;
    long long points = 0;
    g_caseDump.clear();
    {
        Tally tally;
        develop(&tally);
        points = tally.points;
    }
    if (g_dumpFile) {
        for (auto _ : state) {
        }
    } else {
        for (auto _ : state) develop(static_cast<Tally*>(nullptr));
    }
    const double p = points > 0 ? static_cast<double>(points) : 1.0;
    ReportCounts(state, points, rulings);
    state.counters["bytes_per_point"] = static_cast<double>(bytes) / p;
}

// The case of one item class: develops the item in the timed loop and keeps the surfaces
// it made; its rulings are those of its segs.
template <typename Item>
void DevelopItem(benchmark::State& state, Item& item) {
    DevelopLoop(state, [&](Tally* tally) {
        item.DevelopModel();
        benchmark::DoNotOptimize(item.PatternSurface());
        benchmark::DoNotOptimize(item.PatternSurfaceList());
        if (tally) tally->Pattern(item);
    }, Rulings(state));
}

// A skewed rectangle-to-round transition: rectangle 400 x 250 at z = 0, circle of
// radius 90 offset by (60, -30) at height 300.
SurfPtr TransitionModel(std::int32_t segs) {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    const std::int32_t n = 2 * segs + 1;
    s->List1->Reserve(n);
    s->List2->Reserve(n);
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

// The bare reference: the strip triangulation of DevelopSurface on plain arrays (per
// ruling five distances, two law-of-cosines angles, three placements and the next
// direction), written into preallocated output, nothing checked.
struct RefPoint {
    double x, y, z;
};
inline double RefDistance(const RefPoint& p, const RefPoint& q) {
    const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// The plan angle of (dx, dy), 0 to 2 pi, as the program works it out.
inline double RefPlanAngle(double dx, double dy) {
    if (dx == 0) return dy == 0 ? 0 : dy > 0 ? HALF_PI : THREE_HALF_PI;
    const double a = std::atan(dy / dx);
    return dx < 0 ? a + PI : dy < 0 ? a + TWO_PI : a;
}
// The strip triangulation of the bare references: the strip between edges e1 and e2 (n
// points each, the last ruling joined to the first) laid flat from the origin into f1
// and f2, in reverse order. Per ruling five distances, two law-of-cosines angles, three
// placements and the next direction.
inline void RefStrip(const RefPoint* e1, const RefPoint* e2, std::size_t n, RefPoint* f1, RefPoint* f2) {
    RefPoint P{0, 0, 0};
    double phi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = i + 1 == n ? 0 : i + 1;
        const RefPoint &A = e1[i], &B = e2[i], &A1 = e1[j], &B1 = e2[j];
        const double g = RefDistance(A, B), a = RefDistance(A, A1), b = RefDistance(B, B1);
        const double d1 = RefDistance(A, B1), d2 = RefDistance(B, A1);
        const double t1 = std::acos((a * a + g * g - d2 * d2) / (2 * a * g));
        const double t2 = std::acos((g * g + d1 * d1 - b * b) / (2 * g * d1));
        const RefPoint bFlat{P.x + g * std::cos(phi), P.y + g * std::sin(phi), P.z};
        const RefPoint aNext{P.x + a * std::cos(phi - t1), P.y + a * std::sin(phi - t1), P.z};
        const RefPoint bNext{P.x + d1 * std::cos(phi - t2), P.y + d1 * std::sin(phi - t2), P.z};
        phi = std::atan2(bNext.y - aNext.y, bNext.x - aNext.x);
        f1[n - 1 - i] = P;
        f2[n - 1 - i] = bFlat;
        P = aNext;
    }
}
void BM_ReferenceTriangulation(benchmark::State& state) {
    const SurfPtr model = TransitionModel(static_cast<std::int32_t>(state.range(0)));
    std::vector<RefPoint> e1, e2;
    for (const C3DPoint& p : *model->List1) e1.push_back({p.x, p.y, p.z});
    for (const C3DPoint& p : *model->List2) e2.push_back({p.x, p.y, p.z});
    const std::size_t n = e1.size();
    std::vector<RefPoint> f1(n), f2(n);
    for (auto _ : state) {
        RefStrip(e1.data(), e2.data(), n, f1.data(), f2.data());
        benchmark::DoNotOptimize(f1.data());
        benchmark::DoNotOptimize(f2.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 2 * Rulings(state), Rulings(state));
}
// The segs cases' sizes, and the small sizes that the items of fixed size are set against
// (their points nearest the reference's 2*(2*segs+1)).
BENCHMARK(BM_ReferenceTriangulation)->Apply(SegsArgs)->Apply(FixedSizeArgs);

void BM_TriangulationDevelopSurface(benchmark::State& state) {
    CTriangulation tri;
    DevelopLoop(state, [&](Tally* tally) {
        if (!tri.ModelSurface) tri.ModelSurface = TransitionModel(static_cast<std::int32_t>(state.range(0)));
        tri.DevelopSurface();
        benchmark::DoNotOptimize(tri.Pattern);
        if (tally) {
            tally->Add(tri.Pattern);
            if (g_dumpFile) DumpSurfaces("pattern", tri.Pattern, nullptr);
        }
    }, Rulings(state));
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
    DevelopItem(state, c);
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
    DevelopItem(state, c);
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
    DevelopItem(state, c);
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
    DevelopItem(state, t);
}
BENCHMARK(BM_TransitionDevelopModel)->Apply(SegsArgs);
// The transition's own bare loop. Before its strip is triangulated the transition builds
// both sections point by point: the radius of an elliptic corner at each angle (a tangent
// shared by the two sections, then an arctangent and two cosines per section) and the
// point placed along the angle, and turns each tilted section (a section level with its
// centre turns through two fixed directions). That is about as much arithmetic a ruling as
// the triangulation itself, so the case is set against sections, turns and the strip
// triangulation of BM_ReferenceTriangulation together, on plain arrays.
void BM_TransitionReference(benchmark::State& state) {
    const double segs = static_cast<double>(state.range(0));
    const auto n = static_cast<std::size_t>(std::nearbyint(2.0 * segs / 4 + 1));  // points per corner arc
    const std::size_t N = 4 * n + 2;
    struct Section {
        double cx, cy, cz, halfX, a, b, rad1, rad2;
    };
    const Section top{60, -30, 300, 90, 180.0 / 2 - 90, 120.0 / 2 - 60, 90, 60};
    const Section base{0, 0, 0, 200, 400.0 / 2 - 30, 250.0 / 2 - 30, 30, 30};
    const double step = TWO_PI / (2.0 * segs);
    const double topTilt = 0.1, baseTilt = -0.05;
    const double topC[2] = {std::cos(topTilt), std::cos(PI + topTilt)};
    const double topS[2] = {std::sin(topTilt), std::sin(PI + topTilt)};
    const double baseC[2] = {std::cos(baseTilt), std::cos(PI + baseTilt)};
    const double baseS[2] = {std::sin(baseTilt), std::sin(PI + baseTilt)};
    std::vector<RefPoint> e1(N), e2(N), f1(N), f2(N);
    for (auto _ : state) {
        e1[0] = {top.cx + top.halfX, top.cy, top.cz};
        e2[0] = {base.cx + base.halfX, base.cy, base.cz};
        std::size_t k = 1;
        double start = 0;
        for (int corner = 0; corner < 4; ++corner) {
            if (corner > 0) start += HALF_PI;
            const double sx = corner == 0 || corner == 3 ? 1 : -1;
            const double sy = corner < 2 ? 1 : -1;
            double angle = start;
            for (std::size_t i = 0; i < n; ++i, ++k) {
                const double c = std::cos(angle), sn = std::sin(angle), t = std::tan(angle);
                const double rt = std::fabs(std::cos(std::atan(t * top.rad1 / top.rad2)) * top.rad1 / c);
                const double rb = std::fabs(std::cos(std::atan(t * base.rad1 / base.rad2)) * base.rad1 / c);
                e1[k] = {top.cx + sx * top.a + c * rt, top.cy + sy * top.b + sn * rt, top.cz};
                e2[k] = {base.cx + sx * base.a + c * rb, base.cy + sy * base.b + sn * rb, base.cz};
                angle += step;
            }
        }
        e1[N - 1] = e1[0];
        e2[N - 1] = e2[0];
        // The top turned about the line through its centre along x, the base about y.
        for (std::size_t i = 0; i < N; ++i) {
            const double dt = e1[i].y - top.cy, db = e2[i].x - base.cx;
            const int wt = dt < 0, wb = db < 0;
            const double rt = std::sqrt(dt * dt), rb = std::sqrt(db * db);
            e1[i].y = topC[wt] * rt + top.cy;
            e1[i].z = topS[wt] * rt + top.cz;
            e2[i].x = baseC[wb] * rb + base.cx;
            e2[i].z = baseS[wb] * rb + base.cz;
        }
        RefStrip(e1.data(), e2.data(), N, f1.data(), f2.data());
        benchmark::DoNotOptimize(f1.data());
        benchmark::DoNotOptimize(f2.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, static_cast<long long>(2 * N), static_cast<long long>(N));
}
BENCHMARK(BM_TransitionReference)->Apply(SegsArgs);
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
    DevelopLoop(state, [&](Tally* tally) {
        r.DevelopModel();
        benchmark::DoNotOptimize(r.PatternSurface());
        if (tally) tally->Pattern(r);
    }, 13);
}
BENCHMARK(BM_RectToRectDevelopModel)->Arg(RECT_TO_RECT_ARG);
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
    DevelopItem(state, p);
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
    DevelopItem(state, p);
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
    DevelopItem(state, c);
}
BENCHMARK(BM_RoundToRoundDevelopModel)->Apply(SegsArgs);
// A right-angle segmented bend of five pieces, every piece developed and stacked.
void BM_SegBendParallelDevelopModel(benchmark::State& state) {
    CSegBendParallel b;
    b.BaseRad = 150;
    b.BendRadius = 450;
    b.BendAngle = HALF_PI;
    b.BendSegments = 4;
    b.Length1 = 100;
    b.Length2 = 100;
    b.KerfSpacing = 2;
    b.Miscellaneous = 1;
    b.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, b);
}
BENCHMARK(BM_SegBendParallelDevelopModel)->Apply(SegsArgs);
// A right-angle oval segmented bend of five pieces (section 300 x 500), every piece
// developed and stacked.
void BM_SegBendParallelOvalDevelopModel(benchmark::State& state) {
    CSegBendParallelOval b;
    b.BaseRad = 150;
    b.OvalCenterDistance = 200;
    b.BendRadius = 450;
    b.BendAngle = HALF_PI;
    b.BendSegments = 4;
    b.Length1 = 100;
    b.Length2 = 100;
    b.KerfSpacing = 2;
    b.Miscellaneous = 1;
    b.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, b);
}
BENCHMARK(BM_SegBendParallelOvalDevelopModel)->Apply(SegsArgs);
// A branch into the heel of a right-angle bend: the thirteen bend pieces are modelled,
// the branch is cut on the torus and stretched out.
void BM_PipeToBendDevelopModel(benchmark::State& state) {
    CPipeToBend p;
    p.PipeRadius = 50;
    p.BendRadius = 60;
    p.BendCLRadius = 200;
    p.PipeCLHeight = 150;
    p.PipeLength = 400;
    p.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, p);
}
BENCHMARK(BM_PipeToBendDevelopModel)->Apply(SegsArgs);
// The pipe to bend's own reference. Its development builds the whole model first: the
// thirteen bend pieces, each a cylinder cut by its two mitres and turned about the bend
// axis (per ruling of each piece a sine and cosine for the circle point, and for each of
// its two edge points a square root, an arc tangent and a sine and cosine for the turn),
// then the branch cut on the torus, and counts only the branch pattern's two points a
// ruling: some fifty-odd transcendental calls for every two points counted, against the
// strip triangulation's seven or so. This loop does that arithmetic on plain arrays.
void BM_PipeToBendReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const double pipeRad = 50, tubeRad = 60, clRad = 200, clHeight = 150, pipeLength = 400;
    const int joints = 12;
    const std::size_t n = 2 * static_cast<std::size_t>(segs) + 1;
    const double step = TWO_PI / (2.0 * segs);
    const double joint = HALF_PI / joints, h = joint / 2, tanH = std::tan(h), s = clRad * tanH;
    std::vector<RefPoint> model(2 * (joints + 1) * n), branch(2 * n), pattern(2 * n);
    for (auto _ : state) {
        RefPoint* out = model.data();
        for (int k = 0; k <= joints; ++k) {
            // End piece 1 flat below, end piece 2 flat above, the full pieces mitred at both ends.
            const double top = k == joints ? 0 : tanH, topAt = k == joints ? 0 : s;
            const double bottom = k == 0 ? 0 : -tanH, bottomAt = k == 0 ? 0 : -s;
            const double turn = k * joint;
            double a = k * PI;
            for (std::size_t i = 0; i < n; ++i, a += step) {
                const double c = std::cos(a), sn = std::sin(a);
                const double x = c * tubeRad, y = sn * tubeRad;
                for (const double z : {(c * top) * tubeRad + topAt, (c * bottom) * tubeRad + bottomAt}) {
                    const double du = x + clRad;
                    const double r = std::sqrt(du * du + z * z);
                    const double phi = std::atan(z / du) + (z < 0 ? TWO_PI : 0);
                    *out++ = {std::cos(phi + turn) * r - clRad, y, std::sin(phi + turn) * r};
                }
            }
        }
        double t = -HALF_PI;
        for (std::size_t i = 0; i < n; ++i, t += step) {
            const RefPoint A{pipeLength - clRad, pipeRad * std::cos(t), clHeight + pipeRad * std::sin(t)};
            const double rho = clRad + tubeRad * std::cos(std::asin(A.y / tubeRad));
            const RefPoint B{rho - A.z > 0 ? std::sqrt(rho * rho - A.z * A.z) - clRad : -clRad, A.y, A.z};
            branch[2 * i] = A;
            branch[2 * i + 1] = B;
            pattern[2 * i] = {i * step * pipeRad, 0, 0};
            pattern[2 * i + 1] = {i * step * pipeRad, RefDistance(A, B), 0};
        }
        benchmark::DoNotOptimize(model.data());
        benchmark::DoNotOptimize(branch.data());
        benchmark::DoNotOptimize(pattern.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 2 * Rulings(state), Rulings(state));
}
BENCHMARK(BM_PipeToBendReference)->Apply(SegsArgs);

// An oblique frustum: base radius 300, apex (250, -80, 900), cut at 500, the seam at
// 0.4, developed about the apex with all three laps. The laps push every point out along
// its ruling, arithmetic beyond a strip's: its ratio is taken against its own loop below.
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
    DevelopItem(state, c);
}
BENCHMARK(BM_OffsetConeDevelopModel)->Apply(SegsArgs);

// The offset cone's construction bare, for the same cone: per ruling the two edge points
// from one sine and cosine; each edge developed about the apex (its distance from the
// apex, the angle between neighbouring generators by the law of cosines through the
// program's arc cosine, the point placed); then both edge laps, every developed point
// pushed out along its ruling (its plan angle from the other edge's point, the point
// placed). Per ruling that is five sines and cosines and four arc tangents, where the
// strip triangulation has three and three.
void BM_OffsetConeReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(2 * segs + 1);
    const RefPoint apex{250, -80, 900};
    const double baseRad = 300, t = 500.0 / apex.z, radius = (1 - t) * baseRad, lap = 10;
    const RefPoint centre{apex.x * t, apex.y * t, apex.z * t};
    const double step = TWO_PI / (2 * segs);
    std::vector<RefPoint> top(n), base(n), f1(n), f2(n), lap1(n), lap2(n);
    auto develop = [&](const std::vector<RefPoint>& edge, std::vector<RefPoint>& flat) {
        const double c = PI * RefDistance(edge[0], edge[segs]) / (2.0 * segs);
        double previous = RefDistance(apex, edge[0]), phi = 0;
        flat[0] = {previous, 0, 0};
        for (std::size_t i = 1; i < n; ++i) {
            const double length = RefDistance(apex, edge[i]);
            const double x = (previous * previous + length * length - c * c) / (2 * previous * length);
            phi += std::atan(-x / std::sqrt(-x * x + 1)) + HALF_PI;
            flat[i] = {std::cos(phi) * length, std::sin(phi) * length, 0};
            previous = length;
        }
    };
    auto pushOut = [&](std::vector<RefPoint>& edge, const std::vector<RefPoint>& other, std::vector<RefPoint>& kept) {
        for (std::size_t i = 0; i < n; ++i) {
            kept[i] = edge[i];
            const double theta = RefPlanAngle(edge[i].x - other[i].x, edge[i].y - other[i].y);
            edge[i].x += std::cos(theta) * lap;
            edge[i].y += std::sin(theta) * lap;
        }
    };
    for (auto _ : state) {
        double angle = 0.4;
        for (std::size_t i = 0; i < n; ++i) {
            const double c = std::cos(angle), sn = std::sin(angle);
            top[i] = {centre.x + c * radius, centre.y + sn * radius, centre.z};
            base[i] = {c * baseRad, sn * baseRad, 0};
            angle += step;
        }
        develop(top, f1);
        develop(base, f2);
        pushOut(f1, f2, lap1);
        pushOut(f2, f1, lap2);
        benchmark::DoNotOptimize(f1.data());
        benchmark::DoNotOptimize(f2.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 2 * Rulings(state), Rulings(state));
}
BENCHMARK(BM_OffsetConeReference)->Apply(SegsArgs);

// A two-piece elbow of diameter 300 turned through 70 degrees, seam at 0.3, kerf 2, with a
// seam lap: both legs built and developed per iteration.
void BM_ElbowDevelopModel(benchmark::State& state) {
    CElbow e;
    e.BaseRad = 150;
    e.Length1 = 400;
    e.Length2 = 350;
    e.BendAngle = -(PI - 70 * PI / 180);
    e.KerfSpacing = 2;
    e.JoinAngle = 0.3;
    e.JoinType = 1;
    e.LapSize1 = 12;
    e.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, e);
}
BENCHMARK(BM_ElbowDevelopModel)->Apply(SegsArgs);

// A cone-to-pipe elbow, cone base 400, pipe 240, legs 300 and 350 at 110 degrees, with a
// seam lap: both pieces built and placed, the cone developed per iteration.
void BM_ElbowPipeToConeDevelopModel(benchmark::State& state) {
    CElbowPipeToCone e;
    e.Category = "Cone to Pipe Elbow";
    e.ConeRad = 200;
    e.PipeRad = 120;
    e.Length1 = 300;
    e.Length2 = 350;
    e.PipeAngle = 110 * PI / 180;
    e.Miscellaneous = 1;
    e.JoinType = 1;
    e.LapSize1 = 12;
    e.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, e);
}
BENCHMARK(BM_ElbowPipeToConeDevelopModel)->Apply(SegsArgs);

// A Tavlin mitre of radius 60 over legs of 300 and 200 rising 180, middle piece 250: three
// pieces built, placed and developed per iteration.
void BM_TavlinMitreDevelopModel(benchmark::State& state) {
    CTavlinMitre t;
    t.BaseRad = 60;
    t.Length1 = 300;
    t.Length2 = 200;
    t.Offset = 180;
    t.OffsetLength = 250;
    t.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, t);
}
BENCHMARK(BM_TavlinMitreDevelopModel)->Apply(SegsArgs);

// The Tavlin mitre's own bare loop. Its construction does about twice the arithmetic a
// point of a strip triangulation: every kept generator of each of the three quarters
// has both its edge points turned twice in polar form (a distance, a plan angle and a
// sine and cosine each turn) to place the quarter, and is unrolled by a further polar
// turn and two plan angles; leg 2's strip is turned half a turn point by point. Here that
// arithmetic on plain arrays: the generators of the two sections (leg 1 and the middle
// piece share one), the three pieces' edge heights, the two turns of each model point,
// the unrolling of each section, and leg 2's half turn.
struct RefTurn {
    double cu, cv, angle;
    // The polar turn of (u, v) about (cu, cv).
    void operator()(double& u, double& v) const {
        const double du = u - cu, dv = v - cv;
        const double r = std::sqrt(du * du + dv * dv);
        const double a = std::atan2(dv, du) + angle;
        u = cu + std::cos(a) * r;
        v = cv + std::sin(a) * r;
    }
};
void BM_TavlinMitreReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::int32_t n = segs % 2 == 0 ? segs : segs + 1;
    const std::size_t q = static_cast<std::size_t>(n / 2 + 1);  // generators of a quarter
    const double R = 60, L1 = 300, L2 = 200, O = 180, M = 250;
    const double a1 = std::atan(O / L1), b1 = std::atan(L1 / O), a2 = std::atan(O / L2), b2 = std::atan(L2 / O);
    const double step = TWO_PI / (2.0 * n), girth = TWO_PI * R;
    // Per piece: the tangents and heights of its two planes, its turn about z and the
    // centre of its turns.
    struct Piece {
        double tan1, h1, tan2, h2, turn, cx, cy;
        bool legTwo;
    };
    const Piece pieces[3] = {
        {std::tan(-a1 / 2), R * std::tan(b1) + R * std::tan(a1 / 2) + std::hypot(O, L1), std::tan(b1), 0, b1, 0, 0, false},
        {std::tan(a2 / 2), R * std::tan(b2) + R * std::tan(a2 / 2) + std::hypot(O, L2), std::tan(-b2), 0, -b2, 900, -180,
         true},
        {std::tan(-a2 / 2), R * std::tan(a2 / 2) + R * std::tan(a1 / 2) + M, std::tan(a1 / 2), 0, HALF_PI, 900, -180,
         false}};
    std::vector<RefPoint> model(6 * q), flat(6 * q);
    for (auto _ : state) {
        const double seams[2] = {std::atan2(std::sin(THREE_HALF_PI) * R, std::cos(THREE_HALF_PI) * R),
                                 std::atan2(std::sin(PI) * R, std::cos(PI) * R)};
        for (std::size_t k = 0; k < q; ++k) {
            for (int s = 0; s < 2; ++s) {
                // The generator of section s (leg 1 and the middle piece, or leg 2).
                const double az = (s == 0 ? THREE_HALF_PI : PI) + static_cast<double>(k) * step;
                const double c = std::cos(az), sn = std::sin(az);
                const double x = c * R, y = sn * R;
                // Unrolled: turned by the seam and its plan angle.
                double u = x, v = y;
                RefTurn{0, 0, -seams[s]}(u, v);
                const double g = std::atan2(v, u);
                const double fx = (g < 0 ? g + TWO_PI : g) / TWO_PI * girth;
                for (int p = 0; p < 3; ++p) {
                    if ((p == 1) != (s == 1)) continue;
                    const Piece& piece = pieces[p];
                    const double z1 = c * piece.tan1 * R + piece.h1, z2 = c * piece.tan2 * R + piece.h2;
                    for (int e = 0; e < 2; ++e) {
                        RefPoint m{x, y, e == 0 ? z1 : z2};
                        RefTurn{piece.cy, 0, HALF_PI}(m.y, m.z);
                        RefTurn{piece.cx, piece.cy, piece.turn}(m.x, m.y);
                        model[(2 * p + e) * q + k] = m;
                        RefPoint f{fx, e == 0 ? z1 : z2, 0};
                        if (piece.legTwo) RefTurn{600, 900, PI}(f.x, f.y);
                        flat[(2 * p + e) * q + k] = f;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(model.data());
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, static_cast<long long>(6 * q), Rulings(state));
}
BENCHMARK(BM_TavlinMitreReference)->Apply(SegsArgs);

// The arithmetic of a right cone's generator on plain arrays, for the cone elbows' own
// loops: per azimuth its sine and cosine and the generator's inclination, per cutting
// plane the distance along the generator (a sine each); developed, the distances from the
// apex, the plan angle of the base point and the sine and cosine of its place in the
// sector.
struct RefCone {
    double R, H, sinCone, cosCone, slant;
    explicit RefCone(double radius, double coneAngle)
        : R(radius), H(radius / std::tan(coneAngle)), sinCone(std::sin(coneAngle)), cosCone(std::cos(coneAngle)),
          slant(std::sqrt(radius * radius + H * H)) {}
    // The generator at azimuth a cut by the planes z = h - x*tan(phi) (heights h1, h2,
    // the planes' phi + pi/2 as gamma1, gamma2), and the two points developed.
    void Generator(double a, double h1, double gamma1, double h2, double gamma2, RefPoint& m1, RefPoint& m2,
                   RefPoint& f1, RefPoint& f2) const {
        const double c = std::cos(a), s = std::sin(a);
        const double beta = std::atan(c * R / H), cosBeta = std::cos(beta);
        auto cut = [&](double h, double gamma) {
            const double t = (H - h) * std::sin(gamma) / std::sin(PI - (gamma + beta));
            const double d = cosBeta * t / cosCone;
            return RefPoint{c * sinCone * d, s * sinCone * d, H - cosCone * d};
        };
        m1 = cut(h1, gamma1);
        m2 = cut(h2, gamma2);
        const RefPoint apex{0, 0, H};
        const double g = std::atan2(s * R, c * R);
        const double theta = (g < 0 ? g + TWO_PI : g) / TWO_PI * (TWO_PI * R) / slant;
        const double ct = std::cos(theta), st = std::sin(theta);
        const double d1 = RefDistance(apex, m1), d2 = RefDistance(apex, m2);
        f1 = {d1 * ct, d1 * st, 0};
        f2 = {d2 * ct, d2 * st, 0};
    }
};

// The reducing elbow's own bare loop. Its construction does about twice the arithmetic a
// point of a strip triangulation: each generator of both cones is cut by two planes
// (an inclination and a sine for each cut), each developed point is placed by the sine
// and cosine of its angle in the sector, and the second cone is turned in polar form
// twice, as a model piece and as a pattern. Here that arithmetic on plain arrays.
void BM_ElbowReducingReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(2 * segs + 1);
    const double b = HALF_PI + HALF_PI / 2, a = std::atan(50.0 / 300);
    const RefCone cone(100, a);
    const double step = TWO_PI / (2.0 * segs);
    std::vector<RefPoint> model(4 * n), flat(4 * n);
    for (auto _ : state) {
        for (int piece = 0; piece < 2; ++piece) {
            double az = piece == 0 ? 0 : PI;
            for (std::size_t k = 0; k < n; ++k) {
                RefPoint& m1 = model[2 * piece * n + k];
                RefPoint& m2 = model[(2 * piece + 1) * n + k];
                RefPoint& f1 = flat[2 * piece * n + k];
                RefPoint& f2 = flat[(2 * piece + 1) * n + k];
                if (piece == 0) {
                    cone.Generator(az, 221.6, -b + HALF_PI, 0, HALF_PI, m1, m2, f1, f2);
                } else {
                    cone.Generator(az, 300, HALF_PI, 221.6, b + HALF_PI, m1, m2, f1, f2);
                    for (RefPoint* m : {&m1, &m2}) RefTurn{0, 0, 2 * b}(m->x, m->z);
                    for (RefPoint* f : {&f1, &f2}) {
                        RefTurn{0, 0, -0.5}(f->x, f->y);
                        f->x += 1.5;
                        f->y -= 0.7;
                    }
                }
                az += step;
            }
        }
        benchmark::DoNotOptimize(model.data());
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, static_cast<long long>(4 * n), Rulings(state));
}
BENCHMARK(BM_ElbowReducingReference)->Apply(SegsArgs);

// The cone-to-pipe elbow's own bare loop. For each developed point of the cone its
// construction also builds the cone's generator (cut by two planes) and the pipe's, and
// turns both pipe points in polar form into place: about twice the arithmetic a point of
// a strip triangulation. Here that arithmetic on plain arrays.
void BM_ElbowPipeToConeReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(2 * segs + 1);
    const RefCone cone(200, 0.25);
    const double r = 120, tanPipe = std::tan(0.8), P = 110 * PI / 180;
    const double step = TWO_PI / (2.0 * segs);
    std::vector<RefPoint> model(4 * n), flat(2 * n);
    for (auto _ : state) {
        double az = PI;
        for (std::size_t k = 0; k < n; ++k) {
            cone.Generator(az, 300, -0.77 + HALF_PI, 0, HALF_PI, model[k], model[n + k], flat[k], flat[n + k]);
            const double c = std::cos(az), s = std::sin(az);
            RefPoint p1{c * r, s * r, 650}, p2{c * r, s * r, c * tanPipe * r + 165};
            for (RefPoint* p : {&p1, &p2}) RefTurn{0, 300, PI - P}(p->x, p->z);
            model[2 * n + k] = p1;
            model[3 * n + k] = p2;
            az += step;
        }
        benchmark::DoNotOptimize(model.data());
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, static_cast<long long>(2 * n), Rulings(state));
}
BENCHMARK(BM_ElbowPipeToConeReference)->Apply(SegsArgs);

// An oval elbow of section 200 by 500 turned to 110 degrees between the legs, kerf 2, with
// laps along the seam and the edges: both legs built, the second turned into place and
// set upright again, and developed per iteration.
void BM_ElbowOvalDevelopModel(benchmark::State& state) {
    CElbowOval e;
    e.BaseRad = 100;
    e.OvalCenterDistance = 300;
    e.Length1 = 450;
    e.Length2 = 380;
    e.BendAngle = 110 * PI / 180;
    e.KerfSpacing = 2;
    e.JoinType = 1;
    e.LapSize0 = 8;
    e.LapSize1 = 12;
    e.LapSize2 = 8;
    e.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, e);
}
BENCHMARK(BM_ElbowOvalDevelopModel)->Apply(SegsArgs);
// A tapered bend from 200 to 120 on a bend radius of 300 through 90 degrees in five
// pieces, kerf 2, with a seam lap: the five slices of the cone modelled, then cut again,
// developed and moved per iteration.
void BM_SegBendTaperedDevelopModel(benchmark::State& state) {
    CSegBendTapered b;
    b.BigRad = 100;
    b.SmallRad = 60;
    b.BendRadius = 300;
    b.BendAngle = HALF_PI;
    b.BendSegments = 5;
    b.KerfSpacing = 2;
    b.JoinType = 1;
    b.LapSize1 = 12;
    b.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, b);
}
BENCHMARK(BM_SegBendTaperedDevelopModel)->Apply(SegsArgs);
// The tapered bend's own reference. Its development builds the model first (every piece
// cut on the cone at its own seam, turned into place and moved onto the piece before it),
// then cuts the pieces again as slices of the cone and develops them about the apex, and
// counts only the patterns' points: for every two points counted, a cut on the cone (an
// arc tangent for the generator, a sine per plane) and two turns (an arc tangent, a sine
// and a cosine each) for the model, a cut again and two distances to the apex for the
// pattern, where the strip triangulation has two arc cosines, three placements and an arc
// tangent. This loop does that arithmetic on plain arrays; the terms of a generator that
// every pattern slice shares (its azimuth on the cone and its angle in the developed
// sector) are worked out once.
void BM_SegBendTaperedReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const double bigRad = 100, smallRad = 60, bendRadius = 300, kerf = 2;
    const int N = 5;
    const std::size_t n = 2 * static_cast<std::size_t>(segs) + 1;
    const double step = TWO_PI / (2.0 * segs);
    const double h = HALF_PI / (N - 1) / 2, s = bendRadius * std::tan(h), Lc = std::tan(h) * bendRadius * 2 * (N - 1);
    const double cone = std::atan((bigRad - smallRad) / Lc), H = std::tan(HALF_PI - cone) * bigRad;
    const double sinCone = std::sin(cone), cosCone = std::cos(cone);
    const double slant = std::sqrt(bigRad * bigRad + H * H), girth = bigRad * TWO_PI;
    std::vector<double> Z(N + 1);
    for (int i = 1; i <= N; ++i) {
        const double X = (2 * i - 1) * s, r = bigRad - std::tan(cone) * X;
        Z[i] = X + std::sin(cone) * (std::cos(cone) * r / std::cos(h)) / std::sin(h + HALF_PI);
    }
    struct Generator {
        double c, sn, beta, cosBeta, cosTheta, sinTheta;
    };
    std::vector<Generator> shared(n);
    std::vector<RefPoint> model(2 * N * n), pattern(2 * N * n);
    // The point of the generator on the plane z = height - x*tan(tilt).
    auto cut = [&](double c, double sn, double beta, double cosBeta, double tilt, double height) {
        const double gamma = tilt + HALF_PI;
        const double t = (H - height) * std::sin(gamma) / std::sin(PI - (gamma + beta));
        const double d = cosBeta * t / cosCone, rho = sinCone * d;
        return RefPoint{c * rho, sn * rho, H - cosCone * d};
    };
    for (auto _ : state) {
        double seam = 0;
        RefPoint join{0, 0, 0};
        for (int i = 1; i <= N; ++i, seam += PI) {
            RefPoint* top = &model[2 * (i - 1) * n];
            RefPoint* bottom = top + n;
            const double turn = 2 * h * (i - 1);
            double a = seam;
            for (std::size_t k = 0; k < n; ++k, a += step) {
                const double c = std::cos(a), sn = std::sin(a);
                const double beta = std::atan(c * bigRad / H), cosBeta = std::cos(beta);
                const RefPoint p1 = i == N ? cut(c, sn, beta, cosBeta, 0, Lc) : cut(c, sn, beta, cosBeta, -h, Z[i]);
                const RefPoint p2 = cut(c, sn, beta, cosBeta, i == 1 ? 0 : h, i == 1 ? 0 : Z[i - 1]);
                for (auto [p, q] : {std::pair{p1, top + k}, std::pair{p2, bottom + k}}) {
                    const double r = std::sqrt(p.x * p.x + p.z * p.z), phi = RefPlanAngle(p.x, p.z) + turn;
                    *q = {std::cos(phi) * r, p.y, std::sin(phi) * r};
                }
            }
            if (i > 1) {
                const RefPoint by{join.x - bottom[0].x, join.y - bottom[0].y, join.z - bottom[0].z};
                for (RefPoint* q = top; q != bottom + n; ++q) *q = {q->x + by.x, q->y + by.y, q->z + by.z};
            }
            join = top[segs];
        }
        double a = 0, previous = 0;
        for (std::size_t k = 0; k < n; ++k, a += step) {
            Generator& g = shared[k];
            g.c = std::cos(a);
            g.sn = std::sin(a);
            g.beta = std::atan(g.c * bigRad / H);
            g.cosBeta = std::cos(g.beta);
            double angle = RefPlanAngle(g.c * bigRad, g.sn * bigRad);
            if (angle < previous) angle += TWO_PI;
            previous = angle;
            const double theta = angle / TWO_PI * girth / slant;
            g.cosTheta = std::cos(theta);
            g.sinTheta = std::sin(theta);
        }
        RefPoint offset{0, 0, 0};
        for (int i = 1; i <= N; ++i) {
            RefPoint* top = &pattern[2 * (i - 1) * n];
            RefPoint* bottom = top + n;
            const double tilt = i % 2 == 1 ? h : -h;
            for (std::size_t k = 0; k < n; ++k) {
                const Generator& g = shared[k];
                const RefPoint p1 =
                    i == N ? cut(g.c, g.sn, g.beta, g.cosBeta, 0, Lc) : cut(g.c, g.sn, g.beta, g.cosBeta, tilt, Z[i]);
                const RefPoint p2 =
                    cut(g.c, g.sn, g.beta, g.cosBeta, i == 1 ? 0 : -tilt, i == 1 ? 0 : Z[i - 1]);
                const RefPoint apex{0, 0, H};
                const double d1 = RefDistance(apex, p1), d2 = RefDistance(apex, p2);
                top[k] = {d1 * g.cosTheta, d1 * g.sinTheta, 0};
                bottom[k] = {d2 * g.cosTheta, d2 * g.sinTheta, 0};
            }
            const RefPoint &m1 = top[n / 2], &m2 = bottom[n / 2];
            const double outwards = RefPlanAngle(m2.x - m1.x, m2.y - m1.y);
            offset = {offset.x - kerf * std::cos(outwards), offset.y - kerf * std::sin(outwards), 0};
            for (RefPoint* q = top; q != bottom + n; ++q) *q = {q->x + offset.x, q->y + offset.y, q->z};
        }
        benchmark::DoNotOptimize(model.data());
        benchmark::DoNotOptimize(pattern.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 2 * N * Rulings(state), Rulings(state));
}
BENCHMARK(BM_SegBendTaperedReference)->Apply(SegsArgs);

// A reducing elbow from 200 to 100 at a right angle, legs of 200 and 100, kerf 2: both
// pieces of the cone built, developed and nested per iteration.
void BM_ElbowReducingDevelopModel(benchmark::State& state) {
    CElbowReducing e;
    e.BigRad = 100;
    e.SmallRad = 50;
    e.Length1 = 200;
    e.Length2 = 100;
    e.BendAngle = -HALF_PI;
    e.KerfSpacing = 2;
    e.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, e);
}
BENCHMARK(BM_ElbowReducingDevelopModel)->Apply(SegsArgs);

// A branch at 60 degrees, set off beside the trunk axis: the trunk with its hole, then
// the branch (two developments per iteration).
void BM_BranchDevelopModel(benchmark::State& state) {
    CBranch b;
    b.segs = static_cast<std::int32_t>(state.range(0));
    b.BranchRadiusPipeA = b.TrunkRadiusPipeA = 75;
    b.BranchRadiusPipeB = b.TrunkRadiusPipeB = 200;
    b.Offset = 60;
    b.AxialAngle = PI / 3;
    b.LengthPipeA = 500;
    b.LengthToIP = 700;
    b.LengthPipeB = 1500;
    DevelopLoop(state, [&](Tally* tally) {
        for (std::int16_t piece = 1; piece <= 2; ++piece) {
            b.Miscellaneous = piece;
            b.DevelopModel();
            benchmark::DoNotOptimize(b.PatternSurfaceList());
            if (tally) tally->Pattern(b);
        }
    }, Rulings(state));
}
BENCHMARK(BM_BranchDevelopModel)->Apply(SegsArgs);
// A horizontal pipe of radius 100 off the axis by 60 into a cone of base radius 500 and
// apex height 1000 cut at 600: model with the marched intersection, then the cone piece
// with its hole (the march dominates) and the pipe piece. Each iteration develops a new
// item: the item keeps the curve of its last march for a model built again for the same
// pipe and cone, and one kept from the iteration before would leave the march untimed.
constexpr double kPtcBaseRad = 500, kPtcCPHeight1 = 600, kPtcPipeRad = 100, kPtcPipeLength = 800;
constexpr double kPtcCenterDistance = 300, kPtcOffset = 60;
void BM_PipeToConeDevelopModel(benchmark::State& state) {
    std::unique_ptr<CPipeToCone> p;
    DevelopLoop(state, [&](Tally* tally) {
        p = std::make_unique<CPipeToCone>();
        p->BaseRad = kPtcBaseRad;
        p->ConeAngle = std::atan(0.5);
        p->CPHeight1 = kPtcCPHeight1;
        p->PipeRad = kPtcPipeRad;
        p->PipeLength = kPtcPipeLength;
        p->CenterDistance = kPtcCenterDistance;
        p->Offset = kPtcOffset;
        p->segs = static_cast<std::int32_t>(state.range(0));
        for (std::int16_t piece = 1; piece <= 2; ++piece) {
            p->Miscellaneous = piece;
            p->DevelopModel();
            benchmark::DoNotOptimize(p->PatternSurfaceList());
            if (tally) tally->Pattern(*p);
        }
    }, Rulings(state));
}
BENCHMARK(BM_PipeToConeDevelopModel)->Apply(SegsArgs);

// The pipe-to-cone construction bare, for the same item: per generator the cone's two
// circle points, the pipe's two ends turned into place (in polar form, the defined turn)
// and moved, the march along the generator to the cone (the same step rule: a step of a
// hundredth of the cut height, halved down to 1e-5, at most 1000 advances, a step back
// when above the cone or outside the base radius); then the cone piece (the base points
// turned to the seam in polar form, their plan angles developed onto the two radii) with
// the hole (each curve point turned, its distance from the apex and its plan angle
// developed), and the pipe piece (each generator's length). One model serves both pieces.
// Plain arrays, nothing checked, nothing allocated in the loop.
void BM_PipeToConeReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(2 * segs + 1);
    const double R = kPtcBaseRad, CP = kPtcCPHeight1, PR = kPtcPipeRad, PL = kPtcPipeLength;
    const double CD = kPtcCenterDistance, OFF = kPtcOffset;
    const double H = R * std::tan(HALF_PI - std::atan(0.5));
    const double division = TWO_PI / (2 * segs);
    const double turn = -HALF_PI;  // the pipe's turn about y
    std::vector<RefPoint> cut(n), base(n), freeEnd(n), curve(n), hole(n);
    std::vector<RefPoint> cone1(n), cone2(n), cone3(n), pipe1(n), pipe2(n);
    for (auto _ : state) {
        const double rCut = R * (1 - CP / H);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) * division;
            // The cone's circles, seam at plan angle pi.
            const double cc = std::cos(t + PI), cs = std::sin(t + PI);
            cut[i] = {rCut * cc, rCut * cs, CP};
            base[i] = {R * cc, R * cs, 0};
            // The pipe's circle; both ends turned about y and moved into place.
            const double px = PR * std::cos(t), py = PR * std::sin(t);
            RefPoint ends[2];
            for (int e = 0; e < 2; ++e) {
                const double z = e == 0 ? 0 : PL;
                const double r = std::sqrt(px * px + z * z);
                const double a = RefPlanAngle(px, z) + turn;
                ends[e] = {std::cos(a) * r, py + OFF, std::sin(a) * r + CD};
            }
            const RefPoint A = ends[0], B = ends[1];
            freeEnd[i] = B;
            // The march from A towards B.
            const double dx = B.x - A.x, dy = B.y - A.y, dz = B.z - A.z;
            const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
            double step = CP * 0.01;
            double x = A.x, y = A.y, z = A.z;
            double h = std::fabs(R - std::sqrt(x * x + y * y)) * H / R;
            double s = 0, qx = x, qy = y, qz = z, qs = 0, qh = h;
            int advances = 0;
            while (step > 0.00001) {
                while (z + step < h && advances < 1000) {
                    qx = x, qy = y, qz = z, qs = s, qh = h;
                    s += step;
                    const double k = s / length;
                    x = A.x + k * dx, y = A.y + k * dy, z = A.z + k * dz;
                    h = std::fabs(R - std::sqrt(x * x + y * y)) * H / R;
                    ++advances;
                }
                step *= 0.5;
                if (z + step > h || std::sqrt(x * x + y * y + z * z) > R) x = qx, y = qy, z = qz, s = qs, h = qh;
            }
            curve[i] = {x, y, z};
            hole[n - 1 - i] = curve[i];
        }
        // The cone piece: a sector about the apex.
        const double girth = R * TWO_PI, slant = std::sqrt(R * R + H * H);
        const double seamTurn = RefPlanAngle(base[0].x, base[0].y);
        const RefPoint apex{0, 0, H};
        const double d1 = RefDistance(apex, cut[0]);
        const double d2 = slant;
        double previous = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const RefPoint& b = base[i];
            const double r = std::sqrt(b.x * b.x + b.y * b.y);
            const double t = RefPlanAngle(b.x, b.y) + seamTurn;
            double a = i == 0 ? 0 : RefPlanAngle(std::cos(t) * r, std::sin(t) * r);
            if (a < previous) a += TWO_PI;
            previous = a;
            const double theta = a / TWO_PI * girth / slant;
            const double c = std::cos(theta), sn = std::sin(theta);
            cone1[i] = {d1 * c, d1 * sn, 0};
            cone2[i] = {d2 * c, d2 * sn, 0};
        }
        for (std::size_t i = 0; i < n; ++i) {
            const RefPoint& q = hole[i];
            const double r = std::sqrt(q.x * q.x + q.y * q.y);
            const double t = RefPlanAngle(q.x, q.y) + seamTurn;
            const double x = std::cos(t) * r, y = std::sin(t) * r;
            const double d = RefDistance(apex, {x, y, q.z});
            const double theta = RefPlanAngle(x, y) / TWO_PI * girth / slant;
            cone3[n - 1 - i] = {d * std::cos(theta), d * std::sin(theta), 0};
        }
        // The pipe piece: the generators' lengths stretched out.
        const double w = PR * TWO_PI / (2 * segs);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) * w;
            pipe1[i] = {x, RefDistance(freeEnd[i], curve[i]), 0};
            pipe2[i] = {x, 0, 0};
        }
        for (auto* v : {&cone1, &cone2, &cone3, &pipe1, &pipe2}) benchmark::DoNotOptimize(v->data());
        benchmark::ClobberMemory();
    }
    // The points of the case: the cone piece's two edges and hole, the pipe piece's two edges.
    ReportCounts(state, 5 * Rulings(state), Rulings(state));
}
BENCHMARK(BM_PipeToConeReference)->Apply(SegsArgs);
// A tapered auger flight, diameters 400/200 to 300/100, pitch 250 over 625: two whole
// turns and a half turn, each triangulated.
void BM_AugerDevelopModel(benchmark::State& state) {
    CAuger a;
    a.Dtype = 1;
    a.OutsideDia1 = 400;
    a.InsideDia1 = 200;
    a.OutsideDia2 = 300;
    a.InsideDia2 = 100;
    a.Pitch = 250;
    a.Length = 625;
    a.Thickness = 3;
    a.segs = static_cast<std::int32_t>(state.range(0));
    DevelopItem(state, a);
}
BENCHMARK(BM_AugerDevelopModel)->Apply(SegsArgs);
// A 300 x 200 plate at 60 degrees with the hole of a pipe of diameter 100: the model's
// cut curve and the pattern's ellipse. Each iteration develops a new item: the item keeps
// the cosines and sines of its curves' angles for the next curve of as many steps, and
// a table kept from the iteration before would leave them untimed.
void BM_BaffleDevelopModel(benchmark::State& state) {
    std::unique_ptr<CBaffle> b;
    DevelopLoop(state, [&](Tally* tally) {
        b = std::make_unique<CBaffle>();
        b->BaseRad = 50;
        b->CPAngle1 = -60 * (PI / 180);
        b->LengthX = 300;
        b->LengthY = 200;
        b->CenterDistanceX = 150;
        b->CenterDistanceY = 100;
        b->segs = static_cast<std::int32_t>(state.range(0));
        b->ConstructModel();
        b->DevelopModel();
        benchmark::DoNotOptimize(b->PatternSurface());
        if (tally) tally->Pattern(*b);
    }, Rulings(state));
}
BENCHMARK(BM_BaffleDevelopModel)->Apply(SegsArgs);

// A breech of five pipes laid out side by side (five developments per iteration).
void BM_BreechDevelopModel(benchmark::State& state) {
    CBreech b;
    b.segs = static_cast<std::int32_t>(state.range(0));
    b.Dtype = 2;
    b.BaseRad = 50;
    b.PipeLength1 = 200;
    b.PipeAngle1 = b.PipeAngle2 = b.PipeAngle3 = PI / 2;
    b.PipeAngle4 = PI / 6;
    b.Miscellaneous = 1;
    b.KerfSpacing = 10;
    DevelopItem(state, b);
}
BENCHMARK(BM_BreechDevelopModel)->Apply(SegsArgs);

// The unequal reducing breech of its case and its reference loop.
void SetUpBreechReducing(CBreechReducing& b, const benchmark::State& state) {
    b.segs = static_cast<std::int32_t>(state.range(0));
    b.PipeRad = 100;
    b.ConeRadA = 60;
    b.ConeRadB = 40;
    b.ConeLengthA = 350;
    b.ConeLengthB = 280;
    b.CLAngleA = PI / 9;
    b.CLAngleB = PI / 4;
    b.PipeLength = 250;
}
// An unequal reducing breech: the model of three pieces and the pattern of each in turn.
// Each iteration develops a new item: the item keeps its last construction for a model
// asked for again with the same dimensions, and one kept from the iteration before would
// leave the construction untimed (the second and third pieces do take the first's).
void BM_BreechReducingDevelopModel(benchmark::State& state) {
    std::unique_ptr<CBreechReducing> b;
    DevelopLoop(state, [&](Tally* tally) {
        b = std::make_unique<CBreechReducing>();
        SetUpBreechReducing(*b, state);
        for (std::int16_t piece = 1; piece <= 3; ++piece) {
            b->Miscellaneous = piece;
            b->DevelopModel();
            benchmark::DoNotOptimize(b->PatternSurfaceList());
            if (tally) tally->Pattern(*b);
        }
    }, Rulings(state));
}
BENCHMARK(BM_BreechReducingDevelopModel)->Apply(SegsArgs);

// The reducing breech's bare loop. Its construction does more arithmetic a point than the
// strip triangulation: every point of both cones is turned into place in polar form (its
// distance and plan angle from the centre, then the point again at the turned angle),
// cone B's twice, each cone edge point is a generator cut by a plane (the generator's
// tilt and the sine of the triangle's angle at the cut), and each developed piece takes
// every plan angle again: about thirty sines, cosines and arc tangents a generator for
// six pattern points, against three a point in the strip. The loop: the trunk's two edges,
// both cones' two edges and base circle, the cones turned into place (A once, B twice),
// then the three developments as the case asks for them (each cone's sector about its
// apex, the trunk's stretch-out from its seam). The cuts are the item's own (read from
// one construction outside the loop); plain arrays, nothing checked, nothing allocated in
// the loop.
void BM_BreechReducingReference(benchmark::State& state) {
    CBreechReducing item;
    SetUpBreechReducing(item, state);
    item.ConstructModel();
    const CRightCylinder& trunk = *item.Trunk();
    const CRightCone* cones[2] = {item.BranchA(), item.BranchB()};

    const std::size_t n = static_cast<std::size_t>(2 * item.segs + 1);
    const double division = TWO_PI / (2 * item.segs);
    std::vector<RefPoint> t1(n), t2(n), e1[2], e2[2], base[2], m[4];
    std::vector<RefPoint> f[6];
    for (int k = 0; k < 2; ++k) e1[k].resize(n), e2[k].resize(n), base[k].resize(n);
    for (auto& v : m) v.resize(n);
    for (auto& v : f) v.resize(n);
    // A list turned about y (about: 2) or z (3) through the origin.
    auto turn = [](std::vector<RefPoint>& l, int about, double angle) {
        for (RefPoint& p : l) {
            double& u = p.x;
            double& v = about == 2 ? p.z : p.y;
            const double r = std::sqrt(u * u + v * v);
            const double a = RefPlanAngle(u, v) + angle;
            u = std::cos(a) * r;
            v = std::sin(a) * r;
        }
    };
    for (auto _ : state) {
        // The trunk: the top on its two planes, the flat open end.
        const double R = trunk.BaseRad;
        const double slopeOut = std::tan(-trunk.CPAngle3), slopeIn = std::tan(trunk.CPAngle1);
        const double zOut = trunk.CPHeight1 + trunk.Offset * std::tan(trunk.CPAngle3);
        const double zIn = trunk.CPHeight1 - trunk.Offset * std::tan(trunk.CPAngle1);
        for (std::size_t i = 0; i < n; ++i) {
            const double a = static_cast<double>(i) * division;
            const double c = std::cos(a), sn = std::sin(a);
            const bool out = c * R > trunk.Offset;
            t1[i] = {c * R, sn * R, (c * (out ? slopeOut : slopeIn)) * R + (out ? zOut : zIn)};
            t2[i] = {c * R, sn * R, trunk.CPHeight2};
        }
        // The cones in their own frames: the outlet and the junction edge on its two planes.
        for (int k = 0; k < 2; ++k) {
            const CRightCone& cone = *cones[k];
            const double Rb = cone.BaseRad, H = std::tan(HALF_PI - cone.ConeAngle) * Rb;
            const double sinCone = std::sin(cone.ConeAngle), cosCone = std::cos(cone.ConeAngle);
            const double g1 = cone.CPAngle1 + HALF_PI, gA = cone.CPAngle2 + HALF_PI, gB = cone.CPAngle3 + HALF_PI;
            const double h1 = cone.CPHeight1, hA = cone.CPHeight2 + cone.Offset * std::tan(cone.CPAngle2);
            const double hB = cone.CPHeight2 + cone.Offset * std::tan(cone.CPAngle3);
            const double s1 = std::sin(g1), sA = std::sin(gA), sB = std::sin(gB);
            for (std::size_t i = 0; i < n; ++i) {
                const double a = static_cast<double>(i) * division;
                const double c = std::cos(a), sn = std::sin(a);
                const double beta = std::atan(c * Rb / H), cb = std::cos(beta);
                auto cut = [&](double gamma, double sinGamma, double h) {
                    const double t = (H - h) * sinGamma / std::sin(PI - (gamma + beta));
                    const double d = cb * t / cosCone, rho = sinCone * d;
                    return RefPoint{c * rho, sn * rho, H - cosCone * d};
                };
                const bool sideA = c * Rb > cone.Offset;
                e1[k][i] = cut(g1, s1, h1);
                e2[k][i] = sideA ? cut(gA, sA, hA) : cut(gB, sB, hB);
                base[k][i] = {c * Rb, sn * Rb, 0};
            }
        }
        // The cones turned into place, their own-frame edges kept for the developments.
        m[0] = e1[0], m[1] = e2[0], m[2] = e1[1], m[3] = e2[1];
        turn(m[0], 2, item.CLAngleA);
        turn(m[1], 2, item.CLAngleA);
        for (auto* l : {&m[2], &m[3]}) {
            turn(*l, 3, PI);
            turn(*l, 2, -item.CLAngleB);
        }
        // The developments: each cone's sector about its apex (its edges in its own frame
        // again), the trunk's stretch-out from its seam.
        for (int k = 0; k < 2; ++k) {
            const CRightCone& cone = *cones[k];
            const double Rb = cone.BaseRad, H = std::tan(HALF_PI - cone.ConeAngle) * Rb;
            const double girth = Rb * TWO_PI, slant = std::sqrt(Rb * Rb + H * H);
            const RefPoint apex{0, 0, H};
            double previous = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const RefPoint& b = base[k][i];
                const double d1 = RefDistance(apex, e1[k][i]), d2 = RefDistance(apex, e2[k][i]);
                double g = RefPlanAngle(b.x, b.y);
                if (g < previous) g += TWO_PI;
                previous = g;
                const double theta = g / TWO_PI * girth / slant;
                const double c = std::cos(theta), sn = std::sin(theta);
                f[2 * k][i] = {d1 * c, d1 * sn, 0};
                f[2 * k + 1][i] = {d2 * c, d2 * sn, 0};
            }
        }
        const double seam = RefPlanAngle(t1[0].x, t1[0].y);
        const double girth = TWO_PI * R;
        for (std::size_t i = 0; i < n; ++i) {
            const RefPoint& p = t1[i];
            const double r = std::sqrt(p.x * p.x + p.y * p.y);
            const double a = RefPlanAngle(p.x, p.y) - seam;
            const double x = RefPlanAngle(std::cos(a) * r, std::sin(a) * r) / TWO_PI * girth;
            f[4][i] = {x, p.z, 0};
            f[5][i] = {x, t2[i].z, 0};
        }
        for (auto& v : m) benchmark::DoNotOptimize(v.data());
        for (auto& v : f) benchmark::DoNotOptimize(v.data());
        benchmark::ClobberMemory();
    }
    // The points of the case: the three pieces' two pattern edges each.
    ReportCounts(state, 6 * Rulings(state), Rulings(state));
}
BENCHMARK(BM_BreechReducingReference)->Apply(SegsArgs);

// A two-piece reducing breech with square tops on the flush side, lapped: both pieces
// modelled, piece A developed by triangulation. A new item each iteration, as for the
// reducing breech. Piece B is built for the model but not developed: the ratio is taken
// against the construction's own loop below.
void BM_BreechReducing2PrtDevelopModel(benchmark::State& state) {
    std::unique_ptr<CBreechReducing2Prt> b;
    DevelopLoop(state, [&](Tally* tally) {
        b = std::make_unique<CBreechReducing2Prt>();
        b->segs = static_cast<std::int32_t>(state.range(0));
        b->PipeRad = 100;
        b->ConeRadA = b->ConeRadB = 50;
        b->ConeLengthA = b->ConeLengthB = 300;
        b->CLAngleA = b->ConeFaceAngleB = PI / 6;
        b->CLAngleB = b->ConeFaceAngleA = -PI / 6;
        b->Offset = -50;
        b->JoinType = 1;
        b->LapSize1 = 8;
        b->DevelopModel();
        benchmark::DoNotOptimize(b->PatternSurface());
        benchmark::DoNotOptimize(b->PatternSurfaceList());
        if (tally) tally->Pattern(*b);
    }, Rulings(state));
}
BENCHMARK(BM_BreechReducing2PrtDevelopModel)->Apply(SegsArgs);

// The two-piece breech's construction bare, for the same breech: both pieces built, as
// the model needs them (per point one sine and cosine, the top point turned to its tilt
// in polar form, the pipe point, cut back to the plane between the pieces where it lies
// beyond it), then piece A, the only one developed, strip-triangulated. Only piece A's
// points are counted, so per point this is a second piece's building more than a strip.
void BM_BreechReducing2PrtReference(benchmark::State& state) {
    const std::int32_t segs = static_cast<std::int32_t>(state.range(0));
    const std::size_t n = static_cast<std::size_t>(2 * segs + 1);
    const double step = TWO_PI / (2.0 * segs), pipeRad = 100, coneRad = 50, coneLength = 300, offset = -50;
    std::vector<RefPoint> topA(n), pipeA(n), topB(n), pipeB(n), f1(n), f2(n);
    auto build = [&](bool pieceA, double clAngle, double faceAngle, std::vector<RefPoint>& top,
                     std::vector<RefPoint>& pipe) {
        const RefPoint centre{coneLength * std::sin(clAngle), offset, coneLength * std::cos(clAngle)};
        const double up = faceAngle, down = PI + faceAngle;
        const double cu = std::cos(up), su = std::sin(up), cd = std::cos(down), sd = std::sin(down);
        double a = pieceA ? PI : 0;
        for (std::size_t i = 0; i < n; ++i, a += step) {
            const double c = std::cos(a), s = std::sin(a);
            const double du = c * coneRad, r = std::sqrt(du * du);
            RefPoint& t = top[i];
            t = {(du < 0 ? cd : cu) * r + centre.x, centre.y + s * coneRad, (du < 0 ? sd : su) * r + centre.z};
            RefPoint& p = pipe[i];
            p = {c * pipeRad, s * pipeRad, 0};
            if (pieceA ? p.x < 0 : p.x > 0) {
                const double dx = t.x - p.x;
                p = {0, t.y - t.x * (t.y - p.y) / dx, -p.x * t.z / dx};
            }
        }
    };
    for (auto _ : state) {
        build(true, PI / 6, -PI / 6, topA, pipeA);
        build(false, -PI / 6, PI / 6, topB, pipeB);
        RefStrip(topA.data(), pipeA.data(), n, f1.data(), f2.data());
        benchmark::DoNotOptimize(topB.data());
        benchmark::DoNotOptimize(pipeB.data());
        benchmark::DoNotOptimize(f1.data());
        benchmark::DoNotOptimize(f2.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 2 * Rulings(state), Rulings(state));
}
BENCHMARK(BM_BreechReducing2PrtReference)->Apply(SegsArgs);
// An imported mesh: the skewed rectangle-to-round transition's two edges as the two rows
// of the mesh (flags 5), developed by triangulation from the origin.
void BM_ImportMeshDevelopModel(benchmark::State& state) {
    CImportMesh m;
    m.DXFMesh = TransitionModel(static_cast<std::int32_t>(state.range(0)));
    for (auto* list : {m.DXFMesh->List1.get(), m.DXFMesh->List2.get()})
        for (C3DPoint& p : *list) p.Flag = 5;
    m.DXFMeshOK = true;
    DevelopItem(state, m);
}
BENCHMARK(BM_ImportMeshDevelopModel)->Apply(SegsArgs);

// A plate strip along six points with four bends: each bend gives segs + 1 points an edge,
// 2 + 4*(segs + 1) rulings. It has no pattern: the model's points are counted.
void BM_BendsConstructModel(benchmark::State& state) {
    CBends b;
    b.PointsList = NewPoints();
    for (const auto& p : {C3DPoint(0, 0, 0), C3DPoint(300, 0, 30), C3DPoint(300, -200, 20), C3DPoint(500, -200, 10),
                          C3DPoint(500, 100, 40), C3DPoint(800, 100, 0)})
        b.PointsList->Add(p);
    b.PlateWidth = 50;
    b.segs = static_cast<std::int32_t>(state.range(0));
    DevelopLoop(state, [&](Tally* tally) {
        b.ConstructModel();
        benchmark::DoNotOptimize(b.ModelSurface());
        if (tally) tally->Model(b);
    }, 2 + 4 * (state.range(0) + 1));
    state.SetLabel("model points");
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
    DevelopLoop(state, [&](Tally* tally) {
        e.DevelopModel();
        benchmark::DoNotOptimize(e.PatternSurfaceList());
        if (tally) tally->Pattern(e);
    }, 7);
}
BENCHMARK(BM_MitreElbowDevelopModel)->Arg(MITRE_ELBOW_ARG);

// The mitre elbow's own bare loop. Besides the strip triangulation of its three pieces,
// its construction places the plan by eight polar points and turns every developed point
// about the piece's first one in polar form (a distance, a plan angle and a sine and
// cosine each): more arithmetic a point than the strip triangulation alone. Here that
// arithmetic on plain arrays: the plan, each piece's strips (as the strip reference lays
// them), its turn and its move.
void BM_MitreElbowReference(benchmark::State& state) {
    const double W1 = 300, W2 = 250, L1 = 800, L2 = 600, depth = 200, p = PI + 1.2;
    RefPoint e1[3], e2[3], f1[3], f2[3];
    std::vector<RefPoint> flat(18);
    for (auto _ : state) {
        // The plan: the ends of the legs, their corners and the two mitre points.
        auto polar = [](const RefPoint& o, double a, double d) {
            return RefPoint{o.x + std::cos(a) * d, o.y + std::sin(a) * d, o.z};
        };
        const RefPoint O{0, 0, 0};
        const RefPoint E1 = polar(O, PI, L1), E2 = polar(O, p, L2);
        const RefPoint A1 = polar(E1, HALF_PI, W1 / 2), A2 = polar(E2, p + HALF_PI, W2 / 2);
        const RefPoint B1 = polar(E1, THREE_HALF_PI, W1 / 2), B2 = polar(E2, p - HALF_PI, W2 / 2);
        const double t = std::tan(p / 2);
        const RefPoint MA = polar(A1, 0, L1 - W1 / 2 * t), MB = polar(B1, 0, L1 + W1 / 2 * t);
        const RefPoint pieces[3][6] = {{B1, MB, B2, B1, MB, B2}, {A2, MA, A1, A2, MA, A1}, {B1, MB, B2, A1, MA, A2}};
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 3; ++i) {
                e1[i] = pieces[k][i];
                e2[i] = pieces[k][3 + i];
                if (k < 2) e2[i].z = depth;
            }
            // The strips, laid out as the strip reference lays them.
            RefStrip(e1, e2, 3, f1, f2);
            // Turned about the first flat point and moved to its place in the column.
            const RefTurn turn{f1[0].x, f1[0].y, k < 2 ? HALF_PI : PI};
            for (int i = 0; i < 3; ++i) {
                for (RefPoint* q : {&f1[i], &f2[i]}) {
                    turn(q->x, q->y);
                    q->x -= f1[0].x;
                    q->y += -1.5 * depth * k - f1[0].y;
                }
                flat[6 * k + i] = f1[i];
                flat[6 * k + 3 + i] = f2[i];
            }
        }
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
    ReportCounts(state, 18, 7);
}
BENCHMARK(BM_MitreElbowReference)->Arg(MITRE_ELBOW_ARG);

// The angled tee's outline raised by its depth, whatever segs is. It has no pattern: the
// model's points are counted.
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
    DevelopLoop(state, [&](Tally* tally) {
        t.ConstructModel();
        benchmark::DoNotOptimize(t.ModelSurface());
        if (tally) tally->Model(t);
    }, RECT_TEE_RULINGS);
    state.SetLabel("model points");
}
BENCHMARK(BM_RectTeeConstructModel)->Arg(RECT_TEE_ARG);

}  // namespace

// The console report, then the table: per case (the median when repeated) its rulings,
// points, time per ruling and per point, the ratio of its time per point to the reference
// loop's at the same argument, and the bytes per point.
namespace {
class RatioReporter : public tessaro::bench::MedianReporter {
public:
    // With --dump, each case's dump goes to the file under the case's name. An item's own
    // reference loop develops nothing and is left out, so that a dump stays comparable
    // with one made before the loop was added.
    void ReportRuns(const std::vector<Run>& runs) override {
        MedianReporter::ReportRuns(runs);
        if (g_dumpFile && !runs.empty() && !IsItemReference(runs.front().run_name.function_name)) {
            std::fprintf(g_dumpFile, "case %s\n", runs.front().benchmark_name().c_str());
            std::fwrite(g_caseDump.data(), 1, g_caseDump.size(), g_dumpFile);
            g_caseDump.clear();
        }
    }
    void Table() override {
        std::map<std::string, Row> rows;
        for (const auto& [function, byArgs] : KeptRuns())
            for (const auto& [args, kept] : byArgs) {
                const Run& r = kept.run;
                Row& row = rows[function + "/" + args];
                row.function = function;
                row.args = args;
                row.label = r.report_label;
                row.rulings = Counter(r, "rulings", 1);
                row.points = Counter(r, "points", 1);
                row.ns = r.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
                row.bytesPerPoint = Counter(r, "bytes_per_point", -1);
            }
        // function -> argument -> ns a point, of every reference loop
        std::map<std::string, std::map<std::string, double>> reference;
        for (const auto& [name, row] : rows)
            if (IsReference(row.function)) reference[row.function][row.args] = row.ns / row.points;
        std::printf("\n%-52s %8s %8s %11s %10s %8s %9s %8s  %s\n", "case", "rulings", "points", "ns/ruling",
                    "ns/point", "ratio/pt", "B/point", "/strip", "against");
        std::vector<std::string> above2;
        for (const auto& [name, row] : rows) {
            const std::string shown = row.label.empty() ? name : name + " (" + row.label + ")";
            const double nsPerPoint = row.ns / row.points;
            char ratio[32] = "-";
            char stripRatio[32] = "-";  // also against the strip, where the item has its own loop
            std::string against;
            if (!IsReference(row.function)) {
                // The item's own reference loop where it has one, else the strip triangulation.
                against = ReferenceOf(row.function);
                if (!reference.count(against) || !reference[against].count(row.args)) against = kStripReference;
                if (const auto ref = reference[against].find(row.args); ref != reference[against].end()) {
                    const double q = nsPerPoint / ref->second;
                    std::snprintf(ratio, sizeof ratio, "%.2f", q);
                    if (q > 2) above2.push_back(name + " " + ratio);
                } else {
                    against.clear();
                }
                const auto strip = reference[kStripReference].find(row.args);
                if (against != kStripReference && strip != reference[kStripReference].end())
                    std::snprintf(stripRatio, sizeof stripRatio, "%.2f", nsPerPoint / strip->second);
            }
            char bytes[32] = "-";
            if (row.bytesPerPoint >= 0) std::snprintf(bytes, sizeof bytes, "%.0f", row.bytesPerPoint);
            std::printf("%-52s %8.0f %8.0f %11.1f %10.1f %8s %9s %8s  %s\n", shown.c_str(), row.rulings, row.points,
                        row.ns / row.rulings, nsPerPoint, ratio, bytes, stripRatio,
                        against == kStripReference ? "strip" : against.c_str());
        }
        std::printf("\nratio per point above 2:");
        for (const std::string& c : above2) std::printf("\n  %s", c.c_str());
        std::printf(above2.empty() ? " none\n" : "\n");
    }

private:
    static constexpr const char* kStripReference = "BM_ReferenceTriangulation";
    static bool IsReference(const std::string& function) {
        return function == kStripReference || IsItemReference(function);
    }
    static bool IsItemReference(const std::string& function) {
        return function.ends_with("Reference");
    }
    // BM_<Item>DevelopModel (or ConstructModel) -> BM_<Item>Reference.
    static std::string ReferenceOf(const std::string& function) {
        for (const char* suffix : {"DevelopModel", "ConstructModel"})
            if (function.ends_with(suffix)) return function.substr(0, function.size() - std::strlen(suffix)) + "Reference";
        return function + "Reference";
    }
    struct Row {
        std::string function;
        std::string args;
        std::string label;
        double rulings = 1;
        double points = 1;
        double ns = 0;  // a iteration
        double bytesPerPoint = -1;
    };
    static double Counter(const Run& r, const char* name, double absent) {
        const auto it = r.counters.find(name);
        return it != r.counters.end() && it->second.value > 0 ? it->second.value : absent;
    }
};
}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dump=", 7) == 0) {
            g_dumpFile = std::fopen(argv[i] + 7, "wb");
            if (!g_dumpFile) {
                std::fprintf(stderr, "cannot write %s\n", argv[i] + 7);
                return 1;
            }
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    RatioReporter reporter;
    const int result = tessaro::bench::RunBenchmarks(count, args.data(), reporter);
    if (g_dumpFile) std::fclose(g_dumpFile);
    return result;
}
