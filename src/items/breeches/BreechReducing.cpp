#include "items/breeches/BreechReducing.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "items/common/PieceMoves.h"
#include "items/common/Composite.h"
#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// Three quarters of a turn as this construction has always taken it.
constexpr double kThreeHalfPi = 4.71238898038469;
// How far the trunk's outlines run up from its open end.
constexpr double kFar = 100000000;

// A crossing the construction cannot do without.
C3DPoint Crossing(const C3DPoint& P0, const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, const char* what) {
    const std::optional<C3DPoint> x = Inters(P0, P1, P2, P3);
    if (!x) throw TessaroError(ErrorKind::General, std::string("The seam lines do not meet (") + what + ")");
    return FinitePoint(*x);
}

double PA(const C3DPoint& P, const C3DPoint& Q) { return PlanAngle(P, Q); }

// A piece handed out: a copy of a kept piece that is given a model surface of its own.
// Its development develops the model the block built instead of building it again: what
// the block's own DevelopModel does, with the same points. A piece turned into place
// (ownFrame, the kept model as the block built it) is first given a copy of that model,
// which its development leaves it holding as the block's does; a piece that was not
// moved (no ownFrame) holds that model already, as it was handed out a moment before.
template <class Block>
class PieceCopy : public Block {
public:
    PieceCopy(const Block& kept, SurfPtr ownFrame) : Block(kept), ownFrame_(std::move(ownFrame)) {}
    void SetModelSurface(SurfPtr s) { this->modelSurface_ = std::move(s); }
    void DevelopModel() override {
        if (ownFrame_) this->modelSurface_ = CopyOfSurface(*ownFrame_);
        this->DevelopBuiltModel();
    }

private:
    std::shared_ptr<const CRuleSurf> ownFrame_;
};

} // namespace

struct CBreechReducing::Built {
    Dimensions dimensions;
    Construction construction;
    std::shared_ptr<const CRightCylinder> trunk;
    std::shared_ptr<const CRightCone> coneA, coneB;
    // The model surfaces in place: trunk, cone A, cone B.
    SurfPtr model[3];
    // The cones' models as the cones built them, in their own frames.
    SurfPtr ownFrameA, ownFrameB;
};

bool CBreechReducing::Dimensions::operator==(const Dimensions& o) const {
    return SameBits(pipeRad, o.pipeRad) && SameBits(coneRadA, o.coneRadA) && SameBits(coneRadB, o.coneRadB) &&
           SameBits(coneLengthA, o.coneLengthA) && SameBits(coneLengthB, o.coneLengthB) &&
           SameBits(clAngleA, o.clAngleA) && SameBits(clAngleB, o.clAngleB) && SameBits(pipeLength, o.pipeLength) &&
           segs == o.segs && halfPattern == o.halfPattern;
}

CBreechReducing::CBreechReducing() = default;
CBreechReducing::~CBreechReducing() = default;

double CBreechReducing::TangentConeAngle(double pipeRad, double coneRad, double coneLength) {
    return HALF_PI - (ArcCos(Div(pipeRad, Hypot(coneRad, coneLength))) + std::atan(Div(coneRad, coneLength)));
}

CBreechReducing::Dimensions CBreechReducing::CurrentDimensions() const {
    return Dimensions{PipeRad, ConeRadA, ConeRadB, ConeLengthA, ConeLengthB, CLAngleA, CLAngleB, PipeLength, segs,
                      HalfPattern};
}

void CBreechReducing::ConstructModel() {
    const Dimensions d = CurrentDimensions();
    if (!built_ || !(built_->dimensions == d)) built_ = Build();
    HandOut(*built_);
}

