// Dialog templates of the "Radio Options" pages for the emergency call, the
// lone-worker timer, the fixed channels, the shunting tones and the start
// ANI.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"

namespace zorvex {

// ---- "Emergency" (150) -----------------------------------------------------
enum EmergencyPageId {
    // Ids only need to differ within one page: the Lone Worker, Fix Channel and Shunting enums
    // reuse 1026 and 1027, Lone Worker reuses 1040 and 1110, and Start ANI reuses 1089, 1100, 1103
    // and 1104. An id therefore means nothing without the page it belongs to.
    kIdEmgSpeakerOn = 1040,
    kIdEmgChannel = 1074,
    kIdEmgCode = 1089,
    kIdEmgAniCode = 1090,
    kIdEmgOptionTable = 1100,
    kIdEmgDebounce = 1102,
    kIdEmgEncodeType = 1103,
    kIdEmgReceiveWait = 1104,
    kIdEmgSirenTime = 1105,
    kIdEmgTxTime = 1106,
    kIdEmgCycles = 1108,
    kIdEmgFirstTone991 = 1110,
    kIdEmgSignal = 1111,
};

// The code box holds the 7 characters the radio keeps.
inline constexpr int kEmgCodeBoxLength = fieldtext::kCodeDigits;

// Controls stand in two columns. The left column has a label at x 8 and its list or box at x 75.
// The right column has a label at 130, a list at 188 and a "sec" unit at 220. Rows step 16 from y
// 22, and each label sits 2 below its list's top so that an 8-high label lines up with a 12-high
// box.
inline constexpr ControlTemplate kEmergencyPageControls[] = {
    CheckBox(kIdEmgSignal, "Emergency Signal Enable", 8, 6, 120, 10),
    Label("Emergency Channel", 8, 24, 66, 8),
    DropList(kIdEmgChannel, 75, 22, 50, 150),
    Label("Emergency Cycles", 8, 40, 66, 8),
    DropList(kIdEmgCycles, 75, 38, 50, 120),
    Label("Encode Type", 8, 56, 66, 8),
    DropList(kIdEmgEncodeType, 75, 54, 50, 80),
    Label("Signal Option Table", 8, 72, 66, 8),
    DropDown(kIdEmgOptionTable, 75, 70, 50, 80),
    Label("Emergency Code", 8, 88, 66, 8),
    EditBox(kIdEmgCode, 75, 86, 50, 12, kHexDigits, kEmgCodeBoxLength),
    Label("ANI Code", 8, 104, 66, 8),
    EditBox(kIdEmgAniCode, 75, 102, 50, 12, kHexDigits, kEmgCodeBoxLength),
    Label("Button debounce", 130, 24, 58, 8),
    DropList(kIdEmgDebounce, 188, 22, 30, 120),
    Label("sec", 220, 24, 12, 8),
    Label("Siren time", 130, 40, 58, 8),
    DropList(kIdEmgSirenTime, 188, 38, 30, 120),
    Label("sec", 220, 40, 12, 8),
    Label("Tx time(mic live)", 130, 56, 58, 8),
    DropList(kIdEmgTxTime, 188, 54, 30, 120),
    Label("sec", 220, 56, 12, 8),
    Label("Receive wait ", 130, 72, 58, 8),
    DropList(kIdEmgReceiveWait, 188, 70, 30, 120),
    Label("sec", 220, 72, 12, 8),
    CheckBox(kIdEmgFirstTone991, "First Emergency tone 991Hz", 8, 124, 120, 10),
    CheckBox(kIdEmgSpeakerOn, "Speaker On", 130, 124, 80, 10),
};
// The page is 236 wide rather than the 230 of the other pages, because the right column's "sec"
// labels end at 220 + 12 = 232.
inline constexpr DialogTemplate kEmergeOptionPage{150, "Emergency", 236, 150, kEmergencyPageControls};

// ---- "Lone Worker" (206) ---------------------------------------------------
enum LoneWorkerPageId {
    kIdLoneResponse = 1026,
    kIdLoneReminder = 1027,
    kIdLoneEnable = 1040,
    kIdLonePreAlarm = 1110,
};

// Each row is a label spanning 10 to 115, a list spanning 118 to 158 and a "Min" unit at 161. The
// two lists stand 18 apart, at y 26 and 44.
inline constexpr ControlTemplate kLoneWorkerPageControls[] = {
    CheckBox(kIdLoneEnable, "Lone Worker Enable", 10, 8, 110, 10),
    Label("Lone Worker Response time ", 10, 28, 105, 8),
    DropList(kIdLoneResponse, 118, 26, 40, 150),
    Label("Min", 161, 28, 20, 8),
    Label("Lone Worker Reminder time ", 10, 46, 105, 8),
    DropList(kIdLoneReminder, 118, 44, 40, 150),
    Label("Min", 161, 46, 20, 8),
    CheckBox(kIdLonePreAlarm, "Alam 1 minute prior to the response time", 10, 66, 200, 10),
};
inline constexpr DialogTemplate kLoneWorkOptionPage{206, "Lone Worker", 230, 150, kLoneWorkerPageControls};

// ---- "Fix Channel" (297) ---------------------------------------------------
enum FixChannelPageId {
    // The four rows, top to bottom at y 22, 40, 58 and 76, are channels 1 to 4. Their ids jump
    // from 1027 to 1073, so channel n cannot be reached as the first id plus an offset.
    kIdFixChannel1 = 1026,
    kIdFixChannel2 = 1027,
    kIdFixChannel3 = 1073,
    kIdFixChannel4 = 1074,
};

// clang-format off
inline constexpr ControlTemplate kFixChannelPageControls[] = {
    GroupBox("Fix Channel", 7, 7, 216, 90),
    Label("Fix Channel 1 : ", 20, 24, 60, 8),
    DropDown(kIdFixChannel1, 85, 22, 45, 150),
    Label("Fix Channel 2 : ", 20, 42, 60, 8),
    DropDown(kIdFixChannel2, 85, 40, 45, 150),
    Label("Fix Channel 3 : ", 20, 60, 60, 8),
    DropDown(kIdFixChannel3, 85, 58, 45, 150),
    Label("Fix Channel 4 : ", 20, 78, 60, 8),
    DropDown(kIdFixChannel4, 85, 76, 45, 150),
};
// clang-format on
inline constexpr DialogTemplate kFixChannelOption{297, "Fix Channel", 230, 150, kFixChannelPageControls};

// ---- "Shunting" (298) ------------------------------------------------------
enum ShuntingPageId {
    // The four ids are consecutive, and their order (tone 1, tone 2, length 1, length 2) is also
    // the order of the rows from top to bottom.
    kIdShuntTone1 = 1026,
    kIdShuntTone2 = 1027,
    kIdShuntTone1Length = 1028,
    kIdShuntTone2Length = 1029,
};

// Four rows stand 18 apart from y 10. Each row has a label, a list at x 95 and a unit label at
// 148: Hz for the two frequencies, ms for the two lengths.
inline constexpr ControlTemplate kShuntingPageControls[] = {
    Label("1st Tone Frequency :", 10, 12, 80, 8),
    DropList(kIdShuntTone1, 95, 10, 50, 150),
    Label("Hz", 148, 12, 16, 8),
    Label("2nd Tone Frequency :", 10, 30, 80, 8),
    DropList(kIdShuntTone2, 95, 28, 50, 150),
    Label("Hz", 148, 30, 16, 8),
    Label("1st Tone Length :", 10, 48, 80, 8),
    DropList(kIdShuntTone1Length, 95, 46, 50, 150),
    Label("ms", 148, 48, 16, 8),
    Label("2nd Tone Length :", 10, 66, 80, 8),
    DropList(kIdShuntTone2Length, 95, 64, 50, 150),
    Label("ms", 148, 66, 16, 8),
};
inline constexpr DialogTemplate kShuntingDialog{298, "Shunting", 230, 150, kShuntingPageControls};

// ---- "Start ANI" (300) -----------------------------------------------------
enum StartAniPageId {
    // Code, option table and encode type take the same values as their Emergency counterparts
    // (1089, 1100, 1103). The send channel's 1104, however, is the Emergency page's receive wait.
    kIdStartAniCode = 1089,
    kIdStartAniOptionTable = 1100,
    kIdStartAniEncodeType = 1103,
    kIdStartAniChannel = 1104,
    kIdStartAniPowerOn = 1151,
    kIdStartAniFirstPtt = 1152,
    kIdStartAniEnable = 1153,
};

// The code box uses the Emergency code's hex style and length, and the label under it lists the
// characters 0 to 9 and A to F. Only Power On ANI carries kGroup, so First PTT ANI follows it into
// one radio group inside the "Start ANI Type" box, which spans y 102 to 130.
inline constexpr ControlTemplate kStartAniPageControls[] = {
    CheckBox(kIdStartAniEnable, "Start ANI Enable", 10, 8, 100, 10),
    Label("Start ANI Code", 10, 26, 72, 8),
    EditBox(kIdStartAniCode, 85, 24, 60, 12, kHexDigits, kEmgCodeBoxLength),
    Label("( 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F )", 85, 38, 140, 8),
    Label("Signal Option Table", 10, 54, 72, 8),
    DropList(kIdStartAniOptionTable, 85, 52, 40, 100),
    Label("Encode Type", 10, 70, 72, 8),
    DropList(kIdStartAniEncodeType, 85, 68, 60, 100),
    Label("Send Channel", 10, 86, 72, 8),
    DropList(kIdStartAniChannel, 85, 84, 40, 150),
    GroupBox("Start ANI Type", 7, 102, 216, 28),
    RadioButton(kIdStartAniPowerOn, "Power On ANI", 15, 114, 90, 10, kGroup | kTabStop),
    RadioButton(kIdStartAniFirstPtt, "First PTT ANI", 110, 114, 90, 10),
};
inline constexpr DialogTemplate kStartANIOption{300, "Start ANI", 230, 150, kStartAniPageControls};

}  // namespace zorvex
