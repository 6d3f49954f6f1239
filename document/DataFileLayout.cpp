#include "document/DataFileLayout.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "document/ZorvexDoc.h"

namespace zorvex {
namespace {

using D = CZorvexDoc;

template <class T>
constexpr DataFileItemType TypeOf() {
    if constexpr (std::is_same_v<T, int32_t>) return DataFileItemType::Int;
    else if constexpr (std::is_same_v<T, uint32_t>) return DataFileItemType::UInt;
    else if constexpr (std::is_same_v<T, double>) return DataFileItemType::Double;
    else {
        static_assert(std::is_same_v<T, std::string>, "the data file holds no other type");
        return DataFileItemType::Text;
    }
}

template <auto Member>
using ScalarType = std::remove_cvref_t<decltype(std::declval<const D&>().*Member)>;

template <auto Table, auto Field>
using ColumnType = std::remove_cvref_t<decltype((std::declval<const D&>().*Table)[0].*Field)>;

// The value a missing block gives: nothing (kept), a number or a text, each
// converted to the field's own type at compile time.
struct Kept {};

template <class T>
DataFileValue Default(Kept) {
    return {};
}

template <class T>
DataFileValue Default(int64_t number) {
    static_assert(!std::is_same_v<T, std::string>, "a text field needs a text default");
    return DataFileValue(std::in_place_type<T>, static_cast<T>(number));
}

template <class T>
DataFileValue Default(const char* text) {
    static_assert(std::is_same_v<T, std::string>, "a number field needs a number default");
    return DataFileValue(std::in_place_type<T>, text);
}

// Numbers compare as numbers, texts as they stand unless the entry says more.
template <class T>
constexpr ValueMeaning NaturalMeaning() {
    return std::is_same_v<T, std::string> ? ValueMeaning::Exact : ValueMeaning::Number;
}

// A scalar member of the document.
template <auto Member, class Fallback = Kept>
DataFileField S(Fallback whenNotRead = {}) {
    using T = ScalarType<Member>;
    return {TypeOf<T>(), [](D& doc, int) -> void* { return &(doc.*Member); },
            [](const D& doc, int) -> const void* { return &(doc.*Member); }, Default<T>(whenNotRead), "",
            NaturalMeaning<T>()};
}

// A field of a table row.
template <auto Table, auto Field, class Fallback = Kept>
DataFileField C(Fallback whenNotRead = {}) {
    using T = ColumnType<Table, Field>;
    return {TypeOf<T>(), [](D& doc, int row) -> void* { return &((doc.*Table)[row].*Field); },
            [](const D& doc, int row) -> const void* { return &((doc.*Table)[row].*Field); }, Default<T>(whenNotRead),
            "", NaturalMeaning<T>()};
}

constexpr int64_t Zero = 0;
constexpr int64_t One = 1;

std::vector<DataFileBlock> BuildLayout() {
    std::vector<DataFileBlock> blocks;

    // clang-format off
    // Base block: every version.
    blocks.push_back({3, 0.0, 0, 1, {
        S<&D::m_nFreqStep>(), S<&D::m_nReserved6>(), S<&D::m_bDtmf>(), S<&D::m_bGroupEnable>(),
        S<&D::m_nGroup1Size>(), S<&D::m_nGroup2Size>(), S<&D::m_nGroup3Size>(),
        S<&D::m_nGroup4Size>(), S<&D::m_nGroup5Size>(), S<&D::m_nGroup6Size>(),
        S<&D::m_nGroup7Size>(), S<&D::m_nGroup8Size>(), S<&D::m_nGroup9Size>(),
        S<&D::m_nGroup10Size>(),
        S<&D::m_nSquelchLevel>(), S<&D::m_bAutoSquelch>(), S<&D::m_bTot>(), S<&D::m_bVox>(),
        S<&D::m_bImage519Bit1>(), S<&D::m_bAutoVox>(), S<&D::m_nVoxSensitivity>(),
        S<&D::m_nVoxHoldTime>(),
        S<&D::m_dBandHigh>(), S<&D::m_dBandLow>(),  // high first
        S<&D::m_strDtmfCode>(), S<&D::m_nDtmfGeneration>(), S<&D::m_nDtmfLeadIn>(),
        S<&D::m_nDtmfPause>(), S<&D::m_nBusyLockout>(), S<&D::m_nReserved5>(),
        S<&D::m_nDtmfAniType>(), S<&D::m_nModel>(), S<&D::m_nPsActivateTime>(),
        S<&D::m_bPowerSave>(), S<&D::m_strPriorityChannel>(), S<&D::m_nPscanPriorityTime>(),
        S<&D::m_nPscanSampleRate>(), S<&D::m_nPscanNormalTime>(), S<&D::m_nPsOffPeriod>(),
        S<&D::m_nPsOnPeriod>(), S<&D::m_nPsHighPowerOffPeriod>(), S<&D::m_nScanTxChannel>(),
        S<&D::m_nScanResumeTime>(), S<&D::m_nScanSpeed>(), S<&D::m_strGroupTone>(),
        S<&D::m_strRingToneType>(),
        S<&D::m_strUserTone0>(), S<&D::m_strUserTone1>(), S<&D::m_strUserTone2>(),
        S<&D::m_strUserTone3>(), S<&D::m_strUserTone4>(), S<&D::m_strUserTone5>(),
        S<&D::m_strUserTone6>(), S<&D::m_strUserTone7>(), S<&D::m_strUserTone8>(),
        S<&D::m_strUserTone9>(), S<&D::m_strUserToneA>(), S<&D::m_strUserToneB>(),
        S<&D::m_strUserToneC>(), S<&D::m_strUserToneD>(), S<&D::m_strUserToneE>(),
        S<&D::m_strTotLimit>(), S<&D::m_strTotPenalty>(),
        // key slots from 7 down to 0
        S<&D::m_nKeySlot7>(), S<&D::m_nKeySlot6>(), S<&D::m_nKeySlot5>(), S<&D::m_nKeySlot4>(),
        S<&D::m_nKeySlot3>(), S<&D::m_nKeySlot2>(), S<&D::m_nKeySlot1>(), S<&D::m_nKeySlot0>(),
        S<&D::m_nMicSensitivity>(), S<&D::m_nAlertLevel>(), S<&D::m_nExtSpeakerAtt>(),
        S<&D::m_nVoxFeedbackLevel>(),
        // the feature switches in the radio program's own order
        S<&D::m_bFeature11>(), S<&D::m_bFeature14>(), S<&D::m_bFeature23>(),
        S<&D::m_bFeature02>(), S<&D::m_bFeature16>(), S<&D::m_bFeature09>(),
        S<&D::m_bFeature12>(), S<&D::m_bFeature30>(), S<&D::m_bFeature04>(),
        S<&D::m_bFeature05>(), S<&D::m_bFeature01>(), S<&D::m_bFeature29>(),
        S<&D::m_bFeature28>(), S<&D::m_bFeature06>(), S<&D::m_bFeature26>(),
        S<&D::m_bFeature24>(), S<&D::m_bFeature25>(), S<&D::m_bFeature08>(),
        S<&D::m_bFeature15>(), S<&D::m_bFeature13>(), S<&D::m_bFeature03>(),
        S<&D::m_bFeature27>(), S<&D::m_bFeature07>(), S<&D::m_bFeature17>(),
        S<&D::m_bFeature21>(), S<&D::m_bFeature20>(), S<&D::m_bFeature22>(),
        S<&D::m_nReserved3>(), S<&D::m_bImage525Bit0>(), S<&D::m_bLowBattAlert>(),
        S<&D::m_bLowBattIcon>(), S<&D::m_bLowBattLamp>(), S<&D::m_bImage526Bit0>(),
        S<&D::m_bMissedCallStatusSend>(), S<&D::m_bMissedCallTimeSave>(),
        S<&D::m_bToneMonitor>(), S<&D::m_nReserved4>(), S<&D::m_bScramble>(),
        S<&D::m_strPowerOnMessage>(), S<&D::m_bPasswordEnable>(), S<&D::m_strPassword>(),
        S<&D::m_nTuneToneModWide>(), S<&D::m_nTuneToneModNarrow>(),
        S<&D::m_nTuneAudioModWide>(), S<&D::m_nTuneAudioModNarrow>(),
        S<&D::m_nTuneRxAudioWide>(), S<&D::m_nTuneRxAudioNarrow>(), S<&D::m_nTuneBatOff>(),
        S<&D::m_nTuneVoxRef>(), S<&D::m_nTuneSqRefWide>(), S<&D::m_nTuneSqToRssi>(),
        S<&D::m_nTuneDefInGain>(), S<&D::m_nTuneSqRefNarrow>(), S<&D::m_nTuneHighPower>(),
        S<&D::m_nTuneRssiRefWide>(), S<&D::m_nTuneBpfRef>(),
        S<&D::m_nEmgReserved>(), S<&D::m_nEmgSirenTime>(), S<&D::m_nEmgDebounce>(),
        S<&D::m_nEmgReceiveWait>(), S<&D::m_nEmgEncodeType>(), S<&D::m_nEmgTxTime>(),
        S<&D::m_strEmgChannel>(), S<&D::m_strEmgSpare>(), S<&D::m_strEmgOptionTable>(),
        S<&D::m_nLoneWorkerResponse>(), S<&D::m_nLoneWorkerReminder>(), S<&D::m_bLoneWorker>(),
    }});

    using Ch = CChData;
    blocks.push_back({146, 0.0, 0, 255, {
        C<&D::m_aChannels, &Ch::m_strBand>(), C<&D::m_aChannels, &Ch::m_strRxFreq>(),
        C<&D::m_aChannels, &Ch::m_strRxTone>(), C<&D::m_aChannels, &Ch::m_strScan>(),
        C<&D::m_aChannels, &Ch::m_strSelcallTable>(), C<&D::m_aChannels, &Ch::m_strTxFreq>(),
        C<&D::m_aChannels, &Ch::m_strTxTone>(), C<&D::m_aChannels, &Ch::m_strTxInvert>(),
        C<&D::m_aChannels, &Ch::m_strRxInvert>(), C<&D::m_aChannels, &Ch::m_strPower>(),
        C<&D::m_aChannels, &Ch::m_nTuneRow>(), C<&D::m_aChannels, &Ch::m_bMonitor>(),
    }});

    using Tt = CTowToneData;
    blocks.push_back({158, 0.0, 0, 16, {
        C<&D::m_aTwoTones, &Tt::m_strTone1>(), C<&D::m_aTwoTones, &Tt::m_strTone2>(),
        C<&D::m_aTwoTones, &Tt::m_strSubTone>(),
    }});

    using Ft = CFiveToneData;
    blocks.push_back({161, 0.0, 0, 26, {
        C<&D::m_aFiveTones, &Ft::m_bDecode2>(), C<&D::m_aFiveTones, &Ft::m_bDecode3>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode4>(), C<&D::m_aFiveTones, &Ft::m_bDecode5>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode6>(), C<&D::m_aFiveTones, &Ft::m_bDecode7>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode8>(), C<&D::m_aFiveTones, &Ft::m_bDecode9>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode10>(), C<&D::m_aFiveTones, &Ft::m_bDecode11>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode12>(), C<&D::m_aFiveTones, &Ft::m_bDecode13>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode14>(), C<&D::m_aFiveTones, &Ft::m_bDecode15>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode16>(),
        C<&D::m_aFiveTones, &Ft::m_nCall1>(), C<&D::m_aFiveTones, &Ft::m_nCall2>(),
        C<&D::m_aFiveTones, &Ft::m_nCall3>(), C<&D::m_aFiveTones, &Ft::m_nCall4>(),
        C<&D::m_aFiveTones, &Ft::m_bDecode1>(), C<&D::m_aFiveTones, &Ft::m_nPttAni>(),
        C<&D::m_aFiveTones, &Ft::m_nOptionTable>(),
        C<&D::m_aFiveTones, &Ft::m_nCall1Flag>(), C<&D::m_aFiveTones, &Ft::m_nCall2Flag>(),
        C<&D::m_aFiveTones, &Ft::m_nCall3Flag>(), C<&D::m_aFiveTones, &Ft::m_nCall4Flag>(),
        C<&D::m_aFiveTones, &Ft::m_nPttAniFlag>(), C<&D::m_aFiveTones, &Ft::m_bRxStatusCall>(),
        C<&D::m_aFiveTones, &Ft::m_nCall1Type>(), C<&D::m_aFiveTones, &Ft::m_nCall2Type>(),
        C<&D::m_aFiveTones, &Ft::m_nCall3Type>(), C<&D::m_aFiveTones, &Ft::m_nCall4Type>(),
        C<&D::m_aFiveTones, &Ft::m_nPttAniType>(),
    }});

    using En = CSignalEncodeData;
    blocks.push_back({194, 0.0, 0, 30, {
        C<&D::m_aSignalEncodes, &En::m_strNumber>(), C<&D::m_aSignalEncodes, &En::m_strAlias>(),
        C<&D::m_aSignalEncodes, &En::m_bContactList>(),
    }});

    using De = CSignalDecodeData;
    blocks.push_back({197, 0.0, 0, 16, {
        C<&D::m_aSignalDecodes, &De::m_strNumber>(), C<&D::m_aSignalDecodes, &De::m_nDecodeType>(),
        C<&D::m_aSignalDecodes, &De::m_strAlias>(), C<&D::m_aSignalDecodes, &De::m_nAlertType>(),
    }});

    using So = CSignalOptionData;
    blocks.push_back({201, 0.0, 0, 5, {
        C<&D::m_aSignalOptions, &So::m_bOpenCall>(), C<&D::m_aSignalOptions, &So::m_bAck>(),
        C<&D::m_aSignalOptions, &So::m_bWhoseCalling>(),
        C<&D::m_aSignalOptions, &So::m_bCallerIdAni>(),
        C<&D::m_aSignalOptions, &So::m_bAutoCall>(),
        C<&D::m_aSignalOptions, &So::m_bCallerIdAfterTx>(),
        C<&D::m_aSignalOptions, &So::m_bLeadToneGap>(),
        C<&D::m_aSignalOptions, &So::m_bLcdLampWhenCalled>(),
        C<&D::m_aSignalOptions, &So::m_bPttAniPre>(),
        C<&D::m_aSignalOptions, &So::m_bPttAniPost>(),
        C<&D::m_aSignalOptions, &So::m_nLeadInDelay>(),
        C<&D::m_aSignalOptions, &So::m_nLeadOutDelay>(),
        C<&D::m_aSignalOptions, &So::m_nLeadToneNumber>(),
        C<&D::m_aSignalOptions, &So::m_nCallAlerts>(),
        C<&D::m_aSignalOptions, &So::m_nAutoResetTime>(),
        C<&D::m_aSignalOptions, &So::m_nTranspondDelay>(),
        C<&D::m_aSignalOptions, &So::m_nResetCode>(),
        C<&D::m_aSignalOptions, &So::m_nAckCallCode>(),
        C<&D::m_aSignalOptions, &So::m_nGenerationPeriod>(),
        C<&D::m_aSignalOptions, &So::m_nPausePeriod>(),
        C<&D::m_aSignalOptions, &So::m_nStandard>(),
        C<&D::m_aSignalOptions, &So::m_nToneLength>(),
        C<&D::m_aSignalOptions, &So::m_nRepeatTone>(),
        C<&D::m_aSignalOptions, &So::m_nGroupTone>(),
        C<&D::m_aSignalOptions, &So::m_nRepeaterAccessCode>(),
        C<&D::m_aSignalOptions, &So::m_nFirstToneLength>(),
    }});

    using Tu = CTuneChData;
    blocks.push_back({227, 0.0, 0, 16, {
        C<&D::m_aTuneChannels, &Tu::m_nToneMod>(), C<&D::m_aTuneChannels, &Tu::m_nAudioMod>(),
        C<&D::m_aTuneChannels, &Tu::m_nRxBpf>(), C<&D::m_aTuneChannels, &Tu::m_nAuxLevel>(),
        C<&D::m_aTuneChannels, &Tu::m_nLowPower>(), C<&D::m_aTuneChannels, &Tu::m_bRxPllPort>(),
        C<&D::m_aTuneChannels, &Tu::m_nCtc1>(), C<&D::m_aTuneChannels, &Tu::m_nCtc2>(),
        C<&D::m_aTuneChannels, &Tu::m_nCtc3>(), C<&D::m_aTuneChannels, &Tu::m_nCtc4>(),
        C<&D::m_aTuneChannels, &Tu::m_nCtc5>(), C<&D::m_aTuneChannels, &Tu::m_nDcs>(),
        C<&D::m_aTuneChannels, &Tu::m_bTxPllPort>(), C<&D::m_aTuneChannels, &Tu::m_bRxBandPort>(),
        C<&D::m_aTuneChannels, &Tu::m_bTxBandPort>(), C<&D::m_aTuneChannels, &Tu::m_nMidPower>(),
        C<&D::m_aTuneChannels, &Tu::m_nHighPower>(), C<&D::m_aTuneChannels, &Tu::m_bTxDaPort>(),
    }});

    using St = CSignalStatusData;
    blocks.push_back({245, 0.0, 0, 30, {
        C<&D::m_aSignalStatuses, &St::m_strNumber>(), C<&D::m_aSignalStatuses, &St::m_strAlias>(),
    }});

    blocks.push_back({247, 0.0, 0, 1, {
        S<&D::m_nTuneSqHys>(), S<&D::m_bPriorityScan>(), S<&D::m_strPowerUpChannel>(),
        S<&D::m_bPowerUpChannel>(), S<&D::m_bAlertOn>(), S<&D::m_bPerChannelMonitor>(),
        S<&D::m_bFeature10>(), S<&D::m_nTuneRssiRefNarrow>(), S<&D::m_nMissedCallSaveTime>(),
        S<&D::m_bCtcssTurnOff>(), S<&D::m_bMidPower>(), S<&D::m_nTuneRssiHys>(),
        S<&D::m_bEmgSpeakerOn>(), S<&D::m_nEmgCycles>(), S<&D::m_bEmgFirstTone991>(),
        S<&D::m_strEmgCode>(), S<&D::m_bEmgSignal>(), S<&D::m_bFeature18>(),
        S<&D::m_bEarphonePtt>(), S<&D::m_bFeature19>(),
    }});

    // Blocks that later versions added, each with the value its members get
    // from an older file.
    blocks.push_back({267, 0.2, 0, 1, {
        S<&D::m_nRadioFunction>(Zero), S<&D::m_bImage527Bit4>(Zero), S<&D::m_bTurnOff100Hz>(Zero),
    }});
    blocks.push_back({270, 0.3, 0, 1, {
        S<&D::m_bNormalPscan>(Zero), S<&D::m_bScanPscan>(One),
    }});
    blocks.push_back({272, 0.4, 0, 5, {
        C<&D::m_aSignalOptions, &So::m_bDecodeWithSubtone>(Zero),
        C<&D::m_aSignalOptions, &So::m_bPttWithoutAckDecode>(Zero),
    }});
    blocks.push_back({274, 0.5, 0, 1, {S<&D::m_nReserved7>(Zero)}});
    blocks.push_back({275, 0.6, 0, 1, {
        S<&D::m_nTuneRssiClose>(Zero),
        S<&D::m_bTuneBit7>(Zero), S<&D::m_bTuneBit6>(Zero), S<&D::m_bTuneBit5>(Zero),
        S<&D::m_bTuneBit4>(Zero), S<&D::m_bTuneBit3>(Zero), S<&D::m_bTuneBit2>(Zero),
        S<&D::m_bTuneBit1>(Zero), S<&D::m_bTuneBit0>(Zero),
    }});
    blocks.push_back({284, 1.0, 0, 1, {
        S<&D::m_nReserved1>(Zero), S<&D::m_bPerChannelScramble>(Zero),
    }});
    blocks.push_back({286, 1.0, 30, 30, {  // encoder rows 30 to 59
        C<&D::m_aSignalEncodes, &En::m_strNumber>(), C<&D::m_aSignalEncodes, &En::m_strAlias>(),
        C<&D::m_aSignalEncodes, &En::m_bContactList>(),
    }});
    blocks.push_back({289, 1.0, 0, 1, {
        S<&D::m_strVariableCode>("12345"),
        S<&D::m_strFixChannel1>(""), S<&D::m_strFixChannel2>(""), S<&D::m_strFixChannel3>(""),
        S<&D::m_strFixChannel4>(""),
        S<&D::m_strChannelPrefix>(" CH-"),
        S<&D::m_nShuntTone1>(int64_t{209}), S<&D::m_nShuntTone2>(int64_t{104}),
        S<&D::m_nShuntTone1Length>(int64_t{10}), S<&D::m_nShuntTone2Length>(int64_t{10}),
        S<&D::m_strStatusPrefix>("BC"), S<&D::m_strStartAniCode>("8071198"),
        S<&D::m_nStartAniOptionTable>(Zero), S<&D::m_nStartAniEncodeType>(Zero),
        S<&D::m_nStartAniType>(Zero), S<&D::m_bStartAni>(Zero),
        S<&D::m_strStartAniChannel>("Home"), S<&D::m_bChannelStartZero>(Zero),
    }});
    blocks.push_back({307, 1.0, 0, 255, {
        C<&D::m_aChannels, &Ch::m_strName>(""), C<&D::m_aChannels, &Ch::m_bScramble>(Zero),
    }});
    using Mn = CMenuOptionData;
    blocks.push_back({309, 1.0, 0, 32, {
        C<&D::m_aMenuItems, &Mn::m_bEnable>(), C<&D::m_aMenuItems, &Mn::m_strAlias>(),
        C<&D::m_aMenuItems, &Mn::m_strSequence>(),
    }});
    blocks.push_back({312, 1.0, 0, 1, {
        S<&D::m_strCustomTone1>(""), S<&D::m_strCustomTone2>(""), S<&D::m_strCustomTone3>(""),
        S<&D::m_nVotingLevel>(Zero), S<&D::m_bVotingScan>(Zero), S<&D::m_bBestVotingScan>(Zero),
        S<&D::m_bContactListCodeEdit>(One), S<&D::m_nFixedLeadingDigits>(Zero),
        S<&D::m_bVarDisplayDigit1>(One), S<&D::m_bVarDisplayDigit2>(One),
        S<&D::m_bVarDisplayDigit3>(One), S<&D::m_bVarDisplayDigit4>(One),
        S<&D::m_bVarDisplayDigit5>(One), S<&D::m_bVarDisplayDigit6>(Zero),
        S<&D::m_bVarDisplayDigit7>(Zero), S<&D::m_bAliasDisplayDisable>(Zero),
        S<&D::m_strEmgAniCode>(""), S<&D::m_bScanResume>(Zero),
    }});
    blocks.push_back({330, 1.1, 0, 5, {C<&D::m_aSignalOptions, &So::m_nLeadDelay>(Zero)}});
    blocks.push_back({331, 1.1, 0, 1, {S<&D::m_bVoxStartAlert>(Zero)}});
    blocks.push_back({332, 1.2, 0, 1, {
        S<&D::m_bToneScan>(), S<&D::m_nToneScanSpeed>(), S<&D::m_nToneScanResumeTime>(),
        S<&D::m_bToneFreqDisplay>(), S<&D::m_bChannelToneDisplay>(),
    }});
    blocks.push_back({337, 1.3, 0, 1, {S<&D::m_bLoneWorkerPreAlarm>()}});
    blocks.push_back({338, 1.4, 0, 1, {
        S<&D::m_nTwoToneDecode1>(), S<&D::m_nTwoToneDecode2>(), S<&D::m_nTwoToneDecodeGroup>(),
        S<&D::m_nTwoToneEncode1>(), S<&D::m_nTwoToneEncode2>(),
    }});
    blocks.push_back({343, 1.5, 0, 1, {S<&D::m_nDtmfAutoReset>()}});
    // clang-format on
    return blocks;
}

}  // namespace

const std::vector<DataFileBlock>& DataFileLayout() {
    static const std::vector<DataFileBlock> layout = BuildLayout();
    return layout;
}

DataFileValue GetFieldValue(const DataFileField& field, const CZorvexDoc& doc, int row) {
    const void* p = field.constAddress(doc, row);
    switch (field.type) {
    case DataFileItemType::Int: return *static_cast<const int32_t*>(p);
    case DataFileItemType::UInt: return *static_cast<const uint32_t*>(p);
    case DataFileItemType::Double: return *static_cast<const double*>(p);
    case DataFileItemType::Text: return *static_cast<const std::string*>(p);
    }
    return {};
}

void SetFieldValue(const DataFileField& field, CZorvexDoc& doc, int row, const DataFileValue& value) {
    void* p = field.address(doc, row);
    switch (field.type) {
    case DataFileItemType::Int: *static_cast<int32_t*>(p) = std::get<int32_t>(value); break;
    case DataFileItemType::UInt: *static_cast<uint32_t*>(p) = std::get<uint32_t>(value); break;
    case DataFileItemType::Double: *static_cast<double*>(p) = std::get<double>(value); break;
    case DataFileItemType::Text: *static_cast<std::string*>(p) = std::get<std::string>(value); break;
    }
}

}  // namespace zorvex
