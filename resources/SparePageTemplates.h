// Dialog templates of the option pages that the "Radio Options" sheet does
// not show: audio levels, battery, radio-menu items and the second
// miscellaneous page.
#pragma once

#include "platform/DialogTemplate.h"

namespace zorvex {

// ---- "MIC/SP LEVEL" (188): every control disabled ---------------------------
enum AudioPageId {
    kIdAudioAlertVariable = 1040,
    kIdAudioMicSensitivity = 1120,
    kIdAudioVoxFeedback = 1121,
    kIdAudioExtSpeakerAtt = 1122,
    kIdAudioAlertLevel = 1123,
};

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
inline constexpr DialogTemplate kAudioOptionPage{188, "MIC/SP LEVEL", 210, 107, kAudioPageControls};

// ---- "Battery" (151) -------------------------------------------------------
enum BatteryPageId {
    kIdBatteryDisplayLevel = 1027,
    kIdBatteryNiMH = 1048,
    kIdBatteryLiIon = 1049,
};

inline constexpr ControlTemplate kBatteryPageControls[] = {
    GroupBox("Battery type select", 7, 7, 206, 36),
    RadioButton(kIdBatteryNiMH, "&Ni-MH", 20, 22, 80, 10, kGroup | kTabStop),
    RadioButton(kIdBatteryLiIon, "&Li-ion", 110, 22, 80, 10),
    Label("Battey display level :", 10, 60, 85, 8),
    DropList(kIdBatteryDisplayLevel, 98, 58, 60, 60),
};
inline constexpr DialogTemplate kBatteryOptionPage{151, "Battery", 220, 110, kBatteryPageControls};

// ---- "Menu Item" (189) -----------------------------------------------------
// "Missed Call" is 1121; the other 32 checks are 1041 to 1072 in order.
inline constexpr int kIdMenuMissedCall = 1121;
inline constexpr int kIdMenuFirst = 1041;
inline constexpr int kIdMenuLast = 1072;
inline constexpr int kMenuItemCount = 33;
enum MenuPageId {
    kIdMenuVoxFeedBack = 1056,
    kIdMenuManDown = 1069,
    kIdMenuHunting = 1070,
    kIdMenuReset = 1071,
    kIdMenuVariableCall = 1072,
};

inline constexpr ControlTemplate kMenuPageControls[] = {
    CheckBox(kIdMenuMissedCall, "Missed Call", 7, 5, 64, 10),
    CheckBox(1041, "Contact List", 7, 18, 64, 10),
    CheckBox(1042, "Status Call", 7, 31, 64, 10),
    CheckBox(1043, "Lone Worker", 7, 44, 64, 10),
    CheckBox(1044, "Tx Power", 7, 57, 64, 10),
    CheckBox(1045, "Tx Tone Select", 7, 70, 64, 10),
    CheckBox(1046, "Rx Tone Select", 7, 83, 64, 10),
    CheckBox(1047, "Group Change", 7, 96, 64, 10),
    CheckBox(1048, "Alert", 7, 109, 64, 10),
    CheckBox(1049, "Key Lock", 7, 122, 64, 10),
    CheckBox(1050, "Squelch", 7, 135, 64, 10),
    CheckBox(1051, "Auto Squelch", 73, 5, 85, 10),
    CheckBox(1052, "Scan", 73, 18, 85, 10),
    CheckBox(1053, "DTMF", 73, 31, 85, 10),
    CheckBox(1054, "VOX", 73, 44, 85, 10),
    CheckBox(1055, "VOX Level", 73, 57, 85, 10),
    CheckBox(kIdMenuVoxFeedBack, "VOX Feed Back", 73, 70, 85, 10, kDisabled),
    CheckBox(1057, "Auto Vox", 73, 83, 85, 10),
    CheckBox(1058, "Priority Scan", 73, 96, 85, 10),
    CheckBox(1059, "Priority Scan Channel", 73, 109, 85, 10),
    CheckBox(1060, "Power Save", 73, 122, 85, 10),
    CheckBox(1061, "Talkaround", 73, 135, 85, 10),
    CheckBox(1062, "Password", 161, 5, 79, 10),
    CheckBox(1063, "Password Character", 161, 18, 79, 10),
    CheckBox(1064, "LED Indicator", 161, 31, 79, 10),
    CheckBox(1065, "Scramble", 161, 44, 79, 10),
    CheckBox(1066, "Missed Status Send", 161, 57, 79, 10),
    CheckBox(1067, "Call List Delete", 161, 70, 79, 10),
    CheckBox(1068, "Earphone PTT", 161, 83, 79, 10),
    CheckBox(kIdMenuManDown, "Man Down", 161, 96, 79, 10, kDisabled),
    CheckBox(kIdMenuHunting, "Hunting Menu", 161, 109, 79, 10),
    CheckBox(kIdMenuReset, "Reset", 161, 122, 79, 10),
    CheckBox(kIdMenuVariableCall, "Variable Call", 161, 135, 79, 10, kDisabled),
};
inline constexpr DialogTemplate kMenuOptionPage{189, "Menu Item", 242, 159, kMenuPageControls};

// ---- "Misellaneous2" (301) -------------------------------------------------
inline constexpr int kIdMisc2ChannelStartZero = 1040;

inline constexpr ControlTemplate kMiscellaneous2PageControls[] = {
    CheckBox(kIdMisc2ChannelStartZero, "Channel Start zero", 10, 10, 100, 10),
};
inline constexpr DialogTemplate kMiscallaneous2Option{301, "Misellaneous2", 190, 112, kMiscellaneous2PageControls};

}  // namespace zorvex
