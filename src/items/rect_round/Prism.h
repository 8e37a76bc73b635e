#pragma once
// Right prism on a regular polygon base (BaseRad, NoOfSides about the z axis), its side
// edges vertical, the top cut by one plane or by two planes meeting in a ridge, the
// bottom by one plane. With x = BaseRad*cos(theta) the corner's x:
//   top (List1)      z = CPHeight1 + x*tan(CPAngle1)
//   ridge (Dtype 3)  corners with x > 0: z = CPHeight1 - x*tan(CPAngle3); the others as
//                    the top above. The two planes meet in the ridge x = 0 at CPHeight1,
//                    so positive angles fall away from the ridge on both sides, whatever
//                    the number of sides and the seam.
//   bottom (List2)   z = CPHeight2 - x*tan(CPAngle2)
// Ruling i is the side edge through corner i; corner N + 1 closes the ring.
//
// The pattern is the stretch-out: corner i at x = (i - 1)*w, w = 2*BaseRad*sin(pi/N)
// the side of the base polygon, with its top and bottom heights as y.
//
// Failures (N = 0, a result that is no finite number) raise TessaroError; the surfaces
// keep the last ones built.

#include "items/rect_round/PolygonItem.h"

namespace tessaro {

class CPrism : public CPolygonItem {
public:
    // Plane 1 of the top edge: axis height and inclination (radians).
    double CPHeight1 = 0;
    double CPAngle1 = 0;
    // The second top plane of the ridge (Dtype 3 only), radians.
    double CPAngle3 = 0;
    // Plane 2 of the bottom edge: axis height and inclination (radians).
    double CPHeight2 = 0;
    double CPAngle2 = 0;

    // The variant whose top is two planes meeting in a ridge.
    static constexpr std::int16_t kRidgeType = 3;

    // Builds ModelSurface; answers a half-pattern request with message 19 and clears it.
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface (laps when JoinType > 0).
    void DevelopModel() override;
};

} // namespace tessaro
