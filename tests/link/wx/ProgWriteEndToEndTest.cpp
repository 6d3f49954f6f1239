// The Program dialog as the user sees it: real windows through the wx
// dialog host, the real serial port, the simulated radio on a
// pseudo-terminal that COM1 is pointed at through the environment, and real
// key presses through the X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdlib.h>
#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

#include "document/ZorvexDoc.h"
#include "link/wx/ProgWriteWx.h"
#include "platform/DialogKeyboard.h"
#include "platform/DialogMessageBox.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxMessageBoxes.h"
#include "resources/HeldValuesTemplate.h"
#include "resources/ProgWriteTemplate.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"
#include "tools/radiosim/RadioSimServer.h"

namespace {

using namespace zorvex;
using namespace zorvex::gui_test;

constexpr int kButtons[] = {kIdProgWrite, kIdProgRead, kIdProgVerify, kIdProgCom1, kIdProgCom2};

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
    // Until the dialog shows the operation's end: the worker's last updates
    // arrive through the event loop after its busy flag has cleared.
    bool RunsToItsEnd() {
        return YieldUntil([&] { return !dialog.IsRunning(); });
    }
    static bool AllEnabled(DialogDriver& d, bool enabled) {
        for (int id : kButtons)
            if (d.Controls().IsEnabled(id) != enabled) return false;
        return true;
    }

    RadioSimServer server{RadioSimServer::Settings{}};
    CZorvexDoc doc;
    std::unique_ptr<CProgWrite> program = MakeProgramDialog(doc, nullptr);
    CProgWrite& dialog = *program;
    WxDialogHost host;
    ScriptedMessageBoxes boxes;
};

TEST_F(ProgWriteEndToEnd, WritesReadsAndVerifiesTheSimulatedRadio) {
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        EXPECT_EQ("Ready", Status());
        Capture(window, "program-dialog-ready");
        ASSERT_TRUE(d.Click(kIdProgCom1));
        EXPECT_EQ(1, doc.m_nComPort);

        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Write Good", Status());
        EXPECT_EQ("Verify Ok", Address());
        Capture(window, "program-dialog-written");
        const auto memory = server.Memory();
        for (int a = 0x00C0; a < 0x2000; ++a) ASSERT_EQ(doc.m_byRadioImage[a], memory[a]) << a;

        ASSERT_TRUE(d.Click(kIdProgVerify));
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Verify Good", Status());
        EXPECT_EQ("Verify Ok", Address());

        // The document forgets two channels; the radio still has them.
        doc.m_aChannels[0].m_strRxFreq.clear();
        doc.m_aChannels[10].m_strRxFreq.clear();
        ASSERT_TRUE(d.Click(kIdProgRead));
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Read Good", Status());
        EXPECT_EQ("Verify Ok", Address());
        EXPECT_EQ("312.56250", doc.m_aChannels[0].m_strRxFreq);
        EXPECT_EQ("325.00000", doc.m_aChannels[10].m_strRxFreq);
        EXPECT_TRUE(AllEnabled(d, true));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_FALSE(dialog.m_port.IsConnected());
}

