#include "items/cones_cylinders/RightConeParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/ThickCompensator.h"

namespace tessaro {

namespace {

// The thickness compensator of the cones: mean-line radius for an entered radius.
CThickCompensator ConeCompensator(const CPatternSettings& settings) {
    CThickCompensator c;
    c.Thickness = settings.Thickness;
    c.Position = settings.InOutMean;
    c.Shapetype = 0;
    return c;
}

// The three lines every cone reading ends with.
void AddCommonLines(const ParameterInput& in, DescriptionLines& lines) {
    const CPatternSettings& s = in.Settings();
    lines.push_back(ThicknessLine(s.Thickness));
    lines.push_back(PositionLine(s));
    lines.push_back(PatternLine(in.category, s.HalfPattern));
}

// Every value that reaches the cone must be a finite number.
ConeMembers Checked(ConeMembers m) {
    for (double* v : {&m.BaseRad, &m.ConeAngle, &m.CPHeight1, &m.CPHeight2, &m.CPAngle1, &m.CPAngle2, &m.CPAngle3,
                      &m.Offset}) {
        *v = Finite(*v, "cone dimension");
    }
    return m;
}

} // namespace

std::optional<ConeReading> ReadRightConeParameters(const ParameterInput& in) {
    const CThickCompensator comp = ConeCompensator(in.Settings());
    const double T = in.Settings().Thickness;
    ConeReading out;
    ConeMembers& m = out.members;
    m.Dtype = in.dtype;

    // One type: its diameter boxes, which of them come before the third box's checks.
    const int first = in.dtype == 0 ? 0 : in.dtype == 1 ? 3 : 6;
    const int bBase = first, bTop = first + 1, bThird = first + 2;

    if (CheckPositive(in.Box(bBase)) || CheckPositive(in.Box(bTop))) return std::nullopt;
    if (in.dtype != 2 && CheckPositive(in.Box(bThird))) return std::nullopt;
    const double D = in.Value(bBase);
    const double R = D / 2;
    const double r = in.Value(bTop) / 2;
    if (CheckLessThan(in.Box(bTop), D)) return std::nullopt;

    double h = 0;
    double alpha = 0;
    switch (in.dtype) {
        case 0: {
            const double H = in.Value(bThird);
            h = H - Div(r * H, R);
            alpha = std::atan(Div(R, H));
            break;
        }
        case 1: {
            h = in.Value(bThird);
            const double H = Div(h * R, R - r);
            alpha = std::atan(Div(R, H));
            break;
        }
        default: {
            if (CheckGreaterThan(in.Box(bThird), 0) || CheckLessThan(in.Box(bThird), 180)) return std::nullopt;
            alpha = DegToRad(in.Value(bThird) / 2);
            h = Div(R - r, std::tan(alpha));
            break;
        }
    }
    const double Rc = comp.NewDistance(R, alpha, 0);
    const double rc = comp.NewDistance(r, alpha, 0);
    const double t = std::cos(alpha) * T / 2;
    if (CheckThicknessAllowance(in.Box(bBase), Rc, t) || CheckThicknessAllowance(in.Box(bTop), rc, t)) {
        return std::nullopt;
    }

    out.lines.push_back("Base diameter = " + in.Text(bBase));
    out.lines.push_back("Top diameter = " + in.Text(bTop));
    static const char* const thirdLine[] = {"Apex height = ", "Cutting plane height = ", "Cone angle = "};
    out.lines.push_back(thirdLine[in.dtype == 0 ? 0 : in.dtype == 1 ? 1 : 2] + in.Text(bThird));
    AddCommonLines(in, out.lines);

    m.BaseRad = Rc;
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
    const double T = in.Settings().Thickness;
    const CThickCompensator comp = ConeCompensator(in.Settings());
    ConeReading out;
    ConeMembers& m = out.members;
    m.Dtype = in.dtype;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    auto positive = [&](std::initializer_list<int> boxes) {
        for (int b : boxes) {
            if (CheckPositive(in.Box(b))) return true;
        }
        return false;
    };
    // The plane angle box must lie strictly between -limit and limit.
    auto within = [&](int box, double limit) {
        return CheckGreaterThan(in.Box(box), -limit) || CheckLessThan(in.Box(box), limit);
    };

    switch (in.dtype) {
        case 0: {
            if (positive({0, 1, 2}) || CheckLessThan(in.Box(2), 180)) return std::nullopt;
            const double R = in.Value(0) / 2;
            const double alpha = DegToRad(in.Value(2)) / 2;
            const double Rc = comp.NewDistance(R, alpha, 0);
            const double h1 = in.Value(1);
            m.ConeAngle = alpha;
            m.BaseRad = Rc;
            m.CPAngle1 = DegToRad(in.Value(3));
            m.CPHeight1 = h1;
            if (CheckThicknessAllowance(in.Box(0), Rc, std::cos(alpha) * T / 2)) return std::nullopt;
            const double Hc = Div(Rc, std::tan(alpha));
            if (CheckLessThan(in.Box(1), Hc)) return std::nullopt;
            if (within(3, RadToDeg(std::atan(Div(h1, Rc))))) return std::nullopt;
            line("Base diameter = ", 0);
            line("Cone angle = ", 2);
            line("Cutting plane angle = ", 3);
            line("Cutting plane height = ", 1);
            break;
        }
        case 1: {
            if (positive({4, 6, 7})) return std::nullopt;
            const double R = in.Value(4) / 2;
            const double alpha = std::atan(Div(R, in.Value(6)));
            const double Rc = comp.NewDistance(R, alpha, 0);
            const double h1 = in.Value(7);
            m.ConeAngle = alpha;
            m.BaseRad = Rc;
            m.CPAngle1 = DegToRad(in.Value(5));
            m.CPHeight1 = h1;
            if (CheckThicknessAllowance(in.Box(4), Rc, std::cos(alpha) * T / 2)) return std::nullopt;
            if (CheckLessThan(in.Box(7), Div(Rc, std::tan(alpha)))) return std::nullopt;
            if (within(5, RadToDeg(std::atan(Div(h1, Rc))))) return std::nullopt;
            line("Base diameter = ", 4);
            line("Apex height = ", 6);
            line("Cutting plane angle = ", 5);
            line("Cutting plane height = ", 7);
            break;
        }
        case 2: {
            if (positive({8, 9, 11, 13})) return std::nullopt;
            const double R = in.Value(8) / 2;
            const double alpha = std::atan(Div(R, in.Value(13)));
            const double Rc = comp.NewDistance(R, alpha, 0);
            const double h1 = in.Value(9);
            const double h2 = in.Value(11);
            m.ConeAngle = alpha;
            m.BaseRad = Rc;
            m.CPAngle1 = DegToRad(in.Value(12));
            m.CPAngle2 = DegToRad(in.Value(10));
            m.CPHeight1 = h1;
            m.CPHeight2 = h2;
            if (CheckThicknessAllowance(in.Box(8), Rc, std::cos(alpha) * T / 2)) return std::nullopt;
            const double Hc = Div(Rc, std::tan(alpha));
            if (CheckLessThan(in.Box(9), Hc) || CheckLessThan(in.Box(11), Hc)) return std::nullopt;
            if (within(12, RadToDeg(std::atan(Div(h1, Rc))))) return std::nullopt;
            if (within(10, RadToDeg(std::atan(Div(h2, Rc))))) return std::nullopt;
            line("Base diameter = ", 8);
            line("Apex height = ", 13);
            line("Cutting plane angle 1 = ", 12);
            line("Cutting plane angle 2 = ", 10);
            line("Cutting plane height 1 = ", 9);
            line("Cutting plane height 2 = ", 11);
            break;
        }
        case 3: {
            if (positive({19, 18, 17})) return std::nullopt;
            const double R = in.Value(19) / 2;
            const double alpha = std::atan(Div(R, in.Value(17)));
            const double Rc = comp.NewDistance(R, alpha, 0);
            const double left = DegToRad(in.Value(14));
            const double right = DegToRad(in.Value(16));
            const double h1 = in.Value(18);
            const double e = in.Value(15);
            m.ConeAngle = alpha;
            m.BaseRad = Rc;
            m.CPHeight1 = h1;
            m.CPAngle1 = right;   // the side of the ridge towards azimuth 0
            m.CPAngle3 = -left;   // typed as falling away from the ridge; the cone's rule rises there
            m.Offset = e;
            if (CheckThicknessAllowance(in.Box(19), Rc, std::cos(alpha) * T / 2)) return std::nullopt;
            const double Hc = Div(Rc, std::tan(alpha));
            if (CheckLessThan(in.Box(18), Hc)) return std::nullopt;
            const double rho = Div((Hc - h1) * Rc, Hc);
            if (CheckNotLessThan(in.Box(15), -rho) || CheckLessThan(in.Box(15), rho)) return std::nullopt;
            if (CheckLessThan(in.Box(14), RadToDeg(std::atan(Div(h1, Rc + e))))) return std::nullopt;
            const double muLeft = e > 0 ? RadToDeg(std::atan(Div(Hc - h1, e))) : 90;
            if (CheckGreaterThan(in.Box(14), -muLeft)) return std::nullopt;
            if (CheckLessThan(in.Box(16), RadToDeg(std::atan(Div(h1, Rc - e))))) return std::nullopt;
            const double muRight = e < 0 ? RadToDeg(std::atan(Div(Hc - h1, -e))) : 90;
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
            if (positive({20, 21, 22, 23})) return std::nullopt;
            const double D = in.Value(20);
            if (CheckLessThan(in.Box(21), D)) return std::nullopt;
            const double R = D / 2;
            const double r = in.Value(21) / 2;
            const double h1 = in.Value(22);
            const double h2 = in.Value(23);
            const double H = Div(h1 * R, R - r);
            const double alpha = std::atan(Div(R, H));
            const double Rc = comp.NewDistance(R, alpha, 0);
            const double left = DegToRad(in.Value(25));
            const double right = DegToRad(in.Value(26));
            const double e = in.Value(24);
            m.ConeAngle = alpha;
            m.BaseRad = Rc;
            m.CPHeight1 = h1;
            m.CPHeight2 = h2;
            m.CPAngle2 = -right;  // typed as rising away from the ridge; the cone's rule falls there
            m.CPAngle3 = left;
            m.Offset = e;
            const double t = std::cos(alpha) * T / 2;
            if (CheckThicknessAllowance(in.Box(20), Rc, t)) return std::nullopt;
            const double Hc = Div(Rc, std::tan(alpha));
            if (CheckLessThan(in.Box(22), Hc) || CheckLessThan(in.Box(23), h1)) return std::nullopt;
            const double rc = comp.NewDistance(r, alpha, 0);
            if (CheckThicknessAllowance(in.Box(21), rc, t)) return std::nullopt;
            const double rho = Div((Hc - h2) * Rc, Hc);
            if (within(24, rho)) return std::nullopt;
            const double steepest = RadToDeg(HALF_PI - alpha);
            const double nuRight = e < rc ? 90 - RadToDeg(std::atan(Div(rc - e, h1 - h2))) : 90;
            if (CheckLessThan(in.Box(26), nuRight) || CheckGreaterThan(in.Box(26), -steepest)) return std::nullopt;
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
    cone.Dtype = m.Dtype;
    cone.BaseRad = m.BaseRad;
    cone.ConeAngle = m.ConeAngle;
    cone.CPHeight1 = m.CPHeight1;
    cone.CPHeight2 = m.CPHeight2;
    cone.CPAngle1 = m.CPAngle1;
    cone.CPAngle2 = m.CPAngle2;
    cone.CPAngle3 = m.CPAngle3;
    cone.Offset = m.Offset;
}

void TruncatedConeTypeChanged(CPatternSettings& settings, std::int16_t dtype) {
    if (dtype <= 2) {
        settings.JoinAngleDisable = false;
    } else {
        settings.JoinAngle = 0;
        settings.JoinAngleDisable = true;
    }
}

} // namespace tessaro
