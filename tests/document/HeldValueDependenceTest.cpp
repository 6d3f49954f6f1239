// Which values the radio would hold otherwise, kept where the document's
// image depends on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeldValueTestSupport.h"
#include "RandomDocuments.h"
#include "document/HeldValueDependence.h"
#include "document/HeldValueWording.h"
#include "document/SubTones.h"

namespace {

using zorvex::held::Difference;

// Builds a document through MakeCheckedDocument with the case's setter, passed on as given,
// including the nullptr of the new-document case. It then asks FindDifferences which values the
// radio would hold otherwise. radio8K defaults to true, so every test in this file checks the 8 KB
// layout unless it says otherwise.
std::vector<Difference> Differences(const std::function<void(CZorvexDoc&)>& set, bool radio8K = true) {
    CZorvexDoc doc;
    zorvex::test::MakeCheckedDocument(doc, set);
    return zorvex::held::FindDifferences(doc, radio8K);
}

// What the document and the radio hold, as the list says them.
std::vector<std::string> Said(const std::vector<Difference>& differences) {
    // Each difference becomes one line "place: shown / held". Both sides are worded by the field's
    // own Describe, so expectations read like the check's list, e.g. "Channel 1, Name: \"N.E\" /
    // \"N\"" for a name the radio cuts at the point.
    std::vector<std::string> said;
    for (const Difference& d : differences) {
        // The spot's field pointer is dereferenced for both sides, so every difference reaching
        // here must carry a field.
        said.push_back(zorvex::held::PlaceOf(d.spot) + ": " + zorvex::held::Describe(*d.spot.field, d.shown) + " / " +
                       zorvex::held::Describe(*d.spot.field, d.held));
    }
    return said;
}

// The tone text is taken from SubToneForNumber rather than written out, so these cases follow
// whatever text that table gives for 150.
const std::string kDcs = std::string(zorvex::SubToneForNumber(150));

// Values the radio holds as the editors show them, values the image does
// not carry, and values the build does not send as the document stands
// (the editors make these: the auto edits and "Tx -> Rx" set bandwidths and
// tones on channels without the frequency): none counts.
TEST(HeldValueDependence, NothingCountsThatTheRadioHoldsAsShownOrDoesNotGet) {
    // Each case has a label for the failure message and a setter applied to an otherwise new
    // document. The first case's nullptr setter leaves the document as created.
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
    } cases[] = {
        {"a new document", nullptr},
        {"receive half without a receive frequency",
         [](CZorvexDoc& d) {
             // Channel 2 gets only a transmit frequency, so its receive-side settings below are
             // never sent and must not count.
             CChData& channel = d.m_aChannels[1];
             channel.m_strTxFreq = "311.00000";
             // The band is flipped from whatever it is, so the value differs from the new
             // document's either way and the case tests something.
             channel.m_strBand = channel.m_strBand == "Wide" ? "Narrow" : "Wide";
             channel.m_strRxTone = kDcs;
             channel.m_strRxInvert = "Invert";
         }},
        {"transmit half without a transmit frequency",
         [](CZorvexDoc& d) {
             // Channel 1 loses its transmit frequency. The flipped power, tone and invert of its
             // transmit half then reach nothing in the image.
             CChData& channel = d.m_aChannels[0];
             channel.m_strTxFreq.clear();
             // Like the band above, the power is swapped both ways, so the stored value always
             // changes.
             channel.m_strPower = channel.m_strPower == "Low" ? "High" : "Low";
             channel.m_strTxTone = kDcs;
             channel.m_strTxInvert = "Invert";
         }},
        {"scan of a channel not in use", [](CZorvexDoc& d) { d.m_aChannels[1].m_strScan = "No"; }},
        {"power-up channel with its check off",
         [](CZorvexDoc& d) {
             // With the power-up check off, even a channel number far out of range such as 999 is
             // not sent and must not be listed.
             d.m_bPowerUpChannel = 0;
             d.m_strPowerUpChannel = "999";
         }},
        {"group sizes with groups off",
         [](CZorvexDoc& d) {
             // Groups are switched off, so a group size of 77 never reaches the radio.
             d.m_bGroupEnable = 0;
             d.m_nGroup3Size = 77;
         }},
        {"a reserved value", [](CZorvexDoc& d) { d.m_nReserved5 = 99; }},
        {"a channel's tune row", [](CZorvexDoc& d) { d.m_aChannels[0].m_nTuneRow = 9; }},
        {"an encoder alias that repeats its code",
         [](CZorvexDoc& d) {
             // The alias equals the code itself, which is how an alias left to show its code is
             // stored. The radio therefore shows the same thing.
             d.m_aSignalEncodes[4].m_strNumber = "123";
             d.m_aSignalEncodes[4].m_strAlias = "123";
         }},
        {"a time written with a leading zero", [](CZorvexDoc& d) { d.m_strTotLimit = "030"; }},
        {"a check stored as 2", [](CZorvexDoc& d) { d.m_bDtmf = 2; }},
        {"a name with trailing blanks", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "AB  "; }},
        {"a user tone between whole hertz the radio holds alike", [](CZorvexDoc& d) { d.m_strUserTone6 = "1539"; }},
        {"a level between the radio's steps", [](CZorvexDoc& d) { d.m_nAlertLevel = 50; }},
        {"a receive frequency without its decimals", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310"; }},
        {"a receive frequency with three decimals", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.000"; }},
        {"a channel's selcall table 0", [](CZorvexDoc& d) { d.m_aChannels[0].m_strSelcallTable = "0"; }},
        {"an emergency channel 0", [](CZorvexDoc& d) { d.m_strEmgChannel = "0"; }},
        {"a start ANI channel 0", [](CZorvexDoc& d) { d.m_strStartAniChannel = "0"; }},
        {"a custom tone with more decimals", [](CZorvexDoc& d) { d.m_strCustomTone1 = "100.00"; }},
        {"a blank receive frequency", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "  "; }},
    };
    // The case passes only when the list is empty. Comparing with an empty vector prints every
    // unexpected line on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(Said(Differences(c.set)), std::vector<std::string>{}) << c.what;
    }
}

