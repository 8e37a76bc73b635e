/*
 * Turns fuzz bytes into a CDXF writer setup: layer names, output flags, decimals, text size, one
 * or two rule surfaces built from generated outlines, and optional labels and dimensions. All
 * values are drawn from one ByteSource in a fixed order, so the same input always gives the same
 * drawing. Once the bytes run out, every draw reads 0, and empty layer names fall back to their
 * defaults.
 */
#include "TransferDrawing.h"

#include <cmath>

#include "FuzzSupport.h"
#include "kernel/CodePage.h"
#include "kernel/NumberText.h"

namespace tessaro::fuzz {

namespace {

// A layer name as the options file and dialog hand it over: text of the file's code page.
std::string LayerName(ByteSource& bytes, const char* fallback) {
    // Raw bytes are read as code page 1252 text, the way the options file hands names over.
    std::string name = Cp1252ToUtf8(bytes.Text(12));
    std::string out;
    // Line feeds are dropped and carriage returns become spaces, so a name stays on one line; for
    // example "A\r\nB" becomes "A B".
    for (char c : name) {
        if (c == '\n') continue;
        out += c == '\r' ? ' ' : c;
    }
    // A name that is empty after trimming, such as "  ", gives the fallback, such as "CutLayer".
    out = Trim(out);
    return out.empty() ? fallback : out;
}

PointsPtr Outline(ByteSource& bytes, int n, double z) {
    PointsPtr list = NewPoints();
    const int shape = bytes.Byte() % 3;
    const double cx = bytes.Number(500), cy = bytes.Number(500);
    // The radius is at least 1. With zero bytes, Number(300) gives -300, so r is 301.
    const double r = 1 + std::fabs(bytes.Number(300));
    const double start = bytes.Number(7), step = bytes.Number(1);
    for (int i = 0; i < n; ++i) {
        double x, y;
        if (shape == 0) {  // on a circle: the arc fitting finds arcs
            x = cx + r * std::cos(start + step * i);
            y = cy + r * std::sin(start + step * i);
        } else if (shape == 1) {  // on a line
            // Points are spaced step*10 apart along x; a step of 0 puts every point in one place.
            x = cx + step * 10 * i;
            y = cy;
        } else {  // anywhere
            // This shape draws two more numbers per point, so it uses up the bytes fastest.
            x = bytes.Number(1000);
            y = bytes.Number(1000);
        }
        // One byte per point picks the flag from this table of eight entries, in which 0 appears
        // twice.
        static constexpr std::int16_t kFlags[] = {0, 1, 4, 5, 8, 3, 7, 0};
        list->Add(x, y, z, kFlags[bytes.Byte() % 8]);
    }
    return list;
}

} // namespace

void FillDrawing(CDXF& w, ByteSource& bytes) {
    w.CutLayer = LayerName(bytes, "CutLayer");
    w.FoldLayer = LayerName(bytes, "FoldLayer");
    w.TextLayer = LayerName(bytes, "TextLayer");
    w.DimensionLayer = LayerName(bytes, "DimensionLayer");
    w.BorderLayer = "BorderLayer";
    const std::uint8_t flags = bytes.Byte();
    w.Pattern = flags & 1;
    w.PolyMode = (flags >> 1) & 1;
    w.AcadPolygonMesh = (flags >> 2) & 1;
    // This bit is inverted, so outlines are asked for when it is clear, and zero bytes still
    // request them.
    w.OutlinesRequested = !((flags >> 3) & 1);
    w.BendLinesRequested = (flags >> 4) & 1;
    w.LabelRequested = (flags >> 5) & 1;
    w.DimensionsRequested = (flags >> 6) & 1;
    const std::uint8_t more = bytes.Byte();
    // True lengths, coordinates and the frame can only be on when dimensions are requested.
    w.TrueLengthsRequested = w.DimensionsRequested && (more & 1);
    w.DiagonalsRequested = (more >> 1) & 1;
    w.CoordinatesRequested = w.DimensionsRequested && ((more >> 2) & 1);
    w.FrameRequested = w.DimensionsRequested && ((more >> 3) & 1);
    w.Decimals = static_cast<std::int16_t>(bytes.Byte() % 6);
    w.TextSize = 0.5 + std::fabs(bytes.Number(10));

    w.SurfaceList = std::make_shared<CRuleSurfs>();
    // One or two surfaces, each with 2 to 25 points on both main lists.
    const int surfaces = 1 + bytes.Byte() % 2;
    for (int s = 0; s < surfaces; ++s) {
        const int n = 2 + bytes.Byte() % 24;
        CRuleSurf surface;
        surface.List1 = Outline(bytes, n, 0);
        // A pattern keeps the second list at z 0 and draws no byte for z, which shifts every later
        // draw.
        surface.List2 = Outline(bytes, n, w.Pattern ? 0 : bytes.Number(100));
        if (bytes.Bit()) surface.List3 = Outline(bytes, 2 + bytes.Byte() % 6, 0);
        if (bytes.Bit()) surface.LapList1 = Outline(bytes, 2 + bytes.Byte() % 4, 0);
        w.SurfaceList->Add(surface);
    }
    if (w.LabelRequested) {
        w.LabelList = NewLabels();
        const int lines = bytes.Byte() % 4;
        for (int i = 0; i < lines; ++i) AddLabelText(bytes.Text(16), w.LabelList);
        w.LabelPoint = std::make_shared<C3DPoint>(bytes.Number(500), bytes.Number(500), 0);
    }
    if (w.DimensionsRequested) {
        w.DimensionList = NewDimensions();
        const int dims = bytes.Byte() % 3;
        for (int i = 0; i < dims; ++i) {
            CDimension d;
            // References are 1-based. The surface falls within those made, the list is 1 or 2, and
            // the point is 1 or 2, which always exists because each main list has at least 2
            // points.
            d.SurfaceNo1 = static_cast<std::int16_t>(1 + bytes.Byte() % surfaces);
            d.SurfaceNo2 = static_cast<std::int16_t>(1 + bytes.Byte() % surfaces);
            d.ListNo1 = static_cast<std::int16_t>(1 + bytes.Byte() % 2);
            d.ListNo2 = static_cast<std::int16_t>(1 + bytes.Byte() % 2);
            d.PointNo1 = static_cast<std::int16_t>(1 + bytes.Byte() % 2);
            d.PointNo2 = static_cast<std::int16_t>(1 + bytes.Byte() % 2);
            w.DimensionList->Add(d);
        }
    }
}

} // namespace tessaro::fuzz
