// Screenshots of real windows in GUI tests.
#pragma once

#include <cstddef>

class wxWindow;

namespace zorvex {

// Lets pending events and paints run for a moment.
void LetItPaint();

// Captures `window` from the screen after letting it paint; saved as
// <name>.png when ZORVEX_SCREENSHOTS names a directory. Returns the number
// of colours in the picture (0 when it could not be taken).
size_t CaptureWindow(wxWindow& window, const char* name);

}  // namespace zorvex
