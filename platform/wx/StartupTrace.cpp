#include "platform/wx/StartupTrace.h"

#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef __WXGTK__
#include "platform/wx/GtkSymbols.h"
#endif

namespace zorvex {
namespace {

void Mark(const char* what, bool& done) {
    if (done) return;
    done = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "startup-trace %s %lld\n", what,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stderr);
}

#ifdef __WXGTK__
bool g_mapped = false;
bool g_painted = false;

int OnMapEvent(void*, void*, void*) {
    Mark("mapped", g_mapped);
    return 0;  // let GTK handle it as well
}

// Connected after GTK's own handler, which draws the children first.
int OnDrawn(void*, void*, void*) {
    if (g_mapped) Mark("painted", g_painted);
    return 0;
}

constexpr int kConnectAfter = 1;

// GObject's g_signal_connect_data, looked up in the process: wxGTK has
// loaded GObject, and the benchmark needs no build-time dependency on it.
using ConnectFn = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy)(void*, void*), int flags);
#endif

}  // namespace

void TraceStartup(wxWindow& topLevel) {
    if (!std::getenv("ZORVEX_STARTUP_TRACE")) return;
#ifdef __WXGTK__
    void* widget = topLevel.GetHandle();
    bool found = true;
    const auto connect = LookUpGtkFunction<ConnectFn>("g_signal_connect_data", found);
    if (!widget || !connect) return;
    connect(widget, "map-event", reinterpret_cast<void (*)()>(&OnMapEvent), nullptr, nullptr, 0);
    connect(widget, "draw", reinterpret_cast<void (*)()>(&OnDrawn), nullptr, nullptr, kConnectAfter);
#else
    (void)topLevel;
#endif
}

}  // namespace zorvex
