// Test doubles for the link worker: a virtual clock and a user interface
// that records what the worker shows.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "link/LinkRunner.h"

namespace zorvex {

// A pseudo-terminal whose far end the test holds; a port opens `path`.
struct PseudoTerminal {
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    // What arrives at the far end within `ms` milliseconds.
    std::vector<std::uint8_t> Drain(int ms);

    int master = -1;
    std::string path;
};

// Virtual time: Sleep advances it at once and is logged. `onSleep` runs on
// the sleeping thread before the time advances (tests use it to press
// Cancel at an exact poll).
class FakeLinkClock : public LinkClock {
public:
    void Sleep(int milliseconds) override;
    long Now() const { return m_now.load(); }
    // Every sleep so far, in order.
    std::vector<int> Sleeps() const;
    // 1 ms sleeps so far (one per empty poll).
    long PollSleeps() const { return m_pollSleeps.load(); }
    std::function<void(int milliseconds)> onSleep;

private:
    std::atomic<long> m_now{0};
    std::atomic<long> m_pollSleeps{0};
    mutable std::mutex m_mutex;
    std::vector<int> m_sleeps;
};

// The real clock, except that pauses of a second or more are cut to 20 ms,
// so the wake-up retry costs nothing in tests over a real terminal.
class ShortPauseClock : public LinkClock {
public:
    void Sleep(int milliseconds) override;
};

// Records the worker's calls. ReadDone answers at once (after `onReadDone`)
// unless `holdReadDone` is set, in which case nobody answers it.
// AgreeOnRadio (recorded with the radio size as its position) answers at
// once with what `onAgreeOnRadio` returns (go on when it is empty) unless
// `holdAgreement` is set.
class RecordingLinkUi : public LinkUi {
public:
    struct Event {
        enum Kind { Text, Pos, Enable, ReadDone, AgreeOnRadio } kind;
        LinkToken token;
        LinkBar bar;
        std::string text;
        int position;
    };

    explicit RecordingLinkUi(LinkRunner* runner = nullptr) : m_runner(runner) {}
    void SetRunner(LinkRunner* runner) { m_runner = runner; }

    void SetBarText(LinkToken token, LinkBar bar, const std::string& text) override;
    void SetBarPos(LinkToken token, LinkBar bar, int position) override;
    void EnableButtons(LinkToken token) override;
    void ReadDone(LinkToken token) override;
    void AgreeOnRadio(LinkToken token, bool radio8K) override;

    std::vector<Event> Events() const;
    // Texts shown on `bar`, in order.
    std::vector<std::string> Texts(LinkBar bar) const;
    // The last text on each bar; "" when none.
    std::string Status() const;
    std::string Address() const;
    int Count(Event::Kind kind) const;
    void Clear();

    std::function<void()> onReadDone;
    bool holdReadDone = false;
    std::function<bool(bool radio8K)> onAgreeOnRadio;
    bool holdAgreement = false;

private:
    void Add(Event event);
    LinkRunner* m_runner;
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
};

}  // namespace zorvex
