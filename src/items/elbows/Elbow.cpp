#include "items/elbows/Elbow.h"

#include "items/common/FoldLines.h"
#include "items/elbows/RoundPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

namespace ep = elbow_pieces;

// The surface itself, or its first half (from the seam).
SurfPtr Kept(SurfPtr surface, bool half) { return half ? HalfSurface(surface, false, false) : surface; }

} // namespace

void CElbow::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    auto piece1 = std::make_shared<CRightCylinder>();
    auto piece2 = std::make_shared<CRightCylinder>();
    Piece1 = piece1;
    Piece2 = piece2;
    const C3DPoint O(0, 0, 0);
    C3DPoint P(0, 0, 0);

    const double h = (PI - BendAngle) / 2;
    P.z = Finite(Length1 + Length2, "elbow length");

    // Leg 1: open end on z = 0, mitre on z = L1 + x*tan(h). Its seam is set only after
    // the model is built, so the model starts at azimuth 0.
    piece1->Dtype = 4;
    piece1->segs = segs;
    piece1->BaseRad = BaseRad;
    piece1->CPHeight1 = Length1;
    piece1->CPAngle1 = h;
    piece1->CPAngle2 = 0;
    const SurfPtr model1 = ep::BuildAsPiece("first leg of the elbow", [&] { return ep::CylinderGenerators(*piece1, ep::kAllGenerators); });
    piece1->JoinAngle = JoinAngle;
    list->Add(Kept(model1, HalfPattern));

    // Leg 2 upside down: open end on z = 0, mitre on z = -L2 - x*tan(h); lifted by
    // L1 + L2 and turned about the mitre point onto leg 1's mitre.
    piece2->Dtype = 4;
    piece2->segs = segs;
    piece2->BaseRad = BaseRad;
    piece2->CPHeight1 = 0;
    piece2->CPHeight2 = -Length2;
    piece2->CPAngle1 = 0;
    piece2->CPAngle2 = h;
    piece2->JoinAngle = piece1->JoinAngle + PI;
    const SurfPtr model2 = ep::BuildAsPiece("second leg of the elbow", [&] { return ep::CylinderGenerators(*piece2, ep::kAllGenerators); });
    const SurfPtr placed2 = MovedPieceCopy(*model2, O, P);
    P.z = Length1;
    TurnPieceInPlace<2>(*placed2, P, PI - BendAngle);
    list->Add(Kept(placed2, HalfPattern));

    piece1->setModelSurface(model1);
    piece2->setModelSurface(model2);
    modelSurfaceList_ = list;
}

void CElbow::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint O(0, 0, 0);
    C3DPoint Q(0, 0, 0);

    ConstructModel();
    Q.y = Finite(Length2 + Length1 + KerfSpacing, "elbow layout");

    // Each piece develops the model it builds with its seam: piece 2's is the one above
    // (its ModelSurface, before it was placed), piece 1's only when its seam is the
    // azimuth 0 that model was built from.
    auto develop = [&](CRightCylinder& piece, const SurfPtr& built) {
        piece.JoinType = JoinType;
        piece.LapSize0 = LapSize0;
        piece.LapSize1 = LapSize1;
        piece.LapSize2 = LapSize2;
        piece.TemplateType = TemplateType;
        piece.Thickness = Thickness;
        const SurfPtr model = built ? built : ep::CylinderGenerators(piece, ep::kAllGenerators);
        return ep::PiecePattern(piece, *model->List1, *model->List2);
    };

    list->Add(Kept(develop(*Piece1, JoinAngle == 0 ? Piece1->ModelSurface() : nullptr), HalfPattern));
    const SurfPtr pattern2 = develop(*Piece2, Piece2->ModelSurface());
    MovePieceInPlace(*pattern2, O, Q);
    list->Add(Kept(pattern2, HalfPattern));

    patternSurfaceList_ = list;
}

} // namespace tessaro
