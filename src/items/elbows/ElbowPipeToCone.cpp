#include "items/elbows/ElbowPipeToCone.h"

#include <cmath>
#include <utility>

#include "items/common/Composite.h"
#include "items/common/ConePatterns.h"
#include "items/common/FoldLines.h"
#include "items/elbows/RoundPieces.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/LapJoin.h"

namespace tessaro {

namespace {

namespace ep = elbow_pieces;

// Below this a half-angle or a sine that should be 0 is 0: what is left of it is the
// rounding of the literals for pi and pi/2 (a few units of 1e-15).
constexpr double kZero = 1e-12;

// v, raising DivisionByZero when it is 0 to within the rounding: it is about to divide.
double Divisor(double v) {
    if (std::fabs(v) < kZero) RaiseDivisionByZero();
    return v;
}

} // namespace

void CElbowPipeToCone::ComputeConeAngle(Joint& j) const {
    const double R = ConeRad, r = PipeRad, L1 = Length1;
    // Equal radii give theta 0 (a cylinder, whose apex is nowhere): it raises.
    j.theta = Divisor(std::atan(Div(R, L1)) + ArcCos(Div(r, Hypot(R, L1))) - HALF_PI);
}

void CElbowPipeToCone::ComputeCutPlanes(Joint& j) const {
    const double r = PipeRad, L1 = Length1, P = PipeAngle;
    const double theta = j.theta, H = j.H;
    const double sinP = std::sin(P), sinTheta = std::sin(theta), cosTheta = std::cos(theta);

    // The pipe's outer side crosses the cone's axis b from the meeting point, and the
    // cone's side at +x d from the apex (law of sines in the triangle apex, crossing,
    // meeting point).
    const double a = PI - (P + theta);
    const double b = Div(r, sinP);
    const double c = (H - L1) - b;
    // sin(a) = sin(P + theta) is 0 when the pipe's outer side runs parallel to the cone's
    // side: they never cross.
    const double d = Div(sinP * c, Divisor(std::sin(a)));
    // The pipe's inner side crosses the cone's side at -x, k from the axis and m from the
    // apex along that side.
    const double e = (P - theta) / 2;
    const double k = std::cos(HALF_PI - P + e) * Div(r, std::sin(e));
    const double m = Div(k, sinTheta);
    const double q = m - d;
    // The plane through both crossings, parallel to y.
    j.phi = std::atan(Div(cosTheta * q, 2 * k - sinTheta * q));
    j.hc = Finite(H - (Div(k, std::tan(theta)) - std::tan(j.phi) * k), "joint height on the cone");
    j.ap = PI - j.phi - P;
    j.hp = Finite(std::tan(j.ap) * r - (Div(sinTheta * d, sinP) + Div(std::cos(P) * r, sinP)) + L1,
                  "joint height on the pipe");
}

void CElbowPipeToCone::ConstructModel() {
    CheckFoldLines(segs);
    auto list = std::make_shared<CRuleSurfs>();
    auto cone = std::make_shared<CRightCone>();
    auto pipe = std::make_shared<CRightCylinder>();
    ConePiece = cone;
    PipePiece = pipe;
    C3DPoint C(0, 0, 0);
    const bool pipeToCone = PipeToConeOrientation();

    Joint j;
    ComputeConeAngle(j);
    j.H = Div(ConeRad, std::tan(j.theta));
    ComputeCutPlanes(j);

    // The cone: the joint edge on z = hc + x*tan(phi), the base circle on z = 0.
    cone->segs = segs;
    cone->HalfPattern = HalfPattern;
    cone->JoinAngle = pipeToCone ? JoinAngle : JoinAngle + PI;
    cone->BaseRad = ConeRad;
    cone->ConeAngle = j.theta;
    cone->CPAngle1 = -j.phi;
    cone->CPHeight1 = j.hc;
    const SurfPtr S1 = BuildPiece(*cone, "cone of the elbow");

    // The pipe in its own frame: the open end flat at L1 + L2, the joint edge on
    // z = hp - x*tan(ap).
    pipe->segs = segs;
    pipe->JoinAngle = JoinAngle;
    pipe->HalfPattern = HalfPattern;
    pipe->BaseRad = PipeRad;
    pipe->CPAngle1 = 0;
    pipe->CPAngle2 = j.ap;
    pipe->CPHeight1 = Finite(Length1 + Length2, "pipe length");
    pipe->CPHeight2 = j.hp;
    if (!pipeToCone) pipe->JoinAngle = JoinAngle + PI;
    const SurfPtr S2 = ep::BuildAsPiece("pipe of the elbow", [&] { return ep::CylinderGenerators(*pipe, ep::kAllGenerators); });
    pipe->setModelSurface(S2);

    // Turned about the meeting point of the axes, its joint edge lies on the cone's. The
    // turns are made on copies: the pieces keep their models in their own frames, which
    // they develop.
    C.z = Length1;
    if (pipeToCone) {
        list->Add(TurnedPieceCopy<2>(*S1, C, PipeAngle));
        list->Add(TurnedPieceCopyTwice<2, 2>(*S2, C, PI - PipeAngle, PipeAngle));
    } else {
        list->Add(S1);
        list->Add(TurnedPieceCopy<2>(*S2, C, PI - PipeAngle));
    }

    coneHalfAngle_ = j.theta;
    coneApexHeight_ = j.H;
    jointAngle_ = j.phi;
    coneCutHeight_ = j.hc;
    pipeCutAngle_ = j.ap;
    pipeCutHeight_ = j.hp;
    modelSurfaceList_ = list;
}

void CElbowPipeToCone::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();
    if (Miscellaneous == 1) {
        list->Add(DevelopCone());
    } else {
        PipePiece->JoinType = JoinType;
        PipePiece->LapSize1 = LapSize1;
        const CRuleSurf& model = *PipePiece->ModelSurface();
        list->Add(ep::PiecePattern(*PipePiece, *model.List1, *model.List2));
    }
    patternSurfaceList_ = list;
}

SurfPtr CElbowPipeToCone::DevelopCone() {
    // The seam lap as set, in both orientations.
    ConePiece->LapSize1 = LapSize1;
    const CRuleSurf& model = *ConePiece->ModelSurface();
    if (coneHalfAngle_ > 0 || JoinType <= 0) {
        ConePiece->JoinType = JoinType;
        return ep::PiecePattern(*ConePiece, *model.List1, *model.List2);
    }
    // A cone whose apex lies below its base (the pipe wider than the cone): its joint edge
    // lies farther from the apex than its base, and the lap join, which turns the tab a
    // quarter from the direction List1 -> List2 of the last ruling, would lay it across
    // the pattern. With the edges exchanged for the lap join the tab lies beyond the seam,
    // as on every other cone.
    ConePiece->JoinType = 0;
    SurfPtr pattern = ConePiece->PatternOf(*model.List1, *model.List2);
    std::swap(pattern->List1, pattern->List2);
    AddLapJoins(pattern, JoinType, 0, LapSize1, 0);
    std::swap(pattern->List1, pattern->List2);
    std::swap(pattern->LapList1, pattern->LapList2);
    RequireFiniteSurface(*pattern);
    // The cone's own warning: the tab reaches round past the start of the pattern.
    WarnOfSeamLapPastStart(*pattern);
    return pattern;
}

} // namespace tessaro
