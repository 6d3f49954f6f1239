/*
 * Checks that parsing a built image gives a document that builds the same bytes again.
 * FillRichConfiguration sets every area of the image to non-default values chosen to read back
 * exactly, and two tests build from it: one compares a full 8 KB parse byte for byte, and one
 * checks that a 4 KB parse leaves the upper half and the values stored there as a new document of
 * the same model holds them. Other tests parse all-0xFF, all-zero and random images, which must
 * give bounded fields and build again. They also feed extreme stored values, which must stay
 * inside their field masks, and rebuild the model's default presets unchanged.
 */
#include <gtest/gtest.h>

#include <random>

#include "RadioImageTestSupport.h"
#include "document/ImageBytes.h"
#include "document/SubTones.h"
#include "platform/NumText.h"

using namespace zorvex::test;
using zorvex::FormatText;

namespace {

// A configuration with every area of the image filled with valid values
// other than the defaults, chosen so that everything the parse reads back
// builds the same bytes again (texts no longer than the codes read back,
// tones whose divisors are exact, names only on channels in use).
void FillRichConfiguration(CZorvexDoc& doc) {
    // Model 27 takes the +45.3 MHz receive IF offset, under which receive texts near 300 MHz give
    // frequencies the radio holds.
    SelectModel(doc, 27);
    // Tone indexes are taken modulo the list's size, so every channel gets a tone text from the
    // list.
    const auto& tones = zorvex::SubToneList();
    const char* powers[] = {"High", "Mid", "Low"};
    doc.m_bPerChannelMonitor = 1;
    doc.m_bPerChannelScramble = 1;
    for (int ch = 0; ch < CZorvexDoc::kChannelCount; ++ch) {
        CChData& c = doc.m_aChannels[static_cast<size_t>(ch)];
        // The selcall table cycles through "Off" and 1 to 26; for example, channel 28 gets "1". It
        // is set before the skip, so channels without frequencies carry one too.
        c.m_strSelcallTable = ch % 27 == 0 ? "Off" : FormatText("%d", ch % 27);
        // Channels 4, 9, 14 and so on stay without a receive frequency, and so without names,
        // which keeps names only on channels in use.
        if (ch % 5 == 4) continue;  // not programmed
        // For channel 1 this gives 300 + 0.125 + 0.00625 = 300.13125, the text the parse is
        // checked to give back.
        c.m_strRxFreq = FormatText("%.5f", 300.0 + ch * 0.125 + (ch % 2 ? 0.00625 : 0.005));
        // Only channels not divisible by 3 transmit; for channel 1 this gives 336.0 − 0.1 = 335.9,
        // which reads back as "335.90000".
        if (ch % 3) c.m_strTxFreq = FormatText("%.4f", 336.0 - ch * 0.1);
        c.m_strRxTone = std::string(tones[static_cast<size_t>(ch) % tones.size()]);
        c.m_strTxTone = std::string(tones[static_cast<size_t>(ch * 7) % tones.size()]);
        c.m_strRxInvert = ch % 2 ? "Invert" : "";
        c.m_strTxInvert = ch % 4 == 1 ? "Invert" : "";
        c.m_strBand = ch % 2 ? "Wide" : "Narrow";
        c.m_strPower = powers[ch % 3];
        // The longest name, "CH254-U", has seven characters, which is within the eight a parsed
        // name may hold.
        c.m_strName = FormatText("CH%d-%c", ch, 'A' + ch % 26);
        // Channel 1 and every sixth channel after it are left out of the scan.
        c.m_strScan = ch % 6 == 1 ? "No" : "Yes";
        // These bits reach the image only because per-channel monitor and per-channel scramble are
        // switched on above.
        c.m_bMonitor = ch % 7 == 0;
        c.m_bScramble = ch % 8 == 3;
    }

    doc.m_nScanSpeed = 12;
    doc.m_nScanResumeTime = 5;
    doc.m_nScanTxChannel = 0;
    doc.m_bToneScan = 1;
    doc.m_nToneScanSpeed = 9;
    doc.m_nToneScanResumeTime = 4;
    doc.m_bVotingScan = 1;
    // Best voting is set together with voting, since without voting the build clears its bits.
    doc.m_bBestVotingScan = 1;
    doc.m_nVotingLevel = 13;
    doc.m_bScanResume = 1;
    doc.m_bPriorityScan = 1;
    doc.m_strPriorityChannel = "17";
    doc.m_nPscanPriorityTime = 6;
    doc.m_nPscanNormalTime = 7;
    doc.m_nPscanSampleRate = 8;
    doc.m_bNormalPscan = 1;
    doc.m_bScanPscan = 0;
    doc.m_bPowerSave = 0;
    doc.m_nPsActivateTime = 9;
    doc.m_nPsOnPeriod = 2;
    doc.m_nPsOffPeriod = 5;
    doc.m_nPsHighPowerOffPeriod = 20;
    doc.m_nBusyLockout = 2;
    doc.m_bDtmf = 1;
    doc.m_strDtmfCode = "A*0#9";
    doc.m_nDtmfAniType = 2;
    doc.m_nDtmfLeadIn = 7;
    doc.m_nDtmfGeneration = 3;
    doc.m_nDtmfPause = 9;
    doc.m_nDtmfAutoReset = 11;
    doc.m_bVox = 1;
    doc.m_nVoxSensitivity = 12;
    doc.m_nVoxHoldTime = 40;
    doc.m_bVoxStartAlert = 1;
    doc.m_bImage519Bit1 = 1;
    doc.m_bTot = 1;
    doc.m_strTotLimit = "180";
    doc.m_strTotPenalty = "15";
    doc.m_nSquelchLevel = 9;
    doc.m_bAutoSquelch = 1;
    doc.m_bEmgSignal = 1;
    // Any number other than 0 sets bit 7 of byte 525, and this one is stored at byte 486 as 44.
    doc.m_strEmgChannel = "44";
    doc.m_nEmgEncodeType = 2;
    doc.m_strEmgCode = "9911";
    doc.m_strEmgAniCode = "ABC123";
    doc.m_strEmgOptionTable = "4";
    doc.m_nEmgCycles = 3;
    doc.m_nEmgReceiveWait = 9;
    doc.m_nEmgTxTime = 11;
    doc.m_nEmgSirenTime = 6;
    doc.m_nEmgDebounce = 1;
    doc.m_bEmgSpeakerOn = 0;
    doc.m_bEmgFirstTone991 = 1;
    doc.m_bLoneWorker = 1;
    doc.m_nLoneWorkerResponse = 30;
    doc.m_nLoneWorkerReminder = 4;
    doc.m_bLoneWorkerPreAlarm = 0;
    doc.m_bStartAni = 1;
    doc.m_nStartAniType = 1;
    doc.m_nStartAniEncodeType = 2;
    doc.m_nStartAniOptionTable = 3;
    doc.m_strStartAniCode = "5551";
    doc.m_strStartAniChannel = "9";
    doc.m_strFixChannel1 = "1";
    doc.m_strFixChannel2 = "2";
    doc.m_strFixChannel3 = "250";
    doc.m_nShuntTone1 = 111;
    doc.m_nShuntTone2 = 99;
    doc.m_nShuntTone1Length = 3;
    doc.m_nShuntTone2Length = 4;
    doc.m_bGroupEnable = 1;
    // The sizes add up to 200 channels, and group 3 is left empty between two used groups.
    doc.m_nGroup1Size = 40;
    doc.m_nGroup2Size = 60;
    doc.m_nGroup3Size = 0;
    doc.m_nGroup4Size = 100;
    // The message has seven characters, which fits the eight-byte field at 503.
    doc.m_strPowerOnMessage = "HELLO 1";
    doc.m_bPowerUpChannel = 1;
    // Channel 12 receives, since index 11 is not a multiple-of-five skip, and it lies within group
    // 1's 40 channels, so it is kept and read back as "12".
    doc.m_strPowerUpChannel = "12";
    doc.m_nMissedCallSaveTime = 77;
    doc.m_bAlertOn = 0;
    doc.m_bCtcssTurnOff = 0;
    doc.m_bMidPower = 1;
    doc.m_bScramble = 1;
    doc.m_bToneMonitor = 1;
    doc.m_bMissedCallStatusSend = 1;
    doc.m_bMissedCallTimeSave = 1;
    doc.m_bEarphonePtt = 1;
    doc.m_bLowBattAlert = 1;
    doc.m_bLowBattLamp = 0;
    doc.m_bLowBattIcon = 0;
    doc.m_bLedLocation = 1;
    doc.m_bChannelStartZero = 1;
    // The prefix has five characters, which is under the ten-character limit, so it reads back
    // unchanged.
    doc.m_strChannelPrefix = "CHAN/";
    doc.m_bToneFreqDisplay = 1;
    doc.m_bChannelToneDisplay = 1;
    doc.m_bImage526Bit0 = 0;
    doc.m_bPasswordEnable = 1;
    doc.m_strPassword = "4321";
    doc.m_nKeySlot0 = 6;
    doc.m_nKeySlot1 = 7;
    doc.m_nKeySlot2 = 8;
    doc.m_nKeySlot3 = 9;
    doc.m_nKeySlot4 = 10;
    doc.m_nKeySlot5 = 11;
    doc.m_nKeySlot6 = 12;
    doc.m_nKeySlot7 = 34;
    // 56 is 4 × 14, a whole number of the microphone's steps of 14, so it comes back exactly.
    doc.m_nMicSensitivity = 56;
    // These three levels are 5 × 7, 10 × 7 and 3 × 7, so each lands on a step of 7 and reads back
    // unchanged.
    doc.m_nAlertLevel = 35;
    doc.m_nExtSpeakerAtt = 70;
    doc.m_nVoxFeedbackLevel = 21;
    doc.m_bAlertVariable = 1;
    doc.m_strVariableCode = "123456";
    doc.m_nFixedLeadingDigits = 3;
    doc.m_bVarDisplayDigit1 = 0;
    doc.m_bVarDisplayDigit7 = 1;
    doc.m_bAliasDisplayDisable = 1;
    doc.m_bContactListCodeEdit = 0;
    doc.m_strStatusPrefix = "A7";
    // Fifteen tones fill user tones 0 to E in order.
    const char* userTones[] = {"2400", "2016", "1800", "1680", "1440", "1200", "1120", "1050",
                               "1008", "1000", "960",  "900",  "840",  "800",  "720"};
    std::string* userToneMembers[] = {
        &doc.m_strUserTone0, &doc.m_strUserTone1, &doc.m_strUserTone2, &doc.m_strUserTone3, &doc.m_strUserTone4,
        &doc.m_strUserTone5, &doc.m_strUserTone6, &doc.m_strUserTone7, &doc.m_strUserTone8, &doc.m_strUserTone9,
        &doc.m_strUserToneA, &doc.m_strUserToneB, &doc.m_strUserToneC, &doc.m_strUserToneD, &doc.m_strUserToneE};
    for (int i = 0; i < 15; ++i) *userToneMembers[i] = userTones[i];
    // The custom tones are written with one decimal, the form the parse gives them ("100" would
    // read back as "100.0").
    doc.m_strCustomTone1 = "100.0";
    doc.m_strCustomTone2 = "150.0";
    doc.m_strCustomTone3 = "200.0";
    doc.m_nTwoToneDecode1 = 1;
    doc.m_nTwoToneDecode2 = 2;
    doc.m_nTwoToneDecodeGroup = 3;
    doc.m_nTwoToneEncode1 = 4;
    doc.m_nTwoToneEncode2 = 5;
    doc.m_nTuneRssiHys = 9;
    doc.m_nTuneBatOff = 201;
    doc.m_bTuneBit3 = 1;
    doc.m_bCompand = 1;

    // Every fourth encoder row (3, 7, …) is left empty, and aliases go on odd rows only; row 45
    // gets 1000 + 45 × 37 = 2665.
    for (int r = 0; r < CZorvexDoc::kSignalEncodeCount; ++r) {
        CSignalEncodeData& row = doc.m_aSignalEncodes[static_cast<size_t>(r)];
        if (r % 4 == 3) continue;
        row.m_strNumber = FormatText("%d", 1000 + r * 37);
        row.m_strAlias = r % 2 ? FormatText("ENC%d", r) : "";
        row.m_bContactList = r % 3 != 0;
    }
    for (int r = 0; r < CZorvexDoc::kSignalDecodeCount; ++r) {
        CSignalDecodeData& row = doc.m_aSignalDecodes[static_cast<size_t>(r)];
        if (r % 5 == 2) continue;
        // The letter runs from A to E and is never F, since F is the fill digit; row 3 gives 121
        // followed by 'D', that is "121D".
        row.m_strNumber = FormatText("%d%c", 100 + r * 7, 'A' + r % 5);  // F is the fill digit
        row.m_strAlias = r % 2 ? FormatText("DEC_%d", r) : "";
        row.m_nDecodeType = r % 8;
        row.m_nAlertType = r % 3 ? 1 : 0;
    }
    // Status rows 5, 11, … stay empty.
    for (int r = 0; r < CZorvexDoc::kSignalStatusCount; ++r) {
        CSignalStatusData& row = doc.m_aSignalStatuses[static_cast<size_t>(r)];
        if (r % 6 == 5) continue;
        row.m_strNumber = FormatText("%d", 10 + r);
        row.m_strAlias = r % 2 ? FormatText("ST%d", r) : "";
    }
    for (int r = 0; r < CZorvexDoc::kSignalOptionCount; ++r) {
        CSignalOptionData& row = doc.m_aSignalOptions[static_cast<size_t>(r)];
        row.m_bOpenCall = r % 2;
        row.m_bAck = 1;
        // Odd rows get the flags that depend on r % 2, so alternate rows differ.
        row.m_bCallerIdAni = r % 2;
        row.m_bWhoseCalling = 1;
        row.m_bAutoCall = 1;
        row.m_bCallerIdAfterTx = 1;
        row.m_bLeadToneGap = 1;
        row.m_bLcdLampWhenCalled = 0;
        row.m_bPttAniPre = 1;
        row.m_bPttAniPost = r % 2;
        // Row 2 gets 20 + 2 × 40 = 100, the value the sample check reads back.
        row.m_nLeadInDelay = 20 + r * 40;
        row.m_nLeadOutDelay = 200 - r * 30;
        row.m_nLeadToneNumber = r + 3;
        row.m_nCallAlerts = 15 - r;
        row.m_nAutoResetTime = 100 + r;
        row.m_nTranspondDelay = 9;
        row.m_nResetCode = r;
        row.m_nAckCallCode = 60 - r;
        row.m_nStandard = r + 2;
        row.m_nToneLength = 15 - r;
        row.m_nRepeatTone = 11;
        row.m_nGroupTone = 12;
        row.m_nRepeaterAccessCode = r * 10;
        row.m_nFirstToneLength = 7;
        row.m_bDecodeWithSubtone = 0;
        row.m_bPttWithoutAckDecode = r % 2;
        row.m_nLeadDelay = 250;
    }
    for (int r = 0; r < CZorvexDoc::kFiveToneCount; ++r) {
        CFiveToneData& row = doc.m_aFiveTones[static_cast<size_t>(r)];
        row.m_nCall1 = r + 1;
        row.m_nCall1Type = r % 3;
        row.m_nCall2 = 60 - r;
        row.m_nCall2Type = 1;
        // Taking the value modulo 61 keeps call 3 within 0 to 60; row 3 gives 21.
        row.m_nCall3 = (r * 7) % 61;
        // Call 4 points at encoder row 4, which is index 3, left empty by the encoder loop above.
        row.m_nCall4 = 4;  // encoder row 4 has no number
        row.m_nPttAni = 30 + r;
        row.m_nPttAniType = 2;
        row.m_bDecode1 = 1;
        row.m_bDecode6 = r % 2;
        row.m_bDecode16 = 1;
        row.m_nOptionTable = r % 5;
        row.m_bRxStatusCall = r % 2;
    }
    for (int i = 0; i < CZorvexDoc::kMenuItemCount; ++i) {
        CMenuOptionData& item = doc.m_aMenuItems[static_cast<size_t>(i)];
        // Items take positions 32 down to 1; for example, index 5 gets "27" and is enabled since 5
        // % 3 ≠ 0, while index 6 is disabled.
        item.m_strSequence = FormatText("%d", 32 - i);
        item.m_bEnable = i % 3 != 0;
        item.m_strAlias = FormatText("ITEM%d", i);
    }
    for (int r = 0; r < CZorvexDoc::kTuneChannelCount; ++r) {
        CTuneChData& row = doc.m_aTuneChannels[static_cast<size_t>(r)];
        row.m_nLowPower = 10 + r;
        // Row 9 gets 31 − 9 = 22.
        row.m_nCtc5 = 31 - r;
        row.m_nDcs = r;
        row.m_bTxDaPort = r % 2;
        row.m_bRxBandPort = r % 3 == 0;
        row.m_nAuxLevel = 200 - r;
    }
}

}  // namespace

