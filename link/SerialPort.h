// The serial port of the radio link, on POSIX termios.
//
// Raw mode, 8N1, no flow control, DTR and RTS on where the device has them
// (a pseudo-terminal has not), opened exclusively. A watch thread,
// ThreadWatchComm, moves every received byte into m_QueueRead; the link
// worker takes them one at a time with ReadByte. A worker that finds the
// queue empty reads the device itself (ReadByte, WaitForByte), so a byte the
// driver holds is never late because the watch thread has not run yet: both
// move bytes into the queue under one lock, in the order they came. Port
// names are "COM1" and "COM2" only, mapped to devices through
// zorvex::ResolveComPort.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include "link/ByteQueue.h"
#include "link/LinkInterfaces.h"

namespace zorvex {
class MessageSink;
class Profile;

// Why a port did not open: the device it maps to and the system's error
// number. Empty (no device) when no device was tried: no port chosen, or a
// port that maps to none.
struct PortOpenFailure {
    std::string device;
    int error = 0;

    bool operator==(const PortOpenFailure&) const = default;
};
}  // namespace zorvex

class CSerialPort : public zorvex::LinkPort {
public:
    static constexpr int kLinkBaudRate = 4800;

    // `profile` (may be null) maps COM1/COM2 to devices; `sink` (may be null)
    // receives the watch thread's reports. Both must outlive the port.
    explicit CSerialPort(const zorvex::Profile* profile = nullptr, zorvex::MessageSink* sink = nullptr);
    // Closes the port if it is still open.
    ~CSerialPort() override;
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens "COM1" or "COM2" with the link's line settings and starts the
    // watch thread. An open port is closed first. On failure everything is
    // released and IsConnected() stays false. The port number is not used.
    bool OpenPort(const std::string& portName, int baudRate = kLinkBaudRate, int portNumber = 0);
    // The Program dialog's open: false for port 0; otherwise closes the port,
    // then clears the receive queue, then opens "COM<n>" at 4800 baud.
    bool OpenComPort(int comPort);
    // Wakes and joins the watch thread, then closes the device. Harmless
    // when closed; safe to call from two threads at once.
    void ClosePort() override;
    // Sends the bytes, giving up after the write time-out (WriteTimeoutPerByte
    // ms per byte) or when the port is closed. Always true: a failed write
    // shows up as a missing echo.
    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override;
    // Takes one byte from m_QueueRead. When it is empty, first moves what
    // the driver holds into it (the device is read without waiting); false
    // when there is still nothing.
    bool ReadByte(std::uint8_t* out) override;
    // Waits on the device itself until a byte has been received (it is then
    // in m_QueueRead), the port is closed or `milliseconds` have passed.
    // Always true. A device that has hung up is not waited on: the pause
    // then lasts its full length unless the port is closed.
    bool WaitForByte(int milliseconds) override;
    // Discards what the driver has received but the watch thread not yet read.
    void PurgeRx();

    bool IsConnected() const { return m_bConnected.load(); }
    // Why the last open failed; empty after one that succeeded. A port that
    // another open holds reports EBUSY, whichever lock refused it.
    zorvex::PortOpenFailure LastOpenFailure() const;
    // The device of the open port; empty when closed.
    std::string DevicePath() const;

    // Milliseconds a write may take per byte: 9600 / baud + 10.
    static int WriteTimeoutPerByte(int baudRate) { return 9600 / baudRate + 10; }

    CByteQueue m_QueueRead;

private:
    enum class Drained { Bytes, Nothing, Gone };

    static unsigned ThreadWatchComm(CSerialPort* port);
    void CloseLocked();
    void ReleaseDevice();
    void ReportFromWatchThread(const std::string& text, bool error);
    // Moves what the driver holds into m_QueueRead without waiting and
    // signals m_hArrival when it moved any. The caller keeps the descriptors
    // open: the watch thread, or a holder of m_device with the port open.
    Drained DrainDevice();

    const zorvex::Profile* m_profile;
    zorvex::MessageSink* m_sink;
    std::atomic<bool> m_bConnected{false};
    int m_hComm = -1;  // the device
    int m_hWake = -1;     // eventfd that wakes the watch thread and a pending write
    int m_hArrival = -1;  // eventfd: bytes have been moved into m_QueueRead
    int m_nBaudRate = kLinkBaudRate;
    std::string m_devicePath;
    zorvex::PortOpenFailure m_lastFailure;
    std::thread m_hWatchThread;
    mutable std::mutex m_openClose;  // OpenPort and ClosePort
    std::mutex m_write;              // WriteComm and the release of the descriptors
    // Held shared while a thread reads or waits on the descriptors outside
    // the watch thread; taken exclusively to set or release them.
    std::shared_mutex m_device;
    std::mutex m_drain;  // the one producer of m_QueueRead at a time
    bool m_queueFull = false;  // under m_drain: the overflow is reported once
};
