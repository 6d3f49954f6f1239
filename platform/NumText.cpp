/*
 * Converts between numbers and text without consulting the C locale. ClassicAtof and ClassicAtoi
 * scan the classic atof/atoi prefix by hand. ClassicAtof hands the digits it found to
 * std::from_chars and uses Overflows to tell a too-large value from a too-small one. FormatText
 * walks a printf format: floating conversions go through FormatFloating and std::to_chars, and
 * other conversions go to snprintf with width and precision already resolved. ParseWholeInteger
 * and ParseWholeDouble accept a value only when the whole trimmed text is one number.
 */
#include "platform/NumText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace zorvex {
namespace {

bool IsClassicSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && IsClassicSpace(text[i])) ++i;
    return i;
}

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    return i;
}

// For a number out of the double range, whether it is too large (rather
// than too small): the decimal exponent of its first significant digit
// decides. `number` is digits with an optional point and exponent. The
// exponent is clamped while it is read, so no length of digits overflows.
bool Overflows(std::string_view number) {
    // Only the mantissa part before 'e' is searched for digits and the point; for "1e400" the
    // mantissa is "1" and the exponent 400.
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        size_t i = e + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        for (; i < number.size() && IsDecimalDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
        if (negative) exponent = -exponent;
    }
    const size_t first = mantissa.find_first_of("123456789");
    // A mantissa with no non-zero digit is zero, so it is reported as an underflow and the caller
    // returns 0.0.
    if (first == std::string_view::npos) return false;
    // Without a point, find gives npos and the point sits at the mantissa's end, so "100" gets
    // point 3.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    // 1 for "1", 3 for "100", 0 for ".1", -2 for ".001"
    const long long magnitude =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    // A positive sum means the first significant digit is at 10^0 or above, so the value is at
    // least 1: "1e400" gives 1 + 400 and overflows, while ".001e-400" gives -2 - 400 and
    // underflows.
    return exponent + magnitude > 0;
}

}  // namespace

double ClassicAtof(std::string_view text) {
    size_t i = SkipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign is kept out of `number` and applied at the end, so "-.5" hands ".5" on and returns
    // -0.5.
    const size_t start = i;
    size_t end = SkipDigits(text, i);
    bool hasDigits = end > start;
    if (end < text.size() && text[end] == '.') {
        size_t fracEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fracEnd > end + 1;
        end = fracEnd;
    }
    // Text such as "", "+", "." or "abc" has no digit before or after the point and gives 0.0,
    // like atof.
    if (!hasDigits) return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t j = end + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expEnd = SkipDigits(text, j);
        // For "1e" or "2e+x", no digit follows, so `end` stays before the 'e' and the value is 1
        // or 2.
        if (expEnd > j) end = expEnd;
    }
    std::string number(text.substr(start, end - start));
    // from_chars does not take a leading '.', nor a '+' in the exponent.
    if (number[0] == '.') number.insert(number.begin(), '0');
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // Out of range, "-1e400" becomes -HUGE_VAL and "1e-400" becomes 0.0 once the sign is applied.
    if (ec == std::errc::result_out_of_range) value = Overflows(number) ? HUGE_VAL : 0.0;
    (void)ptr;
    return negative ? -value : value;
}

int ClassicAtoi(std::string_view text) {
    size_t i = SkipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Saturating at INT_MAX + 1 keeps a long run of digits from overflowing long long. It also
        // leaves exactly the magnitude of INT_MIN, so "-2147483648" and anything larger in
        // magnitude map to INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;  // saturated; keep scanning
        }
    }
    if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

namespace {

// Formats one floating conversion locale-free. `spec` holds the flags, width
// and precision of the printf conversion (without '%' and the letter).
std::string FormatFloating(double value, char conversion, int width, int precision, const std::string& flags) {
    // Same default as printf: %f with no precision gives six decimals.
    if (precision < 0) precision = 6;
    char buffer[512];
    std::chars_format fmt = std::chars_format::fixed;
    char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(conversion)));
    if (lower == 'e') fmt = std::chars_format::scientific;
    if (lower == 'g') {
        fmt = std::chars_format::general;
        // printf treats %.0g as one significant digit; to_chars needs that made explicit.
        if (precision == 0) precision = 1;
    }
    std::string body;
    if (std::isnan(value)) {
        body = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        body = value < 0 ? "-inf" : "inf";
    } else {
        // If to_chars cannot fit the text in the buffer, the body becomes "?".
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, fmt, precision);
        body = ec == std::errc() ? std::string(buffer, end) : std::string("?");
        if (lower == 'e' || lower == 'g') {
            // printf writes at least two exponent digits ("1e+05", not "1e+5").
            size_t e = body.find('e');
            // For "1e+5", 'e' is at 1 and the size is 4 = e + 3, so a '0' goes in after the sign:
            // "1e+05".
            if (e != std::string::npos && e + 3 == body.size()) body.insert(e + 2, "0");
        }
    }
    if (conversion != lower) {
        for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The body is never empty here, so body[0] is valid. '+' wins over ' ' when both flags are
    // given, as in printf.
    if (body[0] != '-') {
        if (flags.find('+') != std::string::npos) body.insert(body.begin(), '+');
        else if (flags.find(' ') != std::string::npos) body.insert(body.begin(), ' ');
    }
    if (static_cast<int>(body.size()) < width) {
        size_t pad = static_cast<size_t>(width) - body.size();
        if (flags.find('-') != std::string::npos) {
            body.append(pad, ' ');
        } else if (flags.find('0') != std::string::npos && std::isfinite(value)) {
            size_t signLen = (body[0] == '-' || body[0] == '+' || body[0] == ' ') ? 1 : 0;
            body.insert(signLen, pad, '0');
        } else {
            body.insert(0, pad, ' ');
        }
    }
    return body;
}

}  // namespace

