// The transfer file. Any bytes: the CAD replay and the HPGL conversion end normally or in
// the program's one error type, and nothing they hand on holds NaN or an infinity. A drawing
// made from the bytes and written by the DXF writer: every entity written is replayed, in
// order, on its own layer (a layer the replay made), with all its vertices, and plotted.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "TransferDrawing.h"
#include "io/AutoCAD.h"
#include "io/DXF.h"
#include "io/Hpgl.h"
#include "io/TransferFile.h"
#include "kernel/CodePage.h"
#include "kernel/Error.h"
#include "kernel/NumberText.h"
#include "platform/CadAutomation.h"
#include "platform/MessageSeam.h"
#include "settings/AppContext.h"

using namespace tessaro;
using tessaro::fuzz::PropertyFailed;

namespace {

using Kind = CadRecord::Kind;

const char* KindName(Kind k) {
    switch (k) {
    case Kind::Line: return "LINE";
    case Kind::Arc: return "ARC";
    case Kind::Text: return "TEXT";
    case Kind::Polyline: return "POLYLINE";
    case Kind::Mesh: return "MESH";
    }
    return "?";
}

struct Entity {
    Kind kind;
    std::string layer;
    std::size_t vertices = 0;
    double largest = 0;  // the largest magnitude of its coordinates and radius
};

// The entities of a file as the writer lays them out, read plainly pair by pair.
std::vector<Entity> ScanEntities(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    std::vector<Entity> out;
    Entity* polyline = nullptr;
    bool inHead = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        if (code == "0") {
            inHead = false;
            if (value == "LINE" || value == "ARC" || value == "TEXT" || value == "POLYLINE") {
                const Kind kind = value == "LINE" ? Kind::Line
                                  : value == "ARC" ? Kind::Arc
                                  : value == "TEXT" ? Kind::Text
                                                    : Kind::Polyline;
                out.push_back({kind, "", 0});
                polyline = kind == Kind::Polyline ? &out.back() : nullptr;
                inHead = true;
            } else if (value == "VERTEX" && polyline) {
                ++polyline->vertices;
            } else if (value != "VERTEX") {
                polyline = nullptr;
            }
        } else if (code == "8" && inHead) {
            out.back().layer = DecodeDxfUnicode(Cp1252ToUtf8(value));  // as the replay reads it
        } else if ((code == "10" || code == "20" || code == "11" || code == "21" || code == "40") && !out.empty()) {
            if (const auto v = ParseNumber(value)) out.back().largest = std::max(out.back().largest, std::fabs(*v));
        } else if (code == "70" && value == "16" && inHead && polyline) {
            polyline->kind = Kind::Mesh;
        }
    }
    return out;
}

void CheckFinite(double v, const std::string& what) {
    if (!std::isfinite(v)) PropertyFailed("a replayed " + what + " is not finite");
}

void CheckRecordsFinite(const RecordingCad& cad) {
    for (const CadRecord& e : cad.entities) {
        for (const CadPoint& p : e.points)
            for (double v : p) CheckFinite(v, KindName(e.kind) + std::string(" point"));
        for (double v : {e.radius, e.startAngle, e.endAngle, e.height, e.rotation}) CheckFinite(v, KindName(e.kind));
        if (e.alignmentPoint)
            for (double v : *e.alignmentPoint) CheckFinite(v, "text alignment point");
    }
}

SurfsPtr Square() {
    auto s = NewSurf();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    s->List1->Add(0, 0, 0, 1);
    s->List1->Add(10, 0, 0, 0);
    s->List2->Add(0, 10, 0, 1);
    s->List2->Add(10, 10, 0, 0);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(s);
    return list;
}

// The CAD replay of the transfer file; false when it ended in the program's error.
bool Replay(RecordingCad& cad) {
    ScopedRecordingCad running(cad);
    ScopedScriptedMessages boxes;  // the pick is answered with OK and nothing picked
    if (!ConnectAcad()) PropertyFailed("the recording CAD program was not found");
    try {
        TransferToAcad();
    } catch (const TessaroError&) {
        return false;
    }
    return true;
}

// The HPGL conversion; the plot file's text, or nothing when it ended in the program's error.
std::optional<std::string> Plot(const SurfsPtr& surfaces, std::string* error = nullptr) {
    CHPGL hpgl;
    hpgl.SurfaceList = surfaces;
    hpgl.PrintUnits = 6;
    hpgl.FileName = PlotFilePath();
    try {
        hpgl.TransferTempFile();
    } catch (const TessaroError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return fuzz::ReadBytes(PlotFilePath());
}

std::vector<std::string> PlotLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(text.substr(at, next - at));
    return lines;
}

