// Dialog templates of the option pages that the "Radio Options" sheet does
// not show: audio levels, battery, radio-menu items and the second
// miscellaneous page.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

// ---- "MIC/SP LEVEL" (188): every control disabled ---------------------------
enum AudioPageId {
    // The check's id 1040 lies apart from the four slider ids, which run from 1120 to 1123.
    kIdAudioAlertVariable = 1040,
    kIdAudioMicSensitivity = 1120,
    kIdAudioVoxFeedback = 1121,
    kIdAudioExtSpeakerAtt = 1122,
    kIdAudioAlertLevel = 1123,
};

// Four label and slider rows, 20 units apart. Each slider starts 4 above its label's top so the
// 8-high text lines up with the 15-high track, and each slider reaches x = 200, inside the
// 210-wide page.
inline constexpr ControlTemplate kAudioPageControls[] = {
    Label("MIC Sensitivity :", 7, 10, 80, 8),
    Slider(kIdAudioMicSensitivity, 90, 6, 110, 15, kDisabled),
    Label("Vox Feedback level :", 7, 30, 80, 8),
    Slider(kIdAudioVoxFeedback, 90, 26, 110, 15, kDisabled),
    Label("Ext. Speak attenuator :", 7, 50, 80, 8),
    Slider(kIdAudioExtSpeakerAtt, 90, 46, 110, 15, kDisabled),
    Label("Alert level :", 7, 70, 80, 8),
    Slider(kIdAudioAlertLevel, 90, 66, 110, 15, kDisabled),
    CheckBox(kIdAudioAlertVariable, "Alert Variable", 7, 90, 80, 10, kDisabled),
};
// Page id 188; a height of 107 leaves room below the check, which ends at y = 100.
inline constexpr DialogTemplate kAudioOptionPage{188, "MIC/SP LEVEL", 210, 107, kAudioPageControls};

// ---- "Battery" (151) -------------------------------------------------------
enum BatteryPageId {
    // The two radio ids follow each other, 1048 then 1049, in the order the buttons appear.
    kIdBatteryDisplayLevel = 1027,
    kIdBatteryNiMH = 1048,
    kIdBatteryLiIon = 1049,
};

// Only the Ni-MH button carries kGroup and kTabStop, marking where the pair begins; the Li-ion
// button has no flags of its own.
inline constexpr ControlTemplate kBatteryPageControls[] = {
    GroupBox("Battery type select", 7, 7, 206, 36),
    RadioButton(kIdBatteryNiMH, "&Ni-MH", 20, 22, 80, 10, kGroup | kTabStop),
    RadioButton(kIdBatteryLiIon, "&Li-ion", 110, 22, 80, 10),
    Label("Battey display level :", 10, 60, 85, 8),
    DropList(kIdBatteryDisplayLevel, 98, 58, 60, 60),
};
// Page id 151; a width of 220 takes the 206-wide group box that starts at x = 7.
inline constexpr DialogTemplate kBatteryOptionPage{151, "Battery", 220, 110, kBatteryPageControls};

// ---- "Menu Item" (189) -----------------------------------------------------
// "Missed Call", then the other 32 checks in order.
enum MenuPageId {
    // Missed Call alone takes an id out of sequence, 1121. The other 32 run from 1041 to 1072 in
    // the same order as the checks on the page, top to bottom and column by column.
    kIdMenuMissedCall = 1121,
    kIdMenuContactList = 1041,
    kIdMenuStatusCall = 1042,
    kIdMenuLoneWorker = 1043,
    kIdMenuTxPower = 1044,
    kIdMenuTxToneSelect = 1045,
    kIdMenuRxToneSelect = 1046,
    kIdMenuGroupChange = 1047,
    kIdMenuAlert = 1048,
    kIdMenuKeyLock = 1049,
    kIdMenuSquelch = 1050,
    kIdMenuAutoSquelch = 1051,
    kIdMenuScan = 1052,
    kIdMenuDtmf = 1053,
    kIdMenuVox = 1054,
    kIdMenuVoxLevel = 1055,
    kIdMenuVoxFeedBack = 1056,
    kIdMenuAutoVox = 1057,
    kIdMenuPriorityScan = 1058,
    kIdMenuPriorityScanChannel = 1059,
    kIdMenuPowerSave = 1060,
    kIdMenuTalkaround = 1061,
    kIdMenuPassword = 1062,
    kIdMenuPasswordCharacter = 1063,
    kIdMenuLedIndicator = 1064,
    kIdMenuScramble = 1065,
    kIdMenuMissedStatusSend = 1066,
    kIdMenuCallListDelete = 1067,
    kIdMenuEarphonePtt = 1068,
    kIdMenuManDown = 1069,
    kIdMenuHunting = 1070,
    kIdMenuReset = 1071,
    kIdMenuVariableCall = 1072,
};

