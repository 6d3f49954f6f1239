// Selcall signalling in the radio memory image: five-tone, encoder, decoder,
// status and signal-option rows, DTMF, emergency, ANI and variable codes,
// user tones and two-tone timing, and each channel's selcall table byte.
#include <algorithm>
#include <array>

#include "document/DisplayCode.h"
#include "document/ImageBytes.h"
#include "document/ImageDigits.h"
#include "document/ImageFields.h"
#include "document/ImageTones.h"
#include "document/RadioImageLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/FieldText.h"
#include "platform/NumText.h"

using namespace zorvex;

namespace {

// Addresses.
constexpr int kStatusPrefix = 529;
constexpr int kStatusRows = 530;           // 7 bytes each
constexpr int kDecoderRows = 740;          // 4 bytes each
constexpr int kDecoderAliases = 804;       // the first areas of the alias slots
constexpr int kDecoderAliasesMore = 8093;  // the second areas
constexpr int kOptionRows = 932;           // 9 bytes each
constexpr int kOptionRowsMore = 4066;      // 4 more bytes per row, 5 apart
constexpr int kFiveToneRows = 977;         // 8 bytes each
constexpr int kTwoToneFill = 1185;         // 16 bytes of 0xFF
constexpr int kUserToneDivisors = 1211;
constexpr int kUserToneSeconds = 1241;
constexpr int kEmgCode = 1276;
constexpr int kDtmfCode = 1280;
constexpr int kEncoderAliasesMore = 7733;  // the second areas of the alias slots
constexpr int kStartAniCode = 4435;
constexpr int kStartAniOptions = 4439;
constexpr int kStartAniChannel = 4440;
constexpr int kStartAniFlags = 4441;
constexpr int kEmgAniCode = 4456;
constexpr int kVariableFlags = 4507;
constexpr int kVariableLeading = 4508;
constexpr int kVariableLength = 4509;
constexpr int kVariableCode = 4558;
constexpr int kFirstContact = 480;

constexpr int kUserToneCount = 15;

constexpr layout::TextSlot kAliasSlot = layout::kSelcallAliasSlot;
constexpr int DecoderAlias(int r) { return kDecoderAliases + kAliasSlot.first * r; }
constexpr int DecoderAliasMore(int r) { return kDecoderAliasesMore + kAliasSlot.more * r; }
constexpr int EncoderAliasMore(int r) { return kEncoderAliasesMore + kAliasSlot.more * r; }

using DocField = ImageField<CZorvexDoc>;
using OptionField = ImageField<CSignalOptionData>;

// Single bytes and nibbles of the option area that belong to signalling.
constexpr DocField kDocFields[] = {
    ByteField<CZorvexDoc>(475, &CZorvexDoc::m_nDtmfLeadIn),
    BitsField<CZorvexDoc>(476, 0, 4, &CZorvexDoc::m_nDtmfGeneration),
    BitsField<CZorvexDoc>(476, 4, 4, &CZorvexDoc::m_nDtmfPause),
    ByteField<CZorvexDoc>(4463, &CZorvexDoc::m_nDtmfAutoReset),
    ByteField<CZorvexDoc>(481, &CZorvexDoc::m_nMissedCallSaveTime, FieldUse::WriteOnly),
    ByteField<CZorvexDoc>(1271, &CZorvexDoc::m_nTwoToneDecode1),
    ByteField<CZorvexDoc>(1272, &CZorvexDoc::m_nTwoToneDecode2),
    ByteField<CZorvexDoc>(1273, &CZorvexDoc::m_nTwoToneDecodeGroup),
    ByteField<CZorvexDoc>(1274, &CZorvexDoc::m_nTwoToneEncode1),
    ByteField<CZorvexDoc>(1275, &CZorvexDoc::m_nTwoToneEncode2),
};

// The regular fields of a signal-option row, relative to 932 + 9r.
constexpr OptionField kOptionFields[] = {
    FlagField<CSignalOptionData>(0, 0, &CSignalOptionData::m_bOpenCall),
    FlagField<CSignalOptionData>(0, 1, &CSignalOptionData::m_bAck),
    FlagField<CSignalOptionData>(0, 3, &CSignalOptionData::m_bCallerIdAni),
    FlagField<CSignalOptionData>(0, 4, &CSignalOptionData::m_bAutoCall),
    FlagField<CSignalOptionData>(0, 5, &CSignalOptionData::m_bCallerIdAfterTx),
    FlagField<CSignalOptionData>(0, 6, &CSignalOptionData::m_bLeadToneGap),
    FlagField<CSignalOptionData>(0, 7, &CSignalOptionData::m_bLcdLampWhenCalled),
    FlagField<CSignalOptionData>(1, 4, &CSignalOptionData::m_bPttAniPre),
    FlagField<CSignalOptionData>(1, 5, &CSignalOptionData::m_bPttAniPost),
    FlagField<CSignalOptionData>(1, 6, &CSignalOptionData::m_bDecodeWithSubtone),
    FlagField<CSignalOptionData>(1, 7, &CSignalOptionData::m_bPttWithoutAckDecode),
    BitsField<CSignalOptionData>(3, 0, 4, &CSignalOptionData::m_nLeadToneNumber),
    BitsField<CSignalOptionData>(3, 4, 4, &CSignalOptionData::m_nTranspondDelay),
    BitsField<CSignalOptionData>(7, 0, 4, &CSignalOptionData::m_nStandard),
    BitsField<CSignalOptionData>(7, 4, 4, &CSignalOptionData::m_nToneLength),
    BitsField<CSignalOptionData>(8, 0, 4, &CSignalOptionData::m_nRepeatTone),
    BitsField<CSignalOptionData>(8, 4, 4, &CSignalOptionData::m_nGroupTone),
};

// The four more bytes of a signal-option row, relative to 4066 + r.
constexpr OptionField kOptionFieldsMore[] = {
    BitsField<CSignalOptionData>(0, 0, 4, &CSignalOptionData::m_nFirstToneLength),
    ByteField<CSignalOptionData>(5, &CSignalOptionData::m_nAutoResetTime),
    ByteField<CSignalOptionData>(15, &CSignalOptionData::m_nLeadDelay),
};

// The 6-bit code numbers of a signal-option row: 0 is stored as 0x3F.
constexpr std::array<int32_t CSignalOptionData::*, 3> kOptionCodes = {
    &CSignalOptionData::m_nRepeaterAccessCode, &CSignalOptionData::m_nResetCode, &CSignalOptionData::m_nAckCallCode};

constexpr std::array<int32_t CFiveToneData::*, 5> kFiveToneCalls = {&CFiveToneData::m_nCall1, &CFiveToneData::m_nCall2,
                                                                    &CFiveToneData::m_nCall3, &CFiveToneData::m_nCall4,
                                                                    &CFiveToneData::m_nPttAni};
constexpr std::array<int32_t CFiveToneData::*, 5> kFiveToneCallTypes = {
    &CFiveToneData::m_nCall1Type, &CFiveToneData::m_nCall2Type, &CFiveToneData::m_nCall3Type,
    &CFiveToneData::m_nCall4Type, &CFiveToneData::m_nPttAniType};
constexpr std::array<int32_t CFiveToneData::*, 16> kFiveToneDecodes = {
    &CFiveToneData::m_bDecode1,  &CFiveToneData::m_bDecode2,  &CFiveToneData::m_bDecode3,  &CFiveToneData::m_bDecode4,
    &CFiveToneData::m_bDecode5,  &CFiveToneData::m_bDecode6,  &CFiveToneData::m_bDecode7,  &CFiveToneData::m_bDecode8,
    &CFiveToneData::m_bDecode9,  &CFiveToneData::m_bDecode10, &CFiveToneData::m_bDecode11, &CFiveToneData::m_bDecode12,
    &CFiveToneData::m_bDecode13, &CFiveToneData::m_bDecode14, &CFiveToneData::m_bDecode15, &CFiveToneData::m_bDecode16};

constexpr std::array<std::string zorvex::OptionValues::*, kUserToneCount> kUserTones = {
    &OptionValues::m_strUserTone0, &OptionValues::m_strUserTone1, &OptionValues::m_strUserTone2,
    &OptionValues::m_strUserTone3, &OptionValues::m_strUserTone4, &OptionValues::m_strUserTone5,
    &OptionValues::m_strUserTone6, &OptionValues::m_strUserTone7, &OptionValues::m_strUserTone8,
    &OptionValues::m_strUserTone9, &OptionValues::m_strUserToneA, &OptionValues::m_strUserToneB,
    &OptionValues::m_strUserToneC, &OptionValues::m_strUserToneD, &OptionValues::m_strUserToneE};

constexpr std::array<int32_t zorvex::OptionValues::*, 7> kVarDisplayDigits = {
    &OptionValues::m_bVarDisplayDigit1, &OptionValues::m_bVarDisplayDigit2, &OptionValues::m_bVarDisplayDigit3,
    &OptionValues::m_bVarDisplayDigit4, &OptionValues::m_bVarDisplayDigit5, &OptionValues::m_bVarDisplayDigit6,
    &OptionValues::m_bVarDisplayDigit7};

// A 6-bit code number: 0 stored as 0x3F, any other n as n - 1.
int CodeNumberBits(int n) { return n == 0 ? 0x3F : LowBits(Shifted(n, -1), 0x3F); }
int CodeNumberFromBits(int bits) { return bits == 0x3F ? 0 : bits + 1; }

// An encoder or status row without an alias shows its number on the radio,
// so the image holds the number there: read back, such an alias is empty
// again (an alias typed the same as the number writes the same codes).
std::string AliasOrEmpty(std::string alias, const std::string& number) {
    if (alias == number) alias.clear();
    return alias;
}

// The fixed leading digits of the variable code as the radio holds them:
// fewer than the code has, else none (a stored 0xFF, or -1 from a file,
// included). The build stores this, a Read gives it back.
int FixedLeadingDigitsHeld(int32_t digits, int codeLength) { return digits >= 0 && digits < codeLength ? digits : 0; }

std::string ChannelNumberText(int byte, const char* zeroText) {
    return byte == 0 ? std::string(zeroText) : FormatText("%d", byte);
}

}  // namespace

