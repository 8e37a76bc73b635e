#include "items/transitions/TransitionParams.h"

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The page switch a check makes when it fails: the page hidden, the page brought forward.
struct PageSwitch {
    DiagramPage* hide = nullptr;
    DiagramPage* show = nullptr;
};
// The type's diagram page (Picture1) and its More page (pboxMore).
PageSwitch MainPage(const ParameterInput& in) { return {in.plan, in.front}; }
PageSwitch MorePage(const ParameterInput& in) { return {in.front, in.plan}; }

bool Positive(const ParameterInput& in, std::initializer_list<int> boxes, PageSwitch p) {
    return AnyNotPositive(in, boxes, p.hide, p.show);
}
bool ThicknessAllowance(const ParameterInput& in, int box, double limit, PageSwitch p) {
    return CheckThicknessAllowance2(in.Box(box), limit, p.hide, p.show);
}
bool NotGreaterThan(const ParameterInput& in, int box, double limit, PageSwitch p) {
    return CheckNotGreaterThan(in.Box(box), limit, p.hide, p.show);
}
bool HeightZero(const ParameterInput& in, int box) {
    const PageSwitch p = MorePage(in);
    return CheckNotEqual(in.Box(box), 0, p.hide, p.show);
}
// A tilt must lie within -90 .. 90 degrees (both inclusive); the boxes are on the More page.
bool TiltOutOfRange(const ParameterInput& in, int box) {
    const PageSwitch p = MorePage(in);
    return CheckNotGreaterThan(in.Box(box), 90, p.hide, p.show) || CheckNotLessThan(in.Box(box), -90, p.hide, p.show);
}

// A tilt other than 0 whose group has neither button chosen: message 23 (no page switch,
// no focus change) and true.
bool TiltAxisMissing(const ParameterInput& in, int topBox, int baseBox, const TiltAxes& axes) {
    if ((in.Value(topBox) != 0 && !axes.topX && !axes.topY) ||
        (in.Value(baseBox) != 0 && !axes.baseX && !axes.baseY)) {
        MsgBox(MessageText(23), MsgButtons::OK, MsgIcon::None, "");
        return true;
    }
    return false;
}

// The tilts about the chosen axes, in radians; the axis not chosen keeps 0.
void Tilts(const ParameterInput& in, int topBox, int baseBox, const TiltAxes& axes, TransitionMembers& m) {
    if (axes.topX) m.TopTiltX = DegToRad(in.Value(topBox));
    if (axes.topY) m.TopTiltY = DegToRad(in.Value(topBox));
    if (axes.baseX) m.BaseTiltX = DegToRad(in.Value(baseBox));
    if (axes.baseY) m.BaseTiltY = DegToRad(in.Value(baseBox));
}

// The two tilts checked (each within its range, then an axis chosen for each one set) and
// taken; true when a check failed and its message was shown.
bool TiltsFail(const ParameterInput& in, int topBox, int baseBox, const TiltAxes& axes, TransitionMembers& m) {
    if (TiltOutOfRange(in, topBox) || TiltOutOfRange(in, baseBox)) return true;
    if (TiltAxisMissing(in, topBox, baseBox, axes)) return true;
    Tilts(in, topBox, baseBox, axes, m);
    return false;
}

// Offsets as typed, the one along Y negated for the item.
void Offsets(const ParameterInput& in, int xBox, int yBox, TransitionMembers& m) {
    m.TopOffsetX = in.Value(xBox);
    m.TopOffsetY = -in.Value(yBox);
}

// The top as a circle of radius R, the base as a rectangle with corner radius Rc.
void RoundOverRectangle(double R, double LX, double LY, double Rc, TransitionMembers& m) {
    m.TopLengthX = R + R;
    m.TopLengthY = R + R;
    m.TopRad1 = R;
    m.TopRad2 = R;
    m.BaseLengthX = LX;
    m.BaseLengthY = LY;
    m.BaseRad1 = Rc;
    m.BaseRad2 = Rc;
}

