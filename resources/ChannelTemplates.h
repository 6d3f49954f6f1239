// Dialog templates of the channel editors: the channel sheet's two pages
// (141 "Channel", 302 "Custom Tone") and the range tools (174 "Rx Auto Edit",
// 175 "Tx Auto Edit", 180 "Channel copy").
#pragma once

#include <array>
#include <cstddef>

#include "platform/DialogTemplate.h"
#include "platform/FieldText.h"

namespace zorvex {

// Control ids of the "Channel" page.
enum ChannelPageId {
    kIdRxFreq = 1014,
    kIdTxFreq = 1015,
    kIdRxTone = 1016,
    kIdTxTone = 1017,
    kIdChannelName = 1018,
    kIdScan = 1019,
    kIdNarrow = 1020,
    kIdWide = 1021,
    kIdRxInvert = 1022,
    kIdTxInvert = 1023,
    kIdScramble = 1024,
    kIdMonitor = 1040,
    kIdSelcallTable = 1073,
    kIdTxPower = 1075,
};

// Control ids of the "Custom Tone" page.
enum CustomTonePageId {
    kIdCustomTone1 = 1089,
    kIdCustomTone2 = 1092,
    kIdCustomTone3 = 1094,
};

// Control ids of the range tools (the auto edits share the page's 1019,
// 1020 and 1021 for Scan, Narrow and Wide).
enum RangeToolId {
    kIdStartChannel = 1089,
    kIdEndChannel = 1090,
    kIdStartFreq = 1091,
    kIdFreqStep = 1092,
    kIdCopyStart = 1026,
    kIdCopyEnd = 1027,
    kIdCopyRxToTx = 1107,
    kIdCopyTxToRx = 1108,
};

// The longest texts the edits take; their field tables check the same, but
// for the custom tones, whose held value may be longer than a typed one
// ("2500" is held as "2495.0").
inline constexpr int kFrequencyMaxChars = 9;  // a frequency in MHz, as 300.00000
inline constexpr int kChannelNameMaxChars = fieldtext::kChannelNameChars;
inline constexpr int kCustomToneMaxChars = 5;     // a tone in Hz, as 253.9
inline constexpr int kChannelNumberMaxChars = 3;  // the range tools' channels
inline constexpr int kFreqStepMaxChars = 9;       // the auto edits' step in kHz

inline constexpr ControlTemplate kChannelPageControls[] = {
    GroupBox(" Frequency ", 7, 5, 108, 44),
    Label("RX", 14, 19, 12, 8),
    EditBox(kIdRxFreq, 28, 17, 52, 12, kAlignRight | kFrequencyText, kFrequencyMaxChars),
    Label("MHz", 84, 19, 20, 8),
    Label("TX", 14, 34, 12, 8),
    EditBox(kIdTxFreq, 28, 32, 52, 12, kAlignRight | kFrequencyText, kFrequencyMaxChars),
    Label("MHz", 84, 34, 20, 8),
    GroupBox(" Tone ", 120, 5, 107, 44),
    Label("RX", 127, 19, 12, 8),
    DropList(kIdRxTone, 141, 17, 78, 150),
    Label("TX", 127, 34, 12, 8),
    DropList(kIdTxTone, 141, 32, 78, 150),
    GroupBox("Invert", 7, 53, 60, 40),
    CheckBox(kIdRxInvert, "RX", 14, 65, 40, 10),
    CheckBox(kIdTxInvert, "TX", 14, 78, 40, 10),
    GroupBox(" Bandwidth", 72, 53, 62, 40),
    RadioButton(kIdNarrow, "Narrow", 79, 65, 48, 10, kGroup),
    RadioButton(kIdWide, "Wide", 79, 78, 48, 10),
    Label("Selcall Table", 140, 57, 50, 8),
    DropList(kIdSelcallTable, 192, 55, 35, 120),
    CheckBox(kIdScan, "Scan", 140, 76, 50, 10),
    Label("Tx Power", 7, 102, 34, 8),
    DropList(kIdTxPower, 43, 100, 45, 60),
    CheckBox(kIdMonitor, "Monitor", 100, 101, 50, 10),
    CheckBox(kIdScramble, "Scramble", 160, 101, 55, 10),
    Label("Channel Name :", 7, 124, 56, 8),
    EditBox(kIdChannelName, 65, 122, 60, 12, kAlignRight | kDisplayText, kChannelNameMaxChars),
};
inline constexpr DialogTemplate kChannelPage{141, "Channel", 234, 146, kChannelPageControls};

inline constexpr ControlTemplate kCustomTonePageControls[] = {
    Label("Frequency (60Hz - 253Hz)", 20, 14, 120, 8),
    Label("Custom Tone 1 :", 20, 34, 60, 8),
    EditBox(kIdCustomTone1, 82, 32, 40, 12, kAlignRight | kFrequencyText, kCustomToneMaxChars),
    Label("Hz", 126, 34, 15, 8),
    Label("Custom Tone 2 :", 20, 54, 60, 8),
    EditBox(kIdCustomTone2, 82, 52, 40, 12, kAlignRight | kFrequencyText, kCustomToneMaxChars),
    Label("Hz", 126, 54, 15, 8),
    Label("Custom Tone 3 :", 20, 74, 60, 8),
    EditBox(kIdCustomTone3, 82, 72, 40, 12, kAlignRight | kFrequencyText, kCustomToneMaxChars),
    Label("Hz", 126, 74, 15, 8),
};
inline constexpr DialogTemplate kCustomTonePage{302, "Custom Tone", 234, 146, kCustomTonePageControls};

namespace detail {

template <std::size_t A, std::size_t B>
constexpr std::array<ControlTemplate, A + B> JoinControls(const std::array<ControlTemplate, A>& first,
                                                          const std::array<ControlTemplate, B>& second) {
    std::array<ControlTemplate, A + B> joined{};
    for (std::size_t i = 0; i < A; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) joined[A + i] = second[i];
    return joined;
}

// What both auto edits show: the channel range, the start frequency, the
// step and the bandwidth.
inline constexpr std::array<ControlTemplate, 12> kAutoEditFields = {
    Label("Start Channel", 10, 10, 52, 8),
    EditBox(kIdStartChannel, 64, 8, 30, 12, kDigitsOnly | kAlignRight, kChannelNumberMaxChars),
    Label("End Channel", 10, 27, 52, 8),
    EditBox(kIdEndChannel, 64, 25, 30, 12, kDigitsOnly | kAlignRight, kChannelNumberMaxChars),
    Label("Start Frequency", 10, 44, 52, 8),
    EditBox(kIdStartFreq, 64, 42, 48, 12, kAlignRight | kFrequencyText, kFrequencyMaxChars),
    Label("Mhz", 115, 44, 17, 8),
    Label("Freqency Step", 10, 61, 52, 8),
    EditBox(kIdFreqStep, 64, 59, 48, 12, kAlignRight | kFrequencyText, kFreqStepMaxChars),
    Label("Khz", 115, 61, 17, 8),
    RadioButton(kIdNarrow, "Narrow", 15, 80, 45, 10, kGroup),
    RadioButton(kIdWide, "Wide", 70, 80, 45, 10),
};

inline constexpr std::array<ControlTemplate, 3> kRxAutoEditEnd = {
    CheckBox(kIdScan, "Scan", 15, 97, 45, 10),
    DefPushButton(1 /* IDOK */, "OK", 12, 124, 50, 14),
    PushButton(2 /* IDCANCEL */, "Cancel", 73, 124, 50, 14),
};

inline constexpr std::array<ControlTemplate, 2> kTxAutoEditEnd = {
    DefPushButton(1 /* IDOK */, "OK", 12, 114, 50, 14),
    PushButton(2 /* IDCANCEL */, "Cancel", 73, 114, 50, 14),
};

inline constexpr auto kRxAutoEditControls = JoinControls(kAutoEditFields, kRxAutoEditEnd);
inline constexpr auto kTxAutoEditControls = JoinControls(kAutoEditFields, kTxAutoEditEnd);

}  // namespace detail

inline constexpr DialogTemplate kRxAutoEditDialog{174, "Rx Auto Edit", 135, 147, detail::kRxAutoEditControls};
inline constexpr DialogTemplate kTxAutoEditDialog{175, "Tx Auto Edit", 135, 137, detail::kTxAutoEditControls};

inline constexpr ControlTemplate kChannelCopyControls[] = {
    RadioButton(kIdCopyRxToTx, "RX -> TX", 10, 8, 45, 10, kGroup),
    RadioButton(kIdCopyTxToRx, "TX -> RX", 58, 8, 45, 10),
    Label("Start channel", 10, 28, 48, 8),
    DropList(kIdCopyStart, 60, 26, 40, 120),
    Label("End channel", 10, 46, 48, 8),
    DropList(kIdCopyEnd, 60, 44, 40, 120),
    DefPushButton(1 /* IDOK */, "OK", 5, 66, 48, 14),
    PushButton(2 /* IDCANCEL */, "Cancel", 58, 66, 48, 14),
};
inline constexpr DialogTemplate kChannelCopyDialog{180, "Channel copy", 111, 87, kChannelCopyControls};

}  // namespace zorvex
