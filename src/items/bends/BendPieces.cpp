#include "items/bends/BendPieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// The five lists of a surface, in the order the kernel turns and moves them.
std::array<PointsPtr*, 5> ListsOf(CRuleSurf& s) { return {&s.List1, &s.List2, &s.List3, &s.LapList1, &s.LapList2}; }

// Each list of the piece replaced by a new one of the points `place` makes of its points
// (place(point, out) writes the new point, field by field, into out), and the reference
// point likewise; any failure raises Overflow naming the operation.
template <class Place>
void ReplacePoints(CRuleSurf& piece, const char* operation, Place&& place) {
    try {
        for (PointsPtr* l : ListsOf(piece)) {
            if (!*l) continue;
            auto out = NewPoints();
            if (const std::int32_t n = (*l)->Count(); n > 0) {
                C3DPoint* q = out->AddPoints(n);
                for (const C3DPoint& p : **l) place(p, *q++);
            }
            *l = std::move(out);
        }
        if (piece.RefPoint) {
            auto ref = std::make_shared<C3DPoint>();
            place(*piece.RefPoint, *ref);
            piece.RefPoint = std::move(ref);
        }
    } catch (const TessaroError&) {
        throw TessaroError(ErrorKind::Overflow, std::string("A piece could not be ") + operation);
    }
}

} // namespace

void TurnPieceAboutY(CRuleSurf& piece, const C3DPoint& centre, double angle) {
    const double cu = centre.x, cv = centre.z;
    ReplacePoints(piece, "turned", [&](const C3DPoint& P, C3DPoint& R) {
        geometry_inline::TurnCoords<2>(P, cu, cv, angle, R.x, R.y, R.z);
        R.Flag = P.Flag;
    });
}

void ShiftPiece(CRuleSurf& piece, const C3DPoint& from, const C3DPoint& to) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    ReplacePoints(piece, "moved", [&](const C3DPoint& P, C3DPoint& R) {
        R.x = Finite(dx + P.x, "point");
        R.y = Finite(dy + P.y, "point");
        R.z = Finite(dz + P.z, "point");
        R.Flag = P.Flag;
    });
}

BendMitre MitreOf(double bendAngle, std::int16_t bendSegments, double bendRadius) {
    BendMitre m;
    m.h = Div(Div(bendAngle, static_cast<double>(bendSegments)), 2);
    m.s = Finite(bendRadius * std::tan(m.h), "bend mitre");
    return m;
}

void CutBendPiece(CRoundItem& c, BendPiece piece, const BendMitre& m, double length1, double length2,
                  double joinAngle, bool alternateSeams) {
    const double turn = alternateSeams ? PI : 0;
    switch (piece) {
        case BendPiece::End1:
            c.CPHeight1 = m.s;
            c.CPHeight2 = -length1;
            c.CPAngle1 = m.h;
            c.CPAngle2 = 0;
            c.JoinAngle = joinAngle;
            break;
        case BendPiece::Full:
            c.CPHeight1 = m.s;
            c.CPHeight2 = -m.s;
            c.CPAngle1 = m.h;
            c.CPAngle2 = m.h;
            c.JoinAngle = c.JoinAngle + turn;
            break;
        case BendPiece::End2:
            c.CPHeight1 = length2;
            c.CPHeight2 = -m.s;
            c.CPAngle1 = 0;
            c.CPAngle2 = m.h;
            c.JoinAngle = c.JoinAngle + turn;
            break;
    }
}

const char* BendPieceName(BendPiece piece) {
    switch (piece) {
        case BendPiece::End1: return "first end piece of the bend";
        case BendPiece::Full: return "full piece of the bend";
        default: return "last end piece of the bend";
    }
}

int DevelopedFullPieces(std::int16_t bendSegments, std::int16_t selection) {
    const int fullPieces = bendSegments - 1;
    return selection == 1 ? fullPieces : std::min(1, fullPieces);
}

BendPatternStack::BendPatternStack(const BendMitre& mitre, double kerf)
    : rise_(Finite(2 * mitre.s + kerf, "pattern spacing")) {}

void BendPatternStack::Raise(CRuleSurf& pattern) {
    P_.x = 0;
    P_.y = Finite(P_.y + rise_, "pattern spacing");
    ShiftPiece(pattern, C3DPoint(0, 0, 0), P_);
}

} // namespace tessaro
