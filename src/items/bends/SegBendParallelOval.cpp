/*
 * Builds the oval-section lobster-back bend's model and patterns from one oval right cylinder that
 * is re-cut for every piece. Both operations share the mitre from MitreOf and hand the cylinder
 * its radius and centre distance. ConstructModel cuts every piece with the fixed model seam and
 * turns it into place about the centre line. DevelopModel cuts pieces with the first pattern seam,
 * develops them and raises each later one into the stack. The cylinder is released at the end.
 */
#include "items/bends/SegBendParallelOval.h"

#include "items/bends/BendPieces.h"
#include "items/common/FoldLines.h"
#include "items/common/PieceMoves.h"
#include "items/common/Composite.h"
#include "kernel/Checked.h"

namespace tessaro {

namespace {

// The model pieces all keep the block's seam at 0 (on the back).
constexpr double kModelSeam = 0;
// End piece 1 is developed from the seam at 0; each later piece half a turn further on.
constexpr double kFirstPatternSeam = 0;

} // namespace

void CSegBendParallelOval::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    Cylinder = std::make_shared<CRightCylinderOval>();
    CRightCylinderOval& c = *Cylinder;
    // Every model piece is turned about this point on the bend's centre line.
    const C3DPoint centre(-BendRadius, 0, 0);
    const BendMitre mitre = MitreOf(BendAngle, BendSegments, BendRadius);
    c.segs = segs;
    c.BaseRad = BaseRad;
    c.OvalCenterDistance = OvalCenterDistance;

    // Each call re-cuts the shared cylinder, so the piece must be built before the next cut.
    auto place = [&](BendPiece piece, double turn) {
        CutBendPiece(c, piece, mitre, Length1, Length2, kModelSeam, false);
        const SurfPtr model = BuildPiece(c, BendPieceName(piece));
        TurnPieceToNewLists<2>(*model, centre, turn);
        list->Add(model);
    };

    PlaceModelPieces(BendAngle, BendSegments, place);

    // The list is assigned only once all pieces are built, so a throw keeps the old list.
    modelSurfaceList_ = list;
}

void CSegBendParallelOval::DevelopModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    Cylinder = std::make_shared<CRightCylinderOval>();
    CRightCylinderOval& c = *Cylinder;
    const BendMitre mitre = MitreOf(BendAngle, BendSegments, BendRadius);
    c.segs = segs;
    // Only lap and join settings are handed over, not HalfPattern, TemplateType or Thickness.
    c.LapSize0 = LapSize0;
    c.LapSize1 = LapSize1;
    c.LapSize2 = LapSize2;
    c.JoinType = JoinType;
    c.BaseRad = BaseRad;
    c.OvalCenterDistance = OvalCenterDistance;
    BendPatternStack stack(mitre, KerfSpacing);

    // End piece 1 is developed unraised at the bottom of the stack.
    CutBendPiece(c, BendPiece::End1, mitre, Length1, Length2, kFirstPatternSeam);
    list->Add(DevelopPiece(c, BendPieceName(BendPiece::End1)));

    auto stacked = [&](BendPiece piece) {
        CutBendPiece(c, piece, mitre, Length1, Length2, kFirstPatternSeam);
        const SurfPtr pattern = DevelopPiece(c, BendPieceName(piece));
        stack.Raise(*pattern);
        list->Add(pattern);
    };
    // Miscellaneous chooses which pieces reach the lambda.
    StackPatternPieces(BendSegments, Miscellaneous, stacked);

    patternSurfaceList_ = list;
    Cylinder.reset();
}

} // namespace tessaro
