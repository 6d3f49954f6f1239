// A new document: tables, record defaults, option defaults, menu items; the
// record assignments; the document base.
#include <gtest/gtest.h>

#include <memory>

#include "document/ZorvexDoc.h"

namespace {

std::unique_ptr<CZorvexDoc> NewDoc() { return std::make_unique<CZorvexDoc>(); }

// Compares each row with a value-initialised record through operator==, so any field that a new
// document sets away from the record default fails with the table's name and the row index.
template <typename Table>
void ExpectAllRowsDefault(const Table& table, const char* name) {
    using Row = typename Table::value_type;
    for (size_t i = 0; i < table.size(); ++i) EXPECT_TRUE(table[i] == Row()) << name << " row " << i;
}

// Only fixed sizes are checked for every table; the tune rows and the menu items are left out of
// the default-row checks below.
TEST(NewDocument, TablesHaveFixedLengthsAndDefaultRows) {
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_aChannels.size(), 255u);
    EXPECT_EQ(doc->m_aTwoTones.size(), 16u);
    EXPECT_EQ(doc->m_aFiveTones.size(), 26u);
    EXPECT_EQ(doc->m_aTuneChannels.size(), 16u);
    EXPECT_EQ(doc->m_aSignalDecodes.size(), 16u);
    EXPECT_EQ(doc->m_aSignalEncodes.size(), 60u);
    EXPECT_EQ(doc->m_aSignalOptions.size(), 5u);
    EXPECT_EQ(doc->m_aSignalStatuses.size(), 30u);
    EXPECT_EQ(doc->m_aMenuItems.size(), 32u);
    ExpectAllRowsDefault(doc->m_aChannels, "channel");
    ExpectAllRowsDefault(doc->m_aTwoTones, "two-tone");
    ExpectAllRowsDefault(doc->m_aFiveTones, "five-tone");
    ExpectAllRowsDefault(doc->m_aSignalDecodes, "decoder");
    ExpectAllRowsDefault(doc->m_aSignalEncodes, "encoder");
    ExpectAllRowsDefault(doc->m_aSignalOptions, "signal option");
    ExpectAllRowsDefault(doc->m_aSignalStatuses, "status");
}

TEST(Records, DefaultsOfTheRecordsWithNonZeroValues) {
    const CChData ch;
    EXPECT_EQ(ch.m_strRxFreq, "");
    EXPECT_EQ(ch.m_strTxFreq, "");
    EXPECT_EQ(ch.m_strName, "");
    EXPECT_EQ(ch.m_strRxInvert, "");
    EXPECT_EQ(ch.m_strTxInvert, "");
    EXPECT_EQ(ch.m_strRxTone, "Off");
    EXPECT_EQ(ch.m_strTxTone, "Off");
    EXPECT_EQ(ch.m_strSelcallTable, "Off");
    EXPECT_EQ(ch.m_strScan, "Yes");
    EXPECT_EQ(ch.m_strBand, "Narrow");
    EXPECT_EQ(ch.m_strPower, "High");
    // Scramble, monitor and the tune row all default to zero; summing them keeps this to a single
    // check.
    EXPECT_EQ(ch.m_bScramble + ch.m_bMonitor + ch.m_nTuneRow, 0);

    // Each of these two records has one non-zero default: a two-tone row's sub-tone text is "Yes",
    // and an encoder row has its contact-list flag set.
    EXPECT_EQ(CTowToneData().m_strSubTone, "Yes");
    EXPECT_EQ(CSignalEncodeData().m_bContactList, 1);

    const CTuneChData tune;
    EXPECT_EQ(tune.m_nToneMod, 15);
    EXPECT_EQ(tune.m_nAudioMod, 15);
    EXPECT_EQ(tune.m_nRxBpf, 15);
    EXPECT_EQ(tune.m_nAuxLevel, 7);
    EXPECT_EQ(tune.m_nLowPower, 7);
    EXPECT_EQ(tune.m_nCtc5, 4);
    EXPECT_EQ(tune.m_nDcs, 4);
    EXPECT_EQ(tune.m_nHighPower, 0);

    const CSignalOptionData opt;
    // The 14 option fields with non-zero defaults, paired by position with the expected values
    // below; for example m_nLeadInDelay is 6 and m_nRepeatTone is 14.
    const int32_t nonZero[] = {opt.m_bOpenCall,          opt.m_bLcdLampWhenCalled,  opt.m_nLeadInDelay,
                               opt.m_nLeadOutDelay,      opt.m_nLeadToneNumber,     opt.m_nCallAlerts,
                               opt.m_nAutoResetTime,     opt.m_nTranspondDelay,     opt.m_nToneLength,
                               opt.m_nRepeatTone,        opt.m_nGroupTone,          opt.m_nFirstToneLength,
                               opt.m_bDecodeWithSubtone, opt.m_bPttWithoutAckDecode};
    const int32_t expected[] = {1, 1, 6, 6, 15, 3, 10, 2, 3, 14, 10, 3, 1, 1};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(nonZero[i], expected[i]) << "value " << i;
}