int CZorvexDoc::UserToneTableLength() const {
    int length = 0;
    while (length < kUserToneCount && EncodeUserTone(this->*kUserTones[static_cast<size_t>(length)]).Held()) ++length;
    return length;
}

void CZorvexDoc::EncodeSignalling() {
    ImageBytes image(m_byRadioImage);

    // Each channel's five-tone selcall table: "Off" (or 0) gives 0xFF.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        const int n = ClassicAtoi(m_aChannels[static_cast<size_t>(ch)].m_strSelcallTable);
        image.SetByte(layout::ChannelRecord(ch) + 8, n == 0 ? 0xFF : LowBits(Shifted(n, -1), 0xFF));
    }

    // Five-tone rows. A call points at an encoder row (1 to 60); it is sent
    // only when that row has a number.
    for (int r = 0; r < kFiveToneCount; ++r) {
        const CFiveToneData& row = m_aFiveTones[static_cast<size_t>(r)];
        const int at = kFiveToneRows + 8 * r;
        for (size_t k = 0; k < kFiveToneCalls.size(); ++k) {
            const int n = row.*kFiveToneCalls[k];
            const bool valid =
                n >= 1 && n <= kSignalEncodeCount && !m_aSignalEncodes[static_cast<size_t>(n - 1)].m_strNumber.empty();
            image.SetByte(at + static_cast<int>(k),
                          valid ? ((n - 1) | ((row.*kFiveToneCallTypes[k] << 6) & 0xC0)) : 0xFF);
        }
        for (int k = 0; k < kSignalDecodeCount; ++k) {
            const bool on = row.*kFiveToneDecodes[static_cast<size_t>(k)] != 0 &&
                            DecoderNumberHeld(m_aSignalDecodes[static_cast<size_t>(k)].m_strNumber);
            image.SetBit(at + 5 + k / 8, k % 8, on);
        }
        image.SetByte(at + 7, (row.m_nOptionTable & 0x0F) | (row.m_bRxStatusCall ? 0x80 : 0));
    }

    // Encoder rows and the first contact-list row.
    int firstContact = 0xFF;
    for (int r = 0; r < kSignalEncodeCount; ++r) {
        const CSignalEncodeData& row = m_aSignalEncodes[static_cast<size_t>(r)];
        const int at = layout::EncoderRow(r);
        if (!row.m_strNumber.empty()) {
            WriteCodeField(image, at, row.m_strNumber, 3);
            image.SetBit(at + 3, 7, row.m_bContactList != 0);
            if (row.m_bContactList && firstContact == 0xFF) firstContact = r;
        }
        layout::WriteSlotText(image, kAliasSlot, row.m_strAlias.empty() ? row.m_strNumber : row.m_strAlias, at + 4,
                              EncoderAliasMore(r));
    }
    image.SetByte(kFirstContact, firstContact);

    // Decoder rows; an empty alias is stored as 0xFF codes.
    for (int r = 0; r < kSignalDecodeCount; ++r) {
        const CSignalDecodeData& row = m_aSignalDecodes[static_cast<size_t>(r)];
        const int at = kDecoderRows + 4 * r;
        WriteDecoderNumber(image, at, row.m_strNumber);
        image.SetBits(at + 3, 4, 3, row.m_nDecodeType);
        image.SetBit(at + 3, 7, row.m_nAlertType != 0);
        if (row.m_strAlias.empty()) {
            image.Fill(DecoderAlias(r), kAliasSlot.first, 0xFF);
            image.Fill(DecoderAliasMore(r), kAliasSlot.more, 0xFF);
        } else {
            layout::WriteSlotText(image, kAliasSlot, row.m_strAlias, DecoderAlias(r), DecoderAliasMore(r));
        }
    }

    // Status rows and the status call prefix.
    for (int r = 0; r < kSignalStatusCount; ++r) {
        const CSignalStatusData& row = m_aSignalStatuses[static_cast<size_t>(r)];
        const int at = kStatusRows + 7 * r;
        WriteDigitPair(image, at, row.m_strNumber, kFillDigit);
        layout::WriteSlotText(image, layout::kStatusAliasSlot,
                              row.m_strAlias.empty() ? row.m_strNumber : row.m_strAlias, at + 1);
    }
    WriteDigitPair(image, kStatusPrefix, m_strStatusPrefix, kNoDigit);

    // Signal-option rows.
    for (int r = 0; r < kSignalOptionCount; ++r) {
        const CSignalOptionData& row = m_aSignalOptions[static_cast<size_t>(r)];
        const int at = kOptionRows + 9 * r;
        WriteFields<CSignalOptionData>(image, row, kOptionFields, at);
        WriteFields<CSignalOptionData>(image, row, kOptionFieldsMore, kOptionRowsMore + r);
        // Whose-calling only goes with caller ID ANI.
        image.SetBit(at, 2, row.m_bCallerIdAni && row.m_bWhoseCalling);
        image.SetBits(at + 1, 0, 4, 0x0F);
        image.SetNibbles(at + 2, row.m_nLeadOutDelay, row.m_nLeadInDelay);
        image.SetNibbles(kOptionRowsMore + 10 + r, row.m_nLeadOutDelay >> 4, row.m_nLeadInDelay >> 4);
        for (size_t k = 0; k < kOptionCodes.size(); ++k) {
            image.SetBits(at + 4 + static_cast<int>(k), 0, 6, CodeNumberBits(row.*kOptionCodes[k]));
        }
        image.SetBits(at + 5, 6, 2, row.m_nCallAlerts >> 2);
        image.SetBits(at + 6, 6, 2, row.m_nCallAlerts);
    }

    // DTMF code and timing, the two-tone fill, missed-call time.
    WriteDtmfCode(image, kDtmfCode, m_strDtmfCode);
    WriteFields<CZorvexDoc>(image, *this, kDocFields);
    image.Fill(kTwoToneFill, 16, 0xFF);
    image.SetByte(479, 0);

    WriteCodeField(image, kEmgCode, m_strEmgCode);
    WriteCodeField(image, kEmgAniCode, m_strEmgAniCode);

    // Variable selcall code.
    WriteCodeField(image, kVariableCode, m_strVariableCode);
    int displayBits = 0;
    for (size_t k = 0; k < kVarDisplayDigits.size(); ++k) {
        if (this->*kVarDisplayDigits[k]) displayBits |= 1 << k;
    }
    if (displayBits == 0) displayBits = 0x7F;
    image.SetByte(kVariableFlags, displayBits | (m_bAliasDisplayDisable ? 0x80 : 0));
    const int variableLength = static_cast<int>(std::min<size_t>(m_strVariableCode.size(), kCodeFieldDigits));
    image.SetByte(kVariableLeading, FixedLeadingDigitsHeld(m_nFixedLeadingDigits, variableLength));
    image.SetByte(kVariableLength, variableLength);

    // User tones: the table ends at the first tone the radio holds none for.
    const int userTones = UserToneTableLength();
    for (int i = 0; i < userTones; ++i) {
        const UserTone tone = EncodeUserTone(this->*kUserTones[static_cast<size_t>(i)]);
        image.SetWord(kUserToneDivisors + 2 * i, tone.words.divisor);
        image.SetWord(kUserToneSeconds + 2 * i, tone.words.second);
    }

    // Start ANI.
    WriteCodeField(image, kStartAniCode, m_strStartAniCode);
    image.SetByte(kStartAniOptions, ((m_nStartAniOptionTable << 2) & 0x1C) | (m_nStartAniEncodeType & 3));
    image.SetByte(kStartAniChannel, ClassicAtoi(m_strStartAniChannel));
}

