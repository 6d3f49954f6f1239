#include "support/wx/ForeignSelection.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "support/wx/GuiTestSupport.h"

// After wx: X11's headers define None, Bool, Status, True, False... (this
// file is kept out of the unity batches for that reason).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtk/gtk.h>

namespace zorvex::gui_test {

namespace {

// Answers one request for the selection's contents.
void Answer(Display* display, const XSelectionRequestEvent& request, const std::string& text) {
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = request.property == None ? request.target : request.property;
    XEvent event{};
    XSelectionEvent& reply = event.xselection;
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    if (request.target == targets) {
        const Atom offered[] = {targets, utf8, XA_STRING};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
        reply.property = property;
    } else if (request.target == utf8 || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        reply.property = property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &event);
    XFlush(display);
}

// The child: takes PRIMARY with a server timestamp, says so on `ready`, and
// serves it until another client takes it.
[[noreturn]] void OwnPrimary(const std::string& text, int ready) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) _exit(1);
    const Window window = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // A server timestamp to take the selection with.
    XSelectInput(display, window, PropertyChangeMask);
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XWindowEvent(display, window, PropertyChangeMask, &event);
    XSetSelectionOwner(display, XA_PRIMARY, window, event.xproperty.time);
    const char owned = XGetSelectionOwner(display, XA_PRIMARY) == window ? '1' : '0';
    if (write(ready, &owned, 1) != 1 || owned != '1') _exit(1);
    close(ready);
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == SelectionClear) _exit(0);
        if (event.type == SelectionRequest) Answer(display, event.xselectionrequest, text);
    }
}

}  // namespace

ForeignPrimarySelection::ForeignPrimarySelection(const std::string& utf8) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    m_child = fork();
    if (m_child == 0) {
        close(pipeEnds[0]);
        OwnPrimary(utf8, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    pollfd wait{pipeEnds[0], POLLIN, 0};
    char owned = '0';
    if (m_child > 0 && poll(&wait, 1, 5000) == 1 && read(pipeEnds[0], &owned, 1) == 1) m_owned = owned == '1';
    close(pipeEnds[0]);
}

ForeignPrimarySelection::~ForeignPrimarySelection() {
    if (m_child <= 0) return;
    kill(m_child, SIGTERM);
    waitpid(m_child, nullptr, 0);
}

SelectionAnswers::SelectionAnswers() : m_since(static_cast<std::uint32_t>(ServerTime())) {
    m_hook = g_signal_add_emission_hook(
        g_signal_lookup("selection-received", GTK_TYPE_WIDGET), 0,
        +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
            auto* answers = static_cast<SelectionAnswers*>(data);
            const auto* answer = static_cast<const GtkSelectionData*>(g_value_get_boxed(&values[1]));
            // The time the request was made with (none: made now).
            const guint32 asked = g_value_get_uint(&values[2]);
            if (!answer || gtk_selection_data_get_length(answer) < 0) return TRUE;  // refused
            if (asked != GDK_CURRENT_TIME && ServerTimeAfter(answers->m_since, asked)) {
                return TRUE;  // an earlier request's
            }
            // The text, not the list of forms the owner offers it in nor
            // anything else asked of the owner.
            gchar* target = gdk_atom_name(gtk_selection_data_get_target(answer));
            static const char* const kTextTargets[] = {"UTF8_STRING",   "STRING",     "TEXT",
                                                       "COMPOUND_TEXT", "text/plain", "text/plain;charset=utf-8"};
            for (const char* text : kTextTargets) {
                if (target && std::strcmp(target, text) == 0) ++answers->m_count;
            }
            g_free(target);
            return TRUE;
        },
        this, nullptr);
}

SelectionAnswers::~SelectionAnswers() {
    g_signal_remove_emission_hook(g_signal_lookup("selection-received", GTK_TYPE_WIDGET), m_hook);
}

bool SelectionAnswers::Wait() {
    return YieldUntil([this] { return m_count > 0; }) && Settle();
}

bool MiddleClick(wxWindow& window, wxPoint at) {
    if (at == wxDefaultPosition) at = wxPoint(window.GetClientSize().x / 4, window.GetClientSize().y / 2);
    Settle();  // what came before (the owner's new selection among it), done
    WaitPastDoubleClickTime();
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.ClientToScreen(at));
    SyncWithServer();
    SelectionAnswers answers;
    mouse.MouseClick(wxMOUSE_BTN_MIDDLE);
    return answers.Wait();
}

