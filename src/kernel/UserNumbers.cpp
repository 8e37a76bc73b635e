/*
 * Holds one process-wide decimal separator and converts numbers between the file form, which
 * always uses ".", and the user form by plain text replacement around TextForm and ParseNumber.
 * The separator lives in a function-local static that every function reads at call time, so a
 * change through SetDecimalSeparator affects all later conversions.
 */
#include "kernel/UserNumbers.h"

#include "kernel/NumberText.h"

namespace tessaro {

namespace {

std::string& Separator() {
    static std::string separator = ".";
    return separator;
}

bool UsableSeparator(std::string_view s) {
    if (s.empty()) return false;
    // A separator with a digit, sign, blank or exponent letter would be confused with a number's
    // own characters when the texts are swapped.
    for (char c : s)
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || c == '\t' || c == 'e' || c == 'E')
            return false;
    return true;
}

// The text with every `from` replaced by `to`.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // Matches are taken left to right and skipped whole, so they never overlap: replacing "," by
    // "." turns "1,5" into "1.5".
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

void SetDecimalSeparator(std::string_view separator) {
    Separator() = UsableSeparator(separator) ? std::string(separator) : std::string(".");
}

const std::string& DecimalSeparator() { return Separator(); }

std::string UserNumberText(double v) {
    const std::string text = TextForm(v);
    return Separator() == "." ? text : Replaced(text, ".", Separator());
}

std::string UserRoundedText(double v, int places) { return UserNumberText(RoundHalfEven(v, places)); }

std::optional<double> ParseUserNumber(std::string_view text) {
    const std::string& sep = Separator();
    if (sep == ".") return ParseNumber(text);
    // The file parser takes "." only: a "." the user typed is refused, the user's
    // separator stands for it.
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    return ParseNumber(Replaced(text, sep, "."));
}

bool IsUserNumber(std::string_view text) { return ParseUserNumber(text).has_value(); }

std::string UserToFileNumberText(std::string_view text) {
    // Only texts that parse as user numbers are rewritten; any other text keeps its characters,
    // including the user's separator.
    if (Separator() == "." || !IsUserNumber(text)) return std::string(text);
    return Replaced(text, Separator(), ".");
}

std::string FileToUserNumberText(std::string_view text) {
    if (Separator() == "." || !IsNumber(text)) return std::string(text);
    return Replaced(text, ".", Separator());
}

} // namespace tessaro
