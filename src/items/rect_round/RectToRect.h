#pragma once
// Rectangle to rectangle: a duct piece joining a rectangular base (plane z = 0, centred on
// the origin, sides along the axes) to a rectangular top of other size at z = Height,
// placed off the base, tilted about an axis parallel to y or turned about the vertical.
// The model is one ruled surface whose rulings run from base corners (List1) to top
// corners (List2); the pattern is its development by triangulation from the origin.
//
// Corners, on both rectangles, seen from above before any tilt or turn: 1 the smallest x
// and y, then counter-clockwise: 2 (+x, -y), 3 (+x, +y), 4 (-x, +y). Without a diagonal
// pattern each list is the closed ring 1 2 3 4 1, so the first and last ruling are both
// B1-T1 (the seam). A diagonal pattern repeats corners so that some sides are split into
// two triangles by a ruling from a base corner to a top corner:
//   Diagonal 1   B1-T2 splits side 1 (-y), B4-T3 splits side 3 (+y)        9 points
//   Diagonal 2   B2-T1 splits side 1, B3-T4 splits side 3                   9 points
//   Diagonal 3   B1-T2 splits side 1, B2-T3 splits side 2 (+x)             13 points
//   any other    no diagonal                                                5 points
// Every repeated ruling lies on the one before it and develops into a strip of no width.
// Every point of model and pattern carries flag 5: every ruling is a fold line.
//
// The class ignores the common pattern members: no laps, no half pattern, the seam
// always on corner 1, segs and JoinAngle unread. A failed ConstructModel or DevelopModel
// (an overflowing coordinate, a triangle that cannot close) raises TessaroError and
// leaves the previous surface in place.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CRectToRect : public CItem {
public:
    // Turn of the top about the vertical line through its (untilted) centre, radians;
    // positive turns +x towards +y.
    double TopRotation = 0;
    // The diagonal pattern, 0 to 3 (see above).
    std::int16_t Diagonal = 0;
    // Height of the top plane above the base.
    double Height = 0;
    // Turn of the base about the line through base corner 1 parallel to y, radians;
    // positive turns +x towards +z.
    double BaseTiltY = 0;
    // Stored only.
    double BaseTiltX = 0;
    // Side lengths of the base along x and y.
    double BaseLengthX = 0;
    double BaseLengthY = 0;
    // Turn of the top about the line through top corner 1 parallel to y, radians.
    double TopTiltY = 0;
    // Stored only.
    double TopTiltX = 0;
    // Where the top lies, positive towards -y and -x: with Dtype 3 from the base centre to
    // the top centre; otherwise from the base's -y (-x) side to the top's -y (-x) side.
    double TopOffsetY = 0;
    double TopOffsetX = 0;
    // Side lengths of the top along x and y (before tilt and turn).
    double TopLengthX = 0;
    double TopLengthY = 0;
    // The dimensioning variant; read only to choose how the offsets are measured.
    std::int16_t Dtype = 0;

    // Builds a new ModelSurface from the members.
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface: its triangulation from the origin.
    void DevelopModel() override;

private:
    // At most the five corners of a closed ring and two copies of four of them.
    struct Ring {
        C3DPoint points[13];
        std::int32_t count = 0;
    };
    // The closed ring of a rectangle's corners 1, 2, 3, 4, 1 about the centre, at the
    // centre's z, flags 0.
    static Ring RectangleRing(const C3DPoint& centre, double lengthX, double lengthY);
    // Which of a ring's five points (0 to 4) stands at each position once corners are
    // repeated for the diagonal rulings.
    struct RingOrder {
        std::int8_t point[13] = {0, 1, 2, 3, 4};
        std::int32_t count = 5;
    };
    // Follows the points at the 1-based positions a and b of the order each with two more
    // copies of themselves; a position outside it adds none. A repeated point turns as the
    // point it repeats, so the order is repeated, and the five turned points stored by it.
    static void DuplicatePoints(RingOrder& order, std::int16_t a, std::int16_t b);
};

} // namespace tessaro
