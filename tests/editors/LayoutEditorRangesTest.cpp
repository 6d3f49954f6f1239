// The ranges the data file layout declares for its values are the ones the
// editors take: a list by index holds its entries from the offset its page
// stores, an edit the numbers its refusal rule lets through. The check
// before a Write proposes values from these ranges, so a range the editor
// does not take would propose a value the user cannot enter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/DataFileLayout.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/FiveToneEditors.h"
#include "editors/GroupOptionPages.h"
#include "editors/KeyOptionPages.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "editors/SelcallColumns.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SignallingDialogs.h"
#include "platform/DialogScript.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"

namespace zorvex {
namespace {

// Returns the editor description of the layout field whose address in `doc` is `member`. It walks
// every block, every row the block spans and every field of that row, and the first match wins: a
// member reached by two fields reports the one earlier in the layout.
const EditorValues* EditorOf(const CZorvexDoc& doc, const void* member) {
    for (const DataFileBlock& block : DataFileLayout()) {
        // Rows run from firstRow for `rows` rows, so a block with zero rows contributes nothing.
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                // Addresses are compared, so `member` must point into this very document object; a
                // pointer into another CZorvexDoc never matches.
                if (field.constAddress(doc, row) == member) return &field.editor;
            }
        }
    }
    // No field of the layout addresses the member; ExpectRange then fails its assertion on the
    // null.
    return nullptr;
}

// Requires a ranged editor for `member` whose low and high equal the given bounds exactly,
// compared as doubles.
void ExpectRange(const CZorvexDoc& doc, const void* member, double low, double high) {
    const EditorValues* editor = EditorOf(doc, member);
    // ASSERT_NE leaves only this helper on failure, so the caller's loop still goes on to its next
    // case.
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->ranged);
    EXPECT_EQ(editor->low, low);
    EXPECT_EQ(editor->high, high);
}

// Both overloads give the entry count as an int so it can be added to the int offsets of the cases
// below.
int Count(const ListEntries& entries) { return static_cast<int>(entries.size()); }
int Count(std::span<const char* const> names) { return static_cast<int>(names.size()); }

// Each test gets a fresh default document and uses it only to take member addresses for EditorOf.
struct LayoutEditorRanges : testing::Test {
    std::unique_ptr<CZorvexDoc> doc = std::make_unique<CZorvexDoc>();
};

