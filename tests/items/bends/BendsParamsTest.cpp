// Reading the boxes of the "Bends" window: the six path rows (also the boxes the user
// cannot edit), the plate width, the description lines with the width as typed, and what
// the strip receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/bends/BendsParams.h"
#include "items/common/WindowParamsBoxes.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"

using namespace tessaro;
using namespace tessaro::testing_round;

namespace {

TEST(BendsReading, SixRowsMakeThePathAndNothingIsChecked) {
    Boxes b(kBendsBoxCount);
    // Every row differs; negative and zero values pass unchecked. The boxes the window
    // does not let the user edit (start x, y, radius; end radius) are read like the rest.
    b.Set({{0, "-12"},
           {1, "3"}, {2, "4"}, {3, "5"},
           {4, "100"}, {5, "0"}, {6, "-10"},
           {7, "100"}, {8, "-80"}, {9, "15"},
           {10, "240"}, {11, "-80"}, {12, "0"},
           {13, "240"}, {14, "60"}, {15, "25.5"},
           {16, "400"}, {17, "60"}, {18, "9"}});
    ScopedScriptedMessages messages;
    const BendsReading r = ReadBendsParameters(b.Input(0, "Bends"));
    EXPECT_TRUE(messages->shown.empty());
    const std::vector<std::vector<double>> rows = {{3, 4, 5},   {100, 0, -10}, {100, -80, 15},
                                                   {240, -80, 0}, {240, 60, 25.5}, {400, 60, 9}};
    ASSERT_EQ(r.members.Path->Count(), 6);
    for (int k = 1; k <= 6; ++k) {
        const C3DPoint& p = r.members.Path->Item(k);
        EXPECT_EQ((std::vector<double>{p.x, p.y, p.z}), rows[static_cast<size_t>(k - 1)]) << k;
    }
    EXPECT_EQ(r.members.PlateWidth, -12);

    CBends bends;
    ApplyBends(r.members, bends);
    EXPECT_EQ(bends.PointsList, r.members.Path);  // the list itself
    EXPECT_EQ(bends.PlateWidth, -12);
    EXPECT_EQ(bends.Dtype, 0);
}

TEST(BendsReading, DescriptionLinesKeepTheWidthAsTyped) {
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const ScopedDecimalSeparator user(separator);
        Boxes b(kBendsBoxCount);
        const std::string typed = std::string("2") + separator + "50";
        b.Set({{0, typed}});
        b.settings.Thickness = 1.5;
        b.settings.HalfPattern = true;
        b.settings.InOutMean = 1;
        b.settings.PositionString = "inside";
        const BendsReading r = ReadBendsParameters(b.Input(0, "Bends"));
        EXPECT_EQ(r.members.PlateWidth, 2.5);
        EXPECT_EQ(r.lines, (DescriptionLines{"Plate width = " + typed,
                                             "Thickness = 1" + std::string(separator) + "5",
                                             "Dimensions are based on the inside",
                                             "Bends  Half pattern  " + ShortDateText()}));
    }
}

}  // namespace
