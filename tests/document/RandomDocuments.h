// Random documents for the round-trip tests of the radio image: every value
// the image carries, drawn from what the editors take and from what a data
// file can bring (texts with characters the radio cannot show, blank texts,
// over-long texts, off-raster frequencies, tones between whole hertz,
// numbers beyond their fields, named channels without a frequency).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "platform/NumText.h"

namespace zorvex::test {

// Draws every random value of a document from one mt19937 seeded once, so the seed together with
// the order of calls fixes each value. Adding, removing or moving one draw shifts all later values
// for the same seed.
class DocumentDice {
public:
    explicit DocumentDice(uint32_t seed) : m_random(seed) {}

    // Both ends are included: Int(0, 3) yields 0, 1, 2 or 3.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Draws 0 to 99 and compares, so Chance(0) is never true, Chance(100) always is, and
    // Chance(30) holds for 30 of the 100 outcomes.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        // Uses an index from 0 to N - 1, each equally likely; the array must not be empty.
        return items[static_cast<size_t>(Int(0, static_cast<int>(N) - 1))];
    }
    // A byte-wide number, now and then one a data file may hold beyond it.
    int Number(int high = 255) {
        // One draw in twenty goes to -300..1000, past either end of the field; the rest stay
        // within 0..high.
        if (Chance(5)) return Int(-300, 1000);
        return Int(0, high);
    }
    // Yields 1 or 0 with equal odds, the two values the document's flags are given here.
    BOOL Flag() { return Chance(50) ? 1 : 0; }

    // A text of the characters in `set`, 0 to `maxLength` long.
    std::string TextOf(std::string_view set, int maxLength) {
        std::string text;
        // The length is drawn first, 0 to maxLength inclusive, so an empty text comes out once in
        // maxLength + 1 draws. Each character is then drawn on its own from `set`, which must not
        // be empty.
        const int length = Int(0, maxLength);
        for (int i = 0; i < length; ++i)
            text.push_back(set[static_cast<size_t>(Int(0, static_cast<int>(set.size()) - 1))]);
        return text;
    }
    // A display text as a file may hold it: mostly the radio's characters,
    // sometimes blanks only, lower case, a dot, or longer than the field.
    std::string DisplayText(int fieldLength) {
        static constexpr std::string_view kShown = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ _/-";
        static constexpr std::string_view kAny = "AB9 _/-.a#z";
        // Kind 0 gives 1 to fieldLength + 3 blanks, and kind 1 mixes in a dot, lower case and '#'
        // up to fieldLength + 4 long. Kind 2 allows up to 16 of the radio's characters, and kinds
        // 3 to 9, seven in ten, stay within the field. For an 8-character name the blank-only text
        // is up to 11 long.
        const int kind = Int(0, 9);
        if (kind == 0) return std::string(static_cast<size_t>(Int(1, fieldLength + 3)), ' ');
        if (kind == 1) return TextOf(kAny, fieldLength + 4);
        if (kind == 2) return TextOf(kShown, 16);
        return TextOf(kShown, fieldLength);
    }
    // A code of hex digits, now and then with a character outside them.
    std::string HexCode(int maxLength) {
        // Eighty-five draws in 100 stay within the hex digits and maxLength; the rest may add 'G',
        // a dot, 'a' or a blank and run up to two characters longer.
        return Chance(85) ? TextOf("0123456789ABCDEF", maxLength) : TextOf("0123456789ABCDEFG.a ", maxLength + 2);
    }
    // A frequency in MHz within [low, high) on the 6.25 or 5 kHz raster, or
    // off both, written with four to six decimals.
    std::string Frequency(double low, double high) {
        const int kind = Int(0, 9);
        const double span = high - low;
        // An offset in hertz, uniform over [0, span), is added to the lower limit before snapping.
        double hz = low * 1e6 + std::uniform_real_distribution<double>(0.0, span * 1e6)(m_random);
        // Kinds 0-3 snap down to 6.25 kHz, 4-7 to 5 kHz, and 8-9 only to whole hertz. For example,
        // 300,012,600 Hz floors to 48002 × 6250 = 300,012,500 Hz.
        if (kind < 4) {
            hz = std::floor(hz / 6250.0) * 6250.0;
        } else if (kind < 8) {
            hz = std::floor(hz / 5000.0) * 5000.0;
        } else {
            hz = std::floor(hz);
        }
        static constexpr std::array<const char*, 3> kFormats = {"%.4f", "%.5f", "%.6f"};
        // The format is drawn apart from the value, so a four-decimal format may round a
        // whole-hertz value: 300,012,345 Hz becomes "300.0123".
        return FormatText(Pick(kFormats), hz / 1e6);
    }
    // A user tone in Hz: whole hertz mostly, sometimes with decimals, and
    // now and then empty (the table ends there).
    std::string UserTone() {
        // One draw in twenty is empty, three in twenty carry one decimal from 300.0 to 3000.0, and
        // the rest are whole hertz from 300 to 3000.
        const int kind = Int(0, 19);
        if (kind == 0) return "";
        if (kind < 4) return FormatText("%.1f", Int(3000, 30000) / 10.0);
        return FormatText("%d", Int(300, 3000));
    }
    std::string CustomTone() {
        const int kind = Int(0, 9);
        if (kind == 0) return "";
        // Kinds 1-4 print one decimal and kinds 5-9 two, of a value from 60.00 to 253.00 drawn in
        // hundredths; with one decimal the hundredths are rounded away.
        return FormatText(kind < 5 ? "%.1f" : "%.2f", Int(6000, 25300) / 100.0);
    }
    std::string ChannelText(int zeroChance, const char* zeroText) {
        // The zeroChance percent of draws give zeroText and the rest a number 1 to 255 as text; a
        // zeroChance of 0 never gives zeroText.
        if (Chance(zeroChance)) return zeroText;
        return FormatText("%d", Int(1, 255));
    }

