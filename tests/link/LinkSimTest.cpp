// Write, Read and Verify end to end: the runner's worker thread, the real
// serial port and the simulated radio on a pseudo-terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "link/LinkRunner.h"
#include "link/SerialPort.h"
#include "platform/ComPorts.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "support/LinkTestSupport.h"
#include "tools/radiosim/RadioSimServer.h"

namespace zorvex {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = RecordingLinkUi::Event;
using namespace std::chrono_literals;

RadioImage SimPattern(int seed) {
    RadioImage image{};
    for (int i = 0; i < kRadioImageSize; ++i) image[i] = static_cast<std::uint8_t>(i * 29 + (i >> 7) + seed);
    return image;
}

// The real clock with a hook that runs before each sleep and poll pause.
class HookedClock : public SystemLinkClock {
public:
    void Sleep(int milliseconds) override {
        if (hook) hook();
        SystemLinkClock::Sleep(milliseconds);
    }
    std::chrono::microseconds PollPause(LinkPort& port, int milliseconds) override {
        if (hook) hook();
        return SystemLinkClock::PollPause(port, milliseconds);
    }
    std::function<void()> hook;
};

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class LinkOverTerminal : public ::testing::Test {
protected:
    void StartRadio(char identity, RadioSimFaults faults = {}) {
        RadioSimServer::Settings settings;
        settings.radio.identity = static_cast<std::uint8_t>(identity);
        settings.radio.faults = faults;
        server = std::make_unique<RadioSimServer>(settings);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        unsetenv("ZORVEX_COM1");
        profile.WriteString(kPortsSection, "COM1", server->DevicePath());
    }
    // As the Program dialog does it: end the previous worker, open the
    // port, start the worker.
    LinkToken Start(LinkOperation operation, RadioImage& target) {
        runner.FinishPrevious();
        if (!port.OpenComPort(1)) return 0;
        LinkJob job;
        job.port = &port;
        job.ui = &ui;
        job.image = &target;
        job.setRadio8K = [this](bool value) { radio8K = value; };
        return runner.Start(operation, job);
    }
    LinkResult Run(LinkOperation operation, RadioImage& target) {
        const LinkToken token = Start(operation, target);
        EXPECT_NE(token, 0u);
        EXPECT_TRUE(WaitFor([&] { return !runner.WorkerRunning(); }, 30s));
        runner.FinishPrevious();
        return runner.LastResult();
    }
    void TearDown() override {
        runner.Shutdown();
        port.ClosePort();
    }

    MemoryProfile profile;
    RecordingMessageSink sink;
    CSerialPort port{&profile, &sink};
    ShortPauseClock clock;
    LinkRunner runner{&clock};
    RecordingLinkUi ui{&runner};
    std::unique_ptr<RadioSimServer> server;
    std::atomic<int> radio8K{-1};
};

// The simulated radio keeps its own time while nothing reaches it: it
// answers a wake-up once the line has been quiet (no byte of the PC's wakes
// it for that), and an exchange left quiet too long ends, so that a request
// sent after the silence goes unanswered.
TEST(RadioSimServer, ActsOnAQuietLineWithoutAByteToWakeIt) {
    RadioSimServer::Settings settings;
    settings.radio.resetQuietMs = 50;
    RadioSimServer server(settings);
    std::string error;
    ASSERT_TRUE(server.Start(&error)) << error;
    const int fd = open(server.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    termios tio{};
    ASSERT_EQ(tcgetattr(fd, &tio), 0);
    cfmakeraw(&tio);
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &tio), 0);
    // What the radio sends within `limit` (echoes included).
    auto receive = [&](std::chrono::milliseconds limit) {
        Bytes bytes;
        const auto until = std::chrono::steady_clock::now() + limit;
        for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
            pollfd poller{fd, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
            if (poll(&poller, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
            std::uint8_t buffer[64];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    };

    const Bytes wakeUp(6, 0xAA);
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(write(fd, wakeUp.data(), wakeUp.size()), 6);
    Bytes answer;
    while (answer.size() < 7 && std::chrono::steady_clock::now() - sent < 10s) {
        const Bytes more = receive(10ms);
        answer.insert(answer.end(), more.begin(), more.end());
    }
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 10ms) << "the radio waits for a quiet line";
    Bytes expected = wakeUp;
    expected.push_back('=');
    EXPECT_EQ(answer, expected);

    // The request comes long after the radio stopped waiting for it.
    std::this_thread::sleep_for(400ms);
    const Bytes header = {0x05, 0x33, 0x00, 0x00, 0x20, 0x00, 0x53};
    ASSERT_EQ(write(fd, header.data(), header.size()), 7);
    EXPECT_EQ(receive(300ms), header) << "echoed, not acknowledged";
    close(fd);
}

class FullOperations : public LinkOverTerminal, public ::testing::WithParamInterface<char> {};

TEST_P(FullOperations, WriteReadAndVerifyAgree) {
    const char identity = GetParam();
    const int end = identity == '=' ? 0x2000 : 0x1000;
    StartRadio(identity);
    RadioImage image = SimPattern(11);

    ASSERT_TRUE(Run(LinkOperation::Write, image).complete) << ui.Status();
    EXPECT_EQ(ui.Status(), "Write Good");
    EXPECT_EQ(radio8K.load(), end == 0x2000 ? 1 : 0);
    const auto memory = server->Memory();
    for (int a = 0; a < end; ++a) ASSERT_EQ(memory[a], a < 0xC0 ? 0xFF : image[a]) << a;
    const Bytes received = server->Received();
    const std::uint8_t endHigh = static_cast<std::uint8_t>(end >> 8);
    EXPECT_EQ(Bytes(received.begin(), received.begin() + 13),
              (Bytes{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0x05, 0xCC, 0x00, 0xC0, endHigh, 0x00,
                     static_cast<std::uint8_t>(0xCC + 0xC0 + endHigh)}));

    RadioImage read;
    read.fill(0x5A);
    ASSERT_TRUE(Run(LinkOperation::Read, read).complete) << ui.Status();
    EXPECT_EQ(ui.Status(), "Read Good");
    for (int a = 0; a < kRadioImageSize; ++a) ASSERT_EQ(read[a], a < end ? memory[a] : 0x5A) << a;

    RadioImage built = read;
    ASSERT_TRUE(Run(LinkOperation::Verify, built).complete) << ui.Status();
    EXPECT_EQ(ui.Status(), "Verify Good");
    EXPECT_EQ(ui.Address(), "Verify Ok");

    // Bytes the radio keeps for itself are not compared; any other is.
    server->WithRadio([](RadioSim& radio) {
        for (int a : {0x01CB, 0x04B5, 0x00BF, 0x0FFC}) radio.Memory()[a] ^= 0xFF;
    });
    built = read;
    EXPECT_TRUE(Run(LinkOperation::Verify, built).complete) << ui.Status();
    server->WithRadio([](RadioSim& radio) { radio.Memory()[0x0400] = 0x3C; });
    built = read;
    const LinkResult differs = Run(LinkOperation::Verify, built);
    EXPECT_EQ(differs.errorCode, 305);
    EXPECT_EQ(ui.Status(), "Error Addres 0x400,1024");
    char expected[32];
    std::snprintf(expected, sizeof expected, "OLD %2X,Read 3C", read[0x0400]);
    EXPECT_EQ(ui.Address(), expected);
    EXPECT_TRUE(sink.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Radios, FullOperations, ::testing::Values('=', '<'));

TEST_F(LinkOverTerminal, ReadOfAn8KRadioSendsItsHeaderAndAcknowledgesAZeroSum) {
    StartRadio('=');
    server->WithRadio([](RadioSim& radio) {
        radio.Memory().fill(0x01);
        for (int a = 0; a < 32; ++a) radio.Memory()[a] = 0;
        radio.Memory()[0] = 0xE0;
        radio.Memory()[1] = 0x0E;
    });
    RadioImage image{};
    ASSERT_TRUE(Run(LinkOperation::Read, image).complete) << ui.Status();
    const Bytes received = server->Received();
    ASSERT_GE(received.size(), 15u);
    EXPECT_EQ(Bytes(received.begin() + 6, received.begin() + 13), (Bytes{0x05, 0x33, 0x00, 0x00, 0x20, 0x00, 0x53}));
    EXPECT_EQ(received[13], 0x00) << "block sum 0xEE";
    EXPECT_EQ(received[14], static_cast<std::uint8_t>(32 + 0x12));
    EXPECT_EQ(received.size(), 13u + 256u);
}

TEST_F(LinkOverTerminal, InjectedFaultsEndWithTheirCodes) {
    struct Case {
        LinkOperation operation;
        void (*set)(RadioSimFaults&);
        int code;
        const char* address;
    };
    const Case cases[] = {
        {LinkOperation::Write, [](RadioSimFaults& f) { f.echoLimit = 0; }, 110, "Verify Error :    0"},
        {LinkOperation::Write, [](RadioSimFaults& f) { f.wrongBlockAckAt = 0x800; }, 105, "Verify Error :  800"},
        {LinkOperation::Read, [](RadioSimFaults& f) { f.dropByteAt = 0x123; }, 205, "Verify Error :  140"},
        {LinkOperation::Read, [](RadioSimFaults& f) { f.countPastEnd = true; }, 203, "Verify Error : 1FE0"},
        {LinkOperation::Verify, [](RadioSimFaults& f) { f.badChecksumAt = 0x1FFF; }, 307, "Verify Error : 2000"},
    };
    StartRadio('=');
    for (const Case& c : cases) {
        RadioSimFaults faults;
        c.set(faults);
        server->WithRadio([&](RadioSim& radio) {
            radio.SetFaults(faults);
            radio.Memory().fill(0x11);
        });
        RadioImage image;
        image.fill(0x11);
        const LinkResult result = Run(c.operation, image);
        EXPECT_EQ(result.errorCode, c.code);
        EXPECT_EQ(ui.Status(), "Error Code= " + std::to_string(c.code));
        EXPECT_EQ(ui.Address(), c.address);
        EXPECT_FALSE(runner.IsBusy());
        EXPECT_FALSE(port.IsConnected()) << "the worker closes the port";
        // A fresh radio for the next case.
        server.reset();
        StartRadio('=');
    }
}

// Cancel while a Write waits for an acknowledgement ends it silently; a new
// Write started at once runs undisturbed.
TEST_F(LinkOverTerminal, CancelAndAnImmediateNewWrite) {
    RadioSimFaults faults;
    faults.noBlockAckAt = 0x1000;
    StartRadio('=', faults);
    RadioImage image = SimPattern(4);
    const LinkToken first = Start(LinkOperation::Write, image);
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(WaitFor([&] { return ui.Status() == "Write Data :  50%"; }));
    std::this_thread::sleep_for(100ms);  // the block is out; the acknowledgement wait runs
    ASSERT_TRUE(runner.Stop());
    port.ClosePort();  // the dialog: "Stop", buttons back, port closed
    const std::size_t eventsAtStop = ui.Events().size();

    server->SetFaults({});
    const LinkToken second = Start(LinkOperation::Write, image);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(runner.LastResult().returnValue, 0u) << "the first worker ended silently";
    ASSERT_TRUE(WaitFor([&] { return !runner.WorkerRunning(); }, 30s));
    EXPECT_EQ(runner.LastResult().errorCode, 0);
    EXPECT_EQ(ui.Status(), "Write Good");
    const auto events = ui.Events();
    for (std::size_t i = eventsAtStop; i < events.size(); ++i) EXPECT_EQ(events[i].token, second) << i;
    EXPECT_EQ(server->Memory()[0x1FFF], image[0x1FFF]);
}

// A Read waiting for an acknowledgement echo is cancelled and a new Write
// starts at once: the stopped worker's failure texts, its button enable, its
// busy-flag clear and its port close must not reach the new operation.
TEST_F(LinkOverTerminal, StoppedWorkerCannotTouchTheNextOperation) {
    StartRadio('=');
    HookedClock held;  // the worker's clock: hold it in the echo wait
    std::atomic<bool> inEchoWait{false};
    std::atomic<bool> release{false};
    LinkRunner slowRunner(&held);
    RecordingLinkUi slowUi(&slowRunner);
    held.hook = [&] {
        // The first empty poll after the first block's acknowledgement went out.
        if (server->Received().size() != 14 || inEchoWait.exchange(true)) return;
        while (!release.load()) std::this_thread::sleep_for(1ms);
    };
    // Hold the radio's echo back by stopping it from answering at all.
    server->SetFaults([] {
        RadioSimFaults f;
        f.echoLimit = 13;
        return f;
    }());
    RadioImage image{};
    ASSERT_TRUE(port.OpenComPort(1));
    LinkJob job;
    job.port = &port;
    job.ui = &slowUi;
    job.image = &image;
    const LinkToken first = slowRunner.Start(LinkOperation::Read, job);
    ASSERT_TRUE(WaitFor([&] { return inEchoWait.load(); }));

    // Cancel, then a new operation at once: FinishPrevious withdraws the
    // first token before the held worker may go on.
    ASSERT_TRUE(slowRunner.Stop());
    port.ClosePort();
    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        release = true;
    });
    slowRunner.FinishPrevious();
    releaser.join();
    EXPECT_FALSE(slowRunner.IsCurrent(first));
    EXPECT_EQ(slowRunner.LastResult().errorCode, 207) << "the worker failed in the echo wait";
    EXPECT_EQ(slowUi.Count(Kind::Enable), 0);
    for (const auto& text : slowUi.Texts(LinkBar::Status)) EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

// The image is parsed on the user-interface thread while the worker waits;
// the buttons come back only afterwards. Ending the dialog withdraws a
// hand-off nobody will answer.
TEST_F(LinkOverTerminal, ReadHandsTheImageOverAndCanBeWithdrawn) {
    StartRadio('<');
    server->SetMemory(SimPattern(9));
    RadioImage image{};
    ui.holdReadDone = true;
    const LinkToken token = Start(LinkOperation::Read, image);
    ASSERT_TRUE(WaitFor([&] { return ui.Count(Kind::ReadDone) == 1; }));
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(runner.IsBusy());
    EXPECT_EQ(ui.Count(Kind::Enable), 0);
    EXPECT_EQ(image[0x0FFF], SimPattern(9)[0x0FFF]);  // safe to read: the worker waits
    runner.ReadDoneHandled(token);
    ASSERT_TRUE(WaitFor([&] { return !runner.WorkerRunning(); }));
    EXPECT_EQ(ui.Count(Kind::Enable), 1);
    EXPECT_FALSE(runner.IsBusy());

    ui.Clear();
    Start(LinkOperation::Read, image);
    ASSERT_TRUE(WaitFor([&] { return ui.Count(Kind::ReadDone) == 1; }));
    const auto start = std::chrono::steady_clock::now();
    runner.Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(runner.WorkerRunning());
    EXPECT_EQ(ui.Count(Kind::Enable), 0);
}

}  // namespace
}  // namespace zorvex
