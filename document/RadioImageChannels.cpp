// Channel records (9 bytes each from address 1380) and channel names (one
// name slot each from address 4568, RadioImageLayout.h).
#include "document/ImageBytes.h"
#include "document/ImageFrequency.h"
#include "document/RadioImageLayout.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

using namespace zorvex;

namespace {

constexpr int kEmptyFlags = 0xFF;
constexpr int kNarrowBit = 0x10;
constexpr int kStep6250Bit = 0x20;
constexpr int kInvertBit = 0x08;

// An empty half: FF FF FE 00.
void WriteEmptyHalf(ImageBytes& image, int at) {
    image.SetByte(at, kEmptyFlags);
    image.SetByte(at + 1, 0xFF);
    image.SetByte(at + 2, 0xFE);
    image.SetByte(at + 3, 0x00);
}

int PowerBits(const std::string& power) {
    if (power == "High") return 0x80;
    if (power == "Mid") return 0x40;
    return 0x00;  // "Low" and any other text
}

// Writes the four bytes of a non-empty half; `flags` holds the half's own
// bits (power or bandwidth).
void WriteHalf(ImageBytes& image, int at, const EncodedFrequency& f, int flags, const std::string& tone,
               const std::string& invert) {
    flags |= (f.divider >> 8) & 0x07;
    if (f.step == 6250) flags |= kStep6250Bit;
    const int number = SubToneNumber(tone);
    if (IsDcsToneNumber(number) && invert == "Invert") flags |= kInvertBit;
    image.SetByte(at, flags);
    image.SetByte(at + 1, f.divider & 0xFF);
    image.SetByte(at + 2, (f.remainder << 1) & 0xFE);
    image.SetByte(at + 3, SubToneByte(number));
}

// The stored frequency in units of 10 Hz, as a Read decodes it.
int64_t StoredTens(const EncodedFrequency& f, int32_t ifOffset) {
    const int flags = ((f.divider >> 8) & 0x07) | (f.step == 6250 ? kStep6250Bit : 0);
    return DecodeFrequencyTens(flags, f.divider & 0xFF, (f.remainder << 1) & 0xFE, ifOffset);
}

// A frequency text as the radio holds it: encoded, where a frequency stored
// as 0 Hz or less (a few kilohertz under a negative receive IF offset, or
// below the first raster step) cannot be held either, since a Read gives
// such a half back empty (IsEmptyHalf).
EncodedFrequency HeldFrequencyOf(const std::string& freq, int32_t ifOffset) {
    EncodedFrequency f = EncodeFrequency(freq, ifOffset);
    if (f.status == FrequencyStatus::Encoded && StoredTens(f, ifOffset) <= 0) f.status = FrequencyStatus::Unencodable;
    return f;
}

}  // namespace

// One build asks for each channel's frequencies several times (its halves,
// the channel bitmaps, the groups, the tune rows), and the check before a
// Write builds many images of one document: each half keeps the answer for
// the text it last held.
const CZorvexDoc::HeldHalf& CZorvexDoc::HeldHalfOf(int ch, bool transmit) const {
    const std::string& text =
        transmit ? m_aChannels[static_cast<size_t>(ch)].m_strTxFreq : m_aChannels[static_cast<size_t>(ch)].m_strRxFreq;
    const int32_t ifOffset = transmit ? 0 : m_nRxIfOffset;
    // Two texts a half: the check before a Write builds images with a
    // value tried in a half's place and with its own, in turn.
    const size_t first = static_cast<size_t>(2 * (2 * ch + (transmit ? 1 : 0)));
    for (size_t k = first; k < first + 2; ++k) {
        const HeldHalf& known = m_heldHalves[k];
        if (known.age != 0 && known.ifOffset == ifOffset && known.text == text) return known;
    }
    // The older of the two gives way.
    HeldHalf& half = m_heldHalves[m_heldHalves[first].age <= m_heldHalves[first + 1].age ? first : first + 1];
    half.text = text;
    half.ifOffset = ifOffset;
    half.frequency = HeldFrequencyOf(text, ifOffset);
    half.hertz = half.frequency.status == FrequencyStatus::Encoded ? StoredTens(half.frequency, ifOffset) * 10 : 0;
    half.age = ++m_heldHalvesAge;
    return half;
}

namespace {

// Encodes one half; false when the frequency cannot be held by the radio
// (the half is then written empty).
bool EncodeHalf(ImageBytes& image, int at, const EncodedFrequency& f, int flags, const std::string& tone,
                const std::string& invert) {
    if (f.status != FrequencyStatus::Encoded) {
        WriteEmptyHalf(image, at);
        return f.status == FrequencyStatus::Empty;
    }
    WriteHalf(image, at, f, flags, tone, invert);
    return true;
}

// The tone byte of a half back into its tone and invert texts. A byte that
// matches no list entry (a file's tone text outside the list wrote it:
// "-1" wrote 0xFF, which reads "227") reads back as the number's three
// digits, which write the same byte.
void DecodeTone(int toneByte, int flags, std::string& tone, std::string& invert) {
    int number = toneByte;
    if (toneByte & 0x80) {
        number = (toneByte & 0x7F) + 100;
        if (flags & kInvertBit) invert = "Invert";
    }
    const std::string_view entry = SubToneForNumber(number);
    tone = entry.empty() ? FormatText("%03d", number) : std::string(entry);
}

// A half holds no channel when the radio marks it empty or when its
// frequency comes to 0 Hz or less (an all-zero record under a negative
// receive IF offset): such a text could never be written back.
bool IsEmptyHalf(const ImageBytes& image, int at, int32_t ifOffset) {
    const int flags = image.Byte(at);
    if (flags == kEmptyFlags) return true;
    return DecodeFrequencyTens(flags, image.Byte(at + 1), image.Byte(at + 2), ifOffset) <= 0;
}

}  // namespace

