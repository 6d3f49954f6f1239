#include "editors/EmergencyOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/ControlGroups.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/EmergencyPageTemplates.h"

using namespace zorvex;

namespace {

using D = CZorvexDoc;

// "Home", then the channels that transmit.
ListEntries SendChannelEntries(const CZorvexDoc* doc) {
    if (!doc) return {"Home"};
    return JoinEntries({{"Home"}, ChannelEntries(*doc, &CChData::m_strTxFreq)});
}

bool IsDigitsOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using E = CEmergeOptionPage;
using EmgFields = Bindings<CEmergeOptionPage, CZorvexDoc>;
// The channel list is filled by the page. The code box stops typing at 7
// characters; a longer code from a file is shown as it is and cut on OK,
// as the ANI code is. The channel, the times, the cycles and "Speaker On"
// stay enabled whatever the switch.
// clang-format off
const EmgFields::Entry kEmgFields[] = {
    EmgFields::Check<&E::m_bEmgSignal, &D::m_bEmgSignal>(kIdEmgSignal),
    EmgFields::ListText<&E::m_strEmgChannel, &D::m_strEmgChannel>(kIdEmgChannel),
    EmgFields::Index<&E::m_nEmgCycles, &D::m_nEmgCycles>(kIdEmgCycles, &EmergencyCycleEntries),
    EmgFields::Text<&E::m_strEmgCode, &D::m_strEmgCode, &EmergencyCodeToStore>(kIdEmgCode).EnabledBy(kIdEmgSignal),
    EmgFields::Text<&E::m_strEmgAniCode, &D::m_strEmgAniCode, &EmergencyCodeToStore>(kIdEmgAniCode)
        .EnabledBy(kIdEmgSignal),
    EmgFields::Index<&E::m_nEmgEncodeType, &D::m_nEmgEncodeType>(kIdEmgEncodeType, &EncodeTypeEntries)
        .EnabledBy(kIdEmgSignal),
    EmgFields::ListText<&E::m_strEmgOptionTable, &D::m_strEmgOptionTable, &IsSignalOptionTableStorable>(
        kIdEmgOptionTable, &SignalOptionTableEntries).EnabledBy(kIdEmgSignal),
    EmgFields::Index<&E::m_nEmgDebounce, &D::m_nEmgDebounce>(kIdEmgDebounce, &LevelEntries),
    EmgFields::Index<&E::m_nEmgSirenTime, &D::m_nEmgSirenTime>(kIdEmgSirenTime, &OffOrSecondsEntries),
    EmgFields::Index<&E::m_nEmgTxTime, &D::m_nEmgTxTime>(kIdEmgTxTime, &OffOrSecondsEntries),
    EmgFields::Index<&E::m_nEmgReceiveWait, &D::m_nEmgReceiveWait>(kIdEmgReceiveWait, &OffOrSecondsEntries),
    EmgFields::Check<&E::m_bEmgFirstTone991, &D::m_bEmgFirstTone991>(kIdEmgFirstTone991).EnabledBy(kIdEmgSignal),
    EmgFields::Check<&E::m_bEmgSpeakerOn, &D::m_bEmgSpeakerOn>(kIdEmgSpeakerOn),
    EmgFields::Hidden<&E::m_nEmgReserved, &D::m_nEmgReserved>(),
    EmgFields::Hidden<&E::m_strEmgSpare, &D::m_strEmgSpare>(),
};
// clang-format on

using L = CLoneWorkOptionPage;
using LoneFields = Bindings<CLoneWorkOptionPage, CZorvexDoc>;
// clang-format off
const LoneFields::Entry kLoneFields[] = {
    LoneFields::Check<&L::m_bLoneWorker, &D::m_bLoneWorker>(kIdLoneEnable),
    LoneFields::Index<&L::m_nLoneWorkerResponse, &D::m_nLoneWorkerResponse, 0, &IsLoneWorkerResponseStorable>(
        kIdLoneResponse, &ByteEntries).EnabledBy(kIdLoneEnable),
    LoneFields::Index<&L::m_nLoneWorkerReminder, &D::m_nLoneWorkerReminder>(kIdLoneReminder, &ByteEntries)
        .EnabledBy(kIdLoneEnable),
    LoneFields::Check<&L::m_bLoneWorkerPreAlarm, &D::m_bLoneWorkerPreAlarm>(kIdLonePreAlarm).EnabledBy(kIdLoneEnable),
};
// clang-format on

using F = CFixChannelOption;
using FixFields = Bindings<CFixChannelOption, CZorvexDoc>;
// The lists are filled by the page. A number that no list entry equals is
// shown in the edit field and comes back as it is.
// clang-format off
const FixFields::Entry kFixFields[] = {
    FixFields::ListText<At<&F::m_strFixChannel, 0>, &D::m_strFixChannel1, &IsFixChannelStorable>(kIdFixChannel1),
    FixFields::ListText<At<&F::m_strFixChannel, 1>, &D::m_strFixChannel2, &IsFixChannelStorable>(kIdFixChannel2),
    FixFields::ListText<At<&F::m_strFixChannel, 2>, &D::m_strFixChannel3, &IsFixChannelStorable>(kIdFixChannel3),
    FixFields::ListText<At<&F::m_strFixChannel, 3>, &D::m_strFixChannel4, &IsFixChannelStorable>(kIdFixChannel4),
};
// clang-format on

using S = CShuntingDialog;
using ShuntFields = Bindings<CShuntingDialog, CZorvexDoc>;
// clang-format off
const ShuntFields::Entry kShuntFields[] = {
    ShuntFields::Index<&S::m_nShuntTone1, &D::m_nShuntTone1>(kIdShuntTone1, &ShuntToneEntries),
    ShuntFields::Index<&S::m_nShuntTone2, &D::m_nShuntTone2>(kIdShuntTone2, &ShuntToneEntries),
    ShuntFields::Index<&S::m_nShuntTone1Length, &D::m_nShuntTone1Length>(kIdShuntTone1Length, &ShuntLengthEntries),
    ShuntFields::Index<&S::m_nShuntTone2Length, &D::m_nShuntTone2Length>(kIdShuntTone2Length, &ShuntLengthEntries),
};
// clang-format on

using T = CStartANIOption;
constexpr RadioChoice kStartAniTypeChoices[] = {{kIdStartAniPowerOn, 0}, {kIdStartAniFirstPtt, 1}};
using AniFields = Bindings<CStartANIOption, CZorvexDoc>;
// The send channel list is filled by the page.
// clang-format off
const AniFields::Entry kAniFields[] = {
    AniFields::Check<&T::m_bStartAni, &D::m_bStartAni>(kIdStartAniEnable),
    AniFields::Text<&T::m_strStartAniCode, &D::m_strStartAniCode>(kIdStartAniCode).EnabledBy(kIdStartAniEnable),
    AniFields::Index<&T::m_nStartAniOptionTable, &D::m_nStartAniOptionTable>(kIdStartAniOptionTable,
                                                                             &SignalOptionTableEntries)
        .EnabledBy(kIdStartAniEnable),
    AniFields::Index<&T::m_nStartAniEncodeType, &D::m_nStartAniEncodeType>(kIdStartAniEncodeType, &EncodeTypeEntries)
        .EnabledBy(kIdStartAniEnable),
    AniFields::ListText<&T::m_strStartAniChannel, &D::m_strStartAniChannel>(kIdStartAniChannel)
        .EnabledBy(kIdStartAniEnable),
    AniFields::Radio<&T::m_nStartAniType, &D::m_nStartAniType>(kStartAniTypeChoices).EnabledBy(kIdStartAniEnable),
};
// clang-format on

}  // namespace

