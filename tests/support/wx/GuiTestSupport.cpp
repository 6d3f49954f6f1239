#include "support/wx/GuiTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/image.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include "support/wx/GtkWindows.h"

// After wx: X11's headers define None, Bool, Status, True, False... (this
// file is kept out of the unity batches for that reason).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace zorvex::gui_test {

namespace {

// Whether wx's Yield runs here: not inside a handler that a Yield of the
// active event loop called (wx refuses a Yield inside a Yield).
bool CanYield() {
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return !loop || !loop->IsYielding();
}

// A connection of its own to the X server, for asking the server's time
// without GDK seeing the events that answer.
Display* TimeDisplay() {
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

}  // namespace

// The time stamp of a property change on a window of our own.
unsigned long ServerTime() {
    Display* display = TimeDisplay();
    if (!display) return CurrentTime;
    static const Window window = [display] {
        const Window made = XCreateSimpleWindow(display, XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, made, PropertyChangeMask);
        return made;
    }();
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event{};
    XWindowEvent(display, window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

namespace {

bool Viewable(GtkWidget* top) {
    GdkWindow* window = gtk_widget_get_window(top);
    if (!window) return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(gdk_x11_get_default_xdisplay(), gdk_x11_window_get_xid(window), &attributes) &&
           attributes.map_state == IsViewable;
}

// Runs the events that are ready: through wx's Yield, or inside a handler a
// Yield called (a timer that answers a modal GTK dialog, say) through GTK's
// and wx's queues directly, since wx refuses a Yield there.
void RunReadyEvents() {
    if (CanYield()) {
        wxTheApp->Yield(true);
        return;
    }
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    wxTheApp->ProcessPendingEvents();
}

}  // namespace

bool YieldUntil(const std::function<bool()>& done, int seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < limit) {
        RunReadyEvents();
        if (done()) return true;
        wxMilliSleep(2);
    }
    return false;
}

bool Settle(int seconds) {
    Display* display = gdk_x11_get_default_xdisplay();
    for (int round = 0; round < 3; ++round) {
        XSync(display, False);
        auto ran = std::make_shared<bool>(false);
        wxTheApp->CallAfter([ran] { *ran = true; });
        if (!YieldUntil([ran] { return *ran; }, seconds)) return false;
    }
    return true;
}

bool WaitPainted(wxWindow& window, int seconds) {
    Settle(seconds);
    GtkWidget* top = gtk_widget_get_toplevel(window.GetHandle());
    if (!top || !gtk_widget_is_toplevel(top)) return false;
    AskToDraw(top);
    return YieldUntil([top] { return DrawnAgain(top); }, seconds);
}

size_t Capture(wxWindow& window, const char* name) {
    if (!WaitPainted(window)) {
        ADD_FAILURE() << name << ": the window did not paint";
        return 0;
    }
    return CaptureRect(window.GetScreenRect(), name);
}

bool WaitPastDoubleClickTime() {
    gint doubleClickMs = 400;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickMs, nullptr);
    // The last press the program saw, or the last click a test made after
    // waiting here, whichever came later.
    static guint32 lastWaited = 0;
    const guint32 seen = gdk_x11_display_get_user_time(gdk_display_get_default());
    const guint32 last = ServerTimeAfter(seen, lastWaited) ? seen : lastWaited;
    const bool past = YieldUntil([&] {
        lastWaited = static_cast<guint32>(ServerTime());
        return lastWaited - last > static_cast<guint32>(doubleClickMs);
    });
    return past;
}

bool FocusTopLevel(wxWindow& window) {
    wxWindow* top = wxGetTopLevelParent(&window);
    top->Raise();
    GtkWidget* widget = top->GetHandle();
    if (!YieldUntil([widget] { return Viewable(widget); })) return false;
    wxUIActionSimulator().MouseMove(top->GetScreenPosition() + wxPoint(2, 2));
    return YieldUntil([top, widget] {
        if (!gtk_window_has_toplevel_focus(GTK_WINDOW(widget))) {
            gdk_window_focus(gtk_widget_get_window(widget), 0);
            return false;
        }
        wxWindow* focus = wxWindow::FindFocus();
        return focus && wxGetTopLevelParent(focus) == top;
    });
}

bool MapKeySymbol(unsigned long keysym) {
    Display* display = gdk_x11_get_default_xdisplay();
    if (XKeysymToKeycode(display, keysym) != 0) return true;
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int code = last; code >= first; --code) {
        int perCode = 0;
        KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(code), 1, &perCode);
        bool unused = true;
        for (int i = 0; symbols && i < perCode; ++i) unused = unused && symbols[i] == NoSymbol;
        if (symbols) XFree(symbols);
        if (!unused) continue;
        KeySym mapped[2] = {keysym, keysym};
        XChangeKeyboardMapping(display, code, 2, mapped, 1);
        // GDK takes the new keyboard map when the server tells it.
        GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
        return YieldUntil([keymap, keysym] {
            GdkKeymapKey* keys = nullptr;
            gint count = 0;
            const bool found = gdk_keymap_get_entries_for_keyval(keymap, static_cast<guint>(keysym), &keys, &count);
            g_free(keys);
            return found && count > 0;
        });
    }
    return false;
}

bool PressKeySymbol(unsigned long keysym) {
    if (!MapKeySymbol(keysym)) return false;
    Display* display = gdk_x11_get_default_xdisplay();
    const unsigned code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    SyncWithServer();
    return true;
}

size_t CaptureRect(const wxRect& rect, const char* name) {
    GdkPixbuf* pixbuf =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
    if (!pixbuf) return 0;
    // The picture has the screen's own pixels: at GDK_SCALE=2 twice the
    // window's size in each direction.
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    wxImage image(width, height);
    std::set<unsigned> colours;
    const int n = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y) {
        const guchar* row = pixels + y * stride;
        for (int x = 0; x < width; ++x) {
            const guchar* p = row + x * n;
            image.SetRGB(x, y, p[0], p[1], p[2]);
            colours.insert(static_cast<unsigned>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    }
    g_object_unref(pixbuf);
    if (const char* dir = std::getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        // A folder that is not there yet is made; a picture that cannot be
        // saved must not open wx's error box, which would stop the test.
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxLogNull quiet;
        image.SaveFile(wxString::Format("%s/%s.png", dir, name), wxBITMAP_TYPE_PNG);
    }
    return colours.size();
}

void ResizeFromOutside(wxWindow& top, const wxSize& size) {
    GdkWindow* window = gtk_widget_get_window(top.GetHandle());
    if (!window) return;
    Display* display = gdk_x11_get_default_xdisplay();
    XResizeWindow(display, GDK_WINDOW_XID(window), static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
    XSync(display, False);
}

}  // namespace zorvex::gui_test
