#include "items/rect_round/PolygonItemParams.h"

namespace tessaro {

std::int16_t SideCount(const ParameterInput& in, int box) { return ToInt16(in.Value(box)); }

bool SidesRefused(const ParameterInput& in, int box) {
    return CheckInteger(in.Box(box)) || CheckNotLessThan(in.Box(box), 3);
}

void AdoptSideCount(CPolygonItem& item, bool newItem, std::int16_t sides, CPatternSettings& settings) {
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
