#pragma once

// GTK and GLib are loaded with wxWidgets; the few of their functions the
// program calls directly are looked up in the process rather than built
// against their headers (which the wx development package does not bring).

#ifdef __WXGTK__
#include <dlfcn.h>

namespace zorvex {

// The function `name` of the process as `Function`, or null; `found` turns
// false when it is missing, so a table of functions can tell it is whole.
template <typename Function>
Function LookUpGtkFunction(const char* name, bool& found) {
    auto function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    found = found && function;
    return function;
}

}  // namespace zorvex
#endif
