// Start-up marks for the start-up benchmark (tools/bench-startup.py).
//
// When the environment variable ZORVEX_STARTUP_TRACE is set, the first
// time the top-level window is mapped and the first time it has been drawn
// are written to standard error as
//     startup-trace mapped <ns>
//     startup-trace painted <ns>
// in nanoseconds of CLOCK_MONOTONIC, the clock the benchmark starts its
// timer on. Without the variable nothing is connected.
#pragma once

class wxWindow;

namespace zorvex {

void TraceStartup(wxWindow& topLevel);

}  // namespace zorvex
