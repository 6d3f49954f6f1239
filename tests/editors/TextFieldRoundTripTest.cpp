// Every text field of every editor, end to end: the user types a text into
// the field's edit, OK stores it, the radio image is built from the
// document, and a fresh document parses it as a Read does. What the edit
// shows is what is stored and what comes back from the radio.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/MenuListDialog.h"
#include "editors/RadioOptions.h"
#include "editors/SelcallRowEditors.h"
#include "editors/SignallingDialogs.h"
#include "platform/DialogScript.h"
#include "platform/PropertySheet.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"

using namespace zorvex;

namespace {

using Script = ScriptedDialogs::Script;
// Opens a field's editor on `doc` and runs `script` in the dialog (or on
// the sheet) that holds the field.
using Opener = std::function<void(CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script)>;
// The field's value in a document.
using Value = std::function<std::string(const CZorvexDoc& doc)>;

struct Field {
    const char* name;
    Opener open;
    const char* tab;  // the sheet's page that holds the field; nullptr in a dialog
    int id;           // the edit
    Value value;
};

// A page of the "Radio Options" sheet.
Opener RadioOptionsSheet() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        OnRadioOptions(doc);
    };
}

// The sheet of channel 1.
Opener ChannelSheet() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        EditChannel(doc, 0);
    };
}

// A row editor of the selcall tables or of the menu items on `Row` of the
// document, opened, stored on OK, as its table does.
template <class Dialog, class Row>
Opener RowEditor(Row& (*row)(CZorvexDoc&)) {
    return [row](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        Dialog dialog;
        CopyIn(dialog, row(doc));
        dialogs.Expect(std::move(script));
        if (dialog.DoModal() == IDOK) CopyBack(dialog, row(doc));
    };
}

CSignalEncodeData& Encoder(CZorvexDoc& doc) { return doc.m_aSignalEncodes[4]; }
CSignalDecodeData& Decoder(CZorvexDoc& doc) { return doc.m_aSignalDecodes[4]; }
CSignalStatusData& Status(CZorvexDoc& doc) { return doc.m_aSignalStatuses[4]; }
CMenuOptionData& MenuItem(CZorvexDoc& doc) { return doc.m_aMenuItems[3]; }

// A dialog of the Selcall menu.
Opener SelcallMenu(void (*run)(CZorvexDoc&)) {
    return [run](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        run(doc);
    };
}

template <auto Member>
Value Option() {
    return [](const CZorvexDoc& doc) { return doc.*Member; };
}

// clang-format off
const Field kChannelName{"channel name", ChannelSheet(), "Channel", kIdChannelName,
                         [](const CZorvexDoc& d) { return d.m_aChannels[0].m_strName; }};
const Field kRxFrequency{"RX frequency", ChannelSheet(), "Channel", kIdRxFreq,
                         [](const CZorvexDoc& d) { return d.m_aChannels[0].m_strRxFreq; }};
const Field kTxFrequency{"TX frequency", ChannelSheet(), "Channel", kIdTxFreq,
                         [](const CZorvexDoc& d) { return d.m_aChannels[0].m_strTxFreq; }};
const Field kCustomTone1{"custom tone 1", ChannelSheet(), "Custom Tone", kIdCustomTone1,
                         Option<&CZorvexDoc::m_strCustomTone1>()};
const Field kTotLimit{"TOT limit", RadioOptionsSheet(), "TOT", kIdTotLimit, Option<&CZorvexDoc::m_strTotLimit>()};
const Field kTotPenalty{"TOT penalty", RadioOptionsSheet(), "TOT", kIdTotPenalty,
                        Option<&CZorvexDoc::m_strTotPenalty>()};
const Field kPowerOnMessage{"power-on message", RadioOptionsSheet(), "Miscellaneous", kIdMiscPowerOnMessage,
                            Option<&CZorvexDoc::m_strPowerOnMessage>()};
const Field kChannelPrefix{"channel prefix", RadioOptionsSheet(), "Miscellaneous", kIdMiscChannelPrefix,
                           Option<&CZorvexDoc::m_strChannelPrefix>()};
const Field kPassword{"password", RadioOptionsSheet(), "Password", kIdPassword, Option<&CZorvexDoc::m_strPassword>()};
const Field kDtmfCode{"DTMF code", RadioOptionsSheet(), "DTMF", kIdDtmfCode, Option<&CZorvexDoc::m_strDtmfCode>()};
const Field kEmgCode{"emergency code", RadioOptionsSheet(), "Emergency", kIdEmgCode,
                     Option<&CZorvexDoc::m_strEmgCode>()};
