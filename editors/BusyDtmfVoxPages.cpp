/*
 * Binds five option property pages (busy lockout, DTMF, VOX, time-out timer and squelch) to the
 * document's option values through static field tables. Each page hands its table to Exchange in
 * DoDataExchange and to Open in OnInitDialog (Enable for TOT). Most pages also hand it to
 * BindHandlers in their constructors. The free CopyIn and CopyBack functions move values between a
 * page and the document with the same table, so one table entry drives every path a field takes.
 * Adding a field means adding one entry to its page's table.
 */
#include "editors/BusyDtmfVoxPages.h"

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/ControlGroups.h"
#include "platform/PageBinding.h"
#include "resources/OptionPageTemplates.h"

using namespace zorvex;

namespace {

using D = CZorvexDoc;

using B = CBusyOptionPage;
// Each radio button id is paired with the value it stands for, 0 to 3; the Radio entry stores the
// clicked button's value into m_nBusyLockout through Converted.
constexpr RadioChoice kBusyChoices[] = {
    {kIdBusyOff, 0}, {kIdBusyCarrier, 1}, {kIdBusyCarrierAndSubtone, 2}, {kIdBusyDifferentSubtone, 3}};
using BusyFields = Bindings<CBusyOptionPage, CZorvexDoc>;
// This single entry drives the whole busy page: handler binding, Open and both copy functions walk
// this table.
const BusyFields::Entry kBusyFields[] = {
    BusyFields::Radio<&B::m_nBusyLockout, Converted<&D::m_nBusyLockout>>(kBusyChoices),
};

using T = CDtmfOptionPage;
using DtmfFields = Bindings<CDtmfOptionPage, CZorvexDoc>;
// The code box takes the radio's 7 DTMF digits; a code from a file is shown
// and kept as it is until it is changed. The auto-reset time stays enabled
// whatever the switch.
// clang-format off
const DtmfFields::Entry kDtmfFields[] = {
    DtmfFields::Check<&T::m_bDtmf, &D::m_bDtmf>(kIdDtmfEnable),
    DtmfFields::CheckedText<&T::m_strDtmfCode, &D::m_strDtmfCode, &RefusedText<kDtmfCodeRule>>(kIdDtmfCode)
        .EnabledBy(kIdDtmfEnable),
    DtmfFields::Index<&T::m_nDtmfAniType, &D::m_nDtmfAniType>(kIdDtmfAniType, &DtmfAniTypeEntries)
        .EnabledBy(kIdDtmfEnable),
    DtmfFields::Index<&T::m_nDtmfLeadIn, &D::m_nDtmfLeadIn, 2>(kIdDtmfLeadIn, &DtmfLeadInEntries)
        .EnabledBy(kIdDtmfEnable),
    DtmfFields::Index<&T::m_nDtmfGeneration, &D::m_nDtmfGeneration>(kIdDtmfGeneration, &DtmfPeriodEntries)
        .EnabledBy(kIdDtmfEnable),
    DtmfFields::Index<&T::m_nDtmfPause, &D::m_nDtmfPause>(kIdDtmfPause, &DtmfPeriodEntries).EnabledBy(kIdDtmfEnable),
    DtmfFields::Index<&T::m_nDtmfAutoReset, &D::m_nDtmfAutoReset>(kIdDtmfAutoReset, &DtmfAutoResetEntries),
};
// clang-format on

using V = CVoxOptionPage;
using VoxFields = Bindings<CVoxOptionPage, CZorvexDoc>;
// clang-format off
const VoxFields::Entry kVoxFields[] = {
    VoxFields::Check<&V::m_bVox, &D::m_bVox>(kIdVoxEnable),
    VoxFields::Index<&V::m_nVoxSensitivity, &D::m_nVoxSensitivity>(kIdVoxSensitivity, &LevelEntries)
        .EnabledBy(kIdVoxEnable),
    VoxFields::Index<&V::m_nVoxHoldTime, &D::m_nVoxHoldTime>(kIdVoxHoldTime, &VoxHoldTimeEntries)
        .EnabledBy(kIdVoxEnable),
    VoxFields::Check<&V::m_bAutoVox, &D::m_bAutoVox>(kIdVoxAutoVox).EnabledBy(kIdVoxEnable),
    VoxFields::Check<&V::m_bVoxStartAlert, &D::m_bVoxStartAlert>(kIdVoxStartAlert).EnabledBy(kIdVoxEnable),
    VoxFields::Hidden<&V::m_bImage519Bit1, &D::m_bImage519Bit1>(),
};
// clang-format on

using O = CTotOptionPage;
using TotFields = Bindings<CTotOptionPage, CZorvexDoc>;
// A changed time must lie in its range (1-250 s, 1-100 s); it is stored as
// the radio holds it, and a time from a file as it came.
// clang-format off
const TotFields::Entry kTotFields[] = {
    TotFields::Check<&O::m_bTot, &D::m_bTot>(kIdTotEnable),
    TotFields::CheckedText<&O::m_strTotLimit, &D::m_strTotLimit, &RefusedSeconds<kTotLimitRule>,
                           &SecondsToStore<kTotLimitRule>>(kIdTotLimit)
        .EnabledBy(kIdTotEnable),
    TotFields::CheckedText<&O::m_strTotPenalty, &D::m_strTotPenalty, &RefusedSeconds<kTotPenaltyRule>,
                           &SecondsToStore<kTotPenaltyRule>>(kIdTotPenalty)
        .EnabledBy(kIdTotEnable),
};
// clang-format on

using Q = CSquelchOptionPage;
using SquelchFields = Bindings<CSquelchOptionPage, CZorvexDoc>;
// Neither squelch field has an EnabledBy rule, so both stay enabled. The squelch level shares
// LevelEntries with VOX sensitivity.
const SquelchFields::Entry kSquelchFields[] = {
    SquelchFields::Index<&Q::m_nSquelchLevel, &D::m_nSquelchLevel>(kIdSquelchLevel, &LevelEntries),
    SquelchFields::Check<&Q::m_bAutoSquelch, &D::m_bAutoSquelch>(kIdSquelchAuto),
};

}  // namespace

