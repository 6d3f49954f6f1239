// The radio-function presets: named sets of option values.
#include "document/ZorvexDoc.h"

namespace {

// The enumerator order gives both the m_nRadioFunction value of each preset (High 0 to Farmer 4)
// and the index into every per-preset array, and kPresetCount sizes those arrays.
enum Preset { kHigh, kMid, kLow, kHunting, kFarmer, kPresetCount };

// The values in which the five presets differ, per preset High, Mid, Low,
// Hunting, Farmer.
struct PresetColumn {
    // The pointer is typed int32_t OptionValues::*, so BOOL members can be named here only because
    // BOOL is the same type as int32_t; a member of any other type, such as the uint32_t
    // m_nPsHighPowerOffPeriod, needs its own table.
    int32_t zorvex::OptionValues::*member;  // BOOL and int members alike
    // Indexed by Preset: values[kHunting] is the Hunting value.
    int32_t values[kPresetCount];
};

// Each row is one member and its five preset values, e.g. m_nKeySlot5 becomes 15 for High, 9 for
// Mid and Low, and 12 for Hunting and Farmer.
constexpr PresetColumn kFlagColumns[] = {
    {&zorvex::OptionValues::m_bAlertOn, {1, 1, 1, 0, 1}},
    {&zorvex::OptionValues::m_bDtmf, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature10, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature14, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature23, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature02, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature16, {1, 1, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature30, {1, 1, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature04, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature05, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature01, {1, 0, 0, 0, 1}},
    {&zorvex::OptionValues::m_bFeature29, {1, 1, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature28, {1, 1, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature06, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature26, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature24, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature25, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature08, {1, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature15, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature13, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature03, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature27, {1, 0, 0, 0, 0}},
    {&zorvex::OptionValues::m_bFeature07, {1, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature17, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature18, {0, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature20, {1, 1, 0, 1, 1}},
    {&zorvex::OptionValues::m_bFeature22, {1, 1, 0, 0, 0}},
    {&zorvex::OptionValues::m_bImage525Bit0, {0, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bLowBattLamp, {1, 1, 1, 0, 1}},
    {&zorvex::OptionValues::m_bPerChannelMonitor, {0, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bEmgSpeakerOn, {1, 1, 1, 0, 1}},
    {&zorvex::OptionValues::m_bEmgFirstTone991, {0, 0, 0, 1, 1}},
    {&zorvex::OptionValues::m_bPowerUpChannel, {0, 0, 0, 0, 1}},
    {&zorvex::OptionValues::m_nKeySlot5, {15, 9, 9, 12, 12}},
    {&zorvex::OptionValues::m_nKeySlot4, {5, 5, 5, 9, 9}},
    {&zorvex::OptionValues::m_nKeySlot0, {16, 10, 10, 6, 6}},
    {&zorvex::OptionValues::m_nEmgCycles, {0, 0, 0, 2, 2}},
    {&zorvex::OptionValues::m_nEmgSirenTime, {2, 2, 2, 2, 0}},
    {&zorvex::OptionValues::m_nEmgDebounce, {2, 2, 2, 2, 3}},
    {&zorvex::OptionValues::m_nEmgTxTime, {5, 5, 5, 5, 0}},
    {&zorvex::OptionValues::m_nEmgReceiveWait, {5, 5, 5, 5, 0}},
};

}  // namespace

// A m_nRadioFunction outside 0 to 4 changes no value but still refreshes every view, so the views
// always show the document after this call.
void CZorvexDoc::ApplyRadioFunction() {
    switch (m_nRadioFunction) {
    case kHigh: PresetHighFunction(); break;
    case kMid: PresetMidFunction(); break;
    case kLow: PresetLowFunction(); break;
    case kHunting: PresetHuntingFunction(); break;
    case kFarmer: PresetFarmerFunction(); break;
    default: break;  // no preset; the views are refreshed all the same
    }
    UpdateAllViews(nullptr, 0, nullptr);
}

// Unlike the other four presets, High leaves the channels' selcall tables and the signalling rows
// as they are. It also leaves m_bMidPower as it was.
void CZorvexDoc::PresetHighFunction() {
    ApplyPresetCommonValues();
    ApplyPresetColumn(kHigh);
}

void CZorvexDoc::PresetMidFunction() {
    // Each preset runs the same order: clear the selcall data, set the values shared by all
    // presets, then the preset's column, then its own extra values.
    ClearSelcallTables();
    ApplyPresetCommonValues();
    ApplyPresetColumn(kMid);
}

void CZorvexDoc::PresetLowFunction() {
    ClearSelcallTables();
    ApplyPresetCommonValues();
    ApplyPresetColumn(kLow);
    // Low turns mid power off, and Hunting and Farmer turn it on; High and Mid keep the current
    // value.
    m_bMidPower = 0;
}

void CZorvexDoc::PresetHuntingFunction() {
    ClearSelcallTables();
    ApplyPresetCommonValues();
    ApplyPresetColumn(kHunting);
    m_bMidPower = 1;
}

void CZorvexDoc::PresetFarmerFunction() {
    ClearSelcallTables();
    ApplyPresetCommonValues();
    ApplyPresetColumn(kFarmer);
    m_bMidPower = 1;
    // Farmer puts the emergency signal back to its default, with code "61341" and an empty ANI
    // code.
    m_bEmgSignal = 1;
    m_strEmgCode = "61341";
    m_strEmgAniCode.clear();
}

// Every channel's selcall table becomes "Off", and each row of the five-tone and signalling tables
// is replaced by a default-constructed row.
void CZorvexDoc::ClearSelcallTables() {
    for (CChData& channel : m_aChannels) channel.m_strSelcallTable = "Off";
    for (CFiveToneData& row : m_aFiveTones) row = CFiveToneData();
    for (CSignalEncodeData& row : m_aSignalEncodes) row = CSignalEncodeData();
    for (CSignalOptionData& row : m_aSignalOptions) row = CSignalOptionData();
    for (CSignalDecodeData& row : m_aSignalDecodes) row = CSignalDecodeData();
    for (CSignalStatusData& row : m_aSignalStatuses) row = CSignalStatusData();
}

// The preset is used as an array index without a check, so it must be 0 to 4. For example,
// kHunting (3) gives m_nPsHighPowerOffPeriod 38, and High gives 14.
void CZorvexDoc::ApplyPresetColumn(int preset) {
    for (const PresetColumn& column : kFlagColumns) this->*column.member = column.values[preset];
    // This array is separate because the member is uint32_t and cannot go into an int32_t
    // member-pointer column.
    static constexpr uint32_t kPsHighPowerOffPeriod[kPresetCount] = {14, 14, 14, 38, 38};
    m_nPsHighPowerOffPeriod = kPsHighPowerOffPeriod[preset];
}

// These assignments repeat the OptionValues defaults except for three values: m_bAutoVox,
// m_bNormalPscan and m_bFeature09 end up 0 where their defaults are 1.
void CZorvexDoc::ApplyPresetCommonValues() {
    m_nMissedCallSaveTime = 3;
    m_bImage518Bit2 = 0;
    m_bLoneWorker = 0;
    m_bLoneWorkerPreAlarm = 1;
    m_bImage519Bit2 = 0;
    m_bLedLocation = 0;
    m_nPsActivateTime = 6;
    m_nPsOnPeriod = 3;
    m_nPsOffPeriod = 3;
    m_bPowerSave = 1;
    m_bPerChannelScramble = 0;
    m_nReserved6 = 0;
    m_bGroupEnable = 0;
    m_nGroup1Size = 255;
    m_nGroup2Size = 0;
    m_nGroup3Size = 0;
    m_nGroup4Size = 0;
    m_nGroup5Size = 0;
    m_nGroup6Size = 0;
    m_nGroup7Size = 0;
    m_nGroup8Size = 0;
    m_nGroup9Size = 0;
    m_nGroup10Size = 0;
    m_bTot = 0;
    m_bVox = 0;
    m_bImage519Bit1 = 0;
    // This is 0 although the default is 1, so every preset turns auto VOX off.
    m_bAutoVox = 0;
    m_bVoxStartAlert = 0;
    m_nVoxSensitivity = 8;
    m_nVoxHoldTime = 24;
    m_nDtmfGeneration = 2;
    m_nDtmfLeadIn = 2;
    m_nDtmfPause = 2;
    m_nBusyLockout = 0;
    m_bPriorityScan = 0;
    m_strPriorityChannel = "1";
    m_nPscanPriorityTime = 3;
    m_nPscanNormalTime = 3;
    m_nPscanSampleRate = 3;
    // Every preset turns normal priority scan off, against its default of 1.
    m_bNormalPscan = 0;
    m_bScanPscan = 1;
    m_nScanTxChannel = 1;
    m_nScanResumeTime = 2;
    m_nScanSpeed = 30;
    m_strGroupTone = "A";
    m_strRingToneType = "1";
    m_strUserTone0 = "1981";
    m_strUserTone1 = "1124";
    m_strUserTone2 = "1197";
    m_strUserTone3 = "1275";
    m_strUserTone4 = "1358";
    m_strUserTone5 = "1446";
    m_strUserTone6 = "1540";
    m_strUserTone7 = "1640";
    m_strUserTone8 = "1747";
    m_strUserTone9 = "1860";
    m_strUserToneA = "2400";
    m_strUserToneB = "930";
    m_strUserToneC = "2247";
    m_strUserToneD = "991";
    m_strUserToneE = "2110";
    m_strTotLimit = "100";
    m_strTotPenalty = "1";
    m_nDtmfAniType = 0;
    m_bAutoSquelch = 0;
    m_nSquelchLevel = 4;
    m_nKeySlot7 = 20;
    m_nKeySlot6 = 4;
    m_nKeySlot3 = 2;
    m_nKeySlot2 = 1;
    m_nKeySlot1 = 3;
    m_nMicSensitivity = 100;
    m_nAlertLevel = 100;
    m_nExtSpeakerAtt = 100;
    m_nVoxFeedbackLevel = 100;
    m_bFeature11 = 1;
    // Feature 09 ends up 0 for every preset, while a reset to defaults gives 1.
    m_bFeature09 = 0;
    m_bFeature12 = 1;
    m_bFeature19 = 0;
    m_bFeature21 = 0;
    m_nReserved7 = 0;
    m_nReserved1 = 0;
    m_nReserved3 = 0;
    m_bLowBattAlert = 0;
    m_bLowBattIcon = 1;
    m_bImage526Bit0 = 1;
    m_bMissedCallStatusSend = 0;
    m_bMissedCallTimeSave = 0;
    m_bEarphonePtt = 0;
    m_bToneMonitor = 0;
    m_nReserved4 = 0;
    m_bScramble = 0;
    m_bPasswordEnable = 0;
    m_nEmgReserved = 1;
    m_strEmgChannel = "Home";
    m_nEmgEncodeType = 0;
    m_strEmgSpare = "Off";
    m_strEmgOptionTable = "1";
    m_nLoneWorkerResponse = 255;
    m_nLoneWorkerReminder = 9;
    m_bCompand = 0;
    m_bAlertVariable = 0;
    m_nReserved2 = 0;
}
