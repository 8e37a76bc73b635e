#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings/ItemCatalogue.h"
#include "shell/PictureMenuLayout.h"

using namespace tessaro;

TEST(PictureMenuLayout, ColumnsForWidthsWithTheOneColumnGuard) {
    struct Case { double width; int cols; };
    const Case cases[] = {
        {8000, 7}, {1250, 1}, {2249.4, 1}, {2249.5, 2}, {5250, 5},
        // too narrow for one column beside the scroll bar: still one column, no division by zero
        {1249, 1}, {250, 1}, {0, 1}, {-500, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureMenuColumns(c.width), c.cols) << c.width;
}

TEST(PictureMenuLayout, CellsInDisplayOrderAndTheScrollBar) {
    struct Case {
        double width, height;
        int scroll;
        bool scrollShown;
        int scrollMax;
    };
    const Case cases[] = {
        {8000, 6000, 0, false, 0},   // the size at load: 7 columns, 6 rows fit exactly
        {5250, 6000, 0, true, 3},    // 5 columns, 8 rows: 2000 twips too high
        {1000, 3000, 0, true, 37},   // guard: one column of 39 rows
        {40000, 1000, 0, false, 0},  // one row
    };
    for (const auto& c : cases) {
        const PictureMenuArrangement a = ArrangePictureMenu(c.width, c.height, c.scroll);
        EXPECT_EQ(a.scrollShown, c.scrollShown) << c.width;
        EXPECT_EQ(a.scrollMax, c.scrollMax) << c.width;
        if (a.scrollShown) {
            EXPECT_DOUBLE_EQ(a.scrollLeft, c.width - 250);
            EXPECT_DOUBLE_EQ(a.scrollWidth, 250);
            EXPECT_DOUBLE_EQ(a.scrollHeight, c.height);
        }
        for (int cell = 0; cell < kCatalogueSize; ++cell) {
            const int index = CatalogueIndexOfCell(cell);
            const ThumbnailPlace& p = a.places[index];
            EXPECT_EQ(p.shown, !ItemCatalogue()[index].hidden) << index;
            EXPECT_DOUBLE_EQ(p.left, 1000.0 * (cell % a.cols)) << index;
            EXPECT_DOUBLE_EQ(p.top, 1000.0 * (cell / a.cols)) << index;
        }
    }
    // With 7 columns "Cyclone (Cone)" (cell 35) starts row 5; the hidden "Bends" cell 34 leaves its gap.
    const auto a = ArrangePictureMenu(8000, 6000);
    EXPECT_DOUBLE_EQ(a.places[24].left, 0);
    EXPECT_DOUBLE_EQ(a.places[24].top, 5000);
    EXPECT_FALSE(a.places[37].shown);
}

TEST(PictureMenuLayout, ScrolledRowsStartAtTheTop) {
    const PictureMenuArrangement a = ArrangePictureMenu(5250, 6000, 2);  // 5 columns, rows 0 and 1 scrolled off
    for (int cell = 0; cell < kCatalogueSize; ++cell) {
        const int index = CatalogueIndexOfCell(cell);
        if (cell < 10) {
            EXPECT_FALSE(a.places[index].shown) << cell;
            continue;
        }
        EXPECT_EQ(a.places[index].shown, !ItemCatalogue()[index].hidden) << cell;
        EXPECT_DOUBLE_EQ(a.places[index].left, 1000.0 * ((cell - 10) % 5)) << cell;
        EXPECT_DOUBLE_EQ(a.places[index].top, 1000.0 * ((cell - 10) / 5)) << cell;
    }
    EXPECT_DOUBLE_EQ(a.places[25].top, 0);  // cell 10: "Rectangle to Rectangle (folded)"
}
