// Dialog templates of the "Radio Options" pages for the channel groups, the
// miscellaneous switches and the power-on password.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"

namespace zorvex {

// ---- "Group" (187) ---------------------------------------------------------
// The ten group lists have consecutive ids, group 1 first.
enum GroupPageId {
    // Group n's list is kIdGroupSize1 + n - 1, so group 10 is 1026 + 9 = 1035. kGroupCount bounds
    // that offset.
    kIdGroupSize1 = 1026,
    kIdGroupSize2 = 1027,
    kIdGroupSize3 = 1028,
    kIdGroupSize4 = 1029,
    kIdGroupSize5 = 1030,
    kIdGroupSize6 = 1031,
    kIdGroupSize7 = 1032,
    kIdGroupSize8 = 1033,
    kIdGroupSize9 = 1034,
    kIdGroupSize10 = 1035,
    kIdGroupEnable = 1118,
};
inline constexpr int kGroupCount = 10;

// Groups 1 to 5 fill the left column, with labels at 15 and lists at 52. Groups 6 to 10 fill the
// right column, with labels at 120 and lists at 157. Both columns use rows 18 apart from y 28 to
// 100, and each label sits 2 lower than its list.
inline constexpr ControlTemplate kGroupPageControls[] = {
    CheckBox(kIdGroupEnable, "Group Enable", 10, 8, 80, 10),
    Label("Group 1:", 15, 30, 35, 8),
    DropList(kIdGroupSize1, 52, 28, 40, 150),
    Label("Group 2:", 15, 48, 35, 8),
    DropList(kIdGroupSize2, 52, 46, 40, 150),
    Label("Group 3:", 15, 66, 35, 8),
    DropList(kIdGroupSize3, 52, 64, 40, 150),
    Label("Group 4:", 15, 84, 35, 8),
    DropList(kIdGroupSize4, 52, 82, 40, 150),
    Label("Group 5:", 15, 102, 35, 8),
    DropList(kIdGroupSize5, 52, 100, 40, 150),
    Label("Group 6:", 120, 30, 35, 8),
    DropList(kIdGroupSize6, 157, 28, 40, 150),
    Label("Group 7:", 120, 48, 35, 8),
    DropList(kIdGroupSize7, 157, 46, 40, 150),
    Label("Group 8:", 120, 66, 35, 8),
    DropList(kIdGroupSize8, 157, 64, 40, 150),
    Label("Group 9:", 120, 84, 35, 8),
    DropList(kIdGroupSize9, 157, 82, 40, 150),
    Label("Group10:", 120, 102, 35, 8),
    DropList(kIdGroupSize10, 157, 100, 40, 150),
};
inline constexpr DialogTemplate kGroupOptionPage{187, "Group", 230, 150, kGroupPageControls};

// ---- "Miscellaneous" (190) -------------------------------------------------
enum MiscellaneousPageId {
    // The ids do not follow the layout. The power-up check (1040) goes with list 1026, and the
    // checks appear on the page in an order unrelated to their values, so each control is found by
    // its own name.
    kIdMiscPowerUpChannelList = 1026,
    kIdMiscMissedCallSaveTime = 1027,
    kIdMiscPowerUpChannel = 1040,
    kIdMiscLowBattIcon = 1041,
    kIdMiscLowBattLamp = 1042,
    kIdMiscLowBattAlert = 1043,
    kIdMiscPerChannelMonitor = 1046,
    kIdMiscAlertOn = 1047,
    kIdMiscToneMonitor = 1049,
    kIdMiscLedLocation = 1050,
    kIdMiscScramble = 1051,
    kIdMiscMissedCallStatusSend = 1052,
    kIdMiscMissedCallTimeSave = 1053,
    kIdMiscCtcssTurnOff = 1054,
    kIdMiscMidPower = 1055,
    kIdMiscEarphonePtt = 1056,
    kIdMiscManDown = 1057,
    kIdMiscTurnOff100Hz = 1058,
    kIdMiscPerChannelScramble = 1059,
    kIdMiscChannelStartZero = 1060,
    kIdMiscToneFreqDisplay = 1061,
    kIdMiscChannelToneDisplay = 1062,
    kIdMiscPowerOnMessage = 1089,
    kIdMiscChannelPrefix = 1090,
};

// The radio holds 8 characters of the radio-on message and 10 of the
// channel prefix.
inline constexpr int kPowerOnMessageLength = fieldtext::kPowerOnMessageChars;
inline constexpr int kChannelPrefixLength = fieldtext::kChannelPrefixChars;

// Checks stand 9 apart in two columns: ten at x 7 from y 4 to 85, and nine at x 118 from 4 to 76.
// Below them come the power-up channel, the two-line missed-call label, then the prefix and
// message boxes. In "Channel && Tone Display" the doubled ampersand appears as a single "&".
inline constexpr ControlTemplate kMiscellaneousPageControls[] = {
    CheckBox(kIdMiscLowBattIcon, "Low batt LCD icon", 7, 4, 105, 9),
    CheckBox(kIdMiscLowBattLamp, "Low batt lamp", 7, 13, 105, 9),
    CheckBox(kIdMiscLowBattAlert, "Low batt alert", 7, 22, 105, 9),
    CheckBox(kIdMiscAlertOn, "Alert On", 7, 31, 105, 9),
    CheckBox(kIdMiscScramble, "Scramble", 7, 40, 105, 9),
    CheckBox(kIdMiscPerChannelScramble, "Per CH Scramble", 7, 49, 105, 9),
    CheckBox(kIdMiscToneMonitor, "Tone Monitor", 7, 58, 105, 9),
    CheckBox(kIdMiscPerChannelMonitor, "Per CH Monitor", 7, 67, 105, 9),
    CheckBox(kIdMiscLedLocation, "LED Location", 7, 76, 105, 9),
    CheckBox(kIdMiscEarphonePtt, "Earphone PTT", 7, 85, 105, 9),
    CheckBox(kIdMiscToneFreqDisplay, "Tone Frequency Display", 118, 4, 105, 9),
    CheckBox(kIdMiscChannelToneDisplay, "Channel && Tone Display", 118, 13, 105, 9),
    CheckBox(kIdMiscMidPower, "Tx Power Low,Mid,High", 118, 22, 105, 9),
    CheckBox(kIdMiscChannelStartZero, "Channel Start Zero", 118, 31, 105, 9),
    CheckBox(kIdMiscMissedCallTimeSave, "MissedCall Time Save", 118, 40, 105, 9),
    CheckBox(kIdMiscMissedCallStatusSend, "Miscall&StatusCall Send", 118, 49, 105, 9),
    CheckBox(kIdMiscCtcssTurnOff, "Ctcss Turn off", 118, 58, 105, 9),
    CheckBox(kIdMiscTurnOff100Hz, "Turn off 100Hz", 118, 67, 105, 9),
    CheckBox(kIdMiscManDown, "Man Down", 118, 76, 105, 9),
    CheckBox(kIdMiscPowerUpChannel, "Power Up Channel :", 7, 100, 79, 10),
    DropList(kIdMiscPowerUpChannelList, 87, 98, 36, 150),
    Label("Missed Call Save", 125, 96, 60, 8),
    Label("Time(sec)", 125, 105, 40, 8),
    DropList(kIdMiscMissedCallSaveTime, 186, 98, 34, 150),
    Label("s", 221, 100, 6, 8),
    Label("Channel Prefix :", 7, 118, 75, 8),
    EditBox(kIdMiscChannelPrefix, 85, 116, 60, 12, kDisplayText, kChannelPrefixLength),
    Label("Radio On Message :", 7, 134, 75, 8),
    EditBox(kIdMiscPowerOnMessage, 85, 132, 60, 12, kDisplayText, kPowerOnMessageLength),
};
// The message box at y 132 is 12 high and ends at 144, inside the page's height of 150.
inline constexpr DialogTemplate kMIscallaneousOptionPage{190, "Miscellaneous", 230, 150, kMiscellaneousPageControls};

// ---- "Password" (191) ------------------------------------------------------
enum PasswordPageId {
    // These are the same values the Emergency page gives its speaker check (1040) and its code box
    // (1089).
    kIdPasswordEnable = 1040,
    kIdPassword = 1089,
};

inline constexpr ControlTemplate kPasswordPageControls[] = {
    CheckBox(kIdPasswordEnable, "Password Enable", 10, 8, 100, 10),
    Label("Password :", 10, 28, 50, 8),
    EditBox(kIdPassword, 62, 26, 40, 12, kAlphanumeric, fieldtext::kPasswordChars),
};
inline constexpr DialogTemplate kPasswordOptionPage{191, "Password", 230, 150, kPasswordPageControls};

}  // namespace zorvex
