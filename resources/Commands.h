// Command identifiers shared by the menu bar, the context menu, the
// accelerator table, the toolbar and the prompt strings.
#pragma once

// wxWidgets keeps menu and tool ids below 32767, as 16-bit Windows ids are.
// Every command is therefore held as its system number less this base;
// SystemCommandNumber gives the number back.
inline constexpr int kCommandIdBase = 30000;

constexpr int SystemCommandNumber(int id) { return id + kCommandIdBase; }

enum : int {
    // Framework-standard commands.
    ID_FILE_NEW = 57600 - kCommandIdBase,
    ID_FILE_OPEN = 57601 - kCommandIdBase,
    ID_FILE_SAVE = 57603 - kCommandIdBase,
    ID_FILE_SAVE_AS = 57604 - kCommandIdBase,
    ID_FILE_PRINT_SETUP = 57606 - kCommandIdBase,
    ID_FILE_PRINT = 57607 - kCommandIdBase,
    ID_FILE_MRU_FILE1 = 57616 - kCommandIdBase,
    ID_EDIT_COPY = 57634 - kCommandIdBase,
    ID_EDIT_CUT = 57635 - kCommandIdBase,
    ID_EDIT_PASTE = 57637 - kCommandIdBase,
    ID_EDIT_UNDO = 57643 - kCommandIdBase,
    ID_APP_ABOUT = 57664 - kCommandIdBase,
    ID_APP_EXIT = 57665 - kCommandIdBase,
    ID_PREV_PANE = 57681 - kCommandIdBase,

    // The program's own commands.
    ID_PORT_COM1 = 32779 - kCommandIdBase,
    ID_PORT_COM2 = 32780 - kCommandIdBase,
    ID_RADIO_OPTIONS = 32787 - kCommandIdBase,
    ID_SELCALL_DATA = 32793 - kCommandIdBase,
    ID_USER_TONE_TABLE = 32794 - kCommandIdBase,
    ID_FIVE_TONE_OPTION = 32795 - kCommandIdBase,
    ID_TWO_TONE_TABLE = 32797 - kCommandIdBase,
    ID_PROGRAMMING = 32812 - kCommandIdBase,
    ID_RX_AUTO_EDIT = 32813 - kCommandIdBase,
    ID_RX_TO_TX = 32814 - kCommandIdBase,
    ID_TX_TO_RX = 32815 - kCommandIdBase,
    ID_TX_AUTO_EDIT = 32816 - kCommandIdBase,
    ID_HOME_PAGE = 32817 - kCommandIdBase,
    ID_MANUAL = 32821 - kCommandIdBase,
    ID_SELECT_COPY = 32829 - kCommandIdBase,
    ID_TUNER_EDIT = 32831 - kCommandIdBase,
    ID_TUNER_PASS = 32833 - kCommandIdBase,
    ID_RADIO_FUNCTION_HIGH = 32847 - kCommandIdBase,
    ID_RADIO_FUNCTION_MID = 32848 - kCommandIdBase,
    ID_RADIO_FUNCTION_LOW = 32849 - kCommandIdBase,
    ID_RADIO_FUNCTION_HUNTING = 32850 - kCommandIdBase,
    ID_TWO_TONE_TIMING = 32851 - kCommandIdBase,
    ID_RADIO_FUNCTION_FARMER = 32853 - kCommandIdBase,
    ID_TUNER_PRINT = 32854 - kCommandIdBase,
    ID_VARIABLE_SELCALL_CODE = 32873 - kCommandIdBase,
    ID_MENU_OPTIONS = 32874 - kCommandIdBase,
    ID_STATUS_CALL_PREFIX = 32875 - kCommandIdBase,
    ID_MODEL_27 = 32876 - kCommandIdBase,

    // Status bar indicators.
    ID_INDICATOR_MODEL = 103,
    ID_INDICATOR_PORT = 104,
    ID_INDICATOR_FREQ = 105,
};
