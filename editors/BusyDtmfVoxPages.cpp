#include "editors/BusyDtmfVoxPages.h"

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/PageBinding.h"
#include "resources/OptionPageTemplates.h"

using namespace zorvex;

namespace {

constexpr RadioChoice kBusyChoices[] = {
    {kIdBusyOff, 0}, {kIdBusyCarrier, 1}, {kIdBusyCarrierAndSubtone, 2}, {kIdBusyDifferentSubtone, 3}};

using BusyBindings = Bindings<CBusyOptionPage, CZorvexDoc>;
const BusyBindings::Entry kBusyBindings[] = {
    BusyBindings::Value<&CBusyOptionPage::m_nBusyLockout, &CZorvexDoc::m_nBusyLockout>(),
};

// The code goes back under its own check (CopyBack below).
using DtmfBindings = Bindings<CDtmfOptionPage, CZorvexDoc>;
const DtmfBindings::Entry kDtmfBindings[] = {
    DtmfBindings::Value<&CDtmfOptionPage::m_bDtmf, &CZorvexDoc::m_bDtmf>(),
    DtmfBindings::Index<&CDtmfOptionPage::m_nDtmfAniType, &CZorvexDoc::m_nDtmfAniType>(),
    DtmfBindings::Index<&CDtmfOptionPage::m_nDtmfLeadIn, &CZorvexDoc::m_nDtmfLeadIn, 2>(),
    DtmfBindings::Index<&CDtmfOptionPage::m_nDtmfGeneration, &CZorvexDoc::m_nDtmfGeneration>(),
    DtmfBindings::Index<&CDtmfOptionPage::m_nDtmfPause, &CZorvexDoc::m_nDtmfPause>(),
    DtmfBindings::Index<&CDtmfOptionPage::m_nDtmfAutoReset, &CZorvexDoc::m_nDtmfAutoReset>(),
};

using VoxBindings = Bindings<CVoxOptionPage, CZorvexDoc>;
const VoxBindings::Entry kVoxBindings[] = {
    VoxBindings::Value<&CVoxOptionPage::m_bVox, &CZorvexDoc::m_bVox>(),
    VoxBindings::Index<&CVoxOptionPage::m_nVoxSensitivity, &CZorvexDoc::m_nVoxSensitivity>(),
    VoxBindings::Index<&CVoxOptionPage::m_nVoxHoldTime, &CZorvexDoc::m_nVoxHoldTime>(),
    VoxBindings::Value<&CVoxOptionPage::m_bAutoVox, &CZorvexDoc::m_bAutoVox>(),
    VoxBindings::Value<&CVoxOptionPage::m_bVoxStartAlert, &CZorvexDoc::m_bVoxStartAlert>(),
    VoxBindings::Hidden<&CVoxOptionPage::m_bImage519Bit1, &CZorvexDoc::m_bImage519Bit1>(),
};

using SquelchBindings = Bindings<CSquelchOptionPage, CZorvexDoc>;
const SquelchBindings::Entry kSquelchBindings[] = {
    SquelchBindings::Index<&CSquelchOptionPage::m_nSquelchLevel, &CZorvexDoc::m_nSquelchLevel>(),
    SquelchBindings::Value<&CSquelchOptionPage::m_bAutoSquelch, &CZorvexDoc::m_bAutoSquelch>(),
};

// The time-out limits, in seconds.
constexpr double kTotLimitMax = 250.0;
constexpr double kTotPenaltyMax = 100.0;

}  // namespace

// ---- BCLO ----------------------------------------------------------------------

CBusyOptionPage::CBusyOptionPage() : CPropertyPage(kBusyOptionPage) {
    BindRadioChoices(*this, kBusyChoices, m_nBusyLockout);
}

bool CBusyOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ShowRadioChoice(*this, kBusyChoices, m_nBusyLockout);
    return true;
}

// ---- DTMF ----------------------------------------------------------------------

CDtmfOptionPage::CDtmfOptionPage() : CPropertyPage(kDtmfOptionPage) {
    BindClicked(kIdDtmfEnable, &CDtmfOptionPage::OnDtmfEnable);
}

void CDtmfOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdDtmfEnable, m_bDtmf);
    // The box stops typing at 7 characters; a longer code from a file is
    // shown as it is and left to the code check on OK.
    DDX_Text(pDX, kIdDtmfCode, m_strDtmfCode);
    DDX_CBIndex(pDX, kIdDtmfAniType, m_nDtmfAniType);
    DDX_CBIndex(pDX, kIdDtmfLeadIn, m_nDtmfLeadIn);
    DDX_CBIndex(pDX, kIdDtmfGeneration, m_nDtmfGeneration);
    DDX_CBIndex(pDX, kIdDtmfPause, m_nDtmfPause);
    DDX_CBIndex(pDX, kIdDtmfAutoReset, m_nDtmfAutoReset);
}

bool CDtmfOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdDtmfLeadIn, DtmfLeadInEntries());
    FillList(*Controls(), kIdDtmfPause, DtmfPeriodEntries());
    FillList(*Controls(), kIdDtmfGeneration, DtmfPeriodEntries());
    FillList(*Controls(), kIdDtmfAutoReset, DtmfAutoResetEntries());
    FillList(*Controls(), kIdDtmfAniType, DtmfAniTypeEntries());
    EnableControls();
    UpdateData(false);
    return true;
}

