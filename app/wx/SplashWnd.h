// The splash window: a borderless window in the middle of the screen that
// plays the edition's clip while the program starts. It closes after six
// seconds, or at the first key or mouse button pressed anywhere in the
// program, which it swallows. At most one exists.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

namespace zorvex {
class AnimationWindow;
}

class CSplashWnd : public wxFrame {
public:
    static constexpr int kCloseDelayMs = 6000;

    // Whether ShowSplashScreen shows anything (the command line decides).
    static void EnableSplashScreen(bool enable);
    // Shows the splash window owned by `parent`, unless it is disabled or
    // one exists already.
    static void ShowSplashScreen(wxWindow* parent);
    // Looks at every event of the program first while the splash window
    // exists: a key or mouse button pressed closes it, and the event is
    // taken (true) so nothing else sees it.
    static bool PreTranslateAppMessage(const wxEvent& event);
    // The splash window while it shows, else nullptr.
    static CSplashWnd* Current() { return s_pSplashWnd; }
    // How long it stays; tests shorten it.
    static void SetCloseDelay(int milliseconds);

    ~CSplashWnd() override;

    bool Create(wxWindow* parent);
    void HideSplashScreen();

    zorvex::AnimationWindow* Animation() { return m_ctlAnimate; }

private:
    CSplashWnd() = default;
    void OnTimer(wxTimerEvent&);
    static void Forget(CSplashWnd* window);

    zorvex::AnimationWindow* m_ctlAnimate = nullptr;
    wxTimer m_timer;

    static bool s_bSplashEnabled;
    static CSplashWnd* s_pSplashWnd;
    static int s_nCloseDelayMs;
};
