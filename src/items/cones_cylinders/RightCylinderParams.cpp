#include "items/cones_cylinders/RightCylinderParams.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/ThickCompensator.h"

namespace tessaro {

namespace {

CThickCompensator Compensator(const CPatternSettings& settings, std::int16_t shapetype) {
    CThickCompensator c;
    c.Thickness = settings.Thickness;
    c.Position = settings.InOutMean;
    c.Shapetype = shapetype;
    return c;
}

CylinderMembers Checked(CylinderMembers m) {
    for (double* v : {&m.BaseRad, &m.CPHeight1, &m.CPHeight2, &m.CPAngle1, &m.CPAngle2, &m.CPAngle3, &m.Offset,
                      &m.Rotation, &m.OvalCenterDistance}) {
        *v = Finite(*v, "cylinder dimension");
    }
    return m;
}

bool AnyNotPositive(const ParameterInput& in, std::initializer_list<int> boxes) {
    for (int b : boxes) {
        if (CheckPositive(in.Box(b))) return true;
    }
    return false;
}

// The box must lie strictly between low and high.
bool Outside(const ParameterInput& in, int box, double low, double high, DiagramPage* shown = nullptr,
             DiagramPage* toShow = nullptr) {
    return CheckGreaterThan(in.Box(box), low, shown, toShow) || CheckLessThan(in.Box(box), high, shown, toShow);
}

} // namespace

std::optional<CylinderReading> ReadRightCylinderParameters(const ParameterInput& in) {
    CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator comp = Compensator(settings, 1);
    CylinderReading out;
    CylinderMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    auto radius = [&](int box) { return comp.NewDistance(in.Value(box) / 2, 0, 0); };
    m.Dtype = in.dtype;

    switch (in.dtype) {
        case 0: {
            if (AnyNotPositive(in, {0, 1})) return std::nullopt;
            const double Rc = radius(0);
            m.BaseRad = Rc;
            m.CPHeight1 = in.Value(1);
            if (CheckThicknessAllowance(in.Box(0), Rc, t / 2)) return std::nullopt;
            line("Base diameter = ", 0);
            line("Cutting plane height = ", 1);
            break;
        }
        case 1: {
            if (AnyNotPositive(in, {2, 3})) return std::nullopt;
            const double Rc = radius(2);
            const double H = in.Value(3);
            m.BaseRad = Rc;
            m.CPHeight1 = H;
            m.CPAngle1 = -DegToRad(in.Value(4));
            if (CheckThicknessAllowance(in.Box(2), Rc, t / 2)) return std::nullopt;
            const double L = RadToDeg(std::atan(Div(H, Rc)));
            if (Outside(in, 4, -L, L)) return std::nullopt;
            line("Base diameter = ", 2);
            line("Cutting plane height = ", 3);
            line("Cutting plane angle = ", 4);
            break;
        }
        case 2: {
            if (AnyNotPositive(in, {5, 6, 7})) return std::nullopt;
            const double Rc = radius(5);
            const double H1 = in.Value(6);
            const double H2 = in.Value(7);
            m.BaseRad = Rc;
            if (CheckThicknessAllowance(in.Box(5), Rc, t / 2)) return std::nullopt;
            m.CPHeight1 = (H2 + H1) / 2;
            m.CPAngle1 = -std::atan(Div(H1 - H2, Rc + Rc));
            line("Base diameter = ", 5);
            line("Height 1 = ", 6);
            line("Height 2  = ", 7);
            break;
        }
        case 3: {
            if (AnyNotPositive(in, {8, 9})) return std::nullopt;
            const double Rc = radius(8);
            const double H = in.Value(9);
            m.BaseRad = Rc;
            m.CPHeight1 = H;
            m.CPAngle1 = DegToRad(in.Value(10));
            m.CPAngle3 = DegToRad(in.Value(11));
            if (CheckThicknessAllowance(in.Box(8), Rc, t / 2)) return std::nullopt;
            settings.JoinAngle = 0;
            const double L = RadToDeg(std::atan(Div(H, Rc)));
            if (Outside(in, 10, -90, L) || Outside(in, 11, -90, L)) return std::nullopt;
            line("Base diameter = ", 8);
            line("Cutting plane height = ", 9);
            line("Cutting plane angle 1 = ", 10);
            line("Cutting plane angle 2 = ", 11);
            break;
        }
        case 4: {
            if (AnyNotPositive(in, {12, 13})) return std::nullopt;
            const double Rc = radius(12);
            const double H = in.Value(13);
            const double a1 = -DegToRad(in.Value(14));
            m.BaseRad = Rc;
            m.CPHeight1 = H;
            m.CPAngle1 = a1;
            m.CPAngle2 = -DegToRad(in.Value(15));
            m.Rotation = DegToRad(in.Value(21));
            if (CheckThicknessAllowance(in.Box(12), Rc, t / 2)) return std::nullopt;
            const double L1 = RadToDeg(std::atan(Div(H, Rc)));
            if (Outside(in, 14, -L1, L1)) return std::nullopt;
            // the lowest point of the top edge over the axis height of the base plane
            const double Hmin = a1 > 0 ? H - Rc * std::tan(a1) : H + Rc * std::tan(a1);
            const double L2 = RadToDeg(std::atan(Div(Hmin, Rc)));
            if (Outside(in, 15, -L2, L2)) return std::nullopt;
            line("Base diameter = ", 12);
            line("Cutting plane height = ", 13);
            line("Cutting plane angle 1 = ", 14);
            line("Cutting plane angle 2 = ", 15);
            line("Rotation of base = ", 21);
            break;
        }
        default: {
            if (AnyNotPositive(in, {16, 17})) return std::nullopt;
            const double Rc = radius(16);
            const double H = in.Value(17);
            const double off = in.Value(20);
            m.BaseRad = Rc;
            m.CPHeight1 = H;
            m.CPAngle1 = DegToRad(in.Value(19));
            m.CPAngle3 = DegToRad(in.Value(18));
            m.Offset = off;
            if (CheckThicknessAllowance(in.Box(16), Rc, t / 2)) return std::nullopt;
            if (Outside(in, 20, -Rc, Rc)) return std::nullopt;
            if (Outside(in, 18, -90, RadToDeg(std::atan(Div(H, Rc - off))))) return std::nullopt;
            if (Outside(in, 19, -90, RadToDeg(std::atan(Div(H, Rc + off))))) return std::nullopt;
            settings.JoinAngle = 0;
            line("Base diameter = ", 16);
            line("Cutting plane height = ", 17);
            line("Cutting plane angle 1 = ", 19);
            line("Cutting plane angle 2 = ", 18);
            line("Offset = ", 20);
            break;
        }
    }
    lines.push_back(ThicknessLine(t));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));
    m.TemplateType = settings.TemplateType;
    m.Thickness = settings.Thickness;
    out.members = Checked(m);
    return out;
}

