#include <gtest/gtest.h>

#include "RadioImageTestSupport.h"

using namespace zorvex::test;

namespace {

class RadioImageSignalling : public ::testing::Test {
protected:
    void SetUp() override {
        SelectModel(doc, 27);
        doc.m_aChannels[0].m_strRxFreq = "300";
    }
    void RoundTrip(bool radio8K = true) {
        doc.BuildRadioImage();
        doc.m_bRadio8K = radio8K;
        doc.ParseRadioImage();
    }
    CZorvexDoc doc;
};

}  // namespace

TEST_F(RadioImageSignalling, EncoderRows) {
    struct Case {
        int row;
        const char* number;
        const char* alias;
        int contact;
        std::vector<int> bytes;
        const char* numberBack;
        const char* aliasBack;
        int contactBack;
    };
    const Case cases[] = {
        {0, "50812", "", 0, {0x05, 0x18, 0xF2, 0x5F, 5, 0, 8, 1, 2, 36, 36, 36}, "50812", "", 0},
        {29, "50812", "BOB", 1, {0x05, 0x18, 0xF2, 0xDF, 11, 24, 11, 36, 36, 36, 36, 36}, "50812", "BOB", 1},
        {30, "ABCDE", "", 1, {0xBA, 0xDC, 0xFE, 0xDF, 10, 11, 12, 13, 14, 36, 36, 36}, "ABCDE", "", 1},
        // No number: the code bytes stay 0 and the contact flag reads back set.
        {59, "", "X", 0, {0, 0, 0, 0, 33, 36, 36, 36, 36, 36, 36, 36}, "", "X", 1},
    };
    for (const Case& c : cases) {
        CSignalEncodeData& row = doc.m_aSignalEncodes[static_cast<size_t>(c.row)];
        row.m_strNumber = c.number;
        row.m_strAlias = c.alias;
        row.m_bContactList = c.contact;
    }
    RoundTrip();
    for (const Case& c : cases) {
        const int at = c.row < 30 ? 3675 + 12 * c.row : 7013 + 12 * c.row;
        EXPECT_EQ(Bytes(doc, at, 12), c.bytes) << c.row;
        const CSignalEncodeData& row = doc.m_aSignalEncodes[static_cast<size_t>(c.row)];
        EXPECT_EQ(row.m_strNumber, c.numberBack) << c.row;
        EXPECT_EQ(row.m_strAlias, c.aliasBack) << c.row;
        EXPECT_EQ(row.m_bContactList, c.contactBack) << c.row;
    }
    EXPECT_EQ(Byte(doc, 7373), 0xBA);  // row 30 starts the upper area
    EXPECT_EQ(Byte(doc, 480), 29);     // first row with a number in the contact list
    EXPECT_EQ(Bytes(doc, 7733 + 6 * 29, 6), std::vector<int>(6, 36));
}

TEST_F(RadioImageSignalling, FiveToneCallsPointAtEncoderRowsWithNumbers) {
    doc.m_aSignalEncodes[2].m_strNumber = "123";
    doc.m_aSignalDecodes[0].m_strNumber = "77";
    doc.m_aSignalDecodes[9].m_strNumber = "78";
    CFiveToneData& row = doc.m_aFiveTones[25];
    row.m_nCall1 = 3;
    row.m_nCall1Type = 1;
    row.m_nCall2 = 4;   // encoder row 4 has no number
    row.m_nCall3 = 61;  // no such row
    row.m_nCall4 = -1;
    row.m_nPttAni = 3;
    row.m_nPttAniType = 2;
    row.m_bDecode1 = 1;
    row.m_bDecode2 = 1;  // decoder row 2 has no number
    row.m_bDecode10 = 1;
    row.m_nOptionTable = 0x13;
    row.m_bRxStatusCall = 1;
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 977 + 8 * 25, 8), (std::vector<int>{0x42, 0xFF, 0xFF, 0xFF, 0x82, 0x01, 0x02, 0x83}));
    const CFiveToneData& back = doc.m_aFiveTones[25];
    EXPECT_EQ(back.m_nCall1, 3);
    EXPECT_EQ(back.m_nCall1Type, 1);
    EXPECT_EQ(back.m_nCall2, 0);
    EXPECT_EQ(back.m_nPttAni, 3);
    EXPECT_EQ(back.m_nPttAniType, 2);
    EXPECT_EQ(back.m_bDecode1, 1);
    EXPECT_EQ(back.m_bDecode2, 0);
    EXPECT_EQ(back.m_bDecode10, 1);
    EXPECT_EQ(back.m_nOptionTable, 3);
    EXPECT_EQ(back.m_bRxStatusCall, 1);

    // Call values above 60 from a radio select no encoder row.
    for (int b : {0x3C, 0x3D, 0x7E, 0xBF}) {
        doc.m_byRadioImage[977] = static_cast<uint8_t>(b);
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_aFiveTones[0].m_nCall1, 0) << b;
    }
    doc.m_byRadioImage[977] = 0x3B;
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_aFiveTones[0].m_nCall1, 60);
}

