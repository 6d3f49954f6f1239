#include "link/ProgWrite.h"

#include <cerrno>

#include <string>
#include <utility>
#include <vector>

#include "document/HeldValueCheck.h"
#include "document/ZorvexDoc.h"
#include "link/HeldValuesDialog.h"
#include "platform/DataExchange.h"
#include "platform/DialogMessageBox.h"
#include "platform/SystemErrorText.h"
#include "resources/HeldValuesTemplate.h"
#include "resources/ProgWriteTemplate.h"

using zorvex::LinkBar;
using zorvex::LinkOperation;
using zorvex::LinkToken;

namespace {

// Above the list met once the radio has answered.
constexpr const char* kFourKilobyteWhy =
    "The radio that answered holds 4 KB: it has no room for channel names, encoder rows 31 to 60 and the calls "
    "to them, or the tone scan values.";
constexpr const char* kNothingWritten = "Nothing has been written to the radio's memory.";

constexpr zorvex::ProgressColor kStatusBarColor = zorvex::ProgressRgb(255, 0, 0);

// The orders in which the dialog enables and disables its buttons.
constexpr int kEnableOrder[5] = {zorvex::kIdProgVerify, zorvex::kIdProgWrite, zorvex::kIdProgRead, zorvex::kIdProgCom1,
                                 zorvex::kIdProgCom2};
constexpr int kWriteDisableOrder[5] = {zorvex::kIdProgVerify, zorvex::kIdProgWrite, zorvex::kIdProgRead,
                                       zorvex::kIdProgCom1, zorvex::kIdProgCom2};
constexpr int kReadDisableOrder[5] = {zorvex::kIdProgWrite, zorvex::kIdProgVerify, zorvex::kIdProgRead,
                                      zorvex::kIdProgCom1, zorvex::kIdProgCom2};
constexpr int kVerifyDisableOrder[5] = {zorvex::kIdProgVerify, zorvex::kIdProgWrite, zorvex::kIdProgRead,
                                        zorvex::kIdProgCom1, zorvex::kIdProgCom2};

}  // namespace

std::string zorvex::PortSettingErrorText(const PortOpenFailure& failure) {
    std::string text = " Port Setting Error ";
    if (failure.device.empty()) return text;
    text += "\n" + failure.device + ": " + SystemErrorText(failure.error);
    switch (failure.error) {
    case EACCES:
    case EPERM: text += "\nAdd your user to the dialout group, then log out and in again."; break;
    case EBUSY: text += "\nAnother program has the port open: close it, then try again."; break;
    default: break;
    }
    return text;
}

CProgWrite::CProgWrite(CZorvexDoc& doc, const zorvex::Profile* profile, zorvex::UiPost post,
                       zorvex::MessageSink& portMessages)
    : CDialog(zorvex::kProgramDialog),
      m_port(profile, &portMessages),
      m_pDoc(&doc),
      m_link(&m_serial),
      m_post(std::move(post)),
      m_runner(nullptr) {
    BindHandlers();
}

CProgWrite::CProgWrite(CZorvexDoc& doc, zorvex::ProgramPort& port, zorvex::UiPost post, zorvex::LinkClock* clock)
    : CDialog(zorvex::kProgramDialog), m_pDoc(&doc), m_link(&port), m_post(std::move(post)), m_runner(clock) {
    BindHandlers();
}

CProgWrite::~CProgWrite() {
    m_runner.Shutdown();
    if (m_link->IsConnected()) m_link->ClosePort();
}

void CProgWrite::BindHandlers() {
    BindClicked(zorvex::kIdProgWrite, &CProgWrite::OnWrite);
    BindClicked(zorvex::kIdProgRead, &CProgWrite::OnRead);
    BindClicked(zorvex::kIdProgVerify, &CProgWrite::OnVerify);
    BindClicked(zorvex::kIdProgCom1, &CProgWrite::OnCom1);
    BindClicked(zorvex::kIdProgCom2, &CProgWrite::OnCom2);
}

int CProgWrite::DoModal() {
    const int result = CDialog::DoModal();
    OnDestroy();
    return result;
}

void CProgWrite::DoDataExchange(CDataExchange*) {
    m_barVerify = GetDlgItem(zorvex::kIdProgBarVerify).As<zorvex::TextProgressBar>();
    m_barData = GetDlgItem(zorvex::kIdProgBarData).As<zorvex::TextProgressBar>();
}

