// Entries the items cannot build are refused with a message that names the allowed range,
// through the real windows: a side count or a number of pieces past what the item counts,
// and dimensions the development cannot be made of. The entry is typed into its box, View
// Pattern is pressed; the message comes through the message seam in the "User Error" box,
// the focus is back in the box, nothing is drawn and the model is not valid.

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
    int box;            // the box the entry is typed into
    const char* entry;
    std::string message;
    int focus = -1;     // the box the check marks; -1: the box typed into
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.item << " type " << r.type + 1 << " box " << r.box << " = " << r.entry;
}

class RangeRefusal : public testing::ItemWindowsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RangeRefusal, TheMessageNamesTheRangeAndNothingIsDrawn) {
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
        if (refused) w->SetParameterText(c.box, c.entry);
        messages_->Clear();
        w->btnView[9]->click();
        if (!refused) {
            EXPECT_TRUE(messages_->shown.empty()) << messages_->Last();
            EXPECT_TRUE(w->ModelValid());
            EXPECT_GT(testing::DrawnPixels(*w), 100);
            continue;
        }
        ASSERT_EQ(messages_->Prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(messages_->shown[0].title, "User Error");
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(w->focusWidget(), w->txtParameter.at(static_cast<size_t>(c.focus < 0 ? c.box : c.focus)));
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
    ::testing::Values(Refusal{"Pyramid", 0, kPyramid[0], 2, "100000", kSides},
                      Refusal{"Pyramid", 1, kPyramid[1], 6, "1000000", kSides},
                      Refusal{"Pyramid", 2, kPyramid[2], 11, "100000", kSides},
                      // 32767 fits the box's 16 bits but not the item's count of corners
                      Refusal{"Pyramid", 3, kPyramid[3], 15, "32767", kSides},
                      Refusal{"Prism", 0, kPrism[0], 2, "1000000", kSides},
                      Refusal{"Prism", 1, kPrism[1], 6, "100000", kSides},
                      Refusal{"Prism", 2, kPrism[2], 11, "32767", kSides},
                      Refusal{"Prism", 3, kPrism[3], 16, "100000", kSides},
                      Refusal{"Segmented Bend", 0, kSegBend[0], 2, "100000", kSegments},
                      Refusal{"Segmented Bend", 1, kSegBend[1], 10, "1000000", kSegments},
                      Refusal{"Oval Segmented Bend", 0, kOvalBend[0], 2, "1000000", kSegments},
                      Refusal{"Oval Segmented Bend", 1, kOvalBend[1], 10, "100000", kSegments},
                      Refusal{"Tapered Bend", 0, kTaperedBend[0], 3, "100000", kSegments},
                      Refusal{"Tapered Bend", 1, kTaperedBend[1], 8, "1000000", kSegments}));

// The reducing breech's cones touch a sphere of the trunk's radius: a trunk so wide that
// the branches end inside that sphere has no cone to build. The branch length is refused
// with the least length that reaches it.
INSTANTIATE_TEST_SUITE_P(
    BranchesInsideTheTrunksSphere, RangeRefusal,
    ::testing::Values(Refusal{"Reducing Breech", 1,
                              {{5, "200"}, {6, "100"}, {7, "300"}, {8, "300"}, {9, "30"}, {10, "40"}}, 5, "100000",
                              "This dimension must be equal to or greater than 50000", 8},
                      Refusal{"Reducing Breech", 2,
                              {{11, "200"}, {12, "120"}, {13, "80"}, {14, "300"}, {15, "330"}, {16, "20"}, {17, "45"}},
                              11, "1000", "This dimension must be equal to or greater than 498.4", 15}));

}  // namespace
}  // namespace tessaro
