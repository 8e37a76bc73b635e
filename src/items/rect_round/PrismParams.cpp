/*
 * Turns the prism window's boxes into PrismMembers and description lines and hands them on to a
 * CPrism. ReadPrismParameters picks the diameter, height and side boxes of the type and reads the
 * side count first. It then runs the checks in order: the side count, the diameter against the
 * thickness allowance, the height, then the type's angles. The first check that fails ends the
 * reading with nothing. ApplyPrism copies the accepted members onto the item, with the side count
 * last.
 */
#include "items/rect_round/PrismParams.h"

#include <cmath>

#include "items/rect_round/PolygonItemParams.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The boxes every type has.
struct PrismBoxes {
    int diameter;
    int height;
    int sides;
};

}  // namespace

std::optional<PrismReading> ReadPrismParameters(const ParameterInput& in, std::int16_t& sides) {
    // Indexed by type; the angle boxes (5; 9 and 10; 14 and 15) are read by number in the switch
    // below.
    static const PrismBoxes boxes[] = {{0, 1, 2}, {3, 4, 6}, {7, 8, 11}, {12, 13, 16}};
    // A Dtype outside 0 to 3 reads the boxes of the ridge type, while m.Dtype keeps the value as
    // given.
    const int type = in.dtype < 0 || in.dtype > 3 ? 3 : in.dtype;
    const PrismBoxes& b = boxes[type];
    ReadSideCount(in, b.sides, sides);

    PrismReading out;
    PrismMembers& m = out.members;
    m.Dtype = in.dtype;
    m.NoOfSides = sides;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    // Angle checks in this window come as "less than" first, then "greater than".
    auto outside = [&](int box, double low, double high) {
        return CheckLessThan(in.Box(box), high) || CheckGreaterThan(in.Box(box), low);
    };

    if (SidesRefused(in, b.sides)) return std::nullopt;
    const CPatternSettings& settings = in.Settings();
    const double T = settings.Thickness;
    const double R = WindowCompensator(settings, 4).NewDistance(in.Value(b.diameter) / 2, 0, sides);
    const double H = in.Value(b.height);
    // Half the thickness over cos(pi/N): with N = 4 and a thickness of 2, this is 1/cos(45°),
    // about 1.414.
    const double allowance = Div(T / 2, std::cos(Div(TWO_PI, static_cast<double>(sides)) / 2));
    if (CheckThicknessAllowance(in.Box(b.diameter), R, allowance)) return std::nullopt;
    if (CheckGreaterThan(in.Box(b.height), 0)) return std::nullopt;
    m.BaseRad = R;
    m.CPHeight1 = H;

    line("Base diameter = ", b.diameter);
    line("Cutting plane height = ", b.height);
    switch (type) {
        case 0:
            break;
        case 1: {
            // Negated because a typed angle falls to the right, while the top z = CPHeight1 +
            // x*tan(CPAngle1) rises with x for a positive angle; typing 30 gives about -0.524 rad.
            m.CPAngle1 = -DegToRad(in.Value(5));
            const double M = TiltLimit(H, R);
            if (outside(5, -M, M)) return std::nullopt;
            line("Cutting plane angle = ", 5);
            break;
        }
        case 2: {
            m.CPAngle1 = -DegToRad(in.Value(9));
            // Negated likewise, so a positive typed angle makes z = -x*tan(CPAngle2) rise to the
            // right. CPHeight2 stays 0, so the bottom plane crosses the axis at the base.
            m.CPAngle2 = -DegToRad(in.Value(10));
            const double M = TiltLimit(H, R);
            if (outside(9, -M, M)) return std::nullopt;
            // The bottom plane must stay below the top plane at both sides, x = R and
            // x = -R, where the top stands at H + R*tan(CPAngle1) and H - R*tan(CPAngle1).
            const double M2 = TiltLimit(H + R * std::tan(m.CPAngle1), R);
            if (outside(10, -M2, M2)) return std::nullopt;
            // Together with the range above, the bottom angle must clear both lower bounds: the
            // one from the top at x = R and the one from the top at x = -R.
            if (CheckGreaterThan(in.Box(10), -TiltLimit(H - R * std::tan(m.CPAngle1), R))) return std::nullopt;
            line("Cutting plane angle 1 = ", 9);
            line("Cutting plane angle 2 = ", 10);
            break;
        }
        default: {
            // No negation here, because each half's formula in CPrism already makes a positive
            // angle fall away from the ridge. Box 15 (left half) feeds CPAngle1 and box 14 (right
            // half) feeds CPAngle3.
            m.CPAngle1 = DegToRad(in.Value(15));
            m.CPAngle3 = DegToRad(in.Value(14));
            const double M = TiltLimit(H, R);
            // Each angle may go down to -90 degrees but no higher than the limit for the height;
            // box 14 is checked first.
            if (outside(14, -90, M) || outside(15, -90, M)) return std::nullopt;
            line("Cutting plane angle 1 = ", 14);
            line("Cutting plane angle 2 = ", 15);
            break;
        }
    }
    line("Number of sides = ", b.sides);
    // Raises TessaroError on any value that is not a finite number; CPHeight2 is left out because
    // the reading never sets it.
    for (double* v : {&m.BaseRad, &m.CPHeight1, &m.CPAngle1, &m.CPAngle2, &m.CPAngle3})
        *v = Finite(*v, "prism dimension");
    AddClosingLines(in, out.lines);
    return out;
}

void ApplyPrism(const PrismMembers& m, CPrism& item, bool newItem, CPatternSettings& settings) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.CPHeight1 = m.CPHeight1;
    item.CPHeight2 = m.CPHeight2;
    item.CPAngle1 = m.CPAngle1;
    item.CPAngle2 = m.CPAngle2;
    item.CPAngle3 = m.CPAngle3;
    // Comes after the dimensions are set.
    AdoptSideCount(item, newItem, m.NoOfSides, settings);
}

} // namespace tessaro
