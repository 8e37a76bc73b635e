#pragma once
// Lobster-back bend of a duct of oval section (two half circles of radius BaseRad joined by
// two straight sides of length OvalCenterDistance): end piece 1 (a straight tangent of
// Length1 ending in a mitre), BendSegments - 1 full pieces mitred at both ends, and end
// piece 2 (a mitre, then a tangent of Length2). Every joint turns the duct by
// BendAngle / BendSegments. The straight sides run parallel to the bend's centre line: the
// one at +x is the back of the bend, the one at -x its throat; the half circles are its
// cheeks.
//
// Every piece is one oval right cylinder (the building block, re-cut for each piece) about
// the z axis, cut by the mitre planes of the bends' piece scheme (items/bends/BendPieces.h)
// and turned about the bend's centre line x = -BendRadius, z = 0 into place. The cut
// heights depend on x alone, so the two cut lines of a joint coincide along the straight
// sides as well as round the half circles.
//
// Seams: every model piece has its seam at the same place, on the back where the back's
// straight side meets the cheek at y = +OvalCenterDistance/2. The developed pieces are cut
// open alternately there and at the opposite point (-BaseRad, -OvalCenterDistance/2) on
// the throat: pattern j of the layout (end piece 1 is 0) is the block developed with its
// seam at j*pi, which lays the piece out from the point opposite its seam. The class's own
// JoinAngle is not read.
//
// The patterns are the pieces' stretch-outs stacked one above the other: pattern j is
// raised by j*(2s + KerfSpacing) (s = BendRadius*tan(h), h the mitre half-angle), so that
// every cut between neighbours is one line drawn twice, KerfSpacing apart. Miscellaneous 1
// develops every piece; any other value develops end piece 1, one full piece (they are all
// alike) and end piece 2. A two-piece bend (BendSegments 1) develops its two end pieces only.
//
// The pieces are always whole: HalfPattern is not handed to the building block (the item
// offers no half pattern; its description says "Full pattern").
//
// A piece that cannot be built or developed makes the operation raise TessaroError, and the
// lists of the last operation that succeeded stay (items/common/Composite.h).

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Item.h"

namespace tessaro {

class CSegBendParallelOval : public CItem {
public:
    // Gap between two consecutive patterns of the layout.
    double KerfSpacing = 0;
    // Straight tangent lengths of end piece 2 and end piece 1, from their tangent points.
    double Length2 = 0;
    double Length1 = 0;
    // Distance between the centres of the section's half circles: the length of each
    // straight side (0 gives a round section).
    double OvalCenterDistance = 0;
    // Number of mitre joints (the number of pieces less 1); at least 1.
    std::int16_t BendSegments = 0;
    // Total turn of the bend (radians) and the radius of its centre line.
    double BendAngle = 0;
    double BendRadius = 0;
    // The window's dimensioning type; the geometry does not depend on it.
    std::int16_t Dtype = 0;
    // Radius of the section's half circles (mean line of the material).
    double BaseRad = 0;

    // Builds ModelSurfaceList: end piece 1, the full pieces in order, end piece 2.
    void ConstructModel() override;
    // Builds PatternSurfaceList (it does not need ConstructModel first).
    void DevelopModel() override;

private:
    // The building block: left by ConstructModel, released by DevelopModel.
    std::shared_ptr<CRightCylinderOval> Cylinder;
};

} // namespace tessaro
