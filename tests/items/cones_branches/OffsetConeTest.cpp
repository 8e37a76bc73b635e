// The offset cone by its properties: generators through the apex, the sections as stated,
// a development about the apex that keeps every generator's length and lays neighbouring
// edge points exactly one arc step apart, the top edge as the scaled base edge; the
// degenerate apex that makes the development fail, and the two lap warnings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "items/cones_branches/OffsetCone.h"
#include "items/cones_cylinders/RoundItemChecks.h"
#include "kernel/Constants.h"
#include "kernel/Error.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

const std::string kTopLap = "Top lap is too large";
const std::string kSeamLap = "Lap join along seam may be too large";

COffsetCone Cone(const C3DPoint& apex, double baseRad, double cpHeight, std::int32_t segs, double joinAngle = 0) {
    COffsetCone c;
    c.ApexPt = std::make_shared<const C3DPoint>(apex);
    c.BaseRad = baseRad;
    c.CPHeight = cpHeight;
    c.segs = segs;
    c.JoinAngle = joinAngle;
    return c;
}

double Norm(const C3DPoint& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

// |(p - a) x (q - a)| within 1e-9 of |p - a| |q - a|: a, p and q on one line.
::testing::AssertionResult Collinear(const C3DPoint& a, const C3DPoint& p, const C3DPoint& q) {
    const double ux = p.x - a.x, uy = p.y - a.y, uz = p.z - a.z;
    const double vx = q.x - a.x, vy = q.y - a.y, vz = q.z - a.z;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double scale = Dist(a, p) * Dist(a, q);
    if (cross <= 1e-9 * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off the line by " << cross / scale;
}

struct Case {
    const char* name;
    C3DPoint apex;
    double baseRad;
    double cpHeight;
    std::int32_t segs;
};

// A right cone, oblique cones leaning either way (one with the apex below the base), and
// the apex straight above the base circle's +x point with that generator vertical.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"right cone", C3DPoint(0, 0, 300), 100, 120, 24},
        {"oblique cone", C3DPoint(120, -40, 250), 80, 90, 18},
        {"apex below the base", C3DPoint(-30, 25, -200), 60, -70, 12},
        {"apex over the base edge", C3DPoint(50, 0, 80), 50, 40, 24},
    };
    return cases;
}

TEST(OffsetCone, ModelSectionsAndGeneratorsThroughTheApex) {
    for (const Case& k : Cases()) {
        for (double join : {0.0, 0.7, 2.5, -1.2}) {
            for (bool half : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + " join " + std::to_string(join) + (half ? " half" : " full"));
                COffsetCone c = Cone(k.apex, k.baseRad, k.cpHeight, k.segs, join);
                c.HalfPattern = half;
                c.ConstructModel();
                const SurfPtr m = c.ModelSurface();
                ASSERT_TRUE(m && m->List1 && m->List2);
                EXPECT_FALSE(m->List3);
                EXPECT_FALSE(m->RefPoint);
                const std::int32_t n = half ? k.segs + 1 : 2 * k.segs + 1;
                ASSERT_EQ(m->List1->Count(), n);
                ASSERT_EQ(m->List2->Count(), n);

                const double t = k.cpHeight / k.apex.z;
                const C3DPoint centre(k.apex.x * t, k.apex.y * t, k.apex.z * t);
                const double rho = (1 - t) * k.baseRad;
                for (std::int32_t i = 1; i <= n; ++i) {
                    const C3DPoint& top = m->List1->Item(i);
                    const C3DPoint& base = m->List2->Item(i);
                    const double angle = join + (i - 1) * TWO_PI / (2 * k.segs);
                    EXPECT_TRUE(Close(top.x, centre.x + rho * std::cos(angle), k.baseRad)) << i;
                    EXPECT_TRUE(Close(top.y, centre.y + rho * std::sin(angle), k.baseRad)) << i;
                    EXPECT_EQ(top.z, centre.z) << i;
                    EXPECT_TRUE(Close(base.x, k.baseRad * std::cos(angle), k.baseRad)) << i;
                    EXPECT_TRUE(Close(base.y, k.baseRad * std::sin(angle), k.baseRad)) << i;
                    EXPECT_EQ(base.z, 0) << i;
                    EXPECT_TRUE(Collinear(k.apex, top, base)) << i;
                    EXPECT_EQ(top.Flag, i % 2) << i;
                    EXPECT_EQ(base.Flag, i % 2) << i;
                }
                if (!half) {
                    EXPECT_TRUE(Close(Dist(m->List2->Item(1), m->List2->Item(n)), 0, k.baseRad));
                }
            }
        }
    }
}

