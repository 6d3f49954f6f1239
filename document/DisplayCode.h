// The radio's display character set.
//
// The radio shows 40 symbols. Every text the memory image holds (channel
// names, the power-on message, the password, the channel prefix, menu and
// selcall aliases) is stored one display code per character. N comes before
// M in the radio's table: code 22 is N, code 23 is M.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zorvex {

// Number of codes one conversion fills.
inline constexpr int kDisplayCodeCount = 16;
// Code of the space; it also fills every position after a text.
inline constexpr int kDisplayFillCode = 36;
// First code of an empty text.
inline constexpr int kDisplayEmptyCode = 255;

using DisplayCodes = std::array<int, kDisplayCodeCount>;

// The character of a code, or 0 when the radio has none for it.
char DisplayCodeChar(int code);

// The code of a character, or -1 when the radio cannot show it (lower-case
// letters, punctuation other than "_", "/" and "-").
int DisplayCodeOf(char c);

// Text to 16 codes. The empty text gives 255 followed by fill codes. A
// character the radio cannot show ends the text there: it and every later
// position get the fill code. At most 16 characters are stored.
DisplayCodes EncodeDisplayCodes(std::string_view text);

// What a decoded text does with the spaces at its end.
enum class TrailingFill {
    Dropped,  // a field of fixed width: the fill after the text is no part of it
    Kept,     // a field whose length is stored: every position is text
};

// The first `len` codes (at most 16 and at most codes.size()) to text. A
// first code of 255 gives the empty text. Codes without a character (40 to
// 254, and 255 after the first position) give a space, like the fill code.
// Spaces at the end are dropped unless `fill` keeps them: a text written
// with fewer characters than its field reads back as it was written, and
// writes back the same codes either way. Codes of blanks only (a text of
// spaces, or one that starts with a character the radio cannot show) read
// back as one space, which writes the same fill codes again; the empty text
// would write 255.
std::string DecodeDisplayCodes(std::span<const uint8_t> codes, int len, TrailingFill fill = TrailingFill::Dropped);
std::string DecodeDisplayCodes(std::span<const int> codes, int len, TrailingFill fill = TrailingFill::Dropped);

}  // namespace zorvex
