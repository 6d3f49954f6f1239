/*
 * Three option pages of the "Radio Options" sheet, each driven by one constant table of field
 * bindings that pairs a page member, a document member and a dialog control. The same table serves
 * every step: the constructor binds its handlers, DoDataExchange moves values between controls and
 * members, OnInitDialog opens the fields, and CopyIn and CopyBack move values between the page and
 * the document. The "Priority" page also needs the document while its dialog opens, so its CopyIn
 * has to run before the sheet shows it.
 */
#include "editors/ScanOptionPages.h"

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "platform/PageBinding.h"
#include "resources/OptionPageTemplates.h"

using namespace zorvex;

namespace {

using P = CScanOptionPage;
using D = CZorvexDoc;
// The value each button of the transmit-while-scanning choice stands for: the home channel button
// is 1 and the last busy channel button is 0, the same numbers m_nScanTxChannel holds.
constexpr RadioChoice kScanTxChoices[] = {{kIdScanHomeChannel, 1}, {kIdScanLastBusyChannel, 0}};
using ScanFields = Bindings<CScanOptionPage, CZorvexDoc>;
// clang-format off
const ScanFields::Entry kScanFields[] = {
    ScanFields::Index<&P::m_nScanSpeed, Converted<&D::m_nScanSpeed>, 2>(kIdScanSpeed, &ScanSpeedEntries),
    ScanFields::Index<&P::m_nScanResumeTime, Converted<&D::m_nScanResumeTime>, 1>(kIdScanResumeTime,
                                                                                  &ResumeTimeEntries),
    ScanFields::Check<&P::m_bToneScan, &D::m_bToneScan>(kIdScanToneScan),
    ScanFields::Index<&P::m_nToneScanSpeed, &D::m_nToneScanSpeed, 20>(kIdScanToneSpeed, &ToneScanSpeedEntries)
        .EnabledBy(kIdScanToneScan),
    ScanFields::Index<&P::m_nToneScanResumeTime, &D::m_nToneScanResumeTime, 1>(kIdScanToneResumeTime,
                                                                               &ResumeTimeEntries)
        .EnabledBy(kIdScanToneScan),
    ScanFields::Check<&P::m_bVotingScan, &D::m_bVotingScan>(kIdScanVoting),
    ScanFields::Check<&P::m_bBestVotingScan, &D::m_bBestVotingScan>(kIdScanBestVoting).EnabledBy(kIdScanVoting),
    ScanFields::Check<&P::m_bScanResume, &D::m_bScanResume>(kIdScanResume),
    ScanFields::Index<&P::m_nVotingLevel, &D::m_nVotingLevel>(kIdScanVotingLevel, &LevelEntries)
        .EnabledBy(kIdScanVoting),
    ScanFields::Radio<&P::m_nScanTxChannel, &D::m_nScanTxChannel>(kScanTxChoices),
};
// clang-format on

using Q = CPscanOptionPage;
using PscanFields = Bindings<CPscanOptionPage, CZorvexDoc>;
// "Normal Pscan" stays enabled whatever the switch; the channel list shows
// the document's programmed channels, filled by the page.
// clang-format off
const PscanFields::Entry kPscanFields[] = {
    PscanFields::Check<&Q::m_bPriorityScan, &D::m_bPriorityScan>(kIdPscanEnable),
    PscanFields::ListText<&Q::m_strPriorityChannel, &D::m_strPriorityChannel>(kIdPscanChannel)
        .EnabledBy(kIdPscanEnable),
    PscanFields::Index<&Q::m_nPscanPriorityTime, &D::m_nPscanPriorityTime, 2>(kIdPscanPriorityTime,
                                                                             &PriorityTimeEntries)
        .EnabledBy(kIdPscanEnable),
    PscanFields::Index<&Q::m_nPscanNormalTime, &D::m_nPscanNormalTime, 2>(kIdPscanNormalTime, &PriorityTimeEntries)
        .EnabledBy(kIdPscanEnable),
    PscanFields::Index<&Q::m_nPscanSampleRate, &D::m_nPscanSampleRate, 1>(kIdPscanSampleRate, &SampleRateEntries)
        .EnabledBy(kIdPscanEnable),
    PscanFields::Check<&Q::m_bScanPscan, &D::m_bScanPscan>(kIdPscanScanPscan).EnabledBy(kIdPscanEnable),
    PscanFields::Check<&Q::m_bNormalPscan, &D::m_bNormalPscan>(kIdPscanNormalPscan),
};
// clang-format on

using R = CPscOptionPage;
using PscFields = Bindings<CPscOptionPage, CZorvexDoc>;
// The number given to PowerSavePeriodEntries matches the offset of the entry that uses the list:
// the on period has offset 3 with the list from three, and both off periods have offset 1 with the
// list from one. Change a list's start and its entries' offsets together.
ListEntries PeriodsFromOne() { return PowerSavePeriodEntries(1); }
ListEntries PeriodsFromThree() { return PowerSavePeriodEntries(3); }
// clang-format off
const PscFields::Entry kPscFields[] = {
    PscFields::Check<&R::m_bPowerSave, &D::m_bPowerSave>(kIdPscEnable),
    PscFields::Index<&R::m_nPsActivateTime, Converted<&D::m_nPsActivateTime>, 3>(kIdPscActivateTime,
                                                                                 &PowerSaveActivateEntries)
        .EnabledBy(kIdPscEnable),
    PscFields::Index<&R::m_nPsOnPeriod, Converted<&D::m_nPsOnPeriod>, 3>(kIdPscOnPeriod, &PeriodsFromThree)
        .EnabledBy(kIdPscEnable),
    PscFields::Index<&R::m_nPsOffPeriod, Converted<&D::m_nPsOffPeriod>, 1>(kIdPscOffPeriod, &PeriodsFromOne)
        .EnabledBy(kIdPscEnable),
    PscFields::Index<&R::m_nPsHighPowerOffPeriod, Converted<&D::m_nPsHighPowerOffPeriod>, 1>(
        kIdPscHighPowerOffPeriod, &PeriodsFromOne)
        .EnabledBy(kIdPscEnable),
};
// clang-format on

}  // namespace

