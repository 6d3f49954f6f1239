// The Write, Read and Verify workers against the simulated radio in-process
// (virtual clock, so every time-out is instant) and against a scripted port
// for exact poll counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/LinkRunner.h"
#include "support/FakePort.h"
#include "support/LinkTestSupport.h"
#include "support/RadioSimPort.h"

namespace zorvex {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = RecordingLinkUi::Event;

RadioImage Pattern(int seed) {
    RadioImage image{};
    for (int i = 0; i < kRadioImageSize; ++i) image[i] = static_cast<std::uint8_t>(i * 13 + (i >> 8) + seed);
    return image;
}

Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    if (from + count > bytes.size()) return {};
    return Bytes(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count));
}

// A worker, its user interface and an in-process simulated radio. The image
// sits alone on the heap so that a store past its end is caught.
struct SimRig {
    explicit SimRig(RadioSimOptions options = {}) : radio(options), port(radio, clock) { ui.SetRunner(&runner); }
    LinkJob Job(bool tunerUnlocked = false) {
        port.Reopen();
        LinkJob job;
        job.port = &port;
        job.ui = &ui;
        job.image = image.get();
        job.setRadio8K = [this](bool value) { radio8K = value; };
        job.tunerUnlocked = tunerUnlocked;
        job.agreeOnRadio = agreeOnRadio;
        return job;
    }
    LinkResult Run(LinkOperation operation, bool tunerUnlocked = false) {
        return runner.RunHere(operation, Job(tunerUnlocked));
    }

    FakeLinkClock clock;
    LinkRunner runner{&clock};
    RecordingLinkUi ui;
    RadioSim radio;
    RadioSimPort port;
    std::unique_ptr<RadioImage> image = std::make_unique<RadioImage>();
    std::optional<bool> radio8K;
    bool agreeOnRadio = false;  // as the Program dialog asks
};

// --- Identity byte, header and the range each radio gets -------------------

struct IdentityCase {
    char identity;
    bool tunerUnlocked;
    int blocks;
    int start;
    int end;
    std::optional<bool> radio8K;  // nothing: left alone
    Bytes writeHeader;
};

class IdentityTable : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(IdentityTable, WriteSendsItsRangeAndReadBringsItBack) {
    const IdentityCase& c = GetParam();
    RadioSimOptions options;
    options.identity = static_cast<std::uint8_t>(c.identity);
    options.memorySize = 8192;
    SimRig rig(options);
    *rig.image = Pattern(1);

    const LinkResult written = rig.Run(LinkOperation::Write, c.tunerUnlocked);
    ASSERT_TRUE(written.complete) << rig.ui.Status();
    EXPECT_EQ(rig.ui.Status(), "Write Good");
    EXPECT_EQ(rig.ui.Address(), "Verify Ok");
    EXPECT_EQ(rig.radio8K, c.radio8K);
    EXPECT_EQ(rig.radio.BlocksWritten(), c.blocks);
    EXPECT_EQ(Slice(rig.radio.Received(), 6, 7), c.writeHeader);
    for (int a = 0; a < RadioSim::kMaxMemory; ++a) {
        const bool sent = a >= c.start && a < c.end;
        ASSERT_EQ(rig.radio.Memory()[a], sent ? (*rig.image)[a] : 0xFF) << "address " << a;
    }

    // Read starts at 0 and keeps the bytes at and above the end address.
    if (c.tunerUnlocked) return;
    rig.image->fill(0x5A);
    rig.radio.ClearReceived();
    ASSERT_TRUE(rig.Run(LinkOperation::Read).complete) << rig.ui.Status();
    EXPECT_EQ(rig.ui.Status(), "Read Good");
    for (int a = 0; a < kRadioImageSize; ++a) {
        ASSERT_EQ((*rig.image)[a], a < c.end ? rig.radio.Memory()[a] : 0x5A) << "address " << a;
    }
    const std::uint8_t endHigh = static_cast<std::uint8_t>(c.end >> 8);
    EXPECT_EQ(Slice(rig.radio.Received(), 6, 7),
              (Bytes{0x05, 0x33, 0x00, 0x00, endHigh, 0x00, static_cast<std::uint8_t>(0x33 + endHigh)}));
}

