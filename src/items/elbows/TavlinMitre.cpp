#include "items/elbows/TavlinMitre.h"

#include <cmath>
#include <limits>

#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// The point a quarter turn from the seam: Count/4 + 1 rounded to the nearest whole number.
std::int32_t QuarterIndex(const CRuleSurf& s) { return ToInt16(s.List1->Count() / 4.0 + 1); }

// A copy of point i of the list (a Move must not read a point it is moving).
C3DPoint PointOf(const PointsPtr& list, std::int32_t i) {
    const C3DPoint& p = list->Item(i);
    return C3DPoint(p.x, p.y, p.z, p.Flag);
}

SurfPtr Quarter(SurfPtr s) { return HalfSurface(s, true, false); }

} // namespace

std::int32_t CTavlinMitre::EvenSegs() const {
    if (segs % 2 == 0) return segs;
    if (segs == std::numeric_limits<std::int32_t>::max())
        throw TessaroError(ErrorKind::Overflow, "Overflow");
    return segs + 1;
}

void CTavlinMitre::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    Piece1 = std::make_shared<CRightCylinder>();
    Piece2 = std::make_shared<CRightCylinder>();
    Piece3 = std::make_shared<CRightCylinder>();
    C3DPoint P(0, 0, 0);
    const std::int32_t n = EvenSegs();
    const double R = BaseRad;

    auto common = [&](CRightCylinder& piece) {
        piece.Dtype = 4;
        piece.segs = n;
        piece.Thickness = Thickness;
        piece.BaseRad = R;
    };

    // Leg 1.
    const double a1 = std::atan(Div(Offset, Length1));
    const double b1 = std::atan(Div(Length1, Offset));
    const double t1 = R * std::tan(a1 / 2);
    const double h1 = Hypot(Offset, Length1);
    CRightCylinder& leg1 = *Piece1;
    common(leg1);
    leg1.JoinAngle = THREE_HALF_PI;
    leg1.CPHeight1 = Finite(R * std::tan(b1) + t1 + h1, "first leg");
    leg1.CPAngle1 = -a1 / 2;
    leg1.CPHeight2 = 0;
    leg1.CPAngle2 = -b1;
    SurfPtr S = BuildPiece(leg1, "first leg of the mitre");
    TurnPiece(*S, 1, P, HALF_PI);
    TurnPiece(*S, 3, P, b1);
    const std::int32_t q = QuarterIndex(*S);
    P = PointOf(S->List1, q);
    P.x = Finite(P.x + OffsetLength, "mitre path");
    P.Flag = 0;
    list->Add(Quarter(S));

    // Leg 2.
    const double a2 = std::atan(Div(Offset, Length2));
    const double b2 = std::atan(Div(Length2, Offset));
    const double t2 = R * std::tan(a2 / 2);
    const double h2 = Hypot(Offset, Length2);
    CRightCylinder& leg2 = *Piece3;
    common(leg2);
    leg2.JoinAngle = PI;
    leg2.CPHeight1 = Finite(R * std::tan(b2) + t2 + h2, "second leg");
    leg2.CPAngle1 = a2 / 2;
    leg2.CPHeight2 = 0;
    leg2.CPAngle2 = b2;
    S = BuildPiece(leg2, "second leg of the mitre");
    TurnPiece(*S, 1, P, HALF_PI);
    TurnPiece(*S, 3, P, -b2);
    MovePiece(*S, PointOf(S->List1, 1), P);
    list->Add(Quarter(S));

    // The middle piece.
    CRightCylinder& middle = *Piece2;
    common(middle);
    middle.JoinAngle = THREE_HALF_PI;
    middle.CPHeight1 = Finite(t2 + t1 + OffsetLength, "middle piece");
    middle.CPAngle1 = -a2 / 2;
    middle.CPHeight2 = 0;
    middle.CPAngle2 = -a1 / 2;
    S = BuildPiece(middle, "middle piece of the mitre");
    TurnPiece(*S, 1, P, HALF_PI);
    TurnPiece(*S, 3, P, HALF_PI);
    MovePiece(*S, PointOf(S->List1, q), P);
    list->Add(Quarter(S));

    modelSurfaceList_ = list;
}

void CTavlinMitre::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    C3DPoint P;

    ConstructModel();

    SurfPtr S = DevelopPiece(*Piece1, "pattern of the first leg");
    P = PointOf(S->List1, 1);
    list->Add(Quarter(S));

    S = DevelopPiece(*Piece2, "pattern of the middle piece");
    MovePiece(*S, PointOf(S->List2, 1), P);
    P = PointOf(S->List1, 1);
    list->Add(Quarter(S));

    S = DevelopPiece(*Piece3, "pattern of the second leg");
    TurnPiece(*S, 3, P, PI);
    MovePiece(*S, PointOf(S->List1, QuarterIndex(*S)), P);
    list->Add(Quarter(S));

    patternSurfaceList_ = list;
}

} // namespace tessaro