TEST_F(RadioImageSignalling, DecoderAndStatusRows) {
    doc.m_aSignalDecodes[0].m_strNumber = "50812";
    doc.m_aSignalDecodes[0].m_nDecodeType = 5;
    doc.m_aSignalDecodes[0].m_nAlertType = 2;
    doc.m_aSignalDecodes[0].m_strAlias = "ALPHA";
    doc.m_aSignalDecodes[15].m_nDecodeType = 9;  // masked to 3 bits
    doc.m_aSignalStatuses[0].m_strNumber = "42";
    doc.m_aSignalStatuses[29].m_strNumber = "7";
    doc.m_aSignalStatuses[29].m_strAlias = "BUSY";
    doc.m_strStatusPrefix = "BC";
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 740, 4), (std::vector<int>{0x12, 0x08, 0xF5, 0xDF}));
    EXPECT_EQ(Bytes(doc, 740 + 60, 4), (std::vector<int>{0xFF, 0xFF, 0xFF, 0x1F}));
    EXPECT_EQ(Bytes(doc, 804, 8), (std::vector<int>{10, 21, 25, 17, 10, 36, 36, 36}));
    EXPECT_EQ(Bytes(doc, 804 + 8, 8), std::vector<int>(8, 0xFF));
    EXPECT_EQ(Bytes(doc, 8093 + 6, 6), std::vector<int>(6, 0xFF));
    EXPECT_EQ(Bytes(doc, 530, 7), (std::vector<int>{0x24, 4, 2, 36, 36, 36, 36}));
    EXPECT_EQ(Bytes(doc, 530 + 7 * 29, 7), (std::vector<int>{0xF7, 11, 30, 28, 34, 36, 36}));
    EXPECT_EQ(Byte(doc, 529), 0xCB);
    EXPECT_EQ(doc.m_aSignalDecodes[0].m_strNumber, "50812");
    EXPECT_EQ(doc.m_aSignalDecodes[0].m_nDecodeType, 5);
    EXPECT_EQ(doc.m_aSignalDecodes[0].m_nAlertType, 1);
    EXPECT_EQ(doc.m_aSignalDecodes[0].m_strAlias, "ALPHA");
    EXPECT_EQ(doc.m_aSignalDecodes[1].m_strNumber, "");
    EXPECT_EQ(doc.m_aSignalDecodes[1].m_strAlias, "");
    EXPECT_EQ(doc.m_aSignalDecodes[15].m_nDecodeType, 1);
    EXPECT_EQ(doc.m_aSignalStatuses[0].m_strNumber, "42");
    EXPECT_EQ(doc.m_aSignalStatuses[0].m_strAlias, "");  // the number stood in for no alias
    EXPECT_EQ(doc.m_aSignalStatuses[29].m_strNumber, "7");
    EXPECT_EQ(doc.m_aSignalStatuses[29].m_strAlias, "BUSY");
    EXPECT_EQ(doc.m_aSignalStatuses[1].m_strNumber, "");
    EXPECT_EQ(doc.m_strStatusPrefix, "BC");
}

