// Dialog templates of the tuner editors: the access code dialog, the "Tune"
// sheet's two pages and the tune row dialog.
#pragma once

#include "platform/DialogMessageBox.h"
#include "platform/DialogTemplate.h"
#include "resources/GridClass.h"

namespace zorvex {

enum TunePassId { kTunePassEditId = 1089 };

// One edit with neither a character filter nor a length limit, only the kPassword and kUpperCase
// flags, followed by the buttons 34 units down.
inline constexpr ControlTemplate kTunePassControls[] = {
    Label("Tuner Password :", 10, 12, 62, 8),
    EditBox(kTunePassEditId, 75, 10, 100, 12, kPassword | kUpperCase),
    DefPushButton(IDOK, "OK", 40, 34, 50, 14),
    PushButton(IDCANCEL, "Cancel", 100, 34, 50, 14),
};
// Dialog id 216 at 187 x 57; the buttons end at y = 48.
inline constexpr DialogTemplate kTunePassDialog{216, "Tune pass", 187, 57, kTunePassControls};

// ---- "Tune": the global levels -------------------------------------------------

enum TuneOptionPageId {
    // The ids do not follow the page layout, and 1027 and 1028 are not used here. The bit checks
    // run backwards: bit b has id 1118 - b, so bit 7 is 1111 and bit 0 is 1118.
    kIdTuneToneModWide = 1026,
    kIdTuneAudioModWide = 1029,
    kIdTuneRxAudioWide = 1030,
    kIdTuneToneModNarrow = 1031,
    kIdTuneAudioModNarrow = 1032,
    kIdTuneRxAudioNarrow = 1033,
    kIdTuneBatOff = 1034,
    kIdTuneVoxRef = 1035,
    kIdTuneSqRefWide = 1036,
    kIdTuneSqHys = 1037,
    kIdTuneHighPower = 1038,
    kIdTuneRssiRefWide = 1039,
    kIdTuneBpfRef = 1040,
    kIdTuneLowPower = 1041,
    kIdTuneDefInGain = 1042,
    kIdTuneSqRefNarrow = 1043,
    kIdTuneRssiRefNarrow = 1044,
    kIdTuneSqToRssi = 1045,
    kIdTuneRssiClose = 1046,
    kIdTuneRssiHys = 1047,
    kIdTuneCompand = 1110,
    kIdTuneBit7 = 1111,
    kIdTuneBit6 = 1112,
    kIdTuneBit5 = 1113,
    kIdTuneBit4 = 1114,
    kIdTuneBit3 = 1115,
    kIdTuneBit2 = 1116,
    kIdTuneBit1 = 1117,
    kIdTuneBit0 = 1118,
};

// Rows of the two columns of single lists: label left, list right.
inline constexpr int kTuneListTop = 80;
// Each single-list row lies 15 below the previous one, starting at y = 80, just under the group
// box, which ends at 73.
inline constexpr int kTuneListPitch = 15;
// TuneRowY(0) = 80 and TuneRowY(6) = 170; row 7, at 185, carries only the note in the right
// column.
constexpr int TuneRowY(int row) { return kTuneListTop + row * kTuneListPitch; }
// Bits are spaced 22 apart with bit 7 leftmost: TuneBitX(7) = 44, TuneBitX(2) = 154 and
// TuneBitX(0) = 198.
constexpr int TuneBitX(int bit) { return 44 + (7 - bit) * 22; }  // "7" leftmost

// The page has three parts: the wide and narrow lists inside a group box, two columns of single
// lists on the TuneRowY rows, and the bit checks at the bottom. The right column's lists end at
// 221 + 62 = 283, inside the 288-wide page. The captions over bits 2, 1 and 0 start 6 or 2 units
// left of their checks; for bit 2 that is 154 - 6 = 148.
inline constexpr ControlTemplate kTuneOptionControls[] = {
    GroupBox("Wide / Narrow", 7, 5, 256, 68),
    Label("Wide", 95, 16, 40, 8, kAlignCenter),
    Label("Narrow", 175, 16, 40, 8, kAlignCenter),
    Label("Tone MOD", 14, 28, 60, 8),
    DropList(kIdTuneToneModWide, 75, 26, 80, 120),
    DropList(kIdTuneToneModNarrow, 155, 26, 80, 120),
    Label("Audio MOD", 14, 43, 60, 8),
    DropList(kIdTuneAudioModWide, 75, 41, 80, 120),
    DropList(kIdTuneAudioModNarrow, 155, 41, 80, 120),
    Label("Rx Audio", 14, 58, 60, 8),
    DropList(kIdTuneRxAudioWide, 75, 56, 80, 120),
    DropList(kIdTuneRxAudioNarrow, 155, 56, 80, 120),

    Label("Bat Off.", 7, TuneRowY(0) + 2, 64, 8),
    DropList(kIdTuneBatOff, 71, TuneRowY(0), 79, 120),
    Label("Vox. Ref. LV15", 7, TuneRowY(1) + 2, 64, 8),
    DropList(kIdTuneVoxRef, 71, TuneRowY(1), 79, 120),
    Label("Sq. Ref.W 120dBm", 7, TuneRowY(2) + 2, 64, 8),
    DropList(kIdTuneSqRefWide, 71, TuneRowY(2), 79, 120),
    Label("Sq. Ref.N 120dBm", 7, TuneRowY(3) + 2, 64, 8),
    DropList(kIdTuneSqRefNarrow, 71, TuneRowY(3), 79, 120),
    Label("High Power", 7, TuneRowY(4) + 2, 64, 8),
    DropList(kIdTuneHighPower, 71, TuneRowY(4), 79, 120),
    Label("Low Power", 7, TuneRowY(5) + 2, 64, 8),
    DropList(kIdTuneLowPower, 71, TuneRowY(5), 79, 120, kDisabled),
    Label("BPF Ref.", 7, TuneRowY(6) + 2, 64, 8),
    DropList(kIdTuneBpfRef, 71, TuneRowY(6), 79, 120),

    Label("RSSI Ref.W 120dBm", 153, TuneRowY(0) + 2, 68, 8),
    DropList(kIdTuneRssiRefWide, 221, TuneRowY(0), 62, 120),
    Label("RSSI Ref.N 120dBm", 153, TuneRowY(1) + 2, 68, 8),
    DropList(kIdTuneRssiRefNarrow, 221, TuneRowY(1), 62, 120),
    Label("Def In Gain", 153, TuneRowY(2) + 2, 68, 8),
    DropList(kIdTuneDefInGain, 221, TuneRowY(2), 62, 120),
    Label("SQ Hys", 153, TuneRowY(3) + 2, 68, 8),
    DropList(kIdTuneSqHys, 221, TuneRowY(3), 62, 120),
    Label("RSSI Hys", 153, TuneRowY(4) + 2, 68, 8),
    DropList(kIdTuneRssiHys, 221, TuneRowY(4), 62, 120),
    Label("SQ->RSSI ", 153, TuneRowY(5) + 2, 68, 8),
    DropList(kIdTuneSqToRssi, 221, TuneRowY(5), 62, 120),
    Label("RSSI CLOSE", 153, TuneRowY(6) + 2, 68, 8),
    DropList(kIdTuneRssiClose, 221, TuneRowY(6), 62, 120),
    Label("0:SQ,5V:RSSI ONLY", 153, TuneRowY(7) + 2, 126, 8),

    CheckBox(kIdTuneCompand, "Compand", 7, 188, 50, 10, kDisabled),
    Label("Sel off", TuneBitX(2) - 6, 200, 24, 8),
    Label("32K", TuneBitX(1) - 2, 200, 20, 8),
    Label("Vosk", TuneBitX(0) - 2, 200, 20, 8),
    CheckBox(kIdTuneBit7, "7", TuneBitX(7), 210, 20, 10),
    CheckBox(kIdTuneBit6, "6", TuneBitX(6), 210, 20, 10),
    CheckBox(kIdTuneBit5, "5", TuneBitX(5), 210, 20, 10),
    CheckBox(kIdTuneBit4, "4", TuneBitX(4), 210, 20, 10),
    CheckBox(kIdTuneBit3, "3", TuneBitX(3), 210, 20, 10),
    CheckBox(kIdTuneBit2, "2", TuneBitX(2), 210, 20, 10),
    CheckBox(kIdTuneBit1, "1", TuneBitX(1), 210, 20, 10),
    CheckBox(kIdTuneBit0, "0", TuneBitX(0), 210, 20, 10),
};
// Page id 192; a height of 225 fits the bit checks, which end at y = 220.
inline constexpr DialogTemplate kTuneOptionPage{192, "Tune", 288, 225, kTuneOptionControls};

// ---- "Channel Tune": the tune rows --------------------------------------------------

inline constexpr int kTuneGridId = 1124;

// A single custom control of kGridControlClass with empty text. It leaves a 7-unit margin on every
// side of the 504 x 196 page: 7 + 490 = 497 and 7 + 182 = 189.
inline constexpr ControlTemplate kTuneChControls[] = {
    Custom(kTuneGridId, kGridControlClass, "", 7, 7, 490, 182, kTabStop | kBorder),
};
inline constexpr DialogTemplate kTuneChPage{193, "Channel Tune", 504, 196, kTuneChControls};

// ---- "Channel tune": one row ---------------------------------------------------------

enum TuneRowDialogId {
    // List ids run from 1026 to 1044 with 1039 unused. They do not follow the row order; for
    // instance, Mid Power (1037) is in row 4 and RX BPF (1027) is in row 6.
    kIdRowToneMod = 1026,
    kIdRowRxBpf = 1027,
    kIdRowAudioMod = 1028,
    kIdRowAuxLevel = 1029,
    kIdRowLowPower = 1030,
    kIdRowCtc1 = 1031,
    kIdRowCtc2 = 1032,
    kIdRowCtc3 = 1033,
    kIdRowCtc4 = 1034,
    kIdRowCtc5 = 1035,
    kIdRowDcs = 1036,
    kIdRowMidPower = 1037,
    kIdRowHighPower = 1038,
    kIdRowRxPllPort = 1040,
    kIdRowTxPllPort = 1041,
    kIdRowRxBandPort = 1042,
    kIdRowTxBandPort = 1043,
    kIdRowTxDaPort = 1044,
    // The level texts: narrow (N) and wide (W) where the row has both.
    kIdRowToneModNarrowText = 1091,
    // The level texts of the seven rows without CTC or DCS take 1091 to 1097 and 1110 to 1111. The
    // gap from 1098 to 1109 is exactly the twelve ids that TuneCtcNarrowTextId and
    // TuneCtcWideTextId produce.
    kIdRowAudioModNarrowText = 1092,
    kIdRowAuxLevelText = 1093,
    kIdRowLowPowerText = 1094,
    kIdRowRxBpfText = 1095,
    kIdRowToneModWideText = 1096,
    kIdRowAudioModWideText = 1097,
    kIdRowMidPowerText = 1110,
    kIdRowHighPowerText = 1111,
};

// The level texts of the CTC and DCS lists: narrow and wide of list k (CTC1
// to CTC5, then DCS).
constexpr int TuneCtcNarrowTextId(int k) { return 1098 + 2 * k; }
// Wide is narrow plus one, and k runs from 0 to 5 here; for DCS, k = 5, so narrow is 1108 and wide
// is 1109.
constexpr int TuneCtcWideTextId(int k) { return 1099 + 2 * k; }

inline constexpr int kTuneRowTop = 22;
inline constexpr int kTuneRowPitch = 17;
// TuneDlgY(0) = 22 leaves room for the N and W headers at y = 10. TuneDlgY(13) = 243 carries the
// MAX note, above the port checks at y = 256.
constexpr int TuneDlgY(int row) { return kTuneRowTop + row * kTuneRowPitch; }

// A list row: label, list, and the level texts to its right.
#define ZORVEX_TUNE_ROW(row, label, id, flags) \
    Label(label, 7, TuneDlgY(row) + 2, 50, 8), DropList(id, 58, TuneDlgY(row), 72, 150, flags)
// The narrow text sits at x = 136 under the N header and the wide text at x = 182 under W, both 42
// wide like their headers. Each label takes the given id as its last argument, which the captions
// do not.
#define ZORVEX_TUNE_TWO_TEXTS(row, narrowId, wideId)                         \
    Label("", 136, TuneDlgY(row), 42, 12, kBorder | kAlignCenter, narrowId), \
        Label("", 182, TuneDlgY(row), 42, 12, kBorder | kAlignCenter, wideId)
// Rows with a single level show it in the narrow column only, at x = 136.
#define ZORVEX_TUNE_ONE_TEXT(row, id) Label("", 136, TuneDlgY(row), 42, 12, kBorder | kAlignCenter, id)

// Thirteen list rows, numbered 0 to 12. Row 2 has an empty label, a list created with kDisabled,
// and a single level text.
inline constexpr ControlTemplate kTuneChDialogControls[] = {
    Label("N", 136, 10, 42, 8, kAlignCenter),
    Label("W", 182, 10, 42, 8, kAlignCenter),
    ZORVEX_TUNE_ROW(0, "TONE MOD :", kIdRowToneMod, 0),
    ZORVEX_TUNE_TWO_TEXTS(0, kIdRowToneModNarrowText, kIdRowToneModWideText),
    ZORVEX_TUNE_ROW(1, "AUDIO MOD :", kIdRowAudioMod, 0),
    ZORVEX_TUNE_TWO_TEXTS(1, kIdRowAudioModNarrowText, kIdRowAudioModWideText),
    ZORVEX_TUNE_ROW(2, "", kIdRowAuxLevel, kDisabled),
    ZORVEX_TUNE_ONE_TEXT(2, kIdRowAuxLevelText),
    ZORVEX_TUNE_ROW(3, "Low Power", kIdRowLowPower, 0),
    ZORVEX_TUNE_ONE_TEXT(3, kIdRowLowPowerText),
    ZORVEX_TUNE_ROW(4, "Mid Power", kIdRowMidPower, 0),
    ZORVEX_TUNE_ONE_TEXT(4, kIdRowMidPowerText),
    ZORVEX_TUNE_ROW(5, "High Power", kIdRowHighPower, 0),
    ZORVEX_TUNE_ONE_TEXT(5, kIdRowHighPowerText),
    ZORVEX_TUNE_ROW(6, "RX BPF", kIdRowRxBpf, 0),
    ZORVEX_TUNE_ONE_TEXT(6, kIdRowRxBpfText),
    ZORVEX_TUNE_ROW(7, "CTC &1", kIdRowCtc1, 0),
    ZORVEX_TUNE_TWO_TEXTS(7, TuneCtcNarrowTextId(0), TuneCtcWideTextId(0)),
    ZORVEX_TUNE_ROW(8, "CTC &2", kIdRowCtc2, 0),
    ZORVEX_TUNE_TWO_TEXTS(8, TuneCtcNarrowTextId(1), TuneCtcWideTextId(1)),
    ZORVEX_TUNE_ROW(9, "CTC &3", kIdRowCtc3, 0),
    ZORVEX_TUNE_TWO_TEXTS(9, TuneCtcNarrowTextId(2), TuneCtcWideTextId(2)),
    ZORVEX_TUNE_ROW(10, "CTC &4", kIdRowCtc4, 0),
    ZORVEX_TUNE_TWO_TEXTS(10, TuneCtcNarrowTextId(3), TuneCtcWideTextId(3)),
    ZORVEX_TUNE_ROW(11, "CTC &5", kIdRowCtc5, 0),
    ZORVEX_TUNE_TWO_TEXTS(11, TuneCtcNarrowTextId(4), TuneCtcWideTextId(4)),
    ZORVEX_TUNE_ROW(12, "DCS", kIdRowDcs, 0),
    ZORVEX_TUNE_TWO_TEXTS(12, TuneCtcNarrowTextId(5), TuneCtcWideTextId(5)),
    Label("MAX : 32", 58, TuneDlgY(13), 72, 8),
    CheckBox(kIdRowRxPllPort, "Rx PLL Port", 15, 256, 70, 10),
    CheckBox(kIdRowTxPllPort, "Tx PLL Port", 15, 269, 70, 10),
    CheckBox(kIdRowRxBandPort, "Rx Band Port", 90, 256, 70, 10),
    CheckBox(kIdRowTxBandPort, "Tx Band Port", 90, 269, 70, 10),
    CheckBox(kIdRowTxDaPort, "TX D/A PORT", 160, 256, 65, 10),
    DefPushButton(IDOK, "OK", 55, 284, 50, 14),
    PushButton(IDCANCEL, "Cancel", 125, 284, 50, 14),
};
#undef ZORVEX_TUNE_ROW
#undef ZORVEX_TUNE_TWO_TEXTS
#undef ZORVEX_TUNE_ONE_TEXT
// Dialog id 194 at 230 x 301; the wide texts end at x = 224 and the buttons at y = 298. The #undef
// lines just above keep the three row macros out of files that include this header.
inline constexpr DialogTemplate kTuneChDialog{194, "Channel tune", 230, 301, kTuneChDialogControls};

}  // namespace zorvex
