// The serial port over a real pseudo-terminal: the test holds the other end.
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "link/SerialPort.h"
#include "platform/ComPorts.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "support/LinkTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

using Terminal = zorvex::PseudoTerminal;

struct PortRig {
    explicit PortRig(const std::string& device) {
        unsetenv("ZORVEX_COM1");
        profile.WriteString(zorvex::kPortsSection, "COM1", device);
    }
    zorvex::MemoryProfile profile;
    zorvex::RecordingMessageSink sink;
    CSerialPort port{&profile, &sink};
};

bool WaitForQueue(CSerialPort& port, int size, int ms = 2000) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (port.m_QueueRead.GetSize() < size && Clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port.m_QueueRead.GetSize() >= size;
}

TEST(SerialPort, FailedOpenReleasesEverything) {
    struct Case {
        const char* device;
        const char* name;
        int comPort;
        zorvex::PortOpenFailure failure;  // what both opens report
    };
    // A missing device, a file that is no terminal, a port that does not
    // exist, and no port at all (no device tried: nothing to report).
    for (const Case& c : {Case{"/nonexistent/ttyS9", "COM1", 1, {"/nonexistent/ttyS9", ENOENT}},
                          Case{"/dev/null", "COM1", 1, {"/dev/null", ENOTTY}}, Case{"/dev/null", "COM3", 3, {}},
                          Case{"/dev/null", "", 0, {}}}) {
        SCOPED_TRACE(std::string(c.device) + " " + c.name);
        PortRig rig(c.device);
        const int before = OpenDescriptors();
        EXPECT_FALSE(rig.port.OpenPort(c.name));
        EXPECT_EQ(rig.port.LastOpenFailure(), c.failure);
        EXPECT_FALSE(rig.port.OpenComPort(c.comPort));
        EXPECT_EQ(rig.port.LastOpenFailure(), c.failure);
        EXPECT_FALSE(rig.port.IsConnected());
        EXPECT_EQ(OpenDescriptors(), before);
        rig.port.ClosePort();
    }
}

TEST(SerialPort, CarriesBytesBothWaysInOrder) {
    Terminal terminal;
    ASSERT_FALSE(terminal.path.empty());
    PortRig rig(terminal.path);
    ASSERT_TRUE(rig.port.OpenComPort(1));
    EXPECT_TRUE(rig.port.IsConnected());
    EXPECT_EQ(rig.port.DevicePath(), terminal.path);

    // Raw line: bytes a terminal would translate or swallow pass unchanged.
    std::vector<std::uint8_t> sent;
    for (int i = 0; i < 3000; ++i) sent.push_back(static_cast<std::uint8_t>(i * 7));
    for (std::size_t at = 0; at < sent.size(); at += 500) {
        ASSERT_EQ(write(terminal.master, sent.data() + at, 500), 500);
    }
    ASSERT_TRUE(WaitForQueue(rig.port, 3000));
    std::vector<std::uint8_t> received;
    std::uint8_t byte = 0;
    while (rig.port.ReadByte(&byte)) received.push_back(byte);
    EXPECT_EQ(received, sent);

    const std::uint8_t frame[] = {0x05, 0x0D, 0x0A, 0x11, 0x13, 0x03, 0xFF};
    EXPECT_TRUE(rig.port.WriteComm(frame, sizeof frame));
    EXPECT_EQ(terminal.Drain(100), std::vector<std::uint8_t>(std::begin(frame), std::end(frame)));
    rig.port.ClosePort();
}

TEST(SerialPort, OpensExclusivelyAndAgainAfterClose) {
    Terminal terminal;
    PortRig first(terminal.path);
    PortRig second(terminal.path);
    ASSERT_TRUE(first.port.OpenComPort(1));
    EXPECT_EQ(first.port.LastOpenFailure(), zorvex::PortOpenFailure{});
    EXPECT_FALSE(second.port.OpenComPort(1));
    EXPECT_FALSE(second.port.IsConnected());
    // As root TIOCEXCL lets the open through and the lock refuses it: busy
    // either way.
    EXPECT_EQ(second.port.LastOpenFailure(), (zorvex::PortOpenFailure{terminal.path, EBUSY}));
    first.port.ClosePort();
    EXPECT_TRUE(second.port.OpenComPort(1));
    EXPECT_EQ(second.port.LastOpenFailure(), zorvex::PortOpenFailure{}) << "a success clears it";
    second.port.ClosePort();
}

