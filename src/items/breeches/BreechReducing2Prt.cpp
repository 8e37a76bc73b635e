#include "items/breeches/BreechReducing2Prt.h"

#include <cmath>

#include "items/common/PieceMoves.h"
#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/Triangulation.h"

namespace tessaro {

namespace {

// Where a pipe point lies from the plane x = 0 as the cut sees it: its x rounded to 5
// decimals (halves to even) below 0 (-1), at 0 (0) or above 0 (1). The rounded value is
// below 0 exactly when x * 1e5, as rounded in double, lies below -0.5 (-0.5 itself goes
// to the even 0), and above 0 when it lies above 0.5: the same test without the rounding.
int CutSide(double x) {
    const double s = x * 1e5;
    if (s < -0.5) return -1;
    if (s > 0.5) return 1;
    return 0;
}

} // namespace

C3DPoint CBreechReducing2Prt::TopCentre(double coneLength, double clAngle, double offset) {
    return FinitePoint(C3DPoint(coneLength * std::sin(clAngle), offset, coneLength * std::cos(clAngle)));
}

SurfPtr CBreechReducing2Prt::BuildPiece(bool pieceA, double coneLength, double clAngle, double coneRad,
                                        double faceAngle) const {
    if (segs < 1) throw TessaroError(ErrorKind::InvalidArgument, "The number of segments must be at least 1");
    const std::int16_t n = CheckInt16(2LL * segs + 1);
    const double step = TWO_PI / (2.0 * segs);
    const double start = pieceA ? JoinAngle + PI : JoinAngle;
    const C3DPoint centre = TopCentre(coneLength, clAngle, Offset);
    const C3DPoint origin;

    // The tilt of the top circle turns each top point about the line through the centre
    // parallel to y, in the polar form of the kernel's turn: the point's distance from the
    // line, its direction from the centre in the x-z plane, and the point again at that
    // distance in the direction turned by faceAngle. A top point lies at the centre's
    // height, so its direction is +x (0) or -x (pi) and only two turned directions occur:
    // their cosines and sines are taken once.
    struct Turned {
        double c, s;
    };
    const double up = 0.0 + faceAngle, down = PI + faceAngle;
    const Turned towardsPlusX{std::cos(up), std::sin(up)}, towardsMinusX{std::cos(down), std::sin(down)};
    auto notTurned = [] { return TessaroError(ErrorKind::Overflow, "A piece could not be turned"); };

    auto top = NewPoints();
    auto pipe = NewPoints();
    C3DPoint* const T = top->AddPoints(n);
    C3DPoint* const P = pipe->AddPoints(n);
    // The cosines and sines of the circle angles first, held in the pipe points' x and y
    // until the second loop reads them: that loop then makes no calls, and the roots and
    // divisions of neighbouring points overlap.
    double a = start;
    for (std::int32_t i = 1; i <= n; ++i) {
        P[i - 1].x = std::cos(a);
        P[i - 1].y = std::sin(a);
        a += step;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto flag = static_cast<std::int16_t>(i % 2);
        const double c = P[i - 1].x, s = P[i - 1].y;

        // The top point, tilted.
        C3DPoint& t = T[i - 1];
        const double tx = Finite(centre.x + c * coneRad, "PolarPoint");
        t.y = Finite(centre.y + s * coneRad, "PolarPoint");
        t.z = centre.z;
        t.Flag = flag;
        const double du = tx - centre.x, dv = t.z - centre.z;
        if (!std::isfinite(du) || !std::isfinite(dv)) throw notTurned();
        const double r = std::sqrt(std::pow(du, 2) + std::pow(dv, 2));
        // dv is 0: the direction is that of du (0 when du is 0).
        const Turned& q = du < 0 ? towardsMinusX : towardsPlusX;
        t.x = q.c * r + centre.x;
        t.z = q.s * r + centre.z;
        if (!std::isfinite(t.x) || !std::isfinite(t.z)) throw notTurned();

        // The pipe point, cut back to the plane x = 0 when it lies beyond it.
        C3DPoint& p = P[i - 1];
        p.x = Finite(origin.x + c * PipeRad, "PolarPoint");
        p.y = Finite(origin.y + s * PipeRad, "PolarPoint");
        p.z = origin.z;
        p.Flag = flag;
        const int side = CutSide(p.x);
        if (pieceA ? side < 0 : side > 0) {
            const double dx = t.x - p.x;
            const double dy = t.y - p.y;
            const double y = Finite(t.y - Div(t.x * dy, dx), "cut");
            const double z = Div(-p.x * t.z, dx);
            p.x = 0;
            p.y = y;
            p.z = z;
            p.Flag = flag;
        }
        if (CutSide(p.x) == 0) p.Flag = static_cast<std::int16_t>(p.Flag + 4);
    }

    SurfPtr piece = NewSurf();
    piece->List1 = top;
    piece->List2 = pipe;
    if (HalfPattern) piece = HalfSurface(piece, false, false);
    return piece;
}

bool CBreechReducing2Prt::Dimensions::operator==(const Dimensions& o) const {
    return SameBits(coneLengthA, o.coneLengthA) && SameBits(coneLengthB, o.coneLengthB) &&
           SameBits(clAngleA, o.clAngleA) && SameBits(clAngleB, o.clAngleB) && SameBits(offset, o.offset) &&
           SameBits(coneRadA, o.coneRadA) && SameBits(coneRadB, o.coneRadB) && SameBits(pipeRad, o.pipeRad) &&
           SameBits(faceAngleA, o.faceAngleA) && SameBits(faceAngleB, o.faceAngleB) &&
           SameBits(joinAngle, o.joinAngle) && segs == o.segs && halfPattern == o.halfPattern;
}

CBreechReducing2Prt::Dimensions CBreechReducing2Prt::CurrentDimensions() const {
    return Dimensions{ConeLengthA, ConeLengthB, CLAngleA,       CLAngleB,       Offset,    ConeRadA, ConeRadB,
                      PipeRad,     ConeFaceAngleA, ConeFaceAngleB, JoinAngle, segs,   HalfPattern};
}

void CBreechReducing2Prt::ConstructModel() {
    const Dimensions d = CurrentDimensions();
    const bool sameAsLast = kept_ && kept_->dimensions == d;
    auto list = std::make_shared<CRuleSurfs>();
    if (sameAsLast && kept_->pieceA) {
        list->Add(CopyOfSurface(*kept_->pieceA));
        list->Add(CopyOfSurface(*kept_->pieceB));
    } else {
        SurfPtr pieceA = BuildPiece(true, ConeLengthA, CLAngleA, ConeRadA, ConeFaceAngleA);
        SurfPtr pieceB = BuildPiece(false, ConeLengthB, CLAngleB, ConeRadB, ConeFaceAngleB);
        // The built pieces are handed out themselves. Their points are kept (as copies) only
        // once the same dimensions come a second time running: a construction that is not
        // asked for again costs no copy.
        auto kept = std::make_shared<Kept>();
        kept->dimensions = d;
        if (sameAsLast) {
            kept->pieceA = CopyOfSurface(*pieceA);
            kept->pieceB = CopyOfSurface(*pieceB);
        }
        kept_ = kept;
        list->Add(pieceA);
        list->Add(pieceB);
    }
    modelSurfaceList_ = list;
}

void CBreechReducing2Prt::DevelopModel() {
    ConstructModel();
    CTriangulation triangulation;
    triangulation.ModelSurface = modelSurfaceList_->ItemPtr(1);
    triangulation.DevelopSurface();
    SurfPtr pattern = triangulation.Pattern;
    if (!pattern) throw TessaroError(ErrorKind::General, "Piece A could not be developed");
    AddLaps(pattern);
    RequireFiniteSurface(*pattern);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(pattern);
    patternSurfaceList_ = list;
}

} // namespace tessaro
