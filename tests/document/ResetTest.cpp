// The reset to model defaults and the radio-function presets.
#include <gtest/gtest.h>

#include <memory>

#include "document/ZorvexDoc.h"

namespace {

// Counts OnUpdate calls, so a test can check that an operation refreshed the attached views.
struct CountingView : CDocumentObserver {
    void OnUpdate(CDocumentObserver*, intptr_t, void*) override { ++updates; }
    int updates = 0;
};

// A document in which every part the reset covers has been edited.
std::unique_ptr<CZorvexDoc> EditedDoc(uint32_t model) {
    auto doc = std::make_unique<CZorvexDoc>();
    doc->m_nModel = model;
    for (CChData& ch : doc->m_aChannels) {
        ch.m_strRxFreq = "300.0125";
        ch.m_strName = "NAME";
        ch.m_strSelcallTable = "4";
        ch.m_strBand = "Wide";
    }
    doc->m_aTwoTones[2].m_strTone1 = "1000";
    doc->m_aFiveTones[25].m_nCall1 = 9;
    doc->m_aTuneChannels[0].m_nAuxLevel = 99;
    doc->m_aSignalEncodes[59].m_strNumber = "12345";
    doc->m_aSignalOptions[4].m_nStandard = 8;
    doc->m_aSignalDecodes[15].m_strAlias = "BASE";
    doc->m_aSignalStatuses[29].m_strNumber = "42";
    doc->m_aMenuItems[0].m_strAlias = "MOVED";
    doc->m_aMenuItems[16].m_bEnable = 1;
    doc->m_strPowerOnMessage = "HELLO";
    doc->m_strCustomTone1 = "123.4";
    doc->m_nShuntTone1 = 1;
    doc->m_bVotingScan = 1;
    doc->m_bVarDisplayDigit7 = 1;
    doc->m_bTuneBit0 = 1;
    doc->m_nTuneBatOff = 1;
    doc->m_bLedLocation = 1;
    doc->m_bAutoVox = 2;  // a stored 2 is a legal value until the reset
    return doc;
}

TEST(Reset, RestoresEverythingItCoversAndLeavesTheRestAlone) {
    // Models 2, 11 and 15 get wide channels and the others narrow; model 0 also gets its own band
    // limits.
    for (uint32_t model : {0u, 2u, 11u, 15u, 27u, 3u}) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        auto doc = EditedDoc(model);
        // Band limits, port, IF offset, model bits, memory size, tuner lock, step and one image
        // byte are set away from their defaults, to show that ApplyModel leaves them alone.
        doc->m_dBandLow = 300.0;
        doc->m_dBandHigh = 337.0;
        doc->m_nComPort = 1;
        doc->m_nRxIfOffset = -21400000;
        doc->m_bModelBit7 = 1;
        doc->m_bModelBit5 = 1;
        doc->m_bRadio8K = 1;
        doc->m_bTunerUnlocked = 1;
        doc->m_nFreqStep = 5000;
        doc->m_byRadioImage[100] = 0xAB;
        // The document is marked modified first, so IsModified() afterwards shows that ApplyModel
        // does not clear the flag.
        doc->SetModifiedFlag();
        int hookCalls = 0;
        // Counts calls of the model update hook, which ApplyModel must not fire.
        doc->SetModelUpdateHook([&](CZorvexDoc&) { ++hookCalls; });

        doc->ApplyModel();

        // A fresh document supplies the default of each table.
        const auto fresh = std::make_unique<CZorvexDoc>();
        const std::string band = (model == 2 || model == 11 || model == 15) ? "Wide" : "Narrow";
        for (const CChData& ch : doc->m_aChannels) {
            CChData expected;
            expected.m_strBand = band;
            // Every channel must equal a default channel apart from the band. ASSERT ends the
            // whole test at the first mismatch, so the models after it are skipped.
            ASSERT_TRUE(ch == expected);
        }
        EXPECT_TRUE(doc->m_aTwoTones == fresh->m_aTwoTones);
        EXPECT_TRUE(doc->m_aFiveTones == fresh->m_aFiveTones);
        EXPECT_TRUE(doc->m_aSignalEncodes == fresh->m_aSignalEncodes);
        EXPECT_TRUE(doc->m_aSignalOptions == fresh->m_aSignalOptions);
        EXPECT_TRUE(doc->m_aSignalDecodes == fresh->m_aSignalDecodes);
        EXPECT_TRUE(doc->m_aSignalStatuses == fresh->m_aSignalStatuses);
        EXPECT_TRUE(doc->m_aMenuItems == fresh->m_aMenuItems);
        EXPECT_EQ(doc->m_aTuneChannels[0].m_nAuxLevel, 7);
        EXPECT_EQ(doc->m_strPowerOnMessage, "READY");
        EXPECT_EQ(doc->m_strCustomTone1, "");
        EXPECT_EQ(doc->m_nShuntTone1, 209);
        EXPECT_EQ(doc->m_bVotingScan, 0);
        EXPECT_EQ(doc->m_bVarDisplayDigit7, 0);
        EXPECT_EQ(doc->m_bTuneBit0, 0);
        EXPECT_EQ(doc->m_nTuneBatOff, 166);
        EXPECT_EQ(doc->m_bLedLocation, 0);

        // Model 0 has its own band limits; every other model keeps its limits.
        EXPECT_EQ(doc->m_dBandLow, model == 0 ? 134.0 : 300.0);
        EXPECT_EQ(doc->m_dBandHigh, model == 0 ? 176.0 : 337.0);

        // Untouched by the reset.
        EXPECT_EQ(doc->m_nModel, model);
        EXPECT_EQ(doc->m_nComPort, 1);
        EXPECT_EQ(doc->m_nRxIfOffset, -21400000);
        // Bits 7 and 5 were set before the reset, and the sum of the four bits must still be 2.
        EXPECT_EQ(doc->m_bModelBit7 + doc->m_bModelBit6 + doc->m_bModelBit5 + doc->m_bModelBit4, 2);
        // EditedDoc leaves the function at its default of 0, and the reset keeps that value.
        EXPECT_EQ(doc->m_nRadioFunction, 0);
        EXPECT_EQ(doc->m_bRadio8K, 1);
        EXPECT_EQ(doc->m_bTunerUnlocked, 1);
        EXPECT_EQ(doc->m_nFreqStep, 5000);
        EXPECT_EQ(doc->m_byRadioImage[100], 0xAB);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(hookCalls, 0);  // no model update
    }
}

