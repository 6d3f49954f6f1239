// The check before a Write or a Verify: which values of a document would
// reach the radio changed, and taking the radio's values instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RadioImageTestSupport.h"
#include "document/HeldValueCheck.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"

namespace {

using zorvex::FindHeldValueChanges;
using zorvex::HeldValueChange;

// A model-27 document with channel 1 on 310 MHz, as the check sees it: the
// image is built first.
class HeldValueDoc : public ::testing::Test {
protected:
    HeldValueDoc() {
        zorvex::test::SelectModel(doc, 27);
        doc.m_aChannels[0].m_strRxFreq = "310.00000";
    }

    std::vector<HeldValueChange> Check() {
        doc.BuildRadioImage();
        return FindHeldValueChanges(doc);
    }

    // The check of a new document like this one, changed by `set`.
    static std::vector<HeldValueChange> CheckFresh(const std::function<void(CZorvexDoc&)>& set) {
        CZorvexDoc fresh;
        zorvex::test::SelectModel(fresh, 27);
        fresh.m_aChannels[0].m_strRxFreq = "310.00000";
        set(fresh);
        fresh.BuildRadioImage();
        return FindHeldValueChanges(fresh);
    }

    static std::vector<std::string> Lines(const std::vector<HeldValueChange>& changes) {
        std::vector<std::string> lines;
        for (const HeldValueChange& change : changes) lines.push_back(zorvex::DescribeHeldValueChange(change));
        return lines;
    }

    CZorvexDoc doc;
};

TEST_F(HeldValueDoc, ADocumentTheRadioHoldsAsItIsListsNothing) {
    EXPECT_EQ(Lines(Check()), std::vector<std::string>{});
}

// Each class of value a data file may bring that the radio cannot hold as it
// stands: what the document holds and what the radio would hold instead.
struct FileValueCase {
    const char* what;
    void (*set)(CZorvexDoc&);
    std::string document;
    std::string radio;
};

const FileValueCase kFileValues[] = {
    {"name with a point", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "N.E"; }, "\"N.E\"", "\"N\""},
    {"name of nine characters", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "ABCDEFGHI"; }, "\"ABCDEFGHI\"",
     "\"ABCDEFGH\""},
    {"lower-case name", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "abc"; }, "\"abc\"", "blank"},
    {"lower-case alias", [](CZorvexDoc& d) { d.m_aSignalDecodes[0].m_strAlias = "home"; }, "\"home\"", "blank"},
    {"lower-case encoder alias",
     [](CZorvexDoc& d) {
         d.m_aSignalEncodes[0].m_strNumber = "123";
         d.m_aSignalEncodes[0].m_strAlias = "home";
     },
     "\"home\"", "blank"},
    {"receive frequency off the raster", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.00300"; },
     "\"310.00300\"", "\"310.00000\""},
    {"time-out time above 255", [](CZorvexDoc& d) { d.m_strTotLimit = "999"; }, "\"999\"", "\"231\""},
    {"hex code with a G", [](CZorvexDoc& d) { d.m_strEmgCode = "12G4"; }, "\"12G4\"", "\"1204\""},
    {"one-digit status prefix", [](CZorvexDoc& d) { d.m_strStatusPrefix = "B"; }, "\"B\"", "\"B0\""},
    {"user tone after an empty one",
     [](CZorvexDoc& d) {
         d.m_strUserTone4.clear();
         d.m_strUserTone5 = "1000";
     },
     "empty", "empty"},
};

TEST_F(HeldValueDoc, EachClassOfFileValueIsListedWithWhatTheRadioWouldHold) {
    for (const FileValueCase& c : kFileValues) {
        const std::vector<HeldValueChange> changes = CheckFresh(c.set);
        ASSERT_FALSE(changes.empty()) << c.what;
        bool found = false;
        for (const HeldValueChange& change : changes) {
            found = found || (change.documentValue == c.document && change.radioValue == c.radio);
        }
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(Lines(changes));
    }
}

