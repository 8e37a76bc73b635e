// Runs of points that share what their angles give: the first run works the entries out
// and keeps them, the others read them, and a table left by a run that raised part-way is
// never read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "items/common/PolarFrom.h"

namespace tessaro {
namespace {

// One run of `count` entries, entry k made as 10 * k + run; how many were made.
int RunOnce(std::vector<int>* table, int count, int run, std::vector<int>& got, int raiseAt = -1) {
    SharedAngles<int> angles(table, static_cast<std::size_t>(count));
    int made = 0;
    got.clear();
    for (int k = 0; k < count; ++k) {
        got.push_back(angles.Next([&] {
            if (k == raiseAt) throw std::runtime_error("cannot");
            ++made;
            return 10 * k + run;
        }));
    }
    return made;
}

TEST(SharedAngles, TheFirstRunFillsTheTableTheOthersReadIt) {
    std::vector<int> got;
    std::vector<int> table;
    EXPECT_EQ(RunOnce(&table, 3, 1, got), 3);
    EXPECT_EQ(got, (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(RunOnce(&table, 3, 2, got), 0);  // read, not made again
    EXPECT_EQ(got, (std::vector<int>{1, 11, 21}));

    // A run of another length works its own entries out and leaves the table as it is.
    EXPECT_EQ(RunOnce(&table, 2, 3, got), 2);
    EXPECT_EQ(got, (std::vector<int>{3, 13}));
    EXPECT_EQ(table, (std::vector<int>{1, 11, 21}));

    // Without a table every entry is made.
    EXPECT_EQ(RunOnce(nullptr, 3, 4, got), 3);
    EXPECT_EQ(got, (std::vector<int>{4, 14, 24}));
}

TEST(SharedAngles, ATableLeftByARunThatRaisedIsNeverRead) {
    std::vector<int> got;
    std::vector<int> table;
    EXPECT_THROW(RunOnce(&table, 3, 1, got, 2), std::runtime_error);
    EXPECT_EQ(RunOnce(&table, 3, 2, got), 3);
    EXPECT_EQ(got, (std::vector<int>{2, 12, 22}));
    EXPECT_EQ(RunOnce(&table, 3, 3, got), 3);  // still not a whole run's table
}

} // namespace
} // namespace tessaro
