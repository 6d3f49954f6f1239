// The tuner editors: "Tuner Pass" asks for the tuner access code and unlocks
// the editor until the program ends; "&Tuner Edit" then opens the "Tune"
// sheet: the global tune levels and the grid of the sixteen tune rows, each
// row edited in "Channel tune".
//
//     zorvex::RunTunerPass(doc, &profile);   // the right code sets doc.m_bTunerUnlocked
//     zorvex::RunTunerEdit(doc);             // nothing while locked
#pragma once

#include <cstdint>
#include <string>

#include "editors/TableGridPage.h"
#include "platform/Dialog.h"
#include "platform/PropertySheet.h"
#include "resources/TuneTemplates.h"

class CZorvexDoc;

// "Tune pass": the access code, masked and in capitals.
class CTunepass : public CDialog {
public:
    CTunepass() : CDialog(zorvex::kTunePassDialog) {}
    std::string m_strAccessCode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Tune": the global levels; each list's index is the value stored.
class CTuneOptionPage : public CPropertyPage {
public:
    CTuneOptionPage() : CPropertyPage(zorvex::kTuneOptionPage) {}
    int m_nTuneToneModWide = -1;
    int m_nTuneToneModNarrow = -1;
    int m_nTuneAudioModWide = -1;
    int m_nTuneAudioModNarrow = -1;
    int m_nTuneRxAudioWide = -1;
    int m_nTuneRxAudioNarrow = -1;
    int m_nTuneBatOff = -1;
    int m_nTuneVoxRef = -1;
    int m_nTuneSqRefWide = -1;
    int m_nTuneSqRefNarrow = -1;
    int m_nTuneHighPower = -1;
    int m_nTuneLowPower = -1;
    int m_nTuneBpfRef = -1;
    int m_nTuneRssiRefWide = -1;
    int m_nTuneRssiRefNarrow = -1;
    int m_nTuneDefInGain = -1;
    int m_nTuneSqHys = -1;
    int m_nTuneRssiHys = -1;
    int m_nTuneSqToRssi = -1;
    int m_nTuneRssiClose = -1;
    int m_bCompand = 0;
    int m_bTuneBit7 = 0;
    int m_bTuneBit6 = 0;
    int m_bTuneBit5 = 0;
    int m_bTuneBit4 = 0;
    int m_bTuneBit3 = 0;
    int m_bTuneBit2 = 0;
    int m_bTuneBit1 = 0;
    int m_bTuneBit0 = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The tune grid: a double click edits the row in "Channel tune"; Enter and
// Delete do nothing, and the other keys are swallowed.
class CRdxTuneCtrl : public zorvex::TableGrid {
public:
    bool KeysAct() const override { return false; }

protected:
    int RecordCount() const override;
    zorvex::EditorEnd EditRecord(int record) override;
    void ResetRecord(int record) override;
    bool DeleteResets() const override { return false; }
    bool EnterEdits() const override { return false; }
};

// "Channel Tune": the grid of the tune rows.
class CTuneChPage : public zorvex::TableGridPage {
public:
    explicit CTuneChPage(CZorvexDoc& doc);

protected:
    std::string GetCellText(int row, int columnId, intptr_t data) const override;
};

class CTunePropertySheet : public CPropertySheet {
public:
    CTunePropertySheet() : CPropertySheet("Tune") {}
};

// "Channel tune": one tune row, with the levels it gives together with the
// document's global levels.
class CTuneChDialog : public CDialog {
public:
    explicit CTuneChDialog(const CZorvexDoc& doc);
    std::string m_strCaption;
    int m_nToneMod = -1;
    int m_nAudioMod = -1;
    int m_nRxBpf = -1;
    int m_nAuxLevel = -1;
    int m_nLowPower = -1;
    int m_nCtc1 = -1;
    int m_nCtc2 = -1;
    int m_nCtc3 = -1;
    int m_nCtc4 = -1;
    int m_nCtc5 = -1;
    int m_nDcs = -1;
    int m_nMidPower = -1;
    int m_nHighPower = -1;
    int m_bRxPllPort = 0;
    int m_bTxPllPort = 0;
    int m_bRxBandPort = 0;
    int m_bTxBandPort = 0;
    int m_bTxDaPort = 0;

    // Reads the lists and sets every level text from them.
    void UpdateLevelTexts();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const CZorvexDoc& m_doc;
};

namespace zorvex {

class CommandTable;
class Profile;

// Where the profile keeps the tuner access code, and its default.
inline constexpr const char* kTunerCodeSection = "Zorvex";
inline constexpr const char* kTunerCodeKey = "TUNERCODE";
inline constexpr const char* kDefaultTunerCode = "8069";

// The tuner access code of `profile` (the default without one).
std::string TunerAccessCode(const Profile* profile);

// Entry `index` of list `id` of the "Tune" page, of the "Channel tune"
// dialog; "" outside the list.
std::string TuneOptionEntry(int id, int index);
std::string TuneRowEntry(int id, int index);
// A tune level in millivolts: level x 5000 / 255, the remainder dropped.
int TuneMilliVolts(long long level);

// "Tuner Pass": runs the access dialog; OK with the right code unlocks the
// tuner editor, any other text locks it; Cancel changes nothing.
void RunTunerPass(CZorvexDoc& doc, const Profile* profile);
// "&Tuner Edit": the "Tune" sheet, only while unlocked.
void RunTunerEdit(CZorvexDoc& doc);

// ID_TUNER_PASS and ID_TUNER_EDIT.
void RegisterTunerCommands(CommandTable& commands, CZorvexDoc& doc, const Profile* profile);

}  // namespace zorvex
