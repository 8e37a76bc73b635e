/*
 * Turns the boxes of the segmented bend and pipe to bend windows into description lines and item
 * members. Each reader first pulls every value it needs, then runs the box checks in the window's
 * order and returns nothing at the first refusal. Only when all checks pass does it build the
 * lines and then the members. The matching Apply function copies those members field by field onto
 * the item. The pipe diameter is halved and passed through WindowCompensator before any check, so
 * the checks compare against the compensated radius.
 */
#include "items/bends/BendParams.h"

#include "items/bends/BendPieces.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// The boxes of one segmented bend type; angle -1 for the fixed right angle.
struct SegBendBoxes {
    int diameter;
    int bendRadius;
    int angle;
    int length1;
    int length2;
    int pieces;
};

// Row 0 serves dtype 0 and row 1 every other dtype. Row 0 places the pieces box (2) before the two
// lengths, and row 1 places it (10) after them, as each window lists them.
constexpr SegBendBoxes kSegBendTypes[] = {{0, 1, -1, 3, 4, 2}, {5, 6, 7, 8, 9, 10}};

} // namespace

std::optional<SegBendReading> ReadSegBendParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                    bool patternView) {
    const CPatternSettings& settings = in.Settings();
    SegBendReading out;
    SegBendMembers& m = out.members;
    // Any dtype other than 0 takes the any-angle row; for example, dtype 1 reads boxes 5 to 10.
    const SegBendBoxes& b = kSegBendTypes[in.dtype == 0 ? 0 : 1];
    const bool rightAngle = b.angle < 0;

    // Read in the order of the window; the number of pieces is taken as a 16-bit count
    // once its checks have passed.
    const double D = in.Value(b.diameter);
    // R is the radius after WindowCompensator's allowance, not D / 2 itself, and the thickness and
    // bend radius checks below both use it.
    const double R = WindowCompensator(settings, 1).NewDistance(D / 2, 0, 0);
    const double bendRadius = in.Value(b.bendRadius);
    const double angle = rightAngle ? HALF_PI : DegToRad(in.Value(b.angle));
    const double length1 = in.Value(b.length1);
    const double length2 = in.Value(b.length2);
    // The pieces check is a lambda so that each type can run it where its box stands in the
    // window's order. The right-angle type runs it before the lengths, and the other type after
    // them.
    auto piecesRefused = [&] {
        return CheckInteger(in.Box(b.pieces)) || CheckNotLessThan(in.Box(b.pieces), kLeastBendPieces) ||
               CountAboveRange(in, b.pieces, kMostBendPieces, 165);
    };

    if (CheckThicknessAllowance(in.Box(b.diameter), R, settings.Thickness / 2)) return std::nullopt;
    if (CheckGreaterThan(in.Box(b.bendRadius), R)) return std::nullopt;
    // Both branches run the same checks; only the position of the pieces check and the presence of
    // the angle check differ.
    if (rightAngle) {
        if (piecesRefused()) return std::nullopt;
        if (CheckNotLessThan(in.Box(b.length1), 0) || CheckNotLessThan(in.Box(b.length2), 0)) return std::nullopt;
    } else {
        // The angle box is checked in degrees against 360 and 0. The value converted to radians
        // above is used only if both checks pass.
        if (CheckNotGreaterThan(in.Box(b.angle), 360) || CheckGreaterThan(in.Box(b.angle), 0)) return std::nullopt;
        if (CheckNotLessThan(in.Box(b.length1), 0) || CheckNotLessThan(in.Box(b.length2), 0)) return std::nullopt;
        if (piecesRefused()) return std::nullopt;
    }
    // The conversion is reached only after the pieces checks, including the one against
    // kMostBendPieces, have passed.
    const std::int16_t pieces = ToInt16(in.Value(b.pieces));

    DescriptionLines& lines = out.lines;
    lines.push_back("Base diameter = " + in.Text(b.diameter));
    lines.push_back("Bend radius = " + in.Text(b.bendRadius));
    // The right-angle type has no angle box, so its line states 90 as text.
    lines.push_back("Bend angle = " + (rightAngle ? std::string("90") : in.Text(b.angle)));
    lines.push_back("Length 1 = " + in.Text(b.length1));
    lines.push_back("Length 2 = " + in.Text(b.length2));
    lines.push_back("Number of segments = " + in.Text(b.pieces));
    lines.push_back(ThicknessLine(settings.Thickness));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));

    // Without a chosen pattern the reading returns early. The lines are filled, the members stay
    // at their defaults and patternChosen is false.
    if (NoPatternChosen(patternSelect, patternView)) {
        out.patternChosen = false;
        return out;
    }

    m.Dtype = in.dtype;
    m.BaseRad = Finite(R, "bend dimension");
    // BendSegments counts joints, not pieces: for example, 5 pieces give 4. Since pieces is at
    // least kLeastBendPieces (2) here, the result is at least 1.
    m.BendSegments = static_cast<std::int16_t>(pieces - 1);
    m.BendAngle = Finite(angle, "bend dimension");
    m.BendRadius = Finite(bendRadius, "bend dimension");
    m.Length1 = Finite(length1, "bend dimension");
    m.Length2 = Finite(length2, "bend dimension");
    // KerfSpacing, TemplateType and Thickness come from the window's settings, not from any box.
    m.KerfSpacing = settings.KerfSpacing;
    m.TemplateType = settings.TemplateType;
    m.Thickness = settings.Thickness;
    return out;
}

