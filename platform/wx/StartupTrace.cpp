/*
 * Writes two start-up marks to standard error, only when the trace variable is set. TraceStartup
 * hooks the top-level GTK widget's "map-event" and, after GTK's own handler, its "draw" signal.
 * Each mark is written once, guarded by its own flag, and "painted" is only written after
 * "mapped".
 */
#include "platform/wx/StartupTrace.h"

#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace zorvex {
namespace {

void Mark(const char* what, bool& done) {
    if (done) return;
    done = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds are folded into one nanosecond count: 2 s and 500 ns give
    // 2000000500. The flush puts each mark out at once, whatever buffering stderr has been given.
    std::fprintf(stderr, "startup-trace %s %lld\n", what,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stderr);
}

#ifdef __WXGTK__
bool g_mapped = false;
bool g_painted = false;

gboolean OnMapEvent(GtkWidget*, GdkEvent*, gpointer) {
    Mark("mapped", g_mapped);
    return FALSE;  // let GTK handle it as well
}

// Connected after GTK's own handler, which draws the children first.
gboolean OnDrawn(GtkWidget*, cairo_t*, gpointer) {
    if (g_mapped) Mark("painted", g_painted);
    return FALSE;
}
#endif

}  // namespace

void TraceStartup(wxWindow& topLevel) {
    if (!std::getenv("ZORVEX_STARTUP_TRACE")) return;
#ifdef __WXGTK__
    GtkWidget* widget = topLevel.GetHandle();
    if (!widget) return;
    g_signal_connect(widget, "map-event", G_CALLBACK(&OnMapEvent), nullptr);
    g_signal_connect_after(widget, "draw", G_CALLBACK(&OnDrawn), nullptr);
#else
    (void)topLevel;
#endif
}

}  // namespace zorvex
