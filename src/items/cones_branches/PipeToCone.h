#pragma once
// A round pipe running into the side of a truncated right cone. The cone (a CRightCone,
// seam generator at plan angle pi) stands on its base circle of radius BaseRad in the
// plane z = 0 about the z axis, its apex at (0, 0, ApexHeight), and is cut by the
// horizontal plane z = CPHeight1. The pipe (a CRightCylinder of radius PipeRad and length
// PipeLength) is placed by Dtype:
//   0  horizontal: inner end the circle in the plane x = 0 about (0, Offset,
//      CenterDistance), axis along +x (along -x for a negative PipeLength); seam at 0,
//      so generator 1 is the bottom one;
//   1  vertical: inner end in the base plane about (CenterDistance, Offset, 0), free end
//      at z = PipeLength; seam at pi, so generator 1 is the one nearest the cone axis;
//   2  turned by PipeAngle about y (turns take +x towards +z): inner end about
//      (0, Offset, CenterDistance), axis along (-sin PipeAngle, 0, cos PipeAngle).
// Every pipe generator is marched from its inner end towards its free end (and beyond)
// until it meets the full cone surface (the cut plays no part). ModelSurfaceList holds
// [cone, pipe]: the cone's List1 the cut circle, List2 the base circle, List3 the hole
// (the intersection curve reversed); the pipe's List1 its free end, List2 the curve.
// Invert turns the finished model by pi about the y axis (the cyclone's body, wide end
// up). HalfPattern keeps the first half of both surfaces; with Dtype 1 the cone keeps the
// other end of the hole, the half that lies on its own side.
//
// DevelopModel develops the piece Miscellaneous names: 1 the cone with its hole (an exact
// sector about the apex), 2 the pipe (a stretch-out of the generators' lengths); any other
// value develops nothing. A hole that reaches the cone's seam is developed with the cone
// cut open at another generator instead: an even number of divisions from the seam (so
// the sector, its edges and flags are the same) and as far from the hole as the divisions
// allow. A hole that goes round the cone axis cannot be developed and raises.
//
// Failures (segs below 1, a zero BaseRad, PipeLength or slant, values that are not
// finite) raise TessaroError; the model and pattern lists then keep the values of the
// last call that succeeded, except that DevelopModel empties the pattern list first.

#include <cstdint>
#include <memory>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CPipeToCone : public CItem {
public:
    // Item members beyond the common ones of CItem (JoinAngle is stored, never read: the
    // class fixes both seams). Miscellaneous: 1 the cone piece, 2 the pipe piece.

    // Turn the finished model by pi about the y axis.
    bool Invert = false;
    // The y coordinate of the pipe's placement point (sideways displacement of its axis).
    double Offset = 0;
    // Length of the pipe from its inner end to its free end; negative runs the other way.
    double PipeLength = 0;
    // Dtype 2: the pipe's turn about the y axis, radians (0 axis along +z, -pi/2 along +x).
    double PipeAngle = 0;
    // The inner end's z (Dtype 0 and 2) or x (Dtype 1).
    double CenterDistance = 0;
    double PipeRad = 0;
    // The cone's base radius at z = 0.
    double BaseRad = 0;
    // The apex height BaseRad * tan(pi/2 - ConeAngle), written by ConstructModel.
    double ApexHeight = 0;
    // Height of the horizontal plane that cuts the cone.
    double CPHeight1 = 0;
    // Pipe placement: 0 horizontal, 1 vertical, 2 turned by PipeAngle.
    std::int16_t Dtype = 0;
    // Half the apex angle (between the axis and a generator), radians.
    double ConeAngle = 0;

    // Builds the cone and pipe surfaces into a new ModelSurfaceList.
    void ConstructModel() override;
    // A new, empty PatternSurfaceList; the model; then the piece Miscellaneous names.
    void DevelopModel() override;
    // The developed cone piece with its hole; needs a model (raises without one).
    SurfPtr DevelopB();

private:
    SurfPtr DevelopPipe() const;
    C3DPoint IntersectGenerator(const C3DPoint& A, const C3DPoint& B) const;
    double ConeHeightAt(double x, double y) const;
    // P1 + (d / length)(P2 - P1), length being |P2 - P1| (the same for every point of a
    // generator, so worked out once for it).
    static C3DPoint PointAtDistance(const C3DPoint& P1, const C3DPoint& P2, double length, double d);

    // The building blocks of the last model built (a model asked for again for the same
    // item is a copy of it, below).
    std::shared_ptr<CRightCone> cone_;
    std::shared_ptr<CRightCylinder> pipe_;

    // Everything a model depends on.
    struct ModelInputs {
        std::int32_t segs = 0;
        std::int16_t Dtype = 0;
        bool Invert = false, HalfPattern = false;
        double PipeRad = 0, PipeLength = 0, PipeAngle = 0, CenterDistance = 0, Offset = 0;
        double CPHeight1 = 0, BaseRad = 0, ConeAngle = 0;
        // Equal bit for bit (0 and -0 differ).
        bool Same(const ModelInputs& o) const;
    };
    // The cone and pipe surfaces of the last model built, on lists of their own that are
    // never handed out, and what they were built for: a model asked for again for the same
    // item (every DevelopModel builds one) is a copy of them instead of a new march.
    ModelInputs keptFor_;
    SurfPtr keptCone_;
    SurfPtr keptPipe_;
};

} // namespace tessaro
