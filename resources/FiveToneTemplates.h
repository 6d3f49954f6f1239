// Dialog templates of the five-tone option dialog and pages, the contact
// list skeletons and the two-tone table with its row editor.
#pragma once

#include "resources/GridClass.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"

namespace zorvex {

// clang-format off
inline constexpr ControlTemplate kFiveOptionControls[] = {
    Label("Ring tone type", 7, 12, 55, 8),
    DropList(1076, 65, 10, 45, 80),
    Label("Group Tone", 7, 32, 55, 8),
    DropList(1077, 65, 30, 45, 100),
    DefPushButton(IDOK, "OK", 7, 74, 50, 14),
    PushButton(IDCANCEL, "Cancel", 64, 74, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kFiveOptionDialog{160, "Five tone option", 121, 98, kFiveOptionControls};

// "Code Setting": seven codes, one a row.
inline constexpr int kFiveCodeFirstId = 1054;
constexpr int FiveCodeY(int row) { return 8 + row * 15; }
#define ZORVEX_CODE_ROW(row, label) \
    Label(label, 10, FiveCodeY(row) + 2, 80, 8), EditBox(kFiveCodeFirstId + (row), 95, FiveCodeY(row), 140, 12)
inline constexpr ControlTemplate kFiveCodeControls[] = {
    ZORVEX_CODE_ROW(0, "Rx ID number"),         ZORVEX_CODE_ROW(1, "Tx ID number"),
    ZORVEX_CODE_ROW(2, "Rx reset code"),        ZORVEX_CODE_ROW(3, "Ack to reset code"),
    ZORVEX_CODE_ROW(4, "Ack To call code"),     ZORVEX_CODE_ROW(5, "Automatic ID code"),
    ZORVEX_CODE_ROW(6, "Repeater access code"),
};
#undef ZORVEX_CODE_ROW
inline constexpr DialogTemplate kFiveCodePage{156, "Code Setting", 250, 120, kFiveCodeControls};

// "Option Setting": four lists a column, the five checks below.
constexpr int FiveOptionY(int row) { return 8 + row * 15; }
#define ZORVEX_LEFT_LIST(row, label, id) \
    Label(label, 5, FiveOptionY(row) + 2, 74, 8), DropList(id, 80, FiveOptionY(row), 46, 120)
#define ZORVEX_RIGHT_LIST(row, label, id) \
    Label(label, 132, FiveOptionY(row) + 2, 80, 8), DropList(id, 212, FiveOptionY(row), 43, 120)
inline constexpr ControlTemplate kFiveOptionPageControls[] = {
    ZORVEX_LEFT_LIST(0, "Auto ident format", 1063),
    ZORVEX_LEFT_LIST(1, "Selcall tone standard", 1064),
    ZORVEX_LEFT_LIST(2, "Tone length (msec) ", 1065),
    ZORVEX_LEFT_LIST(3, "Lead in delay (msec) ", 1066),
    ZORVEX_RIGHT_LIST(0, "Lead out delay (msec) ", 1067),
    ZORVEX_RIGHT_LIST(1, "Transpond delay (msec) ", 1068),
    ZORVEX_RIGHT_LIST(2, "Auto reset time (sec) ", 1069),
    ZORVEX_RIGHT_LIST(3, "Lead tone number", 1070),
    CheckBox(1060, "Ident repeat enable", 5, 72, 110, 10),
    CheckBox(1072, "Autocall enable", 5, 85, 110, 10),
    CheckBox(1073, "Autocall repeat enable", 5, 98, 110, 10),
    CheckBox(1074, "Auto ident after tx call", 132, 72, 110, 10),
    CheckBox(1075, "Post Lead tone gap", 132, 85, 110, 10),
};
#undef ZORVEX_LEFT_LIST
#undef ZORVEX_RIGHT_LIST
inline constexpr DialogTemplate kFiveOptionPage{157, "Option Setting", 260, 120, kFiveOptionPageControls};

// clang-format off
inline constexpr ControlTemplate kContateDialogControls[] = {
    Label("Alias :", 15, 12, 60, 8),
    EditBox(1090, 80, 10, 90, 12, kUpperCase),
    Label("Encode Telegram :", 15, 32, 60, 8),
    DropList(1027, 80, 30, 90, 100),
    DefPushButton(IDOK, "OK", 40, 70, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 70, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kContateDialog{261, "Contate List", 187, 94, kContateDialogControls};

inline constexpr ControlTemplate kContatePageControls[] = {
    Custom(1126, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder),
};
inline constexpr DialogTemplate kContatePage{262, "Contate Table", 291, 160, kContatePageControls};

// "2TONE": the two-tone table.
inline constexpr int kTwoToneGridId = 1049;
inline constexpr ControlTemplate kTwoToneTableControls[] = {
    Custom(kTwoToneGridId, kGridControlClass, "", 7, 7, 216, 118, kTabStop),
    DefPushButton(IDOK, "OK", 113, 132, 50, 14),
    PushButton(IDCANCEL, "Cancel", 173, 132, 50, 14),
};
inline constexpr DialogTemplate kTwoToneTableDialog{152, "2TONE", 230, 153, kTwoToneTableControls};

// "2Tone Freq": one two-tone code.
inline constexpr int kTwoToneMaxChars = 4;
inline constexpr ControlTemplate kTwoToneFreqControls[] = {
    Label("1'st Tone<300 - 4000>", 10, 12, 80, 8),
    EditBox(1050, 92, 10, 35, 12, kDigitsOnly, kTwoToneMaxChars),
    Label("Hz", 131, 12, 20, 8),
    Label("2'nd Tone<300-4000>", 10, 30, 80, 8),
    EditBox(1051, 92, 28, 35, 12, kDigitsOnly, kTwoToneMaxChars),
    Label("Hz", 131, 30, 20, 8),
    CheckBox(1052, "Sub-Tone Required", 10, 50, 100, 10),
    DefPushButton(IDOK, "OK", 20, 74, 50, 14),
    PushButton(IDCANCEL, "Cancel", 90, 74, 50, 14),
};
inline constexpr DialogTemplate kTwoToneFreqDialog{154, "2Tone Freq", 161, 98, kTwoToneFreqControls};

}  // namespace zorvex
