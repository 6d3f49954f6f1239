// A Read in the running program over a modified document: GTK's own save
// question, New's, comes first, over the Program dialog, and only Yes with a
// save that happens, or No, lets the Read send anything. The simulated radio
// on a pseudo-terminal, which COM1 is pointed at, counts the bytes the
// program sends.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <wx/uiaction.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/DocumentFiles.h"
#include "app/wx/AppShell.h"
#include "app/wx/MainFrame.h"
#include "app/wx/ZorvexView.h"
#include "document/DataFile.h"
#include "document/ZorvexDoc.h"
#include "link/ProgWrite.h"
#include "platform/MessageSink.h"
#include "platform/wx/WxDialogHost.h"
#include "platform/wx/WxProfile.h"
#include "resources/Commands.h"
#include "resources/ProgWriteTemplate.h"
#include "support/wx/DialogWindowOf.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/GuiTestSupport.h"
#include "tools/radiosim/RadioSimServer.h"

using namespace zorvex;
namespace fs = std::filesystem;

namespace {

// What a GTK window showed when it was answered.
struct SeenGtkWindow {
    bool shown = false;
    std::string title;
    std::string text;  // a message box's
    GtkWindow* owner = nullptr;
};

// Answers the next GTK window of `typeName` with `answer`, noting what it
// showed first.
class GtkWindowAnswer {
public:
    GtkWindowAnswer(const char* typeName, std::function<void(GtkWidget*)> answer)
        : m_watch(typeName, nullptr, [this, typeName, answer = std::move(answer)](GtkWidget* window) {
              seen.shown = true;
              const gchar* title = gtk_window_get_title(GTK_WINDOW(window));
              seen.title = title ? title : "";
              if (std::string(typeName) == "GtkMessageDialog") seen.text = gui_test::GtkTextProperty(window, "text");
              seen.owner = gtk_window_get_transient_for(GTK_WINDOW(window));
              answer(window);
          }) {}
    SeenGtkWindow seen;

private:
    gui_test::GtkWindowWatch m_watch;
};

// Answers with a key, as the user does: the window gets the input focus
// first (no window manager hands it over).
std::function<void(GtkWidget*)> PressOnIt(int key) {
    return [key](GtkWidget* window) {
        gdk_window_focus(gtk_widget_get_window(window), 0);
        gui_test::SyncWithServer();
        gui_test::PressKey(key);
    };
}

std::function<void(GtkWidget*)> RespondWith(int response) {
    return [response](GtkWidget* window) { gui_test::RespondToGtkDialog(window, response); };
}

// Clicks `window` with the mouse, through the X server.
void ClickOnButton(wxWindow& window) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(6, window.GetSize().y / 2));
    gui_test::SyncWithServer();
    mouse.MouseClick();
    gui_test::SyncWithServer();
}

class ReadQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("read-question-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        std::string error;
        ASSERT_TRUE(server.Start(&error)) << error;
        setenv("ZORVEX_COM1", server.DevicePath().c_str(), 1);
        fs::remove(WxProfile::UserProfilePath("zorvex-test"));
        shell = std::make_unique<AppShell>();
        auto recorder = std::make_unique<RecordingMessageSink>();
        messages = recorder.get();
        // The program's own file dialogs and save question.
        shell->StartUp(CommandLine{"", false}, WxProfile::OpenUserProfile("zorvex-test"), std::move(recorder));
        ASSERT_NE(shell->MainFrame(), nullptr);
        Command(ID_MODEL_27);
        Command(ID_PORT_COM1);
        // The radio holds channel 4 on 312.5625 MHz.
        CZorvexDoc radio;
        radio.m_nModel = 27;
        radio.UpdateModel();
        radio.ResetToModelDefaults();
        radio.m_aChannels[3].m_strRxFreq = "312.56250";
        ASSERT_TRUE(radio.BuildRadioImage());
        std::array<std::uint8_t, RadioSim::kMaxMemory> memory{};
        for (int i = 0; i < RadioSim::kMaxMemory; ++i) memory[i] = radio.m_byRadioImage[i];
        server.SetMemory(memory);
        gui_test::FocusTopLevel(*shell->MainFrame());
    }
    void TearDown() override {
        if (shell && shell->MainFrame()) shell->MainFrame()->Close(true);
        wxYield();
        shell.reset();
        server.Stop();
        unsetenv("ZORVEX_COM1");
        fs::remove_all(m_dir);
    }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    }
    CZorvexDoc& Doc() { return shell->Document(); }
    CProgWrite& Program() { return shell->View()->ProgramDialog(); }
    std::string Status() { return Program().m_barData ? Program().m_barData->GetWindowText() : "?"; }
    std::string Title() { return shell->MainFrame()->GetTitle().utf8_string(); }
    // The user's edit, not yet saved.
    void Edit() {
        Doc().m_aChannels[3].m_strRxFreq = "330.00000";
        Doc().SetModifiedFlag(true);
    }
    // Opens the Program dialog with F2 and runs `script` in it.
    void InTheProgramDialog(std::function<void(DialogDriver&, wxDialog&)> script) {
        bool ran = false;
        shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
            EXPECT_TRUE(gui_test::WaitPainted(window));  // on screen: its buttons take clicks
            script(d, window);
            ran = true;
            d.Cancel();
        });
        gui_test::PressKey(WXK_F2);
        EXPECT_TRUE(ran);
    }
    // Clicks Read with the mouse while `answer` waits for the question.
    void ClickRead(DialogDriver& d, const GtkWindowAnswer& answer, bool asked = true) {
        wxWindow* read = gui_test::DialogWindowOf(d, kIdProgRead);
        ASSERT_NE(read, nullptr);
        ClickOnButton(*read);
        EXPECT_EQ(answer.seen.shown, asked);
    }
    // The Read went ahead: bytes went out, and it came to its end.
    void ExpectTheReadRan() {
        EXPECT_TRUE(gui_test::YieldUntil([&] { return server.Counts().fromPc > 0; }));
        EXPECT_TRUE(gui_test::YieldUntil([&] { return !Program().IsRunning(); }));
    }

    RadioSimServer server{RadioSimServer::Settings{}};
    std::unique_ptr<AppShell> shell;
    RecordingMessageSink* messages = nullptr;
    fs::path m_dir;
};

