/*
 * Refuses a fold line count below kLeastFoldLines through CheckCount, raising the settings' range
 * text from FoldLinesRefusal.
 */
#include "items/common/FoldLines.h"

#include <limits>

#include "kernel/Checked.h"
#include "settings/PatternSettings.h"

namespace tessaro {

void CheckFoldLines(std::int32_t segs) {
    CheckCount(segs, kLeastFoldLines, std::numeric_limits<std::int32_t>::max(), [segs] { return FoldLinesRefusal(segs); });
}

} // namespace tessaro
