// "Radio Options" pages "BCLO" (busy channel lockout), "DTMF" (the radio's
// DTMF identity code and timing), "VOX", "TOT" (transmit time-out timer) and
// "Squelch".
//
// CopyIn fills a page from the document before the sheet opens, CopyBack
// stores it after OK. A list index of -1 (nothing chosen) keeps the
// document's value. The DTMF code and the two time-out texts are stored as
// shown; a changed one that its field cannot hold (editors/RadioOptionRules.h)
// keeps the sheet open with a message.
#pragma once

#include <string>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class CBusyOptionPage : public CPropertyPage {
public:
    CBusyOptionPage();

    // 0 Off, 1 match carrier, 2 carrier and sub-tone, 3 different sub-tone;
    // any other value shows no button and stays as it is.
    int m_nBusyLockout = 0;

protected:
    bool OnInitDialog() override;
};

class CDtmfOptionPage : public CPropertyPage {
public:
    CDtmfOptionPage();

    int m_bDtmf = 0;
    std::string m_strDtmfCode;
    int m_nDtmfAniType = -1;
    int m_nDtmfLeadIn = -1;
    int m_nDtmfGeneration = -1;
    int m_nDtmfPause = -1;
    int m_nDtmfAutoReset = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CVoxOptionPage : public CPropertyPage {
public:
    CVoxOptionPage();

    int m_bVox = 0;
    int m_nVoxSensitivity = 8;
    int m_nVoxHoldTime = 8;
    int m_bAutoVox = 0;
    int m_bVoxStartAlert = 0;
    int m_bImage519Bit1 = 0;  // carried through; no control shows it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CTotOptionPage : public CPropertyPage {
public:
    CTotOptionPage();

    int m_bTot = 0;
    std::string m_strTotLimit;
    std::string m_strTotPenalty;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CSquelchOptionPage : public CPropertyPage {
public:
    CSquelchOptionPage();

    int m_nSquelchLevel = -1;
    int m_bAutoSquelch = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

namespace zorvex {

void CopyIn(CBusyOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CBusyOptionPage& page, CZorvexDoc& doc);
void CopyIn(CDtmfOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CDtmfOptionPage& page, CZorvexDoc& doc);
void CopyIn(CVoxOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CVoxOptionPage& page, CZorvexDoc& doc);
void CopyIn(CTotOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CTotOptionPage& page, CZorvexDoc& doc);
void CopyIn(CSquelchOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CSquelchOptionPage& page, CZorvexDoc& doc);

}  // namespace zorvex
