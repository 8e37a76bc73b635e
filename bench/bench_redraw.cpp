// Redraw timing: the pattern view of a developed right cone of 1001 rulings drawn by the
// display object into a 1920 x 1080 image, zoomed to its extents, as an item window's
// redraw does it (develop, turn and move, draw every ruling and both edges). Run with
// QT_QPA_PLATFORM=offscreen.
//
// The plain view and the text-heavy one (true lengths and the coordinate grid, some 3,500
// turned texts) are timed as redraws on the same image device, and the text-heavy one also
// as the first and the second pass on a new device (what a device keeps from earlier passes
// helps only the second). A table after the run sets them side by side, with the medians
// when repeated.
//
// --save-images=DIR writes the images of a few annotated views, three passes each, as PPM
// files into DIR and ends, for comparing what is drawn before and after a change.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MedianReporter.h"
#include "display/ObjectDisplay.h"
#include "display/ui/PainterDevice.h"
#include "items/cones_cylinders/RightCone.h"
#include "kernel/Constants.h"
#include "kernel/Records.h"
#include "settings/AppContext.h"
#include "settings/PatternSettings.h"

using namespace tessaro;

namespace {

// What a view shows besides the pattern.
struct ViewSetup {
    std::int32_t segs = 500;  // 2 * segs + 1 rulings
    bool trueLengths = false;
    bool grid = false;
    bool frame = false;
    bool diagonals = false;
    bool pointLabels = false;
    bool labels = false;
    float textSize = 10;
    std::int16_t decimals = 1;
    double rotation = 0;
};

struct RedrawSetup {
    std::shared_ptr<CImageDevice> device = std::make_shared<CImageDevice>(1920, 1080);
    CObjectDisplay display;

    explicit RedrawSetup(const ViewSetup& v) {
        auto cone = std::make_shared<CRightCone>();  // D 600, d 200, H 900
        cone->BaseRad = 300;
        cone->ConeAngle = std::atan(200.0 / 900.0);
        cone->CPHeight1 = 900;
        cone->segs = v.segs;
        display.NewObject = cone;
        display.DisplayDevice = device;
        display.PatternSettings = std::make_shared<CPatternSettings>();
        display.DimensionList = NewDimensions();
        display.LabelList = NewLabels();
        display.ViewList = NewViewList();
        display.RotationPoint = std::make_shared<C3DPoint>();
        display.MovePoint1 = std::make_shared<C3DPoint>();
        display.MovePoint2 = std::make_shared<C3DPoint>();
        display.RotationAngle = v.rotation;
        display.TextSize = v.textSize;
        display.Decimals = v.decimals;
        display.TrueLengthsRequested = v.trueLengths;
        display.CoordGridRequested = v.grid;
        display.FrameRequested = v.frame;
        display.DiagonalsRequested = v.diagonals;
        display.CoordTableRequested = v.pointLabels;
        if (v.labels) {
            for (const char* text : {"Cone D 600 / d 200", "H 900", "Sheet 2 mm"}) {
                CLabel label;
                label.LabelString = text;
                display.LabelList->Add(label);
            }
            display.LabelPoint = std::make_shared<C3DPoint>(-150, 200, 0);
        }
        CViewPoint view;
        view.ZoomFactor = 1;
        view.Patternview = true;
        display.ViewList->Add(view);
        display.InitWorldWindow(2000, 2000);
        display.DisplayObject();
        display.ZoomExtents();
        display.ViewPoint = display.ViewList->ItemPtr(display.ViewList->Count());
    }
};

ViewSetup PlainView() { return {}; }
ViewSetup TextHeavyView() {
    ViewSetup v;
    v.trueLengths = v.grid = true;
    return v;
}

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_redraw";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

void Redraw(benchmark::State& state, const ViewSetup& view) {
    App();
    RedrawSetup setup(view);
    for (auto _ : state) {
        setup.display.DisplayObject();
        benchmark::DoNotOptimize(setup.device->Image().constBits());  // painting finished
    }
    state.counters["rulings"] = static_cast<double>(setup.display.DisplaySurfaces->Item(1).List1->Count());
    state.counters["glyphs"] = static_cast<double>(setup.device->GlyphRenders());
}

void BM_RedrawPatternView(benchmark::State& state) { Redraw(state, PlainView()); }
void BM_RedrawPatternViewWithTrueLengthsAndGrid(benchmark::State& state) { Redraw(state, TextHeavyView()); }

// The first pass (or the one after passes untimed) of the text-heavy view on a new image
// device.
void PassOnNewDevice(benchmark::State& state, int untimedPasses) {
    App();
    RedrawSetup setup(TextHeavyView());
    std::size_t glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_shared<CImageDevice>(1920, 1080);
        setup.display.DisplayDevice = device;
        for (int k = 0; k < untimedPasses; ++k) setup.display.DisplayObject();
        glyphs = device->GlyphRenders();
        state.ResumeTiming();
        setup.display.DisplayObject();
        benchmark::DoNotOptimize(device->Image().constBits());
        glyphs = device->GlyphRenders() - glyphs;
    }
    // The glyphs the timed pass turned and rendered.
    state.counters["glyphs"] = static_cast<double>(glyphs);
}

