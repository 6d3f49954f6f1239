// The Program dialog headless: in-memory controls, recording bars, the
// simulated radio behind a fake port, virtual time, and the worker's UI
// calls queued until the test runs them as the UI thread would.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "document/HeldValueCheck.h"
#include "document/ZorvexDoc.h"
#include "link/ProgWrite.h"
#include "platform/DialogScript.h"
#include "platform/MemoryControls.h"
#include "platform/MessageSink.h"
#include "resources/HeldValuesTemplate.h"
#include "resources/ProgWriteTemplate.h"
#include "support/LinkTestSupport.h"
#include "support/RadioSimPort.h"
#include "tools/radiosim/RadioSim.h"

namespace {

using namespace zorvex;

// What one text progress bar showed; outlives the dialog's controls.
struct BarState {
    int low = -1, high = -1, pos = -1;
    std::string text;
    ProgressColor bar = kProgressDefaultColor, bk = kProgressDefaultColor, textColor = kProgressDefaultColor;
    bool showText = false;
};

class RecordingBar : public TextProgressBar {
public:
    explicit RecordingBar(BarState& state) : s(state) {
        s = BarState{0, 100, 0, "", kProgressDefaultColor, kProgressDefaultColor, kProgressDefaultColor, true};
    }
    void SetRange(int lower, int upper) override { s.low = lower, s.high = upper; }
    void GetRange(int& lower, int& upper) const override { lower = s.low, upper = s.high; }
    int SetPos(int position) override { return std::exchange(s.pos, position); }
    int GetPos() const override { return s.pos; }
    void SetWindowText(const std::string& text) override { s.text = text; }
    std::string GetWindowText() const override { return s.text; }
    ProgressColor SetBarColor(ProgressColor c) override { return std::exchange(s.bar, c); }
    ProgressColor SetBkColor(ProgressColor c) override { return std::exchange(s.bk, c); }
    ProgressColor SetTextColor(ProgressColor c) override { return std::exchange(s.textColor, c); }
    ProgressColor GetBarColor() const override { return s.bar; }
    ProgressColor GetBkColor() const override { return s.bk; }
    ProgressColor GetTextColor() const override { return s.textColor; }
    void SetShowText(bool show) override { s.showText = show; }
    bool GetShowText() const override { return s.showText; }

private:
    BarState& s;
};

// The user-interface thread's queue: the worker posts, the test runs.
class PostQueue {
public:
    UiPost Poster() {
        return [this](std::function<void()> action) {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(action));
            ++m_posted;
        };
    }
    void Pump() {
        for (;;) {
            std::function<void()> action;
            {
                std::lock_guard lock(m_mutex);
                if (m_queue.empty()) return;
                action = std::move(m_queue.front());
                m_queue.pop_front();
            }
            action();
        }
    }
    // Everything posted so far, run or not.
    size_t Posted() {
        std::lock_guard lock(m_mutex);
        return m_posted;
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
    size_t m_posted = 0;
};

// Holds the worker in a poll sleep, once `when` holds, until released: the
// user acts while the worker is known to wait.
class WorkerGate {
public:
    void Install(FakeLinkClock& clock, std::function<bool()> when) {
        clock.onSleep = [this, when = std::move(when)](int) {
            if (!when()) return;
            std::unique_lock lock(m_mutex);
            if (m_released) return;
            m_waiting = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released; });
        };
    }
    bool WaitUntilHeld() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_waiting; });
    }
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_waiting = false, m_released = false;
};

// The simulated radio as the dialog's port.
class SimProgramPort : public ProgramPort {
public:
    SimProgramPort(RadioSim& radio, FakeLinkClock& clock) : m_port(radio, clock) { m_port.ClosePort(); }
    bool OpenComPort(int comPort) override {
        if (comPort != 1 && comPort != 2) return false;
        ++opens;
        openedCom = comPort;
        m_port.Reopen();
        m_connected = true;
        return true;
    }
    bool IsConnected() const override { return m_connected; }
    bool WriteComm(const std::uint8_t* bytes, std::size_t length) override { return m_port.WriteComm(bytes, length); }
    bool ReadByte(std::uint8_t* out) override { return m_port.ReadByte(out); }
    void ClosePort() override {
        m_connected = false;
        m_port.ClosePort();
    }
    int Closes() const { return m_port.Closes(); }

    std::atomic<int> opens{0};
    int openedCom = 0;

private:
    RadioSimPort m_port;
    std::atomic<bool> m_connected{false};
};

constexpr int kButtons[] = {kIdProgWrite, kIdProgRead, kIdProgVerify, kIdProgCom1, kIdProgCom2};

void SetUpModel27(CZorvexDoc& doc) {
    doc.m_nModel = 27;
    doc.UpdateModel();
    doc.ResetToModelDefaults();
    for (CChData& channel : doc.m_aChannels) channel.m_strRxFreq.clear();
}

class ProgWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        MemoryControls::RegisterCustom(std::string(kTextProgressClassName), [this](const ControlTemplate& control) {
            return std::make_unique<RecordingBar>(m_bars[control.id]);
        });
        SetUpModel27(doc);
        doc.m_nComPort = 1;
    }
    void TearDown() override { MemoryControls::UnregisterCustom(std::string(kTextProgressClassName)); }

    BarState& Status() { return m_bars[kIdProgBarData]; }
    BarState& Address() { return m_bars[kIdProgBarVerify]; }

    // Runs the UI thread's queue until `done`, for at most 20 s.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(20)) {
        const auto limit = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < limit) {
            posts.Pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Until the operation has ended and its port is closed again.
    bool PumpToEnd(int closesBefore) {
        const bool ended = PumpUntil([&] { return !dialog.IsBusy() && port.Closes() > closesBefore; });
        posts.Pump();
        return ended;
    }
    static bool AllEnabled(DialogDriver& d, bool enabled) {
        for (int id : kButtons)
            if (d.Controls().IsEnabled(id) != enabled) return false;
        return true;
    }
    // The simulated radio holds a model-27 configuration with channel 4 on
    // 312.5625 MHz.
    bool LoadRadioWithAConfiguration() {
        CZorvexDoc source;
        SetUpModel27(source);
        source.m_aChannels[3].m_strRxFreq = "312.56250";
        if (!source.BuildRadioImage()) return false;
        for (int i = 0; i < RadioSim::kMaxMemory; ++i) radio.Memory()[i] = source.m_byRadioImage[i];
        return true;
    }
    // Clicks `button` and runs the operation to its end.
    bool RunOperation(DialogDriver& d, int button) {
        const int closes = port.Closes();
        if (!d.Click(button)) return false;
        return PumpToEnd(closes);
    }

    std::map<int, BarState> m_bars;
    CZorvexDoc doc;
    RadioSim radio;
    FakeLinkClock clock;
    SimProgramPort port{radio, clock};
    PostQueue posts;
    CProgWrite dialog{doc, port, posts.Poster(), &clock};
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
};

TEST_F(ProgWriteTest, StartsReadyWithThePortOfTheDocument) {
    struct Case {
        int comPort, com1, com2;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {0, 0, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        doc.m_nComPort = c.comPort;
        dialogs.Expect([&](DialogDriver& d) {
            EXPECT_EQ(c.com1, d.Controls().GetCheck(kIdProgCom1)) << c.comPort;
            EXPECT_EQ(c.com2, d.Controls().GetCheck(kIdProgCom2)) << c.comPort;
            // Left by an earlier run: a new start says "Ready" again.
            Status().text = "Write Good";
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_EQ("Program", dialogs.Captions().back());
    }
    dialogs.Expect([&](DialogDriver&) {
        for (BarState* bar : {&Status(), &Address()}) {
            EXPECT_EQ("Ready", bar->text);
            EXPECT_EQ(0, bar->pos);
            EXPECT_EQ(0, bar->low);
            EXPECT_EQ(100, bar->high);
            EXPECT_TRUE(bar->showText);
        }
        EXPECT_EQ(ProgressRgb(255, 0, 0), Status().bar);
        EXPECT_EQ(kProgressDefaultColor, Address().bar);
    });
    dialog.DoModal();
}

// A configuration none of whose channels receives is refused before any
// value it holds is listed: no proposal would make the radio take it.
TEST_F(ProgWriteTest, WriteRefusesAnEmptyConfigurationButVerifyRuns) {
    radio.Memory().fill(0);
    doc.m_strTotLimit = "999";
    dialogs.Expect([&](DialogDriver& d) {
        const size_t dialogsBefore = dialogs.Captions().size();
        d.Click(kIdProgWrite);
        EXPECT_EQ(dialogsBefore, dialogs.Captions().size()) << "no list before the refusal";
        EXPECT_EQ("999", doc.m_strTotLimit);
        doc.m_strTotLimit = CZorvexDoc().m_strTotLimit;
        doc.BuildRadioImage();
        ASSERT_EQ(1u, boxes.Requests().size());
        EXPECT_EQ(" Compile Error ", boxes.Requests()[0].text);
        EXPECT_EQ(MessageIcon::Stop, boxes.Requests()[0].Icon());
        EXPECT_EQ(0, port.opens.load());
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_EQ("Ready", Status().text);

        // The radio holds what the empty configuration builds.
        for (int i = 0; i < RadioSim::kMaxMemory; ++i) radio.Memory()[i] = doc.m_byRadioImage[i];
        ASSERT_TRUE(RunOperation(d, kIdProgVerify));
        EXPECT_EQ(1u, boxes.Requests().size());
        EXPECT_EQ(1, port.opens.load());
        EXPECT_EQ("Verify Good", Status().text);
        EXPECT_EQ("Verify Ok", Address().text);
    });
    dialog.DoModal();
}

TEST_F(ProgWriteTest, NoPortChosenRefusesEveryOperation) {
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    doc.m_nComPort = 0;
    dialogs.Expect([&](DialogDriver& d) {
        for (int button : {kIdProgWrite, kIdProgRead, kIdProgVerify}) d.Click(button);
        EXPECT_EQ(std::vector<std::string>(3, " Port Setting Error "), boxes.Texts());
        for (const MessageBoxRequest& box : boxes.Requests()) EXPECT_EQ(MessageIcon::None, box.Icon());
        EXPECT_EQ(0, port.opens.load());
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_FALSE(dialog.IsBusy());
    });
    dialog.DoModal();
}

TEST_F(ProgWriteTest, PortButtonsSetTheDocumentAtOnce) {
    // What shows the port hears of each choice as it is made.
    std::vector<std::string> shown;
    doc.SetPortChangeHook([&](CZorvexDoc& changed) { shown.push_back(changed.PortStatusText()); });
    dialogs.Expect([&](DialogDriver& d) {
        d.Click(kIdProgCom2);
        EXPECT_EQ(2, doc.m_nComPort);
        EXPECT_EQ(0, d.Controls().GetCheck(kIdProgCom1));
        EXPECT_EQ(1, d.Controls().GetCheck(kIdProgCom2));
        d.Click(kIdProgCom1);
        EXPECT_EQ(1, doc.m_nComPort);
        EXPECT_EQ(shown, (std::vector<std::string>{"Out Port : COM2", "Out Port : COM1"}));
        d.Click(kIdProgCom2);
    });
    dialog.DoModal();
    EXPECT_EQ(2, doc.m_nComPort);
    EXPECT_EQ(shown, (std::vector<std::string>{"Out Port : COM2", "Out Port : COM1", "Out Port : COM2"}));
    doc.SetPortChangeHook(nullptr);
}

TEST_F(ProgWriteTest, WriteSendsTheBuiltImageWithProgressAndEndTexts) {
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    doc.m_aChannels[7].m_strRxFreq = "330.00000";
    doc.m_nComPort = 2;
    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(d.Click(kIdProgWrite));
        // Running: everything but Cancel is disabled.
        EXPECT_TRUE(AllEnabled(d, false));
        EXPECT_TRUE(d.Controls().IsEnabled(IDCANCEL));
        EXPECT_EQ(IDCANCEL, d.Controls().GetFocus());  // off the greyed Write
        EXPECT_FALSE(d.Click(kIdProgRead));
        EXPECT_TRUE(dialog.IsRunning());
        // The worker clears the busy flag after posting its last updates:
        // until the user-interface thread has run them the dialog still
        // shows the operation.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (dialog.IsBusy() && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(dialog.IsBusy());
        EXPECT_TRUE(dialog.IsRunning());
        EXPECT_TRUE(AllEnabled(d, false));
        ASSERT_TRUE(PumpToEnd(0));
        EXPECT_FALSE(dialog.IsRunning());

        EXPECT_EQ(2, port.openedCom);
        EXPECT_EQ("Write Good", Status().text);
        EXPECT_EQ("Verify Ok", Address().text);
        EXPECT_EQ(99, Status().pos);
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_FALSE(port.IsConnected());
        EXPECT_TRUE(boxes.Requests().empty());
    });
    dialog.DoModal();
    EXPECT_EQ(1, radio.WritesCompleted());
    // An 8 KB radio ('=') takes everything above the tuning area.
    for (int a = 0x00C0; a < 0x2000; ++a) ASSERT_EQ(doc.m_byRadioImage[a], radio.Memory()[a]) << a;
    EXPECT_EQ(1, doc.m_bRadio8K);
}

TEST_F(ProgWriteTest, ReadParsesTheRadioIntoTheDocument) {
    ASSERT_TRUE(LoadRadioWithAConfiguration());

    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(RunOperation(d, kIdProgRead));
        EXPECT_EQ("Read Good", Status().text);
        EXPECT_EQ("Verify Ok", Address().text);
        EXPECT_TRUE(AllEnabled(d, true));
    });
    dialog.DoModal();
    EXPECT_EQ("312.56250", doc.m_aChannels[3].m_strRxFreq);
    EXPECT_EQ(1, radio.ReadsCompleted());
}

