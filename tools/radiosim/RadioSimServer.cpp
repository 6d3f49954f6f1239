#include "tools/radiosim/RadioSimServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <memory_resource>
#include <optional>

namespace zorvex {
namespace {

using Clock = std::chrono::steady_clock;

void CloseIf(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

RadioSimServer::RadioSimServer(Settings settings) : m_settings(settings), m_radio(settings.radio) {}

RadioSimServer::~RadioSimServer() { Stop(); }

bool RadioSimServer::Start(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        CloseIf(m_master);
        CloseIf(m_slave);
        CloseIf(m_wake);
        m_devicePath.clear();
        return false;
    };
    if (m_thread.joinable()) return true;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) return fail("posix_openpt");
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0) return fail("unlockpt");
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0) return fail("ptsname");
    m_devicePath = name;
    m_slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) return fail("open");
    // Raw until the program sets its own line settings: no echo by the
    // terminal itself, no translation of bytes.
    termios tio{};
    if (tcgetattr(m_slave, &tio) != 0) return fail("tcgetattr");
    cfmakeraw(&tio);
    if (tcsetattr(m_slave, TCSANOW, &tio) != 0) return fail("tcsetattr");
    const int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) return fail("fcntl");
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0) return fail("eventfd");
    m_thread = std::thread(&RadioSimServer::Serve, this);
    return true;
}

void RadioSimServer::Stop() {
    if (m_thread.joinable()) {
        m_stopping.store(true);
        WakeServer();
        m_thread.join();
        m_stopping.store(false);
    }
    CloseIf(m_master);
    CloseIf(m_slave);
    CloseIf(m_wake);
}

void RadioSimServer::WakeServer() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_wake, &one, sizeof one);
}

void RadioSimServer::WithRadio(const std::function<void(RadioSim&)>& action) {
    {
        std::lock_guard lock(m_mutex);
        action(m_radio);
    }
    WakeServer();  // what the radio waits for may have changed
}

std::array<std::uint8_t, RadioSim::kMaxMemory> RadioSimServer::Memory() {
    std::lock_guard lock(m_mutex);
    return m_radio.Memory();
}

void RadioSimServer::SetMemory(const std::array<std::uint8_t, RadioSim::kMaxMemory>& memory) {
    std::lock_guard lock(m_mutex);
    m_radio.Memory() = memory;
}

void RadioSimServer::SetFaults(const RadioSimFaults& faults) {
    {
        std::lock_guard lock(m_mutex);
        m_radio.SetFaults(faults);
    }
    WakeServer();
}

std::vector<std::uint8_t> RadioSimServer::Received() {
    std::lock_guard lock(m_mutex);
    return m_radio.Received();
}

RadioSimServer::LineCounts RadioSimServer::Counts() {
    std::lock_guard lock(m_mutex);
    return m_counts;
}

void RadioSimServer::ResetCounts() {
    std::lock_guard lock(m_mutex);
    m_counts = {};
}

// One loop for both directions. Outgoing bytes wait in `line` until they are
// due; unpaced, everything is due at once. The loop sleeps until a byte comes
// from the PC, the next outgoing byte is due, the line has been quiet for as
// long as the radio waits for, or the test changes the radio; idle, it waits
// for the PC alone and uses no processor.
void RadioSimServer::Serve() {
    const bool paced = m_settings.paced;
    const auto charTime = std::chrono::nanoseconds(10'000'000'000LL / m_settings.baudRate);
    // Every byte on the line is a node of its own. The nodes come from a pool
    // of this loop's, so a byte never waits on the allocator: a sanitizer's
    // allocator recycles freed memory in bulk, now and then, in the thread
    // whose free fills its quarantine, and a radio does not stop in the
    // middle of a block for that.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::multimap<Clock::time_point, std::uint8_t> line(&pool);
    Clock::time_point pcLineFree = Clock::now();
    Clock::time_point radioLineFree = pcLineFree;
    Clock::time_point lastFromPc = pcLineFree;
    std::vector<std::uint8_t> reply;
    std::uint8_t buffer[256];
    bool blocked = false;  // the terminal would not take more bytes

    auto schedule = [&](Clock::time_point after, bool echo, std::uint8_t byte) {
        Clock::time_point due = after;
        if (paced && !echo) {
            due = std::max(after, radioLineFree) + charTime;
            radioLineFree = due;
        }
        line.emplace(due, byte);
    };
    // When the loop must wake on its own; nothing: only for the terminal.
    auto nextDue = [&]() -> std::optional<Clock::time_point> {
        if (!line.empty()) return blocked ? std::nullopt : std::optional(line.begin()->first);
        std::lock_guard lock(m_mutex);
        const int quietMs = m_radio.QuietNeededMs();
        if (quietMs < 0) return std::nullopt;
        return lastFromPc + std::chrono::milliseconds(quietMs);
    };

    for (;;) {
        const std::optional<Clock::time_point> due = nextDue();
        timespec timeout{};
        if (due) {
            const auto left = std::max(*due - Clock::now(), Clock::duration{});
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
            timeout = {static_cast<time_t>(seconds.count()),
                       static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
        }
        pollfd fds[2] = {{m_master, static_cast<short>(POLLIN | (blocked ? POLLOUT : 0)), 0}, {m_wake, POLLIN, 0}};
        if (ppoll(fds, 2, due ? &timeout : nullptr, nullptr) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] ssize_t n = read(m_wake, &count, sizeof count);
            if (m_stopping.load()) break;
        }
        if (fds[0].revents & POLLOUT) blocked = false;

        // The clock is read before the terminal: when the read that follows
        // finds nothing, nothing had come by this instant either, so a quiet
        // line is never declared over a byte that arrived while this thread
        // was not running.
        const Clock::time_point now = Clock::now();
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            std::lock_guard lock(m_mutex);
            for (ssize_t i = 0; i < n; ++i) {
                // Unpaced the byte has passed at once; paced it takes a
                // character time after the previous one.
                const Clock::time_point passed = paced ? std::max(now, pcLineFree) + charTime : now;
                pcLineFree = passed;
                lastFromPc = passed;
                reply.clear();
                const bool echo = m_radio.Receive(buffer[i], reply);
                ++m_counts.fromPc;
                if (echo) {
                    ++m_counts.echoes;
                    schedule(passed, true, buffer[i]);
                }
                for (std::uint8_t byte : reply) schedule(passed, false, byte);
                m_counts.answers += static_cast<long>(reply.size());
            }
        } else if (line.empty()) {
            const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastFromPc);
            if (quiet.count() > 0) {
                std::lock_guard lock(m_mutex);
                reply.clear();
                m_radio.LineQuiet(static_cast<int>(quiet.count()), reply);
                for (std::uint8_t byte : reply) schedule(now, false, byte);
                m_counts.answers += static_cast<long>(reply.size());
            }
        }

        while (!line.empty() && !blocked && line.begin()->first <= now) {
            const std::uint8_t byte = line.begin()->second;
            const ssize_t written = write(m_master, &byte, 1);
            if (written == 1) {
                line.erase(line.begin());
            } else if (written < 0 && errno == EINTR) {
                continue;
            } else {
                blocked = true;  // wait until the terminal takes bytes again
            }
        }
    }
}

}  // namespace zorvex