void CZorvexDoc::DecodeSignalling() {
    ImageBytes image(m_byRadioImage);

    for (int ch = 0; ch < kChannelCount; ++ch) {
        const int b = image.Byte(layout::ChannelRecord(ch) + 8);
        m_aChannels[static_cast<size_t>(ch)].m_strSelcallTable = b == 0xFF ? "Off" : FormatText("%d", b + 1);
    }

    for (int r = 0; r < kFiveToneCount; ++r) {
        CFiveToneData& row = m_aFiveTones[static_cast<size_t>(r)];
        const int at = kFiveToneRows + 8 * r;
        for (size_t k = 0; k < kFiveToneCalls.size(); ++k) {
            const int b = image.Byte(at + static_cast<int>(k));
            int call = b == 0xFF ? 0 : (b + 1) & 0x3F;
            if (call > kSignalEncodeCount) call = 0;  // no such encoder row
            row.*kFiveToneCalls[k] = call;
            row.*kFiveToneCallTypes[k] = b == 0xFF ? 0 : (b >> 6) & 3;
        }
        for (int k = 0; k < kSignalDecodeCount; ++k) {
            row.*kFiveToneDecodes[static_cast<size_t>(k)] = image.Bit(at + 5 + k / 8, k % 8);
        }
        row.m_nOptionTable = image.Bits(at + 7, 0, 4);
        row.m_bRxStatusCall = image.Bit(at + 7, 7);
    }

    for (int r = 0; r < kSignalEncodeCount; ++r) {
        CSignalEncodeData& row = m_aSignalEncodes[static_cast<size_t>(r)];
        const int at = layout::EncoderRow(r);
        if (image.Bits(at + 3, 4, 3) != 0) row.m_strNumber = ReadCodeField(image, at, 3);
        row.m_bContactList = row.m_strNumber.empty() ? 1 : image.Bit(at + 3, 7);
        row.m_strAlias = AliasOrEmpty(layout::ReadSlotText(m_byRadioImage, kAliasSlot, at + 4), row.m_strNumber);
    }

    for (int r = 0; r < kSignalDecodeCount; ++r) {
        CSignalDecodeData& row = m_aSignalDecodes[static_cast<size_t>(r)];
        const int at = kDecoderRows + 4 * r;
        row.m_strNumber = ReadDecoderNumber(image, at);
        row.m_nDecodeType = image.Bits(at + 3, 4, 3);
        if (image.Bit(at + 3, 7)) row.m_nAlertType = 1;
        row.m_strAlias = layout::ReadSlotText(m_byRadioImage, kAliasSlot, DecoderAlias(r));
    }
    // A selcall table decodes a decoder row only while the radio holds a
    // number for the row (DecoderNumberHeld: the build stores the bit only
    // then): the bits of rows without one (an erased radio's) read as off.
    for (CFiveToneData& row : m_aFiveTones) {
        for (int k = 0; k < kSignalDecodeCount; ++k) {
            if (m_aSignalDecodes[static_cast<size_t>(k)].m_strNumber.empty())
                row.*kFiveToneDecodes[static_cast<size_t>(k)] = 0;
        }
    }

    for (int r = 0; r < kSignalStatusCount; ++r) {
        CSignalStatusData& row = m_aSignalStatuses[static_cast<size_t>(r)];
        const int at = kStatusRows + 7 * r;
        row.m_strNumber = ReadStatusNumber(image, at);
        row.m_strAlias =
            AliasOrEmpty(layout::ReadSlotText(m_byRadioImage, layout::kStatusAliasSlot, at + 1), row.m_strNumber);
    }
    m_strStatusPrefix = FormatText("%X%X", image.LowNibble(kStatusPrefix), image.HighNibble(kStatusPrefix));

    for (int r = 0; r < kSignalOptionCount; ++r) {
        CSignalOptionData& row = m_aSignalOptions[static_cast<size_t>(r)];
        const int at = kOptionRows + 9 * r;
        ReadFields<CSignalOptionData>(image, row, kOptionFields, at);
        ReadFields<CSignalOptionData>(image, row, kOptionFieldsMore, kOptionRowsMore + r);
        row.m_bWhoseCalling = image.Bit(at, 2);
        for (size_t k = 0; k < kOptionCodes.size(); ++k) {
            row.*kOptionCodes[k] = CodeNumberFromBits(image.Bits(at + 4 + static_cast<int>(k), 0, 6));
        }
        row.m_nCallAlerts = (image.Bits(at + 5, 6, 2) << 2) | image.Bits(at + 6, 6, 2);
        const int more = image.Byte(kOptionRowsMore + 10 + r);
        row.m_nLeadOutDelay = (more & 0xF0) | image.HighNibble(at + 2);
        row.m_nLeadInDelay = ((more & 0x0F) << 4) | image.LowNibble(at + 2);
    }

    if (!ReadDtmfCode(image, kDtmfCode, m_strDtmfCode)) m_strDtmfCode.clear();
    ReadFields<CZorvexDoc>(image, *this, kDocFields);

    m_strEmgCode = ReadCodeField(image, kEmgCode);
    m_strEmgAniCode = ReadCodeField(image, kEmgAniCode);

    m_strVariableCode = ReadCodeField(image, kVariableCode);
    m_nFixedLeadingDigits =
        FixedLeadingDigitsHeld(image.Byte(kVariableLeading), static_cast<int>(m_strVariableCode.size()));
    const int flags = image.Byte(kVariableFlags);
    for (size_t k = 0; k < kVarDisplayDigits.size(); ++k) this->*kVarDisplayDigits[k] = (flags >> k) & 1;
    m_bAliasDisplayDisable = (flags >> 7) & 1;

    // Every slot is decoded; the table ends where the build ends it (a slot
    // that reads as no tone), and the slots after that read empty.
    for (int i = 0; i < kUserToneCount; ++i) {
        this->*kUserTones[static_cast<size_t>(i)] =
            DecodeUserTone(image.Word(kUserToneDivisors + 2 * i), image.Word(kUserToneSeconds + 2 * i), 2);
    }
    for (int i = UserToneTableLength(); i < kUserToneCount; ++i) (this->*kUserTones[static_cast<size_t>(i)]).clear();

    m_strStartAniCode = ReadCodeField(image, kStartAniCode);
    m_nStartAniOptionTable = image.Bits(kStartAniOptions, 2, 3);
    m_nStartAniEncodeType = image.Bits(kStartAniOptions, 0, 2);
    m_bStartAni = image.Bit(kStartAniFlags, 1);
    m_nStartAniType = image.Bit(kStartAniFlags, 0);
    m_strStartAniChannel = ChannelNumberText(image.Byte(kStartAniChannel), "Home");
}
