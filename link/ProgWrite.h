// The "Program" dialog: writes the configuration into the radio, reads it
// back or verifies the radio against it, over COM1 or COM2.
//
// The view owns one CProgWrite for its whole life and runs it with DoModal
// (through the installed dialog host). Write and Verify build the radio
// image; a Write refuses a document none of whose channels receives
// (" Compile Error ") before anything else. Before the port opens, both list
// the values an 8 KB radio would hold otherwise than the document
// (document/HeldValueCheck.h) with the proposal for each; once a 4 KB radio
// has told its identity, and before any memory byte moves, they list what
// that radio would hold otherwise, saying once why. Every operation opens
// the chosen port and runs one worker
// (link/LinkRunner.h) while the five buttons are disabled; Cancel stops a
// running operation ("Stop", the dialog stays open) or ends the dialog. The
// worker's texts and positions reach the two text progress bars only on the
// user-interface thread, through the dialog's post function, and only while
// their operation is still the current one. A completed Read hands the
// image to the document on the user-interface thread before the buttons
// come back. A Read first asks the question handed in with SetReadQuestion
// (the program's: save a modified document?).
//
// Ending the dialog in any other way while an operation runs stops it as
// Cancel does, waits for the worker and withdraws a pending read hand-off
// before the window goes away.
//
// The logic is plain C++: what it needs of the windowing system (the post
// function, where the port's reports go, the painted bars registered for the
// template's custom class) is handed in. The program's come from
// link/wx/ProgWriteWx.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "link/LinkRunner.h"
#include "link/SerialPort.h"
#include "link/TextProgressBar.h"
#include "platform/Dialog.h"

class CZorvexDoc;

namespace zorvex {

class MessageSink;
class Profile;

// The port the dialog opens for each operation.
class ProgramPort : public LinkPort {
public:
    // Opens COM`comPort` at 4800 baud, closing it first when it is open and
    // emptying the receive queue. False for port 0, a port other than COM1
    // and COM2, or a device that cannot be opened.
    virtual bool OpenComPort(int comPort) = 0;
    virtual bool IsConnected() const = 0;
    // Why the last OpenComPort failed; empty when no device was tried.
    virtual PortOpenFailure LastOpenFailure() const { return {}; }
};

// ProgramPort over the serial port.
class SerialProgramPort : public ProgramPort {
public:
    explicit SerialProgramPort(CSerialPort& port) : m_port(port) {}
    bool OpenComPort(int comPort) override { return m_port.OpenComPort(comPort); }
    bool IsConnected() const override { return m_port.IsConnected(); }
    PortOpenFailure LastOpenFailure() const override { return m_port.LastOpenFailure(); }
    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override { return m_port.WriteComm(bytes, length); }
    bool ReadByte(std::uint8_t* out) override { return m_port.ReadByte(out); }
    bool WaitForByte(int ms) override { return m_port.WaitForByte(ms); }
    void ClosePort() override { m_port.ClosePort(); }

private:
    CSerialPort& m_port;
};

// What Write, Read and Verify show when the port does not open: " Port
// Setting Error ", then the device and the system's reason, then what to do
// about the two usual reasons (no access to the device, another program
// holding it). The first line alone when no device was tried.
std::string PortSettingErrorText(const PortOpenFailure& failure);

// Runs a function later on the user-interface thread; callable from any
// thread.
using UiPost = std::function<void(std::function<void()>)>;

}  // namespace zorvex

class CProgWrite : public CDialog, private zorvex::LinkUi {
public:
    // On the serial port: it maps COM1/COM2 through `profile` (may be null)
    // and reports a full receive queue or a failed watch thread to
    // `portMessages` from its watch thread. The worker's updates reach the
    // user-interface thread through `post`. `portMessages` must outlive the
    // dialog.
    CProgWrite(CZorvexDoc& doc, const zorvex::Profile* profile, zorvex::UiPost post, zorvex::MessageSink& portMessages);
    // With another port and clock (null: the system clock); both must
    // outlive the dialog.
    CProgWrite(CZorvexDoc& doc, zorvex::ProgramPort& port, zorvex::UiPost post, zorvex::LinkClock* clock = nullptr);
    ~CProgWrite() override;

