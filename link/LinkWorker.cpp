// The Write, Read and Verify workers: the radio side of the Program dialog.
//
// The PC speaks first and the radio answers each step with one byte or one
// block. The PC reads back and discards the echo of every byte it sends
// before it waits for the radio. A wait of N polls gives the byte N ms: the
// worker looks for it, then waits on the port (cut short when a byte
// arrives) and looks again, until it has waited N ms; the look that ends the
// window still takes a byte that came meanwhile. Only time spent waiting
// counts, never a pause's overrun, so on a busy machine a window lasts
// longer than N ms but never less. The busy flag is looked at on every empty
// attempt, so Cancel ends the worker at its next wait.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "link/LinkRunner.h"
#include "platform/NumText.h"

namespace zorvex {
namespace {

// The error codes of one operation; 0 where the operation has no such step.
struct ErrorCodes {
    int wakeUpEcho;
    int noIdentity;
    int secondWakeUpEcho;
    int identityRefused;
    int headerEcho;
    int headerAckTimeout;
    int headerAckWrong;
    int blockEcho;
    int blockAckTimeout;
    int blockAckWrong;
    int noCount;
    int noData;
    int differs;
    int noChecksum;
    int checksumWrong;
    int ackEcho;
};

constexpr ErrorCodes kWriteCodes{110, 101, 102, 109, 108, 107, 106, 103, 104, 105, 0, 0, 0, 0, 0, 0};
constexpr ErrorCodes kReadCodes{211, 201, 202, 210, 209, 0, 208, 0, 0, 0, 203, 204, 0, 205, 206, 207};
constexpr ErrorCodes kVerifyCodes{312, 301, 302, 311, 310, 0, 309, 0, 0, 0, 303, 304, 305, 306, 307, 308};

constexpr int kIdentityPollsWrite = 800;
constexpr int kIdentityPollsRead = 400;
constexpr int kWakeUpPauseMs = 3000;
constexpr int kEchoPolls = 100;
constexpr int kAckPolls = 400;
constexpr int kBytePolls = 200;
constexpr int kUnbounded = -1;
// The longest single pause: a Cancel is seen within it, and a machine that
// stalls while the worker waits takes at most this much of a window.
constexpr int kLongestPauseMs = 10;

class Worker {
public:
    Worker(LinkRun& run, LinkOperation operation)
        : m_run(run),
          m_operation(operation),
          m_codes(operation == LinkOperation::Write  ? kWriteCodes
                  : operation == LinkOperation::Read ? kReadCodes
                                                     : kVerifyCodes),
          m_port(*run.job.port),
          m_image(*run.job.image) {}

    unsigned Run();

private:
    enum class Step { Ok, Failed, Stopped };
    enum class Wait { Byte, TimedOut, Stopped };

    Wait WaitByte(int polls, std::uint8_t& out);
    bool SendFrame(const std::uint8_t* bytes, int count);
    Step Fail(int code) {
        m_error = code;
        return Step::Failed;
    }
    Step Open();
    Step WakeUp();
    Step AcceptIdentity(std::uint8_t identity);
    bool MustAgreeOnRadio() const;
    Step SendData();
    Step ReceiveData();
    unsigned End();
    void ShowProgress(const std::string& statusText);

    void Text(LinkBar bar, const std::string& text) {
        if (m_run.runner.IsCurrent(m_run.token)) m_run.job.ui->SetBarText(m_run.token, bar, text);
    }
    void Pos(LinkBar bar, int position) {
        if (m_run.runner.IsCurrent(m_run.token)) m_run.job.ui->SetBarPos(m_run.token, bar, position);
    }
    int Percent() const { return m_address * 100 / m_end; }

    LinkRun& m_run;
    const LinkOperation m_operation;
    const ErrorCodes& m_codes;
    LinkPort& m_port;
    RadioImage& m_image;

