// An empty stand-in for the "Selcall Data" window until its editor replaces
// it.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

inline constexpr ControlTemplate kPlaceholderControls[] = {
    DefPushButton(IDOK, "OK", 110, 140, 50, 14),
    PushButton(IDCANCEL, "Cancel", 165, 140, 50, 14),
};
inline constexpr DialogTemplate kSelcallDataPlaceholder{0, "Selcall Data", 222, 160, kPlaceholderControls};

}  // namespace zorvex