// Only the listed members are written; fields such as segs and HalfPattern keep whatever the item
// already holds.
void ApplySegBend(const SegBendMembers& m, CSegBendParallel& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.BendSegments = m.BendSegments;
    item.BendAngle = m.BendAngle;
    item.BendRadius = m.BendRadius;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.KerfSpacing = m.KerfSpacing;
    item.TemplateType = m.TemplateType;
    item.Thickness = m.Thickness;
}

std::optional<PipeToBendReading> ReadPipeToBendParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    PipeToBendReading out;
    PipeToBendMembers& m = out.members;

    // Only the pipe diameter is compensated. The bend diameter is just halved, so R is the bend's
    // tube radius as entered.
    const double r = WindowCompensator(settings, 1).NewDistance(in.Value(0) / 2, 0, 0);
    const double R = in.Value(1) / 2;
    const double Rc = in.Value(2);
    const double H = in.Value(3);
    const double L = in.Value(4);

    if (CheckThicknessAllowance(in.Box(0), r, settings.Thickness / 2)) return std::nullopt;
    if (CheckNotLessThan(in.Box(1), 2 * r)) return std::nullopt;
    if (CheckNotLessThan(in.Box(3), r)) return std::nullopt;
    if (CheckNotLessThan(in.Box(2), R)) return std::nullopt;
    // The top of the pipe, H + r, may not rise above the torus's outer radius Rc + R. For example,
    // Rc 200, R 50 and r 30 allow H up to 220.
    if (CheckNotGreaterThan(in.Box(3), Rc + R - r)) return std::nullopt;
    // The bottom ruling meets the bend farthest from the bend axis.
    const double Lmin = Leg(H - r, Rc + R);
    if (CheckGreaterThan(in.Box(4), Lmin)) return std::nullopt;

    DescriptionLines& lines = out.lines;
    lines.push_back("Pipe diameter = " + in.Text(0));
    lines.push_back("Bend diameter = " + in.Text(1));
    lines.push_back("Bend center line radius = " + in.Text(2));
    lines.push_back("Pipe center height = " + in.Text(3));
    lines.push_back("Pipe length = " + in.Text(4));
    lines.push_back(ThicknessLine(settings.Thickness));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));

    // Unlike the segmented bend, there is no pattern-choice exit here: once the checks pass, the
    // members are filled.
    m.Dtype = in.dtype;
    m.BendRadius = Finite(R, "pipe to bend dimension");
    m.BendCLRadius = Finite(Rc, "pipe to bend dimension");
    m.PipeRadius = Finite(r, "pipe to bend dimension");
    m.PipeCLHeight = Finite(H, "pipe to bend dimension");
    m.PipeLength = Finite(L, "pipe to bend dimension");
    m.TemplateType = settings.TemplateType;
    m.Thickness = settings.Thickness;
    return out;
}

void ApplyPipeToBend(const PipeToBendMembers& m, CPipeToBend& item) {
    item.Dtype = m.Dtype;
    item.BendRadius = m.BendRadius;
    item.BendCLRadius = m.BendCLRadius;
    item.PipeRadius = m.PipeRadius;
    item.PipeCLHeight = m.PipeCLHeight;
    item.PipeLength = m.PipeLength;
    item.TemplateType = m.TemplateType;
    item.Thickness = m.Thickness;
}

} // namespace tessaro
