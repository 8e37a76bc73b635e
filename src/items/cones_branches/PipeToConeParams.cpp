#include "items/cones_branches/PipeToConeParams.h"

#include <cmath>
#include <string>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The boxes of one Pipe to Cone type; angle -1 where the type has none.
struct PipeToConeBoxes {
    int base;
    int top;
    int pipe;
    int height;
    int length;
    int centre;
    int offset;
    int angle;
};

constexpr PipeToConeBoxes kPipeToConeTypes[3] = {
    {0, 1, 2, 3, 4, 5, 19, -1},
    {6, 7, 8, 9, 10, 11, 20, -1},
    {12, 13, 14, 15, 16, 17, 21, 18},
};

// The cone and pipe of a reading: the radii (compensated for the chosen piece), the
// typed cutting plane height, the apex height and the half angle from the typed
// diameters.
struct ConeAndPipe {
    double R = 0;      // radius of the wide end (the base circle of the item)
    double r = 0;      // radius of the narrow end (the cut)
    double p = 0;      // pipe radius
    double h = 0;      // cutting plane height
    double Ha = 0;     // apex height above the wide end
    double alpha = 0;  // half angle
};

// The pages a check brings forward: the diagram for the main boxes, the second page for
// the offset box.
struct Pages {
    DiagramPage* shown;
    DiagramPage* toShow;
};

// Reads the radii and height, works out the apex height and half angle from the typed
// diameters, then compensates the chosen piece for thickness with its allowance checks:
// the cone piece (pattern choice 1) on the wide then the narrow diameter box, any other
// choice on the pipe diameter box. Nothing when a check failed.
std::optional<ConeAndPipe> ReadConeAndPipe(const ParameterInput& in, int wideBox, int narrowBox, int pipeBox,
                                           int heightBox, std::int16_t patternSelect, Pages pages) {
    ConeAndPipe c;
    c.R = in.Value(wideBox) / 2;
    c.r = in.Value(narrowBox) / 2;
    c.p = in.Value(pipeBox) / 2;
    c.h = in.Value(heightBox);
    c.Ha = Div(c.h * c.R, c.R - c.r);
    // Of a cone of no height (a cutting plane height of 0), or one so flat that R / Ha
    // passes the largest number, the sides lie at a right angle to the axis: the checks
    // that follow see it so and refuse what they refuse. No cone of no height is built
    // (the readings end with a division by its height).
    c.alpha = std::atan(c.R / c.Ha);

    const double t = in.Settings().Thickness;
    if (patternSelect == 1) {
        const CThickCompensator comp = WindowCompensator(in.Settings(), 0);
        c.R = comp.NewDistance(c.R, c.alpha, 0);
        c.r = comp.NewDistance(c.r, c.alpha, 0);
        const double allowance = std::cos(c.alpha) * t / 2;
        if (CheckThicknessAllowance(in.Box(wideBox), c.R, allowance, pages.shown, pages.toShow) ||
            CheckThicknessAllowance(in.Box(narrowBox), c.r, allowance, pages.shown, pages.toShow))
            return std::nullopt;
        c.Ha = Div(c.h * c.R, c.R - c.r);
    } else {
        c.p = WindowCompensator(in.Settings(), 1).NewDistance(c.p, 0, 0);
        if (CheckThicknessAllowance(in.Box(pipeBox), c.p, t / 2, pages.shown, pages.toShow)) return std::nullopt;
    }
    return c;
}

// The steps every reading ends with: the half-pattern refusal when the pipe is off the
// cone's centre, the thickness and item lines, and the stop in the pattern view without
// a piece to develop. False when the reading stops.
bool Finish(const ParameterInput& in, bool pipeOffCentre, std::int16_t patternSelect, bool patternView,
            DescriptionLines& lines) {
    CPatternSettings& settings = in.Settings();
    if (settings.HalfPattern && pipeOffCentre) {
        MsgBox(MessageText(19), MsgButtons::OK, MsgIcon::None, "");
        settings.HalfPattern = false;
    }
    lines.push_back(ThicknessLine(settings.Thickness));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));
    return !NoPatternChosen(patternSelect, patternView);
}

