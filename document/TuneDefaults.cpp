// Default tune data and tune bands of each model.
#include <array>

#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"

namespace {

// Ties the row count to the document's tune table, so every RowValues array has one entry per tune
// row and the index r stays inside both arrays. An initializer list shorter than this zero-fills
// the missing rows; a longer one does not compile.
constexpr int kRows = CZorvexDoc::kTuneChannelCount;
using RowValues = std::array<int32_t, kRows>;

// One variant: the 17 row values, each as a line over rows 0 to 15, and the
// 21 tune scalars.
struct TuneVariant {
    // The variants below are filled by position, so the member order here fixes which line of
    // numbers lands in which field. Swapping two members silently swaps their data in every
    // variant.
    RowValues toneMod, audioMod, highPower, midPower, lowPower, rxBpf;
    RowValues ctc1, ctc2, ctc3, ctc4, ctc5, dcs;
    RowValues txDaPort, rxPllPort, txPllPort, rxBandPort, txBandPort;
    // The 21 scalars follow the rows in the order the grouped comments in kVariant2 list them.
    // highPowerScalar and lowPowerScalar are single values, separate from the per-row highPower
    // and lowPower lines.
    int32_t toneModWide, toneModNarrow, audioModWide, audioModNarrow;
    int32_t rxAudioWide, rxAudioNarrow, batOff, voxRef, sqRefWide, sqHys;
    int32_t highPowerScalar, rssiRefWide, bpfRef, lowPowerScalar, defInGain;
    int32_t compand, sqRefNarrow, rssiRefNarrow, sqToRssi, rssiHys, rssiClose;
};

// Value-initialized, so every row value and scalar is 0; this is what variant 0 models get.
constexpr TuneVariant kAllZero{};

// Models 0, 14 and 19.
constexpr TuneVariant kVariant2{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15},
    {31, 18, 14, 10, 8, 6, 4, 2, 1, 1, 1, 1, 1, 1, 31, 15},
    {191, 189, 183, 178, 174, 179, 183, 183, 181, 179, 177, 173, 170, 167, 168, 168},
    {129, 125, 121, 117, 114, 112, 110, 109, 110, 110, 112, 113, 115, 118, 62, 62},
    {78, 75, 72, 69, 66, 65, 64, 63, 63, 63, 63, 63, 65, 65, 53, 7},
    {34, 51, 60, 72, 85, 95, 108, 116, 127, 139, 151, 163, 181, 195, 26, 26},
    {17, 17, 17, 17, 16, 15, 16, 16, 15, 16, 15, 15, 14, 11, 31, 0},
    {18, 17, 16, 16, 16, 16, 16, 16, 16, 17, 16, 15, 9, 7, 31, 0},
    {16, 16, 16, 16, 17, 17, 19, 19, 15, 7, 16, 5, 6, 8, 31, 0},
    {14, 16, 19, 21, 18, 13, 8, 5, 5, 6, 1, 4, 7, 9, 31, 0},
    {30, 26, 20, 17, 13, 11, 9, 7, 6, 7, 3, 6, 8, 9, 31, 15},
    {11, 10, 10, 10, 10, 9, 9, 8, 8, 8, 7, 7, 7, 6, 31, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    // clang-format off
    // toneModWide, toneModNarrow, audioModWide, audioModNarrow
    0, 0, 0, 0,
    // rxAudioWide, rxAudioNarrow, batOff, voxRef, sqRefWide, sqHys
    15, 0, 166, 10, 2, 7,
    // highPower, rssiRefWide, bpfRef, lowPower, defInGain
    0, 6, 0, 5, 0,
    // compand, sqRefNarrow, rssiRefNarrow, sqToRssi, rssiHys, rssiClose
    0, 0, 4, 0, 3, 0,
    // clang-format on
};

// Models 3, 16, 20, 27 and 28, and every model without a variant of its own.
constexpr TuneVariant kVariant4{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15},
    {31, 22, 16, 15, 14, 13, 12, 10, 9, 9, 8, 7, 6, 5, 4, 1},
    {156, 155, 155, 155, 155, 154, 153, 151, 148, 145, 142, 139, 136, 134, 132, 131},
    {111, 107, 111, 108, 108, 108, 106, 104, 102, 101, 98, 96, 93, 90, 89, 87},
    {65, 66, 67, 66, 64, 64, 62, 61, 59, 58, 55, 54, 52, 50, 49, 46},
    {51, 59, 68, 75, 82, 94, 101, 111, 120, 128, 140, 150, 161, 171, 182, 194},
    {12, 12, 11, 11, 11, 11, 11, 10, 11, 11, 11, 11, 12, 12, 12, 11},
    {10, 11, 10, 10, 10, 10, 16, 10, 11, 12, 13, 13, 12, 12, 11, 9},
    {7, 9, 10, 13, 15, 17, 18, 17, 16, 15, 14, 12, 11, 10, 10, 9},
    {30, 27, 26, 24, 23, 20, 19, 17, 15, 14, 13, 12, 11, 10, 10, 8},
    {31, 25, 23, 22, 20, 18, 17, 15, 15, 13, 13, 12, 11, 10, 10, 9},
    {8, 7, 7, 6, 6, 7, 7, 6, 6, 5, 6, 6, 6, 6, 6, 6},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // clang-format off
    0, 0, 0, 0,
    15, 0, 166, 10, 4, 7,
    0, 4, 0, 5, 0,
    0, 0, 2, 0, 3, 0,
    // clang-format on
};

