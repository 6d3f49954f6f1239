/*
 * Binds the five "Radio Options" pages to the document through one table of field bindings per
 * page, and each step of a page (data exchange, opening, copy-in, copy-back) runs through that
 * table. CopyIn must come first: for the pages that list channels it records the document, from
 * which OnInitDialog fills those lists before the table opens the fields. Checked fields refuse a
 * changed text through the refusal functions here or the rules of RadioOptionRules. The three
 * pages whose tables carry EnabledBy switches bind handlers in their constructors; Fix Channel and
 * Shunting bind none.
 */
#include "editors/EmergencyOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/FieldRefusal.h"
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
    // With no document, as before CopyIn has run, the list offers only "Home" and no channel.
    if (!doc) return {"Home"};
    return JoinEntries({{"Home"}, TransmittingChannelEntries(*doc)});
}

using E = CEmergeOptionPage;
using EmgFields = Bindings<CEmergeOptionPage, CZorvexDoc>;
// The channel list is filled by the page. The code boxes take the radio's 7
// hex digits; a code from a file is shown and kept as it is until it is
// changed. The channel, the times, the cycles and "Speaker On" stay enabled
// whatever the switch.
// clang-format off
const EmgFields::Entry kEmgFields[] = {
    EmgFields::Check<&E::m_bEmgSignal, &D::m_bEmgSignal>(kIdEmgSignal),
    EmgFields::ListText<&E::m_strEmgChannel, &D::m_strEmgChannel>(kIdEmgChannel),
    EmgFields::Index<&E::m_nEmgCycles, &D::m_nEmgCycles>(kIdEmgCycles, &EmergencyCycleEntries),
    EmgFields::CheckedText<&E::m_strEmgCode, &D::m_strEmgCode, &RefusedText<kEmergencyCodeRule>>(kIdEmgCode)
        .EnabledBy(kIdEmgSignal),
    EmgFields::CheckedText<&E::m_strEmgAniCode, &D::m_strEmgAniCode, &RefusedText<kEmergencyAniCodeRule>>(
        kIdEmgAniCode).EnabledBy(kIdEmgSignal),
    EmgFields::Index<&E::m_nEmgEncodeType, &D::m_nEmgEncodeType>(kIdEmgEncodeType, &EncodeTypeEntries)
        .EnabledBy(kIdEmgSignal),
    EmgFields::CheckedListText<&E::m_strEmgOptionTable, &D::m_strEmgOptionTable, &SignalOptionTableRefusal>(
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
    LoneFields::CheckedIndex<&L::m_nLoneWorkerResponse, &D::m_nLoneWorkerResponse, 0, &LoneWorkerResponseRefusal>(
        kIdLoneResponse, &ByteEntries).EnabledBy(kIdLoneEnable),
    LoneFields::Index<&L::m_nLoneWorkerReminder, &D::m_nLoneWorkerReminder>(kIdLoneReminder, &ByteEntries)
        .EnabledBy(kIdLoneEnable),
    LoneFields::Check<&L::m_bLoneWorkerPreAlarm, &D::m_bLoneWorkerPreAlarm>(kIdLonePreAlarm).EnabledBy(kIdLoneEnable),
};
// clang-format on

using F = CFixChannelOption;
using FixFields = Bindings<CFixChannelOption, CZorvexDoc>;

// Fix channel `N` (1 first) takes a channel of its list, or nothing.
template <size_t N>
std::string FixChannelRefusal(const CFixChannelOption& page, const std::string& text) {
    // Empty passes and stores no fix channel. Any other text must equal a list entry whole, so a
    // number the lists do not show, such as a channel that does not receive, is refused.
    if (text.empty() || page.ListsChannel(text)) return {};
    // N counts from 1 for the message only; the page's array counts from 0.
    return FieldRefusal(FormatText("Fix Channel %d", static_cast<int>(N)), "a channel number from its list");
}

// Fix channel `I` (0 first): a changed text must be a channel of its list or
// empty, and goes back as it is (empty: no fix channel). A number from a
// file that no list entry equals is shown in the edit field and kept.
template <size_t I, auto Member>
constexpr FixFields::Entry FixChannel(int id) {
    constexpr auto kShown = At<&F::m_strFixChannel, I>;
    // Starts from the checked list-text binding for its check and its list, then overrides only
    // the copy-back below.
    FixFields::Entry entry = FixFields::CheckedListText<kShown, Member, &FixChannelRefusal<I + 1>>(id);
    // Replaces the list-text copy-back, which keeps the document's value when the list shows
    // nothing, with the plain value copy-back, so an emptied fix channel is stored as empty and
    // clears it, and a number no entry equals goes back unchanged.
    entry.copyBack = FixFields::Value<kShown, Member>().copyBack;
    return entry;
}

// The lists are filled by the page.
const FixFields::Entry kFixFields[] = {
    FixChannel<0, &D::m_strFixChannel1>(kIdFixChannel1),
    FixChannel<1, &D::m_strFixChannel2>(kIdFixChannel2),
    FixChannel<2, &D::m_strFixChannel3>(kIdFixChannel3),
    FixChannel<3, &D::m_strFixChannel4>(kIdFixChannel4),
};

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
// Pairs each radio button with the type it stands for: power-on 0, first PTT 1.
constexpr RadioChoice kStartAniTypeChoices[] = {{kIdStartAniPowerOn, 0}, {kIdStartAniFirstPtt, 1}};
using AniFields = Bindings<CStartANIOption, CZorvexDoc>;
// The send channel list is filled by the page.
// clang-format off
const AniFields::Entry kAniFields[] = {
    AniFields::Check<&T::m_bStartAni, &D::m_bStartAni>(kIdStartAniEnable),
    AniFields::CheckedText<&T::m_strStartAniCode, &D::m_strStartAniCode, &RefusedText<kStartAniCodeRule>>(
        kIdStartAniCode).EnabledBy(kIdStartAniEnable),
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
    // Bound in the constructor, once per page object, so the handlers exist before the page first
    // opens.
    EmgFields::BindHandlers(kEmgFields, *this);
}

void CEmergeOptionPage::DoDataExchange(CDataExchange* pDX) { EmgFields::Exchange(kEmgFields, pDX, *this); }

bool CEmergeOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Filled from m_pDoc before Open, so the list already holds its entries when the fields are
    // shown.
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
    // The entries are kept so ListsChannel checks a typed fix channel against exactly what the
    // lists show; with no document the lists are empty and only an empty fix channel passes.
    m_channels = m_pDoc ? ReceivingChannelEntries(*m_pDoc) : ListEntries{};
    // All four lists get the same entries; field.id is each fix channel's own list control.
    for (const FixFields::Entry& field : kFixFields) FillList(*Controls(), field.id, m_channels);
    FixFields::Open(kFixFields, *this);
    return true;
}