// A list by index stores offset .. offset + entries - 1 (the offsets as the
// pages' field tables give them).
TEST_F(LayoutEditorRanges, ListsHoldTheirEntries) {
    const CZorvexDoc& d = *doc;
    // One case per value: the member, the first stored value of its list and the number of entries
    // the list shows.
    const struct {
        const void* member;
        int offset;
        int entries;
    } cases[] = {
        {&d.m_nScanSpeed, 2, Count(ScanSpeedEntries())},
        {&d.m_nScanResumeTime, 1, Count(ResumeTimeEntries())},
        {&d.m_nToneScanSpeed, 20, Count(ToneScanSpeedEntries())},
        {&d.m_nToneScanResumeTime, 1, Count(ResumeTimeEntries())},
        {&d.m_nVotingLevel, 0, Count(LevelEntries())},
        {&d.m_nPscanPriorityTime, 2, Count(PriorityTimeEntries())},
        {&d.m_nPscanNormalTime, 2, Count(PriorityTimeEntries())},
        {&d.m_nPscanSampleRate, 1, Count(SampleRateEntries())},
        {&d.m_nDtmfAniType, 0, Count(DtmfAniTypeEntries())},
        {&d.m_nDtmfLeadIn, 2, Count(DtmfLeadInEntries())},
        {&d.m_nDtmfGeneration, 0, Count(DtmfPeriodEntries())},
        {&d.m_nDtmfPause, 0, Count(DtmfPeriodEntries())},
        {&d.m_nDtmfAutoReset, 0, Count(DtmfAutoResetEntries())},
        {&d.m_nVoxSensitivity, 0, Count(LevelEntries())},
        {&d.m_nVoxHoldTime, 0, Count(VoxHoldTimeEntries())},
        {&d.m_nSquelchLevel, 0, Count(LevelEntries())},
        {&d.m_nPsActivateTime, 3, Count(PowerSaveActivateEntries())},
        {&d.m_nPsOnPeriod, 3, Count(PowerSavePeriodEntries(3))},
        {&d.m_nPsOffPeriod, 1, Count(PowerSavePeriodEntries(1))},
        {&d.m_nPsHighPowerOffPeriod, 1, Count(PowerSavePeriodEntries(1))},
        {&d.m_nEmgCycles, 0, Count(EmergencyCycleEntries())},
        {&d.m_nEmgEncodeType, 0, Count(EncodeTypeEntries())},
        {&d.m_nEmgDebounce, 0, Count(LevelEntries())},
        {&d.m_nEmgSirenTime, 0, Count(OffOrSecondsEntries())},
        {&d.m_nEmgTxTime, 0, Count(OffOrSecondsEntries())},
        {&d.m_nEmgReceiveWait, 0, Count(OffOrSecondsEntries())},
        {&d.m_nLoneWorkerReminder, 0, Count(ByteEntries())},
        {&d.m_nMissedCallSaveTime, 0, Count(ByteEntries())},
        {&d.m_nShuntTone1, 0, Count(ShuntToneEntries())},
        {&d.m_nShuntTone2, 0, Count(ShuntToneEntries())},
        {&d.m_nShuntTone1Length, 0, Count(ShuntLengthEntries())},
        {&d.m_nShuntTone2Length, 0, Count(ShuntLengthEntries())},
        {&d.m_nStartAniOptionTable, 0, Count(SignalOptionTableEntries())},
        {&d.m_nStartAniEncodeType, 0, Count(EncodeTypeEntries())},
        {&d.m_nKeySlot0, 0, Count(KeyFunctionEntries())},
        {&d.m_nKeySlot7, 0, Count(KeyFunctionEntries())},
        {&d.m_nGroup1Size, 0, cGroupOptionPage::kChannels + 1},
        {&d.m_nGroup10Size, 0, cGroupOptionPage::kChannels + 1},
        {&d.m_aFiveTones[0].m_nCall1Type, 0, Count(CallTypeNames())},
        {&d.m_aFiveTones[0].m_nPttAniType, 0, Count(CallTypeNames())},
        {&d.m_aSignalDecodes[0].m_nDecodeType, 0, Count(DecodeTypeNames())},
        {&d.m_aSignalOptions[0].m_nStandard, 0, Count(StandardNames())},
        {&d.m_aSignalOptions[0].m_nToneLength, 0, Count(ToneLengthTexts())},
        {&d.m_aSignalOptions[0].m_nFirstToneLength, 0, Count(ToneLengthTexts())},
    };
    for (const auto& c : cases) {
        // The pointer difference is the case's index, so a failure names the row of the table it
        // came from.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // The range is offset to offset + entries - 1. For example, m_nScanSpeed has offset 2, so
        // with 5 scan speed entries the layout must declare 2 .. 6.
        ExpectRange(d, c.member, c.offset, c.offset + c.entries - 1);
    }
}

