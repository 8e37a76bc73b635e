// An exact development keeps every length measured on the surface. A cut edge is a
// curve: its polyline through the model points and the polyline through the developed
// points both approach the curve's length, so their difference shrinks with the square
// of the division angle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "RoundItemChecks.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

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
    for (const RoundItemCase& item : RoundItems()) {
        SCOPED_TRACE(item.name);
        const double coarse = EdgeDifference(item.make, 250);
        const double fine = EdgeDifference(item.make, 1000);
        EXPECT_LT(fine, 1e-5) << coarse;
        EXPECT_LT(fine, coarse / 8);  // four times the divisions: about a sixteenth
    }
}
