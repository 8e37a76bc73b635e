/*
 * Reads the oval segmented bend window's dimension boxes for the current type and checks them in a
 * fixed order, returning nothing at the first failure. When every check passes, it builds the
 * description lines and, if a pattern is chosen, the member values. ApplySegBendOval then copies
 * those members onto a CSegBendParallelOval. The type table below maps each window type to its box
 * indexes.
 */
#include "items/bends/SegBendOvalParams.h"

#include "items/bends/BendPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The boxes of one type; angle -1 for the fixed right angle.
struct OvalBendBoxes {
    int diameter;
    int length;  // on the "More" page
    int bendRadius;
    int angle;
    int length1;
    int length2;
    int pieces;
};

// In row 0 (dtype 0) the angle is -1, so the bend angle is fixed at HALF_PI and no angle box is
// read. Row 1 reads the angle from box 7.
constexpr OvalBendBoxes kOvalBendTypes[] = {{0, 11, 1, -1, 3, 4, 2}, {5, 12, 6, 7, 8, 9, 10}};

} // namespace

std::optional<SegBendOvalReading> ReadSegBendOvalParameters(const ParameterInput& in, std::int16_t patternSelect,
                                                            bool patternView) {
    const CPatternSettings& settings = in.Settings();
    SegBendOvalReading out;
    SegBendOvalMembers& m = out.members;
    // Any dtype other than 0 is read with the second row.
    const OvalBendBoxes& b = kOvalBendTypes[in.dtype == 0 ? 0 : 1];
    const bool rightAngle = b.angle < 0;
    // A failing check of a box on the diagram brings the diagram forward, of the length
    // on the "More" page that page; the thickness allowance leaves the page as it is.
    DiagramPage* const diagram = in.front;
    DiagramPage* const more = in.plan;

    // The diameter is checked before any value is read, because R and the centre distance are both
    // derived from it.
    if (CheckPositive(in.Box(b.diameter), more, diagram)) return std::nullopt;

    // The values, read once the width is known to be positive; the number of pieces is
    // taken as a 16-bit count once its checks have passed.
    const double D = in.Value(b.diameter);
    // R is the half-diameter after the thickness allowance: for example, D = 200 gives
    // NewDistance(100, 0, 0).
    const double R = WindowCompensator(settings, 1).NewDistance(D / 2, 0, 0);
    // The centre distance is computed from the compensated radius and the raw length box, before
    // the length checks run. It is stored only after they pass.
    const double centreDistance = OvalCentreDistance(settings, R, in.Value(b.length));
    const double bendRadius = in.Value(b.bendRadius);
    // For the free-angle type, degrees become radians: for example, 45 becomes pi/4.
    const double angle = rightAngle ? HALF_PI : DegToRad(in.Value(b.angle));
    const double length1 = in.Value(b.length1);
    const double length2 = in.Value(b.length2);

    // R is checked against half the material thickness: for example, Thickness 4 compares it with
    // 2.
    if (CheckThicknessAllowance(in.Box(b.diameter), R, settings.Thickness / 2)) return std::nullopt;
    // Type 1 accepts a length equal to D, which gives a round section. Type 2 needs the length
    // strictly greater than D.
    if (rightAngle) {
        if (CheckNotLessThan(in.Box(b.length), D, diagram, more)) return std::nullopt;
    } else {
        if (CheckGreaterThan(in.Box(b.length), D, diagram, more)) return std::nullopt;
    }
    // The bend radius may not be less than the section's compensated half-circle radius.
    if (CheckNotLessThan(in.Box(b.bendRadius), R, more, diagram)) return std::nullopt;
    // Both tangent lengths may be zero but not negative.
    if (CheckNotLessThan(in.Box(b.length1), 0, more, diagram)) return std::nullopt;
    if (CheckNotLessThan(in.Box(b.length2), 0, more, diagram)) return std::nullopt;
    // The count is checked for its least value, then for being whole, then against the upper range
    // (message 165). The first failing check stops the reading.
    if (CheckNotLessThan(in.Box(b.pieces), kLeastBendPieces, more, diagram)) return std::nullopt;
    if (CheckInteger(in.Box(b.pieces), more, diagram)) return std::nullopt;
    if (CountAboveRange(in, b.pieces, kMostBendPieces, 165, more, diagram)) return std::nullopt;
    // ToInt16 runs only after those checks, so it only ever converts a whole count within range.
    const std::int16_t pieces = ToInt16(in.Value(b.pieces));
    // The free angle must lie strictly between 0 and 360 degrees. It is checked after the piece
    // count.
    if (!rightAngle) {
        if (CheckGreaterThan(in.Box(b.angle), 0, more, diagram)) return std::nullopt;
        if (CheckLessThan(in.Box(b.angle), 360, more, diagram)) return std::nullopt;
    }

    DescriptionLines& lines = out.lines;
    lines.push_back("Base diameter = " + in.Text(b.diameter));
    lines.push_back("Base length = " + in.Text(b.length));
    lines.push_back("Bend radius = " + in.Text(b.bendRadius));
    lines.push_back("Bend angle = " + (rightAngle ? std::string("90") : in.Text(b.angle)));
    lines.push_back("Length 1 = " + in.Text(b.length1));
    lines.push_back("Length 2 = " + in.Text(b.length2));
    lines.push_back("Number of segments = " + in.Text(b.pieces));
    lines.push_back(ThicknessLine(settings.Thickness));
    // The item is always developed whole.
    lines.push_back(PatternLine(in.category, false));

    // With no pattern chosen, the lines are returned and the members keep their defaults.
    if (NoPatternChosen(patternSelect, patternView)) {
        out.patternChosen = false;
        return out;
    }

    m.Dtype = in.dtype;
    m.BaseRad = Finite(R, "bend dimension");
    // The item counts joints, not pieces: for example, 5 pieces give BendSegments 4.
    m.BendSegments = static_cast<std::int16_t>(pieces - 1);
    m.BendAngle = Finite(angle, "bend dimension");
    m.BendRadius = Finite(bendRadius, "bend dimension");
    m.OvalCenterDistance = Finite(centreDistance, "bend dimension");
    m.Length1 = Finite(length1, "bend dimension");
    m.Length2 = Finite(length2, "bend dimension");
    // The kerf spacing comes from the settings, not from a box.
    m.KerfSpacing = settings.KerfSpacing;
    return out;
}

// Copies every member field one to one, so members left at their defaults are copied as zeros.
void ApplySegBendOval(const SegBendOvalMembers& m, CSegBendParallelOval& item) {
    item.Dtype = m.Dtype;
    item.BaseRad = m.BaseRad;
    item.BendSegments = m.BendSegments;
    item.BendAngle = m.BendAngle;
    item.BendRadius = m.BendRadius;
    item.OvalCenterDistance = m.OvalCenterDistance;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.KerfSpacing = m.KerfSpacing;
}

} // namespace tessaro
