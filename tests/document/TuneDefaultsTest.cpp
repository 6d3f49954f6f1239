// Default tune data and tune bands per model.
#include <gtest/gtest.h>

#include <memory>

#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"

namespace {

// Sets the model first, because SetDefaultTuneData picks its rows, bands and scalars by m_nModel.
std::unique_ptr<CZorvexDoc> DocOfModel(uint32_t model) {
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_nModel = model;
    doc->SetDefaultTuneData();
    return doc;
}

// Reads the band start and end of each of the 16 tune rows, in row order, so whole band tables can
// be compared at once.
std::vector<std::pair<int32_t, int32_t>> Bands(const CZorvexDoc& doc) {
    std::vector<std::pair<int32_t, int32_t>> bands;
    for (const CTuneChData& row : doc.m_aTuneChannels) bands.emplace_back(row.m_nBandStart, row.m_nBandEnd);
    return bands;
}

// Builds 16 touching segments, each one step wide: base 134 and step 3 give (134,137), (137,140)
// and so on up to (179,182).
std::vector<std::pair<int32_t, int32_t>> Regular(int32_t base, int32_t step) {
    std::vector<std::pair<int32_t, int32_t>> bands;
    for (int r = 0; r < 16; ++r) bands.emplace_back(base + step * r, base + step * (r + 1));
    return bands;
}

TEST(TuneBands, RegularSegmentsAndTheModel4And28Replacements) {
    EXPECT_EQ(Bands(*DocOfModel(0)), Regular(134, 3));
    EXPECT_EQ(Bands(*DocOfModel(27)), Regular(295, 5));
    EXPECT_EQ(Bands(*DocOfModel(262)), Regular(20, 5));

    // Model 4 keeps the regular 405 + 4r edges except in its first three rows, which move to
    // 469..481; row 3 is still (417,421).
    auto model4 = Regular(405, 4);
    model4[0] = {469, 473};
    model4[1] = {473, 477};
    model4[2] = {477, 481};
    EXPECT_EQ(Bands(*DocOfModel(4)), model4);

    // Model 28 likewise replaces four rows with 480..500 and keeps row 4 at (420,425).
    auto model28 = Regular(400, 5);
    model28[0] = {480, 485};
    model28[1] = {485, 490};
    model28[2] = {490, 495};
    model28[3] = {495, 500};
    EXPECT_EQ(Bands(*DocOfModel(28)), model28);

    // The threshold is a separate field of the band table: 420 for model 4, but 295, its first
    // band edge, for model 27.
    EXPECT_EQ(zorvex::LookupTuneBands(4).threshold, 420);
    EXPECT_EQ(zorvex::LookupTuneBands(27).threshold, 295);
}

TEST(TuneDefaults, RowsAndScalarsOfVariants2And4) {
    struct Case {
        uint32_t model;
        int row;
        int32_t audioMod, highPower, midPower, lowPower, rxBpf, ctc4, ctc5, dcs;
        int32_t txDa, rxPll, txPll, rxBand, txBand;
    };
    const Case cases[] = {
        {0, 0, 31, 191, 129, 78, 34, 14, 30, 11, 0, 1, 1, 0, 1},
        {0, 14, 31, 168, 62, 53, 26, 31, 31, 31, 0, 0, 0, 1, 0},
        {0, 15, 15, 168, 62, 7, 26, 0, 15, 0, 0, 0, 0, 1, 0},
        {27, 0, 31, 156, 111, 65, 51, 30, 31, 8, 0, 1, 1, 1, 0},
        {27, 9, 9, 145, 101, 58, 128, 14, 13, 5, 1, 1, 1, 1, 0},
        {4, 13, 5, 134, 90, 50, 171, 10, 10, 6, 1, 1, 0, 1, 0},
        {28, 15, 1, 131, 87, 46, 194, 8, 9, 6, 1, 1, 0, 1, 0},
    };
    // Each case reads one row of one model; SCOPED_TRACE names the model and row, so a failing
    // field points back to its case.
    for (const Case& c : cases) {
        auto doc = DocOfModel(c.model);
        const CTuneChData& r = doc->m_aTuneChannels[c.row];
        SCOPED_TRACE(testing::Message() << "model " << c.model << " row " << c.row);
        // Tone modulation is not part of the case table: it is 15 on row 15 and 0 on every other
        // row, for all four models.
        EXPECT_EQ(r.m_nToneMod, c.row == 15 ? 15 : 0);
        EXPECT_EQ(r.m_nAudioMod, c.audioMod);
        EXPECT_EQ(r.m_nHighPower, c.highPower);
        EXPECT_EQ(r.m_nMidPower, c.midPower);
        EXPECT_EQ(r.m_nLowPower, c.lowPower);
        EXPECT_EQ(r.m_nRxBpf, c.rxBpf);
        EXPECT_EQ(r.m_nCtc4, c.ctc4);
        EXPECT_EQ(r.m_nCtc5, c.ctc5);
        EXPECT_EQ(r.m_nDcs, c.dcs);
        EXPECT_EQ(r.m_bTxDaPort, c.txDa);
        EXPECT_EQ(r.m_bRxPllPort, c.rxPll);
        EXPECT_EQ(r.m_bTxPllPort, c.txPll);
        EXPECT_EQ(r.m_bRxBandPort, c.rxBand);
        EXPECT_EQ(r.m_bTxBandPort, c.txBand);
    }

    // The scalars in which variants 2 and 4 differ, and a few they share.
    struct Scalars {
        uint32_t model;
        int32_t sqRefWide, rssiRefWide, rssiRefNarrow;
    };
    // Model 0 has 2, 6 and 4 where models 27, 4 and 28 have 4, 4 and 2; each of the remaining
    // checks expects the same value for all four models.
    for (const Scalars& s : {Scalars{0, 2, 6, 4}, Scalars{27, 4, 4, 2}, Scalars{4, 4, 4, 2}, Scalars{28, 4, 4, 2}}) {
        auto doc = DocOfModel(s.model);
        SCOPED_TRACE(testing::Message() << "model " << s.model);
        EXPECT_EQ(doc->m_nTuneSqRefWide, s.sqRefWide);
        EXPECT_EQ(doc->m_nTuneRssiRefWide, s.rssiRefWide);
        EXPECT_EQ(doc->m_nTuneRssiRefNarrow, s.rssiRefNarrow);
        EXPECT_EQ(doc->m_nTuneRxAudioWide, 15);
        EXPECT_EQ(doc->m_nTuneBatOff, 166);
        EXPECT_EQ(doc->m_nTuneVoxRef, 10);
        EXPECT_EQ(doc->m_nTuneSqHys, 7);
        EXPECT_EQ(doc->m_nTuneLowPower, 5);
        EXPECT_EQ(doc->m_nTuneRssiHys, 3);
        EXPECT_EQ(doc->m_nTuneHighPower, 0);
    }
}

TEST(TuneDefaults, VariantChoiceByModelCode) {
    // Copies a model's rows with the band edges zeroed, so that the comparison covers every other
    // field; model 3 serves as the variant-4 reference.
    const auto rowsOf = [](uint32_t model) {
        auto doc = DocOfModel(model);
        std::vector<CTuneChData> rows(doc->m_aTuneChannels.begin(), doc->m_aTuneChannels.end());
        for (CTuneChData& row : rows) row.m_nBandStart = row.m_nBandEnd = 0;  // bands differ by model
        return rows;
    };
    const auto variant4 = rowsOf(3);
    // Variants 1 and 3 carry variant 4's values; so does variant 5.
    for (uint32_t model : {6u, 13u, 18u, 262u, 2u, 11u, 15u, 16u, 20u, 27u, 28u, 1u, 4u, 5u, 26u}) {
        EXPECT_TRUE(rowsOf(model) == variant4) << "model " << model;
    }
    // Models 14 and 19 share model 0's rows, and those rows differ from the variant-4 rows.
    for (uint32_t model : {14u, 19u}) EXPECT_TRUE(rowsOf(model) == rowsOf(0)) << "model " << model;
    EXPECT_FALSE(rowsOf(0) == variant4);

    // Variant 0: all values zero.
    auto zero = DocOfModel(7);
    // Model 7 gets the all-zero variant; in every row the sampled fields must sum to 0, and so
    // must the three sampled scalars.
    for (const CTuneChData& row : zero->m_aTuneChannels) {
        EXPECT_EQ(row.m_nHighPower + row.m_nLowPower + row.m_nRxBpf + row.m_nToneMod + row.m_nCtc5 + row.m_bRxPllPort,
                  0);
    }
    EXPECT_EQ(zero->m_nTuneBatOff + zero->m_nTuneRxAudioWide + zero->m_nTuneLowPower, 0);
}

// SetDefaultTuneData leaves m_nAuxLevel and the tune bits alone: row 5 keeps the 99 set before the
// call, row 4 keeps the record default of 7, and bit 3 stays 1.
TEST(TuneDefaults, AuxLevelAndTuneBitsAreNotPartOfTheVariants) {
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_aTuneChannels[5].m_nAuxLevel = 99;
    doc->m_bTuneBit3 = 1;
    doc->m_nModel = 27;
    doc->SetDefaultTuneData();
    EXPECT_EQ(doc->m_aTuneChannels[5].m_nAuxLevel, 99);
    EXPECT_EQ(doc->m_aTuneChannels[4].m_nAuxLevel, 7);
    EXPECT_EQ(doc->m_bTuneBit3, 1);
}

}  // namespace
