/*
 * Tests the kernel's number text. TextForm gives a plain form with a leading zero. PrintedForm
 * pads a non-negative value with a space in front, drops a leading zero and ends with a space.
 * ParseNumber reads both forms back and returns no value for any other text. RoundHalfEven rounds
 * ties to the even digit. Further tests hold the forms to the test support's stream rule over many
 * random values, run them under a decimal-comma locale and under every floating-point rounding
 * mode, and check that the Checked helpers raise TessaroError on faults.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include <cfenv>

#include <clocale>
#include <locale>
#include <random>
#include <string>

#include "kernel/Checked.h"
#include "kernel/NumberText.h"
#include "support/NumberFormRule.h"

using namespace tessaro;

// The forms carry at most fifteen significant digits, as 180/7 shows. They switch to an exponent
// with at least two digits for 1e-6 and for 1e16.
TEST(NumberText, TextAndPrintedForms) {
    struct Case { double v; const char* text; const char* printed; };
    const Case cases[] = {
        {12.5, "12.5", " 12.5 "},     {-0.25, "-0.25", "-.25 "},  {0, "0", " 0 "},
        {0.985, "0.985", " .985 "},   {0.5, "0.5", " .5 "},       {1e-6, "1E-06", " 1E-06 "},
        {180.0 / 7, "25.7142857142857", " 25.7142857142857 "},    {12.0, "12", " 12 "},
        {24, "24", " 24 "},           {1e16, "1E+16", " 1E+16 "}, {0.1 + 0.2, "0.3", " .3 "},
        {-3, "-3", "-3 "},            {1e-20, "1E-20", " 1E-20 "},
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004, but at fifteen digits both forms write it as
    // 0.3.
    for (const auto& c : cases) {
        EXPECT_EQ(TextForm(c.v), c.text) << c.v;
        EXPECT_EQ(PrintedForm(c.v), c.printed) << c.v;
    }
}

TEST(NumberText, ParseAcceptsBothFormsAndRejectsTheRest) {
    struct Case { const char* text; std::optional<double> v; };
    // Accepted text may have an optional sign, a dot with no digit before or after it, and spaces
    // around it. Rejected text includes an empty string, a lone sign or dot, any comma, inf and
    // nan, an exponent with no digits, a space inside the number, and 1e999, which overflows a
    // double.
    const Case cases[] = {
        {" 12.5 ", 12.5}, {"-.25 ", -0.25}, {" 0 ", 0.0}, {" .985 ", 0.985}, {"0.5", 0.5},
        {"1E-06", 1e-6}, {"25.7142857142857", 25.7142857142857}, {"+3", 3.0}, {"5.", 5.0},
        {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {",", std::nullopt},
        {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e", std::nullopt},
        {"12a", std::nullopt}, {"1 2", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.v) << '"' << c.text << '"';
}

// Only true ties go to even: 2.5 gives 2 and 3.5 gives 4. 0.125 and 0.375 are exact binary halves,
// so at two places they give 0.12 and 0.38. 12.34 is not a tie and simply rounds to 12.3.
TEST(NumberText, RoundingSendsHalvesToEven) {
    struct Case { double v; int places; double r; };
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {2.25, 1, 2.2}, {12.5, 0, 12}, {13.5, 0, 14},
        {12.34, 1, 12.3}, {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.4, 0, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.v, c.places), c.r) << c.v;
    EXPECT_EQ(TextForm(RoundHalfEven(2.25, 1)), "2.2");
    // Rounding -0.4 to whole units gives a zero whose text has no minus sign.
    EXPECT_EQ(TextForm(RoundHalfEven(-0.4, 0)), "0");
}

namespace {

// A number punctuation with a decimal comma and a thousands dot, as many users have.
struct CommaPunct : std::numpunct<char> {
    // A thousands dot with a grouping of three is the mix that would break any parser relying on
    // the locale. "1.234,5" below must still be rejected.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the program's locales to a decimal comma for the life of the object, as the
// user interface does at start-up: the C++ global locale always, the C locale when the
// machine has a locale with a decimal comma.
class ScopedCommaLocale {
public:
    // std::locale::global returns the locale it replaces, which is kept so the destructor can put
    // it back.
    ScopedCommaLocale() : previousGlobal_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {
        // Called with nullptr, setlocale only reports the current C locale name. That name is
        // copied into a string because later setlocale calls may overwrite the buffer it points
        // to.
        previousC_ = std::setlocale(LC_ALL, nullptr);
        // The names are tried in order and the loop stops at the first one the machine has. If it
        // has none, only the C++ locale gets the decimal comma.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) break;
    }
    // The locales are restored in the reverse order from the one the constructor set them in.
    ~ScopedCommaLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousGlobal_);
    }

private:
    std::locale previousGlobal_;
    std::string previousC_;
};

}  // namespace

// Every finite value's text form reads back as a finite value close to it, the largest
// doubles and the smallest subnormals included.
TEST(NumberText, EveryFiniteValueReadsBack) {
    // The cases are the largest double, values just below it at fewer digits, the smallest normal
    // double, the smallest subnormal, a subnormal, and two ordinary values.
    const double cases[] = {1.7976931348623157e308, 1.7976931348623151e308, 1.797693134862315e308,
                            1.79769313486231e308,   1.7976931348623e308, 1e308,
                            2.2250738585072014e-308, 4.9406564584124654e-324, 1e-320, 123.456, 0.1};
    for (double v : cases) {
        for (double x : {v, -v}) {
            SCOPED_TRACE(TextForm(x));
            const auto back = ParseNumber(TextForm(x));
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(std::isfinite(*back));
            // The tolerance is relative, with a tiny absolute floor. Subnormals keep few
            // significant bits, so their fifteen-digit text can read back only near the value.
            EXPECT_LE(std::fabs(*back - x), std::fabs(x) * 1e-14 + 1e-323);
            EXPECT_TRUE(ParseNumber(PrintedForm(x)).has_value());
            // Both forms must parse to the same double for every case.
            EXPECT_EQ(ParseNumber(PrintedForm(x)), back);
        }
    }
    // The fifteen-digit text of the largest double ends in 231, not 232. The rounded-up 232 would
    // exceed the largest double, so 231 is what lets the text read back finite.
    EXPECT_EQ(TextForm(1.7976931348623157e308), "1.79769313486231E+308");
    EXPECT_EQ(TextForm(-1.7976931348623157e308), "-1.79769313486231E+308");
    EXPECT_EQ(TextForm(1.79769313486231e308), "1.79769313486231E+308");
}

// Places beyond the range of a double leave the value as it is: rounding never gives NaN
// or an infinity.
TEST(NumberText, RoundingNeverGivesNanOrInfinity) {
    // Places far beyond a double's range leave the value as it was. Rounding 1.7e308 to -308
    // places would give 2e308, which overflows, so the value is kept. Rounding to -310 places
    // gives 0, and rounding to -1 place rounds 12.34 to 10.
    const struct {
        double v;
        int places;
        double r;
    } cases[] = {
        {12.34, -324, 12.34}, {12.34, -400, 12.34}, {12.34, -32768, 12.34}, {12.34, 32767, 12.34},
        {12.34, 400, 12.34},  {1.7e308, -308, 1.7e308}, {-1.7e308, -308, -1.7e308},
        {12.34, -310, 0},     {12.34, -1, 10},
    };
    for (const auto& c : cases) {
        const double r = RoundHalfEven(c.v, c.places);
        EXPECT_TRUE(std::isfinite(r)) << c.v << " to " << c.places;
        EXPECT_EQ(r, c.r) << c.v << " to " << c.places;
    }
}

// With a decimal comma installed, the forms still write a dot. The parser still rejects a comma
// and still rejects thousands grouping.
TEST(NumberText, FormsAndParserIgnoreTheUsersLocale) {
    ScopedCommaLocale comma;
    EXPECT_EQ(TextForm(1234.5), "1234.5");
    EXPECT_EQ(TextForm(-0.25), "-0.25");
    EXPECT_EQ(PrintedForm(12.5), " 12.5 ");
    EXPECT_EQ(PrintedForm(0.985), " .985 ");
    EXPECT_EQ(ParseNumber(" 12.5 "), 12.5);
    EXPECT_EQ(ParseNumber("1E-06"), 1e-6);
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
    EXPECT_EQ(ParseNumber("1.234,5"), std::nullopt);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.25, 1), 2.2);
}

// The formatters write exactly what the plain stream rule writes: the tricky values with
// both signs, then values of every magnitude from random bits, under the classic and under
// a decimal-comma locale.
TEST(NumberText, FormsFollowTheStreamRule) {
    // Each tricky value from the test support is tested with both signs.
    std::vector<double> values;
    for (double v : testsupport::TrickyValues()) values.insert(values.end(), {v, -v});
    // A fixed seed makes every run test the same values.
    std::mt19937_64 bits(20261214);
    std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
    // 5000 values are coordinates rounded to six places, the kind the program writes.
    for (int i = 0; i < 5000; ++i) values.push_back(RoundHalfEven(coordinate(bits), 6));
    while (values.size() < 20000) {
        // The rest are random 64-bit patterns read as doubles, which reach every magnitude.
        // Infinities and NaNs are skipped until 20000 values are collected.
        const double v = std::bit_cast<double>(bits());
        if (std::isfinite(v)) values.push_back(v);
    }
    auto check = [&values] {
        for (double v : values) {
            const std::string text = testsupport::RuleTextForm(v), printed = testsupport::RulePrintedForm(v);
            // PutTextForm and PutPrintedForm write into a caller's buffer of kNumberFormRoom chars
            // and return the count written. Their output must match both the rule and the
            // string-returning forms.
            char buf[kNumberFormRoom];
            // A failing value is shown in hexfloat so its exact bits are visible.
            ASSERT_EQ(std::string(buf, PutTextForm(buf, v)), text) << std::hexfloat << v;
            ASSERT_EQ(std::string(buf, PutPrintedForm(buf, v)), printed) << std::hexfloat << v;
            ASSERT_EQ(TextForm(v), text) << std::hexfloat << v;
            ASSERT_EQ(PrintedForm(v), printed) << std::hexfloat << v;
        }
    };
    check();
    // The second check runs under the comma locale, which stays in place until the end of the
    // test.
    ScopedCommaLocale comma;
    check();
}

// Dividing by zero, a quotient beyond the double range, and a negative square root all raise.
// ToInt16 and ToInt32 round halves to even, so 2.5 gives 2 and 3.5 gives 4. 32767.6 rounds to
// 32768, which is out of the 16-bit range and raises.
TEST(Checked, FaultsRaiseTheOneErrorType) {
    EXPECT_THROW(Div(1, 0), TessaroError);
    EXPECT_THROW(Div(1e308, 1e-308), TessaroError);
    EXPECT_THROW(Sqrt(-1), TessaroError);
    EXPECT_THROW(ToInt16(32767.6), TessaroError);
    EXPECT_THROW(ToInt16(-32769), TessaroError);
    EXPECT_THROW(CheckInt16(40000), TessaroError);
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt32(3.5), 4);
    EXPECT_DOUBLE_EQ(Sqrt(9), 3);
    // a 16-bit loop counter steps once past its last value
    EXPECT_EQ(NextInt16(32766), 32767);
    EXPECT_THROW(NextInt16(32767), TessaroError);
    // CheckInt16Loop accepts a 16-bit loop bound of up to 32766. With a bound of 32767, the
    // counter would step past the largest 16-bit value.
    EXPECT_NO_THROW(CheckInt16Loop(32766));
    EXPECT_THROW(CheckInt16Loop(32767), TessaroError);
    EXPECT_NO_THROW(CheckInt16Loop(-5));  // a loop that never runs
}

// Every rounding mode other than the default is set in turn, and the results must not change.
TEST(NumberText, RoundingIgnoresTheFloatingPointRoundingMode) {
    const int old = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
        EXPECT_EQ(RoundHalfEven(-3.5, 0), -4);
        EXPECT_EQ(RoundHalfEven(2.6, 0), 3);
        EXPECT_EQ(RoundHalfEven(-2.4, 0), -2);
        EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    }
    // The saved mode is restored so that later tests run under the mode they started with.
    std::fesetround(old);
}
