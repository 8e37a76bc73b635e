#pragma once
// Two-piece reducing elbow: a round duct that narrows from a large end (radius BigRad) to
// a small end (radius SmallRad) and changes direction once, at a single oblique cut. Both
// pieces are frusta of one right cone about the z axis, its base circle (radius BigRad)
// on z = 0 and its radius falling to SmallRad at the height L = Length1 + Length2
// (half-angle a = arctan((BigRad - SmallRad)/L)).
//
// Piece 1 is the large end below the cut plane z = hc + x*tan b, b = pi/2 - B/2
// (B = BendAngle, the angle between the legs at the mitre point, pi for a straight duct),
// hc = L1 + sin a*(cos a*r1/cos b)/sin(b + pi/2) and r1 the cone's radius at the height
// L1. Piece 2 is the small end above the mirror image of that plane, z = hc - x*tan b,
// with its seam half a turn from piece 1's; it is turned about the y axis through the
// origin by 2b and moved so that its seam point on the cut meets piece 1's cut point
// segs + 1. Leg 1 then runs up the z axis from the large end to the mitre point
// (0, 0, L1), leg 2 from there to the small end at (0, 0, L1) + L2*(-sin B, 0, -cos B):
// a positive B turns leg 2 towards -x, a negative one towards +x.
//
// Patterns: both pieces developed about the apex at the origin. Pattern 1 stays where
// the cone put it; pattern 2 is turned so that its first ruling runs along +x too, which
// lays its cut edge onto pattern 1's (both pieces are slices of one annular sector), and
// is moved KerfSpacing towards the apex along its middle ruling.
//
// The layout assumes the seam at JoinAngle 0 (the window keeps it there). A piece that
// cannot be built or developed makes the operation raise TessaroError, and the lists of
// the last operation that succeeded stay (items/common/Composite.h).

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCone.h"
#include "kernel/Item.h"

namespace tessaro {

class CElbowReducing : public CItem {
public:
    // Gap between the two cut edges of the layout, along pattern 2's middle ruling.
    double KerfSpacing = 0;
    // L2: from the mitre point to the small end along leg 2's axis; L1: from the large
    // end to the mitre point along leg 1's axis.
    double Length2 = 0;
    double Length1 = 0;
    // Radius of the small end (mean line of the material).
    double SmallRad = 0;
    // The angle between the two legs at the mitre point (radians); its sign chooses the
    // side leg 2 turns to.
    double BendAngle = 0;
    // The window's dimensioning type; the geometry does not depend on it.
    std::int16_t Dtype = 0;
    // Radius of the large end: the cone's base radius.
    double BigRad = 0;

    // Builds ModelSurfaceList: piece 1, then piece 2 in place.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList: pattern 1, then pattern 2 nested on it.
    void DevelopModel() override;

private:
    // The two pieces, made anew by every ConstructModel.
    std::shared_ptr<CRightCone> Piece1;
    std::shared_ptr<CRightCone> Piece2;
};

} // namespace tessaro
