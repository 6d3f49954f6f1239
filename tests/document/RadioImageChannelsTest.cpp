#include <gtest/gtest.h>

#include "RadioImageTestSupport.h"

using namespace zorvex::test;

namespace {

struct HalfCase {
    uint32_t model;
    bool receive;
    const char* freq;
    const char* bandOrPower;  // bandwidth for a receive half, power for a transmit half
    const char* tone;
    const char* invert;
    std::vector<int> bytes;
    const char* readBack;  // nullptr: the half reads back empty
};

void SetHalf(CChData& ch, const HalfCase& c) {
    if (c.receive) {
        ch.m_strRxFreq = c.freq;
        ch.m_strBand = c.bandOrPower;
        ch.m_strRxTone = c.tone;
        ch.m_strRxInvert = c.invert;
    } else {
        ch.m_strRxFreq = "300";  // the build needs some receive frequency
        ch.m_strTxFreq = c.freq;
        ch.m_strPower = c.bandOrPower;
        ch.m_strTxTone = c.tone;
        ch.m_strTxInvert = c.invert;
    }
}

}  // namespace

TEST(RadioImageChannels, HalvesEncodeAndDecodeAsTheRadioExpects) {
    const HalfCase cases[] = {
        {27, true, "300", "Narrow", "Off", "", {0x32, 0x7C, 0x60, 0x00}, "300.00000"},
        {27, true, "300", "Wide", "001:67.0", "", {0x22, 0x7C, 0x60, 0x01}, "300.00000"},
        {27, false, "300.0125", "High", "012:100.0", "", {0xA2, 0xEE, 0x04, 0x0C}, "300.01250"},
        {27, false, "146.52", "High", "Off", "", {0x81, 0xC9, 0x70, 0x00}, "146.52000"},
        {27, false, "146.5201", "Mid", "Off", "", {0x41, 0xC9, 0x70, 0x00}, "146.52000"},
        {27, false, "300", "Low", "123:152", "Invert", {0x2A, 0xEE, 0x00, 0x97}, "300.00000"},
        {27, false, "300", "high", "123:152", "invert", {0x22, 0xEE, 0x00, 0x97}, "300.00000"},
        {27, true, "300", "Narrow", "204:526", "Invert", {0x3A, 0x7C, 0x60, 0xE8}, "300.00000"},
        {27, true, "300", "Narrow", "012:100.0", "Invert", {0x32, 0x7C, 0x60, 0x0C}, "300.00000"},
        {3, true, "30", "Narrow", "Off", "", {0x30, 0x80, 0x40, 0x00}, "30.00000"},
        // Rounded to the hertz before the step is chosen: 32.01 MHz, not 32.005.
        {3, true, "32.01", "Narrow", "Off", "", {0x10, 0xA6, 0x74, 0x00}, "32.01000"},
        {27, true, "", "Wide", "012:100.0", "", {0xFF, 0xFF, 0xFE, 0x00}, nullptr},
        {27, true, "0", "Wide", "Off", "", {0xFF, 0xFF, 0xFE, 0x00}, nullptr},
        {27, false, "abc", "High", "012:100.0", "", {0xFF, 0xFF, 0xFE, 0x00}, nullptr},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.freq);
        CZorvexDoc doc;
        SelectModel(doc, c.model);
        SetHalf(doc.m_aChannels[7], c);
        doc.BuildRadioImage();
        const int at = ChannelRecord(7) + (c.receive ? 0 : 4);
        EXPECT_EQ(Bytes(doc, at, 4), c.bytes);

        doc.m_bRadio8K = 1;
        doc.ParseRadioImage();
        const CChData& ch = doc.m_aChannels[7];
        const std::string& freq = c.receive ? ch.m_strRxFreq : ch.m_strTxFreq;
        EXPECT_EQ(freq, c.readBack ? c.readBack : "");
        if (!c.readBack) continue;
        EXPECT_EQ(c.receive ? ch.m_strRxTone : ch.m_strTxTone, c.tone);
        const bool dcsInvert = std::string(c.invert) == "Invert" && std::string(c.tone) > "100";
        EXPECT_EQ(c.receive ? ch.m_strRxInvert : ch.m_strTxInvert, dcsInvert ? "Invert" : "");
        if (c.receive) {
            EXPECT_EQ(ch.m_strBand, c.bandOrPower == std::string("Wide") ? "Wide" : "Narrow");
        }
    }
}

TEST(RadioImageChannels, TheStepOfTheLastReceiveFrequencyIsKept) {
    CZorvexDoc doc;
    SelectModel(doc, 27);
    doc.m_aChannels[0].m_strRxFreq = "300.005";    // 5 kHz raster
    doc.m_aChannels[1].m_strRxFreq = "300.00625";  // 6.25 kHz raster
    doc.m_aChannels[200].m_strTxFreq = "300.005";  // transmit halves come first
    doc.BuildRadioImage();
    EXPECT_EQ(doc.m_nFreqStep, 6250);
}

