// Helpers for GUI tests: letting the event loop run, real key presses
// through the X server, and screen captures.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <set>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace zorvex::gui_test {

// Lets the event loop run until `done`, for at most `seconds`.
inline bool YieldUntil(const std::function<bool()>& done, int seconds = 30) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < limit) {
        wxTheApp->Yield(true);
        if (done()) return true;
        wxMilliSleep(2);
    }
    return false;
}

inline void YieldFor(int milliseconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < limit) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

inline void LetItPaint() { YieldFor(600); }

// Gives `window`'s top-level window the X input focus (there is no window
// manager under Xvfb) and puts the pointer on it.
inline void FocusTopLevel(wxWindow& window) {
    wxWindow* top = wxGetTopLevelParent(&window);
    top->Raise();
    using GetWindow = void* (*)(void*);
    using Focus = void (*)(void*, unsigned);
    auto getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto focus = reinterpret_cast<Focus>(dlsym(RTLD_DEFAULT, "gdk_window_focus"));
    if (getWindow && focus) {
        if (void* gdkWindow = getWindow(top->GetHandle())) focus(gdkWindow, 0);
    }
    wxUIActionSimulator().MouseMove(top->GetScreenPosition() + wxPoint(2, 2));
    YieldUntil([top] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == top; }, 2);
}

// Waits until the X server has handled every request sent so far (so the
// input it generated is on its way to us), then lets the events run.
inline void SyncWithServer() {
    using Display = void* (*)();
    using Sync = int (*)(void*, int);
    auto display = reinterpret_cast<Display>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    for (int round = 0; round < 3; ++round) {
        if (display && sync) sync(display(), 0);
        YieldFor(10);
    }
}

// The Xlib and XTest functions the key helpers use, looked up (not linked)
// like the GDK ones; `ok` is false when one is missing.
struct XKeyboard {
    void* display = nullptr;
    unsigned char (*toKeycode)(void*, unsigned long) = nullptr;
    int (*keycodes)(void*, int*, int*) = nullptr;
    unsigned long* (*getMapping)(void*, unsigned char, int, int*) = nullptr;
    int (*changeMapping)(void*, int, int, unsigned long*, int) = nullptr;
    int (*free)(void*) = nullptr;
    int (*fakeKey)(void*, unsigned, int, unsigned long) = nullptr;
    bool ok = false;
};

template <class F>
F LookUp(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

inline XKeyboard OpenXKeyboard() {
    XKeyboard x;
    auto display = LookUp<void* (*)()>("gdk_x11_get_default_xdisplay");
    x.display = display ? display() : nullptr;
    x.toKeycode = LookUp<decltype(x.toKeycode)>("XKeysymToKeycode");
    x.keycodes = LookUp<decltype(x.keycodes)>("XDisplayKeycodes");
    x.getMapping = LookUp<decltype(x.getMapping)>("XGetKeyboardMapping");
    x.changeMapping = LookUp<decltype(x.changeMapping)>("XChangeKeyboardMapping");
    x.free = LookUp<decltype(x.free)>("XFree");
    x.fakeKey = LookUp<decltype(x.fakeKey)>("XTestFakeKeyEvent");
    x.ok = x.display && x.toKeycode && x.keycodes && x.getMapping && x.changeMapping && x.free && x.fakeKey;
    return x;
}

// Gives X key symbol `keysym` (for a Latin-1 letter: its code) a key of the
// server's keyboard when it has none, so that a letter the test keyboard
// lacks (such as "\xE9") can be pressed with PressKey. False if it cannot.
inline bool MapKeySymbol(unsigned long keysym) {
    const XKeyboard x = OpenXKeyboard();
    if (!x.ok) return false;
    if (x.toKeycode(x.display, keysym) != 0) return true;
    int first = 0, last = 0;
    x.keycodes(x.display, &first, &last);
    for (int code = last; code >= first; --code) {
        int perCode = 0;
        unsigned long* symbols = x.getMapping(x.display, static_cast<unsigned char>(code), 1, &perCode);
        bool unused = true;
        for (int i = 0; symbols && i < perCode; ++i) unused = unused && symbols[i] == 0;
        if (symbols) x.free(symbols);
        if (!unused) continue;
        unsigned long mapped[2] = {keysym, keysym};
        x.changeMapping(x.display, code, 2, mapped, 1);
        SyncWithServer();
        YieldFor(100);  // GDK takes the new keyboard map
        return x.toKeycode(x.display, keysym) != 0;
    }
    return false;
}

// Presses and releases the key that carries X key symbol `keysym` (see
// MapKeySymbol), for keys wx has no code of its own for, such as dead keys.
inline bool PressKeySymbol(unsigned long keysym) {
    const XKeyboard x = OpenXKeyboard();
    if (!x.ok || !MapKeySymbol(keysym)) return false;
    const unsigned code = x.toKeycode(x.display, keysym);
    x.fakeKey(x.display, code, 1, 0);
    x.fakeKey(x.display, code, 0, 0);
    SyncWithServer();
    return true;
}

// Presses and releases `key` (a WXK_ code or a character) with `modifiers`
// (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT) as the X server delivers it, to
// whatever has the focus; returns once the events have been handled.
inline void PressKey(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator().Char(key, modifiers);
    SyncWithServer();
}

// Captures `rect` of the screen as it is now; saved as <name>.png when
// ZORVEX_SCREENSHOTS names a directory. The number of colours in it. GDK
// reads the screen afresh each time (wxScreenDC keeps showing the first
// picture it took on GTK 3); its functions are looked up, not linked.
inline size_t CaptureRect(const wxRect& rect, const char* name) {
    using RootWindow = void* (*)();
    using FromWindow = void* (*)(void*, int, int, int, int);
    using PixbufInt = int (*)(void*);
    using PixbufPixels = unsigned char* (*)(void*);
    using Unref = void (*)(void*);
    auto root = reinterpret_cast<RootWindow>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    auto fromWindow = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    auto channels = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    auto rowstride = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    auto pixbufWidth = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_width"));
    auto pixbufHeight = reinterpret_cast<PixbufInt>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_height"));
    auto pixels = reinterpret_cast<PixbufPixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!root || !fromWindow || !channels || !rowstride || !pixels || !unref || !pixbufWidth || !pixbufHeight) return 0;
    void* pixbuf = fromWindow(root(), rect.x, rect.y, rect.width, rect.height);
    if (!pixbuf) return 0;
    // The picture has the screen's own pixels: at GDK_SCALE=2 twice the
    // window's size in each direction.
    const int width = pixbufWidth(pixbuf), height = pixbufHeight(pixbuf);
    wxImage image(width, height);
    std::set<unsigned> colours;
    const int n = channels(pixbuf), stride = rowstride(pixbuf);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels(pixbuf) + y * stride;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * n;
            image.SetRGB(x, y, p[0], p[1], p[2]);
            colours.insert(static_cast<unsigned>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    }
    unref(pixbuf);
    if (const char* dir = getenv("ZORVEX_SCREENSHOTS")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        image.SaveFile(wxString::Format("%s/%s.png", dir, name), wxBITMAP_TYPE_PNG);
    }
    return colours.size();
}

// Captures `window` once it has painted.
inline size_t Capture(wxWindow& window, const char* name) {
    LetItPaint();
    return CaptureRect(window.GetScreenRect(), name);
}

}  // namespace zorvex::gui_test