// ---- Emergency ------------------------------------------------------------------

CEmergeOptionPage::CEmergeOptionPage() : CPropertyPage(kEmergeOptionPage) {
    EmgFields::BindHandlers(kEmgFields, *this);
}

void CEmergeOptionPage::DoDataExchange(CDataExchange* pDX) { EmgFields::Exchange(kEmgFields, pDX, *this); }

bool CEmergeOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdEmgChannel, SendChannelEntries(m_pDoc));
    EmgFields::Open(kEmgFields, *this);
    // The page reads its controls back while opening, as a click on the
    // switch does: a channel no entry shows becomes empty.
    UpdateData(true);
    return true;
}

// ---- Lone Worker ------------------------------------------------------------------

CLoneWorkOptionPage::CLoneWorkOptionPage() : CPropertyPage(kLoneWorkOptionPage) {
    LoneFields::BindHandlers(kLoneFields, *this);
}

void CLoneWorkOptionPage::DoDataExchange(CDataExchange* pDX) { LoneFields::Exchange(kLoneFields, pDX, *this); }

bool CLoneWorkOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    LoneFields::Open(kLoneFields, *this);
    return true;
}

// ---- Fix Channel ---------------------------------------------------------------------

CFixChannelOption::CFixChannelOption() : CPropertyPage(kFixChannelOption) {}

