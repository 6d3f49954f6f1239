// The option values of the configuration with their defaults.
//
// CZorvexDoc derives from this struct so that every value is a plain public
// member of the document (doc.m_nScanSpeed) while its default is written
// once, here. The reset to model defaults restores them all by assigning a
// default-constructed OptionValues.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/Records.h"  // BOOL

namespace zorvex {

struct OptionValues {
    // Scan
    uint32_t m_nScanSpeed = 30;
    uint32_t m_nScanResumeTime = 2;
    int32_t m_nScanTxChannel = 1;  // 1 home channel, 0 last busy channel
    BOOL m_bToneScan = 0;
    int32_t m_nToneScanSpeed = 20;
    int32_t m_nToneScanResumeTime = 2;
    BOOL m_bVotingScan = 0;
    BOOL m_bBestVotingScan = 0;
    int32_t m_nVotingLevel = 0;
    BOOL m_bScanResume = 0;

    // Priority scan
    BOOL m_bPriorityScan = 0;
    std::string m_strPriorityChannel = "1";
    int32_t m_nPscanPriorityTime = 3;
    int32_t m_nPscanNormalTime = 3;
    int32_t m_nPscanSampleRate = 3;
    BOOL m_bNormalPscan = 1;
    BOOL m_bScanPscan = 1;

    // Power save
    BOOL m_bPowerSave = 1;
    uint32_t m_nPsActivateTime = 6;
    uint32_t m_nPsOnPeriod = 3;
    uint32_t m_nPsOffPeriod = 3;
    uint32_t m_nPsHighPowerOffPeriod = 14;

    // Busy-channel lockout, DTMF, VOX, time-out timer, squelch
    uint32_t m_nBusyLockout = 0;
    BOOL m_bDtmf = 0;
    std::string m_strDtmfCode = "9037";
    int32_t m_nDtmfAniType = 0;
    int32_t m_nDtmfLeadIn = 2;
    int32_t m_nDtmfGeneration = 2;
    int32_t m_nDtmfPause = 2;
    int32_t m_nDtmfAutoReset = 0;
    BOOL m_bVox = 0;
    int32_t m_nVoxSensitivity = 8;
    int32_t m_nVoxHoldTime = 24;
    BOOL m_bAutoVox = 1;
    BOOL m_bVoxStartAlert = 0;
    BOOL m_bImage519Bit1 = 0;
    BOOL m_bTot = 0;
    std::string m_strTotLimit = "100";
    std::string m_strTotPenalty = "1";
    int32_t m_nSquelchLevel = 4;
    BOOL m_bAutoSquelch = 0;

    // Emergency, lone worker, start ANI, fixed channels, shunting
    BOOL m_bEmgSignal = 1;
    std::string m_strEmgChannel = "Home";
    int32_t m_nEmgEncodeType = 0;
    std::string m_strEmgCode = "61341";
    std::string m_strEmgAniCode;
    std::string m_strEmgOptionTable = "1";
    int32_t m_nEmgCycles = 0;
    int32_t m_nEmgReceiveWait = 5;
    int32_t m_nEmgTxTime = 5;
    int32_t m_nEmgSirenTime = 2;
    int32_t m_nEmgDebounce = 2;
    BOOL m_bEmgSpeakerOn = 1;
    BOOL m_bEmgFirstTone991 = 0;
    int32_t m_nEmgReserved = 1;
    std::string m_strEmgSpare = "Off";
    BOOL m_bLoneWorker = 0;
    int32_t m_nLoneWorkerResponse = 255;
    int32_t m_nLoneWorkerReminder = 9;
    BOOL m_bLoneWorkerPreAlarm = 1;
    BOOL m_bStartAni = 0;
    int32_t m_nStartAniType = 0;
    int32_t m_nStartAniEncodeType = 0;
    int32_t m_nStartAniOptionTable = 0;
    std::string m_strStartAniCode = "8071198";
    std::string m_strStartAniChannel = "Home";
    std::string m_strFixChannel1;
    std::string m_strFixChannel2;
    std::string m_strFixChannel3;
    std::string m_strFixChannel4;
    int32_t m_nShuntTone1 = 209;
    int32_t m_nShuntTone2 = 104;
    int32_t m_nShuntTone1Length = 10;
    int32_t m_nShuntTone2Length = 10;

