/*
 * Opens COM1 or COM2 as a raw, exclusively held serial line and runs a watch thread that moves
 * received bytes into m_QueueRead until ClosePort. The worker thread writes with WriteComm, waits
 * with WaitForByte and takes bytes with ReadByte, and it may also drain the device itself. Two
 * eventfds tie these together: m_hWake is signalled on close and ends every poll, and m_hArrival
 * is signalled whenever DrainDevice queues bytes. m_openClose serialises opening and closing,
 * m_write and an exclusive m_device lock guard changes to the handles, and m_drain keeps the two
 * drainers from interleaving. A failed open leaves its device and errno in m_lastFailure.
 */
#include "link/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/ComPorts.h"
#include "platform/MessageSink.h"

namespace {

// Only these six rates are known. Any other, such as 115200, makes OpenPort fail before a device
// is tried, so the recorded failure stays empty.
std::optional<speed_t> SpeedFor(int baudRate) {
    switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    default: return std::nullopt;
    }
}

// Only the exact names "COM1" and "COM2" are accepted. "COM3" gives 0, which OpenPort refuses.
int PortNumberOf(const std::string& name) {
    if (name == "COM1") return 1;
    if (name == "COM2") return 2;
    return 0;
}

// Sets raw 8N1 with no hardware or software flow control, and CLOCAL so the modem lines are
// ignored. With VMIN and VTIME at 0, a read returns at once with whatever has arrived.
bool ConfigureLine(int fd, speed_t speed) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return false;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Adds 1 to the eventfd counter, which makes it readable to poll until it is read back.
void Wake(int eventFd) {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(eventFd, &one, sizeof one);
}

// Resets the counter to zero. On a zero counter the nonblocking read fails with EAGAIN and changes
// nothing.
void ResetEvent(int eventFd) {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t got = read(eventFd, &count, sizeof count);
}

// Turns the time left before the deadline into a timespec, clamped at zero so that a passed
// deadline polls without waiting. For example, 1.25 s left gives {1, 250000000}.
timespec Until(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration{});
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
}

}  // namespace

CSerialPort::CSerialPort(const zorvex::Profile* profile, zorvex::MessageSink* sink)
    : m_profile(profile), m_sink(sink) {}

CSerialPort::~CSerialPort() { ClosePort(); }

// Port 0 clears the last failure under the lock, so LastOpenFailure reports that no device was
// tried.
bool CSerialPort::OpenComPort(int comPort) {
    if (comPort == 0) {
        std::lock_guard lock(m_openClose);
        m_lastFailure = {};
        return false;
    }
    // The watch thread must have stopped before the queue is cleared.
    ClosePort();
    // The watch thread has been joined by now, so nothing from the previous session can refill the
    // queue.
    m_QueueRead.Clear();
    return OpenPort("COM" + std::to_string(comPort), kLinkBaudRate, comPort);
}