// Values the build does not send as the document stands are not listed,
// however they differ from the radio's: a channel's receive half (bandwidth,
// tone, invert) without a receive frequency, its transmit half (power, tone,
// invert) without a transmit frequency, the scan setting of a channel not in
// use. The editors make each of these: the auto edits and "Tx -> Rx" set
// bandwidths and tones on channels without the frequency.
TEST_F(HeldValueDoc, ValuesTheBuildDoesNotSendAsTheDocumentStandsAreNotListed) {
    const std::string dcs = std::string(zorvex::SubToneForNumber(150));
    ASSERT_FALSE(dcs.empty());
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
    } cases[] = {
        {"receive half without a receive frequency",
         [&](CZorvexDoc& d) {
             CChData& channel = d.m_aChannels[1];
             channel.m_strTxFreq = "311.00000";
             channel.m_strBand = channel.m_strBand == "Wide" ? "Narrow" : "Wide";
             channel.m_strRxTone = dcs;
             channel.m_strRxInvert = "Invert";
         }},
        {"transmit half without a transmit frequency",
         [&](CZorvexDoc& d) {
             CChData& channel = d.m_aChannels[0];
             channel.m_strTxFreq.clear();
             channel.m_strPower = channel.m_strPower == "Low" ? "High" : "Low";
             channel.m_strTxTone = dcs;
             channel.m_strTxInvert = "Invert";
         }},
        {"scan of a channel not in use", [](CZorvexDoc& d) { d.m_aChannels[1].m_strScan = "No"; }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(CheckFresh(c.set)), std::vector<std::string>{}) << c.what;
    }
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

}  // namespace

namespace {

// Values the image does not send, or sends as the editors show them: none
// is listed, whatever it holds.
TEST_F(HeldValueDoc, ValuesTheImageDoesNotSendOrHoldsAlikeAreNotListed) {
    const struct {
        const char* what;
        void (*set)(CZorvexDoc&);
    } cases[] = {
        {"power-up channel with its check off",
         [](CZorvexDoc& d) {
             d.m_bPowerUpChannel = 0;
             d.m_strPowerUpChannel = "999";
         }},
        {"group sizes with groups off",
         [](CZorvexDoc& d) {
             d.m_bGroupEnable = 0;
             d.m_nGroup3Size = 77;
         }},
        {"a reserved value", [](CZorvexDoc& d) { d.m_nReserved5 = 99; }},
        {"a channel's tune row", [](CZorvexDoc& d) { d.m_aChannels[0].m_nTuneRow = 9; }},
        {"an encoder alias that repeats its code",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[4].m_strNumber = "123";
             d.m_aSignalEncodes[4].m_strAlias = "123";
         }},
        {"a time written with a leading zero", [](CZorvexDoc& d) { d.m_strTotLimit = "030"; }},
        {"a check stored as 2", [](CZorvexDoc& d) { d.m_bDtmf = 2; }},
        {"a name with trailing blanks", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "AB  "; }},
        {"a user tone between whole hertz the radio holds alike",
         [](CZorvexDoc& d) { d.m_strUserTone6 = "1539"; }},
        {"a level between the radio's steps", [](CZorvexDoc& d) { d.m_nAlertLevel = 50; }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(CheckFresh(c.set)), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace

namespace {

// Values a data file brings that the image carries but the radio holds
// otherwise: each is listed, with what the document and the radio hold.
TEST_F(HeldValueDoc, ValuesTheRadioHoldsOtherwiseAreListed) {
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
        std::string document;
        std::string radio;
    } cases[] = {
        {"a call type beyond the list",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall1 = 1;
             d.m_aFiveTones[0].m_nCall1Type = 4;
         },
         "4", "0"},
        {"a PTT ANI type below the list",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nPttAni = 1;
             d.m_aFiveTones[0].m_nPttAniType = -1;
         },
         "-1", "3"},
        {"a call to an empty encoder row",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall2 = 7;
         },
         "7", "0"},
        {"a call to row 61",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall2 = 61;
         },
         "61", "0"},
        {"a level the radio's nibble cannot hold", [](CZorvexDoc& d) { d.m_nMicSensitivity = 230; }, "230", "0"},
        {"a custom tone too low for the radio's word", [](CZorvexDoc& d) { d.m_strCustomTone1 = "2"; }, "\"2\"",
         "empty"},
        {"a custom tone that is no number", [](CZorvexDoc& d) { d.m_strCustomTone2 = "abc"; }, "\"abc\"", "empty"},
        {"a user tone too low for the radio's word", [](CZorvexDoc& d) { d.m_strUserTone0 = "10"; }, "\"10\"",
         "empty"},
        {"a power-up channel that does not receive",
         [](CZorvexDoc& d) {
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "2";
         },
         "\"2\"", "\"1\""},
        {"a power-up channel beyond group 1",
         [](CZorvexDoc& d) {
             d.m_aChannels[19].m_strRxFreq = "310.00000";
             d.m_bGroupEnable = 1;
             d.m_nGroup1Size = 10;
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "20";
         },
         "\"20\"", "\"1\""},
        {"a power-up channel of 300",
         [](CZorvexDoc& d) {
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "300";
         },
         "\"300\"", "\"1\""},
        {"a menu position outside the menu",
         [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "33"; }, "\"33\"", "\"33\""},
        {"a receive text that is no frequency", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "abc"; },
         "\"abc\"", "empty"},
        {"a receive frequency of 0", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "0"; }, "\"0\"", "empty"},
        {"a receive text a number only in part", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "310.5.5"; },
         "\"310.5.5\"", "\"310.50000\""},
    };
    for (const auto& c : cases) {
        const std::vector<HeldValueChange> changes = CheckFresh(c.set);
        const bool found = std::any_of(changes.begin(), changes.end(), [&](const HeldValueChange& change) {
            return change.documentValue == c.document && change.radioValue == c.radio;
        });
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(Lines(changes));
    }
}

