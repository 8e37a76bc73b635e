/*
 * Builds the pipe to bend model in two parts. First comes a thirteen-piece CSegBendParallel, built
 * on the spot and added through BuildPieces, then the branch, whose rulings run from its free end
 * to the bend. DevelopModel reruns ConstructModel and then unrolls BranchSurface. BranchSurface is
 * set only by ConstructModel: the pattern's x steps along the girth and its y is each ruling's
 * length.
 */
#include "items/bends/PipeToBend.h"

#include <cmath>
#include <memory>

#include "items/bends/SegBendParallel.h"
#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

void CPipeToBend::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    SurfPtr branch = NewSurf();
    branch->List1 = NewPoints();
    branch->List2 = NewPoints();

    CSegBendParallel bend;
    bend.segs = segs;
    bend.HalfPattern = HalfPattern;
    // Twelve joints over HALF_PI give joints of pi/24 each.
    bend.BendSegments = 12;
    bend.BaseRad = BendRadius;
    bend.BendRadius = BendCLRadius;
    bend.BendAngle = HALF_PI;
    for (const CRuleSurf& piece : *BuildPieces(bend, "bend")) list->Add(piece);

    const C3DPoint E(PipeLength - BendCLRadius, 0, PipeCLHeight);
    // For example, segs 12 gives n 24, a step of pi/12, q 6 and 25 points, the last at the same
    // angle as the first.
    const std::int16_t n = CheckInt16(2LL * segs);
    const double step = Div(TWO_PI, n);
    const std::int16_t q = static_cast<std::int16_t>(n / 4);
    const long long last = n + 1LL;
    CheckInt16Loop(last);
    branch->List1->Reserve(last);
    branch->List2->Reserve(last);
    // Starting at -pi/2 puts point 1 at the bottom. When n is a multiple of 4, points q + 1 and 3q
    // + 1 fall at t = 0 and t = pi, the two side points.
    double t = -HALF_PI;
    for (long long i = 1; i <= last; ++i) {
        C3DPoint A(E.x, PipeRadius * std::cos(t), PipeCLHeight + PipeRadius * std::sin(t));
        A.Flag = static_cast<std::int16_t>(i % 2);
        // the branch's two side points, where it meets a bend of its own size
        if (PipeRadius == BendRadius && (i == q + 1 || i == 3LL * q + 1))
            A.Flag = static_cast<std::int16_t>(A.Flag + 4);
        branch->List1->Add(FinitePoint(A));

        // a is the angle across the tube at the ruling's y, and rho is the distance from the bend
        // axis to the outer side of the torus there. If rho exceeds the ruling's height, x is
        // where the ruling meets the torus; otherwise the ruling ends on the outlet plane.
        const double a = ArcSin(Div(A.y, BendRadius));
        const double rho = BendCLRadius + BendRadius * std::cos(a);
        C3DPoint B(0, A.y, A.z, A.Flag);
        B.x = rho - A.z > 0 ? Leg(A.z, rho) - BendCLRadius : -BendCLRadius;
        branch->List2->Add(FinitePoint(B));
        t = t + step;
    }
    if (HalfPattern) branch = HalfSurface(branch, false, false);
    list->Add(branch);

    modelSurfaceList_ = list;
    BranchSurface = branch;
}

void CPipeToBend::DevelopModel() {
    ConstructModel();
    // TemplateType 0 unrolls on the branch radius; any other value unrolls on the radius plus half
    // the thickness.
    const double r = TemplateType == 0 ? PipeRadius : PipeRadius + Thickness / 2;
    const double girth = TWO_PI * r;
    // The step divides the girth into 2*segs spaces, matching the branch's point spacing.
    const double step = Div(girth, 2.0 * segs);

    const C3DPoints& a = *BranchSurface->List1;
    const C3DPoints& b = *BranchSurface->List2;
    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(a.Count());
    p2->Reserve(a.Count());
    double x = 0;
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        p1->Add(FinitePoint(C3DPoint(x, 0, 0, a.Item(i).Flag)));
        // y is the ruling's true length, so the pattern's seam at x = 0 is the bottom ruling.
        p2->Add(FinitePoint(C3DPoint(x, Distance3D(a.Item(i), b.Item(i)), 0, b.Item(i).Flag)));
        x = x + step;
    }

    auto list = std::make_shared<CRuleSurfs>();
    list->Add(NewPatternSurface(p1, p2));
    patternSurfaceList_ = list;
}

} // namespace tessaro
