#include "items/cones_branches/PipeToCone.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "items/common/PieceMoves.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
#include "kernel/LapJoin.h"

namespace tessaro {

namespace {

const C3DPoint kOrigin(0, 0, 0);

// The march ends once its step is no longer above this.
constexpr double kFinestStep = 0.00001;
// Advances of one march, all levels together.
constexpr int kMaxAdvances = 1000;

// A surface that shares the lists of s: turning or moving it replaces its own lists
// with new ones and leaves s as it is.
SurfPtr SharedCopy(const CRuleSurf& s) {
    auto c = NewSurf();
    *c = s;
    return c;
}

// Whether every point of L turns about the z axis through the origin
// (CRuleSurf::RotatePoint), so that RotateList turns the whole list rather than leaving it
// as it was: a turn fails only where x^2 + y^2, or y / x with x not 0, overflows.
bool TurnsAboutZ(const C3DPoints& L) {
    for (const C3DPoint& p : L)
        if (!std::isfinite(p.x * p.x + p.y * p.y) || (p.x != 0 && !std::isfinite(p.y / p.x))) return false;
    return true;
}

// Points first..last (1-based, inclusive) of L, in order.
PointsPtr Slice(const C3DPoints& L, std::int32_t first, std::int32_t last) {
    auto out = NewPoints();
    for (std::int32_t i = first; i <= last; ++i) out->Add(L.Item(i));
    return out;
}

// Where the hole lies round the cone: the plan angle of every outline point, measured
// from the seam and made continuous along the outline (a point that the plan angle puts
// on the other side of the seam keeps the side of its neighbour), with its extent.
struct HoleAngles {
    std::vector<double> u;
    double lo = 0;
    double hi = 0;

    void Shift(double by) {
        for (double& v : u) v += by;
        lo += by;
        hi += by;
    }
    // Shifts by whole turns so that the middle of the hole lies in [0, 2pi).
    void CentreInFirstTurn() {
        const double turns = std::floor(Div((lo + hi) / 2, TWO_PI));
        if (turns != 0) Shift(-turns * TWO_PI);
    }
};

HoleAngles ContinuousAngles(const std::vector<double>& planAngles) {
    HoleAngles h;
    double turn = 0;
    for (size_t j = 0; j < planAngles.size(); ++j) {
        if (j > 0) {
            const double step = planAngles[j] - planAngles[j - 1];
            if (step > PI) turn -= TWO_PI;
            else if (step < -PI) turn += TWO_PI;
        }
        // A point in the first turn keeps its plan angle exactly.
        h.u.push_back(turn == 0 ? planAngles[j] : planAngles[j] + turn);
    }
    h.lo = *std::min_element(h.u.begin(), h.u.end());
    h.hi = *std::max_element(h.u.begin(), h.u.end());
    return h;
}

// For a full cone whose hole reaches the seam: the generator to cut the cone open at
// instead, as an angle from the seam: one an even number of divisions from it (the
// sector's edges and flags stay the same) and as far from the hole as they allow.
// Raises when every such generator runs through the hole.
double SeamClearOfHole(const HoleAngles& h, std::int32_t segs) {
    const double width = h.hi - h.lo;
    const double division = Div(TWO_PI, 2.0 * segs);
    double best = -1;
    double bestClearance = 0;
    for (std::int32_t k = 0; k < 2 * segs; k += 2) {
        const double c = k * division;
        // The angle from the hole's near end to the generator, round the cone.
        const double x = std::fmod(std::fmod(c - h.lo, TWO_PI) + TWO_PI, TWO_PI);
        if (x <= width) continue;  // the generator runs through the hole
        const double clearance = std::min(x - width, TWO_PI - x);
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = c;
        }
    }
    if (best < 0)
        throw TessaroError(ErrorKind::General, "The hole leaves no generator of the cone to cut it open at");
    return best;
}

}  // namespace

// ---- the march ------------------------------------------------------------------------------