// Values the editors show alike are one: each pair is compared by what it
// means, and a comparison of the texts would list it.
TEST_F(HeldValueDoc, ValuesShownAlikeAreNotListed) {
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
    } cases[] = {
        {"a receive frequency without its decimals", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310"; }},
        {"a receive frequency with three decimals",
         [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.000"; }},
        {"a channel's selcall table 0", [](CZorvexDoc& d) { d.m_aChannels[0].m_strSelcallTable = "0"; }},
        {"an emergency channel 0", [](CZorvexDoc& d) { d.m_strEmgChannel = "0"; }},
        {"a start ANI channel 0", [](CZorvexDoc& d) { d.m_strStartAniChannel = "0"; }},
        {"a custom tone with more decimals", [](CZorvexDoc& d) { d.m_strCustomTone1 = "100.00"; }},
        {"a blank receive frequency", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "  "; }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(CheckFresh(c.set)), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace

namespace {

// Each entry proposes the nearest value the editors accept: typed text as
// the edit keeps it, an edit's number at the nearest end of its range, a
// list's entry the radio holds or the new document's, a menu position no
// other item holds. Taking the proposals leaves a document the check
// passes, and values whose sending a proposal changes are listed with it.
TEST_F(HeldValueDoc, ProposalsKeepWhatTheUserMeantAndSettle) {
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
        {"menu position 0", [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "0"; },
         {"Menu Options, Item 5, Menu Sequence: \"0\"; proposed \"5\"; as it stands the radio would hold \"256\""}},
        {"menu position 33", [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "33"; },
         {"Menu Options, Item 5, Menu Sequence: \"33\"; proposed \"5\"; as it stands the radio would hold \"33\""}},
        {"emergency option table 0", [](CZorvexDoc& d) { d.m_strEmgOptionTable = "0"; },
         {"Radio Options, Emergency: Signal Option Table: \"0\"; proposed \"1\"; as it stands the radio would hold "
          "\"256\""}},
        {"DTMF ANI type 3", [](CZorvexDoc& d) { d.m_nDtmfAniType = 3; },
         {"Radio Options, DTMF: DTMF ANI Type: 3; proposed 0; as it stands the radio would hold -1"}},
        {"a tone text beyond the list", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxTone = "205:999"; },
         {"Channel 1, Rx Tone: \"205:999\"; proposed \"Off\"; as it stands the radio would hold \"205\""}},
        {"an empty user tone before set ones", [](CZorvexDoc& d) { d.m_strUserTone3.clear(); },
         {"User Tone Table: Tone 3 is empty: Tone 4 to Tone E would not reach the radio; proposed: empty them"}},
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
         {"Radio Options, Group: Group 1: 300; proposed 44, as the radio would hold it",
          "Radio Options, Miscellaneous: Power Up Channel list: \"100\"; proposed \"1\", as the radio would hold it"}},
        {"call types beyond the list",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "12";
             d.m_aFiveTones[0].m_nCall1 = 1;
             d.m_aFiveTones[0].m_nCall1Type = 4;
             d.m_aFiveTones[0].m_nPttAni = 1;
             d.m_aFiveTones[0].m_nPttAniType = -1;
         },
         {"Selcall Data, Selcall Table 1, Call 1 Type: 4; proposed 0, as the radio would hold it",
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
