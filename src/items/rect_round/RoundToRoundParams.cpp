#include "items/rect_round/RoundToRoundParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The radius of a typed diameter on the mean line (round shape).
double CompensatedRadius(const ParameterInput& in, int diameterBox) {
    return WindowCompensator(in.Settings(), 1).NewDistance(in.Value(diameterBox) / 2, 0, 0);
}

// The material allowance of a diameter box: half the thickness must not exceed the
// compensated radius (equal passes).
bool RadiusTooSmall(const ParameterInput& in, int diameterBox, double radius) {
    return CheckThicknessAllowance(in.Box(diameterBox), radius, in.Settings().Thickness / 2);
}

// Ends a reading: the thickness line and the item-and-date line.
RoundToRoundReading Finish(const ParameterInput& in, RoundToRoundReading out) {
    const CPatternSettings& settings = in.Settings();
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    RoundToRoundMembers& m = out.members;
    for (double* v : {&m.TopRad, &m.BaseRad, &m.TopOffsetX, &m.Height}) *v = Finite(*v, "round-to-round dimension");
    if (m.TopTiltY) Finite(*m.TopTiltY, "round-to-round dimension");
    return out;
}

// The boxes of one round-to-round type; -1 where the type has no such box.
struct RoundToRoundBoxes {
    int baseDiameter;
    int topDiameter;
    int height;
    int offset;
    int angle;
};

}  // namespace

std::optional<RoundToRoundReading> ReadRoundToRoundParameters(const ParameterInput& in) {
    static const RoundToRoundBoxes types[] = {{0, 1, 2, -1, 3}, {4, 5, 6, 7, 8}, {9, 10, 11, 12, -1}};
    const int type = in.dtype < 0 || in.dtype > 2 ? 2 : in.dtype;
    const RoundToRoundBoxes& b = types[type];

    if (AnyNotPositive(in, {b.baseDiameter, b.topDiameter, b.height})) return std::nullopt;
    if (b.angle >= 0 && (CheckNotLessThan(in.Box(b.angle), -90) || CheckNotGreaterThan(in.Box(b.angle), 90)))
        return std::nullopt;

    RoundToRoundReading out;
    RoundToRoundMembers& m = out.members;
    m.Dtype = in.dtype;
    m.BaseRad = CompensatedRadius(in, b.baseDiameter);
    m.TopRad = CompensatedRadius(in, b.topDiameter);
    m.Height = in.Value(b.height);
    m.TopOffsetX = b.offset >= 0 ? in.Value(b.offset) : 0;
    // The typed angle lifts the top's left (-x) side: the item turns +x towards +z.
    // Type 3 stands the top upright by this constant itself.
    m.TopTiltY = b.angle >= 0 ? -DegToRad(in.Value(b.angle)) : -1.570796326794895;

    if (RadiusTooSmall(in, b.baseDiameter, m.BaseRad) || RadiusTooSmall(in, b.topDiameter, m.TopRad))
        return std::nullopt;

    auto line = [&](const char* caption, int box) { out.lines.push_back(caption + in.Text(box)); };
    line("Base diameter = ", b.baseDiameter);
    line("Top diameter = ", b.topDiameter);
    line("Cutting plane height = ", b.height);
    if (b.offset >= 0) line("Offset X = ", b.offset);
    if (b.angle >= 0) line("Cutting plane angle 1 = ", b.angle);
    return Finish(in, std::move(out));
}

std::optional<RoundToRoundReading> ReadOffsetCylinderParameters(const ParameterInput& in) {
    RoundToRoundReading out;
    RoundToRoundMembers& m = out.members;
    m.Dtype = in.dtype;
    auto line = [&](const char* caption, int box) { out.lines.push_back(caption + in.Text(box)); };

    if (in.dtype != 1) {
        const double R = CompensatedRadius(in, 0);
        const double H = in.Value(1);
        const double X = in.Value(2);
        // The diameter has no check of its own beyond the allowance.
        if (RadiusTooSmall(in, 0, R)) return std::nullopt;
        if (CheckGreaterThan(in.Box(1), 0)) return std::nullopt;
        m.BaseRad = m.TopRad = R;
        m.TopOffsetX = X;
        m.Height = H;
        line("Base diameter = ", 0);
        line("Cutting plane height = ", 1);
        line("Offset = ", 2);
    } else {
        const double R = CompensatedRadius(in, 3);
        const double L = in.Value(5);
        const double a = DegToRad(in.Value(4));
        if (RadiusTooSmall(in, 3, R)) return std::nullopt;
        if (CheckGreaterThan(in.Box(5), 0)) return std::nullopt;
        if (NotStrictlyBetween(in, 4, 0, 180)) return std::nullopt;
        // The angle is measured from the base plane towards +x: below 90 the pipe leans
        // towards +x, above 90 towards -x.
        m.TopOffsetX = std::cos(a) * L;
        m.Height = std::sin(a) * L;
        m.BaseRad = m.TopRad = R;
        line("Base diameter = ", 3);
        line("Length = ", 5);
        line("Angle = ", 4);
    }
    return Finish(in, std::move(out));
}

void ApplyRoundToRound(const RoundToRoundMembers& m, CRoundToRound& item) {
    item.Dtype = m.Dtype;
    item.TopRad = m.TopRad;
    item.BaseRad = m.BaseRad;
    item.TopOffsetX = m.TopOffsetX;
    if (m.TopTiltY) item.TopTiltY = *m.TopTiltY;
    item.Height = m.Height;
}

} // namespace tessaro