bool CProgWrite::OnInitDialog() {
    CDialog::OnInitDialog();
    // The port is closed whenever no operation runs.
    if (m_link->IsConnected()) m_link->ClosePort();
    for (zorvex::TextProgressBar* bar : {m_barData, m_barVerify}) {
        if (!bar) continue;
        bar->SetShowText(true);
        bar->SetPos(0);
        bar->SetRange(0, 100);
        bar->SetWindowText("Ready");
    }
    if (m_barData) m_barData->SetBarColor(kStatusBarColor);
    CheckDlgButton(zorvex::kIdProgCom1, 0);
    CheckDlgButton(zorvex::kIdProgCom2, 0);
    if (m_pDoc->m_nComPort == 1) CheckDlgButton(zorvex::kIdProgCom1, 1);
    if (m_pDoc->m_nComPort == 2) CheckDlgButton(zorvex::kIdProgCom2, 1);
    return true;
}

bool CProgWrite::OpenPort() {
    if (m_pDoc->m_nComPort == 0) return false;
    return m_link->OpenComPort(m_pDoc->m_nComPort);
}

void CProgWrite::OnWrite() {
    // A stopped worker may still be in its wake-up pause: it must be gone
    // before the image and the port are touched.
    m_runner.FinishPrevious();
    // A document none of whose channels receives is refused first: no
    // proposal could make it one the radio takes. What no radio holds is
    // settled before any byte goes on the line; what only an 8 KB radio
    // holds once the radio has told its size. A frequency the radio cannot
    // hold is named there, channel and field, as a Verify names it.
    const bool built = m_pDoc->BuildRadioImage();
    if (!m_pDoc->AnyChannelReceives()) {
        AfxMessageBox(" Compile Error ", MB_ICONHAND);
        return;
    }
    if (!AgreeOnHeldValues(false, true, false)) return;
    if (!built && !m_pDoc->BuildRadioImage()) {
        AfxMessageBox(" Compile Error ", MB_ICONHAND);
        return;
    }
    StartOperation(LinkOperation::Write, kWriteDisableOrder);
}

void CProgWrite::OnRead() {
    if (m_mayRead && !m_mayRead()) return;
    m_runner.FinishPrevious();
    StartOperation(LinkOperation::Read, kReadDisableOrder);
}

void CProgWrite::OnVerify() {
    m_runner.FinishPrevious();
    // A Verify compares whatever the document gives, even with no channel.
    m_pDoc->BuildRadioImage();
    if (!AgreeOnHeldValues(true, true, false)) return;
    StartOperation(LinkOperation::Verify, kVerifyDisableOrder);
}

bool CProgWrite::AgreeOnHeldValues(bool verify, bool radio8K, bool answered) {
    const std::vector<zorvex::HeldValueChange> changes = zorvex::FindHeldValueChanges(*m_pDoc, radio8K);
    if (changes.empty()) return true;
    std::vector<std::string> lines;
    lines.reserve(changes.size());
    for (const zorvex::HeldValueChange& change : changes) lines.push_back(zorvex::DescribeHeldValueChange(change));
    CHeldValuesDialog dialog(std::move(lines), verify);
    if (answered) {
        if (!radio8K) dialog.SetHeading(kFourKilobyteWhy, kNothingWritten);
        else dialog.SetHeading({}, kNothingWritten);
    }
    const bool running = m_bRunning;  // a worker waits for this answer
    const int answer = dialog.DoModal();
    // Stopped while the list was open: nothing is sent, nothing taken.
    if (running && !m_bRunning) return false;
    if (answer != zorvex::kIdTakeProposedValues) {
        // The waiting worker ends as Cancel ends it: the buttons come back.
        if (running && m_runner.Stop()) StopOperation();
        // Back on the button the user pressed, as before the list.
        GotoDlgCtrl(verify ? zorvex::kIdProgVerify : zorvex::kIdProgWrite);
        return false;
    }
    zorvex::TakeProposedValues(*m_pDoc, changes);
    m_pDoc->BuildRadioImage();
    return true;
}

bool CProgWrite::OnAgreeOnRadio(LinkToken token, bool radio8K, bool verify) {
    // The image the worker goes on with, built from the document as it is.
    m_pDoc->BuildRadioImage();
    return AgreeOnHeldValues(verify, radio8K, true) && !m_runner.ShouldStop(token);
}

void CProgWrite::StartOperation(LinkOperation operation, const int (&disableOrder)[5]) {
    if (!OpenPort()) {
        const zorvex::PortOpenFailure failure =
            m_pDoc->m_nComPort == 0 ? zorvex::PortOpenFailure{} : m_link->LastOpenFailure();
        AfxMessageBox(zorvex::PortSettingErrorText(failure), MB_OK);
        return;
    }
    m_bRunning = true;
    for (int id : disableOrder) GetDlgItem(id).EnableWindow(false);

    zorvex::LinkJob job;
    job.port = m_link;
    job.ui = this;
    job.image = &m_pDoc->m_byRadioImage;
    CZorvexDoc* doc = m_pDoc;
    job.setRadio8K = [doc](bool radio8K) { doc->m_bRadio8K = radio8K ? 1 : 0; };
    job.tunerUnlocked = m_pDoc->m_bTunerUnlocked != 0;
    job.agreeOnRadio = true;
    m_operation = operation;
    if (m_runner.Start(operation, std::move(job)) == 0) {
        // No thread: back to idle.
        EnableButtons(true);
        m_link->ClosePort();
    }
}

