// The option areas of the radio memory image: option bytes 448-527, the
// channel bitmaps, channel groups and power-up channel, menu items, texts,
// model bytes and the option fields above address 4096.
#include <array>
#include <vector>

#include "document/DisplayCode.h"
#include "document/ImageBytes.h"
#include "document/ImageFields.h"
#include "document/ImageTones.h"
#include "document/RadioImageLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/FieldText.h"
#include "platform/NumText.h"

using namespace zorvex;

namespace {

using DocField = ImageField<CZorvexDoc>;
using zorvex::OptionValues;

// Fields tagged with this still appear in kFlagFields. EncodeOptions sets several of their bits
// itself after the table write: 518 bits 0 and 2, 525 bits 0 and 4, and 4441 bit 5.
constexpr FieldUse kReadOnly = FieldUse::ReadOnly;

constexpr int kPriorityChannel = 448;
constexpr int kTotLimit = 453;
constexpr int kTotPenalty = 454;
constexpr int kPowerUpChannel = 459;
constexpr int kLevels1 = 463;
constexpr int kLevels2 = 464;
constexpr int kEmgEncodeType = 483;
constexpr int kEmgChannel = 486;
constexpr int kEmgOptionTable = 487;
constexpr int kCurrentGroup = 488;
// One size byte per group, so group g (0-based) sits at 489 + g. EncodeOptions reads these bytes
// back from the image to walk the groups.
constexpr int kGroupSizes = 489;           // to 498
constexpr int kPowerOnMessage = 503;       // the first area of its slot
constexpr int kPowerOnMessageMore = 4562;  // the second area
constexpr int kPassword = 512;
constexpr int kRadioFunction = 516;
constexpr int kGroupStarts = 1201;    // to 1210; byte 1200 + g for group g
// The first six bytes mirror 448, 460, 461, 518, 519 and 520. The seventh is the current group's
// start and the eighth is the current group.
constexpr int kCopies = 4086;         // to 4093
constexpr int kFixedChannels = 4431;  // to 4434
constexpr int kCustomToneDivisors = 4443;
constexpr int kCustomToneSeconds = 4449;
constexpr int kChannelPrefix = 4514;  // its slot, then the length
constexpr int kPrefixCodes = layout::kChannelPrefixSlot.chars;
// The length byte follows straight after the prefix slot's codes. The static_assert pins this at
// 4524, which is 4514 plus 10 codes.
constexpr int kChannelPrefixLength = kChannelPrefix + layout::kChannelPrefixSlot.Codes();
static_assert(kChannelPrefixLength == 4524);
// Must match the ten group-size members checked by the static_assert above and the ten bytes
// 489-498.
constexpr int kGroupCount = 10;

// Whole-byte option values, in the build's order.
constexpr DocField kByteFields[] = {
    ByteField<CZorvexDoc>(455, &OptionValues::m_nPsActivateTime),
    ByteField<CZorvexDoc>(456, &OptionValues::m_nPsOnPeriod),
    ByteField<CZorvexDoc>(457, &OptionValues::m_nPsOffPeriod),
    ByteField<CZorvexDoc>(458, &OptionValues::m_nPsHighPowerOffPeriod),
    ByteField<CZorvexDoc>(473, &OptionValues::m_nScanSpeed),
    ByteField<CZorvexDoc>(474, &OptionValues::m_nScanResumeTime),
    ByteField<CZorvexDoc>(4455, &OptionValues::m_nVotingLevel),
    ByteField<CZorvexDoc>(4504, &OptionValues::m_nToneScanSpeed),
    ByteField<CZorvexDoc>(4505, &OptionValues::m_nToneScanResumeTime),
    ByteField<CZorvexDoc>(450, &OptionValues::m_nPscanPriorityTime),
    ByteField<CZorvexDoc>(451, &OptionValues::m_nPscanSampleRate),
    ByteField<CZorvexDoc>(452, &OptionValues::m_nPscanNormalTime),
    ByteField<CZorvexDoc>(460, &OptionValues::m_nSquelchLevel),
    ByteField<CZorvexDoc>(461, &OptionValues::m_nVoxSensitivity),
    ByteField<CZorvexDoc>(462, &OptionValues::m_nVoxHoldTime),
    ByteField<CZorvexDoc>(465, &OptionValues::m_nKeySlot7),
    ByteField<CZorvexDoc>(466, &OptionValues::m_nKeySlot6),
    ByteField<CZorvexDoc>(467, &OptionValues::m_nKeySlot5),
    ByteField<CZorvexDoc>(468, &OptionValues::m_nKeySlot4),
    ByteField<CZorvexDoc>(469, &OptionValues::m_nKeySlot3),
    ByteField<CZorvexDoc>(470, &OptionValues::m_nKeySlot2),
    ByteField<CZorvexDoc>(471, &OptionValues::m_nKeySlot1),
    ByteField<CZorvexDoc>(472, &OptionValues::m_nKeySlot0),
    BitsField<CZorvexDoc>(484, 0, 4, &OptionValues::m_nEmgTxTime),
    BitsField<CZorvexDoc>(484, 4, 4, &OptionValues::m_nEmgReceiveWait),
    BitsField<CZorvexDoc>(485, 0, 4, &OptionValues::m_nEmgSirenTime),
    BitsField<CZorvexDoc>(485, 4, 4, &OptionValues::m_nEmgDebounce),
    ByteField<CZorvexDoc>(499, &OptionValues::m_nEmgCycles),
    ByteField<CZorvexDoc>(482, &OptionValues::m_nTuneDefInGain),
    ByteField<CZorvexDoc>(477, &OptionValues::m_nLoneWorkerResponse),
    ByteField<CZorvexDoc>(478, &OptionValues::m_nLoneWorkerReminder),
    ByteField<CZorvexDoc>(4510, &OptionValues::m_nShuntTone1),
    ByteField<CZorvexDoc>(4511, &OptionValues::m_nShuntTone2),
    ByteField<CZorvexDoc>(4512, &OptionValues::m_nShuntTone1Length),
    ByteField<CZorvexDoc>(4513, &OptionValues::m_nShuntTone2Length),
};

// The group sizes, read back from 489-498 (the build writes them itself).
static_assert(zorvex::kGroupSizeMembers.size() == kGroupCount);

// Flag bits that map one member to one bit. Bits with a rule of their own
// are written in EncodeFlagBytes; the read-only ones are 0 in this build.
constexpr DocField kFlagFields[] = {
    FlagField<CZorvexDoc>(518, 0, &OptionValues::m_bVox, kReadOnly),
    FlagField<CZorvexDoc>(518, 1, &OptionValues::m_bDtmf),
    FlagField<CZorvexDoc>(518, 2, &OptionValues::m_bImage518Bit2, kReadOnly),
    FlagField<CZorvexDoc>(518, 3, &OptionValues::m_bAlertOn),
    FlagField<CZorvexDoc>(518, 4, &OptionValues::m_bAutoVox),
    FlagField<CZorvexDoc>(518, 5, &OptionValues::m_bLoneWorker),
    FlagField<CZorvexDoc>(518, 6, &OptionValues::m_bPriorityScan),
    FlagField<CZorvexDoc>(518, 7, &OptionValues::m_bPowerSave),
    FlagField<CZorvexDoc>(519, 0, &OptionValues::m_bTot),
    FlagField<CZorvexDoc>(519, 1, &OptionValues::m_bImage519Bit1),
    FlagField<CZorvexDoc>(519, 2, &OptionValues::m_bImage519Bit2, kReadOnly),
    FlagField<CZorvexDoc>(519, 3, &OptionValues::m_bPasswordEnable),
    FlagField<CZorvexDoc>(519, 4, &OptionValues::m_bAutoSquelch),
    FlagField<CZorvexDoc>(519, 5, &OptionValues::m_bLedLocation),
    FlagField<CZorvexDoc>(519, 6, &OptionValues::m_bEmgSpeakerOn),
    FlagField<CZorvexDoc>(519, 7, &OptionValues::m_nScanTxChannel),
    BitsField<CZorvexDoc>(520, 0, 2, &OptionValues::m_nBusyLockout),
    FlagField<CZorvexDoc>(520, 4, &OptionValues::m_bScramble),
    FlagField<CZorvexDoc>(520, 5, &OptionValues::m_bMissedCallStatusSend),
    FlagField<CZorvexDoc>(520, 6, &OptionValues::m_bMissedCallTimeSave),
    FlagField<CZorvexDoc>(520, 7, &OptionValues::m_bEarphonePtt),
    FlagField<CZorvexDoc>(525, 0, &OptionValues::m_bImage525Bit0, kReadOnly),
    FlagField<CZorvexDoc>(525, 1, &OptionValues::m_bLowBattIcon),
    FlagField<CZorvexDoc>(525, 2, &OptionValues::m_bLowBattLamp),
    FlagField<CZorvexDoc>(525, 3, &OptionValues::m_bLowBattAlert),
    FlagField<CZorvexDoc>(525, 4, &OptionValues::m_bScanPscan, kReadOnly),
    FlagField<CZorvexDoc>(525, 5, &OptionValues::m_bNormalPscan),
    FlagField<CZorvexDoc>(525, 6, &OptionValues::m_bGroupEnable),
    FlagField<CZorvexDoc>(526, 0, &OptionValues::m_bImage526Bit0),
    FlagField<CZorvexDoc>(526, 1, &OptionValues::m_bToneMonitor),
    FlagField<CZorvexDoc>(526, 4, &OptionValues::m_bAlertVariable),
    FlagField<CZorvexDoc>(526, 5, &OptionValues::m_bCompand),
    FlagField<CZorvexDoc>(526, 6, &OptionValues::m_bPowerUpChannel),
    FlagField<CZorvexDoc>(526, 7, &OptionValues::m_bPerChannelMonitor),
    FlagField<CZorvexDoc>(527, 0, &OptionValues::m_bCtcssTurnOff),
    FlagField<CZorvexDoc>(527, 1, &OptionValues::m_bMidPower),
    FlagField<CZorvexDoc>(527, 2, &OptionValues::m_bEmgFirstTone991),
    FlagField<CZorvexDoc>(527, 3, &OptionValues::m_bTurnOff100Hz, kReadOnly),
    FlagField<CZorvexDoc>(527, 4, &OptionValues::m_bImage527Bit4, kReadOnly),
    FlagField<CZorvexDoc>(527, 5, &OptionValues::m_bPerChannelScramble),
    FlagField<CZorvexDoc>(527, 6, &OptionValues::m_bChannelToneDisplay),
    FlagField<CZorvexDoc>(527, 7, &OptionValues::m_bVoxStartAlert),
    // Upper area; bits 0 and 1 of 4441 belong to the start ANI, bit 5 has a
    // rule of its own.
    FlagField<CZorvexDoc>(4441, 3, &OptionValues::m_bChannelStartZero),
    FlagField<CZorvexDoc>(4441, 4, &OptionValues::m_bVotingScan),
    FlagField<CZorvexDoc>(4441, 5, &OptionValues::m_bBestVotingScan, kReadOnly),
    FlagField<CZorvexDoc>(4441, 6, &OptionValues::m_bContactListCodeEdit),
    FlagField<CZorvexDoc>(4441, 7, &OptionValues::m_bScanResume),
    FlagField<CZorvexDoc>(4442, 0, &OptionValues::m_bToneScan),
    FlagField<CZorvexDoc>(4442, 1, &OptionValues::m_bToneFreqDisplay),
    FlagField<CZorvexDoc>(4442, 3, &OptionValues::m_bLoneWorkerPreAlarm),
};

// Each fixed channel is stored as one byte at 4431 + k from ClassicAtoi of its text. A stored 0
// reads back as an empty string.
constexpr std::array<std::string OptionValues::*, 4> kFixedChannelMembers = {
    &OptionValues::m_strFixChannel1, &OptionValues::m_strFixChannel2, &OptionValues::m_strFixChannel3,
    &OptionValues::m_strFixChannel4};

// Each custom tone takes two words. The divisor goes at 4443 + 2k and the second word at 4449 +
// 2k, so k = 2 uses 4447 and 4453.
constexpr std::array<std::string OptionValues::*, 3> kCustomToneMembers = {
    &OptionValues::m_strCustomTone1, &OptionValues::m_strCustomTone2, &OptionValues::m_strCustomTone3};

// The function of the key list that the radio's flag bit 0 of byte 525
// announces: "Backlight Button".
constexpr int kBacklightKeyFunction = 6;

// The high bits of the model byte by model code.
int ModelBytePattern(uint32_t model) {
    // EncodeOptions ORs the returned high bits with the model's low five bits. For example, model
    // 11 gives 0x0B | 0x60 = 0x6B.
    switch (model) {
    // clang-format off
    case 3: case 4: case 5: case 10: case 16: case 20: case 25: case 27: case 28: return 0x80;
    // 262 is the only code here above 0xFF. Its low five bits are 6, giving a model byte of 0xC6,
    // and its bits 8-11 (value 1) go to the model flags byte.
    case 6: case 13: case 18: case 22: case 262: return 0xC0;
    case 7: case 12: case 17: case 21: return 0x40;
    case 11: return 0x60;
    // Any other code keeps only its low five bits in the model byte.
    default: return 0x00;
    }
    // clang-format on
}

// Every numeric text that DecodeOptions produces comes from here, in plain decimal with no
// padding.
std::string Decimal(int value) { return FormatText("%d", value); }

// The emergency channel's text for byte 0.
constexpr const char* kHomeChannel = "Home";

}  // namespace

