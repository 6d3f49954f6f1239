/*
 * Holds the main window's menu bar, context menu, model commands, radio-function commands,
 * accelerator keys and toolbar layout as function-local static tables. Each table is built on
 * first call and handed out by reference or span for the rest of the run. In the menus and the
 * toolbar, an id of 0 marks a separator. IsMenuCommand scans five of these tables to decide
 * whether a command id is carried by any of them. PromptFor maps a command id to its status-bar
 * prompt and tool tip. A command can appear in several tables, and each table writes out its label
 * or key separately, so a rename or key change has to be made in every table that lists it.
 */
#include "resources/MainMenu.h"

#include <array>

#include "resources/Commands.h"

namespace zorvex {

// Returns the popups in left-to-right order. The header's kMenuPos values index into this vector:
// Selcall is 4, Model 5, Radio Function 8 and Tuner 9. Inserting, removing or reordering a popup
// therefore shifts those positions. The static is built once on first call and lives until exit,
// so the returned reference stays valid.
const std::vector<MenuDef>& MainMenuBar() {
    // The text after a tab in a label is only the shown shortcut. The keys themselves come from
    // MainAccelerators, so changing a key means editing both tables.
    static const std::vector<MenuDef> menus = {
        {"&File",
         {{ID_FILE_NEW, "&New\tCtrl+N"},
          {ID_FILE_OPEN, "&Open...\tCtrl+O"},
          {ID_FILE_SAVE, "&Save\tCtrl+S"},
          {ID_FILE_SAVE_AS, "Save &As..."},
          {0, nullptr},
          {ID_FILE_PRINT, "&Print...\tCtrl+P"},
          {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
          {0, nullptr},
          {ID_FILE_MRU_FILE1, "Recent File"},
          {0, nullptr},
          {ID_APP_EXIT, "E&xit"}}},
        {"&Edit",
         {{ID_RX_AUTO_EDIT, "&Rx Auto Edit \tF3"},
          {ID_TX_AUTO_EDIT, "&Tx AutoEdit \tF5"},
          {0, nullptr},
          {ID_RX_TO_TX, "Rx -> Tx \tF4"},
          {ID_TX_TO_RX, "Tx -> Rx\tF6"},
          {ID_SELECT_COPY, "Select copy \tF10"},
          {0, nullptr},
          {ID_EDIT_COPY, "&Copy\tCtrl+C"},
          {ID_EDIT_PASTE, "&Paste\tCtrl+V"}}},
        {"&Program", {{ID_PROGRAMMING, "&Programming\tF2"}}},
        {"&Options", {{ID_RADIO_OPTIONS, "Radio &Options\tF7"}, {ID_MENU_OPTIONS, "Menu Options"}}},
        {"&Selcall",
         {{ID_SELCALL_DATA, "&Selcall Data\tF9"},
          {ID_VARIABLE_SELCALL_CODE, "Variable Selcall Code"},
          {ID_STATUS_CALL_PREFIX, "Status Call Prefix"},
          {0, nullptr},
          {ID_USER_TONE_TABLE, "&User Tone Table"},
          {0, nullptr},
          {ID_TWO_TONE_TIMING, "Two Tone Timing"}}},
        {"&Model", {{ID_MODEL_27, "TH - 80"}}},
        {"&Port", {{ID_PORT_COM1, "COM1"}, {ID_PORT_COM2, "COM2"}}},
        {"&Help", {{ID_APP_ABOUT, "&About(2005,11,16)"}, {ID_HOME_PAGE, "Home page"}, {ID_MANUAL, "&Manual"}}},
        {"&Radio Function",
         {{ID_RADIO_FUNCTION_HIGH, "High     Function"},
          {ID_RADIO_FUNCTION_MID, "Mid      Function"},
          {ID_RADIO_FUNCTION_LOW, "Low     Function"},
          {ID_RADIO_FUNCTION_HUNTING, "Hunting Function"},
          {ID_RADIO_FUNCTION_FARMER, "Farmer Function"}}},
        {"&Tuner", {{ID_TUNER_EDIT, "&Tuner Edit"}, {ID_TUNER_PASS, "Tuner Pass"}, {ID_TUNER_PRINT, "Tuner Print"}}},
    };
    return menus;
}

// Repeats commands from the bar, but with its own copies of their labels. Some of those copies
// differ in spacing, such as "&Rx Auto Edit\tF3" here against "&Rx Auto Edit \tF3" in the Edit
// popup. A label changed in MainMenuBar therefore stays unchanged here. Its title is empty, and it
// is not one of the entries in MainMenuBar.
const MenuDef& ContextMenu() {
    static const MenuDef menu = {
        "",
        {{ID_RX_AUTO_EDIT, "&Rx Auto Edit\tF3"},
         {ID_TX_AUTO_EDIT, "&Tx AutoEdit\tF5"},
         {0, nullptr},
         {ID_RX_TO_TX, "Rx -> Tx\tF4"},
         {ID_TX_TO_RX, "Tx -> Rx\tF6"},
         {ID_SELECT_COPY, "Select copy \tF10"},
         {0, nullptr},
         {ID_PROGRAMMING, "&Programming\tF2"},
         {0, nullptr},
         {ID_RADIO_OPTIONS, "Radio &Options\tF7"},
         {0, nullptr},
         {ID_SELCALL_DATA, "&Selcall Data\tF9"},
         {0, nullptr},
         {ID_FILE_NEW, "&New\tCtrl+N"},
         {ID_FILE_OPEN, "&Open...\tCtrl+O"},
         {ID_FILE_SAVE, "&Save\tCtrl+S"},
         {ID_FILE_SAVE_AS, "Save &As..."}},
    };
    return menu;
}

// Each entry pairs a command id with the model code it selects. Ids are written as absolute
// numbers less kCommandIdBase, except the one that has a named constant. The codes are not
// contiguous: 8 to 10 and 26 are absent, and one entry has 262. They also do not rise with the id,
// since 32864 gives 19 while 32866 gives 17. Finding a code therefore means scanning for the id,
// not computing it from a position.
std::span<const ModelCommand> ModelCommands() {
    static constexpr ModelCommand commands[] = {
        {32783 - kCommandIdBase, 0},  {32784 - kCommandIdBase, 1},   {32785 - kCommandIdBase, 2},
        {32799 - kCommandIdBase, 3},  {32800 - kCommandIdBase, 4},   {32801 - kCommandIdBase, 5},
        {32846 - kCommandIdBase, 6},  {32852 - kCommandIdBase, 7},   {32858 - kCommandIdBase, 11},
        {32859 - kCommandIdBase, 12}, {32860 - kCommandIdBase, 13},  {32861 - kCommandIdBase, 14},
        {32862 - kCommandIdBase, 15}, {32863 - kCommandIdBase, 16},  {32866 - kCommandIdBase, 17},
        {32867 - kCommandIdBase, 18}, {32864 - kCommandIdBase, 19},  {32865 - kCommandIdBase, 20},
        {32868 - kCommandIdBase, 21}, {32869 - kCommandIdBase, 22},  {32870 - kCommandIdBase, 23},
        {32871 - kCommandIdBase, 24}, {32872 - kCommandIdBase, 25},  {ID_MODEL_27, 27},
        {32877 - kCommandIdBase, 28}, {32857 - kCommandIdBase, 262},
    };
    return commands;
}

// Index i of this span is the command for preset i. The order matches the items of the Radio
// Function popup.
std::span<const int> RadioFunctionCommands() {
    static constexpr int commands[] = {ID_RADIO_FUNCTION_HIGH, ID_RADIO_FUNCTION_MID, ID_RADIO_FUNCTION_LOW,
                                       ID_RADIO_FUNCTION_HUNTING, ID_RADIO_FUNCTION_FARMER};
    return commands;
}

// Each row is modifier bits, a key and a command. Copy, paste, cut and undo each have two
// bindings, for example Ctrl+C and Ctrl+Insert for copy. Plain F6 and Shift+F6 go to different
// commands, so matching must compare the modifiers as well as the key. Cut, undo, previous pane
// and the two-tone table on F8 are reached only from here, not from any menu.
std::span<const AcceleratorDef> MainAccelerators() {
    static constexpr AcceleratorDef table[] = {
        {kModNone, kAccelF1, ID_MANUAL},
        {kModNone, kAccelF2, ID_PROGRAMMING},
        {kModNone, kAccelF3, ID_RX_AUTO_EDIT},
        {kModNone, kAccelF4, ID_RX_TO_TX},
        {kModNone, kAccelF5, ID_TX_AUTO_EDIT},
        {kModNone, kAccelF6, ID_TX_TO_RX},
        {kModShift, kAccelF6, ID_PREV_PANE},
        {kModNone, kAccelF7, ID_RADIO_OPTIONS},
        {kModNone, kAccelF8, ID_TWO_TONE_TABLE},
        {kModNone, kAccelF9, ID_SELCALL_DATA},
        {kModNone, kAccelF10, ID_SELECT_COPY},
        {kModCtrl, 'N', ID_FILE_NEW},
        {kModCtrl, 'O', ID_FILE_OPEN},
        {kModCtrl, 'S', ID_FILE_SAVE},
        {kModCtrl, 'P', ID_FILE_PRINT},
        {kModCtrl, 'C', ID_EDIT_COPY},
        {kModCtrl, kAccelInsert, ID_EDIT_COPY},
        {kModCtrl, 'V', ID_EDIT_PASTE},
        {kModShift, kAccelInsert, ID_EDIT_PASTE},
        {kModCtrl, 'X', ID_EDIT_CUT},
        {kModShift, kAccelDelete, ID_EDIT_CUT},
        {kModCtrl, 'Z', ID_EDIT_UNDO},
        {kModAlt, kAccelBack, ID_EDIT_UNDO},
    };
    return table;
}

// Holds 18 entries, 13 buttons and 5 zero separators, in display order. Each 0 becomes a gap,
// including the one between New and Open.
std::span<const int> ToolbarButtons() {
    // clang-format off
    static constexpr int buttons[] = {
        ID_FILE_NEW, 0, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0,
        ID_PROGRAMMING, ID_SELCALL_DATA, ID_RADIO_OPTIONS, 0,
        ID_TX_TO_RX, ID_RX_TO_TX, ID_RX_AUTO_EDIT, ID_TX_AUTO_EDIT, 0,
        ID_APP_ABOUT, ID_MANUAL,
    };
    // clang-format on
    return buttons;
}

// Scans the bar, the context menu, the accelerators, the toolbar and the model commands in turn,
// and returns true on the first match. A command reached only by a key, such as cut, counts. So
// does a model command that has no menu item.
bool IsMenuCommand(int id) {
    for (const MenuDef& menu : MainMenuBar()) {
        for (const MenuItemDef& item : menu.items) {
            // The id != 0 test keeps separator entries from matching, so a query for 0 is not
            // answered true by a separator.
            if (item.id != 0 && item.id == id) return true;
        }
    }
    for (const MenuItemDef& item : ContextMenu().items) {
        if (item.id != 0 && item.id == id) return true;
    }
    for (const AcceleratorDef& accel : MainAccelerators()) {
        if (accel.command == id) return true;
    }
    for (int command : ToolbarButtons()) {
        if (command != 0 && command == id) return true;
    }
    for (const ModelCommand& model : ModelCommands()) {
        if (model.id == id) return true;
    }
    return false;
}

// Builds two new strings on each call. An id that is not listed yields two empty strings, which
// callers read as having no prompt. ID_TUNER_EDIT has a prompt but an empty tool tip.
// ID_SELCALL_DATA and ID_FIVE_TONE_OPTION return the same pair.
CommandPrompt PromptFor(int command) {
    switch (command) {
    case ID_RADIO_OPTIONS: return {"Option", "Option"};
    case ID_SELCALL_DATA: return {"5Tone", "5Tone"};
    case ID_FIVE_TONE_OPTION: return {"5Tone", "5Tone"};
    case ID_TWO_TONE_TABLE: return {"2Tone", "2Tone"};
    case ID_PROGRAMMING: return {"Programming ", "Programming"};
    case ID_RX_AUTO_EDIT: return {"Let you input a receiving frequency continuously in order.", "RxAuto"};
    case ID_RX_TO_TX: return {"Copy function when transmit a receiving frequency and receiving", "Rx->Tx"};
    case ID_TX_TO_RX:
        return {"Copy function when receiving a transmitting frequency and transmitting sub tone ", "Tx->Rx"};
    case ID_TX_AUTO_EDIT: return {"Let you input a transceiver frequency continuously in order.", "TxAuto"};
    case ID_MANUAL: return {"HELP", "Help"};
    case ID_TUNER_EDIT: return {"tone , audio tune", ""};
    // The framework's standard prompts.
    case ID_FILE_NEW: return {"Create a new document", "New"};
    case ID_FILE_OPEN: return {"Open an existing document", "Open"};
    case ID_FILE_SAVE: return {"Save the active document", "Save"};
    case ID_FILE_SAVE_AS: return {"Save the active document with a new name", "Save As"};
    case ID_FILE_PRINT: return {"Print the active document", "Print"};
    case ID_FILE_PRINT_SETUP: return {"Change the printer and printing options", "Print Setup"};
    case ID_APP_ABOUT: return {"Display program information, version number and copyright", "About"};
    case ID_APP_EXIT: return {"Quit the application; prompts to save documents", "Exit"};
    case ID_EDIT_COPY: return {"Copy the selection and put it on the Clipboard", "Copy"};
    case ID_EDIT_PASTE: return {"Insert Clipboard contents", "Paste"};
    default: return {"", ""};
    }
}

}  // namespace zorvex