TEST(RadioImageRoundTrip, ARichConfigurationBuildsTheSameImageAfterAParse) {
    CZorvexDoc doc;
    FillRichConfiguration(doc);
    // ASSERT stops the test here, because an image that failed to build has nothing to compare.
    ASSERT_TRUE(doc.BuildRadioImage());
    const auto first = doc.m_byRadioImage;

    CZorvexDoc reader;
    // The reader first selects model 0, so reading back 27 shows the model comes from the image.
    SelectModel(reader, 0);
    reader.m_byRadioImage = first;
    reader.m_bRadio8K = 1;
    EXPECT_TRUE(reader.ParseRadioImage());
    // A parse leaves the reader's document unmodified.
    EXPECT_FALSE(reader.IsModified());
    EXPECT_EQ(reader.m_nModel, 27u);
    EXPECT_EQ(reader.m_nRadioFunction, 0);
    ASSERT_TRUE(reader.BuildRadioImage());
    // Every byte is compared, including the power-up and group start bytes the read-back test
    // skips.
    for (int a = 0; a < CZorvexDoc::kRadioImageSize; ++a) {
        ASSERT_EQ(reader.m_byRadioImage[static_cast<size_t>(a)], first[static_cast<size_t>(a)]) << "address " << a;
    }

    // A sample of the values read back.
    EXPECT_EQ(reader.m_aChannels[1].m_strRxFreq, "300.13125");
    EXPECT_EQ(reader.m_aChannels[1].m_strTxFreq, "335.90000");
    EXPECT_EQ(reader.m_aChannels[1].m_strName, "CH1-B");
    EXPECT_EQ(reader.m_aChannels[1].m_strScan, "No");
    EXPECT_EQ(reader.m_aChannels[4].m_strRxFreq, "");
    // Channel 61 is odd, so the fill gave its receive side "Invert".
    EXPECT_EQ(reader.m_aChannels[61].m_strRxInvert, "Invert");  // a DCS tone
    EXPECT_EQ(reader.m_strChannelPrefix, "CHAN/");
    EXPECT_EQ(reader.m_strPowerOnMessage, "HELLO 1");
    EXPECT_EQ(reader.m_strPassword, "4321");
    EXPECT_EQ(reader.m_nGroup4Size, 100);
    EXPECT_EQ(reader.m_strPowerUpChannel, "12");
    EXPECT_EQ(reader.m_nMicSensitivity, 56);
    EXPECT_EQ(reader.m_nMissedCallSaveTime, 77);
    EXPECT_EQ(reader.m_aMenuItems[5].m_strSequence, "27");
    EXPECT_EQ(reader.m_aMenuItems[5].m_bEnable, 1);
    EXPECT_EQ(reader.m_aMenuItems[6].m_bEnable, 0);
    EXPECT_EQ(reader.m_aSignalEncodes[45].m_strNumber, "2665");
    EXPECT_EQ(reader.m_aSignalDecodes[3].m_strNumber, "121D");
    EXPECT_EQ(reader.m_aFiveTones[3].m_nCall3, 21);
    EXPECT_EQ(reader.m_aSignalOptions[2].m_nLeadInDelay, 100);
    EXPECT_EQ(reader.m_strUserToneE, "720");
    EXPECT_EQ(reader.m_strCustomTone2, "150.0");
    EXPECT_EQ(reader.m_aTuneChannels[9].m_nCtc5, 22);
}