TEST(NewDocument, ModelLinkAndOptionDefaults) {
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_nModel, 3u);
    EXPECT_EQ(doc->m_dBandLow, 405.0);
    EXPECT_EQ(doc->m_dBandHigh, 470.0);
    EXPECT_EQ(doc->m_nRxIfOffset, 45300000);
    EXPECT_EQ(doc->m_nComPort, 2);
    EXPECT_EQ(doc->m_nFreqStep, 6250);
    EXPECT_EQ(doc->m_nRadioFunction, 0);

    EXPECT_EQ(doc->m_strChannelPrefix, " CH-");
    EXPECT_EQ(doc->m_strPassword, "9037");
    EXPECT_EQ(doc->m_strDtmfCode, "9037");
    EXPECT_EQ(doc->m_strEmgCode, "61341");
    EXPECT_EQ(doc->m_strStartAniCode, "8071198");
    EXPECT_EQ(doc->m_strEmgSpare, "Off");
    // m_nGroup1Size equals the 255-row channel table, and the other three group sizes start at 0.
    EXPECT_EQ(doc->m_nGroup1Size, 255);
    EXPECT_EQ(doc->m_nGroup2Size + doc->m_nGroup5Size + doc->m_nGroup10Size, 0);
    // A new document (before any reset) holds the option defaults, not a preset.
    EXPECT_EQ(doc->m_bDtmf, 0);
    EXPECT_EQ(doc->m_bAutoVox, 1);

    const int32_t slots[] = {doc->m_nKeySlot0, doc->m_nKeySlot1, doc->m_nKeySlot2, doc->m_nKeySlot3,
                             doc->m_nKeySlot4, doc->m_nKeySlot5, doc->m_nKeySlot6, doc->m_nKeySlot7};
    const int32_t expectedSlots[] = {16, 3, 1, 2, 5, 15, 4, 20};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slots[i], expectedSlots[i]) << "key slot " << i;

    const std::string tones[] = {doc->m_strUserTone0, doc->m_strUserTone1, doc->m_strUserTone2, doc->m_strUserTone3,
                                 doc->m_strUserTone4, doc->m_strUserTone5, doc->m_strUserTone6, doc->m_strUserTone7,
                                 doc->m_strUserTone8, doc->m_strUserTone9, doc->m_strUserToneA, doc->m_strUserToneB,
                                 doc->m_strUserToneC, doc->m_strUserToneD, doc->m_strUserToneE};
    const char* expectedTones[] = {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640",
                                   "1747", "1860", "2400", "930",  "2247", "991",  "2110"};
    // The 15 user tones run from 0 to 9 and then A to E, and they are held as texts.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tones[i], expectedTones[i]) << "user tone " << i;

    const BOOL features[] = {
        doc->m_bFeature01, doc->m_bFeature02, doc->m_bFeature03, doc->m_bFeature04, doc->m_bFeature05,
        doc->m_bFeature06, doc->m_bFeature07, doc->m_bFeature08, doc->m_bFeature09, doc->m_bFeature10,
        doc->m_bFeature11, doc->m_bFeature12, doc->m_bFeature13, doc->m_bFeature14, doc->m_bFeature15,
        doc->m_bFeature16, doc->m_bFeature17, doc->m_bFeature18, doc->m_bFeature19, doc->m_bFeature20,
        doc->m_bFeature21, doc->m_bFeature22, doc->m_bFeature23, doc->m_bFeature24, doc->m_bFeature25,
        doc->m_bFeature26, doc->m_bFeature27, doc->m_bFeature28, doc->m_bFeature29, doc->m_bFeature30};
    // Features are numbered from 1, so feature n sits at index n - 1; all 30 are on except 18, 19
    // and 21.
    for (int n = 1; n <= 30; ++n) {
        const BOOL expectedFeature = (n == 18 || n == 19 || n == 21) ? 0 : 1;
        EXPECT_EQ(features[n - 1], expectedFeature) << "feature " << n;
    }

    const BOOL tuneBits[] = {doc->m_bTuneBit7, doc->m_bTuneBit6, doc->m_bTuneBit5, doc->m_bTuneBit4,
                             doc->m_bTuneBit3, doc->m_bTuneBit2, doc->m_bTuneBit1, doc->m_bTuneBit0};
    // All eight tune bits start clear; the array lists them from bit 7 down to bit 0.
    for (BOOL bit : tuneBits) EXPECT_EQ(bit, 0);
}