INSTANTIATE_TEST_SUITE_P(
    Identities, IdentityTable,
    ::testing::Values(
        IdentityCase{'<', false, 122, 0x00C0, 0x1000, false, {0x05, 0xCC, 0x00, 0xC0, 0x10, 0x00, 0x9C}},
        IdentityCase{'>', false, 128, 0x0000, 0x1000, false, {0x05, 0xCC, 0x00, 0x00, 0x10, 0x00, 0xDC}},
        IdentityCase{'=', false, 250, 0x00C0, 0x2000, true, {0x05, 0xCC, 0x00, 0xC0, 0x20, 0x00, 0xAC}},
        IdentityCase{';', false, 256, 0x0000, 0x2000, true, {0x05, 0xCC, 0x00, 0x00, 0x20, 0x00, 0xEC}},
        // With the tuner unlocked every Write sends all 8 KB
        // and leaves m_bRadio8K alone; ':' is accepted too.
        IdentityCase{':', true, 256, 0x0000, 0x2000, std::nullopt, {0x05, 0xCC, 0x00, 0x00, 0x20, 0x00, 0xEC}},
        IdentityCase{'<', true, 256, 0x0000, 0x2000, std::nullopt, {0x05, 0xCC, 0x00, 0x00, 0x20, 0x00, 0xEC}}));

TEST(LinkWorker, RefusesAnUnknownIdentityByte) {
    struct Case {
        LinkOperation operation;
        char identity;
        int code;
    };
    for (const Case& c : {Case{LinkOperation::Write, ':', 109}, Case{LinkOperation::Write, 'A', 109},
                          Case{LinkOperation::Read, ':', 210}, Case{LinkOperation::Verify, 0x00, 311}}) {
        RadioSimOptions options;
        options.identity = static_cast<std::uint8_t>(c.identity);
        SimRig rig(options);
        const LinkResult result = rig.Run(c.operation);
        EXPECT_EQ(result.errorCode, c.code);
        EXPECT_EQ(rig.ui.Status(), "Error Code= " + std::to_string(c.code));
        EXPECT_EQ(rig.ui.Address(), "Verify Error :    0");
        EXPECT_FALSE(rig.radio8K.has_value());
        EXPECT_EQ(rig.radio.Received().size(), 6u) << "no header after a refused identity";
    }
}

TEST(LinkWorker, WriteProgressCountsTheTuneAreaInAddresses) {
    for (const char identity : {';', '>'}) {
        RadioSimOptions options;
        options.identity = static_cast<std::uint8_t>(identity);
        SimRig rig(options);
        ASSERT_TRUE(rig.Run(LinkOperation::Write).complete);
        const auto status = rig.ui.Texts(LinkBar::Status);
        const auto address = rig.ui.Texts(LinkBar::Address);
        ASSERT_GE(status.size(), 9u);
        EXPECT_EQ(status.front(), "Writing...");
        const std::vector<std::string> tune(status.begin() + 1, status.begin() + 7);
        EXPECT_EQ(tune, (std::vector<std::string>{"Tune Data Write :   0%", "Tune Data Write :  32%",
                                                  "Tune Data Write :  64%", "Tune Data Write :  96%",
                                                  "Tune Data Write : 128%", "Tune Data Write : 160%"}));
        EXPECT_EQ(status[7], identity == ';' ? "Write Data :   2%" : "Write Data :   4%");
        EXPECT_EQ(address[6], "Verify Data : 0x00C0");
        EXPECT_EQ(status[status.size() - 2], "Write Data :  99%");
        EXPECT_EQ(status.back(), "Write Good");
    }
}

// --- A radio that holds less than the image ------------------------------------

