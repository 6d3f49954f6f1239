// Screen captures for GUI tests.
#pragma once

#include <cstddef>

class wxWindow;

namespace zorvex {

// Lets pending events and paints run for about 0.6 s.
void LetItPaint();

// Captures `window` from the screen; saved as <name>.png when
// ZORVEX_SCREENSHOTS names a directory. The number of colours in it.
size_t Capture(wxWindow& window, const char* name);

}  // namespace zorvex