bool CSerialPort::OpenPort(const std::string& portName, int baudRate, int /*portNumber*/) {
    std::lock_guard lock(m_openClose);
    CloseLocked();
    m_lastFailure = {};

    const std::optional<speed_t> speed = SpeedFor(baudRate);
    const int number = PortNumberOf(portName);
    // These early returns leave m_lastFailure empty, because no device was opened.
    if (!speed || number == 0) return false;
    const std::optional<std::string> device = zorvex::ResolveComPort(number, m_profile);
    if (!device) return false;
    auto fail = [&](int error) {
        m_lastFailure = {*device, error};
        return false;
    };

    // O_NONBLOCK keeps open from waiting on carrier and keeps reads and writes from blocking. All
    // waiting is done with poll instead.
    const int fd = open(device->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    // Exclusive: TIOCEXCL keeps other users out, the lock another copy of
    // this program (which TIOCEXCL lets through when run as root).
    int error = 0;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means someone else holds the lock. It is reported as EBUSY, so
        // PortSettingErrorText shows its advice about another program holding the port.
        error = errno == EWOULDBLOCK ? EBUSY : errno;
    } else if (ioctl(fd, TIOCEXCL) != 0 || !ConfigureLine(fd, *speed)) {
        error = errno;
    }
    if (error != 0) {
        close(fd);
        return fail(error);
    }
    // Not every device has modem lines; a pseudo-terminal refuses this.
    int lines = TIOCM_DTR | TIOCM_RTS;
    [[maybe_unused]] int modem = ioctl(fd, TIOCMBIS, &lines);
    tcflush(fd, TCIOFLUSH);

    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The second eventfd is only created once the first exists. Whichever creation fails supplies
    // errno.
    const int arrival = wake < 0 ? -1 : eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (arrival < 0) {
        error = errno;
        if (wake >= 0) close(wake);
        // Leaves exclusive mode before closing. The flock ends with the close.
        ioctl(fd, TIOCNXCL);
        close(fd);
        return fail(error);
    }
    {
        // The handles change under m_write and an exclusive m_device lock, so no writer or waiter
        // sees them half set.
        std::lock_guard writeLock(m_write);
        std::unique_lock device(m_device);
        m_hComm = fd;
        m_hWake = wake;
        m_hArrival = arrival;
        m_queueFull = false;
    }
    m_nBaudRate = baudRate;
    m_devicePath = *device;
    // Must be true before the thread starts, because ThreadWatchComm loops only while it holds.
    m_bConnected.store(true);
    try {
        m_hWatchThread = std::thread(&CSerialPort::ThreadWatchComm, this);
    } catch (const std::system_error& e) {
        // ReleaseDevice closes the device and both eventfds, and the thread's error code is
        // recorded with the device.
        m_bConnected.store(false);
        ReleaseDevice();
        return fail(e.code().value());
    }
    return true;
}

zorvex::PortOpenFailure CSerialPort::LastOpenFailure() const {
    std::lock_guard lock(m_openClose);
    return m_lastFailure;
}

void CSerialPort::ClosePort() {
    std::lock_guard lock(m_openClose);
    CloseLocked();
}

// The order matters: clearing the flag and then waking makes the watch thread's poll return and
// its loop end. The join comes before ReleaseDevice so the thread never polls a closed descriptor.
void CSerialPort::CloseLocked() {
    if (m_hComm < 0) return;
    m_bConnected.store(false);
    Wake(m_hWake);
    if (m_hWatchThread.joinable()) m_hWatchThread.join();
    ReleaseDevice();
}

// Waiters in WaitForByte return at once: m_hWake has been signalled.
void CSerialPort::ReleaseDevice() {
    // Waits for any WriteComm, and for any WaitForByte or ReadByte holding the shared lock. Both
    // of those leave promptly once m_hWake has been signalled.
    std::lock_guard writeLock(m_write);
    std::unique_lock device(m_device);
    if (m_hComm >= 0) {
        tcflush(m_hComm, TCIOFLUSH);
        ioctl(m_hComm, TIOCNXCL);
        close(m_hComm);
        m_hComm = -1;
    }
    for (int* event : {&m_hWake, &m_hArrival}) {
        if (*event >= 0) close(*event);
        *event = -1;
    }
    m_devicePath.clear();
}

std::string CSerialPort::DevicePath() const {
    std::lock_guard lock(m_openClose);
    return m_devicePath;
}

