#include "editors/GroupOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/FieldRefusal.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/GroupPageTemplates.h"

using namespace zorvex;

namespace {

using D = CZorvexDoc;

using G = cGroupOptionPage;
using GroupFields = Bindings<cGroupOptionPage, CZorvexDoc>;
// The ten lists are filled by the page; every one is enabled by "Group Enable".
// clang-format off
const GroupFields::Entry kGroupFields[] = {
    GroupFields::Check<&G::m_bGroupEnable, &D::m_bGroupEnable>(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 0>, &D::m_nGroup1Size>(kIdGroupSize1).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 1>, &D::m_nGroup2Size>(kIdGroupSize2).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 2>, &D::m_nGroup3Size>(kIdGroupSize3).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 3>, &D::m_nGroup4Size>(kIdGroupSize4).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 4>, &D::m_nGroup5Size>(kIdGroupSize5).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 5>, &D::m_nGroup6Size>(kIdGroupSize6).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 6>, &D::m_nGroup7Size>(kIdGroupSize7).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 7>, &D::m_nGroup8Size>(kIdGroupSize8).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 8>, &D::m_nGroup9Size>(kIdGroupSize9).EnabledBy(kIdGroupEnable),
    GroupFields::Index<At<&G::m_nGroupSize, 9>, &D::m_nGroup10Size>(kIdGroupSize10).EnabledBy(kIdGroupEnable),
};
// clang-format on

// The list of group `group` (0 first): the lists have consecutive ids.
constexpr int GroupListId(int group) { return kIdGroupSize1 + group; }

// What the Miscellaneous page shows for a power-up channel that does not receive.
constexpr const char* kCorrectedPowerUpChannel = "1";

using P = CMIscallaneousOptionPage;
using MiscFields = Bindings<CMIscallaneousOptionPage, CZorvexDoc>;
// "Man Down" carries no document value. The power-up channel goes back on
// its own (CopyBackPowerUpChannel); the power-up list is filled by the page.
// Both edit boxes take only the radio's display characters, up to its
// length; a text from a file is shown and kept as it is until it is changed,
// and a changed one must fit the field.
// clang-format off
const MiscFields::Entry kMiscFields[] = {
    MiscFields::Check<&P::m_bLowBattIcon, &D::m_bLowBattIcon>(kIdMiscLowBattIcon),
    MiscFields::Check<&P::m_bLowBattLamp, &D::m_bLowBattLamp>(kIdMiscLowBattLamp),
    MiscFields::Check<&P::m_bLowBattAlert, &D::m_bLowBattAlert>(kIdMiscLowBattAlert),
    MiscFields::Check<&P::m_bAlertOn, &D::m_bAlertOn>(kIdMiscAlertOn),
    MiscFields::Check<&P::m_bScramble, &D::m_bScramble>(kIdMiscScramble),
    MiscFields::Check<&P::m_bPerChannelScramble, &D::m_bPerChannelScramble>(kIdMiscPerChannelScramble),
    MiscFields::Check<&P::m_bToneMonitor, &D::m_bToneMonitor>(kIdMiscToneMonitor),
    MiscFields::Check<&P::m_bPerChannelMonitor, &D::m_bPerChannelMonitor>(kIdMiscPerChannelMonitor),
    MiscFields::Check<&P::m_bLedLocation, &D::m_bLedLocation>(kIdMiscLedLocation),
    MiscFields::Check<&P::m_bEarphonePtt, &D::m_bEarphonePtt>(kIdMiscEarphonePtt),
    MiscFields::Check<&P::m_bToneFreqDisplay, &D::m_bToneFreqDisplay>(kIdMiscToneFreqDisplay),
    MiscFields::Check<&P::m_bChannelToneDisplay, &D::m_bChannelToneDisplay>(kIdMiscChannelToneDisplay),
    MiscFields::Check<&P::m_bMidPower, &D::m_bMidPower>(kIdMiscMidPower),
    MiscFields::Check<&P::m_bChannelStartZero, &D::m_bChannelStartZero>(kIdMiscChannelStartZero),
    MiscFields::Check<&P::m_bMissedCallTimeSave, &D::m_bMissedCallTimeSave>(kIdMiscMissedCallTimeSave),
    MiscFields::Check<&P::m_bMissedCallStatusSend, &D::m_bMissedCallStatusSend>(kIdMiscMissedCallStatusSend),
    MiscFields::Check<&P::m_bCtcssTurnOff, &D::m_bCtcssTurnOff>(kIdMiscCtcssTurnOff),
    MiscFields::Check<&P::m_bTurnOff100Hz, &D::m_bTurnOff100Hz>(kIdMiscTurnOff100Hz),
    MiscFields::PageCheck<&P::m_bManDown>(kIdMiscManDown),
    MiscFields::Check<&P::m_bPowerUpChannel, &D::m_bPowerUpChannel>(kIdMiscPowerUpChannel).StoredByPage(),
    MiscFields::ListText<&P::m_strPowerUpChannel, &D::m_strPowerUpChannel>(kIdMiscPowerUpChannelList)
        .EnabledBy(kIdMiscPowerUpChannel).StoredByPage(),
    MiscFields::Index<&P::m_nMissedCallSaveTime, &D::m_nMissedCallSaveTime>(kIdMiscMissedCallSaveTime, &ByteEntries),
    MiscFields::CheckedText<&P::m_strChannelPrefix, &D::m_strChannelPrefix, &RefusedText<kChannelPrefixRule>>(
        kIdMiscChannelPrefix),
    MiscFields::CheckedText<&P::m_strPowerOnMessage, &D::m_strPowerOnMessage, &RefusedText<kPowerOnMessageRule>>(
        kIdMiscPowerOnMessage),
    MiscFields::Hidden<&P::m_nReserved3, &D::m_nReserved3>(),
    MiscFields::Hidden<&P::m_nReserved4, &D::m_nReserved4>(),
    MiscFields::Hidden<&P::m_bImage526Bit0, &D::m_bImage526Bit0>(),
};
// clang-format on

using W = CPasswordOptionPage;
using PasswordFields = Bindings<CPasswordOptionPage, CZorvexDoc>;
// A changed password must be exactly the radio's 4 characters.
// clang-format off
const PasswordFields::Entry kPasswordFields[] = {
    PasswordFields::Check<&W::m_bPasswordEnable, &D::m_bPasswordEnable>(kIdPasswordEnable),
    PasswordFields::CheckedText<&W::m_strPassword, &D::m_strPassword, &RefusedText<kPasswordRule>>(kIdPassword)
        .EnabledBy(kIdPasswordEnable),
};
// clang-format on

}  // namespace

// ---- Group -------------------------------------------------------------------

cGroupOptionPage::cGroupOptionPage() : CPropertyPage(kGroupOptionPage) {
    GroupFields::BindHandlers(kGroupFields, *this);
    for (int group = 0; group < kGroups; ++group) BindSelEndOk(GroupListId(group), &cGroupOptionPage::OnSelendokGroup);
}

void cGroupOptionPage::DoDataExchange(CDataExchange* pDX) { GroupFields::Exchange(kGroupFields, pDX, *this); }

bool cGroupOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nOpeningSize = m_nGroupSize;
    RefillGroupCombos();
    OnGroupEnable();
    return true;
}

