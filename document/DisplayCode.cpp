/*
 * Converts between text and the radio's display codes using the 40-character table from FieldText,
 * where a character's code is its position in the table. Encoding looks each character up in the
 * table, and decoding indexes it. The byte and int decode overloads share one template, so both
 * kinds of code read back the same way.
 */
#include "document/DisplayCode.h"

#include <algorithm>

#include "platform/FieldText.h"

namespace zorvex {
namespace {

constexpr std::string_view kTable = fieldtext::kDisplayCharacters;
static_assert(kTable.size() == 40);
static_assert(kTable[kDisplayFillCode] == ' ');

template <class Code>
std::string Decode(std::span<const Code> codes, int len, TrailingFill fill) {
    if (codes.empty() || len <= 0) return {};
    // Only the low byte counts, so an int code of 511 also marks the empty text.
    if ((static_cast<int>(codes[0]) & 0xFF) == kDisplayEmptyCode) return {};
    const size_t count =
        std::min<size_t>({static_cast<size_t>(len), codes.size(), static_cast<size_t>(kDisplayCodeCount)});
    std::string text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // Masking plus the bounds check in DisplayCodeChar turns every code from 40 to 255 into 0,
        // which is stored as a space.
        const char c = DisplayCodeChar(static_cast<int>(codes[i]) & 0xFF);
        text.push_back(c ? c : ' ');
    }
    // For all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the max keeps one
    // character; "AB  " keeps "AB".
    if (fill == TrailingFill::Dropped) {
        // A text of blanks keeps one: the empty text is stored as 255, so
        // only a blank writes the fill codes back.
        text.erase(std::max<size_t>(text.find_last_not_of(' ') + 1, 1));
    }
    return text;
}

}  // namespace

char DisplayCodeChar(int code) {
    if (code < 0 || code >= static_cast<int>(kTable.size())) return 0;
    return kTable[static_cast<size_t>(code)];
}

int DisplayCodeOf(char c) {
    const size_t pos = kTable.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

DisplayCodes EncodeDisplayCodes(std::string_view text) {
    DisplayCodes codes;
    codes.fill(kDisplayFillCode);
    if (text.empty()) {
        codes[0] = kDisplayEmptyCode;
        return codes;
    }
    const size_t count = std::min(text.size(), codes.size());
    for (size_t i = 0; i < count; ++i) {
        const int code = DisplayCodeOf(text[i]);
        if (code < 0) break;
        codes[i] = code;
    }
    return codes;
}

std::string DecodeDisplayCodes(std::span<const uint8_t> codes, int len, TrailingFill fill) {
    return Decode(codes, len, fill);
}

std::string DecodeDisplayCodes(std::span<const int> codes, int len, TrailingFill fill) {
    return Decode(codes, len, fill);
}

}  // namespace zorvex