void CBreechReducing::HandOut(const Built& built) {
    auto trunk = std::make_shared<PieceCopy<CRightCylinder>>(*built.trunk, nullptr);
    auto coneA = std::make_shared<PieceCopy<CRightCone>>(*built.coneA, built.ownFrameA);
    auto coneB = std::make_shared<PieceCopy<CRightCone>>(*built.coneB, built.ownFrameB);
    // Each piece's model surface is the one that goes into the list, as a construction
    // leaves it (the trunk as it is built, each cone turned into place); each cone gets a
    // base circle of its own.
    SurfPtr t = CopyOfSurface(*built.model[0]);
    SurfPtr a = CopyOfSurface(*built.model[1]);
    SurfPtr b = CopyOfSurface(*built.model[2]);
    trunk->SetModelSurface(t);
    coneA->SetModelSurface(a);
    coneB->SetModelSurface(b);
    coneA->BaseCircle = CopyOfPoints(built.coneA->BaseCircle);
    coneB->BaseCircle = CopyOfPoints(built.coneB->BaseCircle);
    auto list = std::make_shared<CRuleSurfs>();
    list->Add(t);
    list->Add(a);
    list->Add(b);

    trunk_ = trunk;
    coneA_ = coneA;
    coneB_ = coneB;
    construction_ = built.construction;
    modelSurfaceList_ = list;
}

