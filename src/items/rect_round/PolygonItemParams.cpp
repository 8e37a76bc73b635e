/*
 * Shared reading steps for the pyramid and prism windows: rounding and checking the sides box,
 * handing the count to the item and adding the closing description lines.
 */
#include "items/rect_round/PolygonItemParams.h"

#include <cstdint>

#include "kernel/NumberText.h"

namespace tessaro {

void ReadSideCount(const ParameterInput& in, int box, std::int16_t& sides) {
    // Rounds half to even, so 4.5 becomes 4 and 5.5 becomes 6.
    const double typed = RoundHalfEven(in.Value(box), 0);
    // An out-of-range number leaves sides as it was.
    if (typed >= INT16_MIN && typed <= INT16_MAX) sides = static_cast<std::int16_t>(typed);
}

bool SidesRefused(const ParameterInput& in, int box) {
    // The || stops at the first failed check, so only one message is shown.
    return CheckInteger(in.Box(box)) || CheckNotLessThan(in.Box(box), CPolygonItem::kLeastSides) ||
           CountAboveRange(in, box, CPolygonItem::kMostSides, 164);
}

void AdoptSideCount(CPolygonItem& item, bool newItem, std::int16_t sides, CPatternSettings& settings) {
    // The seam is reset only for an existing item whose count changes.
    if (!newItem && item.NoOfSides != sides) {
        item.JoinAngle = 0;
        settings.JoinAngle = 0;
    }
    item.NoOfSides = sides;
}

void AddClosingLines(const ParameterInput& in, DescriptionLines& lines) {
    lines.push_back(ThicknessLine(in.Settings().Thickness));
    lines.push_back(PatternLine(in.category, false));
}

} // namespace tessaro
