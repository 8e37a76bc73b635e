#include "kernel/Triangulation.h"

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

namespace {

// The strip triangulation proper: lays the n rulings out from the base point into f1 and
// f2, reversed. at1(i) and at2(i) give the model's List1 and List2 point i (1-based).
template <typename At1, typename At2>
void LayOutRulings(std::int32_t n, const At1& at1, const At2& at2, C3DPoint* basePoint, C3DPoint* f1, C3DPoint* f2) {
    namespace gi = geometry_inline;  // the same procedures, inlined into the loop

    // The running foot point: the base point object itself for the first ruling.
    C3DPoint origin;
    C3DPoint* P = basePoint ? basePoint : &origin;
    C3DPoint next;  // holds A'flat once P has moved on
    double phi = 0;

    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t j = i == n ? 1 : i + 1;
        const C3DPoint& A = at1(i);
        const C3DPoint& B = at2(i);
        const C3DPoint& A1 = at1(j);
        const C3DPoint& B1 = at2(j);

        double g = gi::Distance3D(A, B);
        double a = gi::Distance3D(A, A1);
        double b = gi::Distance3D(B, B1);
        double d1 = gi::Distance3D(A, B1);
        double d2 = gi::Distance3D(B, A1);

        // The angles at A from the ruling A->B to A->A' and to A->B'. Sides close to
        // zero are zeroed in these variables and the later steps use the zeroed values.
        const double t1 = gi::AngleFromSides(d2, a, g);
        const double t2 = gi::AngleFromSides(b, g, d1);

        C3DPoint bFlat = gi::PolarPoint(*P, phi, g);
        const C3DPoint aNext = gi::PolarPoint(*P, phi - t1, a);
        const C3DPoint bNext = gi::PolarPoint(*P, phi - t2, d1);
        phi = gi::PlanAngle2D(aNext.x, aNext.y, bNext.x, bNext.y);

        P->Flag = A.Flag;
        bFlat.Flag = B.Flag;
        f1[n - i] = *P;
        f2[n - i] = bFlat;

        next = aNext;
        P = &next;
    }
}

}  // namespace

void CTriangulation::DevelopSurface() {
    const SurfPtr S = ModelSurface;
    if (!S || !S->List1 || !S->List2) throw TessaroError(ErrorKind::AbsentObject, "Object variable not set");
    const C3DPoints& L1 = *S->List1;
    const C3DPoints& L2 = *S->List2;
    const std::int32_t n = CheckInt16(L1.Count());

    // The flat lists are written in place, reversed: model index i goes to pattern
    // index n + 1 - i. The new surface replaces Pattern only once it is complete.
    auto pattern = NewSurf();
    pattern->List1 = NewPoints();
    pattern->List2 = NewPoints();
    C3DPoint* const f1 = pattern->List1->AddPoints(n);
    C3DPoint* const f2 = pattern->List2->AddPoints(n);

    const C3DPoint* const m1 = L1.Consecutive();
    const C3DPoint* const m2 = L2.Consecutive();
    if (m1 && m2 && L2.Count() >= n) {
        // Every index the loop reads is there: the points are read directly.
        LayOutRulings(
            n, [m1](std::int32_t i) -> const C3DPoint& { return m1[i - 1]; },
            [m2](std::int32_t i) -> const C3DPoint& { return m2[i - 1]; }, BasePoint.get(), f1, f2);
    } else {
        // A List2 shorter than List1 raises InvalidIndex at the first ruling that reads
        // past its end; the base point has taken its flag by then unless that is the first.
        LayOutRulings(
            n, [&L1](std::int32_t i) -> const C3DPoint& { return L1.Item(i); },
            [&L2](std::int32_t i) -> const C3DPoint& { return L2.Item(i); }, BasePoint.get(), f1, f2);
    }
    Pattern = pattern;
}

} // namespace tessaro
