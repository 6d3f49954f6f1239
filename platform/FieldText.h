// What the radio's text fields can hold: the character sets of their
// encodings and how many characters each keeps. The radio image codec
// (document/) encodes with these tables and the dialog templates
// (resources/) limit their edits with them, so an edit never takes a
// character or a length the image cannot hold.
#pragma once

#include <string_view>

namespace zorvex::fieldtext {

// The radio's 40 display symbols, in the order of their codes (N before M).
// Channel names, the power-on message, the password, the channel prefix and
// the menu and selcall aliases are stored one code per character.
inline constexpr std::string_view kDisplayCharacters = "0123456789ABCDEFGHIJKLNMOPQRSTUVWXYZ _/-";
// Hex digits, in the order of their values (code fields: emergency, ANI and
// variable codes, selcall numbers, the status prefix).
inline constexpr std::string_view kHexCharacters = "0123456789ABCDEF";
// The selcall digits a code may hold: the hex digits up to E (F fills).
inline constexpr std::string_view kSelcallCharacters = "0123456789ABCDE";
// The DTMF digits, in the order of their 4-bit codes.
inline constexpr std::string_view kDtmfCharacters = "D1234567890*#ABC";
// The password's characters: digits and the letters A to Z.
inline constexpr std::string_view kPasswordCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// How many characters a field keeps.
inline constexpr int kChannelNameChars = 8;     // channel name
inline constexpr int kPowerOnMessageChars = 8;  // power-on message
inline constexpr int kMenuAliasChars = 8;       // a menu item's alias
inline constexpr int kSelcallAliasChars = 8;    // encoder and decoder aliases
inline constexpr int kStatusAliasChars = 6;     // a status call's alias
inline constexpr int kChannelPrefixChars = 10;  // the channel prefix (its length is stored)
inline constexpr int kPasswordChars = 4;        // the password: exactly this many
inline constexpr int kCodeDigits = 7;           // a code field (emergency, ANI, variable, selcall numbers)
inline constexpr int kDtmfCodeDigits = 7;       // the DTMF code
inline constexpr int kTwoToneNumberDigits = 2;  // a decoder number of the two-tone type
inline constexpr int kStatusNumberDigits = 2;   // a status call's number
inline constexpr int kStatusPrefixDigits = 2;   // the status call prefix: exactly this many

// Whether `c` is one of `set`.
constexpr bool InSet(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

}  // namespace zorvex::fieldtext
