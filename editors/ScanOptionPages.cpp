#include "editors/ScanOptionPages.h"

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/PageBinding.h"
#include "resources/OptionPageTemplates.h"

using namespace zorvex;

namespace {

constexpr RadioChoice kScanTxChoices[] = {{kIdScanHomeChannel, 1}, {kIdScanLastBusyChannel, 0}};

using ScanBindings = Bindings<CScanOptionPage, CZorvexDoc>;
const ScanBindings::Entry kScanBindings[] = {
    ScanBindings::Index<&CScanOptionPage::m_nScanSpeed, &CZorvexDoc::m_nScanSpeed, 2>(),
    ScanBindings::Index<&CScanOptionPage::m_nScanResumeTime, &CZorvexDoc::m_nScanResumeTime, 1>(),
    ScanBindings::Value<&CScanOptionPage::m_bToneScan, &CZorvexDoc::m_bToneScan>(),
    ScanBindings::Index<&CScanOptionPage::m_nToneScanSpeed, &CZorvexDoc::m_nToneScanSpeed, 20>(),
    ScanBindings::Index<&CScanOptionPage::m_nToneScanResumeTime, &CZorvexDoc::m_nToneScanResumeTime, 1>(),
    ScanBindings::Value<&CScanOptionPage::m_bVotingScan, &CZorvexDoc::m_bVotingScan>(),
    ScanBindings::Value<&CScanOptionPage::m_bBestVotingScan, &CZorvexDoc::m_bBestVotingScan>(),
    ScanBindings::Value<&CScanOptionPage::m_bScanResume, &CZorvexDoc::m_bScanResume>(),
    ScanBindings::Index<&CScanOptionPage::m_nVotingLevel, &CZorvexDoc::m_nVotingLevel>(),
    ScanBindings::Value<&CScanOptionPage::m_nScanTxChannel, &CZorvexDoc::m_nScanTxChannel>(),
};

using PscanBindings = Bindings<CPscanOptionPage, CZorvexDoc>;
const PscanBindings::Entry kPscanBindings[] = {
    PscanBindings::Value<&CPscanOptionPage::m_bPriorityScan, &CZorvexDoc::m_bPriorityScan>(),
    PscanBindings::ListText<&CPscanOptionPage::m_strPriorityChannel, &CZorvexDoc::m_strPriorityChannel>(),
    PscanBindings::Index<&CPscanOptionPage::m_nPscanPriorityTime, &CZorvexDoc::m_nPscanPriorityTime, 2>(),
    PscanBindings::Index<&CPscanOptionPage::m_nPscanNormalTime, &CZorvexDoc::m_nPscanNormalTime, 2>(),
    PscanBindings::Index<&CPscanOptionPage::m_nPscanSampleRate, &CZorvexDoc::m_nPscanSampleRate, 1>(),
    PscanBindings::Value<&CPscanOptionPage::m_bScanPscan, &CZorvexDoc::m_bScanPscan>(),
    PscanBindings::Value<&CPscanOptionPage::m_bNormalPscan, &CZorvexDoc::m_bNormalPscan>(),
};

using PscBindings = Bindings<CPscOptionPage, CZorvexDoc>;
const PscBindings::Entry kPscBindings[] = {
    PscBindings::Value<&CPscOptionPage::m_bPowerSave, &CZorvexDoc::m_bPowerSave>(),
    PscBindings::Index<&CPscOptionPage::m_nPsActivateTime, &CZorvexDoc::m_nPsActivateTime, 3>(),
    PscBindings::Index<&CPscOptionPage::m_nPsOnPeriod, &CZorvexDoc::m_nPsOnPeriod, 3>(),
    PscBindings::Index<&CPscOptionPage::m_nPsOffPeriod, &CZorvexDoc::m_nPsOffPeriod, 1>(),
    PscBindings::Index<&CPscOptionPage::m_nPsHighPowerOffPeriod, &CZorvexDoc::m_nPsHighPowerOffPeriod, 1>(),
};

}  // namespace

// ---- Scan -------------------------------------------------------------------

CScanOptionPage::CScanOptionPage() : CPropertyPage(kScanOptionPage) {
    BindRadioChoices(*this, kScanTxChoices, m_nScanTxChannel);
    BindClicked(kIdScanVoting, &CScanOptionPage::OnVotingScan);
    BindClicked(kIdScanToneScan, &CScanOptionPage::OnToneScan);
}

void CScanOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, kIdScanSpeed, m_nScanSpeed);
    DDX_CBIndex(pDX, kIdScanResumeTime, m_nScanResumeTime);
    DDX_Check(pDX, kIdScanToneScan, m_bToneScan);
    DDX_CBIndex(pDX, kIdScanToneSpeed, m_nToneScanSpeed);
    DDX_CBIndex(pDX, kIdScanToneResumeTime, m_nToneScanResumeTime);
    DDX_Check(pDX, kIdScanVoting, m_bVotingScan);
    DDX_Check(pDX, kIdScanBestVoting, m_bBestVotingScan);
    DDX_Check(pDX, kIdScanResume, m_bScanResume);
    DDX_CBIndex(pDX, kIdScanVotingLevel, m_nVotingLevel);
}

