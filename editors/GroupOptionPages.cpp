#include "editors/GroupOptionPages.h"

#include <algorithm>

#include "document/ZorvexDoc.h"
#include "editors/OptionLists.h"
#include "editors/RadioOptionRules.h"
#include "platform/ControlGroups.h"
#include "platform/DataExchange.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/GroupPageTemplates.h"

using namespace zorvex;

namespace {

constexpr int32_t CZorvexDoc::*kGroupSizeMembers[cGroupOptionPage::kGroups] = {
    &CZorvexDoc::m_nGroup1Size, &CZorvexDoc::m_nGroup2Size, &CZorvexDoc::m_nGroup3Size, &CZorvexDoc::m_nGroup4Size,
    &CZorvexDoc::m_nGroup5Size, &CZorvexDoc::m_nGroup6Size, &CZorvexDoc::m_nGroup7Size, &CZorvexDoc::m_nGroup8Size,
    &CZorvexDoc::m_nGroup9Size, &CZorvexDoc::m_nGroup10Size};

// What the Miscellaneous page shows for a power-up channel that does not receive.
constexpr const char* kCorrectedPowerUpChannel = "1";

constexpr int GroupListId(int group) { return kIdGroupSize1 + group; }

// The Miscellaneous page's check boxes: control, page member and the
// document member it carries ("Man Down" carries none).
struct MiscSwitch {
    int id;
    int CMIscallaneousOptionPage::*page;
    BOOL CZorvexDoc::*doc;
};
using P = CMIscallaneousOptionPage;
using D = CZorvexDoc;
constexpr MiscSwitch kMiscSwitches[] = {
    {kIdMiscLowBattIcon, &P::m_bLowBattIcon, &D::m_bLowBattIcon},
    {kIdMiscLowBattLamp, &P::m_bLowBattLamp, &D::m_bLowBattLamp},
    {kIdMiscLowBattAlert, &P::m_bLowBattAlert, &D::m_bLowBattAlert},
    {kIdMiscAlertOn, &P::m_bAlertOn, &D::m_bAlertOn},
    {kIdMiscScramble, &P::m_bScramble, &D::m_bScramble},
    {kIdMiscPerChannelScramble, &P::m_bPerChannelScramble, &D::m_bPerChannelScramble},
    {kIdMiscToneMonitor, &P::m_bToneMonitor, &D::m_bToneMonitor},
    {kIdMiscPerChannelMonitor, &P::m_bPerChannelMonitor, &D::m_bPerChannelMonitor},
    {kIdMiscLedLocation, &P::m_bLedLocation, &D::m_bLedLocation},
    {kIdMiscEarphonePtt, &P::m_bEarphonePtt, &D::m_bEarphonePtt},
    {kIdMiscToneFreqDisplay, &P::m_bToneFreqDisplay, &D::m_bToneFreqDisplay},
    {kIdMiscChannelToneDisplay, &P::m_bChannelToneDisplay, &D::m_bChannelToneDisplay},
    {kIdMiscMidPower, &P::m_bMidPower, &D::m_bMidPower},
    {kIdMiscChannelStartZero, &P::m_bChannelStartZero, &D::m_bChannelStartZero},
    {kIdMiscMissedCallTimeSave, &P::m_bMissedCallTimeSave, &D::m_bMissedCallTimeSave},
    {kIdMiscMissedCallStatusSend, &P::m_bMissedCallStatusSend, &D::m_bMissedCallStatusSend},
    {kIdMiscCtcssTurnOff, &P::m_bCtcssTurnOff, &D::m_bCtcssTurnOff},
    {kIdMiscTurnOff100Hz, &P::m_bTurnOff100Hz, &D::m_bTurnOff100Hz},
    {kIdMiscManDown, &P::m_bManDown, nullptr},
};

// The power-up channel and the radio-on message go back on their own.
using MiscBindings = Bindings<CMIscallaneousOptionPage, CZorvexDoc>;
const MiscBindings::Entry kMiscBindings[] = {
    MiscBindings::Index<&P::m_nMissedCallSaveTime, &D::m_nMissedCallSaveTime>(),
    MiscBindings::Value<&P::m_strChannelPrefix, &D::m_strChannelPrefix>(),
    MiscBindings::Hidden<&P::m_nReserved3, &D::m_nReserved3>(),
    MiscBindings::Hidden<&P::m_nReserved4, &D::m_nReserved4>(),
    MiscBindings::Hidden<&P::m_bImage526Bit0, &D::m_bImage526Bit0>(),
};

}  // namespace

