// The extents frame with its width, height and area, and the label block.

#include <cmath>

#include "display/DrawingCodes.h"
#include "display/ObjectDisplay.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"

namespace tessaro {

namespace {

using namespace drawing;

constexpr std::int16_t kFrameLine = kDimensionLine;

} // namespace

void CObjectDisplay::AddFrame(bool sizes) {
    PointsPtr corners = PatternExtents();
    const C3DPoints& E = *corners;
    DrawList(E, kFrameLine);
    if (!sizes) return;
    // Width above the top edge, height beside the left edge reading upwards.
    WriteText(E.Item(4), "", kCentreBottom, kLengthText, E.Item(3));
    WriteText(E.Item(1), "", kCentreBottom, kLengthText, E.Item(4));
    // The frame's own area (not the pattern's), ending at the top-right corner.
    const double area = Distance3D(E.Item(1), E.Item(2)) * Distance3D(E.Item(1), E.Item(4));
    WriteText(E.Item(3), "Area = " + UserRoundedText(area, Decimals), kRightBottom, kHorizontal);
}

void CObjectDisplay::AddLabel() {
    if (!LabelPoint) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    if (!LabelList) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    C3DPoint p(LabelPoint->x, LabelPoint->y, LabelPoint->z);
    for (const CLabel& label : *LabelList) {
        WriteText(p, label.LabelString, kCentre, kHorizontal);
        // The next line 1.5 heights of "1" lower, in the font the last text left.
        const double h = CurrentDevice().TextHeight("1");
        p.y = p.y - std::fabs(1.5 * h);
    }
}

} // namespace tessaro
