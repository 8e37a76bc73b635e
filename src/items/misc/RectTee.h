#pragma once
// Rectangular tee: a rectangular duct of constant depth in which a stem (arm 1) joins a
// straight run (arm 2) from the side. Like the mitre elbow it is a closed plan outline at
// z = 0 raised by the depth into one ruled surface (every vertical edge a fold line). The
// tee is modelled only: DevelopModel does nothing and the pattern results stay empty;
// ModelSurfaceList stays empty too.
//
// Dtype 0, the square tee: the stem runs along +x from its open end (x = 0, End1PlanWidth
// wide about y = 0) to the run's back wall at x = End1Length; the run's left part reaches
// End2LeftLength towards +y and its right part End2RightLength towards -y, both measured
// from the stem's centre line, each with its own width (inner walls at x = End1Length -
// End2LeftPlanWidth and x = End1Length - End2RightPlanWidth). The outline runs clockwise.
//
// Dtype 1, the angled tee, on the mitre elbow's frame (MitreFramePoints with the left part
// of the run as leg 2): the stem runs from the crossing of the centre lines at the origin
// towards -x, End1Length to the centre of its open end; the left part of the run leaves
// the origin in the direction p = pi - CenterLineAngle for End2LeftLength, End2LeftPlanWidth
// wide. The run's inner wall (facing the stem) is the line through B2 in the direction p;
// its far open end has the corners F1 = B2 + (End2LeftLength + End2RightLength) along p + pi
// and F2 = F1 + End2RightPlanWidth along p + pi/2. The stem's walls y = -W1/2 and y = +W1/2
// meet the inner wall at XB and XA. Outline: B1, XB, B2, A2, F2, F1, XA, A1, B1. With the
// arms long enough (both run parts reaching past the stem) every wall is parallel to its
// centre line. At 90 degrees with equal run widths it is the square tee mirrored in y whose
// End1Length is this End1Length + End2LeftPlanWidth/2.
//
// Any other Dtype gives a model without points. Failures (an overflowing coordinate, a run
// parallel to the stem) raise TessaroError and keep the previous model.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CRectTee : public CItem {
public:
    // Depth of the tee: the height of the extrusion.
    double End1Depth = 0;
    // Plan width of the stem, and of the run's left and right parts.
    double End1PlanWidth = 0;
    double End2LeftPlanWidth = 0;
    double End2RightPlanWidth = 0;
    // Square tee: from the stem's open end to the run's back wall; angled tee: from the
    // crossing of the centre lines to the centre of the stem's open end.
    double End1Length = 0;
    // The run's parts from the stem's centre line to their open ends.
    double End2RightLength = 0;
    double End2LeftLength = 0;
    // Radians, read by the angled tee only: its left run part points in the direction
    // pi - CenterLineAngle.
    double CenterLineAngle = 0;
    // 0 the square tee, 1 the angled tee.
    std::int16_t Dtype = 0;

    // Builds a new ModelSurface: the outline of Dtype raised by End1Depth.
    void ConstructModel() override;
    // Nothing: the tee has no pattern.
    void DevelopModel() override {}

private:
    PointsPtr SquareTeeOutline() const;
    PointsPtr AngledTeeOutline() const;
};

} // namespace tessaro