// ResetToModelDefaults ends by applying the preset of m_nRadioFunction, here 0 (High). The key
// slots and flags therefore match High's row below: slot 0 is 16, slot 4 is 5 and slot 5 is 15.
TEST(Reset, EndsWithTheHighPresetAndRefreshesTheViews) {
    auto doc = EditedDoc(27);
    CountingView view;
    doc->AddView(&view);
    doc->ResetToModelDefaults();
    EXPECT_GE(view.updates, 1);
    EXPECT_EQ(doc->m_bAutoVox, 0);
    EXPECT_EQ(doc->m_bDtmf, 1);
    EXPECT_EQ(doc->m_bFeature09, 0);
    EXPECT_EQ(doc->m_bFeature18, 0);
    EXPECT_EQ(doc->m_bNormalPscan, 0);
    const int32_t slots[] = {doc->m_nKeySlot0, doc->m_nKeySlot1, doc->m_nKeySlot2, doc->m_nKeySlot3,
                             doc->m_nKeySlot4, doc->m_nKeySlot5, doc->m_nKeySlot6, doc->m_nKeySlot7};
    const int32_t expectedSlots[] = {16, 3, 1, 2, 5, 15, 4, 20};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slots[i], expectedSlots[i]) << "key slot " << i;
}

TEST(Reset, AnIndexWithoutPresetLeavesTheResetsOwnDefaults) {
    auto doc = EditedDoc(27);
    CountingView view;
    doc->AddView(&view);
    // Index 7 has no preset, so only the reset's own values remain; m_bAutoVox goes from 2 to 1.
    doc->m_nRadioFunction = 7;
    doc->ResetToModelDefaults();
    EXPECT_GE(view.updates, 1);
    EXPECT_EQ(doc->m_nRadioFunction, 7);
    // The values of the option defaults, with feature 18 switched on.
    EXPECT_EQ(doc->m_bFeature18, 1);
    EXPECT_EQ(doc->m_bFeature19, 0);
    EXPECT_EQ(doc->m_bFeature09, 1);
    EXPECT_EQ(doc->m_bDtmf, 0);
    EXPECT_EQ(doc->m_bAutoVox, 1);
    EXPECT_EQ(doc->m_bNormalPscan, 1);
    EXPECT_EQ(doc->m_nTuneLowPower, 5);  // from the tune defaults
}