TEST(RadioImageRoundTrip, AFourKilobyteReadGivesWhatTheRadioHasNoRoomForAsANewDocument) {
    CZorvexDoc doc;
    FillRichConfiguration(doc);
    doc.BuildRadioImage();
    // Parsing the document's own image as a 4 KB radio keeps only the lower half's values.
    doc.m_bRadio8K = 0;
    doc.ParseRadioImage();
    CZorvexDoc fresh;
    // The fresh document uses the same model, so its bytes are the expected fallback.
    SelectModel(fresh, doc.m_nModel);
    fresh.BuildRadioImage();
    // The addresses the radio does not have hold the new document's bytes,
    // none of the earlier image's.
    for (int a = 4096; a < CZorvexDoc::kRadioImageSize; ++a)
        ASSERT_EQ(doc.m_byRadioImage[static_cast<size_t>(a)], fresh.m_byRadioImage[static_cast<size_t>(a)]) << a;
    EXPECT_EQ(doc.m_aChannels[1].m_strRxFreq, "300.13125");  // lower half read
    // Encoder row 29 lies in the lower half, whereas row 45 (in rows 31 to 60) falls back to the
    // fresh document's values.
    EXPECT_EQ(doc.m_aSignalEncodes[29].m_strNumber, "2073");
    // Everything else reads as the new document holds it, whatever the
    // document written held: values the editors show.
    EXPECT_EQ(doc.m_aChannels[1].m_strName, fresh.m_aChannels[1].m_strName);
    EXPECT_EQ(doc.m_strFixChannel1, fresh.m_strFixChannel1);
    // " CH-" is the new document's prefix, not the "CHAN/" the fill wrote.
    EXPECT_EQ(doc.m_strChannelPrefix, " CH-");
    EXPECT_EQ(doc.m_aChannels[3].m_bScramble, fresh.m_aChannels[3].m_bScramble);
    EXPECT_EQ(doc.m_aSignalEncodes[45], fresh.m_aSignalEncodes[45]);  // rows 31-60
    EXPECT_EQ(doc.m_aMenuItems[0].m_strAlias, "MISSCALL");
    EXPECT_EQ(doc.m_strVariableCode, fresh.m_strVariableCode);
    EXPECT_EQ(doc.m_strStartAniCode, fresh.m_strStartAniCode);
    EXPECT_EQ(doc.m_nShuntTone1, fresh.m_nShuntTone1);
    EXPECT_EQ(doc.m_strCustomTone1, fresh.m_strCustomTone1);
    EXPECT_EQ(doc.m_nVotingLevel, fresh.m_nVotingLevel);
    // These are not the 9 and 4 the fill wrote, so they come from the fallback.
    EXPECT_EQ(doc.m_nToneScanSpeed, 20);
    EXPECT_EQ(doc.m_nToneScanResumeTime, 2);
    EXPECT_EQ(doc.m_strEmgAniCode, fresh.m_strEmgAniCode);
    EXPECT_EQ(doc.m_nDtmfAutoReset, fresh.m_nDtmfAutoReset);
    EXPECT_EQ(doc.m_bLoneWorkerPreAlarm, fresh.m_bLoneWorkerPreAlarm);
    // Items 31 and 32, whose positions the radio has no room for, take the
    // positions items 1 to 30 leave.
    EXPECT_EQ(doc.m_aMenuItems[30].m_strSequence, "1");
}

