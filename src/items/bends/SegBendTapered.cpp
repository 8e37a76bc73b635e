#include "items/bends/SegBendTapered.h"

#include <cmath>

#include "items/bends/BendPieces.h"
#include "items/common/FoldLines.h"
#include "items/common/PieceMoves.h"
#include "items/common/Composite.h"
#include "items/common/ConePatterns.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {

// What both operations derive from the members: the mitre (h and s), the length of the
// centre line laid along the cone's axis and the cone's half-angle.
struct TaperedCone {
    std::int16_t N = 0;
    BendMitre mitre;
    double Lc = 0;
    double c = 0;
};

TaperedCone TaperOf(std::int16_t pieces, double bendAngle, double bendRadius, double bigRad, double smallRad) {
    CheckBendPieces(pieces);
    if (!(smallRad < bigRad))
        throw TessaroError(ErrorKind::InvalidArgument, "The top of a tapered bend must be smaller than its base");
    TaperedCone t;
    t.N = pieces;
    t.mitre = MitreOf(bendAngle, static_cast<std::int16_t>(pieces - 1), bendRadius);
    t.Lc = Finite(std::tan(t.mitre.h) * bendRadius * 2 * (pieces - 1), "tapered bend length");
    t.c = std::atan(Div(bigRad - smallRad, t.Lc));
    return t;
}

// The height at which the cut planes of the joint at X on the axis cross it.
double JointHeight(const TaperedCone& t, double bigRad, double X) {
    const double h = t.mitre.h;
    const double r = Finite(bigRad - std::tan(t.c) * X, "cone radius");
    return Finite(X + Div(std::sin(t.c) * Div(std::cos(t.c) * r, std::cos(h)), std::sin(h + HALF_PI)),
                  "joint height");
}

BendPiece KindOf(int i, std::int16_t N) {
    return i == 1 ? BendPiece::End1 : i == N ? BendPiece::End2 : BendPiece::Full;
}

// The two cuts of piece i between the joint heights Zp (below; 0 for the base) and Z
// (above; the top at Lc for the last piece), each tilted by the given angle.
void Cut(CRightCone& cone, const TaperedCone& t, int i, double Zp, double lowerTilt, double Z,
         double upperTilt) {
    cone.CPHeight2 = Zp;
    cone.CPAngle2 = i == 1 ? 0 : lowerTilt;
    if (i == t.N) {
        cone.CPAngle1 = 0;
        cone.CPHeight1 = t.Lc;
    } else {
        cone.CPAngle1 = upperTilt;
        cone.CPHeight1 = Z;
    }
}

} // namespace

void CSegBendTapered::ConstructModel() {
    CheckFoldLines(segs);
    const TaperedCone t = TaperOf(BendSegments, BendAngle, BendRadius, BigRad, SmallRad);
    const double h = t.mitre.h;

    auto cone = std::make_shared<CRightCone>();
    Cone = cone;
    cone->segs = segs;
    cone->HalfPattern = HalfPattern;
    cone->JoinAngle = JoinAngle;
    cone->BaseRad = BigRad;
    cone->ConeAngle = t.c;

    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint O(0, 0, 0);
    const double twoS = Finite(2 * t.mitre.s, "piece length");
    double X = t.mitre.s, Zp = 0, A = 0;
    SurfPtr previous;
    for (int i = 1; i <= t.N; ++i) {
        const double Z = JointHeight(t, BigRad, X);
        // Every piece with its heel at +x: the lower cut mirrors the upper one below it.
        Cut(*cone, t, i, Zp, h, Z, -h);
        const SurfPtr S = BuildPiece(*cone, BendPieceName(KindOf(i, t.N)));
        if (i > 1) A = Finite(A + 2 * h, "bend turn");
        TurnPieceToNewLists<2>(*S, O, A);
        if (i > 1) {
            // The previous piece's upper edge at the azimuth of this piece's seam.
            const C3DPoint P = previous->List1->Item(segs + 1);
            const C3DPoint Q = S->List2->Item(1);
            MovePieceToNewLists(*S, Q, P);
        }
        list->Add(S);
        previous = S;
        X = Finite(X + twoS, "joint position");
        Zp = Z;
        cone->JoinAngle = cone->JoinAngle + PI;
    }
    modelSurfaceList_ = list;
}

void CSegBendTapered::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    C3DPoint T(0, 0, 0);

    const TaperedCone t = TaperOf(BendSegments, BendAngle, BendRadius, BigRad, SmallRad);
    const double h = t.mitre.h;
    ConstructModel();
    CRightCone& cone = *Cone;
    cone.JoinType = JoinType;
    cone.LapSize0 = LapSize0;
    cone.LapSize1 = LapSize1;
    cone.LapSize2 = LapSize2;
    // Every pattern has its seam at the join angle.
    cone.JoinAngle = JoinAngle;

    const double twoS = Finite(2 * t.mitre.s, "piece length");
    double X = t.mitre.s, Zp = 0;
    // The middle ruling of a piece (of its half with HalfPattern).
    const std::int32_t m = cone.ModelSurface()->List1->Count() / 2;
    for (int i = 1; i <= t.N; ++i) {
        const double Z = JointHeight(t, BigRad, X);
        // Consecutive slices of the cone: each plane is the upper cut of piece i and the
        // lower cut of piece i + 1, tilted one way after odd pieces, the other after even.
        const double tilt = i % 2 == 1 ? h : -h;
        Cut(cone, t, i, Zp, -tilt, Z, tilt);
        const SurfPtr S = DevelopPiece(cone, BendPieceName(KindOf(i, t.N)));
        T = MoveTowardsApex(*S, m + 1, T, KerfSpacing);
        list->Add(S);
        X = Finite(X + twoS, "joint position");
        Zp = Z;
    }
    patternSurfaceList_ = list;
    Cone.reset();
}

} // namespace tessaro
