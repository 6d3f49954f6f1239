// Fixed values of the radio link: frames, identity bytes, checksums.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zorvex {

inline constexpr int kRadioImageSize = 8192;
using RadioImage = std::array<std::uint8_t, kRadioImageSize>;

inline constexpr std::uint8_t kWakeUpByte = 0xAA;
inline constexpr int kWakeUpLength = 6;
inline constexpr std::uint8_t kHeaderLead = 0x05;
inline constexpr std::uint8_t kWriteCommand = 0xCC;
inline constexpr std::uint8_t kReadCommand = 0x33;
inline constexpr std::uint8_t kAckOffset = 0x12;
inline constexpr int kHeaderLength = 7;
inline constexpr int kBlockSize = 32;
// The tuning area 0x0000..0x00BF; a Write leaves it out unless the radio's
// identity asks for it.
inline constexpr int kTuneAreaEnd = 0x00C0;
inline constexpr std::uint8_t kTunerIdentity = 0x3A;  // ':'

// What the radio's identity byte says about it.
struct RadioIdentity {
    int end;         // exclusive end address of its memory
    bool radio8K;    // 8 KB of memory
    int writeStart;  // where a Write starts
};

// The identity table; nothing for a byte the link does not accept.
std::optional<RadioIdentity> LookUpIdentity(std::uint8_t identity);

// The seven header bytes: 0x05, command, start and end high byte first,
// checksum (the sum of the five bytes after 0x05, modulo 256).
std::array<std::uint8_t, kHeaderLength> BuildHeader(std::uint8_t command, int start, int end);

// The acknowledgement of a header or block with this checksum.
constexpr std::uint8_t AckFor(std::uint8_t checksum) { return static_cast<std::uint8_t>(checksum + kAckOffset); }

// True for the image addresses a Verify does not compare: the tuning area,
// the power-up channel, the group start channels and the copies of the
// current channel and group.
bool VerifySkips(int address);

}  // namespace zorvex