// ---- Group -------------------------------------------------------------------

cGroupOptionPage::cGroupOptionPage() : CPropertyPage(kGroupOptionPage) {
    BindClicked(kIdGroupEnable, &cGroupOptionPage::OnGroupEnable);
    for (int group = 0; group < kGroups; ++group) BindSelEndOk(GroupListId(group), &cGroupOptionPage::OnSelendokGroup);
}

void cGroupOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdGroupEnable, m_bGroupEnable);
    for (int group = 0; group < kGroups; ++group) {
        DDX_CBIndex(pDX, GroupListId(group), m_nGroupSize[static_cast<size_t>(group)]);
    }
}

bool cGroupOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nOpeningSize = m_nGroupSize;
    RefillGroupCombos();
    OnGroupEnable();
    return true;
}

void cGroupOptionPage::OnGroupEnable() {
    UpdateData(true);
    for (int group = 0; group < kGroups; ++group) GetDlgItem(GroupListId(group))->EnableWindow(m_bGroupEnable != 0);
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
    BindClicked(kIdMiscPowerUpChannel, &CMIscallaneousOptionPage::OnPowerUpChannel);
    BindClicked(kIdMiscPerChannelMonitor, &CMIscallaneousOptionPage::OnPerChMonitor);
}

void CMIscallaneousOptionPage::DoDataExchange(CDataExchange* pDX) {
    for (const MiscSwitch& item : kMiscSwitches) DDX_Check(pDX, item.id, this->*item.page);
    DDX_Check(pDX, kIdMiscPowerUpChannel, m_bPowerUpChannel);
    DDX_CBStringExact(pDX, kIdMiscPowerUpChannelList, m_strPowerUpChannel);
    if (pDX->m_bSaveAndValidate && m_bPowerUpChannelCorrected && m_strPowerUpChannel.empty()) {
        m_strPowerUpChannel = kCorrectedPowerUpChannel;
    }
    DDX_CBIndex(pDX, kIdMiscMissedCallSaveTime, m_nMissedCallSaveTime);
    // Both boxes stop typing at the radio's length; longer texts from a file
    // are shown as they are.
    DDX_Text(pDX, kIdMiscChannelPrefix, m_strChannelPrefix);
    DDX_Text(pDX, kIdMiscPowerOnMessage, m_strPowerOnMessage);
}

bool CMIscallaneousOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (m_pDoc) {
        FillList(*Controls(), kIdMiscPowerUpChannelList,
                 ChannelEntries(*m_pDoc, &CChData::m_strRxFreq, m_pDoc->m_nGroup1Size));
    }
    FillList(*Controls(), kIdMiscMissedCallSaveTime, ByteEntries());
    CorrectPowerUpChannel();
    UpdatePowerUpChannel();
    UpdateData(false);
    GetDlgItem(kIdMiscTurnOff100Hz)->EnableWindow(false);
    GetDlgItem(kIdMiscCtcssTurnOff)->EnableWindow(true);
    return true;
}

void CMIscallaneousOptionPage::CorrectPowerUpChannel() {
    const int channel = ClassicAtoi(m_strPowerUpChannel);
    const bool programmed = m_pDoc && channel >= 1 && channel <= CZorvexDoc::kChannelCount &&
                            !m_pDoc->m_aChannels[static_cast<size_t>(channel - 1)].m_strRxFreq.empty();
    if (programmed) return;
    m_strPowerUpChannel = kCorrectedPowerUpChannel;
    m_bPowerUpChannel = 0;
    m_bPowerUpChannelCorrected = true;
}

void CMIscallaneousOptionPage::OnPowerUpChannel() {
    UpdateData(true);
    UpdatePowerUpChannel();
}

