#include "editors/ChannelPropSheet.h"

#include <algorithm>

#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "resources/ChannelTemplates.h"

using namespace zorvex;

namespace {

// The controls that follow the receive frequency: disabled while a channel
// without one opens, enabled by any change of it. "Monitor" and "Scramble"
// also need their document switches.
constexpr int kFollowRxFreq[] = {kIdWide,   kIdNarrow, kIdSelcallTable, kIdScan,     kIdTxFreq,     kIdTxPower,
                                 kIdTxTone, kIdRxTone, kIdRxInvert,     kIdTxInvert, kIdChannelName};

ListEntries SubToneEntries() {
    const auto& tones = SubToneList();
    return ListEntries(tones.begin(), tones.end());
}

bool IsSubTone(const std::string& text) {
    const auto& tones = SubToneList();
    return std::find(tones.begin(), tones.end(), text) != tones.end();
}

}  // namespace

CChannelPage::CChannelPage() : CPropertyPage(kChannelPage) {
    BindEditChange(kIdRxFreq, &CChannelPage::OnChangeRxFreq);
    BindKillFocus(kIdRxTone, &CChannelPage::OnKillfocusRxTone);
    BindKillFocus(kIdTxTone, &CChannelPage::OnKillfocusTxTone);
    BindClicked(kIdScan, &CChannelPage::OnScan);
    BindClicked(kIdNarrow, &CChannelPage::OnNarrow);
    BindClicked(kIdWide, &CChannelPage::OnWide);
    BindClicked(kIdRxInvert, &CChannelPage::OnRxInvert);
    BindClicked(kIdTxInvert, &CChannelPage::OnTxInvert);
}

void CChannelPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kIdRxFreq, m_strRxFreq, 9);
    DDX_Text(pDX, kIdTxFreq, m_strTxFreq, 9);
    DDX_CBString(pDX, kIdRxTone, m_strRxTone);
    DDX_CBString(pDX, kIdTxTone, m_strTxTone);
    DDX_Check(pDX, kIdScan, m_bScan);
    // Table numbers: a stored "2" must never select "26".
    DDX_CBStringExact(pDX, kIdSelcallTable, m_strSelcallTable);
    DDX_Check(pDX, kIdRxInvert, m_bRxInvert);
    DDX_Check(pDX, kIdTxInvert, m_bTxInvert);
    DDX_Check(pDX, kIdMonitor, m_bMonitor);
    DDX_CBString(pDX, kIdTxPower, m_strPower);
    DDX_Check(pDX, kIdScramble, m_bScramble);
    DDX_Text(pDX, kIdChannelName, m_strName, 8);
}

void CChannelPage::FillLists() {
    const ListEntries tones = SubToneEntries();
    FillList(*Controls(), kIdRxTone, tones);
    FillList(*Controls(), kIdTxTone, tones);
    FillList(*Controls(), kIdSelcallTable, JoinEntries({{"Off"}, NumberedEntries(1, 26)}));
    const bool midPower = m_pDoc && m_pDoc->m_bMidPower;
    FillList(*Controls(), kIdTxPower, midPower ? ListEntries{"Low", "Mid", "High"} : ListEntries{"Low", "High"});
}

bool CChannelPage::OnInitDialog() {
    m_strShownRxFreq.clear();
    CPropertyPage::OnInitDialog();
    FillLists();
    m_bScan = m_strScan == "Yes" ? 1 : 0;
    CheckRadioButton(kIdNarrow, kIdWide, m_strBand == "Narrow" ? kIdNarrow : kIdWide);
    m_bTxInvert = m_strTxInvert == "Invert" ? 1 : 0;
    m_bRxInvert = m_strRxInvert == "Invert" ? 1 : 0;
    UpdateData(false);
    if (m_strRxFreq.empty()) {
        for (int id : kFollowRxFreq) GetDlgItem(id)->EnableWindow(false);
        GetDlgItem(kIdMonitor)->EnableWindow(false);
        GetDlgItem(kIdScramble)->EnableWindow(false);
    } else {
        EnableControls();
    }
    return true;
}

void CChannelPage::EnableControls() {
    for (int id : kFollowRxFreq) GetDlgItem(id)->EnableWindow(true);
    GetDlgItem(kIdScramble)->EnableWindow(m_pDoc && m_pDoc->m_bPerChannelScramble);
    GetDlgItem(kIdMonitor)->EnableWindow(m_pDoc && m_pDoc->m_bPerChannelMonitor);
}

// Only a real change counts: refilling the edit with the text it shows
// (coming back to the page) leaves the controls as they are.
void CChannelPage::OnChangeRxFreq() {
    std::string shown = GetDlgItemText(kIdRxFreq);
    if (shown == m_strShownRxFreq) return;
    m_strShownRxFreq = std::move(shown);
    EnableControls();
}

// A tone member that names no entry of the list becomes "Off"; the next
// read-back of the list replaces it anyway.
void CChannelPage::OnKillfocusRxTone() {
    if (!IsSubTone(m_strRxTone)) m_strRxTone = "Off";
}

void CChannelPage::OnKillfocusTxTone() {
    if (!IsSubTone(m_strTxTone)) m_strTxTone = "Off";
}

void CChannelPage::OnScan() {
    UpdateData(true);
    m_strScan = m_bScan ? "Yes" : "No";
}

void CChannelPage::OnNarrow() { m_strBand = "Narrow"; }

void CChannelPage::OnWide() { m_strBand = "Wide"; }

void CChannelPage::OnRxInvert() {
    UpdateData(true);
    m_strRxInvert = m_bRxInvert ? "Invert" : "";
}

void CChannelPage::OnTxInvert() {
    UpdateData(true);
    m_strTxInvert = m_bTxInvert ? "Invert" : "";
}

CChannelUserCtcssPage::CChannelUserCtcssPage() : CPropertyPage(kCustomTonePage) {}

void CChannelUserCtcssPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kIdCustomTone1, m_strCustomTone1, 5);
    DDX_Text(pDX, kIdCustomTone2, m_strCustomTone2, 5);
    DDX_Text(pDX, kIdCustomTone3, m_strCustomTone3, 5);
}
