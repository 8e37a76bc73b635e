/*
 * Copies the Bends boxes unchecked into a new six-point path and a plate width, and describes only
 * the plate width and the settings.
 */
#include "items/bends/BendsParams.h"

namespace tessaro {

BendsReading ReadBendsParameters(const ParameterInput& in) {
    BendsReading out;
    BendsMembers& m = out.members;
    m.Dtype = in.dtype;
    m.Path = NewPoints();
    // Row k reads boxes 3k - 2, 3k - 1 and 3k, so row 1 reads boxes 1 to 3 and row 6 reads boxes
    // 16 to 18.
    for (int k = 1; k <= kBendsPathPoints; ++k)
        m.Path->Add(in.Value(3 * k - 2), in.Value(3 * k - 1), in.Value(3 * k));
    m.PlateWidth = in.Value(0);

    const CPatternSettings& settings = in.Settings();
    out.lines.push_back("Plate width = " + in.Text(0));
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PositionLine(settings));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    return out;
}

void ApplyBends(const BendsMembers& m, CBends& bends) {
    bends.Dtype = m.Dtype;
    bends.PointsList = m.Path;
    bends.PlateWidth = m.PlateWidth;
}

} // namespace tessaro
