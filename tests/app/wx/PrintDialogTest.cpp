// GTK's print dialog, opened with Ctrl+P in the running program on a machine
// without a printer ("Print to File" only), used with real key presses and
// clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <wx/uiaction.h>

#include "RunningShell.h"
#include "support/wx/GtkWindows.h"

using namespace zorvex;
using namespace zorvex::gui_test;

namespace {

// The first widget inside `container` (itself included) of GTK type
// `typeName`, depth first, or null.
void* FindGtkChild(void* container, const char* typeName) {
    static auto typeOf = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
    static auto fromName = GtkFunction<size_t (*)(const char*)>("g_type_from_name");
    static auto isA = GtkFunction<int (*)(void*, size_t)>("g_type_check_instance_is_a");
    static auto forall = GtkFunction<void (*)(void*, void (*)(void*, void*), void*)>("gtk_container_forall");
    if (std::strcmp(typeOf(container), typeName) == 0) return container;
    if (!isA(container, fromName("GtkContainer"))) return nullptr;
    struct Search {
        const char* typeName;
        void* found;
    } search{typeName, nullptr};
    forall(
        container,
        [](void* child, void* data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = FindGtkChild(child, s->typeName);
        },
        &search);
    return search.found;
}

// Where `widget` is on the screen.
wxRect ScreenRectOfGtkWidget(void* widget) {
    static auto toplevel = GtkFunction<void* (*)(void*)>("gtk_widget_get_toplevel");
    static auto translate =
        GtkFunction<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    static auto window = GtkFunction<void* (*)(void*)>("gtk_widget_get_window");
    static auto origin = GtkFunction<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    static auto width = GtkFunction<int (*)(void*)>("gtk_widget_get_allocated_width");
    static auto height = GtkFunction<int (*)(void*)>("gtk_widget_get_allocated_height");
    void* top = toplevel(widget);
    int x = 0, y = 0, left = 0, topY = 0;
    translate(widget, top, 0, 0, &x, &y);
    origin(window(top), &left, &topY);
    return wxRect(left + x, topY + y, width(widget), height(widget));
}

// Where the first row of tree view `view` is on the screen.
wxPoint FirstRowOf(void* view) {
    static auto rows = GtkFunction<void* (*)(void*)>("gtk_tree_view_get_bin_window");
    static auto origin = GtkFunction<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    int x = 0, y = 0;
    origin(rows(view), &x, &y);
    return wxPoint(x + 40, y + 10);
}

void ClickAt(wxPoint point, int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    SyncWithServer();
    mouse.MouseClick(button);
    SyncWithServer();
    YieldFor(150);
}

bool PrintButtonEnabled(void* dialog) {
    static auto button = GtkFunction<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    static auto sensitive = GtkFunction<int (*)(void*)>("gtk_widget_is_sensitive");
    void* print = button(dialog, kGtkResponseOk);
    return print && sensitive(print);
}

// The "Page Setup" tab's label (the notebook's second page).
void* PageSetupTab(void* dialog) {
    static auto page = GtkFunction<void* (*)(void*, int)>("gtk_notebook_get_nth_page");
    static auto label = GtkFunction<void* (*)(void*, void*)>("gtk_notebook_get_tab_label");
    void* notebook = FindGtkChild(dialog, "GtkNotebook");
    return notebook ? label(notebook, page(notebook, 1)) : nullptr;
}

// Gives the dialog the X input focus, as a window manager would.
void FocusGtkWindow(void* window) {
    static auto gdkWindow = GtkFunction<void* (*)(void*)>("gtk_widget_get_window");
    static auto focus = GtkFunction<void (*)(void*, unsigned)>("gdk_window_focus");
    static auto active = GtkFunction<int (*)(void*)>("gtk_window_is_active");
    focus(gdkWindow(window), 0);
    SyncWithServer();
    YieldUntil([&] { return active(window) != 0; }, 2);
}

class PrintDialog : public RunningShellTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseOnlyThePrintToFileBackend());
        RunningShellTest::SetUp();
        for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    }

    // Opens the print dialog with Ctrl+P, runs `use` on it once it shows and
    // cancels it; false if it did not show.
    bool UseDialog(const std::function<void(void*)>& use) {
        GtkWindowWatch watch("GtkPrintUnixDialog", nullptr, [&](void* dialog) {
            FocusGtkWindow(dialog);
            use(dialog);
            RespondToGtkDialog(dialog, kGtkResponseCancel);
        });
        PressKey('P', wxMOD_CONTROL);
        return YieldUntil([&] { return watch.Done() && !FindGtkWindow("GtkPrintUnixDialog"); }, 60);
    }
};

TEST_F(PrintDialog, OpensOnAPrinterWithItsPrintButtonEnabled) {
    bool enabled = false;
    ASSERT_TRUE(UseDialog([&](void* dialog) {
        enabled = PrintButtonEnabled(dialog);
        CaptureRect(GtkWindowRect(dialog), "print-dialog-opened");
    }));
    EXPECT_TRUE(enabled);
}

// Typing in the printer list a name no printer has clears the list's
// selection; the search then closes (by itself after five seconds, or with
// Escape), the "Page Setup" tab opens with "Pages per side" focused, and
// Page Down changes it. The dialog stays on a printer, and the process alive.
TEST_F(PrintDialog, SurvivesTypingANameNoPrinterHasAndChangingThePageSetupTab) {
    for (const bool waitForTheSearchToClose : {true, false}) {
        SCOPED_TRACE(waitForTheSearchToClose ? "search closed by itself" : "search closed with Escape");
        bool enabledAfterTyping = false;
        ASSERT_TRUE(UseDialog([&](void* dialog) {
            void* printers = FindGtkChild(dialog, "GtkTreeView");
            void* tab = PageSetupTab(dialog);
            ASSERT_TRUE(printers && tab);
            ClickAt(FirstRowOf(printers));  // "Print to File"
            PressKey('z');
            YieldFor(150);
            CaptureRect(GtkWindowRect(dialog), "print-dialog-typed");
            enabledAfterTyping = PrintButtonEnabled(dialog);
            if (waitForTheSearchToClose) {
                YieldFor(5500);
            } else {
                PressKey(WXK_ESCAPE);
            }
            const wxRect tabRect = ScreenRectOfGtkWidget(tab);
            ClickAt(tabRect.GetTopLeft() + wxPoint(tabRect.width / 2, tabRect.height / 2));
            for (int press = 0; press < 3; ++press) {
                PressKey(WXK_PAGEDOWN);
                YieldFor(100);
            }
            CaptureRect(GtkWindowRect(dialog), "print-dialog-page-setup");
            const wxRect whole = GtkWindowRect(dialog);
            ClickAt(whole.GetTopLeft() + wxPoint(whole.width / 2, whole.height / 2), wxMOUSE_BTN_RIGHT);
            YieldFor(300);
        }));
        EXPECT_TRUE(enabledAfterTyping) << "no printer selected";
    }
}

}  // namespace
