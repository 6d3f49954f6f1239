#include "app/wx/SplashWnd.h"

#include <wx/app.h>
#include <wx/eventfilter.h>

#include "app/wx/AnimationWindow.h"
#include "resources/Artwork.h"

bool CSplashWnd::s_bSplashEnabled = false;
CSplashWnd* CSplashWnd::s_pSplashWnd = nullptr;
int CSplashWnd::s_nCloseDelayMs = CSplashWnd::kCloseDelayMs;

namespace {

constexpr int kAnimationId = 500;
// The animation area; the frame fits it to its own client area, and the
// clip shows centred in it.
const wxSize kAnimationSize(300, 240);

// Gives the splash window the first look at every event of the program.
class SplashFilter : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        return CSplashWnd::PreTranslateAppMessage(event) ? Event_Processed : Event_Skip;
    }
};

SplashFilter g_filter;
bool g_filterInstalled = false;

void InstallFilter(bool install) {
    if (install == g_filterInstalled) return;
    if (install) {
        wxEvtHandler::AddFilter(&g_filter);
    } else {
        wxEvtHandler::RemoveFilter(&g_filter);
    }
    g_filterInstalled = install;
}

bool IsKeyOrButtonDown(wxEventType type) {
    return type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
           type == wxEVT_MIDDLE_DOWN;
}

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) { s_bSplashEnabled = enable; }

void CSplashWnd::SetCloseDelay(int milliseconds) { s_nCloseDelayMs = milliseconds; }

void CSplashWnd::ShowSplashScreen(wxWindow* parent) {
    if (!s_bSplashEnabled || s_pSplashWnd) return;
    auto* window = new CSplashWnd;
    s_pSplashWnd = window;
    if (!window->Create(parent)) {
        delete window;  // clears s_pSplashWnd
        return;
    }
    InstallFilter(true);
    window->Update();
}

bool CSplashWnd::Create(wxWindow* parent) {
    const std::optional<zorvex::RgbImage> bitmap = zorvex::LoadBitmapResource(zorvex::kIdbSplash);
    if (!bitmap) return false;
    const wxSize size(bitmap->width, bitmap->height);
    // Owned by the main window, so it stays in front of it.
    const long style = wxBORDER_NONE | wxFRAME_NO_TASKBAR | (parent ? wxFRAME_FLOAT_ON_PARENT : 0);
    if (!wxFrame::Create(parent, wxID_ANY, wxString(), wxPoint(0, 0), size, style)) {
        return false;
    }
    m_ctlAnimate = new zorvex::AnimationWindow(this, kAnimationId, wxPoint(0, 0), kAnimationSize, wxBORDER_SIMPLE);
    m_ctlAnimate->Open(zorvex::kIdrEditionClip);
    m_ctlAnimate->Play(0, -1, 1);
    CentreOnScreen();
    m_timer.SetOwner(this);
    Bind(wxEVT_TIMER, &CSplashWnd::OnTimer, this);
    m_timer.StartOnce(s_nCloseDelayMs);
    Show();
    return true;
}

CSplashWnd::~CSplashWnd() { Forget(this); }

void CSplashWnd::Forget(CSplashWnd* window) {
    if (s_pSplashWnd != window) return;
    s_pSplashWnd = nullptr;
    InstallFilter(false);
}

void CSplashWnd::OnTimer(wxTimerEvent&) { HideSplashScreen(); }

void CSplashWnd::HideSplashScreen() {
    m_timer.Stop();
    // Gone for the program at once; wx deletes the window when it is idle.
    Forget(this);
    wxWindow* mainWindow = GetParent();
    Destroy();
    // The main window may not be shown yet (or at all, when the start failed).
    if (mainWindow && mainWindow->IsShown() && !mainWindow->IsBeingDeleted()) mainWindow->Update();
}

bool CSplashWnd::PreTranslateAppMessage(const wxEvent& event) {
    if (!s_pSplashWnd || !IsKeyOrButtonDown(event.GetEventType())) return false;
    s_pSplashWnd->HideSplashScreen();
    return true;
}