void ApplyRightCylinder(const CylinderMembers& m, CRightCylinder& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.CPHeight1 = m.CPHeight1;
    item.CPHeight2 = m.CPHeight2;
    item.CPAngle1 = m.CPAngle1;
    item.CPAngle2 = m.CPAngle2;
    item.CPAngle3 = m.CPAngle3;
    item.Offset = m.Offset;
    item.Rotation = m.Rotation;
    item.TemplateType = m.TemplateType;
    item.Thickness = m.Thickness;
}

void RightCylinderTypeChanged(CPatternSettings& settings, std::int16_t dtype) {
    if (dtype == 3 || dtype == 5) {
        settings.JoinAngle = 0;
        settings.JoinAngleDisable = true;
    } else {
        settings.JoinAngleDisable = false;
    }
}

std::optional<CylinderReading> ReadOvalCylinderParameters(const ParameterInput& in) {
    CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator round = Compensator(settings, 1);
    const CThickCompensator across = Compensator(settings, 3);
    CylinderReading out;
    CylinderMembers& m = out.members;
    DescriptionLines& lines = out.lines;
    auto line = [&](const char* text, int box) { lines.push_back(text + in.Text(box)); };
    DiagramPage* const front = in.front;
    DiagramPage* const plan = in.plan;
    m.Dtype = in.dtype;

    // The boxes of the four types: diameter, length (both on the plan page).
    static const int diameterBox[] = {0, 5, 12, 13};
    static const int lengthBox[] = {2, 15, 14, 11};
    const int type = in.dtype < 0 || in.dtype > 3 ? 3 : in.dtype;
    const int bD = diameterBox[type];
    const int bL = lengthBox[type];

    if (CheckPositive(in.Box(bD), front, plan)) return std::nullopt;
    switch (type) {
        case 0: if (CheckPositive(in.Box(1), plan, front)) return std::nullopt; break;
        case 1: if (CheckPositive(in.Box(3), plan, front)) return std::nullopt; break;
        case 2:
            if (CheckPositive(in.Box(6), plan, front) || CheckPositive(in.Box(7), plan, front)) return std::nullopt;
            break;
        default: if (CheckPositive(in.Box(9), plan, front)) return std::nullopt; break;
    }
    const double D = in.Value(bD);
    const double Rc = round.NewDistance(D / 2, 0, 0);
    const double Lc = across.NewDistance(in.Value(bL), 0, 0);
    m.BaseRad = Rc;
    if (CheckThicknessAllowance(in.Box(bD), Rc, t / 2)) return std::nullopt;
    if (CheckNotLessThan(in.Box(bL), D, front, plan)) return std::nullopt;
    m.OvalCenterDistance = Lc - (Rc + Rc);

    switch (type) {
        case 0:
            m.CPHeight1 = in.Value(1);
            line("Base diameter = ", 0);
            line("Base length = ", 2);
            line("Cutting plane height = ", 1);
            break;
        case 1: {
            const double H = in.Value(3);
            m.CPHeight1 = H;
            m.CPAngle1 = -DegToRad(in.Value(4));
            const double K = RadToDeg(std::atan(Div(H, Rc)));
            if (Outside(in, 4, -K, K, plan, front)) return std::nullopt;
            line("Base diameter = ", 5);
            line("Base length = ", 15);
            line("Cutting plane height = ", 3);
            line("Cutting plane angle = ", 4);
            break;
        }
        case 2: {
            const double H1 = in.Value(6);
            const double H2 = in.Value(7);
            m.CPHeight1 = (H2 + H1) / 2;
            m.CPAngle1 = -std::atan(Div(H1 - H2, Rc + Rc));
            line("Base diameter = ", 12);
            line("Base Length = ", 14);
            line("Height 1 = ", 6);
            line("Height 2  = ", 7);
            break;
        }
        default: {
            const double H = in.Value(9);
            m.CPHeight1 = H;
            m.CPAngle1 = -DegToRad(in.Value(8));
            m.CPAngle2 = -DegToRad(in.Value(10));
            settings.JoinAngle = 0;
            const double K = RadToDeg(std::atan(Div(H, Rc)));
            if (Outside(in, 8, -90, K) || Outside(in, 10, -90, K)) return std::nullopt;
            line("Base diameter = ", 13);
            line("Base length = ", 11);
            line("Cutting plane height = ", 9);
            line("Cutting plane angle 1 = ", 8);
            line("Cutting plane angle 2 = ", 10);
            break;
        }
    }
    lines.push_back(ThicknessLine(t));
    lines.push_back(PatternLine(in.category, false));
    out.members = Checked(m);
    return out;
}

void ApplyOvalCylinder(const CylinderMembers& m, CRightCylinderOval& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.CPHeight1 = m.CPHeight1;
    item.CPHeight2 = m.CPHeight2;
    item.CPAngle1 = m.CPAngle1;
    item.CPAngle2 = m.CPAngle2;
    item.CPAngle3 = m.CPAngle3;
    item.Offset = m.Offset;
    item.Rotation = m.Rotation;
    item.OvalCenterDistance = m.OvalCenterDistance;
}

} // namespace tessaro
