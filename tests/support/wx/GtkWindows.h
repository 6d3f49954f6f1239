// GTK's own windows in GUI tests. Message boxes and the print dialog are
// GTK's windows, not wx's, so tests reach them through GTK.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include "platform/wx/WxControls.h"

#include "support/wx/GuiTestSupport.h"

namespace zorvex::gui_test {

// GTK's print dialog offers only "Print to File", as on a machine with no
// printer installed, and waits for no printing system. Call before the
// program starts.
inline void UseOnlyThePrintToFileBackend() {
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
}

// The mapped top-level GTK window of type `typeName` ("GtkMessageDialog",
// "GtkPrintUnixDialog"), or null.
inline GtkWidget* FindGtkWindow(const char* typeName) {
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at && !found; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        if (std::strcmp(G_OBJECT_TYPE_NAME(window), typeName) == 0 && gtk_widget_get_mapped(window)) found = window;
    }
    g_list_free(windows);
    return found;
}

// The window's frame on the screen.
inline wxRect GtkWindowRect(GtkWidget* widget) {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gtk_widget_get_window(widget), &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

// A text property of a GTK object ("text" of a message box).
inline std::string GtkTextProperty(gpointer object, const char* name) {
    gchar* value = nullptr;
    g_object_get(object, name, &value, nullptr);
    std::string text = value ? value : "";
    g_free(value);
    return text;
}

// Forgets the draws `widget` (a top-level window) has done and asks it to
// draw itself again; DrawnAgain tells when it has. A window that is not on
// screen yet draws once it is mapped.
inline void AskToDraw(GtkWidget* widget) {
    GObject* object = G_OBJECT(widget);
    if (!g_object_get_data(object, "zorvex-test-draws")) {
        // Before the window's own handler: a handler that stops the signal
        // cannot hide the draw, and the whole drawing is done and on its way
        // to the server by the time the event loop returns.
        g_signal_connect(widget, "draw", G_CALLBACK(+[](GtkWidget* drawn, cairo_t*, gpointer) -> gboolean {
                             g_object_set_data(G_OBJECT(drawn), "zorvex-test-drawn", GINT_TO_POINTER(1));
                             return FALSE;
                         }),
                         nullptr);
        g_object_set_data(object, "zorvex-test-draws", GINT_TO_POINTER(1));
    }
    g_object_set_data(object, "zorvex-test-drawn", nullptr);
    gtk_widget_queue_draw(widget);
}
inline bool DrawnAgain(GtkWidget* widget) {
    return gtk_widget_get_mapped(widget) && g_object_get_data(G_OBJECT(widget), "zorvex-test-drawn") != nullptr;
}

// Asks `top` (a top-level window) to draw itself and waits until it has.
inline bool WaitDrawn(GtkWidget* top) {
    AskToDraw(top);
    return YieldUntil([top] { return DrawnAgain(top); });
}

// Waits until the idle work GTK had queued (such as telling the
// accessibility layer where the focus went) is done: a marker queued behind
// it, at the lowest priority, has run.
inline bool FinishIdleWork() {
    auto ran = std::make_shared<bool>(false);
    g_idle_add_full(
        G_PRIORITY_LOW,
        +[](gpointer data) -> gboolean {
            **static_cast<std::shared_ptr<bool>*>(data) = true;
            return G_SOURCE_REMOVE;
        },
        new std::shared_ptr<bool>(ran), +[](gpointer data) { delete static_cast<std::shared_ptr<bool>*>(data); });
    return YieldUntil([ran] { return *ran; });
}

// Answers a GtkDialog as its button with `response` does.
inline void RespondToGtkDialog(GtkWidget* dialog, int response) { gtk_dialog_response(GTK_DIALOG(dialog), response); }

// Looks every 50 ms (GTK's own modal loops run timers too) for a window of
// `typeName` that is on screen and `ready` (null: at once), waits until it
// has drawn itself after that, and then runs `act` on it, once.
class GtkWindowWatch : private wxTimer {
public:
    GtkWindowWatch(const char* typeName, std::function<bool(GtkWidget*)> ready, std::function<void(GtkWidget*)> act)
        : m_typeName(typeName), m_ready(std::move(ready)), m_act(std::move(act)) {
        Start(50);
    }
    ~GtkWindowWatch() override { Stop(); }

    bool Done() const { return m_done; }

private:
    void Notify() override {
        GtkWidget* window = FindGtkWindow(m_typeName);
        if (!window || (m_ready && !m_ready(window))) {
            m_asked = nullptr;
            return;
        }
        if (window != m_asked) {
            m_asked = window;
            AskToDraw(window);
            return;
        }
        if (!DrawnAgain(window)) return;
        Stop();
        m_done = true;
        m_act(window);
    }

    const char* m_typeName;
    std::function<bool(GtkWidget*)> m_ready;
    std::function<void(GtkWidget*)> m_act;
    GtkWidget* m_asked = nullptr;  // the window asked to draw
    bool m_done = false;
};

// The natural size of list box `list` (a wxListBox's scrolled window) as
// GTK's tree view has it so far: the size that shows every row it has
// measured. It measures its rows a time slice at a time while the event loop
// runs, so asked again and again it gets to the size of all of them.
inline wxSize GtkListNaturalSize(wxWindow* list) {
    gtk_widget_queue_resize(gtk_bin_get_child(GTK_BIN(list->GetHandle())));
    return ScrolledNaturalSize(*list);
}

}  // namespace zorvex::gui_test
