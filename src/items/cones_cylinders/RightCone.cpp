/*
 * Builds the right cone's model and develops it into a flat pattern. ConstructModel computes
 * everything into a local ConeBuild, cutting each generator with its plane through ConeCutter, and
 * writes ApexHeight, ApexPoint, BaseCircle and the model surface only at its end. A raise part-way
 * therefore leaves those members as they were. PatternOf reads the apex, apex height and
 * BaseCircle that build left and maps each generator's base azimuth to an angle in the developed
 * sector. DevelopModel runs the two in that order.
 */
#include "items/cones_cylinders/RightCone.h"

#include <cmath>

#include "items/common/ConeCut.h"
#include "items/common/ConePatterns.h"
#include "items/common/FoldLines.h"
#include "kernel/Checked.h"
#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/GeometryInline.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

// What one ConstructModel builds; committed to the object only when all of it is built.
struct ConeBuild {
    double apexHeight = 0;
    PointsPtr list1 = NewPoints();
    PointsPtr list2 = NewPoints();
    PointsPtr baseCircle = NewPoints();
};

}  // namespace

void CRightCone::ConstructModel() {
    CheckFoldLines(segs);
    // Two points per fold line, counted in 16 bits; step shares the full turn among them, so segs
    // 12 gives n 24 and a step of pi/12.
    const std::int16_t n = CheckInt16(2LL * segs);
    const double step = Div(TWO_PI, n);

    ConeBuild b;
    // tan(pi/2 - ConeAngle) is the cotangent of the half-angle: BaseRad 100 with ConeAngle pi/6
    // gives about 173.2.
    b.apexHeight = Finite(std::tan(HALF_PI - ConeAngle) * BaseRad, "apex height");
    const double H = b.apexHeight;
    const C3DPoint centre = BaseCentre;

    // The edge points where the generators meet the cutting planes.
    const ConeCutter cone(H, BaseRad, ConeAngle);
    using Azimuth = ConeCutter::Azimuth;
    using Plane = ConeCutter::Plane;
    auto basePoint = [&](const Azimuth& z, std::int16_t flag) {
        return C3DPoint(Finite(centre.x + z.c * BaseRad, "PolarPoint"), Finite(centre.y + z.s * BaseRad, "PolarPoint"),
                        centre.z, flag);
    };
    const Plane plane1 = ConeCutter::PlaneOf(CPAngle1, CPHeight1), plane2 = ConeCutter::PlaneOf(CPAngle2, CPHeight2);

    if (Dtype == 3 || Dtype == 4) {
        // The ridge: x = Offset at the ridge height; the generators at azimuths c and
        // 2*pi - c reach it. Plane A serves the side of azimuth 0 (x > Offset), plane B
        // the side of azimuth pi; both contain the ridge line.
        const double ridgeHeight = Dtype == 3 ? CPHeight1 : CPHeight2;
        const double tiltA = Dtype == 3 ? CPAngle1 : CPAngle2;
        // r is the cone's radius at the ridge height, and c is the azimuth where a generator at
        // that height reaches x = Offset. For example, H 200, BaseRad 100 and ridge height 120
        // give r 40, and Offset 20 then gives c = pi/3.
        const double r = Div((H - ridgeHeight) * BaseRad, H);
        const double c = ArcCos(Div(Offset, r));
        const double c2 = TWO_PI - c;
        // Each plane's height on the axis is chosen so that z = h - x*tan(phi) equals the ridge
        // height at x = Offset, so both planes contain the ridge line.
        const double hA = ridgeHeight + Offset * std::tan(tiltA);
        const double hB = ridgeHeight + Offset * std::tan(CPAngle3);

        double a = JoinAngle;
        // i counts only the regular generators, so their flags alternate 1, 0, 1 across the
        // ridges, which carry their own flags.
        std::int16_t i = 1;
        for (C3DPoints* l : {b.list1.get(), b.list2.get(), b.baseCircle.get()}) l->Reserve(n + 3LL);

        const Plane planeA = ConeCutter::PlaneOf(tiltA, hA), planeB = ConeCutter::PlaneOf(CPAngle3, hB);

        // One generator: plane choice by side (A or B), flags as given.
        auto add = [&](double az, bool sideA, std::int16_t f1, std::int16_t f2, std::int16_t fb) {
            const Azimuth z = cone.At(az);
            const Plane& q = sideA ? planeA : planeB;
            // Dtype 3 cuts List1 by side and puts List2 on the base circle. Dtype 4 cuts List1 by
            // plane 1 and List2 by side, and keeps each base point separately.
            if (Dtype == 3) {
                b.list1->Add(cone.Cut(z, q, f1));
                b.list2->Add(basePoint(z, f2));
            } else {
                b.list1->Add(cone.Cut(z, plane1, f1));
                b.list2->Add(cone.Cut(z, q, f2));
                b.baseCircle->Add(basePoint(z, fb));
            }
        };
        auto run = [&](double bound, bool sideA) {
            while (a < bound) {
                const auto f = static_cast<std::int16_t>(i % 2);
                add(a, sideA, f, f, f);
                a += step;
                i = NextInt16(i);
            }
        };
        // Ridge generators: 5 on the two-plane edge, 1 on its partner.
        const std::int16_t ridge1 = Dtype == 3 ? 5 : 1, ridge2 = Dtype == 3 ? 1 : 5;

        // Generators start at JoinAngle, so a JoinAngle past c leaves the first run empty. The
        // ridge generators sit exactly at c and 2*pi - c, between the regular steps.
        run(c, true);
        add(c, true, ridge1, ridge2, 0);
        run(c2, false);
        add(c2, false, ridge1, ridge2, 0);
        run(kRingEnd, true);

        // List2 already holds the base points here, so BaseCircle is a copy of it.
        if (Dtype == 3)
            for (const C3DPoint& p : *b.list2) b.baseCircle->Add(p);
    } else {
        // n + 1 points: the last lies at JoinAngle + 2*pi, on top of the first, and closes the
        // ring (segs 12 gives 25).
        CheckInt16Loop(static_cast<long long>(n) + 1);
        for (C3DPoints* l : {b.list1.get(), b.list2.get(), b.baseCircle.get()}) l->Reserve(n + 1LL);
        double a = JoinAngle;
        for (std::int32_t i = 1; i <= n + 1; ++i) {
            const auto f = static_cast<std::int16_t>(i % 2);
            const Azimuth z = cone.At(a);
            b.list1->Add(cone.Cut(z, plane1, f));
            b.list2->Add(cone.Cut(z, plane2, f));
            b.baseCircle->Add(basePoint(z, f));
            a += step;
        }
    }

    // Built before any member changes, so a raise here leaves the previous build in place.
    SurfPtr surface = NewModelSurface(b.list1, b.list2);

    ApexHeight = b.apexHeight;
    // Only z changes; the apex keeps its x, y and Flag.
    ApexPoint = C3DPoint(ApexPoint.x, ApexPoint.y, ApexHeight + BaseCentre.z, ApexPoint.Flag);
    BaseCircle = b.baseCircle;
    modelSurface_ = surface;
}