// The closing steps every type shares: the half pattern only for an item symmetric about
// y = 0, the thickness and closing lines, and members that are all finite numbers.
std::optional<TransitionReading> Finish(const ParameterInput& in, TransitionReading out) {
    CPatternSettings& settings = in.Settings();
    TransitionMembers& m = out.members;
    if (settings.HalfPattern && (m.TopOffsetY != 0 || m.BaseTiltX != 0 || m.TopTiltX != 0)) {
        MsgBox(MessageText(19), MsgButtons::OK, MsgIcon::None, "");
        settings.HalfPattern = false;
    }
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    for (double* v : {&m.TopLengthX, &m.TopLengthY, &m.TopRad1, &m.TopRad2, &m.TopOffsetX, &m.TopOffsetY,
                      &m.Height, &m.BaseLengthX, &m.BaseLengthY, &m.BaseRad1, &m.BaseRad2, &m.BaseTiltX,
                      &m.BaseTiltY, &m.TopTiltX, &m.TopTiltY})
        Finite(*v, "transition dimension");
    return out;
}

// Appends "text" followed by the text of a box, or by a fixed text.
struct Lines {
    const ParameterInput& in;
    DescriptionLines& lines;
    void Box(const char* text, int box) { lines.push_back(text + in.Text(box)); }
    void Fixed(const char* text, const char* value) { lines.push_back(std::string(text) + value); }
};

} // namespace

// ---- Rectangle to Round ---------------------------------------------------------------------------

std::optional<TransitionReading> ReadRectRoundParameters(const ParameterInput& in, const TiltAxes& axes) {
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const CThickCompensator round = WindowCompensator(settings, 1);
    const CThickCompensator across = WindowCompensator(settings, 3);
    TransitionReading out;
    TransitionMembers& m = out.members;
    Lines line{in, out.lines};
    m.Dtype = in.dtype;
    const PageSwitch main = MainPage(in);

    if (in.dtype == 0) {
        if (Positive(in, {0, 1, 2}, main)) return std::nullopt;
        const double R = round.NewDistance(in.Value(0) / 2, 0, 0);
        RoundOverRectangle(R, across.NewDistance(in.Value(1), 0, 0), across.NewDistance(in.Value(2), 0, 0), 0, m);
        m.Height = in.Value(3);
        if (ThicknessAllowance(in, 1, T, main) || ThicknessAllowance(in, 2, T, main)) return std::nullopt;
        if (HeightZero(in, 3)) return std::nullopt;
        line.Box("Diameter = ", 0);
        line.Box("Rectangle length X = ", 1);
        line.Box("Rectangle length Y = ", 2);
        line.Fixed("Offset X = ", "0");
        line.Fixed("Offset Y = ", "0");
        line.Box("Height = ", 3);
    } else {
        if (Positive(in, {4, 5, 6}, main)) return std::nullopt;
        const double R = round.NewDistance(in.Value(4) / 2, 0, 0);
        RoundOverRectangle(R, across.NewDistance(in.Value(5), 0, 0), across.NewDistance(in.Value(6), 0, 0), 0, m);
        Offsets(in, 7, 8, m);
        m.Height = in.Value(9);
        // Lengths below the thickness would turn into a mirrored base with inside or
        // outside dimensions: refused as in Type 1.
        if (ThicknessAllowance(in, 5, T, main) || ThicknessAllowance(in, 6, T, main)) return std::nullopt;
        if (HeightZero(in, 9)) return std::nullopt;
        if (TiltsFail(in, 10, 11, axes, m)) return std::nullopt;
        line.Box("Diameter = ", 4);
        line.Box("Rectangle length X = ", 5);
        line.Box("Rectangle length Y = ", 6);
        line.Box("Offset X = ", 7);
        line.Box("Offset Y = ", 8);
        line.Box("Height = ", 9);
    }
    return Finish(in, std::move(out));
}

// ---- Rectangle (Radius) to Round ----------------------------------------------------------------