// What each preset sets where they differ.
struct PresetCase {
    int function;
    BOOL alertOn, dtmf, feature01, feature18, lowBattLamp, perChannelMonitor, powerUpChannel;
    uint32_t psHighPowerOffPeriod;
    int32_t keySlot0, keySlot4, keySlot5, emgCycles, emgSirenTime, emgDebounce, emgTxTime;
    bool clearsSelcall;
};

class Preset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Preset, SetsItsValuesAndClearsTheSelcallTablesExceptHigh) {
    const PresetCase& c = GetParam();
    auto doc = EditedDoc(27);
    // These values are set away from what the presets write, so the checks below show which
    // presets touch them.
    doc->m_bMidPower = 1;
    doc->m_bEmgSignal = 0;
    doc->m_strEmgCode = "111";
    doc->m_strEmgAniCode = "222";
    doc->m_bCompand = 1;
    doc->m_nGroup3Size = 7;
    doc->m_strUserToneB = "1";
    doc->m_nRadioFunction = c.function;
    CountingView view;
    doc->AddView(&view);

    doc->ApplyRadioFunction();

    // The preset must refresh the views exactly once and leave the modified flag unset.
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(doc->m_nRadioFunction, c.function);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_bAlertOn, c.alertOn);
    EXPECT_EQ(doc->m_bDtmf, c.dtmf);
    EXPECT_EQ(doc->m_bFeature01, c.feature01);
    EXPECT_EQ(doc->m_bFeature18, c.feature18);
    EXPECT_EQ(doc->m_bLowBattLamp, c.lowBattLamp);
    EXPECT_EQ(doc->m_bPerChannelMonitor, c.perChannelMonitor);
    EXPECT_EQ(doc->m_bPowerUpChannel, c.powerUpChannel);
    EXPECT_EQ(doc->m_nPsHighPowerOffPeriod, c.psHighPowerOffPeriod);
    EXPECT_EQ(doc->m_nKeySlot0, c.keySlot0);
    EXPECT_EQ(doc->m_nKeySlot4, c.keySlot4);
    EXPECT_EQ(doc->m_nKeySlot5, c.keySlot5);
    EXPECT_EQ(doc->m_nEmgCycles, c.emgCycles);
    EXPECT_EQ(doc->m_nEmgSirenTime, c.emgSirenTime);
    EXPECT_EQ(doc->m_nEmgDebounce, c.emgDebounce);
    EXPECT_EQ(doc->m_nEmgTxTime, c.emgTxTime);

    // Only Low, Hunting and Farmer set the mid-power flag; only Farmer the
    // emergency signal and codes.
    EXPECT_EQ(doc->m_bMidPower, c.function == 2 ? 0 : 1);
    EXPECT_EQ(doc->m_bEmgSignal, c.function == 4 ? 1 : 0);
    EXPECT_EQ(doc->m_strEmgCode, c.function == 4 ? "61341" : "111");
    EXPECT_EQ(doc->m_strEmgAniCode, c.function == 4 ? "" : "222");

    // Values every preset sets alike.
    EXPECT_EQ(doc->m_bCompand, 0);
    EXPECT_EQ(doc->m_nGroup3Size, 0);
    EXPECT_EQ(doc->m_strUserToneB, "930");
    EXPECT_EQ(doc->m_bAutoVox, 0);
    EXPECT_EQ(doc->m_bLedLocation, 0);

    const auto fresh = std::make_unique<CZorvexDoc>();
    // Clearing presets set each channel's selcall table to "Off" and put the five-tone and
    // signalling tables back to a fresh document's. High keeps the "4" and every edited table.
    EXPECT_EQ(doc->m_aChannels[0].m_strSelcallTable, c.clearsSelcall ? "Off" : "4");
    EXPECT_EQ(doc->m_aFiveTones == fresh->m_aFiveTones, c.clearsSelcall);
    EXPECT_EQ(doc->m_aSignalEncodes == fresh->m_aSignalEncodes, c.clearsSelcall);
    EXPECT_EQ(doc->m_aSignalOptions == fresh->m_aSignalOptions, c.clearsSelcall);
    EXPECT_EQ(doc->m_aSignalDecodes == fresh->m_aSignalDecodes, c.clearsSelcall);
    EXPECT_EQ(doc->m_aSignalStatuses == fresh->m_aSignalStatuses, c.clearsSelcall);

    // Never touched by a preset.
    EXPECT_EQ(doc->m_aChannels[254].m_strRxFreq, "300.0125");
    EXPECT_EQ(doc->m_aChannels[254].m_strName, "NAME");
    EXPECT_EQ(doc->m_aTwoTones[2].m_strTone1, "1000");
    EXPECT_EQ(doc->m_aTuneChannels[0].m_nAuxLevel, 99);
    EXPECT_EQ(doc->m_aMenuItems[0].m_strAlias, "MOVED");
    EXPECT_EQ(doc->m_strPowerOnMessage, "HELLO");
    EXPECT_EQ(doc->m_strCustomTone1, "123.4");
}

