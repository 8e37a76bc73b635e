/*
 * Turns the dimension boxes of the two cylinder windows into item members. Each reading picks its
 * type's boxes from a table and runs SectionRadius for the compensated radius, then the type's own
 * plane settings and range checks, and appends the description lines. It passes every value
 * through Checked at the end. A failed check returns nothing and drops the lines gathered so far,
 * while an arithmetic failure raises. The Apply functions copy a successful reading onto the item,
 * and RightCylinderTypeChanged keeps the join-angle lock in step with the window's type.
 */
#include "items/cones_cylinders/RightCylinderParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// Works on a copy: every shared member plus Rotation and OvalCenterDistance is rewritten through
// Finite, and the copy is returned; TemplateType and Thickness are not passed through it.
CylinderMembers Checked(CylinderMembers m) {
    RequireFinite(m, "cylinder dimension", {&m.Rotation, &m.OvalCenterDistance});
    return m;
}

// A top plane that crosses the axis at height H with the typed angle (degrees, falling to
// the right): the item takes the negated tilt.
void TypedTopPlane(double H, double angleDegrees, CylinderMembers& m) {
    // With the item's top height CPHeight1 + x*tan(CPAngle1), a typed 30 degrees gives CPAngle1 ≈
    // -0.5236, so at x = 50 the edge lies about 28.9 below H: the plane falls to the right.
    m.CPHeight1 = H;
    m.CPAngle1 = -DegToRad(angleDegrees);
}

// A top plane through the side heights H1 (left) and H2 (right) of a section of radius Rc.
void TopPlaneFromSideHeights(double H1, double H2, double Rc, CylinderMembers& m) {
    // Example: H1 = 100, H2 = 60, Rc = 50 give CPHeight1 = 80 and CPAngle1 = -atan(40/100) ≈
    // -0.3805; then 80 + x*tan(CPAngle1) is 100 at x = -50 and 60 at x = 50.
    m.CPHeight1 = (H2 + H1) / 2;
    m.CPAngle1 = -std::atan(Div(H1 - H2, Rc + Rc));
}

// The boxes of one type of the cylinder windows: diameter, and the one or two heights
// (secondHeight -1 where there is one) that are checked before the allowance.
struct SectionBoxes {
    int diameter;
    int height;
    int secondHeight = -1;
};

// The opening checks of every cylinder type: CheckPositive on the diameter box (bringing
// the plan page into view, where there is one), then on the heights (the front page);
// the compensated radius R' of the round ends, and CheckThicknessAllowance(diameter, R',
// t/2). Nothing when a check failed.
std::optional<double> SectionRadius(const ParameterInput& in, const SectionBoxes& b) {
    // Each check returns true when it failed and has already reported, so the first failure ends
    // the reading; the diameter check and the height checks pass the two pages in opposite orders.
    if (CheckPositive(in.Box(b.diameter), in.front, in.plan)) return std::nullopt;
    if (CheckPositive(in.Box(b.height), in.plan, in.front)) return std::nullopt;
    if (b.secondHeight >= 0 && CheckPositive(in.Box(b.secondHeight), in.plan, in.front)) return std::nullopt;
    const CPatternSettings& settings = in.Settings();
    // The radius is the typed diameter halved and then passed through the compensator built from
    // the settings; the allowance check compares it with half the material thickness.
    const double Rc = WindowCompensator(settings, 1).NewDistance(in.Value(b.diameter) / 2, 0, 0);
    if (CheckThicknessAllowance(in.Box(b.diameter), Rc, settings.Thickness / 2)) return std::nullopt;
    return Rc;
}

} // namespace