void BM_FirstPassPatternViewWithTrueLengthsAndGrid(benchmark::State& state) { PassOnNewDevice(state, 0); }
void BM_SecondPassPatternViewWithTrueLengthsAndGrid(benchmark::State& state) { PassOnNewDevice(state, 1); }

class SideBySideReporter : public tessaro::bench::MedianReporter {
    void Table() override {
        const Run* plain = Find("BM_RedrawPatternView");
        std::printf("\n%-52s %10s %8s\n", "view (1920 x 1080, 1001 rulings)", "ms", "x plain");
        for (const auto& [name, byArgs] : KeptRuns()) {
            const double ms = byArgs.begin()->second.run.GetAdjustedRealTime();
            char ratio[32] = "-";
            if (plain && plain->GetAdjustedRealTime() > 0)
                std::snprintf(ratio, sizeof ratio, "%.1f", ms / plain->GetAdjustedRealTime());
            std::printf("%-52s %10.2f %8s\n", name.c_str(), ms, ratio);
        }
    }
};

int SaveImages(const std::string& dir) {
    App();
    struct Named {
        const char* name;
        ViewSetup view;
        std::int32_t textColour;
    };
    std::vector<Named> views;
    views.push_back({"plain", PlainView(), 0});
    views.push_back({"lengths-grid", TextHeavyView(), 0});
    ViewSetup all = TextHeavyView();
    all.frame = all.diagonals = all.pointLabels = all.labels = true;
    all.segs = 40;
    all.rotation = 0.3;
    views.push_back({"everything-turned", all, 0});
    all.segs = 12;
    all.textSize = 25;
    all.decimals = 2;
    all.rotation = -1.1;
    views.push_back({"everything-large-red", all, 0x0000FF});
    ViewSetup frame;
    frame.frame = frame.trueLengths = true;
    frame.segs = 100;
    frame.textSize = 6;
    views.push_back({"frame-small", frame, 0x808000});
    const std::int32_t colour = gOptions.DisplayTextColor;
    for (const Named& n : views) {
        gOptions.DisplayTextColor = n.textColour;
        RedrawSetup setup(n.view);
        auto device = std::make_shared<CImageDevice>(1920, 1080);
        setup.display.DisplayDevice = device;
        for (const char* pass : {"first", "second", "third"}) {
            setup.display.DisplayObject();
            const QString file = QString::fromStdString(dir + "/" + n.name + "-" + pass + ".ppm");
            if (!device->Image().save(file, "PPM")) {
                std::fprintf(stderr, "cannot write %s\n", file.toStdString().c_str());
                return 1;
            }
        }
    }
    gOptions.DisplayTextColor = colour;
    return 0;
}

} // namespace

BENCHMARK(BM_RedrawPatternView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPatternViewWithTrueLengthsAndGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPassPatternViewWithTrueLengthsAndGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondPassPatternViewWithTrueLengthsAndGrid)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const char* save = "--save-images=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], save, std::strlen(save)) == 0) return SaveImages(argv[i] + std::strlen(save));
    SideBySideReporter reporter;
    return tessaro::bench::RunBenchmarks(argc, argv, reporter);
}
