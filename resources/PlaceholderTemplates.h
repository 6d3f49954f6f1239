// Empty stand-ins for the "Selcall Data" and "Menu Options" windows until
// their editors replace them.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

inline constexpr ControlTemplate kPlaceholderControls[] = {
    DefPushButton(IDOK, "OK", 110, 140, 50, 14),
    PushButton(IDCANCEL, "Cancel", 165, 140, 50, 14),
};
inline constexpr DialogTemplate kSelcallDataPlaceholder{0, "Selcall Data", 222, 160, kPlaceholderControls};
inline constexpr DialogTemplate kMenuOptionsPlaceholder{0, "Menu Options", 222, 160, kPlaceholderControls};

}  // namespace zorvex
