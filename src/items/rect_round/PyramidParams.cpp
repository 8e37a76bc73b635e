/*
 * Turns the pyramid window's boxes into PyramidMembers and description lines, one branch per type,
 * and ApplyPyramid copies them onto a CPyramid. The side count is read before any check. Each
 * branch then checks its boxes from left to right through a short-circuiting ||, so only the first
 * failing box shows its message, and the side count is checked last. All four types end with the
 * same finite-number check and the closing lines.
 */
#include "items/rect_round/PyramidParams.h"

#include "items/rect_round/PolygonItemParams.h"
#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

std::optional<PyramidReading> ReadPyramidParameters(const ParameterInput& in, std::int16_t& sides) {
    static const int sidesBox[] = {2, 6, 11, 15};
    // A type outside 0 to 3 reads the frustum's boxes.
    const int type = in.dtype < 0 || in.dtype > 3 ? 3 : in.dtype;
    ReadSideCount(in, sidesBox[type], sides);

    PyramidReading out;
    PyramidMembers& m = out.members;
    m.Dtype = in.dtype;
    m.NoOfSides = sides;
    auto positive = [&](int box) { return CheckGreaterThan(in.Box(box), 0); };
    // The box must be less than the value typed in limitBox: the cut height below the apex height,
    // or the top diameter below the base diameter.
    auto below = [&](int box, int limitBox) { return CheckLessThan(in.Box(box), in.Value(limitBox)); };
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };

    switch (type) {
        case 0:
            if (positive(0) || positive(1) || SidesRefused(in, 2)) return std::nullopt;
            m.BaseRad = in.Value(0) / 2;
            m.ApexHeight = in.Value(1);
            // A cut at the apex with no tilt puts every cut point on the apex, which gives the
            // whole pyramid.
            m.CPHeight = m.ApexHeight;
            line("Base diameter = ", 0);
            line("Apex height = ", 1);
            line("Number of sides = ", 2);
            break;
        case 1:
            if (positive(3) || positive(4) || positive(5) || below(5, 4) || SidesRefused(in, 6)) return std::nullopt;
            m.BaseRad = in.Value(3) / 2;
            m.ApexHeight = in.Value(4);
            m.CPHeight = in.Value(5);
            line("Base diameter = ", 3);
            line("Apex height = ", 4);
            line("Cutting plane height = ", 5);
            line("Number of sides = ", 6);
            break;
        case 2: {
            if (positive(7) || positive(8) || positive(9) || below(9, 8) || SidesRefused(in, 11)) return std::nullopt;
            m.BaseRad = in.Value(7) / 2;
            m.ApexHeight = in.Value(8);
            m.CPHeight = in.Value(9);
            // the steepest plane through the axis at the cut height that still meets
            // the base plane on the corner circle
            const double M = TiltLimit(m.CPHeight, m.BaseRad);
            // M is compared with the typed degrees; the angle is converted to radians only after
            // it passes.
            if (NotStrictlyBetween(in, 10, -M, M)) return std::nullopt;
            m.CPAngle = DegToRad(in.Value(10));
            line("Base diameter = ", 7);
            line("Apex height = ", 8);
            line("Cutting plane height = ", 9);
            line("Cutting plane angle = ", 10);
            line("Number of sides = ", 11);
            break;
        }
        default: {
            if (positive(12) || positive(13) || below(13, 12) || positive(14) || SidesRefused(in, 15))
                return std::nullopt;
            const double R = in.Value(12) / 2;
            const double r = in.Value(13) / 2;
            const double H = in.Value(14);
            m.BaseRad = R;
            // The apex is where the extended edges meet, found by similar triangles. For example,
            // base 100, top 50 and height 30 give R = 50, r = 25 and an apex at 50*30/25 = 60; the
            // cut at 30 then leaves a top of diameter 50.
            m.ApexHeight = Div(R * H, R - r);
            m.CPHeight = H;
            line("Base diameter = ", 12);
            line("Top diameter = ", 13);
            line("Cutting plane height = ", 14);
            line("Number of sides = ", 15);
            break;
        }
    }
    // Raises TessaroError on any value that is not a finite number; CPAngle stays 0 in every type
    // but the inclined cut.
    for (double* v : {&m.BaseRad, &m.ApexHeight, &m.CPHeight, &m.CPAngle}) *v = Finite(*v, "pyramid dimension");
    AddClosingLines(in, out.lines);
    return out;
}

void ApplyPyramid(const PyramidMembers& m, CPyramid& item, bool newItem, CPatternSettings& settings) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.ApexHeight = m.ApexHeight;
    item.CPHeight = m.CPHeight;
    item.CPAngle = m.CPAngle;
    // The side count is adopted last, after the dimensions.
    AdoptSideCount(item, newItem, m.NoOfSides, settings);
}

} // namespace tessaro