// Three columns of eleven checks at x = 7, 73 and 161, with rows 13 units apart from y = 5 to y =
// 135. VOX Feed Back, Man Down and Variable Call are the three created with kDisabled.
inline constexpr ControlTemplate kMenuPageControls[] = {
    CheckBox(kIdMenuMissedCall, "Missed Call", 7, 5, 64, 10),
    CheckBox(kIdMenuContactList, "Contact List", 7, 18, 64, 10),
    CheckBox(kIdMenuStatusCall, "Status Call", 7, 31, 64, 10),
    CheckBox(kIdMenuLoneWorker, "Lone Worker", 7, 44, 64, 10),
    CheckBox(kIdMenuTxPower, "Tx Power", 7, 57, 64, 10),
    CheckBox(kIdMenuTxToneSelect, "Tx Tone Select", 7, 70, 64, 10),
    CheckBox(kIdMenuRxToneSelect, "Rx Tone Select", 7, 83, 64, 10),
    CheckBox(kIdMenuGroupChange, "Group Change", 7, 96, 64, 10),
    CheckBox(kIdMenuAlert, "Alert", 7, 109, 64, 10),
    CheckBox(kIdMenuKeyLock, "Key Lock", 7, 122, 64, 10),
    CheckBox(kIdMenuSquelch, "Squelch", 7, 135, 64, 10),
    CheckBox(kIdMenuAutoSquelch, "Auto Squelch", 73, 5, 85, 10),
    CheckBox(kIdMenuScan, "Scan", 73, 18, 85, 10),
    CheckBox(kIdMenuDtmf, "DTMF", 73, 31, 85, 10),
    CheckBox(kIdMenuVox, "VOX", 73, 44, 85, 10),
    CheckBox(kIdMenuVoxLevel, "VOX Level", 73, 57, 85, 10),
    CheckBox(kIdMenuVoxFeedBack, "VOX Feed Back", 73, 70, 85, 10, kDisabled),
    CheckBox(kIdMenuAutoVox, "Auto Vox", 73, 83, 85, 10),
    CheckBox(kIdMenuPriorityScan, "Priority Scan", 73, 96, 85, 10),
    CheckBox(kIdMenuPriorityScanChannel, "Priority Scan Channel", 73, 109, 85, 10),
    CheckBox(kIdMenuPowerSave, "Power Save", 73, 122, 85, 10),
    CheckBox(kIdMenuTalkaround, "Talkaround", 73, 135, 85, 10),
    CheckBox(kIdMenuPassword, "Password", 161, 5, 79, 10),
    CheckBox(kIdMenuPasswordCharacter, "Password Character", 161, 18, 79, 10),
    CheckBox(kIdMenuLedIndicator, "LED Indicator", 161, 31, 79, 10),
    CheckBox(kIdMenuScramble, "Scramble", 161, 44, 79, 10),
    CheckBox(kIdMenuMissedStatusSend, "Missed Status Send", 161, 57, 79, 10),
    CheckBox(kIdMenuCallListDelete, "Call List Delete", 161, 70, 79, 10),
    CheckBox(kIdMenuEarphonePtt, "Earphone PTT", 161, 83, 79, 10),
    CheckBox(kIdMenuManDown, "Man Down", 161, 96, 79, 10, kDisabled),
    CheckBox(kIdMenuHunting, "Hunting Menu", 161, 109, 79, 10),
    CheckBox(kIdMenuReset, "Reset", 161, 122, 79, 10),
    CheckBox(kIdMenuVariableCall, "Variable Call", 161, 135, 79, 10, kDisabled),
};
// Page id 189. It is 242 wide to hold the third column, which ends at 240, and 159 high to hold
// the last row, which ends at 145.
inline constexpr DialogTemplate kMenuOptionPage{189, "Menu Item", 242, 159, kMenuPageControls};

// ---- "Misellaneous2" (301) -------------------------------------------------
inline constexpr int kIdMisc2ChannelStartZero = 1040;

// A single check, with no group box and no buttons.
inline constexpr ControlTemplate kMiscellaneous2PageControls[] = {
    CheckBox(kIdMisc2ChannelStartZero, "Channel Start zero", 10, 10, 100, 10),
};
// Page id 301; other code must refer to the names and title exactly as they are spelled here.
inline constexpr DialogTemplate kMiscallaneous2Option{301, "Misellaneous2", 190, 112, kMiscellaneous2PageControls};

}  // namespace zorvex