// The development: every point as far from the developed apex as its model point is from
// the apex, neighbours exactly one arc step apart (each edge as long as its circle, half
// of it for a half pattern, whatever the seam), and the top edge the base edge scaled
// about the apex by 1 - CPHeight / apex z.
TEST(OffsetCone, DevelopmentKeepsApexDistancesAndArcSteps) {
    for (const Case& k : Cases()) {
        for (bool half : {false, true}) {
            std::vector<double> lengths;
            for (double join : {0.0, 0.7, 2.5, -1.2}) {
                SCOPED_TRACE(std::string(k.name) + " join " + std::to_string(join) + (half ? " half" : " full"));
                COffsetCone c = Cone(k.apex, k.baseRad, k.cpHeight, k.segs, join);
                c.HalfPattern = half;
                ScopedScriptedMessages script;
                c.DevelopModel();
                EXPECT_TRUE(script->shown.empty());
                const SurfPtr m = c.ModelSurface();
                const SurfPtr p = c.PatternSurface();
                ASSERT_TRUE(m && p);
                ExpectRulingsKept(*m, *p, k.baseRad);
                ASSERT_TRUE(p->RefPoint);
                EXPECT_EQ(Norm(*p->RefPoint), 0);
                EXPECT_TRUE(p->RefPointDisplay);
                EXPECT_FALSE(p->LapList1);

                const double scale = 1 - k.cpHeight / k.apex.z;
                const double rho[] = {scale * k.baseRad, k.baseRad};
                const C3DPoints* lists[] = {m->List1.get(), m->List2.get()};
                const C3DPoints* flats[] = {p->List1.get(), p->List2.get()};
                for (int e = 0; e < 2; ++e) {
                    const C3DPoints& model = *lists[e];
                    const C3DPoints& flat = *flats[e];
                    const double c = PI * 2 * rho[e] / (2 * k.segs);
                    EXPECT_TRUE(Close(flat.Item(1).y, 0, k.baseRad));
                    for (std::int32_t i = 1; i <= flat.Count(); ++i) {
                        EXPECT_TRUE(Close(Norm(flat.Item(i)), Dist(model.Item(i), k.apex), k.baseRad)) << e << " " << i;
                        if (i > 1) {
                            EXPECT_TRUE(Close(Dist(flat.Item(i - 1), flat.Item(i)), c, k.baseRad)) << e << " " << i;
                        }
                    }
                    const double circumference = 2 * PI * rho[e] * (half ? 0.5 : 1);
                    EXPECT_TRUE(Close(PolylineLength(flat), circumference, k.baseRad)) << e;
                    lengths.push_back(PolylineLength(flat));
                }
                for (std::int32_t i = 1; i <= p->List1->Count(); ++i) {
                    EXPECT_TRUE(Close(p->List1->Item(i).x, scale * p->List2->Item(i).x, k.baseRad)) << i;
                    EXPECT_TRUE(Close(p->List1->Item(i).y, scale * p->List2->Item(i).y, k.baseRad)) << i;
                }
            }
            for (size_t i = 2; i < lengths.size(); ++i) EXPECT_TRUE(Close(lengths[i], lengths[i % 2], k.baseRad));
        }
    }
}

