// Print frames: printer pages laid over the pattern's extents, each with its sheet
// label and inward corner marks, and rulers along the frames' edges so the printed
// sheets can be laid out and joined.

#include <string>

#include "display/DrawingCodes.h"
#include "display/ObjectDisplay.h"
#include "kernel/Checked.h"
#include "kernel/CodePage.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"

namespace tessaro {

namespace {

using namespace drawing;

// Ruler ticks up a column's left edge, or along a row's bottom edge.
constexpr std::int16_t kTickRight = 2;
constexpr std::int16_t kTickUp = 3;

struct PrintMeasures {
    double rulerStep;
    double tickLength;
    double cornerLeg;
};

PrintMeasures MeasuresFor(std::int16_t printUnits) {
    if (printUnits == 6) return {50, 5, 10};
    return {2, 0.1968503937007874, 0.3937007874015748};  // 5 mm and 10 mm in inches
}

// The column letter: the character 64 + column of the Windows Western code page (A for
// 1; no wrap past Z), in UTF-8. Columns 64 to 95 land on the code page's own
// characters between 128 and 159 (the euro sign for column 64), not on control codes.
std::string ColumnLetter(std::int16_t column) {
    const int code = 64 + column;
    if (code < 0 || code > 255) throw TessaroError(ErrorKind::InvalidArgument, "Invalid procedure call or argument");
    return Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

} // namespace

void CObjectDisplay::DisplayPrintFrames() {
    PrinterPages = std::make_shared<CPrintPages>();
    CPrintPage page;
    const PrintMeasures m = MeasuresFor(PrintUnits);
    PointsPtr corners = PatternExtents();
    const C3DPoints& E = *corners;
    const C3DPoint origin = E.Item(1);

    // Without a positive page size (no printer) no frame is laid.
    if (!(PrintFrameLength > 0) || !(PrintFrameWidth > 0)) return;

    // Column by column from the left, each from the bottom up, while the frame's
    // lower-left corner is not beyond the extents.
    std::int16_t column = 0, row = 0;
    double ax = origin.x;
    while (ax <= E.Item(2).x) {
        column = CheckInt16(static_cast<long long>(column) + 1);
        row = 0;
        double ay = origin.y;
        while (ay <= E.Item(4).y) {
            row = CheckInt16(static_cast<long long>(row) + 1);
            page.OriginPoint = std::make_shared<C3DPoint>(ax, ay, 0);
            page.PageLength = PrintFrameLength;
            page.PageWidth = PrintFrameWidth;
            page.ListBoundaryPoints();
            DrawList(*page.BoundaryList, page.PrintMe ? kChosenFrame : kFrame);
            DrawSheetLabel(*page.BoundaryList, column, row);
            PrinterPages->Add(page);
            const double next = ay + PrintFrameWidth;
            if (!(next > ay)) return;  // a frame too small to move on: stop laying
            ay = next;
        }
        const double next = ax + PrintFrameLength;
        if (!(next > ax)) return;
        ax = next;
    }

    const double top = row * PrintFrameWidth + origin.y;
    const double right = column * PrintFrameLength + origin.x;

    // Rulers up the left edge of every column, over the full height of the grid.
    for (std::int16_t k = 1; k <= column; ++k) {
        const double x = origin.x + (k - 1) * PrintFrameLength;
        for (std::int32_t j = 1;; ++j) {
            const double y = origin.y + j * m.rulerStep;
            if (!(y <= top)) break;
            OffsetTextPoint(C3DPoint(x, y, 0), kTickRight, UserNumberText(y - origin.y), true);
        }
    }
    // Rulers along the bottom edge of every row, over the full width of the grid.
    for (std::int16_t r = 1; r <= row; ++r) {
        const double y = origin.y + (r - 1) * PrintFrameWidth;
        for (std::int32_t j = 1;; ++j) {
            const double x = origin.x + j * m.rulerStep;
            if (!(x <= right)) break;
            OffsetTextPoint(C3DPoint(x, y, 0), kTickUp, UserNumberText(x - origin.x), true);
        }
    }
}

void CObjectDisplay::OffsetTextPoint(const C3DPoint& point, std::int16_t code, const std::string& text, bool show) {
    const double d = MeasuresFor(PrintUnits).tickLength;
    const C3DPoint q = code == kTickRight ? C3DPoint(point.x + d, point.y, 0) : C3DPoint(point.x, point.y + d, 0);
    DrawLine(point, q, kCurrentPen);
    if (show) WriteText(q, text, kTopLeft, code == kTickRight ? kHorizontal : kVertical);
}

void CObjectDisplay::DrawSheetLabel(const C3DPoints& boundary, std::int16_t column, std::int16_t row) {
    const double d = MeasuresFor(PrintUnits).cornerLeg;
    // Two legs into the frame from each corner: lower-left, lower-right, upper-right, upper-left.
    const double legX[4] = {d, -d, -d, d};
    const double legY[4] = {d, d, -d, -d};
    for (std::int32_t i = 1; i <= 4; ++i) {
        const C3DPoint& c = boundary.Item(i);
        DrawLine(c, C3DPoint(c.x + legX[i - 1], c.y, 0), kCornerMark);
        DrawLine(c, C3DPoint(c.x, c.y + legY[i - 1], 0), kCornerMark);
        if (i == 1) {
            const std::string label = "[SHEET " + ColumnLetter(column) + std::to_string(row) + "]";
            WriteText(C3DPoint(c.x + 2 * d, c.y + 2 * d, 0), label, kCentreBottom, kHorizontal);
        }
    }
}

} // namespace tessaro