// An erased 0xFF byte maps to function 0. EncodeOptions masks the member to its low byte first, so
// a member of 255 is also stored as 0.
int CZorvexDoc::RadioFunctionOfByte(int byte) { return byte == 0xFF ? 0 : byte; }

// Keeps the low eight bits of the parsed text. EncodeOptions sets bit 7 of 525 exactly when this
// is nonzero, and DecodeOptions shows a stored 0 as kHomeChannel.
int CZorvexDoc::EmergencyChannelByte() const { return LowBits(ClassicAtoi(m_strEmgChannel), 0xFF); }

int CZorvexDoc::GroupSizeByte(bool groupsOn, int g, int32_t size) {
    // With groups on, only the low byte of the size is stored, so a size of 300 would store 44.
    if (groupsOn) return static_cast<int>(size & 0xFF);
    // With groups off, group 0 is given every channel and groups 1-9 are left empty. That makes
    // the group-start walk in EncodeOptions treat all channels as one group.
    return g == 0 ? kChannelCount : 0;
}

// The channel is 1-based: it must lie in 1..kChannelCount and not above the group 1 size, and
// channel - 1 must receive. For example, channel 5 with a group 1 size of 4 is refused.
bool CZorvexDoc::TakesPowerUpChannel(int channel, int32_t group1Size) const {
    // The group 1 size is the member's, also with groups off (the image
    // then gives group 1 every channel, but the radio still replaces a
    // power-up channel above it): the editors refuse such a choice.
    return channel >= 1 && channel <= kChannelCount && channel <= group1Size && ChannelReceives(channel - 1);
}

