// Every text field of every editor, end to end: the user types a text into
// the field's edit, reached as the user reaches it, OK stores it, the radio
// image is built from the document, a fresh document parses it as a Read
// does, and the editor opened on that document shows it again. What the
// edit shows is what is stored and what comes back from the radio (or, where
// the radio holds a value to its own resolution, what OK stores is that).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "editors/ChannelGrid.h"
#include "editors/MenuListDialog.h"
#include "editors/RadioOptions.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SignallingDialogs.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "platform/PropertySheet.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"
#include "support/HeadlessGridOf.h"

#include "OptionPageSheet.h"
#include "RadioRoundTrip.h"

using namespace zorvex;

namespace {

using Script = ScriptedDialogs::Script;
// Opens a field's editor on `doc` and runs `script` in the dialog (or on
// the sheet) that holds the field.
using Opener = std::function<void(CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script)>;
// The field's value in a document.
using Value = std::function<std::string&(CZorvexDoc& doc)>;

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

// The row editor of row 1 of a table of "Selcall Data": tab `tab`, grid
// `grid`, the row double-clicked; the sheet is closed after it.
Opener SelcallRow(int tab, int grid) {
    return [tab, grid](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        RegisterHeadlessGrid();
        dialogs.Expect([tab, grid](DialogDriver& d) {
            ASSERT_TRUE(d.SelectTab(tab));
            HeadlessGridOf(d, grid).UserDoubleClickRow(0);
            d.Cancel();
        });
        dialogs.Expect(std::move(script));
        RunSelcallDataSheet(doc);
    };
}

// The "Menu Dialog" of menu item 4, stored on OK as the menu list does.
Opener MenuItemDialog() {
    return [](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        CMenuOptionDialog dialog;
        CopyIn(dialog, doc.m_aMenuItems[3]);
        dialogs.Expect(std::move(script));
        if (dialog.DoModal() == IDOK) CopyBack(dialog, doc.m_aMenuItems[3]);
    };
}

// A dialog of the Selcall menu.
Opener SelcallMenu(void (*run)(CZorvexDoc&)) {
    return [run](CZorvexDoc& doc, ScriptedDialogs& dialogs, Script script) {
        dialogs.Expect(std::move(script));
        run(doc);
    };
}

template <auto Member>
Value Option() {
    return [](CZorvexDoc& doc) -> std::string& { return doc.*Member; };
}

// clang-format off
const Field kChannelName{"channel name", ChannelSheet(), "Channel", kIdChannelName,
                         [](CZorvexDoc& d) -> std::string& { return d.m_aChannels[0].m_strName; }};
const Field kRxFrequency{"RX frequency", ChannelSheet(), "Channel", kIdRxFreq,
                         [](CZorvexDoc& d) -> std::string& { return d.m_aChannels[0].m_strRxFreq; }};
const Field kTxFrequency{"TX frequency", ChannelSheet(), "Channel", kIdTxFreq,
                         [](CZorvexDoc& d) -> std::string& { return d.m_aChannels[0].m_strTxFreq; }};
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
const Field kMenuAlias{"menu alias", MenuItemDialog(), nullptr, kIdMenuItemAlias,
                       [](CZorvexDoc& d) -> std::string& { return d.m_aMenuItems[3].m_strAlias; }};
const Field kEncoderNumber{"encoder number", SelcallRow(1, kIdEncodeGrid), nullptr, kIdEncodeCode,
                           [](CZorvexDoc& d) -> std::string& { return d.m_aSignalEncodes[0].m_strNumber; }};
const Field kEncoderAlias{"encoder alias", SelcallRow(1, kIdEncodeGrid), nullptr, kIdEncodeAlias,
                          [](CZorvexDoc& d) -> std::string& { return d.m_aSignalEncodes[0].m_strAlias; }};
const Field kDecoderNumber{"decoder number", SelcallRow(2, kIdDecodeGrid), nullptr, kIdDecodeCode,
                           [](CZorvexDoc& d) -> std::string& { return d.m_aSignalDecodes[0].m_strNumber; }};
const Field kDecoderAlias{"decoder alias", SelcallRow(2, kIdDecodeGrid), nullptr, kIdDecodeAlias,
                          [](CZorvexDoc& d) -> std::string& { return d.m_aSignalDecodes[0].m_strAlias; }};
const Field kStatusNumber{"status number", SelcallRow(4, kIdStatusGrid), nullptr, kIdStatusCode,
                          [](CZorvexDoc& d) -> std::string& { return d.m_aSignalStatuses[0].m_strNumber; }};
const Field kStatusAlias{"status alias", SelcallRow(4, kIdStatusGrid), nullptr, kIdStatusAlias,
                         [](CZorvexDoc& d) -> std::string& { return d.m_aSignalStatuses[0].m_strAlias; }};
const Field kVariableCode{"variable code", SelcallMenu(&RunVariableSelcallCode), nullptr, kIdVariableCode,
                          Option<&CZorvexDoc::m_strVariableCode>()};
const Field kStatusPrefix{"status prefix", SelcallMenu(&RunStatusCallPrefix), nullptr, kIdStatusPrefix,
                          Option<&CZorvexDoc::m_strStatusPrefix>()};
const Field kUserTone1{"user tone 1", SelcallMenu(&RunUserToneTable), nullptr, kUserToneFirstId + 1,
                       Option<&CZorvexDoc::m_strUserTone1>()};
const Field kUserToneE{"user tone E", SelcallMenu(&RunUserToneTable), nullptr, kUserToneFirstId + 14,
                       Option<&CZorvexDoc::m_strUserToneE>()};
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
    // Rows whose numbers stand in for an empty alias, and aliases to empty.
    doc.m_aSignalEncodes[0].m_strNumber = "440ADC";
    doc.m_aSignalEncodes[0].m_strAlias = "OLD";
    doc.m_aSignalDecodes[0].m_strNumber = "123";
    doc.m_aSignalDecodes[0].m_strAlias = "OLD";
    doc.m_aSignalStatuses[0].m_strNumber = "42";
    doc.m_aSignalStatuses[0].m_strAlias = "OLD";
}

