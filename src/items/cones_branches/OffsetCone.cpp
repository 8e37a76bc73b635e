#include "items/cones_branches/OffsetCone.h"

#include <cmath>
#include <vector>

#include "items/common/ConePatterns.h"
#include "items/common/FoldLines.h"
#include "items/common/PolarFrom.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
#include "kernel/LapJoin.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

const C3DPoint& COffsetCone::Apex() const {
    if (!ApexPt) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return *ApexPt;
}

COffsetCone::Section COffsetCone::SectionAt(double h) const {
    CheckFoldLines(segs);
    Section s;
    s.n = CheckInt16(2LL * segs);
    CheckInt16Loop(s.n + 1LL);
    s.step = Div(TWO_PI, s.n);

    // The section's centre lies on the line from the base centre to the apex, and its
    // radius shrinks linearly to 0 at the apex.
    s.radius = BaseRad;
    if (h != 0) {
        const C3DPoint& apex = Apex();
        const double t = Div(h, apex.z);
        s.centre = FinitePoint(C3DPoint(apex.x * t, apex.y * t, apex.z * t));
        s.radius = Finite((1 - t) * BaseRad, "section radius");
    }
    return s;
}

PointsPtr COffsetCone::EdgePoints(double h, std::vector<CosSin>* angles) const {
    const auto [n, step, centre, radius] = SectionAt(h);
    auto edge = NewPoints();
    edge->Reserve(n + 1LL);
    SharedAngles<CosSin> run(angles, static_cast<std::size_t>(n) + 1);
    double angle = JoinAngle;
    for (std::int32_t i = 1; i <= n + 1; ++i) {
        const CosSin cs = NextCosSin(run, angle);
        C3DPoint p = PolarPointFrom(centre, angle, cs.c, cs.s, radius);
        p.Flag = static_cast<std::int16_t>(i & 1);
        edge->Add(p);
        angle += step;
    }
    return edge;
}

inline double COffsetCone::GeneratorAngle(double a, double b, double c) {
    return geometry_inline::ArcCos(Div(a * a + b * b - c * c, 2 * a * b));
}

PointsPtr COffsetCone::DevelopEdge(const C3DPoints& edge) const {
    const C3DPoint& apex = Apex();
    const C3DPoint& centre = *Center;
    const std::int32_t n = edge.Count();

    // Points 1 and segs+1 lie opposite each other on the edge circle (in a half edge too,
    // where segs+1 is the last point): c is the arc over one division, not its chord, so
    // the developed edge is as long as the circle.
    const double c = Div(PI * Distance3D(edge.Item(1), edge.Item(segs + 1)), 2.0 * segs);

    auto flat = NewPoints();
    flat->Reserve(PatternListRoom(n));
    double previous = geometry_inline::Distance3D(apex, edge.Item(1));
    double phi = 0;
    C3DPoint first = geometry_inline::PolarPoint(centre, 0, previous);
    first.Flag = 1;
    flat->Add(first);
    auto it = edge.begin();
    for (std::int32_t i = 2; i <= n; ++i) {
        ++it;
        C3DPoint p(centre.x, centre.y, centre.z);
        // Once the edge has reached the apex it stays there.
        if (previous != 0) {
            const double length = geometry_inline::Distance3D(apex, *it);
            phi += GeneratorAngle(previous, length, c);
            p = geometry_inline::PolarPoint(centre, phi, length);
            previous = length;
        }
        p.Flag = static_cast<std::int16_t>(i & 1);
        flat->Add(p);
    }
    return flat;
}

void COffsetCone::ConstructModel() {
    // Both edges step through the same angles.
    std::vector<CosSin> angles;
    PointsPtr top = EdgePoints(CPHeight, &angles);
    PointsPtr base = EdgePoints(0, &angles);
    modelSurface_ = NewModelSurface(std::move(top), std::move(base));
}

void COffsetCone::DevelopModel() {
    ConstructModel();
    Center = std::make_shared<C3DPoint>(0, 0, 0);

    // Both edges are developed before anything is shown or kept: a development that fails
    // leaves the previous pattern and shows no message.
    SurfPtr pattern = NewSurf();
    pattern->List1 = DevelopEdge(*modelSurface_->List1);
    pattern->List2 = DevelopEdge(*modelSurface_->List2);
    pattern->RefPoint = Center;
    pattern->RefPointDisplay = true;

    for (const C3DPoint& p : *pattern->List1) {
        if (geometry_inline::Distance3D(*Center, p) < LapSize0) {
            MsgBox(MessageText(28), MsgButtons::OK, MsgIcon::None, "");
            break;
        }
    }

    if (JoinType > 0) {
        AddLapJoins(pattern, JoinType, LapSize0, LapSize1, LapSize2);
        WarnOfSeamLapPastStart(*pattern, *Center);
    }

    patternSurface_ = pattern;
}

} // namespace tessaro