std::optional<TransitionReading> ReadRectRadiusRoundParameters(const ParameterInput& in, const TiltAxes& axes) {
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const CThickCompensator round = WindowCompensator(settings, 1);
    const CThickCompensator across = WindowCompensator(settings, 3);
    TransitionReading out;
    TransitionMembers& m = out.members;
    Lines line{in, out.lines};
    m.Dtype = in.dtype;
    const PageSwitch main = MainPage(in);

    // The corner radius: at least half the thickness, at most half of each length.
    auto cornerRadiusFails = [&](int radius, int lengthX, int lengthY) {
        return ThicknessAllowance(in, radius, T / 2, main) ||
               NotGreaterThan(in, radius, in.Value(lengthX) / 2, main) ||
               NotGreaterThan(in, radius, in.Value(lengthY) / 2, main);
    };

    if (in.dtype == 0) {
        if (Positive(in, {0, 1, 2}, main)) return std::nullopt;
        RoundOverRectangle(round.NewDistance(in.Value(0) / 2, 0, 0), across.NewDistance(in.Value(1), 0, 0),
                           across.NewDistance(in.Value(2), 0, 0), round.NewDistance(in.Value(10), 0, 0), m);
        m.Height = in.Value(3);
        if (cornerRadiusFails(10, 1, 2)) return std::nullopt;
        if (ThicknessAllowance(in, 1, T, main) || ThicknessAllowance(in, 2, T, main)) return std::nullopt;
        if (HeightZero(in, 3)) return std::nullopt;
        line.Box("Diameter = ", 0);
        line.Box("Rectangle length X = ", 1);
        line.Box("Rectangle length Y = ", 2);
        line.Fixed("Offset X = ", "0");
        line.Fixed("Offset Y = ", "0");
        line.Box("Height = ", 3);
        line.Box("Radius = ", 10);
    } else {
        if (Positive(in, {4, 5, 6}, main)) return std::nullopt;
        RoundOverRectangle(round.NewDistance(in.Value(4) / 2, 0, 0), across.NewDistance(in.Value(5), 0, 0),
                           across.NewDistance(in.Value(6), 0, 0), round.NewDistance(in.Value(11), 0, 0), m);
        Offsets(in, 7, 8, m);
        m.Height = in.Value(9);
        if (TiltsFail(in, 12, 13, axes, m)) return std::nullopt;
        if (HeightZero(in, 9)) return std::nullopt;
        if (cornerRadiusFails(11, 5, 6)) return std::nullopt;
        // Lengths below the thickness would turn into a mirrored base with inside or
        // outside dimensions: refused as in Type 1.
        if (ThicknessAllowance(in, 5, T, main) || ThicknessAllowance(in, 6, T, main)) return std::nullopt;
        line.Box("Diameter = ", 4);
        line.Box("Rectangle length X = ", 5);
        line.Box("Rectangle length Y = ", 6);
        line.Box("Offset X = ", 7);
        line.Box("Offset Y = ", 8);
        line.Box("Height = ", 9);
        line.Box("Radius = ", 11);
    }
    return Finish(in, std::move(out));
}

// ---- Rectangle to Ellipse --------------------------------------------------------------------------

