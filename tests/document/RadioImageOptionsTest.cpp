#include <gtest/gtest.h>

#include "RadioImageTestSupport.h"
#include "document/ImageBytes.h"
#include "document/RadioImageLayout.h"

using namespace zorvex::test;

namespace {

class RadioImageOptions : public ::testing::Test {
protected:
    void SetUp() override {
        SelectModel(doc, 27);
        doc.m_aChannels[4].m_strRxFreq = "300";
    }
    // Builds, then parses as an 8 KB radio.
    void RoundTrip() {
        doc.BuildRadioImage();
        doc.m_bRadio8K = 1;
        doc.ParseRadioImage();
    }
    CZorvexDoc doc;
};

}  // namespace

TEST_F(RadioImageOptions, NewDocumentImage) {
    EXPECT_TRUE(doc.BuildRadioImage());
    EXPECT_EQ(Bytes(doc, 465, 8), (std::vector<int>{0x14, 0x04, 0x0F, 0x05, 0x02, 0x01, 0x03, 0x10}));
    EXPECT_EQ(Byte(doc, 518), 0x8A);
    EXPECT_EQ(Byte(doc, 519), 0xC0);
    EXPECT_EQ(Byte(doc, 520), 0x04);
    EXPECT_EQ(Byte(doc, 525), 0x16);
    EXPECT_EQ(Byte(doc, 526), 0x01);
    EXPECT_EQ(Bytes(doc, 503, 8), (std::vector<int>{27, 14, 10, 13, 34, 36, 36, 36}));  // "READY"
    EXPECT_EQ(Bytes(doc, 4562, 6), std::vector<int>(6, 36));
    EXPECT_EQ(Bytes(doc, 512, 4), (std::vector<int>{9, 0, 3, 7}));  // "9037"
    EXPECT_EQ(Bytes(doc, 4514, 11), (std::vector<int>{36, 12, 17, 39, 36, 36, 36, 36, 36, 36, 4}));
    // Groups off: group 1 holds all 255 channels and starts at the first one in use.
    EXPECT_EQ(Bytes(doc, 488, 11), (std::vector<int>{1, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Byte(doc, 1201), 5);
    EXPECT_EQ(Byte(doc, 459), 5);
    // Fixed bytes, whatever the document holds.
    for (int a : {0,    192,  528,  4035, 4094, 4095, 4096, 4097, 4100, 4421,
                  4430, 4460, 4462, 4464, 4502, 4506, 4525, 8189, 8190, 8191}) {
        EXPECT_EQ(Byte(doc, a), 0) << a;
    }
    EXPECT_EQ(Bytes(doc, 1185, 16), std::vector<int>(16, 0xFF));
    EXPECT_EQ(Byte(doc, 4503), 2);
    // Copies of 448, 460, 461, 518, 519, 520, the current group's start, the current group.
    EXPECT_EQ(Bytes(doc, 4086, 8), (std::vector<int>{1, 4, 8, 0x8A, 0xC0, 0x04, 5, 1}));
    // Channels without frequencies.
    EXPECT_EQ(Bytes(doc, ChannelRecord(0), 9),
              (std::vector<int>{0xFF, 0xFF, 0xFE, 0x00, 0xFF, 0xFF, 0xFE, 0x00, 0xFF}));
}

TEST(RadioImageModel, ModelBytesCarryTheCode) {
    struct Case {
        uint32_t model;
        int byte511;
        int byte517;
    };
    const Case cases[] = {
        {262, 0xC6, 0x81}, {27, 0x9B, 0x80}, {0, 0x00, 0x80},  {11, 0x6B, 0x80},
        {7, 0x47, 0x80},   {28, 0x9C, 0x80}, {26, 0x1A, 0x80},
    };
    for (const Case& c : cases) {
        CZorvexDoc doc;
        SelectModel(doc, c.model);
        doc.BuildRadioImage();
        EXPECT_EQ(Byte(doc, 511), c.byte511) << c.model;
        EXPECT_EQ(Byte(doc, 517), c.byte517) << c.model;
        // The parse starts from whatever model was selected before.
        SelectModel(doc, 5);
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_nModel, c.model);
        EXPECT_EQ(doc.m_nRxIfOffset, c.model == 27 ? 45300000 : -21400000);
    }
}

TEST_F(RadioImageOptions, AudioLevelsRoundTripInTheirSteps) {
    // The microphone level is stored in steps of 14 and read back the same way.
    struct Case {
        int level;
        int nibble14;
        int back14;
        int nibble7;
        int back7;
    };
    const Case cases[] = {{100, 7, 98, 14, 98}, {0, 0, 0, 0, 0}, {13, 0, 0, 1, 7}, {14, 1, 14, 2, 14}};
    for (const Case& c : cases) {
        doc.m_nMicSensitivity = doc.m_nVoxFeedbackLevel = doc.m_nExtSpeakerAtt = doc.m_nAlertLevel = c.level;
        RoundTrip();
        EXPECT_EQ(Byte(doc, 463), c.nibble14 << 4 | c.nibble7) << c.level;
        EXPECT_EQ(Byte(doc, 464), c.nibble7 << 4 | c.nibble7) << c.level;
        EXPECT_EQ(doc.m_nMicSensitivity, c.back14) << c.level;
        EXPECT_EQ(doc.m_nVoxFeedbackLevel, c.back7);
        EXPECT_EQ(doc.m_nExtSpeakerAtt, c.back7);
        EXPECT_EQ(doc.m_nAlertLevel, c.back7);
    }
}

TEST_F(RadioImageOptions, FieldsAreMaskedToTheirWidths) {
    doc.m_nKeySlot0 = 300;   // a byte
    doc.m_nDtmfAniType = 6;  // bits 2-3 of 520, next to the scrambler bit
    doc.m_bScramble = 0;
    doc.m_nBusyLockout = 7;   // bits 0-1 of 520
    doc.m_nEmgTxTime = 0x25;  // low nibble of 484
    doc.m_nEmgReceiveWait = 1;
    doc.m_nDtmfGeneration = 0x1F;  // low nibble of 476
    doc.m_nDtmfPause = 0;
    doc.m_strTotLimit = "300";
    doc.BuildRadioImage();
    EXPECT_EQ(Byte(doc, 472), 300 & 0xFF);
    EXPECT_EQ(Byte(doc, 520), 0x03 | (7 & 3) << 2);
    EXPECT_EQ(Byte(doc, 484), 0x15);
    EXPECT_EQ(Byte(doc, 476), 0x0F);
    EXPECT_EQ(Byte(doc, 453), 44);
}

TEST_F(RadioImageOptions, FlagBytesWithRulesOfTheirOwn) {
    // clang-format off
    const MaskedByteCase cases[] = {
        {"VOX needs feature 17", [](CZorvexDoc& d) { d.m_bVox = 1; d.m_bFeature17 = 0; }, 518, 0x01, 0x00},
        {"VOX", [](CZorvexDoc& d) { d.m_bVox = 1; d.m_bFeature17 = 1; }, 518, 0x01, 0x01},
        {"bit 2 needs feature 12", [](CZorvexDoc& d) { d.m_bImage518Bit2 = 1; d.m_bFeature12 = 0; }, 518, 0x04, 0},
        {"scan TX channel", [](CZorvexDoc& d) { d.m_nScanTxChannel = 5; }, 519, 0x80, 0x80},
        {"backlight key", [](CZorvexDoc& d) { d.m_nKeySlot3 = 6; }, 525, 0x01, 0x01},
        {"no priority scan mode", [](CZorvexDoc& d) { d.m_bScanPscan = 0; d.m_bNormalPscan = 0; }, 525, 0x30, 0x10},
        {"normal priority scan only", [](CZorvexDoc& d) { d.m_bScanPscan = 0; d.m_bNormalPscan = 1; }, 525, 0x30, 0x20},
        {"emergency channel Home", [](CZorvexDoc& d) { d.m_strEmgChannel = "Home"; }, 525, 0x80, 0x00},
        {"emergency channel 3", [](CZorvexDoc& d) { d.m_strEmgChannel = "3"; }, 525, 0x80, 0x80},
        // A number that comes to 0 is "Home", as a Read of byte 486 gives.
        {"emergency channel 0", [](CZorvexDoc& d) { d.m_strEmgChannel = "0"; }, 525, 0x80, 0x00},
        {"emergency channel 00", [](CZorvexDoc& d) { d.m_strEmgChannel = "00"; }, 525, 0x80, 0x00},
        {"emergency channel 256", [](CZorvexDoc& d) { d.m_strEmgChannel = "256"; }, 525, 0x80, 0x00},
        {"best voting needs voting", [](CZorvexDoc& d) { d.m_bBestVotingScan = 1; d.m_bVotingScan = 0; }, 4441, 0x30, 0},
        {"best voting", [](CZorvexDoc& d) { d.m_bBestVotingScan = 1; d.m_bVotingScan = 1; }, 4441, 0x30, 0x30},
        {"start ANI", [](CZorvexDoc& d) { d.m_nStartAniType = 3; d.m_bStartAni = 1; }, 4441, 0x07, 0x03},
        {"read-only bits stay 0", [](CZorvexDoc& d) { d.m_bTurnOff100Hz = 1; d.m_bImage527Bit4 = 1; }, 527, 0x18, 0},
        {"emergency off", [](CZorvexDoc& d) { d.m_bEmgSignal = 0; d.m_nEmgEncodeType = 2; }, 483, 0xFF, 0xFF},
        {"emergency on", [](CZorvexDoc& d) { d.m_bEmgSignal = 1; d.m_nEmgEncodeType = 2; }, 483, 0xFF, 0x02},
    };
    // clang-format on
    ExpectMaskedBytes(cases);
    // The emergency channel: "Home" is 0 and comes back as "Home".
    doc.m_strEmgChannel = "3";
    RoundTrip();
    EXPECT_EQ(Byte(doc, 486), 3);
    EXPECT_EQ(doc.m_strEmgChannel, "3");
    doc.m_strEmgChannel = "Home";
    doc.m_bEmgSignal = 0;
    RoundTrip();
    EXPECT_EQ(Byte(doc, 486), 0);
    EXPECT_EQ(doc.m_strEmgChannel, "Home");
    EXPECT_EQ(doc.m_bEmgSignal, 0);
    EXPECT_EQ(doc.m_strEmgSpare, "Off");
}

TEST_F(RadioImageOptions, ChannelBitmapsStartAtBitOne) {
    doc.m_bPerChannelMonitor = 1;
    doc.m_aChannels[0].m_strRxFreq = "300";
    doc.m_aChannels[0].m_bMonitor = 1;
    doc.m_aChannels[254].m_strRxFreq = "301";
    doc.m_aChannels[254].m_bMonitor = 1;
    doc.m_aChannels[254].m_strScan = "No";
    doc.m_aChannels[8].m_strRxFreq = "0.5";  // a text, but not in use: its integer is 0
    doc.BuildRadioImage();
    EXPECT_EQ(Byte(doc, 1284), 0x02);       // monitor: channel 0 is bit 1
    EXPECT_EQ(Byte(doc, 1284 + 31), 0x80);  // channel 254 is bit 7 of byte 31
    EXPECT_EQ(Byte(doc, 1316), 0x22);       // in use: channels 0 and 4
    EXPECT_EQ(Byte(doc, 1316 + 31), 0x80);
    EXPECT_EQ(Byte(doc, 1348), 0x22);       // scan
    EXPECT_EQ(Byte(doc, 1348 + 31), 0x00);  // channel 254 is not scanned
    EXPECT_EQ(Byte(doc, 1317), 0x00);       // channel 8 is not in use
    doc.m_bRadio8K = 1;
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_aChannels[0].m_bMonitor, 1);
    EXPECT_EQ(doc.m_aChannels[254].m_strScan, "No");
    EXPECT_EQ(doc.m_aChannels[9].m_strScan, "Yes");  // no frequency: always "Yes"
    // Without per-channel monitor no bit is set.
    doc.m_bPerChannelMonitor = 0;
    doc.BuildRadioImage();
    EXPECT_EQ(Bytes(doc, 1284, 32), std::vector<int>(32, 0));
}

