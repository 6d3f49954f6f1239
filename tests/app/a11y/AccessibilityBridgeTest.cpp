// The running program with GTK's accessibility bridge on, as a desktop with
// a screen reader has it: an assistive technology listens on the
// accessibility bus to every event the bridge sends and asks each event's
// object its name and state, while every window the program has is opened,
// turned through page by page and closed. GLib, GTK and ATK log no critical
// and no warning meanwhile.
//
// Runs through tests/run-test.sh --gui --a11y, which starts a session bus of
// its own; the accessibility bus is started from it on demand.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/notebook.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gio/gio.h>
#include <gtk/gtk.h>

#include "RunningShell.h"
#include "app/wx/AboutDlg.h"
#include "app/wx/RdxCtrl.h"
#include "document/ZorvexDoc.h"
#include "grid/GridControl.h"
#include "link/HeldValuesDialog.h"
#include "platform/DialogMessageBox.h"
#include "resources/Commands.h"
#include "resources/SelcallTemplates.h"
#include "support/wx/GtkWindows.h"
#include "support/wx/MessageBoxAnswer.h"

using namespace zorvex;
using namespace zorvex::gui_test;

namespace {

// Every critical and warning GLib's log takes, from before GTK starts; each
// message still goes on to the standard error as before.
class LogRecord {
public:
    static LogRecord& Instance() {
        static LogRecord record;
        return record;
    }
    // The messages logged since the last call.
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_messages, {});
    }

private:
    LogRecord() { g_log_set_writer_func(&LogRecord::Write, this, nullptr); }

    static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
        if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
            gchar* text = g_log_writer_format_fields(level, fields, count, FALSE);
            auto* record = static_cast<LogRecord*>(data);
            std::lock_guard<std::mutex> lock(record->m_mutex);
            record->m_messages.emplace_back(text);
            g_free(text);
        }
        return g_log_writer_default(level, fields, count, nullptr);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

const bool g_logRecorded = (LogRecord::Instance(), true);