std::string FormatText(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // The start of the conversion is kept so that an unknown one can be copied out as written.
        const char* specStart = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        std::string flags;
        while (*p && std::strchr("-+ #0", *p)) flags += *p++;
        int width = 0;
        if (*p == '*') {
            // A '*' width or precision consumes an int argument in order, before the value itself.
            width = va_arg(args, int);
            ++p;
        } else {
            while (IsDecimalDigit(*p)) width = width * 10 + (*p++ - '0');
        }
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                precision = va_arg(args, int);
                ++p;
            } else {
                while (IsDecimalDigit(*p)) precision = precision * 10 + (*p++ - '0');
            }
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
        const char conversion = *p;
        // A format that ends inside a conversion drops the unfinished conversion.
        if (!conversion) break;
        ++p;
        if (std::strchr("fFeEgG", conversion)) {
            // %Lf reads a long double and narrows it to double before formatting.
            double value = length == "L" ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            out += FormatFloating(value, conversion, width, precision, flags);
            continue;
        }
        // Everything else is locale-independent in printf: hand it over with
        // the width and precision already resolved.
        std::string spec = "%" + flags;
        if (width) spec += std::to_string(width);
        if (precision >= 0) spec += "." + std::to_string(precision);
        spec += length;
        spec += conversion;
        char buffer[1024];
        int n = 0;
        switch (conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'c':
            // h, hh and no length read an int, which matches the promotion of varargs; the length
            // letters stay in `spec` for snprintf.
            if (length == "ll" || length == "q" || length == "j")
                n = std::snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, long long));
            else if (length == "l" || length == "z" || length == "t")
                n = std::snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, long));
            else n = std::snprintf(buffer, sizeof buffer, spec.c_str(), va_arg(args, int));
            break;
        // %s is formatted here rather than by snprintf, so a null pointer prints "(null)" and a
        // string longer than the buffer is kept whole.
        case 's': {
            const char* s = va_arg(args, const char*);
            std::string str = s ? s : "(null)";
            if (precision >= 0 && str.size() > static_cast<size_t>(precision)) str.resize(precision);
            if (static_cast<int>(str.size()) < width) {
                size_t pad = static_cast<size_t>(width) - str.size();
                if (flags.find('-') != std::string::npos) str.append(pad, ' ');
                else str.insert(0, pad, ' ');
            }
            out += str;
            continue;
        }
        case 'p': n = std::snprintf(buffer, sizeof buffer, "%p", va_arg(args, void*)); break;
        default:
            out.append(specStart, p);  // unknown conversion: keep it as written
            continue;
        }
        // snprintf returns the length the full output would have; taking the minimum appends at
        // most the 1023 characters it wrote.
        if (n > 0) out.append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
    }
    va_end(args);
    return out;
}

double RoundTo(double x, int digits) {
    const double scale = std::pow(10.0, digits);
    // The 0.000001 nudge makes a half that is stored slightly low still round up: RoundTo(67.05,
    // 1) gives floor(670.5 + 0.500001) / 10 = 67.1.
    return std::floor(x * scale + 0.500001) / scale;
}

namespace {

// Only spaces and tabs are trimmed; a newline makes the text fail to parse.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ParseWholeInteger(std::string_view text, long long& value) {
    text = TrimBlanks(text);
    // from_chars rejects a leading '+', so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    long long parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A trailing character ("12abc") or a value beyond long long makes the parse fail. On failure
    // `value` is left untouched.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool ParseWholeDouble(std::string_view text, double& value) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // from_chars accepts "inf" and "nan"; the isfinite test refuses them, and "1e400" fails as out
    // of range.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace zorvex
