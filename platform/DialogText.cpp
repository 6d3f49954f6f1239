/*
 * Implements Windows-1252 case mapping, the case-blind comparison and list search built on it, and
 * the filter deciding what an edit keeps of typed or pasted text. Every comparison goes through
 * ToLower1252, so sorting, prefix search and exact matching agree on case. FilterUserText maps
 * letters to capitals first and then tests each character against the edit's allowed set.
 */
#include "platform/DialogText.h"

#include <algorithm>

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"
#include "platform/NumText.h"

namespace zorvex {

namespace {

// char may be signed, so bytes from 0x80 up would be negative; the range tests here need 0..255.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Windows-1252 letter pairs outside the two Latin-1 blocks.
struct Pair {
    unsigned char upper, lower;
};
constexpr Pair kExtraPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

}  // namespace

char ToUpper1252(char c) {
    const unsigned char b = Byte(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    // These lower-case letters sit 0x20 above their capitals; 0xF7 is excluded and maps to itself.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    for (const Pair& pair : kExtraPairs) {
        if (b == pair.lower) return static_cast<char>(pair.upper);
    }
    return c;
}

char ToLower1252(char c) {
    const unsigned char b = Byte(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    for (const Pair& pair : kExtraPairs) {
        if (b == pair.upper) return static_cast<char>(pair.lower);
    }
    return c;
}

std::string ToUpper1252(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToUpper1252(c);
    return result;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = Byte(ToLower1252(a[i]));
        const unsigned char cb = Byte(ToLower1252(b[i]));
        // Bytes compare unsigned after lower-casing, so "abc" against "ABD" gives -1 at the third
        // byte, and bytes from 0x80 sort after ASCII.
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // On an equal prefix the shorter text comes first: "Off" before "Offset".
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

int FindListEntry(int count, const std::function<std::string(int)>& entryAt, int startAfter, std::string_view text,
                  bool exact) {
    if (text.empty() || count <= 0) return -1;
    // With count 5 and startAfter 3 the scan visits 4, 0, 1, 2, 3, so the start entry is tried
    // last; startAfter 4 gives first 5, which the modulo turns into 0.
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        const std::string entry = entryAt(index);
        if (exact ? EqualsNoCase(entry, text) : StartsWithNoCase(entry, text)) return index;
    }
    return -1;
}

int SortedInsertPosition(int count, const std::function<std::string(int)>& entryAt, std::string_view text) {
    int index = 0;
    while (index < count && CompareNoCase(entryAt(index), text) <= 0) ++index;
    return index;
}

namespace {

// Whether an edit with `controlFlags` takes `c` (already in capitals where
// the edit turns letters into capitals); `hasPoint`: the text has a point.
bool EditTakes(char c, std::uint32_t controlFlags, bool hasPoint) {
    // The first flag that matches decides, so an edit with several of them is filtered by the
    // earliest one tested here.
    if (IsControlCharacter(static_cast<unsigned char>(c))) return false;
    if (controlFlags & kDigitsOnly) return IsDecimalDigit(c);
    if (controlFlags & kSelcallDigits) return fieldtext::InSet(fieldtext::kSelcallCharacters, c);
    if (controlFlags & kHexDigits) return fieldtext::InSet(fieldtext::kHexCharacters, c);
    // hasPoint covers both the text around the insertion and points already kept from this input.
    if (controlFlags & kFrequencyText) return IsDecimalDigit(c) || (c == '.' && !hasPoint);
    if (controlFlags & kDisplayText) return fieldtext::InSet(fieldtext::kDisplayCharacters, c);
    if (controlFlags & kDtmfDigits) return fieldtext::InSet(fieldtext::kDtmfCharacters, c);
    if (controlFlags & kAlphanumeric) return fieldtext::InSet(fieldtext::kPasswordCharacters, c);
    return true;
}

}  // namespace

std::string FilterUserText(std::string_view typed, std::uint32_t controlFlags, int room, bool hasPoint) {
    std::string kept;
    // kDigitsOnly and kFrequencyText are not in this set, so their letters stay as typed and are
    // then refused.
    const bool capitals =
        controlFlags & (kUpperCase | kSelcallDigits | kHexDigits | kDisplayText | kDtmfDigits | kAlphanumeric);
    for (char c : typed) {
        // Only kept characters use up room; room 0 keeps nothing, and a negative room means no
        // limit.
        if (room >= 0 && static_cast<int>(kept.size()) >= room) break;
        const char shown = capitals ? ToUpper1252(c) : c;
        if (!EditTakes(shown, controlFlags, hasPoint)) continue;
        // A second point in one paste is dropped: "1.2.5" in a frequency edit keeps "1.25".
        hasPoint = hasPoint || shown == '.';
        kept.push_back(shown);
    }
    return kept;
}

}  // namespace zorvex