// The simulated radio starts erased (every byte FF). Such a memory is no
// configuration's image: a Read takes the model code it holds (0xF1F), which
// is not this edition's model, and values no list offers (levels of 255),
// which a Verify straight after lists first; with the proposals taken it
// stops at the first byte the rebuilt image does not give back as erased,
// the first one above the tuning area, which a Verify does not compare.
TEST_F(ProgWriteTest, AnErasedRadioReadsAsAnotherModelAndFailsItsVerify) {
    for (const std::uint8_t identity : {'=', '<'}) {
        SCOPED_TRACE(identity);
        RadioSimOptions erased;
        erased.identity = identity;
        radio = RadioSim(erased);
        int listed = 0;
        dialogs.Expect([&](DialogDriver& d) {
            ASSERT_TRUE(RunOperation(d, kIdProgRead));
            EXPECT_EQ("Read Good", Status().text);
            EXPECT_EQ(0xF1Fu, doc.m_nModel);
            EXPECT_EQ("Model : VD - 30", doc.ModelStatusText());
            EXPECT_EQ("25MHz - 40MHz", doc.FrequencyStatusText());
            ASSERT_TRUE(RunOperation(d, kIdProgVerify));
            EXPECT_EQ("Error Addres 0x C0, 192", Status().text);
            EXPECT_EQ("OLD  0,Read FF", Address().text);
            d.Cancel();
        });
        dialogs.Expect([&](DialogDriver& d) {
            listed = d.Controls().GetCount(kIdHeldValuesList);
            d.Click(kIdTakeProposedValues);
        });
        // A 4 KB radio, once it has answered, lists the proposals it has no
        // room for (the tone scan values the erased bytes gave).
        if (identity == '<') dialogs.Expect([&](DialogDriver& d) { d.Click(kIdTakeProposedValues); });
        dialog.DoModal();
        EXPECT_EQ(0u, dialogs.Pending());
        EXPECT_GT(listed, 0) << "the values no list offers are listed before the Verify";
    }
}

