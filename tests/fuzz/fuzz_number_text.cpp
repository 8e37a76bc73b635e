// The number texts: any text that parses gives a finite value whose text forms parse back
// to the same value; the text form of any finite double parses back to a finite value close
// to it; rounding to any number of places and FormatNumber with any Decimals never give NaN
// or an infinity.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "kernel/NumberText.h"
#include "settings/AppContext.h"
#include "settings/ErrorModule.h"

using namespace tessaro;
using tessaro::fuzz::PropertyFailed;

namespace {

std::string Show(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The text forms of a finite value read back finite, within the 15 digits they keep, and
// reading them back again gives the same text.
void CheckForms(double v) {
    const std::string text = TextForm(v);
    const auto back = ParseNumber(text);
    if (!back) PropertyFailed("TextForm(" + Show(v) + ") = \"" + text + "\" does not read back");
    if (!std::isfinite(*back)) PropertyFailed("TextForm(" + Show(v) + ") reads back as " + Show(*back));
    const double tolerance = std::fabs(v) * 1e-14 + 1e-320;
    if (std::fabs(*back - v) > tolerance)
        PropertyFailed("TextForm(" + Show(v) + ") = \"" + text + "\" reads back as " + Show(*back));
    if (TextForm(*back) != text)
        PropertyFailed("TextForm is not stable: " + text + " -> " + TextForm(*back));
    const std::string printed = PrintedForm(v);
    const auto printedBack = ParseNumber(printed);
    if (!printedBack || *printedBack != *back)
        PropertyFailed("PrintedForm(" + Show(v) + ") = \"" + printed + "\" does not read back as its text form");
}

void CheckRounding(double v, int places) {
    const double r = RoundHalfEven(v, places);
    if (!std::isfinite(r))
        PropertyFailed("RoundHalfEven(" + Show(v) + ", " + std::to_string(places) + ") = " + Show(r));
    gOptions.Decimals = static_cast<std::int16_t>(places);
    const std::string shown = FormatNumber(v);
    if (!ParseNumber(shown))
        PropertyFailed("FormatNumber(" + Show(v) + ") with " + std::to_string(places) + " places = \"" + shown + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as a text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto v = ParseNumber(text)) {
        if (!std::isfinite(*v)) PropertyFailed("\"" + text + "\" parses to " + Show(*v));
        CheckForms(*v);
    }

    // The bytes as a double and a number of places.
    if (size >= 8) {
        double v;
        std::memcpy(&v, data, sizeof v);
        const int places = size >= 10 ? static_cast<std::int16_t>(data[8] | (data[9] << 8)) : 0;
        if (std::isfinite(v)) {
            CheckForms(v);
            CheckRounding(v, places);
        }
    }
    return 0;
}
