/*
 * Coordinates link workers. Begin withdraws and joins the previous worker, then issues a fresh
 * token and sets the busy flag; Start runs Work on a thread, while RunHere runs it inline. One
 * mutex and one condition variable serve both waits for the user-interface thread, ReadDone and
 * AgreeOnRadio. Their pending tokens are cleared by the answer or by FinishPrevious, and each
 * change is followed by notify_all.
 */
#include "link/LinkRunner.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace zorvex {

void SystemLinkClock::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

std::chrono::microseconds LinkClock::PollPause(LinkPort& port, int ms) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (!port.WaitForByte(ms)) {
        Sleep(1);
        return std::chrono::milliseconds(1);
    }
    const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    // WaitForByte(10) returning after 25 ms counts 10000 µs; returning after 3 ms counts about
    // 3000 µs.
    return std::min<std::chrono::microseconds>(waited, std::chrono::milliseconds(ms));
}

namespace {

LinkClock& SystemClock() {
    // Created on first use and shared by every runner built without a clock.
    static SystemLinkClock clock;
    return clock;
}

}  // namespace

LinkRunner::LinkRunner(LinkClock* clock) : m_clock(clock ? clock : &SystemClock()) {}

LinkRunner::~LinkRunner() { Shutdown(); }

void LinkRunner::FinishPrevious() {
    {
        std::lock_guard lock(m_mutex);
        // Clearing m_current makes IsCurrent false for the old token, so its UI calls are dropped.
        // Clearing both pending tokens ends its hand-off waits once they are notified.
        m_current.store(0);
        m_handOff = 0;
        m_question = 0;
    }
    m_handOffDone.notify_all();
    // Joined outside the lock, so the ending worker can still take m_mutex to store its result.
    if (m_worker.joinable()) m_worker.join();
}

LinkToken LinkRunner::Begin() {
    FinishPrevious();
    std::lock_guard lock(m_mutex);
    // Tokens count up from 1, so 0 stays free for "none" and an old worker's token never matches
    // again.
    const LinkToken token = ++m_lastToken;
    m_current.store(token);
    m_busy.store(1);
    return token;
}

LinkToken LinkRunner::Start(LinkOperation operation, LinkJob job) {
    const LinkToken token = Begin();
    m_running.store(true);
    try {
        // The job is moved into the lambda; Work takes it by reference, so the run uses this copy
        // for the thread's whole life.
        m_worker = std::thread([this, operation, job = std::move(job), token]() mutable {
            LinkResult result = Work(operation, job, token);
            std::lock_guard lock(m_mutex);
            m_lastResult = result;
            m_running.store(false);
        });
    } catch (const std::system_error&) {
        // No thread was started: undo Begin's flags, so IsBusy and IsCurrent report nothing
        // running.
        m_running.store(false);
        m_busy.store(0);
        m_current.store(0);
        return 0;
    }
    return token;
}

LinkResult LinkRunner::RunHere(LinkOperation operation, LinkJob job) {
    const LinkToken token = Begin();
    LinkResult result = Work(operation, job, token);
    std::lock_guard lock(m_mutex);
    m_lastResult = result;
    return result;
}

LinkResult LinkRunner::Work(LinkOperation operation, LinkJob& job, LinkToken token) {
    LinkRun run{*this, job, token, *m_clock, {}};
    switch (operation) {
    case LinkOperation::Write: WriteThreadProc(run); break;
    case LinkOperation::Read: ReadThreadProc(run); break;
    case LinkOperation::Verify: VerifyThreadProc(run); break;
    }
    return run.result;
}

bool LinkRunner::Stop() {
    if (m_busy.load() == 0) return false;
    // Counted before the flag clears: whatever the worker sends once it has
    // seen the stop carries the new count.
    ++m_stops;
    const bool stopped = m_busy.exchange(0) != 0;
    // A worker waiting for AgreeOnRadio's answer looks at the flag under the
    // lock: taking it here means it has either not looked yet or waits.
    { std::lock_guard lock(m_mutex); }
    m_handOffDone.notify_all();
    return stopped;
}

void LinkRunner::Shutdown() {
    Stop();
    FinishPrevious();
}

void LinkRunner::ReadDoneHandled(LinkToken token) {
    {
        std::lock_guard lock(m_mutex);
        // A call for any other token, or a repeated one, is ignored.
        if (m_handOff != token) return;
        m_handOff = 0;
    }
    m_handOffDone.notify_all();
}

void LinkRunner::RadioAgreed(LinkToken token, bool goOn) {
    {
        std::lock_guard lock(m_mutex);
        if (m_question != token) return;
        m_question = 0;
        m_goOn = goOn;
    }
    // A question is asked only of the current operation, and withdrawing it
    // clears it: the operation stopped here is this one.
    if (!goOn) Stop();
    m_handOffDone.notify_all();
}

LinkResult LinkRunner::LastResult() const {
    std::lock_guard lock(m_mutex);
    return m_lastResult;
}

void LinkRunner::EndOperation(LinkToken token) {
    // A withdrawn worker cannot clear the busy flag of a newer operation.
    if (IsCurrent(token)) m_busy.store(0);
}

void LinkRunner::HandOffRead(LinkToken token, LinkUi& ui) {
    {
        std::lock_guard lock(m_mutex);
        // m_handOff is set under the lock. FinishPrevious therefore either runs first, and this
        // returns, or clears it later and wakes the wait.
        if (!IsCurrent(token)) return;
        m_handOff = token;
    }
    // Called without the lock held, because ReadDoneHandled needs m_mutex.
    ui.ReadDone(token);
    std::unique_lock lock(m_mutex);
    m_handOffDone.wait(lock, [&] { return m_handOff != token; });
}

bool LinkRunner::AskToGoOn(LinkToken token, LinkUi& ui, bool radio8K) {
    {
        std::lock_guard lock(m_mutex);
        if (ShouldStop(token)) return false;
        m_question = token;
        m_goOn = false;
    }
    ui.AgreeOnRadio(token, radio8K);
    std::unique_lock lock(m_mutex);
    m_handOffDone.wait(lock, [&] { return m_question != token || ShouldStop(token); });
    // Stopped before the answer came: a late answer finds no question.
    if (m_question == token) m_question = 0;
    // A "go on" answer that races with a Cancel still returns false.
    return m_goOn && !ShouldStop(token);
}

}  // namespace zorvex
