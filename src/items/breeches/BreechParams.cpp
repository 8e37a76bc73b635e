/*
 * Checks the boxes of the breech and reducing breech windows and copies the results onto their
 * items. Each reader turns diameters into thickness-compensated radii and runs its checks in
 * order, returning nothing at the first check that reports a failure. It then builds the
 * description lines from the boxes' text and returns nothing again when no pattern is chosen. Only
 * after that does it fill its members and pass them through Finite. The Apply functions copy a
 * reading's members onto the item one field at a time.
 */
#include "items/breeches/BreechParams.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The shortest branch whose cone can touch the sphere of the trunk's radius: its outlet
// rim, ConeRad from the axis at the branch length from the junction, must lie on or
// outside that sphere.
double LeastTangentBranchLength(double pipeRad, double coneRad) {
    // Solves sqrt(L² + r²) = R for the branch length L: a trunk radius of 100 and a cone radius of
    // 60 give a least length of 80.
    return Sqrt(pipeRad * pipeRad - coneRad * coneRad);
}

// Every value goes through Finite under the one label "breech dimension", so the label does not
// say which member it was.
void RequireFinite(std::initializer_list<double> values) {
    for (double v : values) Finite(v, "breech dimension");
}

// The boxes of one breech type.
struct BreechBoxes {
    int diameter;
    int length;
    int firstAngle;
    int angles;  // entered angles: pipes - 1
};

// Boxes per type: Dtype 1 takes diameter 4, length 5 and three angles at 6 to 8 for four pipes.
// Dtype 2 starts at box 9 for five pipes, and any other value starts at box 0 for three.
BreechBoxes BreechBoxesOf(std::int16_t dtype) {
    switch (dtype) {
        case 1: return {4, 5, 6, 3};
        case 2: return {9, 10, 11, 4};
        default: return {0, 1, 2, 2};
    }
}

} // namespace

std::optional<BreechReading> ReadBreechParameters(const ParameterInput& in, const PatternChoice& choice) {
    const CPatternSettings& settings = in.Settings();
    const double t2 = settings.Thickness / 2;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    const BreechBoxes b = BreechBoxesOf(in.dtype);

    // The typed diameter is halved first, then compensated for thickness.
    const double R = radius.NewDistance(in.Value(b.diameter) / 2, 0, 0);
    const double L = in.Value(b.length);
    std::vector<double> angles;
    for (int i = 0; i < b.angles; ++i) angles.push_back(DegToRad(in.Value(b.firstAngle + i)));

    if (CheckThicknessAllowance(in.Box(b.diameter), R, t2)) return std::nullopt;
    if (CheckGreaterThan(in.Box(b.length), 0)) return std::nullopt;
    double entered = 0;  // the angles so far, as typed
    for (int i = 0; i < b.angles; ++i) {
        EntryBox& box = in.Box(b.firstAngle + i);
        // Each angle must exceed 0 and stay below 360 minus the angles before it, so the typed
        // angles total under 360 and the closing angle stays positive. For example, after an angle
        // of 120, the next must be under 240.
        if (CheckGreaterThan(box, 0) || CheckLessThan(box, 360 - entered)) return std::nullopt;
        entered += in.Value(b.firstAngle + i);
    }

    // Every angle of the breech, the closing one too, asks for its length of pipe above
    // the open end; an angle of pi or more asks for none.
    double sum = 0;
    for (double a : angles) sum += a;
    std::vector<double> all = angles;
    all.push_back(TWO_PI - sum);
    double minimum = 0;
    // Each angle a needs R / tan(a/2) of pipe: R = 50 needs 50 at 90 degrees and about 86.6 at 60
    // degrees. The largest of these is the least pipe length.
    for (double a : all) minimum = std::max(minimum, Div(R, std::tan(a / 2)));
    if (CheckNotLessThan(in.Box(b.length), minimum)) return std::nullopt;

    BreechReading out;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };
    line("Pipe diameter = ", b.diameter);
    line("Pipe length = ", b.length);
    out.lines.push_back("Number of pipes = " + std::to_string(b.angles + 1));
    for (int i = 0; i < b.angles; ++i) line(("Angle " + std::to_string(i + 1) + " = ").c_str(), b.firstAngle + i);
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));

    // With no pattern chosen, the lines built above are dropped along with the rest of the
    // reading.
    if (NoPatternChosen(choice.PatternSelect, choice.PatternView)) return std::nullopt;

    BreechMembers& m = out.members;
    m.Dtype = in.dtype;
    m.BaseRad = R;
    m.PipeLength1 = L;
    // Only the entered angles are written here. With three pipes, PipeAngle3 and PipeAngle4 stay
    // 0, and CBreech::ClosingAngle fills in the closing angle when the model is built.
    double* members[] = {&m.PipeAngle1, &m.PipeAngle2, &m.PipeAngle3, &m.PipeAngle4};
    for (size_t i = 0; i < angles.size(); ++i) *members[i] = angles[i];
    // The pattern choice also serves as the item's layout switch, which CBreech reads from
    // Miscellaneous.
    m.Miscellaneous = choice.PatternSelect;
    m.KerfSpacing = settings.KerfSpacing;
    m.TemplateType = settings.TemplateType;
    m.Thickness = settings.Thickness;
    RequireFinite({m.BaseRad, m.PipeLength1, m.PipeAngle1, m.PipeAngle2, m.PipeAngle3, m.PipeAngle4, m.KerfSpacing,
                   m.Thickness});
    return out;
}

