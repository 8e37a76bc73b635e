#pragma once
// Tavlin mitre: a quarter-round (a quarter of the wall of a round pipe of radius BaseRad)
// that follows a flat offset path of three straight pieces: leg 1 rises over the
// horizontal run Length1 by Offset, the middle piece runs level for OffsetLength, leg 2
// falls over Length2 by the same Offset. The pieces meet in two mitres; both legs are cut
// along the base line at their feet.
//
// Each piece is a right cylinder (Dtype 4) cut by two planes, of which the first quarter
// of the circumference from its seam is kept (HalfSurface(..., true, false)). The seams are
// fixed: 3*pi/2 for leg 1 and the middle piece, pi for leg 2. In the model the path lies
// in the plane z = 0 and runs from the base line y = 0 toward -y through
// A = (R*h1/O, 0, 0), B = A + (L1, -O, 0), C = B + (M, 0, 0) and D = C + (L2, O, 0)
// (h1 the length of leg 1 along the path); each quarter curves from the path down to the
// generator below its axis at z = -R. ModelSurfaceList holds leg 1, leg 2, the middle
// piece.
//
// The patterns are the three quarter stretch-outs (each pi*R/2 wide) in one column: leg
// 1, the middle piece standing on leg 1's mitre corner, leg 2 turned half a turn on the
// middle piece's. Join angle, laps, kerf, template type and half pattern are stored only.
//
// The quarter and the pieces' meeting points are found a quarter turn from each seam,
// which a generator marks only when segs is even: an odd segs is raised to the next even
// number.
//
// Only the quarters are built, placed and developed (items/elbows/RoundPieces.h): each
// generator of a piece is made, turned and unrolled on its own, so they come out as the
// quarters kept from the whole pieces.
//
// A piece that cannot be built or developed makes the operation raise TessaroError, and
// the lists of the last operation that succeeded stay (items/common/Composite.h).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Item.h"

namespace tessaro {

class CTavlinMitre : public CItem {
public:
    // Handed to the three pieces (it widens nothing: their template type stays 0).
    double Thickness = 0;
    // Stored only.
    std::int16_t TemplateType = 0;
    double KerfSpacing = 0;
    // The window's dimensioning type; stored only.
    std::int16_t Dtype = 0;
    // Radius of the quarter-round (mean line of the material).
    double BaseRad = 0;
    // Horizontal runs of leg 2 and leg 1.
    double Length2 = 0;
    double Length1 = 0;
    // Rise of both legs, square to the base line.
    double Offset = 0;
    // Length of the middle piece.
    double OffsetLength = 0;

    // Builds ModelSurfaceList: the placed quarters of leg 1, leg 2 and the middle piece.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList: leg 1, the middle piece, leg 2.
    void DevelopModel() override;

    // The number of divisions the pieces are built with: segs, or segs + 1 when odd. Raises
    // for fold lines below 1 (items/common/FoldLines.h) and for an odd segs with no next
    // 32-bit number.
    std::int32_t EvenSegs() const;

private:
    std::shared_ptr<CRightCylinder> Piece1;  // leg 1
    std::shared_ptr<CRightCylinder> Piece2;  // the middle piece
    std::shared_ptr<CRightCylinder> Piece3;  // leg 2
    // The kept quarters of the last model, each in its piece's own frame (before it is
    // placed): what the pieces develop. Leg 1, the middle piece, leg 2.
    std::array<SurfPtr, 3> quarters_;
    // The cosines of the azimuths of leg 1's generators, which the middle piece shares.
    std::vector<double> cosines_;
};

} // namespace tessaro
