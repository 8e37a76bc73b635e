// Numbers as the user types and reads them, with the decimal separator of the locale.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kernel/UserNumbers.h"

namespace tessaro {
namespace {

TEST(UserNumbers, ShownWithTheUsersSeparator) {
    struct Case {
        const char* separator;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {".", 12.5, "12.5"},     {",", 12.5, "12,5"},    {",", -0.25, "-0,25"}, {",", 600, "600"},
        {",", 1e-20, "1E-20"},   {",", 1.5e20, "1,5E+20"}, {"\xD9\xAB", 2.5, "2\xD9\xAB" "5"},
    };
    for (const Case& c : cases) {
        ScopedDecimalSeparator locale(c.separator);
        EXPECT_EQ(UserNumberText(c.value), c.text) << c.separator;
    }
    ScopedDecimalSeparator german(",");
    EXPECT_EQ(UserRoundedText(26.5749, 2), "26,57");
    EXPECT_EQ(UserRoundedText(2.5, 0), "2");
}

TEST(UserNumbers, ReadInTheUsersLocaleOnly) {
    struct Case {
        const char* separator;
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {".", "12.5", 12.5},     {".", "12,5", std::nullopt}, {".", " -0.5 ", -0.5}, {".", "1e3", 1000},
        {",", "12,5", 12.5},     {",", "12.5", std::nullopt}, {",", ",5", 0.5},      {",", "-1,5E2", -150},
        {",", "1,2,3", std::nullopt}, {",", "1.000,5", std::nullopt}, {",", "600", 600},
        {",", "abc", std::nullopt},   {",", ",", std::nullopt},
    };
    for (const Case& c : cases) {
        ScopedDecimalSeparator locale(c.separator);
        EXPECT_EQ(ParseUserNumber(c.text), c.value) << c.separator << " " << c.text;
        EXPECT_EQ(IsUserNumber(c.text), c.value.has_value()) << c.separator << " " << c.text;
    }
}

TEST(UserNumbers, BoxTextsBetweenUserAndFile) {
    ScopedDecimalSeparator german(",");
    EXPECT_EQ(UserToFileNumberText("12,5"), "12.5");
    EXPECT_EQ(UserToFileNumberText("-0,25E-3"), "-0.25E-3");
    EXPECT_EQ(UserToFileNumberText("12,5 Stahl"), "12,5 Stahl");  // not a number: as it is
    EXPECT_EQ(FileToUserNumberText("12.5"), "12,5");
    EXPECT_EQ(FileToUserNumberText("0.0"), "0,0");
    EXPECT_EQ(FileToUserNumberText("Job 1.2.3"), "Job 1.2.3");
    {
        ScopedDecimalSeparator english(".");
        EXPECT_EQ(UserToFileNumberText("12.5"), "12.5");
        EXPECT_EQ(FileToUserNumberText("12.5"), "12.5");
    }
    EXPECT_EQ(DecimalSeparator(), ",");
}

TEST(UserNumbers, ASeparatorThatCannotServeFallsBackToThePoint) {
    for (const char* bad : {"", "0", "-", "e", " "}) {
        ScopedDecimalSeparator locale(bad);
        EXPECT_EQ(DecimalSeparator(), ".") << bad;
    }
}

} // namespace
} // namespace tessaro