TEST(RadioImageRoundTrip, HostileImagesParseAndBuildSafely) {
    // A fixed seed gives the same random images on every run.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<zorvex::RadioImageArray> images;
    images.emplace_back();
    images.back().fill(0xFF);
    images.emplace_back();
    images.back().fill(0x00);
    for (int i = 0; i < 12; ++i) {
        images.emplace_back();
        for (uint8_t& b : images.back()) b = static_cast<uint8_t>(byte(random));
    }
    // One document is reused across all images and both sizes, so each parse starts from whatever
    // the previous one left.
    CZorvexDoc doc;
    for (size_t i = 0; i < images.size(); ++i) {
        for (int radio8K : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "image " << i << (radio8K ? " 8K" : " 4K"));
            doc.m_byRadioImage = images[i];
            doc.m_bRadio8K = radio8K;
            doc.ParseRadioImage();
            for (const CFiveToneData& row : doc.m_aFiveTones) {
                for (int call : {row.m_nCall1, row.m_nCall2, row.m_nCall3, row.m_nCall4, row.m_nPttAni}) {
                    // Each call value must lie within 0 to 60, whatever byte the image held.
                    EXPECT_TRUE(call >= 0 && call <= 60) << call;
                }
            }
            for (const CChData& ch : doc.m_aChannels) {
                EXPECT_LE(ch.m_strName.size(), 8u);
                EXPECT_TRUE(ch.m_nTuneRow >= 0 && ch.m_nTuneRow <= 15);
            }
            EXPECT_LE(doc.m_strChannelPrefix.size(), 10u);
            for (const CSignalEncodeData& row : doc.m_aSignalEncodes) EXPECT_LE(row.m_strNumber.size(), 7u);
            EXPECT_LE(doc.m_strEmgCode.size(), 7u);
            EXPECT_LE(doc.m_strDtmfCode.size(), 7u);
            // Whatever the radio held, the document builds again.
            doc.BuildRadioImage();
            // Byte 4503 is fixed at 2, whatever the parsed document holds.
            EXPECT_EQ(doc.m_byRadioImage[4503], 2);
        }
    }
}