TEST(RadioImageChannels, BuildFailsWithoutAReceiveFrequencyOrWithOneTheRadioCannotHold) {
    // clang-format off
    struct Case { const char* rx; const char* tx; bool result; };
    const Case cases[] = {
        {"", "", false},
        {"", "300", false},      // a transmit frequency alone is not enough
        {"0", "", false},        // a text the radio holds no frequency for receives nothing
        {"300", "300", true},
        {"900", "", false},      // divider above 2047 after the IF offset
        {"40", "", false},       // negative after the +45.3 MHz IF offset
        {"300", "-5", false},
        {"300", "5000", false},  // beyond 32 bits in hertz
        {"300", "0.001", false}, // below the first 5 kHz step: it would be held as 0 Hz
    };
    // clang-format on
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        doc.m_aChannels[254].m_strRxFreq = c.rx;
        doc.m_aChannels[254].m_strTxFreq = c.tx;
        EXPECT_EQ(doc.BuildRadioImage(), c.result) << c.rx << " / " << c.tx;
        if (!c.result && c.rx[0] == '9') {
            // The half the radio cannot hold is left empty, never wrapped.
            EXPECT_EQ(Bytes(doc, ChannelRecord(254), 4), (std::vector<int>{0xFF, 0xFF, 0xFE, 0x00}));
        }
    }
}

TEST(RadioImageChannels, ToneBytesFromARadio) {
    struct Case {
        int toneByte;
        int flags;
        const char* invertBefore;
        const char* tone;
        const char* invert;
    };
    // The channel's tone is "012:100.0" before the decode.
    const Case cases[] = {
        {0x65, 0x3A, "", "101:023", ""},    // 101 without bit 7: polarity untouched
        {0x80, 0x3A, "", "100", "Invert"},  // no entry: the number, which writes the same byte
        {0xE9, 0x32, "", "205", ""},
        {0xFE, 0x32, "Invert", "226", "Invert"},
        {0x4D, 0x32, "", "077", ""},
        {0xFF, 0x32, "Invert", "227", "Invert"},  // no list text writes 0xFF ("-1" does)
        {0x81, 0x3A, "", "101:023", "Invert"},
        {0x81, 0x32, "Invert", "101:023", "Invert"},  // a clear bit leaves the polarity
        {0x38, 0x32, "", "056:Custom3", ""},
        {0x00, 0x32, "", "Off", ""},
    };
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        CChData& ch = doc.m_aChannels[3];
        ch.m_strRxFreq = "300";
        doc.BuildRadioImage();
        doc.m_byRadioImage[ChannelRecord(3)] = static_cast<uint8_t>(c.flags);
        doc.m_byRadioImage[ChannelRecord(3) + 3] = static_cast<uint8_t>(c.toneByte);
        ch.m_strRxTone = "012:100.0";
        ch.m_strRxInvert = c.invertBefore;
        doc.DecodeChannelRx(3);
        EXPECT_EQ(ch.m_strRxTone, c.tone) << c.toneByte;
        EXPECT_EQ(ch.m_strRxInvert, c.invert) << c.toneByte;
        // Every byte a build can write comes back from the tone read; 101
        // without bit 7 and the 0xFF marker come from no build.
        if (c.toneByte == 0x65 || c.toneByte == 0xFF) continue;
        doc.BuildRadioImage();
        EXPECT_EQ(Byte(doc, ChannelRecord(3) + 3), c.toneByte) << "read back, the tone writes its byte again";
    }
}

TEST(RadioImageChannels, PowerBitsAndEmptyHalvesFromARadio) {
    CZorvexDoc doc;
    SelectModel(doc, 27);
    doc.m_bRadio8K = 1;
    for (int ch = 0; ch < 4; ++ch) {
        doc.m_aChannels[ch].m_strRxFreq = "300";
        doc.m_aChannels[ch].m_strTxFreq = "300";
        doc.m_aChannels[ch].m_strName = "NAME";
    }
    doc.BuildRadioImage();
    const int power[] = {0x00, 0x40, 0x80, 0xC0};
    for (int ch = 0; ch < 4; ++ch) doc.m_byRadioImage[ChannelRecord(ch) + 4] = static_cast<uint8_t>(0x22 | power[ch]);
    doc.m_byRadioImage[ChannelRecord(3)] = 0xFF;  // receive half empty
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_aChannels[0].m_strPower, "Low");
    EXPECT_EQ(doc.m_aChannels[1].m_strPower, "Mid");
    EXPECT_EQ(doc.m_aChannels[2].m_strPower, "High");
    EXPECT_EQ(doc.m_aChannels[3].m_strPower, "High");  // 11 keeps the default
    EXPECT_EQ(doc.m_aChannels[2].m_strName, "NAME");
    EXPECT_EQ(doc.m_aChannels[3].m_strRxFreq, "");
    EXPECT_EQ(doc.m_aChannels[3].m_strName, "NAME");  // the radio holds it without a frequency too
    EXPECT_EQ(doc.m_aChannels[3].m_strTxFreq, "300.00000");
}

