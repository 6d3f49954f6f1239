// The text fields of the selcall row editors and the Selcall menu's dialogs,
// typed as the user types them, then written into a radio image and read
// back into a fresh document: what comes back is what the edit showed, or
// for a tone the whole hertz the radio holds, which is also what was stored.
#include <gtest/gtest.h>

#include "document/ZorvexDoc.h"
#include "editors/SelcallDataSheet.h"
#include "editors/SignallingDialogs.h"
#include "grid/HeadlessGrid.h"
#include "platform/DialogMessageBox.h"
#include "platform/DialogScript.h"
#include "resources/SelcallTemplates.h"
#include "support/HeadlessGridOf.h"

namespace zorvex::selcallimagetext {
namespace {

// Where a field is edited: row 1 of a grid of "Selcall Data" (its tab and
// grid), or a command of the Selcall menu.
struct Road {
    int tab = 0;
    int grid = 0;
    void (*command)(CZorvexDoc&) = nullptr;
};

constexpr Road kEncoderRow{1, kIdEncodeGrid};
constexpr Road kDecoderRow{2, kIdDecodeGrid};
constexpr Road kStatusRow{4, kIdStatusGrid};
constexpr Road kUserTones{0, 0, &RunUserToneTable};
constexpr Road kVariableCode{0, 0, &RunVariableSelcallCode};
constexpr Road kStatusPrefix{0, 0, &RunStatusCallPrefix};

// Runs `script` in the field's editor, reached as the user reaches it.
void Edit(CZorvexDoc& doc, const Road& road, ScriptedDialogs::Script script) {
    ScriptedDialogs dialogs;
    if (road.command) {
        dialogs.Expect(std::move(script));
        road.command(doc);
    } else {
        RegisterHeadlessGrid();
        dialogs.Expect([&road](DialogDriver& d) {
            ASSERT_TRUE(d.SelectTab(road.tab));
            HeadlessGridOf(d, road.grid).UserDoubleClickRow(0);
            d.Cancel();
        });
        dialogs.Expect(std::move(script));
        RunSelcallDataSheet(doc);
    }
    EXPECT_EQ(dialogs.Pending(), 0u) << "the editor did not open";
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

// What the radio gives back of `doc`: its image read into `radio`, a fresh
// document.
void ReadBack(CZorvexDoc& doc, CZorvexDoc& radio) {
    doc.BuildRadioImage();
    radio.m_bRadio8K = 1;
    radio.m_byRadioImage = doc.m_byRadioImage;
    radio.ParseRadioImage();
}

using Member = std::string (*)(const CZorvexDoc&);
const Member kEncoderNumber = [](const CZorvexDoc& d) { return d.m_aSignalEncodes[0].m_strNumber; };
const Member kEncoderAlias = [](const CZorvexDoc& d) { return d.m_aSignalEncodes[0].m_strAlias; };
const Member kDecoderNumber = [](const CZorvexDoc& d) { return d.m_aSignalDecodes[0].m_strNumber; };
const Member kDecoderAlias = [](const CZorvexDoc& d) { return d.m_aSignalDecodes[0].m_strAlias; };
const Member kStatusNumber = [](const CZorvexDoc& d) { return d.m_aSignalStatuses[0].m_strNumber; };
const Member kStatusAlias = [](const CZorvexDoc& d) { return d.m_aSignalStatuses[0].m_strAlias; };
const Member kUserTone0 = [](const CZorvexDoc& d) { return d.m_strUserTone0; };
const Member kUserToneE = [](const CZorvexDoc& d) { return d.m_strUserToneE; };
const Member kVariable = [](const CZorvexDoc& d) { return d.m_strVariableCode; };
const Member kPrefix = [](const CZorvexDoc& d) { return d.m_strStatusPrefix; };

struct FieldCase {
    const char* field;
    Road road;
    int id;
    const char* typed;
    const char* shown;  // what the edit shows once typed
    Member member;
    const char* back;  // what the radio gives back; nullptr: what the edit shows
};

// clang-format off
const FieldCase kCases[] = {
    {"encoder number", kEncoderRow, kIdEncodeCode, "12g34e5678", "1234E56", kEncoderNumber, nullptr},
    {"encoder alias", kEncoderRow, kIdEncodeAlias, "a1.b2", "A1B2", kEncoderAlias, nullptr},
    {"encoder alias", kEncoderRow, kIdEncodeAlias, "G1*2g", "G12G", kEncoderAlias, nullptr},
    {"encoder alias", kEncoderRow, kIdEncodeAlias, "a\xC3\x89" "b1", "AB1", kEncoderAlias, nullptr},
    {"encoder alias", kEncoderRow, kIdEncodeAlias, "ab cd_/-xyz", "AB CD_/-", kEncoderAlias, nullptr},
    {"encoder alias left empty", kEncoderRow, kIdEncodeAlias, "", "", kEncoderAlias, nullptr},
    {"decoder number", kDecoderRow, kIdDecodeCode, "12g34e5678", "1234E56", kDecoderNumber, nullptr},
    {"decoder number", kDecoderRow, kIdDecodeCode, "e", "E", kDecoderNumber, nullptr},
    {"decoder alias", kDecoderRow, kIdDecodeAlias, "a1.b2", "A1B2", kDecoderAlias, nullptr},
    {"decoder alias left empty", kDecoderRow, kIdDecodeAlias, "", "", kDecoderAlias, nullptr},
    {"status number", kStatusRow, kIdStatusCode, "1a23", "12", kStatusNumber, nullptr},
    {"status number", kStatusRow, kIdStatusCode, "7", "7", kStatusNumber, nullptr},
    {"status alias", kStatusRow, kIdStatusAlias, "alias678", "ALIAS6", kStatusAlias, nullptr},
    {"status alias", kStatusRow, kIdStatusAlias, "a-b/c_", "A-B/C_", kStatusAlias, nullptr},
    {"status alias left empty", kStatusRow, kIdStatusAlias, "", "", kStatusAlias, nullptr},
    {"user tone 0", kUserTones, kIdUserTone0, "1000", "1000", kUserTone0, nullptr},
    {"user tone 0", kUserTones, kIdUserTone0, "ab16", "16", kUserTone0, nullptr},
    {"user tone 0", kUserTones, kIdUserTone0, "99.5", "99.5", kUserTone0, "99"},
    {"user tone 0", kUserTones, kIdUserTone0, "1132", "1132", kUserTone0, "1133"},
    {"user tone E left empty", kUserTones, kIdUserToneE, "", "", kUserToneE, nullptr},
    {"variable code", kVariableCode, kIdVariableCode, "9abf-e12", "9ABE12", kVariable, nullptr},
    {"variable code left empty", kVariableCode, kIdVariableCode, "", "", kVariable, nullptr},
    {"status call prefix", kStatusPrefix, kIdStatusPrefix, "f0c", "F0", kPrefix, nullptr},
    {"status call prefix", kStatusPrefix, kIdStatusPrefix, "0a", "0A", kPrefix, nullptr},
};
// clang-format on

TEST(SelcallImageText, WhatTheEditShowsIsWhatTheRadioGivesBack) {
    for (const FieldCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.field << ": \"" << c.typed << '"');
        CZorvexDoc doc;
        // Rows whose numbers stand in for an empty alias, and aliases to empty.
        doc.m_aSignalEncodes[0].m_strNumber = "440ADC";
        doc.m_aSignalEncodes[0].m_strAlias = "OLD";
        doc.m_aSignalDecodes[0].m_strNumber = "123";
        doc.m_aSignalDecodes[0].m_strAlias = "OLD";
        doc.m_aSignalStatuses[0].m_strNumber = "42";
        doc.m_aSignalStatuses[0].m_strAlias = "OLD";
        const std::string back = c.back ? c.back : c.shown;

        ScriptedMessageBoxes messages;
        Edit(doc, c.road, [&c](DialogDriver& d) {
            EXPECT_TRUE(d.Type(c.id, c.typed));
            EXPECT_EQ(d.Controls().GetText(c.id), c.shown);
            d.Ok();
        });
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        EXPECT_EQ(c.member(doc), back) << "stored";

        CZorvexDoc radio;
        ReadBack(doc, radio);
        EXPECT_EQ(c.member(radio), back) << "read back";
        Edit(radio, c.road, [&](DialogDriver& d) {
            EXPECT_EQ(d.Controls().GetText(c.id), back) << "shown again";
            d.Cancel();
        });
    }
}

}  // namespace
}  // namespace zorvex::selcallimagetext
