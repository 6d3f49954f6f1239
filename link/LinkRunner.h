// Runs one Write, Read or Verify at a time on a worker thread and keeps a
// stopped worker away from the next operation.
//
// The Program dialog owns one LinkRunner. Each operation gets a token; the
// worker's user-interface calls carry it, and LinkUi implementations drop
// them unless IsCurrent(token) still holds on the user-interface thread. A
// new operation first withdraws and joins the previous worker (at most the
// 3-second wake-up pause), so it is never touched by it.
//
// Use from the dialog, all on the user-interface thread:
//   Write:  FinishPrevious(); build the image (" Compile Error " stops here);
//           open the port (" Port Setting Error "); disable the buttons;
//           Start(LinkOperation::Write, job). With job.agreeOnRadio, a 4 KB
//           radio's identity brings LinkUi::AgreeOnRadio: answer it with
//           RadioAgreed.
//   Cancel: if (Stop()) { "Stop" on the status bar; enable the buttons;
//           close the port; } else end the dialog.
//   End of the dialog: Shutdown() before the window goes away.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "link/LinkInterfaces.h"
#include "link/LinkProtocol.h"

namespace zorvex {

enum class LinkOperation { Write, Read, Verify };

// What one operation works on. The caller builds the image before a Write
// or a Verify and parses it after a Read (LinkUi::ReadDone).
struct LinkJob {
    LinkPort* port = nullptr;  // open; the worker closes it at its end
    LinkUi* ui = nullptr;
    RadioImage* image = nullptr;  // the document's m_byRadioImage
    // Sets the document's m_bRadio8K from the identity byte, on the worker
    // thread, before the header goes out. May be empty.
    std::function<void(bool radio8K)> setRadio8K;
    bool tunerUnlocked = false;  // the document's m_bTunerUnlocked
    // Write and Verify: when the identity byte names a 4 KB radio, ask the
    // user interface (LinkUi::AgreeOnRadio) before the header goes out and
    // wake the radio again after its answer. Off: the image goes as it is.
    bool agreeOnRadio = false;
};

// How a worker ended.
struct LinkResult {
    unsigned returnValue = 0;  // 1 after an end with texts, 0 when stopped
    bool complete = false;
    int errorCode = 0;          // 0, or the code shown (305 for a differing byte)
    int address = 0;            // the worker's current address at its end
    int differingAddress = -1;  // Verify: where the radio differs (305)
};

class LinkRunner {
public:
    // `clock` null: the system clock. It must outlive the runner.
    explicit LinkRunner(LinkClock* clock = nullptr);
    ~LinkRunner();
    LinkRunner(const LinkRunner&) = delete;
    LinkRunner& operator=(const LinkRunner&) = delete;

    // Withdraws the previous operation (its UI updates and its pending
    // read hand-off are dropped from now on) and waits for its worker to
    // end. Call before touching the image or opening the port.
    void FinishPrevious();
    // Sets the busy flag and starts the worker for `operation` on a new
    // thread; returns its token, or 0 when no thread could be started (the
    // busy flag is then clear again).
    LinkToken Start(LinkOperation operation, LinkJob job);
    // The same on the calling thread; for tests and tools.
    LinkResult RunHere(LinkOperation operation, LinkJob job);
    // Cancel: clears the busy flag. True when an operation was running; the
    // worker ends at its next wait (a wait for AgreeOnRadio's answer too).
    bool Stop();
    // How many times Stop has stopped a running operation. A UI update the
    // worker sent before a stop is stale once the count has moved on: it
    // must not cover the "Stop" that Cancel shows.
    unsigned StopCount() const { return m_stops.load(); }
    // FinishPrevious after Stop; for the end of the dialog.
    void Shutdown();

    bool IsBusy() const { return m_busy.load() != 0; }
    // True from Start until the worker thread has ended (it may still be
    // ending after a stop).
    bool WorkerRunning() const { return m_running.load(); }
    bool IsCurrent(LinkToken token) const { return token != 0 && m_current.load() == token; }
    // The user-interface thread has handled LinkUi::ReadDone(token).
    void ReadDoneHandled(LinkToken token);
    // The user-interface thread's answer to LinkUi::AgreeOnRadio(token):
    // go on, or stop the operation (as Stop does, when it still runs).
    void RadioAgreed(LinkToken token, bool goOn);
    // How the last worker ended.
    LinkResult LastResult() const;

    // For the worker.
    bool ShouldStop(LinkToken token) const { return !IsBusy() || !IsCurrent(token); }
    void EndOperation(LinkToken token);
    // Sends ReadDone and waits until it has been handled or withdrawn.
    void HandOffRead(LinkToken token, LinkUi& ui);
    // Sends AgreeOnRadio and waits until it is answered, the operation is
    // stopped or withdrawn. True: go on.
    bool AskToGoOn(LinkToken token, LinkUi& ui, bool radio8K);

private:
    LinkToken Begin();
    LinkResult Work(LinkOperation operation, LinkJob& job, LinkToken token);

    LinkClock* m_clock;
    std::atomic<int> m_busy{0};
    std::atomic<unsigned> m_stops{0};
    std::atomic<LinkToken> m_current{0};
    std::atomic<bool> m_running{false};
    LinkToken m_lastToken = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_handOffDone;
    LinkToken m_handOff = 0;
    LinkToken m_question = 0;  // AgreeOnRadio waiting for its answer
    bool m_goOn = false;
    LinkResult m_lastResult;
    std::thread m_worker;
};

// Everything one worker run uses.
struct LinkRun {
    LinkRunner& runner;
    LinkJob& job;
    LinkToken token;
    LinkClock& clock;
    LinkResult result;
};

}  // namespace zorvex

// The three workers. Each returns 1 after an end with texts and 0 when it
// was stopped, and leaves the details in run.result.
unsigned WriteThreadProc(zorvex::LinkRun& run);
unsigned ReadThreadProc(zorvex::LinkRun& run);
unsigned VerifyThreadProc(zorvex::LinkRun& run);
