/*
 * Turns the boxes of a right cone window into a ConeReading, or nothing. Each Read function runs
 * the checks of the chosen type in a fixed order and stops at the first one that returns true. It
 * then derives the half-angle and the plane heights and uses Compensate to adjust the base radius
 * for material thickness. Last, it builds the description lines and the members. The Apply
 * functions copy the members onto a CRightCone, and TruncatedConeTypeChanged sets the join angle
 * controls a type needs.
 */
#include "items/cones_cylinders/RightConeParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The three lines every cone reading ends with.
void AddCommonLines(const ParameterInput& in, DescriptionLines& lines) {
    const CPatternSettings& s = in.Settings();
    lines.push_back(ThicknessLine(s.Thickness));
    lines.push_back(PositionLine(s));
    lines.push_back(PatternLine(in.category, s.HalfPattern));
}

// Every value that reaches the cone must be a finite number.
ConeMembers Checked(ConeMembers m) {
    // ConeAngle is passed in to be checked along with the shared members.
    RequireFinite(m, "cone dimension", {&m.ConeAngle});
    return m;
}

// A cone of half-angle alpha on the entered base radius R, with the allowance for the
// material thickness T: the compensated base radius R', the apex height H' of the
// compensated cone and the allowance t = cos(alpha) * T / 2 the radii must exceed.
struct CompensatedCone {
    double alpha = 0;
    double Rc = 0;
    double t = 0;
    // The compensated cone's apex height, R' / tan(alpha): R' 100 at alpha atan(0.5) gives 200.
    double Hc() const { return Div(Rc, std::tan(alpha)); }
    // CheckThicknessAllowance of the diameter box against R'.
    bool AllowanceFails(const ParameterInput& in, int box) const {
        return CheckThicknessAllowance(in.Box(box), Rc, t);
    }
};

CompensatedCone Compensate(const ParameterInput& in, double R, double alpha) {
    // Rc is the entered radius adjusted by the window's compensator at the cone's half-angle. t
    // shrinks as the cone opens: T 2 at alpha pi/3 gives 0.5.
    const CThickCompensator comp = WindowCompensator(in.Settings(), 0);
    CompensatedCone c;
    c.alpha = alpha;
    c.Rc = comp.NewDistance(R, alpha, 0);
    c.t = std::cos(alpha) * in.Settings().Thickness / 2;
    return c;
}

} // namespace

std::optional<ConeReading> ReadRightConeParameters(const ParameterInput& in) {
    ConeReading out;
    ConeMembers& m = out.members;
    m.Dtype = in.dtype;

    // One type: its diameter boxes, which of them come before the third box's checks.
    const int first = in.dtype == 0 ? 0 : in.dtype == 1 ? 3 : 6;
    const int bBase = first, bTop = first + 1, bThird = first + 2;

    if (AnyNotPositive(in, {bBase, bTop})) return std::nullopt;
    // The third box is a height in Types 1 and 2 and must be positive. In Type 3 it is an angle,
    // checked against 0 and 180 further down.
    if (in.dtype != 2 && CheckPositive(in.Box(bThird))) return std::nullopt;
    const double D = in.Value(bBase);
    const double R = D / 2;
    const double r = in.Value(bTop) / 2;
    // As with every Check call here, a true result ends the reading; this one tests the top
    // diameter against the base diameter D.
    if (CheckLessThan(in.Box(bTop), D)) return std::nullopt;

    double h = 0;
    double alpha = 0;
    switch (in.dtype) {
        case 0: {
            const double H = in.Value(bThird);
            // The top plane sits where the cone's radius is r: R 100, r 40 and H 200 give h = 200
            // - 80 = 120 and alpha = atan(0.5).
            h = H - Div(r * H, R);
            alpha = std::atan(Div(R, H));
            break;
        }
        case 1: {
            h = in.Value(bThird);
            // The reverse of Type 1: similar triangles give the apex height from h, so h 120, R
            // 100 and r 40 give H 200.
            const double H = Div(h * R, R - r);
            alpha = std::atan(Div(R, H));
            break;
        }
        default: {
            if (NotStrictlyBetween(in, bThird, 0, 180)) return std::nullopt;
            // The box holds the full angle; half of it is the half-angle. For example, 90 gives
            // pi/4 and h = (100 - 40) / 1 = 60.
            alpha = DegToRad(in.Value(bThird) / 2);
            h = Div(R - r, std::tan(alpha));
            break;
        }
    }
    const CompensatedCone cone = Compensate(in, R, alpha);
    // The top radius is compensated at the same half-angle and must also clear the allowance t.
    const double rc = WindowCompensator(in.Settings(), 0).NewDistance(r, alpha, 0);
    if (cone.AllowanceFails(in, bBase) || CheckThicknessAllowance(in.Box(bTop), rc, cone.t)) return std::nullopt;

    out.lines.push_back("Base diameter = " + in.Text(bBase));
    out.lines.push_back("Top diameter = " + in.Text(bTop));
    static const char* const thirdLine[] = {"Apex height = ", "Cutting plane height = ", "Cone angle = "};
    out.lines.push_back(thirdLine[in.dtype == 0 ? 0 : in.dtype == 1 ? 1 : 2] + in.Text(bThird));
    AddCommonLines(in, out.lines);

    // The compensated base radius is handed over, while h stays as derived from the entered
    // values.
    m.BaseRad = cone.Rc;
    m.CPHeight1 = h;
    m.ConeAngle = alpha;
    out.members = Checked(m);
    return out;
}

