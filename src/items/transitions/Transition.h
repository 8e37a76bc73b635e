#pragma once
// The transition piece: one ruled surface between two closed sections, the base and the
// top, developed into one flat pattern by triangulation.
//
// Both sections are of one family: a rectangle whose four corners are quarter ellipses,
// given by the overall lengths along X and Y and the corner semi-axes Rad1 (along X) and
// Rad2 (along Y). Every shape the transition windows offer is a member of it:
//   sharp rectangle        semi-axes 0
//   rounded rectangle      both semi-axes the corner radius r
//   circle of radius R     both lengths 2R, both semi-axes R
//   ellipse a by b         lengths 2a and 2b, semi-axes a and b
//   oval (X the long side) both semi-axes half the width
// The base lies in z = 0 about the origin; the top is centred on (TopOffsetX, TopOffsetY,
// Height). Either section may be tilted about an axis parallel to X or Y through its own
// centre (radians).
//
// List1 is the top, List2 the base; both start and end at the seam start on the +X side
// (JoinAngle is not used). Flags: 1 on the seam start and on the mid-side point of a half
// pattern; along each corner arc 1 on odd and 0 on even positions, plus 4 on the arc's
// first and last point.

#include <cstdint>

#include <vector>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CTransition : public CItem {
public:
    // Z of the top centre.
    double Height = 0;
    // Tilts of the base about the axes parallel to Y and X through its centre (radians).
    double BaseTiltY = 0;
    double BaseTiltX = 0;
    // Base corner semi-axes along X and Y, and the base's overall lengths.
    double BaseRad1 = 0;
    double BaseRad2 = 0;
    double BaseLengthX = 0;
    double BaseLengthY = 0;
    // Tilts of the top about the axes parallel to Y and X through its centre (radians).
    double TopTiltY = 0;
    double TopTiltX = 0;
    // The top centre's offsets; TopOffsetY also moves the top's seam start and decides
    // whether a half pattern is built.
    double TopOffsetY = 0;
    double TopOffsetX = 0;
    // The top's overall lengths and corner semi-axes (Rad2 along Y, Rad1 along X).
    double TopLengthX = 0;
    double TopLengthY = 0;
    double TopRad2 = 0;
    double TopRad1 = 0;
    // The window's dimensioning variant; stored only.
    std::int16_t Dtype = 0;

    // Builds ModelSurface: both sections, the tilts (top about X, base about X, top about
    // Y, base about Y, each only when not 0), and with HalfPattern and no Y offset of the
    // top only the first half (from the seam to the middle of the -X side).
    void ConstructModel() override;
    // Builds the model, develops it by triangulation (the last List1 point at the origin)
    // and, with JoinType > 0, adds the lap tabs; when the developed seam edges lie closer
    // than LapSize1 it shows message 25 through ShowUserError. The pattern is kept either
    // way.
    void DevelopModel() override;

private:
    // Whether the sections get their mid-side point and the model is halved.
    bool Halving() const;
    // The cosine, sine and (off the upright angles) tangent of an angle a section passes
    // through, and whether it stands upright for EllipseRadius.
    struct SectionAngle {
        double c, s, t;
        bool upright;
    };
    // The closed point list of one section about centre C (z = C.z). `angles` is shared by
    // the sections (SharedAngles).
    PointsPtr BuildSection(const C3DPoint& C, double lengthX, double lengthY, double offsetY, double rad1,
                           double rad2, std::vector<SectionAngle>& angles) const;
    // The first point of a section: on its +X side at C.y + offsetY, or at C.y when that
    // lies beyond the straight part of the side (K4.y and K1.y the lower and upper corner
    // centres on that side).
    static C3DPoint SeamStartPoint(const C3DPoint& C, double lengthX, double lengthY, double offsetY,
                                   const C3DPoint& K1, const C3DPoint& K4);
};

} // namespace tessaro