// An assistive technology on the accessibility bus: it asks for every
// object, window and focus event, and asks the object of each window, focus
// and state event its name, role and state, as a screen reader does.
class ScreenReader {
public:
    // Empty when it listens, else why not.
    std::string Start() {
        GError* error = nullptr;
        GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (!session) return Failed("no session bus", error);
        GVariant* reply = g_dbus_connection_call_sync(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                                      "GetAddress", nullptr, G_VARIANT_TYPE("(s)"),
                                                      G_DBUS_CALL_FLAGS_NONE, 30000, nullptr, &error);
        g_object_unref(session);
        if (!reply) return Failed("no accessibility bus", error);
        const gchar* address = nullptr;
        g_variant_get(reply, "(&s)", &address);
        m_bus = g_dbus_connection_new_for_address_sync(
            address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        g_variant_unref(reply);
        if (!m_bus) return Failed("cannot join the accessibility bus", error);
        m_subscription = g_dbus_connection_signal_subscribe(m_bus, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                            G_DBUS_SIGNAL_FLAGS_NONE, &ScreenReader::OnSignal, this,
                                                            nullptr);
        for (const char* kind : {"object:", "window:", "focus:"}) {
            GVariant* registered = g_dbus_connection_call_sync(
                m_bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                "RegisterEvent", g_variant_new("(s@ass)", kind, g_variant_new_strv(nullptr, 0), ""), nullptr,
                G_DBUS_CALL_FLAGS_NONE, 30000, nullptr, &error);
            if (!registered) return Failed("the registry takes no listener", error);
            g_variant_unref(registered);
        }
        return {};
    }
    ~ScreenReader() {
        if (!m_bus) return;
        g_dbus_connection_signal_unsubscribe(m_bus, m_subscription);
        g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
        g_object_unref(m_bus);
    }

    int Events() const { return m_events; }
    // Lets the event loop run until every question asked has its answer.
    bool Answered() {
        return YieldUntil([this] { return m_waiting == 0; }, 60);
    }

private:
    static std::string Failed(const char* what, GError* error) {
        std::string text = what;
        if (error) {
            text += std::string(": ") + error->message;
            g_error_free(error);
        }
        return text;
    }

    static void OnSignal(GDBusConnection*, const gchar* sender, const gchar* path, const gchar* interface,
                         const gchar* member, GVariant*, gpointer data) {
        if (!g_str_has_prefix(interface, "org.a11y.atspi.Event.")) return;
        auto* reader = static_cast<ScreenReader*>(data);
        ++reader->m_events;
        const bool object = g_str_equal(interface, "org.a11y.atspi.Event.Object");
        if (object && !g_str_equal(member, "StateChanged")) return;
        reader->Ask(sender, path, "org.freedesktop.DBus.Properties", "Get",
                    g_variant_new("(ss)", "org.a11y.atspi.Accessible", "Name"));
        reader->Ask(sender, path, "org.a11y.atspi.Accessible", "GetState", nullptr);
        reader->Ask(sender, path, "org.a11y.atspi.Accessible", "GetRole", nullptr);
    }

    // An object that went meanwhile answers with an error, as it should.
    void Ask(const gchar* sender, const gchar* path, const char* interface, const char* method, GVariant* args) {
        ++m_waiting;
        g_dbus_connection_call(
            m_bus, sender, path, interface, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, 30000, nullptr,
            [](GObject* bus, GAsyncResult* result, gpointer data) {
                GVariant* answer = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
                if (answer) g_variant_unref(answer);
                --static_cast<ScreenReader*>(data)->m_waiting;
            },
            this);
    }

    GDBusConnection* m_bus = nullptr;
    guint m_subscription = 0;
    int m_events = 0;
    int m_waiting = 0;
};

class AccessibilityBridge : public RunningShellTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(g_getenv("NO_AT_BRIDGE"), nullptr) << "the bridge is switched off";
        UseOnlyThePrintToFileBackend();
        s_reader = new ScreenReader;
        const std::string failure = s_reader->Start();
        ASSERT_EQ(failure, "");
    }
    static void TearDownTestSuite() {
        delete s_reader;
        s_reader = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(s_reader, nullptr);
        RunningShellTest::SetUp();
        m_eventsBefore = s_reader->Events();
    }
    // Closes the program, lets every question the screen reader asked be
    // answered, and holds the log to account for all of it.
    void TearDown() override {
        RunningShellTest::TearDown();
        EXPECT_TRUE(s_reader->Answered());
        EXPECT_GT(s_reader->Events(), m_eventsBefore) << "the screen reader heard nothing";
        for (const std::string& message : LogRecord::Instance().Take()) ADD_FAILURE() << message;
    }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        shell->MainFrame()->GetEventHandler()->ProcessEvent(event);
    }

    static ScreenReader* s_reader;
    int m_eventsBefore = 0;
};

ScreenReader* AccessibilityBridge::s_reader = nullptr;

// Waits until `window` is on the screen.
bool Shown(wxWindow& window) {
    return YieldUntil([&] { return window.IsShownOnScreen() && gtk_widget_get_mapped(window.GetHandle()); });
}

// Turns a sheet to each of its pages in turn, each one on the screen, then
// cancels the dialog or sheet.
void VisitEveryPage(DialogDriver& d, wxDialog& window) {
    ASSERT_TRUE(Shown(window));
    if (CPropertySheet* sheet = d.Sheet()) {
        wxNotebook* book = nullptr;
        for (wxWindow* child : window.GetChildren()) {
            if (!book) book = dynamic_cast<wxNotebook*>(child);
        }
        ASSERT_NE(book, nullptr);
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            EXPECT_TRUE(d.SelectTab(i)) << "page " << i;
            EXPECT_TRUE(Shown(*book->GetPage(static_cast<size_t>(i)))) << "page " << i;
        }
    }
    d.Cancel();
}