// The question before a Read (the program's: save a modified document?) is
// asked on Read alone, before the port opens; refused, the line sees no byte
// and the document stays. The document a Read gives is unmodified, whatever
// the replaced one was (its changes were let go at the question); a Read
// that fails leaves document and flag as they were.
TEST_F(ProgWriteTest, AReadAsksFirstAndARefusedReadSendsNothing) {
    ASSERT_TRUE(LoadRadioWithAConfiguration());
    doc.m_aChannels[3].m_strRxFreq = "330.00000";
    doc.SetModifiedFlag(true);
    int asked = 0;
    bool mayRead = false;
    dialog.SetReadQuestion([&] {
        ++asked;
        EXPECT_FALSE(port.IsConnected());
        return mayRead;
    });

    dialogs.Expect([&](DialogDriver& d) {
        d.Click(kIdProgRead);
        EXPECT_EQ(1, asked);
        EXPECT_EQ(0, port.opens.load());
        EXPECT_TRUE(radio.Received().empty());
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_EQ("Ready", Status().text);
        EXPECT_TRUE(boxes.Requests().empty());

        // Write and Verify send the document: nothing to ask.
        for (int button : {kIdProgWrite, kIdProgVerify}) {
            ASSERT_TRUE(RunOperation(d, button)) << button;
            EXPECT_EQ(1, asked) << button;
        }
        ASSERT_EQ(1, radio.WritesCompleted());

        // Allowed, the Read runs; a failed one changes nothing.
        mayRead = true;
        struct Case {
            bool modified;
            int badChecksumAt;  // -1: the Read succeeds
        } cases[] = {{true, -1}, {false, -1}, {true, 0x0500}, {false, 0x0500}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "modified " << c.modified << ", fault at " << c.badChecksumAt);
            ASSERT_TRUE(LoadRadioWithAConfiguration());
            RadioSimFaults faults;
            faults.badChecksumAt = c.badChecksumAt;
            radio.SetFaults(faults);
            doc.m_aChannels[3].m_strRxFreq = "330.00000";
            doc.SetModifiedFlag(c.modified);
            ASSERT_TRUE(RunOperation(d, kIdProgRead));
            const bool good = c.badChecksumAt < 0;
            EXPECT_EQ(good ? "Read Good" : "Error Code= 206", Status().text);
            EXPECT_EQ(good ? "312.56250" : "330.00000", doc.m_aChannels[3].m_strRxFreq);
            EXPECT_EQ(!good && c.modified, doc.IsModified());
        }
        EXPECT_EQ(5, asked);
    });
    dialog.DoModal();
}

// Values a data file may bring that the radio cannot hold as they stand:
// the line Write and Verify show for each.
struct UnholdableValue {
    const char* what;
    void (*set)(CZorvexDoc&);
    const char* line;  // how the value's line begins
};

const UnholdableValue kUnholdableValues[] = {
    {"point in a name",
     [](CZorvexDoc& d) {
         d.m_aChannels[11].m_strRxFreq = "310.00000";
         d.m_aChannels[11].m_strName = "N.E";
     },
     "Channel 12, Name: \"N.E\"; proposed "},
    {"name of nine characters", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "ABCDEFGHI"; },
     "Channel 1, Name: \"ABCDEFGHI\"; proposed "},
    {"lower-case name", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "abc"; },
     "Channel 1, Name: \"abc\"; proposed "},
    {"lower-case alias", [](CZorvexDoc& d) { d.m_aSignalDecodes[2].m_strAlias = "home"; },
     "Selcall Data, Decoder Table 3, Alias: \"home\"; proposed "},
    {"frequency off the raster", [](CZorvexDoc& d) { d.m_aChannels[0].m_strRxFreq = "312.56300"; },
     "Channel 1, Rx Freq: \"312.56300\"; proposed "},
    {"time-out time above 255", [](CZorvexDoc& d) { d.m_strTotLimit = "999"; },
     "Radio Options, TOT: Tx limit time: \"999\"; proposed "},
    {"hex code with a G", [](CZorvexDoc& d) { d.m_strEmgCode = "12G4"; },
     "Radio Options, Emergency: Emergency Code: \"12G4\"; proposed "},
    {"one-digit status prefix", [](CZorvexDoc& d) { d.m_strStatusPrefix = "B"; },
     "Status Call Prefix: Status Call Prefix Code: \"B\"; proposed "},
    {"user tone after an empty one",
     [](CZorvexDoc& d) {
         d.m_strUserTone4.clear();
         d.m_strUserTone5 = "1000";
     },
     "User Tone Table: Tone 4 is empty: Tone 5 to Tone E would not reach the radio"},
};

// The lines of the held values dialog that is open.
std::vector<std::string> ListedLines(DialogDriver& d) {
    std::vector<std::string> lines;
    for (int i = 0; i < d.Controls().GetCount(kIdHeldValuesList); ++i) lines.push_back(d.Controls().GetItemText(kIdHeldValuesList, i));
    return lines;
}

