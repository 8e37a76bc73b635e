/*
 * Reads the Offset Cone window's boxes for the current type and runs its checks in order, stopping
 * at the first that fails. It compensates the two diameters for wall thickness and derives the
 * apex from the compensated radii, the height and the offset. ReadOffsetConeParameters returns the
 * description lines and the members, which ApplyOffsetCone then copies onto the cone.
 */
#include "items/cones_branches/OffsetConeParams.h"

#include <memory>

#include "kernel/Checked.h"

namespace tessaro {

namespace {

// The boxes of one type; the offset box is absent (-1) in Type 2.
struct TypeBoxes {
    int base;
    int top;
    int height;
    int offset;
};

// Type 2 has no offset box (-1), so its offset check and offset line are skipped.
TypeBoxes BoxesOf(std::int16_t dtype) { return dtype == 0 ? TypeBoxes{0, 1, 2, 3} : TypeBoxes{4, 5, 6, -1}; }

} // namespace

std::optional<OffsetConeReading> ReadOffsetConeParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    const TypeBoxes b = BoxesOf(in.dtype);

    if (AnyNotPositive(in, {b.base, b.top})) return std::nullopt;
    if (CheckNotEqual(in.Box(b.height), 0)) return std::nullopt;
    if (b.offset >= 0 && CheckNotEqual(in.Box(b.offset), 0)) return std::nullopt;

    const double D = in.Value(b.base);
    const double R = radius.NewDistance(D / 2, 0, 0);
    const double r = radius.NewDistance(in.Value(b.top) / 2, 0, 0);
    const double h = in.Value(b.height);
    if (CheckThicknessAllowance(in.Box(b.base), R, t / 2) || CheckThicknessAllowance(in.Box(b.top), r, t / 2))
        return std::nullopt;
    if (CheckLessThan(in.Box(b.top), D)) return std::nullopt;

    // Type 2's offset is R - r: the apex lies straight above the base circle's +x point
    // and the generator there is vertical.
    const double apexX = b.offset >= 0 ? Div(in.Value(b.offset) * R, R - r) : R;

    OffsetConeReading out;
    OffsetConeMembers& m = out.members;
    m.Dtype = in.dtype;
    // Example: R = 100, r = 50, h = 200, offset 30 give apexX = 30*100/50 = 60 and z = 100*200/50
    // = 400. Type 2 gives apexX = R = 100.
    m.Apex = FinitePoint(C3DPoint(apexX, 0, Div(R * h, R - r)));
    m.BaseRad = Finite(R, "offset cone dimension");
    m.CPHeight = Finite(h, "offset cone dimension");

    // Description lines quote each box's text as typed, not the compensated values.
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    line("Base diameter = ", b.base);
    line("Top diameter = ", b.top);
    line("Cutting plane height = ", b.height);
    if (b.offset >= 0) line("Offset = ", b.offset);
    out.lines.push_back(ThicknessLine(t));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    return out;
}

void ApplyOffsetCone(const OffsetConeMembers& m, COffsetCone& cone) {
    cone.Dtype = m.Dtype;
    // The cone gets its own copy of the apex, so a later reading never changes a cone already
    // applied.
    cone.ApexPt = std::make_shared<const C3DPoint>(m.Apex);
    cone.BaseRad = m.BaseRad;
    cone.CPHeight = m.CPHeight;
}

} // namespace tessaro