void CheckPlotNumbers(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
        if (l.rfind("LB", 0) == 0) continue;  // a label's text is the drawing's own
        for (const char* bad : {"NaN", "Inf", "nan", "inf"})
            if (l.find(bad) != std::string::npos) PropertyFailed("plot instruction \"" + l + "\"");
    }
}

void AnyBytes(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteBytes(gTransferFile, std::string_view(reinterpret_cast<const char*>(data), size));
    RecordingCad cad;
    Replay(cad);
    CheckRecordsFinite(cad);
    if (auto plot = Plot(Square())) CheckPlotNumbers(PlotLines(*plot));
}

void WrittenDrawing(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource bytes(data, size);
    CDXF writer;
    fuzz::FillDrawing(writer, bytes);
    writer.FileName = gTransferFile;
    // The export flow takes the layers from the options, and so does the replay.
    gOptions.DXFCutLayer = writer.CutLayer;
    gOptions.DXFFoldLayer = writer.FoldLayer;
    gOptions.DXFTextLayer = writer.TextLayer;
    gOptions.DXFDimensionLayer = writer.DimensionLayer;
    gOptions.DXFBorderLayer = writer.BorderLayer;
    try {
        writer.WriteDXF();
    } catch (const TessaroError&) {
        return;  // a drawing the writer refuses (a dimension to a point that is not there)
    }
    const SurfsPtr surfaces = writer.SurfaceList;
    const std::string text = fuzz::ReadBytes(gTransferFile);
    const std::vector<Entity> written = ScanEntities(text);

    RecordingCad cad;
    cad.layers = {"0"};
    if (!Replay(cad)) PropertyFailed("the replay of a written drawing failed:\n" + text);
    CheckRecordsFinite(cad);
    if (cad.entities.size() != written.size())
        PropertyFailed(std::to_string(written.size()) + " entities written, " + std::to_string(cad.entities.size()) +
                       " replayed:\n" + text);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const CadRecord& got = cad.entities[i];
        const Entity& want = written[i];
        const std::string where = "entity " + std::to_string(i + 1) + " (" + KindName(want.kind) + ")";
        if (got.kind != want.kind) PropertyFailed(where + " replayed as " + KindName(got.kind) + ":\n" + text);
        if (got.layer != want.layer) PropertyFailed(where + " replayed on layer \"" + got.layer + "\":\n" + text);
        bool made = false;
        for (const std::string& l : cad.layers) made = made || l == got.layer;
        if (!made) PropertyFailed(where + " is on \"" + got.layer + "\", a layer the replay did not make:\n" + text);
        if ((want.kind == Kind::Polyline || want.kind == Kind::Mesh) && got.points.size() != want.vertices)
            PropertyFailed(where + " replayed with " + std::to_string(got.points.size()) + " of " +
                           std::to_string(want.vertices) + " vertices:\n" + text);
    }

    std::string error;
    const auto plot = Plot(surfaces, &error);
    if (!plot) {
        // The plotter counts in 32-bit units (40 a millimetre): an arc fitted through
        // nearly straight points can have its centre beyond that, and is refused.
        bool beyondPlotter = false;
        for (const Entity& e : written) beyondPlotter = beyondPlotter || e.largest * 40 > 2e9;
        if (beyondPlotter) return;
        PropertyFailed("the HPGL conversion of a written drawing failed (" + error + "):\n" + text);
    }
    const std::vector<std::string> lines = PlotLines(*plot);
    CheckPlotNumbers(lines);
    std::size_t lineCount = 0, arcCount = 0, textCount = 0, penDowns = 0, arcs = 0, labels = 0;
    for (const Entity& e : written) {
        lineCount += e.kind == Kind::Line;
        arcCount += e.kind == Kind::Arc;
        textCount += e.kind == Kind::Text;
    }
    for (const std::string& l : lines) {
        penDowns += l == "PD;";
        arcs += l.rfind("AA", 0) == 0;
        labels += l == "DT#;";
    }
    if (penDowns != lineCount + arcCount || arcs != arcCount || labels != textCount)
        PropertyFailed("plotted " + std::to_string(penDowns) + " strokes, " + std::to_string(arcs) + " arcs, " +
                       std::to_string(labels) + " texts for " + std::to_string(lineCount) + " lines, " +
                       std::to_string(arcCount) + " arcs, " + std::to_string(textCount) + " texts:\n" + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        SetTransferFolder(fuzz::ScratchFile("transfer"));
        std::filesystem::create_directories(gTransferFolder);
        return true;
    }();
    (void)ready;
    AnyBytes(data, size);
    WrittenDrawing(data, size);
    return 0;
}