bool cGroupOptionPage::OnKillActive() { return CPropertyPage::OnKillActive() && KeepsPowerUpChannel(); }

bool cGroupOptionPage::OnApply() { return KeepsPowerUpChannel(); }

int cGroupOptionPage::StoredGroup1Size() const {
    return m_nGroupSize[0] == -1 ? m_nOpeningSize[0] : m_nGroupSize[0];
}

bool cGroupOptionPage::KeepsPowerUpChannel() {
    // Only the group 1 size bounds the power-up channel, with groups on or off.
    if (StoredGroup1Size() == m_nOpeningSize[0] || !m_pPowerUpPage) return true;
    const int channel = m_pPowerUpPage->PowerUpChannelLeftOut(StoredGroup1Size());
    if (channel == 0) return true;
    return RefuseOk(*this, GroupListId(0),
                    FieldRefusal("Group 1", FormatText("at least %d channels, since the radio powers up on channel %d",
                                                       channel, channel)));
}

// As a click on "Group Enable": the box reads back, then the enabling.
void cGroupOptionPage::OnGroupEnable() {
    GroupFields::ReadField(kGroupFields, kIdGroupEnable, *this);
    GroupFields::Enable(kGroupFields, *this);
}

void cGroupOptionPage::OnSelendokGroup() {
    UpdateData(true);
    RefillGroupCombos();
    OnGroupEnable();
}

int cGroupOptionPage::CountedSize(int group) const { return std::max(0, m_nGroupSize[static_cast<size_t>(group)]); }

void cGroupOptionPage::RefillGroupCombos() {
    const size_t last = kGroups - 1;
    for (size_t g = 0; g < last; ++g) {
        if (m_nGroupSize[g] == -1) m_nGroupSize[g] = m_nOpeningSize[g];
    }
    int used = 0;
    for (int group = 0; group < kGroups - 1; ++group) used += CountedSize(group);
    const int free = std::max(0, kChannels - used);
    m_nGroupSize[last] = 0;
    for (int group = 0; group < kGroups; ++group) {
        const int id = GroupListId(group);
        Controls()->ResetContent(id);
        FillList(*Controls(), id, NumberedEntries(0, std::min(kChannels, CountedSize(group) + free)));
    }
    m_nGroupSize[last] = free;
    UpdateData(false);
}

// ---- Miscellaneous --------------------------------------------------------------

