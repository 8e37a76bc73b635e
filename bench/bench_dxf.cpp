// Writing the DXF file of a 1000-ruling pattern with every annotation: a sector of a cone
// development, fold lines on every second ruling, arcs fitted to both edges (argument 0)
// or the edges as polylines (argument 1).
//
// Beside each case runs its floor, BM_FormatFloor: the lines of the file the writer wrote
// for the same case, read back once before the timing, each number line as its value and
// every other line as its text. Timed: the values formatted with std::to_chars (15
// significant digits, general form; the blank or minus sign, no "0" before the point and
// the trailing blank of the printed form; "E" in the exponent) and the other lines copied,
// into one buffer that is then written once to a file, as the writer does (std::ofstream).
// Before the timing the floor's file is checked to be the writer's, byte for byte. After the
// run a table gives the median times of each case and its floor, and their ratio.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "MedianReporter.h"
#include "io/DXF.h"
#include "kernel/Constants.h"
#include "kernel/NumberText.h"

namespace {

using namespace tessaro;
namespace fs = std::filesystem;

fs::path TempFile(const char* what) {
    return fs::temp_directory_path() / ("tessaro-bench-" + std::string(what) + "-" + std::to_string(getpid()) + ".dxf");
}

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

// The case: the pattern with every annotation, arcs (polyMode 0) or polylines (1).
struct Case {
    SurfsPtr surfaces = ConePattern(1000);
    LabelsPtr labels = NewLabels();
    DimensionsPtr dims = NewDimensions();

    Case() {
        for (const char* t : {"Right Cone", "Diameter 2000", "Height 800", "Segments 500"}) AddLabelText(t, labels);
        for (std::int16_t k = 1; k <= 20; ++k) {
            CDimension d;
            d.SurfaceNo1 = d.SurfaceNo2 = 1;
            d.ListNo1 = 1;
            d.PointNo1 = k;
            d.ListNo2 = 2;
            d.PointNo2 = static_cast<std::int16_t>(1000 - k);
            dims->Add(d);
        }
    }

    void Write(const fs::path& path, std::int16_t polyMode) const {
        CDXF w;
        w.SurfaceList = surfaces;
        w.FileName = path.string();
        w.Pattern = true;
        w.PolyMode = polyMode;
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
    }
};

const Case& TheCase() {
    static const Case c;
    return c;
}

void BM_WriteDxf(benchmark::State& state) {
    const fs::path path = TempFile("writer");
    const Case& c = TheCase();
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        c.Write(path, static_cast<std::int16_t>(state.range(0)));
        bytes = fs::file_size(path);
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    fs::remove(path);
}

// ---------------------------------------------------------------------------------------
// The floor

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One line of the file: a number in the printed form (" 12.5 "), a number in the text form
// (the text of a TEXT entity that is a number: "12.5"), or any other line as it stands.
struct Item {
    enum Kind { Printed, Plain, Other } kind;
    double value;
    std::string text;
};

// The lines of a DXF file: group codes stand on the even lines, values on the odd ones.
std::vector<Item> Items(const std::string& file) {
    std::vector<Item> items;
    std::string previous;
    std::size_t start = 0;
    for (std::size_t n = 0; start < file.size(); ++n) {
        const std::size_t end = file.find("\r\n", start);
        std::string line = file.substr(start, end - start);
        start = end + 2;
        const bool value = n % 2 == 1;
        const auto number = ParseNumber(line);
        const bool printed = value && number && line.size() > 2 && line.back() == ' ' &&
                             (line[0] == ' ' || line[0] == '-') && PrintedForm(*number) == line;
        const bool plain = value && number && previous == "1" && TextForm(*number) == line;
        if (printed) items.push_back({Item::Printed, *number, {}});
        else if (plain) items.push_back({Item::Plain, *number, {}});
        else items.push_back({Item::Other, 0, line});
        previous = std::move(line);
    }
    return items;
}

// A value's digits by std::to_chars: 15 significant digits, general form, "E" for "e".
char* Digits(char* p, double v) {
    char* const start = p;
    p = std::to_chars(p, p + 32, v, std::chars_format::general, 15).ptr;
    for (char* q = start; q != p; ++q)
        if (*q == 'e') *q = 'E';
    return p;
}

// The floor's one pass: every line into one buffer, the buffer written once.
void FormatAndWrite(const std::vector<Item>& items, std::size_t bytes, const fs::path& path) {
    const std::unique_ptr<char[]> buffer(new char[bytes + 64]);
    char* p = buffer.get();
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::Printed: {
            const double v = item.value;
            *p++ = v < 0 ? '-' : ' ';
            if (v == 0) {
                *p++ = '0';
            } else {
                char digits[32];
                const char* end = Digits(digits, std::fabs(v));
                const char* from = digits[0] == '0' ? digits + 1 : digits;  // ".25", not "0.25"
                std::memcpy(p, from, static_cast<std::size_t>(end - from));
                p += end - from;
            }
            *p++ = ' ';
            break;
        }
        case Item::Plain:
            p = item.value == 0 ? (*p = '0', p + 1) : Digits(p, item.value);
            break;
        case Item::Other:
            std::memcpy(p, item.text.data(), item.text.size());
            p += item.text.size();
            break;
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    out.write(buffer.get(), p - buffer.get());
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void BM_FormatFloor(benchmark::State& state) {
    const fs::path path = TempFile("floor");
    TheCase().Write(path, static_cast<std::int16_t>(state.range(0)));
    const std::string expected = ReadFile(path);
    const std::vector<Item> items = Items(expected);
    FormatAndWrite(items, expected.size(), path);
    if (ReadFile(path) != expected) {
        state.SkipWithError("the floor's file is not the writer's");
        return;
    }
    for (auto _ : state) FormatAndWrite(items, expected.size(), path);
    state.counters["file_MB"] = static_cast<double>(expected.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expected.size()));
    fs::remove(path);
}

BENCHMARK(BM_WriteDxf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The console report, then per case the writer's and the floor's times (the medians when
// repeated), wall clock and CPU, and the writer's ratio to its floor.
class FloorReporter : public tessaro::bench::MedianReporter {
    void Table() override {
        std::printf("\n%-10s %12s %12s %8s %12s %12s %8s\n", "case", "writer ms", "floor ms", "ratio",
                    "writer CPU", "floor CPU", "ratio");
        for (const char* args : {"0", "1"}) {
            const Run* w = Find("BM_WriteDxf", args);
            const Run* f = Find("BM_FormatFloor", args);
            if (!w || !f) continue;
            const double wReal = w->GetAdjustedRealTime(), fReal = f->GetAdjustedRealTime();
            const double wCpu = w->GetAdjustedCPUTime(), fCpu = f->GetAdjustedCPUTime();
            std::printf("%-10s %12.2f %12.2f %8.2f %12.2f %12.2f %8.2f\n", args[0] == '0' ? "arcs" : "polylines",
                        wReal, fReal, wReal / fReal, wCpu, fCpu, wCpu / fCpu);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    FloorReporter reporter;
    return tessaro::bench::RunBenchmarks(argc, argv, reporter);
}
