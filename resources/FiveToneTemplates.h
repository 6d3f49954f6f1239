// Dialog templates of the five-tone option dialog and pages, the contact
// list skeletons and the two-tone table with its row editor.
#pragma once

#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"
#include "resources/GridClass.h"

namespace zorvex {

// The dialog holds just two lists and closes with OK or Cancel, unlike the pages further down,
// which carry no buttons of their own.
enum FiveOptionDialogId {
    kIdRingToneType = 1076,
    kIdGroupTone = 1077,
};

// clang-format off
inline constexpr ControlTemplate kFiveOptionControls[] = {
    Label("Ring tone type", 7, 12, 55, 8),
    DropList(kIdRingToneType, 65, 10, 45, 80),
    Label("Group Tone", 7, 32, 55, 8),
    DropList(kIdGroupTone, 65, 30, 45, 100),
    DefPushButton(IDOK, "OK", 7, 74, 50, 14),
    PushButton(IDCANCEL, "Cancel", 64, 74, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kFiveOptionDialog{160, "Five tone option", 121, 98, kFiveOptionControls};

// "Code Setting": seven codes, one a row.
enum FiveCodePageId {
    // ZORVEX_CODE_ROW depends on these ids running consecutively in row order: row r gets
    // kFiveCodeFirstId + r, so row 6, "Repeater access code", gets 1054 + 6 = 1060. Reordering or
    // renumbering them breaks that pairing.
    kIdFiveRxIdNumber = 1054,
    kIdFiveTxIdNumber = 1055,
    kIdFiveRxResetCode = 1056,
    kIdFiveAckToResetCode = 1057,
    kIdFiveAckToCallCode = 1058,
    kIdFiveAutomaticIdCode = 1059,
    kIdFiveRepeaterAccessCode = 1060,
};
inline constexpr int kFiveCodeFirstId = kIdFiveRxIdNumber;
// Rows begin at 8 and step 15. The last row, row 6, lands at 8 + 90 = 98, and its 12-high box ends
// at 110, inside the page's height of 120.
constexpr int FiveCodeY(int row) { return 8 + row * 15; }
// Each row expands to two controls: a label placed 2 below the row so that its 8-high text centres
// on the box, and a 140-wide edit box at x 95.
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
enum FiveOptionPageId {
    // No id is computed from a row here. 1061, 1062 and 1071 are absent, and ident repeat (1060)
    // lies below the lists' 1063 to 1070, so every control names its own id.
    kIdFiveIdentRepeat = 1060,
    kIdFiveAutoIdentFormat = 1063,
    kIdFiveStandard = 1064,
    kIdFiveToneLength = 1065,
    kIdFiveLeadInDelay = 1066,
    kIdFiveLeadOutDelay = 1067,
    kIdFiveTranspondDelay = 1068,
    kIdFiveAutoResetTime = 1069,
    kIdFiveLeadToneNumber = 1070,
    kIdFiveAutocall = 1072,
    kIdFiveAutocallRepeat = 1073,
    kIdFiveAutoIdentAfterTx = 1074,
    kIdFivePostLeadToneGap = 1075,
};
// This uses the same row formula as the code page. The fourth row puts the lists at y 53, ending
// at 65, clear of the checks that begin at 72.
constexpr int FiveOptionY(int row) { return 8 + row * 15; }
// Left lists end at 80 + 46 = 126, short of the right column's labels at 132. Right lists end at
// 212 + 43 = 255, inside the page's 260.
#define ZORVEX_LEFT_LIST(row, label, id) \
    Label(label, 5, FiveOptionY(row) + 2, 74, 8), DropList(id, 80, FiveOptionY(row), 46, 120)
#define ZORVEX_RIGHT_LIST(row, label, id) \
    Label(label, 132, FiveOptionY(row) + 2, 80, 8), DropList(id, 212, FiveOptionY(row), 43, 120)
inline constexpr ControlTemplate kFiveOptionPageControls[] = {
    ZORVEX_LEFT_LIST(0, "Auto ident format", kIdFiveAutoIdentFormat),
    ZORVEX_LEFT_LIST(1, "Selcall tone standard", kIdFiveStandard),
    ZORVEX_LEFT_LIST(2, "Tone length (msec) ", kIdFiveToneLength),
    ZORVEX_LEFT_LIST(3, "Lead in delay (msec) ", kIdFiveLeadInDelay),
    ZORVEX_RIGHT_LIST(0, "Lead out delay (msec) ", kIdFiveLeadOutDelay),
    ZORVEX_RIGHT_LIST(1, "Transpond delay (msec) ", kIdFiveTranspondDelay),
    ZORVEX_RIGHT_LIST(2, "Auto reset time (sec) ", kIdFiveAutoResetTime),
    ZORVEX_RIGHT_LIST(3, "Lead tone number", kIdFiveLeadToneNumber),
    CheckBox(kIdFiveIdentRepeat, "Ident repeat enable", 5, 72, 110, 10),
    CheckBox(kIdFiveAutocall, "Autocall enable", 5, 85, 110, 10),
    CheckBox(kIdFiveAutocallRepeat, "Autocall repeat enable", 5, 98, 110, 10),
    CheckBox(kIdFiveAutoIdentAfterTx, "Auto ident after tx call", 132, 72, 110, 10),
    CheckBox(kIdFivePostLeadToneGap, "Post Lead tone gap", 132, 85, 110, 10),
};
#undef ZORVEX_LEFT_LIST
#undef ZORVEX_RIGHT_LIST
inline constexpr DialogTemplate kFiveOptionPage{157, "Option Setting", 260, 120, kFiveOptionPageControls};

// Alias and telegram belong to the "Contate List" dialog, while 1126 is the grid on the "Contate
// Table" page.
enum ContateId {
    kIdContateTelegram = 1027,
    kIdContateAlias = 1090,
    kIdContateList = 1126,
};

// clang-format off
inline constexpr ControlTemplate kContateDialogControls[] = {
    Label("Alias :", 15, 12, 60, 8),
    EditBox(kIdContateAlias, 80, 10, 90, 12, kUpperCase),
    Label("Encode Telegram :", 15, 32, 60, 8),
    DropList(kIdContateTelegram, 80, 30, 90, 100),
    DefPushButton(IDOK, "OK", 40, 70, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 70, 50, 14),
};
// clang-format on
inline constexpr DialogTemplate kContateDialog{261, "Contate List", 187, 94, kContateDialogControls};

// The grid sits at 0,0 and measures 291 by 160, the page's own size, so it covers the whole page.
inline constexpr ControlTemplate kContatePageControls[] = {
    Custom(kIdContateList, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder),
};
inline constexpr DialogTemplate kContatePage{262, "Contate Table", 291, 160, kContatePageControls};

// "2TONE": the two-tone table. The grid holds its columns and the vertical
// scroll bar that its 16 rows need, so it never scrolls sideways.
inline constexpr int kTwoToneGridId = 1049;
// The grid spans x 7 to 235 of the 242-wide dialog, leaving a margin of 7 on each side. Its bottom
// edge at 125 clears the buttons at 132.
inline constexpr ControlTemplate kTwoToneTableControls[] = {
    Custom(kTwoToneGridId, kGridControlClass, "", 7, 7, 228, 118, kTabStop),
    DefPushButton(IDOK, "OK", 125, 132, 50, 14),
    PushButton(IDCANCEL, "Cancel", 185, 132, 50, 14),
};
inline constexpr DialogTemplate kTwoToneTableDialog{152, "2TONE", 242, 153, kTwoToneTableControls};

// "2Tone Freq": one two-tone code.
enum TwoToneFreqId {
    kIdTwoTone1 = 1050,
    kIdTwoTone2 = 1051,
    kIdTwoToneSubTone = 1052,
};
// Four digits are enough for 4000, the top of the range the labels give.
inline constexpr int kTwoToneMaxChars = 4;
inline constexpr ControlTemplate kTwoToneFreqControls[] = {
    Label("1'st Tone<300 - 4000>", 10, 12, 80, 8),
    EditBox(kIdTwoTone1, 92, 10, 35, 12, kDigitsOnly, kTwoToneMaxChars),
    Label("Hz", 131, 12, 20, 8),
    Label("2'nd Tone<300-4000>", 10, 30, 80, 8),
    EditBox(kIdTwoTone2, 92, 28, 35, 12, kDigitsOnly, kTwoToneMaxChars),
    Label("Hz", 131, 30, 20, 8),
    CheckBox(kIdTwoToneSubTone, "Sub-Tone Required", 10, 50, 100, 10),
    DefPushButton(IDOK, "OK", 20, 74, 50, 14),
    PushButton(IDCANCEL, "Cancel", 90, 74, 50, 14),
};
inline constexpr DialogTemplate kTwoToneFreqDialog{154, "2Tone Freq", 161, 98, kTwoToneFreqControls};

}  // namespace zorvex