    // Exposes the engine so std::shuffle draws from the same stream, which means the shuffled
    // order also follows from the seed.
    std::mt19937& Engine() { return m_random; }

private:
    std::mt19937 m_random;
};

// Which radio a random document is for.
enum class RadioMemory { Full8K, Half4K };

// Fills a document of model 27 with random values throughout. A document
// for a 4 KB radio leaves out what such a radio does not have and whose
// traces the lower half keeps: five-tone calls to encoder rows 31 to 60,
// and menu positions other than each of 1 to 32 once (the positions of
// items 31 and 32 lie in the upper half).
inline void FillRandomDocument(CZorvexDoc& doc, uint32_t seed, RadioMemory memory = RadioMemory::Full8K) {
    // Five-tone calls draw 0 to this many, so a 4 KB document keeps them at 30 or below.
    const int encoderRows = memory == RadioMemory::Full8K ? 60 : 30;
    DocumentDice dice(seed);
    doc.m_nModel = 27;
    // The band limits are read only after ApplyModel and UpdateModel, so channel frequencies are
    // drawn within the limits those calls leave for model 27.
    doc.ApplyModel();
    doc.UpdateModel();
    const double low = doc.m_dBandLow;
    const double high = doc.m_dBandHigh;
    const auto& tones = SubToneList();
    // Mid appears twice, so half the valid power draws are Mid and a quarter each are High and
    // Low.
    static constexpr std::array<const char*, 4> kPowers = {"High", "Mid", "Low", "Mid"};
    // One draw in three gives "Invert"; two in three leave the field empty.
    static constexpr std::array<const char*, 3> kInverts = {"Invert", "", ""};

    // Texts a file may hold that no list offers.
    static constexpr std::array<const char*, 6> kOddRx = {"0", "abc", "0.000", " 300", "", "300.5.5"};
    static constexpr std::array<const char*, 5> kOddTones = {"077:x", "999", "128", "abc", "100"};
    static constexpr std::array<const char*, 4> kOddPowers = {"high", "", "Max", "Low"};
    for (CChData& c : doc.m_aChannels) {
        const int kind = dice.Int(0, 19);
        // Kinds 0-13 (70 in 100) give an in-band frequency, 14-17 (20) an empty receive text, and
        // 18-19 (10) one of the odd texts.
        c.m_strRxFreq = kind < 14 ? dice.Frequency(low, high) : kind < 18 ? "" : dice.Pick(kOddRx);
        c.m_strTxFreq = dice.Chance(70) ? dice.Frequency(low, high) : "";
        // Takes any entry of the sub-tone list, each equally likely; the list must not be empty.
        c.m_strRxTone = std::string(tones[static_cast<size_t>(dice.Int(0, static_cast<int>(tones.size()) - 1))]);
        c.m_strTxTone = std::string(tones[static_cast<size_t>(dice.Int(0, static_cast<int>(tones.size()) - 1))]);
        c.m_strRxInvert = dice.Pick(kInverts);
        c.m_strTxInvert = dice.Pick(kInverts);
        c.m_strBand = dice.Chance(50) ? "Wide" : "Narrow";
        c.m_strPower = dice.Chance(95) ? dice.Pick(kPowers) : dice.Pick(kOddPowers);
        // These overwrite the list tone after it has been drawn, so about 3 in 100 tones on each
        // side become odd texts.
        if (dice.Chance(3)) c.m_strRxTone = dice.Pick(kOddTones);
        if (dice.Chance(3)) c.m_strTxTone = dice.Pick(kOddTones);
        // Channels without a receive frequency keep a name too: a file may
        // hold one.
        c.m_strName = dice.DisplayText(8);
        c.m_strScan = dice.Chance(70) ? "Yes" : "No";
        c.m_bMonitor = dice.Flag();
        c.m_bScramble = dice.Flag();
        // Thirty in 100 channels get "Off"; the rest name one of tables 1 to 26.
        c.m_strSelcallTable = dice.Chance(30) ? "Off" : FormatText("%d", dice.Int(1, 26));
    }
    doc.m_nRadioFunction = dice.Int(0, 4);
    // At least one channel in use, as a Write needs.
    if (doc.m_aChannels[0].m_strRxFreq.empty()) doc.m_aChannels[0].m_strRxFreq = dice.Frequency(low, high);

    // Option bytes.
    for (uint32_t* value : {&doc.m_nScanSpeed, &doc.m_nScanResumeTime, &doc.m_nPsActivateTime, &doc.m_nPsOnPeriod,
                            &doc.m_nPsOffPeriod, &doc.m_nPsHighPowerOffPeriod}) {
        *value = static_cast<uint32_t>(dice.Number());
    }
    // Busy lockout is drawn 0 to 3 with no out-of-range values, unlike the option bytes above.
    doc.m_nBusyLockout = static_cast<uint32_t>(dice.Int(0, 3));
    // Each of these takes Number(): 0 to 255, with 5 in 100 drawn from -300 to 1000.
    for (int32_t* value :
         {&doc.m_nToneScanSpeed,      &doc.m_nToneScanResumeTime, &doc.m_nVotingLevel,        &doc.m_nPscanPriorityTime,
          &doc.m_nPscanNormalTime,    &doc.m_nPscanSampleRate,    &doc.m_nDtmfLeadIn,         &doc.m_nDtmfAutoReset,
          &doc.m_nVoxSensitivity,     &doc.m_nVoxHoldTime,        &doc.m_nSquelchLevel,       &doc.m_nEmgCycles,
          &doc.m_nLoneWorkerResponse, &doc.m_nLoneWorkerReminder, &doc.m_nShuntTone1,         &doc.m_nShuntTone2,
          &doc.m_nShuntTone1Length,   &doc.m_nShuntTone2Length,   &doc.m_nMissedCallSaveTime, &doc.m_nKeySlot0,
          &doc.m_nKeySlot1,           &doc.m_nKeySlot2,           &doc.m_nKeySlot3,           &doc.m_nKeySlot4,
          &doc.m_nKeySlot5,           &doc.m_nKeySlot6,           &doc.m_nKeySlot7,           &doc.m_nTwoToneDecode1,
          &doc.m_nTwoToneDecode2,     &doc.m_nTwoToneDecodeGroup, &doc.m_nTwoToneEncode1,     &doc.m_nTwoToneEncode2,
          &doc.m_nTuneDefInGain,      &doc.m_nTuneRssiRefWide,    &doc.m_nTuneBpfRef,         &doc.m_nTuneSqRefNarrow,
          &doc.m_nTuneSqRefWide,      &doc.m_nTuneRssiRefNarrow,  &doc.m_nTuneBatOff,         &doc.m_nTuneVoxRef,
          &doc.m_nTuneSqToRssi,       &doc.m_nTuneRssiClose}) {
        *value = dice.Number();
    }
    // Four-bit fields take 0 to 15, with the same 5 in 100 drawn outside.
    for (int32_t* nibble :
         {&doc.m_nDtmfGeneration, &doc.m_nDtmfPause, &doc.m_nEmgReceiveWait, &doc.m_nEmgTxTime, &doc.m_nEmgSirenTime,
          &doc.m_nEmgDebounce, &doc.m_nTuneToneModWide, &doc.m_nTuneAudioModWide, &doc.m_nTuneToneModNarrow,
          &doc.m_nTuneAudioModNarrow, &doc.m_nTuneRxAudioWide, &doc.m_nTuneRxAudioNarrow, &doc.m_nTuneLowPower,
          &doc.m_nTuneHighPower, &doc.m_nTuneSqHys, &doc.m_nTuneRssiHys}) {
        *nibble = dice.Number(15);
    }
    for (int32_t* level :
         {&doc.m_nMicSensitivity, &doc.m_nAlertLevel, &doc.m_nExtSpeakerAtt, &doc.m_nVoxFeedbackLevel}) {
        *level = dice.Number(100);
    }
    // Each flag is drawn as 0 or 1, so none is left at its default.
    for (BOOL* flag : {&doc.m_bToneScan,
                       &doc.m_bVotingScan,
                       &doc.m_bBestVotingScan,
                       &doc.m_bScanResume,
                       &doc.m_bPriorityScan,
                       &doc.m_bNormalPscan,
                       &doc.m_bScanPscan,
                       &doc.m_bPowerSave,
                       &doc.m_bDtmf,
                       &doc.m_bVox,
                       &doc.m_bAutoVox,
                       &doc.m_bVoxStartAlert,
                       &doc.m_bImage519Bit1,
                       &doc.m_bTot,
                       &doc.m_bAutoSquelch,
                       &doc.m_bEmgSignal,
                       &doc.m_bEmgSpeakerOn,
                       &doc.m_bEmgFirstTone991,
                       &doc.m_bLoneWorker,
                       &doc.m_bLoneWorkerPreAlarm,
                       &doc.m_bStartAni,
                       &doc.m_bGroupEnable,
                       &doc.m_bPowerUpChannel,
                       &doc.m_bAlertOn,
                       &doc.m_bCtcssTurnOff,
                       &doc.m_bMidPower,
                       &doc.m_bPerChannelMonitor,
                       &doc.m_bPerChannelScramble,
                       &doc.m_bScramble,
                       &doc.m_bToneMonitor,
                       &doc.m_bMissedCallStatusSend,
                       &doc.m_bMissedCallTimeSave,
                       &doc.m_bEarphonePtt,
                       &doc.m_bLowBattAlert,
                       &doc.m_bLowBattLamp,
                       &doc.m_bLowBattIcon,
                       &doc.m_bLedLocation,
                       &doc.m_bChannelStartZero,
                       &doc.m_bToneFreqDisplay,
                       &doc.m_bChannelToneDisplay,
                       &doc.m_bImage526Bit0,
                       &doc.m_bPasswordEnable,
                       &doc.m_bAlertVariable,
                       &doc.m_bAliasDisplayDisable,
                       &doc.m_bContactListCodeEdit,
                       &doc.m_bVarDisplayDigit1,
                       &doc.m_bVarDisplayDigit2,
                       &doc.m_bVarDisplayDigit3,
                       &doc.m_bVarDisplayDigit4,
                       &doc.m_bVarDisplayDigit5,
                       &doc.m_bVarDisplayDigit6,
                       &doc.m_bVarDisplayDigit7,
                       &doc.m_bCompand,
                       &doc.m_bTuneBit0,
                       &doc.m_bTuneBit1,
                       &doc.m_bTuneBit2,
                       &doc.m_bTuneBit3,
                       &doc.m_bTuneBit4,
                       &doc.m_bTuneBit5,
                       &doc.m_bTuneBit6,
                       &doc.m_bTuneBit7}) {
        *flag = dice.Flag();
    }
    doc.m_nScanTxChannel = dice.Int(0, 1);
    // The range starts at -1, so the DTMF ANI type may be negative.
    doc.m_nDtmfAniType = dice.Int(-1, 2);
    doc.m_nEmgEncodeType = dice.Int(0, 3);
    doc.m_nStartAniType = dice.Int(0, 1);
    doc.m_nStartAniEncodeType = dice.Int(0, 3);
    doc.m_nStartAniOptionTable = dice.Int(0, 7);
    doc.m_nFixedLeadingDigits = dice.Int(0, 7);

    // Option texts.
    doc.m_strPriorityChannel = dice.ChannelText(0, "0");
    // One limit in ten is 256 to 999, beyond a byte.
    doc.m_strTotLimit = FormatText("%d", dice.Chance(90) ? dice.Int(1, 255) : dice.Int(256, 999));
    doc.m_strTotPenalty = FormatText("%d", dice.Int(0, 255));
    doc.m_strEmgChannel = dice.ChannelText(30, "Home");
    doc.m_strEmgOptionTable = FormatText("%d", dice.Int(1, 5));
    doc.m_strStartAniChannel = dice.ChannelText(30, "Home");
    for (std::string* fixed :
         {&doc.m_strFixChannel1, &doc.m_strFixChannel2, &doc.m_strFixChannel3, &doc.m_strFixChannel4}) {
        *fixed = dice.ChannelText(30, "");
    }
    doc.m_strPowerUpChannel = dice.ChannelText(0, "1");
    doc.m_strPowerOnMessage = dice.DisplayText(8);
    // Eighty in 100 passwords use digits and capitals only, up to four long. The rest come from
    // DisplayText and may hold blanks, lower case or more than four characters.
    doc.m_strPassword = dice.Chance(80) ? dice.TextOf("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4) : dice.DisplayText(4);
    doc.m_strChannelPrefix = dice.DisplayText(10);
    doc.m_strDtmfCode = dice.TextOf("0123456789*#ABCD", 7);
    doc.m_strEmgCode = dice.HexCode(7);
    doc.m_strEmgAniCode = dice.HexCode(7);
    doc.m_strStartAniCode = dice.HexCode(7);
    doc.m_strVariableCode = dice.HexCode(7);
    doc.m_strStatusPrefix = dice.HexCode(2);

    // Groups: sizes that add up to 255 at most.
    int left = 255;
    // Each size is capped both by what is left and by 60, so `left` never goes below zero and the
    // ten sizes add up to 255 at most. After four sizes of 60 the fifth is capped at 15, and every
    // size after `left` reaches 0 is 0.
    for (int32_t* size :
         {&doc.m_nGroup1Size, &doc.m_nGroup2Size, &doc.m_nGroup3Size, &doc.m_nGroup4Size, &doc.m_nGroup5Size,
          &doc.m_nGroup6Size, &doc.m_nGroup7Size, &doc.m_nGroup8Size, &doc.m_nGroup9Size, &doc.m_nGroup10Size}) {
        *size = dice.Int(0, std::min(left, 60));
        left -= *size;
    }

    // Tones.
    for (std::string* tone :
         {&doc.m_strUserTone0, &doc.m_strUserTone1, &doc.m_strUserTone2, &doc.m_strUserTone3, &doc.m_strUserTone4,
          &doc.m_strUserTone5, &doc.m_strUserTone6, &doc.m_strUserTone7, &doc.m_strUserTone8, &doc.m_strUserTone9,
          &doc.m_strUserToneA, &doc.m_strUserToneB, &doc.m_strUserToneC, &doc.m_strUserToneD, &doc.m_strUserToneE}) {
        *tone = dice.UserTone();
    }
    for (std::string* tone : {&doc.m_strCustomTone1, &doc.m_strCustomTone2, &doc.m_strCustomTone3}) {
        *tone = dice.CustomTone();
    }

    // Signalling tables.
    for (CSignalEncodeData& row : doc.m_aSignalEncodes) {
        row.m_strNumber = dice.Chance(70) ? dice.HexCode(7) : "";
        row.m_strAlias = dice.Chance(40) ? "" : dice.DisplayText(8);
        row.m_bContactList = dice.Flag();
    }
    for (CSignalDecodeData& row : doc.m_aSignalDecodes) {
        // Nine in ten of these numbers use digits and A to E; one in ten draws from the digits and
        // F instead.
        row.m_strNumber = dice.Chance(70) ? dice.TextOf(dice.Chance(90) ? "0123456789ABCDE" : "0123456789F", 7) : "";
        row.m_strAlias = dice.Chance(40) ? "" : dice.DisplayText(8);
        row.m_nDecodeType = dice.Int(0, 7);
        row.m_nAlertType = dice.Int(0, 1);
    }
    for (CSignalStatusData& row : doc.m_aSignalStatuses) {
        // Status numbers are up to two characters, mostly digits; one in ten is drawn from all hex
        // digits.
        row.m_strNumber = dice.Chance(70) ? dice.TextOf(dice.Chance(90) ? "0123456789" : "0123456789ABCDEF", 2) : "";
        row.m_strAlias = dice.Chance(40) ? "" : dice.DisplayText(6);
    }
    for (CSignalOptionData& row : doc.m_aSignalOptions) {
        for (int32_t* flag :
             {&row.m_bOpenCall, &row.m_bAck, &row.m_bWhoseCalling, &row.m_bCallerIdAni, &row.m_bAutoCall,
              &row.m_bCallerIdAfterTx, &row.m_bLeadToneGap, &row.m_bLcdLampWhenCalled, &row.m_bPttAniPre,
              &row.m_bPttAniPost, &row.m_bDecodeWithSubtone, &row.m_bPttWithoutAckDecode}) {
            *flag = dice.Flag();
        }
        for (int32_t* nibble : {&row.m_nLeadToneNumber, &row.m_nCallAlerts, &row.m_nTranspondDelay, &row.m_nStandard,
                                &row.m_nToneLength, &row.m_nRepeatTone, &row.m_nGroupTone, &row.m_nFirstToneLength}) {
            *nibble = dice.Number(15);
        }
        for (int32_t* value : {&row.m_nLeadInDelay, &row.m_nLeadOutDelay, &row.m_nAutoResetTime, &row.m_nLeadDelay}) {
            *value = dice.Number();
        }
        // Codes span 0 to 63, again with 5 in 100 drawn from -300 to 1000.
        for (int32_t* code : {&row.m_nResetCode, &row.m_nAckCallCode, &row.m_nRepeaterAccessCode}) {
            *code = dice.Number(63);
        }
    }
    for (CFiveToneData& row : doc.m_aFiveTones) {
        // Calls and the PTT ANI point at encoder rows 0 to encoderRows.
        for (int32_t* call : {&row.m_nCall1, &row.m_nCall2, &row.m_nCall3, &row.m_nCall4, &row.m_nPttAni}) {
            *call = dice.Int(0, encoderRows);
        }
        for (int32_t* type :
             {&row.m_nCall1Type, &row.m_nCall2Type, &row.m_nCall3Type, &row.m_nCall4Type, &row.m_nPttAniType}) {
            *type = dice.Int(0, 3);
        }
        for (int32_t* decode :
             {&row.m_bDecode1, &row.m_bDecode2, &row.m_bDecode3, &row.m_bDecode4, &row.m_bDecode5, &row.m_bDecode6,
              &row.m_bDecode7, &row.m_bDecode8, &row.m_bDecode9, &row.m_bDecode10, &row.m_bDecode11, &row.m_bDecode12,
              &row.m_bDecode13, &row.m_bDecode14, &row.m_bDecode15, &row.m_bDecode16}) {
            *decode = dice.Flag();
        }
        row.m_nOptionTable = dice.Int(0, 15);
        row.m_bRxStatusCall = dice.Flag();
    }
    // Menu positions: the order the menu editor keeps (each position once),
    // or for an 8 KB radio now and then any number a file may hold.
    std::array<int, CZorvexDoc::kMenuItemCount> order{};
    for (int i = 0; i < CZorvexDoc::kMenuItemCount; ++i) order[static_cast<size_t>(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), dice.Engine());
    // Decided once per document. Only an 8 KB document, in 30 of 100 cases, lets each item, at
    // odds of 20 in 100, take any number from -2 to 300, which may repeat or fall outside the
    // menu.
    const bool anyPositions = memory == RadioMemory::Full8K && dice.Chance(30);
    for (size_t i = 0; i < doc.m_aMenuItems.size(); ++i) {
        CMenuOptionData& item = doc.m_aMenuItems[i];
        item.m_strSequence = FormatText("%d", anyPositions && dice.Chance(20) ? dice.Int(-2, 300) : order[i]);
        item.m_bEnable = dice.Flag();
        item.m_strAlias = dice.DisplayText(8);
    }
    for (CTuneChData& row : doc.m_aTuneChannels) {
        for (int32_t* value :
             {&row.m_nLowPower, &row.m_nMidPower, &row.m_nHighPower, &row.m_nAuxLevel, &row.m_nRxBpf}) {
            *value = dice.Number();
        }
        // Five-bit levels take 0 to 31, with 5 in 100 drawn outside.
        for (int32_t* level :
             {&row.m_nAudioMod, &row.m_nCtc1, &row.m_nCtc2, &row.m_nCtc3, &row.m_nCtc4, &row.m_nCtc5, &row.m_nDcs}) {
            *level = dice.Number(31);
        }
        for (int32_t* flag :
             {&row.m_bTxDaPort, &row.m_bTxBandPort, &row.m_bTxPllPort, &row.m_bRxBandPort, &row.m_bRxPllPort}) {
            *flag = dice.Flag();
        }
    }
}

}  // namespace zorvex::test