    int m_error = 0;
    int m_address = 0;
    int m_end = 0x2000;
    int m_start = 0;
    RadioImage m_built{};  // Verify: the image as it stands when the header goes out
    int m_differingAddress = -1;
    // What the identity byte says of the radio's memory; nothing for the
    // tuner's ':', which does not tell.
    std::optional<bool> m_radio8K;
    bool m_agreed = false;  // the user interface has agreed to this radio
};

Worker::Wait Worker::WaitByte(int polls, std::uint8_t& out) {
    using std::chrono::microseconds;
    const microseconds window = std::chrono::milliseconds(polls == kUnbounded ? 0 : polls);
    microseconds waited{0};
    for (;;) {
        if (m_port.ReadByte(&out)) return Wait::Byte;
        if (polls != kUnbounded && waited >= window) return Wait::TimedOut;
        if (m_run.runner.ShouldStop(m_run.token)) return Wait::Stopped;
        int pause = kLongestPauseMs;
        if (polls != kUnbounded) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(window - waited);
            pause = std::min(pause, static_cast<int>(left.count()));
        }
        waited += m_run.clock.PollPause(m_port, pause);
    }
}

// Sends one frame and swallows its echo. A missing echo byte, or Cancel
// during the echo wait, fails the frame.
bool Worker::SendFrame(const std::uint8_t* bytes, int count) {
    m_port.WriteComm(bytes, static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::uint8_t echo = 0;
        if (WaitByte(kEchoPolls, echo) != Wait::Byte) return false;
    }
    return true;
}

unsigned Worker::Run() {
    Text(LinkBar::Status, m_operation == LinkOperation::Write ? "Writing..." : "Reading...");
    Step step = Open();
    if (step == Step::Ok) step = m_operation == LinkOperation::Write ? SendData() : ReceiveData();
    if (step == Step::Stopped) return 0;
    return End();
}

Worker::Step Worker::Open() {
    for (;;) {
        const Step step = WakeUp();
        if (step != Step::Ok) return step;
        if (!MustAgreeOnRadio()) break;
        // No memory byte moves before the user interface has agreed; it may
        // change the image meanwhile.
        if (!m_run.runner.AskToGoOn(m_run.token, *m_run.job.ui, *m_radio8K)) return Step::Stopped;
        m_agreed = true;
        // The radio may have given up waiting for the header while the user
        // read the list: the header follows a fresh identity byte.
    }
    // Verify compares against the image as agreed on.
    if (m_operation == LinkOperation::Verify) m_built = m_image;

    const bool write = m_operation == LinkOperation::Write;
    const auto header = BuildHeader(write ? kWriteCommand : kReadCommand, m_start, m_end);
    if (!SendFrame(header.data(), kHeaderLength)) return Fail(m_codes.headerEcho);

    // Read and Verify wait for the header acknowledgement until Cancel.
    std::uint8_t ack = 0;
    const Wait wait = WaitByte(write ? kAckPolls : kUnbounded, ack);
    if (wait == Wait::Stopped) return Step::Stopped;
    if (wait == Wait::TimedOut) return Fail(m_codes.headerAckTimeout);
    if (ack != AckFor(header[kHeaderLength - 1])) return Fail(m_codes.headerAckWrong);
    return Step::Ok;
}

// The wake-up and the identity byte.
Worker::Step Worker::WakeUp() {
    std::uint8_t wakeUp[kWakeUpLength];
    std::fill(std::begin(wakeUp), std::end(wakeUp), kWakeUpByte);
    if (!SendFrame(wakeUp, kWakeUpLength)) return Fail(m_codes.wakeUpEcho);

    const int identityPolls = m_operation == LinkOperation::Write ? kIdentityPollsWrite : kIdentityPollsRead;
    std::uint8_t identity = 0;
    Wait wait = WaitByte(identityPolls, identity);
    if (wait == Wait::Stopped) return Step::Stopped;
    if (wait == Wait::TimedOut) {
        m_error = m_codes.noIdentity;
        Text(LinkBar::Status, "Checking...");
        // The radio may have missed the first wake-up: wait and try once more.
        // Cancel does not cut this pause short.
        m_run.clock.Sleep(kWakeUpPauseMs);
        const std::uint8_t again = kWakeUpByte;
        if (!SendFrame(&again, 1)) return Fail(m_codes.secondWakeUpEcho);
        wait = WaitByte(identityPolls, identity);
        if (wait == Wait::Stopped) return Step::Stopped;
        if (wait == Wait::TimedOut) return Step::Failed;
    }
    m_error = 0;
    return AcceptIdentity(identity);
}

Worker::Step Worker::AcceptIdentity(std::uint8_t identity) {
    const auto known = LookUpIdentity(identity);
    const bool write = m_operation == LinkOperation::Write;
    m_radio8K.reset();
    if (known) m_radio8K = known->radio8K;
    if (write && m_run.job.tunerUnlocked && (known || identity == kTunerIdentity)) {
        // With the tuner unlocked a Write sends the whole 8 KB, tuning area
        // included, and leaves m_bRadio8K alone. A 4 KB radio still keeps
        // only the lower half.
        m_start = 0;
        m_end = 0x2000;
        return Step::Ok;
    }
    if (!known) return Fail(m_codes.identityRefused);
    m_end = known->end;
    if (m_run.job.setRadio8K) m_run.job.setRadio8K(known->radio8K);
    m_start = write ? known->writeStart : 0;
    return Step::Ok;
}

// A Write or a Verify to a radio that holds less than the image waits for
// the user interface once per operation. Read takes what the radio has.
bool Worker::MustAgreeOnRadio() const {
    return m_run.job.agreeOnRadio && !m_agreed && m_operation != LinkOperation::Read && m_radio8K == false;
}

void Worker::ShowProgress(const std::string& statusText) {
    Text(LinkBar::Status, statusText);
    Pos(LinkBar::Status, Percent());
    Text(LinkBar::Address, FormatText("Verify Data : 0x%04X", m_address));
    Pos(LinkBar::Address, Percent());
}

Worker::Step Worker::SendData() {
    for (m_address = m_start; m_address < m_end;) {
        ShowProgress(m_address < kTuneAreaEnd ? FormatText("Tune Data Write : %3d%%", m_address)
                                              : FormatText("Write Data : %3d%%", Percent()));
        const int count = std::min(kBlockSize, m_end - m_address);
        std::uint8_t block[kBlockSize + 2];
        block[0] = static_cast<std::uint8_t>(count);
        std::uint8_t sum = 0;
        for (int i = 0; i < count; ++i) {
            block[1 + i] = m_image[m_address + i];
            sum = static_cast<std::uint8_t>(sum + block[1 + i]);
        }
        block[count + 1] = sum;
        if (!SendFrame(block, count + 2)) return Fail(m_codes.blockEcho);

        std::uint8_t ack = 0;
        const Wait wait = WaitByte(kAckPolls, ack);
        if (wait == Wait::Stopped) return Step::Stopped;
        if (wait == Wait::TimedOut) return Fail(m_codes.blockAckTimeout);
        if (ack != AckFor(sum)) return Fail(m_codes.blockAckWrong);
        m_address += count;
    }
    return Step::Ok;
}

Worker::Step Worker::ReceiveData() {
    const bool verify = m_operation == LinkOperation::Verify;
    for (m_address = 0; m_address < m_end;) {
        std::uint8_t countByte = 0;
        Wait wait = WaitByte(kBytePolls, countByte);
        if (wait == Wait::Stopped) return Step::Stopped;
        if (wait == Wait::TimedOut) return Fail(m_codes.noCount);
        const int count = countByte;
        // A count past the end would store beyond the radio's memory.
        if (m_address + count > m_end) return Fail(m_codes.noCount);

        std::uint8_t sum = 0;
        bool missing = false;
        for (int i = 0; i < count; ++i) {
            std::uint8_t byte = 0;
            wait = WaitByte(kBytePolls, byte);
            if (wait == Wait::Stopped) return Step::Stopped;
            if (wait == Wait::TimedOut) {
                missing = true;
                break;
            }
            const int address = m_address + i;
            m_image[address] = byte;
            sum = static_cast<std::uint8_t>(sum + byte);
            if (verify && !VerifySkips(address) && byte != m_built[address]) {
                m_differingAddress = address;
                return Fail(m_codes.differs);
            }
        }
        m_address += count;
        if (missing) return Fail(m_codes.noData);

        std::uint8_t checksum = 0;
        wait = WaitByte(kBytePolls, checksum);
        if (wait == Wait::Stopped) return Step::Stopped;
        if (wait == Wait::TimedOut) return Fail(m_codes.noChecksum);
        if (checksum != sum) return Fail(m_codes.checksumWrong);

        ShowProgress(FormatText(verify ? "Compare Data : %3d%%" : "Read Data : %3d%%", Percent()));
        const std::uint8_t ack = AckFor(sum);
        if (!SendFrame(&ack, 1)) return Fail(m_codes.ackEcho);
    }
    return Step::Ok;
}

unsigned Worker::End() {
    const bool complete = m_error == 0;
    if (complete) {
        Text(LinkBar::Status, m_operation == LinkOperation::Write  ? "Write Good"
                              : m_operation == LinkOperation::Read ? "Read Good"
                                                                   : "Verify Good");
        Text(LinkBar::Address, "Verify Ok");
    } else if (m_error == m_codes.differs) {
        const int at = m_differingAddress;
        Text(LinkBar::Status, FormatText("Error Addres 0x%3X,%4d", at, at));
        Text(LinkBar::Address, FormatText("OLD %2X,Read %2X", m_built[at], m_image[at]));
    } else {
        Text(LinkBar::Status, FormatText("Error Code= %d", m_error));
        Text(LinkBar::Address, FormatText("Verify Error : %4X", m_address));
    }
    if (complete && m_operation == LinkOperation::Read) {
        m_run.runner.HandOffRead(m_run.token, *m_run.job.ui);
    }
    if (m_run.runner.IsCurrent(m_run.token)) m_run.job.ui->EnableButtons(m_run.token);
    m_run.runner.EndOperation(m_run.token);
    m_port.ClosePort();

    LinkResult& result = m_run.result;
    result.returnValue = 1;
    result.complete = complete;
    result.errorCode = m_error;
    result.address = m_address;
    result.differingAddress = m_differingAddress;
    return 1;
}

unsigned RunWorker(LinkRun& run, LinkOperation operation) {
    run.result = LinkResult{};
    Worker worker(run, operation);
    const unsigned value = worker.Run();
    run.result.returnValue = value;
    return value;
}

}  // namespace
}  // namespace zorvex

unsigned WriteThreadProc(zorvex::LinkRun& run) { return zorvex::RunWorker(run, zorvex::LinkOperation::Write); }
unsigned ReadThreadProc(zorvex::LinkRun& run) { return zorvex::RunWorker(run, zorvex::LinkOperation::Read); }
unsigned VerifyThreadProc(zorvex::LinkRun& run) { return zorvex::RunWorker(run, zorvex::LinkOperation::Verify); }
