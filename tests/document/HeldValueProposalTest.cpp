// What the check proposes in place of each value, and the settling of the
// proposals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeldValueTestSupport.h"
#include "RandomDocuments.h"
#include "document/HeldValueCheck.h"
#include "document/HeldValueProposal.h"
#include "document/HeldValueWording.h"

namespace {

using zorvex::held::Entry;

// What is proposed for the value at `place`; "not listed" where it is not.
std::string ProposalAt(const std::vector<Entry>& entries, const std::string& place) {
    for (const Entry& entry : entries) {
        if (zorvex::held::PlaceOf(entry.spot) == place) return zorvex::held::Describe(*entry.spot.field, entry.proposal);
    }
    return "not listed";
}

// Each kind of proposal, in the editor's terms: the value the user meant.
TEST(HeldValueProposal, EachProposalIsTheValueTheUserMeant) {
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
        const char* place;
        std::string proposed;
    } cases[] = {
        // A number no list offers: the nearest end of what the editor offers.
        {"group 1 of 300, the other groups empty",
         [](CZorvexDoc& d) {
             d.m_bGroupEnable = 1;
             d.m_nGroup1Size = 300;
         },
         "Radio Options, Group: Group 1", "255"},
        {"missed call save time of 300", [](CZorvexDoc& d) { d.m_nMissedCallSaveTime = 300; },
         "Radio Options, Miscellaneous: Missed Call Save Time", "255"},
        {"SQ Hys of 20", [](CZorvexDoc& d) { d.m_nTuneSqHys = 20; }, "Tuner Edit, Tune: SQ Hys", "15"},
        {"squelch level of 20", [](CZorvexDoc& d) { d.m_nSquelchLevel = 20; },
         "Radio Options, Squelch: Squelch level", "15"},
        {"squelch level of -3", [](CZorvexDoc& d) { d.m_nSquelchLevel = -3; },
         "Radio Options, Squelch: Squelch level", "0"},
        {"emergency channel 300", [](CZorvexDoc& d) { d.m_strEmgChannel = "300"; },
         "Radio Options, Emergency: Emergency Channel", "\"255\""},
        {"fix channel 300", [](CZorvexDoc& d) { d.m_strFixChannel1 = "300"; },
         "Radio Options, Fix Channel: Fix Channel 1", "\"255\""},
        {"tone scan speed 5", [](CZorvexDoc& d) {
             d.m_bToneScan = 1;
             d.m_nToneScanSpeed = 5;
         },
         "Radio Options, Scan: Tone Scan speed", "20"},
        {"tone scan speed 0", [](CZorvexDoc& d) {
             d.m_bToneScan = 1;
             d.m_nToneScanSpeed = 0;
         },
         "Radio Options, Scan: Tone Scan speed", "20"},
        // A list text in another case or spelling: the entry it spells.
        {"power \"high\"", [](CZorvexDoc& d) {
             d.m_aChannels[0].m_strTxFreq = "310.00000";
             d.m_aChannels[0].m_strPower = "high";
         },
         "Channel 1, Power", "\"High\""},
        {"band \"wide\"", [](CZorvexDoc& d) { d.m_aChannels[0].m_strBand = "wide"; }, "Channel 1, Band", "\"Wide\""},
        // A tone by its frequency.
        {"receive tone \"67.0\"", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxTone = "67.0"; }, "Channel 1, Rx Tone",
         "\"001:67.0\""},
        // A frequency: the nearest one the radio holds as it stands.
        {"310.0040 MHz", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.0040"; }, "Channel 1, Rx Freq",
         "\"310.00500\""},
        {"310.0060 MHz", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.0060"; }, "Channel 1, Rx Freq",
         "\"310.00625\""},
        // Fixed leading digits: the most the code allows.
        {"6 fixed leading digits of \"12345\"", [](CZorvexDoc& d) {
             d.m_strVariableCode = "12345";
             d.m_nFixedLeadingDigits = 6;
         },
         "Variable Selcall Code: Fixed leading digits", "4"},
        // Typed text as the edit keeps it.
        {"a name with a point", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "ch.1"; }, "Channel 1, Name",
         "\"CH1\""},
        // A position: the first one no other item holds, each in turn.
        {"two menu items at 0", [](CZorvexDoc& d) {
             d.m_aMenuItems[3].m_strSequence = "0";
             d.m_aMenuItems[4].m_strSequence = "0";
         },
         "Menu Options, Item 4, Menu Sequence", "\"4\""},
        {"two menu items at 0, the second", [](CZorvexDoc& d) {
             d.m_aMenuItems[3].m_strSequence = "0";
             d.m_aMenuItems[4].m_strSequence = "0";
         },
         "Menu Options, Item 5, Menu Sequence", "\"5\""},
        // None near it: what a Read of the radio gives.
        {"a password too short once typed", [](CZorvexDoc& d) { d.m_strPassword = "ab.1"; },
         "Radio Options, Password: Password", "blank"},
    };
    for (const auto& c : cases) {
        CZorvexDoc doc;
        zorvex::test::MakeCheckedDocument(doc, c.set);
        EXPECT_EQ(c.proposed, ProposalAt(zorvex::held::SettleProposals(doc, true), c.place)) << c.what;
    }
}

// Taking every proposal leaves a document the check passes, on either
// radio (one document each), for documents with values no editor makes
// throughout.
TEST(HeldValueProposal, TakingTheProposalsAlwaysSettles) {
    for (uint32_t seed = 1; seed <= 2; ++seed) {
        const bool radio8K = seed == 1;
        CZorvexDoc doc;
        zorvex::test::FillRandomDocument(doc, seed);
        doc.BuildRadioImage();
        const std::vector<zorvex::HeldValueChange> changes = zorvex::FindHeldValueChanges(doc, radio8K);
        ASSERT_FALSE(changes.empty()) << seed;
        zorvex::TakeProposedValues(doc, changes);
        doc.BuildRadioImage();
        std::vector<std::string> left;
        for (const zorvex::HeldValueChange& change : zorvex::FindHeldValueChanges(doc, radio8K))
            left.push_back(zorvex::DescribeHeldValueChange(change));
        EXPECT_EQ(left, std::vector<std::string>{}) << "seed " << seed << (radio8K ? ", 8 KB" : ", 4 KB");
    }
}

}  // namespace