class TextFieldRoundTrip : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { EXPECT_EQ(0, dialogs.Unscripted()); }
    ScriptedDialogs dialogs;
};

TEST_P(TextFieldRoundTrip, WhatTheEditShowsIsStoredAndComesBackFromTheRadio) {
    const Case& c = GetParam();
    const Field& field = c.field;
    const std::string stored = c.stored ? c.stored : c.shown;
    CZorvexDoc doc;
    MakeProgrammable(doc);
    ScriptedMessageBoxes messages;
    std::string shown;
    field.open(doc, dialogs, [&](DialogDriver& d) {
        if (field.tab) {
            ASSERT_TRUE(TurnToTab(d, field.tab)) << field.tab;
        }
        ASSERT_TRUE(d.Type(field.id, c.typed)) << "the edit takes no typing";
        shown = d.Controls().GetText(field.id);
        d.Ok();
    });
    EXPECT_EQ(shown, c.shown) << "shown";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{}) << "OK said something";
    EXPECT_EQ(field.value(doc), stored) << "stored";

    CZorvexDoc radio;
    EXPECT_TRUE(test::WriteAndReadInto(doc, radio));
    EXPECT_EQ(field.value(radio), stored) << "from the radio";
    std::string shownAgain;
    field.open(radio, dialogs, [&](DialogDriver& d) {
        if (field.tab) {
            ASSERT_TRUE(TurnToTab(d, field.tab)) << field.tab;
        }
        shownAgain = d.Controls().GetText(field.id);
        d.Cancel();
    });
    EXPECT_EQ(shownAgain, stored) << "shown again";
    EXPECT_EQ(dialogs.Pending(), 0u) << "an editor did not open";
}