// The arc step makes the sector of a right cone a little wider than 2*pi*R/L: each of the
// 2*segs steps turns by the angle of a chord c in a circle of radius L.
TEST(OffsetCone, RightConeSectorTurnsByTheChordAngleOfTheArcStep) {
    COffsetCone c = Cone(C3DPoint(0, 0, 300), 100, 150, 12);
    c.DevelopModel();
    const C3DPoints& base = *c.PatternSurface()->List2;
    const double L = std::hypot(100.0, 300.0);
    const double step = 2 * std::asin(PI * 200 / 24 / (2 * L));
    for (std::int32_t i = 1; i <= base.Count(); ++i) {
        EXPECT_TRUE(Close(Norm(base.Item(i)), L)) << i;
        const double expected = (i - 1) * step;
        EXPECT_TRUE(Close(std::atan2(base.Item(i).y, base.Item(i).x), expected > PI ? expected - TWO_PI : expected, 1))
            << i;
    }
    EXPECT_GT(24 * step, TWO_PI * 100 / L);
}

// A seam moved round an oblique cone changes the outline of the pattern, not its edges'
// lengths (above); a cut at the base makes both developed edges the same.
TEST(OffsetCone, SeamChangesTheOutlineAndACutAtTheBaseDoublesTheBaseEdge) {
    COffsetCone a = Cone(C3DPoint(120, -40, 250), 80, 90, 18, 0);
    COffsetCone b = Cone(C3DPoint(120, -40, 250), 80, 90, 18, 1.0);
    a.DevelopModel();
    b.DevelopModel();
    EXPECT_GT(std::fabs(Norm(a.PatternSurface()->List2->Item(1)) - Norm(b.PatternSurface()->List2->Item(1))), 1);

    COffsetCone flat = Cone(C3DPoint(120, -40, 250), 80, 0, 18, 0.3);
    flat.DevelopModel();
    const SurfPtr p = flat.PatternSurface();
    for (std::int32_t i = 1; i <= p->List1->Count(); ++i) {
        EXPECT_EQ(p->List1->Item(i).x, p->List2->Item(i).x) << i;
        EXPECT_EQ(p->List1->Item(i).y, p->List2->Item(i).y) << i;
    }
}

// An edge through the apex (the cut at the apex's height) develops to the origin.
TEST(OffsetCone, AnEdgeAtTheApexDevelopsToTheOrigin) {
    COffsetCone c = Cone(C3DPoint(40, 10, 120), 50, 120, 8);
    c.DevelopModel();
    for (const C3DPoint& p : *c.PatternSurface()->List1) EXPECT_EQ(Norm(p), 0);
    EXPECT_EQ(c.PatternSurface()->List1->Item(1).Flag, 1);
    EXPECT_EQ(c.PatternSurface()->List1->Item(2).Flag, 0);
}

// Apex just above the base circle: the model builds, the development fails whatever the
// seam, shows nothing and keeps the pattern developed before.
TEST(OffsetCone, ApexNearTheBaseCircleFailsTheDevelopmentQuietly) {
    for (double join : {0.0, 0.4, 3.0}) {
        SCOPED_TRACE(join);
        COffsetCone c = Cone(C3DPoint(50, 0, 80), 50, 40, 12, join);
        c.JoinType = 1;
        c.LapSize0 = 1e6;  // would warn (message 28) had the development finished
        ScopedScriptedMessages script;
        c.DevelopModel();
        const SurfPtr before = c.PatternSurface();
        ASSERT_TRUE(before);
        script->Clear();

        c.ApexPt = std::make_shared<const C3DPoint>(50, 0, 0.02);
        c.CPHeight = 0.01;
        c.ConstructModel();
        EXPECT_EQ(c.ModelSurface()->List1->Count(), 25);
        EXPECT_THROW(c.DevelopModel(), TessaroError);
        EXPECT_EQ(c.PatternSurface(), before);
        EXPECT_TRUE(script->shown.empty()) << script->Last();
    }
}

