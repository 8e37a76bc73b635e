/*
 * Gives the item windows their shared helpers for reading and checking dimension boxes. Each check
 * stops at the first failure, which has already shown its message and marked its box. The
 * thickness allowance comes from the pattern settings, and the description block's text lines come
 * from the message texts and today's date.
 */
#include "items/common/WindowParams.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "kernel/Checked.h"
#include "kernel/Geometry.h"
#include "kernel/NumberText.h"
#include "kernel/UserNumbers.h"
#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

std::string ShortDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant localtime_r fills a local struct, so no shared static result is read.
    localtime_r(&now, &local);
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

std::string ThicknessLine(double thickness) { return MessageText(22) + UserNumberText(thickness); }

std::string PositionLine(const CPatternSettings& settings) { return MessageText(27) + settings.PositionString; }

std::string PatternLine(const std::string& category, bool halfPattern) {
    return category + "  " + MessageText(halfPattern ? 20 : 21) + "  " + ShortDateText();
}

bool NoPatternChosen(std::int16_t patternSelect, bool patternView) {
    if (patternSelect != 0 || !patternView) return false;
    MsgBox(MessageText(26), MsgButtons::OK, MsgIcon::None, "");
    return true;
}

// Takes the thickness from the settings; walls with their own thickness call the three-argument
// form directly.
CThickCompensator WindowCompensator(const CPatternSettings& settings, std::int16_t shapetype) {
    return WindowCompensator(settings, shapetype, settings.Thickness);
}

CThickCompensator WindowCompensator(const CPatternSettings& settings, std::int16_t shapetype, double thickness) {
    CThickCompensator c;
    c.Thickness = thickness;
    c.Position = settings.InOutMean;
    c.Shapetype = shapetype;
    return c;
}

double LeastElbowLeg(double r, double A) {
    const double m = Finite(Div(r, std::tan(A / 2)), "least leg length");
    // A zero leg is returned at once, since log10 of 0 would give minus infinity for k.
    if (m == 0) return m;
    // k scales m to 12 significant digits: for m = 100, floor(log10 100) = 2, so k = 9, and m is
    // rounded at 1e-9.
    const int k = 11 - static_cast<int>(std::floor(std::log10(std::fabs(m))));
    // (beyond the exact powers of ten the value is taken as it is)
    if (k > 22 || k < -22) return m;
    // k of 0 or more multiplies by an exact power of ten before rounding, then divides by it
    // again.
    if (k >= 0) return std::round(m * std::pow(10.0, k)) / std::pow(10.0, k);
    // A negative k, for m of 1e12 or more, divides by the exact power 10^-k instead of multiplying
    // by an inexact fraction.
    return std::round(m / std::pow(10.0, -k)) * std::pow(10.0, -k);
}

double OvalCentreDistance(const CPatternSettings& settings, double radius, double length) {
    // The overall length is allowed for thickness as shape type 3, and the two half-circle radii
    // are taken off it.
    return WindowCompensator(settings, 3).NewDistance(length, 0, 0) - (radius + radius);
}

bool AnyNotPositive(const ParameterInput& in, std::initializer_list<int> boxes, DiagramPage* shown,
                    DiagramPage* toShow) {
    for (int b : boxes) {
        // Boxes after the first failure are not checked, so only one message is shown.
        if (CheckPositive(in.Box(b), shown, toShow)) return true;
    }
    return false;
}

bool ConeEndsRefused(const ParameterInput& in, int large, int small, double R, double r) {
    // Half the settings' thickness is what each end's compensated radius must not fall below.
    const double half = in.Settings().Thickness / 2;
    return CheckThicknessAllowance(in.Box(large), R, half) || CheckThicknessAllowance(in.Box(small), r, half) ||
           CheckLessThan(in.Box(small), in.Value(large));
}

bool CountAboveRange(const ParameterInput& in, int box, double most, int message, DiagramPage* shown,
                     DiagramPage* toShow) {
    // Written as not-greater so that a NaN value counts as within range and shows nothing.
    if (!(in.Value(box) > most)) return false;
    CheckResult check;
    // A failed result that shows the given message goes through ApplyCheckResult, which marks the
    // box as the other checks do.
    check.failed = check.showsMessage = true;
    check.message = MessageText(message);
    return ApplyCheckResult(check, in.Box(box), shown, toShow);
}

bool NotStrictlyBetween(const ParameterInput& in, int box, double low, double high, DiagramPage* shown,
                        DiagramPage* toShow) {
    // The high check runs only when the box passes the low one, so at most one message is shown.
    return CheckGreaterThan(in.Box(box), low, shown, toShow) || CheckLessThan(in.Box(box), high, shown, toShow);
}

// For h equal to r the limit is 45 degrees.
double TiltLimit(double h, double r) { return RadToDeg(std::atan(Div(h, r))); }

} // namespace tessaro
