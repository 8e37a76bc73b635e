#pragma once
// A round branch pipe running straight into the heel (the outer side) of a 90-degree
// segmented bend. The bend is a CSegBendParallel of thirteen pieces (BendSegments 12)
// without tangents, modelled only: its inlet end plane is z = 0 with the inlet axis along
// +z, its centre line turns about the line x = -BendCLRadius, z = 0 (parallel to y)
// towards -x, and its outlet end plane is x = -BendCLRadius. BendRadius is the bend's
// tube radius here.
//
// The branch axis is y = 0, z = PipeCLHeight; its free end lies in the plane
// x = PipeLength - BendCLRadius and it runs in -x towards the bend. Every ruling is
// parallel to x, from the free end (List1, from the bottom of the branch through the +y
// side, the top and the -y side back to the bottom) to where it meets the outer half of
// the torus the bend stands for, or, passing above it, the bend's outlet end plane.
// With the pipe radius exactly equal to the bend radius the two side points of the
// branch carry the corner flag 4.
//
// The pattern is the branch's stretch-out: its straight edge the free end, its other
// edge each ruling's true length, the seam along the bottom (the shortest ruling).
// ModelSurfaceList holds the bend's thirteen pieces and then the branch; PatternSurfaceList
// the branch's pattern alone.
//
// Dimensions that leave the arithmetic's domain (a pipe wider than the bend, a ruling
// below the torus's axis plane, a zero bend radius, segs 0 or past the 16-bit count)
// raise TessaroError; the lists of the last operation that succeeded stay.

#include <cstdint>

#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class CPipeToBend : public CItem {
public:
    // Girth of the pattern: TemplateType 0 on PipeRadius, else on PipeRadius + Thickness/2.
    double Thickness = 0;
    std::int16_t TemplateType = 0;
    // Height of the branch axis above the bend's inlet end plane.
    double PipeCLHeight = 0;
    // Distance along x from the bend axis to the branch's free end.
    double PipeLength = 0;
    // Tube radius of the bend (half its diameter).
    double BendRadius = 0;
    // Branch radius (mean line of the material).
    double PipeRadius = 0;
    // Centre-line radius of the bend.
    double BendCLRadius = 0;
    // The window's dimensioning type; stored only.
    std::int16_t Dtype = 0;

    // Builds the bend and the branch (ModelSurfaceList).
    void ConstructModel() override;
    // Builds the model, then the branch's pattern (PatternSurfaceList).
    void DevelopModel() override;

private:
    // The branch built by the last ConstructModel.
    SurfPtr BranchSurface;
};

} // namespace tessaro
