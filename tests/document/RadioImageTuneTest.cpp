/*
 * Checks how the document puts tune data into the radio image and reads it back. It covers the
 * per-channel tune byte at offset 193 plus the channel index, the default tune rows and scalars of
 * models 0 and 27, and the bit widths that rows and scalars keep through BuildRadioImage and
 * ParseRadioImage. Each case starts from a fresh CZorvexDoc, picks a model with SelectModel, sets
 * fields, builds the image and reads it back with Byte or Bytes.
 */
#include <gtest/gtest.h>

#include "RadioImageTestSupport.h"

using namespace zorvex::test;

TEST(RadioImageTune, ChannelTuneRowsFollowTheModelsBands) {
    // clang-format off
    struct Case { uint32_t model; const char* rx; const char* tx; int byte; };
    // Each byte holds the transmit row in its high nibble and the receive row in its low one, and
    // an empty text counts as 0 MHz. For model 4, "412" lies below 469 MHz and takes the lowest
    // row 3, while "500" lies above and takes the highest row 2, so the byte is 0x23.
    const Case cases[] = {
        {27, "300.0125", "372", 0xF1},
        {27, "", "", 0x00},          // 0 MHz is below the band: lowest row
        {27, "296", "400", 0xF0},    // above the band: highest row
        {4, "470", "", 0x30},        // model 4: rows 0-2 are 469-481 MHz, row 3 the lowest
        {4, "412", "500", 0x23},
        {28, "480", "", 0x40},       // model 28: rows 0-3 are 480-500 MHz, row 4 the lowest
        {28, "600", "10", 0x43},
        {0, "150.5", "", 0x05},      // 149-152 MHz
        {0, "190", "133", 0x0F},
    };
    // clang-format on
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, c.model);
        doc.m_aChannels[100].m_strRxFreq = c.rx;
        doc.m_aChannels[100].m_strTxFreq = c.tx;
        doc.BuildRadioImage();
        EXPECT_EQ(Byte(doc, 193 + 100), c.byte) << c.model << " " << c.rx << " " << c.tx;
        // Read back, each channel keeps only its receive row.
        doc.m_byRadioImage[193 + 100] = static_cast<uint8_t>(c.byte);
        doc.DecodeTuneData();
        EXPECT_EQ(doc.m_aChannels[100].m_nTuneRow, c.byte & 0x0F);
    }
}

// Row r of the tune table takes nine bytes from 1 + 9r and two more from 145 + 2r, so row 15 sits
// at 136 and 175. The fifteen scalars follow at 177.
TEST(RadioImageTune, DefaultTuningAreaOfModels0And27) {
    struct Case {
        uint32_t model;
        std::vector<int> row0, row0More, row15, row15More, scalars;
    };
    // clang-format off
    const Case cases[] = {
        {27,
         {65, 111, 156, 7, 0x9F, 0xEC, 0x6A, 0x07, 0x3E}, {0xC0, 51},
         {46, 87, 131, 7, 0x21, 0x2B, 0x29, 0xC9, 0x08}, {0xC0, 194},
         {0x00, 0x00, 0x0F, 0x05, 4, 0, 0, 4, 2, 166, 10, 0x37, 0, 0, 0}},
        {0,
         {78, 129, 191, 7, 0xDF, 0xD1, 0x72, 0x70, 0x2E}, {0x80, 34},
         {7, 62, 168, 7, 0x0F, 0xE0, 0x20, 0x00, 0x00}, {0x40, 26},
         {0x00, 0x00, 0x0F, 0x05, 6, 0, 0, 2, 4, 166, 10, 0x37, 0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, c.model);
        doc.BuildRadioImage();
        EXPECT_EQ(Bytes(doc, 1, 9), c.row0) << c.model;
        EXPECT_EQ(Bytes(doc, 145, 2), c.row0More) << c.model;
        EXPECT_EQ(Bytes(doc, 1 + 9 * 15, 9), c.row15) << c.model;
        EXPECT_EQ(Bytes(doc, 145 + 30, 2), c.row15More) << c.model;
        EXPECT_EQ(Bytes(doc, 177, 15), c.scalars) << c.model;
    }
}

TEST(RadioImageTune, RowsAndScalarsRoundTripWithinTheirWidths) {
    CZorvexDoc doc;
    SelectModel(doc, 27);
    CTuneChData& row = doc.m_aTuneChannels[7];
    row.m_nAudioMod = 0x3F;  // 5 bits
    row.m_nCtc5 = 27;        // split 3 + 2 bits
    row.m_nDcs = 22;
    row.m_nCtc1 = 11;
    row.m_nCtc2 = 10;
    row.m_nCtc3 = 15;
    row.m_nCtc4 = 31;
    row.m_bTxDaPort = 1;
    row.m_bTxBandPort = 0;
    row.m_bTxPllPort = 0;
    row.m_bRxPllPort = 0;
    row.m_bRxBandPort = 1;
    row.m_nAuxLevel = 300;
    doc.m_nTuneRssiHys = 0x1C;  // high nibble of 188
    doc.m_nTuneSqHys = 2;
    doc.m_bTuneBit6 = 1;
    doc.m_bTuneBit0 = 1;
    doc.m_nTuneDefInGain = 77;  // written, not read back
    doc.BuildRadioImage();
    // Row 7 starts at 1 + 63. From its fourth byte come aux level 300 cut to 44 and audio mod
    // 0x3F, then CTC1 to CTC4 in the low five bits, with parts of CTC5 and DCS in the bits above.
    EXPECT_EQ(Bytes(doc, 1 + 63 + 3, 6),
              (std::vector<int>{300 & 0xFF, 0x3F, 0x60 | 11, 0x60 | 10, 0xC0 | 15, 0x40 | 31}));
    EXPECT_EQ(Byte(doc, 145 + 14), 0x40);
    // RSSI hysteresis 0x1C keeps only its low nibble 0xC, placed as the high nibble, and squelch
    // hysteresis 2 fills the low one, giving 0xC2.
    EXPECT_EQ(Byte(doc, 188), 0xC2);
    EXPECT_EQ(Byte(doc, 189), 0x41);
    EXPECT_EQ(Byte(doc, 482), 77);
    doc.m_bRadio8K = 1;
    doc.ParseRadioImage();
    const CTuneChData& back = doc.m_aTuneChannels[7];
    // Only five bits are read, so 0x3F comes back as 0x1F.
    EXPECT_EQ(back.m_nAudioMod, 0x1F);
    EXPECT_EQ(back.m_nCtc5, 27);
    EXPECT_EQ(back.m_nDcs, 22);
    EXPECT_EQ(back.m_bTxDaPort, 1);
    EXPECT_EQ(back.m_bRxBandPort, 1);
    EXPECT_EQ(back.m_nAuxLevel, 300 & 0xFF);
    EXPECT_EQ(doc.m_nTuneRssiHys, 0x0C);
    EXPECT_EQ(doc.m_bTuneBit6, 1);
    EXPECT_EQ(doc.m_bTuneBit5, 0);
    EXPECT_EQ(doc.m_nTuneDefInGain, 77);  // read back, so a Verify after a Read agrees at 482
    EXPECT_EQ(back.m_nBandStart, 330);    // bands set again for the model read
}
