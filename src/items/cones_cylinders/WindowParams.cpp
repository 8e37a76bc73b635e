/*
 * Builds the date and the closing description lines that the round item readings append.
 */
#include "items/cones_cylinders/WindowParams.h"

#include <cstdio>
#include <ctime>

#include "kernel/NumberText.h"
#include "settings/Messages.h"

namespace tessaro {

std::string ShortDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own tm; tm_mon counts from 0 and tm_year from 1900, hence the
    // adjustments, and the 16-byte buffer holds the ten characters and the terminator.
    localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

std::string ThicknessLine(double thickness) { return MessageText(22) + TextForm(thickness); }

std::string PositionLine(const CPatternSettings& settings) { return MessageText(27) + settings.PositionString; }

std::string PatternLine(const std::string& category, bool halfPattern) {
    // halfPattern picks which of the two message texts is used.
    return category + "  " + MessageText(halfPattern ? 20 : 21) + "  " + ShortDateText();
}

} // namespace tessaro
