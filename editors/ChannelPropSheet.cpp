#include "editors/ChannelPropSheet.h"

#include <algorithm>
#include <utility>

#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/FieldRefusal.h"
#include "editors/RadioOptionRules.h"
#include "platform/DataExchange.h"
#include "platform/DialogMessageBox.h"
#include "platform/ListFill.h"
#include "platform/PageBinding.h"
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

ListEntries SelcallTableEntries() { return JoinEntries({{"Off"}, NumberedEntries(1, 26)}); }

bool IsSubTone(const std::string& text) {
    const auto& tones = SubToneList();
    return std::find(tones.begin(), tones.end(), text) != tones.end();
}

// The frequencies are judged by the page's OnApply (band and raster), not by
// their length: the template limits typing, and a longer text a data file
// brought is a frequency all the same. A changed name must be one the display
// can show whole (a file's "AB.C" with a letter typed after it is refused, not
// stored as the radio would cut it).
// The lists show their texts: a tone or a power selects the first entry that
// begins with it; table numbers select exactly (a stored "2" never selects
// "26"). The power list depends on the document and is filled by the page.
// Scan and the polarities are texts mirrored by their check boxes; the
// bandwidth text follows the radio buttons, by the page's own handlers.
using CP = CChannelPage;
using ChannelFields = Bindings<CChannelPage, CChData>;
// clang-format off
const ChannelFields::Entry kChannelFields[] = {
    ChannelFields::Text<&CP::m_strRxFreq, &CChData::m_strRxFreq>(kIdRxFreq),
    ChannelFields::Text<&CP::m_strTxFreq, &CChData::m_strTxFreq>(kIdTxFreq),
    ChannelFields::ListPrefix<&CP::m_strRxTone, &CChData::m_strRxTone>(kIdRxTone, &SubToneEntries),
    ChannelFields::ListPrefix<&CP::m_strTxTone, &CChData::m_strTxTone>(kIdTxTone, &SubToneEntries),
    ChannelFields::Mirror<&CP::m_bScan, &CP::m_strScan>(kIdScan, "Yes", "No"),
    ChannelFields::ListText<&CP::m_strSelcallTable, &CChData::m_strSelcallTable>(kIdSelcallTable, &SelcallTableEntries),
    ChannelFields::Mirror<&CP::m_bRxInvert, &CP::m_strRxInvert>(kIdRxInvert, "Invert", ""),
    ChannelFields::Mirror<&CP::m_bTxInvert, &CP::m_strTxInvert>(kIdTxInvert, "Invert", ""),
    ChannelFields::Check<&CP::m_bMonitor, &CChData::m_bMonitor>(kIdMonitor),
    ChannelFields::ListPrefix<&CP::m_strPower, &CChData::m_strPower>(kIdTxPower),
    ChannelFields::Check<&CP::m_bScramble, &CChData::m_bScramble>(kIdScramble),
    ChannelFields::CheckedText<&CP::m_strName, &CChData::m_strName, &RefusedText<kChannelNameRule>>(kIdChannelName,
        kChannelNameMaxChars),
    ChannelFields::Hidden<&CP::m_strScan, &CChData::m_strScan>(),
    ChannelFields::Hidden<&CP::m_strBand, &CChData::m_strBand>(),
    ChannelFields::Hidden<&CP::m_strRxInvert, &CChData::m_strRxInvert>(),
    ChannelFields::Hidden<&CP::m_strTxInvert, &CChData::m_strTxInvert>(),
};
// clang-format on

using TP = CChannelUserCtcssPage;
using ToneFields = Bindings<CChannelUserCtcssPage, OptionValues>;

