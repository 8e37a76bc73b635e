#pragma once
// Right circular cone: apex on the z axis above the centre of the base circle (radius
// BaseRad, plane z = 0), cut between two edges. Each edge is where the cone meets one
// cutting plane z = h - x*tan(phi) (parallel to y), or, in the ridge variants, two planes
// that meet in a horizontal ridge line x = Offset. The model is one ruled surface whose
// rulings are generators (List1 point i and List2 point i lie on the generator at the
// azimuth of BaseCircle point i); the pattern is its exact development, a sector about
// the apex at (0, 0, 0).
//
// Variants (Dtype):
//   3      List1 on two planes meeting in a ridge at height CPHeight1 (tilts CPAngle1 on
//          the side x > Offset, CPAngle3 on the side x < Offset); List2 the base circle.
//   4      List1 on plane (CPAngle1, CPHeight1); List2 on two planes meeting in a ridge at
//          height CPHeight2 (tilts CPAngle2 on the side x > Offset, CPAngle3 on the other).
//   other  List1 on plane (CPAngle1, CPHeight1), List2 on plane (CPAngle2, CPHeight2).
// The ridge variants run from the absolute azimuths of the ridge generators; they close
// the ring only with JoinAngle 0.
//
// Failures (fold lines below 1, more points than a 16-bit count holds, a ridge beyond the
// cone, a zero apex height, a generator parallel to a plane) raise TessaroError; the model,
// the pattern and the apex keep the values of the last build that succeeded.

#include <cstdint>

#include "items/cones_cylinders/RoundItem.h"
#include "kernel/Points.h"

namespace tessaro {

class CRightCone : public CRoundItem {
public:
    // Members of CRoundItem as the cone reads them: BaseRad the base radius; plane 1
    // (CPAngle1, CPHeight1) and plane 2 (CPAngle2, CPHeight2) as above, CPHeight1 the
    // ridge height in Dtype 3 and CPHeight2 in Dtype 4; CPAngle3 the tilt of the ridge
    // plane on the side x < Offset.

    // The apex, (0, 0, ApexHeight) after ConstructModel.
    C3DPoint ApexPoint;
    // For every generator of the full model, in edge-list order, its base-circle point;
    // DevelopModel takes the generators' azimuths from it. Always the full ring.
    PointsPtr BaseCircle;
    // Apex height above the base: BaseRad * tan(pi/2 - ConeAngle), set by ConstructModel.
    double ApexHeight = 0;
    // Half-angle between the axis and a generator, radians.
    double ConeAngle = 0;

    // Builds ModelSurface (and ApexHeight, ApexPoint, BaseCircle).
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface: List1/List2 developed about the apex at
    // (0, 0, 0), RefPoint the apex shown. With JoinType > 0 it adds the laps and warns
    // (message box) when the top lap reaches past the apex or the seam lap overlaps; the
    // lapped surface that then becomes the pattern carries no reference point.
    void DevelopModel() override;

    // The pattern DevelopModel makes of a model with these edge lists (List1, List2), about
    // the apex, base circle and apex height this cone holds, which must be as its
    // ConstructModel left them (a composite develops so the model it has had the cone
    // build): a new surface, with the laps and their warnings as DevelopModel gives them.
    SurfPtr PatternOf(const C3DPoints& list1, const C3DPoints& list2) const;

protected:
    // DevelopModel without building the model first: develops the model surface, apex,
    // base circle and apex height this cone holds, which must be as its ConstructModel left
    // them for the present members (a composite that keeps a cone it has built develops it
    // so, instead of building it again).
    void DevelopBuiltModel();
};

} // namespace tessaro
