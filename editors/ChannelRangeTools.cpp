#include "editors/ChannelRangeTools.h"

#include <algorithm>
#include <functional>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/EditCommit.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/ListFill.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"
#include "resources/ChannelTemplates.h"
#include "resources/Commands.h"

namespace zorvex {

namespace {

// Models whose channels are wide by default.
bool WideByDefault(uint32_t model) { return model == 2 || model == 11 || model == 15; }

// The auto edits' parameters; the Rx dialog adds its scan check.
constexpr RadioChoice kBandChoices[] = {{kIdNarrow, 0}, {kIdWide, 1}};
using AutoEditFields = Bindings<AutoEditDialog, NoSource>;
const AutoEditFields::Entry kAutoEditFields[] = {
    AutoEditFields::PageText<&AutoEditDialog::m_strStartChannel>(kIdStartChannel, kChannelNumberMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strEndChannel>(kIdEndChannel, kChannelNumberMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strStartFreq>(kIdStartFreq, kFrequencyMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strStep>(kIdFreqStep, kFreqStepMaxChars),
    AutoEditFields::PageRadio<&AutoEditDialog::m_bWide>(kBandChoices),
};

using RxAutoEditFields = Bindings<CAutoEditDialog, NoSource>;
const RxAutoEditFields::Entry kRxAutoEditFields[] = {RxAutoEditFields::PageCheck<&CAutoEditDialog::m_bScan>(kIdScan)};

// Select copy: the direction and the channel range, as list indexes.
constexpr RadioChoice kCopyChoices[] = {{kIdCopyRxToTx, 1}, {kIdCopyTxToRx, 0}};
ListEntries ChannelNumbers() { return NumberedEntries(1, CZorvexDoc::kChannelCount); }
using CopyFields = Bindings<CChannelcopyOption, NoSource>;
const CopyFields::Entry kCopyFields[] = {
    CopyFields::PageIndex<&CChannelcopyOption::m_nStartChannel>(kIdCopyStart, &ChannelNumbers),
    CopyFields::PageIndex<&CChannelcopyOption::m_nEndChannel>(kIdCopyEnd, &ChannelNumbers),
    CopyFields::PageRadio<&CChannelcopyOption::m_bRxToTx>(kCopyChoices),
};

}  // namespace

void CopyChannelHalves(CZorvexDoc& doc, int first, int last, bool receiveToTransmit) {
    const ChannelHalf& from = receiveToTransmit ? kReceiveHalf : kTransmitHalf;
    const ChannelHalf& to = receiveToTransmit ? kTransmitHalf : kReceiveHalf;
    first = std::max(first, 0);
    last = std::min(last, CZorvexDoc::kChannelCount - 1);
    CommitEdit(doc, [&] {
        for (int index = first; index <= last; ++index) {
            CChData& channel = doc.m_aChannels[static_cast<size_t>(index)];
            channel.*to.freq = channel.*from.freq;
            channel.*to.tone = channel.*from.tone;
            channel.*to.invert = channel.*from.invert;
        }
    });
}

void RxToTxCommand(CZorvexDoc& doc) {
    CopyChannelHalves(doc, 0, CZorvexDoc::kChannelCount - 1, true);
    doc.UpdateAllViews(nullptr);
}

void TxToRxCommand(CZorvexDoc& doc) {
    CopyChannelHalves(doc, 0, CZorvexDoc::kChannelCount - 1, false);
    doc.UpdateAllViews(nullptr);
}

void RegisterChannelCommands(CommandTable& commands, CZorvexDoc& doc) {
    commands.Add(ID_RX_TO_TX, [&doc] { RxToTxCommand(doc); });
    commands.Add(ID_TX_TO_RX, [&doc] { TxToRxCommand(doc); });
}

AutoEditDialog::AutoEditDialog(const DialogTemplate& dialogTemplate, std::string CChData::*frequency, CZorvexDoc* doc)
    : CDialog(dialogTemplate), m_pDoc(doc), m_frequency(frequency) {
    AutoEditFields::BindHandlers(kAutoEditFields, *this);
}

void AutoEditDialog::DoDataExchange(CDataExchange* pDX) { AutoEditFields::Exchange(kAutoEditFields, pDX, *this); }

bool AutoEditDialog::OnInitDialog() {
    m_strStartFreq = m_pDoc ? FormatText("%0.5f", m_pDoc->m_dBandLow) : std::string();
    m_strStep = "12.5";
    m_strStartChannel = "1";
    m_strEndChannel = FormatText("%d", CZorvexDoc::kChannelCount);
    m_bWide = m_pDoc && WideByDefault(m_pDoc->m_nModel) ? 1 : 0;
    AutoEditFields::Open(kAutoEditFields, *this);
    return true;
}

void AutoEditDialog::OnOK() {
    if (!UpdateData(true)) return;
    // A run that would start below the band is refused as the channel sheet
    // refuses such a frequency; the dialog stays open to correct it.
    if (m_pDoc && ClassicAtof(m_strStartFreq) < m_pDoc->m_dBandLow) {
        AfxMessageBox(OutOfBandMessage(*m_pDoc, m_frequency == &CChData::m_strRxFreq), MB_OK);
        GotoDlgCtrl(kIdStartFreq);
        return;
    }
    if (m_pDoc) CommitEdit(*m_pDoc, [this] { WriteRun(); });
    EndDialog(IDOK);
}

void AutoEditDialog::WriteRun() {
    const double high = m_pDoc->m_dBandHigh;
    const double step = ClassicAtof(m_strStep);
    const int first = ClassicAtoi(m_strStartChannel);
    const int last = ClassicAtoi(m_strEndChannel);
    double frequency = ClassicAtof(m_strStartFreq);
    if (!(frequency < high && step >= 0 && first < last && first != 0 && last != 0)) return;
    // Channel numbers beyond the table end the run.
    const int end = std::min(last, CZorvexDoc::kChannelCount);
    for (int number = std::max(first, 1); number <= end && frequency < high; ++number) {
        CChData& channel = m_pDoc->m_aChannels[static_cast<size_t>(number - 1)];
        channel.*m_frequency = FormatText("%3.5f", frequency);
        frequency += step / 1000.0;
        channel.m_strBand = m_bWide ? "Wide" : "Narrow";
        WriteExtra(channel);
    }
}

}  // namespace zorvex

CAutoEditDialog::CAutoEditDialog(CZorvexDoc* doc)
    : AutoEditDialog(zorvex::kRxAutoEditDialog, &CChData::m_strRxFreq, doc) {}

void CAutoEditDialog::DoDataExchange(CDataExchange* pDX) {
    AutoEditDialog::DoDataExchange(pDX);
    zorvex::RxAutoEditFields::Exchange(zorvex::kRxAutoEditFields, pDX, *this);
}

bool CAutoEditDialog::OnInitDialog() {
    m_bScan = 1;
    return AutoEditDialog::OnInitDialog();
}

void CAutoEditDialog::WriteExtra(CChData& channel) const { channel.m_strScan = m_bScan ? "Yes" : "No"; }

CTxAutoEditDialog::CTxAutoEditDialog(CZorvexDoc* doc)
    : AutoEditDialog(zorvex::kTxAutoEditDialog, &CChData::m_strTxFreq, doc) {}

CChannelcopyOption::CChannelcopyOption(CZorvexDoc* doc) : CDialog(zorvex::kChannelCopyDialog), m_pDoc(doc) {
    zorvex::CopyFields::BindHandlers(zorvex::kCopyFields, *this);
}

void CChannelcopyOption::DoDataExchange(CDataExchange* pDX) {
    zorvex::CopyFields::Exchange(zorvex::kCopyFields, pDX, *this);
}

bool CChannelcopyOption::OnInitDialog() {
    m_nEndChannel = 89;
    m_nStartChannel = 0;
    m_bRxToTx = 1;
    zorvex::CopyFields::Open(zorvex::kCopyFields, *this);
    return true;
}

void CChannelcopyOption::OnOK() {
    if (!UpdateData(true)) return;
    const bool valid = m_nStartChannel >= 0 && m_nStartChannel < m_nEndChannel;
    if (!valid) {
        AfxMessageBox(" Selected channels Error ", MB_OK | MB_ICONSTOP);
    } else if (m_pDoc) {
        zorvex::CopyChannelHalves(*m_pDoc, m_nStartChannel, m_nEndChannel, m_bRxToTx != 0);
    }
    EndDialog(IDOK);
}