inline C3DPoint CPipeToCone::PointAtDistance(const C3DPoint& P1, const C3DPoint& P2, double length, double d) {
    const double dx = P2.x - P1.x, dy = P2.y - P1.y, dz = P2.z - P1.z;
    const double k = Div(d, length);
    return FinitePoint(C3DPoint(P1.x + k * dx, P1.y + k * dy, P1.z + k * dz, 0));
}

inline double CPipeToCone::ConeHeightAt(double x, double y) const {
    const double rho = std::sqrt(x * x + y * y);
    return Div(std::fabs(BaseRad - rho) * ApexHeight, BaseRad);
}

C3DPoint CPipeToCone::IntersectGenerator(const C3DPoint& A, const C3DPoint& B) const {
    const double length = geometry_inline::Distance3D(A, B);
    double step = CPHeight1 * 0.01;
    // The march's point P and the saved Q, coordinate by coordinate: kept in registers.
    C3DPoint P = PointAtDistance(A, B, length, 0);
    double x = P.x, y = P.y, z = P.z;
    double h = ConeHeightAt(x, y);
    double s = 0;
    int n = 0;  // advances of the whole march
    double qx = x, qy = y, qz = z;
    double sQ = 0;
    double hQ = h;
    while (step > kFinestStep) {
        while (z + step < h && n < kMaxAdvances) {
            qx = x, qy = y, qz = z;
            sQ = s;
            hQ = h;
            s += step;
            P = PointAtDistance(A, B, length, s);
            x = P.x, y = P.y, z = P.z;
            h = ConeHeightAt(x, y);
            ++n;
        }
        step *= 0.5;
        if (z + step > h || geometry_inline::Distance3D(kOrigin, C3DPoint(x, y, z, 0)) > BaseRad) {
            x = qx, y = qy, z = qz;
            s = sQ;
            h = hQ;
        }
    }
    return C3DPoint(x, y, z, 0);
}

bool CPipeToCone::ModelInputs::Same(const ModelInputs& o) const {
    auto same = [](double a, double b) { return SameBits(a, b); };
    return segs == o.segs && Dtype == o.Dtype && Invert == o.Invert && HalfPattern == o.HalfPattern &&
           same(PipeRad, o.PipeRad) && same(PipeLength, o.PipeLength) && same(PipeAngle, o.PipeAngle) &&
           same(CenterDistance, o.CenterDistance) && same(Offset, o.Offset) && same(CPHeight1, o.CPHeight1) &&
           same(BaseRad, o.BaseRad) && same(ConeAngle, o.ConeAngle);
}

// ---- the model ------------------------------------------------------------------------------

