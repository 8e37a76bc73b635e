/*
 * Turns the oval elbow window's boxes into description lines and item members, and copies those
 * members onto a CElbowOval. ReadElbowOvalParameters picks the section boxes of the type and
 * compensates the section for thickness. It then runs that type's checks in order and returns
 * nothing at the first that fails; only when every check passes does it fill the reading.
 * ApplyElbowOval takes the members of a successful reading unchanged.
 */
#include "items/elbows/ElbowOvalParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The section boxes of each type (on its second page).
struct SectionBoxes {
    int diameter;
    int length;
};
// Indexed by the type index as {diameter box, base length box}; for example type index 1 reads D
// from box 4 and Lb from box 11.
constexpr SectionBoxes kSection[] = {{0, 10}, {4, 11}, {7, 12}};

} // namespace

std::optional<ElbowOvalReading> ReadElbowOvalParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    // A failing check hides the one page and shows the other: (front, plan) brings the
    // second page forward, (plan, front) the main page; the thickness and bend-radius
    // checks turn none.
    DiagramPage* const main = in.front;
    DiagramPage* const second = in.plan;
    ElbowOvalReading out;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };

    // Any dtype outside 0 to 2 is read as type index 2 (bend radius), while the Dtype member below
    // keeps the value as given.
    const int type = in.dtype < 0 || in.dtype > 2 ? 2 : in.dtype;
    const SectionBoxes& b = kSection[type];

    if (CheckPositive(in.Box(b.diameter), main, second)) return std::nullopt;
    const double D = in.Value(b.diameter);
    // The mean-line radius and the straight side of the mean-line section.
    const double r = WindowCompensator(settings, 1).NewDistance(D / 2, 0, 0);
    const double straight = OvalCentreDistance(settings, r, in.Value(b.length));

    double L1 = 0, L2 = 0, B = 0, BR = 0;
    if (type == 0) {
        L1 = in.Value(1);
        L2 = in.Value(2);
        const double A = DegToRad(in.Value(3));
        if (CheckThicknessAllowance(in.Box(0), r, t / 2)) return std::nullopt;
        // The base length must be at least D, the width of the two half circles alone.
        if (CheckNotLessThan(in.Box(10), D, main, second)) return std::nullopt;
        if (NotStrictlyBetween(in, 3, 0, 180, second, main)) return std::nullopt;
        // Both legs must reach at least the least leg length for this radius and angle.
        const double least = LeastElbowLeg(r, A);
        if (CheckNotLessThan(in.Box(1), least, second, main) || CheckNotLessThan(in.Box(2), least, second, main))
            return std::nullopt;
        // This type's angle is already the angle between the legs, so it is used as typed.
        B = A;
        line("Base diameter = ", 0);
        line("Base length = ", 10);
        line("Length 1 = ", 1);
        line("Length 2 = ", 2);
        line("Angle = ", 3);
    } else if (type == 1) {
        L1 = in.Value(5);
        L2 = in.Value(6);
        if (CheckThicknessAllowance(in.Box(4), r, t / 2)) return std::nullopt;
        if (CheckNotLessThan(in.Box(11), D, main, second)) return std::nullopt;
        if (CheckNotLessThan(in.Box(5), r, second, main) || CheckNotLessThan(in.Box(6), r, second, main))
            return std::nullopt;
        B = HALF_PI;
        line("Base diameter = ", 4);
        line("Base length = ", 11);
        line("Length 1 = ", 5);
        line("Length 2 = ", 6);
        out.lines.push_back("Angle = 90");
    } else {
        BR = in.Value(8);
        const double A = DegToRad(in.Value(9));
        if (CheckThicknessAllowance(in.Box(7), r, t / 2)) return std::nullopt;
        if (CheckNotLessThan(in.Box(12), D, main, second)) return std::nullopt;
        if (CheckNotLessThan(in.Box(8), r)) return std::nullopt;
        if (NotStrictlyBetween(in, 9, 0, 180, second, main)) return std::nullopt;
        // The tangent length of the centre-line arc, on the bend radius as typed.
        L1 = Finite(std::tan(A / 2) * BR, "tangent length");
        L2 = L1;
        B = PI - A;
        line("Base diameter = ", 7);
        line("Base length = ", 12);
        line("Bend radius = ", 8);
        line("Angle = ", 9);
    }
    out.lines.push_back(ThicknessLine(t));
    // No half pattern here: both pieces are always whole.
    out.lines.push_back(PatternLine(in.category, false));

    ElbowOvalMembers& m = out.members;
    m.Dtype = in.dtype;
    m.BaseRad = Finite(r, "radius");
    m.BendAngle = B;
    m.BendRadius = BR;
    m.Length1 = L1;
    m.Length2 = L2;
    m.OvalCenterDistance = Finite(straight, "straight side");
    // Kerf spacing comes from the pattern settings, not from a box.
    m.KerfSpacing = settings.KerfSpacing;
    return out;
}

void ApplyElbowOval(const ElbowOvalMembers& m, CElbowOval& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.BendAngle = m.BendAngle;
    item.BendRadius = m.BendRadius;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.OvalCenterDistance = m.OvalCenterDistance;
    item.KerfSpacing = m.KerfSpacing;
}

} // namespace tessaro
