/*
 * Reads a cone-and-pipe elbow window's boxes for its current type and checks them in order,
 * returning nothing at the first check that fails. It then compensates both radii for thickness
 * and builds the description lines. Unless no piece is chosen for the pattern view, it also fills
 * the members that ApplyElbowPipeToCone copies onto the item. The orientation decides whether the
 * wider diameter is the cone's or the pipe's.
 */
#include "items/elbows/ElbowPipeToConeParams.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// How one window's types read their boxes.
struct PipeConeBoxes {
    int wide;    // the wider end's diameter: the cone's base, or the pipe
    int narrow;  // the other diameter, which must be less than the wider one
    int length1, length2;
    int angle;   // -1: fixed at 90 degrees
};

PipeConeBoxes BoxesOf(std::int16_t dtype) {
    // dtype 0 takes boxes 0 to 3 with the angle fixed at 90. Any other dtype takes wide 4, narrow
    // 5, lengths 6 and 7 and angle 8.
    return dtype == 0 ? PipeConeBoxes{0, 1, 2, 3, -1} : PipeConeBoxes{4, 5, 6, 7, 8};
}

} // namespace

std::optional<ElbowPipeToConeReading> ReadElbowPipeToConeParameters(const ParameterInput& in,
                                                                     PipeConeOrientation orientation,
                                                                     std::int16_t patternSelect, bool patternView) {
    const CPatternSettings& settings = in.Settings();
    const double t = settings.Thickness;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    const bool pipeToCone = orientation == PipeConeOrientation::PipeToCone;
    const PipeConeBoxes b = BoxesOf(in.dtype);
    // The cone-to-pipe window's boxes begin with the cone, the pipe-to-cone window's with
    // the pipe.
    const int coneBox = pipeToCone ? b.narrow : b.wide;
    const int pipeBox = pipeToCone ? b.wide : b.narrow;

    // Pipe-to-cone also requires both lengths above 0. Cone-to-pipe checks only the diameters
    // here, and its lengths are bounded later by the radii.
    if (pipeToCone) {
        if (AnyNotPositive(in, {b.wide, b.narrow, b.length1, b.length2})) return std::nullopt;
    } else {
        if (AnyNotPositive(in, {b.wide, b.narrow})) return std::nullopt;
    }
    const double wideRad = radius.NewDistance(in.Value(b.wide) / 2, 0, 0);
    const double narrowRad = radius.NewDistance(in.Value(b.narrow) / 2, 0, 0);
    // The halved diameters are compensated first and then assigned by orientation: in pipe-to-cone
    // the wider end is the pipe, so r comes from the wide box.
    const double R = pipeToCone ? narrowRad : wideRad;
    const double r = pipeToCone ? wideRad : narrowRad;
    const double L1 = in.Value(b.length1);
    const double L2 = in.Value(b.length2);
    const double A = b.angle < 0 ? HALF_PI : DegToRad(in.Value(b.angle));
    if (ConeEndsRefused(in, b.wide, b.narrow, wideRad, narrowRad)) return std::nullopt;
    if (b.angle >= 0) {
        // The entered angle must lie in [90, 180).
        if (CheckNotLessThan(in.Box(b.angle), 90) || CheckLessThan(in.Box(b.angle), 180)) return std::nullopt;
    }
    // The pipe-to-cone window's Type 2 leaves the lengths unlimited (the item then may
    // not be buildable: nothing is drawn).
    const bool lengthLimits = !(pipeToCone && in.dtype == 1);
    if (lengthLimits) {
        // The pairing is crosswise: Length 1 must be at least the compensated pipe radius r, and
        // Length 2 at least the cone radius R.
        if (CheckNotLessThan(in.Box(b.length1), r) || CheckNotLessThan(in.Box(b.length2), R)) return std::nullopt;
    }

    ElbowPipeToConeReading out;
    // Each line shows the box's text as typed, not the compensated value.
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    if (pipeToCone) {
        line("Pipe diameter = ", pipeBox);
        line("Cone diameter = ", coneBox);
    } else {
        line("Cone diameter = ", coneBox);
        line("Pipe diameter = ", pipeBox);
    }
    line("Length 1 = ", b.length1);
    line("Length 2 = ", b.length2);
    if (b.angle < 0) out.lines.push_back("Angle = 90");
    else line("Angle = ", b.angle);
    out.lines.push_back(ThicknessLine(t));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));

    // When the pattern view is asked for with no piece chosen, only the lines are returned and the
    // members keep their defaults.
    if (NoPatternChosen(patternSelect, patternView)) {
        out.patternChosen = false;
        return out;
    }

    ElbowPipeToConeMembers& m = out.members;
    m.Category = in.category;
    m.Dtype = in.dtype;
    m.ConeRad = Finite(R, "cone radius");
    // The sign flips for pipe-to-cone, so the pipe turns to the other side: 120 typed gives about
    // -2.094 there and +2.094 for cone-to-pipe.
    m.PipeAngle = Finite(pipeToCone ? -A : A, "angle between the axes");
    m.PipeRad = Finite(r, "pipe radius");
    m.Length1 = L1;
    m.Length2 = L2;
    // The item develops the cone when this is 1 and the pipe for any other value.
    m.Miscellaneous = patternSelect;
    return out;
}

void ApplyElbowPipeToCone(const ElbowPipeToConeMembers& m, CElbowPipeToCone& item) {
    item.Category = m.Category;
    item.Dtype = m.Dtype;
    item.ConeRad = m.ConeRad;
    item.PipeAngle = m.PipeAngle;
    item.PipeRad = m.PipeRad;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.Miscellaneous = m.Miscellaneous;
}

} // namespace tessaro
