// The small interfaces through which the link worker reaches the port, the
// user interface and time. The program implements them on the serial port,
// on the Program dialog (through CallAfter) and on the system clock; tests
// implement them on fakes and a simulated radio.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zorvex {

// What the worker needs from the serial port.
class LinkPort {
public:
    virtual ~LinkPort() = default;
    // Sends the bytes; returns once they are handed to the line. A failed
    // write shows up only as a missing echo.
    virtual bool WriteComm(const std::uint8_t* bytes, std::size_t length) = 0;
    // Takes one received byte; false when none is waiting.
    virtual bool ReadByte(std::uint8_t* out) = 0;
    // Waits at most `milliseconds` for a received byte and returns true, or
    // returns false at once when the port cannot tell when bytes arrive.
    virtual bool WaitForByte(int /*milliseconds*/) { return false; }
    // Closes the port; harmless when it is closed already.
    virtual void ClosePort() = 0;
};

// Sleeps of the worker: the pause after an empty poll and the 3-second
// wake-up pause.
class LinkClock {
public:
    virtual ~LinkClock() = default;
    virtual void Sleep(int milliseconds) = 0;
    // The pause after an empty poll, at most `milliseconds`, and how much of
    // the wait's window it used. A port that can wait is waited on and the
    // pause is over as soon as it has a byte; the time counted is the time
    // waited, but never more than was asked for, so a pause the system let
    // run late (a busy machine) takes nothing from the radio's time to
    // answer. A port that cannot wait is looked at every millisecond: a
    // plain Sleep(1), counted as 1 ms.
    virtual std::chrono::microseconds PollPause(LinkPort& port, int milliseconds);
};

// The real clock.
class SystemLinkClock : public LinkClock {
public:
    void Sleep(int milliseconds) override;
};

// Identifies one operation. 0 is never a valid token.
using LinkToken = std::uint64_t;

// The Program dialog's two text progress bars.
enum class LinkBar {
    Status,   // control 1082, labelled "Data"
    Address,  // control 1083, labelled "Verify"
};

// What the worker shows. Every call comes from the worker thread and must
// return at once; the implementation forwards it to the user-interface
// thread and there drops it unless LinkRunner::IsCurrent(token) still holds,
// so a stopped worker can never touch the next operation.
class LinkUi {
public:
    virtual ~LinkUi() = default;
    virtual void SetBarText(LinkToken token, LinkBar bar, const std::string& text) = 0;
    // Position in the bar's range 0..100.
    virtual void SetBarPos(LinkToken token, LinkBar bar, int position) = 0;
    // Enables Verify, Write, Read, COM1 and COM2, in that order.
    virtual void EnableButtons(LinkToken token) = 0;
    // A Read has completed. On the user-interface thread: parse the image
    // into the document when LinkRunner::IsCurrent(token), then call
    // LinkRunner::ReadDoneHandled(token) in every case. The worker waits for
    // that call (or for the operation to be withdrawn) before it re-enables
    // the buttons, so the buttons stay disabled while the image is parsed.
    virtual void ReadDone(LinkToken token) = 0;
    // A Write or a Verify whose job asks for it (LinkJob::agreeOnRadio) has
    // reached a radio that holds less than the image: `radio8K` false, a
    // 4 KB radio. No memory byte has moved yet. On the user-interface
    // thread: check the document against that radio and ask the user, then
    // call LinkRunner::RadioAgreed(token, goOn) in every case; an answer not
    // to go on stops the operation as Cancel does. The worker waits for the
    // answer, a Cancel or the operation's withdrawal. Only a user interface
    // that sets the job's flag is asked.
    virtual void AgreeOnRadio(LinkToken /*token*/, bool /*radio8K*/) {}
};

}  // namespace zorvex