// Returns true on every path, so the result never reports a failed or partial write.
bool CSerialPort::WriteComm(const std::uint8_t* bytes, std::size_t length) {
    std::lock_guard lock(m_write);
    if (m_hComm < 0 || !m_bConnected.load()) return true;
    using Clock = std::chrono::steady_clock;
    // The budget grows with the length: at N ms per byte, 100 bytes get 100·N ms.
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(WriteTimeoutPerByte(m_nBaudRate) * static_cast<long>(length));
    std::size_t sent = 0;
    while (sent < length && m_bConnected.load()) {
        const ssize_t n = write(m_hComm, bytes + sent, length - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A zero or EAGAIN result falls through to wait for room. Any other error ends the write.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd fds[2] = {{m_hComm, POLLOUT, 0}, {m_hWake, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        // A signal from ClosePort ends the write at once.
        if (fds[1].revents & POLLIN) break;
    }
    return true;
}

bool CSerialPort::ReadByte(std::uint8_t* out) {
    // Bytes already queued are taken first. Otherwise the device is drained here directly, so a
    // byte is available even before the watch thread has run.
    if (m_QueueRead.GetByte(out)) return true;
    {
        std::shared_lock device(m_device);
        if (m_hComm < 0 || !m_bConnected.load()) return false;
        DrainDevice();
    }
    return m_QueueRead.GetByte(out);
}

bool CSerialPort::WaitForByte(int milliseconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    {
        std::shared_lock device(m_device);
        bool deviceGone = false;
        while (m_hComm >= 0 && m_bConnected.load()) {
            // Bytes the watch thread moves from here on signal m_hArrival;
            // those it moved before are in the queue now.
            ResetEvent(m_hArrival);
            // Every return of this method is true, including on timeout and on close. Callers
            // learn whether a byte came only from ReadByte.
            if (m_QueueRead.GetSize() > 0) return true;
            if (std::chrono::steady_clock::now() >= deadline) return true;
            pollfd fds[3] = {{m_hWake, POLLIN, 0}, {m_hArrival, POLLIN, 0}, {m_hComm, POLLIN, 0}};
            const timespec timeout = Until(deadline);
            // Once the device is marked gone it is left out of the poll set. Only wake and arrival
            // are watched then, so a device that stays ready without giving bytes does not spin
            // this loop.
            if (ppoll(fds, deviceGone ? 2 : 3, &timeout, nullptr) < 0 && errno != EINTR) break;
            if (fds[0].revents & POLLIN) break;  // ClosePort
            // A device that has hung up, or reports input and gives none
            // (the watch thread's bytes would be in the queue), is not
            // waited on again in this pause.
            if ((fds[2].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) && DrainDevice() != Drained::Bytes &&
                m_QueueRead.GetSize() == 0) {
                deviceGone = true;
            }
        }
    }
    // A closed port keeps the pause at its full length.
    std::this_thread::sleep_until(deadline);
    return true;
}

CSerialPort::Drained CSerialPort::DrainDevice() {
    // Serialises the watch thread and the worker, so bytes enter the queue in the order the device
    // gave them.
    std::lock_guard lock(m_drain);
    std::uint8_t buffer[256];
    Drained result = Drained::Nothing;
    for (;;) {
        const ssize_t n = read(m_hComm, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Gone is only reported when the first read fails. Once bytes were taken, a later error
        // still returns Bytes, and a read of 0 with nothing taken returns Nothing.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && result == Drained::Nothing) result = Drained::Gone;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (m_QueueRead.PutByte(buffer[i])) {
                m_queueFull = false;
            } else if (!m_queueFull) {
                // Reported once per overflow; the bytes are dropped.
                m_queueFull = true;
                ReportFromWatchThread("m_QueueRead FULL!", false);
            }
        }
        result = Drained::Bytes;
        // A short read means the device is empty. A full 256-byte read loops for more.
        if (n < static_cast<ssize_t>(sizeof buffer)) break;
    }
    // Lets a WaitForByte blocked on m_hArrival see the new bytes.
    if (result == Drained::Bytes) Wake(m_hArrival);
    return result;
}

void CSerialPort::PurgeRx() {
    // Discards only the kernel's unread input. m_QueueRead keeps whatever it already holds.
    std::lock_guard lock(m_write);
    if (m_hComm >= 0) tcflush(m_hComm, TCIFLUSH);
}

void CSerialPort::ReportFromWatchThread(const std::string& text, bool error) {
    if (m_sink) {
        m_sink->Show(text, error ? zorvex::MessageKind::Error : zorvex::MessageKind::Warning);
    }
}

// Moves received bytes into m_QueueRead until the port is closed. Returns 1
// after a normal end and 0 when waiting on the device failed.
unsigned CSerialPort::ThreadWatchComm(CSerialPort* port) {
    // Copied once at the start. They stay valid because CloseLocked joins this thread before
    // ReleaseDevice closes them.
    const int fd = port->m_hComm;
    const int wake = port->m_hWake;
    while (port->m_bConnected.load()) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            port->ReportFromWatchThread("Error while creating ThreadWatchComm, ", true);
            return 0;
        }
        if (fds[1].revents & POLLIN) continue;  // ClosePort: the loop ends
        if (port->DrainDevice() != Drained::Bytes) {
            // The device has gone or reports an error, or the worker took
            // the bytes first (it reads the device itself while it waits):
            // do not spin on it.
            pollfd wakeOnly{wake, POLLIN, 0};
            // Pauses for 50 ms, or less if ClosePort signals first.
            poll(&wakeOnly, 1, 50);
        }
    }
    return 1;
}