CMIscallaneousOptionPage::CMIscallaneousOptionPage() : CPropertyPage(kMIscallaneousOptionPage) {
    MiscFields::BindHandlers(kMiscFields, *this);
    BindClicked(kIdMiscPerChannelMonitor, &CMIscallaneousOptionPage::OnPerChMonitor);
}

void CMIscallaneousOptionPage::DoDataExchange(CDataExchange* pDX) {
    const std::string held = m_strPowerUpChannel;
    MiscFields::Exchange(kMiscFields, pDX, *this);
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    // The list showing nothing keeps the channel the page holds: the
    // document's, or the "1" the opening put in its place.
    if (m_strPowerUpChannel.empty()) m_strPowerUpChannel = m_bPowerUpChannelCorrected ? kCorrectedPowerUpChannel : held;
    // The check ticked over a channel the list does not offer (nothing
    // chosen, or a corrected "1" that does not receive).
    if (m_pDoc && m_bPowerUpChannel && !m_pDoc->TakesPowerUpChannel(ClassicAtoi(m_strPowerUpChannel))) {
        pDX->PrepareCtrl(kIdMiscPowerUpChannelList);
        pDX->Fail(FieldRefusal("Power Up Channel", "one of the channels in its list: a channel that receives" +
                                                       std::string(m_pDoc->m_bGroupEnable ? ", in group 1" : "")));
    }
}

bool CMIscallaneousOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pDoc) {
        FillList(*Controls(), kIdMiscPowerUpChannelList,
                 ChannelEntries([this](int channel) { return m_pDoc->TakesPowerUpChannel(channel); }));
    }
    CorrectPowerUpChannel();
    MiscFields::Open(kMiscFields, *this);
    GetDlgItem(kIdMiscTurnOff100Hz)->EnableWindow(false);
    GetDlgItem(kIdMiscCtcssTurnOff)->EnableWindow(true);
    return true;
}

int CMIscallaneousOptionPage::PowerUpChannelLeftOut(int group1Size) const {
    const int channel = ClassicAtoi(m_strPowerUpChannel);
    if (!m_pDoc || !m_bPowerUpChannel || !m_pDoc->ChannelReceives(channel - 1)) return 0;
    return m_pDoc->TakesPowerUpChannel(channel, group1Size) ? 0 : channel;
}

void CMIscallaneousOptionPage::CorrectPowerUpChannel() {
    if (m_pDoc && m_pDoc->TakesPowerUpChannel(ClassicAtoi(m_strPowerUpChannel))) return;
    m_strPowerUpChannel = kCorrectedPowerUpChannel;
    m_bPowerUpChannel = 0;
    m_bPowerUpChannelCorrected = true;
}

// A channel's own monitor setting replaces the tone monitor. The click reads
// its own box only: the texts of the page are judged at OK.
void CMIscallaneousOptionPage::OnPerChMonitor() {
    MiscFields::ReadField(kMiscFields, kIdMiscPerChannelMonitor, *this);
    GetDlgItem(kIdMiscToneMonitor)->EnableWindow(m_bPerChannelMonitor == 0);
    m_bToneMonitor = 0;
    CheckDlgButton(kIdMiscToneMonitor, 0);
}

// ---- Password ---------------------------------------------------------------------

CPasswordOptionPage::CPasswordOptionPage() : CPropertyPage(kPasswordOptionPage) {
    PasswordFields::BindHandlers(kPasswordFields, *this);
}

void CPasswordOptionPage::DoDataExchange(CDataExchange* pDX) { PasswordFields::Exchange(kPasswordFields, pDX, *this); }

// The base has shown the members.
bool CPasswordOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PasswordFields::Enable(kPasswordFields, *this);
    return true;
}

// ---- Copy in / back -------------------------------------------------------------------

namespace zorvex {

void CopyIn(cGroupOptionPage& page, const CZorvexDoc& doc) { GroupFields::CopyIn(kGroupFields, page, doc); }
void CopyBack(const cGroupOptionPage& page, CZorvexDoc& doc) { GroupFields::CopyBack(kGroupFields, page, doc); }

void CopyIn(CMIscallaneousOptionPage& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    MiscFields::CopyIn(kMiscFields, page, doc);
}
void CopyBack(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) { MiscFields::CopyBack(kMiscFields, page, doc); }
void CopyBackPowerUpChannel(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    const PowerUpChannel stored =
        PowerUpChannelToStore(page.m_strPowerUpChannel, page.m_bPowerUpChannel, doc.m_strPowerUpChannel);
    doc.m_strPowerUpChannel = stored.text;
    doc.m_bPowerUpChannel = stored.enabled;
}

void CopyIn(CPasswordOptionPage& page, const CZorvexDoc& doc) { PasswordFields::CopyIn(kPasswordFields, page, doc); }
void CopyBack(const CPasswordOptionPage& page, CZorvexDoc& doc) {
    PasswordFields::CopyBack(kPasswordFields, page, doc);
}

}  // namespace zorvex