TEST_F(ProgWriteTest, ValuesTheRadioCannotHoldStopWriteAndVerifyBeforeAnyByte) {
    const int memoryBefore = radio.Memory()[0x500];
    for (const UnholdableValue& c : kUnholdableValues) {
        SetUpModel27(doc);
        doc.m_aChannels[0].m_strRxFreq = "312.56250";
        c.set(doc);
        for (int button : {kIdProgWrite, kIdProgVerify}) {
            dialogs.Expect([&](DialogDriver& d) { d.Click(button); });
            dialogs.Expect([&](DialogDriver& d) {
                const std::vector<std::string> lines = ListedLines(d);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.starts_with(c.line); }))
                    << c.what << ": " << ::testing::PrintToString(lines);
                EXPECT_EQ(button == kIdProgVerify ? kTakeAndVerifyText : kTakeAndWriteText,
                          d.Controls().GetText(kIdTakeProposedValues));
                EXPECT_EQ("Nothing has been sent to the radio.", d.Controls().GetText(kIdHeldValuesSent));
                d.Cancel();
            });
            dialog.DoModal();
            EXPECT_EQ(0u, dialogs.Pending()) << c.what;
            EXPECT_EQ("Values the Radio Cannot Hold", dialogs.Captions().end()[-2]) << c.what;
        }
        EXPECT_EQ(0, port.opens.load()) << c.what;
        EXPECT_FALSE(doc.IsModified()) << c.what;
    }
    EXPECT_EQ(0, radio.WritesCompleted());
    EXPECT_EQ(memoryBefore, radio.Memory()[0x500]);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(ProgWriteTest, TakingTheProposalsWritesTheSameImageAndAReadGivesTheDocumentBack) {
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    for (const UnholdableValue& c : kUnholdableValues) c.set(doc);
    ASSERT_TRUE(doc.BuildRadioImage());
    const auto before = doc.m_byRadioImage;
    const size_t listed = FindHeldValueChanges(doc).size();
    ASSERT_GT(listed, 0u);
    // The radio's tuning area is the document's, which a Write leaves alone.
    for (int i = 0; i < RadioSim::kMaxMemory; ++i) radio.Memory()[i] = before[i];

    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(RunOperation(d, kIdProgWrite));
        EXPECT_EQ("Write Good", Status().text);
    });
    dialogs.Expect([&](DialogDriver& d) {
        EXPECT_EQ(listed, ListedLines(d).size());
        d.Click(kIdTakeProposedValues);
    });
    dialog.DoModal();
    EXPECT_TRUE(doc.IsModified());
    // The radio holds the image of the document with the proposals taken,
    // and the check passes it.
    for (int a = 0xC0; a < 0x2000; ++a) ASSERT_EQ(doc.m_byRadioImage[static_cast<size_t>(a)], radio.Memory()[a]) << a;
    EXPECT_TRUE(FindHeldValueChanges(doc).empty());

    // A Write, a Read: the document comes back as the editors showed it.
    CZorvexDoc written;
    written.CopyConfigurationFrom(doc);
    dialogs.Expect([&](DialogDriver& d) { ASSERT_TRUE(RunOperation(d, kIdProgRead)); });
    dialog.DoModal();
    ASSERT_TRUE(doc.BuildRadioImage());
    EXPECT_EQ(written.m_byRadioImage, doc.m_byRadioImage);
    EXPECT_EQ(written.m_aChannels[11].m_strName, doc.m_aChannels[11].m_strName);
    EXPECT_EQ(written.m_strEmgCode, doc.m_strEmgCode);
    EXPECT_EQ(written.m_strStatusPrefix, doc.m_strStatusPrefix);
    EXPECT_EQ(written.m_aChannels[0].m_strRxFreq, doc.m_aChannels[0].m_strRxFreq);
}

// Values an 8 KB radio holds and a 4 KB radio does not: it has no channel
// names and no encoder rows 31 to 60.
const UnholdableValue kUpperHalfValues[] = {
    {"channel name", [](CZorvexDoc& d) { d.m_aChannels[0].m_strName = "HOME"; },
     "Channel 1, Name: \"HOME\"; proposed empty"},
    {"encoder row 35 with a number", [](CZorvexDoc& d) { d.m_aSignalEncodes[34].m_strNumber = "12345"; },
     "Selcall Data, Encoder Table 35, Encode Code: \"12345\"; proposed empty"},
    {"five-tone call to row 35",
     [](CZorvexDoc& d) {
         d.m_aSignalEncodes[34].m_strNumber = "12345";
         d.m_aFiveTones[0].m_nCall1 = 35;
     },
     "Selcall Data, Encoder Table 35, Encode Code: \"12345\"; proposed empty"},
};

RadioSimOptions FourKilobyteRadio() {
    RadioSimOptions options;
    options.identity = '<';
    return options;
}

void SetUpUpperHalfValue(CZorvexDoc& doc, const UnholdableValue& value) {
    SetUpModel27(doc);
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    value.set(doc);
    doc.SetModifiedFlag(false);
}

// Write and Verify to a 4 KB radio list what it cannot hold once it has
// told its size, and Cancel sends no memory byte: only the wake-up went out.
TEST_F(ProgWriteTest, AFourKilobyteRadioListsWhatItCannotHoldBeforeAnyMemoryByte) {
    for (const UnholdableValue& c : kUpperHalfValues) {
        for (int button : {kIdProgWrite, kIdProgVerify}) {
            SCOPED_TRACE(std::string(c.what) + (button == kIdProgWrite ? ", Write" : ", Verify"));
            SetUpUpperHalfValue(doc, c);
            radio = RadioSim(FourKilobyteRadio());
            radio.Memory().fill(0x5A);
            const auto memoryBefore = radio.Memory();
            const size_t dialogsBefore = dialogs.Captions().size();
            dialogs.Expect([&](DialogDriver& d) {
                ASSERT_TRUE(d.Click(button));
                ASSERT_TRUE(PumpUntil([&] { return !dialog.IsRunning() && !dialog.Runner().WorkerRunning(); }));
                posts.Pump();
                EXPECT_EQ("Stop", Status().text);
                EXPECT_TRUE(AllEnabled(d, true));
                EXPECT_EQ(button, d.Controls().GetFocus());
                EXPECT_FALSE(port.IsConnected());
                EXPECT_FALSE(dialog.IsBusy());
                d.Cancel();
            });
            dialogs.Expect([&](DialogDriver& d) {
                const std::vector<std::string> lines = ListedLines(d);
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(c.line); }))
                    << ::testing::PrintToString(lines);
                EXPECT_EQ(button == kIdProgVerify ? kTakeAndVerifyText : kTakeAndWriteText,
                          d.Controls().GetText(kIdTakeProposedValues));
                // Why, once above the lines; and what is true after the
                // identity exchange.
                EXPECT_EQ("The radio that answered holds 4 KB: it has no room for channel names, encoder rows 31 to "
                          "60 and the calls to them, or the tone scan values.",
                          d.Controls().GetText(kIdHeldValuesWhy));
                EXPECT_EQ("Nothing has been written to the radio's memory.", d.Controls().GetText(kIdHeldValuesSent));
                // Only the radio's identity has come back so far.
                EXPECT_EQ(std::vector<std::uint8_t>(6, 0xAA), radio.Received());
                d.Cancel();
            });
            dialog.DoModal();
            EXPECT_EQ(0u, dialogs.Pending());
            EXPECT_EQ(0, dialogs.LeftOpen());
            const std::vector<std::string> captions = dialogs.Captions();
            ASSERT_EQ(dialogsBefore + 2, captions.size()) << "the list and the Program dialog";
            EXPECT_EQ("Values the Radio Cannot Hold", captions[dialogsBefore]);
            EXPECT_EQ(std::vector<std::uint8_t>(6, 0xAA), radio.Received()) << "no header, no data";
            EXPECT_EQ(memoryBefore, radio.Memory());
            EXPECT_FALSE(doc.IsModified());
        }
    }
    EXPECT_TRUE(boxes.Requests().empty());
}

