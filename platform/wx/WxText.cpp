/*
 * Converts between 8-bit Windows-1252 text and wxString one character at a time, using kHigh for
 * bytes 0x80 to 0x9F. Every other byte maps to the code point of the same value. TextFromWx and
 * UserTextFromWx share CharTo1252 and differ only in how they treat a character with no byte.
 */
#include "platform/wx/WxText.h"

namespace zorvex {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

wxString TextToWx(std::string_view text) {
    wxString result;
    result.reserve(text.size());
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            const char16_t u = kHigh[b - 0x80];
            // A byte with no table entry keeps its own value as its code point, so it converts
            // back to the same byte.
            result += wxUniChar(u ? static_cast<unsigned>(u) : b);
        } else {
            result += wxUniChar(static_cast<unsigned>(b));
        }
    }
    return result;
}

int CharTo1252(wxUniChar c) {
    const unsigned value = c.GetValue();
    // ASCII and 0xA0 to 0xFF have the same values in both.
    if (value < 0x80 || (value >= 0xA0 && value <= 0xFF)) return static_cast<int>(value);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] && kHigh[i] == value) return 0x80 + i;
    }
    // A code point from 0x80 to 0x9F maps back only where the table slot is empty, mirroring
    // TextToWx. One whose slot holds a character gives -1.
    if (value >= 0x80 && value < 0xA0 && !kHigh[value - 0x80]) return static_cast<int>(value);
    return -1;
}

std::string TextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        result.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return result;
}

std::string UserTextFromWx(const wxString& text) {
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        const int b = CharTo1252(c);
        // Unlike TextFromWx, no '?' is put in its place.
        if (b >= 0) result.push_back(static_cast<char>(b));
    }
    return result;
}

}  // namespace zorvex
