#pragma once
// The rule of the two number forms, written the plain way with a std::ostringstream, and a
// table of values where a hand-made formatter is most likely to go wrong. Tests compare
// the program's formatters with this rule, so that a faster formatter cannot drift from it.

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace tessaro::testsupport {

// The text form: 15 significant digits in the general form with an upper-case exponent of
// at least two digits, "." whatever the user's locale; zero (negative zero too) is "0";
// magnitudes past the largest 15-digit value below the largest double are cut to it.
inline std::string RuleTextForm(double v) {
    if (v == 0) return "0";
    constexpr double largest = 1.79769313486231e308;
    if (std::fabs(v) > largest) v = std::copysign(largest, v);
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::uppercase << std::setprecision(15) << v;
    return s.str();
}

// The printed form: the text form with a blank or its minus sign in front, no "0" before
// the decimal point, and one blank after.
inline std::string RulePrintedForm(double v) {
    std::string t = RuleTextForm(v);
    const bool negative = t[0] == '-';
    if (negative) t.erase(0, 1);
    if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
    return (negative ? "-" : " ") + t + " ";
}

// Values at the edges of the forms: zeros, halves at the sixth and the fifteenth digit, the
// change to the exponent form at both ends, 16 and 17 significant digits, the largest and
// smallest doubles. Each is meant with both signs.
inline std::vector<double> TrickyValues() {
    return {0.0,
            -0.0,
            0.0000005,
            0.0000015,
            0.0000025,
            4.9999999e-7,
            5.0000001e-7,
            1e-7,
            0.5,
            2.5,
            0.25,
            0.05,
            0.15,
            0.35,
            1.2345675,
            1.2345665,
            0.1,
            0.1 + 0.2,
            0.7,
            1.0 / 3,
            2.0 / 3,
            12.5,
            3,
            0.0001,
            0.00009999999999999999,
            0.0000999999999999995,
            0.00001,
            1.234e-5,
            0.000123456789,
            999999.9999995,
            123456789.123456789,
            1.000000000000005,
            1.0000000000000051,
            123456789012345.6,
            999999999999999.4,
            999999999999999.5,
            99999999999999.95,
            1e14 + 0.5,
            1e15,
            1e16,
            1.5e17,
            4503599627370495.5,
            9007199254740993.0,
            1e21,
            1e22,
            1e23,
            1e100,
            1e300,
            1.79769313486231e308,
            1.7976931348623e308,
            1.797693134862315e308,
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::denorm_min(),
            1e-300};
}

} // namespace tessaro::testsupport