const Field kEmgAniCode{"emergency ANI code", RadioOptionsSheet(), "Emergency", kIdEmgAniCode,
                        Option<&CZorvexDoc::m_strEmgAniCode>()};
const Field kStartAniCode{"start ANI code", RadioOptionsSheet(), "Start ANI", kIdStartAniCode,
                          Option<&CZorvexDoc::m_strStartAniCode>()};
const Field kMenuAlias{"menu alias", RowEditor<CMenuOptionDialog>(&MenuItem), nullptr, kIdMenuItemAlias,
                       [](const CZorvexDoc& d) { return d.m_aMenuItems[3].m_strAlias; }};
const Field kEncoderNumber{"encoder number", RowEditor<CSignalEncodeDialog>(&Encoder), nullptr, kIdEncodeCode,
                           [](const CZorvexDoc& d) { return d.m_aSignalEncodes[4].m_strNumber; }};
const Field kEncoderAlias{"encoder alias", RowEditor<CSignalEncodeDialog>(&Encoder), nullptr, kIdEncodeAlias,
                          [](const CZorvexDoc& d) { return d.m_aSignalEncodes[4].m_strAlias; }};
const Field kDecoderNumber{"decoder number", RowEditor<CSignalDecodeDialog>(&Decoder), nullptr, kIdDecodeCode,
                           [](const CZorvexDoc& d) { return d.m_aSignalDecodes[4].m_strNumber; }};
const Field kDecoderAlias{"decoder alias", RowEditor<CSignalDecodeDialog>(&Decoder), nullptr, kIdDecodeAlias,
                          [](const CZorvexDoc& d) { return d.m_aSignalDecodes[4].m_strAlias; }};
const Field kStatusNumber{"status number", RowEditor<CSignalStatusDialog>(&Status), nullptr, kIdStatusCode,
                          [](const CZorvexDoc& d) { return d.m_aSignalStatuses[4].m_strNumber; }};
const Field kStatusAlias{"status alias", RowEditor<CSignalStatusDialog>(&Status), nullptr, kIdStatusAlias,
                         [](const CZorvexDoc& d) { return d.m_aSignalStatuses[4].m_strAlias; }};
const Field kVariableCode{"variable code", SelcallMenu(&RunVariableSelcallCode), nullptr, kIdVariableCode,
                          Option<&CZorvexDoc::m_strVariableCode>()};
const Field kStatusPrefix{"status prefix", SelcallMenu(&RunStatusCallPrefix), nullptr, kIdStatusPrefix,
                          Option<&CZorvexDoc::m_strStatusPrefix>()};
const Field kUserTone1{"user tone 1", SelcallMenu(&RunUserToneTable), nullptr, kUserToneFirstId + 1,
                       Option<&CZorvexDoc::m_strUserTone1>()};
// clang-format on

struct Case {
    const Field& field;
    const char* typed;  // Windows-1252, as the edit receives it
    const char* shown;  // what the edit shows, OK stores and a Read gives back
    // What OK stores and a Read gives back where the radio holds the value
    // to its own resolution (the edit then shows it so); nullptr: `shown`.
    const char* stored = nullptr;
};

// Makes `doc` one the radio takes: channel 1 programmed, every switch that
// enables one of the fields on.
void MakeProgrammable(CZorvexDoc& doc) {
    doc.m_nModel = 27;  // the edition's model, 300 to 337 MHz
    doc.ApplyModel();
    doc.UpdateModel();
    doc.m_aChannels[0].m_strRxFreq = doc.m_aChannels[0].m_strTxFreq = "300.00000";
    doc.m_bDtmf = 1;
    doc.m_bEmgSignal = 1;
    doc.m_bStartAni = 1;
    doc.m_bPasswordEnable = 1;
    doc.m_bTot = 1;
    doc.m_aSignalEncodes[4].m_strNumber = "440ADC";
    doc.m_aSignalStatuses[4].m_strNumber = "42";
}

// Turns the sheet to page `caption`.
bool TurnTo(DialogDriver& d, std::string_view caption) {
    CPropertySheet* sheet = d.Sheet();
    if (!sheet) return false;
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        if (sheet->GetPage(i)->Template().caption == caption) return d.SelectTab(i);
    }
    return false;
}

