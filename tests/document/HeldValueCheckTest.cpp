// The check before a Write or a Verify as a whole: the list of values the
// radio would hold otherwise, and the document the proposals leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RadioImageTestSupport.h"
#include "document/HeldValueCheck.h"
#include "document/ZorvexDoc.h"

namespace {

using zorvex::FindHeldValueChanges;
using zorvex::HeldValueChange;

std::vector<std::string> Lines(const std::vector<HeldValueChange>& changes) {
    std::vector<std::string> lines;
    for (const HeldValueChange& change : changes) lines.push_back(zorvex::DescribeHeldValueChange(change));
    return lines;
}

// A document that uses every channel and every encoder and status row, each
// alias left to show its code, is held as it is.
TEST(HeldValueCheckFull, AFullDocumentListsNothing) {
    CZorvexDoc doc;
    zorvex::test::SelectModel(doc, 27);
    for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq = channel.m_strTxFreq = "310.00000";
    for (CSignalEncodeData& row : doc.m_aSignalEncodes) row.m_strNumber = "12345";
    for (CSignalStatusData& row : doc.m_aSignalStatuses) row.m_strNumber = "12";
    doc.BuildRadioImage();
    // What it costs is measured by bench_heldcheck, not here.
    EXPECT_TRUE(FindHeldValueChanges(doc).empty());
}

// Each entry proposes the nearest value the editors accept: typed text as
// the edit keeps it, an edit's number at the nearest end of its range, a
// list's entry the radio holds or the new document's, a menu position no
// other item holds. Taking the proposals leaves a document the check
// passes, and values whose sending a proposal changes are listed with it.
TEST(HeldValueCheck, ProposalsKeepWhatTheUserMeantAndSettle) {
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
        std::vector<std::string> lines;
    } cases[] = {
        {"names with a point",
         [](CZorvexDoc& d) {
             d.m_aChannels[0].m_strName = "ch.1";
             d.m_aChannels[1].m_strName = "Ab.c";
         },
         {"Channel 1, Name: \"ch.1\"; proposed \"CH1\"; as it stands the radio would hold blank",
          "Channel 2, Name: \"Ab.c\"; proposed \"ABC\"; as it stands the radio would hold \"A\""}},
        {"lower-case aliases",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "12";
             d.m_aSignalEncodes[0].m_strAlias = "home";
             d.m_aSignalDecodes[0].m_strAlias = "home";
         },
         {"Selcall Data, Encoder Table 1, Alias: \"home\"; proposed \"HOME\"; as it stands the radio would hold blank",
          "Selcall Data, Decoder Table 1, Alias: \"home\"; proposed \"HOME\"; as it stands the radio would hold blank"}},
        {"power-on message", [](CZorvexDoc& d) { d.m_strPowerOnMessage = "hello.x"; },
         {"Radio Options, Miscellaneous: Radio On Message: \"hello.x\"; proposed \"HELLOX\"; as it stands the radio "
          "would hold blank"}},
        {"a password too short once typed", [](CZorvexDoc& d) { d.m_strPassword = "ab.1"; },
         {"Radio Options, Password: Password: \"ab.1\"; proposed blank, as the radio would hold it"}},
        {"time-out of 999", [](CZorvexDoc& d) { d.m_strTotLimit = "999"; },
         {"Radio Options, TOT: Tx limit time: \"999\"; proposed \"250\"; as it stands the radio would hold \"231\""}},
        {"emergency option table 0", [](CZorvexDoc& d) { d.m_strEmgOptionTable = "0"; },
         {"Radio Options, Emergency: Signal Option Table: \"0\"; proposed \"1\"; as it stands the radio would hold "
          "\"256\""}},
        {"DTMF ANI type 3", [](CZorvexDoc& d) { d.m_nDtmfAniType = 3; },
         {"Radio Options, DTMF: DTMF ANI Type: 3; proposed 2; as it stands the radio would hold -1"}},
        {"a tone text beyond the list", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxTone = "205:999"; },
         {"Channel 1, Rx Tone: \"205:999\"; proposed \"Off\"; as it stands the radio would hold \"205\""}},
        {"a user tone too low for its word", [](CZorvexDoc& d) { d.m_strUserTone0 = "10"; },
         {"User Tone Table: Tone 0: \"10\"; proposed \"16\"; as it stands the radio would hold empty"}},
        {"group 1 beyond the channels, power-up channel beyond what the radio keeps of it",
         [](CZorvexDoc& d) {
             d.m_aChannels[99].m_strRxFreq = "310.00000";
             d.m_bGroupEnable = 1;
             d.m_nGroup1Size = 300;
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "100";
         },
         {"Radio Options, Group: Group 1: 300; proposed 255; as it stands the radio would hold 44",
          "Radio Options, Miscellaneous: Power Up Channel list: \"100\"; proposed \"100\"; as it stands the radio would "
          "hold \"1\""}},
        {"call types beyond the list",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "12";
             d.m_aFiveTones[0].m_nCall1 = 1;
             d.m_aFiveTones[0].m_nCall1Type = 4;
             d.m_aFiveTones[0].m_nPttAni = 1;
             d.m_aFiveTones[0].m_nPttAniType = -1;
         },
         {"Selcall Data, Selcall Table 1, Call 1 Type: 4; proposed 2; as it stands the radio would hold 0",
          "Selcall Data, Selcall Table 1, PTT ANI Type: -1; proposed 0; as it stands the radio would hold 3"}},
        {"a level beyond the radio's nibble", [](CZorvexDoc& d) { d.m_nMicSensitivity = 230; },
         {"MIC/SP LEVEL (not shown): MIC Sensitivity: 230; proposed 100; as it stands the radio would hold 0"}},
    };
    for (const auto& c : cases) {
        for (const bool radio8K : {true, false}) {
            CZorvexDoc fresh;
            zorvex::test::SelectModel(fresh, 27);
            fresh.m_aChannels[0].m_strRxFreq = "310.00000";
            c.set(fresh);
            fresh.BuildRadioImage();
            const std::vector<HeldValueChange> changes = FindHeldValueChanges(fresh, radio8K);
            // A 4 KB radio holds less: names, the upper half's options.
            if (radio8K) {
                EXPECT_EQ(c.lines, Lines(changes)) << c.what;
            }
            zorvex::TakeProposedValues(fresh, changes);
            EXPECT_TRUE(fresh.IsModified()) << c.what;
            fresh.BuildRadioImage();
            EXPECT_EQ(Lines(FindHeldValueChanges(fresh, radio8K)), std::vector<std::string>{}) << c.what << radio8K;
        }
    }
}

}  // namespace
