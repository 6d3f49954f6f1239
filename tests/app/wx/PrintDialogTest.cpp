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
GtkWidget* FindGtkChild(GtkWidget* container, const char* typeName) {
    if (std::strcmp(G_OBJECT_TYPE_NAME(container), typeName) == 0) return container;
    if (!GTK_IS_CONTAINER(container)) return nullptr;
    struct Search {
        const char* typeName;
        GtkWidget* found;
    } search{typeName, nullptr};
    gtk_container_forall(
        GTK_CONTAINER(container),
        [](GtkWidget* child, gpointer data) {
            auto* s = static_cast<Search*>(data);
            if (!s->found) s->found = FindGtkChild(child, s->typeName);
        },
        &search);
    return search.found;
}

// Where `widget` is on the screen.
wxRect ScreenRectOfGtkWidget(GtkWidget* widget) {
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    int x = 0, y = 0, left = 0, topY = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(top), &left, &topY);
    return wxRect(left + x, topY + y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
}

// Where the first row of tree view `view` is on the screen.
wxPoint FirstRowOf(GtkWidget* view) {
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_tree_view_get_bin_window(GTK_TREE_VIEW(view)), &x, &y);
    return wxPoint(x + 40, y + 10);
}

void ClickAt(wxPoint point, int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(point);
    SyncWithServer();
    mouse.MouseClick(button);
    SyncWithServer();
}

// The search window a list of `dialog` has open (GTK's own pop-up over the
// dialog), or null.
GtkWidget* OpenSearchOf(GtkWidget* dialog) {
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at && !found; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        if (gtk_window_get_transient_for(GTK_WINDOW(window)) == GTK_WINDOW(dialog) &&
            gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_POPUP && gtk_widget_get_mapped(window)) {
            found = window;
        }
    }
    g_list_free(windows);
    return found;
}

bool PrintButtonEnabled(GtkWidget* dialog) {
    GtkWidget* print = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    return print && gtk_widget_is_sensitive(print);
}

// The "Page Setup" tab's label (the notebook's second page).
GtkWidget* PageSetupTab(GtkWidget* dialog) {
    GtkWidget* notebook = FindGtkChild(dialog, "GtkNotebook");
    if (!notebook) return nullptr;
    return gtk_notebook_get_tab_label(GTK_NOTEBOOK(notebook), gtk_notebook_get_nth_page(GTK_NOTEBOOK(notebook), 1));
}

// Gives the dialog the X input focus, as a window manager would.
void FocusGtkWindow(GtkWidget* window) {
    gdk_window_focus(gtk_widget_get_window(window), 0);
    SyncWithServer();
    YieldUntil([&] { return gtk_window_is_active(GTK_WINDOW(window)) != 0; });
}

class PrintDialog : public RunningShellTest {
protected:
    void SetUp() override {
        UseOnlyThePrintToFileBackend();
        RunningShellTest::SetUp();
        for (CChData& channel : Doc().m_aChannels) channel.m_strRxFreq = "301.01250";
    }

    // Opens the print dialog with Ctrl+P, runs `use` on it once it shows and
    // cancels it; false if it did not show.
    bool UseDialog(const std::function<void(GtkWidget*)>& use) {
        GtkWindowWatch watch("GtkPrintUnixDialog", nullptr, [&](GtkWidget* dialog) {
            FocusGtkWindow(dialog);
            use(dialog);
            RespondToGtkDialog(dialog, GTK_RESPONSE_CANCEL);
        });
        PressKey('P', wxMOD_CONTROL);
        return YieldUntil([&] { return watch.Done() && !FindGtkWindow("GtkPrintUnixDialog"); }, 60);
    }
};

TEST_F(PrintDialog, OpensOnAPrinterWithItsPrintButtonEnabled) {
    bool enabled = false;
    ASSERT_TRUE(UseDialog([&](GtkWidget* dialog) {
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
        ASSERT_TRUE(UseDialog([&](GtkWidget* dialog) {
            GtkWidget* printers = FindGtkChild(dialog, "GtkTreeView");
            GtkWidget* tab = PageSetupTab(dialog);
            ASSERT_TRUE(printers && tab);
            ClickAt(FirstRowOf(printers));  // "Print to File"
            PressKey('z');
            // The list's search opens in a window of its own.
            const auto searching = [dialog] { return OpenSearchOf(dialog) != nullptr; };
            EXPECT_TRUE(YieldUntil(searching));
            if (GtkWidget* search = OpenSearchOf(dialog)) WaitDrawn(search);
            WaitDrawn(dialog);
            CaptureRect(GtkWindowRect(dialog), "print-dialog-typed");
            enabledAfterTyping = PrintButtonEnabled(dialog);
            if (!waitForTheSearchToClose) PressKey(WXK_ESCAPE);
            EXPECT_TRUE(YieldUntil([&] { return !searching(); }));
            const wxRect tabRect = ScreenRectOfGtkWidget(tab);
            ClickAt(tabRect.GetTopLeft() + wxPoint(tabRect.width / 2, tabRect.height / 2));
            for (int press = 0; press < 3; ++press) PressKey(WXK_PAGEDOWN);
            WaitDrawn(dialog);
            CaptureRect(GtkWindowRect(dialog), "print-dialog-page-setup");
            const wxRect whole = GtkWindowRect(dialog);
            ClickAt(whole.GetTopLeft() + wxPoint(whole.width / 2, whole.height / 2), wxMOUSE_BTN_RIGHT);
        }));
        EXPECT_TRUE(enabledAfterTyping) << "no printer selected";
    }
}

}  // namespace
