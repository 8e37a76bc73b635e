#include "kernel/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tessaro {

namespace {
// The largest double whose 15-digit form does not round past the largest double.
constexpr double kLargest15Digits = 1.79769313486231e308;
}  // namespace

char* PutTextForm(char* p, double v) {
    if (!std::isfinite(v)) {
        const std::string_view word = v != v ? "NaN" : (v > 0 ? "Inf" : "-Inf");
        return std::copy(word.begin(), word.end(), p);
    }
    if (v == 0.0) {  // negative zero too
        *p = '0';
        return p + 1;
    }
    // Rounded to 15 digits, the very largest values would pass the largest double
    // ("1.79769313486232e+308") and no reader could take them back: they are cut to the
    // largest 15-digit value below instead.
    if (std::fabs(v) > kLargest15Digits) v = std::copysign(kLargest15Digits, v);
    char* end = std::to_chars(p, p + kNumberFormRoom, v, std::chars_format::general, 15).ptr;
    // "1e-06" -> "1E-06": an upper-case E and at least two exponent digits; the mantissa
    // keeps no trailing zeros (general form).
    char* e = std::find(p, end, 'e');
    if (e != end) {
        *e = 'E';
        char* digits = e + 2;  // after the exponent's sign
        if (end - digits < 2) {
            std::copy_backward(digits, end, end + 1);
            *digits = '0';
            ++end;
        }
    }
    return end;
}

char* PutPrintedForm(char* p, double v) {
    char text[kNumberFormRoom];
    const char* end = PutTextForm(text, v);
    const char* body = text;
    const bool negative = *body == '-';
    if (negative) ++body;
    *p++ = negative ? '-' : ' ';
    if (end - body > 1 && body[0] == '0' && body[1] == '.') ++body;  // ".25", not "0.25"
    p = std::copy(body, end, p);
    *p++ = ' ';
    return p;
}

std::string TextForm(double v) {
    char buf[kNumberFormRoom];
    return std::string(buf, PutTextForm(buf, v));
}

std::string PrintedForm(double v) {
    char buf[kNumberFormRoom];
    return std::string(buf, PutPrintedForm(buf, v));
}

namespace {
// Powers of ten for the usual numbers of places, exact as doubles.
double PowerOfTen(int places) {
    static constexpr double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places >= 0 && places < static_cast<int>(std::size(table))) return table[places];
    return std::pow(10.0, places);
}
}  // namespace

double RoundHalfEven(double v, int places) {
    if (!std::isfinite(v)) return v;
    const double scale = PowerOfTen(places);
    // Places far outside the range of a double give no usable scale (0 or infinity):
    // there is nothing to round to, and the value stays as it is.
    if (!std::isfinite(scale) || scale <= 0.0) return v;
    const double s = v * scale;
    if (!std::isfinite(s) || std::fabs(s) >= 4503599627370496.0) return v;  // no fraction left
    // Halves to even whatever the floating-point rounding mode is.
    double r = std::floor(s);
    const double rest = s - r;  // exact for |s| < 2^52
    // r is whole and below 2^52, so r / 2 is exact and whole just when r is even.
    if (rest > 0.5 || (rest == 0.5 && std::floor(r * 0.5) != r * 0.5)) r += 1.0;
    const double out = places == 0 ? r : r / scale;
    if (!std::isfinite(out)) return v;  // rounded up past the largest double
    return out == 0.0 ? 0.0 : out;      // no negative zero
}

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return std::string(text.substr(b, e - b));
}

std::string OneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::optional<double> ParseNumber(std::string_view text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    // Validate the shape by hand: from_chars alone would take "inf" and "nan".
    size_t start = i, digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') { ++j; ++expDigits; }
        if (expDigits == 0) return std::nullopt;
        i = j;
    }
    if (i != t.size()) return std::nullopt;
    std::string body = t.substr(start);
    if (body[0] == '.') body.insert(body.begin(), '0');
    double v = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

bool IsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

} // namespace tessaro