// Taking the proposals: the Write goes on, and the radio then reads
// and verifies clean. An 8 KB radio takes the same documents as they are.
TEST_F(ProgWriteTest, WhatTheRadioTakesReadsAndVerifiesClean) {
    for (const bool radio8K : {false, true}) {
        for (const UnholdableValue& c : kUpperHalfValues) {
            SCOPED_TRACE(std::string(c.what) + (radio8K ? ", 8 KB" : ", 4 KB"));
            SetUpUpperHalfValue(doc, c);
            radio = RadioSim(radio8K ? RadioSimOptions{} : FourKilobyteRadio());
            ASSERT_TRUE(LoadRadioWithAConfiguration());
            const size_t dialogsBefore = dialogs.Captions().size();
            dialogs.Expect([&](DialogDriver& d) {
                ASSERT_TRUE(RunOperation(d, kIdProgWrite));
                EXPECT_EQ("Write Good", Status().text);
                EXPECT_EQ(radio8K, !doc.IsModified()) << "the proposals taken";
                ASSERT_TRUE(RunOperation(d, kIdProgVerify));
                EXPECT_EQ("Verify Good", Status().text) << Address().text;
                ASSERT_TRUE(RunOperation(d, kIdProgRead));
                EXPECT_EQ("Read Good", Status().text);
                ASSERT_TRUE(RunOperation(d, kIdProgVerify));
                EXPECT_EQ("Verify Good", Status().text) << Address().text;
                EXPECT_EQ(radio8K,
                          !doc.m_aSignalEncodes[34].m_strNumber.empty() || !doc.m_aChannels[0].m_strName.empty());
                d.Cancel();
            });
            if (!radio8K) {
                dialogs.Expect([&](DialogDriver& d) {
                    const std::vector<std::string> lines = ListedLines(d);
                    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(c.line); }));
                    d.Click(kIdTakeProposedValues);
                });
            }
            dialog.DoModal();
            EXPECT_EQ(0u, dialogs.Pending());
            EXPECT_EQ(0, dialogs.LeftOpen());
            EXPECT_EQ(dialogsBefore + (radio8K ? 1 : 2), dialogs.Captions().size()) << "one list at most";
            EXPECT_EQ(1, radio.WritesCompleted());
            EXPECT_EQ(3, radio.ReadsCompleted());
        }
    }
}

// A Verify that takes the proposals compares the radio with the image
// built after the answer: a five-tone call to row 35 is no call once the
// row has lost its number.
TEST_F(ProgWriteTest, AVerifyThatTakesTheProposalsComparesWithThem) {
    SetUpUpperHalfValue(doc, kUpperHalfValues[2]);
    CZorvexDoc held;
    held.CopyConfigurationFrom(doc);
    held.m_aSignalEncodes[34].m_strNumber.clear();
    ASSERT_TRUE(held.BuildRadioImage());
    ASSERT_TRUE(doc.BuildRadioImage());
    ASSERT_NE(held.m_byRadioImage, doc.m_byRadioImage);
    radio = RadioSim(FourKilobyteRadio());
    for (int i = 0; i < RadioSim::kMaxMemory; ++i) radio.Memory()[i] = held.m_byRadioImage[i];

    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(RunOperation(d, kIdProgVerify));
        EXPECT_EQ("Verify Good", Status().text) << Address().text;
        d.Cancel();
    });
    dialogs.Expect([&](DialogDriver& d) { d.Click(kIdTakeProposedValues); });
    dialog.DoModal();
    EXPECT_EQ(0u, dialogs.Pending());
    EXPECT_EQ("", doc.m_aSignalEncodes[34].m_strNumber);
    EXPECT_EQ(0, radio.WritesCompleted());
}

