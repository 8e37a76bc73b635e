#include "settings/PatternSettings.h"

#include <cmath>

#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "settings/AppContext.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {
PatternSettingsDialogHooks& Hooks() {
    static PatternSettingsDialogHooks hooks;
    return hooks;
}
} // namespace

CPatternSettings::CPatternSettings() : segs(gOptions.DefaultSegs) {}

CPatternSettings::~CPatternSettings() {
    if (Hooks().unloadDialog) Hooks().unloadDialog();
}

void CPatternSettings::LoadDialog() {
    if (!Hooks().loadDialog) return;
    Hooks().loadDialog(*this);
    UpdateSettings();
}

void CPatternSettings::UpdateSettings() {
    statusString_ = " Segments = " + std::to_string(segs) + " | " + "Thickness = " + UserNumberText(Thickness) + " | " +
                    "Join Angle = " + UserNumberText(JoinAngle);
    SetStatusPanelText(1, statusString_);
}

PatternSettingsDialogHooks CPatternSettings::SetDialogHooks(PatternSettingsDialogHooks hooks) {
    PatternSettingsDialogHooks previous = std::move(Hooks());
    Hooks() = std::move(hooks);
    return previous;
}

const char* PositionStringFor(int inOutMean) {
    switch (inOutMean) {
    case 0: return "mean";
    case 1: return "inside";
    case 2: return "outside";
    default: return nullptr;
    }
}

std::vector<std::string> JoinAngleList(int n) {
    std::vector<std::string> list;
    if (n < 1) {
        for (int a = 0; a < 360; a += 30) list.push_back(std::to_string(a));
        return list;
    }
    // The step is added repeatedly, as the list has always been built; the sums of
    // the step carry its rounding, which the 15-digit text form absorbs. The list ends
    // at the first sum whose text reaches 360: a sum a hair below it (14 sides:
    // 359.99999999999983) would otherwise offer "360", the seam at 0 once more.
    const double step = 360.0 / n / 2.0;
    for (double a = 0; a < 360.0; a += step) {
        std::string text = UserNumberText(a);
        if (ParseUserNumber(text).value_or(360.0) >= 360.0) break;
        list.push_back(std::move(text));
    }
    return list;
}

bool LapBoxEnabled(int mask, int index) {
    if (mask < 1 || mask > 7 || index < 0 || index > 2) return false;
    return (mask >> index) & 1;
}

std::string FoldLinesRefusal(double typed) {
    const bool inRange = std::isfinite(typed) && typed >= kLeastFoldLines &&
                         RoundHalfEven(typed, 0) <= static_cast<double>(kMostFoldLines);
    if (inRange) return {};
    return "The number of fold lines must be between " + std::to_string(kLeastFoldLines) + " and " +
           std::to_string(kMostFoldLines);
}

std::string LapJoinRefusal(bool lapChosen, double lap0, double lap1, double lap2) {
    if (lapChosen && lap0 == 0 && lap1 == 0 && lap2 == 0) return MessageText(24);
    return {};
}

} // namespace tessaro
