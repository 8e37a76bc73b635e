/*
 * Converts the Elliptical Hole window's boxes into CBaffle members, halving the diameter and
 * turning the degree angle into negated radians; ApplyBaffle then copies those members onto the
 * item.
 */
#include "items/misc/EllipticalHoleParams.h"

#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

std::optional<BaffleReading> ReadEllipticalHoleParameters(const ParameterInput& in) {
    BaffleReading out;
    BaffleMembers& m = out.members;
    m.Dtype = 0;
    m.BaseRad = in.Value(0) / 2;
    m.CPAngle1 = -DegToRad(in.Value(1));
    m.LengthX = in.Value(2);
    m.LengthY = in.Value(3);
    m.CenterDistanceX = in.Value(4);
    // Box 3 = 400 and box 5 = 150 give 250 from the axis to the upper edge.
    m.CenterDistanceY = in.Value(3) - in.Value(5);
    // The members are filled before this check, and a failure discards them along with the
    // reading.
    if (CheckGreaterThan(in.Box(0), 0)) return std::nullopt;
    out.lines.push_back("Pipe diameter = " + in.Text(0));
    out.lines.push_back("Angle = " + in.Text(1));
    const CPatternSettings& settings = in.Settings();
    out.lines.push_back(ThicknessLine(settings.Thickness));
    // Unlike the auger, the pattern line here follows the settings' HalfPattern.
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));
    for (double v : {m.BaseRad, m.CPAngle1, m.LengthX, m.LengthY, m.CenterDistanceX, m.CenterDistanceY})
        Finite(v, "plate dimension");
    return out;
}

void ApplyBaffle(const BaffleMembers& m, CBaffle& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.CPAngle1 = m.CPAngle1;
    item.LengthX = m.LengthX;
    item.LengthY = m.LengthY;
    item.CenterDistanceX = m.CenterDistanceX;
    item.CenterDistanceY = m.CenterDistanceY;
}

} // namespace tessaro