void CPipeToCone::ConstructModel() {
    for (double v : {BaseRad, ConeAngle, CPHeight1, PipeRad, PipeLength, PipeAngle, CenterDistance, Offset})
        Finite(v, "pipe-to-cone dimension");

    const ModelInputs inputs{segs, Dtype, Invert, HalfPattern, PipeRad, PipeLength, PipeAngle, CenterDistance,
                             Offset, CPHeight1, BaseRad, ConeAngle};
    if (keptCone_ && keptPipe_ && cone_ && inputs.Same(keptFor_)) {
        ApexHeight = cone_->ApexHeight;
        auto list = std::make_shared<CRuleSurfs>();
        list->Add(CopyOfSurface(*keptCone_));
        list->Add(CopyOfSurface(*keptPipe_));
        modelSurfaceList_ = list;
        return;
    }
    keptCone_.reset();
    keptPipe_.reset();

    auto cone = std::make_shared<CRightCone>();
    cone->segs = segs;
    cone->JoinAngle = PI;
    cone->BaseRad = BaseRad;
    cone->ConeAngle = ConeAngle;
    cone->CPAngle1 = 0;
    cone->CPHeight1 = CPHeight1;
    cone->ConstructModel();
    ApexHeight = cone->ApexHeight;

    // Pipe seam, turn about y and placement point by Dtype.
    double pipeSeam = 0;
    bool turn = true;
    double turnAngle = -HALF_PI;
    C3DPoint place(0, Offset, CenterDistance);
    if (Dtype == 1) {
        pipeSeam = PI;
        turn = false;
        place = C3DPoint(CenterDistance, Offset, 0);
    } else if (Dtype == 2) {
        turnAngle = PipeAngle;
    }

    auto pipe = std::make_shared<CRightCylinder>();
    pipe->segs = segs;
    pipe->JoinAngle = pipeSeam;
    pipe->BaseRad = PipeRad;
    pipe->CPHeight1 = PipeLength;
    pipe->ConstructModel();
    if (!pipe->LastModelError().empty() || !pipe->ModelSurface())
        throw TessaroError(ErrorKind::General, pipe->LastModelError());
    SurfPtr S = SharedCopy(*pipe->ModelSurface());
    if (turn) S->Rotate(2, kOrigin, turnAngle);
    S->Move(kOrigin, place);

    const C3DPoints& freeEnd = *S->List1;
    const C3DPoints& innerEnd = *S->List2;
    const std::int32_t generators = freeEnd.Count();
    if (innerEnd.Count() < generators) throw TessaroError(ErrorKind::InvalidIndex, "Subscript out of range");
    auto curve = NewPoints();
    curve->Reserve(generators);
    auto A = innerEnd.begin();
    auto B = freeEnd.begin();
    for (std::int32_t i = 1; i <= generators; ++i, ++A, ++B) {
        C3DPoint H = IntersectGenerator(*A, *B);
        H.Flag = static_cast<std::int16_t>(i & 1);
        curve->Add(H);
    }
    S->List2 = curve;

    SurfPtr C = SharedCopy(*cone->ModelSurface());
    C->List3 = ReverseList(curve);

    if (Invert) {
        C->Rotate(2, kOrigin, PI);
        S->Rotate(2, kOrigin, PI);
    }

    if (HalfPattern) {
        // With the vertical pipe (seam at pi) the hole's first half lies on the far side
        // of the cone: the half cone carries the hole's other end.
        const PointsPtr hole = C->List3;
        C = HalfSurface(C, false, false);
        S = HalfSurface(S, false, false);
        if (Dtype == 1 && hole && hole->Count() >= 2) {
            const std::int32_t n = hole->Count();
            C->List3 = Slice(*hole, n - C->List1->Count() + 1, n);
        }
    }

    auto list = std::make_shared<CRuleSurfs>();
    list->Add(C);
    list->Add(S);
    cone_ = cone;
    pipe_ = pipe;
    modelSurfaceList_ = list;
    keptCone_ = CopyOfSurface(*C);
    keptPipe_ = CopyOfSurface(*S);
    keptFor_ = inputs;
}

// ---- the developments -----------------------------------------------------------------------

void CPipeToCone::DevelopModel() {
    patternSurfaceList_ = std::make_shared<CRuleSurfs>();
    ConstructModel();
    auto list = std::make_shared<CRuleSurfs>();
    if (Miscellaneous == 2) list->Add(DevelopPipe());
    if (Miscellaneous == 1) list->Add(DevelopB());
    patternSurfaceList_ = list;
}

