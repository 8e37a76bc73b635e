/*
 * Lays out the catalogue thumbnails of the picture menu in a grid of square cells one pitch wide.
 * Each item is placed by its cell, and a vertical scroll bar is added when the rows are taller
 * than the inner height.
 */
#include "shell/PictureMenuLayout.h"

#include <cmath>

namespace tessaro {

int PictureMenuColumns(double innerWidth) {
    const double usable = std::round(innerWidth - kMenuScrollWidth);
    // When less than one pitch of width is usable, or the width is NaN, one column is kept, so the
    // later divisions by a.cols never see zero.
    if (!(usable >= kThumbnailPitch)) return 1;  // also catches a NaN width
    return static_cast<int>(std::floor(usable / kThumbnailPitch));
}

PictureMenuArrangement ArrangePictureMenu(double innerWidth, double innerHeight, int scrollValue) {
    PictureMenuArrangement a;
    a.cols = PictureMenuColumns(innerWidth);
    if (scrollValue < 0) scrollValue = 0;
    const int firstCell = scrollValue * a.cols;
    for (int cell = 0; cell < kCatalogueSize; ++cell) {
        const int index = CatalogueIndexOfCell(cell);
        ThumbnailPlace& p = a.places[index];
        const int shownCell = cell - firstCell;
        p.shown = !ItemCatalogue()[index].hidden && shownCell >= 0;
        // A cell scrolled off the top is hidden but placed by its own cell number. Each scroll
        // step skips a.cols cells, which is one row.
        const int c = (shownCell >= 0 ? shownCell : cell) % a.cols;
        const int r = (shownCell >= 0 ? shownCell : cell) / a.cols;
        p.left = kThumbnailPitch * c;
        p.top = kThumbnailPitch * r;
    }
    const double bottom = kThumbnailPitch * ((kCatalogueSize - 1) / a.cols) + kThumbnailPitch;
    if (bottom > innerHeight) {
        a.scrollShown = true;
        a.scrollWidth = kMenuScrollWidth;
        a.scrollLeft = innerWidth - a.scrollWidth;
        a.scrollTop = 0;
        a.scrollHeight = innerHeight;
        a.scrollMax = 1 + static_cast<int>(std::floor(std::round(bottom - innerHeight) / 1000.0));
    }
    return a;
}

} // namespace tessaro
