// Addresses of the radio memory image shared by the codec's source files.
// Values of more than 8 bits are stored high byte first.
#pragma once

#include <string>
#include <string_view>

#include "document/DisplayCode.h"
#include "document/ImageBytes.h"
#include "platform/FieldText.h"

namespace zorvex::layout {

// The place of a display text in the image: a slot of `first` display codes
// at its address and, for texts split over two areas, `more` codes at a
// second one (codes first + 1 on). The slot holds `chars` characters of
// text, the length the edits take (platform/FieldText.h); every code after
// them is the fill code, so a text longer than its field is stored as the
// radio shows it and reads back as stored.
struct TextSlot {
    int first;
    int more;
    int chars;
    constexpr int Codes() const { return first + more; }
};

inline constexpr TextSlot kChannelNameSlot{11, 0, fieldtext::kChannelNameChars};
inline constexpr TextSlot kPowerOnMessageSlot{8, 6, fieldtext::kPowerOnMessageChars};
inline constexpr TextSlot kPasswordSlot{4, 0, fieldtext::kPasswordChars};
inline constexpr TextSlot kMenuAliasSlot{10, 0, fieldtext::kMenuAliasChars};
inline constexpr TextSlot kSelcallAliasSlot{8, 6, fieldtext::kSelcallAliasChars};  // encoder and decoder rows
inline constexpr TextSlot kStatusAliasSlot{6, 0, fieldtext::kStatusAliasChars};
// The channel prefix stores its length in the byte after its codes.
inline constexpr TextSlot kChannelPrefixSlot{10, 0, fieldtext::kChannelPrefixChars};

// A text is read back from the first area alone, and one conversion gives
// 16 codes.
constexpr bool FitsSlot(TextSlot slot) {
    return slot.chars >= 1 && slot.chars <= slot.first && slot.Codes() <= kDisplayCodeCount;
}
static_assert(FitsSlot(kChannelNameSlot) && FitsSlot(kPowerOnMessageSlot) && FitsSlot(kPasswordSlot) &&
              FitsSlot(kMenuAliasSlot) && FitsSlot(kSelcallAliasSlot) && FitsSlot(kStatusAliasSlot) &&
              FitsSlot(kChannelPrefixSlot));
// Slots whose text fills them: their length cannot grow without a wider slot.
static_assert(kPasswordSlot.chars == kPasswordSlot.first && kStatusAliasSlot.chars == kStatusAliasSlot.first &&
              kChannelPrefixSlot.chars == kChannelPrefixSlot.first);

// The codes of `text` as `slot` stores them: the text's first `chars`
// characters, the fill code after them (the empty text: 255, then fill).
inline DisplayCodes SlotCodes(TextSlot slot, std::string_view text) {
    DisplayCodes codes = EncodeDisplayCodes(text);
    for (int i = slot.chars; i < kDisplayCodeCount; ++i) codes[static_cast<size_t>(i)] = kDisplayFillCode;
    return codes;
}

// Writes `codes` into `slot` at `address` (and `moreAddress` for its second
// area).
inline void WriteSlotCodes(ImageBytes& image, TextSlot slot, const DisplayCodes& codes, int address,
                           int moreAddress = -1) {
    WriteDisplayCodes(image, address, codes, 0, slot.first);
    if (slot.more > 0) WriteDisplayCodes(image, moreAddress, codes, slot.first, slot.more);
}
inline void WriteSlotText(ImageBytes& image, TextSlot slot, std::string_view text, int address, int moreAddress = -1) {
    WriteSlotCodes(image, slot, SlotCodes(slot, text), address, moreAddress);
}
// The text `slot` holds at `address`, without the fill after it.
inline std::string ReadSlotText(const RadioImageArray& image, TextSlot slot, int address) {
    return ReadDisplayText(image, address, slot.chars);
}

// Tuning area and per-channel tune rows.
inline constexpr int kTuneRows = 1;           // 16 rows of 9 bytes
inline constexpr int kTuneRowsMore = 145;     // 2 more bytes per row
inline constexpr int kTuneScalars = 177;      // to 191
inline constexpr int kChannelTuneRows = 193;  // one byte per channel

// Channel records: 9 bytes each; bytes 0-3 receive, 4-7 transmit, 8 the
// selcall table.
inline constexpr int kChannelRecords = 1380;
inline constexpr int kChannelRecordSize = 9;
inline constexpr int kChannelNames = 4568;  // one name slot per channel

inline constexpr int ChannelRecord(int ch) { return kChannelRecords + kChannelRecordSize * ch; }
inline constexpr int ChannelName(int ch) { return kChannelNames + kChannelNameSlot.Codes() * ch; }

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
inline constexpr int kMenuAliases = 4101;    // one alias slot per item
inline constexpr int MenuAlias(int i) { return kMenuAliases + kMenuAliasSlot.Codes() * i; }

inline constexpr int kModelByte = 511;
inline constexpr int kModelFlagsByte = 517;

}  // namespace zorvex::layout
