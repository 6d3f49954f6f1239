// The pins of every tab of the "Radio Options" sheet, each table written
// from its page's control list: the control, how it shows its value and the
// document member it carries. The page pins run each table on its page
// alone; the sheet pins run them all through the command.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OptionPagePins.h"

namespace zorvex::pins {

// One tab's pins. The caption is not unique: three "Hotkeys" tables are told apart only by the
// model their setUp sets. In an Index pin the number after the control id is the list's first
// stored value, the offsets LayoutEditorRanges checks against the layout, such as 2 for scan speed
// and 20 for tone scan speed.
struct TabPins {
    std::string tab;                         // the tab's caption
    // Applied to the document before the baseline is taken; nullptr when the tab needs none.
    std::function<void(CZorvexDoc&)> setUp;  // before the baseline
    std::vector<Pin<CZorvexDoc>> pins;
};

// Gives channels 3, 7 and 9 a receive frequency; the channel-number text pins of the tabs using
// this set-up enter exactly "3", "7" and "9".
inline void ReceiveOn379(CZorvexDoc& doc) { ProgramChannels(doc, {3, 7, 9}, &CChData::m_strRxFreq); }
// The same channels with a transmit frequency instead, for the Emergency and Start ANI tabs.
inline void TransmitOn379(CZorvexDoc& doc) { ProgramChannels(doc, {3, 7, 9}, &CChData::m_strTxFreq); }

// Groups 1 to 9 hold 10 channels each, group 10 the 165 they leave.
inline void TenChannelsEach(CZorvexDoc& doc) {
    using D = CZorvexDoc;
    // Nine groups of 10 make 90, and with group 10 at 165 the sizes total 255. GroupPins shows
    // group 10 displaying 255 minus groups 1 to 9: with group 9 raised to 20 that is 255 - 100 =
    // 155.
    for (int32_t D::*size :
         {&D::m_nGroup1Size, &D::m_nGroup2Size, &D::m_nGroup3Size, &D::m_nGroup4Size, &D::m_nGroup5Size,
          &D::m_nGroup6Size, &D::m_nGroup7Size, &D::m_nGroup8Size, &D::m_nGroup9Size}) {
        doc.*size = 10;
    }
    // Group 10 is set here but has no pin in the table, because its list always shows the
    // remainder.
    doc.m_nGroup10Size = 165;
}

// The key page is the model's: model codes 0, 11 and 27 choose the 8-, 6-
// and 7-key pages.
inline std::function<void(CZorvexDoc&)> Model(uint32_t code) {
    // The code is captured by value, so each returned set-up keeps its own model.
    return [code](CZorvexDoc& doc) { doc.m_nModel = code; };
}

// Every tab's pins; the key pages' under "Hotkeys" with their model.
inline std::vector<TabPins> OptionTabPins() {
    using D = CZorvexDoc;
    // A click on a disabled radio button is refused: Start ANI starts enabled.
    Pin<D> startAniEnable = Check<&D::m_bStartAni, D>(1153);
    // Replaces the pin's base, mark and change values: the baseline is checked and both later
    // values are unchecked.
    startAniEnable.base = 1, startAniEnable.mark = 0, startAniEnable.change = 0;
    // clang-format off
    return {
        {"Scan", nullptr, {
            Index<&D::m_nScanSpeed, D>(1026, 2),
            Index<&D::m_nScanResumeTime, D>(1027, 1),
            Check<&D::m_bToneScan, D>(1111),
            Index<&D::m_nToneScanSpeed, D>(1033, 20),
            Index<&D::m_nToneScanResumeTime, D>(1034, 1),
            Check<&D::m_bVotingScan, D>(1040),
            Check<&D::m_bBestVotingScan, D>(1041),
            Check<&D::m_bScanResume, D>(1110),
            Index<&D::m_nVotingLevel, D>(1028),
            Radio<&D::m_nScanTxChannel, D>({{1025, 0}, {1024, 1}}),
        }},
        {"Priority", ReceiveOn379, {
            Check<&D::m_bPriorityScan, D>(1110),
            Text<&D::m_strPriorityChannel, D>(1026, "3", "7", "9"),
            Index<&D::m_nPscanPriorityTime, D>(1028, 2),
            Index<&D::m_nPscanNormalTime, D>(1030, 2),
            Index<&D::m_nPscanSampleRate, D>(1029, 1),
            Check<&D::m_bScanPscan, D>(1040),
            Check<&D::m_bNormalPscan, D>(1041),
        }},
        {"BCLO", nullptr, {
            Radio<&D::m_nBusyLockout, D>({{1034, 0}, {1035, 1}, {1032, 2}, {1033, 3}}),
        }},
        {"DTMF", nullptr, {
            Check<&D::m_bDtmf, D>(1155),
            Text<&D::m_strDtmfCode, D>(1036, "123", "4567", "89AB"),
            Index<&D::m_nDtmfAniType, D>(1098),
            Index<&D::m_nDtmfLeadIn, D>(1099, 2),
            Index<&D::m_nDtmfGeneration, D>(1100),
            Index<&D::m_nDtmfPause, D>(1101),
            Index<&D::m_nDtmfAutoReset, D>(1102),
        }},
        {"VOX", nullptr, {
            Check<&D::m_bVox, D>(1156),
            Index<&D::m_nVoxSensitivity, D>(1114),
            Index<&D::m_nVoxHoldTime, D>(1115),
            Check<&D::m_bAutoVox, D>(1110),
            Check<&D::m_bVoxStartAlert, D>(1111),
        }},
        {"TOT", nullptr, {
            Check<&D::m_bTot, D>(1040),
            Text<&D::m_strTotLimit, D>(1041, "10", "20", "30"),
            Text<&D::m_strTotPenalty, D>(1042, "5", "6", "7"),
        }},
        {"PSC", nullptr, {
            Check<&D::m_bPowerSave, D>(1040),
            Index<&D::m_nPsActivateTime, D>(1026, 3),
            Index<&D::m_nPsOnPeriod, D>(1030, 3),
            Index<&D::m_nPsOffPeriod, D>(1031, 1),
            Index<&D::m_nPsHighPowerOffPeriod, D>(1032, 1),
        }},
        {"Emergency", TransmitOn379, {
            Check<&D::m_bEmgSignal, D>(1111),
            Text<&D::m_strEmgChannel, D>(1074, "3", "7", "9"),
            Index<&D::m_nEmgCycles, D>(1108),
            Text<&D::m_strEmgCode, D>(1089, "111", "222", "333"),
            Text<&D::m_strEmgAniCode, D>(1090, "444", "555", "666"),
            Index<&D::m_nEmgEncodeType, D>(1103),
            Text<&D::m_strEmgOptionTable, D>(1100, "1", "2", "3"),
            Index<&D::m_nEmgDebounce, D>(1102),
            Index<&D::m_nEmgSirenTime, D>(1105),
            Index<&D::m_nEmgTxTime, D>(1106),
            Index<&D::m_nEmgReceiveWait, D>(1104),
            Check<&D::m_bEmgFirstTone991, D>(1110),
            Check<&D::m_bEmgSpeakerOn, D>(1040),
        }},
        {"Squelch", nullptr, {
            Index<&D::m_nSquelchLevel, D>(1109),
            Check<&D::m_bAutoSquelch, D>(1106),
        }},
        {"Hotkeys", Model(0), {
            Index<&D::m_nKeySlot7, D>(1026),
            Index<&D::m_nKeySlot6, D>(1027),
            Index<&D::m_nKeySlot5, D>(1028),
            Index<&D::m_nKeySlot4, D>(1029),
            Index<&D::m_nKeySlot3, D>(1030),
            Index<&D::m_nKeySlot2, D>(1031),
            Index<&D::m_nKeySlot1, D>(1032),
            Index<&D::m_nKeySlot0, D>(1033),
        }},
        {"Hotkeys", Model(11), {
            Index<&D::m_nKeySlot4, D>(1026),
            Index<&D::m_nKeySlot6, D>(1027),
            Index<&D::m_nKeySlot7, D>(1073),
            Index<&D::m_nKeySlot3, D>(1028),
            Index<&D::m_nKeySlot1, D>(1029),
            Index<&D::m_nKeySlot2, D>(1030),
        }},
        {"Hotkeys", Model(27), {
            Index<&D::m_nKeySlot7, D>(1026),
            Index<&D::m_nKeySlot5, D>(1027),
            Index<&D::m_nKeySlot1, D>(1028),
            Index<&D::m_nKeySlot2, D>(1029),
            Index<&D::m_nKeySlot3, D>(1030),
            Index<&D::m_nKeySlot6, D>(1031),
            Index<&D::m_nKeySlot0, D>(1034),
        }},
        // Group 10 shows what groups 1 to 9 leave, whatever it held, so its
        // list is pinned on its own (GroupPins).
        {"Group", TenChannelsEach, {
            Check<&D::m_bGroupEnable, D>(1118),
            Index<&D::m_nGroup1Size, D>(1026, 0, 10, 11, 12),
            Index<&D::m_nGroup2Size, D>(1027, 0, 10, 11, 12),
            Index<&D::m_nGroup3Size, D>(1028, 0, 10, 11, 12),
            Index<&D::m_nGroup4Size, D>(1029, 0, 10, 11, 12),
            Index<&D::m_nGroup5Size, D>(1030, 0, 10, 11, 12),
            Index<&D::m_nGroup6Size, D>(1031, 0, 10, 11, 12),
            Index<&D::m_nGroup7Size, D>(1032, 0, 10, 11, 12),
            Index<&D::m_nGroup8Size, D>(1033, 0, 10, 11, 12),
            Index<&D::m_nGroup9Size, D>(1034, 0, 10, 11, 12),
        }},
        {"Miscellaneous", ReceiveOn379, {
            Check<&D::m_bLowBattIcon, D>(1041),
            Check<&D::m_bLowBattLamp, D>(1042),
            Check<&D::m_bLowBattAlert, D>(1043),
            Check<&D::m_bAlertOn, D>(1047),
            Check<&D::m_bScramble, D>(1051),
            Check<&D::m_bPerChannelScramble, D>(1059),
            Check<&D::m_bToneMonitor, D>(1049),
            Check<&D::m_bPerChannelMonitor, D>(1046),
            Check<&D::m_bLedLocation, D>(1050),
            Check<&D::m_bEarphonePtt, D>(1056),
            Check<&D::m_bToneFreqDisplay, D>(1061),
            Check<&D::m_bChannelToneDisplay, D>(1062),
            Check<&D::m_bMidPower, D>(1055),
            Check<&D::m_bChannelStartZero, D>(1060),
            Check<&D::m_bMissedCallTimeSave, D>(1053),
            Check<&D::m_bMissedCallStatusSend, D>(1052),
            Check<&D::m_bCtcssTurnOff, D>(1054),
            Check<&D::m_bTurnOff100Hz, D>(1058),
            Check<&D::m_bPowerUpChannel, D>(1040),
            Text<&D::m_strPowerUpChannel, D>(1026, "3", "7", "9"),
            Index<&D::m_nMissedCallSaveTime, D>(1027),
            Text<&D::m_strChannelPrefix, D>(1090, "AB", "CD", "EF"),
            Text<&D::m_strPowerOnMessage, D>(1089, "GH", "IJ", "KL"),
        }},
        // The password and its check go back together.
        {"Password", nullptr, {
            Check<&D::m_bPasswordEnable, D>(1040),
            Text<&D::m_strPassword, D>(1089, "1234", "5678", "ABCD"),
        }},
        // Response times under 3 minutes are not stored.
        {"Lone Worker", nullptr, {
            Check<&D::m_bLoneWorker, D>(1040),
            Index<&D::m_nLoneWorkerResponse, D>(1026, 0, 5, 6, 7),
            Index<&D::m_nLoneWorkerReminder, D>(1027),
            Check<&D::m_bLoneWorkerPreAlarm, D>(1110),
        }},
        {"Fix Channel", ReceiveOn379, {
            Text<&D::m_strFixChannel1, D>(1026, "3", "7", "9"),
            Text<&D::m_strFixChannel2, D>(1027, "3", "7", "9"),
            Text<&D::m_strFixChannel3, D>(1073, "3", "7", "9"),
            Text<&D::m_strFixChannel4, D>(1074, "3", "7", "9"),
        }},
        {"Shunting", nullptr, {
            Index<&D::m_nShuntTone1, D>(1026),
            Index<&D::m_nShuntTone2, D>(1027),
            Index<&D::m_nShuntTone1Length, D>(1028),
            Index<&D::m_nShuntTone2Length, D>(1029),
        }},
        {"Start ANI", TransmitOn379, {
            startAniEnable,
            Text<&D::m_strStartAniCode, D>(1089, "12", "34", "56"),
            Index<&D::m_nStartAniOptionTable, D>(1100),
            Index<&D::m_nStartAniEncodeType, D>(1103),
            Text<&D::m_strStartAniChannel, D>(1104, "3", "7", "9"),
            Radio<&D::m_nStartAniType, D>({{1151, 0}, {1152, 1}}),
        }},
    };
    // clang-format on
}

// The pins of tab `caption` (the first such tab).
inline TabPins PinsOfTab(const std::string& caption) {
    // OptionTabPins builds a fresh vector on every call, and the first tab with the caption is
    // returned as a copy; for "Hotkeys" that is the model 0 table, and KeyPagePins reaches the
    // other two by position.
    for (TabPins& tab : OptionTabPins()) {
        if (tab.tab == caption) return tab;
    }
    // With no match, a non-fatal failure is recorded and an empty TabPins is returned, so CheckTab
    // then checks no pins and runs no set-up.
    ADD_FAILURE() << "no pins for " << caption;
    return {};
}

// Checks the pins of one tab on the page that `run` opens.
inline void CheckTab(const TabPins& tab, const Runner<CZorvexDoc>& run) {
    // Failures carry the caption, which the three "Hotkeys" tables share.
    SCOPED_TRACE(tab.tab);
    // The tab's set-up, which may be null, goes with its pins to CheckPins, which opens the page
    // through `run`.
    CheckPins<CZorvexDoc>(tab.pins, tab.setUp, run);
}

}  // namespace zorvex::pins
