#pragma once
// A round branch pipe meeting a round trunk pipe. The trunk axis is the z axis; the branch
// leaves the trunk on its +x side, its axis in the plane y = Offset running away from the
// trunk in the direction (sin A, 0, -cos A), A = AxialAngle. Two model surfaces: the
// branch (from its intersection curve with the trunk to its square end) and the trunk
// with the hole the branch needs. One of them, chosen by Miscellaneous, is developed as a
// stretch-out: 1 the trunk (a rectangle with the hole mapped into it), 2 the branch.
//
// Two radius pairs: the branch surface is cut from (BranchRadiusPipeA, BranchRadiusPipeB),
// the hole from (TrunkRadiusPipeA, TrunkRadiusPipeB); in each pair A is a branch radius
// and B a trunk radius. The windows choose them for Set-In, Set-On or Mean-to-Mean joins.
//
// Every curve has 2*segs+1 points from the parameter 0, whatever JoinAngle holds; the
// trunk seam lies at the plan angle pi, away from the branch. After ConstructModel the
// trunk runs from z = 0 to z = LengthPipeB.
//
// The class checks nothing: the windows keep 0 < AxialAngle < pi and |Offset| + r <= R for
// each pair. A pair that misses the trunk raises TessaroError; a touching pair (a tangent
// inlet) whose radicand is negative only by rounding is taken as touching.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CBranch : public CItem {
public:
    // Branch and trunk wall thickness: they widen the girths when TemplateType is not 0.
    double BranchThickness = 0;
    double TrunkThickness = 0;
    // 0: girths on the radius; any other value: on radius + thickness/2.
    std::int16_t TemplateType = 0;
    // Distance of the branch axis from the trunk axis, along y (sign kept).
    double Offset = 0;
    // Branch radius r with which the hole is cut, and the trunk radius R (the trunk
    // cylinder, the hole's R and the trunk girth).
    double TrunkRadiusPipeA = 0;
    double TrunkRadiusPipeB = 0;
    // Branch radius r of the branch surface, its end and girth, and the trunk radius R
    // against which it is cut.
    double BranchRadiusPipeA = 0;
    double BranchRadiusPipeB = 0;
    // Angle between the branch axis and the trunk axis (radians).
    double AxialAngle = 0;
    // Branch length along its axis, from where the axis crosses x = 0 to its end centre.
    double LengthPipeA = 0;
    // Height above the trunk's bottom edge at which the hole's axis meets the trunk axis
    // (with Offset 0).
    double LengthToIP = 0;
    // Trunk length.
    double LengthPipeB = 0;
    // Dimensioning variant: stored and returned only.
    std::int16_t Dtype = 0;

    // ModelSurfaceList: Item(1) the branch, Item(2) the trunk.
    void ConstructModel() override;
    // Empties PatternSurfaceList, builds the model, then adds the one developed piece
    // (none for a Miscellaneous other than 1 or 2). A failure leaves the list empty.
    void DevelopModel() override;

    // The z of the trunk's first bottom-edge point before the model was moved down.
    double ZShift() const { return zShift_; }

private:
    SurfPtr BuildBranchSurface() const;
    SurfPtr BuildTrunkSurface() const;
    SurfPtr DevelopBranch() const;
    SurfPtr DevelopTrunk() const;
    PointsPtr BranchEndCurve(const C3DPoints& curve, double r, double R, double a0, double step) const;
    C3DPoint BranchEndCenter(double R, double a0) const;
    PointsPtr IntersectionCurve(double r, double R, double a0, double step) const;
    // The intersection curve (and with `end` the branch's end curve) made as
    // IntersectionCurve and BranchEndCurve make them, in reverse order. False where a
    // point cannot be made (they would raise); the lists are then incomplete.
    bool ReversedCurves(double r, double R, double a0, double step, PointsPtr& curve, PointsPtr* end) const;
    // s moved by A->B as CRuleSurf::Move moves it, its lists (held by s alone) in place.
    static void MoveFreshSurface(CRuleSurf& s, const C3DPoint& A, const C3DPoint& B);
    C3DPoint IntersectionPoint(double theta, double a0, double rCosTheta, double r, double R) const;

    // The point count 2*segs + 1, checked against the 16-bit counter.
    std::int32_t PointCount() const;

    C3DPoint center_;  // the centre of plan angles
    double zShift_ = 0;
};

} // namespace tessaro