std::optional<TransitionReading> ReadRectEllipseParameters(const ParameterInput& in, const TiltAxes& axes) {
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const CThickCompensator round = WindowCompensator(settings, 1);
    const CThickCompensator across = WindowCompensator(settings, 3);
    TransitionReading out;
    TransitionMembers& m = out.members;
    Lines line{in, out.lines};
    m.Dtype = in.dtype;
    const PageSwitch main = MainPage(in);
    const PageSwitch more = MorePage(in);

    // The ellipse's semi-axes A (along X) and B (along Y) over the base.
    auto ellipseOverRectangle = [&](int ellipseX, int ellipseY, int lengthX, int lengthY, int radius) {
        const double A = round.NewDistance(in.Value(ellipseX) / 2, 0, 0);
        const double B = round.NewDistance(in.Value(ellipseY) / 2, 0, 0);
        const double R = round.NewDistance(in.Value(radius), 0, 0);
        m.TopLengthX = A + A;
        m.TopLengthY = B + B;
        m.TopRad1 = A;
        m.TopRad2 = B;
        m.BaseLengthX = across.NewDistance(in.Value(lengthX), 0, 0);
        m.BaseLengthY = across.NewDistance(in.Value(lengthY), 0, 0);
        m.BaseRad1 = R;
        m.BaseRad2 = R;
    };
    auto radiusAboveHalfLength = [&](int radius, int lengthX, int lengthY) {
        return NotGreaterThan(in, radius, in.Value(lengthX) / 2, main) ||
               NotGreaterThan(in, radius, in.Value(lengthY) / 2, main);
    };

    if (in.dtype == 0) {
        if (Positive(in, {0, 12, 1, 2}, main) || Positive(in, {3}, more)) return std::nullopt;
        ellipseOverRectangle(0, 12, 1, 2, 10);
        m.Height = in.Value(3);
        if (ThicknessAllowance(in, 10, T / 2, main)) return std::nullopt;
        if (radiusAboveHalfLength(10, 1, 2)) return std::nullopt;
        line.Box("Ellipse length X = ", 0);
        line.Box("Ellipse length Y = ", 12);
        line.Box("Rectangle length X = ", 1);
        line.Box("Rectangle length Y = ", 2);
        line.Fixed("Offset X = ", "0");
        line.Fixed("Offset Y = ", "0");
        line.Box("Height = ", 3);
        line.Box("Radius = ", 10);
    } else {
        if (Positive(in, {4, 13, 5, 6}, main) || Positive(in, {9}, more)) return std::nullopt;
        ellipseOverRectangle(4, 13, 5, 6, 11);
        Offsets(in, 7, 8, m);
        m.Height = in.Value(9);
        if (ThicknessAllowance(in, 11, T / 2, main)) return std::nullopt;
        if (TiltsFail(in, 14, 15, axes, m)) return std::nullopt;
        if (radiusAboveHalfLength(11, 5, 6)) return std::nullopt;
        line.Box("Ellipse length X = ", 4);
        line.Box("Ellipse length Y = ", 13);
        line.Box("Rectangle length X = ", 5);
        line.Box("Rectangle length Y = ", 6);
        line.Box("Offset X = ", 7);
        line.Box("Offset Y = ", 8);
        line.Box("Height = ", 9);
        line.Box("Radius = ", 11);
    }
    return Finish(in, std::move(out));
}

// ---- Rectangle to Rectangle (folded) ---------------------------------------------------------------

std::optional<TransitionReading> ReadRectToRectRadParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const CThickCompensator round = WindowCompensator(settings, 1);
    const CThickCompensator across = WindowCompensator(settings, 3);
    TransitionReading out;
    TransitionMembers& m = out.members;
    Lines line{in, out.lines};
    m.Dtype = in.dtype;
    const PageSwitch main = MainPage(in);

    const bool type1 = in.dtype == 0;
    const int topX = type1 ? 0 : 6, topY = type1 ? 1 : 5, baseX = type1 ? 4 : 7, baseY = type1 ? 2 : 8;
    const int height = type1 ? 3 : 9, topRadius = type1 ? 13 : 15, baseRadius = type1 ? 10 : 11;

    if (Positive(in, {topX, topY, baseX, baseY}, main)) return std::nullopt;
    // One radius serves both semi-axes of a section's corners.
    const double rT = round.NewDistance(in.Value(topRadius), 0, 0);
    const double rB = round.NewDistance(in.Value(baseRadius), 0, 0);
    m.TopRad1 = m.TopRad2 = rT;
    m.BaseRad1 = m.BaseRad2 = rB;
    m.TopLengthX = across.NewDistance(in.Value(topX), 0, 0);
    m.TopLengthY = across.NewDistance(in.Value(topY), 0, 0);
    m.BaseLengthX = across.NewDistance(in.Value(baseX), 0, 0);
    m.BaseLengthY = across.NewDistance(in.Value(baseY), 0, 0);
    if (!type1) Offsets(in, 12, 14, m);
    m.Height = in.Value(height);

    if (HeightZero(in, height)) return std::nullopt;
    // Type 2 checks its top length Y against the thickness before its top length X.
    const int firstTop = type1 ? topX : topY, secondTop = type1 ? topY : topX;
    for (int box : {firstTop, secondTop, baseX, baseY})
        if (ThicknessAllowance(in, box, T, main)) return std::nullopt;
    // Each corner radius: at least half the thickness, at most half of each converted length.
    auto radiusFails = [&](int box, double lengthX, double lengthY) {
        return CheckNotLessThan(in.Box(box), T / 2, main.hide, main.show) ||
               NotGreaterThan(in, box, lengthX / 2, main) || NotGreaterThan(in, box, lengthY / 2, main);
    };
    if (radiusFails(baseRadius, m.BaseLengthX, m.BaseLengthY)) return std::nullopt;
    if (radiusFails(topRadius, m.TopLengthX, m.TopLengthY)) return std::nullopt;

    line.Box("Top length X = ", topX);
    line.Box("Top length Y = ", topY);
    line.Box("Base length X = ", baseX);
    line.Box("Base length Y = ", baseY);
    if (type1) {
        line.Fixed("Offset X = ", "0");
        line.Fixed("Offset Y = ", "0");
    } else {
        line.Box("Offset X = ", 12);
        line.Box("Offset Y = ", 14);
    }
    line.Box("Height = ", height);
    line.Box(type1 ? "Top Radius = " : "Top radius = ", topRadius);
    line.Box(type1 ? "Base Radius = " : "Base radius = ", baseRadius);
    return Finish(in, std::move(out));
}

