#pragma once
// The members the round item classes share: a round section about the z axis through
// BaseCentre, cut at its two edges by planes parallel to the y axis, or, in the ridge
// variants, by two planes that meet in a horizontal ridge line x = Offset. Each class
// says which plane serves which edge in each of its variants (Dtype). Composite items
// set these members directly on the classes they build on.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CRoundItem : public CItem {
public:
    // The centre of the base section, (0, 0, 0).
    C3DPoint BaseCentre;
    // Dimensioning variant, counted from 0; each class names its ridge variants.
    std::int16_t Dtype = 0;
    // Radius of the section (of its half circles for an oval), after the thickness
    // compensation of the window.
    double BaseRad = 0;
    // Axis height and tilt (radians) of the first edge's plane; with a ridge on that
    // edge, the height of the ridge and the tilt of one of its planes.
    double CPHeight1 = 0;
    double CPAngle1 = 0;
    // Tilt (radians) and axis height of the second edge's plane.
    double CPAngle2 = 0;
    double CPHeight2 = 0;
    // Tilt (radians) of the second ridge plane.
    double CPAngle3 = 0;
    // Distance of the ridge line from the axis, measured along +x.
    double Offset = 0;

protected:
    CRoundItem() = default;

    // The last bound of the ridge runs: 2*pi and a little, so that the last regular
    // generator comes back to the seam despite the drift of the repeated additions.
    static constexpr double kRingEnd = 6.28319530717958;
};

} // namespace tessaro
