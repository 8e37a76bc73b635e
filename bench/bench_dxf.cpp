// Writing the DXF file of a 1000-ruling pattern with every annotation: a sector of a cone
// development, fold lines on every second ruling, arcs fitted to both edges (argument 0)
// or the edges as polylines (argument 1).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "io/DXF.h"
#include "kernel/Constants.h"

namespace {

using namespace tessaro;

SurfsPtr ConePattern(int rulings) {
    auto L1 = NewPoints(), L2 = NewPoints();
    for (int i = 0; i < rulings; ++i) {
        const double a = 200.0 * PI / 180 * i / (rulings - 1);
        const std::int16_t flag = i % 2 == 0 ? 1 : 0;
        L1->Add(1000 * std::cos(a), 1000 * std::sin(a), 0, flag);
        L2->Add(450 * std::cos(a), 450 * std::sin(a), 0, flag);
    }
    auto S = NewSurf();
    S->List1 = L1;
    S->List2 = L2;
    S->RefPoint = std::make_shared<C3DPoint>(0, 0, 0);
    auto surfaces = std::make_shared<CRuleSurfs>();
    surfaces->Add(*S);
    return surfaces;
}

void BM_WriteDxf(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / ("tessaro-bench-" + std::to_string(getpid()) + ".dxf");
    auto surfaces = ConePattern(1000);
    auto labels = NewLabels();
    for (const char* t : {"Right Cone", "Diameter 2000", "Height 800", "Segments 500"}) AddLabelText(t, labels);
    auto dims = NewDimensions();
    for (std::int16_t k = 1; k <= 20; ++k) {
        CDimension d;
        d.SurfaceNo1 = d.SurfaceNo2 = 1;
        d.ListNo1 = 1;
        d.PointNo1 = k;
        d.ListNo2 = 2;
        d.PointNo2 = static_cast<std::int16_t>(1000 - k);
        dims->Add(d);
    }
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        CDXF w;
        w.SurfaceList = surfaces;
        w.FileName = path.string();
        w.Pattern = true;
        w.PolyMode = static_cast<std::int16_t>(state.range(0));
        w.CutLayer = "CutLayer";
        w.FoldLayer = "FoldLayer";
        w.TextLayer = "TextLayer";
        w.DimensionLayer = "DimensionLayer";
        w.TextSize = 1;
        w.Decimals = 1;
        w.OutlinesRequested = w.BendLinesRequested = w.DimensionsRequested = w.TrueLengthsRequested = true;
        w.DiagonalsRequested = w.LabelRequested = w.CoordinatesRequested = w.FrameRequested = true;
        w.DimensionList = dims;
        w.LabelList = labels;
        w.LabelPoint = std::make_shared<C3DPoint>(0, -200, 0);
        w.WriteDXF();
        bytes = std::filesystem::file_size(path);
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::filesystem::remove(path);
}

BENCHMARK(BM_WriteDxf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
