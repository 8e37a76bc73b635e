/*
 * Tests CRightCone by setting its public members on a 600 / 200 / 900 frustum, then calling
 * DevelopModel or ConstructModel and reading the model surface, the pattern surface and
 * BaseCircle. The developed sector is checked against closed-form radii and angles. Every
 * generator must keep its apex distance, with angle steps scaled by R / slant, and model points
 * must lie on the cone and on their cutting planes. Further tests cover the two extra ridge
 * generators, division counts and the half pattern, new surfaces from each development, laps with
 * their scripted warnings, and failures that raise a TessaroError of a given kind and leave the
 * earlier results in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "items/cones_cylinders/RightCone.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "kernel/Geometry.h"
#include "platform/MessageSeam.h"
#include "RoundItemChecks.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

// D 600, d 200, apex height 900: base radius 300, top plane at 600, half-angle atan(1/3).
CRightCone FrustumC1() {
    // No ApexHeight is set: the build derives it, here 300 / tan(atan(1/3)) = 900. At CPHeight1
    // 600 the radius is 300 * (900 - 600) / 900 = 100. segs 24 gives 2 * 24 + 1 = 49 generators
    // over the full ring.
    CRightCone c;
    c.BaseRad = 300;
    c.CPHeight1 = 600;
    c.ConeAngle = std::atan(1.0 / 3.0);
    c.segs = 24;
    c.JoinAngle = 0;
    return c;
}

// The developed apex sits at the origin, so a pattern point's azimuth is its angle in the sector.
double DevelopedAngle(const C3DPoint& p) { return Azimuth(p); }

}  // namespace

TEST(RightCone, FrustumDevelopsToTheTextbookSector) {
    CRightCone c = FrustumC1();
    c.DevelopModel();
    const SurfPtr model = c.ModelSurface();
    const SurfPtr pattern = c.PatternSurface();
    ASSERT_TRUE(model && pattern);

    EXPECT_TRUE(Close(c.ApexHeight, 900));
    ASSERT_EQ(pattern->List1->Count(), 49);
    ASSERT_EQ(pattern->List2->Count(), 49);
    ASSERT_EQ(c.BaseCircle->Count(), 49);
    const double slant = std::hypot(300.0, c.ApexHeight);
    for (std::int32_t i = 1; i <= 49; ++i) {
        const C3DPoint& p1 = pattern->List1->Item(i);
        const C3DPoint& p2 = pattern->List2->Item(i);
        // The slant lengths are sqrt(100² + 300²) = 316.23 to the top edge and sqrt(300² + 900²) =
        // 948.68 to the base edge.
        EXPECT_TRUE(Close(std::hypot(p1.x, p1.y), 316.22776601683796)) << i;
        EXPECT_TRUE(Close(std::hypot(p2.x, p2.y), 948.6832980505138)) << i;
        // generator i at (i-1) steps of the base circle, scaled by radius / slant
        const double expected = (i - 1) * (TWO_PI / 48) * 300 / slant;
        if (i > 1) {
            EXPECT_TRUE(Close(DevelopedAngle(p2), expected)) << i;
        }
        EXPECT_TRUE(Close(DevelopedAngle(p1), DevelopedAngle(p2), 1.0)) << i;
        // Flags alternate 1, 0, 1 from the first generator, so the last, odd generator 49 is
        // flagged 1.
        const std::int16_t flag = i % 2 == 1 ? 1 : 0;
        EXPECT_EQ(p1.Flag, flag) << i;
        EXPECT_EQ(p2.Flag, flag) << i;
        // the model: top circle radius 100 at z 600, base circle radius 300 at z 0
        const C3DPoint& m1 = model->List1->Item(i);
        const C3DPoint& m2 = model->List2->Item(i);
        EXPECT_TRUE(Close(m1.z, 600, 600));
        EXPECT_TRUE(Close(std::hypot(m1.x, m1.y), 100));
        EXPECT_TRUE(Close(m2.z, 0, 300));
        EXPECT_TRUE(Close(std::hypot(m2.x, m2.y), 300));
    }
    // The sector closes at 2π / √10 ≈ 1.98692.
    EXPECT_TRUE(Close(DevelopedAngle(pattern->List2->Item(49)), 1.98691765315922));
    ASSERT_TRUE(pattern->RefPoint);
    EXPECT_EQ(pattern->RefPoint->x, 0);
    EXPECT_EQ(pattern->RefPoint->y, 0);
    EXPECT_EQ(pattern->RefPoint->z, 0);
    EXPECT_TRUE(pattern->RefPointDisplay);
    // With the members FrustumC1 leaves unset, no lap list is built.
    EXPECT_FALSE(pattern->LapList1);
    ExpectRulingsKept(*model, *pattern, 1000);
    EXPECT_FALSE(c.PatternSurfaceList());
    EXPECT_FALSE(c.ModelSurfaceList());
}

TEST(RightCone, GeneratorsKeepTheirApexDistancesAndAngles) {
    struct Case {
        const char* name;
        std::function<void(CRightCone&)> set;
    };
    const std::vector<Case> cases = {
        {"tilted planes, seam off zero",
         [](CRightCone& c) {
             c.CPAngle1 = 0.3;
             c.CPHeight1 = 500;
             c.CPAngle2 = -0.1;
             c.CPHeight2 = 60;
             c.JoinAngle = 0.7;
         }},
        {"top ridge",
         [](CRightCone& c) {
             c.Dtype = 3;
             c.CPHeight1 = 500;
             c.CPAngle1 = 0.25;
             c.CPAngle3 = 0.4;
             c.Offset = 40;
         }},
        {"bottom ridge",
         [](CRightCone& c) {
             c.Dtype = 4;
             c.CPHeight1 = 700;
             c.CPHeight2 = 150;
             c.CPAngle2 = 0.3;
             c.CPAngle3 = 0.2;
             c.Offset = -60;
         }},
        {"half pattern", [](CRightCone& c) { c.HalfPattern = true; }},
        {"steep cone, many divisions",
         [](CRightCone& c) {
             // ApexHeight becomes 300 / tan(0.05) ≈ 5995, and segs 500 gives 1001 generators.
             c.ConeAngle = 0.05;
             c.CPHeight1 = 3000;
             c.segs = 500;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CRightCone c = FrustumC1();
        k.set(c);
        c.DevelopModel();
        const CRuleSurf& model = *c.ModelSurface();
        const CRuleSurf& pattern = *c.PatternSurface();
        ExpectRulingsKept(model, pattern, 1000);
        const C3DPoint apex(0, 0, c.ApexHeight);
        // R / slant, the factor by which an azimuth step shrinks on the developed sector.
        const double ratio = c.BaseRad / std::hypot(c.BaseRad, c.ApexHeight);
        double developedBefore = 0, azimuthBefore = 0;
        for (std::int32_t i = 1; i <= model.List1->Count(); ++i) {
            const C3DPoint &m1 = model.List1->Item(i), &m2 = model.List2->Item(i);
            const C3DPoint &p1 = pattern.List1->Item(i), &p2 = pattern.List2->Item(i);
            // The pattern origin is the developed apex, so distances from it must equal the
            // model's distances from the apex.
            EXPECT_TRUE(Close(std::hypot(p1.x, p1.y), Dist(m1, apex), 1000)) << i;
            EXPECT_TRUE(Close(std::hypot(p2.x, p2.y), Dist(m2, apex), 1000)) << i;
            // both edge points on the generator of the base-circle point
            const double az = Azimuth(c.BaseCircle->Item(i));
            EXPECT_TRUE(Close(std::remainder(Azimuth(m2) - az, TWO_PI), 0, 1.0)) << i;
            // consecutive generators open by their azimuth difference times R / slant
            const double developed = DevelopedAngle(p2);
            // The first developed angle is the seam azimuth times the ratio: JoinAngle 0.7 gives
            // 0.7 / √10 ≈ 0.221.
            if (i == 1) {
                EXPECT_TRUE(Close(developed, std::fmod(az, 2 * std::acos(-1.0)) * ratio, 1.0));
            } else {
                // Differences are wrapped into [0, 2π) because azimuths restart past 2π. For
                // example 6.2 followed by 0.08 gives dAz ≈ 0.163 instead of -6.12.
                double dAz = az - azimuthBefore, dDev = developed - developedBefore;
                if (dAz < 0) dAz += 2 * std::acos(-1.0);
                if (dDev < 0) dDev += 2 * std::acos(-1.0);
                EXPECT_TRUE(Close(dDev, dAz * ratio, 1.0)) << i;
            }
            developedBefore = developed;
            azimuthBefore = az;
        }
    }
}

TEST(RightCone, ModelPointsLieOnTheConeAndTheirPlanes) {
    CRightCone c = FrustumC1();
    c.CPAngle1 = 0.3;
    c.CPHeight1 = 500;
    c.CPAngle2 = -0.1;
    c.CPHeight2 = 60;
    c.JoinAngle = 0.7;
    c.ConstructModel();
    const CRuleSurf& m = *c.ModelSurface();
    const double H = c.ApexHeight, R = c.BaseRad;
    for (std::int32_t i = 1; i <= m.List1->Count(); ++i) {
        const C3DPoint &a = m.List1->Item(i), &b = m.List2->Item(i);
        // Each cutting plane follows z = h - x * tan(angle), so CPAngle2 -0.1 makes the base plane
        // rise with x.
        EXPECT_TRUE(Close(a.z, 500 - a.x * std::tan(0.3), 1000)) << i;
        EXPECT_TRUE(Close(b.z, 60 + b.x * std::tan(0.1), 1000)) << i;
        // On the cone, the radius at height z is (H - z) * R / H.
        EXPECT_TRUE(Close(std::hypot(a.x, a.y), (H - a.z) * R / H, 1000)) << i;
        EXPECT_TRUE(Close(std::hypot(b.x, b.y), (H - b.z) * R / H, 1000)) << i;
        // Generator i stands at JoinAngle + (i - 1) * 2π / 48.
        const double az = 0.7 + (i - 1) * TWO_PI / 48;
        EXPECT_TRUE(Close(std::remainder(Azimuth(a) - az, TWO_PI), 0, 1.0)) << i;
    }
}

TEST(RightCone, RidgeVariantsInsertTheRidgeGenerators) {
    // Bottom ridge at height 150, where the cone's radius is 250; offset 0.6 of it.
    CRightCone c = FrustumC1();
    c.Dtype = 4;
    c.CPHeight1 = 700;
    c.CPHeight2 = 150;
    c.CPAngle2 = 0.3;
    c.CPAngle3 = 0.2;
    c.Offset = 150;
    c.ConstructModel();
    const CRuleSurf& m = *c.ModelSurface();
    // The 49 regular generators plus two ridge generators. The ridge azimuth acos(0.6) ≈ 0.927
    // falls after regular generator 8 (0.916), giving index 9. 2π - 0.927 ≈ 5.356 falls after
    // regular generator 41 (5.236), which the first insertion moves to 42, giving index 43.
    ASSERT_EQ(m.List1->Count(), 51);
    ASSERT_EQ(m.List2->Count(), 51);
    ASSERT_EQ(c.BaseCircle->Count(), 51);
    const double ridge = std::acos(0.6);
    EXPECT_TRUE(Close(Azimuth(m.List2->Item(9)), ridge, 1.0));
    EXPECT_TRUE(Close(Azimuth(m.List2->Item(43)), TWO_PI - ridge, 1.0));
    for (int k : {9, 43}) {
        EXPECT_EQ(m.List1->Item(k).Flag, 1);
        EXPECT_EQ(m.List2->Item(k).Flag, 5);
        EXPECT_EQ(c.BaseCircle->Item(k).Flag, 0);
        // Both ridge points lie on the ridge line x = Offset = 150 at height CPHeight2 = 150.
        EXPECT_TRUE(Close(m.List2->Item(k).x, 150, 1000));
        EXPECT_TRUE(Close(m.List2->Item(k).z, 150, 1000));
    }
    // regular points keep their own alternating flags around the ridge points
    EXPECT_EQ(m.List2->Item(8).Flag, 0);
    EXPECT_EQ(m.List2->Item(10).Flag, 1);
    EXPECT_EQ(m.List2->Item(51).Flag, 1);
    // plane A (tilt 0.3) beyond the ridge, plane B (tilt 0.2) on the axis side; both
    // contain the ridge line
    for (std::int32_t i = 1; i <= 51; ++i) {
        const C3DPoint& p = m.List2->Item(i);
        // Beyond x = 150 the CPAngle2 plane applies, otherwise the CPAngle3 plane; both pass
        // through (150, 150).
        const double tilt = p.x > 150 + 1e-6 ? 0.3 : 0.2;
        EXPECT_TRUE(Close(p.z, 150 - (p.x - 150) * std::tan(tilt), 1000)) << i;
        EXPECT_TRUE(Close(m.List1->Item(i).z, 700, 1000)) << i;
    }

    // Top ridge on the axis: ridge generators at pi/2 and 3pi/2 (where regular generators
    // fall too, so both stand there), bottom on the base.
    CRightCone t = FrustumC1();
    t.Dtype = 3;
    t.CPHeight1 = 500;
    t.CPAngle1 = 0.25;
    t.CPAngle3 = 0.4;
    // With Offset 0 the ridge lies at azimuths π/2 and 3π/2. Regular generators 13 and 37 also
    // fall there, after 12 and 36 steps of π/24.
    t.Offset = 0;
    t.JoinAngle = 0;
    t.ConstructModel();
    const CRuleSurf& n = *t.ModelSurface();
    ASSERT_EQ(n.List1->Count(), 51);
    std::vector<double> ridgeAzimuths;
    for (std::int32_t k = 1; k <= 51; ++k) {
        // The ridge points of a top ridge are found by flag 5 on List1; the matching base points
        // are flagged 1.
        if (n.List1->Item(k).Flag != 5) continue;
        ridgeAzimuths.push_back(Azimuth(n.List1->Item(k)));
        EXPECT_EQ(n.List2->Item(k).Flag, 1);
        EXPECT_TRUE(Close(n.List1->Item(k).z, 500, 1000));
    }
    ASSERT_EQ(ridgeAzimuths.size(), 2u);
    EXPECT_TRUE(Close(ridgeAzimuths[0], HALF_PI, 1.0));
    EXPECT_TRUE(Close(ridgeAzimuths[1], THREE_HALF_PI, 1.0));
    EXPECT_TRUE(Close(Azimuth(n.List1->Item(13)), HALF_PI, 1.0));
    EXPECT_TRUE(Close(Azimuth(n.List1->Item(14)), HALF_PI, 1.0));
    for (std::int32_t i = 1; i <= 51; ++i) {
        const C3DPoint& p = n.List1->Item(i);
        const double tilt = p.x > 1e-6 ? 0.25 : 0.4;
        EXPECT_TRUE(Close(p.z, 500 - p.x * std::tan(tilt), 1000)) << i;
        EXPECT_EQ(n.List2->Item(i).z, 0) << i;
        EXPECT_TRUE(Close(std::hypot(n.List2->Item(i).x, n.List2->Item(i).y), 300)) << i;
        // The base edge lies on the base itself, so BaseCircle and List2 carry the same flags.
        EXPECT_EQ(t.BaseCircle->Item(i).Flag, n.List2->Item(i).Flag) << i;
    }
}

TEST(RightCone, DivisionsHalfPatternAndWholeSector) {
    // one division: three generators at the seam, half way round and back at the seam
    CRightCone one = FrustumC1();
    one.segs = 1;
    one.JoinAngle = 0.4;
    one.ConstructModel();
    const CRuleSurf& m = *one.ModelSurface();
    // A single division gives 2 * 1 + 1 = 3 generators.
    ASSERT_EQ(m.List1->Count(), 3);
    const double az[] = {0.4, 0.4 + PI, 0.4 + TWO_PI};
    const std::int16_t flags[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Close(std::remainder(Azimuth(m.List2->Item(i + 1)) - az[i], TWO_PI), 0, 1.0));
        EXPECT_EQ(m.List1->Item(i + 1).Flag, flags[i]);
    }

    // half pattern: 25 generators over half the base circle, the full ring kept aside
    CRightCone half = FrustumC1();
    half.HalfPattern = true;
    half.DevelopModel();
    // Half the ring gives 24 + 1 generators, while BaseCircle keeps all 49 and the sector ends at
    // 1.98692 / 2.
    EXPECT_EQ(half.ModelSurface()->List1->Count(), 25);
    EXPECT_EQ(half.PatternSurface()->List2->Count(), 25);
    EXPECT_EQ(half.BaseCircle->Count(), 49);
    EXPECT_TRUE(Close(Azimuth(half.PatternSurface()->List2->Item(25)), 1.98691765315922 / 2));

    // half-angle 30 degrees: R / slant = 1/2, the whole ring develops into half a disc
    CRightCone wide = FrustumC1();
    // sin(π/6) = 1/2, so the ring develops to 2π / 2 = π.
    wide.ConeAngle = PI / 6;
    wide.CPHeight1 = 100;
    wide.DevelopModel();
    EXPECT_TRUE(Close(Azimuth(wide.PatternSurface()->List2->Item(49)), PI, 1.0));

    // a top plane through the apex puts the whole top edge at the developed apex
    CRightCone full = FrustumC1();
    // ConstructModel runs first so that ApexHeight (900) is known before CPHeight1 is set to it.
    full.ConstructModel();
    full.CPHeight1 = full.ApexHeight;
    full.DevelopModel();
    for (const C3DPoint& p : *full.PatternSurface()->List1) EXPECT_LT(std::hypot(p.x, p.y), 1e-9);
}

TEST(RightCone, EveryDevelopmentHandsOutNewSurfaces) {
    CRightCone c = FrustumC1();
    c.ApexHeight = 5;  // overwritten by the build
    c.DevelopModel();
    // 300 * tan(π/2 - atan(1/3)) = 300 * 3 = 900.
    EXPECT_TRUE(Close(c.ApexHeight, 300 * std::tan(HALF_PI - std::atan(1.0 / 3.0))));
    const SurfPtr first = c.PatternSurface();
    const C3DPoint before = first->List2->Item(2);
    first->Rotate(3, C3DPoint(0, 0, 0), 1.0);  // the display turns what it reads
    c.DevelopModel();
    const SurfPtr second = c.PatternSurface();
    EXPECT_NE(first, second);
    EXPECT_NE(first->List2, second->List2);
    // Point 2 matches its coordinates from before the turn, so the new development does not start
    // from the turned surface.
    EXPECT_EQ(second->List2->Item(2).x, before.x);
    EXPECT_EQ(second->List2->Item(2).y, before.y);
}

TEST(RightCone, LapsAndTheirWarnings) {
    struct Case {
        const char* name;
        std::function<void(CRightCone&)> set;
        std::int32_t points;  // in pattern List1
        bool laps;
        std::vector<std::string> prompts;
    };
    const std::vector<Case> cases = {
        {"no join type: no laps whatever the sizes",
         [](CRightCone& c) {
             // JoinType 0 keeps the 49 plain points even with every lap size set.
             c.JoinType = 0;
             c.LapSize0 = c.LapSize1 = c.LapSize2 = 10;
         },
         49, false, {}},
        {"seam tab", [](CRightCone& c) {
             c.JoinType = 1;
             c.LapSize1 = 20;
         },
         50, true, {}},
        {"top edge at the apex with a top lap",
         [](CRightCone& c) {
             // 900 is the apex height, so the whole top edge lies at the developed apex and the
             // top lap triggers its warning.
             c.CPHeight1 = 900;
             c.JoinType = 1;
             c.LapSize0 = 5;
         },
         49, true, {"Top lap is too large"}},
        {"nearly flat cone with a wide seam tab",
         [](CRightCone& c) {
             // ApexHeight becomes 300 / tan(80°) ≈ 52.9, with the top plane at 20.
             c.ConeAngle = DegToRad(80);
             c.CPHeight1 = 20;
             c.JoinType = 1;
             c.LapSize1 = 100;
         },
         50, true, {"Lap join along seam may be too large"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScopedScriptedMessages boxes;
        CRightCone c = FrustumC1();
        k.set(c);
        c.DevelopModel();
        const CRuleSurf& p = *c.PatternSurface();
        EXPECT_EQ(p.List1->Count(), k.points);
        EXPECT_EQ(static_cast<bool>(p.LapList1), k.laps);
        EXPECT_EQ(boxes->Prompts(), k.prompts);
        // Every warning box is shown with only an OK button, no icon and the application title.
        for (const MessageBoxRequest& r : boxes->shown) {
            EXPECT_EQ(r.buttons, MsgButtons::OK);
            EXPECT_EQ(r.icon, MsgIcon::None);
            EXPECT_EQ(r.title, kApplicationTitle);
        }
        if (k.points == 50) {
            // The seam tab adds point 50, flagged 8, and the last ring point becomes flag 5. The
            // distance between the two points is LapSize1.
            EXPECT_EQ(p.List1->Item(50).Flag, 8);
            EXPECT_EQ(p.List1->Item(49).Flag, 5);
            EXPECT_TRUE(Close(Dist(p.List1->Item(49), p.List1->Item(50)), c.LapSize1));
        }
    }
}

TEST(RightCone, FailuresRaiseAndKeepThePreviousResults) {
    struct Case {
        const char* name;
        std::function<void(CRightCone&)> breakIt;
        ErrorKind kind;
    };
    const std::vector<Case> cases = {
        {"no fold lines", [](CRightCone& c) { c.segs = 0; }, ErrorKind::InvalidArgument},
        {"more points than a 16-bit count", [](CRightCone& c) { c.segs = 16383; }, ErrorKind::Overflow},
        {"zero apex height", [](CRightCone& c) { c.ConeAngle = HALF_PI; }, ErrorKind::DivisionByZero},
        {"ridge beyond the cone",
         [](CRightCone& c) {
             c.Dtype = 3;
             c.Offset = 150;  // the radius at the ridge height 600 is 100
         },
         ErrorKind::InvalidArgument},
        {"ridge at the apex height",
         [](CRightCone& c) {
             c.Dtype = 4;
             c.CPHeight2 = c.ApexHeight;
             c.Offset = 10;
         },
         ErrorKind::DivisionByZero},
        {"ridge variant with fewer than no fold lines", [](CRightCone& c) {
             c.Dtype = 4;
             c.CPHeight2 = 100;
             c.segs = -3;
         },
         ErrorKind::InvalidArgument},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CRightCone c = FrustumC1();
        // A successful development first, so that there are results whose survival can be checked
        // after each failure.
        c.DevelopModel();
        const SurfPtr model = c.ModelSurface(), pattern = c.PatternSurface();
        const PointsPtr ring = c.BaseCircle;
        const double apex = c.ApexHeight;
        k.breakIt(c);
        // Both entry points must raise. The surfaces and ring are compared by pointer, so a failed
        // call must not hand out new objects, even partial ones.
        for (int op = 0; op < 2; ++op) {
            try {
                op == 0 ? c.ConstructModel() : c.DevelopModel();
                ADD_FAILURE() << "no failure raised";
            } catch (const TessaroError& e) {
                EXPECT_EQ(e.kind(), k.kind) << e.what();
            }
            EXPECT_EQ(c.ModelSurface(), model);
            EXPECT_EQ(c.PatternSurface(), pattern);
            EXPECT_EQ(c.BaseCircle, ring);
            EXPECT_EQ(c.ApexHeight, apex);
        }
    }
    // a new object has nothing to fall back on
    CRightCone fresh;
    EXPECT_THROW(fresh.DevelopModel(), TessaroError);
    EXPECT_FALSE(fresh.PatternSurface());
}
