/*
 * Reads the round elbow window and the Tavlin mitre window into description lines and members, and
 * copies those members onto CElbow and CTavlinMitre. Each reader runs its checks in order and
 * returns nothing at the first that fails; the checks here pass no pages. Elbow readings give
 * BendAngle a sign: Type 1 (dtype 0) and Type 3 store it negative, Type 2 positive, and the sign
 * chooses the side leg 2 turns to.
 */
#include "items/elbows/ElbowParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

std::optional<ElbowReading> ReadElbowParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    ElbowReading out;
    ElbowMembers& m = out.members;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };

    double r = 0, L1 = 0, L2 = 0, B = 0, BR = 0;
    // dtype 0 and 1 pick Types 1 and 2; any other value takes the bend-radius branch, and Dtype
    // keeps it as given.
    if (in.dtype == 0) {
        if (CheckPositive(in.Box(0))) return std::nullopt;
        // Mean-line pipe radius: half the typed diameter, compensated for thickness.
        r = radius.NewDistance(in.Value(0) / 2, 0, 0);
        L1 = in.Value(1);
        L2 = in.Value(2);
        B = -DegToRad(in.Value(3));
        if (CheckThicknessAllowance(in.Box(0), r, t / 2)) return std::nullopt;
        if (NotStrictlyBetween(in, 3, 0, 180)) return std::nullopt;
        // LeastElbowLeg takes the positive angle between the legs, so the sign is undone here.
        const double least = LeastElbowLeg(r, -B);
        if (CheckNotLessThan(in.Box(1), least) || CheckNotLessThan(in.Box(2), least)) return std::nullopt;
        line("Pipe diameter = ", 0);
        line("Length 1 = ", 1);
        line("Length 2 = ", 2);
        line("Angle = ", 3);
    } else if (in.dtype == 1) {
        r = radius.NewDistance(in.Value(4) / 2, 0, 0);
        L1 = in.Value(5);
        L2 = in.Value(6);
        if (CheckThicknessAllowance(in.Box(4), r, t / 2)) return std::nullopt;
        if (CheckNotLessThan(in.Box(5), r) || CheckNotLessThan(in.Box(6), r)) return std::nullopt;
        // Turned to the other side from Type 1's: the mirror image at 90 degrees.
        B = HALF_PI;
        line("Pipe diameter = ", 4);
        line("Length 1 = ", 5);
        line("Length 2 = ", 6);
        out.lines.push_back("Angle = 90");
    } else {
        r = radius.NewDistance(in.Value(7) / 2, 0, 0);
        BR = in.Value(8);
        const double A = DegToRad(in.Value(9));
        if (CheckThicknessAllowance(in.Box(7), r, t / 2)) return std::nullopt;
        if (CheckNotLessThan(in.Box(8), r)) return std::nullopt;
        if (NotStrictlyBetween(in, 9, 0, 180)) return std::nullopt;
        // The tangent length of the centre-line arc, on the bend radius as typed.
        L1 = Finite(std::tan(A / 2) * BR, "tangent length");
        L2 = L1;
        B = -(PI - A);
        line("Pipe diameter = ", 7);
        line("Bend radius = ", 8);
        line("Angle = ", 9);
    }
    out.lines.push_back(ThicknessLine(t));
    // Unlike the oval elbow, the half-pattern setting is passed on.
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));

    m.Dtype = in.dtype;
    m.BaseRad = Finite(r, "pipe radius");
    m.BendAngle = B;
    m.BendRadius = BR;
    m.Length1 = L1;
    m.Length2 = L2;
    m.KerfSpacing = settings.KerfSpacing;
    // The item hands TemplateType and Thickness to both pieces, where they choose the radius the
    // girth is taken on.
    m.TemplateType = settings.TemplateType;
    m.Thickness = t;
    return out;
}

void ApplyElbow(const ElbowMembers& m, CElbow& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.BendAngle = m.BendAngle;
    item.BendRadius = m.BendRadius;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.KerfSpacing = m.KerfSpacing;
    item.TemplateType = m.TemplateType;
    item.Thickness = m.Thickness;
}

// Box 0 is a radius, not a diameter, so it is compensated without halving; boxes 1 to 4 must each
// be greater than 0.
std::optional<TavlinMitreReading> ReadTavlinMitreParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator radius = WindowCompensator(settings, 1);

    if (CheckPositive(in.Box(0))) return std::nullopt;
    const double R = radius.NewDistance(in.Value(0), 0, 0);
    if (CheckThicknessAllowance(in.Box(0), R, t / 2)) return std::nullopt;
    for (int box : {1, 2, 3, 4}) {
        if (CheckGreaterThan(in.Box(box), 0)) return std::nullopt;
    }

    TavlinMitreReading out;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    line("Radius = ", 0);
    line("Offset Length = ", 1);
    line("Length 1 = ", 2);
    line("Length 2 = ", 3);
    line("Offset Distance = ", 4);
    out.lines.push_back(ThicknessLine(t));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));

    // The lines follow the box order, while the members map box 1 to OffsetLength, 2 to Length1, 3
    // to Length2 and 4 to Offset; Dtype is always 0.
    TavlinMitreMembers& m = out.members;
    m.Dtype = 0;
    m.BaseRad = Finite(R, "radius");
    m.Length1 = in.Value(2);
    m.Length2 = in.Value(3);
    m.Offset = in.Value(4);
    m.OffsetLength = in.Value(1);
    m.KerfSpacing = settings.KerfSpacing;
    // Thickness is stored as set; only the radius was compensated.
    m.Thickness = t;
    return out;
}

void ApplyTavlinMitre(const TavlinMitreMembers& m, CTavlinMitre& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.Offset = m.Offset;
    item.OffsetLength = m.OffsetLength;
    item.KerfSpacing = m.KerfSpacing;
    item.Thickness = m.Thickness;
}

} // namespace tessaro
