// The sub-tone list: the 161 texts from which every receive and transmit
// sub-tone of a channel is chosen, in the order the channel editor offers
// them. The three digits before the colon are the tone number, which also
// gives the tone byte of the radio image.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvex {

inline constexpr int kSubToneCount = 161;

// "Off", 56 CTCSS tones "001:67.0" to "056:Custom3", 104 DCS codes
// "101:023" to "204:526".
const std::array<std::string_view, kSubToneCount>& SubToneList();

// The tone number of a text: its first three characters read as a decimal
// integer (the classic atoi rules), so "Off" and other texts without
// leading digits give 0.
int SubToneNumber(std::string_view text);

// True for a DCS tone number (above 99).
inline bool IsDcsToneNumber(int number) { return number > 99; }

// The radio's tone byte of a tone number: the number itself for 0 to 99,
// 0x80 OR (number - 100) for a DCS number, masked to 8 bits.
uint8_t SubToneByte(int number);

// The first list entry with this tone number, or an empty view when none has
// it.
std::string_view SubToneForNumber(int number);

}  // namespace zorvex
