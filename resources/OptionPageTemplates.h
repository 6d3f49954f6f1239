// Dialog templates of the "Radio Options" pages for scanning, power save,
// busy-channel lockout, DTMF, VOX, the time-out timer and the squelch.
#pragma once

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"

namespace zorvex {

// ---- "Scan" (143) --------------------------------------------------------
enum ScanPageId {
    // Control ids need to be unique only within one page. 1026 serves here as the scan speed, but
    // on the Priority and PSC pages it is another control, and 1110 recurs on the Priority and VOX
    // pages. A handler must therefore know which page it serves before it reads an id.
    kIdScanHomeChannel = 1024,
    kIdScanLastBusyChannel = 1025,
    kIdScanSpeed = 1026,
    kIdScanResumeTime = 1027,
    kIdScanVotingLevel = 1028,
    kIdScanToneSpeed = 1033,
    kIdScanToneResumeTime = 1034,
    kIdScanVoting = 1040,
    kIdScanBestVoting = 1041,
    kIdScanResume = 1110,
    kIdScanToneScan = 1111,
};

// Frequency-scan settings sit in the column at x 82, and the matching tone-scan settings in the
// column at x 150, each followed by its unit label. The "(73 - 319ms)" text is a static label
// only, and the template sets no range on the list. The first radio button carries kGroup, which
// starts the group that makes Home channel and Last busy channel exclusive.
inline constexpr ControlTemplate kScanPageControls[] = {
    Label("Frequency Scan", 10, 9, 100, 8),
    CheckBox(kIdScanToneScan, "Tone Scan", 150, 8, 70, 10),
    Label("Scan speed", 10, 25, 70, 8),
    DropList(kIdScanSpeed, 82, 23, 40, 120),
    Label("ms", 125, 25, 16, 8),
    DropList(kIdScanToneSpeed, 150, 23, 40, 120),
    Label("ms", 193, 25, 16, 8),
    Label("(73 - 319ms)", 82, 38, 60, 8),
    Label("Scan resume time", 10, 53, 70, 8),
    DropList(kIdScanResumeTime, 82, 51, 40, 120),
    Label("sec", 125, 53, 16, 8),
    DropList(kIdScanToneResumeTime, 150, 51, 40, 120),
    Label("sec", 193, 53, 16, 8),
    CheckBox(kIdScanVoting, "Voting Scan", 10, 70, 100, 10),
    CheckBox(kIdScanBestVoting, "Best Voting Scan", 10, 83, 100, 10),
    CheckBox(kIdScanResume, "Scan Resume Funtion", 10, 96, 100, 10),
    Label("Voting Level :", 120, 85, 55, 8),
    DropList(kIdScanVotingLevel, 178, 83, 30, 100),
    GroupBox(" PTT channel at scanning ", 7, 112, 216, 31),
    RadioButton(kIdScanHomeChannel, "&Home channel", 15, 126, 85, 10, kGroup | kTabStop),
    RadioButton(kIdScanLastBusyChannel, "&Last busy channel", 110, 126, 100, 10),
};
// Page 143 is 230 by 150, the same extent as the Priority, DTMF, VOX, TOT, PSC and Squelch pages,
// so they share one sheet size. The lowest control ends at y 143, inside that height.
inline constexpr DialogTemplate kScanOptionPage{143, "Scan", 230, 150, kScanPageControls};

// ---- "Priority" (144) ----------------------------------------------------
enum PriorityPageId {
    // The enable check is 1110, apart from the 1026–1030 lists and the 1040/1041 checks, so ids
    // cannot be derived from one another.
    kIdPscanChannel = 1026,
    kIdPscanPriorityTime = 1028,
    kIdPscanSampleRate = 1029,
    kIdPscanNormalTime = 1030,
    kIdPscanScanPscan = 1040,
    kIdPscanNormalPscan = 1041,
    kIdPscanEnable = 1110,
};

// The group box spans y 7 to 139 and holds every other control. The two time lists share the "(155
// - 2091ms)" label text, which is display only.
inline constexpr ControlTemplate kPriorityPageControls[] = {
    GroupBox(" Priority Scan Option ", 7, 7, 216, 132),
    CheckBox(kIdPscanEnable, "Priority Scan Enable", 15, 20, 110, 10),
    Label("Priority scan channel  :", 15, 38, 90, 8),
    DropList(kIdPscanChannel, 108, 36, 40, 150),
    Label("Priority Channel time :", 15, 56, 90, 8),
    DropList(kIdPscanPriorityTime, 108, 54, 40, 150),
    Label("ms", 151, 56, 12, 8),
    Label("(155 - 2091ms)", 164, 56, 56, 8),
    Label("Normal Channel time :", 15, 74, 90, 8),
    DropList(kIdPscanNormalTime, 108, 72, 40, 150),
    Label("ms", 151, 74, 12, 8),
    Label("(155 - 2091ms)", 164, 74, 56, 8),
    Label("Priority scan channel sampling rate <1-15>", 15, 92, 150, 8),
    DropList(kIdPscanSampleRate, 168, 90, 30, 120),
    CheckBox(kIdPscanScanPscan, "Scan Pscan", 15, 112, 80, 10),
    CheckBox(kIdPscanNormalPscan, "Normal Pscan", 108, 112, 80, 10),
};
// Page 144. Its variable is named kPscanOptionPage, while the control array is named
// kPriorityPageControls.
inline constexpr DialogTemplate kPscanOptionPage{144, "Priority", 230, 150, kPriorityPageControls};

// ---- "BCLO" (145) ----------------------------------------------------------
enum BusyPageId {
    // The ids do not follow the display order. Off shows first but is 1034, and Match carrier and
    // subtone shows third but is 1032. Code that maps the checked button to a value must use these
    // names, not an offset from the first button.
    kIdBusyCarrierAndSubtone = 1032,
    kIdBusyDifferentSubtone = 1033,
    kIdBusyOff = 1034,
    kIdBusyCarrier = 1035,
};

// Only the first radio button has kGroup, so all four buttons form one exclusive group.
inline constexpr ControlTemplate kBusyPageControls[] = {
    GroupBox(" Busy Channel Lockout ", 7, 7, 206, 78),
    RadioButton(kIdBusyOff, "Off", 20, 22, 170, 10, kGroup | kTabStop),
    RadioButton(kIdBusyCarrier, "Match carrier", 20, 36, 170, 10),
    RadioButton(kIdBusyCarrierAndSubtone, "Match carrier and subtone", 20, 50, 170, 10),
    RadioButton(kIdBusyDifferentSubtone, "Match different sub tone", 20, 64, 170, 10),
};
// Page 145 is smaller than the other pages, at 220 by 110. The group box ends at y 85, so the page
// has spare room below it.
inline constexpr DialogTemplate kBusyOptionPage{145, "BCLO", 220, 110, kBusyPageControls};

// ---- "DTMF" (146) ----------------------------------------------------------
enum DtmfPageId {
    // The code edit is 1036, while the lists run 1098 to 1102 and the enable check is 1155.
    kIdDtmfCode = 1036,
    kIdDtmfAniType = 1098,
    kIdDtmfLeadIn = 1099,
    kIdDtmfGeneration = 1100,
    kIdDtmfPause = 1101,
    kIdDtmfAutoReset = 1102,
    kIdDtmfEnable = 1155,
};

// The code field holds the 7 digits the radio keeps.
inline constexpr int kDtmfCodeLength = fieldtext::kDtmfCodeDigits;

// The code edit is filtered by kDtmfDigits and capped at kDtmfCodeLength characters. The list of
// characters beneath it is a label only.
inline constexpr ControlTemplate kDtmfPageControls[] = {
    CheckBox(kIdDtmfEnable, "DTMF Enable", 10, 8, 100, 10),
    Label("DTMF Code :", 10, 27, 95, 8),
    EditBox(kIdDtmfCode, 108, 25, 60, 12, kDtmfDigits, kDtmfCodeLength),
    Label("0,1,2,3,4,5,6,7,8,9,#,*,A,B,C,D", 108, 39, 115, 8),
    Label("DTMF ANI Type :", 10, 55, 95, 8),
    DropList(kIdDtmfAniType, 108, 53, 60, 100),
    Label("Lead-In delay :", 10, 71, 95, 8),
    DropList(kIdDtmfLeadIn, 108, 69, 45, 150),
    Label("ms", 156, 71, 16, 8),
    Label("DTMF Generation Period :", 10, 87, 95, 8),
    DropList(kIdDtmfGeneration, 108, 85, 45, 150),
    Label("ms", 156, 87, 16, 8),
    Label("DTMF Pause Period :", 10, 103, 95, 8),
    DropList(kIdDtmfPause, 108, 101, 45, 150),
    Label("ms", 156, 103, 16, 8),
    Label("DTMF Auto Reset Time :", 10, 119, 95, 8),
    DropList(kIdDtmfAutoReset, 108, 117, 45, 150),
    Label("ms", 156, 119, 16, 8),
};
// Page 146. Its lowest list starts at y 117, inside the 150 height.
inline constexpr DialogTemplate kDtmfOptionPage{146, "DTMF", 230, 150, kDtmfPageControls};

// ---- "VOX" (147) -----------------------------------------------------------
enum VoxPageId {
    // Auto VOX reuses 1110 and start alert 1111, the same numbers as the Scan page's resume and
    // tone-scan checks.
    kIdVoxAutoVox = 1110,
    kIdVoxStartAlert = 1111,
    kIdVoxSensitivity = 1114,
    kIdVoxHoldTime = 1115,
    kIdVoxEnable = 1156,
};

// Sensitivity and hold time are lists, and only hold time has a unit label.
inline constexpr ControlTemplate kVoxPageControls[] = {
    CheckBox(kIdVoxEnable, "VOX Enable", 10, 8, 100, 10),
    Label("VOX Sensitivity :", 10, 28, 75, 8),
    DropList(kIdVoxSensitivity, 88, 26, 40, 120),
    Label("VOX Hold time  :", 10, 46, 75, 8),
    DropList(kIdVoxHoldTime, 88, 44, 40, 150),
    Label("ms", 131, 46, 16, 8),
    CheckBox(kIdVoxAutoVox, "Auto VOX Enable", 10, 64, 100, 10),
    CheckBox(kIdVoxStartAlert, "Vox Start Alart", 10, 80, 100, 10),
};
// Page 147.
inline constexpr DialogTemplate kVoxOptionPage{147, "VOX", 230, 150, kVoxPageControls};

// ---- "TOT" (148) -----------------------------------------------------------
enum TotPageId {
    // The TOT ids start at 1040 and run consecutively through 1042.
    kIdTotEnable = 1040,
    kIdTotLimit = 1041,
    kIdTotPenalty = 1042,
};

// The time-out edits take the 3 digits of their largest value, 250 s.
inline constexpr int kTotSecondsDigits = 3;

// Both edits are capped at kTotSecondsDigits, which is 3, and accept only digits. So they take 0
// through 999, and the 1-250 and 1-100 ranges shown in the labels are label text. A value such as
// 300 fits the field and has to be checked when it is read.
inline constexpr ControlTemplate kTotPageControls[] = {
    GroupBox(" Time Out Timer ", 7, 7, 216, 78),
    CheckBox(kIdTotEnable, "Time Out Timer Enable", 15, 20, 120, 10),
    Label("Tx limit time (1-250s) :", 15, 40, 95, 8),
    EditBox(kIdTotLimit, 113, 38, 30, 12, kDigitsOnly | kAlignRight, kTotSecondsDigits),
    Label("Penalty time(1-100s) :", 15, 58, 95, 8),
    EditBox(kIdTotPenalty, 113, 56, 30, 12, kDigitsOnly | kAlignRight, kTotSecondsDigits),
};
// Page 148.
inline constexpr DialogTemplate kTotOptionPage{148, "TOT", 230, 150, kTotPageControls};

// ---- "PSC" (149) -----------------------------------------------------------
enum PscPageId {
    // The activate time reuses 1026 and the enable check reuses 1040, both of which have other
    // meanings on the other pages.
    kIdPscActivateTime = 1026,
    kIdPscOnPeriod = 1030,
    kIdPscOffPeriod = 1031,
    kIdPscHighPowerOffPeriod = 1032,
    kIdPscEnable = 1040,
};

// Four lists sit one under another at an 18-unit pitch, starting at y 36. The activate time is in
// seconds and the other three periods in milliseconds.
inline constexpr ControlTemplate kPscPageControls[] = {
    GroupBox("Power Save Control", 7, 7, 216, 106),
    CheckBox(kIdPscEnable, "Power Save Enable", 15, 20, 110, 10),
    Label("Power save activate time :", 15, 38, 100, 8),
    DropList(kIdPscActivateTime, 118, 36, 45, 150),
    Label("sec", 166, 38, 20, 8),
    Label("Power on period :", 15, 56, 100, 8),
    DropList(kIdPscOnPeriod, 118, 54, 45, 150),
    Label("ms", 166, 56, 20, 8),
    Label("Power off period :", 15, 74, 100, 8),
    DropList(kIdPscOffPeriod, 118, 72, 45, 150),
    Label("ms", 166, 74, 20, 8),
    Label("High Power  off period  :", 15, 92, 100, 8),
    DropList(kIdPscHighPowerOffPeriod, 118, 90, 45, 150),
    Label("ms", 166, 92, 20, 8),
};
// Page 149. Its group box ends at y 113, inside the 150 height.
inline constexpr DialogTemplate kPscOptionPage{149, "PSC", 230, 150, kPscPageControls};

// ---- "Squelch" (179) -------------------------------------------------------
enum SquelchPageId {
    // The level list is 1109 and the auto check 1106.
    kIdSquelchAuto = 1106,
    kIdSquelchLevel = 1109,
};

// The page has only three controls, all in its top 38 units.
inline constexpr ControlTemplate kSquelchPageControls[] = {
    Label("Squelch level:", 10, 10, 60, 8),
    DropList(kIdSquelchLevel, 73, 8, 40, 120),
    CheckBox(kIdSquelchAuto, "Auto Squelch Enable", 10, 28, 110, 10),
};
// Page 179 shares the 230 by 150 extent of the option pages, though its controls use little of it.
inline constexpr DialogTemplate kSquelchOptionPage{179, "Squelch", 230, 150, kSquelchPageControls};

}  // namespace zorvex
