#pragma once
// Right cylinder of oval (obround) section about the z axis: two half circles of radius
// BaseRad about CenterPoint1 (0, OvalCenterDistance/2) and CenterPoint2
// (0, -OvalCenterDistance/2), joined by two straight sides of length OvalCenterDistance.
// The top edge (List1) is cut by the plane CPHeight1 + x*tan(CPAngle1), the bottom edge
// (List2) by CPHeight2 - x*tan(CPAngle2). Rulings are the vertical generators; the pattern
// is the exact stretch-out along the perimeter.
//
// Each edge list holds 2*segs+3 points: segs+1 on the first half circle (from JoinAngle),
// segs+1 on the second (the two at the ends of a straight side share one azimuth), and a
// last point repeating the first. With HalfPattern the model keeps its first segs+2
// points (the first half circle and the far end of the first straight side), and the
// pattern develops exactly those points: half the perimeter.
//
// Failures (fold lines below 1, more points than a 16-bit count holds) raise TessaroError;
// the model and the pattern keep their previous values.

#include <cstdint>

#include "items/cones_cylinders/RoundItem.h"
#include "kernel/Points.h"

namespace tessaro {

class CRightCylinderOval : public CRoundItem {
public:
    // Members of CRoundItem as the oval reads them: BaseCentre a new origin at every
    // ConstructModel; BaseRad the radius of the half circles; (CPAngle1, CPHeight1) the
    // top plane and (CPAngle2, CPHeight2) the bottom plane. Dtype, CPAngle3 and Offset
    // are stored only.

    // The half-circle centres: present only while ConstructModel runs.
    PointPtr CenterPoint1;
    PointPtr CenterPoint2;
    // Stored only.
    double Rotation = 0;
    // Distance between the two centres: the length of each straight side.
    double OvalCenterDistance = 0;

    // Builds ModelSurface.
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface.
    void DevelopModel() override;

    // The pattern DevelopModel makes of a model with these edge lists (List1, List2), laps
    // included: a new surface. The lists hold this oval's generators from its seam, as its
    // ConstructModel builds them or any first run of them (a composite develops so the
    // model it has had the oval build).
    SurfPtr PatternOf(const C3DPoints& list1, const C3DPoints& list2) const;

protected:
    // DevelopModel without building the model first: develops the model surface this oval
    // holds, which must be the one its ConstructModel built for the present members.
    void DevelopBuiltModel();
};

} // namespace tessaro
