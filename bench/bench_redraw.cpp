// Redraw timing: the pattern view of a developed right cone of 1001 rulings drawn by the
// display object into a 1920 x 1080 image, zoomed to its extents, as an item window's
// redraw does it (develop, turn and move, draw every ruling and both edges). Run with
// QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "display/ObjectDisplay.h"
#include "display/ui/PainterDevice.h"
#include "items/cones_cylinders/RightCone.h"
#include "kernel/Constants.h"
#include "kernel/Records.h"
#include "settings/PatternSettings.h"

using namespace tessaro;

namespace {

struct RedrawSetup {
    std::shared_ptr<CImageDevice> device = std::make_shared<CImageDevice>(1920, 1080);
    CObjectDisplay display;

    // annotated: true lengths and the coordinate grid as well.
    explicit RedrawSetup(bool annotated) {
        auto cone = std::make_shared<CRightCone>();  // D 600, d 200, H 900
        cone->BaseRad = 300;
        cone->ConeAngle = std::atan(200.0 / 900.0);
        cone->CPHeight1 = 900;
        cone->segs = 500;  // 2 * 500 + 1 rulings
        display.NewObject = cone;
        display.DisplayDevice = device;
        display.PatternSettings = std::make_shared<CPatternSettings>();
        display.DimensionList = NewDimensions();
        display.LabelList = NewLabels();
        display.ViewList = NewViewList();
        display.RotationPoint = std::make_shared<C3DPoint>();
        display.MovePoint1 = std::make_shared<C3DPoint>();
        display.MovePoint2 = std::make_shared<C3DPoint>();
        display.TextSize = 10;
        display.Decimals = 1;
        display.TrueLengthsRequested = annotated;
        display.CoordGridRequested = annotated;
        CViewPoint v;
        v.ZoomFactor = 1;
        v.Patternview = true;
        display.ViewList->Add(v);
        display.InitWorldWindow(2000, 2000);
        display.DisplayObject();
        display.ZoomExtents();
        display.ViewPoint = display.ViewList->ItemPtr(display.ViewList->Count());
    }
};

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_redraw";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

void Redraw(benchmark::State& state, bool annotated) {
    App();
    RedrawSetup setup(annotated);
    for (auto _ : state) {
        setup.display.DisplayObject();
        benchmark::DoNotOptimize(setup.device->Image().constBits());  // painting finished
    }
    state.counters["rulings"] = static_cast<double>(setup.display.DisplaySurfaces->Item(1).List1->Count());
}

void BM_RedrawPatternView(benchmark::State& state) { Redraw(state, false); }
void BM_RedrawPatternViewWithTrueLengthsAndGrid(benchmark::State& state) { Redraw(state, true); }

} // namespace

BENCHMARK(BM_RedrawPatternView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPatternViewWithTrueLengthsAndGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
