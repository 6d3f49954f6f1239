/*
 * Sets the default contents of each table record, and the record constructors call these routines.
 * A row reset by assigning a new record therefore compares equal, field for field, to a fresh
 * record under the defaulted operator==. The five-tone table's copy assignment copies member by
 * member and leaves the target's m_nPttType as it was.
 */
#include "document/Records.h"

// Text fields start empty or at fixed choices ("Narrow", "Off", "Yes", "High"). m_nTuneRow 0
// points at tune row 0 until DecodeTuneData fills it from the image.
void CChData::SetDefault() {
    m_bScramble = 0;
    m_strName.clear();
    m_bMonitor = 0;
    m_strTxInvert.clear();
    m_strRxInvert.clear();
    m_strBand = "Narrow";
    m_strSelcallTable = "Off";
    m_strScan = "Yes";
    m_strRxTone = "Off";
    m_strRxFreq.clear();
    m_strTxTone = "Off";
    m_nTuneRow = 0;
    m_strTxFreq.clear();
    m_strPower = "High";
}

void CTowToneData::Init() {
    m_strSubTone = "Yes";
    m_strTone2.clear();
    m_strTone1.clear();
}

// Zeroes all 35 fields, PTT type included, so only construction or Clear resets m_nPttType;
// assignment never changes it.
void CFiveToneData::Clear() {
    m_nCall1 = m_nCall2 = m_nCall3 = m_nCall4 = 0;
    m_nPttAni = m_nPtt = m_nOptionTable = 0;
    m_nCall1Type = m_nCall2Type = m_nCall3Type = m_nCall4Type = m_nPttAniType = 0;
    m_nPttType = 0;
    m_nCall1Flag = m_nCall2Flag = m_nCall3Flag = m_nCall4Flag = m_nPttAniFlag = 0;
    m_bDecode1 = m_bDecode2 = m_bDecode3 = m_bDecode4 = 0;
    m_bDecode5 = m_bDecode6 = m_bDecode7 = m_bDecode8 = 0;
    m_bDecode9 = m_bDecode10 = m_bDecode11 = m_bDecode12 = 0;
    m_bDecode13 = m_bDecode14 = m_bDecode15 = m_bDecode16 = 0;
    m_bRxStatusCall = 0;
}

// The other 34 fields come from other in declaration order. m_nPttType is saved first and written
// back, so b = a keeps b's PTT type, while CFiveToneData b(a) takes a's.
CFiveToneData& CFiveToneData::operator=(const CFiveToneData& other) {
    if (this == &other) return *this;
    const int32_t keptPttType = m_nPttType;
    m_nCall1 = other.m_nCall1;
    m_nCall2 = other.m_nCall2;
    m_nCall3 = other.m_nCall3;
    m_nCall4 = other.m_nCall4;
    m_nPttAni = other.m_nPttAni;
    m_nPtt = other.m_nPtt;
    m_nOptionTable = other.m_nOptionTable;
    m_nCall1Type = other.m_nCall1Type;
    m_nCall2Type = other.m_nCall2Type;
    m_nCall3Type = other.m_nCall3Type;
    m_nCall4Type = other.m_nCall4Type;
    m_nPttAniType = other.m_nPttAniType;
    m_nPttType = keptPttType;  // the assignment never copies the PTT type
    m_nCall1Flag = other.m_nCall1Flag;
    m_nCall2Flag = other.m_nCall2Flag;
    m_nCall3Flag = other.m_nCall3Flag;
    m_nCall4Flag = other.m_nCall4Flag;
    m_nPttAniFlag = other.m_nPttAniFlag;
    m_bDecode1 = other.m_bDecode1;
    m_bDecode2 = other.m_bDecode2;
    m_bDecode3 = other.m_bDecode3;
    m_bDecode4 = other.m_bDecode4;
    m_bDecode5 = other.m_bDecode5;
    m_bDecode6 = other.m_bDecode6;
    m_bDecode7 = other.m_bDecode7;
    m_bDecode8 = other.m_bDecode8;
    m_bDecode9 = other.m_bDecode9;
    m_bDecode10 = other.m_bDecode10;
    m_bDecode11 = other.m_bDecode11;
    m_bDecode12 = other.m_bDecode12;
    m_bDecode13 = other.m_bDecode13;
    m_bDecode14 = other.m_bDecode14;
    m_bDecode15 = other.m_bDecode15;
    m_bDecode16 = other.m_bDecode16;
    m_bRxStatusCall = other.m_bRxStatusCall;
    return *this;
}

// Band edges of 0 and 0 make a half-open range that holds no frequency. Until the model's tune
// bands fill them in, EncodeTuneData's lookup skips this row and every channel falls back to a
// default row.
void CTuneChData::Init() {
    m_nToneMod = 15;
    m_nAudioMod = 15;
    m_nRxBpf = 15;
    m_nAuxLevel = 7;
    m_nLowPower = 7;
    m_nCtc1 = m_nCtc2 = m_nCtc3 = m_nCtc4 = m_nCtc5 = 4;
    m_nDcs = 4;
    m_nBandStart = 0;
    m_nBandEnd = 0;
    m_nMidPower = 0;
    m_nHighPower = 0;
    m_bRxPllPort = m_bTxPllPort = 0;
    m_bRxBandPort = m_bTxBandPort = 0;
    m_bTxDaPort = 0;
}

void CSignalDecodeData::Init() {
    m_strNumber.clear();
    m_strAlias.clear();
    m_nDecodeType = 0;
    m_nAlertType = 0;
}

void CSignalEncodeData::Init() {
    m_strNumber.clear();
    m_strAlias.clear();
    m_bContactList = 1;
}

// Most flags start at 0; m_bOpenCall, m_bLcdLampWhenCalled, m_bDecodeWithSubtone and
// m_bPttWithoutAckDecode start at 1.
void CSignalOptionData::Init() {
    m_bOpenCall = 1;
    m_bAck = 0;
    m_bWhoseCalling = 0;
    m_bCallerIdAni = 0;
    m_bAutoCall = 0;
    m_bCallerIdAfterTx = 0;
    m_bLeadToneGap = 0;
    m_bLcdLampWhenCalled = 1;
    m_bPttAniPre = 0;
    m_bPttAniPost = 0;
    m_nLeadInDelay = 6;
    m_nLeadOutDelay = 6;
    m_nLeadToneNumber = 15;
    m_nCallAlerts = 3;
    m_nAutoResetTime = 10;
    m_nTranspondDelay = 2;
    m_nResetCode = 0;
    m_nAckCallCode = 0;
    m_nGenerationPeriod = 0;
    m_nPausePeriod = 0;
    m_nStandard = 0;
    m_nToneLength = 3;
    m_nRepeatTone = 14;
    m_nGroupTone = 10;
    m_nRepeaterAccessCode = 0;
    m_nFirstToneLength = 3;
    m_bDecodeWithSubtone = 1;
    m_bPttWithoutAckDecode = 1;
    m_nLeadDelay = 0;
}

void CSignalStatusData::Init() {
    m_strAlias.clear();
    m_strNumber.clear();
}

void CMenuOptionData::Clear() {
    m_strAlias.clear();
    m_strSequence.clear();
    m_bEnable = 0;
}
