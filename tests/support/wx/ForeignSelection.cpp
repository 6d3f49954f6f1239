#include "support/wx/ForeignSelection.h"

#include <dlfcn.h>
#include <algorithm>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/uiaction.h>
#include <wx/window.h>

#include "support/wx/GuiTestSupport.h"

namespace zorvex::gui_test {

namespace {

// The few Xlib types and values the selection owner needs, as the X11
// headers define them (their macros would clash with the rest of a test),
// and its functions, looked up like the GDK ones.
using Display = void;
using Window = unsigned long;
using Atom = unsigned long;
using Time = unsigned long;
constexpr int kSelectionClear = 29, kSelectionRequest = 30, kSelectionNotify = 31;
constexpr long kPropertyChangeMask = 1L << 22;
constexpr Atom kNone = 0, kPrimary = 1, kAtomType = 4, kStringType = 31, kWmName = 39;
constexpr int kPropModeReplace = 0, kPropModeAppend = 2;

struct XPropertyEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    Display* display;
    Window window;
    Atom atom;
    Time time;
    int state;
};
struct XSelectionRequestEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    Display* display;
    Window owner, requestor;
    Atom selection, target, property;
    Time time;
};
struct XSelectionEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    Display* display;
    Window requestor;
    Atom selection, target, property;
    Time time;
};
union XEvent {
    int type;
    XPropertyEvent xproperty;
    XSelectionRequestEvent xselectionrequest;
    XSelectionEvent xselection;
    long pad[24];
};

struct Xlib {
    Display* (*openDisplay)(const char*) = LookUp<decltype(openDisplay)>("XOpenDisplay");
    Window (*rootWindow)(Display*) = LookUp<decltype(rootWindow)>("XDefaultRootWindow");
    Window (*createWindow)(Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long, unsigned long) =
        LookUp<decltype(createWindow)>("XCreateSimpleWindow");
    Atom (*internAtom)(Display*, const char*, int) = LookUp<decltype(internAtom)>("XInternAtom");
    int (*selectInput)(Display*, Window, long) = LookUp<decltype(selectInput)>("XSelectInput");
    int (*changeProperty)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int) =
        LookUp<decltype(changeProperty)>("XChangeProperty");
    int (*windowEvent)(Display*, Window, long, XEvent*) = LookUp<decltype(windowEvent)>("XWindowEvent");
    int (*setOwner)(Display*, Atom, Window, Time) = LookUp<decltype(setOwner)>("XSetSelectionOwner");
    Window (*getOwner)(Display*, Atom) = LookUp<decltype(getOwner)>("XGetSelectionOwner");
    int (*nextEvent)(Display*, XEvent*) = LookUp<decltype(nextEvent)>("XNextEvent");
    int (*sendEvent)(Display*, Window, int, long, XEvent*) = LookUp<decltype(sendEvent)>("XSendEvent");
    int (*flush)(Display*) = LookUp<decltype(flush)>("XFlush");
    bool Ok() const {
        return openDisplay && rootWindow && createWindow && internAtom && selectInput && changeProperty &&
               windowEvent && setOwner && getOwner && nextEvent && sendEvent && flush;
    }
};

// Answers one request for the selection's contents.
void Answer(const Xlib& x, Display* display, const XSelectionRequestEvent& request, const std::string& text) {
    const Atom targets = x.internAtom(display, "TARGETS", 0);
    const Atom utf8 = x.internAtom(display, "UTF8_STRING", 0);
    const Atom property = request.property == kNone ? request.target : request.property;
    XEvent event{};
    XSelectionEvent& reply = event.xselection;
    reply.type = kSelectionNotify;
    reply.display = display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = kNone;
    if (request.target == targets) {
        const Atom offered[] = {targets, utf8, kStringType};
        x.changeProperty(display, request.requestor, property, kAtomType, 32, kPropModeReplace,
                         reinterpret_cast<const unsigned char*>(offered), 3);
        reply.property = property;
    } else if (request.target == utf8 || request.target == kStringType) {
        x.changeProperty(display, request.requestor, property, request.target, 8, kPropModeReplace,
                         reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        reply.property = property;
    }
    x.sendEvent(display, request.requestor, 0, 0, &event);
    x.flush(display);
}

// The child: takes PRIMARY with a server timestamp, says so on `ready`, and
// serves it until another client takes it.
[[noreturn]] void OwnPrimary(const std::string& text, int ready) {
    const Xlib x;
    Display* display = x.Ok() ? x.openDisplay(nullptr) : nullptr;
    if (!display) _exit(1);
    const Window window = x.createWindow(display, x.rootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // A server timestamp to take the selection with.
    x.selectInput(display, window, kPropertyChangeMask);
    x.changeProperty(display, window, kWmName, kStringType, 8, kPropModeAppend, nullptr, 0);
    XEvent event{};
    x.windowEvent(display, window, kPropertyChangeMask, &event);
    x.setOwner(display, kPrimary, window, event.xproperty.time);
    const char owned = x.getOwner(display, kPrimary) == window ? '1' : '0';
    if (write(ready, &owned, 1) != 1 || owned != '1') _exit(1);
    close(ready);
    for (;;) {
        x.nextEvent(display, &event);
        if (event.type == kSelectionClear) _exit(0);
        if (event.type == kSelectionRequest) Answer(x, display, event.xselectionrequest, text);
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
