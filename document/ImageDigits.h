// Code numbers in the radio memory image: 4-bit digits, two to a byte, the
// first digit of a pair in the low nibble.
#pragma once

#include <string>
#include <string_view>

#include "document/ImageBytes.h"
#include "platform/FieldText.h"

namespace zorvex {

// A digit that no table holds; it is stored as 0 in its nibble.
inline constexpr int kNoDigit = 16;
// The fill digit of code fields.
inline constexpr int kFillDigit = 15;
// A code field holds at most this many digits.
inline constexpr int kCodeFieldDigits = fieldtext::kCodeDigits;

// "0"-"9" and "A"-"F" (upper case only) to 0-15, anything else kNoDigit.
int HexDigitValue(char c);
// The upper-case hex character of the low 4 bits.
char HexDigitChar(int value);

// The DTMF table: D, 1-9, 0, *, #, A, B, C for 0 to 15; anything else
// kNoDigit.
int DtmfDigitValue(char c);
char DtmfDigitChar(int value);

// A code field: 4 bytes at `address` holding up to 7 hex digits in text
// order (low nibble first), filled with 15, and the length in bits 4 and up
// of the last byte. `lengthBits` is the width of the length field: 4, or 3
// where bit 7 of the last byte holds a flag of its own (left unchanged). A
// longer code is cut to 7 digits, so its length always matches the digits
// stored.
void WriteCodeField(ImageBytes& image, int address, std::string_view code, int lengthBits = 4);
// The digits back ("%X" each); the empty text when the length is 0. A
// length above 7 reads 7 digits.
std::string ReadCodeField(const ImageBytes& image, int address, int lengthBits = 4);

// The DTMF code: DTMF digits packed like a code field without fill (unused
// nibbles are 0), the length in the high nibble of the last byte.
void WriteDtmfCode(ImageBytes& image, int address, std::string_view code);
// Sets `code` to the stored digits and returns true; returns false and
// leaves `code` alone when the length is 0. A length above 7 reads 7 digits.
bool ReadDtmfCode(const ImageBytes& image, int address, std::string& code);

// A decoder number: 4 bytes at `address`; the hex digits right-aligned in
// eight positions p0..p7 filled with 15 (p0 is not stored, so at most 7
// digits survive). Byte 0 = p6 p7, byte 1 = p4 p5, byte 2 = p2 p3 (high,
// low), the low nibble of byte 3 = p1; the high nibble of byte 3 is left to
// the caller.
void WriteDecoderNumber(ImageBytes& image, int address, std::string_view number);
// The stored nibbles from p1 to p7 after the leading fill (15s before the
// first other digit); empty when every one is the fill.
std::string ReadDecoderNumber(const ImageBytes& image, int address);
// Whether the radio holds a number for a decoder row of this number: some
// digit it stores (p1 to p7) is not the fill. Only then does a Read give the
// row a number, and only then does a selcall table decode the row.
bool DecoderNumberHeld(std::string_view number);

// Two hex digits in one byte, the first in the low nibble; missing digits
// are `fill`.
void WriteDigitPair(ImageBytes& image, int address, std::string_view digits, int fill);
// Status number: the low, then the high nibble, without the fill after
// them (a high nibble of 15); empty when the byte is 0xFF.
std::string ReadStatusNumber(const ImageBytes& image, int address);

}  // namespace zorvex
