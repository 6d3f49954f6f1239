// Dialog templates of the "Selcall Data" sheet (five pages, one grid each),
// the selcall table page and the four row editors of the selcall tables.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"
#include "resources/GridClass.h"

namespace zorvex {

// Grid control ids of the five pages.
enum SelcallGridId {
    // Each of the five pages holds one grid with its own id. The status grid's 1146 sits apart
    // from the 1125–1128 run, so match a page to its grid by name, not by offset.
    kIdFiveToneGrid = 1125,
    kIdEncodeGrid = 1126,
    kIdDecodeGrid = 1127,
    kIdOptionGrid = 1128,
    kIdStatusGrid = 1146,
};

// Each page's only control is a grid at 0,0 sized 291 by 160, the same extent as its page template
// below. The grid therefore fills the whole page, and resizing a page means resizing its grid too.
inline constexpr ControlTemplate kFiveToneGridControls[] = {
    Custom(kIdFiveToneGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kEncodeGridControls[] = {
    Custom(kIdEncodeGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kDecodeGridControls[] = {
    Custom(kIdDecodeGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kOptionGridControls[] = {
    Custom(kIdOptionGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kStatusGridControls[] = {
    Custom(kIdStatusGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};

// The "Selcall Table" page takes kFiveToneGridControls, so its grid is the one with id 1125. The
// template numbers are 196 to 199 and 207, not a continuous run.
inline constexpr DialogTemplate kSelcallTablePageTemplate{196, "Selcall Table", 291, 160, kFiveToneGridControls};
inline constexpr DialogTemplate kEncoderTablePageTemplate{197, "Encoder  Table", 291, 160, kEncodeGridControls};
inline constexpr DialogTemplate kDecoderTablePageTemplate{198, "Decoder Table", 291, 160, kDecodeGridControls};
inline constexpr DialogTemplate kSignalOptionPageTemplate{199, "Signal Option Table", 291, 160, kOptionGridControls};
inline constexpr DialogTemplate kStatusCallPageTemplate{207, "Status Call", 291, 160, kStatusGridControls};

// ---- Row editors -------------------------------------------------------------

// The longest texts the row editors take.
inline constexpr int kSelcallCodeMaxChars = fieldtext::kCodeDigits;           // decoder and encoder codes
inline constexpr int kTwoToneCodeMaxChars = fieldtext::kTwoToneNumberDigits;  // a "Two Tone" decoder's code
inline constexpr int kSelcallAliasMaxChars = fieldtext::kSelcallAliasChars;   // decoder and encoder aliases
// The status editor's labels state its limits in words. The edits take their real limits from
// these constants, so a change here must be matched in those labels.
inline constexpr int kStatusCodeMaxChars = fieldtext::kStatusNumberDigits;
inline constexpr int kStatusAliasMaxChars = fieldtext::kStatusAliasChars;

// The three row editors reuse 1089 for the code edit and 1090 for the alias edit. 1040 is the
// alert check in the decoder but the contact-list check in the encoder. Ids need to be unique only
// within one dialog, so a handler must know which editor it serves.
enum DecodeDialogId {
    kIdDecodeType = 1027,
    kIdDecodeCode = 1089,
    kIdDecodeAlias = 1090,
    kIdDecodeAlertType = 1040,
};
enum EncodeDialogId {
    kIdEncodeCode = 1089,
    kIdEncodeAlias = 1090,
    kIdEncodeContactList = 1040,
};
enum StatusDialogId {
    kIdStatusCode = 1089,
    kIdStatusAlias = 1090,
};

// Lays out type, code and alias in rows 20 units apart. The code edit is filtered by
// kSelcallDigits and capped at kSelcallCodeMaxChars, and the alias edit takes display text up to
// kSelcallAliasMaxChars.
inline constexpr ControlTemplate kDecodeDialogControls[] = {
    Label("Type :", 15, 12, 50, 8),
    DropList(kIdDecodeType, 70, 10, 100, 120),
    Label("Decode code :", 15, 32, 50, 8),
    EditBox(kIdDecodeCode, 70, 30, 100, 12, kSelcallDigits, kSelcallCodeMaxChars),
    Label("Alias :", 15, 52, 50, 8),
    EditBox(kIdDecodeAlias, 70, 50, 100, 12, kDisplayText, kSelcallAliasMaxChars),
    CheckBox(kIdDecodeAlertType, "Call Alert Type", 70, 68, 100, 10),
    DefPushButton(IDOK, "OK", 40, 86, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 86, 50, 14),
};
// Template 202 is 187 by 106. The OK and Cancel buttons end at y 100.
inline constexpr DialogTemplate kDecodeDialogTemplate{202, "Decode Sequences", 187, 106, kDecodeDialogControls};

// Uses the same code and alias limits and filters as the decoder. The line of permitted characters
// is a label only, and the filter itself is kSelcallDigits.
inline constexpr ControlTemplate kEncodeDialogControls[] = {
    Label("Encode Code :", 15, 12, 50, 8),
    EditBox(kIdEncodeCode, 70, 10, 100, 12, kSelcallDigits, kSelcallCodeMaxChars),
    Label("( 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E )", 50, 26, 130, 8),
    Label("Alias :", 15, 42, 50, 8),
    EditBox(kIdEncodeAlias, 70, 40, 100, 12, kDisplayText, kSelcallAliasMaxChars),
    CheckBox(kIdEncodeContactList, "Add to Contact List", 70, 60, 100, 10),
    DefPushButton(IDOK, "OK", 40, 92, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 92, 50, 14),
};
// Template 201 is 8 units taller than the decoder to fit the hint line under the code edit.
inline constexpr DialogTemplate kEncodeDialogTemplate{201, "Encode Sequences", 187, 114, kEncodeDialogControls};

// The code edit uses kDigitsOnly, not the selcall digit filter, so it takes only decimal digits.
inline constexpr ControlTemplate kStatusDialogControls[] = {
    Label("CODE", 15, 12, 40, 8),
    EditBox(kIdStatusCode, 60, 10, 40, 12, kDigitsOnly, kStatusCodeMaxChars),
    Label("0,1,2,3,4,5,6,7,8,9 - 2character", 105, 12, 101, 8),
    Label("ALIAS", 15, 36, 40, 8),
    EditBox(kIdStatusAlias, 60, 34, 60, 12, kDisplayText, kStatusAliasMaxChars),
    Label("Max 6 Character", 125, 36, 60, 8),
    DefPushButton(IDOK, "OK", 52, 72, 50, 14),
    PushButton(IDCANCEL, "Cancel", 112, 72, 50, 14),
};
// Template 208 is 212 by 94. Its hint labels sit to the right of the edits.
inline constexpr DialogTemplate kStatusDialogTemplate{208, "Status Sequences", 212, 94, kStatusDialogControls};

// "Option Personality": checks in two columns, then the lists of the left
// and the right column with their labels to the right.
inline constexpr int kOptionListLeftX = 7;
// The right column starts at x 128, which is also where the right-hand checks above begin.
inline constexpr int kOptionListRightX = 128;
// Lists start at y 80, just below the last check row at 67, whose check is 10 high and so ends at
// 77.
inline constexpr int kOptionListTop = 80;
inline constexpr int kOptionListPitch = 14;
// Gives the top of list row n. For example, row 7 gives 80 + 7 * 14 = 178, which leaves the OK row
// at 195 clear. Each label is placed 2 lower than its list.
constexpr int OptionRowY(int row) { return kOptionListTop + row * kOptionListPitch; }

// The ids do not follow the layout. In the left column, lead in is 1028, lead out 1026 and lead
// delay 1027. Most ids lie in 1026 to 1052, with two at 1148 and 1150.
enum SignalOptionDialogId {
    kIdSignalOptionOpenCall = 1040,
    kIdSignalOptionAck = 1041,
    kIdSignalOptionWhoseCalling = 1042,
    kIdSignalOptionCallerIdAni = 1046,
    kIdSignalOptionAutoCall = 1047,
    kIdSignalOptionCallerIdAfterTx = 1048,
    kIdSignalOptionLeadToneGap = 1049,
    kIdSignalOptionLcdLamp = 1050,
    kIdSignalOptionPttAniPre = 1051,
    kIdSignalOptionPttAniPost = 1052,
    kIdSignalOptionDecodeWithSubtone = 1148,
    kIdSignalOptionPttWithoutAckDecode = 1150,
    kIdSignalOptionLeadInDelay = 1028,
    kIdSignalOptionLeadOutDelay = 1026,
    kIdSignalOptionLeadDelay = 1027,
    kIdSignalOptionGroupTone = 1039,
    kIdSignalOptionRepeatTone = 1043,
    kIdSignalOptionResetCode = 1033,
    kIdSignalOptionAutoResetTime = 1032,
    kIdSignalOptionRepeaterAccessCode = 1044,
    kIdSignalOptionAckCallCode = 1034,
    kIdSignalOptionTranspondDelay = 1031,
    kIdSignalOptionToneLength = 1037,
    kIdSignalOptionFirstToneLength = 1045,
    kIdSignalOptionStandard = 1038,
    kIdSignalOptionCallAlerts = 1029,
    kIdSignalOptionLeadToneNumber = 1030,
};

// Two columns of checks run at a 12-unit pitch from y 7, followed by eight rows of lists per
// column. A left list at x 7 and width 45 has its label at x 54, and a right list at x 128 has its
// label at x 176. The lead-tone-gap check takes the slot of a right-column list in row 7.
inline constexpr ControlTemplate kOptionDialogControls[] = {
    CheckBox(kIdSignalOptionOpenCall, "Open Call", 7, 7, 110, 10),
    CheckBox(kIdSignalOptionAck, "Ack", 7, 19, 110, 10),
    CheckBox(kIdSignalOptionCallerIdAni, "Caller ID ANI", 7, 31, 110, 10),
    CheckBox(kIdSignalOptionWhoseCalling, "Whose calling", 7, 43, 110, 10),
    CheckBox(kIdSignalOptionCallerIdAfterTx, "Caller ID after TX call", 7, 55, 110, 10),
    CheckBox(kIdSignalOptionDecodeWithSubtone, "Decode with subtone", 7, 67, 110, 10),
    CheckBox(kIdSignalOptionAutoCall, "Autocall ", 128, 7, 110, 10),
    CheckBox(kIdSignalOptionLcdLamp, "LCD lamp when called", 128, 19, 110, 10),
    CheckBox(kIdSignalOptionPttAniPre, "PTT ANI pre", 128, 31, 110, 10),
    CheckBox(kIdSignalOptionPttAniPost, "PTT ANI post", 128, 43, 110, 10),
    CheckBox(kIdSignalOptionPttWithoutAckDecode, "PTT w/o Ack decode", 128, 55, 110, 10),
    DropList(kIdSignalOptionLeadInDelay, kOptionListLeftX, OptionRowY(0), 45, 120),
    Label("Lead in delay(ms)", 54, OptionRowY(0) + 2, 73, 8),
    DropList(kIdSignalOptionLeadOutDelay, kOptionListLeftX, OptionRowY(1), 45, 120),
    Label("Lead out delay(ms)", 54, OptionRowY(1) + 2, 73, 8),
    DropList(kIdSignalOptionLeadDelay, kOptionListLeftX, OptionRowY(2), 45, 120),
    Label("Lead delay(ms)", 54, OptionRowY(2) + 2, 73, 8),
    DropList(kIdSignalOptionGroupTone, kOptionListLeftX, OptionRowY(3), 45, 120),
    Label("Group Tone", 54, OptionRowY(3) + 2, 73, 8),
    DropList(kIdSignalOptionRepeatTone, kOptionListLeftX, OptionRowY(4), 45, 120),
    Label("Repeat Tone", 54, OptionRowY(4) + 2, 73, 8),
    DropList(kIdSignalOptionResetCode, kOptionListLeftX, OptionRowY(5), 45, 120),
    Label("Reset Code", 54, OptionRowY(5) + 2, 73, 8),
    DropList(kIdSignalOptionAutoResetTime, kOptionListLeftX, OptionRowY(6), 45, 120),
    Label("Auto Reset Time(ms)", 54, OptionRowY(6) + 2, 73, 8),
    DropList(kIdSignalOptionRepeaterAccessCode, kOptionListLeftX, OptionRowY(7), 45, 120),
    Label("Repeater Access Code", 54, OptionRowY(7) + 2, 73, 8),
    DropList(kIdSignalOptionAckCallCode, kOptionListRightX, OptionRowY(0), 45, 120),
    Label("Ack Call Code", 176, OptionRowY(0) + 2, 70, 8),
    DropList(kIdSignalOptionTranspondDelay, kOptionListRightX, OptionRowY(1), 45, 120),
    Label("Transpond delay(ms)", 176, OptionRowY(1) + 2, 70, 8),
    DropList(kIdSignalOptionToneLength, kOptionListRightX, OptionRowY(2), 45, 120),
    Label("Tone length(ms)", 176, OptionRowY(2) + 2, 70, 8),
    DropList(kIdSignalOptionFirstToneLength, kOptionListRightX, OptionRowY(3), 45, 120),
    Label("First Tone length(ms)", 176, OptionRowY(3) + 2, 70, 8),
    DropList(kIdSignalOptionStandard, kOptionListRightX, OptionRowY(4), 45, 120),
    Label("Standard type", 176, OptionRowY(4) + 2, 70, 8),
    DropList(kIdSignalOptionCallAlerts, kOptionListRightX, OptionRowY(5), 45, 120),
    Label("Call Alerts", 176, OptionRowY(5) + 2, 70, 8),
    DropList(kIdSignalOptionLeadToneNumber, kOptionListRightX, OptionRowY(6), 45, 120),
    Label("Lead tone number", 176, OptionRowY(6) + 2, 70, 8),
    CheckBox(kIdSignalOptionLeadToneGap, "  Lead Tone gap", kOptionListRightX, OptionRowY(7) + 2, 110, 10),
    DefPushButton(IDOK, "OK", 70, 195, 50, 14),
    PushButton(IDCANCEL, "Cancel", 130, 195, 50, 14),
};
// Template 203 is 250 by 215. The buttons end at y 209.
inline constexpr DialogTemplate kOptionDialogTemplate{203, "Option Personality", 250, 215, kOptionDialogControls};

// ---- Selcall table page ---------------------------------------------------------

enum TableSelectionId {
    // Each call row pairs a table-number list with a type list on consecutive ids. Call n is 1129
    // + 2(n - 1) and its type list is the next id. PTT ANI continues the pattern at 1137 and 1138.
    kIdTableCall1 = 1129,
    kIdTableCall1Type = 1130,
    kIdTableCall2 = 1131,
    kIdTableCall2Type = 1132,
    kIdTableCall3 = 1133,
    kIdTableCall3Type = 1134,
    kIdTableCall4 = 1135,
    kIdTableCall4Type = 1136,
    kIdTablePttAni = 1137,
    kIdTablePttAniType = 1138,
    kIdTableOption = 1139,
    // Decode check k + 1 is 1040 + k, so the 16 checks run 1040 to 1055.
    kIdTableDecode1 = 1040,
    kIdTableDecode2 = 1041,
    kIdTableDecode3 = 1042,
    kIdTableDecode4 = 1043,
    kIdTableDecode5 = 1044,
    kIdTableDecode6 = 1045,
    kIdTableDecode7 = 1046,
    kIdTableDecode8 = 1047,
    kIdTableDecode9 = 1048,
    kIdTableDecode10 = 1049,
    kIdTableDecode11 = 1050,
    kIdTableDecode12 = 1051,
    kIdTableDecode13 = 1052,
    kIdTableDecode14 = 1053,
    kIdTableDecode15 = 1054,
    kIdTableDecode16 = 1055,
    kIdTableRxStatus = 1110,
    kIdTableAllDecode = 1145,
};

// Gives the top of encoder row n, 15 apart. Row 4, PTT ANI, sits at 24 + 60 = 84, and row 6, the
// RX status check, at 114, drawn 3 lower at 117.
constexpr int TableRowY(int row) { return 24 + row * 15; }
// Places decode check k in one of three columns 32 apart. For k = 7, 7 % 3 = 1, which gives x 182.
constexpr int DecodeX(int k) { return 150 + (k % 3) * 32; }
// Three checks share each row, and rows are 13 apart. For k = 7 the row is 7 / 3 = 2, giving y 48.
// For k = 15 it is y 87, above the All Decode button at 106.
constexpr int DecodeY(int k) { return 22 + (k / 3) * 13; }

// The encoder group spans x 5 to 143 and the decoder group x 146 to 249. Both are 128 high, from y
// 4 to 132. The signal option list sits 1 below its row and its label 3 below, to line up with the
// rows above.
inline constexpr ControlTemplate kTableSelectionControls[] = {
    GroupBox(" Encoder Table ", 5, 4, 138, 128),
    Label("Table # ", 42, 14, 35, 8),
    Label("Type", 82, 14, 35, 8),
    Label("Call 1:", 10, TableRowY(0) + 2, 30, 8),
    DropList(kIdTableCall1, 42, TableRowY(0), 36, 120),
    DropList(kIdTableCall1Type, 82, TableRowY(0), 58, 60),
    Label("Call 2:", 10, TableRowY(1) + 2, 30, 8),
    DropList(kIdTableCall2, 42, TableRowY(1), 36, 120),
    DropList(kIdTableCall2Type, 82, TableRowY(1), 58, 60),
    Label("Call 3:", 10, TableRowY(2) + 2, 30, 8),
    DropList(kIdTableCall3, 42, TableRowY(2), 36, 120),
    DropList(kIdTableCall3Type, 82, TableRowY(2), 58, 60),
    Label("Call 4:", 10, TableRowY(3) + 2, 30, 8),
    DropList(kIdTableCall4, 42, TableRowY(3), 36, 120),
    DropList(kIdTableCall4Type, 82, TableRowY(3), 58, 60),
    Label("PTT ANI :", 10, TableRowY(4) + 2, 30, 8),
    DropList(kIdTablePttAni, 42, TableRowY(4), 36, 120),
    DropList(kIdTablePttAniType, 82, TableRowY(4), 58, 60),
    Label("Signal Option Table", 10, TableRowY(5) + 3, 70, 8),
    DropList(kIdTableOption, 82, TableRowY(5) + 1, 40, 60),
    CheckBox(kIdTableRxStatus, "RX Status Call Enable", 10, TableRowY(6) + 3, 110, 10),
    GroupBox("Decoder Table", 146, 4, 103, 128),
    CheckBox(kIdTableDecode1, "1", DecodeX(0), DecodeY(0), 28, 10),
    CheckBox(kIdTableDecode2, "2", DecodeX(1), DecodeY(1), 28, 10),
    CheckBox(kIdTableDecode3, "3", DecodeX(2), DecodeY(2), 28, 10),
    CheckBox(kIdTableDecode4, "4", DecodeX(3), DecodeY(3), 28, 10),
    CheckBox(kIdTableDecode5, "5", DecodeX(4), DecodeY(4), 28, 10),
    CheckBox(kIdTableDecode6, "6", DecodeX(5), DecodeY(5), 28, 10),
    CheckBox(kIdTableDecode7, "7", DecodeX(6), DecodeY(6), 28, 10),
    CheckBox(kIdTableDecode8, "8", DecodeX(7), DecodeY(7), 28, 10),
    CheckBox(kIdTableDecode9, "9", DecodeX(8), DecodeY(8), 28, 10),
    CheckBox(kIdTableDecode10, "10", DecodeX(9), DecodeY(9), 28, 10),
    CheckBox(kIdTableDecode11, "11", DecodeX(10), DecodeY(10), 28, 10),
    CheckBox(kIdTableDecode12, "12", DecodeX(11), DecodeY(11), 28, 10),
    CheckBox(kIdTableDecode13, "13", DecodeX(12), DecodeY(12), 28, 10),
    CheckBox(kIdTableDecode14, "14", DecodeX(13), DecodeY(13), 28, 10),
    CheckBox(kIdTableDecode15, "15", DecodeX(14), DecodeY(14), 28, 10),
    CheckBox(kIdTableDecode16, "16", DecodeX(15), DecodeY(15), 28, 10),
    PushButton(kIdTableAllDecode, "All Decode", 168, 106, 60, 14),
};
// Template 200 is 254 by 136. Both group boxes end at y 132, inside that height.
inline constexpr DialogTemplate kTableSelectionTemplate{200, "Table Selections", 254, 136, kTableSelectionControls};

}  // namespace zorvex