// With the job's agreeOnRadio, a Write or a Verify that meets a 4 KB radio
// asks the user interface before the header; no memory byte moves before
// the answer, and after it the radio is woken again.
TEST(LinkWorkerAgreement, AFourKilobyteRadioIsAskedBeforeTheHeader) {
    struct Case {
        const char* what;
        LinkOperation operation;
        char identity;
        bool tunerUnlocked;
        bool asked;
        bool goOn;
        Bytes header;
    };
    const Bytes write4K{0x05, 0xCC, 0x00, 0xC0, 0x10, 0x00, 0x9C};
    const Bytes write8K{0x05, 0xCC, 0x00, 0x00, 0x20, 0x00, 0xEC};
    const Bytes read4K{0x05, 0x33, 0x00, 0x00, 0x10, 0x00, 0x43};
    const Bytes read8K{0x05, 0x33, 0x00, 0x00, 0x20, 0x00, 0x53};
    const Case cases[] = {
        {"Write, go on", LinkOperation::Write, '<', false, true, true, write4K},
        {"Write, no", LinkOperation::Write, '<', false, true, false, {}},
        {"Verify, go on", LinkOperation::Verify, '>', false, true, true, read4K},
        {"Verify, no", LinkOperation::Verify, '>', false, true, false, {}},
        // The radio keeps its lower half whatever a Write sends.
        {"Write with the tuner unlocked", LinkOperation::Write, '<', true, true, true, write8K},
        // An 8 KB radio, the tuner's radio of no told size and a Read go
        // straight on.
        {"Write to 8 KB", LinkOperation::Write, ';', false, false, true, write8K},
        {"Verify of 8 KB", LinkOperation::Verify, '=', false, false, true, read8K},
        {"Write to ':'", LinkOperation::Write, ':', true, false, true, write8K},
        {"Read", LinkOperation::Read, '<', false, false, true, read4K},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RadioSimOptions options;
        options.identity = static_cast<std::uint8_t>(c.identity);
        SimRig rig(options);
        rig.agreeOnRadio = true;
        rig.radio.Memory() = Pattern(1);
        *rig.image = Pattern(1);
        // What the radio has had when the question comes.
        std::size_t receivedWhenAsked = 0;
        rig.ui.onAgreeOnRadio = [&](bool) {
            receivedWhenAsked = rig.radio.Received().size();
            return c.goOn;
        };
        const LinkResult result = rig.Run(c.operation, c.tunerUnlocked);

        EXPECT_EQ(rig.ui.Count(Kind::AgreeOnRadio), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(rig.ui.Events()[1].position, 0) << "asked for a 4 KB radio";
            EXPECT_EQ(receivedWhenAsked, 6u) << "only the wake-up before the question";
        }
        if (!c.goOn) {
            // As a Cancel: silent, the port left to the dialog.
            EXPECT_EQ(rig.radio.Received(), Bytes(6, 0xAA));
            EXPECT_EQ(result.returnValue, 0u);
            EXPECT_FALSE(rig.runner.IsBusy());
            EXPECT_EQ(rig.ui.Count(Kind::Enable), 0);
            EXPECT_EQ(rig.port.Closes(), 0);
            EXPECT_EQ(rig.radio.Memory(), Pattern(1));
            continue;
        }
        ASSERT_TRUE(result.complete) << rig.ui.Status();
        const std::size_t wakeUps = c.asked ? 12 : 6;
        EXPECT_EQ(Slice(rig.radio.Received(), 0, wakeUps), Bytes(wakeUps, 0xAA));
        EXPECT_EQ(Slice(rig.radio.Received(), wakeUps, 7), c.header);
    }
}

// The answer may change the image (the document takes the proposed values
// and builds it again): a Write sends, and a Verify compares with, the image
// as it stands after the answer.
TEST(LinkWorkerAgreement, TheImageAsAgreedOnIsSentAndCompared) {
    for (const LinkOperation operation : {LinkOperation::Write, LinkOperation::Verify}) {
        RadioSimOptions options;
        options.identity = '>';
        SimRig rig(options);
        rig.agreeOnRadio = true;
        rig.radio.Memory() = Pattern(2);
        *rig.image = Pattern(1);
        rig.ui.onAgreeOnRadio = [&](bool) {
            *rig.image = Pattern(2);
            return true;
        };
        const LinkResult result = rig.Run(operation);
        EXPECT_TRUE(result.complete) << rig.ui.Status() << " " << rig.ui.Address();
        EXPECT_EQ(rig.ui.Status(), operation == LinkOperation::Write ? "Write Good" : "Verify Good");
        for (int a = 0; a < 0x1000; ++a) ASSERT_EQ(rig.radio.Memory()[a], Pattern(2)[a]) << a;
    }
}