// A custom tone goes back as it came when the user left it alone (a data
// file's text stays as it is); a changed one must lie in the range the page
// states and goes back as the radio will hold it. The template limits
// typing; the exchange sets no limit of its own.
template <int Number>
std::string CustomToneRefusalOf(const std::string& text) {
    return CustomToneRefusal(Number, text);
}
// clang-format off
const ToneFields::Entry kToneFields[] = {
    ToneFields::CheckedText<&TP::m_strCustomTone1, &OptionValues::m_strCustomTone1, &CustomToneRefusalOf<1>,
        &HeldCustomTone>(kIdCustomTone1),
    ToneFields::CheckedText<&TP::m_strCustomTone2, &OptionValues::m_strCustomTone2, &CustomToneRefusalOf<2>,
        &HeldCustomTone>(kIdCustomTone2),
    ToneFields::CheckedText<&TP::m_strCustomTone3, &OptionValues::m_strCustomTone3, &CustomToneRefusalOf<3>,
        &HeldCustomTone>(kIdCustomTone3),
};
// clang-format on

}  // namespace

CChannelPage::CChannelPage() : CPropertyPage(kChannelPage) {
    ChannelFields::BindHandlers(kChannelFields, *this);
    BindEditChange(kIdRxFreq, &CChannelPage::OnChangeRxFreq);
    BindKillFocus(kIdRxTone, &CChannelPage::OnKillfocusRxTone);
    BindKillFocus(kIdTxTone, &CChannelPage::OnKillfocusTxTone);
    BindClicked(kIdNarrow, &CChannelPage::OnNarrow);
    BindClicked(kIdWide, &CChannelPage::OnWide);
}

void CChannelPage::DoDataExchange(CDataExchange* pDX) { ChannelFields::Exchange(kChannelFields, pDX, *this); }

bool CChannelPage::OnInitDialog() {
    m_strShownRxFreq.clear();
    m_strOpenedRxFreq = m_strRxFreq;
    m_strOpenedTxFreq = m_strTxFreq;
    CPropertyPage::OnInitDialog();
    const bool midPower = m_pDoc && m_pDoc->m_bMidPower;
    FillList(*Controls(), kIdTxPower, midPower ? ListEntries{"Low", "Mid", "High"} : ListEntries{"Low", "High"});
    CheckRadioButton(kIdNarrow, kIdWide, m_strBand == "Narrow" ? kIdNarrow : kIdWide);
    ChannelFields::Open(kChannelFields, *this);
    if (m_strRxFreq.empty()) {
        for (int id : kFollowRxFreq) GetDlgItem(id)->EnableWindow(false);
        GetDlgItem(kIdMonitor)->EnableWindow(false);
        GetDlgItem(kIdScramble)->EnableWindow(false);
    } else {
        EnableControls();
    }
    return true;
}

bool CChannelPage::OnApply() {
    if (!m_pDoc) return true;
    const FrequencyRefusal refusal = FindRefusedFrequency(*m_pDoc, {m_strRxFreq, m_strRxFreq != m_strOpenedRxFreq},
                                                          {m_strTxFreq, m_strTxFreq != m_strOpenedTxFreq});
    switch (refusal.frequency) {
    case RefusedFrequency::None: return true;
    case RefusedFrequency::Receive: return RefuseOk(*this, kIdRxFreq, refusal.message);
    case RefusedFrequency::Transmit: return RefuseOk(*this, kIdTxFreq, refusal.message);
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

void CChannelPage::OnNarrow() { m_strBand = "Narrow"; }

void CChannelPage::OnWide() { m_strBand = "Wide"; }

CChannelUserCtcssPage::CChannelUserCtcssPage() : CPropertyPage(kCustomTonePage) {}

void CChannelUserCtcssPage::DoDataExchange(CDataExchange* pDX) { ToneFields::Exchange(kToneFields, pDX, *this); }

namespace zorvex {

void CopyIn(CChannelPage& page, const CChData& channel) { ChannelFields::CopyIn(kChannelFields, page, channel); }
void CopyBack(const CChannelPage& page, CChData& channel) { ChannelFields::CopyBack(kChannelFields, page, channel); }

void CopyIn(CChannelUserCtcssPage& page, const OptionValues& options) {
    ToneFields::CopyIn(kToneFields, page, options);
}
void CopyBack(const CChannelUserCtcssPage& page, OptionValues& options) {
    ToneFields::CopyBack(kToneFields, page, options);
}

}  // namespace zorvex