// A name slot holds 11 codes: the name's first 8 characters, then fill, so
// a name longer than 8 is stored as the radio shows it and reads back as
// stored. Blanks read back as one blank, which writes the same fill codes
// (the empty name writes 255); a channel without a receive frequency keeps
// its name.
TEST(RadioImageChannels, NamesAreStoredInElevenCodesOfWhichEightHoldText) {
    struct Case {
        const char* name;
        const char* rxFreq;
        std::vector<int> codes;
        const char* readBack;
    };
    const Case cases[] = {
        {"", "300", {255, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}, ""},
        {"AB", "300", {10, 11, 36, 36, 36, 36, 36, 36, 36, 36, 36}, "AB"},
        {"ABCDEFGHI", "300", {10, 11, 12, 13, 14, 15, 16, 17, 36, 36, 36}, "ABCDEFGH"},
        {"ABCDEFGHIJKLM", "300", {10, 11, 12, 13, 14, 15, 16, 17, 36, 36, 36}, "ABCDEFGH"},
        {"low", "300", {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}, " "},
        {"    ", "300", {36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}, " "},
        {"N.E", "300", {22, 36, 36, 36, 36, 36, 36, 36, 36, 36, 36}, "N"},
        {"NO RX", "", {22, 24, 36, 27, 33, 36, 36, 36, 36, 36, 36}, "NO RX"},
    };
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        doc.m_aChannels[0].m_strRxFreq = "300";
        doc.m_aChannels[254].m_strRxFreq = c.rxFreq;
        doc.m_aChannels[254].m_strName = c.name;
        doc.BuildRadioImage();
        const auto built = doc.m_byRadioImage;
        EXPECT_EQ(Bytes(doc, 4568 + 11 * 254, 11), c.codes) << c.name;
        doc.m_bRadio8K = 1;
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_aChannels[254].m_strName, c.readBack) << c.name;
        doc.BuildRadioImage();
        EXPECT_EQ(doc.m_byRadioImage, built) << c.name << ": what was read builds the same image";
        doc.m_bRadio8K = 0;
        doc.BuildRadioImage();
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_aChannels[254].m_strName, "") << "4 KB radios hold no names";
    }
}

TEST(RadioImageChannels, SelcallTableByte) {
    struct Case {
        const char* table;
        int byte;
        const char* readBack;
    };
    const Case cases[] = {{"Off", 0xFF, "Off"}, {"1", 0x00, "1"}, {"26", 0x19, "26"}, {"", 0xFF, "Off"}};
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        doc.m_aChannels[0].m_strRxFreq = "300";
        doc.m_aChannels[9].m_strSelcallTable = c.table;  // also on a channel without frequencies
        doc.BuildRadioImage();
        EXPECT_EQ(Byte(doc, ChannelRecord(9) + 8), c.byte) << c.table;
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_aChannels[9].m_strSelcallTable, c.readBack) << c.table;
    }
}

TEST(RadioImageChannels, HalvesAtOrBelowZeroHertzReadBackEmpty) {
    // Model 0 adds a receive IF offset of -21.4 MHz: N 66, A 56 on the 5 kHz
    // raster is exactly 0 Hz, one step more is 5 kHz.
    struct Case {
        std::vector<int> rx;
        std::vector<int> tx;
        const char* rxText;
        const char* txText;
    };
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}, "", ""},  // an all-zero record
        {{0x00, 0x42, 0x70, 0x00}, {0x00, 0x00, 0x02, 0x00}, "", "0.00500"},
        {{0x00, 0x42, 0x72, 0x00}, {0x00, 0x00, 0x00, 0x00}, "0.00500", ""},
    };
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, 0);
        doc.m_bRadio8K = 1;
        doc.m_aChannels[0].m_strRxFreq = "30";
        doc.m_aChannels[7].m_strName = "KEPT";
        ASSERT_TRUE(doc.BuildRadioImage());
        for (int i = 0; i < 4; ++i) {
            doc.m_byRadioImage[ChannelRecord(7) + i] = static_cast<uint8_t>(c.rx[i]);
            doc.m_byRadioImage[ChannelRecord(7) + 4 + i] = static_cast<uint8_t>(c.tx[i]);
        }
        doc.ParseRadioImage();
        const CChData& ch = doc.m_aChannels[7];
        EXPECT_EQ(ch.m_strRxFreq, c.rxText) << c.rxText << " / " << c.txText;
        EXPECT_EQ(ch.m_strTxFreq, c.txText) << c.rxText << " / " << c.txText;
        EXPECT_EQ(ch.m_strName, "KEPT") << "the name slot is read whatever the record holds";
        // What was read can be written straight back.
        EXPECT_TRUE(doc.BuildRadioImage()) << c.rxText << " / " << c.txText;
    }
}