TEST(OffsetCone, TopLapWarningOnceWhateverTheJoin) {
    for (std::int16_t join : {0, 1}) {
        SCOPED_TRACE(join);
        COffsetCone c = Cone(C3DPoint(60, 0, 200), 100, 150, 12);
        c.JoinType = join;
        c.LapSize0 = 40;  // the developed top edge lies 51 to 64 from the apex
        ScopedScriptedMessages script;
        c.DevelopModel();
        EXPECT_TRUE(script->shown.empty());
        c.LapSize0 = 60;
        c.DevelopModel();
        ASSERT_EQ(script->Prompts(), std::vector<std::string>{kTopLap});
        EXPECT_EQ(script->shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(script->shown[0].icon, MsgIcon::None);
        EXPECT_EQ(script->shown[0].title, kApplicationTitle);  // no title of its own
        const SurfPtr p = c.PatternSurface();
        ASSERT_TRUE(p);
        EXPECT_EQ(static_cast<bool>(p->LapList1), join > 0);
        EXPECT_EQ(p->List1->Count(), 25);
    }
}

// A flat cone: its sector nearly closes, so a seam tab reaches round past the pattern's
// first generator and its end lies at a smaller plan angle than the point before it.
TEST(OffsetCone, SeamTabTurningBackWarnsOnlyWithLaps) {
    COffsetCone c = Cone(C3DPoint(10, 0, 10), 100, 5, 12);
    c.LapSize1 = 5;
    ScopedScriptedMessages script;
    c.DevelopModel();
    EXPECT_TRUE(script->shown.empty());

    c.JoinType = 1;
    c.DevelopModel();
    EXPECT_EQ(script->Prompts(), std::vector<std::string>{kSeamLap});
    const SurfPtr p = c.PatternSurface();
    ASSERT_EQ(p->List1->Count(), 26);  // the tab is kept
    EXPECT_EQ(p->List1->Item(26).Flag, 8);

    // a steep cone: the tab turns on round the apex
    script->Clear();
    COffsetCone steep = Cone(C3DPoint(10, 0, 300), 100, 150, 12);
    steep.JoinType = 1;
    steep.LapSize1 = 5;
    steep.DevelopModel();
    EXPECT_TRUE(script->shown.empty());
    EXPECT_FALSE(steep.PatternSurface()->RefPoint);
}

TEST(OffsetCone, ContractAndPreconditions) {
    COffsetCone c = Cone(C3DPoint(20, 0, 100), 40, 30, 6);
    const std::shared_ptr<const C3DPoint> apex = c.ApexPt;
    EXPECT_FALSE(c.ModelSurface());
    EXPECT_FALSE(c.PatternSurface());
    c.DevelopModel();
    const SurfPtr first = c.PatternSurface();
    c.DevelopModel();
    EXPECT_NE(c.PatternSurface(), first);  // every development hands out new surfaces
    EXPECT_EQ(c.ApexPt, apex);
    EXPECT_EQ(apex->x, 20);
    EXPECT_EQ(apex->z, 100);
    EXPECT_FALSE(c.ModelSurfaceList());
    EXPECT_FALSE(c.PatternSurfaceList());

    COffsetCone noSegs = Cone(C3DPoint(20, 0, 100), 40, 30, 0);
    EXPECT_THROW(noSegs.ConstructModel(), TessaroError);
    COffsetCone tooMany = Cone(C3DPoint(20, 0, 100), 40, 30, 20000);
    EXPECT_THROW(tooMany.ConstructModel(), TessaroError);
    COffsetCone noApex = Cone(C3DPoint(20, 0, 100), 40, 30, 6);
    noApex.ApexPt.reset();
    EXPECT_THROW(noApex.ConstructModel(), TessaroError);
    COffsetCone flatApex = Cone(C3DPoint(20, 0, 0), 40, 30, 6);
    EXPECT_THROW(flatApex.ConstructModel(), TessaroError);
}

}  // namespace
