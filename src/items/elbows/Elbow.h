#pragma once
// Two-piece round elbow: a pipe of radius BaseRad that changes direction once, at a single
// mitre. Leg 1 runs up the z axis from its open end at z = 0 to the mitre point
// (0, 0, Length1); leg 2 runs from there to (0, 0, Length1) + Length2*(-sin B, 0, -cos B),
// B = BendAngle (pi: a straight pipe; its sign chooses the side leg 2 turns to).
//
// Each leg is a right cylinder (Dtype 4) cut square at its open end and at the half mitre
// angle h = (pi - B)/2 at the mitre. Piece 1 is built before its seam is set, so its model
// starts at azimuth 0 whatever JoinAngle is; piece 2 gets the seam JoinAngle + pi, is built
// upside down below z = 0, lifted by Length1 + Length2 and turned about the mitre point by
// pi - B, which lays its mitre edge onto piece 1's.
//
// The patterns are the two stretch-outs in one strip of the girth's width: pattern 1 from
// y = 0 (its open end) to its mitre curve, pattern 2 lifted by Length1 + Length2 +
// KerfSpacing, so that the two cut edges are the same curve KerfSpacing apart and both
// pieces come from one length of sheet. HalfPattern keeps the first half (from the seam)
// of every surface.
//
// The patterns are unrolled from the legs' models as built for the model
// (items/elbows/RoundPieces.h); only leg 1 with a seam other than 0, whose model starts
// at azimuth 0, is built again from its seam.
//
// A piece that cannot be built or developed makes the operation raise TessaroError, and
// the lists of the last operation that succeeded stay (items/common/Composite.h).

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Item.h"

namespace tessaro {

class CElbow : public CItem {
public:
    // Handed to both pieces before they are developed: the girth is taken on BaseRad
    // (TemplateType 0) or on BaseRad + Thickness/2.
    double Thickness = 0;
    std::int16_t TemplateType = 0;
    // Gap between the two cut edges of the layout.
    double KerfSpacing = 0;
    // Leg 2 from the mitre point to its open end, leg 1 from its open end to the mitre
    // point, both along their axes.
    double Length2 = 0;
    double Length1 = 0;
    // The angle between the two legs at the mitre point (radians).
    double BendAngle = 0;
    // The centre-line radius of the window's bend-radius type; stored only.
    double BendRadius = 0;
    // The window's dimensioning type; stored only.
    std::int16_t Dtype = 0;
    // Pipe radius (mean line of the material).
    double BaseRad = 0;

    // Builds ModelSurfaceList: piece 1, then piece 2 in place.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList: pattern 1, then pattern 2 above it.
    void DevelopModel() override;

private:
    // The two legs, made anew by every ConstructModel.
    std::shared_ptr<CRightCylinder> Piece1;
    std::shared_ptr<CRightCylinder> Piece2;
};

} // namespace tessaro