TEST_F(RadioImageOptions, GroupsAndPowerUpChannel) {
    struct Case {
        bool groups;
        std::vector<int> sizes;  // groups 1..n
        std::vector<int> inUse;  // channels (0-based) with a receive frequency
        bool powerUp;
        const char* powerUpChannel;
        std::vector<int> starts;  // bytes 1201..1210
        int byte459;
        int byte488;
        int byte489;  // group 1's size byte
    };
    const Case cases[] = {
        {false, {255}, {4}, false, "1", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, 1, 255},
        {true, {3, 3, 3}, {1, 7}, false, "1", {2, 0, 8, 0, 0, 0, 0, 0, 0, 0}, 2, 1, 3},
        {true, {3, 3, 3}, {7}, false, "1", {0, 0, 8, 0, 0, 0, 0, 0, 0, 0}, 8, 3, 3},
        {true, {3, 3}, {}, false, "1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 3},
        {true, {10}, {2, 5}, true, "6", {6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 1, 10},
        {true, {3}, {2, 5}, true, "6", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 3},   // above group 1's size
        {true, {10}, {2, 5}, true, "5", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 10},  // channel 5 is empty
        {true, {10}, {2}, true, "0", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 10},     // no channel 0
        {true, {255}, {2}, true, "300", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 255},  // no channel 300
        // Without groups, group 1 holds every channel whatever its member
        // says, and starts at the first channel that receives.
        {false, {10}, {19}, false, "1", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 20, 1, 255},
        // The group 1 size bounds the power-up channel also without groups.
        {false, {10}, {2, 19}, true, "20", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 255},
        // A size beyond 255 (from a file) is compared as it stands.
        {true, {300}, {1, 99}, true, "100", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 100, 1, 44},
        {true, {300}, {1, 99}, true, "44", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 1, 44},  // channel 44 does not receive
        // Sizes adding up to more than 255 are clipped at the last channel.
        {true, {200, 200, 200}, {250}, false, "1", {0, 251, 0, 0, 0, 0, 0, 0, 0, 0}, 251, 2, 200},
    };
    for (const Case& c : cases) {
        CZorvexDoc d;
        SelectModel(d, 27);
        d.m_bGroupEnable = c.groups;
        int32_t* sizes[] = {&d.m_nGroup1Size, &d.m_nGroup2Size, &d.m_nGroup3Size};
        for (int32_t* s : sizes) *s = 0;
        for (size_t g = 0; g < c.sizes.size(); ++g) *sizes[g] = c.sizes[g];
        for (int ch : c.inUse) d.m_aChannels[static_cast<size_t>(ch)].m_strRxFreq = "300";
        d.m_bPowerUpChannel = c.powerUp;
        d.m_strPowerUpChannel = c.powerUpChannel;
        d.BuildRadioImage();
        const std::string trace = "case with power-up " + std::string(c.powerUpChannel);
        EXPECT_EQ(Bytes(d, 1201, 10), c.starts) << trace;
        EXPECT_EQ(Byte(d, 459), c.byte459) << trace;
        EXPECT_EQ(Byte(d, 488), c.byte488) << trace;
        EXPECT_EQ(Byte(d, 489), c.byte489) << trace;
    }
    // Reading an image without groups gives group 1 all channels.
    RoundTrip();
    EXPECT_EQ(doc.m_nGroup1Size, 255);
    EXPECT_EQ(doc.m_nGroup2Size, 0);
    EXPECT_EQ(doc.m_strPowerUpChannel, "5");
}

TEST_F(RadioImageOptions, MenuItemsAreEnabledByPosition) {
    for (CMenuOptionData& item : doc.m_aMenuItems) item.m_bEnable = 0;
    doc.m_aMenuItems[0].m_strSequence = "9";  // item 1 at position 9
    doc.m_aMenuItems[0].m_bEnable = 1;
    doc.m_aMenuItems[1].m_strSequence = "9";  // shares the bit
    doc.m_aMenuItems[2].m_strSequence = "0";  // no position: no bit
    doc.m_aMenuItems[2].m_bEnable = 1;
    doc.m_aMenuItems[3].m_strSequence = "38";  // outside 1-32: no bit (would be 525 bit 5)
    doc.m_aMenuItems[3].m_bEnable = 1;
    doc.m_bNormalPscan = 0;
    doc.m_strEmgChannel = "3";  // sets 525 bit 7
    doc.m_aMenuItems[30].m_strSequence = "32";
    doc.m_aMenuItems[30].m_bEnable = 1;
    doc.m_aMenuItems[31].m_strSequence = "31";
    doc.m_aMenuItems[31].m_strAlias = "NON";
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 521, 4), (std::vector<int>{0x00, 0x01, 0x00, 0x80}));
    EXPECT_EQ(Byte(doc, 4036), 8);
    EXPECT_EQ(Byte(doc, 4038), 0xFF);
    EXPECT_EQ(Byte(doc, 4098), 31);
    EXPECT_EQ(Byte(doc, 4099), 30);
    EXPECT_EQ(Bytes(doc, 4101 + 310, 10), (std::vector<int>{22, 24, 22, 36, 36, 36, 36, 36, 36, 36}));
    EXPECT_EQ(doc.m_aMenuItems[1].m_bEnable, 1);  // its position's bit is set
    EXPECT_EQ(doc.m_aMenuItems[2].m_strSequence, "256");
    EXPECT_EQ(doc.m_aMenuItems[2].m_bEnable, 0);
    EXPECT_EQ(Byte(doc, 525) & 0xA0, 0x80);
    EXPECT_EQ(doc.m_aMenuItems[3].m_strSequence, "38");
    EXPECT_EQ(doc.m_aMenuItems[3].m_bEnable, 0);
    // A position from a radio beyond 32 reads no bit, even a set one.
    doc.m_byRadioImage[4036 + 3] = 39;  // would be 525 bit 7
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_aMenuItems[3].m_strSequence, "40");
    EXPECT_EQ(doc.m_aMenuItems[3].m_bEnable, 0);
    EXPECT_EQ(doc.m_aMenuItems[30].m_bEnable, 1);
    EXPECT_EQ(doc.m_aMenuItems[31].m_strAlias, "NON");
}

