#pragma once
// Right circular cylinder (a round pipe) about the z axis, radius BaseRad. The top edge
// (List1) is cut by one plane or by two planes meeting in a ridge; the bottom edge (List2)
// by a plane that may be tilted and turned about the axis. Rulings are the vertical
// generators; the pattern is the exact stretch-out along the girth from the seam.
//
// Planes are parallel to y; heights come from CutPlaneZ(BaseRad, a, z0, tilt):
//   standard path (Dtype other than 3 and 5), seam at JoinAngle:
//     top     CPHeight1 + x*tan(CPAngle1)
//     bottom  CPHeight2 - BaseRad*cos(a + Rotation)*tan(CPAngle2)
//   ridge path (Dtype 3 and 5), from azimuth 0 whatever JoinAngle holds: a ridge line
//   x = Offset, z = CPHeight1 with CPAngle3 falling away on the side x > Offset and
//   CPAngle1 on the side x < Offset; flat bottom at CPHeight2. The two ridge generators
//   are inserted in azimuth order (top flag 5, bottom flag 1).
//
// ConstructModel traps its failures (fold lines below 1, more points than a 16-bit count
// holds, a ridge beyond the pipe): ModelSurface keeps its previous value and
// LastModelError() tells why. DevelopModel builds its own model and raises on the same
// failures, keeping the previous PatternSurface: it never develops an older model as if it
// were new.

#include <cstdint>
#include <string>

#include "items/cones_cylinders/RoundItem.h"
#include "kernel/Points.h"

namespace tessaro {

class CRightCylinder : public CRoundItem {
public:
    // Members of CRoundItem as the pipe reads them: BaseRad the radius; (CPAngle1,
    // CPHeight1) the top plane, with a ridge its height and the tilt on the side
    // x < Offset; CPAngle3 the tilt on the side x > Offset; (CPAngle2, CPHeight2) the
    // bottom plane, with a ridge the height of the flat bottom.

    // Turn of the bottom plane about the axis (radians, standard path).
    double Rotation = 0;
    // 0: the girth is taken on BaseRad; any other value: on BaseRad + Thickness/2.
    std::int16_t TemplateType = 0;
    // Material thickness, used only with TemplateType.
    double Thickness = 0;

    // Stores the surface ConstructModel would otherwise have built (nothing else).
    void setModelSurface(SurfPtr surface) { modelSurface_ = std::move(surface); }
    void setModelSurfaceList(SurfsPtr list) { modelSurfaceList_ = std::move(list); }

    // Builds ModelSurface; a failure leaves it as it was (see LastModelError).
    void ConstructModel() override;
    // Builds the model, then a new PatternSurface; raises TessaroError when the model
    // cannot be built or developed, keeping the previous PatternSurface.
    void DevelopModel() override;

    // Why the last ConstructModel kept the previous model; empty when it succeeded.
    const std::string& LastModelError() const { return lastModelError_; }

    // The pattern DevelopModel makes of a model with these edge lists (List1, List2), laps
    // included: a new surface. The lists hold this pipe's generators from its seam, as its
    // ConstructModel builds them or any first run of them (a composite that builds a pipe's
    // generators itself develops them so). Raises as DevelopModel does.
    SurfPtr PatternOf(const C3DPoints& list1, const C3DPoints& list2) const;

protected:
    // DevelopModel without building the model first: develops the model surface this pipe
    // holds, which must be the one its ConstructModel built for the present members (a
    // composite that keeps a pipe it has built develops it so, instead of building it
    // again).
    void DevelopBuiltModel();

private:
    SurfPtr BuildModel() const;
    std::string lastModelError_;
};

} // namespace tessaro