// Uses the member m_nGroup1Size, not the image byte. DecodeOptions therefore reads the group sizes
// before it checks the power-up channel.
bool CZorvexDoc::TakesPowerUpChannel(int channel) const {
    return TakesPowerUpChannel(channel, m_nGroup1Size);
}

// True only when the power-up check is on and the stored text names a channel that
// TakesPowerUpChannel accepts.
bool CZorvexDoc::SendsPowerUpChannel() const {
    return m_bPowerUpChannel && TakesPowerUpChannel(ClassicAtoi(m_strPowerUpChannel));
}

int CZorvexDoc::PowerUpChannel() const {
    // When the stored choice is not sent, the code falls back to the first receiving channel.
    if (SendsPowerUpChannel()) return ClassicAtoi(m_strPowerUpChannel);
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // Returns a 1-based number: if channels 0 and 1 do not receive but channel 2 does, the
        // result is 3.
        if (ChannelReceives(ch)) return ch + 1;
    }
    // No receiving channel at all yields 0.
    return 0;
}

// The order of steps matters because later steps read back bytes written earlier. Group sizes come
// before the start walk, starts before the current group, and the flag bytes and current group
// before the copies in step 8.
void CZorvexDoc::EncodeOptions() {
    ImageBytes image(m_byRadioImage);

    // 1. Channel bitmaps.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const CChData& channel = m_aChannels[static_cast<size_t>(ch)];
        const bool inUse = ChannelReceives(ch);
        // The monitor bit needs the per-channel monitor switch as well as the channel's own flag.
        // DecodeOptions reads the bit back without the switch.
        layout::SetChannelBit(image, layout::kMonitorBitmap, ch, m_bPerChannelMonitor && channel.m_bMonitor);
        // A channel that does not receive never gets a scan bit. DecodeOptions reads such channels
        // back as scanning "Yes".
        layout::SetChannelBit(image, layout::kScanBitmap, ch, inUse && channel.m_strScan != "No");
        layout::SetChannelBit(image, layout::kScrambleBitmap, ch, m_bPerChannelScramble && channel.m_bScramble);
        layout::SetChannelBit(image, layout::kInUseBitmap, ch, inUse);
    }

    // 2. Option values.
    WriteFields<CZorvexDoc>(image, *this, kByteFields);
    image.SetByte(kPriorityChannel, ClassicAtoi(m_strPriorityChannel));
    image.SetByte(kTotLimit, ClassicAtoi(m_strTotLimit));
    image.SetByte(kTotPenalty, ClassicAtoi(m_strTotPenalty));

    // 3. Channel groups, their start channels, the power-up channel and the
    // current group.
    for (int g = 0; g < kGroupCount; ++g) {
        // Writes all ten size bytes before the walk below reads them.
        image.SetByte(kGroupSizes + g,
                      GroupSizeByte(m_bGroupEnable != 0, g, this->*kGroupSizeMembers[static_cast<size_t>(g)]));
    }
    // Clears every start byte first, so a group with no receiving channel keeps 0.
    image.Fill(kGroupStarts, kGroupCount, 0);
    int first = 0;
    // first is the 0-based first channel of group g, and the walk stops once the channels run out.
    // With sizes 4 and 3, group 0 covers channels 0-3 and group 1 covers 4-6.
    for (int g = 0; g < kGroupCount && first < kChannelCount; ++g) {
        // Clamps so that a size byte running past the last channel cannot index beyond
        // m_aChannels.
        const int last = std::min(first + image.Byte(kGroupSizes + g), kChannelCount);
        for (int ch = first; ch < last; ++ch) {
            if (ChannelReceives(ch)) {
                // Stores the first receiving channel of the group, 1-based. If channel 0 is idle
                // and channel 1 receives, group 0's start is 2.
                image.SetByte(kGroupStarts + g, ch + 1);
                break;
            }
        }
        first = last;
    }
    const int powerUp = PowerUpChannel();
    image.SetByte(kPowerUpChannel, powerUp);
    // A sent power-up channel overrides group 1's start at 1201, replacing the walked value.
    if (SendsPowerUpChannel()) image.SetByte(kGroupStarts, powerUp);
    int currentGroup = 0;
    for (int g = 0; g < kGroupCount && currentGroup == 0; ++g) {
        // The current group is the first group, 1-based, with both a nonzero size and a nonzero
        // start. With groups on and none qualifying, it stays 0.
        if (image.Byte(kGroupSizes + g) != 0 && image.Byte(kGroupStarts + g) != 0) currentGroup = g + 1;
    }
    image.SetByte(kCurrentGroup, m_bGroupEnable ? currentGroup : 1);

    // 4. Emergency and audio levels. The microphone level is stored in
    // steps of 14, the others in steps of 7.
    image.SetByte(kEmgEncodeType, m_bEmgSignal ? m_nEmgEncodeType : 0xFF);
    // The encode type byte above is 0xFF while the emergency signal is off. DecodeOptions treats
    // that value as "off".
    image.SetByte(kEmgChannel, EmergencyChannelByte());
    image.SetByte(kRadioFunction, RadioFunctionOfByte(LowBits(m_nRadioFunction, 0xFF)));
    // The option table text is 1-based and DecodeOptions adds 1 to the stored byte, so the text
    // "3" is stored as 2.
    image.SetByte(kEmgOptionTable, LowBits(Shifted(ClassicAtoi(m_strEmgOptionTable), -1), 0xFF));
    // The first value lands in the high nibble, matching DecodeOptions. Division truncates: a mic
    // level of 20 stores 1 and reads back as 14.
    image.SetNibbles(kLevels1, m_nMicSensitivity / 14, m_nVoxFeedbackLevel / 7);
    // Both levels use steps of 7. An attenuation of 20 stores 2 and reads back as 14.
    image.SetNibbles(kLevels2, m_nExtSpeakerAtt / 7, m_nAlertLevel / 7);

    // 5. Flag bytes and model bytes.
    WriteFields<CZorvexDoc>(image, *this, kFlagFields);
    // These bits are set after the flag table has been written, so they take its place. 518 bit 0
    // needs both vox and feature 17.
    image.SetBit(518, 0, m_bVox && m_bFeature17);
    image.SetBit(518, 2, m_bImage518Bit2 && m_bFeature12);
    // 520 bits 2-3 hold the DTMF ANI type one higher, since DecodeOptions subtracts 1. A type of 0
    // is stored as 1.
    image.SetBits(520, 2, 2, LowBits(Shifted(m_nDtmfAniType, 1), 0x03));
    // Announced by the key bytes the radio holds (a file's 262 is held as 6).
    bool backlightKey = false;
    for (const int32_t slot : {m_nKeySlot0, m_nKeySlot1, m_nKeySlot2, m_nKeySlot3, m_nKeySlot4, m_nKeySlot5,
                               m_nKeySlot6, m_nKeySlot7}) {
        // Any one of the eight slots holding function 6 in its low byte is enough to set the bit.
        backlightKey = backlightKey || LowBits(slot, 0xFF) == kBacklightKeyFunction;
    }
    image.SetBit(525, 0, backlightKey);
    // 525 bit 4 is set when scan priority is on or when normal priority scan is off.
    image.SetBit(525, 4, m_bScanPscan || !m_bNormalPscan);
    image.SetBit(525, 7, EmergencyChannelByte() != 0);
    // Only the low five bits of the model go here, so bits 8-11 need the flags byte below.
    image.SetByte(layout::kModelByte, static_cast<int>(m_nModel & 0x1F) | ModelBytePattern(m_nModel));
    // The low nibble gets bits 8-11 of the model and the high nibble the four model-bit members.
    // For model 262 with every flag clear, this byte is 0x01.
    image.SetByte(layout::kModelFlagsByte, static_cast<int>((m_nModel & 0xF00) >> 8) | (m_bModelBit7 ? 0x80 : 0) |
                                               (m_bModelBit6 ? 0x40 : 0) | (m_bModelBit5 ? 0x20 : 0) |
                                               (m_bModelBit4 ? 0x10 : 0));

    // 6. Power-on message and password.
    layout::WriteSlotText(image, layout::kPowerOnMessageSlot, m_strPowerOnMessage, kPowerOnMessage,
                          kPowerOnMessageMore);
    // The password uses a single area, unlike the power-on message, which spans two.
    layout::WriteSlotText(image, layout::kPasswordSlot, m_strPassword, kPassword);

    // 7. Menu items: positions, enable bits by position, aliases.
    image.Fill(layout::kMenuEnableBits, 4, 0);
    // The four enable bytes (32 bits) are cleared just above, so only enabled items set a bit.
    // Each position byte is the sequence text minus one: sequence "5" stores 4.
    for (int i = 0; i < kMenuItemCount; ++i) {
        const int64_t position = Shifted(ClassicAtoi(m_aMenuItems[static_cast<size_t>(i)].m_strSequence), -1);
        image.SetByte(layout::MenuPosition(i), LowBits(position, 0xFF));
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
        const CMenuOptionData& item = m_aMenuItems[static_cast<size_t>(i)];
        const int64_t position = Shifted(ClassicAtoi(item.m_strSequence), -1);
        // The enable bit is indexed by position, not by item. An enabled item with sequence 13
        // (position 12) sets bit 4 of the second enable byte.
        if (item.m_bEnable && position >= 0 && position < kMenuItemCount) {
            const int bit = static_cast<int>(position);
            image.SetBit(layout::kMenuEnableBits + bit / 8, bit % 8, true);
        }
        // Aliases are indexed by item, not by position.
        layout::WriteSlotText(image, layout::kMenuAliasSlot, item.m_strAlias, layout::MenuAlias(i));
    }

    // 8. Copies of bytes the radio keeps together.
    const int copied[] = {kPriorityChannel, 460, 461, 518, 519, 520};
    // These copies must follow steps 2 and 5, since they read the option and flag bytes just
    // written.
    for (int k = 0; k < 6; ++k) image.SetByte(kCopies + k, image.Byte(copied[k]));
    // For current group g this copies byte 1200 + g, group g's start. With g = 2 it copies 1202.
    image.SetByte(kCopies + 6, image.Byte(kGroupStarts - 1 + image.Byte(kCurrentGroup)));
    image.SetByte(kCopies + 7, image.Byte(kCurrentGroup));

    // 9. Upper-area fields.
    for (size_t k = 0; k < kFixedChannelMembers.size(); ++k) {
        // A fixed channel text of 0 stores 0, which DecodeOptions reads back as empty.
        image.SetByte(kFixedChannels + static_cast<int>(k), ClassicAtoi(this->*kFixedChannelMembers[k]));
    }
    layout::WriteSlotText(image, layout::kChannelPrefixSlot, m_strChannelPrefix, kChannelPrefix);
    // A prefix longer than kPrefixCodes has its length byte clamped to kPrefixCodes.
    image.SetByte(kChannelPrefixLength, static_cast<int>(std::min<size_t>(m_strChannelPrefix.size(), kPrefixCodes)));
    for (size_t k = 0; k < kCustomToneMembers.size(); ++k) {
        // Divisors land at 4443, 4445 and 4447 and seconds at 4449, 4451 and 4453.
        const ToneWords words = EncodeCustomTone(this->*kCustomToneMembers[k]);
        image.SetWord(kCustomToneDivisors + 2 * static_cast<int>(k), words.divisor);
        image.SetWord(kCustomToneSeconds + 2 * static_cast<int>(k), words.second);
    }
    // Only the low bit of the start ANI type is kept in 4441 bit 0.
    image.SetBit(4441, 0, m_nStartAniType & 1);
    image.SetBit(4441, 1, m_bStartAni);
    // The best voting bit needs voting scan as well.
    image.SetBit(4441, 5, m_bVotingScan && m_bBestVotingScan);
    // 4503 is written as 2 on every build and is not read back by DecodeOptions.
    image.SetByte(4503, 2);
}