TEST_F(RadioImageOptions, ChannelPrefixLengthIsAtMostTen) {
    struct Case {
        const char* prefix;
        int length;
        const char* readBack;
    };
    const Case cases[] = {{" CH-", 4, " CH-"}, {"", 0, ""}, {"ABCDEFGHIJKL", 10, "ABCDEFGHIJ"}, {"ab", 2, "  "}};
    for (const Case& c : cases) {
        doc.m_strChannelPrefix = c.prefix;
        RoundTrip();
        EXPECT_EQ(Byte(doc, 4524), c.length) << c.prefix;
        EXPECT_EQ(doc.m_strChannelPrefix, c.readBack) << c.prefix;
    }
    doc.BuildRadioImage();
    doc.m_byRadioImage[4524] = 200;  // from a radio
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_strChannelPrefix.size(), 10u);
}

TEST_F(RadioImageOptions, UpperAreaFields) {
    doc.m_strFixChannel1 = "12";
    doc.m_strFixChannel4 = "255";
    doc.m_nShuntTone1 = 7;
    doc.m_nVotingLevel = 9;
    doc.m_nToneScanSpeed = 11;
    doc.m_bToneScan = 1;
    doc.m_bLoneWorkerPreAlarm = 0;
    doc.m_strCustomTone1 = "100";
    doc.m_strCustomTone3 = "67";
    doc.m_bChannelStartZero = 1;
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 4431, 4), (std::vector<int>{12, 0, 0, 255}));
    EXPECT_EQ(Bytes(doc, 4443, 12),
              (std::vector<int>{0x09, 0xD8, 0x00, 0x00, 0x0E, 0xB1, 0x05, 0xCB, 0x00, 0x00, 0x03, 0xD8}));
    EXPECT_EQ(Byte(doc, 4442), 0x01);
    EXPECT_EQ(doc.m_strFixChannel1, "12");
    EXPECT_EQ(doc.m_strFixChannel2, "");
    EXPECT_EQ(doc.m_strFixChannel4, "255");
    EXPECT_EQ(doc.m_nShuntTone1, 7);
    EXPECT_EQ(doc.m_nVotingLevel, 9);
    EXPECT_EQ(doc.m_nToneScanSpeed, 11);
    EXPECT_EQ(doc.m_bToneScan, 1);
    EXPECT_EQ(doc.m_bLoneWorkerPreAlarm, 0);
    EXPECT_EQ(doc.m_bChannelStartZero, 1);
    EXPECT_EQ(doc.m_strCustomTone1, "100.0");
    EXPECT_EQ(doc.m_strCustomTone2, "");
    EXPECT_EQ(doc.m_strCustomTone3, "67.0");
}