// Each kind of value a data file may bring that the radio cannot hold as
// it stands, or that its editor cannot show, counts: with what the document
// and the radio hold.
TEST(HeldValueDependence, WhatTheRadioHoldsOtherwiseOrNoEditorShowsCounts) {
    // Each case names the one line, as Said words it, that the setter must bring about.
    const struct {
        const char* what;
        std::function<void(CZorvexDoc&)> set;
        std::string said;
    } cases[] = {
        {"name with a point", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "N.E"; },
         "Channel 1, Name: \"N.E\" / \"N\""},
        {"name of nine characters", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "ABCDEFGHI"; },
         "Channel 1, Name: \"ABCDEFGHI\" / \"ABCDEFGH\""},
        {"lower-case name", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "abc"; }, "Channel 1, Name: \"abc\" / blank"},
        {"lower-case alias", [](CZorvexDoc& d) { d.m_aSignalDecodes[0].m_strAlias = "home"; },
         "Selcall Data, Decoder Table 1, Alias: \"home\" / blank"},
        {"lower-case encoder alias",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aSignalEncodes[0].m_strAlias = "home";
         },
         "Selcall Data, Encoder Table 1, Alias: \"home\" / blank"},
        {"receive frequency off the raster", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "310.00300"; },
         "Channel 1, Rx Freq: \"310.00300\" / \"310.00000\""},
        {"time-out time above 255", [](CZorvexDoc& d) { d.m_strTotLimit = "999"; },
         "Radio Options, TOT: Tx limit time: \"999\" / \"231\""},
        {"hex code with a G", [](CZorvexDoc& d) { d.m_strEmgCode = "12G4"; },
         "Radio Options, Emergency: Emergency Code: \"12G4\" / \"1204\""},
        {"one-digit status prefix", [](CZorvexDoc& d) { d.m_strStatusPrefix = "B"; },
         "Status Call Prefix: Status Call Prefix Code: \"B\" / \"B0\""},
        {"user tone after an empty one",
         [](CZorvexDoc& d) {
             // Clearing tone 4 puts tone 5 after an empty entry. The radio then holds tone 5 as
             // empty although the document gives 1000.
             d.m_strUserTone4.clear();
             d.m_strUserTone5 = "1000";
         },
         "User Tone Table: Tone 5: \"1000\" / empty"},
        {"a call type beyond the list",
         [](CZorvexDoc& d) {
             // An encoder row gets a number first, so the selcall table is in use and its call
             // type is checked at all.
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall1 = 1;
             d.m_aFiveTones[0].m_nCall1Type = 4;
         },
         "Selcall Data, Selcall Table 1, Call 1 Type: 4 / 0"},
        {"a PTT ANI type below the list",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nPttAni = 1;
             d.m_aFiveTones[0].m_nPttAniType = -1;
         },
         "Selcall Data, Selcall Table 1, PTT ANI Type: -1 / 3"},
        {"a call to an empty encoder row",
         [](CZorvexDoc& d) {
             // Call 2 points at encoder row 7, which has no number; only row 1 was filled. The
             // radio holds 0 in its place.
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall2 = 7;
         },
         "Selcall Data, Selcall Table 1, Call 2: 7 / 0"},
        {"a call to row 61",
         [](CZorvexDoc& d) {
             d.m_aSignalEncodes[0].m_strNumber = "123";
             d.m_aFiveTones[0].m_nCall2 = 61;
         },
         "Selcall Data, Selcall Table 1, Call 2: 61 / 0"},
        {"a level the radio's nibble cannot hold", [](CZorvexDoc& d) { d.m_nMicSensitivity = 230; },
         "MIC/SP LEVEL (not shown): MIC Sensitivity: 230 / 0"},
        {"a custom tone too low for the radio's word", [](CZorvexDoc& d) { d.m_strCustomTone1 = "2"; },
         "Channel Data, Custom Tone: Custom Tone 1: \"2\" / empty"},
        {"a custom tone that is no number", [](CZorvexDoc& d) { d.m_strCustomTone2 = "abc"; },
         "Channel Data, Custom Tone: Custom Tone 2: \"abc\" / empty"},
        {"a user tone too low for the radio's word", [](CZorvexDoc& d) { d.m_strUserTone0 = "10"; },
         "User Tone Table: Tone 0: \"10\" / empty"},
        {"a power-up channel that does not receive",
         [](CZorvexDoc& d) {
             // Channel 2 has no receive frequency in a new document, so the radio falls back to
             // channel 1.
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "2";
         },
         "Radio Options, Miscellaneous: Power Up Channel list: \"2\" / \"1\""},
        {"a power-up channel beyond group 1",
         [](CZorvexDoc& d) {
             // Channel 20 gets a frequency, so the only reason left for the fallback to 1 is that
             // group 1 holds just 10 channels.
             d.m_aChannels[19].m_strRxFreq = "310.00000";
             d.m_bGroupEnable = 1;
             d.m_nGroup1Size = 10;
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "20";
         },
         "Radio Options, Miscellaneous: Power Up Channel list: \"20\" / \"1\""},
        {"a power-up channel of 300",
         [](CZorvexDoc& d) {
             d.m_bPowerUpChannel = 1;
             d.m_strPowerUpChannel = "300";
         },
         "Radio Options, Miscellaneous: Power Up Channel list: \"300\" / \"1\""},
        {"a menu position outside the menu", [](CZorvexDoc& d) { d.m_aMenuItems[4].m_strSequence = "33"; },
         "Menu Options, Item 5, Menu Sequence: \"33\" / \"33\""},
        {"a receive text that is no frequency", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "abc"; },
         "Channel 2, Rx Freq: \"abc\" / empty"},
        {"a receive frequency of 0", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "0"; },
         "Channel 2, Rx Freq: \"0\" / empty"},
        {"a receive text a number only in part", [](CZorvexDoc& d) { d.m_aChannels[1].m_strRxFreq = "310.5.5"; },
         "Channel 2, Rx Freq: \"310.5.5\" / \"310.50000\""},
        // No list offers them, though the radio gives them back.
        {"a tone scan speed of 5",
         [](CZorvexDoc& d) {
             // Tone scan is switched on so its speed is sent. The radio holds 5 and 0 unchanged,
             // yet they count because no list entry shows them.
             d.m_bToneScan = 1;
             d.m_nToneScanSpeed = 5;
         },
         "Radio Options, Scan: Tone Scan speed: 5 / 5"},
        {"a tone scan speed of 0",
         [](CZorvexDoc& d) {
             d.m_bToneScan = 1;
             d.m_nToneScanSpeed = 0;
         },
         "Radio Options, Scan: Tone Scan speed: 0 / 0"},
    };
    // A setter may bring about more than one line, so the case needs only its expected line among
    // them. The whole list is printed when it is missing.
    for (const auto& c : cases) {
        const std::vector<std::string> said = Said(Differences(c.set));
        EXPECT_NE(std::find(said.begin(), said.end(), c.said), said.end())
            << c.what << ": " << ::testing::PrintToString(said);
    }
}

