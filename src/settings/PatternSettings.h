#pragma once
// The pattern settings of one item window: material, join, seam position, fold
// lines, half pattern, kerf spacing, template type, and the flags with which the item
// window says which of them its item supports.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaro {

class CPatternSettings;

// The numbers of fold lines the items can build: at least one, and at most as many as
// keep a pattern's point count (twice the fold lines and the points added at the seam
// and the laps) within the 16-bit counters of the items.
inline constexpr std::int32_t kLeastFoldLines = 1;
inline constexpr std::int32_t kMostFoldLines = 16380;

// The pattern settings dialog lives in the user interface. It installs these hooks;
// without them LoadDialog changes nothing and destruction unloads nothing.
struct PatternSettingsDialogHooks {
    // Fills the shared dialog from the settings, shows it modally and, when the user
    // confirms with "OK", reads the entries back into the settings.
    std::function<void(CPatternSettings&)> loadDialog;
    // Unloads the shared dialog (called when any CPatternSettings is destroyed).
    std::function<void()> unloadDialog;
};

class CPatternSettings {
public:
    // segs = gOptions.DefaultSegs, PositionString "mean", everything else 0/false/"".
    CPatternSettings();
    ~CPatternSettings();
    CPatternSettings(const CPatternSettings&) = default;
    CPatternSettings& operator=(const CPatternSettings&) = default;

    double LapSize0 = 0;                 // lap along the first edge list
    double LapSize1 = 0;                 // lap along the seam
    double LapSize2 = 0;                 // lap along the second edge list
    bool HalfPatternDisable = false;     // the item cannot make half patterns
    bool BranchMaterialEnable = false;   // the dialog shows the branch material frame
    bool MaterialDisable = false;        // the material controls are disabled
    bool TemplateTypeEnabled = false;    // the template type controls are enabled
    std::int16_t TemplateType = 0;       // 0 "Mean thickness", 1 "Wraps around OD"
    std::string PositionString = "mean"; // "mean", "inside" or "outside"
    bool KerfEnabled = false;            // the kerf spacing controls are enabled
    double KerfSpacing = 0;
    std::int16_t LapEnable = 0;          // bit i: lap size i is used (0: no lap join)
    std::int16_t JoinType = 0;           // 0 butt, 1 lap
    bool JoinAngleDisable = false;       // the join angle controls are disabled
    std::int16_t InOutMean = 0;          // dimensions are 0 mean, 1 inside, 2 outside
    bool HalfPattern = false;            // develop half a pattern
    std::int16_t NoOfSides = 0;          // sides of the section; decides the join angles offered
    void* Form = nullptr;                // the item window that owns the settings (opaque here)
    double JoinAngle = 0;                // seam position in degrees
    std::int32_t segs = 0;               // number of fold lines
    double Thickness = 0;                // material thickness
    double ThicknessA = 0;               // first thickness of the branch material frame
    double ThicknessB = 0;               // second thickness of the branch material frame

    // The last status-bar summary built by UpdateSettings ("" until then).
    const std::string& StatusString() const { return statusString_; }

    // Shows the pattern settings dialog (through the installed hook) and takes the
    // user's values back on "OK"; the caller redraws afterwards. The status bar then
    // shows the settings as they are, whether or not a drawing follows.
    void LoadDialog();

    // Builds StatusString, " Segments = 24 | Thickness = 1.5 | Join Angle = 90"
    // (shortest decimal forms with the user's decimal separator, not rounded to
    // gOptions.Decimals), and writes it into
    // panel 1 of the main window's status bar.
    void UpdateSettings();

    // Installs the dialog hooks; returns the ones they replace.
    static PatternSettingsDialogHooks SetDialogHooks(PatternSettingsDialogHooks hooks);

private:
    std::string statusString_;
};

// "mean", "inside" or "outside" for InOutMean 0, 1, 2; nothing for other values.
const char* PositionStringFor(int inOutMean);

// The join angles offered for a section of n sides, as texts with the user's decimal
// separator: below 1 the angles 0 to 330 in steps of 30; otherwise from 0 in steps of
// 360 / n / 2 while below 360 (n = 7: "0", "25.7142857142857", ...).
std::vector<std::string> JoinAngleList(int n);

// Whether lap box `index` (0, 1, 2) is offered for the lap mask: bit `index` of a mask
// from 1 to 7 (other masks offer none).
bool LapBoxEnabled(int mask, int index);

// The refusal of a typed number of fold lines: "" when the count, read as the nearest
// whole number, lies within kLeastFoldLines to kMostFoldLines (a typed value below the
// least count is refused, whatever it rounds to); otherwise the text that names the range.
std::string FoldLinesRefusal(double typed);

// The refusal of the dialog's "OK": with "Lap" chosen and all three lap sizes 0 the
// text of message 24; otherwise "".
std::string LapJoinRefusal(bool lapChosen, double lap0, double lap1, double lap2);

} // namespace tessaro
