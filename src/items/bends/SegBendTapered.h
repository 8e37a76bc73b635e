#pragma once
// Tapered lobster-back bend: a bend whose diameter shrinks steadily from the base end
// (radius BigRad) to the top end (radius SmallRad), made of BendSegments pieces (N), all
// frusta of one right cone: two half pieces with one square end each and N - 2 full
// pieces mitred at both ends. Every joint turns the bend by 2h, h = BendAngle/(2(N - 1)).
//
// The cone stands on the z axis, its base circle (radius BigRad) on z = 0 and its radius
// falling to SmallRad at the height Lc = 2(N - 1)*s, s = BendRadius*tan(h): the bend's
// centre line laid along the axis. Joint i sits at X(i) = (2i - 1)*s on the axis, where
// the cone's radius is r(i); its cut planes cross the axis at
// Z(i) = X(i) + sin c*(cos c*r(i)/cos h)/sin(h + pi/2), c the cone's half-angle.
//
// Model: piece i is cut in the cone's frame with its long side (the heel) at +x (lower
// cut z = Z(i-1) - x*tan h, upper cut z = Z(i) + x*tan h; the base circle and the top at
// Lc for the end pieces), turned about the y axis through the origin by 2h(i - 1), the
// bend turning towards -x, and moved so that its seam point on the lower edge meets the
// previous piece's upper edge point segs + 1 (the previous piece already placed). The
// seams alternate: piece i has its seam at JoinAngle + (i - 1)*pi. The joints close
// exactly only with the seam in the plane of the bend (JoinAngle 0 or pi).
//
// Patterns: the pieces are cut as consecutive slices of the cone (the plane after piece
// i is z = Z(i) - x*tan h for odd i, z = Z(i) + x*tan h for even i, shared by the two
// pieces), all with the seam at JoinAngle, and developed about the apex at the origin:
// bands of one sector, piece 1 outermost. Piece i then moves i*KerfSpacing towards the
// apex along its middle ruling, which opens the kerf between neighbouring bands.
//
// N below 2 or SmallRad not below BigRad raise TessaroError (the window never hands them
// over); so does a piece that cannot be built or developed, and the lists of the last
// operation that succeeded stay (items/common/Composite.h). Half-angles of 90 degrees or
// more are computed as the formulas give them.

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCone.h"
#include "kernel/Item.h"

namespace tessaro {

class CSegBendTapered : public CItem {
public:
    // Gap opened between neighbouring patterns, along their middle rulings.
    double KerfSpacing = 0;
    // Radius of the top (small) end.
    double SmallRad = 0;
    // N, the number of pieces (two half pieces and N - 2 full ones); at least 2.
    std::int16_t BendSegments = 0;
    // Total turn of the bend (radians) and the radius of its centre line.
    double BendAngle = 0;
    double BendRadius = 0;
    // The window's dimensioning type; the geometry does not depend on it.
    std::int16_t Dtype = 0;
    // Radius of the base (large) end: the cone's base radius.
    double BigRad = 0;

    // Builds ModelSurfaceList: pieces 1 to N in place.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList: the developed pieces 1 to N.
    void DevelopModel() override;

private:
    // The building block: made anew by ConstructModel and kept, released by DevelopModel.
    std::shared_ptr<CRightCone> Cone;
};

} // namespace tessaro
