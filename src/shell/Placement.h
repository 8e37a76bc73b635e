#pragma once
// The main window's placement (in twips) as kept in the per-user settings store.

#include <optional>
#include <string>
#include <vector>

namespace tessaro {

struct PlacementRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The placement of a first start: 1000, 1000, 6500 by 6500 twips.
PlacementRect DefaultMainPlacement();

// The text a placement value is stored as (the single-precision value as text).
std::string PlacementText(double twips);

// The placement from the four stored texts (left, top, width, height; nothing when a
// key is missing: that value takes its default). Falls back to the whole default
// placement when a stored text is not a number, when the width or height is not
// positive, or when the window would not overlap any of the screens (given in twips;
// an empty list is not checked).
PlacementRect ReadMainPlacement(const std::optional<std::string>& left, const std::optional<std::string>& top,
                            const std::optional<std::string>& width, const std::optional<std::string>& height,
                            const std::vector<PlacementRect>& screens);

} // namespace tessaro
