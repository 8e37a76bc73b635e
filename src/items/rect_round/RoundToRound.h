#pragma once
// Round-to-round transition: a round base opening of radius BaseRad about the origin in
// the plane z = 0, joined to a round top opening of radius TopRad whose centre is
// (TopOffsetX, TopOffsetY, Height) and whose plane is turned about the line through that
// centre parallel to y by TopTiltY. With equal radii and no tilt it is the offset
// (oblique) cylinder.
//
// The model is one ruled surface: List1 the base circle, List2 the top circle, 2*segs + 1
// points each from the seam azimuth JoinAngle in steps of 2*pi / (2*segs), ruling i joining
// the points of equal azimuth. Odd-numbered points carry flag 1 (fold lines), even ones 0.
// With HalfPattern only the half from the seam to the opposite azimuth is kept.
//
// The pattern is developed by a triangulation of the class's own, in which every step
// along either edge is the arc between two neighbouring circle points, not the chord: the
// developed base edge is a polyline whose points lie exactly one base arc step apart, so it
// measures the girth of the base circle. Pattern List1 is the developed top edge, List2
// the developed base edge, in the model's order; the first ruling runs from the origin
// along +x and the pattern turns clockwise. With JoinType > 0 the laps are added (LapSize0
// laps the top edge, LapSize2 the base edge, LapSize1 is the seam tab) and a seam tab wider
// than the pattern's opening at either edge is reported with message 25; the pattern is
// kept either way.
//
// Failures raise TessaroError and leave the surface that was being built as it was: a
// number of fold lines below 1, a 2*segs out of the 32-bit range, more than 32767 points a
// list, and a development triangle whose arc side is longer than its other two sides
// together (a ruling lying almost along the chord of an edge step).

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CRoundToRound : public CItem {
public:
    // Height of the top centre above the base plane.
    double Height = 0;
    // Stored and returned unchanged; the class does not read them.
    double BaseTiltY = 0;
    double BaseTiltX = 0;
    // Radius of the base circle (centre the origin, plane z = 0).
    double BaseRad = 0;
    // Turn (radians) of the top circle about the line through its centre parallel to y;
    // a positive angle lifts its +x side (+x towards +z).
    double TopTiltY = 0;
    // Stored and returned unchanged; the class does not read it.
    double TopTiltX = 0;
    // Position of the top centre: (TopOffsetX, TopOffsetY, Height).
    double TopOffsetY = 0;
    double TopOffsetX = 0;
    // Radius of the top circle.
    double TopRad = 0;
    // Dimensioning variant of the window; stored and returned unchanged.
    std::int16_t Dtype = 0;

    // Builds a new ModelSurface from the members.
    void ConstructModel() override;
    // Builds the model, develops it into a new PatternSurface, adds the laps and makes
    // the seam check.
    void DevelopModel() override;

private:
    // The model surface the members describe (ModelSurface is not touched).
    SurfPtr BuildModel() const;
};

} // namespace tessaro