    // Runs the dialog; afterwards no worker runs and the port is closed.
    int DoModal() override;

    // The document the next start of the dialog works on.
    void SetDocument(CZorvexDoc* doc) { m_pDoc = doc; }
    // Asked when Read is pressed, before the port opens: whether the Read
    // may replace the document (the program asks to save a modified one
    // first). False: nothing is read and nothing is sent. None: every Read
    // goes ahead.
    void SetReadQuestion(std::function<bool()> mayRead) { m_mayRead = std::move(mayRead); }
    // An operation runs (the busy flag, which the worker clears at its end).
    bool IsBusy() const { return m_runner.IsBusy(); }
    // The dialog shows a running operation: its buttons are disabled until
    // the user-interface thread has taken the worker's end (or Cancel). This
    // is the state the user sees; the busy flag may clear a moment earlier.
    bool IsRunning() const { return m_bRunning; }
    const zorvex::LinkRunner& Runner() const { return m_runner; }

    // Opens the port of the document's port number.
    bool OpenPort();

    CSerialPort m_port;
    CZorvexDoc* m_pDoc;
    zorvex::TextProgressBar* m_barVerify = nullptr;  // control 1083, "Verify": the address bar
    zorvex::TextProgressBar* m_barData = nullptr;    // control 1082, "Data": the status bar

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnWrite();
    void OnRead();
    void OnVerify();
    void OnCom1();
    void OnCom2();
    // The read worker's hand-off: parses the received image into the
    // document, on the user-interface thread, and leaves it unmodified
    // (it holds what the radio holds, nothing of the values it replaced).
    long OnReadDone();
    void OnDestroy();

private:
    void BindHandlers();
    // Before a Write or a Verify, with the image built: when a radio of this
    // size would hold values otherwise than the document, lists them with
    // the value proposed for each and asks whether the document takes the
    // proposals (the image is then built again). `answered`: the radio has
    // told its identity (nothing of its memory written yet). False: nothing
    // is to be sent; a running operation, whose worker waits for this
    // answer, is stopped as Cancel stops it.
    bool AgreeOnHeldValues(bool verify, bool radio8K, bool answered);
    // On the user-interface thread: the running Write or Verify has reached
    // a radio of this size. True: its worker goes on with the image built
    // now.
    bool OnAgreeOnRadio(zorvex::LinkToken token, bool radio8K, bool verify);
    // Steps shared by Write, Read and Verify after the image is built.
    void StartOperation(zorvex::LinkOperation operation, const int (&disableOrder)[5]);
    // What Cancel does while an operation runs.
    void StopOperation();
    void EnableButtons(bool enable);
    zorvex::TextProgressBar* Bar(zorvex::LinkBar bar) const;
    // Runs `action` on the user-interface thread if the dialog still exists
    // and `token` is still the current operation.
    void PostForToken(zorvex::LinkToken token, std::function<void()> action);

    // zorvex::LinkUi, called on the worker thread.
    void SetBarText(zorvex::LinkToken token, zorvex::LinkBar bar, const std::string& text) override;
    void SetBarPos(zorvex::LinkToken token, zorvex::LinkBar bar, int position) override;
    void EnableButtons(zorvex::LinkToken token) override;
    void ReadDone(zorvex::LinkToken token) override;
    void AgreeOnRadio(zorvex::LinkToken token, bool radio8K) override;

    zorvex::SerialProgramPort m_serial{m_port};
    zorvex::ProgramPort* m_link;
    zorvex::UiPost m_post;
    std::function<bool()> m_mayRead;
    zorvex::LinkRunner m_runner;
    // Expires with the dialog object, so that late posts do nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_bRunning = false;
    zorvex::LinkOperation m_operation = zorvex::LinkOperation::Write;  // the last one started
};