// clang-format off
const Case kCases[] = {
    // Display texts: 0-9, A-Z, space, "_", "/", "-"; letters in capitals.
    {kChannelName, "a1.b2", "A1B2"},
    {kChannelName, "a\xC9" "b1", "AB1"},
    {kChannelName, "G1*2g", "G12G"},
    {kChannelName, "ab cd/e-f_gh", "AB CD/E-"},
    {kChannelName, "abcdefghij", "ABCDEFGH"},
    {kChannelName, "a b_c/d-e", "A B_C/D-"},
    {kChannelName, "\xE9\xFC\xF1", ""},
    {kPowerOnMessage, "hello 1", "HELLO 1"},
    {kPowerOnMessage, "a1.b2c3d4e5", "A1B2C3D4"},
    {kChannelPrefix, "G1*2g", "G12G"},
    {kChannelPrefix, "ch-/_ 12345678", "CH-/_ 1234"},
    {kMenuAlias, "a1.b2", "A1B2"},
    {kEncoderAlias, "bob", "BOB"},
    {kEncoderAlias, "a1.b2", "A1B2"},
    {kEncoderAlias, "G1*2g", "G12G"},
    {kEncoderAlias, "a\xC9" "b1", "AB1"},
    {kEncoderAlias, "ab cd_/-xyz", "AB CD_/-"},
    {kEncoderAlias, "", ""},  // the radio shows the number; a Read gives back no alias
    {kDecoderAlias, "a/b-c_d", "A/B-C_D"},
    {kDecoderAlias, "a1.b2", "A1B2"},
    {kDecoderAlias, "", ""},
    {kStatusAlias, "busy1234", "BUSY12"},
    {kStatusAlias, "alias678", "ALIAS6"},
    {kStatusAlias, "a-b/c_", "A-B/C_"},
    {kStatusAlias, "", ""},
    // Code fields: hex digits, at most 7.
    {kEmgCode, "G1*2g", "12"},
    {kEmgCode, "abcdef12", "ABCDEF1"},
    {kEmgAniCode, "0123456789abcdef0123456789abcd", "0123456"},
    {kStartAniCode, "G1*2g", "12"},
    // Selcall numbers: 0-9 and A-E, at most 7; status numbers: two digits.
    {kEncoderNumber, "a1f2e3", "A12E3"},
    {kEncoderNumber, "12g34e5678", "1234E56"},
    {kDecoderNumber, "1234567", "1234567"},
    {kDecoderNumber, "12g34e5678", "1234E56"},
    {kDecoderNumber, "e", "E"},
    {kStatusNumber, "7a", "7"},
    {kStatusNumber, "1a23", "12"},
    {kStatusNumber, "7", "7"},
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
    {kCustomTone1, "250.3", "250.3", "250.2"},
    {kUserTone1, "1000", "1000"},
    {kUserTone1, "ab16", "16"},
    {kUserTone1, "99.5", "99.5", "99"},
    {kUserTone1, "1132", "1132", "1133"},
    {kUserToneE, "", ""},  // the last tone: no tone after it is lost
    // Times in seconds, one byte each.
    {kTotLimit, "2x50", "250"},
    {kTotLimit, "030", "030", "30"},
    {kTotPenalty, "07", "07", "7"},
    // The selcall menu's codes.
    {kVariableCode, "a1f2e3g", "A12E3"},
    {kVariableCode, "9abf-e12", "9ABE12"},
    {kVariableCode, "", ""},
    {kStatusPrefix, "f/a", "FA"},
    {kStatusPrefix, "f0c", "F0"},
    {kStatusPrefix, "0a", "0A"},
};
// clang-format on

// A case as a failure names it: the field and what was typed.
void PrintTo(const Case& c, std::ostream* out) { *out << c.field.name << ": \"" << c.typed << '"'; }

// The test's name: the field's, in words joined by "_", and the case's place.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.field.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, TextFieldRoundTrip, ::testing::ValuesIn(kCases), CaseName);

// Opens the editor of `field` on `doc`, turns to its page and runs `act` on
// it.
void OnField(const Field& field, CZorvexDoc& doc, ScriptedDialogs& dialogs, std::function<void(DialogDriver&)> act) {
    field.open(doc, dialogs, [&](DialogDriver& d) {
        if (field.tab) {
            ASSERT_TRUE(TurnToTab(d, field.tab)) << field.tab;
        }
        act(d);
    });
}