void CMIscallaneousOptionPage::UpdatePowerUpChannel() {
    GetDlgItem(kIdMiscPowerUpChannelList)->EnableWindow(m_bPowerUpChannel != 0);
}

// A channel's own monitor setting replaces the tone monitor.
void CMIscallaneousOptionPage::OnPerChMonitor() {
    UpdateData(true);
    GetDlgItem(kIdMiscToneMonitor)->EnableWindow(m_bPerChannelMonitor == 0);
    m_bToneMonitor = 0;
    UpdateData(false);
}

// ---- Password ---------------------------------------------------------------------

CPasswordOptionPage::CPasswordOptionPage() : CPropertyPage(kPasswordOptionPage) {
    BindClicked(kIdPasswordEnable, &CPasswordOptionPage::OnPasswordEnable);
}

void CPasswordOptionPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, kIdPasswordEnable, m_bPasswordEnable);
    DDX_Text(pDX, kIdPassword, m_strPassword);
}

bool CPasswordOptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    EnableControls();
    return true;
}

void CPasswordOptionPage::OnPasswordEnable() {
    UpdateData(true);
    EnableControls();
}

void CPasswordOptionPage::EnableControls() { GetDlgItem(kIdPassword)->EnableWindow(m_bPasswordEnable != 0); }

// ---- Copy in / back -------------------------------------------------------------------

namespace zorvex {

void CopyIn(cGroupOptionPage& page, const CZorvexDoc& doc) {
    page.m_bGroupEnable = doc.m_bGroupEnable;
    for (size_t g = 0; g < page.m_nGroupSize.size(); ++g) page.m_nGroupSize[g] = doc.*kGroupSizeMembers[g];
}
void CopyBack(const cGroupOptionPage& page, CZorvexDoc& doc) {
    doc.m_bGroupEnable = page.m_bGroupEnable;
    for (size_t g = 0; g < page.m_nGroupSize.size(); ++g) {
        if (page.m_nGroupSize[g] != -1) doc.*kGroupSizeMembers[g] = page.m_nGroupSize[g];
    }
}

void CopyIn(CMIscallaneousOptionPage& page, const CZorvexDoc& doc) {
    page.m_pDoc = &doc;
    for (const MiscSwitch& item : kMiscSwitches) page.*item.page = item.doc ? doc.*item.doc : 0;
    MiscBindings::CopyIn(kMiscBindings, page, doc);
    page.m_bPowerUpChannel = doc.m_bPowerUpChannel;
    page.m_strPowerUpChannel = doc.m_strPowerUpChannel;
    page.m_strPowerOnMessage = doc.m_strPowerOnMessage;
}
void CopyBack(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    for (const MiscSwitch& item : kMiscSwitches) {
        if (item.doc) doc.*item.doc = page.*item.page;
    }
    MiscBindings::CopyBack(kMiscBindings, page, doc);
}
void CopyBackPowerUpChannel(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    const PowerUpChannel stored = PowerUpChannelToStore(page.m_strPowerUpChannel, page.m_bPowerUpChannel,
                                                        doc.m_strPowerUpChannel, doc.m_nGroup1Size, doc.m_bGroupEnable);
    doc.m_strPowerUpChannel = stored.text;
    doc.m_bPowerUpChannel = stored.enabled;
}
void CopyBackPowerOnMessage(const CMIscallaneousOptionPage& page, CZorvexDoc& doc) {
    doc.m_strPowerOnMessage = RadioOnMessageToStore(page.m_strPowerOnMessage);
}

void CopyIn(CPasswordOptionPage& page, const CZorvexDoc& doc) {
    page.m_bPasswordEnable = doc.m_bPasswordEnable;
    page.m_strPassword = doc.m_strPassword;
}
void CopyBack(const CPasswordOptionPage& page, CZorvexDoc& doc) {
    if (!IsPasswordStorable(page.m_strPassword)) return;
    doc.m_strPassword = page.m_strPassword;
    doc.m_bPasswordEnable = page.m_bPasswordEnable;
}

}  // namespace zorvex
