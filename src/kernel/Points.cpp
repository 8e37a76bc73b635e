#include "kernel/Points.h"

#include <cmath>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"

namespace tessaro {

namespace {
// Runs one step of Move or Rotate: a step that fails leaves its part as it was.
template <typename F>
void step(F&& f) {
    try {
        f();
    } catch (const TessaroError&) {
    }
}

}  // namespace

C3DPoint FinitePoint(const C3DPoint& p) {
    Finite(p.x, "point");
    Finite(p.y, "point");
    Finite(p.z, "point");
    return p;
}

C3DPoint CRuleSurf::MovePoint(const C3DPoint& P, const C3DPoint& A, const C3DPoint& B) {
    return FinitePoint(C3DPoint((B.x - A.x) + P.x, (B.y - A.y) + P.y, (B.z - A.z) + P.z, P.Flag));
}

PointsPtr CRuleSurf::MoveList(const PointsPtr& L, const C3DPoint& A, const C3DPoint& B) {
    if (!L) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    auto out = NewPoints();
    out->Reserve(L->Count());
    for (const C3DPoint& p : *L) out->Add(MovePoint(p, A, B));
    return out;
}

void CRuleSurf::Move(const C3DPoint& A, const C3DPoint& B) {
    for (PointsPtr* l : {&List1, &List2, &List3, &LapList1, &LapList2})
        if (*l) step([&] { *l = MoveList(*l, A, B); });
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(MovePoint(*RefPoint, A, B)); });
}

C3DPoint CRuleSurf::RotatePoint(int axis, const C3DPoint& P, const C3DPoint& C, double angle) {
    C3DPoint R = P;
    double pu, pv, cu, cv;
    switch (axis) {
        case 1: pu = P.y; pv = P.z; cu = C.y; cv = C.z; break;
        case 2: pu = P.x; pv = P.z; cu = C.x; cv = C.z; break;
        case 3: pu = P.x; pv = P.y; cu = C.x; cv = C.y; break;
        default: return R;  // no other axis is defined: the point stays
    }
    const PlanePoint c{cu, cv}, p{pu, pv};
    double r = Distance2D(c, p);
    double a = PlanAngle2D(c, p);
    PlanePoint t = PolarPoint2D(c, a + angle, r);
    switch (axis) {
        case 1: R.y = t.u; R.z = t.v; break;
        case 2: R.x = t.u; R.z = t.v; break;
        default: R.x = t.u; R.y = t.v; break;
    }
    return FinitePoint(R);
}

PointsPtr* CRuleSurf::ListByNumber(int listNumber) {
    switch (listNumber) {
        case 1: return &List1;
        case 2: return &List2;
        case 3: return &List3;
        case 4: return &LapList1;
        case 5: return &LapList2;
        default: return nullptr;
    }
}

void CRuleSurf::RotateList(int listNumber, int axis, const C3DPoint& C, double angle) {
    PointsPtr* l = ListByNumber(listNumber);
    if (!l || !*l) return;
    step([&] {
        auto out = NewPoints();
        out->Reserve((*l)->Count());
        for (const C3DPoint& p : **l) out->Add(RotatePoint(axis, p, C, angle));
        *l = out;
    });
}

void CRuleSurf::Rotate(int axis, const C3DPoint& C, double angle) {
    for (int n = 1; n <= 5; ++n) RotateList(n, axis, C, angle);
    if (RefPoint) step([&] { RefPoint = std::make_shared<C3DPoint>(RotatePoint(axis, *RefPoint, C, angle)); });
}

CRuleSurf& CRuleSurfs::Add(const CRuleSurf& s) {
    auto n = NewSurf();
    n->List1 = s.List1;
    n->List2 = s.List2;
    n->List3 = s.List3;
    n->LapList1 = s.LapList1;
    n->LapList2 = s.LapList2;
    n->RefPoint = s.RefPoint;
    n->RefPointDisplay = s.RefPointDisplay;
    return append(n);
}

CRuleSurf& CRuleSurfs::Add(const std::shared_ptr<CRuleSurf>& s) {
    if (!s) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    return Add(*s);
}

} // namespace tessaro
