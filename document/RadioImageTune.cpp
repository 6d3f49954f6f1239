// The tuning area of the radio memory image (addresses 1-191) and each
// channel's tune-row byte (193-447).
#include <array>

#include "document/ImageBytes.h"
#include "document/ImageFields.h"
#include "document/ModelTable.h"
#include "document/RadioImageLayout.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

using namespace zorvex;

namespace {

using zorvex::OptionValues;
using TuneField = ImageField<CTuneChData>;
using DocField = ImageField<CZorvexDoc>;

// Bytes of tune row r: 9 from 1 + 9r ...
constexpr TuneField kRowFields[] = {
    ByteField<CTuneChData>(0, &CTuneChData::m_nLowPower),
    ByteField<CTuneChData>(1, &CTuneChData::m_nMidPower),
    ByteField<CTuneChData>(2, &CTuneChData::m_nHighPower),
    ByteField<CTuneChData>(3, &CTuneChData::m_nAuxLevel),
    BitsField<CTuneChData>(4, 0, 5, &CTuneChData::m_nAudioMod),
    FlagField<CTuneChData>(4, 5, &CTuneChData::m_bTxDaPort),
    FlagField<CTuneChData>(4, 6, &CTuneChData::m_bTxBandPort),
    FlagField<CTuneChData>(4, 7, &CTuneChData::m_bTxPllPort),
    BitsField<CTuneChData>(5, 0, 5, &CTuneChData::m_nCtc1),
    BitsField<CTuneChData>(6, 0, 5, &CTuneChData::m_nCtc2),
    BitsField<CTuneChData>(7, 0, 5, &CTuneChData::m_nCtc3),
    BitsField<CTuneChData>(8, 0, 5, &CTuneChData::m_nCtc4),
};
// ... and 2 from 145 + 2r.
constexpr TuneField kRowFieldsMore[] = {
    FlagField<CTuneChData>(0, 6, &CTuneChData::m_bRxBandPort),
    FlagField<CTuneChData>(0, 7, &CTuneChData::m_bRxPllPort),
    ByteField<CTuneChData>(1, &CTuneChData::m_nRxBpf),
};

// These settings are held once per image at fixed addresses 177 to 191. They are read and written
// with no base, so each first argument is an absolute address. Where two four-bit fields share a
// byte, the one at bit 0 is the low nibble and the one at bit 4 the high nibble. Byte 189 holds
// eight separate flags.
constexpr DocField kScalarFields[] = {
    BitsField<CZorvexDoc>(177, 0, 4, &OptionValues::m_nTuneToneModWide),
    BitsField<CZorvexDoc>(177, 4, 4, &OptionValues::m_nTuneAudioModWide),
    BitsField<CZorvexDoc>(178, 0, 4, &OptionValues::m_nTuneToneModNarrow),
    BitsField<CZorvexDoc>(178, 4, 4, &OptionValues::m_nTuneAudioModNarrow),
    BitsField<CZorvexDoc>(179, 0, 4, &OptionValues::m_nTuneRxAudioWide),
    BitsField<CZorvexDoc>(179, 4, 4, &OptionValues::m_nTuneRxAudioNarrow),
    BitsField<CZorvexDoc>(180, 0, 4, &OptionValues::m_nTuneLowPower),
    BitsField<CZorvexDoc>(180, 4, 4, &OptionValues::m_nTuneHighPower),
    ByteField<CZorvexDoc>(181, &OptionValues::m_nTuneRssiRefWide),
    ByteField<CZorvexDoc>(182, &OptionValues::m_nTuneBpfRef),
    ByteField<CZorvexDoc>(183, &OptionValues::m_nTuneSqRefNarrow),
    ByteField<CZorvexDoc>(184, &OptionValues::m_nTuneSqRefWide),
    ByteField<CZorvexDoc>(185, &OptionValues::m_nTuneRssiRefNarrow),
    ByteField<CZorvexDoc>(186, &OptionValues::m_nTuneBatOff),
    ByteField<CZorvexDoc>(187, &OptionValues::m_nTuneVoxRef),
    BitsField<CZorvexDoc>(188, 0, 4, &OptionValues::m_nTuneSqHys),
    BitsField<CZorvexDoc>(188, 4, 4, &OptionValues::m_nTuneRssiHys),
    FlagField<CZorvexDoc>(189, 0, &OptionValues::m_bTuneBit0),
    FlagField<CZorvexDoc>(189, 1, &OptionValues::m_bTuneBit1),
    FlagField<CZorvexDoc>(189, 2, &OptionValues::m_bTuneBit2),
    FlagField<CZorvexDoc>(189, 3, &OptionValues::m_bTuneBit3),
    FlagField<CZorvexDoc>(189, 4, &OptionValues::m_bTuneBit4),
    FlagField<CZorvexDoc>(189, 5, &OptionValues::m_bTuneBit5),
    FlagField<CZorvexDoc>(189, 6, &OptionValues::m_bTuneBit6),
    FlagField<CZorvexDoc>(189, 7, &OptionValues::m_bTuneBit7),
    ByteField<CZorvexDoc>(190, &OptionValues::m_nTuneSqToRssi),
    ByteField<CZorvexDoc>(191, &OptionValues::m_nTuneRssiClose),
};

// Row r's nine bytes start 9r past kTuneRows, so row 2 starts at kTuneRows + 18. The offsets in
// kRowFields count from there; the two further bytes count likewise from kTuneRowsMore + 2r.
int RowBase(int r) { return layout::kTuneRows + 9 * r; }
int RowBaseMore(int r) { return layout::kTuneRowsMore + 2 * r; }

}  // namespace

