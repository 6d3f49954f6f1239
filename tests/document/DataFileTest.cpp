/*
 * Tests the codec that stores a CZorvexDoc as data-file bytes and loads it back.
 * WriteDataFileOfVersion writes each item by hand in file order for any version. The tests compare
 * StoreDataFile's output with it and feed its output to LoadDataFileBytes. Helpers give every item
 * named by DataFileLayout its own value, plant sentinels in members outside the file, and count
 * calls to the model update hook. The checks cover exact bytes, round trips, the model update a
 * load runs, older and newer versions, and damaged or randomly mutated files, which must be
 * refused with one message and leave the document untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/DataFile.h"
#include "document/DataFileLayout.h"
#include "document/ModelTable.h"
#include "document/ZorvexDoc.h"
#include "platform/Archive.h"
#include "platform/MessageSink.h"

using namespace zorvex;
using FileBytes = std::vector<uint8_t>;

namespace {

// Writes `d` as a data file of `version`, item by item in the file's
// documented order: the header, the base block and every block that
// version holds. Independent of the codec's own layout table, so the codec's
// output can be checked against it.
std::vector<uint8_t> WriteDataFileOfVersion(const CZorvexDoc& d, double version) {
    ArchiveWriter w;
    // Each short name writes one item in the archive's own encoding for its type, so one misplaced
    // call shifts the offset of every later item.
    auto I = [&](int32_t v) { w.WriteInt(v); };
    auto U = [&](uint32_t v) { w.WriteUInt(v); };
    auto T = [&](const std::string& v) { w.WriteString(v); };
    // The signature goes through WriteString and so gets a one-byte length prefix, which makes the
    // header 1 + 5 + 8 = 14 bytes; the bad-file test relies on this when it writes the version at
    // offset 6.
    T("NORVA");
    w.WriteDouble(version);

    // clang-format off
    I(d.m_nFreqStep); I(d.m_nReserved6); I(d.m_bDtmf); I(d.m_bGroupEnable);
    for (int32_t v : {d.m_nGroup1Size, d.m_nGroup2Size, d.m_nGroup3Size, d.m_nGroup4Size,
                      d.m_nGroup5Size, d.m_nGroup6Size, d.m_nGroup7Size, d.m_nGroup8Size,
                      d.m_nGroup9Size, d.m_nGroup10Size})
        I(v);
    I(d.m_nSquelchLevel); I(d.m_bAutoSquelch); I(d.m_bTot); I(d.m_bVox); I(d.m_bImage519Bit1);
    I(d.m_bAutoVox); I(d.m_nVoxSensitivity); I(d.m_nVoxHoldTime);
    // The upper band limit comes before the lower one; in the default file they sit at offsets 102
    // and 110, after the 14 header bytes and 22 four-byte items.
    w.WriteDouble(d.m_dBandHigh);
    w.WriteDouble(d.m_dBandLow);
    // The DTMF code is the first text item; in the default file its length byte is at offset 118.
    T(d.m_strDtmfCode); I(d.m_nDtmfGeneration); I(d.m_nDtmfLeadIn); I(d.m_nDtmfPause);
    U(d.m_nBusyLockout); I(d.m_nReserved5); I(d.m_nDtmfAniType); U(d.m_nModel);
    U(d.m_nPsActivateTime); I(d.m_bPowerSave); T(d.m_strPriorityChannel);
    I(d.m_nPscanPriorityTime); I(d.m_nPscanSampleRate); I(d.m_nPscanNormalTime);
    U(d.m_nPsOffPeriod); U(d.m_nPsOnPeriod); U(d.m_nPsHighPowerOffPeriod); I(d.m_nScanTxChannel);
    U(d.m_nScanResumeTime); U(d.m_nScanSpeed); T(d.m_strGroupTone); T(d.m_strRingToneType);
    for (const std::string* s :
         {&d.m_strUserTone0, &d.m_strUserTone1, &d.m_strUserTone2, &d.m_strUserTone3,
          &d.m_strUserTone4, &d.m_strUserTone5, &d.m_strUserTone6, &d.m_strUserTone7,
          &d.m_strUserTone8, &d.m_strUserTone9, &d.m_strUserToneA, &d.m_strUserToneB,
          &d.m_strUserToneC, &d.m_strUserToneD, &d.m_strUserToneE})
        T(*s);
    T(d.m_strTotLimit); T(d.m_strTotPenalty);
    // Key slots go in descending order and the feature flags below in a fixed, unnumbered order;
    // that order is the file's, so it must not be sorted.
    for (int32_t v : {d.m_nKeySlot7, d.m_nKeySlot6, d.m_nKeySlot5, d.m_nKeySlot4, d.m_nKeySlot3,
                      d.m_nKeySlot2, d.m_nKeySlot1, d.m_nKeySlot0})
        I(v);
    I(d.m_nMicSensitivity); I(d.m_nAlertLevel); I(d.m_nExtSpeakerAtt); I(d.m_nVoxFeedbackLevel);
    for (int32_t v : {d.m_bFeature11, d.m_bFeature14, d.m_bFeature23, d.m_bFeature02,
                      d.m_bFeature16, d.m_bFeature09, d.m_bFeature12, d.m_bFeature30,
                      d.m_bFeature04, d.m_bFeature05, d.m_bFeature01, d.m_bFeature29,
                      d.m_bFeature28, d.m_bFeature06, d.m_bFeature26, d.m_bFeature24,
                      d.m_bFeature25, d.m_bFeature08, d.m_bFeature15, d.m_bFeature13,
                      d.m_bFeature03, d.m_bFeature27, d.m_bFeature07, d.m_bFeature17,
                      d.m_bFeature21, d.m_bFeature20, d.m_bFeature22})
        I(v);
    I(d.m_nReserved3); I(d.m_bImage525Bit0); I(d.m_bLowBattAlert); I(d.m_bLowBattIcon);
    I(d.m_bLowBattLamp); I(d.m_bImage526Bit0); I(d.m_bMissedCallStatusSend);
    I(d.m_bMissedCallTimeSave); I(d.m_bToneMonitor); I(d.m_nReserved4); I(d.m_bScramble);
    T(d.m_strPowerOnMessage); I(d.m_bPasswordEnable); T(d.m_strPassword);
    for (int32_t v : {d.m_nTuneToneModWide, d.m_nTuneToneModNarrow, d.m_nTuneAudioModWide,
                      d.m_nTuneAudioModNarrow, d.m_nTuneRxAudioWide, d.m_nTuneRxAudioNarrow,
                      d.m_nTuneBatOff, d.m_nTuneVoxRef, d.m_nTuneSqRefWide, d.m_nTuneSqToRssi,
                      d.m_nTuneDefInGain, d.m_nTuneSqRefNarrow, d.m_nTuneHighPower,
                      d.m_nTuneRssiRefWide, d.m_nTuneBpfRef})
        I(v);
    I(d.m_nEmgReserved); I(d.m_nEmgSirenTime); I(d.m_nEmgDebounce); I(d.m_nEmgReceiveWait);
    I(d.m_nEmgEncodeType); I(d.m_nEmgTxTime); T(d.m_strEmgChannel); T(d.m_strEmgSpare);
    T(d.m_strEmgOptionTable); I(d.m_nLoneWorkerResponse); I(d.m_nLoneWorkerReminder);
    I(d.m_bLoneWorker);

    // Each table is written row by row, with all of a row's fields together, in a fixed sequence
    // of tables; row counts come from the document's arrays.
    for (const CChData& c : d.m_aChannels) {
        T(c.m_strBand); T(c.m_strRxFreq); T(c.m_strRxTone); T(c.m_strScan);
        T(c.m_strSelcallTable); T(c.m_strTxFreq); T(c.m_strTxTone); T(c.m_strTxInvert);
        T(c.m_strRxInvert); T(c.m_strPower); I(c.m_nTuneRow); I(c.m_bMonitor);
    }
    for (const CTowToneData& t : d.m_aTwoTones) {
        T(t.m_strTone1); T(t.m_strTone2); T(t.m_strSubTone);
    }
    for (const CFiveToneData& f : d.m_aFiveTones) {
        // The decode flags are not contiguous here: m_bDecode1 follows the call fields, as the
        // file orders them.
        for (int32_t v : {f.m_bDecode2, f.m_bDecode3, f.m_bDecode4, f.m_bDecode5, f.m_bDecode6,
                          f.m_bDecode7, f.m_bDecode8, f.m_bDecode9, f.m_bDecode10, f.m_bDecode11,
                          f.m_bDecode12, f.m_bDecode13, f.m_bDecode14, f.m_bDecode15,
                          f.m_bDecode16, f.m_nCall1, f.m_nCall2, f.m_nCall3, f.m_nCall4,
                          f.m_bDecode1, f.m_nPttAni, f.m_nOptionTable, f.m_nCall1Flag,
                          f.m_nCall2Flag, f.m_nCall3Flag, f.m_nCall4Flag, f.m_nPttAniFlag,
                          f.m_bRxStatusCall, f.m_nCall1Type, f.m_nCall2Type, f.m_nCall3Type,
                          f.m_nCall4Type, f.m_nPttAniType})
            I(v);
    }
    // Only rows 0 to 29 of the signal encodes belong to the base block; rows 30 to 59 come in the
    // 1.0 block, so a pre-1.0 file has nothing for them.
    for (int row = 0; row < 30; ++row) {
        const CSignalEncodeData& e = d.m_aSignalEncodes[row];
        T(e.m_strNumber); T(e.m_strAlias); I(e.m_bContactList);
    }
    for (const CSignalDecodeData& e : d.m_aSignalDecodes) {
        T(e.m_strNumber); I(e.m_nDecodeType); T(e.m_strAlias); I(e.m_nAlertType);
    }
    for (const CSignalOptionData& o : d.m_aSignalOptions) {
        for (int32_t v : {o.m_bOpenCall, o.m_bAck, o.m_bWhoseCalling, o.m_bCallerIdAni,
                          o.m_bAutoCall, o.m_bCallerIdAfterTx, o.m_bLeadToneGap,
                          o.m_bLcdLampWhenCalled, o.m_bPttAniPre, o.m_bPttAniPost,
                          o.m_nLeadInDelay, o.m_nLeadOutDelay, o.m_nLeadToneNumber,
                          o.m_nCallAlerts, o.m_nAutoResetTime, o.m_nTranspondDelay,
                          o.m_nResetCode, o.m_nAckCallCode, o.m_nGenerationPeriod,
                          o.m_nPausePeriod, o.m_nStandard, o.m_nToneLength, o.m_nRepeatTone,
                          o.m_nGroupTone, o.m_nRepeaterAccessCode, o.m_nFirstToneLength})
            I(v);
    }
    for (const CTuneChData& t : d.m_aTuneChannels) {
        for (int32_t v : {t.m_nToneMod, t.m_nAudioMod, t.m_nRxBpf, t.m_nAuxLevel, t.m_nLowPower,
                          t.m_bRxPllPort, t.m_nCtc1, t.m_nCtc2, t.m_nCtc3, t.m_nCtc4, t.m_nCtc5,
                          t.m_nDcs, t.m_bTxPllPort, t.m_bRxBandPort, t.m_bTxBandPort,
                          t.m_nMidPower, t.m_nHighPower, t.m_bTxDaPort})
            I(v);
    }
    for (const CSignalStatusData& s : d.m_aSignalStatuses) {
        T(s.m_strNumber); T(s.m_strAlias);
    }
    // Base items that follow the tables; everything up to here is written for every version.
    I(d.m_nTuneSqHys); I(d.m_bPriorityScan); T(d.m_strPowerUpChannel); I(d.m_bPowerUpChannel);
    I(d.m_bAlertOn); I(d.m_bPerChannelMonitor); I(d.m_bFeature10); I(d.m_nTuneRssiRefNarrow);
    I(d.m_nMissedCallSaveTime); I(d.m_bCtcssTurnOff); I(d.m_bMidPower); I(d.m_nTuneRssiHys);
    I(d.m_bEmgSpeakerOn); I(d.m_nEmgCycles); I(d.m_bEmgFirstTone991); T(d.m_strEmgCode);
    I(d.m_bEmgSignal); I(d.m_bFeature18); I(d.m_bEarphonePtt); I(d.m_bFeature19);

    // Each later block is added only once the version reaches its threshold, in rising order, so a
    // version of 2.0 gives exactly the items of 1.5, which the newer-version test relies on.
    if (version >= 0.2) {
        I(d.m_nRadioFunction); I(d.m_bImage527Bit4); I(d.m_bTurnOff100Hz);
    }
    if (version >= 0.3) {
        I(d.m_bNormalPscan); I(d.m_bScanPscan);
    }
    if (version >= 0.4) {
        // The 0.4 signal-option fields are a second pass over that table, not part of its base
        // rows.
        for (const CSignalOptionData& o : d.m_aSignalOptions) {
            I(o.m_bDecodeWithSubtone); I(o.m_bPttWithoutAckDecode);
        }
    }
    if (version >= 0.5) I(d.m_nReserved7);
    if (version >= 0.6) {
        for (int32_t v : {d.m_nTuneRssiClose, d.m_bTuneBit7, d.m_bTuneBit6, d.m_bTuneBit5,
                          d.m_bTuneBit4, d.m_bTuneBit3, d.m_bTuneBit2, d.m_bTuneBit1,
                          d.m_bTuneBit0})
            I(v);
    }
    if (version >= 1.0) {
        I(d.m_nReserved1); I(d.m_bPerChannelScramble);
        for (int row = 30; row < 60; ++row) {
            const CSignalEncodeData& e = d.m_aSignalEncodes[row];
            T(e.m_strNumber); T(e.m_strAlias); I(e.m_bContactList);
        }
        T(d.m_strVariableCode);
        T(d.m_strFixChannel1); T(d.m_strFixChannel2); T(d.m_strFixChannel3); T(d.m_strFixChannel4);
        T(d.m_strChannelPrefix);
        I(d.m_nShuntTone1); I(d.m_nShuntTone2); I(d.m_nShuntTone1Length); I(d.m_nShuntTone2Length);
        T(d.m_strStatusPrefix); T(d.m_strStartAniCode);
        I(d.m_nStartAniOptionTable); I(d.m_nStartAniEncodeType); I(d.m_nStartAniType);
        I(d.m_bStartAni);
        T(d.m_strStartAniChannel); I(d.m_bChannelStartZero);
        // Channel names and scramble flags are a second pass over every channel, after all of the
        // base channel rows.
        for (const CChData& c : d.m_aChannels) {
            T(c.m_strName); I(c.m_bScramble);
        }
        for (const CMenuOptionData& m : d.m_aMenuItems) {
            I(m.m_bEnable); T(m.m_strAlias); T(m.m_strSequence);
        }
        T(d.m_strCustomTone1); T(d.m_strCustomTone2); T(d.m_strCustomTone3);
        I(d.m_nVotingLevel); I(d.m_bVotingScan); I(d.m_bBestVotingScan);
        I(d.m_bContactListCodeEdit); I(d.m_nFixedLeadingDigits);
        for (int32_t v : {d.m_bVarDisplayDigit1, d.m_bVarDisplayDigit2, d.m_bVarDisplayDigit3,
                          d.m_bVarDisplayDigit4, d.m_bVarDisplayDigit5, d.m_bVarDisplayDigit6,
                          d.m_bVarDisplayDigit7})
            I(v);
        I(d.m_bAliasDisplayDisable); T(d.m_strEmgAniCode); I(d.m_bScanResume);
    }
    if (version >= 1.1) {
        // One lead delay per signal-option row, then a single document flag.
        for (const CSignalOptionData& o : d.m_aSignalOptions) I(o.m_nLeadDelay);
        I(d.m_bVoxStartAlert);
    }
    if (version >= 1.2) {
        I(d.m_bToneScan); I(d.m_nToneScanSpeed); I(d.m_nToneScanResumeTime);
        I(d.m_bToneFreqDisplay); I(d.m_bChannelToneDisplay);
    }
    if (version >= 1.3) I(d.m_bLoneWorkerPreAlarm);
    if (version >= 1.4) {
        I(d.m_nTwoToneDecode1); I(d.m_nTwoToneDecode2); I(d.m_nTwoToneDecodeGroup);
        I(d.m_nTwoToneEncode1); I(d.m_nTwoToneEncode2);
    }
    // The 1.5 item is the last one written, so any file of 1.5 or later ends with it; the bad-file
    // test cuts two bytes into it.
    if (version >= 1.5) I(d.m_nDtmfAutoReset);
    // clang-format on
    return w.Bytes();
}

// Gives every item of the file its own value, different from every default:
// numbers from `base` upwards, texts "v<number>".
DataFileValue DistinctValue(DataFileItemType type, int32_t k) {
    // For example, k = 1001 gives 1001 as Int or UInt, 1001.25 as Double and "v1001" as Text; the
    // caller supplies a fresh k for each item.
    switch (type) {
    case DataFileItemType::Int: return k;
    case DataFileItemType::UInt: return static_cast<uint32_t>(k);
    case DataFileItemType::Double: return k + 0.25;
    case DataFileItemType::Text: return "v" + std::to_string(k);
    }
    // Reached only for a type value outside the four cases, which yields a default-constructed
    // value.
    return {};
}

// k is pre-incremented, so with base 1000 the first item gets 1001 and each following field of
// each row of each block gets one more; the round-trip test repeats this numbering to read every
// item back.
void FillEveryItem(CZorvexDoc& doc, int32_t base) {
    int32_t k = base;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields)
                SetFieldValue(field, doc, row, DistinctValue(field.type, ++k));
        }
    }
}

// Gives the three members that the model update overwrites on load the
// values it will give them, so that a stored, loaded and again stored
// document gives the same bytes.
void MatchModelUpdate(CZorvexDoc& doc) {
    doc.m_nRadioFunction = 0;
    // Uses the model already in doc, so this must run after the model is chosen, as the round-trip
    // test does after setting model 27.
    const ModelInfo& model = LookupModel(doc.m_nModel);
    doc.m_dBandLow = model.bandLow;
    doc.m_dBandHigh = model.bandHigh;
}

void FillDistinct(CZorvexDoc& doc, int32_t base) {
    // The order matters: filling after the match would overwrite the matched band and function
    // items with distinct numbers again.
    FillEveryItem(doc, base);
    MatchModelUpdate(doc);
}

// The members that are not in the file, set to values no load gives.
void SetMembersNotInFile(CZorvexDoc& doc) {
    // Each sentinel differs from a default document, so a load that reset or wrote any of these
    // members shows up in ExpectMembersNotInFileKept.
    doc.m_nComPort = 1;
    doc.m_bRadio8K = 1;
    doc.m_bTunerUnlocked = 1;
    doc.m_byRadioImage[100] = 0x5A;
    doc.m_bCompand = 1;
    doc.m_bAlertVariable = 1;
    doc.m_bLedLocation = 1;
    doc.m_bImage518Bit2 = 1;
    doc.m_bImage519Bit2 = 1;
    doc.m_nReserved2 = 7;
    doc.m_nTuneLowPower = 77;
    doc.m_aFiveTones[3].m_nPtt = 5;
    doc.m_aFiveTones[3].m_nPttType = 2;
}

void ExpectMembersNotInFileKept(const CZorvexDoc& doc) {
    EXPECT_EQ(doc.m_nComPort, 1);
    EXPECT_EQ(doc.m_bRadio8K, 1);
    EXPECT_EQ(doc.m_bTunerUnlocked, 1);
    EXPECT_EQ(doc.m_byRadioImage[100], 0x5A);
    EXPECT_EQ(doc.m_bCompand, 1);
    EXPECT_EQ(doc.m_bAlertVariable, 1);
    EXPECT_EQ(doc.m_bLedLocation, 1);
    EXPECT_EQ(doc.m_bImage518Bit2, 1);
    EXPECT_EQ(doc.m_bImage519Bit2, 1);
    EXPECT_EQ(doc.m_nReserved2, 7);
    EXPECT_EQ(doc.m_nTuneLowPower, 77);
    EXPECT_EQ(doc.m_aFiveTones[3].m_nPtt, 5);
    EXPECT_EQ(doc.m_aFiveTones[3].m_nPttType, 2);
}

double ReadDoubleAt(const FileBytes& bytes, size_t offset) {
    double value;
    // memcpy reads the eight bytes wherever they fall, without needing the offset to be aligned
    // for a double.
    std::memcpy(&value, bytes.data() + offset, sizeof value);  // the test host is little-endian
    return value;
}

size_t Find(const FileBytes& bytes, const std::string& text) {
    const auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    // Returns the offset of the first occurrence of the text's bytes, or npos when there is none;
    // callers assert against npos before using the offset.
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

// Counts how often the frame's half of the model update ran.
struct HookCounter {
    int calls = 0;
    void Attach(CZorvexDoc& doc) {
        // The lambda captures this, so the counter must stay where it is and outlive every load
        // that may run the hook.
        doc.SetModelUpdateHook([this](CZorvexDoc&) { ++calls; });
    }
};

}  // namespace

TEST(DataFile, DefaultDocumentStartsWithTheKnownBytes) {
    CZorvexDoc doc;
    doc.UpdateModel();  // model 3: the "VD - 30" row, 25 to 40 MHz
    const FileBytes bytes = StoreDataFile(doc);

    // A length byte of 5, the signature, then 1.5 as a little-endian double, which is the current
    // version.
    const FileBytes header = {0x05, 'N', 'O', 'R', 'V', 'A', 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    ASSERT_GT(bytes.size(), 123u);
    EXPECT_EQ(FileBytes(bytes.begin(), bytes.begin() + 14), header);
    // The first base item as a four-byte little-endian integer.
    EXPECT_EQ(FileBytes(bytes.begin() + 14, bytes.begin() + 18), (FileBytes{0x6A, 0x18, 0x00, 0x00}));
    // Items 3 to 24 are 22 four-byte values; then the upper band limit first.
    EXPECT_EQ(ReadDoubleAt(bytes, 102), 40.0);
    EXPECT_EQ(ReadDoubleAt(bytes, 110), 25.0);
    // A length byte of 4 and the DTMF code's characters end at offset 123, hence the size
    // assertion above.
    EXPECT_EQ(FileBytes(bytes.begin() + 118, bytes.begin() + 123), (FileBytes{0x04, '9', '0', '3', '7'}));

    // The whole default file matches the hand-written order at 1.5, so the codec's layout agrees
    // with it item for item.
    EXPECT_EQ(bytes, WriteDataFileOfVersion(doc, 1.5));
}

TEST(DataFile, EveryItemRoundTripsByteForByte) {
    CZorvexDoc source;
    FillEveryItem(source, 1000);

    // Every item has its own member: no two items write the same one.
    int32_t expected = 1000;
    // If a later item wrote the same member as an earlier one, the earlier item would read back
    // the later value, so this loop finds any such pair.
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                EXPECT_EQ(GetFieldValue(field, source, row), DistinctValue(field.type, ++expected))
                    << "item " << block.firstItem << " row " << row;
            }
        }
    }

    // This overwrites the distinct model number, so the band and function items are matched again
    // for model 27.
    source.m_nModel = 27;  // a model code with a row of its own
    MatchModelUpdate(source);
    // 300 characters cannot fit a one-byte length, so the store must use the long prefix form.
    source.m_strPowerOnMessage = std::string(300, 'M');  // needs the long length prefix
    const FileBytes first = StoreDataFile(source);
    EXPECT_EQ(first, WriteDataFileOfVersion(source, 1.5));

    CZorvexDoc target;
    // The sentinels go in before the load, so the check afterwards shows the load left them alone.
    SetMembersNotInFile(target);
    RecordingMessageSink messages;
    ASSERT_TRUE(LoadDataFileBytes(target, first, messages, "a.vdl"));
    // A current-version file gives no version message.
    EXPECT_TRUE(messages.Texts().empty());
    // Storing the loaded document again gives identical bytes only because the model update's
    // overwrites were matched in advance.
    EXPECT_EQ(StoreDataFile(target), first);
    EXPECT_EQ(target.m_strPowerOnMessage, std::string(300, 'M'));
    ExpectMembersNotInFileKept(target);
    // The model update ran for model 27 and the tune bands follow the model.
    EXPECT_EQ(target.m_nRxIfOffset, 45300000);
    EXPECT_EQ(target.m_bModelBit7, 1);
    // A fresh document with only the model set supplies the expected tune bands.
    CZorvexDoc reference;
    reference.m_nModel = 27;
    reference.SetTuneBands();
    for (int r = 0; r < CZorvexDoc::kTuneChannelCount; ++r) {
        EXPECT_EQ(target.m_aTuneChannels[r].m_nBandStart, reference.m_aTuneChannels[r].m_nBandStart);
        EXPECT_EQ(target.m_aTuneChannels[r].m_nBandEnd, reference.m_aTuneChannels[r].m_nBandEnd);
    }
}

TEST(DataFile, LoadRunsTheModelUpdateOverStoredBandAndFunction) {
    CZorvexDoc source;
    source.m_nModel = 27;
    // Function and band differ from what model 27 gives, so the checks below pass only if the load
    // overwrote them.
    source.m_nRadioFunction = 3;
    source.m_dBandLow = 1.0;
    source.m_dBandHigh = 2.0;
    CZorvexDoc target;
    HookCounter hook;
    hook.Attach(target);
    NullMessageSink messages;
    ASSERT_TRUE(LoadDataFileBytes(target, StoreDataFile(source), messages, ""));
    EXPECT_EQ(target.m_nRadioFunction, 0);
    // Model 27's row gives 300 to 337.
    EXPECT_EQ(target.m_dBandLow, 300.0);
    EXPECT_EQ(target.m_dBandHigh, 337.0);
    // The frame's hook runs exactly once for a successful load.
    EXPECT_EQ(hook.calls, 1);
}

TEST(DataFile, StoredValuesOutsideTheirListsAreKept) {
    CZorvexDoc source;
    // Each value lies outside what its list offers, and 0xFFFFFFFF is the largest unsigned value.
    source.m_nKeySlot3 = 99;
    source.m_aChannels[7].m_nTuneRow = 40;
    source.m_aFiveTones[25].m_nOptionTable = 9;
    source.m_aChannels[0].m_bMonitor = 2;
    source.m_nBusyLockout = 0xFFFFFFFFu;
    CZorvexDoc target;
    NullMessageSink messages;
    // The load keeps each value as stored instead of clamping or resetting it.
    ASSERT_TRUE(LoadDataFileBytes(target, StoreDataFile(source), messages, ""));
    EXPECT_EQ(target.m_nKeySlot3, 99);
    EXPECT_EQ(target.m_aChannels[7].m_nTuneRow, 40);
    EXPECT_EQ(target.m_aFiveTones[25].m_nOptionTable, 9);
    EXPECT_EQ(target.m_aChannels[0].m_bMonitor, 2);
    EXPECT_EQ(target.m_nBusyLockout, 0xFFFFFFFFu);
}

// A file may hold any value in any item. Whatever it holds loads as stored,
// and what the program then does with it (building the radio image, the
// status texts) must not index outside a table; the sanitizers watch.
TEST(DataFile, HostileValuesInEveryItemLoadAndBuildAnImage) {
    // Each case pairs one integer, used for every Int, UInt and Double item, with one text for
    // every Text item. The cases cover negatives, both int32 extremes, an empty text, a
    // 300-character text, and bytes that are not valid UTF-8 followed by a number too large for a
    // double.
    const struct {
        int32_t number;
        std::string text;
    } cases[] = {
        {-1, "-1"},
        {99, "99"},
        {std::numeric_limits<int32_t>::min(), ""},
        {std::numeric_limits<int32_t>::max(), std::string(300, 'Z')},
        {256, "\xFF\x80 9.99e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CZorvexDoc source;
        for (const DataFileBlock& block : DataFileLayout()) {
            for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
                for (const DataFileField& field : block.fields) {
                    switch (field.type) {
                    case DataFileItemType::Int: SetFieldValue(field, source, row, c.number); break;
                    case DataFileItemType::UInt:
                        // Under this cast, -1 becomes 0xFFFFFFFF and the int32 minimum becomes
                        // 0x80000000.
                        SetFieldValue(field, source, row, static_cast<uint32_t>(c.number));
                        break;
                    case DataFileItemType::Double:
                        SetFieldValue(field, source, row, static_cast<double>(c.number));
                        break;
                    case DataFileItemType::Text: SetFieldValue(field, source, row, c.text); break;
                    }
                }
            }
        }
        CZorvexDoc target;
        NullMessageSink messages;
        ASSERT_TRUE(LoadDataFileBytes(target, StoreDataFile(source), messages, ""));
        EXPECT_EQ(target.m_nKeySlot3, c.number);
        EXPECT_EQ(target.m_aChannels[7].m_nTuneRow, c.number);
        EXPECT_EQ(target.m_aChannels[7].m_strRxFreq, c.text);
        // The model code stays as stored although the model update runs for it, including codes
        // such as 0xFFFFFFFF.
        EXPECT_EQ(target.m_nModel, static_cast<uint32_t>(c.number));
        target.BuildRadioImage();
        // Non-empty texts show both status builders returned something for every case.
        EXPECT_FALSE(target.ModelStatusText().empty());
        EXPECT_FALSE(target.FrequencyStatusText().empty());
    }
}

// Older files: blocks newer than the file give fixed values or keep what the
// document held; the load shows the version message and goes on.
class DataFileVersion : public testing::TestWithParam<std::pair<double, const char*>> {};

TEST_P(DataFileVersion, MissingBlocksGetTheirValuesOrKeepTheDocuments) {
    const double version = GetParam().first;
    CZorvexDoc source;
    // Base 1000 keeps every source value apart from the 50000-based values in target.
    FillDistinct(source, 1000);
    // before and target get the same fill, so before shows what target held ahead of the load and
    // what a kept item must still hold.
    CZorvexDoc target, before;  // `before` is what target held before the load
    FillDistinct(target, 50000);
    FillDistinct(before, 50000);

    RecordingMessageSink messages;
    ASSERT_TRUE(LoadDataFileBytes(target, WriteDataFileOfVersion(source, version), messages, ""));
    // Exactly one message, with the version in two decimals as given in the parameter's text.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string("The Data File low verstion ") +
                                                         GetParam().second + ", Data change"});

    // Every block the file holds comes from the file.
    for (const DataFileBlock& block : DataFileLayout()) {
        // Blocks newer than the file are skipped here and checked one by one below.
        if (!block.ReadFrom(version)) continue;
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields)
                EXPECT_EQ(GetFieldValue(field, target, row), GetFieldValue(field, source, row))
                    << "item " << block.firstItem;
        }
    }

    const CZorvexDoc& t = target;
    // Missing blocks from 0.3 to 1.1 take fixed values, except the upper signal-encode rows and
    // the menu items of 1.0, which keep the document's values.
    if (version < 0.3) {
        EXPECT_EQ(t.m_bNormalPscan, 0);
        EXPECT_EQ(t.m_bScanPscan, 1);
    }
    if (version < 0.4) {
        for (const CSignalOptionData& o : t.m_aSignalOptions) {
            EXPECT_EQ(o.m_bDecodeWithSubtone, 0);
            EXPECT_EQ(o.m_bPttWithoutAckDecode, 0);
        }
    }
    if (version < 0.5) {
        EXPECT_EQ(t.m_nReserved7, 0);
    }
    if (version < 0.6) {
        EXPECT_EQ(t.m_nTuneRssiClose, 0);
        for (int32_t bit : {t.m_bTuneBit7, t.m_bTuneBit6, t.m_bTuneBit5, t.m_bTuneBit4, t.m_bTuneBit3, t.m_bTuneBit2,
                            t.m_bTuneBit1, t.m_bTuneBit0})
            EXPECT_EQ(bit, 0);
    }
    if (version < 1.0) {
        EXPECT_EQ(t.m_nReserved1, 0);
        EXPECT_EQ(t.m_bPerChannelScramble, 0);
        // Signal-encode rows 30 to 59 have no place in a pre-1.0 file, so they keep what target
        // held.
        for (int row = 30; row < 60; ++row) {
            EXPECT_EQ(t.m_aSignalEncodes[row].m_strNumber, before.m_aSignalEncodes[row].m_strNumber);
            EXPECT_EQ(t.m_aSignalEncodes[row].m_strAlias, before.m_aSignalEncodes[row].m_strAlias);
            EXPECT_EQ(t.m_aSignalEncodes[row].m_bContactList, before.m_aSignalEncodes[row].m_bContactList);
        }
        EXPECT_EQ(t.m_strVariableCode, "12345");
        for (const std::string* fix :
             {&t.m_strFixChannel1, &t.m_strFixChannel2, &t.m_strFixChannel3, &t.m_strFixChannel4})
            EXPECT_EQ(*fix, "");
        EXPECT_EQ(t.m_strChannelPrefix, " CH-");
        EXPECT_EQ(t.m_nShuntTone1, 209);
        EXPECT_EQ(t.m_nShuntTone2, 104);
        EXPECT_EQ(t.m_nShuntTone1Length, 10);
        EXPECT_EQ(t.m_nShuntTone2Length, 10);
        EXPECT_EQ(t.m_strStatusPrefix, "BC");
        EXPECT_EQ(t.m_strStartAniCode, "8071198");
        EXPECT_EQ(t.m_nStartAniOptionTable, 0);
        EXPECT_EQ(t.m_nStartAniEncodeType, 0);
        EXPECT_EQ(t.m_nStartAniType, 0);
        EXPECT_EQ(t.m_bStartAni, 0);
        EXPECT_EQ(t.m_strStartAniChannel, "Home");
        EXPECT_EQ(t.m_bChannelStartZero, 0);
        for (const CChData& c : t.m_aChannels) {
            EXPECT_EQ(c.m_strName, "");
            EXPECT_EQ(c.m_bScramble, 0);
        }
        for (int row = 0; row < CZorvexDoc::kMenuItemCount; ++row) {
            EXPECT_EQ(t.m_aMenuItems[row].m_bEnable, before.m_aMenuItems[row].m_bEnable);
            EXPECT_EQ(t.m_aMenuItems[row].m_strAlias, before.m_aMenuItems[row].m_strAlias);
            EXPECT_EQ(t.m_aMenuItems[row].m_strSequence, before.m_aMenuItems[row].m_strSequence);
        }
        EXPECT_EQ(t.m_strCustomTone1, "");
        EXPECT_EQ(t.m_strCustomTone2, "");
        EXPECT_EQ(t.m_strCustomTone3, "");
        EXPECT_EQ(t.m_nVotingLevel, 0);
        EXPECT_EQ(t.m_bVotingScan, 0);
        EXPECT_EQ(t.m_bBestVotingScan, 0);
        EXPECT_EQ(t.m_bContactListCodeEdit, 1);
        EXPECT_EQ(t.m_nFixedLeadingDigits, 0);
        EXPECT_EQ((std::vector<int32_t>{t.m_bVarDisplayDigit1, t.m_bVarDisplayDigit2, t.m_bVarDisplayDigit3,
                                        t.m_bVarDisplayDigit4, t.m_bVarDisplayDigit5, t.m_bVarDisplayDigit6,
                                        t.m_bVarDisplayDigit7}),
                  (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0}));
        EXPECT_EQ(t.m_bAliasDisplayDisable, 0);
        EXPECT_EQ(t.m_strEmgAniCode, "");
        EXPECT_EQ(t.m_bScanResume, 0);
    }
    if (version < 1.1) {
        for (const CSignalOptionData& o : t.m_aSignalOptions) EXPECT_EQ(o.m_nLeadDelay, 0);
        EXPECT_EQ(t.m_bVoxStartAlert, 0);
    }
    // From 1.2 on, a missing block keeps the document's values instead of taking fixed ones.
    if (version < 1.2) {
        EXPECT_EQ(t.m_bToneScan, before.m_bToneScan);
        EXPECT_EQ(t.m_nToneScanSpeed, before.m_nToneScanSpeed);
        EXPECT_EQ(t.m_nToneScanResumeTime, before.m_nToneScanResumeTime);
        EXPECT_EQ(t.m_bToneFreqDisplay, before.m_bToneFreqDisplay);
        EXPECT_EQ(t.m_bChannelToneDisplay, before.m_bChannelToneDisplay);
    }
    if (version < 1.3) {
        EXPECT_EQ(t.m_bLoneWorkerPreAlarm, before.m_bLoneWorkerPreAlarm);
    }
    if (version < 1.4) {
        EXPECT_EQ(t.m_nTwoToneDecode1, before.m_nTwoToneDecode1);
        EXPECT_EQ(t.m_nTwoToneDecode2, before.m_nTwoToneDecode2);
        EXPECT_EQ(t.m_nTwoToneDecodeGroup, before.m_nTwoToneDecodeGroup);
        EXPECT_EQ(t.m_nTwoToneEncode1, before.m_nTwoToneEncode1);
        EXPECT_EQ(t.m_nTwoToneEncode2, before.m_nTwoToneEncode2);
    }
    // Every parameter is older than 1.5, so this item always keeps target's value.
    EXPECT_EQ(t.m_nDtmfAutoReset, before.m_nDtmfAutoReset);
}

// The versions sit between block thresholds: 0.2 lacks every block from 0.3 on, while 1.4 lacks
// only the 1.5 item. The second element is the text the message must show.
INSTANTIATE_TEST_SUITE_P(OlderFiles, DataFileVersion,
                         testing::Values(std::pair{0.2, "0.20"}, std::pair{0.4, "0.40"}, std::pair{0.5, "0.50"},
                                         std::pair{1.0, "1.00"}, std::pair{1.4, "1.40"}));

TEST(DataFile, CurrentAndNewerVersionsLoadWithoutMessage) {
    CZorvexDoc source;
    FillDistinct(source, 1000);
    // 2.0 is newer than any block; the writer emits the 1.5 items for it, and the load must read
    // them without a message.
    for (double version : {1.5, 2.0}) {
        CZorvexDoc target;
        RecordingMessageSink messages;
        ASSERT_TRUE(LoadDataFileBytes(target, WriteDataFileOfVersion(source, version), messages, ""));
        EXPECT_TRUE(messages.Texts().empty());
        // The last item matching in both runs shows the 1.5 block was read from the 2.0 file too.
        EXPECT_EQ(target.m_nDtmfAutoReset, source.m_nDtmfAutoReset);
    }
}

// A file that is not ours, or that is cut short or malformed anywhere, is
// refused with a message and changes nothing in the document.
TEST(DataFile, BadFilesLeaveTheDocumentUnchanged) {
    CZorvexDoc source;
    source.m_aChannels[3].m_strRxFreq = "CHANNELROW";
    source.m_strEmgAniCode = "LASTTEXT";
    const FileBytes good = StoreDataFile(source);
    // These marker offsets let the cases cut inside a channel row and damage the length byte just
    // before the last marker text.
    const size_t channelRow = Find(good, "CHANNELROW");
    const size_t lastText = Find(good, "LASTTEXT");
    ASSERT_NE(channelRow, std::string::npos);
    ASSERT_NE(lastText, std::string::npos);

    // cut keeps the first size bytes; withByte and withVersion copy the good file and change one
    // byte, or the eight version bytes just after the length byte and five signature characters.
    auto cut = [&](size_t size) { return FileBytes(good.begin(), good.begin() + size); };
    auto withByte = [&](size_t offset, uint8_t value) {
        FileBytes b = good;
        b[offset] = value;
        return b;
    };
    auto withVersion = [&](double version) {
        FileBytes b = good;
        std::memcpy(b.data() + 6, &version, sizeof version);
        return b;
    };
    // In these cases every failure past the signature starts with this text, and only a short or
    // wrong signature gives "Not data file.".
    const std::string damaged = "The data file \"bad.vdl\" is damaged or incomplete";
    const struct {
        const char* what;
        FileBytes bytes;
        std::string message;  // start of the one message shown
    } cases[] = {
        {"empty file", {}, "Not data file."},
        {"cut in the signature", cut(3), "Not data file."},
        {"other signature", withByte(5, 'B'), "Not data file."},
        {"cut in the version", cut(10), damaged},
        {"version not a number", withVersion(std::numeric_limits<double>::quiet_NaN()), damaged},
        {"cut in the base block", cut(60), damaged},
        {"cut in a channel row", cut(channelRow + 4), damaged},
        {"cut in a later channel row", cut(channelRow + 10 + 40), damaged},
        {"cut in a versioned block", cut(good.size() - 2), damaged},
        {"text length beyond the end", withByte(lastText - 1, 0xFE), damaged},
        {"long text length beyond the end",
         [&] {
             // Keeps everything before the last text's length byte, then appends a seven-byte
             // long-form prefix with no text after it.
             FileBytes b = cut(lastText - 1);
             for (uint8_t x : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) b.push_back(x);
             return b;
         }(),
         damaged},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZorvexDoc doc;
        // 3 and "MINE" mark the document; a load that ran the model update or read in any item
        // would change them or the snapshot.
        doc.m_nRadioFunction = 3;  // a model update would set it to 0
        doc.m_strPowerOnMessage = "MINE";
        HookCounter hook;
        hook.Attach(doc);
        const FileBytes snapshot = StoreDataFile(doc);
        RecordingMessageSink messages;
        EXPECT_FALSE(LoadDataFileBytes(doc, c.bytes, messages, "bad.vdl"));
        const auto texts = messages.Texts();
        ASSERT_EQ(texts.size(), 1u);
        // rfind from position 0 can match only at the start, so this checks that the message
        // begins with the expected text.
        EXPECT_EQ(texts[0].rfind(c.message, 0), 0u) << texts[0];
        // Unchanged bytes, even after cuts late in the file, show a refused load leaves no item it
        // read before the failure.
        EXPECT_EQ(StoreDataFile(doc), snapshot);
        EXPECT_EQ(doc.m_nRadioFunction, 3);
        EXPECT_EQ(hook.calls, 0);
    }
}

// Mutated files never crash the load (the sanitizers watch), and a refused
// one leaves the document as it was and runs no model update.
TEST(DataFile, MutatedFilesLoadCompletelyOrNotAtAll) {
    CZorvexDoc source;
    FillDistinct(source, 1000);
    const FileBytes good = StoreDataFile(source);
    // A fixed seed makes each run try the same 2000 files, so a reported mutation number can be
    // reproduced.
    std::mt19937 random(20240517);
    // Uniform over 0 to n - 1. n is always good's size or half of it, never 0, because b starts as
    // a full copy each time.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };

    CZorvexDoc doc;
    HookCounter hook;
    hook.Attach(doc);
    int refused = 0, loaded = 0;
    for (int i = 0; i < 2000; ++i) {
        FileBytes b = good;
        // The four mutation kinds take turns, 500 files each.
        switch (i % 4) {
        case 0:  // overwrite a few bytes
            // One to four positions get random bytes, and the same position may be hit twice.
            for (size_t n = 1 + pick(4); n > 0; --n) b[pick(b.size())] = static_cast<uint8_t>(pick(256));
            break;
        case 1:  // cut
            // The new length is from 0 to one less than the full size, so every cut file is
            // shorter.
            b.resize(pick(b.size()));
            break;
        case 2:  // insert a byte
            // The position is below the size, so the new byte never goes at the very end.
            b.insert(b.begin() + pick(b.size()), static_cast<uint8_t>(pick(256)));
            break;
        case 3:  // drop a run of bytes
            // The start is below size/2 and the end at or above it, so at least one byte is
            // dropped and the range stays inside the file. For example, with size 1000 the start
            // is in 0..499 and the end in 500..999.
            b.erase(b.begin() + pick(b.size() / 2), b.begin() + b.size() / 2 + pick(b.size() / 2));
            break;
        }
        // Comparing whole documents is slow under the sanitizers: do it for
        // every tenth file; the others check the model update did not run.
        doc.m_nRadioFunction = 3;  // a model update sets it to 0
        const bool compareAll = i % 10 == 0;
        // Only every tenth iteration takes a full snapshot; the others rely on the hook count and
        // the marker.
        const FileBytes before = compareAll ? StoreDataFile(doc) : FileBytes{};
        const int calls = hook.calls;
        NullMessageSink messages;
        // A load may succeed when a mutation only changes item values, and it must then run the
        // hook exactly once.
        if (LoadDataFileBytes(doc, b, messages, "")) {
            ++loaded;
            EXPECT_EQ(hook.calls, calls + 1);
            continue;
        }
        ++refused;
        ASSERT_EQ(hook.calls, calls) << "mutation " << i;
        ASSERT_EQ(doc.m_nRadioFunction, 3) << "mutation " << i;
        if (compareAll) {
            ASSERT_EQ(StoreDataFile(doc), before) << "mutation " << i;
        }
    }
    // Both thresholds confirm the mutations reach both outcomes, not refusal alone.
    EXPECT_GT(refused, 500);
    EXPECT_GT(loaded, 100);
}