TEST(SerialPort, CloseEndsTheWatchThreadPromptlyAndTwiceIsHarmless) {
    Terminal terminal;
    PortRig rig(terminal.path);
    rig.port.ClosePort();  // never opened
    const int before = OpenDescriptors();
    ASSERT_TRUE(rig.port.OpenComPort(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the thread is waiting
    const auto start = Clock::now();
    rig.port.ClosePort();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_FALSE(rig.port.IsConnected());
    rig.port.ClosePort();
    EXPECT_EQ(OpenDescriptors(), before);

    // Two threads closing at once, as Cancel and the worker's end may.
    ASSERT_TRUE(rig.port.OpenComPort(1));
    std::thread other([&] { rig.port.ClosePort(); });
    rig.port.ClosePort();
    other.join();
    EXPECT_EQ(OpenDescriptors(), before);
}

// A poll pause keeps its full length while the line is quiet (open or
// closed), so time-outs stay as long as they were, and ends as soon as a
// byte arrives.
TEST(SerialPort, WaitForByteEndsWhenAByteArrives) {
    Terminal terminal;
    PortRig rig(terminal.path);
    auto timed = [&](int ms) {
        const auto start = Clock::now();
        EXPECT_TRUE(rig.port.WaitForByte(ms));
        return Clock::now() - start;
    };
    EXPECT_GE(timed(30), std::chrono::milliseconds(30)) << "closed";
    ASSERT_TRUE(rig.port.OpenComPort(1));
    EXPECT_GE(timed(30), std::chrono::milliseconds(30)) << "quiet line";

    std::thread radio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::uint8_t byte = 0x5A;
        EXPECT_EQ(write(terminal.master, &byte, 1), 1);
    });
    EXPECT_LT(timed(5000), std::chrono::milliseconds(2500)) << "the byte ends the wait";
    radio.join();
    EXPECT_LT(timed(5000), std::chrono::milliseconds(100)) << "a waiting byte ends it at once";
    std::uint8_t byte = 0;
    EXPECT_TRUE(rig.port.ReadByte(&byte));
    EXPECT_EQ(byte, 0x5A);
    rig.port.ClosePort();
}

TEST(SerialPort, QueueKeepsItsBytesOverACloseAndTheNextOpenClearsIt) {
    Terminal terminal;
    PortRig rig(terminal.path);
    ASSERT_TRUE(rig.port.OpenComPort(1));
    const std::uint8_t bytes[] = {1, 2, 3};
    ASSERT_EQ(write(terminal.master, bytes, 3), 3);
    ASSERT_TRUE(WaitForQueue(rig.port, 3));
    rig.port.ClosePort();
    EXPECT_EQ(rig.port.m_QueueRead.GetSize(), 3);
    ASSERT_TRUE(rig.port.OpenComPort(1));
    EXPECT_EQ(rig.port.m_QueueRead.GetSize(), 0);
    rig.port.ClosePort();
}

// The watch thread reports a full queue once, through the sink, and goes on
// serving: the port still closes at once.
TEST(SerialPort, FullQueueIsReportedOnceWithoutBlocking) {
    Terminal terminal;
    PortRig rig(terminal.path);
    ASSERT_TRUE(rig.port.OpenComPort(1));
    std::vector<std::uint8_t> flood(9000, 0x42);
    std::size_t sent = 0;
    while (sent < flood.size()) {
        const ssize_t n = write(terminal.master, flood.data() + sent, flood.size() - sent);
        if (n > 0) sent += static_cast<std::size_t>(n);
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(WaitForQueue(rig.port, 8191));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(rig.port.m_QueueRead.GetSize(), 8191);
    EXPECT_EQ(rig.sink.Texts(), std::vector<std::string>{"m_QueueRead FULL!"});
    const auto start = Clock::now();
    rig.port.ClosePort();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
}

// A line that takes nothing: the write gives up after its time-out (12 ms a
// byte at 4800 baud) and still reports success; a close cuts it short.
TEST(SerialPort, StalledWriteGivesUpAfterItsTimeOut) {
    EXPECT_EQ(CSerialPort::WriteTimeoutPerByte(4800), 12);
    Terminal terminal;
    PortRig rig(terminal.path);
    ASSERT_TRUE(rig.port.OpenComPort(1));
    // Fill the terminal's buffer towards the far end, which never reads.
    const int filler = open(terminal.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    const std::vector<std::uint8_t> block(4096, 0x55);
    // The terminal moves bytes between its buffers on its own: fill until it
    // stays full.
    for (int quiet = 0; quiet < 5;) {
        if (write(filler, block.data(), block.size()) > 0) {
            quiet = 0;
        } else {
            ++quiet;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    close(filler);

    const std::uint8_t frame[34] = {};
    auto start = Clock::now();
    EXPECT_TRUE(rig.port.WriteComm(frame, sizeof frame));
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(34 * 12 - 20));
    EXPECT_LT(took, std::chrono::milliseconds(3000));

    std::thread closer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        rig.port.ClosePort();
    });
    start = Clock::now();
    EXPECT_TRUE(rig.port.WriteComm(frame, sizeof frame));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(34 * 12 - 100));
    closer.join();
    EXPECT_TRUE(rig.port.WriteComm(frame, sizeof frame)) << "a closed port refuses quietly";
}

}  // namespace
