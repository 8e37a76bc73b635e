/*
 * Reads the tapered bend window's boxes for the current type and checks them in order, returning
 * nothing at the first failure. It then builds the description lines and the members. Unlike the
 * oval reading, it always fills the members and sets the join angle to 0. ApplyTaperedBend copies
 * the members onto a CSegBendTapered.
 */
#include "items/bends/TaperedBendParams.h"

#include "items/bends/BendPieces.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The boxes of one type; angle -1 for the fixed right angle.
struct TaperedBendBoxes {
    int base;
    int top;
    int bendRadius;
    int angle;
    int pieces;
};

// Row 0 (dtype 0) has the fixed right angle and uses boxes 0 to 3. Row 1 uses boxes 4 to 8.
constexpr TaperedBendBoxes kTaperedTypes[] = {{0, 1, 2, -1, 3}, {4, 5, 6, 7, 8}};

} // namespace

std::optional<TaperedBendReading> ReadTaperedBendParameters(const ParameterInput& in) {
    const CPatternSettings& settings = in.Settings();
    const TaperedBendBoxes& b = kTaperedTypes[in.dtype == 0 ? 0 : 1];
    const bool rightAngle = b.angle < 0;

    // Both diameters must be positive before they are halved and compensated.
    if (AnyNotPositive(in, {b.base, b.top})) return std::nullopt;
    const CThickCompensator radius = WindowCompensator(settings, 1);
    // For example, a base of 300 gives NewDistance(150, 0, 0). The top end is treated the same
    // way.
    const double R1 = radius.NewDistance(in.Value(b.base) / 2, 0, 0);
    const double R2 = radius.NewDistance(in.Value(b.top) / 2, 0, 0);
    const double bendRadius = in.Value(b.bendRadius);
    const double angle = rightAngle ? HALF_PI : DegToRad(in.Value(b.angle));

    // The ends are checked both as boxes and as compensated radii.
    if (ConeEndsRefused(in, b.base, b.top, R1, R2)) return std::nullopt;
    // The bend radius is measured against R1, the base end's radius.
    if (CheckNotLessThan(in.Box(b.bendRadius), R1)) return std::nullopt;
    // Only a lower bound is checked here; no upper limit on the angle is applied.
    if (!rightAngle && CheckGreaterThan(in.Box(b.angle), 0)) return std::nullopt;
    // The short-circuit order checks the count for being whole, then its least value, then its
    // range (message 165).
    if (CheckInteger(in.Box(b.pieces)) || CheckNotLessThan(in.Box(b.pieces), kLeastBendPieces) ||
        CountAboveRange(in, b.pieces, kMostBendPieces, 165))
        return std::nullopt;
    const std::int16_t N = ToInt16(in.Value(b.pieces));

    TaperedBendReading out;
    DescriptionLines& lines = out.lines;
    lines.push_back("Base diameter = " + in.Text(b.base));
    lines.push_back("Top diameter = " + in.Text(b.top));
    lines.push_back("Bend radius = " + in.Text(b.bendRadius));
    lines.push_back("Bend angle = " + (rightAngle ? std::string("90") : in.Text(b.angle)));
    lines.push_back("Number of segments = " + in.Text(b.pieces));
    lines.push_back(ThicknessLine(settings.Thickness));
    // Half patterns follow the settings here, unlike in the oval reading.
    lines.push_back(PatternLine(in.category, settings.HalfPattern));

    TaperedBendMembers& m = out.members;
    m.Dtype = in.dtype;
    m.BigRad = Finite(R1, "bend dimension");
    m.SmallRad = Finite(R2, "bend dimension");
    // N is stored as the piece count itself, not less one, because the tapered item takes the
    // number of pieces.
    m.BendSegments = N;
    m.BendAngle = Finite(angle, "bend dimension");
    m.BendRadius = Finite(bendRadius, "bend dimension");
    // The seam is placed at 0, in the plane of the bend.
    m.JoinAngle = 0;
    m.KerfSpacing = settings.KerfSpacing;
    return out;
}

// Copies the members one to one, including the fixed join angle.
void ApplyTaperedBend(const TaperedBendMembers& m, CSegBendTapered& item) {
    item.Dtype = m.Dtype;
    item.BigRad = m.BigRad;
    item.SmallRad = m.SmallRad;
    item.BendSegments = m.BendSegments;
    item.BendAngle = m.BendAngle;
    item.BendRadius = m.BendRadius;
    item.JoinAngle = m.JoinAngle;
    item.KerfSpacing = m.KerfSpacing;
}

} // namespace tessaro
