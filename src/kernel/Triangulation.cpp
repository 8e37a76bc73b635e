#include "kernel/Triangulation.h"

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"

namespace tessaro {

void CTriangulation::DevelopSurface() {
    namespace gi = geometry_inline;  // the same procedures, inlined into the loop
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

    // The running foot point: the base point object itself for the first ruling.
    C3DPoint origin;
    C3DPoint* P = BasePoint ? BasePoint.get() : &origin;
    C3DPoint next;  // holds A'flat once P has moved on
    double phi = 0;

    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t j = i == n ? 1 : i + 1;
        const C3DPoint& A = L1.Item(i);
        const C3DPoint& B = L2.Item(i);
        const C3DPoint& A1 = L1.Item(j);
        const C3DPoint& B1 = L2.Item(j);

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
    Pattern = pattern;
}

} // namespace tessaro