    // Channel groups, miscellaneous, password
    BOOL m_bGroupEnable = 0;
    int32_t m_nGroup1Size = 255;
    int32_t m_nGroup2Size = 0;
    int32_t m_nGroup3Size = 0;
    int32_t m_nGroup4Size = 0;
    int32_t m_nGroup5Size = 0;
    int32_t m_nGroup6Size = 0;
    int32_t m_nGroup7Size = 0;
    int32_t m_nGroup8Size = 0;
    int32_t m_nGroup9Size = 0;
    int32_t m_nGroup10Size = 0;
    std::string m_strPowerOnMessage = "READY";
    BOOL m_bPowerUpChannel = 0;
    std::string m_strPowerUpChannel = "1";
    int32_t m_nMissedCallSaveTime = 3;
    BOOL m_bAlertOn = 1;
    BOOL m_bCtcssTurnOff = 1;
    BOOL m_bMidPower = 0;
    BOOL m_bPerChannelMonitor = 0;
    BOOL m_bPerChannelScramble = 0;
    BOOL m_bScramble = 0;
    BOOL m_bToneMonitor = 0;
    BOOL m_bMissedCallStatusSend = 0;
    BOOL m_bMissedCallTimeSave = 0;
    BOOL m_bEarphonePtt = 0;
    BOOL m_bLowBattAlert = 0;
    BOOL m_bLowBattLamp = 1;
    BOOL m_bLowBattIcon = 1;
    BOOL m_bLedLocation = 0;  // not in the data file
    BOOL m_bChannelStartZero = 0;
    std::string m_strChannelPrefix = " CH-";  // the leading blank is part of it
    BOOL m_bToneFreqDisplay = 0;
    BOOL m_bChannelToneDisplay = 0;
    BOOL m_bTurnOff100Hz = 0;
    BOOL m_bImage526Bit0 = 1;
    int32_t m_nReserved3 = 0;
    int32_t m_nReserved4 = 0;
    BOOL m_bPasswordEnable = 0;
    std::string m_strPassword = "9037";

    // Key slots: indexes into the key-function list
    int32_t m_nKeySlot0 = 16;
    int32_t m_nKeySlot1 = 3;
    int32_t m_nKeySlot2 = 1;
    int32_t m_nKeySlot3 = 2;
    int32_t m_nKeySlot4 = 5;
    int32_t m_nKeySlot5 = 15;
    int32_t m_nKeySlot6 = 4;
    int32_t m_nKeySlot7 = 20;

    // Audio levels, 0 to 100
    int32_t m_nMicSensitivity = 100;
    int32_t m_nAlertLevel = 100;
    int32_t m_nExtSpeakerAtt = 100;
    int32_t m_nVoxFeedbackLevel = 100;
    BOOL m_bAlertVariable = 0;  // not in the data file

    // Selcall, user tones, custom tones
    std::string m_strVariableCode = "12345";
    int32_t m_nFixedLeadingDigits = 0;
    BOOL m_bVarDisplayDigit1 = 1;
    BOOL m_bVarDisplayDigit2 = 1;
    BOOL m_bVarDisplayDigit3 = 1;
    BOOL m_bVarDisplayDigit4 = 1;
    BOOL m_bVarDisplayDigit5 = 1;
    BOOL m_bVarDisplayDigit6 = 0;
    BOOL m_bVarDisplayDigit7 = 0;
    BOOL m_bAliasDisplayDisable = 0;
    BOOL m_bContactListCodeEdit = 1;
    std::string m_strStatusPrefix = "BC";
    std::string m_strGroupTone = "A";
    std::string m_strRingToneType = "1";
    std::string m_strUserTone0 = "1981";
    std::string m_strUserTone1 = "1124";
    std::string m_strUserTone2 = "1197";
    std::string m_strUserTone3 = "1275";
    std::string m_strUserTone4 = "1358";
    std::string m_strUserTone5 = "1446";
    std::string m_strUserTone6 = "1540";
    std::string m_strUserTone7 = "1640";
    std::string m_strUserTone8 = "1747";
    std::string m_strUserTone9 = "1860";
    std::string m_strUserToneA = "2400";
    std::string m_strUserToneB = "930";
    std::string m_strUserToneC = "2247";
    std::string m_strUserToneD = "991";
    std::string m_strUserToneE = "2110";
    std::string m_strCustomTone1;
    std::string m_strCustomTone2;
    std::string m_strCustomTone3;

    // Two-tone timing
    int32_t m_nTwoToneDecode1 = 8;
    int32_t m_nTwoToneDecode2 = 32;
    int32_t m_nTwoToneDecodeGroup = 91;
    int32_t m_nTwoToneEncode1 = 10;
    int32_t m_nTwoToneEncode2 = 30;