// The lists only a dialog fills: the signal option lists and the two-tone
// timings, counted as the dialogs show them.
TEST_F(LayoutEditorRanges, DialogListsHoldTheirEntries) {
    const CZorvexDoc& d = *doc;
    // Only the first signal option record is checked for these lists.
    const CSignalOptionData& o = d.m_aSignalOptions[0];
    const struct {
        const void* member;
        int id;
    } optionLists[] = {
        {&o.m_nLeadInDelay, kIdSignalOptionLeadInDelay},
        {&o.m_nLeadOutDelay, kIdSignalOptionLeadOutDelay},
        {&o.m_nLeadDelay, kIdSignalOptionLeadDelay},
        {&o.m_nGroupTone, kIdSignalOptionGroupTone},
        {&o.m_nRepeatTone, kIdSignalOptionRepeatTone},
        {&o.m_nResetCode, kIdSignalOptionResetCode},
        {&o.m_nAutoResetTime, kIdSignalOptionAutoResetTime},
        {&o.m_nRepeaterAccessCode, kIdSignalOptionRepeaterAccessCode},
        {&o.m_nAckCallCode, kIdSignalOptionAckCallCode},
        {&o.m_nTranspondDelay, kIdSignalOptionTranspondDelay},
        {&o.m_nCallAlerts, kIdSignalOptionCallAlerts},
        {&o.m_nLeadToneNumber, kIdSignalOptionLeadToneNumber},
    };
    ScriptedDialogs dialogs;
    size_t counted = 0;
    // The script runs while the dialog is shown, so each list's expected high is the entry count
    // the live dialog filled in, minus one.
    dialogs.Expect([&](DialogDriver& driver) {
        for (const auto& list : optionLists) {
            SCOPED_TRACE(list.id);
            ExpectRange(d, list.member, 0, driver.Controls().GetCount(list.id) - 1);
            ++counted;
        }
        // Cancel, so the dialog stores nothing back.
        driver.Cancel();
    });
    CSignalOptionDialog().DoModal();
    // Proves the script ran: had the dialog not opened, counted would stay 0 and this would fail.
    EXPECT_EQ(counted, std::size(optionLists));

    // The two-tone timings are not read from a dialog here; their entry count comes from
    // TwoToneTimingText.
    for (const auto& [member, id] : {std::pair<const void*, int>{&d.m_nTwoToneDecode1, kIdDecode1Time},
                                     {&d.m_nTwoToneDecode2, kIdDecode2Time},
                                     {&d.m_nTwoToneDecodeGroup, kIdDecodeGroupTime},
                                     {&d.m_nTwoToneEncode1, kIdEncode1Time},
                                     {&d.m_nTwoToneEncode2, kIdEncode2Time}}) {
        // Counts texts until the first empty one. With four non-empty texts, entries is 4 and the
        // range expected is 0 .. 3; an empty first text would expect a high of -1.
        int entries = 0;
        while (!TwoToneTimingText(id, entries).empty()) ++entries;
        ExpectRange(d, member, 0, entries - 1);
    }
}

// An edit of a number takes what its refusal rule lets through.
TEST_F(LayoutEditorRanges, EditsTakeWhatTheirRulesAccept) {
    const CZorvexDoc& d = *doc;
    // The edit ranges are compared with the same rule constants the edits refuse by, so the layout
    // and the refusal cannot differ.
    ExpectRange(d, &d.m_strTotLimit, kTotLimitRule.low, kTotLimitRule.high);
    ExpectRange(d, &d.m_strTotPenalty, kTotPenaltyRule.low, kTotPenaltyRule.high);
    ExpectRange(d, &d.m_strUserTone0, kLowestUserTone, kHighestUserTone);
    ExpectRange(d, &d.m_strCustomTone3, kLowestCustomTone, kHighestCustomTone);
    // The lone-worker response list refuses its first three entries.
    EXPECT_FALSE(LoneWorkerResponseRefusal(2).empty());
    // Index 2 is refused and 3 is not, so 3 is the lowest accepted response; the range runs from
    // there to the last byte entry.
    EXPECT_TRUE(LoneWorkerResponseRefusal(3).empty());
    ExpectRange(d, &d.m_nLoneWorkerResponse, 3, Count(ByteEntries()) - 1);
    // Two tones: the ends are taken, one hertz beyond them is not.
    const EditorValues* twoTone = EditorOf(d, &d.m_aTwoTones[0].m_strTone2);
    ASSERT_NE(twoTone, nullptr);
    // The bounds are doubles and are typed as whole-number text, as a user would type them; any
    // fraction is dropped by the cast.
    const auto text = [](double hertz) { return std::to_string(static_cast<int>(hertz)); };
    EXPECT_TRUE(IsTwoToneFrequency(text(twoTone->low)));
    EXPECT_TRUE(IsTwoToneFrequency(text(twoTone->high)));
    // One hertz beyond either end must be refused, so the declared range is exactly the accepted
    // one and not merely inside it.
    EXPECT_FALSE(IsTwoToneFrequency(text(twoTone->low - 1)));
    EXPECT_FALSE(IsTwoToneFrequency(text(twoTone->high + 1)));
}

}  // namespace
}  // namespace zorvex
