#pragma once
// The elbow that joins a right cone to a round pipe at one plane joint ("Cone to Pipe
// Elbow" and "Pipe to Cone Elbow").
//
// In the cone's frame the cone's base circle (radius ConeRad, R) lies in z = 0 about the
// origin and its axis runs up to the meeting point of the axes C = (0, 0, Length1). The
// pipe (radius PipeRad, r) leaves C along (-sin P, 0, -cos P) for Length2, P = PipeAngle
// (pi: straight on; its sign chooses the side the pipe turns to). The cone's half-angle
// is not entered: it is the one whose side passes through the base circle and touches
// the sphere of radius r about C, so (H - L1)*sin(theta) = r with H the apex height. The
// joint is the plane through the two points where the pipe's outline crosses the cone's
// outline in the plane of the bend: z = hc + x*tan(phi) in the cone's frame.
//
// Category "Pipe to Cone Elbow" turns the finished model by P about the line through C
// parallel to y, so that the pipe stands on the z axis with its open end at
// (0, 0, L1 - L2); it also moves both seams by pi. Any other category keeps the cone on
// the z axis.
//
// DevelopModel develops one piece, chosen by Miscellaneous: 1 the cone (a sector about
// its apex), any other value the pipe (its stretch-out). The pattern lies where the
// piece's own development puts it. Only the seam lap (LapSize1) is handed on; it acts on
// the cone in both orientations and lies beyond the seam also on a cone whose apex is
// below its base (the pipe wider than the cone, as in every pipe-to-cone elbow).
//
// A value the geometry cannot take (r at or above Hypot(R, L1), r = R, a zero Length1,
// sin P, sin(P + theta) or sin((P - theta)/2) equal to 0) raises TessaroError; the lists
// of the last operation that succeeded stay (items/common/Composite.h).

#include <cstdint>
#include <memory>
#include <string>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Item.h"

namespace tessaro {

class CElbowPipeToCone : public CItem {
public:
    // The item name; "Pipe to Cone Elbow" selects the pipe-to-cone orientation.
    std::string Category;
    // Pipe leg from the meeting point of the axes to its open end, along its axis.
    double Length2 = 0;
    // Cone leg from the centre of the base to the meeting point of the axes.
    double Length1 = 0;
    // Pipe radius (compensated for thickness by the window).
    double PipeRad = 0;
    // Angle between the cone leg and the pipe leg at the meeting point (radians).
    double PipeAngle = 0;
    // The window's dimensioning type; stored only.
    std::int16_t Dtype = 0;
    // Radius of the cone's base (compensated for thickness by the window).
    double ConeRad = 0;

    static constexpr const char* kPipeToCone = "Pipe to Cone Elbow";

    // Builds ModelSurfaceList: the cone surface, then the pipe surface.
    void ConstructModel() override;
    // Builds the model, then PatternSurfaceList with the one chosen piece.
    void DevelopModel() override;

    // The values of the last ConstructModel that succeeded: the cone's half-angle theta,
    // its apex height H, the joint plane's tilt phi and height hc in the cone's frame, and
    // its tilt ap and height hp in the pipe's own frame.
    double ConeHalfAngle() const { return coneHalfAngle_; }
    double ConeApexHeight() const { return coneApexHeight_; }
    double JointAngle() const { return jointAngle_; }
    double ConeCutHeight() const { return coneCutHeight_; }
    double PipeCutAngle() const { return pipeCutAngle_; }
    double PipeCutHeight() const { return pipeCutHeight_; }

private:
    struct Joint {
        double theta = 0, H = 0, phi = 0, hc = 0, ap = 0, hp = 0;
    };
    bool PipeToConeOrientation() const { return Category == kPipeToCone; }
    // theta from R, r and L1.
    void ComputeConeAngle(Joint& j) const;
    // phi, hc, ap and hp from theta and H.
    void ComputeCutPlanes(Joint& j) const;
    // The cone's pattern with its seam lap beyond the seam.
    SurfPtr DevelopCone();

    // The pieces, made anew by every ConstructModel.
    std::shared_ptr<CRightCone> ConePiece;
    std::shared_ptr<CRightCylinder> PipePiece;
    double coneHalfAngle_ = 0;
    double coneApexHeight_ = 0;
    double jointAngle_ = 0;
    double coneCutHeight_ = 0;
    double pipeCutAngle_ = 0;
    double pipeCutHeight_ = 0;
};

} // namespace tessaro
