// Locale-free conversions between numbers and text.
//
// GTK switches the C library to the user's locale, after which printf("%f")
// and atof() use the locale's decimal separator. Everything the program
// stores, sends or shows as a number goes through these helpers instead, so
// "300.00000" never becomes "300,00000".
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

// Whether `c` is a decimal digit 0-9, whatever the locale.
constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The classic atof() rules: leading white space, an optional sign, digits
// with an optional decimal point, an optional exponent; conversion stops at
// the first other character. Text without digits gives 0. No hex, inf or nan.
// Values beyond the double range give +/-HUGE_VAL.
double ClassicAtof(std::string_view text);

// The classic atoi() rules: leading white space, an optional sign, decimal
// digits. Values beyond the int range saturate at INT_MIN / INT_MAX.
int ClassicAtoi(std::string_view text);

// printf-style formatting that ignores the locale. Floating conversions
// (%f %e %g and their upper-case forms) always use '.' as the decimal point;
// every other conversion behaves as in printf.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Strict whole-text conversions for typed input: the text (without
// surrounding blanks) must be one number and nothing else; false otherwise.
bool ParseWholeInteger(std::string_view text, long long& value);
bool ParseWholeDouble(std::string_view text, double& value);

// floor(x * 10^digits + 0.500001) / 10^digits: the rounding the system uses
// for frequencies and tone values.
double RoundTo(double x, int digits);

}  // namespace zorvex