void CProgWrite::StopOperation() {
    EnableButtons(true);
    if (m_barData) m_barData->SetWindowText("Stop");
    m_link->ClosePort();
}

void CProgWrite::OnCancel() {
    if (m_runner.Stop()) {
        StopOperation();
        return;  // the dialog stays open
    }
    // A stopped worker may still be finishing: it goes before the window.
    m_runner.Shutdown();
    CDialog::OnCancel();
}

void CProgWrite::OnOK() {
    // Enter with no button focused ends the dialog; a running operation is
    // stopped first, as Cancel stops it, and its worker waited for.
    if (m_runner.Stop()) StopOperation();
    m_runner.Shutdown();
    CDialog::OnOK();
}

void CProgWrite::OnCom1() {
    m_pDoc->SetComPort(1);
    CheckRadioButton(zorvex::kIdProgCom1, zorvex::kIdProgCom2, zorvex::kIdProgCom1);
}

void CProgWrite::OnCom2() {
    m_pDoc->SetComPort(2);
    CheckRadioButton(zorvex::kIdProgCom1, zorvex::kIdProgCom2, zorvex::kIdProgCom2);
}

long CProgWrite::OnReadDone() {
    m_pDoc->ParseRadioImage();
    // The document is now the radio's configuration: unsaved changes the
    // user let go at the question went with the values they changed.
    m_pDoc->SetModifiedFlag(false);
    return 1;
}

void CProgWrite::OnDestroy() {
    if (m_runner.Stop()) m_link->ClosePort();
    m_runner.Shutdown();
    if (m_link->IsConnected()) m_link->ClosePort();
    m_barVerify = nullptr;
    m_barData = nullptr;
    m_bRunning = false;
}

void CProgWrite::EnableButtons(bool enable) {
    m_bRunning = !enable;
    for (int id : kEnableOrder) GetDlgItem(id).EnableWindow(enable);
}

zorvex::TextProgressBar* CProgWrite::Bar(LinkBar bar) const { return bar == LinkBar::Status ? m_barData : m_barVerify; }

void CProgWrite::PostForToken(LinkToken token, std::function<void()> action) {
    std::weak_ptr<int> alive = m_alive;
    // An update sent before Cancel but applied after it would cover "Stop";
    // what the worker sends after the stop (its failure texts) still shows.
    const unsigned stops = m_runner.StopCount();
    m_post([this, alive, token, stops, action = std::move(action)] {
        if (alive.expired() || !m_runner.IsCurrent(token) || !IsOpen()) return;
        if (m_runner.StopCount() != stops) return;
        action();
    });
}

void CProgWrite::SetBarText(LinkToken token, LinkBar bar, const std::string& text) {
    PostForToken(token, [this, bar, text] {
        if (zorvex::TextProgressBar* target = Bar(bar)) target->SetWindowText(text);
    });
}

void CProgWrite::SetBarPos(LinkToken token, LinkBar bar, int position) {
    PostForToken(token, [this, bar, position] {
        if (zorvex::TextProgressBar* target = Bar(bar)) target->SetPos(position);
    });
}

void CProgWrite::EnableButtons(LinkToken token) {
    PostForToken(token, [this] { EnableButtons(true); });
}

void CProgWrite::ReadDone(LinkToken token) {
    std::weak_ptr<int> alive = m_alive;
    m_post([this, alive, token] {
        if (alive.expired()) return;
        if (m_runner.IsCurrent(token)) OnReadDone();
        m_runner.ReadDoneHandled(token);
    });
}

void CProgWrite::AgreeOnRadio(LinkToken token, bool radio8K) {
    std::weak_ptr<int> alive = m_alive;
    const bool verify = m_operation == LinkOperation::Verify;
    m_post([this, alive, token, radio8K, verify] {
        if (alive.expired()) return;
        // Every question gets its answer: a stopped or withdrawn one is a no.
        bool goOn = false;
        if (!m_runner.ShouldStop(token) && IsOpen()) goOn = OnAgreeOnRadio(token, radio8K, verify);
        m_runner.RadioAgreed(token, goOn);
    });
}