// Maps the model's variant number from the model table to one of the three stored variants. The
// returned reference names a namespace-scope constant, so it stays valid after the call.
const TuneVariant& VariantOfModel(uint32_t model) {
    switch (zorvex::TuneVariantOfModel(model)) {
    case 0: return kAllZero;
    case 2: return kVariant2;
    // Variants 1 (models 6, 13, 18, 262) and 3 (models 2, 11, 15) have no
    // alignment data of their own; they start from variant 4's values, as
    // variant 5 does.
    default: return kVariant4;
    }
}

}  // namespace

// Overwrites every tuned field of all 16 rows and all 21 scalars from the model's variant, so the
// result depends only on m_nModel. The band edges are not held by the variants and come from
// SetTuneBands at the end.
void CZorvexDoc::SetDefaultTuneData() {
    const TuneVariant& v = VariantOfModel(m_nModel);
    for (int r = 0; r < kRows; ++r) {
        CTuneChData& row = m_aTuneChannels[r];
        // The row's auxiliary level is not part of the variants and stays.
        row.m_nToneMod = v.toneMod[r];
        row.m_nAudioMod = v.audioMod[r];
        row.m_nHighPower = v.highPower[r];
        row.m_nMidPower = v.midPower[r];
        row.m_nLowPower = v.lowPower[r];
        row.m_nRxBpf = v.rxBpf[r];
        row.m_nCtc1 = v.ctc1[r];
        row.m_nCtc2 = v.ctc2[r];
        row.m_nCtc3 = v.ctc3[r];
        row.m_nCtc4 = v.ctc4[r];
        row.m_nCtc5 = v.ctc5[r];
        row.m_nDcs = v.dcs[r];
        // The port lines hold only 0 or 1 and land in BOOL members; for a variant 2 model, row 14
        // gets rxBandPort 1 and txBandPort 0.
        row.m_bTxDaPort = v.txDaPort[r];
        row.m_bRxPllPort = v.rxPllPort[r];
        row.m_bTxPllPort = v.txPllPort[r];
        row.m_bRxBandPort = v.rxBandPort[r];
        row.m_bTxBandPort = v.txBandPort[r];
    }
    m_nTuneToneModWide = v.toneModWide;
    m_nTuneToneModNarrow = v.toneModNarrow;
    m_nTuneAudioModWide = v.audioModWide;
    m_nTuneAudioModNarrow = v.audioModNarrow;
    m_nTuneRxAudioWide = v.rxAudioWide;
    m_nTuneRxAudioNarrow = v.rxAudioNarrow;
    m_nTuneBatOff = v.batOff;
    m_nTuneVoxRef = v.voxRef;
    m_nTuneSqRefWide = v.sqRefWide;
    m_nTuneSqHys = v.sqHys;
    // The scalar high and low power go to the document-wide m_nTuneHighPower and m_nTuneLowPower,
    // not to any row's power fields.
    m_nTuneHighPower = v.highPowerScalar;
    m_nTuneRssiRefWide = v.rssiRefWide;
    m_nTuneBpfRef = v.bpfRef;
    m_nTuneLowPower = v.lowPowerScalar;
    m_nTuneDefInGain = v.defInGain;
    m_bCompand = v.compand;
    m_nTuneSqRefNarrow = v.sqRefNarrow;
    m_nTuneRssiRefNarrow = v.rssiRefNarrow;
    m_nTuneSqToRssi = v.sqToRssi;
    m_nTuneRssiHys = v.rssiHys;
    m_nTuneRssiClose = v.rssiClose;
    // The band edges are not in the variants, so this call completes the tune rows.
    SetTuneBands();
}

void CZorvexDoc::SetTuneBands() {
    // The model table supplies a base and a step for each model; models 4 and 28 then get
    // replacements below.
    const zorvex::TuneBandRule& rule = zorvex::LookupTuneBands(m_nModel);
    for (int r = 0; r < kRows; ++r) {
        // Rows are contiguous and equal in width. With, say, base 400 and step 5, row 0 spans 400
        // to 405, row 1 spans 405 to 410 and row 15 spans 475 to 480, each end equal to the next
        // row's start.
        m_aTuneChannels[r].m_nBandStart = rule.base + rule.step * r;
        m_aTuneChannels[r].m_nBandEnd = rule.base + rule.step * (r + 1);
    }
    // Two models put their highest segments into the first rows.
    struct Replacement {
        int row;
        int32_t start, end;
    };
    // Each replacement's end equals the next one's start, so the moved rows stay contiguous among
    // themselves. Rows from 3 on (model 4) or from 4 on (model 28) keep the computed edges.
    static constexpr Replacement kModel4[] = {{0, 469, 473}, {1, 473, 477}, {2, 477, 481}};
    static constexpr Replacement kModel28[] = {{0, 480, 485}, {1, 485, 490}, {2, 490, 495}, {3, 495, 500}};
    // A generic lambda lets one body walk both arrays, whose lengths differ (3 and 4 entries).
    auto apply = [this](const auto& rows) {
        for (const Replacement& rep : rows) {
            m_aTuneChannels[rep.row].m_nBandStart = rep.start;
            m_aTuneChannels[rep.row].m_nBandEnd = rep.end;
        }
    };
    if (m_nModel == 4) apply(kModel4);
    if (m_nModel == 28) apply(kModel28);
}
