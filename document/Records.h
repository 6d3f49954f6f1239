// The record classes of the document's nine tables.
//
// Every record sets its defaults in its constructor through its public
// defaulting routine (SetDefault, Clear or Init). To reset a row, callers
// assign a default-constructed record to it. The copy assignment is part of
// the behaviour: editors and grids copy rows in and out with it, and
// CFiveToneData deliberately keeps the target's m_nPttType.
#pragma once

#include <cstdint>
#include <string>

// A 32-bit flag as the data file and the editors see it: normally 0 or 1,
// but any stored value is kept as it is.
using BOOL = int32_t;

// One channel.
class CChData {
public:
    CChData() { SetDefault(); }
    CChData(const CChData&) = default;
    CChData& operator=(const CChData&) = default;  // all fourteen fields
    virtual ~CChData() = default;
    // Field-by-field equality, for callers that compare rows (and tests).
    bool operator==(const CChData&) const = default;

    void SetDefault();

    BOOL m_bScramble;
    std::string m_strName;
    BOOL m_bMonitor;
    std::string m_strTxInvert;
    std::string m_strRxInvert;
    std::string m_strBand;
    std::string m_strSelcallTable;
    std::string m_strScan;
    std::string m_strRxTone;
    std::string m_strRxFreq;
    std::string m_strTxTone;
    int32_t m_nTuneRow;
    std::string m_strTxFreq;
    std::string m_strPower;
};

// One two-tone code.
class CTowToneData {
public:
    CTowToneData() { Init(); }
    CTowToneData(const CTowToneData&) = default;
    CTowToneData& operator=(const CTowToneData&) = default;
    virtual ~CTowToneData() = default;
    bool operator==(const CTowToneData&) const = default;

    void Init();

    std::string m_strSubTone;
    std::string m_strTone2;
    std::string m_strTone1;
};

// One five-tone selcall table.
class CFiveToneData {
public:
    CFiveToneData() { Clear(); }
    // A copy-constructed record is an exact copy; only the assignment below
    // has the radio program's quirk.
    CFiveToneData(const CFiveToneData&) = default;
    // Copies every field except m_nPttType, which keeps the target's value.
    CFiveToneData& operator=(const CFiveToneData& other);
    virtual ~CFiveToneData() = default;
    bool operator==(const CFiveToneData&) const = default;

    void Clear();

    int32_t m_nCall1;
    int32_t m_nCall2;
    int32_t m_nCall3;
    int32_t m_nCall4;
    int32_t m_nPttAni;
    int32_t m_nPtt;
    int32_t m_nOptionTable;
    int32_t m_nCall1Type;
    int32_t m_nCall2Type;
    int32_t m_nCall3Type;
    int32_t m_nCall4Type;
    int32_t m_nPttAniType;
    int32_t m_nPttType;
    int32_t m_nCall1Flag;
    int32_t m_nCall2Flag;
    int32_t m_nCall3Flag;
    int32_t m_nCall4Flag;
    int32_t m_nPttAniFlag;
    int32_t m_bDecode1;
    int32_t m_bDecode2;
    int32_t m_bDecode3;
    int32_t m_bDecode4;
    int32_t m_bDecode5;
    int32_t m_bDecode6;
    int32_t m_bDecode7;
    int32_t m_bDecode8;
    int32_t m_bDecode9;
    int32_t m_bDecode10;
    int32_t m_bDecode11;
    int32_t m_bDecode12;
    int32_t m_bDecode13;
    int32_t m_bDecode14;
    int32_t m_bDecode15;
    int32_t m_bDecode16;
    int32_t m_bRxStatusCall;
};

// One tuning row (one tune band segment).
class CTuneChData {
public:
    CTuneChData() { Init(); }
    CTuneChData(const CTuneChData&) = default;
    CTuneChData& operator=(const CTuneChData&) = default;  // band edges included
    virtual ~CTuneChData() = default;
    bool operator==(const CTuneChData&) const = default;

    void Init();