// The windows a command of the menus or keys opens: each is visited and
// cancelled.
TEST_F(AccessibilityBridge, EveryDialogAndSheetOfTheMenusAndKeys) {
    Doc().m_bTunerUnlocked = 1;
    const struct {
        int command;
        int windows;  // this one and the ones it opens
    } cases[] = {
        {ID_RADIO_OPTIONS, 1},       {ID_SELCALL_DATA, 1},    {ID_MENU_OPTIONS, 1},         {ID_PROGRAMMING, 1},
        {ID_USER_TONE_TABLE, 1},     {ID_TWO_TONE_TIMING, 1}, {ID_VARIABLE_SELCALL_CODE, 1}, {ID_STATUS_CALL_PREFIX, 1},
        {ID_FIVE_TONE_OPTION, 1},    {ID_RX_AUTO_EDIT, 1},    {ID_TX_AUTO_EDIT, 1},         {ID_SELECT_COPY, 1},
        {ID_TUNER_PASS, 1},          {ID_TUNER_EDIT, 1},
    };
    for (const auto& c : cases) {
        int opened = 0;
        for (int i = 0; i < c.windows; ++i) {
            shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
                ++opened;
                VisitEveryPage(d, window);
            });
        }
        Command(c.command);
        EXPECT_EQ(opened, c.windows) << "command " << c.command;
    }
    // About, as its command opens it, but with time to be looked at before
    // it closes itself.
    int opened = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ++opened;
        VisitEveryPage(d, window);
    });
    CAboutDlg about(600000);
    about.DoModal();
    EXPECT_EQ(opened, 1) << "About";
}

// Windows opened from inside others: the channel sheet from the channel
// grid, a row editor from a grid of the Selcall Data sheet, and the list of
// values the radio cannot hold.
TEST_F(AccessibilityBridge, NestedDialogsAndTheHeldValuesList) {
    int opened = 0;
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ++opened;
        VisitEveryPage(d, window);
    });
    CRdxCtrl& channels = shell->View()->ChannelList();
    channels.GetModel().SelectOnly(2);
    channels.SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == &channels; }));
    PressKey(WXK_RETURN);
    EXPECT_EQ(opened, 1) << "the channel sheet";

    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ++opened;
        ASSERT_TRUE(Shown(window));
        ASSERT_TRUE(d.SelectTab(2));
        auto* grid = dynamic_cast<GridControl*>(d.Controls().Custom(kIdDecodeGrid));
        ASSERT_NE(grid, nullptr);
        grid->SelectRow(3);
        dynamic_cast<wxWindow*>(grid)->SetFocus();
        YieldUntil([grid] { return wxWindow::FindFocus() == dynamic_cast<wxWindow*>(grid); });
        PressKey(WXK_RETURN);
        d.Cancel();
    });
    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ++opened;
        VisitEveryPage(d, window);
    });
    Command(ID_SELCALL_DATA);
    EXPECT_EQ(opened, 3) << "the Selcall Data sheet and its decoder row";

    shell->DialogHost().Expect([&](DialogDriver& d, wxDialog& window) {
        ++opened;
        VisitEveryPage(d, window);
    });
    CHeldValuesDialog held({"Channel 1, Name: \"N.E1\"; the radio would hold \"N\""}, false);
    held.DoModal();
    EXPECT_EQ(opened, 4) << "the held values";
}

// GTK's own windows: a message box, the print dialog and the page setup.
TEST_F(AccessibilityBridge, MessageBoxPrintDialogAndPageSetup) {
    {
        MessageBoxAnswer answer("a11y-message-box");
        AfxMessageBox(" Compile Error ", MB_ICONHAND);
        EXPECT_TRUE(answer.Done());
    }
    for (const auto& [typeName, command] : {std::pair{"GtkPrintUnixDialog", ID_FILE_PRINT},
                                            std::pair{"GtkPageSetupUnixDialog", ID_FILE_PRINT_SETUP}}) {
        GtkWindowWatch watch(typeName, nullptr,
                             [](GtkWidget* dialog) { RespondToGtkDialog(dialog, GTK_RESPONSE_CANCEL); });
        Command(command);
        EXPECT_TRUE(YieldUntil([&] { return watch.Done() && !FindGtkWindow(typeName); })) << typeName;
    }
}

}  // namespace