// ---- Oval to Oval --------------------------------------------------------------------------------

std::optional<TransitionReading> ReadOvalToOvalParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const CThickCompensator across = WindowCompensator(settings, 3);
    TransitionReading out;
    TransitionMembers& m = out.members;
    Lines line{in, out.lines};
    m.Dtype = in.dtype;
    const PageSwitch main = MainPage(in);

    const bool type1 = in.dtype == 0;
    const int baseX = type1 ? 0 : 4, baseY = type1 ? 1 : 5, topX = type1 ? 2 : 6, topY = type1 ? 3 : 7;
    const int height = type1 ? 10 : 11;

    if (Positive(in, {baseX, baseY, topX, topY}, main)) return std::nullopt;
    m.BaseLengthX = across.NewDistance(in.Value(baseX), 0, 0);
    m.BaseLengthY = across.NewDistance(in.Value(baseY), 0, 0);
    m.TopLengthX = across.NewDistance(in.Value(topX), 0, 0);
    m.TopLengthY = across.NewDistance(in.Value(topY), 0, 0);
    m.Height = in.Value(height);
    if (HeightZero(in, height)) return std::nullopt;
    // The widths after the allowance must still hold the thickness (no page switch).
    if (CheckThicknessAllowance(in.Box(baseY), m.BaseLengthY, T) ||
        CheckThicknessAllowance(in.Box(topY), m.TopLengthY, T))
        return std::nullopt;
    // The straight sides run along X: length X at least length Y, as typed.
    if (CheckNotLessThan(in.Box(baseX), in.Value(baseY), main.hide, main.show) ||
        CheckNotLessThan(in.Box(topX), in.Value(topY), main.hide, main.show))
        return std::nullopt;
    // Both ends of an oval are semicircles of half its width.
    m.BaseRad1 = m.BaseRad2 = m.BaseLengthY / 2;
    m.TopRad1 = m.TopRad2 = m.TopLengthY / 2;
    if (!type1) {
        m.TopOffsetX = in.Value(8);
        m.TopOffsetY = in.Value(9);
    }

    line.Box("Top length X = ", topX);
    line.Box("Top length Y = ", topY);
    line.Box("Base length X = ", baseX);
    line.Box("Base length Y = ", baseY);
    if (!type1) {
        line.Box("Offset X = ", 8);
        line.Box("Offset Y = ", 9);
    }
    line.Box("Height = ", height);
    return Finish(in, std::move(out));
}

void ApplyTransition(const TransitionMembers& m, CTransition& item) {
    item.Dtype = m.Dtype;
    item.TopLengthX = m.TopLengthX;
    item.TopLengthY = m.TopLengthY;
    item.TopRad1 = m.TopRad1;
    item.TopRad2 = m.TopRad2;
    item.TopOffsetX = m.TopOffsetX;
    item.TopOffsetY = m.TopOffsetY;
    item.Height = m.Height;
    item.BaseLengthX = m.BaseLengthX;
    item.BaseLengthY = m.BaseLengthY;
    item.BaseRad1 = m.BaseRad1;
    item.BaseRad2 = m.BaseRad2;
    item.BaseTiltX = m.BaseTiltX;
    item.BaseTiltY = m.BaseTiltY;
    item.TopTiltX = m.TopTiltX;
    item.TopTiltY = m.TopTiltY;
    item.JoinAngle = 0;
}

} // namespace tessaro