    int32_t m_nToneMod;
    int32_t m_nAudioMod;
    int32_t m_nRxBpf;
    int32_t m_nAuxLevel;
    int32_t m_nLowPower;
    int32_t m_nCtc1;
    int32_t m_nCtc2;
    int32_t m_nCtc3;
    int32_t m_nCtc4;
    int32_t m_nCtc5;
    int32_t m_nDcs;
    int32_t m_nBandStart;  // MHz; from the model's tune bands, not in the data file
    int32_t m_nBandEnd;    // MHz; likewise
    int32_t m_nMidPower;
    int32_t m_nHighPower;
    int32_t m_bRxPllPort;
    int32_t m_bTxPllPort;
    int32_t m_bRxBandPort;
    int32_t m_bTxBandPort;
    int32_t m_bTxDaPort;
};

// One selcall decoder code.
class CSignalDecodeData {
public:
    CSignalDecodeData() { Init(); }
    CSignalDecodeData(const CSignalDecodeData&) = default;
    CSignalDecodeData& operator=(const CSignalDecodeData&) = default;
    virtual ~CSignalDecodeData() = default;
    bool operator==(const CSignalDecodeData&) const = default;

    void Init();

    std::string m_strNumber;
    std::string m_strAlias;
    int32_t m_nDecodeType;  // 0 General ... 7 Two Tone
    int32_t m_nAlertType;
};

// One selcall encoder code.
class CSignalEncodeData {
public:
    CSignalEncodeData() { Init(); }
    CSignalEncodeData(const CSignalEncodeData&) = default;
    CSignalEncodeData& operator=(const CSignalEncodeData&) = default;
    virtual ~CSignalEncodeData() = default;
    bool operator==(const CSignalEncodeData&) const = default;

    void Init();

    std::string m_strNumber;
    std::string m_strAlias;
    BOOL m_bContactList;
};

// One selcall signal-option table.
class CSignalOptionData {
public:
    CSignalOptionData() { Init(); }
    CSignalOptionData(const CSignalOptionData&) = default;
    CSignalOptionData& operator=(const CSignalOptionData&) = default;
    virtual ~CSignalOptionData() = default;
    bool operator==(const CSignalOptionData&) const = default;

    void Init();

    int32_t m_bOpenCall;
    int32_t m_bAck;
    int32_t m_bWhoseCalling;
    int32_t m_bCallerIdAni;
    int32_t m_bAutoCall;
    int32_t m_bCallerIdAfterTx;
    int32_t m_bLeadToneGap;
    int32_t m_bLcdLampWhenCalled;
    int32_t m_bPttAniPre;
    int32_t m_bPttAniPost;
    int32_t m_nLeadInDelay;
    int32_t m_nLeadOutDelay;
    int32_t m_nLeadToneNumber;
    int32_t m_nCallAlerts;
    int32_t m_nAutoResetTime;
    int32_t m_nTranspondDelay;
    int32_t m_nResetCode;
    int32_t m_nAckCallCode;
    int32_t m_nGenerationPeriod;
    int32_t m_nPausePeriod;
    int32_t m_nStandard;
    int32_t m_nToneLength;
    int32_t m_nRepeatTone;
    int32_t m_nGroupTone;
    int32_t m_nRepeaterAccessCode;
    int32_t m_nFirstToneLength;
    int32_t m_bDecodeWithSubtone;
    int32_t m_bPttWithoutAckDecode;
    int32_t m_nLeadDelay;
};

// One status-call code.
class CSignalStatusData {
public:
    CSignalStatusData() { Init(); }
    CSignalStatusData(const CSignalStatusData&) = default;
    CSignalStatusData& operator=(const CSignalStatusData&) = default;
    virtual ~CSignalStatusData() = default;
    bool operator==(const CSignalStatusData&) const = default;

    void Init();

    std::string m_strAlias;
    std::string m_strNumber;
};

// One item of the radio's menu.
class CMenuOptionData {
public:
    CMenuOptionData() { Clear(); }
    CMenuOptionData(const CMenuOptionData&) = default;
    CMenuOptionData& operator=(const CMenuOptionData&) = default;
    virtual ~CMenuOptionData() = default;
    bool operator==(const CMenuOptionData&) const = default;

    void Clear();

    std::string m_strAlias;
    std::string m_strSequence;
    BOOL m_bEnable;
};
