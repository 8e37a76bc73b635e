#include "items/elbows/ElbowReducing.h"

#include <cmath>

#include "items/common/Composite.h"
#include "items/common/FoldLines.h"
#include "items/elbows/RoundPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {
namespace ep = elbow_pieces;
} // namespace

void CElbowReducing::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    auto piece1 = std::make_shared<CRightCone>();
    auto piece2 = std::make_shared<CRightCone>();
    Piece1 = piece1;
    Piece2 = piece2;
    const C3DPoint O(0, 0, 0);

    const double b = HALF_PI - BendAngle / 2;
    const double L = Finite(Length2 + Length1, "elbow length");
    const double a = std::atan(Div(BigRad - SmallRad, L));
    for (CRightCone* p : {piece1.get(), piece2.get()}) {
        p->segs = segs;
        p->HalfPattern = HalfPattern;
        p->JoinAngle = JoinAngle;
        p->BaseRad = BigRad;
        p->ConeAngle = a;
    }
    // The cone's radius at the mitre point's height, and the height at which the cut
    // plane crosses the axis so that leg 2's axis passes through the mitre point.
    const double r1 = Finite(BigRad - std::tan(a) * Length1, "cone radius");
    const double hc =
        Finite(Length1 + Div(std::sin(a) * Div(std::cos(a) * r1, std::cos(b)), std::sin(b + HALF_PI)), "cut height");

    // Piece 1: the large end on z = 0, the cut on z = hc + x*tan(b).
    piece1->CPAngle1 = -b;
    piece1->CPAngle2 = 0;
    piece1->CPHeight1 = hc;
    piece1->CPHeight2 = 0;
    const SurfPtr model1 = BuildPiece(*piece1, "large piece of the elbow");
    list->Add(model1);

    // Piece 2: the small end on z = L, the cut on the mirror plane z = hc - x*tan(b).
    piece2->CPAngle1 = 0;
    piece2->CPAngle2 = b;
    piece2->CPHeight1 = L;
    piece2->CPHeight2 = hc;
    piece2->JoinAngle = piece1->JoinAngle + PI;
    const SurfPtr model2 = BuildPiece(*piece2, "small piece of the elbow");
    // Piece 1's cut point half a turn from its seam, where piece 2's seam meets it.
    const C3DPoint P1 = model1->List1->Item(segs + 1);
    // Placed as a copy: the cone keeps its model in its own frame for its pattern.
    const SurfPtr placed2 = TurnedPieceCopy<2>(*model2, O, 2 * b);
    const C3DPoint P2 = placed2->List2->Item(1);
    MovePieceInPlace(*placed2, P2, P1);
    list->Add(placed2);

    modelSurfaceList_ = list;
}

void CElbowReducing::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint O(0, 0, 0);

    ConstructModel();
    // Each cone develops the model it builds, the one built above in its own frame.
    auto develop = [&](CRightCone& piece) {
        piece.JoinType = JoinType;
        piece.LapSize0 = LapSize0;
        piece.LapSize1 = LapSize1;
        piece.LapSize2 = LapSize2;
        const CRuleSurf& model = *piece.ModelSurface();
        return ep::PiecePattern(piece, *model.List1, *model.List2);
    };

    const SurfPtr p1 = develop(*Piece1);
    list->Add(p1);
    const std::int32_t m = p1->List1->Count();

    const SurfPtr p2 = develop(*Piece2);
    // Its first ruling along +x, as pattern 1's: the two cut edges lie on one curve.
    const double phi1 = PlanAngle(p2->List1->Item(1), p2->List2->Item(1));
    TurnPieceInPlace<3>(*p2, O, -phi1);
    // KerfSpacing towards the apex along the middle ruling (MoveTowardsApex, in place).
    const std::int32_t k = m / 2 + 1;
    const double outwards = PlanAngle(p2->List1->Item(k), p2->List2->Item(k));
    MovePieceInPlace(*p2, O, FinitePoint(PolarPoint(O, outwards, -KerfSpacing)));
    list->Add(p2);

    patternSurfaceList_ = list;
}

} // namespace tessaro