wxPoint StartOfText(wxWindow& textControl) {
    const wxSize size = textControl.GetClientSize();
    return wxPoint(std::min(12, size.x / 4), size.y / 2);
}

namespace {

// What GTK's drag and drop has done since the watch began: signals of any
// widget, seen through emission hooks.
class DragWatch {
public:
    DragWatch() {
        m_begin = Hook("drag-begin", [](DragWatch& watch, const GValue*) { ++watch.begun; });
        m_motion = Hook("drag-motion", [](DragWatch& watch, const GValue* values) {
            // The widget and the point (its own coordinates) the pointer is
            // over, to the screen.
            auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
            GtkWidget* top = gtk_widget_get_toplevel(widget);
            int x = 0, y = 0, left = 0, top_ = 0;
            if (gtk_widget_translate_coordinates(widget, top, g_value_get_int(&values[2]), g_value_get_int(&values[3]),
                                                 &x, &y) &&
                gtk_widget_get_window(top)) {
                gdk_window_get_origin(gtk_widget_get_window(top), &left, &top_);
                watch.lastOver = wxPoint(left + x, top_ + y);
            }
        });
        m_end = Hook("drag-end", [](DragWatch& watch, const GValue*) { ++watch.ended; });
    }
    ~DragWatch() {
        g_signal_remove_emission_hook(g_signal_lookup("drag-begin", GTK_TYPE_WIDGET), m_begin);
        g_signal_remove_emission_hook(g_signal_lookup("drag-motion", GTK_TYPE_WIDGET), m_motion);
        g_signal_remove_emission_hook(g_signal_lookup("drag-end", GTK_TYPE_WIDGET), m_end);
    }
    DragWatch(const DragWatch&) = delete;
    DragWatch& operator=(const DragWatch&) = delete;

    int begun = 0;
    int ended = 0;
    wxPoint lastOver = wxDefaultPosition;  // on the screen, where a drop target was last told the drag is

private:
    using Seen = void (*)(DragWatch&, const GValue*);
    struct Hooked {
        DragWatch* watch;
        Seen seen;
    };
    gulong Hook(const char* signal, Seen seen) {
        return g_signal_add_emission_hook(
            g_signal_lookup(signal, GTK_TYPE_WIDGET), 0,
            +[](GSignalInvocationHint*, guint, const GValue* values, gpointer data) -> gboolean {
                auto* hooked = static_cast<Hooked*>(data);
                hooked->seen(*hooked->watch, values);
                return TRUE;
            },
            new Hooked{this, seen}, +[](gpointer data) { delete static_cast<Hooked*>(data); });
    }

    gulong m_begin = 0, m_motion = 0, m_end = 0;
};

}  // namespace

bool DragWithMouse(wxPoint from, wxPoint to, int modifiers) {
    DragWatch watch;
    wxUIActionSimulator mouse;
    mouse.MouseMove(from);
    SyncWithServer();
    mouse.MouseDown(wxMOUSE_BTN_LEFT);
    SyncWithServer();
    constexpr int kSteps = 20;
    const int modifierKeys[] = {modifiers & wxMOD_SHIFT ? WXK_SHIFT : 0, modifiers & wxMOD_CONTROL ? WXK_CONTROL : 0};
    bool ok = true;
    for (int step = 1; step <= kSteps; ++step) {
        if (step == kSteps / 2) {
            // The drag is under way once the hand has moved past GTK's
            // threshold and the event loop has seen it.
            ok = YieldUntil([&watch] { return watch.begun > 0; });
            for (int key : modifierKeys) {
                if (key) mouse.KeyDown(key);
            }
        }
        mouse.MouseMove(from + (to - from) * step / kSteps);
        SyncWithServer();
    }
    // Released once the drop target has been told the drag is over `to`
    // and its answer is back, so the drop goes where the hand let go.
    ok = ok && YieldUntil([&watch, to] {
             return std::abs(watch.lastOver.x - to.x) <= 1 && std::abs(watch.lastOver.y - to.y) <= 1;
         });
    SyncWithServer();
    mouse.MouseUp(wxMOUSE_BTN_LEFT);
    SyncWithServer();
    for (int key : modifierKeys) {
        if (key) mouse.KeyUp(key);
    }
    // The drag ends once the target has taken the drop (or refused it) and
    // the source has heard so.
    return YieldUntil([&watch] { return watch.ended > 0; }) && ok;
}

}  // namespace zorvex::gui_test