std::optional<CylinderReading> ReadRightCylinderParameters(const ParameterInput& in) {
    CPatternSettings& settings = in.Settings();
    CylinderReading out;
    CylinderMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    // Each line is the label followed by the box's text as typed, not the parsed value; lines
    // follow the order of the calls, so a ridge type can list box 19 before box 18.
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    m.Dtype = in.dtype;

    // Indexed by type: diameter box, height box and, only for type index 2, the right height box;
    // the numbers are the window's box indexes.
    static const SectionBoxes section[] = {{0, 1}, {2, 3}, {5, 6, 7}, {8, 9}, {12, 13}, {16, 17}};
    // A type outside 0..5 is read as type index 5, the ridge with offset.
    const int type = in.dtype < 0 || in.dtype > 5 ? 5 : in.dtype;
    const std::optional<double> radius = SectionRadius(in, section[type]);
    if (!radius) return std::nullopt;
    const double Rc = *radius;
    m.BaseRad = Rc;
    // For type index 2 this is the left height; TopPlaneFromSideHeights below replaces CPHeight1
    // with the mean of both sides.
    const double H = in.Value(section[type].height);
    m.CPHeight1 = H;

    switch (type) {
        case 0:
            line("Base diameter = ", 0);
            line("Cutting plane height = ", 1);
            break;
        case 1: {
            TypedTopPlane(H, in.Value(4), m);
            const double L = TiltLimit(H, Rc);
            // The tilt must lie strictly inside ±TiltLimit(H, Rc); the members are already set,
            // but a failed check discards the whole reading.
            if (NotStrictlyBetween(in, 4, -L, L)) return std::nullopt;
            line("Base diameter = ", 2);
            line("Cutting plane height = ", 3);
            line("Cutting plane angle = ", 4);
            break;
        }
        case 2:
            TopPlaneFromSideHeights(in.Value(6), in.Value(7), Rc, m);
            line("Base diameter = ", 5);
            line("Height 1 = ", 6);
            line("Height 2  = ", 7);
            break;
        case 3: {
            // The ridge angles are taken as typed, not negated as TypedTopPlane does, and both
            // share the lower bound -90 and an upper bound from H and Rc.
            m.CPAngle1 = DegToRad(in.Value(10));
            m.CPAngle3 = DegToRad(in.Value(11));
            // The join angle is zeroed before the checks, so a failing angle still leaves it at 0.
            settings.JoinAngle = 0;
            const double L = TiltLimit(H, Rc);
            if (NotStrictlyBetween(in, 10, -90, L) || NotStrictlyBetween(in, 11, -90, L)) return std::nullopt;
            line("Base diameter = ", 8);
            line("Cutting plane height = ", 9);
            line("Cutting plane angle 1 = ", 10);
            line("Cutting plane angle 2 = ", 11);
            break;
        }
        case 4: {
            TypedTopPlane(H, in.Value(14), m);
            const double a1 = m.CPAngle1;
            m.CPAngle2 = -DegToRad(in.Value(15));
            // Rotation is typed in degrees in box 21, which belongs to type index 4 though it is
            // the window's last box.
            m.Rotation = DegToRad(in.Value(21));
            const double L1 = TiltLimit(H, Rc);
            if (NotStrictlyBetween(in, 14, -L1, L1)) return std::nullopt;
            // the lowest point of the top edge over the axis height of the base plane
            const double Hmin = a1 > 0 ? H - Rc * std::tan(a1) : H + Rc * std::tan(a1);
            // Either branch gives H - Rc*|tan(a1)|: H = 100, Rc = 50 and a typed 45 degrees give
            // a1 = -π/4 and Hmin = 50, and the base tilt is bounded by TiltLimit(50, Rc) instead
            // of by the axis height.
            const double L2 = TiltLimit(Hmin, Rc);
            if (NotStrictlyBetween(in, 15, -L2, L2)) return std::nullopt;
            line("Base diameter = ", 12);
            line("Cutting plane height = ", 13);
            line("Cutting plane angle 1 = ", 14);
            line("Cutting plane angle 2 = ", 15);
            line("Rotation of base = ", 21);
            break;
        }
        default: {
            const double off = in.Value(20);
            m.CPAngle1 = DegToRad(in.Value(19));
            m.CPAngle3 = DegToRad(in.Value(18));
            m.Offset = off;
            // The offset is checked first because the angle bounds use the widths on each side of
            // the ridge: with Rc = 50 and Offset = 10, box 18 (CPAngle3, side x > Offset) is
            // bounded from 40 and box 19 (CPAngle1) from 60.
            if (NotStrictlyBetween(in, 20, -Rc, Rc)) return std::nullopt;
            if (NotStrictlyBetween(in, 18, -90, TiltLimit(H, Rc - off))) return std::nullopt;
            if (NotStrictlyBetween(in, 19, -90, TiltLimit(H, Rc + off))) return std::nullopt;
            // Unlike type index 3, the join angle is zeroed only after all checks have passed.
            settings.JoinAngle = 0;
            line("Base diameter = ", 16);
            line("Cutting plane height = ", 17);
            line("Cutting plane angle 1 = ", 19);
            line("Cutting plane angle 2 = ", 18);
            line("Offset = ", 20);
            break;
        }
    }
    // The two closing lines follow the type's lines; TemplateType and Thickness are copied from
    // the settings whatever the type.
    lines.push_back(ThicknessLine(settings.Thickness));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));
    m.TemplateType = settings.TemplateType;
    m.Thickness = settings.Thickness;
    out.members = Checked(m);
    return out;
}

