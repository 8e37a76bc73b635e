// An exact development keeps every length measured on the surface. A cut edge is a
// curve: its polyline through the model points and the polyline through the developed
// points both approach the curve's length, so their difference shrinks with the square
// of the division angle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "items/cones_cylinders/RightCone.h"
#include "items/cones_cylinders/RightCylinder.h"
#include "items/cones_cylinders/RightCylinderOval.h"
#include "RoundItemChecks.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

std::unique_ptr<CItem> TiltedCone() {
    auto c = std::make_unique<CRightCone>();
    c->BaseRad = 300;
    c->ConeAngle = 0.4;
    c->CPHeight1 = 350;
    c->CPAngle1 = 0.3;
    c->CPHeight2 = 40;
    c->CPAngle2 = -0.2;
    return c;
}

std::unique_ptr<CItem> RidgeCylinder() {
    auto c = std::make_unique<CRightCylinder>();
    c->Dtype = 3;
    c->BaseRad = 80;
    c->CPHeight1 = 250;
    c->CPAngle1 = 0.6;
    c->CPAngle3 = 0.3;
    c->Offset = 20;
    return c;
}

std::unique_ptr<CItem> TiltedOval() {
    auto c = std::make_unique<CRightCylinderOval>();
    c->BaseRad = 50;
    c->OvalCenterDistance = 120;
    c->CPHeight1 = 200;
    c->CPAngle1 = 0.5;
    return c;
}

// Relative difference of the developed and the model polyline lengths, both edges.
double EdgeDifference(const std::function<std::unique_ptr<CItem>()>& make, std::int32_t segs) {
    auto item = make();
    item->segs = segs;
    item->DevelopModel();
    const CRuleSurf &m = *item->ModelSurface(), &p = *item->PatternSurface();
    double worst = 0;
    for (const auto& pair : {std::make_pair(m.List1, p.List1), std::make_pair(m.List2, p.List2)}) {
        const double model = PolylineLength(*pair.first);
        worst = std::max(worst, std::fabs(PolylineLength(*pair.second) - model) / model);
    }
    return worst;
}

}  // namespace

TEST(RoundDevelopments, CutEdgesKeepTheirLengths) {
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<CItem>()>>> items = {
        {"cone cut by two tilted planes", TiltedCone},
        {"cylinder with a ridge", RidgeCylinder},
        {"oval cylinder with a tilted top", TiltedOval},
    };
    for (const auto& [name, make] : items) {
        SCOPED_TRACE(name);
        const double coarse = EdgeDifference(make, 250);
        const double fine = EdgeDifference(make, 1000);
        EXPECT_LT(fine, 1e-5) << coarse;
        EXPECT_LT(fine, coarse / 8);  // four times the divisions: about a sixteenth
    }
}
