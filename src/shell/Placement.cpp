/*
 * Turns the four stored texts of the main window's placement back into a rectangle. Any bad text,
 * a size that is not positive or a failed screen check gives the whole default placement. Values
 * are written as text in the same single precision the reader rounds to, so a value survives a
 * write and a read unchanged.
 */
#include "shell/Placement.h"

#include <charconv>
#include <cmath>

#include "kernel/NumberText.h"

namespace tessaro {

PlacementRect DefaultMainPlacement() { return {1000, 1000, 6500, 6500}; }

std::string PlacementText(double twips) {
    // the shortest text that reads back as the same single-precision value
    char buffer[32];
    // std::to_chars without a precision gives the shortest form that reads back as the same float,
    // and 32 characters hold any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(twips));
    return std::string(buffer, result.ptr);
}

namespace {
// Visible overlap of at least this much (a title bar's grip) counts as on the screen.
constexpr double kMinimumOverlap = 300;

// Both overlaps must reach 300 twips. A window at left 1000, width 6500, over a screen from 0 to
// 9600 gives w = 7500 - 1000 = 6500. Rectangles that lie apart give a negative overlap.
bool Overlaps(const PlacementRect& a, const PlacementRect& b) {
    const double w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const double h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w >= kMinimumOverlap && h >= kMinimumOverlap;
}
} // namespace

PlacementRect ReadMainPlacement(const std::optional<std::string>& left, const std::optional<std::string>& top,
                            const std::optional<std::string>& width, const std::optional<std::string>& height,
                            const std::vector<PlacementRect>& screens) {
    const PlacementRect defaults = DefaultMainPlacement();
    PlacementRect r = defaults;
    struct Field {
        const std::optional<std::string>& text;
        double& value;
    };
    // Each entry binds a stored text to the member of r it overrides, so a missing text keeps that
    // member's default.
    Field fields[] = {{left, r.left}, {top, r.top}, {width, r.width}, {height, r.height}};
    for (auto& f : fields) {
        if (!f.text) continue;
        const auto v = ParseNumber(*f.text);
        // One bad text discards all four values, not just its own; magnitudes beyond 1e7 twips
        // count as bad.
        if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e7) return defaults;
        // Rounded to float, the precision PlacementText writes.
        f.value = static_cast<float>(*v);
    }
    if (r.width <= 0 || r.height <= 0) return defaults;
    // An empty screen list skips the check; otherwise one screen with enough overlap is enough.
    if (!screens.empty()) {
        bool onScreen = false;
        for (const auto& s : screens) onScreen = onScreen || Overlaps(r, s);
        if (!onScreen) return defaults;
    }
    return r;
}

} // namespace tessaro