// Cancel, or the end of the dialog, while the worker waits for the answer:
// it ends at once, and an answer that comes later changes nothing.
TEST(LinkWorkerAgreement, CancelOrWithdrawalEndsTheWait) {
    for (const bool withdraw : {false, true}) {
        SCOPED_TRACE(withdraw ? "withdrawn" : "stopped");
        RadioSimOptions options;
        options.identity = '<';
        SimRig rig(options);
        rig.agreeOnRadio = true;
        rig.ui.holdAgreement = true;
        const LinkToken token = rig.runner.Start(LinkOperation::Write, rig.Job());
        ASSERT_NE(token, 0u);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (rig.ui.Count(Kind::AgreeOnRadio) == 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(rig.ui.Count(Kind::AgreeOnRadio), 1);
        // The worker is known to wait (or about to): let it settle in.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(rig.runner.WorkerRunning());

        if (withdraw) {
            rig.runner.Shutdown();
        } else {
            ASSERT_TRUE(rig.runner.Stop());
            while (rig.runner.WorkerRunning() && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_FALSE(rig.runner.WorkerRunning()) << "the worker still waits";
        }
        rig.runner.RadioAgreed(token, true);  // late: nobody asks any more
        rig.runner.FinishPrevious();
        EXPECT_EQ(rig.runner.LastResult().returnValue, 0u);
        EXPECT_EQ(rig.radio.Received(), Bytes(6, 0xAA));
        EXPECT_EQ(rig.ui.Count(Kind::Enable), 0);
    }
}

// --- Every error code -------------------------------------------------------

struct FaultCase {
    const char* name;
    LinkOperation operation;
    RadioSimFaults faults;
    int code;
    const char* addressText;
    char identity = '=';
};

RadioSimFaults Faults(void (*set)(RadioSimFaults&)) {
    RadioSimFaults faults;
    set(faults);
    return faults;
}

std::vector<FaultCase> AllFaults() {
    using Op = LinkOperation;
    // 6 wake-up bytes, 7 header bytes, then the frames of the data phase.
    // clang-format off
    return {
        {"WriteNoEcho", Op::Write, Faults([](RadioSimFaults& f) { f.echoLimit = 0; }), 110, "Verify Error :    0"},
        {"WriteNoIdentity", Op::Write, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 2; }), 101, "Verify Error :    0"},
        {"WriteSecondWakeUpEcho", Op::Write, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 1; f.echoLimit = 6; }), 102, "Verify Error :    0"},
        {"WriteIdentity", Op::Write, {}, 109, "Verify Error :    0", 'A'},
        {"WriteHeaderEcho", Op::Write, Faults([](RadioSimFaults& f) { f.echoLimit = 6; }), 108, "Verify Error :    0"},
        {"WriteNoHeaderAck", Op::Write, Faults([](RadioSimFaults& f) { f.noHeaderAck = true; }), 107, "Verify Error :    0"},
        {"WriteWrongHeaderAck", Op::Write, Faults([](RadioSimFaults& f) { f.wrongHeaderAck = true; }), 106, "Verify Error :    0"},
        {"WriteBlockEcho", Op::Write, Faults([](RadioSimFaults& f) { f.echoLimit = 6 + 7 + 34; }), 103, "Verify Error :   E0"},
        {"WriteNoBlockAck", Op::Write, Faults([](RadioSimFaults& f) { f.noBlockAckAt = 0x100; }), 104, "Verify Error :  100"},
        {"WriteWrongBlockAck", Op::Write, Faults([](RadioSimFaults& f) { f.wrongBlockAckAt = 0x1FE0; }), 105, "Verify Error : 1FE0"},

        {"ReadNoEcho", Op::Read, Faults([](RadioSimFaults& f) { f.echoLimit = 0; }), 211, "Verify Error :    0"},
        {"ReadNoIdentity", Op::Read, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 2; }), 201, "Verify Error :    0"},
        {"ReadSecondWakeUpEcho", Op::Read, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 1; f.echoLimit = 6; }), 202, "Verify Error :    0"},
        {"ReadIdentity", Op::Read, {}, 210, "Verify Error :    0", '?'},
        {"ReadHeaderEcho", Op::Read, Faults([](RadioSimFaults& f) { f.echoLimit = 6; }), 209, "Verify Error :    0"},
        {"ReadWrongHeaderAck", Op::Read, Faults([](RadioSimFaults& f) { f.wrongHeaderAck = true; }), 208, "Verify Error :    0"},
        {"ReadNoCount", Op::Read, Faults([](RadioSimFaults& f) { f.silentAt = 0x40; }), 203, "Verify Error :   40"},
        {"ReadCountPastEnd", Op::Read, Faults([](RadioSimFaults& f) { f.countPastEnd = true; }), 203, "Verify Error : 1FE0"},
        {"ReadNoData", Op::Read, Faults([](RadioSimFaults& f) { f.silentAt = 0x45; }), 204, "Verify Error :   60"},
        {"ReadDroppedByte", Op::Read, Faults([](RadioSimFaults& f) { f.dropByteAt = 0x05; }), 205, "Verify Error :   20"},
        {"ReadBadChecksum", Op::Read, Faults([](RadioSimFaults& f) { f.badChecksumAt = 0x05; }), 206, "Verify Error :   20"},
        {"ReadAckEcho", Op::Read, Faults([](RadioSimFaults& f) { f.echoLimit = 6 + 7; }), 207, "Verify Error :   20"},

        {"VerifyNoEcho", Op::Verify, Faults([](RadioSimFaults& f) { f.echoLimit = 0; }), 312, "Verify Error :    0"},
        {"VerifyNoIdentity", Op::Verify, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 2; }), 301, "Verify Error :    0"},
        {"VerifySecondWakeUpEcho", Op::Verify, Faults([](RadioSimFaults& f) { f.unansweredWakeUps = 1; f.echoLimit = 6; }), 302, "Verify Error :    0"},
        {"VerifyIdentity", Op::Verify, {}, 311, "Verify Error :    0", ':'},
        {"VerifyHeaderEcho", Op::Verify, Faults([](RadioSimFaults& f) { f.echoLimit = 6; }), 310, "Verify Error :    0"},
        {"VerifyWrongHeaderAck", Op::Verify, Faults([](RadioSimFaults& f) { f.wrongHeaderAck = true; }), 309, "Verify Error :    0"},
        {"VerifyNoCount", Op::Verify, Faults([](RadioSimFaults& f) { f.silentAt = 0x40; }), 303, "Verify Error :   40"},
        {"VerifyCountPastEnd", Op::Verify, Faults([](RadioSimFaults& f) { f.countPastEnd = true; }), 303, "Verify Error : 1FE0"},
        {"VerifyNoData", Op::Verify, Faults([](RadioSimFaults& f) { f.silentAt = 0x45; }), 304, "Verify Error :   60"},
        // In the tuning area the checksum taken for the last data byte is
        // not compared, so the missing checksum is what fails.
        {"VerifyDroppedByte", Op::Verify, Faults([](RadioSimFaults& f) { f.dropByteAt = 0x05; }), 306, "Verify Error :   20"},
        {"VerifyBadChecksum", Op::Verify, Faults([](RadioSimFaults& f) { f.badChecksumAt = 0x05; }), 307, "Verify Error :   20"},
        {"VerifyAckEcho", Op::Verify, Faults([](RadioSimFaults& f) { f.echoLimit = 6 + 7; }), 308, "Verify Error :   20"},
    };
    // clang-format on
}

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, EndsWithItsCodeAndAddress) {
    const FaultCase& c = GetParam();
    RadioSimOptions options;
    options.identity = static_cast<std::uint8_t>(c.identity);
    options.faults = c.faults;
    SimRig rig(options);
    rig.radio.Memory() = Pattern(7);
    *rig.image = Pattern(7);
    if (c.faults.countPastEnd) std::fill(rig.image->begin() + 0x1FE0, rig.image->end(), 0x5A);

    const LinkResult result = rig.Run(c.operation);
    EXPECT_EQ(result.returnValue, 1u);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.errorCode, c.code);
    EXPECT_EQ(rig.ui.Status(), "Error Code= " + std::to_string(c.code));
    EXPECT_EQ(rig.ui.Address(), c.addressText);
    EXPECT_EQ(rig.ui.Count(Kind::Enable), 1);
    EXPECT_EQ(rig.ui.Count(Kind::ReadDone), 0) << "a failed read is not parsed";
    EXPECT_EQ(rig.port.Closes(), 1);
    EXPECT_FALSE(rig.runner.IsBusy());
    if (c.faults.countPastEnd) {
        // The overlong last block stored nothing.
        EXPECT_TRUE(std::all_of(rig.image->begin() + 0x1FE0, rig.image->end(), [](auto b) { return b == 0x5A; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FaultTable, ::testing::ValuesIn(AllFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkWorker, FailedReadKeepsTheBytesReceivedSoFar) {
    RadioSimOptions options;
    options.faults.silentAt = 0x45;
    SimRig rig(options);
    rig.radio.Memory() = Pattern(3);
    rig.image->fill(0x5A);
    EXPECT_EQ(rig.Run(LinkOperation::Read).errorCode, 204);
    for (int a = 0; a < 0x60; ++a) {
        ASSERT_EQ((*rig.image)[a], a < 0x45 ? rig.radio.Memory()[a] : 0x5A) << a;
    }
}

// --- Verify -------------------------------------------------------------------

TEST(LinkWorker, VerifyReportsTheFirstDifferenceOutsideTheSkipList) {
    struct Case {
        std::vector<int> changed;
        int reported;  // -1: none
        std::string status;
    };
    const std::vector<Case> cases = {
        {{}, -1, ""},
        {{0x0400}, 0x0400, "Error Addres 0x400,1024"},
        {{0x01CB, 0x04B5, 0x00BF, 0x0FFC, 0x0000, 0x04B1, 0x04BA, 0x0FFD}, -1, ""},
        {{0x01CB, 0x00C0}, 0x00C0, "Error Addres 0x C0, 192"},
        {{0x04B0}, 0x04B0, "Error Addres 0x4B0,1200"},
        {{0x04BB}, 0x04BB, "Error Addres 0x4BB,1211"},
        {{0x0FFE, 0x1FFF}, 0x0FFE, "Error Addres 0xFFE,4094"},
    };
    for (const Case& c : cases) {
        SimRig rig;
        rig.radio.Memory() = Pattern(5);
        *rig.image = Pattern(5);
        for (int address : c.changed) rig.radio.Memory()[address] ^= 0x5A;

        const LinkResult result = rig.Run(LinkOperation::Verify);
        if (c.reported < 0) {
            EXPECT_TRUE(result.complete) << rig.ui.Status();
            EXPECT_EQ(rig.ui.Status(), "Verify Good");
            EXPECT_EQ(rig.ui.Address(), "Verify Ok");
            continue;
        }
        const int at = c.reported;
        EXPECT_EQ(result.errorCode, 305);
        EXPECT_EQ(rig.ui.Status(), c.status);
        const RadioImage built = Pattern(5);
        char expected[32];
        std::snprintf(expected, sizeof expected, "OLD %2X,Read %2X", built[at], built[at] ^ 0x5A);
        EXPECT_EQ(rig.ui.Address(), expected);
        // The received byte replaced the image's, as on a Read.
        EXPECT_EQ((*rig.image)[at], built[at] ^ 0x5A);
    }
}

TEST(LinkWorker, VerifyOfA4KRadioEndsWithVerifyGood) {
    RadioSimOptions options;
    options.identity = '<';
    SimRig rig(options);
    rig.radio.Memory() = Pattern(2);
    *rig.image = Pattern(2);
    EXPECT_TRUE(rig.Run(LinkOperation::Verify).complete);
    EXPECT_EQ(rig.ui.Status(), "Verify Good");
    EXPECT_EQ(rig.radio8K, false);
    EXPECT_EQ(rig.radio.BlocksRead(), 128);
}

// --- Read completion ----------------------------------------------------------

TEST(LinkWorker, CompleteReadIsHandedOverBeforeTheButtonsComeBack) {
    SimRig rig;
    bool busyDuringParse = false;
    rig.ui.onReadDone = [&] { busyDuringParse = rig.runner.IsBusy(); };
    ASSERT_TRUE(rig.Run(LinkOperation::Read).complete);
    const auto events = rig.ui.Events();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[events.size() - 4].text, "Read Good");
    EXPECT_EQ(events[events.size() - 3].text, "Verify Ok");
    EXPECT_EQ(events[events.size() - 2].kind, Kind::ReadDone);
    EXPECT_EQ(events[events.size() - 1].kind, Kind::Enable);
    EXPECT_TRUE(busyDuringParse);
    EXPECT_FALSE(rig.runner.IsBusy());
}

// A block whose bytes sum to 0xEE is acknowledged with 0x00, and the PC sends
// that zero.
TEST(LinkWorker, ReadAcknowledgesASumOf0xEEWithZero) {
    SimRig rig;
    rig.radio.Memory().fill(0);
    rig.radio.Memory()[0] = 0x77;
    rig.radio.Memory()[1] = 0x77;
    ASSERT_TRUE(rig.Run(LinkOperation::Read).complete);
    // 6 wake-up bytes, 7 header bytes, then one acknowledgement per block.
    ASSERT_GT(rig.radio.Received().size(), 14u);
    EXPECT_EQ(rig.radio.Received()[13], 0x00);
    EXPECT_EQ(rig.radio.Received()[14], 0x12);
    EXPECT_EQ(rig.radio.BadAcks(), 0);
}

// --- Exact poll counts against a scripted port ----------------------------

struct ScriptRig {
    LinkResult Run(LinkOperation operation) {
        LinkJob job;
        job.port = &port;
        job.ui = &ui;
        job.image = &image;
        return runner.RunHere(operation, job);
    }
    FakeLinkClock clock;
    LinkRunner runner{&clock};
    RecordingLinkUi ui{&runner};
    FakePort port;
    RadioImage image{};
};

TEST(LinkWorkerPolls, SilentRadioIsAskedTwiceThenFails) {
    struct Case {
        LinkOperation operation;
        int polls;
        int code;
    };
    for (const Case& c : {Case{LinkOperation::Write, 800, 101}, Case{LinkOperation::Read, 400, 201},
                          Case{LinkOperation::Verify, 400, 301}}) {
        ScriptRig rig;
        const LinkResult result = rig.Run(c.operation);
        std::vector<int> expected(c.polls, 1);
        expected.push_back(3000);
        expected.insert(expected.end(), c.polls, 1);
        EXPECT_EQ(rig.clock.Sleeps(), expected);
        EXPECT_EQ(rig.port.frames, (std::vector<Bytes>{Bytes(6, 0xAA), Bytes{0xAA}}));
        EXPECT_EQ(result.errorCode, c.code);
        const auto status = rig.ui.Texts(LinkBar::Status);
        ASSERT_EQ(status.size(), 3u);
        EXPECT_EQ(status[1], "Checking...");
        EXPECT_EQ(status[2], "Error Code= " + std::to_string(c.code));
        EXPECT_EQ(rig.ui.Address(), "Verify Error :    0");
        EXPECT_EQ(rig.port.closes, 1);
    }
}

// A wait of N polls pauses N times: a byte that comes during the last pause
// is still taken by the look that ends the wait; one look later it is not.
TEST(LinkWorkerPolls, WaitsEndAfterTheirNumberOfAttempts) {
    struct Case {
        const char* what;
        LinkOperation operation;
        int emptyReads;
        int code;
    };
    const std::vector<Case> cases = {
        // Identity after N empty reads; no header acknowledgement follows.
        {"identity", LinkOperation::Write, 800, 107},
        {"identity", LinkOperation::Write, 801, 107},
        // Header acknowledgement after N empty reads; then no block acknowledgement.
        {"header ack", LinkOperation::Write, 400, 104},
        {"header ack", LinkOperation::Write, 401, 107},
        // The echo of the wake-up after N empty reads.
        // ... then no identity, and no echo of the second wake-up.
        {"echo", LinkOperation::Write, 100, 102},
        {"echo", LinkOperation::Write, 101, 110},
        // The count byte after N empty reads (the header acknowledgement came at once).
        {"count", LinkOperation::Read, 200, 204},
        {"count", LinkOperation::Read, 201, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " after " + std::to_string(c.emptyReads));
        ScriptRig rig;
        const std::string what = c.what;
        if (what == "echo") {
            rig.port.echo = false;
            rig.port.Deliver(Bytes(6, 0xAA), c.emptyReads);
        } else {
            rig.port.onWrite = [&](FakePort& port, const Bytes& frame) {
                if (frame == Bytes(6, 0xAA)) {
                    port.Deliver({'='}, what == "identity" ? c.emptyReads : 0);
                } else if (frame.size() == 7 && what != "identity") {
                    const int delay = what == "header ack" ? c.emptyReads : 0;
                    port.Deliver({AckFor(frame[6])}, delay);
                    if (what == "count") port.Deliver({1}, c.emptyReads);
                }
            };
        }
        const LinkResult result = rig.Run(c.operation);
        EXPECT_EQ(result.errorCode, c.code);
        const bool checked =
            rig.ui.Texts(LinkBar::Status).size() > 1 && rig.ui.Texts(LinkBar::Status)[1] == "Checking...";
        EXPECT_EQ(checked, what == "identity" ? c.emptyReads > 800 : what == "echo" && c.code == 102);
    }
}

// A port that can wait, on a machine so busy that every pause runs three
// times as long as asked. The wake-up's echo and the identity come
// `answerAfter` after the wake-up went out (never when empty); the request
// is echoed at once and acknowledged with a wrong byte, which ends a Write
// with 106 as soon as the wake-up has been answered.
class BusyMachinePort : public LinkPort {
public:
    using Clock = std::chrono::steady_clock;
    explicit BusyMachinePort(std::optional<std::chrono::milliseconds> answerAfter) : m_answerAfter(answerAfter) {}

    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override {
        const Bytes frame(bytes, bytes + length);
        if (frame == Bytes(6, 0xAA)) {
            if (!m_answerAfter) return true;
            for (std::uint8_t byte : frame) m_incoming.push_back({Clock::now() + *m_answerAfter, byte});
            m_incoming.push_back({Clock::now() + *m_answerAfter, '='});
        } else {
            for (std::uint8_t byte : frame) m_incoming.push_back({Clock::now(), byte});
            m_incoming.push_back({Clock::now(), 0x00});
        }
        return true;
    }
    bool ReadByte(std::uint8_t* out) override {
        if (m_incoming.empty() || m_incoming.front().first > Clock::now()) return false;
        *out = m_incoming.front().second;
        m_incoming.erase(m_incoming.begin());
        return true;
    }
    bool WaitForByte(int milliseconds) override {
        asked.push_back(milliseconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * milliseconds));
        return true;
    }
    void ClosePort() override {}

    std::vector<int> asked;  // every pause, as asked for

private:
    std::optional<std::chrono::milliseconds> m_answerAfter;
    std::vector<std::pair<Clock::time_point, std::uint8_t>> m_incoming;
};

// The echo wait gives the radio 100 ms of waiting, however late the pauses
// run: an echo 150 ms after the wake-up is taken (only about 50 ms of it
// were waited), and a missing one ends the wait after pauses adding up to
// exactly 100 ms, none longer than 10 ms, so a Cancel is seen within one.
TEST(LinkWorkerPolls, APauseThatRunsLateTakesNothingFromTheWindow) {
    using namespace std::chrono_literals;
    struct Case {
        std::optional<std::chrono::milliseconds> answerAfter;
        int code;
    };
    for (const Case& c : {Case{150ms, 106}, Case{std::nullopt, 110}}) {
        SCOPED_TRACE(c.code);
        BusyMachinePort port(c.answerAfter);
        FakeLinkClock clock;  // virtual sleeps; the pauses are the port's, in real time
        LinkRunner runner(&clock);
        RecordingLinkUi ui(&runner);
        RadioImage image{};
        LinkJob job;
        job.port = &port;
        job.ui = &ui;
        job.image = &image;
        EXPECT_EQ(runner.RunHere(LinkOperation::Write, job).errorCode, c.code);
        for (int pause : port.asked) EXPECT_LE(pause, 10);
        if (c.code == 110) {
            EXPECT_EQ(port.asked, std::vector<int>(10, 10));
        }
    }
}

// --- Cancel -------------------------------------------------------------------

// Cancel clears the busy flag and the dialog closes the port; the worker
// sees it at its next empty poll.
TEST(LinkWorkerStop, EndsSilentlyInADataWaitAndWithTheEchoCodeInAnEchoWait) {
    struct Case {
        const char* name;
        LinkOperation operation;
        RadioSimFaults faults;
        std::size_t afterBytes;  // Cancel once the radio has had this many bytes
        int emptyReads;          // and this many reads in a row found nothing
        bool silent;
        std::string status;
    };
    RadioSimFaults noAck;
    noAck.noBlockAckAt = 0x400;
    RadioSimFaults silentRadio;
    silentRadio.silentAt = 0x400;
    RadioSimFaults noHeaderAck;
    noHeaderAck.noHeaderAck = true;
    RadioSimFaults blockEcho;
    blockEcho.echoLimit = 6 + 7 + 34 * 3 + 5;  // the fourth block's echo breaks off
    RadioSimFaults ackEcho;
    ackEcho.echoLimit = 6 + 7 + 4;  // the fifth acknowledgement is not echoed
    const std::vector<Case> cases = {
        {"block ack wait", LinkOperation::Write, noAck, 13, 50, true, ""},
        {"data wait", LinkOperation::Read, silentRadio, 13, 50, true, ""},
        // Verify waits for the header acknowledgement without a bound, one
        // 1 ms sleep per empty poll, until Cancel.
        {"header ack wait", LinkOperation::Verify, noHeaderAck, 13, 5000, true, ""},
        {"block echo wait", LinkOperation::Write, blockEcho, 6 + 7 + 34 * 4, 3, false, "Error Code= 103"},
        {"ack echo wait", LinkOperation::Read, ackEcho, 6 + 7 + 5, 3, false, "Error Code= 207"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioSimOptions options;
        options.faults = c.faults;
        SimRig rig(options);
        rig.radio.Memory() = Pattern(1);
        *rig.image = Pattern(1);
        std::size_t eventsAtStop = 0;
        rig.clock.onSleep = [&](int) {
            if (rig.radio.Received().size() < c.afterBytes || rig.port.EmptyReadsInARow() != c.emptyReads) return;
            if (rig.runner.Stop()) {
                rig.port.ClosePort();
                eventsAtStop = rig.ui.Events().size();
            }
        };
        const LinkResult result = rig.Run(c.operation);
        ASSERT_GT(eventsAtStop, 0u) << "never stopped";
        EXPECT_FALSE(rig.runner.IsBusy());
        if (c.silent) {
            EXPECT_EQ(result.returnValue, 0u);
            EXPECT_EQ(rig.ui.Events().size(), eventsAtStop) << "texts after a silent stop";
            EXPECT_EQ(rig.port.Closes(), 1) << "only the dialog closed the port";
        } else {
            EXPECT_EQ(result.returnValue, 1u);
            EXPECT_EQ(rig.ui.Status(), c.status);
            EXPECT_EQ(rig.ui.Count(Kind::Enable), 1);
            EXPECT_EQ(rig.port.Closes(), 2) << "closed by the dialog and once more by the worker";
        }
    }
}

TEST(LinkWorkerStop, CancelDuringTheWakeUpPauseEndsWithTheSecondWakeUpCode) {
    ScriptRig rig;
    rig.clock.onSleep = [&](int milliseconds) {
        if (milliseconds != 3000) return;
        rig.runner.Stop();
        rig.port.echo = false;  // the dialog has closed the port
    };
    const LinkResult result = rig.Run(LinkOperation::Read);
    EXPECT_EQ(result.errorCode, 202);
    EXPECT_EQ(rig.ui.Status(), "Error Code= 202");
    EXPECT_EQ(rig.clock.Sleeps().size(), 400u + 1u) << "the first empty echo poll sees the stop";
}

}  // namespace
}  // namespace zorvex
