#include "items/elbows/MitreElbow.h"

#include <cmath>
#include <initializer_list>

#include "items/common/PlanExtrusion.h"
#include "items/elbows/PieceTurns.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/Triangulation.h"

namespace tessaro {

MitreFrame MitreFramePoints(double W1, double W2, double L1, double L2, double centerLineAngle) {
    MitreFrame f;
    f.p = Finite(PI - centerLineAngle, "mitre angle");
    const C3DPoint O;
    f.E1 = PolarPoint(O, PI, L1);
    f.E2 = PolarPoint(O, f.p, L2);
    f.A1 = PolarPoint(f.E1, HALF_PI, W1 / 2);
    f.A2 = PolarPoint(f.E2, f.p + HALF_PI, W2 / 2);
    f.B1 = PolarPoint(f.E1, THREE_HALF_PI, W1 / 2);
    f.B2 = PolarPoint(f.E2, f.p - HALF_PI, W2 / 2);
    // Where leg 1's side walls cross the line halving the angle between the legs.
    const double t = Finite(std::tan(f.p / 2), "mitre angle");
    f.MA = PolarPoint(f.A1, 0, Finite(L1 - (W1 / 2) * t, "mitre point"));
    f.MB = PolarPoint(f.B1, 0, Finite(L1 + (W1 / 2) * t, "mitre point"));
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

namespace ep = elbow_pieces;

// A new list of copies of the points of `from` at the given 1-based positions, with the
// flag `flag` (or their own flags for a negative one).
PointsPtr PointsAt(const C3DPoints& from, std::initializer_list<std::int32_t> positions, int flag = -1) {
    auto list = NewPoints();
    list->Reserve(static_cast<long long>(positions.size()));
    for (std::int32_t i : positions) {
        const C3DPoint& p = from.Item(i);
        list->Add(p.x, p.y, p.z, flag < 0 ? p.Flag : static_cast<std::int16_t>(flag));
    }
    return list;
}

// Develops one piece (its edges in `piece`), turns it by `turn` about its first flat
// point and moves that point to Q. The new pattern is turned and moved where it lies.
SurfPtr PlacedPiece(CTriangulation& T, const SurfPtr& piece, double turn, const C3DPoint& Q) {
    T.ModelSurface = piece;
    T.DevelopSurface();
    const SurfPtr R = T.Pattern;
    ep::TurnInPlace<3>(*R, R->List1->Item(1), turn);
    ep::MoveInPlace(*R, R->List1->Item(1), Q);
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
    const SurfPtr piece = NewSurf();  // the edges of each piece in turn
    C3DPoint Q;

    // Inner wall: B1, MB, B2 raised.
    piece->List1 = PointsAt(bottom, {1, 2, 3});
    piece->List2 = PointsAt(top, {1, 2, 3});
    pieces->Add(PlacedPiece(T, piece, HALF_PI, Q));
    // Outer wall: A2, MA, A1 raised.
    Q.y = -1.5 * End1Depth;
    piece->List1 = PointsAt(bottom, {4, 5, 6});
    piece->List2 = PointsAt(top, {4, 5, 6});
    pieces->Add(PlacedPiece(T, piece, HALF_PI, Q));
    // Cheek: the plan itself, inner side against outer side; the mitre is no fold.
    Q.y -= 1.5 * End1Depth;
    piece->List1 = PointsAt(bottom, {1, 2, 3}, 0);
    piece->List2 = PointsAt(bottom, {6, 5, 4}, 0);
    pieces->Add(PlacedPiece(T, piece, PI, Q));

    patternSurfaceList_ = pieces;
}

} // namespace tessaro
