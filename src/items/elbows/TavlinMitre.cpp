#include "items/elbows/TavlinMitre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "items/common/FoldLines.h"
#include "items/elbows/RoundPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

namespace ep = elbow_pieces;

// The generators of a piece of n divisions: 2n + 1, none for a negative n.
std::int32_t PieceCount(std::int32_t n) {
    return static_cast<std::int32_t>(std::clamp(2LL * n + 1, 0LL, 2147483647LL));
}

// The point a quarter turn from the seam of a piece of `count` generators: count/4 + 1
// rounded to the nearest whole number.
std::int32_t QuarterIndex(std::int32_t count) { return ToInt16(count / 4.0 + 1); }

// A copy of point i of the list (a Move must not read a point it is moving).
C3DPoint PointOf(const PointsPtr& list, std::int32_t i) {
    const C3DPoint& p = list->Item(i);
    return C3DPoint(p.x, p.y, p.z, p.Flag);
}

} // namespace

std::int32_t CTavlinMitre::EvenSegs() const {
    CheckFoldLines(segs);
    if (segs % 2 == 0) return segs;
    if (segs == std::numeric_limits<std::int32_t>::max())
        throw TessaroError(ErrorKind::Overflow, "Overflow");
    return segs + 1;
}

// Only the first quarter of each piece is kept, and every generator of a piece is built,
// turned and developed on its own: so only the quarter is built, turned and developed.
void CTavlinMitre::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    Piece1 = std::make_shared<CRightCylinder>();
    Piece2 = std::make_shared<CRightCylinder>();
    Piece3 = std::make_shared<CRightCylinder>();
    C3DPoint P(0, 0, 0);
    const std::int32_t n = EvenSegs();
    const double R = BaseRad;
    // A piece has 2n + 1 generators; its quarter the first count div 4 + 1, which for an
    // even n end at point q.
    const std::int32_t count = PieceCount(n);
    const long long keep = count / 4 + 1;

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
    const SurfPtr own1 = ep::BuildAsPiece("first leg of the mitre", [&] { return ep::CylinderGenerators(leg1, keep, &cosines_); });
    SurfPtr S = TurnedPieceCopyTwice<1, 3>(*own1, P, HALF_PI, b1);
    const std::int32_t q = QuarterIndex(count);
    P = PointOf(S->List1, q);
    P.x = Finite(P.x + OffsetLength, "mitre path");
    P.Flag = 0;
    list->Add(S);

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
    const SurfPtr own3 = ep::BuildAsPiece("second leg of the mitre", [&] { return ep::CylinderGenerators(leg2, keep); });
    S = TurnedPieceCopyTwice<1, 3>(*own3, P, HALF_PI, -b2);
    MovePieceInPlace(*S, PointOf(S->List1, 1), P);
    list->Add(S);

    // The middle piece.
    CRightCylinder& middle = *Piece2;
    common(middle);
    middle.JoinAngle = THREE_HALF_PI;
    middle.CPHeight1 = Finite(t2 + t1 + OffsetLength, "middle piece");
    middle.CPAngle1 = -a2 / 2;
    middle.CPHeight2 = 0;
    middle.CPAngle2 = -a1 / 2;
    // Its generators stand where leg 1's do (the same section and seam).
    const SurfPtr own2 = ep::BuildAsPiece("middle piece of the mitre",
                                          [&] { return ep::CylinderGeneratorsAt(middle, leg1, *own1, cosines_); });
    S = TurnedPieceCopyTwice<1, 3>(*own2, P, HALF_PI, HALF_PI);
    MovePieceInPlace(*S, PointOf(S->List1, q), P);
    list->Add(S);

    quarters_ = {own1, own2, own3};
    modelSurfaceList_ = list;
}

void CTavlinMitre::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    C3DPoint P;

    ConstructModel();
    // Each piece develops the model it builds in its own frame: the quarters as built.
    auto develop = [&](const CRightCylinder& piece, const SurfPtr& quarter) {
        return ep::PiecePattern(piece, *quarter->List1, *quarter->List2);
    };

    const SurfPtr S1 = develop(*Piece1, quarters_[0]);
    P = PointOf(S1->List1, 1);
    list->Add(S1);

    // The middle piece's generators lie where leg 1's do.
    SurfPtr S = ep::CylinderStretchOutAt(*Piece2, *quarters_[1]->List1, *quarters_[1]->List2, *Piece1, *S1);
    MovePieceInPlace(*S, PointOf(S->List2, 1), P);
    P = PointOf(S->List1, 1);
    list->Add(S);

    S = develop(*Piece3, quarters_[2]);
    TurnPieceInPlace<3>(*S, P, PI);
    MovePieceInPlace(*S, PointOf(S->List1, QuarterIndex(PieceCount(Piece3->segs))), P);
    list->Add(S);

    patternSurfaceList_ = list;
}

} // namespace tessaro
