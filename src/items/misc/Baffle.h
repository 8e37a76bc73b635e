#pragma once
// Elliptical hole: a flat rectangular plate (a baffle) through which a round pipe passes
// at an angle. The pipe's axis is the z axis and the hole's centre the origin; the plate
// contains the x axis and is tilted about it by CPAngle1, so its point at plate
// coordinates (u, v) lies at (u, v*cos a, v*cos a*tan a).
//
// The model is the tilted plate (its two edges across the slope as List1 and List2, two
// points each, flag 0) with the pipe's cut curve as List3: 2*segs + 1 points of the
// circle of radius BaseRad lifted onto the plate. The pattern is the plate laid flat,
// seen from its other face (y turned over: the List1 edge at y = +CenterDistanceY), with
// the true elliptical hole as List3: semi-axes BaseRad across and BaseRad/cos a along the
// slope. Both curves step their angle by repeated addition from 0 round to 2*pi; hole
// points are flagged 1, 0, 1, ... and the pattern's corners 1.
//
// A tilt whose cosine is within 1e-9 of 0, or fold lines below 1, raises TessaroError and
// keeps the previous surface.

#include <cstdint>
#include <vector>

#include "items/common/PolarFrom.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CBaffle : public CItem {
public:
    // Distance along the slope from the plate's List1 edge to the pipe axis.
    double CenterDistanceY = 0;
    // Distance across the slope from the plate's side edge (the first rulings' points)
    // to the pipe axis.
    double CenterDistanceX = 0;
    // The plate's length along the slope and its width across it.
    double LengthY = 0;
    double LengthX = 0;
    // The window's dimensioning variant; stored only.
    std::int16_t Dtype = 0;
    // The plate's tilt about the x axis, radians.
    double CPAngle1 = 0;
    // The pipe's radius.
    double BaseRad = 0;

    // Builds ModelSurface: the tilted plate with the cut curve.
    void ConstructModel() override;
    // Builds PatternSurface: the flat plate with the elliptical hole (no model needed).
    void DevelopModel() override;

protected:
    // The pipe's cut curve on the tilted plate, about Center.
    PointsPtr ModelHoleCurve() const;
    // The elliptical hole in the flat plate, about Center.
    PointsPtr PatternHoleCurve() const;

private:
    // The number of steps round a hole curve (2*segs); raises on what cannot be drawn.
    std::int16_t CurveSteps() const;
    // Both hole curves step through the same angles: their cosines and sines for m steps,
    // worked out by the first curve that asks and kept for the other.
    using AngleTable = std::vector<CosSin>;
    const AngleTable& CurveAngles(std::int16_t m) const;
    C3DPoint Center;
    mutable AngleTable angles_;
    mutable std::int16_t angleSteps_ = 0;
};

} // namespace tessaro
