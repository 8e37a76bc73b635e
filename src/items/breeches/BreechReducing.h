#pragma once
// A reducing breech: a round trunk pipe that divides into two conical branches. The trunk
// axis is the z axis, the trunk runs down from the junction centre O (the origin) to
// z = -PipeLength. Branch A leans from +z towards -x by CLAngleA, branch B towards +x by
// CLAngleB. The trunk and both cones touch the sphere of radius PipeRad about O; every
// seam is a plane square to the x-z plane through the two points where the outlines of
// its two surfaces cross, and the three seam planes meet in one line over the ridge
// point W.
//
// The construction is worked in the x-z plane with the plane procedures of the kernel
// (their y is the model's z). The trunk is a CRightCylinder with its two-plane top
// (Dtype 5), each branch a CRightCone with its two-plane junction end (Dtype 4), built in
// its own frame and turned into place. Model: trunk, cone A, cone B. Pattern: the piece
// chosen by Miscellaneous (1 trunk, 2 cone A, 3 cone B; any other value none).
//
// The class checks nothing. A construction without a value (a branch whose outlet rim lies
// inside the sphere, seam traces that do not meet, a zero sine) raises TessaroError, and
// the lists of the previous run stay.
//
// Every ConstructModel (also the one each DevelopModel runs) hands out new pieces and a new
// model list. The points of the last construction are kept, and a construction from the
// same dimensions copies them instead of working them out again. A piece is developed
// from the model its block built in that construction (kept in the block's own frame),
// not from a model built again.

#include <cstdint>
#include <memory>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CRightCone;
class CRightCylinder;

class CBreechReducing : public CItem {
public:
    CBreechReducing();
    ~CBreechReducing() override;

    // Distance from O along each branch axis to the plane of its outlet.
    double ConeLengthA = 0;
    double ConeLengthB = 0;
    // Distance from O down the trunk axis to the trunk's open end.
    double PipeLength = 0;
    // Trunk radius (mean line).
    double PipeRad = 0;
    // Angles between the trunk axis and the branch axes (radians).
    double CLAngleA = 0;
    double CLAngleB = 0;
    // Stored only.
    std::int16_t Dtype = 0;
    // Outlet radii of the branches (mean line).
    double ConeRadA = 0;
    double ConeRadB = 0;

    void ConstructModel() override;
    void DevelopModel() override;

    // The values of the last construction that succeeded, in the construction's plane
    // (x, y = model z).
    struct Construction {
        double tA = 0, tB = 0;
        double dA = 0, dB = 0;
        C3DPoint ApexA, ApexB, X1, X2, YA, YB, ZA, ZB, W;
    };
    const Construction& LastConstruction() const { return construction_; }
    // The pieces of the last construction that succeeded (absent before the first).
    const CRightCylinder* Trunk() const { return trunk_.get(); }
    const CRightCone* BranchA() const { return coneA_.get(); }
    const CRightCone* BranchB() const { return coneB_.get(); }

    // The half-angle of a branch cone through its outlet rim (ConeRad at ConeLength along
    // the axis) that touches the sphere of radius PipeRad about O.
    static double TangentConeAngle(double pipeRad, double coneRad, double coneLength);

private:
    // What a construction is made from: the members ConstructModel reads.
    struct Dimensions {
        double pipeRad, coneRadA, coneRadB, coneLengthA, coneLengthB, clAngleA, clAngleB, pipeLength;
        std::int32_t segs;
        bool halfPattern;
        bool operator==(const Dimensions& o) const;
    };
    // One construction as it was built: its dimensions, values, pieces and model surfaces.
    // Nothing of it is handed out: every ConstructModel hands out new pieces and surfaces
    // copied from it, so the next construction from the same dimensions (the pattern of
    // another piece, a model view) copies it again instead of working every point out anew.
    struct Built;
    Dimensions CurrentDimensions() const;
    // Builds the construction of the current dimensions.
    std::shared_ptr<const Built> Build() const;
    // Puts new pieces and a new model list, copied from built, in place.
    void HandOut(const Built& built);

    std::shared_ptr<CRightCone> coneA_;
    std::shared_ptr<CRightCone> coneB_;
    std::shared_ptr<CRightCylinder> trunk_;
    Construction construction_;
    std::shared_ptr<const Built> built_;
};

} // namespace tessaro
