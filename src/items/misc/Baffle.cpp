/*
 * Builds the tilted plate with the pipe's cut curve as the model, and the flat plate with its
 * elliptical hole as the pattern. Both hole curves take their step count from CurveSteps and their
 * cosines and sines from one cached table, which the two curves share. Each build makes its hole
 * curve before storing the surface, so an error keeps the old one.
 */
#include "items/misc/Baffle.h"

#include <cmath>

#include "items/common/FoldLines.h"
#include "items/common/PolarFrom.h"

#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

std::int16_t CBaffle::CurveSteps() const {
    CheckFoldLines(segs);
    // A plate square to the pipe's axis has no hole to cut (an entered 90 degrees).
    if (std::fabs(std::cos(CPAngle1)) < 1e-9)
        throw TessaroError(ErrorKind::InvalidArgument, "The plate cannot lie along the pipe");
    // With segs = 12, m = 24 steps of 15 degrees give 25 points, the last one back at the start;
    // the loop count m + 1 must also fit.
    const std::int16_t m = CheckInt16(2LL * segs);
    CheckInt16Loop(static_cast<long long>(m) + 1);
    return m;
}

const CBaffle::AngleTable& CBaffle::CurveAngles(std::int16_t m) const {
    if (angleSteps_ != m) {
        // The step count is zeroed before the table is cleared, so if refilling throws, the next
        // call rebuilds the table instead of trusting a partly built one.
        angleSteps_ = 0;  // the table is not whole until it is refilled
        angles_.clear();
        angles_.reserve(static_cast<std::size_t>(m) + 1);
        const double step = TWO_PI / m;
        double angle = 0;
        // The angles are built by the same repeated addition the curves use, so each entry matches
        // the angle its curve is tracking.
        for (int k = 1; k <= m + 1; ++k) {
            angles_.push_back({std::cos(angle), std::sin(angle)});
            angle += step;
        }
        angleSteps_ = m;
    }
    return angles_;
}

PointsPtr CBaffle::ModelHoleCurve() const {
    const std::int16_t m = CurveSteps();
    const double step = TWO_PI / m;
    const double slope = std::tan(CPAngle1);
    const AngleTable& angles = CurveAngles(m);
    auto points = NewPoints();
    points->Reserve(static_cast<long long>(m) + 1);
    double angle = 0;
    for (int k = 1; k <= m + 1; ++k) {
        const CosSin& cs = angles[static_cast<std::size_t>(k - 1)];
        C3DPoint p = PolarPointFrom(Center, angle, cs.c, cs.s, BaseRad);
        // Every point of the tilted plate satisfies z = y tan a, so this lifts the circle's point
        // onto the plate.
        p.z = slope * p.y;
        p.Flag = static_cast<std::int16_t>(k % 2);
        points->Add(FinitePoint(p));
        angle += step;
    }
    return points;
}

PointsPtr CBaffle::PatternHoleCurve() const {
    // This is the semi-axis along the slope: BaseRad = 50 at 60 degrees gives b = 100, and a zero
    // tilt skips the division.
    const double b = CPAngle1 == 0 ? BaseRad : Div(BaseRad, std::cos(CPAngle1));
    const std::int16_t m = CurveSteps();
    const double step = TWO_PI / m;
    const AngleTable& angles = CurveAngles(m);
    auto points = NewPoints();
    points->Reserve(static_cast<long long>(m) + 1);
    double angle = 0;
    for (int k = 1; k <= m + 1; ++k) {
        // The radius and the point share the angle's cosine.
        const CosSin& cs = angles[static_cast<std::size_t>(k - 1)];
        const bool upright = EllipseUpright(angle);
        // The tangent is taken only for angles that are not upright; upright angles pass 0.
        const double r = EllipseRadiusFrom(BaseRad, b, upright, cs.c, upright ? 0 : std::tan(angle));
        C3DPoint p = PolarPointFrom(Center, angle, cs.c, cs.s, r);
        p.Flag = static_cast<std::int16_t>(k % 2);
        points->Add(FinitePoint(p));
        angle += step;
    }
    return points;
}

void CBaffle::ConstructModel() {
    Center = C3DPoint();
    const double c = std::cos(CPAngle1);
    const double slope = std::tan(CPAngle1);
    const double cx = CenterDistanceX;
    const double cy = CenterDistanceY;
    auto onPlate = [&](double u, double v) { return FinitePoint(C3DPoint(u, v * c, v * c * slope, 0)); };
    auto surface = NewSurf();
    surface->List1 = NewPoints();
    surface->List2 = NewPoints();
    // With LengthX = 300 and CenterDistanceX = 100, the plate runs from u = -100 to u = 200 around
    // the axis.
    surface->List1->Add(onPlate(-cx, -cy));
    surface->List1->Add(onPlate(LengthX - cx, -cy));
    surface->List2->Add(onPlate(-cx, LengthY - cy));
    surface->List2->Add(onPlate(LengthX - cx, LengthY - cy));
    // The hole curve is built before modelSurface_ is set, so a tilt or fold-line error leaves the
    // previous surface in place.
    surface->List3 = ModelHoleCurve();
    modelSurface_ = surface;
}

void CBaffle::DevelopModel() {
    Center = C3DPoint();
    const double cx = CenterDistanceX;
    const double cy = CenterDistanceY;
    auto flat = [](double x, double y) { return FinitePoint(C3DPoint(x, y, 0, 1)); };
    auto surface = NewSurf();
    surface->List1 = NewPoints();
    surface->List2 = NewPoints();
    surface->List1->Add(flat(-cx, cy));
    surface->List1->Add(flat(LengthX - cx, cy));
    surface->List2->Add(flat(-cx, cy - LengthY));
    surface->List2->Add(flat(LengthX - cx, cy - LengthY));
    surface->List3 = PatternHoleCurve();
    patternSurface_ = surface;
}

} // namespace tessaro
