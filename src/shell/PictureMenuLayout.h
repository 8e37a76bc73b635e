#pragma once
// The arrangement of the item picture menu: thumbnails on a 1000-twip grid in the
// catalogue's display order, and a vertical scroll bar when the rows do not fit.

#include <array>

#include "settings/ItemCatalogue.h"

namespace tessaro {

inline constexpr double kThumbnailPitch = 1000;  // twips per cell
inline constexpr double kMenuScrollWidth = 250;  // twips

struct ThumbnailPlace {
    bool shown = false;  // false for the four hidden items and for scrolled-off rows
    double left = 0;     // twips inside the menu
    double top = 0;
};

struct PictureMenuArrangement {
    int cols = 1;
    std::array<ThumbnailPlace, kCatalogueSize> places{};  // by catalogue index
    bool scrollShown = false;
    double scrollLeft = 0, scrollTop = 0, scrollWidth = 0, scrollHeight = 0;
    int scrollMax = 0;  // minimum is 0
};

// The number of columns for an inner width: (width - 250, rounded) div 1000, but never
// less than one, so a menu too narrow for one column still shows one.
int PictureMenuColumns(double innerWidth);

// The arrangement for the menu's inner size (twips) with the scroll bar at `scrollValue`
// (rows before it are not shown; the row `scrollValue` starts at the top).
PictureMenuArrangement ArrangePictureMenu(double innerWidth, double innerHeight, int scrollValue = 0);

} // namespace tessaro
