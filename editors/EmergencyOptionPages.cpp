#include "editors/EmergencyOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/EmergencyPageTemplates.h"

using namespace zorvex;

namespace {

// The codes go back cut and the typed table under its check (CopyBack).
using EmgBindings = Bindings<CEmergeOptionPage, CZorvexDoc>;
const EmgBindings::Entry kEmgBindings[] = {
    EmgBindings::Value<&CEmergeOptionPage::m_bEmgSignal, &CZorvexDoc::m_bEmgSignal>(),
    EmgBindings::ListText<&CEmergeOptionPage::m_strEmgChannel, &CZorvexDoc::m_strEmgChannel>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgCycles, &CZorvexDoc::m_nEmgCycles>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgEncodeType, &CZorvexDoc::m_nEmgEncodeType>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgDebounce, &CZorvexDoc::m_nEmgDebounce>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgSirenTime, &CZorvexDoc::m_nEmgSirenTime>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgTxTime, &CZorvexDoc::m_nEmgTxTime>(),
    EmgBindings::Index<&CEmergeOptionPage::m_nEmgReceiveWait, &CZorvexDoc::m_nEmgReceiveWait>(),
    EmgBindings::Value<&CEmergeOptionPage::m_bEmgFirstTone991, &CZorvexDoc::m_bEmgFirstTone991>(),
    EmgBindings::Value<&CEmergeOptionPage::m_bEmgSpeakerOn, &CZorvexDoc::m_bEmgSpeakerOn>(),
    EmgBindings::Hidden<&CEmergeOptionPage::m_nEmgReserved, &CZorvexDoc::m_nEmgReserved>(),
    EmgBindings::Hidden<&CEmergeOptionPage::m_strEmgSpare, &CZorvexDoc::m_strEmgSpare>(),
};

// The response time goes back under its check (CopyBack).
using LoneBindings = Bindings<CLoneWorkOptionPage, CZorvexDoc>;
const LoneBindings::Entry kLoneBindings[] = {
    LoneBindings::Value<&CLoneWorkOptionPage::m_bLoneWorker, &CZorvexDoc::m_bLoneWorker>(),
    LoneBindings::Index<&CLoneWorkOptionPage::m_nLoneWorkerReminder, &CZorvexDoc::m_nLoneWorkerReminder>(),
    LoneBindings::Value<&CLoneWorkOptionPage::m_bLoneWorkerPreAlarm, &CZorvexDoc::m_bLoneWorkerPreAlarm>(),
};

using ShuntBindings = Bindings<CShuntingDialog, CZorvexDoc>;
const ShuntBindings::Entry kShuntBindings[] = {
    ShuntBindings::Index<&CShuntingDialog::m_nShuntTone1, &CZorvexDoc::m_nShuntTone1>(),
    ShuntBindings::Index<&CShuntingDialog::m_nShuntTone2, &CZorvexDoc::m_nShuntTone2>(),
    ShuntBindings::Index<&CShuntingDialog::m_nShuntTone1Length, &CZorvexDoc::m_nShuntTone1Length>(),
    ShuntBindings::Index<&CShuntingDialog::m_nShuntTone2Length, &CZorvexDoc::m_nShuntTone2Length>(),
};

using AniBindings = Bindings<CStartANIOption, CZorvexDoc>;
const AniBindings::Entry kAniBindings[] = {
    AniBindings::Value<&CStartANIOption::m_bStartAni, &CZorvexDoc::m_bStartAni>(),
    AniBindings::Value<&CStartANIOption::m_strStartAniCode, &CZorvexDoc::m_strStartAniCode>(),
    AniBindings::Index<&CStartANIOption::m_nStartAniOptionTable, &CZorvexDoc::m_nStartAniOptionTable>(),
    AniBindings::Index<&CStartANIOption::m_nStartAniEncodeType, &CZorvexDoc::m_nStartAniEncodeType>(),
    AniBindings::ListText<&CStartANIOption::m_strStartAniChannel, &CZorvexDoc::m_strStartAniChannel>(),
    AniBindings::Value<&CStartANIOption::m_nStartAniType, &CZorvexDoc::m_nStartAniType>(),
};

constexpr RadioChoice kStartAniTypeChoices[] = {{kIdStartAniPowerOn, 0}, {kIdStartAniFirstPtt, 1}};

// The fix-channel lists, with the document members they carry.
struct FixChannelSlot {
    int id;
    std::string CZorvexDoc::*member;
};
constexpr FixChannelSlot kFixChannelSlots[] = {
    {kIdFixChannel1, &CZorvexDoc::m_strFixChannel1},
    {kIdFixChannel2, &CZorvexDoc::m_strFixChannel2},
    {kIdFixChannel3, &CZorvexDoc::m_strFixChannel3},
    {kIdFixChannel4, &CZorvexDoc::m_strFixChannel4},
};

// "Home", then the channels that transmit.
ListEntries SendChannelEntries(const CZorvexDoc* doc) {
    if (!doc) return {"Home"};
    return JoinEntries({{"Home"}, ChannelEntries(*doc, &CChData::m_strTxFreq)});
}

bool IsDigitsOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- Emergency ------------------------------------------------------------------

CEmergeOptionPage::CEmergeOptionPage() : CPropertyPage(kEmergeOptionPage) {
    BindClicked(kIdEmgSignal, &CEmergeOptionPage::OnEmergencyEnable);
}

void CEmergeOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdEmgSignal, m_bEmgSignal);
    DDX_CBStringExact(pDX, kIdEmgChannel, m_strEmgChannel);
    DDX_CBIndex(pDX, kIdEmgCycles, m_nEmgCycles);
    // The code box stops typing at 7 characters; a longer code from a file
    // is shown as it is and cut on OK, as the ANI code is.
    DDX_Text(pDX, kIdEmgCode, m_strEmgCode);
    DDX_Text(pDX, kIdEmgAniCode, m_strEmgAniCode);
    DDX_CBIndex(pDX, kIdEmgEncodeType, m_nEmgEncodeType);
    DDX_CBStringExact(pDX, kIdEmgOptionTable, m_strEmgOptionTable);
    DDX_CBIndex(pDX, kIdEmgDebounce, m_nEmgDebounce);
    DDX_CBIndex(pDX, kIdEmgSirenTime, m_nEmgSirenTime);
    DDX_CBIndex(pDX, kIdEmgTxTime, m_nEmgTxTime);
    DDX_CBIndex(pDX, kIdEmgReceiveWait, m_nEmgReceiveWait);
    DDX_Check(pDX, kIdEmgFirstTone991, m_bEmgFirstTone991);
    DDX_Check(pDX, kIdEmgSpeakerOn, m_bEmgSpeakerOn);
}

