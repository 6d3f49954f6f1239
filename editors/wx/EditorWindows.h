// The custom windows of the editors' dialogs. The program registers them
// once at start-up (GUI tests too), after which dialog templates that name
// their classes get the real windows.
#pragma once

namespace zorvex {

void RegisterEditorWindows();

}  // namespace zorvex
