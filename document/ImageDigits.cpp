/*
 * Converts code numbers between text and the 4-bit digit nibbles of the radio image. Characters
 * become digits by their position in the hex or DTMF table, and the digits are packed into 4-byte
 * code fields, DTMF codes, right-aligned decoder numbers or single bytes. Reading walks the same
 * nibbles back to text. Writers mask every digit to 4 bits, so a character missing from a table is
 * stored as 0.
 */
#include "document/ImageDigits.h"

#include <algorithm>

#include "platform/FieldText.h"

namespace zorvex {
namespace {

constexpr std::string_view kHexDigits = fieldtext::kHexCharacters;
constexpr std::string_view kDtmfDigits = fieldtext::kDtmfCharacters;

// A character not in the table gives kNoDigit (16). Callers mask it with 0x0F, which stores it as
// 0.
int Find(std::string_view table, char c) {
    const size_t pos = table.find(c);
    return pos == std::string_view::npos ? kNoDigit : static_cast<int>(pos);
}

// The number of digits of a code that a field stores.
int CodeLength(std::string_view code) { return static_cast<int>(std::min<size_t>(code.size(), kCodeFieldDigits)); }

// Nibble k (0 to 7) of a 4-byte field: low nibble first.
int Nibble(const ImageBytes& image, int address, int k) {
    // Digit k sits in byte k / 2; an even k takes the low nibble. Digit 3, for example, is the
    // high nibble of byte 1.
    const int byte = image.Byte(address + k / 2);
    return k % 2 == 0 ? (byte & 0x0F) : (byte >> 4);
}

}  // namespace

int HexDigitValue(char c) { return Find(kHexDigits, c); }
// Only the low 4 bits choose the character, so any int gives a table entry.
char HexDigitChar(int value) { return kHexDigits[static_cast<size_t>(value & 0x0F)]; }
int DtmfDigitValue(char c) { return Find(kDtmfDigits, c); }
char DtmfDigitChar(int value) { return kDtmfDigits[static_cast<size_t>(value & 0x0F)]; }

void WriteCodeField(ImageBytes& image, int address, std::string_view code, int lengthBits) {
    const int length = CodeLength(code);
    int digits[8];
    for (int k = 0; k < 8; ++k) {
        // Digits past the length are the fill 15. Digit 7 is computed but never stored. For "12A"
        // the nibbles are 1, 2, A, then four Fs.
        digits[k] = k < length ? HexDigitValue(code[static_cast<size_t>(k)]) & 0x0F : kFillDigit;
    }
    for (int b = 0; b < 3; ++b) image.SetNibbles(address + b, digits[2 * b + 1], digits[2 * b]);
    image.SetBits(address + 3, 0, 4, digits[6]);
    // Only `lengthBits` bits at bit 4 change, so a flag in bit 7 survives when the width is 3.
    // "12A" ends as bytes 21 FA FF 3F.
    image.SetBits(address + 3, 4, lengthBits, length);
}

std::string ReadCodeField(const ImageBytes& image, int address, int lengthBits) {
    const int length = std::min(image.Bits(address + 3, 4, lengthBits), kCodeFieldDigits);
    std::string code;
    for (int k = 0; k < length; ++k) code.push_back(HexDigitChar(Nibble(image, address, k)));
    return code;
}

void WriteDtmfCode(ImageBytes& image, int address, std::string_view code) {
    const int length = CodeLength(code);
    // Zero-initialised: unused nibbles hold 0 rather than the fill.
    int digits[8] = {};
    for (int k = 0; k < length; ++k) digits[k] = DtmfDigitValue(code[static_cast<size_t>(k)]) & 0x0F;
    for (int b = 0; b < 3; ++b) image.SetNibbles(address + b, digits[2 * b + 1], digits[2 * b]);
    // The whole last byte is rewritten: the length goes in the high nibble and digit 6 in the low
    // nibble.
    image.SetNibbles(address + 3, length, digits[6]);
}

bool ReadDtmfCode(const ImageBytes& image, int address, std::string& code) {
    const int length = std::min(image.HighNibble(address + 3), kCodeFieldDigits);
    // Returns before clear(), so the caller's text is untouched when the field is empty.
    if (length == 0) return false;
    code.clear();
    for (int k = 0; k < length; ++k) code.push_back(DtmfDigitChar(Nibble(image, address, k)));
    return true;
}

void WriteDecoderNumber(ImageBytes& image, int address, std::string_view number) {
    int p[8];
    std::fill(std::begin(p), std::end(p), kFillDigit);
    // Right-aligned: the last digit of the number is p7.
    const size_t count = std::min<size_t>(number.size(), 8);
    for (size_t i = 0; i < count; ++i) {
        // Only the last `count` characters are taken. "123" puts 1, 2, 3 in p5 to p7, giving bytes
        // 23 F1 FF and a low nibble of F.
        p[8 - count + i] = HexDigitValue(number[number.size() - count + i]) & 0x0F;
    }
    image.SetNibbles(address, p[6], p[7]);
    image.SetNibbles(address + 1, p[4], p[5]);
    image.SetNibbles(address + 2, p[2], p[3]);
    image.SetBits(address + 3, 0, 4, p[1]);
}

std::string ReadDecoderNumber(const ImageBytes& image, int address) {
    // Listed from p1 to p7, the order the digits had in the text.
    const int nibbles[7] = {
        image.LowNibble(address + 3),  image.HighNibble(address + 2), image.LowNibble(address + 2),
        image.HighNibble(address + 1), image.LowNibble(address + 1),  image.HighNibble(address),
        image.LowNibble(address),
    };
    // The fill stands before the digits (they are right-aligned); an F
    // after the first digit is a digit of its own.
    std::string number;
    for (int n : nibbles) {
        // Bytes 23 F1 FF with a low nibble of F skip four fills and give "123".
        if (n != kFillDigit || !number.empty()) number.push_back(HexDigitChar(n));
    }
    return number;
}

bool DecoderNumberHeld(std::string_view number) {
    const size_t count = std::min<size_t>(number.size(), 7);
    // Checks p1 to p7, the last seven characters; an empty number gives false. "FFF" is not held,
    // and "F0" is.
    for (size_t i = number.size() - count; i < number.size(); ++i) {
        if ((HexDigitValue(number[i]) & 0x0F) != kFillDigit) return true;
    }
    return false;
}

void WriteDigitPair(ImageBytes& image, int address, std::string_view digits, int fill) {
    const int first = digits.size() > 0 ? HexDigitValue(digits[0]) : fill;
    const int second = digits.size() > 1 ? HexDigitValue(digits[1]) : fill;
    // "7" with fill 15 stores 0xF7.
    image.SetNibbles(address, second, first);
}

std::string ReadStatusNumber(const ImageBytes& image, int address) {
    if (image.Byte(address) == 0xFF) return {};
    // The fill stands after the digits: an F before a second digit is a
    // digit of its own.
    const int first = image.LowNibble(address);
    const int second = image.HighNibble(address);
    // 0xF7 reads "7"; 0x5F reads "F5".
    std::string number(1, HexDigitChar(first));
    if (second != kFillDigit) number.push_back(HexDigitChar(second));
    return number;
}

}  // namespace zorvex