TEST_F(RadioImageSignalling, SignalOptionRows) {
    CSignalOptionData& row = doc.m_aSignalOptions[4];
    row.m_bOpenCall = 0;
    row.m_bWhoseCalling = 1;  // without caller ID ANI: not written
    row.m_bLcdLampWhenCalled = 1;
    row.m_bPttAniPost = 1;
    row.m_nLeadInDelay = 0x3A;  // split over two nibbles in two places
    row.m_nLeadOutDelay = 0x51;
    row.m_nTranspondDelay = 2;
    row.m_nLeadToneNumber = 15;
    row.m_nRepeaterAccessCode = 0;
    row.m_nResetCode = 5;
    row.m_nAckCallCode = 60;
    row.m_nCallAlerts = 0x0E;
    row.m_nToneLength = 3;
    row.m_nStandard = 8;
    row.m_nGroupTone = 10;
    row.m_nRepeatTone = 14;
    row.m_nFirstToneLength = 0x13;
    row.m_nAutoResetTime = 200;
    row.m_nLeadDelay = 9;
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 932 + 36, 9), (std::vector<int>{0x80, 0xEF, 0x1A, 0x2F, 0x3F, 0xC4, 0xBB, 0x38, 0xAE}));
    EXPECT_EQ(Byte(doc, 4066 + 4), 0x03);
    EXPECT_EQ(Byte(doc, 4071 + 4), 200);
    EXPECT_EQ(Byte(doc, 4076 + 4), 0x53);
    EXPECT_EQ(Byte(doc, 4081 + 4), 9);
    const CSignalOptionData& back = doc.m_aSignalOptions[4];
    EXPECT_EQ(back.m_bOpenCall, 0);
    EXPECT_EQ(back.m_bWhoseCalling, 0);
    EXPECT_EQ(back.m_bPttAniPost, 1);
    EXPECT_EQ(back.m_nLeadInDelay, 0x3A);
    EXPECT_EQ(back.m_nLeadOutDelay, 0x51);
    EXPECT_EQ(back.m_nRepeaterAccessCode, 0);
    EXPECT_EQ(back.m_nResetCode, 5);
    EXPECT_EQ(back.m_nAckCallCode, 60);
    EXPECT_EQ(back.m_nCallAlerts, 0x0E);
    EXPECT_EQ(back.m_nStandard, 8);
    EXPECT_EQ(back.m_nFirstToneLength, 3);
    EXPECT_EQ(back.m_nAutoResetTime, 200);
    EXPECT_EQ(back.m_nLeadDelay, 9);
    // With caller ID ANI whose-calling is written.
    doc.m_aSignalOptions[4].m_bCallerIdAni = 1;
    doc.m_aSignalOptions[4].m_bWhoseCalling = 1;
    RoundTrip();
    EXPECT_EQ(Byte(doc, 932 + 36) & 0x0C, 0x0C);
    EXPECT_EQ(doc.m_aSignalOptions[4].m_bWhoseCalling, 1);
}

