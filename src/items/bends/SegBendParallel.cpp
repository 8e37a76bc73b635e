/*
 * Builds the round lobster-back bend's model and patterns from one right cylinder that is re-cut
 * for every piece. Both operations derive the same mitre from BendAngle, BendSegments and
 * BendRadius. ConstructModel cuts, builds and turns each piece about the bend's centre line.
 * DevelopModel cuts, develops and raises each piece into the stacked layout, then releases the
 * cylinder.
 */
#include "items/bends/SegBendParallel.h"

#include "items/bends/BendPieces.h"
#include "items/common/FoldLines.h"
#include "items/common/PieceMoves.h"
#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

void CSegBendParallel::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    Cylinder = std::make_shared<CRightCylinder>();
    CRightCylinder& c = *Cylinder;
    // All model pieces turn about this point on the bend's centre line.
    const C3DPoint centre(-BendRadius, 0, 0);
    const BendMitre mitre = MitreOf(BendAngle, BendSegments, BendRadius);
    c.Dtype = 4;
    c.segs = segs;
    c.HalfPattern = HalfPattern;
    c.BaseRad = BaseRad;

    // Each call re-cuts the shared cylinder, so a piece must be built before the next cut changes
    // it.
    auto place = [&](BendPiece piece, double turn) {
        CutBendPiece(c, piece, mitre, Length1, Length2, JoinAngle);
        const SurfPtr model = BuildPiece(c, BendPieceName(piece));
        TurnPieceToNewLists<2>(*model, centre, turn);
        list->Add(model);
    };

    PlaceModelPieces(BendAngle, BendSegments, place);

    // The list is assigned only after every piece has been built, so a throw leaves the previous
    // list in place.
    modelSurfaceList_ = list;
}

void CSegBendParallel::DevelopModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    Cylinder = std::make_shared<CRightCylinder>();
    CRightCylinder& c = *Cylinder;
    const BendMitre mitre = MitreOf(BendAngle, BendSegments, BendRadius);
    c.segs = segs;
    c.HalfPattern = HalfPattern;
    c.JoinType = JoinType;
    c.LapSize0 = LapSize0;
    c.LapSize1 = LapSize1;
    c.LapSize2 = LapSize2;
    c.BaseRad = BaseRad;
    BendPatternStack stack(mitre, KerfSpacing);

    // End piece 1 is developed first and is not raised, so it sits at the bottom of the stack.
    CutBendPiece(c, BendPiece::End1, mitre, Length1, Length2, JoinAngle);
    // TemplateType and Thickness are set once here and stay on the cylinder for every later piece.
    c.TemplateType = TemplateType;
    c.Thickness = Thickness;
    list->Add(DevelopPiece(c, BendPieceName(BendPiece::End1)));

    auto stacked = [&](BendPiece piece) {
        CutBendPiece(c, piece, mitre, Length1, Length2, JoinAngle);
        const SurfPtr pattern = DevelopPiece(c, BendPieceName(piece));
        stack.Raise(*pattern);
        list->Add(pattern);
    };
    // Miscellaneous decides whether every piece or only representative pieces are passed to the
    // lambda.
    StackPatternPieces(BendSegments, Miscellaneous, stacked);

    patternSurfaceList_ = list;
    Cylinder.reset();
}

} // namespace tessaro