// Untitled: Cancel, and Yes whose Save As is cancelled, read nothing and
// send nothing; the document keeps the user's edit, unsaved.
TEST_F(ReadQuestion, CancelOrASaveThatDoesNotHappenSendsNothing) {
    Edit();
    InTheProgramDialog([&](DialogDriver& d, wxDialog& window) {
        {
            SCOPED_TRACE("Cancel");
            GtkWindowAnswer question("GtkMessageDialog", PressOnIt(WXK_ESCAPE));
            ClickRead(d, question);
            EXPECT_EQ(question.seen.text, "Save changes to Untitled?");
            EXPECT_EQ(question.seen.title, kAppTitle);
            // Over the Program dialog, not behind it.
            EXPECT_EQ(question.seen.owner, GTK_WINDOW(window.GetHandle()));
        }
        {
            SCOPED_TRACE("Yes, then Cancel in Save As");
            GtkWindowAnswer saveAs("GtkFileChooserDialog", RespondWith(GTK_RESPONSE_CANCEL));
            GtkWindowAnswer question("GtkMessageDialog", PressOnIt(WXK_RETURN));
            ClickRead(d, question);
            EXPECT_EQ(question.seen.text, "Save changes to Untitled?");
            EXPECT_TRUE(saveAs.seen.shown);
            EXPECT_EQ(saveAs.seen.owner, GTK_WINDOW(window.GetHandle()));
        }
        gui_test::Settle();  // what the clicks did, done: a Read would have started
        EXPECT_EQ(server.Counts().fromPc, 0);
        EXPECT_FALSE(Program().IsRunning());
        EXPECT_EQ(Status(), "Ready");
        EXPECT_TRUE(d.Controls().IsEnabled(kIdProgRead));
    });
    EXPECT_EQ(Doc().m_aChannels[3].m_strRxFreq, "330.00000");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "Untitled - vandrel");
    EXPECT_TRUE(messages->Texts().empty());
}

// A document with a file: Yes saves it there, No lets the edit go; either
// way the Read goes ahead, and the document it gives is the radio's,
// unmodified, so nothing asks to save it over the file.
TEST_F(ReadQuestion, YesSavesAndNoDiscardsTheEditAndBothRead) {
    const std::string path = (m_dir / "radio.vdl").string();
    ASSERT_TRUE(SaveDataFile(Doc(), path, *messages));
    ASSERT_TRUE(shell->Files().OpenDocumentFile(path));
    shell->RefreshFrame();

    Edit();
    InTheProgramDialog([&](DialogDriver& d, wxDialog&) {
        GtkWindowAnswer question("GtkMessageDialog", PressOnIt(WXK_RETURN));
        ClickRead(d, question);
        EXPECT_EQ(question.seen.text, "Save changes to radio.vdl?");
        ExpectTheReadRan();
    });
    CZorvexDoc saved;
    ASSERT_EQ(LoadDataFile(saved, path, *messages), DataFileLoad::Loaded);
    EXPECT_EQ(saved.m_aChannels[3].m_strRxFreq, "330.00000");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "radio.vdl - vandrel");

    server.ResetCounts();
    Edit();
    InTheProgramDialog([&](DialogDriver& d, wxDialog&) {
        GtkWindowAnswer question("GtkMessageDialog", RespondWith(GTK_RESPONSE_NO));
        ClickRead(d, question);
        ExpectTheReadRan();
    });
    EXPECT_EQ(Doc().m_aChannels[3].m_strRxFreq, "312.56250");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "radio.vdl - vandrel");
    ASSERT_EQ(LoadDataFile(saved, path, *messages), DataFileLoad::Loaded);
    EXPECT_EQ(saved.m_aChannels[3].m_strRxFreq, "330.00000");
    EXPECT_TRUE(messages->Texts().empty());

    // Nothing to save after that Read: no question.
    server.ResetCounts();
    InTheProgramDialog([&](DialogDriver& d, wxDialog&) {
        GtkWindowAnswer question("GtkMessageDialog", PressOnIt(WXK_ESCAPE));
        ClickRead(d, question, false);
        ExpectTheReadRan();
        EXPECT_FALSE(question.seen.shown);
    });
}

}  // namespace
