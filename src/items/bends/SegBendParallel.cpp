#include "items/bends/SegBendParallel.h"

#include <algorithm>
#include <cmath>

#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"

namespace tessaro {

namespace {

enum class Piece { End1, Full, End2 };

// The cut of one piece on the building block. End piece 1 takes the bend's seam, every
// later piece the block's previous seam turned by half a turn.
void CutPiece(CRightCylinder& c, Piece piece, double h, double s, double length1, double length2,
              double joinAngle) {
    switch (piece) {
        case Piece::End1:
            c.CPHeight1 = s;
            c.CPHeight2 = -length1;
            c.CPAngle1 = h;
            c.CPAngle2 = 0;
            c.JoinAngle = joinAngle;
            break;
        case Piece::Full:
            c.CPHeight1 = s;
            c.CPHeight2 = -s;
            c.CPAngle1 = h;
            c.CPAngle2 = h;
            c.JoinAngle = c.JoinAngle + PI;
            break;
        case Piece::End2:
            c.CPHeight1 = length2;
            c.CPHeight2 = -s;
            c.CPAngle1 = 0;
            c.CPAngle2 = h;
            c.JoinAngle = c.JoinAngle + PI;
            break;
    }
}

const char* NameOf(Piece piece) {
    switch (piece) {
        case Piece::End1: return "first end piece of the bend";
        case Piece::Full: return "full piece of the bend";
        default: return "last end piece of the bend";
    }
}

} // namespace

void CSegBendParallel::MitreOf(double& h, double& s) const {
    h = Div(Div(BendAngle, static_cast<double>(BendSegments)), 2);
    s = Finite(BendRadius * std::tan(h), "bend mitre");
}

void CSegBendParallel::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    Cylinder = std::make_shared<CRightCylinder>();
    CRightCylinder& c = *Cylinder;
    const C3DPoint centre(-BendRadius, 0, 0);
    double h = 0, s = 0;
    MitreOf(h, s);
    c.Dtype = 4;
    c.segs = segs;
    c.HalfPattern = HalfPattern;
    c.BaseRad = BaseRad;

    auto place = [&](Piece piece, double turn) {
        CutPiece(c, piece, h, s, Length1, Length2, JoinAngle);
        const SurfPtr model = BuildPiece(c, NameOf(piece));
        TurnPiece(*model, 2, centre, turn);
        list->Add(model);
    };

    place(Piece::End1, 0);
    const double joint = Div(BendAngle, static_cast<double>(BendSegments));
    double t = 0;
    for (int k = 1; k <= BendSegments - 1; ++k) {
        t = t + joint;
        place(Piece::Full, t);
    }
    place(Piece::End2, BendAngle);

    modelSurfaceList_ = list;
}

void CSegBendParallel::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    const C3DPoint P0(0, 0, 0);
    C3DPoint P(0, 0, 0);
    Cylinder = std::make_shared<CRightCylinder>();
    CRightCylinder& c = *Cylinder;
    double h = 0, s = 0;
    MitreOf(h, s);
    c.segs = segs;
    c.HalfPattern = HalfPattern;
    c.JoinType = JoinType;
    c.LapSize0 = LapSize0;
    c.LapSize1 = LapSize1;
    c.LapSize2 = LapSize2;
    c.BaseRad = BaseRad;
    const double rise = Finite(2 * s + KerfSpacing, "pattern spacing");

    CutPiece(c, Piece::End1, h, s, Length1, Length2, JoinAngle);
    c.TemplateType = TemplateType;
    c.Thickness = Thickness;
    list->Add(DevelopPiece(c, NameOf(Piece::End1)));

    auto stacked = [&](Piece piece) {
        CutPiece(c, piece, h, s, Length1, Length2, JoinAngle);
        const SurfPtr pattern = DevelopPiece(c, NameOf(piece));
        P.x = 0;
        P.y = Finite(P.y + rise, "pattern spacing");
        MovePiece(*pattern, P0, P);
        list->Add(pattern);
    };

    // Every full piece, or one standing for all of them; a two-piece bend has none.
    const int fullPieces = BendSegments - 1;
    const int M = Miscellaneous == 1 ? fullPieces : std::min(1, fullPieces);
    for (int j = 1; j <= M; ++j) stacked(Piece::Full);
    stacked(Piece::End2);

    patternSurfaceList_ = list;
    Cylinder.reset();
}

} // namespace tessaro
