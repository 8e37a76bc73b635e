/*
 * Tests the fixed item catalogue, in which each entry has a position, a display name, the window
 * it opens, a cell in the picture grid and a hidden flag. ItemCatalogue returns the table,
 * FindCatalogueItem looks an entry up by exact name, and CatalogueIndexOfCell maps a cell back to
 * its entry. The tests keep these three views consistent with each other and with a full expected
 * listing.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "settings/ItemCatalogue.h"

using namespace tessaro;

// Each entry's index must equal its position, and mapping its cell back must return the same
// position.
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
    // Having 39 distinct cells and 39 distinct names means neither the name lookup nor the cell
    // lookup can be ambiguous.
    EXPECT_EQ(cells.size(), 39u);
    EXPECT_EQ(names.size(), 39u);

    // Lookup is exact: case and a trailing space matter, and strings that are not item names, or
    // an empty name, find nothing.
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
        // The window is compared only for found entries, because an empty optional has no entry to
        // read.
        if (e) {
            EXPECT_STREQ(e->window, c.window);
        }
    }
    // The hidden set must match exactly, so setting or clearing a hidden flag on any entry fails
    // here.
    std::set<std::string> hidden;
    for (const auto& e : cat)
        if (e.hidden) hidden.insert(e.name);
    EXPECT_EQ(hidden, (std::set<std::string>{"Mitre Elbow", "Rectangular Tee", "Bends", "Tavlin Mitre"}));
}

// The listing pins every field of every entry. Cells do not follow indices (entry 1 sits in cell
// 20, entry 24 in cell 35), so the cell mapping cannot be derived from the order.
TEST(ItemCatalogue, EveryNameWithItsWindowCellAndPicture) {
    struct Row {
        int index;
        const char* name;
        const char* window;
        int cell;
        bool hidden;  // opened from a parameter file only
    };
    const Row rows[] = {
        {0, "Right Cone", "frmRightCone1", 0, false},
        {1, "Segmented Bend", "frmSegBendParallel", 20, false},
        {2, "Right Cylinder", "frmRightCylinder", 4, false},
        {3, "Branch", "frmBranch", 23, false},
        {4, "Rectangle (Radius) to Round", "frmRectRound2", 7, false},
        {5, "Pipe to Cone", "frmPipeToCone", 28, false},
        {6, "Rectangle to Rectangle", "frmRectToRect", 9, false},
        {7, "Offset Cone", "frmOffsetCone", 2, false},
        {8, "Truncated Right Cone", "frmRightCone2", 1, false},
        {9, "Breech", "frmBreech", 24, false},
        {10, "Reducing Breech", "frmBreechReducing", 25, false},
        {11, "Offset Cylinder", "frmOffsetCylinder", 5, false},
        {12, "Pyramid", "frmPyramid", 13, false},
        {13, "Reducing Elbow", "frmElbowReducing", 19, false},
        {14, "Round to Round", "frmRoundToRound", 3, false},
        {15, "Auger", "frmAuger", 30, false},
        {16, "Rectangle to Ellipse", "frmRectEllipse", 8, false},
        {17, "Prism", "frmPrism", 14, false},
        {18, "Elbow", "frmElbow", 15, false},
        {19, "Rectangle to Round", "frmRectRound1", 6, false},
        {20, "Tapered Bend", "FrmSegBendTapered", 22, false},
        {21, "Cone to Pipe Elbow", "frmElbowPipeCone1", 18, false},
        {22, "Pipe to Cone Elbow", "frmElbowPipeCone2", 17, false},
        {23, "Cyclone (Cylinder)", "frmCyclone1", 29, false},
        {24, "Cyclone (Cone)", "frmCyclone2", 35, false},
        {25, "Rectangle to Rectangle (folded)", "frmRectToRectRad", 10, false},
        {26, "Oval to Oval", "frmOvalToOval", 11, false},
        {27, "Oval Segmented Bend", "frmSegBendOval", 21, false},
        {28, "Oval Right Cylinder", "frmOvalRightCylinder", 12, false},
        {29, "Oval Elbow", "frmElbowOval", 16, false},
        {30, "Reducing Breech - Two Piece - Angle Top", "frmBreechTwoPieceAngleTop", 26, false},
        {31, "Reducing Breech - Two Piece - Parallel Top", "frmBreechTwoPieceParallelTop", 27, false},
        {32, "Imported Mesh", "frmImportMesh", 31, false},
        {33, "Elliptical Hole", "frmEllipticalHole", 32, false},
        {34, "Pipe to Bend", "frmPipeToBend", 33, false},
        {35, "Mitre Elbow", "frmMitreElbow", 36, true},
        {36, "Rectangular Tee", "frmRectTee", 37, true},
        {37, "Bends", "frmBends", 34, true},
        {38, "Tavlin Mitre", "frmTavlinMitre", 38, true},
    };
    // Checking the count first ensures that no catalogue entry is missing from the listing; the
    // loop alone would only check the rows given.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kCatalogueSize));
    for (const Row& r : rows) {
        // The trace adds the item name to any failure in this row, since one row checks several
        // fields.
        SCOPED_TRACE(r.name);
        const auto e = FindCatalogueItem(r.name);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->index, r.index);
        EXPECT_STREQ(e->window, r.window);
        EXPECT_EQ(e->cell, r.cell);
        EXPECT_EQ(e->hidden, r.hidden);
        // The reverse mapping is checked from the expected cell, not the stored one, so a wrong
        // cell that still maps to itself is caught.
        EXPECT_EQ(CatalogueIndexOfCell(r.cell), r.index);
    }
}
