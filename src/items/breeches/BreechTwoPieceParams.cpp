/*
 * Turns the four dimension boxes of a two-piece reducing breech window into member values and
 * description lines, then copies those members onto the breech. ReadBreechTwoPieceParameters runs
 * its checks before any member is filled, so a refused box leaves no reading behind.
 * ApplyBreechTwoPiece is meant for the members of a reading that succeeded. The two tops share the
 * radii and the offset, and differ in how boxes 2 and 3 become centre-line angles and cone
 * lengths.
 */
#include "items/breeches/BreechTwoPieceParams.h"

#include <cmath>
#include <string>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

std::optional<BreechTwoPieceReading> ReadBreechTwoPieceParameters(const ParameterInput& in, BreechTwoPieceTop top,
                                                                  bool flushSide) {
    const CPatternSettings& settings = in.Settings();
    const CThickCompensator radius = WindowCompensator(settings, 1);
    // R halves a box's diameter and passes it through the thickness compensation, so every radius
    // below is a compensated one.
    auto R = [&](int box) { return radius.NewDistance(in.Value(box) / 2, 0, 0); };
    const bool angleTop = top == BreechTwoPieceTop::Angle;

    if (AnyNotPositive(in, {0, 1, 2})) return std::nullopt;
    const double pipeRad = R(0);
    const double coneRad = R(1);
    const double third = in.Value(2);   // cone length, or the height of the top centres
    const double fourth = angleTop ? DegToRad(in.Value(3)) : in.Value(3);  // included angle, or centre distance
    if (ConeEndsRefused(in, 0, 1, pipeRad, coneRad)) return std::nullopt;
    // With the flush side chosen the offset is the difference of the compensated radii, e.g. cone
    // radius 50 and pipe radius 80 give -30; on the centre line it is 0.
    const double offset = flushSide ? coneRad - pipeRad : 0;
    if (angleTop) {
        // The angle top compares box 2 with the compensated pipe radius and box 3 with 0 and 180
        // degrees, while the parallel top compares box 3 with the raw value of box 1, not with a
        // radius.
        if (CheckNotLessThan(in.Box(2), pipeRad) || CheckGreaterThan(in.Box(3), 0) ||
            CheckNotGreaterThan(in.Box(3), 180))
            return std::nullopt;
    } else if (CheckGreaterThan(in.Box(3), in.Value(1))) {
        return std::nullopt;
    }

    BreechTwoPieceReading out;
    BreechTwoPieceMembers& m = out.members;
    m.Dtype = in.dtype;
    m.PipeRad = pipeRad;
    m.ConeRadA = m.ConeRadB = coneRad;
    m.Offset = offset;
    if (angleTop) {
        m.ConeLengthA = m.ConeLengthB = third;
        // Branch A leans by half the included angle one way and B the other way, and each top face
        // turns by the opposite half; 60 degrees gives centre-line angles of +30 and -30 degrees
        // and face angles of -30 and +30 (in radians).
        m.CLAngleA = fourth / 2;
        m.CLAngleB = -fourth / 2;
        m.ConeFaceAngleA = -fourth / 2;
        m.ConeFaceAngleB = fourth / 2;
    } else {
        // Each top centre sits half the centre distance aside at height h, so the lean is
        // atan(half / h) and the cone length is the hypotenuse: distance 600 and height 400 give
        // atan(0.75), about 36.87 degrees, and length 500; the face angles keep their default 0.
        const double h = third;
        const double half = fourth / 2;
        m.CLAngleA = std::atan(Div(half, h));
        m.CLAngleB = -m.CLAngleA;
        m.ConeLengthA = m.ConeLengthB = Hypot(half, h);
    }
    // Only the A side is tested, as each B member equals its A or is its negative.
    for (double v : {m.ConeRadA, m.PipeRad, m.CLAngleA, m.ConeLengthA, m.Offset}) Finite(v, "breech dimension");

    // Each line is the caption followed by the box's text as typed, not the compensated value.
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    line("Pipe diameter = ", 0);
    line("Cone diameter = ", 1);
    line(angleTop ? "Cone length = " : "Cone Height = ", 2);
    line(angleTop ? "Included Angle of branch = " : "Center distance = ", 3);
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    return out;
}

void ApplyBreechTwoPiece(const BreechTwoPieceMembers& m, CBreechReducing2Prt& breech) {
    breech.Dtype = m.Dtype;
    breech.ConeRadA = m.ConeRadA;
    breech.ConeRadB = m.ConeRadB;
    breech.PipeRad = m.PipeRad;
    breech.CLAngleA = m.CLAngleA;
    breech.CLAngleB = m.CLAngleB;
    breech.ConeFaceAngleA = m.ConeFaceAngleA;
    breech.ConeFaceAngleB = m.ConeFaceAngleB;
    breech.ConeLengthA = m.ConeLengthA;
    breech.ConeLengthB = m.ConeLengthB;
    breech.Offset = m.Offset;
    breech.JoinAngle = 0;
}

} // namespace tessaro
