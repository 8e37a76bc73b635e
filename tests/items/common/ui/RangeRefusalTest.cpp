// Entries the items cannot build are refused with a message that says why, through the
// real windows: a side count or a number of pieces past what the item counts, dimensions
// the development cannot be made of, and entries whose arithmetic goes past what numbers
// hold. The entries are typed into their boxes, View Pattern is pressed; the message of the
// check that fails comes through the message seam in the "User Error" box with the focus
// back in the box the check marks, or, where every check passes and the values cannot be
// worked out, message 161 in the program's box. Nothing is drawn and the model is not valid.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageSeam.h"
#include "settings/AppContext.h"
#include "settings/ItemCatalogue.h"
#include "settings/Messages.h"
#include "shell/ui/ItemWindowRegistry.h"
#include "shell/ui/frmItem.h"
#include "support/ui/ItemEndToEnd.h"
#include "support/ui/ItemWindows.h"

namespace tessaro {
namespace {

const std::string kSides = "The number of sides must be a whole number from 3 to 32766";
const std::string kSegments = "The number of segments must be a whole number from 2 to 32767";

struct Refusal {
    const char* item;   // the catalogue item
    int type;           // the dimensioning type, counted from 0
    std::map<int, std::string> entries;  // entries every check passes
    std::map<int, std::string> refused;  // then typed over them
    std::string message;
    int focus;          // the box the check marks; -1: no check fails (message 161)
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.item << " type " << r.type + 1;
    for (const auto& [box, entry] : r.refused) *os << " box " << box << " = " << entry;
}

class RangeRefusal : public testing::ItemWindowsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RangeRefusal, TheMessageSaysWhyAndNothingIsDrawn) {
    const Refusal& c = GetParam();
    gOptions.Decimals = 1;  // the limits in the messages with one decimal
    // The entries draw the pattern.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        auto w = testing::ShowCatalogueWindow(c.item);
        ASSERT_TRUE(w);
        for (int i = 0; i < c.type; ++i) w->btnPoint[0]->click();
        ASSERT_EQ(w->Dtype(), c.type);
        if (w->HasOptionArray(OptionArray::optPatternSelect) && w->PatternSelect == 0)
            w->Options.at(OptionArray::optPatternSelect)[0]->click();
        testing::Enter(*w, {});
        for (const auto& [i, t] : c.entries) w->SetParameterText(i, t);
        if (refused)
            for (const auto& [i, t] : c.refused) w->SetParameterText(i, t);
        messages_->Clear();
        w->btnView[9]->click();
        if (!refused) {
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
            EXPECT_TRUE(w->ModelValid());
            EXPECT_GT(testing::DrawnPixels(*w), 100);
            continue;
        }
        ASSERT_EQ(messages_->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(messages_->shown[0].title, c.focus < 0 ? kApplicationTitle : "User Error");
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
        if (c.focus >= 0) {
            EXPECT_EQ(w->focusWidget(), w->txtParameter.at(static_cast<size_t>(c.focus)));
        }
        EXPECT_FALSE(w->ModelValid());
        EXPECT_EQ(testing::DrawnPixels(*w), 0);
        // A model view is refused the same way.
        messages_->Clear();
        w->btnView[0]->click();
        EXPECT_EQ(messages_->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(testing::DrawnPixels(*w), 0);
    }
}

const std::map<int, std::string> kPyramid[] = {
    {{0, "600"}, {1, "500"}, {2, "6"}},
    {{3, "600"}, {4, "500"}, {5, "250"}, {6, "6"}},
    {{7, "600"}, {8, "500"}, {9, "250"}, {10, "15"}, {11, "6"}},
    {{12, "600"}, {13, "300"}, {14, "250"}, {15, "6"}},
};
const std::map<int, std::string> kPrism[] = {
    {{0, "400"}, {1, "500"}, {2, "8"}},
    {{3, "400"}, {4, "500"}, {5, "20"}, {6, "8"}},
    {{7, "400"}, {8, "500"}, {9, "20"}, {10, "10"}, {11, "8"}},
    {{12, "400"}, {13, "500"}, {14, "20"}, {15, "30"}, {16, "8"}},
};
const std::map<int, std::string> kSegBend[] = {
    {{0, "100"}, {1, "150"}, {2, "5"}, {3, "40"}, {4, "70"}},
    {{5, "100"}, {6, "150"}, {7, "60"}, {8, "40"}, {9, "70"}, {10, "3"}},
};
const std::map<int, std::string> kOvalBend[] = {
    {{0, "100"}, {11, "220"}, {1, "150"}, {2, "5"}, {3, "40"}, {4, "70"}},
    {{5, "100"}, {12, "220"}, {6, "150"}, {7, "60"}, {8, "40"}, {9, "70"}, {10, "3"}},
};
const std::map<int, std::string> kTaperedBend[] = {
    {{0, "200"}, {1, "120"}, {2, "300"}, {3, "5"}},
    {{4, "200"}, {5, "120"}, {6, "300"}, {7, "60"}, {8, "5"}},
};

INSTANTIATE_TEST_SUITE_P(
    CountsPastSixteenBits, RangeRefusal,
    ::testing::Values(Refusal{"Pyramid", 0, kPyramid[0], {{2, "100000"}}, kSides, 2},
                      Refusal{"Pyramid", 1, kPyramid[1], {{6, "1000000"}}, kSides, 6},
                      Refusal{"Pyramid", 2, kPyramid[2], {{11, "100000"}}, kSides, 11},
                      // 32767 fits the box's 16 bits but not the item's count of corners
                      Refusal{"Pyramid", 3, kPyramid[3], {{15, "32767"}}, kSides, 15},
                      Refusal{"Prism", 0, kPrism[0], {{2, "1000000"}}, kSides, 2},
                      Refusal{"Prism", 1, kPrism[1], {{6, "100000"}}, kSides, 6},
                      Refusal{"Prism", 2, kPrism[2], {{11, "32767"}}, kSides, 11},
                      Refusal{"Prism", 3, kPrism[3], {{16, "100000"}}, kSides, 16},
                      Refusal{"Segmented Bend", 0, kSegBend[0], {{2, "100000"}}, kSegments, 2},
                      Refusal{"Segmented Bend", 1, kSegBend[1], {{10, "1000000"}}, kSegments, 10},
                      Refusal{"Oval Segmented Bend", 0, kOvalBend[0], {{2, "1000000"}}, kSegments, 2},
                      Refusal{"Oval Segmented Bend", 1, kOvalBend[1], {{10, "100000"}}, kSegments, 10},
                      Refusal{"Tapered Bend", 0, kTaperedBend[0], {{3, "100000"}}, kSegments, 3},
                      Refusal{"Tapered Bend", 1, kTaperedBend[1], {{8, "1000000"}}, kSegments, 8}));

const std::map<int, std::string> kReducingBreech2 = {{5, "200"}, {6, "100"}, {7, "300"},
                                                     {8, "300"}, {9, "30"},  {10, "40"}};

// The reducing breech's cones touch a sphere of the trunk's radius: a trunk so wide that
// the branches end inside that sphere has no cone to build. The branch length is refused
// with the least length that reaches it.
INSTANTIATE_TEST_SUITE_P(
    BranchesInsideTheTrunksSphere, RangeRefusal,
    ::testing::Values(Refusal{"Reducing Breech", 1, kReducingBreech2, {{5, "100000"}},
                              "This dimension must be equal to or greater than 50000", 8},
                      Refusal{"Reducing Breech", 2,
                              {{11, "200"}, {12, "120"}, {13, "80"}, {14, "300"}, {15, "330"}, {16, "20"}, {17, "45"}},
                              {{11, "1000"}}, "This dimension must be equal to or greater than 498.4", 15}));

// Entries whose arithmetic leaves what numbers hold: a cone of no height, branches that never
// part, squares past the largest number. Where a check refuses them it is that check's
// message; where every check passes, message 161.
const std::map<int, std::string> kParallelTop = {{0, "600"}, {1, "300"}, {2, "600"}, {3, "600"}};
const std::map<int, std::string> kPipeToBend = {{0, "100"}, {1, "120"}, {2, "200"}, {3, "150"}, {4, "300"}};
const std::map<int, std::string> kCycloneCone = {{0, "1000"}, {1, "250"}, {2, "200"},
                                                 {3, "1500"}, {4, "800"}, {5, "300"}};
const std::map<int, std::string> kPipeToCone1 = {{0, "1000"}, {1, "500"}, {2, "200"}, {3, "400"}, {4, "600"}, {5, "200"}};
const std::map<int, std::string> kPipeToCone2 = {{6, "1000"}, {7, "500"}, {8, "100"}, {9, "400"}, {10, "500"}, {11, "350"}};

INSTANTIATE_TEST_SUITE_P(
    ValuesPastWhatNumbersHold, RangeRefusal,
    ::testing::Values(
        // every check passes; the cone's length overflows
        Refusal{"Reducing Breech - Two Piece - Parallel Top", 0, kParallelTop, {{2, "1E+300"}}, MessageText(161), -1},
        Refusal{"Reducing Breech - Two Piece - Parallel Top", 0, kParallelTop, {{3, "1e200"}}, MessageText(161), -1},
        // the least pipe length is about the bend's radius, beyond any length typed
        Refusal{"Pipe to Bend", 0, kPipeToBend, {{2, "1E+300"}}, "This dimension must be greater than 1E+300", 4},
        // both branches along the centre line
        Refusal{"Reducing Breech", 1, kReducingBreech2,
                {{5, "600"}, {6, "0.0000000001"}, {7, "600"}, {8, "0"}, {9, "0"}, {10, "0"}},
                "This dimension must be greater than 0", 10},
        // cones of no height
        Refusal{"Cyclone (Cone)", 0, kCycloneCone,
                {{0, "600"}, {1, "0.0000000001"}, {2, "600"}, {3, "0"}, {4, "0"}, {5, "0"}},
                "This dimension must be equal to or greater than 300", 5},
        Refusal{"Pipe to Cone", 0, kPipeToCone1,
                {{0, "600"}, {1, "0.0000000001"}, {2, "600"}, {3, "0"}, {4, "0"}, {5, "0"}},
                "This dimension must be greater than 300", 5},
        Refusal{"Pipe to Cone", 1, kPipeToCone2,
                {{6, "600"}, {7, "0.0000000001"}, {8, "600"}, {9, "0"}, {10, "0"}, {11, "0"}},
                "This dimension must be greater than 300", 11}));

}  // namespace
}  // namespace tessaro
