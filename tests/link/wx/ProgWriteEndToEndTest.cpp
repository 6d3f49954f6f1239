// The Program dialog as the user sees it: real windows through the wx
// dialog host, the real serial port, and the simulated radio on a
// pseudo-terminal that COM1 is pointed at through the environment.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "document/ZorvexDoc.h"
#include "link/wx/ProgWrite.h"
#include "platform/DialogMessageBox.h"
#include "platform/MessageSink.h"
#include "platform/wx/WxDialogHost.h"
#include "resources/ProgWriteTemplate.h"
#include "tools/radiosim/RadioSimServer.h"

namespace {

using namespace zorvex;

// Lets the event loop run (the worker's updates arrive through it) until
// `done`, for at most 30 s.
bool YieldUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
        wxTheApp->Yield(true);
        if (done()) return true;
        wxMilliSleep(2);
    }
    return false;
}

void YieldFor(int milliseconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    YieldUntil([&] { return std::chrono::steady_clock::now() >= limit; });
}

class ProgWriteEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        setenv("ZORVEX_COM1", server.DevicePath().c_str(), 1);
        unsetenv("ZORVEX_COM2");
        doc.m_nModel = 27;
        doc.UpdateModel();
        doc.ResetToModelDefaults();
        for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
        doc.m_aChannels[0].m_strRxFreq = "312.56250";
        doc.m_aChannels[10].m_strRxFreq = "325.00000";
        doc.m_nComPort = 2;
    }
    void TearDown() override {
        server.Stop();
        unsetenv("ZORVEX_COM1");
    }

    std::string Status() const { return dialog.m_barData ? dialog.m_barData->GetWindowText() : "?"; }
    std::string Address() const { return dialog.m_barVerify ? dialog.m_barVerify->GetWindowText() : "?"; }
    // Clicks `button` and lets the operation run to its end.
    bool Run(DialogDriver& d, int button) {
        if (!d.Click(button)) return false;
        return YieldUntil([&] { return !dialog.IsBusy(); });
    }

    RadioSimServer server{RadioSimServer::Settings{}};
    CZorvexDoc doc;
    CProgWrite dialog{doc};
    WxDialogHost host;
    ScriptedMessageBoxes boxes;
};

TEST_F(ProgWriteEndToEnd, WritesReadsAndVerifiesTheSimulatedRadio) {
    host.Expect([&](DialogDriver& d, wxDialog&) {
        EXPECT_EQ("Ready", Status());
        ASSERT_TRUE(d.Click(kIdProgCom1));
        EXPECT_EQ(1, doc.m_nComPort);

        ASSERT_TRUE(Run(d, kIdProgWrite));
        EXPECT_EQ("Write Good", Status());
        EXPECT_EQ("Verify Ok", Address());
        const auto memory = server.Memory();
        for (int a = 0x00C0; a < 0x2000; ++a) ASSERT_EQ(doc.m_byRadioImage[a], memory[a]) << a;

        ASSERT_TRUE(Run(d, kIdProgVerify));
        EXPECT_EQ("Verify Good", Status());
        EXPECT_EQ("Verify Ok", Address());

        // The document forgets two channels; the radio still has them.
        doc.m_aChannels[0].m_strRxFreq.clear();
        doc.m_aChannels[10].m_strRxFreq.clear();
        ASSERT_TRUE(Run(d, kIdProgRead));
        EXPECT_EQ("Read Good", Status());
        EXPECT_EQ("Verify Ok", Address());
        EXPECT_EQ("312.56250", doc.m_aChannels[0].m_strRxFreq);
        EXPECT_EQ("325.00000", doc.m_aChannels[10].m_strRxFreq);

        for (int id : {kIdProgWrite, kIdProgRead, kIdProgVerify, kIdProgCom1, kIdProgCom2})
            EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_FALSE(dialog.m_port.IsConnected());
}

TEST_F(ProgWriteEndToEnd, CancelDuringATransferShowsStopAndTheNextWriteWorks) {
    RadioSimFaults faults;
    faults.noBlockAckAt = 0x0800;  // the radio leaves this block unanswered for a while
    server.SetFaults(faults);
    doc.m_nComPort = 1;
    host.Expect([&](DialogDriver& d, wxDialog&) {
        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(YieldUntil([&] { return Address() == "Verify Data : 0x0800"; })) << Address();
        // Cancel once the block and its echo have passed, so the worker
        // waits for the acknowledgement: wake-up, header and the 34-byte
        // blocks from 0x00C0 to 0x0800.
        const long sent = 6 + 7 + ((0x0800 - 0x00C0) / 32 + 1) * 34;
        ASSERT_TRUE(YieldUntil([&] { return server.Counts().echoes >= sent; }));
        YieldFor(30);
        d.Cancel();
        EXPECT_EQ("Stop", Status());
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_TRUE(d.Controls().IsEnabled(kIdProgWrite));
        // The stopped worker ends without another text.
        YieldFor(600);
        EXPECT_EQ("Stop", Status());

        server.SetFaults(RadioSimFaults{});
        ASSERT_TRUE(Run(d, kIdProgWrite));
        EXPECT_EQ("Write Good", Status());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(dialog.m_port.IsConnected());
}

// The program's dialog gives its serial port somewhere to report: a flooded
// receive queue reaches the message sink from the watch thread.
TEST(ProgWritePort, WatchThreadReportsReachTheMessageSink) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, grantpt(master));
    ASSERT_EQ(0, unlockpt(master));
    setenv("ZORVEX_COM1", ptsname(master), 1);

    CZorvexDoc doc;
    doc.m_nComPort = 1;
    RecordingMessageSink messages;
    CProgWrite dialog(doc, nullptr, &messages);
    ASSERT_TRUE(dialog.OpenPort());
    const std::vector<std::uint8_t> flood(9000, 0x42);
    std::size_t sent = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (messages.Texts().empty() && std::chrono::steady_clock::now() < limit) {
        if (sent < flood.size()) {
            const ssize_t n = write(master, flood.data() + sent, flood.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(std::vector<std::string>{"m_QueueRead FULL!"}, messages.Texts());
    dialog.m_port.ClosePort();
    unsetenv("ZORVEX_COM1");
    close(master);
}

}  // namespace