void CZorvexDoc::EncodeTuneData() {
    ImageBytes image(m_byRadioImage);
    WriteFields<CZorvexDoc>(image, *this, kScalarFields);
    for (int r = 0; r < kTuneChannelCount; ++r) {
        const CTuneChData& row = m_aTuneChannels[static_cast<size_t>(r)];
        WriteFields<CTuneChData>(image, row, kRowFields, RowBase(r));
        WriteFields<CTuneChData>(image, row, kRowFieldsMore, RowBaseMore(r));
        // CTC5 and DCS levels are split over the spare top bits.
        image.SetBits(RowBase(r) + 5, 5, 3, row.m_nCtc5);
        // CTC1 to CTC4 fill bits 0-4 of bytes 5 to 8, so a five-bit CTC5 is split: its low three
        // bits go to bits 5-7 of byte 5 and its top two to bits 5-6 of byte 6. For CTC5 = 13
        // (binary 01101), byte 5 gets 5 there and byte 6 gets 1.
        image.SetBits(RowBase(r) + 6, 5, 2, row.m_nCtc5 >> 3);
        image.SetBits(RowBase(r) + 7, 5, 3, row.m_nDcs);
        // DCS is split the same way over bytes 7 and 8.
        image.SetBits(RowBase(r) + 8, 5, 2, row.m_nDcs >> 3);
    }

    // Each channel's tune rows: the segment of its transmit frequency in the
    // high nibble, of its receive frequency in the low one, by the whole
    // megahertz of the frequency the radio holds (0 for a half it holds
    // empty, as after a Read). A frequency outside every segment takes the
    // lowest segment's row below the band and the highest one above it.
    const int threshold = LookupTuneBands(m_nModel).threshold;
    // These are the rows for a frequency in no segment. For m_nModel 4 and 28 they are fixed row
    // numbers; otherwise row 0 serves below the threshold and the last row at or above it.
    const int lowRow = m_nModel == 4 ? 3 : m_nModel == 28 ? 4 : 0;
    const int highRow = m_nModel == 4 ? 2 : m_nModel == 28 ? 3 : kTuneChannelCount - 1;
    // Truncates to whole megahertz, so 145999999 Hz counts as 145. It then takes the first row
    // whose half-open range [m_nBandStart, m_nBandEnd) holds that value.
    auto rowOf = [&](int64_t hertz) {
        const int mhz = static_cast<int>(hertz / 1000000);
        for (int r = 0; r < kTuneChannelCount; ++r) {
            const CTuneChData& row = m_aTuneChannels[static_cast<size_t>(r)];
            if (row.m_nBandStart <= mhz && mhz < row.m_nBandEnd) return r;
        }
        // This is reached only when no row matches, and a held 0 Hz also lands here unless some
        // range starts at 0.
        return mhz < threshold ? lowRow : highRow;
    };
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // One byte per channel, at kChannelTuneRows + ch, with the transmit row passed first.
        image.SetNibbles(layout::kChannelTuneRows + ch, rowOf(HeldTransmitHertz(ch)), rowOf(HeldReceiveHertz(ch)));
    }
}

// Reads back the same scalar and row addresses that EncodeTuneData writes. The band edges are left
// as they are, since no image byte holds them.
void CZorvexDoc::DecodeTuneData() {
    ImageBytes image(m_byRadioImage);
    ReadFields<CZorvexDoc>(image, *this, kScalarFields);
    for (int r = 0; r < kTuneChannelCount; ++r) {
        CTuneChData& row = m_aTuneChannels[static_cast<size_t>(r)];
        ReadFields<CTuneChData>(image, row, kRowFields, RowBase(r));
        ReadFields<CTuneChData>(image, row, kRowFieldsMore, RowBaseMore(r));
        // Rebuilds the split five-bit values: bits 5-7 of byte 5 (or 7) give the low three bits,
        // and bits 5-6 of byte 6 (or 8), shifted left by 3, give the top two. So 5 and 1 give 13.
        row.m_nCtc5 = image.Bits(RowBase(r) + 5, 5, 3) | (image.Bits(RowBase(r) + 6, 5, 2) << 3);
        row.m_nDcs = image.Bits(RowBase(r) + 7, 5, 3) | (image.Bits(RowBase(r) + 8, 5, 2) << 3);
    }
    // The transmit nibble is not read back.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        // Each channel's m_nTuneRow gets only the receive segment's row, from the low nibble.
        m_aChannels[static_cast<size_t>(ch)].m_nTuneRow = image.LowNibble(layout::kChannelTuneRows + ch);
    }
}