// A data file keeps every value as stored, so any 32-bit value can reach the
// build; one off by one must neither overflow nor spill beyond its field.
TEST(RadioImageRoundTrip, ExtremeStoredValuesBuildWithinTheirFields) {
    // Each case stores one extreme value and checks the masked bits of a single byte.
    const MaskedByteCase cases[] = {
        {"selcall table", [](CZorvexDoc& d) { d.m_aChannels[3].m_strSelcallTable = "-2147483648"; },
         ChannelRecord(3) + 8, 0xFF, 0xFF},
        {"emergency option table", [](CZorvexDoc& d) { d.m_strEmgOptionTable = "-99999999999"; }, 487, 0xFF, 0xFF},
        {"menu position", [](CZorvexDoc& d) { d.m_aMenuItems[0].m_strSequence = "-2147483648"; }, 4036, 0xFF, 0xFF},
        {"no position, no enable bit", [](CZorvexDoc& d) { d.m_aMenuItems[0].m_strSequence = "-2147483648"; }, 521,
         0x01, 0x00},
        {"DTMF ANI type", [](CZorvexDoc& d) { d.m_nDtmfAniType = INT32_MAX; }, 520, 0x0C, 0x00},
        {"repeater access code", [](CZorvexDoc& d) { d.m_aSignalOptions[1].m_nRepeaterAccessCode = INT32_MIN; },
         932 + 9 + 4, 0x3F, 0x3F},
        {"ack call code", [](CZorvexDoc& d) { d.m_aSignalOptions[1].m_nAckCallCode = INT32_MIN; }, 932 + 9 + 6, 0x3F,
         0x3F},
    };
    // The extra "300" argument is passed to every case.
    ExpectMaskedBytes(cases, "300");
}

