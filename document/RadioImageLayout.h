// Addresses of the radio memory image shared by the codec's source files.
// Values of more than 8 bits are stored high byte first.
#pragma once

#include "document/ImageBytes.h"

namespace zorvex::layout {

// Tuning area and per-channel tune rows.
inline constexpr int kTuneRows = 1;           // 16 rows of 9 bytes
inline constexpr int kTuneRowsMore = 145;     // 2 more bytes per row
inline constexpr int kTuneScalars = 177;      // to 191
inline constexpr int kChannelTuneRows = 193;  // one byte per channel

// Channel records: 9 bytes each; bytes 0-3 receive, 4-7 transmit, 8 the
// selcall table.
inline constexpr int kChannelRecords = 1380;
inline constexpr int kChannelRecordSize = 9;
inline constexpr int kChannelNames = 4568;  // 11 codes per channel
inline constexpr int kChannelNameSize = 11;

inline constexpr int ChannelRecord(int ch) { return kChannelRecords + kChannelRecordSize * ch; }
inline constexpr int ChannelName(int ch) { return kChannelNames + kChannelNameSize * ch; }

// Channel bitmaps, 32 bytes each; channel c is bit (c + 1) mod 8 of byte
// (c + 1) div 8.
inline constexpr int kMonitorBitmap = 1284;
inline constexpr int kInUseBitmap = 1316;
inline constexpr int kScanBitmap = 1348;
inline constexpr int kScrambleBitmap = 4526;

inline bool ChannelBit(const ImageBytes& image, int bitmap, int ch) {
    return image.Bit(bitmap + (ch + 1) / 8, (ch + 1) % 8);
}
inline void SetChannelBit(ImageBytes& image, int bitmap, int ch, bool on) {
    image.SetBit(bitmap + (ch + 1) / 8, (ch + 1) % 8, on);
}

// Encoder row r (0 to 59): rows 30 and up live in the upper half.
inline constexpr int EncoderRow(int r) { return r < 30 ? 3675 + 12 * r : 7013 + 12 * r; }

// Menu position of item i (0 to 31).
inline constexpr int MenuPosition(int i) { return i < 30 ? 4036 + i : 4098 + (i - 30); }
inline constexpr int kMenuEnableBits = 521;  // to 524
inline constexpr int kMenuAliases = 4101;    // 10 codes per item

inline constexpr int kModelByte = 511;
inline constexpr int kModelFlagsByte = 517;

}  // namespace zorvex::layout
