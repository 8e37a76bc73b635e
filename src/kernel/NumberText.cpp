#include "kernel/NumberText.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace tessaro {

namespace {
// The largest double whose 15-digit form does not round past the largest double.
constexpr double kLargest15Digits = 1.79769313486231e308;
}  // namespace

std::string TextForm(double v) {
    if (!std::isfinite(v)) return v != v ? "NaN" : (v > 0 ? "Inf" : "-Inf");
    if (v == 0.0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    if (std::fabs(v) > kLargest15Digits) {
        // Rounded to 15 digits, the very largest values would pass the largest double
        // ("1.79769313486232e+308") and no reader could take them back: they are cut
        // to the largest 15-digit value below instead.
        res = std::to_chars(buf, buf + sizeof buf, std::copysign(kLargest15Digits, v), std::chars_format::general, 15);
        s.assign(buf, res.ptr);
    }
    auto e = s.find('e');
    if (e != std::string::npos) {
        // "1e-06" -> "1E-06"; the mantissa keeps no trailing zeros (general form).
        s[e] = 'E';
        std::string exp = s.substr(e + 1);
        char sign = exp[0];
        std::string digits = exp.substr(1);
        while (digits.size() < 2) digits.insert(digits.begin(), '0');
        s = s.substr(0, e + 1) + sign + digits;
    }
    return s;
}

std::string PrintedForm(double v) {
    std::string t = TextForm(v);
    bool negative = !t.empty() && t[0] == '-';
    std::string body = negative ? t.substr(1) : t;
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (negative ? "-" : " ") + body + " ";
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
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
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
