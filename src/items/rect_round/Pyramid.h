#pragma once
// Right pyramid on a regular polygon base (BaseRad, NoOfSides about the z axis, base
// plane z = 0), apex (0, 0, ApexHeight), whole or cut by the plane
// z = CPHeight - x*tan(CPAngle) (parallel to y, falling towards +x for a positive angle).
//
// The model is one ruled surface: List1 the N + 1 points where the lateral edges meet
// the cutting plane, List2 the N + 1 base corners; ruling i is the part of the lateral
// edge through corner i below the cut. With CPHeight = ApexHeight and CPAngle 0 every
// cut point is the apex: the whole pyramid.
//
// The pattern is the exact radial development about the apex at the origin: the edge
// through corner i at the angle i*delta, delta = 2*arcsin(BaseRad*sin(pi/N)/L) the apex
// angle of one face (L the edge length from apex to base), the cut point and the corner
// at their 3-D distances from the apex. The fan runs counter-clockwise from delta.
//
// Failures (N = 0, ApexHeight = 0, a cutting plane parallel to an edge, a result that is
// no finite number) raise TessaroError; the surfaces keep the last ones built.

#include "items/rect_round/PolygonItem.h"
#include "kernel/Points.h"

namespace tessaro {

class CPyramid : public CPolygonItem {
public:
    // Height of the apex above the base plane.
    double ApexHeight = 0;
    // Where the cutting plane meets the axis, and its inclination (radians).
    double CPHeight = 0;
    double CPAngle = 0;

    // Half-angle at the apex between the axis and a lateral edge, atan(BaseRad /
    // ApexHeight), worked out on every read; raises on ApexHeight = 0.
    double ConeAngle() const;

    // Builds ModelSurface; answers a half-pattern request with message 19 and clears it.
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface (laps when JoinType > 0).
    void DevelopModel() override;

private:
    // The apex of the last model built.
    C3DPoint apex_;
};

} // namespace tessaro