TEST_F(RadioImageSignalling, CodesAndTones) {
    doc.m_strEmgCode = "50812";
    doc.m_strEmgAniCode = "";
    doc.m_strDtmfCode = "*12#";
    doc.m_strVariableCode = "1234";
    doc.m_nFixedLeadingDigits = 2;
    doc.m_bVarDisplayDigit2 = 0;
    doc.m_bAliasDisplayDisable = 1;
    doc.m_strStartAniCode = "8071198";
    doc.m_nStartAniOptionTable = 4;
    doc.m_nStartAniEncodeType = 1;
    doc.m_strStartAniChannel = "12";
    doc.m_strUserToneA = "";  // ends the table: B to E are not written
    doc.m_nDtmfAutoReset = 6;
    RoundTrip();
    EXPECT_EQ(Bytes(doc, 1276, 4), (std::vector<int>{0x05, 0x18, 0xF2, 0x5F}));
    EXPECT_EQ(Bytes(doc, 4456, 4), (std::vector<int>{0xFF, 0xFF, 0xFF, 0x0F}));
    EXPECT_EQ(Bytes(doc, 1280, 4), (std::vector<int>{0x1B, 0xC2, 0x00, 0x40}));
    EXPECT_EQ(Bytes(doc, 4558, 4), (std::vector<int>{0x21, 0x43, 0xFF, 0x4F}));
    EXPECT_EQ(Bytes(doc, 4507, 3), (std::vector<int>{0x9D, 2, 4}));
    EXPECT_EQ(Bytes(doc, 4435, 6), (std::vector<int>{0x08, 0x17, 0x91, 0x78, 0x11, 12}));
    EXPECT_EQ(Bytes(doc, 1211, 2), (std::vector<int>{0x01, 0xFD}));  // user tone 0, 1981 Hz
    EXPECT_EQ(Bytes(doc, 1241, 2), (std::vector<int>{0x0A, 0x0A}));
    EXPECT_EQ(Bytes(doc, 1211 + 20, 10), std::vector<int>(10, 0));  // tones A to E
    EXPECT_EQ(Bytes(doc, 1271, 5), (std::vector<int>{8, 32, 91, 10, 30}));
    EXPECT_EQ(Byte(doc, 4463), 6);
    EXPECT_EQ(doc.m_strEmgCode, "50812");
    EXPECT_EQ(doc.m_strEmgAniCode, "");
    EXPECT_EQ(doc.m_strDtmfCode, "*12#");
    EXPECT_EQ(doc.m_strVariableCode, "1234");
    EXPECT_EQ(doc.m_nFixedLeadingDigits, 2);
    EXPECT_EQ(doc.m_bVarDisplayDigit1, 1);
    EXPECT_EQ(doc.m_bVarDisplayDigit2, 0);
    EXPECT_EQ(doc.m_bAliasDisplayDisable, 1);
    EXPECT_EQ(doc.m_strStartAniCode, "8071198");
    EXPECT_EQ(doc.m_nStartAniOptionTable, 4);
    EXPECT_EQ(doc.m_nStartAniEncodeType, 1);
    EXPECT_EQ(doc.m_strStartAniChannel, "12");
    EXPECT_EQ(doc.m_strUserTone0, "1981");  // the second word tells 1981 from 1980
    EXPECT_EQ(doc.m_strUserTone9, "1860");  // rounded to the nearest hertz of its divisor
    EXPECT_EQ(doc.m_strUserToneA, "");
    EXPECT_EQ(doc.m_strUserToneE, "");
    EXPECT_EQ(doc.m_nDtmfAutoReset, 6);

    // No display digit at all is stored as all seven; a variable code not
    // longer than its fixed digits stores no fixed digits.
    for (int32_t* digit :
         {&doc.m_bVarDisplayDigit1, &doc.m_bVarDisplayDigit2, &doc.m_bVarDisplayDigit3, &doc.m_bVarDisplayDigit4,
          &doc.m_bVarDisplayDigit5, &doc.m_bVarDisplayDigit6, &doc.m_bVarDisplayDigit7}) {
        *digit = 0;
    }
    doc.m_bAliasDisplayDisable = 0;
    doc.m_nFixedLeadingDigits = 4;
    doc.m_strDtmfCode = "";
    doc.BuildRadioImage();
    EXPECT_EQ(Bytes(doc, 4507, 3), (std::vector<int>{0x7F, 0, 4}));
    doc.ParseRadioImage();
    EXPECT_EQ(doc.m_strDtmfCode, "");  // length 0: no code, not the default
}