// What a technician does: read a radio, then verify it or write it back. A
// radio holding this program's defaults must come back byte for byte.
TEST(RadioImageRoundTrip, DefaultConfigurationBuildsTheSameImageAfterAParse) {
    // Presets 0 to 4 are each selected through the radio function before the model defaults are
    // reset.
    for (int preset = 0; preset <= 4; ++preset) {
        CZorvexDoc doc;
        SelectModel(doc, 27);
        doc.m_nRadioFunction = preset;
        doc.ResetToModelDefaults();
        // One channel must receive, or the build has no channel to send and fails.
        doc.m_aChannels[0].m_strRxFreq = "301.01250";
        ASSERT_TRUE(doc.BuildRadioImage());

        CZorvexDoc reader;
        // The reader selects no model, so everything it builds comes from the image it parsed.
        reader.m_byRadioImage = doc.m_byRadioImage;
        reader.m_bRadio8K = 1;
        reader.ParseRadioImage();
        ASSERT_TRUE(reader.BuildRadioImage());
        // The whole image is compared, including the bytes the radio keeps, so a default radio
        // comes back byte for byte.
        for (int a = 0; a < CZorvexDoc::kRadioImageSize; ++a) {
            ASSERT_EQ(reader.m_byRadioImage[static_cast<size_t>(a)], doc.m_byRadioImage[static_cast<size_t>(a)])
                << "preset " << preset << ", address " << a;
        }
    }
}
