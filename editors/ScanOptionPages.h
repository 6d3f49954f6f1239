// "Radio Options" pages for scanning and power save: "Scan" (frequency and
// tone scan, voting scan, the channel used for transmitting while
// scanning), "Priority" (priority scan) and "PSC" (power save).
//
// The command fills a page with CopyIn before the sheet opens and stores it
// with CopyBack after OK; list indexes travel with the offsets of their
// lists (scan speed index 0 is multiplier 2), and an index of -1 (nothing
// chosen) keeps the document's value.
#pragma once

#include <string>

#include "platform/PropertySheet.h"

class CZorvexDoc;

class CScanOptionPage : public CPropertyPage {
public:
    CScanOptionPage();

    int m_nScanSpeed = -1;
    int m_nScanResumeTime = -1;
    int m_bToneScan = 0;
    int m_nToneScanSpeed = -1;
    int m_nToneScanResumeTime = -1;
    int m_bVotingScan = 0;
    int m_bBestVotingScan = 0;
    int m_bScanResume = 0;
    int m_nVotingLevel = -1;
    int m_nScanTxChannel = 0;  // 1 home channel, 0 last busy channel

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CPscanOptionPage : public CPropertyPage {
public:
    CPscanOptionPage();

    // The channel list shows this document's programmed channels.
    const CZorvexDoc* m_pDoc = nullptr;

    int m_bPriorityScan = 0;
    std::string m_strPriorityChannel;
    int m_nPscanPriorityTime = -1;
    int m_nPscanNormalTime = -1;
    int m_nPscanSampleRate = -1;
    int m_bScanPscan = 0;
    int m_bNormalPscan = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CPscOptionPage : public CPropertyPage {
public:
    CPscOptionPage();

    int m_bPowerSave = 0;
    int m_nPsActivateTime = -1;
    int m_nPsOnPeriod = -1;
    int m_nPsOffPeriod = -1;
    int m_nPsHighPowerOffPeriod = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

namespace zorvex {

void CopyIn(CScanOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CScanOptionPage& page, CZorvexDoc& doc);
void CopyIn(CPscanOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CPscanOptionPage& page, CZorvexDoc& doc);
void CopyIn(CPscOptionPage& page, const CZorvexDoc& doc);
void CopyBack(const CPscOptionPage& page, CZorvexDoc& doc);

}  // namespace zorvex