// Indices 0 to 4 are High, Mid, Low, Hunting and Farmer. Only High leaves the selcall tables, and
// only Farmer has siren time 0, debounce 3 and an emergency transmit time of 0.
INSTANTIATE_TEST_SUITE_P(
    HighMidLowHuntingFarmer, Preset,
    ::testing::Values(
        //          fn alert dtmf f01 f18 lamp mon pwrUp psHi slot0 slot4 slot5 cyc siren deb tx clears
        PresetCase{0, 1, 1, 1, 0, 1, 0, 0, 14, 16, 5, 15, 0, 2, 2, 5, false},
        PresetCase{1, 1, 0, 0, 0, 1, 0, 0, 14, 10, 5, 9, 0, 2, 2, 5, true},
        PresetCase{2, 1, 0, 0, 0, 1, 0, 0, 14, 10, 5, 9, 0, 2, 2, 5, true},
        PresetCase{3, 0, 0, 0, 1, 0, 1, 0, 38, 6, 9, 12, 2, 2, 2, 5, true},
        PresetCase{4, 1, 0, 1, 1, 1, 1, 1, 38, 6, 9, 12, 2, 0, 3, 0, true}));

// Indices 5, 7 and -1 have no preset: m_bAutoVox keeps 2 and the channel selcall tables keep "4",
// yet the views are still refreshed once.
TEST(PresetIndex, OutOfRangeAppliesNothingButRefreshesTheViews) {
    for (int32_t function : {5, 7, -1}) {
        auto doc = EditedDoc(27);
        doc->m_nRadioFunction = function;
        CountingView view;
        doc->AddView(&view);
        doc->ApplyRadioFunction();
        EXPECT_EQ(view.updates, 1);
        EXPECT_EQ(doc->m_bAutoVox, 2);
        EXPECT_EQ(doc->m_aChannels[0].m_strSelcallTable, "4");
    }
}

}  // namespace