void ApplyRightCone(const ConeMembers& m, CRightCone& cone) {
    cone.Dtype = m.Dtype;
    cone.BaseRad = m.BaseRad;
    cone.CPHeight1 = m.CPHeight1;
    cone.ConeAngle = m.ConeAngle;
}

std::optional<ConeReading> ReadTruncatedConeParameters(const ParameterInput& in) {
    ConeReading out;
    ConeMembers& m = out.members;
    m.Dtype = in.dtype;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    // The plane angle box must lie strictly between -limit and limit.
    auto within = [&](int box, double limit) { return NotStrictlyBetween(in, box, -limit, limit); };
    // The cone of base diameter box and apex height box, and its members.
    auto fromApexHeight = [&](int diameterBox, int heightBox) {
        const double R = in.Value(diameterBox) / 2;
        const CompensatedCone c = Compensate(in, R, std::atan(Div(R, in.Value(heightBox))));
        m.ConeAngle = c.alpha;
        m.BaseRad = c.Rc;
        return c;
    };

    switch (in.dtype) {
        case 0: {
            // The plane angle in box 3 is not required to be positive: it may be zero or negative,
            // bounded only by the tilt limit.
            if (AnyNotPositive(in, {0, 1, 2}) || CheckLessThan(in.Box(2), 180)) return std::nullopt;
            const CompensatedCone c = Compensate(in, in.Value(0) / 2, DegToRad(in.Value(2)) / 2);
            const double h1 = in.Value(1);
            m.ConeAngle = c.alpha;
            m.BaseRad = c.Rc;
            m.CPAngle1 = DegToRad(in.Value(3));
            m.CPHeight1 = h1;
            // The plane's height on the axis must stay below the compensated apex Hc. The tilt
            // limit then follows from that height and Rc.
            if (c.AllowanceFails(in, 0) || CheckLessThan(in.Box(1), c.Hc())) return std::nullopt;
            if (within(3, TiltLimit(h1, c.Rc))) return std::nullopt;
            line("Base diameter = ", 0);
            line("Cone angle = ", 2);
            line("Cutting plane angle = ", 3);
            line("Cutting plane height = ", 1);
            break;
        }
        case 1: {
            // As in Type 1, the plane angle (box 5) may be zero or negative.
            if (AnyNotPositive(in, {4, 6, 7})) return std::nullopt;
            const CompensatedCone c = fromApexHeight(4, 6);
            const double h1 = in.Value(7);
            m.CPAngle1 = DegToRad(in.Value(5));
            m.CPHeight1 = h1;
            if (c.AllowanceFails(in, 4) || CheckLessThan(in.Box(7), c.Hc())) return std::nullopt;
            if (within(5, TiltLimit(h1, c.Rc))) return std::nullopt;
            line("Base diameter = ", 4);
            line("Apex height = ", 6);
            line("Cutting plane angle = ", 5);
            line("Cutting plane height = ", 7);
            break;
        }
        case 2: {
            if (AnyNotPositive(in, {8, 9, 11, 13})) return std::nullopt;
            const CompensatedCone c = fromApexHeight(8, 13);
            const double h1 = in.Value(9);
            const double h2 = in.Value(11);
            // The upper plane (boxes 12 and 9) becomes plane 1 and the lower plane (boxes 10 and
            // 11) plane 2, matching the cone's List1 and List2 edges.
            m.CPAngle1 = DegToRad(in.Value(12));
            m.CPAngle2 = DegToRad(in.Value(10));
            m.CPHeight1 = h1;
            m.CPHeight2 = h2;
            if (c.AllowanceFails(in, 8)) return std::nullopt;
            const double Hc = c.Hc();
            if (CheckLessThan(in.Box(9), Hc) || CheckLessThan(in.Box(11), Hc)) return std::nullopt;
            if (within(12, TiltLimit(h1, c.Rc)) || within(10, TiltLimit(h2, c.Rc))) return std::nullopt;
            line("Base diameter = ", 8);
            line("Apex height = ", 13);
            line("Cutting plane angle 1 = ", 12);
            line("Cutting plane angle 2 = ", 10);
            line("Cutting plane height 1 = ", 9);
            line("Cutting plane height 2 = ", 11);
            break;
        }
        case 3: {
            if (AnyNotPositive(in, {19, 18, 17})) return std::nullopt;
            const CompensatedCone c = fromApexHeight(19, 17);
            const double Rc = c.Rc;
            const double left = DegToRad(in.Value(14));
            const double right = DegToRad(in.Value(16));
            const double h1 = in.Value(18);
            const double e = in.Value(15);
            m.CPHeight1 = h1;
            m.CPAngle1 = right;   // the side of the ridge towards azimuth 0
            m.CPAngle3 = -left;   // typed as falling away from the ridge; the cone's rule rises there
            m.Offset = e;
            if (c.AllowanceFails(in, 19)) return std::nullopt;
            const double Hc = c.Hc();
            if (CheckLessThan(in.Box(18), Hc)) return std::nullopt;
            // rho is the compensated cone's radius at the ridge height: Hc 200, Rc 100 and h1 120
            // give 40. The offset is held between -rho and rho so the ridge crosses the cone.
            const double rho = Div((Hc - h1) * Rc, Hc);
            if (CheckNotLessThan(in.Box(15), -rho) || CheckLessThan(in.Box(15), rho)) return std::nullopt;
            // Each side's angle is bounded by TiltLimit of the ridge height and the plan distance
            // from the ridge to that side's base edge: Rc + e on the left, Rc - e on the right.
            if (CheckLessThan(in.Box(14), TiltLimit(h1, Rc + e))) return std::nullopt;
            // With e > 0 the left side contains the axis, so its angle is also bounded by
            // TiltLimit of the height Hc - h1 up to the apex and the distance e. Otherwise the
            // bound is 90.
            const double muLeft = e > 0 ? TiltLimit(Hc - h1, e) : 90;
            if (CheckGreaterThan(in.Box(14), -muLeft)) return std::nullopt;
            if (CheckLessThan(in.Box(16), TiltLimit(h1, Rc - e))) return std::nullopt;
            const double muRight = e < 0 ? TiltLimit(Hc - h1, -e) : 90;
            if (CheckGreaterThan(in.Box(16), -muRight)) return std::nullopt;
            line("Base diameter = ", 19);
            line("Apex height = ", 17);
            line("Cutting plane angle 1 = ", 14);
            line("Cutting plane angle 2 = ", 16);
            line("Cutting plane height 1 = ", 18);
            line("Offset = ", 15);
            break;
        }
        default: {
            if (AnyNotPositive(in, {20, 21, 22, 23})) return std::nullopt;
            const double D = in.Value(20);
            if (CheckLessThan(in.Box(21), D)) return std::nullopt;
            const double R = D / 2;
            const double r = in.Value(21) / 2;
            const double h1 = in.Value(22);
            const double h2 = in.Value(23);
            // As in the whole cone's Type 2, the apex height h1*R/(R - r) gives the half-angle.
            const CompensatedCone c = Compensate(in, R, std::atan(Div(R, Div(h1 * R, R - r))));
            const double left = DegToRad(in.Value(25));
            const double right = DegToRad(in.Value(26));
            const double e = in.Value(24);
            m.ConeAngle = c.alpha;
            m.BaseRad = c.Rc;
            m.CPHeight1 = h1;
            m.CPHeight2 = h2;
            m.CPAngle2 = -right;  // typed as rising away from the ridge; the cone's rule falls there
            m.CPAngle3 = left;
            m.Offset = e;
            if (c.AllowanceFails(in, 20)) return std::nullopt;
            const double Hc = c.Hc();
            // The top plane must lie below the compensated apex, and the ridge (box 23) below the
            // top plane.
            if (CheckLessThan(in.Box(22), Hc) || CheckLessThan(in.Box(23), h1)) return std::nullopt;
            // The top radius is compensated at the cone's half-angle, as in the whole cone.
            const double rc = WindowCompensator(in.Settings(), 0).NewDistance(r, c.alpha, 0);
            if (CheckThicknessAllowance(in.Box(21), rc, c.t)) return std::nullopt;
            const double rho = Div((Hc - h2) * c.Rc, Hc);
            if (within(24, rho)) return std::nullopt;
            // The generators' rise from the horizontal, in degrees; each lower plane angle must
            // stay above its negative.
            const double steepest = RadToDeg(HALF_PI - c.alpha);
            // The angle at which a plane rising from the ridge at x = e meets the top circle's
            // edge (x = rc, height h1). For example, rc 40, e 0, h1 120 and h2 60 give 90 - 33.69
            // = 56.31 degrees. With the ridge at or past rc the bound is 90.
            const double nuRight = e < rc ? 90 - RadToDeg(std::atan(Div(rc - e, h1 - h2))) : 90;
            if (CheckLessThan(in.Box(26), nuRight) || CheckGreaterThan(in.Box(26), -steepest)) return std::nullopt;
            // The left side mirrors the right, using the distance rc + e.
            const double nuLeft = e > -rc ? 90 - RadToDeg(std::atan(Div(rc + e, h1 - h2))) : 90;
            if (CheckLessThan(in.Box(25), nuLeft) || CheckGreaterThan(in.Box(25), -steepest)) return std::nullopt;
            line("Base diameter = ", 20);
            line("Top diameter = ", 21);
            line("Cutting plane angle 1 = ", 25);
            line("Cutting plane angle 2 = ", 26);
            line("Cutting plane height 1 = ", 22);
            line("Cutting plane height 2 = ", 23);
            line("Offset = ", 24);
            break;
        }
    }
    AddCommonLines(in, lines);
    out.members = Checked(m);
    return out;
}

void ApplyTruncatedCone(const ConeMembers& m, CRightCone& cone) {
    // The shared members come through ApplyRoundMembers; only ConeAngle is set here.
    ApplyRoundMembers(m, cone);
    cone.ConeAngle = m.ConeAngle;
}

void TruncatedConeTypeChanged(CPatternSettings& settings, std::int16_t dtype) {
    // The ridge types build from absolute azimuths, so for them the join angle is set to 0 and
    // locked.
    if (dtype <= 2) {
        settings.JoinAngleDisable = false;
    } else {
        settings.JoinAngle = 0;
        settings.JoinAngleDisable = true;
    }
}

} // namespace tessaro