// The user tone table ends at the first tone the radio holds no tone for:
// the build writes nothing from there on and a Read gives every tone from
// there on empty, whatever the slots after it hold.
TEST_F(RadioImageSignalling, TheUserToneTableEndsAtTheFirstToneTheRadioHoldsNoneFor) {
    for (const char* text : {"", "0", "abc", "-1", "-5", "0.001", "1e-7", "10"}) {
        SelectModel(doc, 27);  // every tone set
        doc.m_aChannels[0].m_strRxFreq = "300";
        doc.m_strUserTone3 = text;
        EXPECT_EQ(doc.UserToneTableLength(), 3) << text;
        doc.BuildRadioImage();
        EXPECT_EQ(Bytes(doc, 1211 + 6, 24), std::vector<int>(24, 0)) << text;  // divisors of tones 3 to E
        EXPECT_EQ(Bytes(doc, 1241 + 6, 24), std::vector<int>(24, 0)) << text;
        doc.m_byRadioImage[1211 + 9] = 0x01;  // a word after the end (another program's)
        doc.m_bRadio8K = 1;
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_strUserTone2, "1197") << text;
        for (const std::string* tone : {&doc.m_strUserTone3, &doc.m_strUserTone4, &doc.m_strUserToneE})
            EXPECT_EQ(*tone, "") << text;
    }
}

// An erased radio (every byte 0xFF) reads as values whose image the Read
// gives back the same: no user or custom tones, no fixed leading digits
// (the build stores them only for a longer code), no decoder rows decoded
// by a selcall table while the rows have no number.
TEST_F(RadioImageSignalling, AnErasedRadioReadsAsValuesItsImageHoldsAgain) {
    for (BOOL radio8K : {1, 0}) {
        doc.m_byRadioImage.fill(0xFF);
        doc.m_bRadio8K = radio8K;
        doc.ParseRadioImage();
        for (const std::string* tone :
             {&doc.m_strUserTone0, &doc.m_strUserTone7, &doc.m_strUserToneE, &doc.m_strCustomTone1,
              &doc.m_strCustomTone3}) {
            EXPECT_EQ(*tone, "") << "radio8K " << radio8K;
        }
        EXPECT_EQ(doc.m_nFixedLeadingDigits, 0) << "radio8K " << radio8K;
        EXPECT_EQ(doc.m_aSignalDecodes[0].m_strNumber, "");
        EXPECT_EQ(doc.m_aFiveTones[0].m_bDecode1, 0) << "radio8K " << radio8K;
        EXPECT_EQ(doc.m_aFiveTones[25].m_bDecode16, 0) << "radio8K " << radio8K;
    }
    // Leading digits as long as the code or longer are none; shorter ones stay.
    SelectModel(doc, 27);
    doc.m_aChannels[0].m_strRxFreq = "300";
    doc.m_strVariableCode = "12";
    doc.BuildRadioImage();
    for (const auto& [stored, read] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0xFF, 0}}) {
        doc.m_byRadioImage[4508] = static_cast<uint8_t>(stored);
        doc.m_bRadio8K = 1;
        doc.ParseRadioImage();
        EXPECT_EQ(doc.m_nFixedLeadingDigits, read) << "stored " << stored;
    }
}

// A 4 KB radio has no room for encoder rows 31 to 60: they read as a new
// document holds them.
TEST_F(RadioImageSignalling, FourKilobyteRadiosResetTheUpperEncoderRows) {
    doc.m_aSignalEncodes[29].m_strNumber = "29";
    doc.m_aSignalEncodes[30].m_strNumber = "30";
    doc.m_aSignalEncodes[30].m_bContactList = 0;
    doc.m_strVariableCode = "777";
    doc.m_strStartAniCode = "1";
    RoundTrip(false);
    EXPECT_EQ(doc.m_aSignalEncodes[29].m_strNumber, "29");
    EXPECT_EQ(doc.m_aSignalEncodes[30].m_strNumber, "");
    EXPECT_EQ(doc.m_aSignalEncodes[30].m_bContactList, 1);
    EXPECT_EQ(doc.m_strVariableCode, "12345");  // the new document's value
    EXPECT_EQ(doc.m_strStartAniCode, "8071198");
}
