// Dialog templates of the "Selcall Data" sheet (five pages, one grid each),
// the selcall table page and the four row editors of the selcall tables.
#pragma once

#include "resources/GridClass.h"
#include "platform/DialogTemplate.h"

namespace zorvex {

// Grid control ids of the five pages.
enum SelcallGridId {
    kIdFiveToneGrid = 1125,
    kIdEncodeGrid = 1126,
    kIdDecodeGrid = 1127,
    kIdOptionGrid = 1128,
    kIdStatusGrid = 1146,
};

inline constexpr ControlTemplate kFiveToneGridControls[] = {
    Custom(kIdFiveToneGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kEncodeGridControls[] = {
    Custom(kIdEncodeGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kDecodeGridControls[] = {
    Custom(kIdDecodeGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kOptionGridControls[] = {
    Custom(kIdOptionGrid, kGridControlClass, "", 0, 0, 291, 160, kTabStop | kBorder)};
inline constexpr ControlTemplate kStatusGridControls[] = {
    Custom(kIdStatusGrid, kGridControlClass, "", 0, 0, 290, 160, kTabStop | kBorder)};

inline constexpr DialogTemplate kSelcallTablePageTemplate{196, "Selcall Table", 291, 160, kFiveToneGridControls};
inline constexpr DialogTemplate kEncoderTablePageTemplate{197, "Encoder  Table", 291, 160, kEncodeGridControls};
inline constexpr DialogTemplate kDecoderTablePageTemplate{198, "Decoder Table", 291, 160, kDecodeGridControls};
inline constexpr DialogTemplate kSignalOptionPageTemplate{199, "Signal Option Table", 291, 160, kOptionGridControls};
inline constexpr DialogTemplate kStatusCallPageTemplate{207, "Status Call", 290, 160, kStatusGridControls};

// ---- Row editors -------------------------------------------------------------

inline constexpr ControlTemplate kDecodeDialogControls[] = {
    Label("Type :", 15, 12, 50, 8),
    DropList(1027, 70, 10, 100, 120),
    Label("Decode code :", 15, 32, 50, 8),
    EditBox(1089, 70, 30, 100, 12, kSelcallDigits, 7),
    Label("Alias :", 15, 52, 50, 8),
    EditBox(1090, 70, 50, 100, 12, kUpperCase, 8),
    CheckBox(1040, "Call Alert Type", 70, 68, 100, 10),
    DefPushButton(IDOK, "OK", 40, 86, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 86, 50, 14),
};
inline constexpr DialogTemplate kDecodeDialogTemplate{202, "Decode Sequences", 187, 106, kDecodeDialogControls};

inline constexpr ControlTemplate kEncodeDialogControls[] = {
    Label("Encode Code :", 15, 12, 50, 8),
    EditBox(1089, 70, 10, 100, 12, kSelcallDigits, 7),
    Label("( 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E )", 50, 26, 130, 8),
    Label("Alias :", 15, 42, 50, 8),
    EditBox(1090, 70, 40, 100, 12, kUpperCase, 8),
    CheckBox(1040, "Add to Contact List", 70, 60, 100, 10),
    DefPushButton(IDOK, "OK", 40, 92, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 92, 50, 14),
};
inline constexpr DialogTemplate kEncodeDialogTemplate{201, "Encode Sequences", 187, 114, kEncodeDialogControls};

inline constexpr ControlTemplate kStatusDialogControls[] = {
    Label("CODE", 15, 12, 40, 8),
    EditBox(1089, 60, 10, 40, 12, kDigitsOnly, 2),
    Label("0,1,2,3,4,5,6,7,8,9 - 2character", 105, 12, 101, 8),
    Label("ALIAS", 15, 36, 40, 8),
    EditBox(1090, 60, 34, 60, 12, kUpperCase, 6),
    Label("Max 6 Character", 125, 36, 60, 8),
    DefPushButton(IDOK, "OK", 52, 72, 50, 14),
    PushButton(IDCANCEL, "Cancel", 112, 72, 50, 14),
};
inline constexpr DialogTemplate kStatusDialogTemplate{208, "Status Sequences", 212, 94, kStatusDialogControls};

// "Option Personality": checks in two columns, then the lists of the left
// and the right column with their labels to the right.
inline constexpr int kOptionListLeftX = 7;
inline constexpr int kOptionListRightX = 128;
inline constexpr int kOptionListTop = 80;
inline constexpr int kOptionListPitch = 14;
constexpr int OptionRowY(int row) { return kOptionListTop + row * kOptionListPitch; }

inline constexpr ControlTemplate kOptionDialogControls[] = {
    CheckBox(1040, "Open Call", 7, 7, 110, 10),
    CheckBox(1041, "Ack", 7, 19, 110, 10),
    CheckBox(1046, "Caller ID ANI", 7, 31, 110, 10),
    CheckBox(1042, "Whose calling", 7, 43, 110, 10),
    CheckBox(1048, "Caller ID after TX call", 7, 55, 110, 10),
    CheckBox(1148, "Decode with subtone", 7, 67, 110, 10),
    CheckBox(1047, "Autocall ", 128, 7, 110, 10),
    CheckBox(1050, "LCD lamp when called", 128, 19, 110, 10),
    CheckBox(1051, "PTT ANI pre", 128, 31, 110, 10),
    CheckBox(1052, "PTT ANI post", 128, 43, 110, 10),
    CheckBox(1150, "PTT w/o Ack decode", 128, 55, 110, 10),
    DropList(1028, kOptionListLeftX, OptionRowY(0), 45, 120),
    Label("Lead in delay(ms)", 54, OptionRowY(0) + 2, 73, 8),
    DropList(1026, kOptionListLeftX, OptionRowY(1), 45, 120),
    Label("Lead out delay(ms)", 54, OptionRowY(1) + 2, 73, 8),
    DropList(1027, kOptionListLeftX, OptionRowY(2), 45, 120),
    Label("Lead delay(ms)", 54, OptionRowY(2) + 2, 73, 8),
    DropList(1039, kOptionListLeftX, OptionRowY(3), 45, 120),
    Label("Group Tone", 54, OptionRowY(3) + 2, 73, 8),
    DropList(1043, kOptionListLeftX, OptionRowY(4), 45, 120),
    Label("Repeat Tone", 54, OptionRowY(4) + 2, 73, 8),
    DropList(1033, kOptionListLeftX, OptionRowY(5), 45, 120),
    Label("Reset Code", 54, OptionRowY(5) + 2, 73, 8),
    DropList(1032, kOptionListLeftX, OptionRowY(6), 45, 120),
    Label("Auto Reset Time(ms)", 54, OptionRowY(6) + 2, 73, 8),
    DropList(1044, kOptionListLeftX, OptionRowY(7), 45, 120),
    Label("Repeater Access Code", 54, OptionRowY(7) + 2, 73, 8),
    DropList(1034, kOptionListRightX, OptionRowY(0), 45, 120),
    Label("Ack Call Code", 176, OptionRowY(0) + 2, 70, 8),
    DropList(1031, kOptionListRightX, OptionRowY(1), 45, 120),
    Label("Transpond delay(ms)", 176, OptionRowY(1) + 2, 70, 8),
    DropList(1037, kOptionListRightX, OptionRowY(2), 45, 120),
    Label("Tone length(ms)", 176, OptionRowY(2) + 2, 70, 8),
    DropList(1045, kOptionListRightX, OptionRowY(3), 45, 120),
    Label("First Tone length(ms)", 176, OptionRowY(3) + 2, 70, 8),
    DropList(1038, kOptionListRightX, OptionRowY(4), 45, 120),
    Label("Standard type", 176, OptionRowY(4) + 2, 70, 8),
    DropList(1029, kOptionListRightX, OptionRowY(5), 45, 120),
    Label("Call Alerts", 176, OptionRowY(5) + 2, 70, 8),
    DropList(1030, kOptionListRightX, OptionRowY(6), 45, 120),
    Label("Lead tone number", 176, OptionRowY(6) + 2, 70, 8),
    CheckBox(1049, "  Lead Tone gap", kOptionListRightX, OptionRowY(7) + 2, 110, 10),
    DefPushButton(IDOK, "OK", 70, 195, 50, 14),
    PushButton(IDCANCEL, "Cancel", 130, 195, 50, 14),
};
inline constexpr DialogTemplate kOptionDialogTemplate{203, "Option Personality", 250, 215, kOptionDialogControls};

// ---- Selcall table page ---------------------------------------------------------

inline constexpr int kTableCallListIds[5] = {1129, 1131, 1133, 1135, 1137};
inline constexpr int kTableTypeListIds[5] = {1130, 1132, 1134, 1136, 1138};
inline constexpr int kIdTableOption = 1139;
inline constexpr int kIdTableFirstDecode = 1040;  // checks 1040 to 1055: decoder tables 1 to 16
inline constexpr int kIdTableRxStatus = 1110;
inline constexpr int kIdTableAllDecode = 1145;

constexpr int TableRowY(int row) { return 24 + row * 15; }
constexpr int DecodeX(int k) { return 132 + (k % 3) * 32; }
constexpr int DecodeY(int k) { return 22 + (k / 3) * 13; }

inline constexpr ControlTemplate kTableSelectionControls[] = {
    GroupBox(" Encoder Table ", 5, 4, 120, 122),
    Label("Table # ", 42, 14, 35, 8),
    Label("Type", 82, 14, 35, 8),
    Label("Call 1:", 10, TableRowY(0) + 2, 30, 8),
    DropList(1129, 42, TableRowY(0), 36, 120),
    DropList(1130, 82, TableRowY(0), 40, 60),
    Label("Call 2:", 10, TableRowY(1) + 2, 30, 8),
    DropList(1131, 42, TableRowY(1), 36, 120),
    DropList(1132, 82, TableRowY(1), 40, 60),
    Label("Call 3:", 10, TableRowY(2) + 2, 30, 8),
    DropList(1133, 42, TableRowY(2), 36, 120),
    DropList(1134, 82, TableRowY(2), 40, 60),
    Label("Call 4:", 10, TableRowY(3) + 2, 30, 8),
    DropList(1135, 42, TableRowY(3), 36, 120),
    DropList(1136, 82, TableRowY(3), 40, 60),
    Label("PTT ANI :", 10, TableRowY(4) + 2, 30, 8),
    DropList(1137, 42, TableRowY(4), 36, 120),
    DropList(1138, 82, TableRowY(4), 40, 60),
    Label("Signal Option Table", 10, TableRowY(5) + 3, 70, 8),
    DropList(1139, 82, TableRowY(5) + 1, 40, 60),
    CheckBox(1110, "RX Status Call Enable", 10, TableRowY(6) + 3, 110, 10),
    GroupBox("Decoder Table", 128, 4, 103, 122),
    CheckBox(1040, "1", DecodeX(0), DecodeY(0), 28, 10),
    CheckBox(1041, "2", DecodeX(1), DecodeY(1), 28, 10),
    CheckBox(1042, "3", DecodeX(2), DecodeY(2), 28, 10),
    CheckBox(1043, "4", DecodeX(3), DecodeY(3), 28, 10),
    CheckBox(1044, "5", DecodeX(4), DecodeY(4), 28, 10),
    CheckBox(1045, "6", DecodeX(5), DecodeY(5), 28, 10),
    CheckBox(1046, "7", DecodeX(6), DecodeY(6), 28, 10),
    CheckBox(1047, "8", DecodeX(7), DecodeY(7), 28, 10),
    CheckBox(1048, "9", DecodeX(8), DecodeY(8), 28, 10),
    CheckBox(1049, "10", DecodeX(9), DecodeY(9), 28, 10),
    CheckBox(1050, "11", DecodeX(10), DecodeY(10), 28, 10),
    CheckBox(1051, "12", DecodeX(11), DecodeY(11), 28, 10),
    CheckBox(1052, "13", DecodeX(12), DecodeY(12), 28, 10),
    CheckBox(1053, "14", DecodeX(13), DecodeY(13), 28, 10),
    CheckBox(1054, "15", DecodeX(14), DecodeY(14), 28, 10),
    CheckBox(1055, "16", DecodeX(15), DecodeY(15), 28, 10),
    PushButton(1145, "All Decode", 150, 106, 60, 14),
};
inline constexpr DialogTemplate kTableSelectionTemplate{200, "Table Selections", 236, 130, kTableSelectionControls};

}  // namespace zorvex