// ---- Scan -------------------------------------------------------------------

CScanOptionPage::CScanOptionPage() : CPropertyPage(kScanOptionPage) { ScanFields::BindHandlers(kScanFields, *this); }

// No field is named here: a field is exchanged only through its entry in kScanFields, so adding or
// removing a field means changing that table.
void CScanOptionPage::DoDataExchange(CDataExchange* pDX) { ScanFields::Exchange(kScanFields, pDX, *this); }

bool CScanOptionPage::OnInitDialog() {
    // The base class runs first, so the page's controls exist before the table opens its fields.
    CPropertyPage::OnInitDialog();
    ScanFields::Open(kScanFields, *this);
    // Any value but 0 shows the home channel.
    ShowRadioChoice(*this, kScanTxChoices, m_nScanTxChannel != 0 ? 1 : 0);
    // Returning true leaves the focus to the dialog's default choice.
    return true;
}

// ---- Priority ---------------------------------------------------------------

CPscanOptionPage::CPscanOptionPage() : CPropertyPage(kPscanOptionPage) {
    PscanFields::BindHandlers(kPscanFields, *this);
}

void CPscanOptionPage::DoDataExchange(CDataExchange* pDX) { PscanFields::Exchange(kPscanFields, pDX, *this); }

bool CPscanOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // m_pDoc is null when CopyIn was never called, and the channel list then stays empty. The list
    // is filled before Open so that the stored priority channel text has entries to match when the
    // fields are opened.
    if (m_pDoc) FillList(*Controls(), kIdPscanChannel, ReceivingChannelEntries(*m_pDoc));
    PscanFields::Open(kPscanFields, *this);
    return true;
}

// ---- PSC ----------------------------------------------------------------------

CPscOptionPage::CPscOptionPage() : CPropertyPage(kPscOptionPage) { PscFields::BindHandlers(kPscFields, *this); }

// As on the Scan page, the table alone decides which controls are exchanged.
void CPscOptionPage::DoDataExchange(CDataExchange* pDX) { PscFields::Exchange(kPscFields, pDX, *this); }

bool CPscOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PscFields::Open(kPscFields, *this);
    return true;
}

// ---- Copy in / back -------------------------------------------------------------

namespace zorvex {

// Plain delegations to the bindings table; the field list itself lives only in kScanFields.
void CopyIn(CScanOptionPage& page, const CZorvexDoc& doc) { ScanFields::CopyIn(kScanFields, page, doc); }
void CopyBack(const CScanOptionPage& page, CZorvexDoc& doc) { ScanFields::CopyBack(kScanFields, page, doc); }

void CopyIn(CPscanOptionPage& page, const CZorvexDoc& doc) {
    // Keeping the document pointer is what lets OnInitDialog fill the channel list, so the
    // document has to outlive the run of the sheet.
    page.m_pDoc = &doc;
    PscanFields::CopyIn(kPscanFields, page, doc);
}
// CopyBack only reads the page; m_pDoc is not used when storing.
void CopyBack(const CPscanOptionPage& page, CZorvexDoc& doc) { PscanFields::CopyBack(kPscanFields, page, doc); }

void CopyIn(CPscOptionPage& page, const CZorvexDoc& doc) { PscFields::CopyIn(kPscFields, page, doc); }
void CopyBack(const CPscOptionPage& page, CZorvexDoc& doc) { PscFields::CopyBack(kPscFields, page, doc); }

}  // namespace zorvex