// The flag fields and group sizes are read before the power-up check, which depends on
// m_bPowerUpChannel and m_nGroup1Size.
void CZorvexDoc::DecodeOptions() {
    ImageBytes image(m_byRadioImage);

    ReadFields<CZorvexDoc>(image, *this, kByteFields);
    ReadFields<CZorvexDoc>(image, *this, kFlagFields);
    m_strPriorityChannel = Decimal(image.Byte(kPriorityChannel));
    m_strTotLimit = Decimal(image.Byte(kTotLimit));
    m_strTotPenalty = Decimal(image.Byte(kTotPenalty));
    for (int g = 0; g < kGroupCount; ++g)
        this->*kGroupSizeMembers[static_cast<size_t>(g)] = image.Byte(kGroupSizes + g);
    // The two bits 0-3 map to types -1 through 2.
    m_nDtmfAniType = image.Bits(520, 2, 2) - 1;

    if (image.Byte(kEmgEncodeType) == 0xFF) {
        m_bEmgSignal = 0;
        m_nEmgEncodeType = 0;
        // Only the "off" path sets the spare text. The other path leaves m_strEmgSpare as it was.
        m_strEmgSpare = "Off";
    } else {
        // The whole byte: the build stores the type as it stands.
        m_bEmgSignal = 1;
        m_nEmgEncodeType = image.Byte(kEmgEncodeType);
    }
    const int emgChannel = image.Byte(kEmgChannel);
    // A stored 0 reads as kHomeChannel, matching EncodeOptions, which clears 525 bit 7 for it.
    m_strEmgChannel = emgChannel == 0 ? kHomeChannel : Decimal(emgChannel);
    // Adds back the 1 that EncodeOptions takes off.
    m_strEmgOptionTable = Decimal(image.Byte(kEmgOptionTable) + 1);
    // The multiplication restores the step sizes used by EncodeOptions: 14 for the mic, 7 for the
    // others.
    m_nMicSensitivity = image.HighNibble(kLevels1) * 14;
    m_nVoxFeedbackLevel = image.LowNibble(kLevels1) * 7;
    m_nExtSpeakerAtt = image.HighNibble(kLevels2) * 7;
    m_nAlertLevel = image.LowNibble(kLevels2) * 7;

    // Menu items: the position first, then the enable bit at that position.
    // A position outside 1-32 has no enable bit: the item is off. A radio
    // without room for some positions (a 4 KB radio: those of items 31 and
    // 32) still holds the enable bits of all 32: such items take, in turn,
    // the positions the others leave, those whose bit is set first (only
    // they can have set it).
    const int memoryEnd = RadioMemoryEnd(m_bRadio8K);
    // Reads bit position % 8 of byte kMenuEnableBits + position / 8, the same layout EncodeOptions
    // writes.
    const auto enabledAt = [&](int position) {
        return image.Bit(layout::kMenuEnableBits + position / 8, position % 8);
    };
    std::array<int, kMenuItemCount> positions{};
    std::array<bool, kMenuItemCount> taken{};
    for (int i = 0; i < kMenuItemCount; ++i) {
        const int position = image.Byte(layout::MenuPosition(i));
        positions[static_cast<size_t>(i)] = position;
        // Only items whose position byte lies inside the radio's memory claim a position. A
        // position of 32 or more, such as 0xFF, claims none.
        if (layout::MenuPosition(i) < memoryEnd && position < kMenuItemCount) taken[static_cast<size_t>(position)] = true;
    }
    std::vector<int> left;
    for (const bool enabled : {true, false}) {
        for (int position = 0; position < kMenuItemCount; ++position) {
            // The first pass collects untaken positions whose bit is set and the second pass
            // collects those whose bit is clear, each in ascending order.
            if (!taken[static_cast<size_t>(position)] && enabledAt(position) == enabled) left.push_back(position);
        }
    }
    size_t next = 0;
    for (int i = 0; i < kMenuItemCount && next < left.size(); ++i) {
        // Items beyond the memory take the left positions in item order. If 7 and 20 are free and
        // only 20 is enabled, item 31 gets 20 and item 32 gets 7.
        if (layout::MenuPosition(i) >= memoryEnd) positions[static_cast<size_t>(i)] = left[next++];
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
        CMenuOptionData& item = m_aMenuItems[static_cast<size_t>(i)];
        const int position = positions[static_cast<size_t>(i)];
        // Position 0xFF gives sequence "256". Such an item reads as off, because no enable bit
        // exists for it.
        item.m_strSequence = Decimal(position + 1);
        item.m_bEnable = position < kMenuItemCount && enabledAt(position);
        item.m_strAlias = layout::ReadSlotText(m_byRadioImage, layout::kMenuAliasSlot, layout::MenuAlias(i));
    }

    // With its check on, the radio powers up on the stored channel only
    // where it takes it; a byte it would not take (an erased radio's 255, no
    // channel receiving) reads as the channel it powers up on, which the
    // build stores again.
    const int powerUp = image.Byte(kPowerUpChannel);
    // Starts from the raw byte, replacing it below only when the check is on and the byte is
    // unusable.
    m_strPowerUpChannel = Decimal(powerUp);
    if (m_bPowerUpChannel && !TakesPowerUpChannel(powerUp)) m_strPowerUpChannel = Decimal(PowerUpChannel());
    m_strPowerOnMessage = layout::ReadSlotText(m_byRadioImage, layout::kPowerOnMessageSlot, kPowerOnMessage);
    m_strPassword = layout::ReadSlotText(m_byRadioImage, layout::kPasswordSlot, kPassword);

    for (int ch = 0; ch < kChannelCount; ++ch) {
        CChData& channel = m_aChannels[static_cast<size_t>(ch)];
        // Monitor and scramble bits are read raw, whatever the per-channel switches say.
        channel.m_bMonitor = layout::ChannelBit(image, layout::kMonitorBitmap, ch);
        channel.m_bScramble = layout::ChannelBit(image, layout::kScrambleBitmap, ch);
        // A channel that does not receive reads as scanning, since EncodeOptions never sets its
        // scan bit.
        const bool scan = !ChannelReceives(ch) || layout::ChannelBit(image, layout::kScanBitmap, ch);
        channel.m_strScan = scan ? "Yes" : "No";
    }

    for (size_t k = 0; k < kFixedChannelMembers.size(); ++k) {
        const int fixed = image.Byte(kFixedChannels + static_cast<int>(k));
        // A byte of 0 gives an empty text, the reverse of ClassicAtoi storing 0.
        this->*kFixedChannelMembers[k] = fixed == 0 ? std::string() : Decimal(fixed);
    }
    // Clamps a length byte larger than the slot, such as an erased 0xFF, to kPrefixCodes.
    const int length = std::min(image.Byte(kChannelPrefixLength), kPrefixCodes);
    m_strChannelPrefix = ReadDisplayText(m_byRadioImage, kChannelPrefix, length, TrailingFill::Kept);

    for (size_t k = 0; k < kCustomToneMembers.size(); ++k) {
        // Reads the same divisor and second word pairs that EncodeOptions writes.
        this->*kCustomToneMembers[k] = DecodeCustomTone(image.Word(kCustomToneDivisors + 2 * static_cast<int>(k)),
                                                        image.Word(kCustomToneSeconds + 2 * static_cast<int>(k)));
    }
}
