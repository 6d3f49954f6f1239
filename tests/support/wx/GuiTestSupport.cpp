#include "support/wx/GuiTestSupport.h"

#include <cstdlib>
#include <set>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/image.h>
#include <wx/toplevel.h>

// After wx: X11's headers define None, Bool, Status, True, False... (this
// file is kept out of the unity batches for that reason).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace zorvex::gui_test {

void FocusTopLevel(wxWindow& window) {
    wxWindow* top = wxGetTopLevelParent(&window);
    top->Raise();
    if (GdkWindow* gdkWindow = gtk_widget_get_window(top->GetHandle())) gdk_window_focus(gdkWindow, 0);
    wxUIActionSimulator().MouseMove(top->GetScreenPosition() + wxPoint(2, 2));
    YieldUntil([top] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == top; }, 2);
}

void SyncWithServer() {
    for (int round = 0; round < 3; ++round) {
        XSync(gdk_x11_get_default_xdisplay(), False);
        YieldFor(10);
    }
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
        SyncWithServer();
        YieldFor(100);  // GDK takes the new keyboard map
        return XKeysymToKeycode(display, keysym) != 0;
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