SurfPtr CPipeToCone::DevelopB() {
    if (!cone_ || !modelSurfaceList_ || modelSurfaceList_->Count() < 1)
        throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const double apexHeight = cone_->ApexHeight;
    const C3DPoint apex(0, 0, apexHeight);

    // The cone as it was built (the model itself is not changed).
    SurfPtr M = SharedCopy(modelSurfaceList_->Item(1));
    if (Invert) M->Rotate(2, kOrigin, PI);

    const double girth = BaseRad * TWO_PI;
    const double slant = Hypot(BaseRad, apexHeight);
    // The developed angle of a plan angle round the cone.
    auto developed = [&](double a) { return Div(a / TWO_PI * girth, slant); };

    // The seam generator (plan angle pi) turned to plan angle 0. Of the cut edge only the
    // first point's place is read (its radius; the flags stay with the turn): it turns
    // where the whole edge would.
    const double seamTurn = PlanAngle(kOrigin, M->List2->Item(1));
    M->RotateList(2, 3, kOrigin, seamTurn);
    M->RotateList(3, 3, kOrigin, seamTurn);
    C3DPoint cutFirst = M->List1->Item(1);
    if (TurnsAboutZ(*M->List1)) cutFirst = CRuleSurf::RotatePoint(3, cutFirst, kOrigin, seamTurn);

    const C3DPoints& m1 = *M->List1;
    const C3DPoints& m2 = *M->List2;
    const double d1 = Distance3D(apex, cutFirst);
    const double d2 = Distance3D(apex, m2.Item(1));

    SurfPtr P = NewSurf();
    P->List1 = NewPoints();
    P->List2 = NewPoints();
    P->List3 = NewPoints();
    P->List1->Reserve(PatternListRoom(m2.Count()));
    P->List2->Reserve(PatternListRoom(m2.Count()));

    double previous = 0;
    for (std::int32_t i = 1; i <= m2.Count(); ++i) {
        double a = i == 1 ? 0 : PlanAngle(kOrigin, m2.Item(i));
        if (a < previous) a += TWO_PI;
        previous = a;
        const double theta = developed(a);
        const double c = std::cos(theta), s = std::sin(theta);
        P->List1->Add(d1 * c, d1 * s, 0, m1.Item(i).Flag);
        P->List2->Add(d2 * c, d2 * s, 0, m2.Item(i).Flag);
    }

    if (M->List3 && M->List3->Count() > 0) {
        const C3DPoints& hole = *M->List3;
        std::vector<double> planAngles;
        planAngles.reserve(static_cast<size_t>(hole.Count()));
        for (const C3DPoint& q : hole) planAngles.push_back(PlanAngle(kOrigin, q));
        HoleAngles h = ContinuousAngles(planAngles);

        if (!HalfPattern) {
            // A closed outline whose angles come back a turn further goes round the axis.
            if (std::fabs(h.u.back() - h.u.front()) > PI || h.hi - h.lo >= TWO_PI)
                throw TessaroError(ErrorKind::General, "The hole goes round the cone's axis");
            h.CentreInFirstTurn();
            if (h.lo < 0 || h.hi > TWO_PI) {
                // The hole reaches the seam: the cone is cut open at another generator.
                h.Shift(-SeamClearOfHole(h, segs));
                if (h.lo < 0) h.Shift(TWO_PI);
                else if (h.hi > TWO_PI) h.Shift(-TWO_PI);
            }
        } else {
            h.CentreInFirstTurn();
        }

        // Developed in the outline's order and stored last first.
        const std::int32_t count = CheckInt16(hole.Count());
        C3DPoint* out = P->List3->AddPoints(count) + count;
        std::int32_t j = 0;
        for (const C3DPoint& q : hole) {
            const double d = Distance3D(apex, q);
            const double theta = developed(h.u[static_cast<size_t>(j++)]);
            *--out = C3DPoint(d * std::cos(theta), d * std::sin(theta), 0, q.Flag);
        }
    }

    P->RefPoint = std::make_shared<C3DPoint>(0, 0, 0);
    P->RefPointDisplay = true;
    AddLaps(P);
    return P;
}

SurfPtr CPipeToCone::DevelopPipe() const {
    if (!modelSurfaceList_ || modelSurfaceList_->Count() < 2)
        throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const double w = Div(PipeRad * TWO_PI, 2.0 * segs);
    const CRuleSurf& M = modelSurfaceList_->Item(2);

    SurfPtr P = NewSurf();
    P->List1 = NewPoints();
    P->List2 = NewPoints();
    P->List1->Reserve(PatternListRoom(M.List1->Count()));
    P->List2->Reserve(PatternListRoom(M.List1->Count()));
    double x = 0;
    for (std::int32_t i = 1; i <= M.List1->Count(); ++i) {
        const double d = Distance3D(M.List1->Item(i), M.List2->Item(i));
        const auto flag = static_cast<std::int16_t>(i % 2);
        P->List1->Add(x, d, 0, flag);
        P->List2->Add(x, 0, 0, flag);
        x += w;
    }
    AddLaps(P);
    return P;
}

} // namespace tessaro