TEST(NewDocument, MenuItemsAreNumberedWithItems17And32Off) {
    auto doc = NewDoc();
    // Each item's sequence text is its 1-based position; only items 17 and 32, at indexes 16 and
    // 31, are disabled.
    for (int i = 0; i < 32; ++i) {
        const CMenuOptionData& item = doc->m_aMenuItems[i];
        EXPECT_EQ(item.m_strSequence, std::to_string(i + 1));
        EXPECT_EQ(item.m_bEnable, (i == 16 || i == 31) ? 0 : 1) << "item " << i + 1;
    }
    const std::pair<int, const char*> names[] = {{1, "MISSCALL"}, {13, " SCAN"},    {16, " VOX-LV"},
                                                 {17, " NON   "}, {21, "PWR SAVE"}, {28, "LIST DEL"},
                                                 {29, "EAR PTT"}, {31, "VARICALL"}, {32, "NON"}};
    // Aliases are compared exactly, leading and trailing spaces included, so " NON   " and "NON"
    // are different expectations.
    for (const auto& [item, name] : names) EXPECT_EQ(doc->m_aMenuItems[item - 1].m_strAlias, name);
}

TEST(Records, FiveToneAssignmentKeepsTheTargetsPttType) {
    CFiveToneData source;
    source.m_nCall1 = 7;
    source.m_nPtt = 3;
    source.m_nOptionTable = 4;
    source.m_nPttAniType = 2;
    source.m_nPttType = 2;
    source.m_nPttAniFlag = 1;
    source.m_bDecode16 = 1;
    source.m_bRxStatusCall = 1;

    CFiveToneData target;
    // Assignment copies every field except m_nPttType, which keeps the target's own value (0
    // here), while the copy construction below carries the source's 2.
    target = source;
    EXPECT_EQ(target.m_nPttType, 0);
    CFiveToneData expected = source;  // a copy construction is exact
    EXPECT_EQ(expected.m_nPttType, 2);
    expected.m_nPttType = 0;
    // With the PTT type set aside, the assigned row equals the source field for field.
    EXPECT_TRUE(target == expected);

    // Resetting a row by assigning a default record keeps the PTT type too.
    target.m_nPttType = 2;
    // Assigning a fresh record clears the other fields, so m_nCall1 goes back to 0, but m_nPttType
    // stays 2; a row reset by assignment keeps its PTT type.
    target = CFiveToneData();
    EXPECT_EQ(target.m_nPttType, 2);
    EXPECT_EQ(target.m_nCall1, 0);
}