// Cancel of the Program dialog while the worker waits for the answer, before
// the question has reached the user interface and while its list is open;
// and the dialog ended and gone before the question runs.
TEST_F(ProgWriteTest, CancelWhileTheWorkerWaitsForTheAnswerEndsCleanly) {
    SetUpUpperHalfValue(doc, kUpperHalfValues[0]);
    radio = RadioSim(FourKilobyteRadio());
    // "Writing..." and the question.
    const auto questionPosted = [&](size_t before) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (posts.Posted() < before + 2 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return posts.Posted() == before + 2;
    };

    DialogDriver* program = nullptr;
    dialogs.Expect([&](DialogDriver& d) {
        program = &d;
        const size_t before = posts.Posted();
        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(questionPosted(before));
        d.Cancel();
        EXPECT_EQ("Stop", Status().text);
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_FALSE(port.IsConnected());
        // The worker ends without an answer; the question, run late, shows
        // no list.
        ASSERT_TRUE(PumpUntil([&] { return !dialog.Runner().WorkerRunning(); }));
        posts.Pump();
        EXPECT_EQ("Stop", Status().text);

        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(PumpUntil([&] { return !dialog.IsRunning() && !dialog.Runner().WorkerRunning(); }));
        EXPECT_EQ("Stop", Status().text);
        EXPECT_TRUE(AllEnabled(d, true));
        d.Cancel();
    });
    dialogs.Expect([&](DialogDriver& d) {
        // The list is open: the Program dialog's Cancel, then the take
        // button, take nothing.
        program->Cancel();
        d.Click(kIdTakeProposedValues);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(0u, dialogs.Pending());
    EXPECT_EQ(0, dialogs.LeftOpen());
    EXPECT_EQ("HOME", doc.m_aChannels[0].m_strName);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(std::vector<std::uint8_t>(12, 0xAA), radio.Received()) << "two wake-ups, nothing more";

    // Enter ends the dialog while the worker waits; the dialog is gone
    // before the user-interface thread runs the question.
    radio.ClearReceived();
    auto gone = std::make_unique<CProgWrite>(doc, port, posts.Poster(), &clock);
    dialogs.Expect([&](DialogDriver& d) {
        const size_t before = posts.Posted();
        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(questionPosted(before));
        d.Controls().NoteFocus(kNoId);
        d.Enter();
    });
    EXPECT_EQ(IDOK, gone->DoModal());
    EXPECT_FALSE(gone->Runner().WorkerRunning());
    gone.reset();
    posts.Pump();
    EXPECT_EQ(0, dialogs.LeftOpen());
    EXPECT_EQ(std::vector<std::uint8_t>(6, 0xAA), radio.Received());
}

// A frequency the radio cannot encode is named at Write, channel, field
// and value, as a Verify names it: no " Compile Error " without a name.
TEST_F(ProgWriteTest, WriteNamesAFrequencyTheRadioCannotHold) {
    SetUpModel27(doc);
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    doc.m_aChannels[2].m_strRxFreq = "900";
    ASSERT_FALSE(doc.BuildRadioImage());
    for (const bool take : {false, true}) {
        dialogs.Expect([&](DialogDriver& d) {
            if (take) {
                ASSERT_TRUE(RunOperation(d, kIdProgWrite));
                EXPECT_EQ("Write Good", Status().text);
            } else {
                d.Click(kIdProgWrite);
            }
        });
        dialogs.Expect([&](DialogDriver& d) {
            // The nearest frequency the radio holds: the band's edge.
            EXPECT_EQ(std::vector<std::string>{"Channel 3, Rx Freq: \"900\"; proposed \"337.00000\"; as it stands the "
                                               "radio would hold empty"},
                      ListedLines(d));
            if (take) d.Click(kIdTakeProposedValues);
            else d.Cancel();
        });
        dialog.DoModal();
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_EQ(take ? 1 : 0, port.opens.load());
    }
    EXPECT_EQ("337.00000", doc.m_aChannels[2].m_strRxFreq);
}

TEST_F(ProgWriteTest, CancelStopsARunningWriteAndASecondCancelCloses) {
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    RadioSimFaults faults;
    faults.noBlockAckAt = 0x0400;  // the worker waits for this acknowledgement
    radio.SetFaults(faults);
    // Hold the worker in that wait until Cancel has been pressed.
    WorkerGate gate;
    gate.Install(clock, [&] { return radio.BlocksWritten() != 0; });

    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(d.Click(kIdProgWrite));
        // The user interface has not yet shown the worker's last progress
        // when Cancel is pressed: that late progress must not cover "Stop".
        ASSERT_TRUE(gate.WaitUntilHeld());
        d.Cancel();
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_EQ("Stop", Status().text);
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_FALSE(port.IsConnected());
        gate.Release();
        // The worker ends silently at its next poll: "Stop" stays.
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ("Stop", Status().text);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(0, dialogs.LeftOpen());
    EXPECT_EQ(0, radio.WritesCompleted());
}

// Cancel while the worker waits for the echo of a block: the frame fails,
// and the worker's failure texts replace "Stop".
TEST_F(ProgWriteTest, CancelInAnEchoWaitEndsWithTheEchoCode) {
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    RadioSimFaults faults;
    faults.echoLimit = 6 + 7 + 34 * 3 + 5;  // the fourth block's echo breaks off
    radio.SetFaults(faults);
    WorkerGate gate;
    // Once the fourth block is out.
    gate.Install(clock, [&] { return radio.Received().size() >= 6 + 7 + 34 * 4; });

    dialogs.Expect([&](DialogDriver& d) {
        const int closes = port.Closes();
        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(gate.WaitUntilHeld());
        d.Cancel();
        EXPECT_EQ("Stop", Status().text);
        gate.Release();
        ASSERT_TRUE(PumpUntil([&] { return port.Closes() > closes + 1; }));
        posts.Pump();
        EXPECT_EQ("Error Code= 103", Status().text);
        EXPECT_EQ("Verify Error :  120", Address().text);
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_FALSE(dialog.IsBusy());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST_F(ProgWriteTest, EndingTheDialogDuringAReadWithdrawsTheHandOff) {
    ASSERT_TRUE(LoadRadioWithAConfiguration());

    dialogs.Expect([&](DialogDriver& d) {
        ASSERT_TRUE(d.Click(kIdProgRead));
        // The image has arrived and the worker waits for its hand-off, which
        // the UI thread has not run yet.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (radio.ReadsCompleted() == 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(1, radio.ReadsCompleted());
        EXPECT_TRUE(dialog.IsBusy());
        // Enter with no button focused: the OK command.
        d.Controls().NoteFocus(kNoId);
        d.Enter();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The worker is gone and its late calls change nothing.
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_FALSE(port.IsConnected());
    posts.Pump();
    EXPECT_EQ("", doc.m_aChannels[3].m_strRxFreq);
    EXPECT_NE("Read Good", Status().text);
}

// The program's dialog gives its serial port somewhere to report: a flooded
// receive queue reaches the message sink from the watch thread.
TEST(ProgWritePort, WatchThreadReportsReachTheMessageSink) {
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.path.empty());
    setenv("ZORVEX_COM1", terminal.path.c_str(), 1);

    CZorvexDoc doc;
    doc.m_nComPort = 1;
    RecordingMessageSink messages;
    PostQueue posts;
    CProgWrite dialog(doc, nullptr, posts.Poster(), messages);
    ASSERT_TRUE(dialog.OpenPort());
    const std::vector<std::uint8_t> flood(9000, 0x42);
    std::size_t sent = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (messages.Texts().empty() && std::chrono::steady_clock::now() < limit) {
        if (sent < flood.size()) {
            const ssize_t n = write(terminal.master, flood.data() + sent, flood.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(std::vector<std::string>{"m_QueueRead FULL!"}, messages.Texts());
    dialog.m_port.ClosePort();
    unsetenv("ZORVEX_COM1");
}

// Splits a message box's text into its lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Clicks Write, Read and Verify with COM1 on `device` (the real serial
// port) and returns the lines of each message box. A port that does not open
// leaves the buttons enabled, sends nothing and reports nothing else.
std::vector<std::vector<std::string>> PortMessagesFor(const std::string& device) {
    setenv("ZORVEX_COM1", device.c_str(), 1);
    CZorvexDoc doc;
    SetUpModel27(doc);
    doc.m_aChannels[0].m_strRxFreq = "312.56250";
    doc.m_nComPort = 1;
    RecordingMessageSink messages;
    PostQueue posts;
    CProgWrite dialog(doc, nullptr, posts.Poster(), messages);
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    std::vector<std::vector<std::string>> shown;
    dialogs.Expect([&](DialogDriver& d) {
        for (int button : {kIdProgWrite, kIdProgRead, kIdProgVerify}) d.Click(button);
        for (const MessageBoxRequest& box : boxes.Requests()) {
            shown.push_back(LinesOf(box.text));
            EXPECT_EQ(MessageIcon::None, box.Icon());
        }
        for (int id : kButtons) EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_FALSE(dialog.m_port.IsConnected());
    });
    dialog.DoModal();
    EXPECT_TRUE(messages.Texts().empty());
    unsetenv("ZORVEX_COM1");
    return shown;
}

// A missing device, and one that another open holds: the device COM1 maps
// to and the system's reason under the old first line, and for a held port
// what to do about it.
TEST(ProgWritePort, AMissingOrHeldPortSaysWhy) {
    PseudoTerminal held;
    ASSERT_FALSE(held.path.empty());
    CSerialPort holder;  // another program's open
    setenv("ZORVEX_COM2", held.path.c_str(), 1);
    ASSERT_TRUE(holder.OpenComPort(2));
    unsetenv("ZORVEX_COM2");

    const std::string missing = "/dev/zorvex-missing-ttyUSB7";
    const std::vector<std::string> missingLines = {" Port Setting Error ", missing + ": No such file or directory"};
    EXPECT_EQ(PortMessagesFor(missing), decltype(PortMessagesFor(missing))(3, missingLines));

    const std::vector<std::string> heldLines = {" Port Setting Error ", held.path + ": Device or resource busy",
                                                "Another program has the port open: close it, then try again."};
    EXPECT_EQ(PortMessagesFor(held.path), decltype(PortMessagesFor(missing))(3, heldLines));
    EXPECT_TRUE(held.Drain(50).empty()) << "nothing reached the held port";
    EXPECT_TRUE(holder.IsConnected()) << "the other program keeps its port";
    holder.ClosePort();
}

// The reason is the C library's English wording whatever the user's locale,
// so the message stays in the program's text and language.
TEST(ProgWritePort, TheReasonReadsTheSameInAnyLocale) {
    const std::string before = setlocale(LC_MESSAGES, nullptr);
    if (!setlocale(LC_MESSAGES, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/test.sh makes one)";
    const std::string text = PortSettingErrorText({"/dev/ttyUSB0", EACCES});
    setlocale(LC_MESSAGES, before.c_str());
    EXPECT_EQ(LinesOf(text)[1], "/dev/ttyUSB0: Permission denied");
}

TEST(ProgWritePort, APortTheUserMayNotOpenPointsToTheDialoutGroup) {
    PseudoTerminal locked;
    ASSERT_FALSE(locked.path.empty());
    ASSERT_EQ(0, chmod(locked.path.c_str(), 0));
    const std::vector<std::string> lines = {" Port Setting Error ", locked.path + ": Permission denied",
                                            "Add your user to the dialout group, then log out and in again."};
    const std::vector<std::vector<std::string>> expected(3, lines);
    if (geteuid() != 0) {
        EXPECT_EQ(PortMessagesFor(locked.path), expected);
    } else {
        // Root opens a device whatever its mode: the dialog runs in a child
        // process with the rights of an ordinary user.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            _exit(PortMessagesFor(locked.path) == expected ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: other messages, 2: no ordinary user";
    }
    EXPECT_TRUE(locked.Drain(50).empty());
}

}  // namespace
