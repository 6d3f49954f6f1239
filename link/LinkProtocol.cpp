/*
 * Holds the link's lookups and frame building. Identity bytes map to a memory end, a size flag and
 * a Write start, BuildHeader appends a one-byte checksum, and VerifySkips names the addresses a
 * Verify does not compare.
 */
#include "link/LinkProtocol.h"

namespace zorvex {

std::optional<RadioIdentity> LookUpIdentity(std::uint8_t identity) {
    switch (identity) {
    case 0x3C: return RadioIdentity{0x1000, false, kTuneAreaEnd};  // '<'
    case 0x3E: return RadioIdentity{0x1000, false, 0x0000};        // '>'
    case 0x3D: return RadioIdentity{0x2000, true, kTuneAreaEnd};   // '='
    case 0x3B: return RadioIdentity{0x2000, true, 0x0000};         // ';'
    default: return std::nullopt;
    }
}

std::array<std::uint8_t, kHeaderLength> BuildHeader(std::uint8_t command, int start, int end) {
    std::array<std::uint8_t, kHeaderLength> header{
        kHeaderLead,
        command,
        static_cast<std::uint8_t>(start >> 8),
        static_cast<std::uint8_t>(start),
        static_cast<std::uint8_t>(end >> 8),
        static_cast<std::uint8_t>(end),
        0,
    };
    std::uint8_t sum = 0;
    // The sum covers indexes 1 to 5, skipping the lead byte and the checksum slot: command 0x33
    // with start 0 and end 0x2000 sums 0x33 + 0x20 = 0x53.
    for (int i = 1; i < kHeaderLength - 1; ++i) sum = static_cast<std::uint8_t>(sum + header[i]);
    header[kHeaderLength - 1] = sum;
    return header;
}

bool VerifySkips(int address) {
    return address < kTuneAreaEnd || address == 0x01CB || (address >= 0x04B1 && address <= 0x04BA) ||
           address == 0x0FFC || address == 0x0FFD;
}

}  // namespace zorvex
