#pragma once
// Oblique (offset) cone: a circular cone whose base circle of radius BaseRad lies in the
// plane z = 0 about the origin and whose apex ApexPt lies off the z axis. The item is the
// frustum between the base and the horizontal cutting plane z = CPHeight. Every horizontal
// section is a circle whose centre lies on the line from the origin to the apex, so the
// model is one ruled surface whose rulings are generators through the apex.
//
// List1 is the top section, List2 the base circle; both hold 2*segs+1 points from the seam
// azimuth JoinAngle, the odd-numbered ones flagged 1 (fold lines). The pattern is developed
// about the apex, which lands at the origin: every generator keeps its true length from
// the apex, and the apex angle between two neighbouring generators is the law-of-cosines
// angle of a triangle whose third side is the arc of one division of the edge circle
// (c = pi*diameter/(2*segs)), so each developed edge is as long as its circle's
// circumference (half of it for a half pattern).
//
// Failures raise TessaroError: fold lines below 1, more points than a 16-bit count holds, an
// absent apex, an apex in the base plane with a cutting plane above it, and (in
// DevelopModel) two neighbouring generators whose lengths add up to less than the arc step
// (the cosine leaves -1..1), which happens only when the apex lies almost on an edge's
// chord. A failing DevelopModel shows no message and keeps the previous pattern.

#include <cstdint>
#include <memory>
#include <vector>

#include "items/common/PolarFrom.h"
#include "kernel/Item.h"
#include "kernel/Points.h"

namespace tessaro {

class COffsetCone : public CItem {
public:
    // The apex, held as given (the object itself, never changed); its z must not be 0.
    std::shared_ptr<const C3DPoint> ApexPt;
    // Height (z) of the horizontal cutting plane: the top edge.
    double CPHeight = 0;
    // Radius of the base circle at z = 0.
    double BaseRad = 0;
    // The window's dimensioning variant; stored only.
    std::int16_t Dtype = 0;

    // Builds ModelSurface: List1 the section at CPHeight, List2 the base circle; with
    // HalfPattern only the first segs+1 rulings (from JoinAngle to JoinAngle + pi).
    void ConstructModel() override;
    // Builds the model and develops it about the apex at the origin into a new
    // PatternSurface (RefPoint the developed apex, shown). A developed top-edge point
    // nearer the apex than LapSize0 shows message 28 once, whatever JoinType is; with
    // JoinType > 0 the laps are added and message 25 is shown when the last point of the
    // developed top edge turns back (a smaller plan angle about the apex than the point
    // before it). Both are warnings: the pattern is kept.
    void DevelopModel() override;

private:
    // The 2*segs+1 points of the horizontal section at height h. `angles`, where given, is
    // shared by sections through the same angles (SharedAngles).
    PointsPtr EdgePoints(double h, std::vector<CosSin>* angles = nullptr) const;
    // The section at height h: its steps round (2*segs), the angle of a step, its centre
    // and radius; raises on what cannot be drawn.
    struct Section {
        std::int16_t n = 0;
        double step = 0;
        C3DPoint centre{0, 0, 0};
        double radius = 0;
    };
    Section SectionAt(double h) const;
    // The flat copy of one model edge, developed about the apex.
    PointsPtr DevelopEdge(const C3DPoints& edge) const;
    // The angle at the apex between generators of lengths a and b whose edge ends lie c
    // apart.
    static double GeneratorAngle(double a, double b, double c);
    // The apex; raises when it has not been set.
    const C3DPoint& Apex() const;

    // The developed apex of the last development: the pattern's polar centre and
    // reference point.
    PointPtr Center;
};

} // namespace tessaro