// Shared members first, then the three the pipe adds; members a type did not set arrive as their
// default 0.
void ApplyRightCylinder(const CylinderMembers& m, CRightCylinder& item) {
    ApplyRoundMembers(m, item);
    item.Rotation = m.Rotation;
    item.TemplateType = m.TemplateType;
    item.Thickness = m.Thickness;
}

void RightCylinderTypeChanged(CPatternSettings& settings, std::int16_t dtype) {
    // Type indexes 3 and 5 are the ridge types; the other branch unlocks the join angle but keeps
    // its value, so a 0 set by a ridge type stays until changed.
    if (dtype == 3 || dtype == 5) {
        settings.JoinAngle = 0;
        settings.JoinAngleDisable = true;
    } else {
        settings.JoinAngleDisable = false;
    }
}

std::optional<CylinderReading> ReadOvalCylinderParameters(const ParameterInput& in) {
    CPatternSettings& settings = in.Settings();
    CylinderReading out;
    CylinderMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    DiagramPage* const front = in.front;
    DiagramPage* const plan = in.plan;
    m.Dtype = in.dtype;

    // The boxes of the four types: diameter and length (both on the plan page), heights.
    static const int lengthBox[] = {2, 15, 14, 11};
    // A type outside 0..3 is read as type index 3; the length box comes from lengthBox, diameter
    // and heights from section.
    const int type = in.dtype < 0 || in.dtype > 3 ? 3 : in.dtype;
    static const SectionBoxes section[] = {{0, 1}, {5, 3}, {12, 6, 7}, {13, 9}};
    const int bD = section[type].diameter;
    const int bL = lengthBox[type];

    const std::optional<double> radius = SectionRadius(in, section[type]);
    if (!radius) return std::nullopt;
    const double Rc = *radius;
    m.BaseRad = Rc;
    const double D = in.Value(bD);
    // The length must not be less than the typed diameter D, not the compensated 2*Rc; the centre
    // distance then comes from the settings, Rc and that length.
    if (CheckNotLessThan(in.Box(bL), D, front, plan)) return std::nullopt;
    m.OvalCenterDistance = OvalCentreDistance(settings, Rc, in.Value(bL));
    const double H = in.Value(section[type].height);
    m.CPHeight1 = H;

    switch (type) {
        case 0:
            line("Base diameter = ", 0);
            line("Base length = ", 2);
            line("Cutting plane height = ", 1);
            break;
        case 1: {
            TypedTopPlane(H, in.Value(4), m);
            const double K = TiltLimit(H, Rc);
            // The oval's range checks name the pages explicitly, so a failure can bring forward
            // the page that holds the box.
            if (NotStrictlyBetween(in, 4, -K, K, plan, front)) return std::nullopt;
            line("Base diameter = ", 5);
            line("Base length = ", 15);
            line("Cutting plane height = ", 3);
            line("Cutting plane angle = ", 4);
            break;
        }
        case 2:
            TopPlaneFromSideHeights(in.Value(6), in.Value(7), Rc, m);
            line("Base diameter = ", 12);
            line("Base Length = ", 14);
            line("Height 1 = ", 6);
            line("Height 2  = ", 7);
            break;
        default: {
            // The top plane takes the negated typed angle as in the other types, the base tilt is
            // negated likewise, and both tilts are bounded by -90 and TiltLimit(H, Rc).
            TypedTopPlane(H, in.Value(8), m);
            m.CPAngle2 = -DegToRad(in.Value(10));
            settings.JoinAngle = 0;
            const double K = TiltLimit(H, Rc);
            if (NotStrictlyBetween(in, 8, -90, K) || NotStrictlyBetween(in, 10, -90, K)) return std::nullopt;
            line("Base diameter = ", 13);
            line("Base length = ", 11);
            line("Cutting plane height = ", 9);
            line("Cutting plane angle 1 = ", 8);
            line("Cutting plane angle 2 = ", 10);
            break;
        }
    }
    lines.push_back(ThicknessLine(settings.Thickness));
    // The oval always reports a full pattern, whatever HalfPattern holds, and leaves TemplateType
    // and Thickness at 0.
    lines.push_back(PatternLine(in.category, false));
    out.members = Checked(m);
    return out;
}

// Copies the shared members, Rotation and the centre distance; the oval takes no TemplateType or
// Thickness.
void ApplyOvalCylinder(const CylinderMembers& m, CRightCylinderOval& item) {
    ApplyRoundMembers(m, item);
    item.Rotation = m.Rotation;
    item.OvalCenterDistance = m.OvalCenterDistance;
}

} // namespace tessaro
