#include "items/elbows/MitreElbow.h"

#include <cmath>
#include <initializer_list>

#include "items/common/PlanExtrusion.h"
#include "items/common/PieceMoves.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
#include "kernel/Triangulation.h"

namespace tessaro {

MitreFrame MitreFramePoints(double W1, double W2, double L1, double L2, double centerLineAngle) {
    // The kernel's PolarPoint, inlined.
    const auto polar = [](const C3DPoint& P, double angle, double d) { return geometry_inline::PolarPoint(P, angle, d); };
    MitreFrame f;
    f.p = Finite(PI - centerLineAngle, "mitre angle");
    const C3DPoint O;
    f.E1 = polar(O, PI, L1);
    f.E2 = polar(O, f.p, L2);
    f.A1 = polar(f.E1, HALF_PI, W1 / 2);
    f.A2 = polar(f.E2, f.p + HALF_PI, W2 / 2);
    f.B1 = polar(f.E1, THREE_HALF_PI, W1 / 2);
    f.B2 = polar(f.E2, f.p - HALF_PI, W2 / 2);
    // Where leg 1's side walls cross the line halving the angle between the legs.
    const double t = Finite(std::tan(f.p / 2), "mitre angle");
    f.MA = polar(f.A1, 0, Finite(L1 - (W1 / 2) * t, "mitre point"));
    f.MB = polar(f.B1, 0, Finite(L1 + (W1 / 2) * t, "mitre point"));
    return f;
}

PointsPtr CMitreElbow::PlanOutline() const {
    const MitreFrame f = MitreFramePoints(End1PlanWidth, End2PlanWidth, End1Length, End2Length, CenterLineAngle);
    auto outline = NewPoints();
    outline->Reserve(7);
    for (const C3DPoint* p : {&f.B1, &f.MB, &f.B2, &f.A2, &f.MA, &f.A1, &f.B1}) outline->Add(*p);
    return outline;
}

void CMitreElbow::ConstructModel() {
    const SurfPtr model = ExtrudedPlanSurface(PlanOutline(), End1Depth);
    auto list = std::make_shared<CRuleSurfs>();
    list->Reserve(1);
    list->Add(model);
    modelSurface_ = model;
    modelSurfaceList_ = list;
}

namespace {

// Sets the three points of `to` to copies of the points of `from` at the given 1-based
// positions, with the flag `flag` (or their own flags for a negative one).
void SetPoints(C3DPoints& to, const C3DPoints& from, std::initializer_list<std::int32_t> positions, int flag = -1) {
    std::int32_t k = 1;
    for (std::int32_t i : positions) {
        const C3DPoint& p = from.Item(i);
        C3DPoint& q = to.Item(k++);
        q.x = p.x;
        q.y = p.y;
        q.z = p.z;
        q.Flag = flag < 0 ? p.Flag : static_cast<std::int16_t>(flag);
    }
}

// Develops one piece (its edges in `piece`), turns it by `turn` about its first flat
// point and moves that point to Q. The new pattern is turned and moved where it lies.
SurfPtr PlacedPiece(CTriangulation& T, const SurfPtr& piece, double turn, const C3DPoint& Q) {
    T.ModelSurface = piece;
    T.DevelopSurface();
    const SurfPtr R = T.Pattern;
    TurnPieceInPlace<3>(*R, R->List1->Item(1), turn);
    MovePieceInPlace(*R, R->List1->Item(1), Q);
    return R;
}

} // namespace

void CMitreElbow::DevelopModel() {
    ConstructModel();
    const C3DPoints& bottom = *modelSurface_->List1;
    const C3DPoints& top = *modelSurface_->List2;
    CTriangulation T;  // no base point: every piece starts at the origin
    auto pieces = std::make_shared<CRuleSurfs>();
    pieces->Reserve(3);
    // The edges of each piece in turn: the development copies what it reads.
    if (!pieceEdges_) {
        pieceEdges_ = NewSurf();
        pieceEdges_->List1 = NewPoints();
        pieceEdges_->List2 = NewPoints();
        pieceEdges_->List1->AddPoints(3);
        pieceEdges_->List2->AddPoints(3);
    }
    const SurfPtr& piece = pieceEdges_;
    C3DPoint Q;

    // Inner wall: B1, MB, B2 raised.
    SetPoints(*piece->List1, bottom, {1, 2, 3});
    SetPoints(*piece->List2, top, {1, 2, 3});
    pieces->Add(PlacedPiece(T, piece, HALF_PI, Q));
    // Outer wall: A2, MA, A1 raised.
    Q.y = -1.5 * End1Depth;
    SetPoints(*piece->List1, bottom, {4, 5, 6});
    SetPoints(*piece->List2, top, {4, 5, 6});
    pieces->Add(PlacedPiece(T, piece, HALF_PI, Q));
    // Cheek: the plan itself, inner side against outer side; the mitre is no fold.
    Q.y -= 1.5 * End1Depth;
    SetPoints(*piece->List1, bottom, {1, 2, 3}, 0);
    SetPoints(*piece->List2, bottom, {6, 5, 4}, 0);
    pieces->Add(PlacedPiece(T, piece, PI, Q));

    patternSurfaceList_ = pieces;
}

} // namespace tessaro