void ApplyBreech(const BreechMembers& m, CBreech& breech) {
    breech.Dtype = m.Dtype;
    breech.BaseRad = m.BaseRad;
    breech.PipeLength1 = m.PipeLength1;
    breech.PipeAngle1 = m.PipeAngle1;
    breech.PipeAngle2 = m.PipeAngle2;
    breech.PipeAngle3 = m.PipeAngle3;
    breech.PipeAngle4 = m.PipeAngle4;
    breech.Miscellaneous = m.Miscellaneous;
    breech.KerfSpacing = m.KerfSpacing;
    breech.TemplateType = m.TemplateType;
    breech.Thickness = m.Thickness;
}

std::optional<BreechReducingReading> ReadBreechReducingParameters(const ParameterInput& in,
                                                                  const PatternChoice& choice) {
    const CPatternSettings& settings = in.Settings();
    const double t2 = settings.Thickness / 2;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    auto R = [&](int box) { return radius.NewDistance(in.Value(box) / 2, 0, 0); };

    BreechReducingReading out;
    BreechReducingMembers& m = out.members;
    m.Dtype = in.dtype;
    auto line = [&](const char* text, int box) { out.lines.push_back(text + in.Text(box)); };

    if (in.dtype == 1) {
        if (AnyNotPositive(in, {5, 6, 7})) return std::nullopt;
        m.PipeRad = R(5);
        m.ConeRadA = R(6);
        m.PipeLength = in.Value(7);
        m.ConeLengthA = in.Value(8);
        m.CLAngleA = DegToRad(in.Value(9));
        m.CLAngleB = DegToRad(in.Value(10));
        if (ConeEndsRefused(in, 5, 6, m.PipeRad, m.ConeRadA)) return std::nullopt;
        // Type 1 accepts each angle from the centre line from 0 to 90 degrees inclusive; Type 2
        // below refuses 0.
        if (CheckNotLessThan(in.Box(9), 0) || CheckNotLessThan(in.Box(10), 0)) return std::nullopt;
        if (CheckNotGreaterThan(in.Box(9), 90) || CheckNotGreaterThan(in.Box(10), 90)) return std::nullopt;
        m.ConeRadB = m.ConeRadA;
        m.ConeLengthB = m.ConeLengthA;
        // Branches that both run along the centre line never part: no branch length passes
        // the limit below (it divides by tan 0). The right branch's angle must then be
        // greater than 0, as the other types refuse an angle of 0 between the branches.
        const double tanHalf = std::tan((m.CLAngleA + m.CLAngleB) / 2);
        if (tanHalf == 0 && CheckGreaterThan(in.Box(10), 0)) return std::nullopt;
        // The branch length must exceed ConeRadA / tan of half the angle between the branches. For
        // example, a radius of 50 with 30 and 30 degrees needs more than 86.6, and the length must
        // also reach the tangent length checked next.
        if (CheckGreaterThan(in.Box(8), Div(m.ConeRadA, tanHalf))) return std::nullopt;
        if (CheckNotLessThan(in.Box(8), LeastTangentBranchLength(m.PipeRad, m.ConeRadA))) return std::nullopt;
        line("Pipe diameter = ", 5);
        line("Cone diameter = ", 6);
        line("Main pipe length = ", 7);
        line("Branch lengths = ", 8);
        line("Angle from centerline 1 = ", 9);
        line("Angle from centerline 2 = ", 10);
    } else if (in.dtype == 2) {
        if (AnyNotPositive(in, {11, 12, 13})) return std::nullopt;
        m.PipeRad = R(11);
        m.ConeRadA = R(12);
        m.ConeRadB = R(13);
        m.PipeLength = in.Value(14);
        m.ConeLengthA = in.Value(15);
        m.CLAngleA = DegToRad(in.Value(16));
        m.CLAngleB = DegToRad(in.Value(17));
        if (CheckThicknessAllowance(in.Box(11), m.PipeRad, t2) || CheckThicknessAllowance(in.Box(12), m.ConeRadA, t2) ||
            CheckThicknessAllowance(in.Box(13), m.ConeRadB, t2))
            return std::nullopt;
        // Each cone diameter must be smaller than the pipe diameter, compared as typed rather than
        // as compensated radii.
        if (CheckLessThan(in.Box(12), in.Value(11)) || CheckLessThan(in.Box(13), in.Value(11))) return std::nullopt;
        if (CheckGreaterThan(in.Box(16), 0) || CheckGreaterThan(in.Box(17), 0)) return std::nullopt;
        if (CheckNotGreaterThan(in.Box(16), 90) || CheckNotGreaterThan(in.Box(17), 90)) return std::nullopt;
        m.ConeLengthB = m.ConeLengthA;
        const double h = (m.CLAngleA + m.CLAngleB) / 2;
        // The bound is the lower of the two cone radii's values, so the branch length only has to
        // clear the smaller one.
        const double limit = std::min(Div(m.ConeRadA, std::tan(h)), Div(m.ConeRadB, std::tan(h)));
        if (CheckGreaterThan(in.Box(15), limit)) return std::nullopt;
        // The smaller cone radius gives the longer least length, since sqrt(R² − r²) grows as r
        // shrinks.
        if (CheckNotLessThan(in.Box(15), LeastTangentBranchLength(m.PipeRad, std::min(m.ConeRadA, m.ConeRadB))))
            return std::nullopt;
        line("Pipe diameter = ", 11);
        line("Cone diameter 1 = ", 12);
        line("Cone diameter 2 = ", 13);
        line("Main pipe length = ", 14);
        line("Branch lengths = ", 15);
        line("Angle from centerline 1 = ", 16);
        line("Angle from centerline 2 = ", 17);
    } else {
        if (AnyNotPositive(in, {0, 1, 2})) return std::nullopt;
        m.PipeRad = R(0);
        m.ConeRadA = R(1);
        m.PipeLength = in.Value(2);
        m.ConeLengthA = in.Value(3);
        // This type takes one included angle and splits it evenly between the two branches.
        const double included = DegToRad(in.Value(4));
        if (CheckThicknessAllowance(in.Box(0), m.PipeRad, t2) || CheckThicknessAllowance(in.Box(1), m.ConeRadA, t2))
            return std::nullopt;
        // Here the branch length only has to reach the compensated pipe radius, not the tangent
        // length used by the other types.
        if (CheckNotLessThan(in.Box(3), m.PipeRad)) return std::nullopt;
        if (CheckLessThan(in.Box(1), in.Value(0))) return std::nullopt;
        // The included angle must be above 0 and at most 180 degrees, so each half lies in (0,
        // 90].
        if (CheckGreaterThan(in.Box(4), 0) || CheckNotGreaterThan(in.Box(4), 180)) return std::nullopt;
        m.CLAngleA = m.CLAngleB = included / 2;
        m.ConeRadB = m.ConeRadA;
        m.ConeLengthB = m.ConeLengthA;
        // Example: an included angle of 60 degrees and a cone radius of 40 need a branch longer
        // than 40 / tan 30, about 69.3.
        if (CheckGreaterThan(in.Box(3), Div(m.ConeRadA, std::tan(m.CLAngleA)))) return std::nullopt;
        line("Pipe diameter = ", 0);
        line("Cone diameter = ", 1);
        line("Main pipe length = ", 2);
        line("Branch lengths = ", 3);
        line("Included Angle of branch = ", 4);
    }
    out.lines.push_back(ThicknessLine(settings.Thickness));
    out.lines.push_back(PatternLine(in.category, settings.HalfPattern));

    if (NoPatternChosen(choice.PatternSelect, choice.PatternView)) return std::nullopt;
    RequireFinite({m.ConeRadA, m.ConeRadB, m.PipeRad, m.CLAngleA, m.CLAngleB, m.ConeLengthA, m.ConeLengthB,
                   m.PipeLength});
    return out;
}

void ApplyBreechReducing(const BreechReducingMembers& m, CBreechReducing& breech) {
    breech.Dtype = m.Dtype;
    breech.ConeRadA = m.ConeRadA;
    breech.ConeRadB = m.ConeRadB;
    breech.PipeRad = m.PipeRad;
    breech.CLAngleA = m.CLAngleA;
    breech.CLAngleB = m.CLAngleB;
    breech.ConeLengthA = m.ConeLengthA;
    breech.ConeLengthB = m.ConeLengthB;
    breech.PipeLength = m.PipeLength;
    // JoinAngle is always reset to 0, since the reducing reading carries no join angle.
    breech.JoinAngle = 0;
}

} // namespace tessaro