bool CFixChannelOption::ListsChannel(const std::string& text) const {
    // Whole-string equality: a text that only starts with an entry, or has extra spaces, is no
    // match.
    return std::find(m_channels.begin(), m_channels.end(), text) != m_channels.end();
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
    // Opens after the send channel list is filled, as on the Emergency page; the radio buttons are
    // then set from the type below.
    AniFields::Open(kAniFields, *this);
    // Any type but 0 shows "First PTT ANI".
    ShowRadioChoice(*this, kStartAniTypeChoices, m_nStartAniType != 0 ? 1 : 0);
    return true;
}

// ---- Checks, copy in / back -----------------------------------------------------------------

namespace zorvex {

// Checks against the same entries the option table list offers, so a text is accepted only when it
// equals one of them exactly.
std::string SignalOptionTableRefusal(const std::string& text) {
    const ListEntries tables = SignalOptionTableEntries();
    if (std::find(tables.begin(), tables.end(), text) != tables.end()) return {};
    return FieldRefusal("Signal Option Table", "a table number from 1 to 5");
}

void CopyIn(CEmergeOptionPage& page, const CZorvexDoc& doc) {
    // Records the document for OnInitDialog's send channel list; left null, the list offers only
    // Home.
    page.m_pDoc = &doc;
    EmgFields::CopyIn(kEmgFields, page, doc);
}
void CopyBack(const CEmergeOptionPage& page, CZorvexDoc& doc) { EmgFields::CopyBack(kEmgFields, page, doc); }

// Lone Worker and Shunting show no channel lists, so their copy-in records no document.
void CopyIn(CLoneWorkOptionPage& page, const CZorvexDoc& doc) { LoneFields::CopyIn(kLoneFields, page, doc); }
void CopyBack(const CLoneWorkOptionPage& page, CZorvexDoc& doc) { LoneFields::CopyBack(kLoneFields, page, doc); }

void CopyIn(CFixChannelOption& page, const CZorvexDoc& doc) {
    // Without a document OnInitDialog fills the four lists with nothing, and ListsChannel then
    // accepts no channel number.
    page.m_pDoc = &doc;
    FixFields::CopyIn(kFixFields, page, doc);
}
void CopyBack(const CFixChannelOption& page, CZorvexDoc& doc) { FixFields::CopyBack(kFixFields, page, doc); }

void CopyIn(CShuntingDialog& page, const CZorvexDoc& doc) { ShuntFields::CopyIn(kShuntFields, page, doc); }
void CopyBack(const CShuntingDialog& page, CZorvexDoc& doc) { ShuntFields::CopyBack(kShuntFields, page, doc); }

void CopyIn(CStartANIOption& page, const CZorvexDoc& doc) {
    // Recorded for the send channel list filled in OnInitDialog, as on the Emergency page.
    page.m_pDoc = &doc;
    AniFields::CopyIn(kAniFields, page, doc);
}
void CopyBack(const CStartANIOption& page, CZorvexDoc& doc) { AniFields::CopyBack(kAniFields, page, doc); }

}  // namespace zorvex