bool CEmergeOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdEmgChannel, SendChannelEntries(m_pDoc));
    FillList(*Controls(), kIdEmgDebounce, LevelEntries());
    FillList(*Controls(), kIdEmgSirenTime, OffOrSecondsEntries());
    FillList(*Controls(), kIdEmgReceiveWait, OffOrSecondsEntries());
    FillList(*Controls(), kIdEmgTxTime, OffOrSecondsEntries());
    FillList(*Controls(), kIdEmgOptionTable, SignalOptionTableEntries());
    FillList(*Controls(), kIdEmgEncodeType, EncodeTypeEntries());
    FillList(*Controls(), kIdEmgCycles, EmergencyCycleEntries());
    UpdateData(false);
    OnEmergencyEnable();
    return true;
}

// The channel, the times, the cycles and "Speaker On" stay enabled whatever
// the switch.
void CEmergeOptionPage::OnEmergencyEnable() {
    UpdateData(true);
    EnableControls(*this, {kIdEmgCode, kIdEmgOptionTable, kIdEmgFirstTone991, kIdEmgEncodeType, kIdEmgAniCode},
                   m_bEmgSignal != 0);
}

// ---- Lone Worker ------------------------------------------------------------------

CLoneWorkOptionPage::CLoneWorkOptionPage() : CPropertyPage(kLoneWorkOptionPage) {
    BindClicked(kIdLoneEnable, &CLoneWorkOptionPage::OnLoneWorkerEnable);
}

void CLoneWorkOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdLoneEnable, m_bLoneWorker);
    DDX_CBIndex(pDX, kIdLoneResponse, m_nLoneWorkerResponse);
    DDX_CBIndex(pDX, kIdLoneReminder, m_nLoneWorkerReminder);
    DDX_Check(pDX, kIdLonePreAlarm, m_bLoneWorkerPreAlarm);
}

bool CLoneWorkOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdLoneResponse, ByteEntries());
    FillList(*Controls(), kIdLoneReminder, ByteEntries());
    UpdateControls();
    UpdateData(false);
    return true;
}

void CLoneWorkOptionPage::OnLoneWorkerEnable() {
    UpdateData(true);
    UpdateControls();
}

void CLoneWorkOptionPage::UpdateControls() {
    EnableControls(*this, {kIdLoneResponse, kIdLoneReminder, kIdLonePreAlarm}, m_bLoneWorker != 0);
}

// ---- Fix Channel ---------------------------------------------------------------------

CFixChannelOption::CFixChannelOption() : CPropertyPage(kFixChannelOption) {}

// A number that no list entry equals is shown in the edit field and comes
// back as it is.
void CFixChannelOption::DoDataExchange(CDataExchange* pDX) {
    for (size_t i = 0; i < m_strFixChannel.size(); ++i) {
        DDX_CBStringExact(pDX, kFixChannelSlots[i].id, m_strFixChannel[i]);
    }
}

bool CFixChannelOption::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const ListEntries channels = m_pDoc ? ChannelEntries(*m_pDoc, &CChData::m_strRxFreq) : ListEntries{};
    for (const FixChannelSlot& slot : kFixChannelSlots) FillList(*Controls(), slot.id, channels);
    UpdateData(false);
    return true;
}

// ---- Shunting -------------------------------------------------------------------------

CShuntingDialog::CShuntingDialog() : CPropertyPage(kShuntingDialog) {}

void CShuntingDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, kIdShuntTone1, m_nShuntTone1);
    DDX_CBIndex(pDX, kIdShuntTone2, m_nShuntTone2);
    DDX_CBIndex(pDX, kIdShuntTone1Length, m_nShuntTone1Length);
    DDX_CBIndex(pDX, kIdShuntTone2Length, m_nShuntTone2Length);
}

bool CShuntingDialog::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillList(*Controls(), kIdShuntTone1, ShuntToneEntries());
    FillList(*Controls(), kIdShuntTone2, ShuntToneEntries());
    FillList(*Controls(), kIdShuntTone1Length, ShuntLengthEntries());
    FillList(*Controls(), kIdShuntTone2Length, ShuntLengthEntries());
    UpdateData(false);
    return true;
}

// ---- Start ANI ---------------------------------------------------------------------------

CStartANIOption::CStartANIOption() : CPropertyPage(kStartANIOption) {
    BindRadioChoices(*this, kStartAniTypeChoices, m_nStartAniType);
    BindClicked(kIdStartAniEnable, &CStartANIOption::OnStartAniEnable);
}

void CStartANIOption::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdStartAniEnable, m_bStartAni);
    DDX_Text(pDX, kIdStartAniCode, m_strStartAniCode);
    DDX_CBIndex(pDX, kIdStartAniOptionTable, m_nStartAniOptionTable);
    DDX_CBIndex(pDX, kIdStartAniEncodeType, m_nStartAniEncodeType);
    DDX_CBStringExact(pDX, kIdStartAniChannel, m_strStartAniChannel);
}

bool CStartANIOption::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ShowRadioChoice(*this, kStartAniTypeChoices, m_nStartAniType != 0 ? 1 : 0);
    FillList(*Controls(), kIdStartAniOptionTable, SignalOptionTableEntries());
    FillList(*Controls(), kIdStartAniEncodeType, EncodeTypeEntries());
    FillList(*Controls(), kIdStartAniChannel, SendChannelEntries(m_pDoc));
    EnableControls();
    UpdateData(false);
    return true;
}

void CStartANIOption::OnStartAniEnable() {
    UpdateData(true);
    EnableControls();
}

void CStartANIOption::EnableControls() {
    zorvex::EnableControls(*this,
                           {kIdStartAniCode, kIdStartAniOptionTable, kIdStartAniEncodeType, kIdStartAniPowerOn,
                            kIdStartAniFirstPtt, kIdStartAniChannel},
                           m_bStartAni != 0);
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
    EmgBindings::CopyIn(kEmgBindings, page, doc);
    page.m_pDoc = &doc;
    page.m_strEmgCode = doc.m_strEmgCode;
    page.m_strEmgAniCode = doc.m_strEmgAniCode;
    page.m_strEmgOptionTable = doc.m_strEmgOptionTable;
}
void CopyBack(const CEmergeOptionPage& page, CZorvexDoc& doc) {
    EmgBindings::CopyBack(kEmgBindings, page, doc);
    doc.m_strEmgCode = EmergencyCodeToStore(page.m_strEmgCode);
    doc.m_strEmgAniCode = EmergencyCodeToStore(page.m_strEmgAniCode);
    if (IsSignalOptionTableStorable(page.m_strEmgOptionTable)) doc.m_strEmgOptionTable = page.m_strEmgOptionTable;
}

void CopyIn(CLoneWorkOptionPage& page, const CZorvexDoc& doc) {
    LoneBindings::CopyIn(kLoneBindings, page, doc);
    page.m_nLoneWorkerResponse = doc.m_nLoneWorkerResponse;
}
void CopyBack(const CLoneWorkOptionPage& page, CZorvexDoc& doc) {
    LoneBindings::CopyBack(kLoneBindings, page, doc);
    if (IsLoneWorkerResponseStorable(page.m_nLoneWorkerResponse)) {
        doc.m_nLoneWorkerResponse = page.m_nLoneWorkerResponse;
    }
}

void CopyIn(CFixChannelOption& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    for (size_t i = 0; i < page.m_strFixChannel.size(); ++i) page.m_strFixChannel[i] = doc.*kFixChannelSlots[i].member;
}
void CopyBack(const CFixChannelOption& page, CZorvexDoc& doc) {
    for (size_t i = 0; i < page.m_strFixChannel.size(); ++i) {
        if (IsFixChannelStorable(page.m_strFixChannel[i])) doc.*kFixChannelSlots[i].member = page.m_strFixChannel[i];
    }
}

void CopyIn(CShuntingDialog& page, const CZorvexDoc& doc) { ShuntBindings::CopyIn(kShuntBindings, page, doc); }
void CopyBack(const CShuntingDialog& page, CZorvexDoc& doc) { ShuntBindings::CopyBack(kShuntBindings, page, doc); }

void CopyIn(CStartANIOption& page, const CZorvexDoc& doc) {
    AniBindings::CopyIn(kAniBindings, page, doc);
    page.m_pDoc = &doc;
}
void CopyBack(const CStartANIOption& page, CZorvexDoc& doc) { AniBindings::CopyBack(kAniBindings, page, doc); }

}  // namespace zorvex
