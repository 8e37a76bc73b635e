#pragma once
// The catalogue of the 39 item types: names, window names, picture-menu cells. Item
// names read from a parameter file are only ever looked up here; nothing is created or
// called by a name that is not in this table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

struct CatalogueEntry {
    int index;             // thumbnail index in the picture menu (0..38)
    const char* name;      // the item name, compared exactly
    const char* window;    // the item window's form name
    int cell;              // place in the picture menu's display order
    bool hidden;           // no thumbnail: opened only from a parameter file
    const char* picture;   // resource name of the thumbnail
};

inline constexpr int kCatalogueSize = 39;

const std::array<CatalogueEntry, kCatalogueSize>& ItemCatalogue();

// The entry of an item name (exact, case included), or nothing.
std::optional<CatalogueEntry> FindCatalogueItem(std::string_view name);

// The catalogue index shown in a picture-menu cell (0..38).
int CatalogueIndexOfCell(int cell);

} // namespace tessaro