// The one value the build replaces with its own where it cannot take it:
// over random documents, with its box off no value of it changes the image
// (the radio does not get it), and ticking the box does.
TEST(HeldValueDependence, AValueHeldWhileItsBoxIsTickedIsTheBuildsAnswer) {
    // Twelve fixed seeds give repeatable random documents. Each layout spot whose field names a
    // box through heldWhile is tested, and all other spots are skipped.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        CZorvexDoc doc;
        zorvex::test::FillRandomDocument(doc, seed);
        for (const zorvex::held::Spot& spot : zorvex::held::LayoutSpots()) {
            const zorvex::DataFileField& field = *spot.field;
            if (!field.heldWhile) continue;
            SCOPED_TRACE(::testing::Message() << field.where << ", seed " << seed);
            // heldWhile is a pointer to the document's box member. Clearing it and building gives
            // the reference image for this spot.
            doc.*field.heldWhile = 0;
            doc.BuildRadioImage();
            const auto off = doc.m_byRadioImage;
            // The values span in-range numbers, numbers past a byte, empty text and text that is
            // no number. None of them may reach the image while the box is off.
            for (const char* value : {"1", "2", "20", "255", "300", "", "abc"}) {
                CZorvexDoc tried;
                // Each value is tried on a fresh copy of the configuration, so one try's value
                // cannot carry into the next or back into doc.
                tried.CopyConfigurationFrom(doc);
                zorvex::SetFieldValue(field, tried, spot.row, std::string(value));
                tried.BuildRadioImage();
                EXPECT_EQ(off, tried.m_byRadioImage) << value;
            }
            // Ticking the box must change the image, which shows the box itself is sent. doc keeps
            // it ticked for the later spots of the same seed.
            doc.*field.heldWhile = 1;
            doc.BuildRadioImage();
            EXPECT_NE(off, doc.m_byRadioImage);
        }
    }
}

}  // namespace