bool CScanOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdScanSpeed, ScanSpeedEntries());
    FillList(*Controls(), kIdScanToneSpeed, ToneScanSpeedEntries());
    FillList(*Controls(), kIdScanResumeTime, ResumeTimeEntries());
    FillList(*Controls(), kIdScanToneResumeTime, ResumeTimeEntries());
    FillList(*Controls(), kIdScanVotingLevel, LevelEntries());
    ShowRadioChoice(*this, kScanTxChoices, m_nScanTxChannel != 0 ? 1 : 0);
    EnableVotingControls();
    EnableToneScanControls();
    UpdateData(false);
    return true;
}

void CScanOptionPage::OnVotingScan() {
    UpdateData(true);
    EnableVotingControls();
}

void CScanOptionPage::OnToneScan() {
    UpdateData(true);
    EnableToneScanControls();
}

void CScanOptionPage::EnableVotingControls() {
    EnableControls(*this, {kIdScanBestVoting, kIdScanVotingLevel}, m_bVotingScan != 0);
}

void CScanOptionPage::EnableToneScanControls() {
    EnableControls(*this, {kIdScanToneSpeed, kIdScanToneResumeTime}, m_bToneScan != 0);
}

// ---- Priority ---------------------------------------------------------------

CPscanOptionPage::CPscanOptionPage() : CPropertyPage(kPscanOptionPage) {
    BindClicked(kIdPscanEnable, &CPscanOptionPage::OnPriorityScanEnable);
}

void CPscanOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdPscanEnable, m_bPriorityScan);
    DDX_CBStringExact(pDX, kIdPscanChannel, m_strPriorityChannel);
    DDX_CBIndex(pDX, kIdPscanPriorityTime, m_nPscanPriorityTime);
    DDX_CBIndex(pDX, kIdPscanNormalTime, m_nPscanNormalTime);
    DDX_CBIndex(pDX, kIdPscanSampleRate, m_nPscanSampleRate);
    DDX_Check(pDX, kIdPscanScanPscan, m_bScanPscan);
    DDX_Check(pDX, kIdPscanNormalPscan, m_bNormalPscan);
}

bool CPscanOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pDoc) FillList(*Controls(), kIdPscanChannel, ChannelEntries(*m_pDoc, &CChData::m_strRxFreq));
    FillList(*Controls(), kIdPscanSampleRate, SampleRateEntries());
    FillList(*Controls(), kIdPscanPriorityTime, PriorityTimeEntries());
    FillList(*Controls(), kIdPscanNormalTime, PriorityTimeEntries());
    EnableControls();
    UpdateData(false);
    return true;
}

void CPscanOptionPage::OnPriorityScanEnable() {
    UpdateData(true);
    EnableControls();
}

// "Normal Pscan" stays enabled whatever the switch.
void CPscanOptionPage::EnableControls() {
    zorvex::EnableControls(
        *this, {kIdPscanNormalTime, kIdPscanSampleRate, kIdPscanPriorityTime, kIdPscanChannel, kIdPscanScanPscan},
        m_bPriorityScan != 0);
}

// ---- PSC ----------------------------------------------------------------------

CPscOptionPage::CPscOptionPage() : CPropertyPage(kPscOptionPage) {
    BindClicked(kIdPscEnable, &CPscOptionPage::OnPowerSaveEnable);
}

void CPscOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdPscEnable, m_bPowerSave);
    DDX_CBIndex(pDX, kIdPscActivateTime, m_nPsActivateTime);
    DDX_CBIndex(pDX, kIdPscOnPeriod, m_nPsOnPeriod);
    DDX_CBIndex(pDX, kIdPscOffPeriod, m_nPsOffPeriod);
    DDX_CBIndex(pDX, kIdPscHighPowerOffPeriod, m_nPsHighPowerOffPeriod);
}

bool CPscOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdPscHighPowerOffPeriod, PowerSavePeriodEntries(1));
    FillList(*Controls(), kIdPscOffPeriod, PowerSavePeriodEntries(1));
    FillList(*Controls(), kIdPscOnPeriod, PowerSavePeriodEntries(3));
    FillList(*Controls(), kIdPscActivateTime, PowerSaveActivateEntries());
    EnableControls();
    UpdateData(false);
    return true;
}

void CPscOptionPage::OnPowerSaveEnable() {
    UpdateData(true);
    EnableControls();
}

void CPscOptionPage::EnableControls() {
    zorvex::EnableControls(*this, {kIdPscActivateTime, kIdPscOnPeriod, kIdPscHighPowerOffPeriod, kIdPscOffPeriod},
                           m_bPowerSave != 0);
}

// ---- Copy in / back -------------------------------------------------------------

namespace zorvex {

void CopyIn(CScanOptionPage& page, const CZorvexDoc& doc) { ScanBindings::CopyIn(kScanBindings, page, doc); }
void CopyBack(const CScanOptionPage& page, CZorvexDoc& doc) { ScanBindings::CopyBack(kScanBindings, page, doc); }

void CopyIn(CPscanOptionPage& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    PscanBindings::CopyIn(kPscanBindings, page, doc);
}
void CopyBack(const CPscanOptionPage& page, CZorvexDoc& doc) { PscanBindings::CopyBack(kPscanBindings, page, doc); }

void CopyIn(CPscOptionPage& page, const CZorvexDoc& doc) { PscBindings::CopyIn(kPscBindings, page, doc); }
void CopyBack(const CPscOptionPage& page, CZorvexDoc& doc) { PscBindings::CopyBack(kPscBindings, page, doc); }

}  // namespace zorvex
