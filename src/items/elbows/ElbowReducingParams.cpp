/*
 * Reads the reducing elbow window's boxes for the current type and checks them in order, returning
 * nothing at the first check that fails. It compensates both radii for thickness and builds the
 * description lines. It then fills the members, each passed through Finite, which
 * ApplyElbowReducing copies onto the item.
 */
#include "items/elbows/ElbowReducingParams.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The boxes of one type; angle -1 for the fixed right angle.
struct ElbowReducingBoxes {
    int large;
    int small;
    int length1;
    int length2;
    int angle;
};

constexpr ElbowReducingBoxes kReducingTypes[] = {{0, 1, 2, 3, -1}, {4, 5, 6, 7, 8}};

} // namespace

std::optional<ElbowReducingReading> ReadElbowReducingParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    // dtype 0 picks boxes 0 to 3 with the angle fixed; every other dtype picks boxes 4 to 8.
    const ElbowReducingBoxes& b = kReducingTypes[in.dtype == 0 ? 0 : 1];
    const bool rightAngle = b.angle < 0;

    // Only the diameters are checked above 0; the lengths are bounded below by the radii further
    // on.
    if (AnyNotPositive(in, {b.large, b.small})) return std::nullopt;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    const double R = radius.NewDistance(in.Value(b.large) / 2, 0, 0);
    const double r = radius.NewDistance(in.Value(b.small) / 2, 0, 0);
    const double L1 = in.Value(b.length1);
    const double L2 = in.Value(b.length2);
    // The bend is stored negative: 90 gives -pi/2 and 135 about -2.356, so in the item leg 2 turns
    // towards +x.
    const double B = rightAngle ? -HALF_PI : -DegToRad(in.Value(b.angle));

    if (ConeEndsRefused(in, b.large, b.small, R, r)) return std::nullopt;
    if (!rightAngle) {
        if (CheckNotLessThan(in.Box(b.angle), 90) || CheckLessThan(in.Box(b.angle), 180)) return std::nullopt;
    }
    // The pairing is crosswise: Length 1 must be at least the small radius r, and Length 2 at
    // least the large radius R.
    if (CheckNotLessThan(in.Box(b.length1), r) || CheckNotLessThan(in.Box(b.length2), R)) return std::nullopt;

    ElbowReducingReading out;
    DescriptionLines& lines = out.lines;
    lines.push_back("Large diameter = " + in.Text(b.large));
    lines.push_back("Small diameter = " + in.Text(b.small));
    lines.push_back("Length 1 = " + in.Text(b.length1));
    lines.push_back("Length 2 = " + in.Text(b.length2));
    // The right-angle type has no angle box, so the line is written as 90.
    lines.push_back("Angle = " + (rightAngle ? std::string("90") : in.Text(b.angle)));
    lines.push_back(ThicknessLine(settings.Thickness));
    lines.push_back(PatternLine(in.category, settings.HalfPattern));

    ElbowReducingMembers& m = out.members;
    m.Dtype = in.dtype;
    m.BigRad = Finite(R, "elbow dimension");
    m.SmallRad = Finite(r, "elbow dimension");
    m.BendAngle = Finite(B, "elbow dimension");
    m.Length1 = Finite(L1, "elbow dimension");
    m.Length2 = Finite(L2, "elbow dimension");
    // The kerf gap comes from the pattern settings, not from a box.
    m.KerfSpacing = settings.KerfSpacing;
    return out;
}

void ApplyElbowReducing(const ElbowReducingMembers& m, CElbowReducing& item) {
    item.Dtype = m.Dtype;
    item.BigRad = m.BigRad;
    item.SmallRad = m.SmallRad;
    item.BendAngle = m.BendAngle;
    item.Length1 = m.Length1;
    item.Length2 = m.Length2;
    item.KerfSpacing = m.KerfSpacing;
}

} // namespace tessaro
