/*
 * Checks the static item catalogue: each entry's index matches its position, each cell maps back
 * to its entry through CatalogueIndexOfCell, and the cells and names are distinct.
 * FindCatalogueItem is shown to match names exactly; a lower-case name, a trailing space, a widget
 * name and empty text all miss. Four entries are expected to be hidden.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/ItemCatalogue.h"

using namespace tessaro;

TEST(ItemCatalogue, NamesAreExactAndCellsMatchTheDisplayOrder) {
    const auto& cat = ItemCatalogue();
    std::set<int> cells;
    std::set<std::string> names;
    for (int i = 0; i < kCatalogueSize; ++i) {
        EXPECT_EQ(cat[i].index, i);
        EXPECT_EQ(CatalogueIndexOfCell(cat[i].cell), i) << cat[i].name;
        cells.insert(cat[i].cell);
        names.insert(cat[i].name);
    }
    // Sets drop duplicates, so sizes of 39 prove that no cell or name repeats.
    EXPECT_EQ(cells.size(), 39u);
    EXPECT_EQ(names.size(), 39u);

    struct Case { const char* name; const char* window; bool found; };
    const Case cases[] = {
        {"Right Cone", "frmRightCone1", true},
        {"Tapered Bend", "FrmSegBendTapered", true},
        {"Reducing Breech - Two Piece - Parallel Top", "frmBreechTwoPieceParallelTop", true},
        {"right cone", "", false},
        {"Right Cone ", "", false},
        {"Label1", "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        auto e = FindCatalogueItem(c.name);
        ASSERT_EQ(e.has_value(), c.found) << c.name;
        if (e) {
            EXPECT_STREQ(e->window, c.window);
        }
    }
    std::set<std::string> hidden;
    for (const auto& e : cat)
        if (e.hidden) hidden.insert(e.name);
    EXPECT_EQ(hidden, (std::set<std::string>{"Mitre Elbow", "Rectangular Tee", "Bends", "Tavlin Mitre"}));
}
