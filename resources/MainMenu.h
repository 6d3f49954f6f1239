// The main window's menus, accelerators, toolbar and prompt strings, as data.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zorvex {

// One menu entry; id 0 is a separator.
struct MenuItemDef {
    int id;
    const char* text;
};

struct MenuDef {
    const char* title;
    std::vector<MenuItemDef> items;
};

// The menu bar as the frame shows it after creation. The context menu is not
// part of it (see ContextMenu()); the frame addresses its popups by the
// positions below.
const std::vector<MenuDef>& MainMenuBar();
const MenuDef& ContextMenu();

// The menu-bar positions the program addresses by number.
enum MenuBarPosition {
    kMenuPosSelcall = 4,
    kMenuPosModel = 5,
    kMenuPosRadioFunction = 8,
    kMenuPosTuner = 9,
};

// Every model command with its model code; only ID_MODEL_27 has a menu item.
struct ModelCommand {
    int id;
    unsigned code;
};
std::span<const ModelCommand> ModelCommands();

// Radio-function commands in preset order (index 0 High .. 4 Farmer).
std::span<const int> RadioFunctionCommands();

enum KeyModifier { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4 };

// Special keys the accelerator table names; letters are given as 'A'..'Z'.
enum AccelKey {
    // clang-format off
    kAccelF1 = 0x1001, kAccelF2, kAccelF3, kAccelF4, kAccelF5, kAccelF6, kAccelF7, kAccelF8, kAccelF9, kAccelF10,
    kAccelInsert = 0x1100, kAccelDelete, kAccelBack,
    // clang-format on
};

struct AcceleratorDef {
    int modifiers;  // KeyModifier bits
    int key;        // AccelKey or an upper-case letter
    int command;
};
std::span<const AcceleratorDef> MainAccelerators();

// The toolbar: command ids in order; 0 is a separator. Thirteen buttons.
std::span<const int> ToolbarButtons();

// Whether `id` is one of the commands the menus, the accelerator table or
// the toolbar carry.
bool IsMenuCommand(int id);

// The status-bar prompt and the tool tip of a command ("" when it has none).
struct CommandPrompt {
    std::string prompt;
    std::string tooltip;
};
CommandPrompt PromptFor(int command);

}  // namespace zorvex