// Whether a channel receives is one fact: its receive text gives a frequency
// the radio holds. The in-use and scan bits, the receive half, the group
// start channel, the power-up channel, the build's "no channel receives"
// error and the Read all give the same answer for each text.
TEST(RadioImageReceives, EveryPartOfTheImageGivesTheSameAnswer) {
    struct Case {
        uint32_t model;
        const char* rx;
        bool receives;
        bool holdable;  // the build does not fail over the text itself
    };
    // clang-format off
    const Case cases[] = {
        {27, "", false, true},
        {27, "0", false, true},
        {27, "abc", false, true},
        {27, "1e-7", false, true},    // 0.1 Hz is no frequency, though the text's integer is 1
        {27, "0.5", false, false},    // below the +45.3 MHz receive IF offset
        {27, "-5", false, false},
        {27, "900", false, false},    // beyond the synthesizer
        {27, "312.5", true, true},
        {27, "200", true, true},      // outside the model's band, yet held
        {3, "0.001", false, false},   // under the -21.4 MHz IF offset it would be held as 0 Hz
        {3, "30.5", true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", receive text \"" << c.rx << '"');
        CZorvexDoc doc;
        SelectModel(doc, c.model);
        // Group 1 is channels 1 to 7; channel 5 is chosen to power up on;
        // channel 10, in group 2, receives.
        doc.m_bGroupEnable = 1;
        doc.m_nGroup1Size = 7;
        doc.m_nGroup2Size = 248;
        doc.m_bPowerUpChannel = 1;
        doc.m_strPowerUpChannel = "5";
        doc.m_aChannels[9].m_strRxFreq = c.model == 27 ? "310" : "30";
        doc.m_aChannels[4].m_strRxFreq = c.rx;

        EXPECT_EQ(doc.ChannelReceives(4), c.receives);
        EXPECT_EQ(doc.ChannelInUse(4), c.receives);
        EXPECT_EQ(doc.SendsReceiveHalf(4), c.receives);
        EXPECT_EQ(doc.SendsPowerUpChannel(), c.receives);
        EXPECT_EQ(doc.PowerUpChannel(), c.receives ? 5 : 10);

        EXPECT_EQ(doc.BuildRadioImage(), c.holdable);
        zorvex::ImageBytes image(doc.m_byRadioImage);
        EXPECT_EQ(zorvex::layout::ChannelBit(image, zorvex::layout::kInUseBitmap, 4), c.receives);
        EXPECT_EQ(zorvex::layout::ChannelBit(image, zorvex::layout::kScanBitmap, 4), c.receives);
        EXPECT_EQ(Byte(doc, ChannelRecord(4)) == 0xFF, !c.receives) << "the receive half is empty";
        EXPECT_EQ(Byte(doc, 1201), c.receives ? 5 : 0) << "group 1 starts";
        EXPECT_EQ(Byte(doc, 1202), 10) << "group 2 starts";
        EXPECT_EQ(Byte(doc, 459), c.receives ? 5 : 10) << "power-up channel";

        // The Read gives the channel a receive frequency exactly when it
        // receives, and builds the same image again.
        const auto built = doc.m_byRadioImage;
        CZorvexDoc reader;
        reader.m_byRadioImage = built;
        reader.m_bRadio8K = 1;
        reader.ParseRadioImage();
        EXPECT_EQ(reader.m_aChannels[4].m_strRxFreq.empty(), !c.receives);
        EXPECT_EQ(reader.ChannelReceives(4), c.receives);
        EXPECT_EQ(reader.m_strPowerUpChannel, c.receives ? "5" : "10");
        reader.BuildRadioImage();
        EXPECT_EQ(reader.m_byRadioImage, built) << "what was read builds the same image";

        // Alone, the text decides whether the build has a channel to send.
        doc.m_aChannels[9].m_strRxFreq.clear();
        EXPECT_EQ(doc.BuildRadioImage(), c.receives);
    }
}