// A value a data file brought that no edit would take (too long, with
// characters the radio cannot hold, a number the field refuses): the editor
// opened on it, its page shown and OK pressed says nothing and keeps it as
// it came, in every editor.
TEST(TextFieldFromFile, AValueTheUserLeftAloneIsNeverRefused) {
    const struct {
        const Field& field;
        const char* fromFile;
    } cases[] = {
        {kChannelName, "ABCDEFGHI"},      {kChannelName, "AB.C"},      {kRxFrequency, "310.0125000"},
        {kTxFrequency, "311.00000000"},   {kCustomTone1, "12456"},     {kEncoderAlias, "AB.CDEFGHI"},
        {kDecoderAlias, "ab.c"},          {kStatusAlias, "ABCDEFG"},   {kEncoderNumber, "12G345678"},
        {kDecoderNumber, "123456789"},    {kStatusNumber, "123"},      {kVariableCode, "12G34567890"},
        {kUserTone1, "12345678"},         {kUserTone1, "5"},           {kStatusPrefix, "ABC"},
        {kPowerOnMessage, "HELLO.WORLD"}, {kMenuAlias, "AB.CDEFGHIJ"}, {kTotLimit, "9999"},
        {kDtmfCode, "12345678E"},         {kEmgCode, "12G345678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.name << ": \"" << c.fromFile << '"');
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes messages;
        CZorvexDoc doc;
        MakeProgrammable(doc);
        c.field.value(doc) = c.fromFile;
        OnField(c.field, doc, dialogs, [](DialogDriver& d) { d.Ok(); });
        EXPECT_EQ(dialogs.LeftOpen(), 0);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        EXPECT_EQ(c.field.value(doc), c.fromFile);
    }
}

// A changed text that still holds what the field cannot (a file's text with
// a character typed at its end; the edit takes the typing, the file's
// characters stay): OK names the field, focuses its edit with the text
// selected, and refuses again on the next OK without a change; nothing is
// stored, and Cancel leaves the value as it came.
TEST(TextFieldFromFile, AChangedTextTheFieldCannotHoldIsRefusedOnEveryOk) {
    const std::string display = " takes at most 8 characters: digits, letters A-Z, space, _, / and -.";
    const struct {
        const Field& field;
        const char* fromFile;
        const char* edited;
        std::string message;
    } cases[] = {
        {kChannelName, "AB.C", "AB.CD", "Channel Name" + display},
        {kChannelName, "ABCDEFGHI", "ABCDEFGHIJ", "Channel Name" + display},
        {kEncoderAlias, "AB.C", "AB.CD", "Alias" + display},
        {kDecoderAlias, "AB.C", "AB.CD", "Alias" + display},
        {kStatusAlias, "AB.C", "AB.CD", "ALIAS takes at most 6 characters: digits, letters A-Z, space, _, / and -."},
        {kEncoderNumber, "12G", "12G3", "Encode Code takes at most 7 characters: digits 0-9 and A-E."},
        {kDecoderNumber, "12345678", "123456789", "Decode code takes at most 7 characters: digits 0-9 and A-E."},
        {kStatusNumber, "12A", "12A3", "CODE takes at most 2 characters: digits 0-9."},
        {kRxFrequency, "310.0125000", "310.0125010",
         "RX Frequency takes a frequency in MHz on the 5 kHz or 6.25 kHz raster."},
        {kCustomTone1, "12456", "12457", "Custom Tone 1 takes a frequency from 60 to 253 Hz, or nothing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.name << ": \"" << c.edited << '"');
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes messages;
        CZorvexDoc doc;
        MakeProgrammable(doc);
        c.field.value(doc) = c.fromFile;
        OnField(c.field, doc, dialogs, [&](DialogDriver& d) {
            d.Controls().SetText(c.field.id, c.edited);
            d.Ok();
            EXPECT_EQ(d.Controls().GetFocus(), c.field.id);
            d.Ok();
            EXPECT_EQ(d.Controls().GetFocus(), c.field.id);
            const int length = static_cast<int>(std::string_view(c.edited).size());
            EXPECT_EQ(d.Controls().GetEditSel(c.field.id), std::make_pair(0, length));
            d.Cancel();
        });
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, c.message));
        EXPECT_EQ(c.field.value(doc), c.fromFile);
    }
}

}  // namespace
