// Every text field's edit takes a character exactly when the radio image
// keeps it: a table over the characters 0x20 to 0xFF and every kind of text
// field. The edit's rule is FilterUserText with the flags of the field's
// own template; the image's is the codec itself (the text built into an
// image and read back). An edit whose set grew beyond the radio's (a
// display text that took '#') fails here, and so does an encoder that
// dropped a character an edit still takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "document/ZorvexDoc.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogText.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"

namespace zorvex {
namespace {

struct TextFieldRow {
    const char* field;
    const DialogTemplate& dialog;
    int controlId;
    std::string CZorvexDoc::*docText = nullptr;  // a document text, or one of a table row's:
    std::string& (*rowText)(CZorvexDoc&) = nullptr;
    // Characters the image keeps but the edit leaves out on purpose.
    std::string_view heldButRefused = {};
};

std::string& ChannelName(CZorvexDoc& d) { return d.m_aChannels[5].m_strName; }
std::string& MenuAlias(CZorvexDoc& d) { return d.m_aMenuItems[4].m_strAlias; }
std::string& EncoderNumber(CZorvexDoc& d) { return d.m_aSignalEncodes[3].m_strNumber; }
std::string& EncoderAlias(CZorvexDoc& d) { return d.m_aSignalEncodes[4].m_strAlias; }
std::string& DecoderNumber(CZorvexDoc& d) { return d.m_aSignalDecodes[3].m_strNumber; }
std::string& DecoderAlias(CZorvexDoc& d) { return d.m_aSignalDecodes[4].m_strAlias; }
std::string& StatusNumber(CZorvexDoc& d) { return d.m_aSignalStatuses[3].m_strNumber; }
std::string& StatusAlias(CZorvexDoc& d) { return d.m_aSignalStatuses[4].m_strAlias; }

const TextFieldRow kTextFields[] = {
    {"channel name", kChannelPage, kIdChannelName, nullptr, ChannelName},
    {"power-on message", kMIscallaneousOptionPage, kIdMiscPowerOnMessage, &CZorvexDoc::m_strPowerOnMessage},
    {"channel prefix", kMIscallaneousOptionPage, kIdMiscChannelPrefix, &CZorvexDoc::m_strChannelPrefix},
    {"menu alias", kMenuOptionDialog, kIdMenuItemAlias, nullptr, MenuAlias},
    {"encoder alias", kEncodeDialogTemplate, kIdEncodeAlias, nullptr, EncoderAlias},
    {"decoder alias", kDecodeDialogTemplate, kIdDecodeAlias, nullptr, DecoderAlias},
    {"status alias", kStatusDialogTemplate, kIdStatusAlias, nullptr, StatusAlias},
    // The radio's keypad enters digits and letters only.
    {"password", kPasswordOptionPage, kIdPassword, &CZorvexDoc::m_strPassword, nullptr, " _/-"},
    {"DTMF code", kDtmfOptionPage, kIdDtmfCode, &CZorvexDoc::m_strDtmfCode},
    {"emergency code", kEmergeOptionPage, kIdEmgCode, &CZorvexDoc::m_strEmgCode},
    {"emergency ANI code", kEmergeOptionPage, kIdEmgAniCode, &CZorvexDoc::m_strEmgAniCode},
    {"start ANI code", kStartANIOption, kIdStartAniCode, &CZorvexDoc::m_strStartAniCode},
    {"status call prefix", kStatusPrefixDialog, kIdStatusPrefix, &CZorvexDoc::m_strStatusPrefix},
    // Selcall codes: F fills a decoder's code, so no selcall code uses it,
    // though the code fields of encoders and the variable code could hold it.
    {"encoder code", kEncodeDialogTemplate, kIdEncodeCode, nullptr, EncoderNumber, "F"},
    {"variable code", kVariableCodeDialog, kIdVariableCode, &CZorvexDoc::m_strVariableCode, nullptr, "F"},
    {"decoder code", kDecodeDialogTemplate, kIdDecodeCode, nullptr, DecoderNumber},
    // Status numbers are decimal.
    {"status code", kStatusDialogTemplate, kIdStatusCode, nullptr, StatusNumber, "ABCDEF"},
};

std::string& TextOf(CZorvexDoc& doc, const TextFieldRow& row) {
    return row.docText ? doc.*row.docText : row.rowText(doc);
}

// What the edit keeps of `c` typed or pasted alone.
std::string EditKeeps(const TextFieldRow& row, char c) {
    const ControlTemplate* control = row.dialog.Find(row.controlId);
    return control ? FilterUserText(std::string(1, c), control->flags, -1) : std::string();
}

// The text the edit shows for `c` (letters in capitals where it turns them).
char Shown(const TextFieldRow& row, char c) {
    const ControlTemplate* control = row.dialog.Find(row.controlId);
    const bool capitals = control && !control->Has(kDigitsOnly) && !control->Has(kFrequencyText);
    return capitals ? ToUpper1252(c) : c;
}

TEST(TextFieldCharacters, AnEditTakesACharacterExactlyWhenTheImageKeepsIt) {
    for (const TextFieldRow& row : kTextFields) {
        const ControlTemplate* control = row.dialog.Find(row.controlId);
        ASSERT_NE(control, nullptr) << row.field;
        ASSERT_EQ(control->kind, ControlKind::Edit) << row.field;
    }
    for (int code = 0x20; code <= 0xFF; ++code) {
        const char c = static_cast<char>(code);
        // Every field of one document holds the character, followed by a
        // digit every field takes, so a blank is not trailing fill.
        auto doc = std::make_unique<CZorvexDoc>();
        doc->m_nModel = 27;
        doc->ApplyModel();
        doc->UpdateModel();
        doc->m_aChannels[0].m_strRxFreq = "300.00000";
        for (const TextFieldRow& row : kTextFields) TextOf(*doc, row) = std::string(1, Shown(row, c)) + "1";
        doc->BuildRadioImage();
        doc->m_bRadio8K = 1;
        doc->ParseRadioImage();

        for (const TextFieldRow& row : kTextFields) {
            const std::string text = std::string(1, Shown(row, c)) + "1";
            const bool held = TextOf(*doc, row) == text;
            const std::string kept = EditKeeps(row, c);
            const bool takes = !kept.empty();
            const bool refusedOnPurpose = row.heldButRefused.find(Shown(row, c)) != std::string_view::npos;
            SCOPED_TRACE(testing::Message() << row.field << ", character 0x" << std::hex << code);
            if (takes) {
                EXPECT_EQ(kept, std::string(1, Shown(row, c))) << "the edit changes the character it takes";
                EXPECT_TRUE(held) << "the edit takes it, the radio image reads back \"" << TextOf(*doc, row) << '"';
            } else if (refusedOnPurpose) {
                EXPECT_TRUE(held) << "listed as held but refused, yet the image does not keep it";
            } else {
                EXPECT_FALSE(held) << "the image keeps it, the edit refuses it";
            }
        }
    }
}

}  // namespace
}  // namespace zorvex