// Every value that reaches the item must be a finite number.
PipeToConeMembers Checked(PipeToConeMembers m) {
    for (double* v : {&m.BaseRad, &m.ConeAngle, &m.CPHeight1, &m.PipeRad, &m.PipeLength, &m.CenterDistance,
                      &m.Offset})
        Finite(*v, "pipe-to-cone dimension");
    if (m.PipeAngle) Finite(*m.PipeAngle, "pipe-to-cone dimension");
    return m;
}

}  // namespace

std::optional<PipeToConeReading> ReadPipeToConeParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                          bool patternView) {
    const int type = in.dtype < 0 || in.dtype > 2 ? 0 : in.dtype;
    const PipeToConeBoxes& b = kPipeToConeTypes[type];
    // A main box brings the diagram forward, the offset box the second page.
    const Pages main{in.plan, in.front};
    const Pages second{in.front, in.plan};

    // Only the angled pipe checks the cutting plane height and the pipe length here.
    for (int box : {b.base, b.top, b.pipe})
        if (CheckPositive(in.Box(box), main.shown, main.toShow)) return std::nullopt;
    if (type == 2) {
        for (int box : {b.height, b.length})
            if (CheckPositive(in.Box(box), main.shown, main.toShow)) return std::nullopt;
    }
    if (CheckLessThan(in.Box(b.top), in.Value(b.base), main.shown, main.toShow)) return std::nullopt;

    const auto cone = ReadConeAndPipe(in, b.base, b.top, b.pipe, b.height, patternSelect, main);
    if (!cone) return std::nullopt;
    const double R = cone->R, r = cone->r, p = cone->p, Ha = cone->Ha, alpha = cone->alpha;
    const double L = in.Value(b.length);
    const double C = in.Value(b.centre);
    const double e = in.Value(b.offset);

    PipeToConeReading out;
    PipeToConeMembers& m = out.members;
    auto offsetBetween = [&](double limit) {
        return CheckLessThan(in.Box(b.offset), limit, second.shown, second.toShow) ||
               CheckGreaterThan(in.Box(b.offset), -limit, second.shown, second.toShow);
    };
    // The largest offset of a pipe across the cone at the height C, worked out once the
    // checks before it have passed (it divides by the apex height), and the largest pipe
    // diameter there.
    auto acrossOffset = [&] { return Div((Ha - C) * R, Ha) - Div(p, std::cos(alpha)); };
    auto acrossDiameter = [&] { return 0.99 * 2 * std::sin(alpha) * (Ha - C); };

    switch (type) {
        case 0: {
            if (NotStrictlyBetween(in, b.centre, p, cone->h - p, main.shown, main.toShow)) return std::nullopt;
            if (CheckLessThan(in.Box(b.pipe), acrossDiameter(), main.shown, main.toShow)) return std::nullopt;
            if (offsetBetween(acrossOffset())) return std::nullopt;
            break;
        }
        case 1: {
            if (NotStrictlyBetween(in, b.centre, r + p, R - p, main.shown, main.toShow)) return std::nullopt;
            // Worked out only now that the center distance lies within R - p.
            const double Ev = Leg(C, R - p);
            if (offsetBetween(Ev)) return std::nullopt;
            break;
        }
        default: {
            const double theta = in.Value(b.angle);
            const double phi = DegToRad(theta);
            const double u = Div(p, std::cos(phi - alpha));
            const double Cmin = std::cos(alpha) * u - std::tan(phi) * (R - std::sin(alpha) * u);
            if (CheckGreaterThan(in.Box(b.centre), Cmin, main.shown, main.toShow)) return std::nullopt;
            if (CheckLessThan(in.Box(b.pipe), acrossDiameter(), main.shown, main.toShow)) return std::nullopt;
            if (offsetBetween(acrossOffset())) return std::nullopt;
            m.PipeAngle = phi - HALF_PI;
            break;
        }
    }
    // A pipe of no length has no direction to meet the cone along (the angled pipe has
    // already refused it).
    if (type != 2 && CheckNotEqual(in.Box(b.length), 0, main.shown, main.toShow)) return std::nullopt;
    // A cone of no height that passed the checks (Type 2's limits, unlike the others', do
    // not divide by the apex height) is not built.
    if (Ha == 0) RaiseDivisionByZero();

    auto line = [&](const char* caption, int box) { out.lines.push_back(caption + in.Text(box)); };
    line("Base diameter = ", b.base);
    line("Top diameter = ", b.top);
    line("Pipe diameter = ", b.pipe);
    line("Cutting plane height = ", b.height);
    line("Pipe length = ", b.length);
    line("Center distance = ", b.centre);
    line("Offset = ", b.offset);
    out.lines.push_back(type == 0 ? "Pipe angle = 0" : type == 1 ? "Pipe angle = 90" : "Pipe angle = " + in.Text(b.angle));

    if (!Finish(in, e != 0, patternSelect, patternView, out.lines)) return std::nullopt;

    m.Dtype = static_cast<std::int16_t>(type);
    m.BaseRad = R;
    m.ConeAngle = alpha;
    m.CPHeight1 = cone->h;
    m.PipeRad = p;
    m.PipeLength = L;
    m.CenterDistance = C;
    m.Offset = -e;
    m.Invert = false;
    out.members = Checked(m);
    return out;
}

