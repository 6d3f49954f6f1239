// Helpers for GUI tests: letting the event loop run, real key presses
// through the X server, and screen captures. (The ones that talk to GDK and
// the X server are in GuiTestSupport.cpp, so that X11's macros stay out of
// the tests.)
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <wx/app.h>
#include <wx/gdicmn.h>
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
void FocusTopLevel(wxWindow& window);

// Waits until the X server has handled every request sent so far (so the
// input it generated is on its way to us), then lets the events run.
void SyncWithServer();

// Gives X key symbol `keysym` (for a Latin-1 letter: its code) a key of the
// server's keyboard when it has none, so that a letter the test keyboard
// lacks (such as "\xE9") can be pressed with PressKey. False if it cannot.
bool MapKeySymbol(unsigned long keysym);

// Presses and releases the key that carries X key symbol `keysym` (see
// MapKeySymbol), for keys wx has no code of its own for, such as dead keys.
bool PressKeySymbol(unsigned long keysym);

// Presses and releases `key` (a WXK_ code or a character) with `modifiers`
// (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT) as the X server delivers it, to
// whatever has the focus; returns once the events have been handled.
inline void PressKey(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator().Char(key, modifiers);
    SyncWithServer();
}

// Opens a composition of GTK's input method with Ctrl+Shift+U, types the
// code point's hex digits and presses `end` (Space or Enter commit the
// character, Escape drops the composition).
inline void ComposeCodePoint(const char* hex, int end = ' ') {
    PressKey('u', wxMOD_CONTROL | wxMOD_SHIFT);
    for (const char* digit = hex; *digit; ++digit) PressKey(*digit);
    if (end) PressKey(end);
}

// Captures `rect` of the screen as it is now; saved as <name>.png when
// ZORVEX_SCREENSHOTS names a directory. The number of colours in it. GDK
// reads the screen afresh each time (wxScreenDC keeps showing the first
// picture it took on GTK 3).
size_t CaptureRect(const wxRect& rect, const char* name);

// Captures `window` once it has painted.
inline size_t Capture(wxWindow& window, const char* name) {
    LetItPaint();
    return CaptureRect(window.GetScreenRect(), name);
}

// Resizes top-level window `top` to `size` (its outer size) as a window
// manager that ignores its size hints would: straight through the X server,
// below its smallest size too.
void ResizeFromOutside(wxWindow& top, const wxSize& size);

}  // namespace zorvex::gui_test
