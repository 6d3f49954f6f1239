/*
 * Test doubles for the link worker: a pseudo-terminal whose master end the test reads, and a
 * virtual clock that logs each Sleep and advances at once. It also has a real clock with long
 * pauses cut short, and a UI that logs each call under a mutex and, unless held, answers ReadDone
 * and AgreeOnRadio back to the runner at once.
 */
#include "LinkTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zorvex {

PseudoTerminal::PseudoTerminal() {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // path stays empty unless opening, granting and unlocking all succeed.
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) path = ptsname(master);
}

PseudoTerminal::~PseudoTerminal() {
    if (master >= 0) close(master);
}

std::vector<std::uint8_t> PseudoTerminal::Drain(int ms) {
    std::vector<std::uint8_t> bytes;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Reads in 10 ms poll slices until the deadline, so it always takes about ms milliseconds even
    // once bytes have come.
    while (std::chrono::steady_clock::now() < until) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 10) <= 0) continue;
        std::uint8_t buffer[256];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void FakeLinkClock::Sleep(int milliseconds) {
    // onSleep runs before the sleep is logged or time advances, so a test acting there sees the
    // clock as it was.
    if (onSleep) onSleep(milliseconds);
    {
        std::lock_guard lock(m_mutex);
        m_sleeps.push_back(milliseconds);
    }
    if (milliseconds == 1) ++m_pollSleeps;
    m_now += milliseconds;
}

std::vector<int> FakeLinkClock::Sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps;
}

void ShortPauseClock::Sleep(int milliseconds) {
    // Sleep(1000) waits 20 ms; Sleep(999) waits the full 999.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds >= 1000 ? 20 : milliseconds));
}

void RecordingLinkUi::Add(Event event) {
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
}

void RecordingLinkUi::SetBarText(LinkToken token, LinkBar bar, const std::string& text) {
    Add({Event::Text, token, bar, text, 0});
}

void RecordingLinkUi::SetBarPos(LinkToken token, LinkBar bar, int position) {
    Add({Event::Pos, token, bar, {}, position});
}

void RecordingLinkUi::EnableButtons(LinkToken token) { Add({Event::Enable, token, LinkBar::Status, {}, 0}); }

void RecordingLinkUi::ReadDone(LinkToken token) {
    Add({Event::ReadDone, token, LinkBar::Status, {}, 0});
    // The event is recorded even when held; with no runner, nobody answers.
    if (holdReadDone) return;
    if (onReadDone) onReadDone();
    if (m_runner) m_runner->ReadDoneHandled(token);
}

void RecordingLinkUi::AgreeOnRadio(LinkToken token, bool radio8K) {
    // The radio size is kept as position: 1 for 8K, 0 otherwise.
    Add({Event::AgreeOnRadio, token, LinkBar::Status, {}, radio8K ? 1 : 0});
    if (holdAgreement) return;
    const bool goOn = onAgreeOnRadio ? onAgreeOnRadio(radio8K) : true;
    if (m_runner) m_runner->RadioAgreed(token, goOn);
}

std::vector<RecordingLinkUi::Event> RecordingLinkUi::Events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<std::string> RecordingLinkUi::Texts(LinkBar bar) const {
    std::vector<std::string> texts;
    // Events() copies under the lock, so filtering runs without holding it.
    for (const Event& event : Events()) {
        if (event.kind == Event::Text && event.bar == bar) texts.push_back(event.text);
    }
    return texts;
}

std::string RecordingLinkUi::Status() const {
    const auto texts = Texts(LinkBar::Status);
    return texts.empty() ? std::string() : texts.back();
}

std::string RecordingLinkUi::Address() const {
    const auto texts = Texts(LinkBar::Address);
    return texts.empty() ? std::string() : texts.back();
}

int RecordingLinkUi::Count(Event::Kind kind) const {
    int count = 0;
    for (const Event& event : Events()) count += event.kind == kind;
    return count;
}

void RecordingLinkUi::Clear() {
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

}  // namespace zorvex