bool CZorvexDoc::EncodeChannelTx(int ch) {
    if (ch < 0 || ch >= kChannelCount) return true;
    ImageBytes image(m_byRadioImage);
    const CChData& channel = m_aChannels[static_cast<size_t>(ch)];
    return EncodeHalf(image, layout::ChannelRecord(ch) + 4, HeldHalfOf(ch, true).frequency,
                      PowerBits(channel.m_strPower), channel.m_strTxTone, channel.m_strTxInvert);
}

bool CZorvexDoc::EncodeChannelRx(int ch) {
    if (ch < 0 || ch >= kChannelCount) return true;
    ImageBytes image(m_byRadioImage);
    const CChData& channel = m_aChannels[static_cast<size_t>(ch)];
    const int bandwidth = channel.m_strBand == "Wide" ? 0 : kNarrowBit;
    const bool ok = EncodeHalf(image, layout::ChannelRecord(ch), HeldHalfOf(ch, false).frequency, bandwidth,
                               channel.m_strRxTone, channel.m_strRxInvert);
    // The name goes into the image also on a channel without a receive
    // frequency; a 4 KB radio has no room for it (RadioMemoryEnd).
    layout::WriteSlotText(image, layout::kChannelNameSlot, channel.m_strName, layout::ChannelName(ch));
    return ok;
}

int64_t CZorvexDoc::HeldReceiveHertz(int ch) const {
    if (ch < 0 || ch >= kChannelCount) return 0;
    return HeldHalfOf(ch, false).hertz;
}

int64_t CZorvexDoc::HeldTransmitHertz(int ch) const {
    if (ch < 0 || ch >= kChannelCount) return 0;
    return HeldHalfOf(ch, true).hertz;
}

int32_t CZorvexDoc::LastEncodedStep(int32_t none) const {
    for (const bool transmit : {false, true}) {
        for (int ch = kChannelCount - 1; ch >= 0; --ch) {
            const EncodedFrequency& f = HeldHalfOf(ch, transmit).frequency;
            if (f.status == FrequencyStatus::Encoded) return f.step;
        }
    }
    return none;
}

bool CZorvexDoc::ChannelReceives(int ch) const { return HeldReceiveHertz(ch) > 0; }

bool CZorvexDoc::ChannelTransmits(int ch) const { return HeldTransmitHertz(ch) > 0; }

void CZorvexDoc::DecodeChannelTx(int ch) {
    if (ch < 0 || ch >= kChannelCount) return;
    ImageBytes image(m_byRadioImage);
    CChData& channel = m_aChannels[static_cast<size_t>(ch)];
    const int at = layout::ChannelRecord(ch) + 4;
    if (IsEmptyHalf(image, at, 0)) {
        channel.m_strTxFreq.clear();
        return;
    }
    const int flags = image.Byte(at);
    channel.m_strTxFreq = DecodeFrequency(flags, image.Byte(at + 1), image.Byte(at + 2), 0);
    DecodeTone(image.Byte(at + 3), flags, channel.m_strTxTone, channel.m_strTxInvert);
    switch (flags >> 6) {
    case 0: channel.m_strPower = "Low"; break;
    case 1: channel.m_strPower = "Mid"; break;
    case 2: channel.m_strPower = "High"; break;
    default: break;  // 11 keeps the power as it was
    }
}

void CZorvexDoc::DecodeChannelRx(int ch) {
    if (ch < 0 || ch >= kChannelCount) return;
    ImageBytes image(m_byRadioImage);
    CChData& channel = m_aChannels[static_cast<size_t>(ch)];
    const int at = layout::ChannelRecord(ch);
    // The name is read whether or not the channel has a receive frequency:
    // the build writes it either way, so a named channel without one reads
    // back with its name.
    channel.m_strName = layout::ReadSlotText(m_byRadioImage, layout::kChannelNameSlot, layout::ChannelName(ch));
    if (IsEmptyHalf(image, at, m_nRxIfOffset)) {
        channel.m_strRxFreq.clear();
        return;
    }
    const int flags = image.Byte(at);
    channel.m_strRxFreq = DecodeFrequency(flags, image.Byte(at + 1), image.Byte(at + 2), m_nRxIfOffset);
    DecodeTone(image.Byte(at + 3), flags, channel.m_strRxTone, channel.m_strRxInvert);
    channel.m_strBand = (flags & kNarrowBit) ? "Narrow" : "Wide";
}
