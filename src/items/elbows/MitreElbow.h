#pragma once
// Mitre elbow: a rectangular duct of constant depth made of two straight legs that meet
// at a mitre. The plan is a closed outline of seven points at z = 0; the model is that
// outline raised by the depth, one ruled surface whose rulings are the duct's vertical
// edges (all fold lines). The pattern is three pieces developed by triangulation: the
// inner side wall and the outer side wall, each a strip folded once at the mitre, and one
// cheek with the shape of the plan.
//
// Plan coordinates: the two centre lines meet at the origin. Leg 1 runs from the origin
// towards -x (direction pi) for End1Length, leg 2 in the direction p = pi -
// CenterLineAngle for End2Length; the window hands over the entered angle negated, so an
// entered 180 degrees is a straight duct and 90 degrees turns leg 2 towards -y. The side
// walls of leg 1 (y = +-End1PlanWidth/2) meet the line that halves the angle between the
// legs at the mitre points; leg 2 runs from them to its open end End2PlanWidth wide.
//
// The pieces are laid out in one column, each turned so that its first flat point (the
// image of the last point of its model edge) lies on x = 0 and the piece extends towards
// -x: the inner wall at y = 0, the outer wall at y = -1.5*depth and the cheek, turned a
// further half turn, at y = -3*depth. The spacing does not depend on the widths, so the
// pieces may overlap.
//
// The common pattern members (laps, half pattern, segs, join angle) are stored only.
// Failures (an overflowing coordinate, a triangle that cannot close) raise TessaroError
// and keep the previous results.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

// The construction points of a mitre between leg 1 (towards -x) and leg 2 (towards p =
// pi - centerLineAngle), all at z = 0: the centres of the open ends (E1, E2), their
// corners on the outer side (A1, A2: leg 1's at y = +W1/2, leg 2's at p + pi/2) and on the
// inner side (B1, B2), and the mitre points on the outer and inner walls of leg 1 (MA,
// MB). Raises TessaroError when a point overflows.
struct MitreFrame {
    C3DPoint E1, E2, A1, A2, B1, B2, MA, MB;
    double p = 0;  // direction of leg 2
};
MitreFrame MitreFramePoints(double W1, double W2, double L1, double L2, double centerLineAngle);

class CMitreElbow : public CItem {
public:
    // Depth of the duct: the height of the extrusion and the pieces' spacing unit.
    double End1Depth = 0;
    // Plan widths of leg 1 (also fixing the mitre points) and of leg 2's open end.
    double End1PlanWidth = 0;
    double End2PlanWidth = 0;
    // Radians: leg 2 points in the direction pi - CenterLineAngle.
    double CenterLineAngle = 0;
    // Centre-line lengths of the legs from the mitre point to their open ends.
    double End1Length = 0;
    double End2Length = 0;
    // The window's dimensioning variant; stored only.
    std::int16_t Dtype = 0;

    // Builds a new ModelSurface (the plan outline raised by End1Depth) and a new one-entry
    // ModelSurfaceList holding it.
    void ConstructModel() override;
    // Builds the model, then a new PatternSurfaceList: inner wall, outer wall, cheek.
    void DevelopModel() override;

private:
    // The closed plan outline B1, MB, B2, A2, MA, A1, B1 (a new list, flags 0).
    PointsPtr PlanOutline() const;
    // The edges of the piece being developed (three points each), set afresh for every
    // piece and kept from one development to the next.
    SurfPtr pieceEdges_;
};

} // namespace tessaro
