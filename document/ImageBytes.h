// Checked, masked access to the radio memory image.
//
// The image is one array of 8192 bytes, address n at index n. Every access
// goes through this view: an address outside the image is a programming
// fault (asserted in debug builds) and is refused (reads give 0, writes do
// nothing), and every value is masked to the width of its field before it is
// written, so a wide document value never spills into neighbouring bits.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "document/DisplayCode.h"

namespace zorvex {

inline constexpr int kRadioImageSize = 8192;
using RadioImageArray = std::array<uint8_t, kRadioImageSize>;

class ImageBytes {
public:
    explicit ImageBytes(RadioImageArray& image) : m_image(image) {}

    static constexpr bool Contains(int address) { return address >= 0 && address < kRadioImageSize; }

    int Byte(int address) const {
        if (!Checked(address)) return 0;
        return m_image[static_cast<size_t>(address)];
    }
    void SetByte(int address, int value) {
        if (!Checked(address)) return;
        m_image[static_cast<size_t>(address)] = static_cast<uint8_t>(value & 0xFF);
    }

    // `width` bits starting at bit `shift` (bit 0 is the least significant).
    int Bits(int address, int shift, int width) const { return (Byte(address) >> shift) & Mask(width); }
    void SetBits(int address, int shift, int width, int value) {
        const int mask = Mask(width) << shift;
        SetByte(address, (Byte(address) & ~mask) | ((value << shift) & mask));
    }

    bool Bit(int address, int bit) const { return Bits(address, bit, 1) != 0; }
    void SetBit(int address, int bit, bool on) { SetBits(address, bit, 1, on ? 1 : 0); }

    int LowNibble(int address) const { return Bits(address, 0, 4); }
    int HighNibble(int address) const { return Bits(address, 4, 4); }
    // Both nibbles at once; each value is masked to 4 bits.
    void SetNibbles(int address, int high, int low) { SetByte(address, ((high & 0x0F) << 4) | (low & 0x0F)); }

    // 16-bit value, high byte at the lower address.
    int Word(int address) const { return (Byte(address) << 8) | Byte(address + 1); }
    void SetWord(int address, int value) {
        SetByte(address, (value >> 8) & 0xFF);
        SetByte(address + 1, value & 0xFF);
    }

    void Fill(int first, int count, int value) {
        for (int i = 0; i < count; ++i) SetByte(first + i, value);
    }

    RadioImageArray& Array() { return m_image; }
    const RadioImageArray& Array() const { return m_image; }

private:
    static constexpr int Mask(int width) { return width >= 8 ? 0xFF : (1 << width) - 1; }
    static bool Checked(int address) {
        assert(Contains(address) && "radio image address out of range");
        return Contains(address);
    }

    RadioImageArray& m_image;
};

// A stored value moved by `delta`, without overflow: a data file keeps every
// value as stored, so any 32-bit value may reach the build. The image field
// then takes the low bits of the result.
inline int64_t Shifted(int64_t value, int delta) { return value + delta; }
inline int LowBits(int64_t value, int mask) { return static_cast<int>(value & mask); }

// Codes [first, first + count) of a display text, stored from `address` on.
inline void WriteDisplayCodes(ImageBytes& image, int address, const DisplayCodes& codes, int first, int count) {
    for (int i = 0; i < count; ++i) image.SetByte(address + i, codes[static_cast<size_t>(first + i)]);
}

// The text of `count` display codes from `address` on, without the fill
// after it unless `fill` keeps it; nothing outside the image is read.
inline std::string ReadDisplayText(const RadioImageArray& image, int address, int count,
                                   TrailingFill fill = TrailingFill::Dropped) {
    if (address < 0 || count < 0 || address + count > kRadioImageSize) return {};
    return DecodeDisplayCodes(
        std::span<const uint8_t>(image).subspan(static_cast<size_t>(address), static_cast<size_t>(count)), count, fill);
}

}  // namespace zorvex
