// The radio-menu editors: the "Menu Options" list of the 32 items and the
// "Menu Dialog" that edits one of them.
#pragma once

#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"
#include "resources/GridClass.h"

namespace zorvex {

inline constexpr int kMenuListGridId = 1150;

// The grid holds its five columns and the vertical scroll bar that its 32
// rows need, so it never scrolls sideways.
inline constexpr ControlTemplate kMenuListControls[] = {
    Custom(kMenuListGridId, kGridControlClass, "", 7, 7, 316, 166, kTabStop | kBorder),
    DefPushButton(IDOK, "OK", 212, 181, 50, 14),
    PushButton(IDCANCEL, "Cancel", 273, 181, 50, 14),
};
inline constexpr DialogTemplate kMenuListDialog{295, "Menu Options", 330, 202, kMenuListControls};

inline constexpr int kMenuAliasMaxChars = fieldtext::kMenuAliasChars;

enum MenuOptionDialogId {
    kIdMenuItemAdd = 1040,
    kIdMenuItemAlias = 1089,
    kIdMenuItemSequence = 1026,
};

inline constexpr ControlTemplate kMenuOptionControls[] = {
    CheckBox(kIdMenuItemAdd, "Add to Menu", 10, 10, 80, 10),
    Label("Menu Alias :", 10, 30, 62, 8),
    EditBox(kIdMenuItemAlias, 74, 28, 62, 12, kDisplayText, kMenuAliasMaxChars),
    Label("Menu Sequence  :", 10, 50, 62, 8),
    DropList(kIdMenuItemSequence, 74, 48, 40, 120),
    DefPushButton(IDOK, "OK", 15, 74, 50, 14),
    PushButton(IDCANCEL, "Cancel", 79, 74, 50, 14),
};
inline constexpr DialogTemplate kMenuOptionDialog{296, "Menu Dialog", 144, 97, kMenuOptionControls};

}  // namespace zorvex