std::optional<PipeToConeReading> ReadCycloneConeParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                           bool patternView) {
    const Pages none{nullptr, nullptr};
    for (int box : {0, 1, 2})
        if (CheckPositive(in.Box(box))) return std::nullopt;
    if (CheckLessThan(in.Box(1), in.Value(0))) return std::nullopt;

    const auto cone = ReadConeAndPipe(in, 0, 1, 2, 3, patternSelect, none);
    if (!cone) return std::nullopt;
    const double R = cone->R, a = cone->p, H = cone->Ha, alpha = cone->alpha;
    const double Lp = in.Value(4);
    const double e = in.Value(5);

    if (CheckNotLessThan(in.Box(5), a) || CheckNotLessThan(in.Box(3), e + a) || CheckNotLessThan(in.Box(4), R))
        return std::nullopt;

    // The inlet enters tangentially: in the plane through the cone axis square to it, its
    // circle touches the cone's side line (a / cos(alpha) is its radius measured across
    // the sloping wall).
    const double f = Div((H - e) * R, H) - Div(a, std::cos(alpha));

    PipeToConeReading out;
    auto line = [&](const char* caption, int box) { out.lines.push_back(caption + in.Text(box)); };
    line("Top diameter = ", 0);
    line("Base diameter = ", 1);
    line("Branch pipe diameter = ", 2);
    line("Branch pipe length = ", 4);
    line("Distance to intersection = ", 5);
    line("Cutting plane height = ", 3);

    if (!Finish(in, f != 0, patternSelect, patternView, out.lines)) return std::nullopt;

    PipeToConeMembers& m = out.members;
    m.Dtype = 0;
    m.BaseRad = R;
    m.ConeAngle = alpha;
    m.CPHeight1 = cone->h;
    m.PipeRad = a;
    m.PipeAngle = 0;
    m.PipeLength = -Lp;
    m.CenterDistance = e;
    m.Offset = f;
    m.Invert = true;
    out.members = Checked(m);
    return out;
}

void ApplyPipeToCone(const PipeToConeMembers& m, CPipeToCone& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.ConeAngle = m.ConeAngle;
    item.CPHeight1 = m.CPHeight1;
    item.PipeRad = m.PipeRad;
    if (m.PipeAngle) item.PipeAngle = *m.PipeAngle;
    item.PipeLength = m.PipeLength;
    item.CenterDistance = m.CenterDistance;
    item.Offset = m.Offset;
    item.Invert = m.Invert;
    item.JoinAngle = 0;
}

} // namespace tessaro
