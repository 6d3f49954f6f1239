#include "support/wx/ForeignSelection.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "support/wx/GuiTestSupport.h"

// After wx: X11's headers define None, Bool, Status, True, False... (this
// file is kept out of the unity batches for that reason).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

void MiddleClick(wxWindow& window, wxPoint at) {
    if (at == wxDefaultPosition) at = wxPoint(window.GetClientSize().x / 4, window.GetClientSize().y / 2);
    YieldFor(600);  // GTK's double-click time is 400 ms
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.ClientToScreen(at));
    SyncWithServer();
    mouse.MouseClick(wxMOUSE_BTN_MIDDLE);
    SyncWithServer();
}

wxPoint StartOfText(wxWindow& textControl) {
    const wxSize size = textControl.GetClientSize();
    return wxPoint(std::min(12, size.x / 4), size.y / 2);
}

void DragWithMouse(wxPoint from, wxPoint to, int modifiers) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(from);
    SyncWithServer();
    mouse.MouseDown(wxMOUSE_BTN_LEFT);
    SyncWithServer();
    constexpr int kSteps = 20;
    const int modifierKeys[] = {modifiers & wxMOD_SHIFT ? WXK_SHIFT : 0, modifiers & wxMOD_CONTROL ? WXK_CONTROL : 0};
    for (int step = 1; step <= kSteps; ++step) {
        if (step == kSteps / 2) {
            for (int key : modifierKeys) {
                if (key) mouse.KeyDown(key);
            }
        }
        mouse.MouseMove(from + (to - from) * step / kSteps);
        SyncWithServer();
        YieldFor(20);
    }
    YieldFor(200);
    mouse.MouseUp(wxMOUSE_BTN_LEFT);
    SyncWithServer();
    for (int key : modifierKeys) {
        if (key) mouse.KeyUp(key);
    }
    SyncWithServer();
}

}  // namespace zorvex::gui_test