TEST(Records, TuneAssignmentCopiesTheBandEdges) {
    CTuneChData source;
    source.m_nBandStart = 300;
    source.m_nBandEnd = 305;
    source.m_nHighPower = 150;
    CTuneChData target;
    // Unlike the five-tone record, this assignment copies everything, band edges included, so the
    // result equals the source.
    target = source;
    EXPECT_TRUE(target == source);
}

TEST(NewDocument, RoundToUsesTheRadiosRounding) {
    // 2.345 to two places gives 2.35, and -1.5 to none gives -1.0: a negative half moves up toward
    // zero, not away from it.
    EXPECT_DOUBLE_EQ(CZorvexDoc::RoundTo(2.345, 2), 2.35);
    EXPECT_DOUBLE_EQ(CZorvexDoc::RoundTo(-1.5, 0), -1.0);
}

TEST(NewDocument, FileNewKeepsTheValuesAndClearsTheModifiedFlag) {
    auto doc = NewDoc();
    doc->m_strPowerOnMessage = "HELLO";
    doc->m_aChannels[3].m_strRxFreq = "300.0125";
    doc->SetPathName("/tmp/some/radio.vdl");
    doc->SetModifiedFlag();
    // OnNewDocument returns true, clears the path and the modified flag, and leaves the message
    // and channel values in place.
    EXPECT_TRUE(doc->OnNewDocument());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_EQ(doc->m_strPowerOnMessage, "HELLO");
    EXPECT_EQ(doc->m_aChannels[3].m_strRxFreq, "300.0125");
}

// Records every update it receives.
struct RecordingView : CDocumentObserver {
    // Counts the call, keeps its arguments, then runs the optional hook, which lets a test change
    // the document's view list in the middle of a notification.
    void OnUpdate(CDocumentObserver* sender, intptr_t hint, void* hintObject) override {
        ++updates;
        lastSender = sender;
        lastHint = hint;
        lastObject = hintObject;
        if (onUpdate) onUpdate();
    }
    int updates = 0;
    CDocumentObserver* lastSender = nullptr;
    intptr_t lastHint = -1;
    void* lastObject = nullptr;
    std::function<void()> onUpdate;
};

TEST(DocumentBase, UpdateAllViewsSkipsTheSenderAndSurvivesRemovalDuringUpdate) {
    CDocumentBase doc;
    RecordingView a, b, c;
    doc.AddView(&a);
    doc.AddView(&b);
    // Adding b a second time leaves the count at three.
    doc.AddView(&b);  // once only
    doc.AddView(&c);
    EXPECT_EQ(doc.ViewCount(), 3u);

    int object = 0;
    // a is the sender, so it gets no update; b receives the sender, the hint and the object
    // exactly as they were passed.
    doc.UpdateAllViews(&a, 5, &object);
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(b.lastSender, &a);
    EXPECT_EQ(b.lastHint, 5);
    EXPECT_EQ(b.lastObject, &object);

    // b removes c while being notified: c is not called on a removed view.
    b.onUpdate = [&] { doc.RemoveView(&c); };
    // With no sender, every view is notified: a gets its first update, while b's hook removes c
    // before c's turn, so c stays at the 1 from the first call and the list shrinks to two.
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(c.updates, 1);
    EXPECT_EQ(doc.ViewCount(), 2u);
}

TEST(DocumentBase, PathNameSetsTheTitle) {
    CDocumentBase doc;
    doc.SetPathName("/home/user/radios/fleet.vdl");
    // The title is the last component of the path; a bare file name is its own title.
    EXPECT_EQ(doc.GetTitle(), "fleet.vdl");
    doc.SetPathName("plain.vdl");
    EXPECT_EQ(doc.GetTitle(), "plain.vdl");
}

}  // namespace
