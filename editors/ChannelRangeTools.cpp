/*
 * Bulk edits of the channel table. CopyChannelHalves copies one direction's frequency, tone and
 * polarity onto the other across a range. The auto edit dialogs fill a range of channels with
 * evenly stepped receive or transmit frequencies: AutoEditDialog reads its parameters through a
 * binding table, AcceptParameters refuses values that would give a short or off-raster run, and
 * only then does WriteRun store the run inside CommitEdit. CAutoEditDialog and CTxAutoEditDialog
 * differ only in the frequency member they write and in the receive dialog's scan check.
 * CChannelcopyOption picks a range and direction for CopyChannelHalves, and
 * RegisterChannelCommands ties the whole-table copies to menu commands.
 */
#include "editors/ChannelRangeTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/EditCommit.h"
#include "editors/FieldRefusal.h"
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
// Both auto edit dialogs share these bindings; kBandChoices stores Narrow as 0 and Wide as 1 in
// m_bWide.
const AutoEditFields::Entry kAutoEditFields[] = {
    AutoEditFields::PageText<&AutoEditDialog::m_strStartChannel>(kIdStartChannel, kChannelNumberMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strEndChannel>(kIdEndChannel, kChannelNumberMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strStartFreq>(kIdStartFreq, kFrequencyMaxChars),
    AutoEditFields::PageText<&AutoEditDialog::m_strStep>(kIdFreqStep, kFreqStepMaxChars),
    AutoEditFields::PageRadio<&AutoEditDialog::m_bWide>(kBandChoices),
};

using RxAutoEditFields = Bindings<CAutoEditDialog, NoSource>;
// CAutoEditDialog::DoDataExchange exchanges this entry after the shared ones.
const RxAutoEditFields::Entry kRxAutoEditFields[] = {RxAutoEditFields::PageCheck<&CAutoEditDialog::m_bScan>(kIdScan)};

// Select copy: the direction and the channel range, as list indexes.
constexpr RadioChoice kCopyChoices[] = {{kIdCopyRxToTx, 1}, {kIdCopyTxToRx, 0}};
ListEntries ChannelNumbers() { return NumberedEntries(1, CZorvexDoc::kChannelCount); }
using CopyFields = Bindings<CChannelcopyOption, NoSource>;
// The lists show channels 1 to kChannelCount, but the members hold zero-based indexes. Rx to Tx is
// radio value 1 and Tx to Rx is 0.
const CopyFields::Entry kCopyFields[] = {
    CopyFields::PageIndex<&CChannelcopyOption::m_nStartChannel>(kIdCopyStart, &ChannelNumbers),
    CopyFields::PageIndex<&CChannelcopyOption::m_nEndChannel>(kIdCopyEnd, &ChannelNumbers),
    CopyFields::PageRadio<&CChannelcopyOption::m_bRxToTx>(kCopyChoices),
};

}  // namespace

void CopyChannelHalves(CZorvexDoc& doc, int first, int last, bool receiveToTransmit) {
    const ChannelHalf& from = receiveToTransmit ? kReceiveHalf : kTransmitHalf;
    const ChannelHalf& to = receiveToTransmit ? kTransmitHalf : kReceiveHalf;
    // The range is clamped to the table and both ends are included; a first above the last copies
    // nothing.
    first = std::max(first, 0);
    last = std::min(last, CZorvexDoc::kChannelCount - 1);
    CommitEdit(doc, [&] {
        for (int index = first; index <= last; ++index) {
            CChData& channel = doc.m_aChannels[static_cast<size_t>(index)];
            // Frequency, tone and polarity move together, and the source half is left as it is.
            channel.*to.freq = channel.*from.freq;
            channel.*to.tone = channel.*from.tone;
            channel.*to.invert = channel.*from.invert;
        }
    });
}

void RxToTxCommand(CZorvexDoc& doc) {
    // Copies across the whole table, then asks every view to redraw.
    CopyChannelHalves(doc, 0, CZorvexDoc::kChannelCount - 1, true);
    doc.UpdateAllViews(nullptr);
}

void TxToRxCommand(CZorvexDoc& doc) {
    CopyChannelHalves(doc, 0, CZorvexDoc::kChannelCount - 1, false);
    doc.UpdateAllViews(nullptr);
}

void RegisterChannelCommands(CommandTable& commands, CZorvexDoc& doc) {
    // The lambdas hold a reference to `doc`, so the document must outlive the table's use of these
    // commands.
    commands.Add(ID_RX_TO_TX, [&doc] { RxToTxCommand(doc); });
    commands.Add(ID_TX_TO_RX, [&doc] { TxToRxCommand(doc); });
}

AutoEditDialog::AutoEditDialog(const DialogTemplate& dialogTemplate, std::string CChData::*frequency, CZorvexDoc* doc)
    : CDialog(dialogTemplate), m_pDoc(doc), m_frequency(frequency) {
    AutoEditFields::BindHandlers(kAutoEditFields, *this);
}

void AutoEditDialog::DoDataExchange(CDataExchange* pDX) { AutoEditFields::Exchange(kAutoEditFields, pDX, *this); }

bool AutoEditDialog::OnInitDialog() {
    // Defaults: the start is the band's low edge with five decimals, the step 12.5 kHz and the
    // range the whole table. With no document the start is empty and the band narrow.
    m_strStartFreq = m_pDoc ? FormatText("%0.5f", m_pDoc->m_dBandLow) : std::string();
    m_strStep = "12.5";
    m_strStartChannel = "1";
    m_strEndChannel = FormatText("%d", CZorvexDoc::kChannelCount);
    m_bWide = m_pDoc && WideByDefault(m_pDoc->m_nModel) ? 1 : 0;
    // Open comes after the members are set, so the controls show these defaults.
    AutoEditFields::Open(kAutoEditFields, *this);
    return true;
}

namespace {

// A run: the channels from `first` on get `start`, `start` + `step`, ... (in
// Hz), `count` of them.
struct Run {
    int first = 1;
    int count = 0;
    int64_t start = 0;
    int64_t step = 0;

    // Example: start 146000000, step 12500 and index 2 give 146025000 Hz.
    int64_t Frequency(int index) const { return start + step * index; }
};

// Rounds to the nearest hertz, so 146.0000004 MHz becomes 146000000.
int64_t MegahertzToHertz(double megahertz) { return std::llround(megahertz * 1000000.0); }

// The step in Hz; 0 for one that is not a positive whole number of hertz.
int64_t StepHertz(const std::string& kilohertzText) {
    // Example: "12.5" gives 12500 Hz. "0.0001" gives 0.1 Hz, which is not whole, so the result is
    // 0; a negative step also gives 0.
    const double hertz = ClassicAtof(kilohertzText) * 1000.0;
    const double whole = std::round(hertz);
    return whole > 0 && whole < 1e12 && std::abs(hertz - whole) < 1e-6 ? static_cast<int64_t>(whole) : 0;
}

// The run the dialog's parameters give: none for a range that is none (a
// first channel of 0, a last one not above the first) or a step of 0; it
// ends at the last channel (cut to the table) or below the upper band limit,
// whichever comes first. `wanted` is how many channels the range holds.
struct PlannedRun {
    Run run;
    int wanted = 0;
};
PlannedRun PlanRun(const AutoEditDialog& dialog, const CZorvexDoc& doc) {
    const int first = ClassicAtoi(dialog.m_strStartChannel);
    const int last = ClassicAtoi(dialog.m_strEndChannel);
    PlannedRun plan{
        {std::max(first, 1), 0, MegahertzToHertz(ClassicAtof(dialog.m_strStartFreq)), StepHertz(dialog.m_strStep)}};
    Run& run = plan.run;
    // An empty range or a zero step returns a count and wanted of 0. A negative first passes this
    // test, and the run starts at channel 1.
    if (!(first < last && first != 0 && last != 0 && run.step > 0)) return plan;
    const int end = std::min(last, CZorvexDoc::kChannelCount);
    // Both ends are counted: channels 1 to 10 give 10.
    plan.wanted = end - run.first + 1;
    const int64_t high = MegahertzToHertz(doc.m_dBandHigh);
    while (run.count < plan.wanted && run.Frequency(run.count) < high) ++run.count;
    return plan;
}

// The channel texts hold whole numbers of at most three digits.
bool IsChannelNumber(const std::string& text) {
    // Leading zeros pass, so "007" reads as 7; a sign or a blank does not.
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StaysOnRaster(const Run& run) {
    for (int index = 0; index < run.count; ++index) {
        // Every frequency of the run is tested, not just the start. Start 146.000 with step 6.25
        // passes, while start 146.005 with step 6.25 fails at the second channel, 146.01125.
        if (!IsOnFrequencyRaster(run.Frequency(index))) return false;
    }
    return true;
}

// A start the channels can hold: on the raster, in the band and below its
// upper limit, where a run ends.
bool IsRunStart(const std::string& text, const CZorvexDoc& doc) {
    // The strict test leaves out the upper limit itself, which CheckFrequencyText accepts, because
    // PlanRun counts only frequencies below it.
    return CheckFrequencyText(text, doc.m_dBandLow, doc.m_dBandHigh) == FrequencyVerdict::Accepted &&
           ClassicAtof(text) < doc.m_dBandHigh && IsOnFrequencyRaster(text);
}

std::string StartFrequencyRefusal(const CZorvexDoc& doc) {
    return FieldRefusal(
        "Start Frequency",
        std::string(kFrequencyOnRaster) + FormatText(", from %.5f to below %.5f", doc.m_dBandLow, doc.m_dBandHigh));
}

std::string StepRefusal() {
    return FieldRefusal("Freqency Step",
                        "a step in kHz above 0 that keeps every frequency of the run on the 5 kHz or 6.25 kHz raster");
}

std::string StartChannelRefusal() {
    return FieldRefusal("Start Channel", FormatText("a channel number from 1 to %d", CZorvexDoc::kChannelCount - 1));
}

std::string EndChannelRefusal(int first) {
    return FieldRefusal("End Channel",
                        FormatText("a channel number from %d to %d", first + 1, CZorvexDoc::kChannelCount));
}

// The run stops below the upper band limit before its end channel.
std::string BandLimitRefusal(const PlannedRun& plan, const CZorvexDoc& doc) {
    // Example: first 1 and count 2 make channel 2 the last one reached, and the message names
    // channel 3 as the one at the limit.
    const int lastReached = plan.run.first + plan.run.count - 1;
    return FieldRefusal("End Channel",
                        FormatText("at most channel %d with this start frequency and step: channel %d would reach "
                                   "the upper band limit of %.5f MHz",
                                   lastReached, lastReached + 1, doc.m_dBandHigh));
}

}  // namespace

void AutoEditDialog::OnOK() {
    // UpdateData reads the controls first; a failing exchange leaves the dialog open.
    if (!UpdateData(true)) return;
    // Without a document nothing is judged or written, and OK still closes with IDOK.
    if (m_pDoc && !AcceptParameters()) return;
    if (m_pDoc) CommitEdit(*m_pDoc, [this] { WriteRun(); });
    EndDialog(IDOK);
}

bool AutoEditDialog::AcceptParameters() {
    const int first = ClassicAtoi(m_strStartChannel);
    // The checks follow the order of the fields and stop at the first refusal. The start must be
    // below kChannelCount so that an end channel above it exists.
    if (!IsChannelNumber(m_strStartChannel) || first < 1 || first >= CZorvexDoc::kChannelCount)
        return RefuseOk(*this, kIdStartChannel, StartChannelRefusal());
    const int last = ClassicAtoi(m_strEndChannel);
    if (!IsChannelNumber(m_strEndChannel) || last <= first || last > CZorvexDoc::kChannelCount)
        return RefuseOk(*this, kIdEndChannel, EndChannelRefusal(first));
    if (!IsRunStart(m_strStartFreq, *m_pDoc)) return RefuseOk(*this, kIdStartFreq, StartFrequencyRefusal(*m_pDoc));
    const PlannedRun plan = PlanRun(*this, *m_pDoc);
    // A step of 0 gives an empty run that StaysOnRaster would pass, hence the separate test. The
    // plan is made only after the channels and start passed.
    if (StepHertz(m_strStep) == 0 || !StaysOnRaster(plan.run)) return RefuseOk(*this, kIdFreqStep, StepRefusal());
    // Reached only with a valid step, so a short count means the band limit stopped the run.
    if (plan.run.count < plan.wanted) return RefuseOk(*this, kIdEndChannel, BandLimitRefusal(plan, *m_pDoc));
    return true;
}

void AutoEditDialog::WriteRun() {
    // PlanRun runs again on the same members, so it gives the run AcceptParameters approved.
    const Run run = PlanRun(*this, *m_pDoc).run;
    for (int index = 0; index < run.count; ++index) {
        // Channel numbers start at 1, so channel 1 is array index 0.
        CChData& channel = m_pDoc->m_aChannels[static_cast<size_t>(run.first + index - 1)];
        // Example: 146025000 Hz is written as "146.02500".
        channel.*m_frequency = FormatText("%3.5f", static_cast<double>(run.Frequency(index)) / 1000000.0);
        // The band, and through WriteExtra the subclass's own field, are written for each channel
        // of the run.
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
    // Scan is switched on each time the receive dialog opens.
    m_bScan = 1;
    return AutoEditDialog::OnInitDialog();
}

// WriteRun calls this once for each channel of the run.
void CAutoEditDialog::WriteExtra(CChData& channel) const { channel.m_strScan = m_bScan ? "Yes" : "No"; }

// The transmit dialog writes m_strTxFreq and keeps the base's WriteExtra.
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
    // These are list indexes, so 0 selects channel 1.
    m_nStartChannel = 0;
    m_bRxToTx = 1;
    zorvex::CopyFields::Open(zorvex::kCopyFields, *this);
    return true;
}

void CChannelcopyOption::OnOK() {
    if (!UpdateData(true)) return;
    // The start index must come strictly before the end; equal indexes are rejected.
    const bool valid = m_nStartChannel >= 0 && m_nStartChannel < m_nEndChannel;
    if (!valid) {
        AfxMessageBox(" Selected channels Error ", MB_OK | MB_ICONSTOP);
    } else if (m_pDoc) {
        // The indexes pass straight through as zero-based channels, both ends included.
        zorvex::CopyChannelHalves(*m_pDoc, m_nStartChannel, m_nEndChannel, m_bRxToTx != 0);
    }
    // The dialog closes with IDOK on either branch.
    EndDialog(IDOK);
}
