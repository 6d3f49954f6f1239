// The row editors of the decoder, encoder, signal option and status call
// tables. The table grid that opens one sets m_strCaption, copies its record
// in (CopyIn), runs it and copies the members back after IDOK (CopyBack).
// A code or alias the user changed that still holds a character or more
// characters than the radio keeps (a file's "AB.C" with a letter typed after
// it) is refused at OK with a message naming the field ("Alias takes at most
// 8 characters: ..."), the edit focused with its text selected, on every OK
// until it is mended; a text left as it came (from a file) is kept.
#pragma once

#include <string>

#include "platform/Dialog.h"

class CSignalDecodeData;
class CSignalEncodeData;
class CSignalOptionData;
class CSignalStatusData;

// "Decode Sequences": the number edit takes as many digits as the chosen
// type keeps (two for "Two Tone"). OK refuses a number longer than that
// when the number or the type was changed; a row left as it came (from a
// file) is kept as it is.
class CSignalDecodeDialog : public CDialog {
public:
    CSignalDecodeDialog();
    std::string m_strCaption;
    std::string m_strNumber;
    std::string m_strAlias;
    int m_nDecodeType = -1;
    int m_nAlertType = 0;

    // The index of "Two Tone" in the type list.
    static constexpr int kTwoToneType = 7;
    // How many digits a number of decode type `type` keeps.
    static int NumberDigitsOf(int type);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnSelchangeType();

private:
    void LimitNumberToType();
    void CheckNumberFitsType(CDataExchange* pDX) const;

    std::string m_strOpenedNumber;  // the number and type the dialog opened with
    int m_nOpenedType = -1;
};

class CSignalEncodeDialog : public CDialog {
public:
    CSignalEncodeDialog();
    std::string m_strCaption;
    std::string m_strNumber;
    std::string m_strAlias;
    int m_bContactList = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CSignalStatusDialog : public CDialog {
public:
    CSignalStatusDialog();
    std::string m_strCaption;
    std::string m_strNumber;
    std::string m_strAlias;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

// "Option Personality": one signal option table.
class CSignalOptionDialog : public CDialog {
public:
    CSignalOptionDialog();
    std::string m_strCaption;
    int m_bAck = 0;
    int m_bCallerIdAni = 0;
    int m_bPttAniPost = 0;
    int m_bPttAniPre = 0;
    int m_bAutoCall = 0;
    int m_bWhoseCalling = 0;
    int m_bLcdLampWhenCalled = 0;
    int m_bOpenCall = 0;
    int m_bLeadToneGap = 0;
    int m_nAckCallCode = -1;
    int m_nResetCode = -1;
    int m_nCallAlerts = -1;
    int m_nAutoResetTime = -1;
    int m_nGenerationPeriod = -1;  // no control: passes through
    int m_nGroupTone = -1;
    int m_nLeadInDelay = -1;
    int m_nLeadOutDelay = -1;
    int m_nPausePeriod = -1;  // no control: passes through
    int m_nRepeatTone = -1;
    int m_nStandard = -1;
    int m_nToneLength = -1;
    int m_nTranspondDelay = -1;
    int m_nLeadToneNumber = -1;
    int m_nRepeaterAccessCode = -1;
    int m_nFirstToneLength = -1;
    int m_bCallerIdAfterTx = 0;
    int m_bDecodeWithSubtone = 0;
    int m_bPttWithoutAckDecode = 0;
    int m_nLeadDelay = -1;

    // The tone length index a standard sets; -1 for "USER" (unchanged).
    static int ToneLengthOfStandard(int standard);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnSelchangeStandard();
};

namespace zorvex {

// A record's values into its editor's members, and back after IDOK; a list
// left with nothing selected keeps the record's value.
void CopyIn(CSignalDecodeDialog& dialog, const CSignalDecodeData& row);
void CopyBack(const CSignalDecodeDialog& dialog, CSignalDecodeData& row);
void CopyIn(CSignalEncodeDialog& dialog, const CSignalEncodeData& row);
void CopyBack(const CSignalEncodeDialog& dialog, CSignalEncodeData& row);
void CopyIn(CSignalStatusDialog& dialog, const CSignalStatusData& row);
void CopyBack(const CSignalStatusDialog& dialog, CSignalStatusData& row);
void CopyIn(CSignalOptionDialog& dialog, const CSignalOptionData& row);
void CopyBack(const CSignalOptionDialog& dialog, CSignalOptionData& row);

}  // namespace zorvex
