#include "items/elbows/ElbowOval.h"

#include "items/common/Composite.h"
#include "items/common/FoldLines.h"
#include "items/elbows/RoundPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

namespace {

namespace ep = elbow_pieces;

// A leg of the elbow: the section and the two planes; the seam, the joins and the laps
// are left to the caller. Built whole whatever the elbow's HalfPattern holds.
void CutLeg(CRightCylinderOval& piece, std::int32_t segs, double r, double c, double height1, double angle1,
            double height2, double angle2) {
    piece.HalfPattern = false;
    piece.segs = segs;
    piece.BaseRad = r;
    piece.OvalCenterDistance = c;
    piece.CPHeight1 = height1;
    piece.CPAngle1 = angle1;
    piece.CPHeight2 = height2;
    piece.CPAngle2 = angle2;
}

} // namespace

void CElbowOval::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    auto piece1 = std::make_shared<CRightCylinderOval>();
    auto piece2 = std::make_shared<CRightCylinderOval>();
    Piece1 = piece1;
    Piece2 = piece2;
    const C3DPoint O(0, 0, 0);

    // The inclination of the mitre plane.
    const double h = HALF_PI - BendAngle / 2;

    // Leg 1: mitre on z = -x*tan(h), open end on z = -L1. Its seam is set only after the
    // model is built, so the model starts at the angle 0.
    CutLeg(*piece1, segs, BaseRad, OvalCenterDistance, 0, -h, -Length1, 0);
    list->Add(BuildPiece(*piece1, "first leg of the oval elbow"));
    piece1->JoinAngle = JoinAngle;

    // Leg 2 mitre up: mitre on z = +x*tan(h), open end on z = -L2; turned about the y
    // axis by B, which lays its mitre onto leg 1's (the point over (x, y) onto leg 1's
    // over (-x, y)).
    CutLeg(*piece2, segs, BaseRad, OvalCenterDistance, 0, h, -Length2, 0);
    piece2->JoinAngle = JoinAngle;
    const SurfPtr model2 = BuildPiece(*piece2, "second leg of the oval elbow");
    TurnPieceInPlace<2>(*model2, O, BendAngle);  // a surface just built for this turn
    list->Add(model2);

    modelSurfaceList_ = list;
}

void CElbowOval::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint O(0, 0, 0);
    const C3DPoint Q(0, Finite(KerfSpacing, "kerf spacing"), 0);
    const double h = HALF_PI - BendAngle / 2;

    ConstructModel();

    auto settle = [&](CRightCylinderOval& piece) {
        piece.JoinType = JoinType;
        piece.LapSize0 = LapSize0;
        piece.LapSize1 = LapSize1;
        piece.LapSize2 = LapSize2;
    };
    auto develop = [&](CRightCylinderOval& piece, const char* name) {
        settle(piece);
        return DevelopPiece(piece, name);
    };

    // Leg 1 develops the model it builds with its seam: the one above when the seam is
    // the angle 0 that model was built from.
    if (JoinAngle == 0) {
        settle(*Piece1);
        const CRuleSurf& model1 = *Piece1->ModelSurface();
        list->Add(ep::PiecePattern(*Piece1, *model1.List1, *model1.List2));
    } else {
        list->Add(develop(*Piece1, "pattern of the first leg of the oval elbow"));
    }

    // Leg 2 upright for its development: open end on z = L2, mitre on z = -x*tan(h),
    // the plane of leg 1's mitre.
    CRightCylinderOval& piece2 = *Piece2;
    piece2.CPAngle2 = h;
    piece2.CPAngle1 = 0;
    piece2.CPHeight2 = 0;
    piece2.CPHeight1 = Length2;
    const SurfPtr pattern2 = develop(piece2, "pattern of the second leg of the oval elbow");
    MovePieceInPlace(*pattern2, O, Q);  // a pattern just made
    list->Add(pattern2);

    patternSurfaceList_ = list;
}

} // namespace tessaro
