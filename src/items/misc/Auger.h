#pragma once
// Auger flight: a strip of plate wound as a helicoid about the z axis, as on a screw
// conveyor. The model is built turn by turn from z = 0 to z = Length, every turn (and the
// part turn at the end) starting at angle 0 and turning toward +y as z rises; each
// surface holds the inner helix in List1 and the outer helix in List2, 2*segs + 1 points
// each, odd points flagged 1.
//
// Variants (Dtype):
//   0 constant diameters: whole turns plus the remaining part of a turn; each turn
//     developed by triangulation, the developed turns side by side along +x;
//   1 tapered: as 0, both radii changing linearly from the start to the end of Length,
//     taken at half a thickness in from the start;
//   2 single plate on the inside diameter: one flat ring whose inner edge is as long as
//     one turn of the inner helix;
//   3 single plate on the outside diameter: one flat ring whose outer edge is as long as
//     one turn of the outer helix.
//
// The flight has no laps and no half pattern: a half pattern asked for shows message 19
// at every ConstructModel and is switched off. The lists are replaced only when the
// operation succeeds; a turn count or a point count beyond a 16-bit count, or fold lines
// below 1, raise TessaroError and keep the previous lists.

#include <cstdint>
#include <vector>

#include "items/common/PolarFrom.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CAuger : public CItem {
public:
    // Axial advance per turn and axial length of the flight.
    double Pitch = 0;
    double Length = 0;
    // Diameters at the end (z = Length) and at the start (z = 0).
    double OutsideDia2 = 0;
    double InsideDia2 = 0;
    double OutsideDia1 = 0;
    double InsideDia1 = 0;
    // The variant, 0 to 3.
    std::int16_t Dtype = 0;
    // Material thickness; acts only through the tapered start of variant 1.
    double Thickness = 0;

    // Builds ModelSurfaceList (every variant builds the helicoid).
    void ConstructModel() override;
    // Variants 0 and 1 run ConstructModel and develop every turn; 2 and 3 lay out the
    // flat ring. A Dtype outside 0 to 3 leaves an empty list.
    void DevelopModel() override;

    // The steps + 1 points of `turns` of a turn of a helix about the vertical through
    // centre, from angle 0 at the centre's height: start radius `radius`, changing by
    // radiusChange per whole turn, rising by pitch per whole turn. Angle, radius and
    // height advance as running sums. Raises on steps 0 and on more points than a 16-bit
    // count holds. `angles`, where given, is shared by turns of the same `turns` and steps
    // (SharedAngles): the cosine and sine of every angle after the first.
    static PointsPtr HelixTurnPoints(double turns, const C3DPoint& centre, double radiusChange, std::int32_t steps,
                                     double radius, double pitch, std::vector<CosSin>* angles = nullptr);
    // Largest minus smallest x over the points (at least one).
    static double ListSpanX(const C3DPoints& points);

private:
    SurfsPtr BuildModel();
};

} // namespace tessaro
