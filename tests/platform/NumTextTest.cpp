/*
 * Tests the number helpers that ignore the C locale: ClassicAtof and ClassicAtoi read a leading
 * number and ignore the rest, FormatText prints printf-style formats, RoundTo rounds halves
 * upward, and the whole-text parsers accept only a string that is one number. Most tests walk a
 * table of cases. The locale test changes the process locale and resets it to "C" as its last
 * step.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/NumText.h"

using namespace zorvex;

TEST(ClassicAtof, FollowsTheClassicRules) {
    // clang-format off
    struct Case { const char* text; double expected; };
    // Parsing stops at the first character that cannot continue a decimal number: "2e" and "2e+"
    // keep 2 because the exponent has no digits, "12,5" stops at the comma, and hex, "inf" and
    // "nan" give 0 rather than their strtod meanings.
    const Case cases[] = {
        {"300.0125", 300.0125}, {"  \t-12.5xyz", -12.5}, {"+7", 7.0}, {".5", 0.5},
        {"5.", 5.0},            {"1e3", 1000.0},        {"1E-2", 0.01}, {"2e", 2.0},
        {"2e+", 2.0},           {"abc", 0.0},           {"", 0.0},      {"-", 0.0},
        {".", 0.0},             {"0x1A", 0.0},          {"inf", 0.0},   {"nan", 0.0},
        {"12,5", 12.0},         {"1.2.3", 1.2},         {"- 5", 0.0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ClassicAtof(c.text), c.expected) << c.text;
    // Overflow gives plus or minus HUGE_VAL, and underflow gives 0.
    EXPECT_EQ(ClassicAtof("1e999"), HUGE_VAL);
    EXPECT_EQ(ClassicAtof("-1e999"), -HUGE_VAL);
    EXPECT_EQ(ClassicAtof("1e-999"), 0.0);
    // Out of range: the first significant digit's place decides, however
    // long the exponent or the run of leading zeros.
    EXPECT_EQ(ClassicAtof("1e99999999999999999999"), HUGE_VAL);
    EXPECT_EQ(ClassicAtof("-1e99999999999999999999"), -HUGE_VAL);
    EXPECT_EQ(ClassicAtof("1e-99999999999999999999"), 0.0);
    // The 400 leading zeros leave the 1 in the units place, so this is 1e-330, below the smallest
    // double, giving 0. On the next line the 1 sits at the 401st decimal place, so e800 makes
    // about 1e399, beyond the largest double.
    EXPECT_EQ(ClassicAtof(std::string(400, '0') + "1e-330"), 0.0);
    EXPECT_EQ(ClassicAtof("0." + std::string(400, '0') + "1e800"), HUGE_VAL);
}

TEST(ClassicAtoi, FollowsTheClassicRulesAndSaturates) {
    // clang-format off
    struct Case { const char* text; int expected; };
    // Integers saturate at INT_MAX or INT_MIN instead of wrapping; "3.9" stops at the point,
    // giving 3, and "0x10" stops after the 0.
    const Case cases[] = {
        {"42", 42},  {"  -17abc", -17}, {"+8", 8},      {"abc", 0},          {"", 0},
        {"0x10", 0}, {"3.9", 3},        {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999", INT_MIN},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ClassicAtoi(c.text), c.expected) << c.text;
}

TEST(FormatText, PrintsTheSystemsFormats) {
    EXPECT_EQ(FormatText("%3.5f", 300.0), "300.00000");
    EXPECT_EQ(FormatText("%0.5f", 32.01), "32.01000");
    EXPECT_EQ(FormatText("%.1f", 67.04), "67.0");
    EXPECT_EQ(FormatText("%1.2f", 1.4), "1.40");
    EXPECT_EQ(FormatText("%8.2f|%-8.2f|", 3.14159, -3.14159), "    3.14|-3.14   |");
    EXPECT_EQ(FormatText("Write Data : %3d%%", 7), "Write Data :   7%");
    // %3X pads hex AB to width 3 with a space, giving " AB".
    EXPECT_EQ(FormatText("Error Addres 0x%3X,%4d", 0xAB, 12), "Error Addres 0x AB,  12");
    EXPECT_EQ(FormatText("Verify Error : %4X", 0x1F0), "Verify Error :  1F0");
    EXPECT_EQ(FormatText("Model : %s", "TH - 80"), "Model : TH - 80");
    EXPECT_EQ(FormatText("%dMHz - %dMHz", 300, 337), "300MHz - 337MHz");
    // %05.1f pads with zeros after the sign to width 5, giving "-02.5".
    EXPECT_EQ(FormatText("%05.1f %e", -2.5, 12345.0), "-02.5 1.234500e+04");
}

TEST(RoundTo, RoundsHalfUpWithTheSystemsBias) {
    EXPECT_DOUBLE_EQ(RoundTo(32.0125, 3), 32.013);
    EXPECT_DOUBLE_EQ(RoundTo(32.01249, 3), 32.012);
    EXPECT_DOUBLE_EQ(RoundTo(67.04, 1), 67.0);
    // -2.5 rounds to -2, so halves go toward positive infinity rather than away from zero.
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2.0);
}

// Under a comma-decimal locale the C library prints "300,00000"; our helpers
// must not.
TEST(NumTextLocale, IgnoresACommaDecimalLocale) {
    // Tries a few common comma-decimal locales and skips the test when none can be set.
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "it_IT.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        GTEST_SKIP() << "no comma-decimal locale is installed (run locale-gen de_DE.UTF-8)";
    }
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Confirms the chosen locale really prints a decimal comma before the helpers are checked
    // under it.
    ASSERT_STREQ(probe, "1,5") << "locale " << chosen << " does not use a decimal comma";
    EXPECT_EQ(FormatText("%3.5f", 300.0), "300.00000");
    EXPECT_DOUBLE_EQ(ClassicAtof("300.0125"), 300.0125);
    // A comma is not a decimal mark here, so reading ends at 300.
    EXPECT_DOUBLE_EQ(ClassicAtof("300,0125"), 300.0);
    std::setlocale(LC_ALL, "C");
}

TEST(NumText, WholeTextParsingTakesOneNumberOnly) {
    struct Case {
        const char* text;
        bool integerOk;
        long long integer;
        bool doubleOk;
        double real;
    };
    // Blanks around the number are allowed, nothing else; "1.5" and "2e3" are doubles only, and
    // twenty nines overflow a long long yet still read as the double 1e20.
    const Case cases[] = {
        {"42", true, 42, true, 42.0},    {" -7 ", true, -7, true, -7.0},
        {"+3", true, 3, true, 3.0},      {"1.5", false, 0, true, 1.5},
        {"2e3", false, 0, true, 2000.0}, {"12x", false, 0, false, 0},
        {"", false, 0, false, 0},        {"1,5", false, 0, false, 0},
        {"inf", false, 0, false, 0},     {"99999999999999999999", false, 0, true, 1e20},
    };
    for (const Case& c : cases) {
        // Outputs are compared only when the parse succeeds, so nothing is asserted about what a
        // failed parse leaves in them.
        long long integer = -1;
        double real = -1;
        EXPECT_EQ(ParseWholeInteger(c.text, integer), c.integerOk) << c.text;
        if (c.integerOk) {
            EXPECT_EQ(integer, c.integer) << c.text;
        }
        EXPECT_EQ(ParseWholeDouble(c.text, real), c.doubleOk) << c.text;
        if (c.doubleOk) {
            EXPECT_DOUBLE_EQ(real, c.real) << c.text;
        }
    }
}
