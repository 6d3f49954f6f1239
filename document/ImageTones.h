// Tone frequencies as the radio's tone generator stores them: a 16-bit
// divisor of the 4.032 MHz clock and a second word, high byte first.
#pragma once

#include <string>
#include <string_view>

namespace zorvex {

struct ToneWords {
    int divisor = 0;  // 0 for no tone
    int second = 0;
};

// A five-tone user tone in Hz (classic atof rules). `present` is false for a
// text that reads as 0 Hz. A tone whose divisor does not fit 16 bits (or is
// 0: "10", "-1", "0.001", "1e-7") gives two zero words, like an empty tone:
// the radio holds no tone for it (Held), and its user tone table ends at
// the first such tone (CZorvexDoc::UserToneTableLength).
struct UserTone {
    bool present = false;
    ToneWords words;
    bool Held() const { return words.divisor != 0; }
};
UserTone EncodeUserTone(std::string_view hertzText);
// "%d" of 4,032,000 / (4 x divisor), rounded to the nearest hertz; the
// empty text for 0. With the tone's `second` word (-1: unknown), the
// frequency nearest that one which builds exactly these two words again: a
// whole hertz when one does, else, with `mostDecimals` 1 or 2, one with
// that many decimals at most (a Read: a file may have held such a tone);
// the nearest whole hertz when none does.
std::string DecodeUserTone(int divisor, int second = -1, int mostDecimals = 0);

// A custom CTCSS tone in Hz. A text that reads as 0, and a tone whose divisor
// does not fit 16 bits, give two zero words.
ToneWords EncodeCustomTone(std::string_view hertzText);
// "%.1f" of 4,032,000 / (16 x divisor); the empty text for 0. With the
// tone's `second` word (-1: unknown), the frequency nearest that one, with
// one to three decimals, which builds exactly these two words again.
std::string DecodeCustomTone(int divisor, int second = -1);

}  // namespace zorvex