// ---- BCLO ----------------------------------------------------------------------
// No data exchange: the buttons store their values when clicked.

CBusyOptionPage::CBusyOptionPage() : CPropertyPage(kBusyOptionPage) { BusyFields::BindHandlers(kBusyFields, *this); }

// The page has no DoDataExchange, so Open after the base's init is what sets up its buttons from
// the table.
bool CBusyOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    BusyFields::Open(kBusyFields, *this);
    return true;
}

// ---- DTMF ----------------------------------------------------------------------

CDtmfOptionPage::CDtmfOptionPage() : CPropertyPage(kDtmfOptionPage) { DtmfFields::BindHandlers(kDtmfFields, *this); }

// Every DTMF entry, including the checked code text, goes through this one Exchange call with the
// page's table.
void CDtmfOptionPage::DoDataExchange(CDataExchange* pDX) { DtmfFields::Exchange(kDtmfFields, pDX, *this); }

bool CDtmfOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Called after the base's init, as on every page here, so the dialog's controls exist when the
    // table touches them.
    DtmfFields::Open(kDtmfFields, *this);
    return true;
}

// ---- VOX -------------------------------------------------------------------------

CVoxOptionPage::CVoxOptionPage() : CPropertyPage(kVoxOptionPage) { VoxFields::BindHandlers(kVoxFields, *this); }

// Exchange also carries the Hidden entry for m_bImage519Bit1, which is given no control id.
void CVoxOptionPage::DoDataExchange(CDataExchange* pDX) { VoxFields::Exchange(kVoxFields, pDX, *this); }

bool CVoxOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    VoxFields::Open(kVoxFields, *this);
    return true;
}

// ---- TOT -------------------------------------------------------------------------

CTotOptionPage::CTotOptionPage() : CPropertyPage(kTotOptionPage) { TotFields::BindHandlers(kTotFields, *this); }

// The two time boxes are exchanged with RefusedSeconds as their check and SecondsToStore as their
// store step, each with its own rule.
void CTotOptionPage::DoDataExchange(CDataExchange* pDX) { TotFields::Exchange(kTotFields, pDX, *this); }

// The base has shown the members.
bool CTotOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Enable is called where the other pages call Open; the limit and penalty entries are tied to
    // kIdTotEnable.
    TotFields::Enable(kTotFields, *this);
    return true;
}

// ---- Squelch -----------------------------------------------------------------------

CSquelchOptionPage::CSquelchOptionPage() : CPropertyPage(kSquelchOptionPage) {}

// The constructor binds no handlers, so this exchange and Open are the page's only uses of its
// table.
void CSquelchOptionPage::DoDataExchange(CDataExchange* pDX) { SquelchFields::Exchange(kSquelchFields, pDX, *this); }

bool CSquelchOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SquelchFields::Open(kSquelchFields, *this);
    return true;
}

// ---- Copy in / back ------------------------------------------------------------------

namespace zorvex {

// The copy functions use the same tables as the dialogs, so they move exactly the bound page and
// document members.
void CopyIn(CBusyOptionPage& page, const CZorvexDoc& doc) { BusyFields::CopyIn(kBusyFields, page, doc); }
void CopyBack(const CBusyOptionPage& page, CZorvexDoc& doc) { BusyFields::CopyBack(kBusyFields, page, doc); }

void CopyIn(CDtmfOptionPage& page, const CZorvexDoc& doc) { DtmfFields::CopyIn(kDtmfFields, page, doc); }
void CopyBack(const CDtmfOptionPage& page, CZorvexDoc& doc) { DtmfFields::CopyBack(kDtmfFields, page, doc); }

// The copies include the hidden VOX bit, so it passes between page and document without being
// shown.
void CopyIn(CVoxOptionPage& page, const CZorvexDoc& doc) { VoxFields::CopyIn(kVoxFields, page, doc); }
void CopyBack(const CVoxOptionPage& page, CZorvexDoc& doc) { VoxFields::CopyBack(kVoxFields, page, doc); }

void CopyIn(CTotOptionPage& page, const CZorvexDoc& doc) { TotFields::CopyIn(kTotFields, page, doc); }
void CopyBack(const CTotOptionPage& page, CZorvexDoc& doc) { TotFields::CopyBack(kTotFields, page, doc); }

void CopyIn(CSquelchOptionPage& page, const CZorvexDoc& doc) { SquelchFields::CopyIn(kSquelchFields, page, doc); }
void CopyBack(const CSquelchOptionPage& page, CZorvexDoc& doc) { SquelchFields::CopyBack(kSquelchFields, page, doc); }

}  // namespace zorvex
