#pragma once
// Lobster-back bend of a round pipe of constant diameter: end piece 1 (a straight tangent
// of Length1 ending in a mitre), BendSegments - 1 full pieces mitred at both ends, and
// end piece 2 (a mitre, then a tangent of Length2). Every joint turns the pipe by
// BendAngle / BendSegments.
//
// Every piece is one right cylinder (the building block, re-cut for each piece) about the
// z axis, cut by the mitre planes z = s + x*tan(h) (top) and z = -s - x*tan(h) (bottom),
// with the half-angle h = BendAngle / BendSegments / 2 and s = BendRadius*tan(h); both
// planes contain the bend's centre line x = -BendRadius, z = 0. A piece is turned about
// that line (axis y) into place: full piece k by k*BendAngle/BendSegments, end piece 2
// by BendAngle. The bend starts along +z from its tangent point at the origin and turns
// towards -x. Consecutive pieces have their seams half a turn apart: piece k of the
// list (end piece 1 is 0) has its seam at JoinAngle + k*pi.
//
// The patterns are the pieces' stretch-outs stacked one above the other: pattern j is
// raised by j*(2s + KerfSpacing), so that every cut between neighbours is one curve drawn
// twice, KerfSpacing apart. Miscellaneous 1 develops every piece; any other value develops
// end piece 1, one full piece (they are all alike) and end piece 2. A two-piece bend
// (BendSegments 1) has no full piece and develops its two end pieces only.
//
// The cut of each piece and the stacking of the patterns are the bends' shared piece
// scheme (items/bends/BendPieces.h). A piece that cannot be built or developed makes the
// operation raise TessaroError, and the lists of the last operation that succeeded stay
// (items/common/Composite.h).

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Item.h"

namespace tessaro {

class CSegBendParallel : public CItem {
public:
    // Girth of the patterns: TemplateType 0 on BaseRad, else on BaseRad + Thickness/2.
    double Thickness = 0;
    std::int16_t TemplateType = 0;
    // Gap between two consecutive patterns of the layout.
    double KerfSpacing = 0;
    // Straight tangent lengths of end piece 2 and end piece 1, from their tangent points.
    double Length2 = 0;
    double Length1 = 0;
    // Number of mitre joints (the number of pieces less 1); at least 1.
    std::int16_t BendSegments = 0;
    // Total turn of the bend (radians) and the radius of its centre line.
    double BendAngle = 0;
    double BendRadius = 0;
    // The window's dimensioning type; the geometry does not depend on it.
    std::int16_t Dtype = 0;
    // Pipe radius (mean line of the material).
    double BaseRad = 0;

    // Builds ModelSurfaceList: end piece 1, the full pieces in order, end piece 2.
    void ConstructModel() override;
    // Builds PatternSurfaceList (it does not need ConstructModel first).
    void DevelopModel() override;

private:
    // The building block: left by ConstructModel, released by DevelopModel.
    std::shared_ptr<CRightCylinder> Cylinder;
};

} // namespace tessaro
