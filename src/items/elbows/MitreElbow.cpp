#include "items/elbows/MitreElbow.h"

#include <cmath>
#include <initializer_list>

#include "items/common/PlanExtrusion.h"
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
    for (const C3DPoint* p : {&f.B1, &f.MB, &f.B2, &f.A2, &f.MA, &f.A1, &f.B1}) outline->Add(*p);
    return outline;
}

void CMitreElbow::ConstructModel() {
    const SurfPtr model = ExtrudedPlanSurface(PlanOutline(), End1Depth);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(model);
    modelSurface_ = model;
    modelSurfaceList_ = list;
}

namespace {

// A new list of copies of the points of `from` at the given 1-based positions.
PointsPtr PointsAt(const C3DPoints& from, std::initializer_list<std::int32_t> positions) {
    auto list = NewPoints();
    for (std::int32_t i : positions) list->Add(from.Item(i));
    return list;
}

// Develops one piece, turns it by `turn` about its first flat point and moves that point
// to Q.
SurfPtr PlacedPiece(CTriangulation& T, PointsPtr list1, PointsPtr list2, double turn, const C3DPoint& Q) {
    auto piece = NewSurf();
    piece->List1 = std::move(list1);
    piece->List2 = std::move(list2);
    T.ModelSurface = piece;
    T.DevelopSurface();
    SurfPtr R = T.Pattern;
    // Copies: turning and moving replace the surface's points.
    const C3DPoint centre = R->List1->Item(1);
    R->Rotate(3, centre, turn);
    const C3DPoint first = R->List1->Item(1);
    R->Move(first, Q);
    return R;
}

} // namespace

void CMitreElbow::DevelopModel() {
    ConstructModel();
    const C3DPoints& bottom = *modelSurface_->List1;
    const C3DPoints& top = *modelSurface_->List2;
    CTriangulation T;  // no base point: every piece starts at the origin
    auto pieces = std::make_shared<CRuleSurfs>();
    C3DPoint Q;

    // Inner wall: B1, MB, B2 raised.
    pieces->Add(PlacedPiece(T, PointsAt(bottom, {1, 2, 3}), PointsAt(top, {1, 2, 3}), HALF_PI, Q));
    // Outer wall: A2, MA, A1 raised.
    Q.y = -1.5 * End1Depth;
    pieces->Add(PlacedPiece(T, PointsAt(bottom, {4, 5, 6}), PointsAt(top, {4, 5, 6}), HALF_PI, Q));
    // Cheek: the plan itself, inner side against outer side; the mitre is no fold.
    auto inner = PointsAt(bottom, {1, 2, 3});
    auto outer = PointsAt(bottom, {6, 5, 4});
    for (C3DPoint& p : *inner) p.Flag = 0;
    for (C3DPoint& p : *outer) p.Flag = 0;
    Q.y -= 1.5 * End1Depth;
    pieces->Add(PlacedPiece(T, inner, outer, PI, Q));

    patternSurfaceList_ = pieces;
}

} // namespace tessaro