// Keys as the X server delivers them to the focused window: Tab walks the
// push buttons (the port buttons are no tab stops), Enter presses the
// focused one, and Escape stops a running Write although the button that
// had the focus went grey, then closes the dialog once nothing runs.
TEST_F(ProgWriteEndToEnd, TheKeyboardRunsAndEscapeCancelsAWrite) {
    RadioSimFaults faults;
    faults.unansweredWakeUps = 1;  // the Write waits ("Checking...") before it tries again
    server.SetFaults(faults);
    doc.m_nComPort = 1;
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        DialogControls& c = d.Controls();
        EXPECT_EQ(kIdProgWrite, c.GetFocus());
        for (int expected : {int{kIdProgRead}, int{kIdProgVerify}, int{IDCANCEL}, int{kIdProgWrite}}) {
            PressKey(WXK_TAB);
            EXPECT_EQ(expected, c.GetFocus());
        }
        PressKey(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(IDCANCEL, c.GetFocus());
        PressKey(WXK_TAB);
        ASSERT_EQ(kIdProgWrite, c.GetFocus());

        PressKey(WXK_RETURN);
        ASSERT_TRUE(dialog.IsRunning()) << Status();
        EXPECT_TRUE(AllEnabled(d, false));
        // The focus left the disabled buttons for Cancel.
        EXPECT_EQ(IDCANCEL, c.GetFocus());
        ASSERT_TRUE(YieldUntil([&] { return Status() == "Checking..."; })) << Status();
        PressKey(WXK_ESCAPE);
        EXPECT_EQ("Stop", Status());
        EXPECT_FALSE(dialog.IsBusy());
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_TRUE(AllEnabled(d, true));
        EXPECT_TRUE(window.IsModal());
        Capture(window, "program-dialog-stopped");

        PressKey(WXK_TAB);
        EXPECT_EQ(kIdProgWrite, c.GetFocus());
        // Nothing runs: Escape ends the dialog.
        PressKey(WXK_ESCAPE);
        EXPECT_FALSE(window.IsModal());
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(dialog.m_port.IsConnected());
}

// A file's values the radio cannot hold: the Write lists them and sends
// nothing until the user chooses, from the keyboard: Escape (or Enter on
// Cancel, the default button) sends nothing; the take button writes the
// proposed values.
TEST_F(ProgWriteEndToEnd, ValuesTheRadioCannotHoldAreListedBeforeAnyByte) {
    doc.m_aChannels[0].m_strName = "N.E";
    doc.m_strTotLimit = "999";
    doc.m_nComPort = 1;
    const auto memoryBefore = server.Memory();
    auto listed = [](DialogDriver& d) {
        std::vector<std::string> lines;
        for (int i = 0; i < d.Controls().GetCount(kIdHeldValuesList); ++i)
            lines.push_back(d.Controls().GetItemText(kIdHeldValuesList, i));
        return lines;
    };
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        FocusTopLevel(window);
        ASSERT_EQ(kIdProgWrite, d.Controls().GetFocus());
        PressKey(WXK_RETURN);  // the list below; Escape there
        EXPECT_EQ("Ready", Status());
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_TRUE(server.Memory() == memoryBefore);

        ASSERT_EQ(kIdProgWrite, d.Controls().GetFocus());
        PressKey(WXK_RETURN);  // the list again; the take button this time
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Write Good", Status());
        d.Cancel();
    });
    // Real keys reach the list only through the Program dialog's own key
    // (a nested event loop takes no further X key presses here): the list
    // is driven through its dialog's keys.
    host.Expect([&](DialogDriver& d, wxDialog& window) {
        const std::vector<std::string> lines = listed(d);
        ASSERT_EQ(2u, lines.size());
        for (const char* begins : {"Channel 1, Name: \"N.E\"; proposed ", "Radio Options, TOT: Tx limit time: \"999\"; proposed "}) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(begins) != std::string::npos; }))
                << begins;
        }
        EXPECT_EQ(kIdHeldValuesList, d.Controls().GetFocus());
        Capture(window, "held-values-dialog");
        d.Escape();
    });
    host.Expect([&](DialogDriver& d, wxDialog&) {
        d.Dialog().PressKey(DialogKey{DialogKeyCode::Tab});
        ASSERT_EQ(kIdCopyHeldValues, d.Controls().GetFocus());
        d.Dialog().PressKey(DialogKey{DialogKeyCode::Tab});
        ASSERT_EQ(kIdTakeProposedValues, d.Controls().GetFocus());
        d.Enter();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(doc.IsModified());
    // The proposals: the name as the edit keeps it, the time clamped to
    // what the editors accept.
    EXPECT_EQ("NE", doc.m_aChannels[0].m_strName);
    EXPECT_EQ("250", doc.m_strTotLimit);
    const auto memory = server.Memory();
    for (int a = 0x00C0; a < 0x2000; ++a) ASSERT_EQ(doc.m_byRadioImage[a], memory[a]) << a;
}

// A 4 KB radio has no channel names: once it has told its size the Write
// lists the name. The user reads the list for longer than the radio waits
// for the request; taking the radio's values writes it all the same, and a
// Verify then finds it as written.
TEST_F(ProgWriteEndToEnd, AFourKilobyteRadioListsANameAndTakesTheWriteAfterALongLook) {
    RadioSimServer::Settings settings;
    settings.radio.identity = '<';
    RadioSimServer small{settings};
    std::string error;
    ASSERT_TRUE(small.Start(&error)) << error;
    setenv("ZORVEX_COM1", small.DevicePath().c_str(), 1);
    doc.m_aChannels[0].m_strName = "HOME";
    doc.m_nComPort = 1;
    host.Expect([&](DialogDriver& d, wxDialog&) {
        ASSERT_TRUE(d.Click(kIdProgWrite));
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Write Good", Status()) << Address();
        ASSERT_TRUE(d.Click(kIdProgVerify));
        ASSERT_TRUE(RunsToItsEnd());
        EXPECT_EQ("Verify Good", Status()) << Address();
        d.Cancel();
    });
    host.Expect([&](DialogDriver& d, wxDialog&) {
        std::vector<std::string> lines;
        for (int i = 0; i < d.Controls().GetCount(kIdHeldValuesList); ++i)
            lines.push_back(d.Controls().GetItemText(kIdHeldValuesList, i));
        EXPECT_EQ("Channel 1, Name: \"HOME\"; proposed empty, as the radio would hold it", lines.at(0));
        // The radio gives up waiting for the request when the line has
        // been quiet for half a second: the user looks for longer.
        EXPECT_TRUE(YieldUntil([&] {
            bool waiting = true;
            small.WithRadio([&](RadioSim& radio) { waiting = radio.InExchange(); });
            return !waiting;
        }));
        d.Click(kIdTakeProposedValues);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("", doc.m_aChannels[0].m_strName);
    EXPECT_TRUE(doc.IsModified());
    const auto memory = small.Memory();
    for (int a = 0x00C0; a < 0x1000; ++a) ASSERT_EQ(doc.m_byRadioImage[a], memory[a]) << a;
    small.Stop();
}

// Another program holds the port COM1 maps to: the box on screen says so
// under its old first line and tells what to do; the dialog stays as it was.
TEST_F(ProgWriteEndToEnd, APortThatIsHeldSaysWhyOnScreen) {
    CSerialPort holder;
    ASSERT_TRUE(holder.OpenComPort(1));
    WxMessageBoxes onScreen;
    std::string shown;
    size_t colours = 0;
    GtkWindowWatch watch("GtkMessageDialog", nullptr, [&](GtkWidget* box) {
        shown = GtkTextProperty(box, "text");
        colours = CaptureRect(GtkWindowRect(box), "port-setting-error-busy");
        RespondToGtkDialog(box, GTK_RESPONSE_OK);
    });
    doc.m_nComPort = 1;
    host.Expect([&](DialogDriver& d, wxDialog&) {
        ASSERT_TRUE(d.Click(kIdProgWrite));
        EXPECT_TRUE(watch.Done());
        EXPECT_EQ("Ready", Status());
        EXPECT_TRUE(AllEnabled(d, true));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(" Port Setting Error \n" + server.DevicePath() +
                  ": Device or resource busy\nAnother program has the port open: close it, then try again.",
              shown);
    EXPECT_GT(colours, 2u) << "the box was on screen";
    EXPECT_TRUE(holder.IsConnected());
    holder.ClosePort();
}

}  // namespace