// Reads `doc` back from the radio into `radio`: its image parsed by a
// fresh document of an 8 KB radio.
void ReadBack(CZorvexDoc& doc, CZorvexDoc& radio) {
    EXPECT_TRUE(doc.BuildRadioImage());
    radio.m_byRadioImage = doc.m_byRadioImage;
    radio.m_bRadio8K = 1;
    radio.ParseRadioImage();
}

class TextFieldRoundTrip : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { EXPECT_EQ(0, dialogs.Unscripted()); }
    ScriptedDialogs dialogs;
};

TEST_P(TextFieldRoundTrip, WhatTheEditShowsIsStoredAndComesBackFromTheRadio) {
    const Case& c = GetParam();
    const Field& field = c.field;
    CZorvexDoc doc;
    MakeProgrammable(doc);
    std::string shown;
    field.open(doc, dialogs, [&](DialogDriver& d) {
        if (field.tab) {
            ASSERT_TRUE(TurnTo(d, field.tab)) << field.tab;
        }
        d.Controls().SetText(field.id, "");
        ASSERT_TRUE(d.Type(field.id, c.typed)) << "the edit takes no typing";
        shown = d.Controls().GetText(field.id);
        d.Ok();
    });
    const std::string stored = c.stored ? c.stored : c.shown;
    EXPECT_EQ(shown, c.shown) << "shown";
    EXPECT_EQ(field.value(doc), stored) << "stored";
    CZorvexDoc radio;
    ReadBack(doc, radio);
    EXPECT_EQ(field.value(radio), stored) << "from the radio";
}

// clang-format off
const Case kCases[] = {
    // Display texts: 0-9, A-Z, space, "_", "/", "-"; letters in capitals.
    {kChannelName, "a1.b2", "A1B2"},
    {kChannelName, "a\xC9" "b1", "AB1"},
    {kChannelName, "G1*2g", "G12G"},
    {kChannelName, "ab cd/e-f_gh", "AB CD/E-"},
    {kPowerOnMessage, "hello 1", "HELLO 1"},
    {kPowerOnMessage, "a1.b2c3d4e5", "A1B2C3D4"},
    {kChannelPrefix, "G1*2g", "G12G"},
    {kChannelPrefix, "ch-/_ 12345678", "CH-/_ 1234"},
    {kMenuAlias, "a1.b2", "A1B2"},
    {kEncoderAlias, "bob", "BOB"},
    {kEncoderAlias, "", ""},  // the radio shows the number; a Read gives back no alias
    {kDecoderAlias, "a/b-c_d", "A/B-C_D"},
    {kStatusAlias, "busy1234", "BUSY12"},
    {kStatusAlias, "", ""},
    // Code fields: hex digits, at most 7.
    {kEmgCode, "G1*2g", "12"},
    {kEmgCode, "abcdef12", "ABCDEF1"},
    {kEmgAniCode, "0123456789abcdef0123456789abcd", "0123456"},
    {kStartAniCode, "G1*2g", "12"},
    // Selcall numbers: 0-9 and A-E, at most 7; status numbers: two digits.
    {kEncoderNumber, "a1f2e3", "A12E3"},
    {kDecoderNumber, "1234567", "1234567"},
    {kStatusNumber, "7a", "7"},
    // DTMF digits: 0-9, A-D, * and #; at most 7; an empty code stays empty.
    {kDtmfCode, "a1.b2", "A1B2"},
    {kDtmfCode, "ABCDEFG", "ABCD"},
    {kDtmfCode, "*#0d9123", "*#0D912"},
    {kDtmfCode, "", ""},
    // The password: digits and letters.
    {kPassword, "a_b/1c2", "AB1C"},
    // Frequencies: digits and one point, on the 5 or 6.25 kHz raster.
    {kRxFrequency, "3x10.1.25", "310.125", "310.12500"},
    {kTxFrequency, "311.00625", "311.00625"},
    // Tones: digits and one point, held as the radio holds them.
    {kCustomTone1, "6a7.0.5", "67.05", "67.1"},
    {kCustomTone1, "2500.", "2500.", "2495.0"},
    {kUserTone1, "99.5", "99.5", "99"},
    {kUserTone1, "1132", "1132", "1133"},
    // Times in seconds, one byte each.
    {kTotLimit, "2x50", "250"},
    {kTotLimit, "030", "030", "30"},
    {kTotPenalty, "07", "07", "7"},
    // The selcall menu's codes.
    {kVariableCode, "a1f2e3g", "A12E3"},
    {kVariableCode, "", ""},
    {kStatusPrefix, "f/a", "FA"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryEditor, TextFieldRoundTrip, ::testing::ValuesIn(kCases));

}  // namespace