std::shared_ptr<const CBreechReducing::Built> CBreechReducing::Build() const {
    auto coneA = std::make_shared<CRightCone>();
    auto coneB = std::make_shared<CRightCone>();
    auto trunk = std::make_shared<CRightCylinder>();
    const C3DPoint O(0, 0, 0);
    Construction k;

    // Half-angles and apexes of the branch cones.
    k.tA = TangentConeAngle(PipeRad, ConeRadA, ConeLengthA);
    k.tB = TangentConeAngle(PipeRad, ConeRadB, ConeLengthB);
    k.dA = Div(PipeRad, std::sin(k.tA));
    k.dB = Div(PipeRad, std::sin(k.tB));
    k.ApexA = FinitePoint(PolarPoint(O, CLAngleA + HALF_PI, k.dA));
    k.ApexB = FinitePoint(PolarPoint(O, HALF_PI - CLAngleB, k.dB));

    // The triangle O, ApexA, ApexB.
    const double c = Distance3D(k.ApexA, k.ApexB);
    const double alpha = ArcCos(Div(k.dA * k.dA + c * c - k.dB * k.dB, 2 * k.dA * c));
    const double gamma = CLAngleA + CLAngleB;
    const double beta = PI - gamma - alpha;

    // Where the outlines of the two cones cross: outer generators, inner generators.
    const double delta1 = PI - (alpha + k.tA) - (k.tB + beta);
    const double e1 = Div(c * std::sin(k.tB + beta), std::sin(delta1));
    const double delta2 = PI - (beta - k.tB) - (alpha - k.tA);
    const double e3 = Div(c * std::sin(beta - k.tB), std::sin(delta2));
    const double towardsO = PA(k.ApexA, O);
    k.X1 = FinitePoint(PolarPoint(k.ApexA, towardsO - k.tA, e1));
    k.X2 = FinitePoint(PolarPoint(k.ApexA, towardsO + k.tA, e3));

    // The trunk's outlines, from its open end far upwards.
    const C3DPoint T0 = PolarPoint(O, kThreeHalfPi, PipeLength);
    const C3DPoint BL = PolarPoint(T0, PI, PipeRad);
    const C3DPoint BR = PolarPoint(T0, 0, PipeRad);
    const C3DPoint FL = PolarPoint(BL, HALF_PI, kFar);
    const C3DPoint FR = PolarPoint(BR, HALF_PI, kFar);

    // Seam traces and the ridge point.
    k.YA = Crossing(BL, FL, k.ApexA, k.X1, "left heel");
    k.YB = Crossing(BR, FR, k.ApexB, k.X1, "right heel");
    k.ZB = Crossing(k.X2, k.ApexB, BL, FL, "right branch, left side");
    k.ZA = Crossing(BR, FR, k.X2, k.ApexA, "left branch, right side");
    k.W = Crossing(k.YA, k.ZA, k.YB, k.ZB, "ridge");
    const C3DPoint& W = k.W;

    const double OW = Distance3D(O, W);
    const double phiA = PA(O, k.ApexA) - PA(O, W);
    const double phiB = PA(O, W) - PA(O, k.ApexB);

    // The trunk, in place as it is built.
    trunk->Dtype = 5;
    trunk->segs = segs;
    trunk->HalfPattern = HalfPattern;
    trunk->BaseRad = PipeRad;
    trunk->CPAngle1 = PA(k.YA, W);
    trunk->CPHeight1 = W.y;
    trunk->CPHeight2 = -PipeLength;
    trunk->CPAngle3 = -PA(W, k.YB);
    trunk->Offset = W.x;
    SurfPtr t = BuildPiece(*trunk, "trunk");

    // Branch A, built on its own axis and leant over to -x.
    coneA->Dtype = 4;
    coneA->segs = segs;
    coneA->HalfPattern = HalfPattern;
    coneA->BaseRad = std::tan(k.tA) * k.dA;
    coneA->ConeAngle = k.tA;
    coneA->CPAngle1 = 0;
    coneA->CPHeight1 = ConeLengthA;
    coneA->CPAngle3 = HALF_PI - (PA(W, k.YA) - PA(O, k.ApexA));
    coneA->CPAngle2 = -(HALF_PI - (PA(O, k.ApexA) - PA(W, k.X2)));
    coneA->CPHeight2 = OW * std::cos(phiA);
    coneA->Offset = OW * std::sin(phiA);
    const SurfPtr ownA = BuildPiece(*coneA, "left branch");
    SurfPtr a = TurnedPieceCopy<2>(*ownA, O, CLAngleA);

    // Branch B: half a turn about its own axis brings its seam to the crotch, then it is
    // leant over to +x.
    coneB->Dtype = 4;
    coneB->segs = segs;
    coneB->HalfPattern = HalfPattern;
    coneB->BaseRad = std::tan(k.tB) * k.dB;
    coneB->ConeAngle = k.tB;
    coneB->CPAngle1 = 0;
    coneB->CPHeight1 = ConeLengthB;
    coneB->CPAngle3 = HALF_PI - (PA(O, k.ApexB) - PA(k.YB, W));
    coneB->CPAngle2 = -(HALF_PI - (PA(W, k.X2) - PA(O, k.ApexB)));
    coneB->CPHeight2 = OW * std::cos(phiB);
    coneB->Offset = OW * std::sin(phiB);
    const SurfPtr ownB = BuildPiece(*coneB, "right branch");
    SurfPtr b = TurnedPieceCopyTwice<3, 2>(*ownB, O, PI, -CLAngleB);

    auto built = std::make_shared<Built>();
    built->dimensions = CurrentDimensions();
    built->construction = k;
    built->trunk = trunk;
    built->coneA = coneA;
    built->coneB = coneB;
    built->model[0] = t;
    built->model[1] = a;
    built->model[2] = b;
    built->ownFrameA = ownA;
    built->ownFrameB = ownB;
    return built;
}

void CBreechReducing::DevelopModel() {
    auto list = std::make_shared<CRuleSurfs>();
    ConstructModel();
    for (CItem* piece : {static_cast<CItem*>(trunk_.get()), static_cast<CItem*>(coneA_.get()),
                         static_cast<CItem*>(coneB_.get())}) {
        piece->JoinType = JoinType;
        piece->LapSize0 = LapSize0;
        piece->LapSize1 = LapSize1;
        piece->LapSize2 = LapSize2;
    }
    if (Miscellaneous == 2) list->Add(DevelopPiece(*coneA_, "left branch"));
    if (Miscellaneous == 3) list->Add(DevelopPiece(*coneB_, "right branch"));
    if (Miscellaneous == 1) list->Add(DevelopPiece(*trunk_, "trunk"));
    patternSurfaceList_ = list;
}

} // namespace tessaro
