#pragma once
// Bends: a plate strip bent along a path in the plan. The path (PointsList) runs from a
// start point through inner points to an end point in the x-y plane; at every inner point
// the strip runs round a bend whose inside radius is that point's z. The strip stands
// PlateWidth high: the model is one ruled surface whose List1 is the bent path at z = 0
// and whose List2 is the same path at z = PlateWidth, every point flagged 1 (each ruling a
// fold line). The item is modelled only: DevelopModel does nothing and the pattern
// results stay empty.
//
// The strip starts at the origin (the window fixes the first path point there; that
// point itself only gives the direction of the first leg) and ends at the last path
// point, whose z is kept on List1. Each inner point B between A and C gives segs + 1
// points: with theta the angle at B between the legs, the bend starts at the tangent
// distance t = R*tan(pi/2 - theta/2) before B and turns through pi - theta about a centre
// R from the incoming leg. A right-hand (clockwise) turn has its centre to the right of
// the incoming leg and steps clockwise; a left-hand (anticlockwise) turn has it to the
// left and steps anticlockwise, so the strip is tangent to both legs either way. A
// straight run, a point that coincides with a neighbour, a path that turns straight back
// and a radius of 0 give t = 0 and no turn: segs + 1 points at B. Radii, widths and
// lengths are used as given, negative ones too.
//
// Each edge holds 2 + (n - 2)*(segs + 1) points for n path points. ConstructModel raises
// TessaroError for an absent path or one of fewer than two points, for fold lines below 1
// when the path has a bend, for counts beyond the 16-bit range and for coordinates that
// overflow; a failed ConstructModel keeps the previous model.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CBends : public CItem {
public:
    // The path, held as given (the caller's list itself, only read): x and y of each
    // point; z of an inner point is its inside bend radius, z of the end point is kept.
    PointsPtr PointsList;
    // Height of the strip: List2 lies at z = PlateWidth.
    double PlateWidth = 0;
    // The window's dimensioning variant; stored only.
    std::int16_t Dtype = 0;

    // Builds a new ModelSurface: the bent path and its copy at PlateWidth.
    void ConstructModel() override;
    // Nothing: the strip has no pattern.
    void DevelopModel() override {}

private:
    // Adds the segs + 1 arc points of the bend at B (between A and C, inside radius R).
    void AddBend(C3DPoints& path, const C3DPoint& A, const C3DPoint& B, const C3DPoint& C, double R) const;
};

} // namespace tessaro