void CRightCone::DevelopModel() {
    // A raise in ConstructModel stops before the pattern is touched.
    ConstructModel();
    DevelopBuiltModel();
}

void CRightCone::DevelopBuiltModel() { patternSurface_ = PatternOf(*modelSurface_->List1, *modelSurface_->List2); }

SurfPtr CRightCone::PatternOf(const C3DPoints& list1, const C3DPoints& list2) const {
    namespace gi = geometry_inline;
    // The loop steps through List2 and BaseCircle alongside List1, so both need at least m points.
    const std::int16_t m = CheckInt16(list1.Count());
    CheckInt16Loop(m);
    // A list shorter than List1 raises as reading its missing point would.
    if (m > 0 && list2.Count() < m) list2.Item(m);
    if (m > 0 && BaseCircle->Count() < m) BaseCircle->Item(m);

    const double L = BaseRad * TWO_PI;
    // slant, the generator length, is the radius of the developed sector; L is the base girth.
    const double slant = Hypot(BaseRad, ApexHeight);

    auto p1 = NewPoints();
    auto p2 = NewPoints();
    p1->Reserve(PatternListRoom(m));
    p2->Reserve(PatternListRoom(m));

    if (m > 0) {
        auto b = list2.begin();
        auto onBase = BaseCircle->begin();
        double previous = 0;
        for (const C3DPoint& a : list1) {
            const C3DPoint& q = *b;
            const double d1 = gi::Distance3D(ApexPoint, a);
            const double d2 = gi::Distance3D(ApexPoint, q);
            const C3DPoint& c = *onBase;
            double g = gi::PlanAngle2D(BaseCentre.x, BaseCentre.y, c.x, c.y);
            // Unwraps the azimuth so it only grows along the ring: with JoinAngle 3*pi/2, a later
            // point read as 0.1 becomes 0.1 + 2*pi.
            if (g < previous) g += TWO_PI;
            previous = g;
            // The base arc g*BaseRad, laid on a circle of radius slant. With BaseRad 100 and
            // ApexHeight 173.2 (slant 200), a full turn spans pi.
            const double theta = Div(g / TWO_PI * L, slant);
            const double cs = std::cos(theta), sn = std::sin(theta);
            // Each point keeps its distance from the apex, so every generator becomes a ray from
            // the origin at angle theta.
            p1->Add(d1 * cs, d1 * sn, 0, a.Flag);
            p2->Add(d2 * cs, d2 * sn, 0, q.Flag);
            ++b;
            ++onBase;
        }
    }

    SurfPtr pattern = NewSurf();
    pattern->List1 = p1;
    pattern->List2 = p2;
    pattern->RefPoint = std::make_shared<C3DPoint>(0, 0, 0);
    pattern->RefPointDisplay = true;

    if (JoinType > 0) {
        const C3DPoint apex(0, 0, 0);
        for (const C3DPoint& p : *pattern->List1) {
            // Message 28 is shown once, for the first List1 point closer to the apex than
            // LapSize0; the laps are added either way.
            if (gi::Distance3D(apex, p) < LapSize0) {
                MsgBox(MessageText(28), MsgButtons::OK, MsgIcon::None, "");
                break;
            }
        }
        AddLaps(pattern);
        WarnOfSeamLapPastStart(*pattern, apex);
    }
    return pattern;
}

} // namespace tessaro
