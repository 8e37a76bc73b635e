#pragma once
// What the readings of the pyramid and prism windows share: the side count, its two
// checks, the seam rule when the count changes, and the closing description lines.

#include <cstdint>

#include "items/common/WindowParams.h"
#include "items/rect_round/PolygonItem.h"

namespace tessaro {

// The number in the sides box rounded to a whole number (a half to the even
// neighbour) into sides; a number past the 16-bit range leaves sides as it was (the
// checks then refuse it).
void ReadSideCount(const ParameterInput& in, int box, std::int16_t& sides);
// The checks of the sides box: a whole number (message 18), at least 3 (message 12), at
// most CPolygonItem::kMostSides (message 164, which names the range). True when one
// failed (it has shown its message and put the focus into the box).
bool SidesRefused(const ParameterInput& in, int box);
// Hands the window's side count to its item. When the item existed and had another
// count, the seam goes back to azimuth 0 (the item's JoinAngle and the pattern
// settings' JoinAngle): the old seam position may not be one of the new corners. A new
// item adopts the count and keeps the seam the settings hold, so that a seam restored
// from a parameter file survives the first drawing.
void AdoptSideCount(CPolygonItem& item, bool newItem, std::int16_t sides, CPatternSettings& settings);
// "Thickness = " with the thickness as its plain number, then the item name, two
// blanks, "Full pattern", two blanks and the date: these items have no half pattern.
void AddClosingLines(const ParameterInput& in, DescriptionLines& lines);

} // namespace tessaro