    // Tuning scalars: the default tune data of the model sets them
    // (SetDefaultTuneData), after which these zeros are overwritten.
    int32_t m_nTuneToneModWide = 0;
    int32_t m_nTuneToneModNarrow = 0;
    int32_t m_nTuneAudioModWide = 0;
    int32_t m_nTuneAudioModNarrow = 0;
    int32_t m_nTuneRxAudioWide = 0;
    int32_t m_nTuneRxAudioNarrow = 0;
    int32_t m_nTuneHighPower = 0;
    int32_t m_nTuneLowPower = 0;  // not in the data file
    int32_t m_nTuneBatOff = 0;
    int32_t m_nTuneVoxRef = 0;
    int32_t m_nTuneSqRefWide = 0;
    int32_t m_nTuneSqRefNarrow = 0;
    int32_t m_nTuneRssiRefWide = 0;
    int32_t m_nTuneRssiRefNarrow = 0;
    int32_t m_nTuneSqToRssi = 0;
    int32_t m_nTuneSqHys = 0;
    int32_t m_nTuneRssiHys = 0;
    int32_t m_nTuneRssiClose = 0;
    int32_t m_nTuneDefInGain = 0;
    int32_t m_nTuneBpfRef = 0;
    BOOL m_bCompand = 0;  // not in the data file
    BOOL m_bTuneBit7 = 0;
    BOOL m_bTuneBit6 = 0;
    BOOL m_bTuneBit5 = 0;
    BOOL m_bTuneBit4 = 0;
    BOOL m_bTuneBit3 = 0;
    BOOL m_bTuneBit2 = 0;
    BOOL m_bTuneBit1 = 0;
    BOOL m_bTuneBit0 = 0;

    // Feature switches: no control shows them; the radio-function presets
    // set them. All default to 1 except 18, 19 and 21.
    BOOL m_bFeature01 = 1;
    BOOL m_bFeature02 = 1;
    BOOL m_bFeature03 = 1;
    BOOL m_bFeature04 = 1;
    BOOL m_bFeature05 = 1;
    BOOL m_bFeature06 = 1;
    BOOL m_bFeature07 = 1;
    BOOL m_bFeature08 = 1;
    BOOL m_bFeature09 = 1;
    BOOL m_bFeature10 = 1;
    BOOL m_bFeature11 = 1;
    BOOL m_bFeature12 = 1;
    BOOL m_bFeature13 = 1;
    BOOL m_bFeature14 = 1;
    BOOL m_bFeature15 = 1;
    BOOL m_bFeature16 = 1;
    BOOL m_bFeature17 = 1;
    BOOL m_bFeature18 = 0;
    BOOL m_bFeature19 = 0;
    BOOL m_bFeature20 = 1;
    BOOL m_bFeature21 = 0;
    BOOL m_bFeature22 = 1;
    BOOL m_bFeature23 = 1;
    BOOL m_bFeature24 = 1;
    BOOL m_bFeature25 = 1;
    BOOL m_bFeature26 = 1;
    BOOL m_bFeature27 = 1;
    BOOL m_bFeature28 = 1;
    BOOL m_bFeature29 = 1;
    BOOL m_bFeature30 = 1;

    // Other values without a control
    BOOL m_bImage527Bit4 = 0;
    BOOL m_bImage525Bit0 = 0;
    BOOL m_bImage518Bit2 = 0;  // not in the data file
    int32_t m_nReserved1 = 0;
    int32_t m_nReserved5 = 0;
    int32_t m_nReserved6 = 0;
    int32_t m_nReserved7 = 0;
    BOOL m_bImage519Bit2 = 0;  // not in the data file
    int32_t m_nReserved2 = 0;  // not in the data file

    bool operator==(const OptionValues&) const = default;
};

// The sizes of channel groups 1 to 10.
inline constexpr std::array<int32_t OptionValues::*, 10> kGroupSizeMembers = {
    &OptionValues::m_nGroup1Size, &OptionValues::m_nGroup2Size, &OptionValues::m_nGroup3Size,
    &OptionValues::m_nGroup4Size, &OptionValues::m_nGroup5Size, &OptionValues::m_nGroup6Size,
    &OptionValues::m_nGroup7Size, &OptionValues::m_nGroup8Size, &OptionValues::m_nGroup9Size,
    &OptionValues::m_nGroup10Size};

}  // namespace zorvex
