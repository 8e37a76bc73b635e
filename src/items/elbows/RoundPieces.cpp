/*
 * Builds right-cylinder generators and stretch-outs for the elbows, and reuses one piece's work
 * for another whose generators stand at the same azimuths. CylinderGenerators can record each
 * generator's cosine; CylinderGeneratorsAt then copies another model's x, y and flags and
 * recomputes only the cut heights, and CylinderStretchOutAt copies another pattern's x positions.
 * When the pieces differ, each falls back to building the piece alone.
 */
#include "items/elbows/RoundPieces.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "items/common/Composite.h"
#include "items/common/PieceMoves.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/LapJoin.h"

namespace tessaro::elbow_pieces {

namespace {

// The room a pattern edge list of n points needs: one more for the seam tab.
long long PatternRoom(const CItem& block, std::int32_t n) {
    // Example: 16 generators with a lap join and LapSize1 5 need room for 17; with JoinType 0 or
    // LapSize1 0, 16.
    return static_cast<long long>(n) + (block.JoinType > 0 && block.LapSize1 > 0 ? 1 : 0);
}

// The pattern surface of two flat edge lists with the block's laps
// (CItem::NewPatternSurface), checked as PiecePattern checks it.
SurfPtr LappedPattern(const CItem& block, PointsPtr list1, PointsPtr list2) {
    SurfPtr pattern = NewSurf();
    pattern->List1 = std::move(list1);
    pattern->List2 = std::move(list2);
    // Without a join type the lists go out as given, unchecked here.
    if (block.JoinType > 0) {
        AddLapJoins(pattern, block.JoinType, block.LapSize0, block.LapSize1, block.LapSize2);
        RequireFiniteSurface(*pattern);  // the edges and tabs the laps moved out or added
    }
    return pattern;
}

} // namespace

SurfPtr CylinderGenerators(const CRightCylinder& pipe, long long keep, std::vector<double>* cosines) {
    if (pipe.Dtype == 3 || pipe.Dtype == 5)
        throw TessaroError(ErrorKind::General, "A ridge cylinder is not built by the elbows");
    // For segs 8 the step is pi/8 and 17 generators cover a full turn, the first and last at the
    // same azimuth; a half pattern keeps 17/2 + 1 = 9.
    const double step = Div(TWO_PI, 2.0 * pipe.segs);
    const long long last = 2LL * pipe.segs + 1;
    CheckInt16(last);
    CheckInt16Loop(last);
    const long long count = std::max(last, 0LL);
    // With a half pattern the cylinder keeps the first count div 2 + 1 generators, of
    // which an empty model has none.
    long long kept = count;
    if (pipe.HalfPattern) {
        if (count == 0) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
        kept = count / 2 + 1;
    }
    // The smaller of what the cylinder keeps and what the caller asks; a negative keep gives 0.
    const auto n = static_cast<std::int32_t>(std::min(kept, std::max(keep, 0LL)));

    auto list1 = PointsWithRoom(n);
    auto list2 = PointsWithRoom(n);
    if (cosines) cosines->resize(static_cast<std::size_t>(n));
    const double R = pipe.BaseRad;
    const double tan1 = std::tan(pipe.CPAngle1), tan2 = std::tan(-pipe.CPAngle2);
    const bool turned = pipe.Rotation != 0;  // a + 0 is a, whose cosine is taken already
    double a = pipe.JoinAngle;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto f = static_cast<std::int16_t>(i % 2);
        const double c = std::cos(a), sn = std::sin(a);
        if (cosines) (*cosines)[static_cast<std::size_t>(i - 1)] = c;
        // Top height: R*cos(a)*tan(CPAngle1) + CPHeight1; the bottom uses tan(-CPAngle2) at the
        // azimuth turned by Rotation.
        const double top = Finite((c * tan1) * R + pipe.CPHeight1, "CutPlaneZ");
        const double x = Finite(pipe.BaseCentre.x + c * R, "PolarPoint");
        const double y = Finite(pipe.BaseCentre.y + sn * R, "PolarPoint");
        const double cb = turned ? std::cos(a + pipe.Rotation) : c;
        const double bottom = Finite((cb * tan2) * R + pipe.CPHeight2, "CutPlaneZ");
        list1->Add(x, y, top, f);
        list2->Add(x, y, bottom, f);
        a += step;
    }
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

namespace {

// Cylinders whose generators stand at the same points: the same section, seam and
// divisions, and no turn of the bottom plane.
bool SameGenerators(const CRightCylinder& a, const CRightCylinder& b) {
    // With no Rotation both heights depend only on the cosine, so equal segs, seam, radius, half
    // pattern and centre put the generators at the same x and y.
    return a.segs == b.segs && a.JoinAngle == b.JoinAngle && a.BaseRad == b.BaseRad && a.HalfPattern == b.HalfPattern &&
           a.BaseCentre.x == b.BaseCentre.x && a.BaseCentre.y == b.BaseCentre.y && a.Rotation == 0 &&
           b.Rotation == 0 && a.Dtype != 3 && a.Dtype != 5 && b.Dtype != 3 && b.Dtype != 5;
}

} // namespace

SurfPtr CylinderGeneratorsAt(const CRightCylinder& pipe, const CRightCylinder& other, const CRuleSurf& otherModel,
                             const std::vector<double>& cosines) {
    const std::int32_t n = otherModel.List1->Count();
    // A mismatch, or cosines not kept for every generator of the other model, builds the pipe
    // alone with the same generator count.
    if (!SameGenerators(pipe, other) || cosines.size() != static_cast<std::size_t>(n))
        return CylinderGenerators(pipe, n);
    auto list1 = PointsWithRoom(n);
    auto list2 = PointsWithRoom(n);
    const double R = pipe.BaseRad;
    const double tan1 = std::tan(pipe.CPAngle1), tan2 = std::tan(-pipe.CPAngle2);
    std::size_t i = 0;
    for (const C3DPoint& p : *otherModel.List1) {
        // Only the cut heights are worked out; x, y and flags come from the other model.
        const double c = cosines[i++];
        const double top = Finite((c * tan1) * R + pipe.CPHeight1, "CutPlaneZ");
        const double bottom = Finite((c * tan2) * R + pipe.CPHeight2, "CutPlaneZ");
        list1->Add(p.x, p.y, top, p.Flag);
        list2->Add(p.x, p.y, bottom, p.Flag);
    }
    SurfPtr surface = NewSurf();
    surface->List1 = std::move(list1);
    surface->List2 = std::move(list2);
    return surface;
}

void RaisePieceFailure(const char* piece, const std::exception& e) {
    std::string reason = e.what();
    // Example: "first leg of the mitre" gives "The first leg of the mitre could not be built: "
    // followed by the reason.
    if (reason.empty()) reason = "The model could not be built";
    throw TessaroError(ErrorKind::General, std::string("The ") + piece + " could not be built: " + reason);
}

SurfPtr CylinderStretchOutAt(const CRightCylinder& pipe, const C3DPoints& model1, const C3DPoints& model2,
                             const CRightCylinder& other, const CRuleSurf& otherPattern) {
    const std::int32_t n = model1.Count();
    // Girths agree when template types match and, for a non-zero template type, thicknesses too.
    const bool sameGirth = pipe.TemplateType == other.TemplateType &&
                           (pipe.TemplateType == 0 || pipe.Thickness == other.Thickness);
    // A lapped other pattern is refused, since laps may move its edges, and a model2 shorter than
    // model1 would run its iterator past the end.
    if (!SameGenerators(pipe, other) || !sameGirth || other.JoinType > 0 || otherPattern.List1->Count() != n ||
        model2.Count() < n)
        return PiecePattern(pipe, model1, model2);
    auto list1 = PointsWithRoom(PatternRoom(pipe, n));
    auto list2 = PointsWithRoom(PatternRoom(pipe, n));
    auto b = model2.begin();
    auto x = otherPattern.List1->begin();
    for (const C3DPoint& a : model1) {
        const C3DPoint& q = *b;
        // Each point takes its x from the other pattern's generator and its y from the model
        // height, lying at z = 0 with the model's flag.
        list1->Add((*x).x, a.z, 0, a.Flag);
        list2->Add((*x).x, q.z, 0, q.Flag);
        ++b;
        ++x;
    }
    return LappedPattern(pipe, std::move(list1), std::move(list2));
}

} // namespace tessaro::elbow_pieces