void CDtmfOptionPage::OnDtmfEnable() {
    UpdateData(true);
    EnableControls();
}

// The auto-reset time stays enabled whatever the switch.
void CDtmfOptionPage::EnableControls() {
    zorvex::EnableControls(*this, {kIdDtmfPause, kIdDtmfGeneration, kIdDtmfLeadIn, kIdDtmfCode, kIdDtmfAniType},
                           m_bDtmf != 0);
}

// ---- VOX -------------------------------------------------------------------------

CVoxOptionPage::CVoxOptionPage() : CPropertyPage(kVoxOptionPage) {
    BindClicked(kIdVoxEnable, &CVoxOptionPage::OnVoxEnable);
}

void CVoxOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdVoxEnable, m_bVox);
    DDX_CBIndex(pDX, kIdVoxSensitivity, m_nVoxSensitivity);
    DDX_CBIndex(pDX, kIdVoxHoldTime, m_nVoxHoldTime);
    DDX_Check(pDX, kIdVoxAutoVox, m_bAutoVox);
    DDX_Check(pDX, kIdVoxStartAlert, m_bVoxStartAlert);
}

bool CVoxOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdVoxSensitivity, LevelEntries());
    FillList(*Controls(), kIdVoxHoldTime, VoxHoldTimeEntries());
    EnableControls();
    UpdateData(false);
    return true;
}

void CVoxOptionPage::OnVoxEnable() {
    UpdateData(true);
    EnableControls();
}

void CVoxOptionPage::EnableControls() {
    zorvex::EnableControls(*this, {kIdVoxAutoVox, kIdVoxSensitivity, kIdVoxHoldTime, kIdVoxStartAlert}, m_bVox != 0);
}

// ---- TOT -------------------------------------------------------------------------

CTotOptionPage::CTotOptionPage() : CPropertyPage(kTotOptionPage) {
    BindClicked(kIdTotEnable, &CTotOptionPage::OnTotEnable);
}

void CTotOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdTotEnable, m_bTot);
    DDX_Text(pDX, kIdTotLimit, m_strTotLimit);
    DDX_Text(pDX, kIdTotPenalty, m_strTotPenalty);
}

bool CTotOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    EnableControls();
    return true;
}

void CTotOptionPage::OnTotEnable() {
    UpdateData(true);
    EnableControls();
}

void CTotOptionPage::EnableControls() { zorvex::EnableControls(*this, {kIdTotLimit, kIdTotPenalty}, m_bTot != 0); }

// ---- Squelch -----------------------------------------------------------------------

CSquelchOptionPage::CSquelchOptionPage() : CPropertyPage(kSquelchOptionPage) {}

void CSquelchOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, kIdSquelchLevel, m_nSquelchLevel);
    DDX_Check(pDX, kIdSquelchAuto, m_bAutoSquelch);
}

bool CSquelchOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdSquelchLevel, LevelEntries());
    UpdateData(false);
    return true;
}

// ---- Copy in / back ------------------------------------------------------------------

namespace zorvex {

void CopyIn(CBusyOptionPage& page, const CZorvexDoc& doc) { BusyBindings::CopyIn(kBusyBindings, page, doc); }
void CopyBack(const CBusyOptionPage& page, CZorvexDoc& doc) { BusyBindings::CopyBack(kBusyBindings, page, doc); }

void CopyIn(CDtmfOptionPage& page, const CZorvexDoc& doc) {
    DtmfBindings::CopyIn(kDtmfBindings, page, doc);
    page.m_strDtmfCode = doc.m_strDtmfCode;
}
void CopyBack(const CDtmfOptionPage& page, CZorvexDoc& doc) {
    DtmfBindings::CopyBack(kDtmfBindings, page, doc);
    if (IsDtmfCodeStorable(page.m_strDtmfCode)) doc.m_strDtmfCode = page.m_strDtmfCode;
}

void CopyIn(CVoxOptionPage& page, const CZorvexDoc& doc) { VoxBindings::CopyIn(kVoxBindings, page, doc); }
void CopyBack(const CVoxOptionPage& page, CZorvexDoc& doc) { VoxBindings::CopyBack(kVoxBindings, page, doc); }

void CopyIn(CTotOptionPage& page, const CZorvexDoc& doc) {
    page.m_bTot = doc.m_bTot;
    page.m_strTotLimit = doc.m_strTotLimit;
    page.m_strTotPenalty = doc.m_strTotPenalty;
}
void CopyBack(const CTotOptionPage& page, CZorvexDoc& doc) {
    doc.m_bTot = page.m_bTot;
    if (IsTimeTextInRange(page.m_strTotLimit, 1.0, kTotLimitMax)) doc.m_strTotLimit = page.m_strTotLimit;
    if (IsTimeTextInRange(page.m_strTotPenalty, 1.0, kTotPenaltyMax)) doc.m_strTotPenalty = page.m_strTotPenalty;
}

void CopyIn(CSquelchOptionPage& page, const CZorvexDoc& doc) { SquelchBindings::CopyIn(kSquelchBindings, page, doc); }
void CopyBack(const CSquelchOptionPage& page, CZorvexDoc& doc) {
    SquelchBindings::CopyBack(kSquelchBindings, page, doc);
}

}  // namespace zorvex
