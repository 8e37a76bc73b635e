#pragma once
// What the item windows of the round items share when they read their dimension boxes:
// the boxes and pages they hand to the checks, and the common description lines.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/ErrorModule.h"
#include "settings/PatternSettings.h"

namespace tessaro {

// The input of one reading of a window's dimension boxes.
struct ParameterInput {
    // txtParameter(i) as the checks see it.
    std::function<EntryBox&(int)> box;
    // The window's pattern settings (some types fix the join angle while reading).
    CPatternSettings* settings = nullptr;
    // The catalogue item name (the description block's last line begins with it).
    std::string category;
    // The window's dimensioning type, counted from 0.
    std::int16_t dtype = 0;
    // The two pages of the current type, for windows whose checks switch pages:
    // the diagram (Picture1(Dtype)) and the plan page (pboxMore(Dtype)).
    DiagramPage* front = nullptr;
    DiagramPage* plan = nullptr;

    EntryBox& Box(int index) const { return box(index); }
    double Value(int index) const { return BoxValue(box(index)); }
    std::string Text(int index) const { return box(index).Text(); }
    CPatternSettings& Settings() const { return *settings; }
};

// The description lines a reading adds after the two comment lines.
using DescriptionLines = std::vector<std::string>;

// Today's date in the short form day/month/year ("05/03/2024").
std::string ShortDateText();

// "Thickness = " and the thickness in its plain number text.
std::string ThicknessLine(double thickness);
// "Dimensions are based on the " and "mean", "inside" or "outside".
std::string PositionLine(const CPatternSettings& settings);
// The item name, two blanks, "Half pattern" or "Full pattern", two blanks and the date.
std::string PatternLine(const std::string& category, bool halfPattern);

} // namespace tessaro
