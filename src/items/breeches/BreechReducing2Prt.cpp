#include "items/breeches/BreechReducing2Prt.h"

#include <cmath>

#include "items/common/Composite.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/Triangulation.h"

namespace tessaro {

namespace {

// A coordinate as the cut tests it: rounded to 5 decimals.
double Cut5(double v) { return RoundHalfEven(v, 5); }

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

    auto top = NewPoints();
    auto pipe = NewPoints();
    top->Reserve(n);
    pipe->Reserve(n);
    double a = start;
    for (std::int32_t i = 1; i <= n; ++i) {
        C3DPoint p = PolarPoint(centre, a, coneRad);
        p.Flag = static_cast<std::int16_t>(i % 2);
        top->Add(FinitePoint(p));
        a += step;
    }
    a = start;
    for (std::int32_t i = 1; i <= n; ++i) {
        C3DPoint p = PolarPoint(origin, a, PipeRad);
        p.Flag = static_cast<std::int16_t>(i % 2);
        pipe->Add(FinitePoint(p));
        a += step;
    }

    SurfPtr piece = NewSurf();
    piece->List1 = top;
    piece->List2 = pipe;
    TurnPieceList(*piece, 1, 2, centre, faceAngle);

    // Cut back to the plane x = 0: the pipe points beyond it move along their generators.
    const C3DPoints& tops = *piece->List1;
    C3DPoints& pipes = *piece->List2;
    for (std::int32_t i = 1; i <= tops.Count(); ++i) {
        const C3DPoint& T = tops.Item(i);
        C3DPoint& P = pipes.Item(i);
        const double side = Cut5(P.x);
        if (pieceA ? side < 0 : side > 0) {
            const double dx = T.x - P.x;
            const double dy = T.y - P.y;
            const double y = T.y - Div(T.x * dy, dx);
            const double z = Div(-P.x * T.z, dx);
            P.x = 0;
            P.y = y;
            P.z = z;
            P.Flag = static_cast<std::int16_t>(i % 2);
        }
        if (Cut5(P.x) == 0) P.Flag = static_cast<std::int16_t>(P.Flag + 4);
    }

    if (HalfPattern) piece = HalfSurface(piece, false, false);
    RequireFiniteSurface(*piece);
    return piece;
}

void CBreechReducing2Prt::ConstructModel() {
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(BuildPiece(true, ConeLengthA, CLAngleA, ConeRadA, ConeFaceAngleA));
    list->Add(BuildPiece(false, ConeLengthB, CLAngleB, ConeRadB, ConeFaceAngleB));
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