void CFixChannelOption::DoDataExchange(CDataExchange* pDX) { FixFields::Exchange(kFixFields, pDX, *this); }

bool CFixChannelOption::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ListEntries channels = m_pDoc ? ChannelEntries(*m_pDoc, &CChData::m_strRxFreq) : ListEntries{};
    for (const FixFields::Entry& field : kFixFields) FillList(*Controls(), field.id, channels);
    FixFields::Open(kFixFields, *this);
    return true;
}

// ---- Shunting -------------------------------------------------------------------------

CShuntingDialog::CShuntingDialog() : CPropertyPage(kShuntingDialog) {}

void CShuntingDialog::DoDataExchange(CDataExchange* pDX) { ShuntFields::Exchange(kShuntFields, pDX, *this); }

bool CShuntingDialog::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ShuntFields::Open(kShuntFields, *this);
    return true;
}

// ---- Start ANI ---------------------------------------------------------------------------

CStartANIOption::CStartANIOption() : CPropertyPage(kStartANIOption) { AniFields::BindHandlers(kAniFields, *this); }

void CStartANIOption::DoDataExchange(CDataExchange* pDX) { AniFields::Exchange(kAniFields, pDX, *this); }

bool CStartANIOption::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdStartAniChannel, SendChannelEntries(m_pDoc));
    AniFields::Open(kAniFields, *this);
    // Any type but 0 shows "First PTT ANI".
    ShowRadioChoice(*this, kStartAniTypeChoices, m_nStartAniType != 0 ? 1 : 0);
    return true;
}

// ---- Checks, copy in / back -----------------------------------------------------------------

namespace zorvex {

bool IsSignalOptionTableStorable(const std::string& text) {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '5';
}

bool IsFixChannelStorable(const std::string& text) {
    if (text.empty()) return true;
    if (text.size() > 3 || !IsDigitsOnly(text)) return false;
    const int channel = ClassicAtoi(text);
    return channel >= 1 && channel <= CZorvexDoc::kChannelCount;
}

void CopyIn(CEmergeOptionPage& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    EmgFields::CopyIn(kEmgFields, page, doc);
}
void CopyBack(const CEmergeOptionPage& page, CZorvexDoc& doc) { EmgFields::CopyBack(kEmgFields, page, doc); }

void CopyIn(CLoneWorkOptionPage& page, const CZorvexDoc& doc) { LoneFields::CopyIn(kLoneFields, page, doc); }
void CopyBack(const CLoneWorkOptionPage& page, CZorvexDoc& doc) { LoneFields::CopyBack(kLoneFields, page, doc); }

void CopyIn(CFixChannelOption& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    FixFields::CopyIn(kFixFields, page, doc);
}
void CopyBack(const CFixChannelOption& page, CZorvexDoc& doc) { FixFields::CopyBack(kFixFields, page, doc); }

void CopyIn(CShuntingDialog& page, const CZorvexDoc& doc) { ShuntFields::CopyIn(kShuntFields, page, doc); }
void CopyBack(const CShuntingDialog& page, CZorvexDoc& doc) { ShuntFields::CopyBack(kShuntFields, page, doc); }

void CopyIn(CStartANIOption& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    AniFields::CopyIn(kAniFields, page, doc);
}
void CopyBack(const CStartANIOption& page, CZorvexDoc& doc) { AniFields::CopyBack(kAniFields, page, doc); }

}  // namespace zorvex
