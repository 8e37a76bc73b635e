#pragma once
// Two-piece elbow of oval (obround) section: a duct of two half circles of radius BaseRad
// joined by straight sides OvalCenterDistance long, changing direction once at a single
// mitre. The bend turns about the long axis of the section, so the straight sides lie at
// the throat and the heel.
//
// Leg 1 runs up the z axis from its open end at z = -Length1 to the mitre point at the
// origin; leg 2 runs from there to its open end, centred on Length2*(sin B, 0, -cos B),
// B = BendAngle (pi: a straight duct). The mitre plane is z = -x*tan(h), h = pi/2 - B/2;
// for 0 < B < pi leg 2 turns toward +x, so the side at x = +BaseRad is the throat.
//
// Each leg is an oval right cylinder. Piece 1 is built before its seam is set, so its
// model starts at the angle 0 whatever JoinAngle is; piece 2 is built with the seam
// JoinAngle, mitre up, and turned about the y axis by B onto piece 1's mitre.
//
// The patterns are the two stretch-outs in one strip as wide as the girth: pattern 1 from
// its open end on y = -Length1 to its mitre curve, pattern 2 (piece 2 set upright, its
// mitre on piece 1's plane) from that curve lifted by KerfSpacing to its open end on
// y = Length2 + KerfSpacing, so both pieces come from one flattened oval cylinder.
// Both pieces are always built whole: HalfPattern is not read.
//
// A piece that cannot be built or developed makes the operation raise TessaroError, and
// the lists of the last operation that succeeded stay (items/common/Composite.h).

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCylinderOval.h"
#include "kernel/Item.h"

namespace tessaro {

class CElbowOval : public CItem {
public:
    // Gap between the two cut edges of the layout.
    double KerfSpacing = 0;
    // Distance between the centres of the two half circles: the length of each straight
    // side of the section.
    double OvalCenterDistance = 0;
    // Leg 2 from the mitre point to its open end, leg 1 from its open end to the mitre
    // point, both along their axes.
    double Length2 = 0;
    double Length1 = 0;
    // The angle between the two legs at the mitre point (radians); pi: straight.
    double BendAngle = 0;
    // The centre-line radius of the window's bend-radius type; stored only.
    double BendRadius = 0;
    // The window's dimensioning type; stored only.
    std::int16_t Dtype = 0;
    // Radius of the half circles (mean line of the material).
    double BaseRad = 0;

    // Builds ModelSurfaceList: piece 1, then piece 2 turned into place.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList: pattern 1, then pattern 2 above it.
    void DevelopModel() override;

private:
    // The two legs, made anew by every ConstructModel.
    std::shared_ptr<CRightCylinderOval> Piece1;
    std::shared_ptr<CRightCylinderOval> Piece2;
};

} // namespace tessaro
