// Where each value of the data file layout is edited, and how it is
// compared: every value a Write check can list must be findable by its place
// text, and no place text may name two values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/DataFileLayout.h"
#include "document/SubTones.h"
#include "document/ZorvexDoc.h"
#include "platform/DialogText.h"
#include "resources/ChannelTemplates.h"
#include "resources/EmergencyPageTemplates.h"
#include "resources/GroupPageTemplates.h"
#include "resources/KeyPageTemplates.h"
#include "resources/MainMenu.h"
#include "resources/MenuEditorTemplates.h"
#include "resources/OptionPageTemplates.h"
#include "resources/SelcallTemplates.h"
#include "resources/SignallingTemplates.h"

using namespace zorvex;

namespace {

bool IsPlacedTable(const DataFileBlock& block) { return block.firstRow != 0 || block.rows != 1; }

// The row as the block names it: its rowPlace with the row counted from 1.
std::string PlacedRowText(const DataFileBlock& block, int row) {
    std::string text = block.rowPlace;
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(row + 1));
    return text;
}

// The full place of `field` in row `row` of `block`, as a difference entry
// names it: "Channel 12, Name", or the scalar's own place.
std::string FullPlaceText(const DataFileBlock& block, const DataFileField& field, int row) {
    if (!IsPlacedTable(block)) return field.where;
    return PlacedRowText(block, row) + ", " + field.where;
}

struct PlacedField {
    std::string place;
    const DataFileField* field = nullptr;
};

// The place and the field of the document value at `member`, found through
// the layout's own addresses.
PlacedField FieldAt(const CZorvexDoc& doc, const void* member) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                if (field.constAddress(doc, row) == member) return {FullPlaceText(block, field, row), &field};
            }
        }
    }
    return {};
}

// A field and the block it belongs to.
struct LaidField {
    const DataFileBlock* block = nullptr;
    const DataFileField* field = nullptr;
};

LaidField LaidFieldAt(const CZorvexDoc& doc, const void* member) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                if (field.constAddress(doc, row) == member) return {&block, &field};
            }
        }
    }
    return {};
}

bool HasNoControl(const DataFileField& field) {
    return std::string_view(field.where).find("(no control)") != std::string_view::npos;
}

// The characters an edit with these template flags takes, as typing them
// leaves them (letters in capitals).
std::set<char> CharactersTaken(std::uint32_t flags) {
    std::string typed;
    for (int c = 0x20; c < 0x7F; ++c) typed.push_back(static_cast<char>(c));
    const std::string kept = FilterUserText(typed, flags, -1);
    return {kept.begin(), kept.end()};
}

// A menu item's text as its window's title: without the accelerator marks
// and the key after the tab.
std::string WindowOfMenuItem(std::string_view text) {
    text = text.substr(0, text.find('\t'));
    std::string title;
    for (char c : text) {
        if (c != '&') title.push_back(c);
    }
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

struct DataFilePlaces : testing::Test {
    std::unique_ptr<CZorvexDoc> doc = std::make_unique<CZorvexDoc>();
};

TEST_F(DataFilePlaces, EveryFieldNamesWhereItIsEdited) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (size_t k = 0; k < block.fields.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "item " << block.firstItem << " field " << k);
            const std::string_view where = block.fields[k].where;
            ASSERT_FALSE(where.empty());
            // Labels lose their colons and the blanks around them.
            EXPECT_NE(where.front(), ' ');
            EXPECT_NE(where.back(), ' ');
            EXPECT_NE(where.back(), ':');
            EXPECT_EQ(where.find("  "), std::string_view::npos) << where;
        }
    }
}

TEST_F(DataFilePlaces, EveryTableBlockNamesItsRowByNumber) {
    for (const DataFileBlock& block : DataFileLayout()) {
        SCOPED_TRACE(testing::Message() << "item " << block.firstItem);
        const std::string_view place = block.rowPlace;
        if (!IsPlacedTable(block)) {
            EXPECT_TRUE(place.empty()) << place;
            continue;
        }
        // One %d and no other conversion.
        const size_t at = place.find("%d");
        ASSERT_NE(at, std::string_view::npos) << place;
        EXPECT_EQ(place.find('%'), at) << place;
        EXPECT_EQ(place.find('%', at + 1), std::string_view::npos) << place;
    }
}

// A difference entry names its value by the place alone: two values with one
// place text could not be told apart. Every row of every table counts, so a
// table split over two blocks (the encoder rows) must name its rows apart.
TEST_F(DataFilePlaces, NoTwoValuesShareAPlace) {
    std::map<std::string, int> items;  // place -> item number of its block
    size_t values = 0;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
            for (const DataFileField& field : block.fields) {
                const std::string place = FullPlaceText(block, field, row);
                const auto [at, added] = items.emplace(place, block.firstItem);
                EXPECT_TRUE(added) << '"' << place << "\" names a value of item " << at->second << " and of item "
                                   << block.firstItem;
                ++values;
            }
        }
    }
    EXPECT_EQ(items.size(), values);
}

// Rows are counted from 1 in every block, also where a block begins past
// the table's first row; a table field's place is its window and row, then
// its label, as the row editor shows them.
TEST_F(DataFilePlaces, PlacesNameTheRowAsTheEditorsDo) {
    const CZorvexDoc& d = *doc;
    const struct {
        const void* member;
        const char* place;
    } cases[] = {
        {&d.m_aChannels[11].m_strName, "Channel 12, Name"},
        {&d.m_aChannels[0].m_strRxFreq, "Channel 1, Rx Freq"},
        {&d.m_aChannels[254].m_bScramble, "Channel 255, Scramble"},
        {&d.m_aSignalEncodes[0].m_strNumber, "Selcall Data, Encoder Table 1, Encode Code"},
        {&d.m_aSignalEncodes[29].m_strAlias, "Selcall Data, Encoder Table 30, Alias"},
        {&d.m_aSignalEncodes[30].m_strAlias, "Selcall Data, Encoder Table 31, Alias"},
        {&d.m_aSignalEncodes[59].m_bContactList, "Selcall Data, Encoder Table 60, Add to Contact List"},
        {&d.m_aSignalDecodes[15].m_nDecodeType, "Selcall Data, Decoder Table 16, Type"},
        {&d.m_aSignalOptions[4].m_nLeadDelay, "Selcall Data, Signal Option Table 5, Lead delay(ms)"},
        {&d.m_aSignalStatuses[2].m_strNumber, "Selcall Data, Status Call Table 3, CODE"},
        {&d.m_aFiveTones[25].m_nCall1, "Selcall Data, Selcall Table 26, Call 1"},
        {&d.m_aMenuItems[31].m_strSequence, "Menu Options, Item 32, Menu Sequence"},
        {&d.m_aTwoTones[0].m_strTone1, "2TONE, No. 1, 1'st Tone"},
        {&d.m_aTuneChannels[15].m_nCtc1, "Tuner Edit, Channel Tune 16, CTC 1"},
        {&d.m_strTotLimit, "Radio Options, TOT: Tx limit time"},
        {&d.m_strUserTone5, "User Tone Table: Tone 5"},
        {&d.m_strStatusPrefix, "Status Call Prefix: Status Call Prefix Code"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldAt(d, c.member).place, c.place);
    }
}

// Each class of value a data file can bring changed into the radio compares
// by what it means: a name by its text without the fill, a frequency in
// hertz, a time or a tone as a number, a code character for character.
TEST_F(DataFilePlaces, ValuesCompareByWhatTheyMean) {
    const CZorvexDoc& d = *doc;
    const struct {
        const void* member;
        ValueMeaning meaning;
    } cases[] = {
        {&d.m_aChannels[0].m_strName, ValueMeaning::Display},
        {&d.m_strPowerOnMessage, ValueMeaning::Display},
        {&d.m_strPassword, ValueMeaning::Display},
        {&d.m_aMenuItems[0].m_strAlias, ValueMeaning::Display},
        {&d.m_aSignalDecodes[0].m_strAlias, ValueMeaning::Display},
        {&d.m_strChannelPrefix, ValueMeaning::Exact},  // its length is stored
        {&d.m_aSignalEncodes[0].m_strAlias, ValueMeaning::Alias},
        {&d.m_aSignalEncodes[45].m_strAlias, ValueMeaning::Alias},
        {&d.m_aSignalStatuses[0].m_strAlias, ValueMeaning::Alias},
        {&d.m_aChannels[0].m_strRxFreq, ValueMeaning::Frequency},
        {&d.m_aChannels[0].m_strTxFreq, ValueMeaning::Frequency},
        {&d.m_aChannels[0].m_strRxTone, ValueMeaning::Exact},
        {&d.m_strTotLimit, ValueMeaning::Number},
        {&d.m_strTotPenalty, ValueMeaning::Number},
        {&d.m_strUserTone0, ValueMeaning::UserTone},
        {&d.m_strCustomTone1, ValueMeaning::CustomTone},
        {&d.m_strPowerUpChannel, ValueMeaning::Number},
        {&d.m_nGroup1Size, ValueMeaning::Number},
        {&d.m_strEmgCode, ValueMeaning::Exact},
        {&d.m_strStartAniCode, ValueMeaning::Exact},
        {&d.m_strStatusPrefix, ValueMeaning::Exact},
        {&d.m_strDtmfCode, ValueMeaning::Exact},
        {&d.m_aSignalEncodes[0].m_strNumber, ValueMeaning::Exact},
        {&d.m_bDtmf, ValueMeaning::Truth},
        {&d.m_aChannels[0].m_bMonitor, ValueMeaning::Truth},
        {&d.m_aFiveTones[0].m_bDecode1, ValueMeaning::Truth},
    };
    for (const auto& c : cases) {
        const PlacedField found = FieldAt(d, c.member);
        ASSERT_NE(found.field, nullptr);
        EXPECT_EQ(found.field->meaning, c.meaning) << found.place;
    }
}

// A meaning fits the field's type: a check is a number, a frequency or a
// display text is a text, and a number field has nothing to compare but its
// number.
TEST_F(DataFilePlaces, EveryMeaningFitsItsFieldsType) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (const DataFileField& field : block.fields) {
            SCOPED_TRACE(field.where);
            const bool text = field.type == DataFileItemType::Text;
            switch (field.meaning) {
            case ValueMeaning::Number:
            case ValueMeaning::Held: break;
            case ValueMeaning::Truth:
                EXPECT_TRUE(field.type == DataFileItemType::Int || field.type == DataFileItemType::UInt);
                break;
            case ValueMeaning::Exact:
            case ValueMeaning::Frequency:
            case ValueMeaning::Display:
            case ValueMeaning::Alias:
            case ValueMeaning::UserTone:
            case ValueMeaning::CustomTone: EXPECT_TRUE(text); break;
            }
        }
    }
}

// Every value says what its editor takes, so that the check before a Write
// can propose a value the editors accept: a number its range, a typed text
// its characters and length, a list of texts its texts; a check is a
// check, and a value no control shows says so.
TEST_F(DataFilePlaces, EveryValueSaysWhatItsEditorTakes) {
    for (const DataFileBlock& block : DataFileLayout()) {
        for (const DataFileField& field : block.fields) {
            SCOPED_TRACE(field.where);
            const EditorValues& editor = field.editor;
            const bool text = field.type == DataFileItemType::Text;
            const bool declared = editor.ranged || !editor.characters.empty() || !editor.offers.empty() ||
                                  field.meaning == ValueMeaning::Truth || field.meaning == ValueMeaning::Frequency ||
                                  HasNoControl(field);
            EXPECT_TRUE(declared);
            const bool number = !text || field.meaning == ValueMeaning::Number ||
                                field.meaning == ValueMeaning::UserTone || field.meaning == ValueMeaning::CustomTone;
            if (number && field.meaning != ValueMeaning::Truth) {
                EXPECT_TRUE(editor.ranged || HasNoControl(field));
            }
            if (editor.ranged) {
                EXPECT_LE(editor.low, editor.high);
            }
            if (!editor.characters.empty() || !editor.offers.empty()) {
                EXPECT_TRUE(text);
            }
            if (!editor.characters.empty()) {
                EXPECT_GT(editor.length, 0);
            }
            // A word for 0 stands for a number text whose range holds 0.
            if (!editor.zeroWord.empty()) {
                EXPECT_TRUE(text && editor.ranged && editor.low == 0.0);
            }
            if (editor.distinct) {
                EXPECT_TRUE(editor.ranged);
            }
        }
    }
}

// Each typed text takes the characters and the length of the edit that
// shows it, as its template sets them; every typed field is one of these.
TEST_F(DataFilePlaces, TypedTextsTakeWhatTheirEditsTake) {
    const CZorvexDoc& d = *doc;
    const struct {
        const void* member;
        const DialogTemplate& dialog;
        int id;
    } cases[] = {
        {&d.m_aChannels[0].m_strName, kChannelPage, kIdChannelName},
        {&d.m_strPowerOnMessage, kMIscallaneousOptionPage, kIdMiscPowerOnMessage},
        {&d.m_strChannelPrefix, kMIscallaneousOptionPage, kIdMiscChannelPrefix},
        {&d.m_strPassword, kPasswordOptionPage, kIdPassword},
        {&d.m_strDtmfCode, kDtmfOptionPage, kIdDtmfCode},
        {&d.m_strEmgCode, kEmergeOptionPage, kIdEmgCode},
        {&d.m_strEmgAniCode, kEmergeOptionPage, kIdEmgAniCode},
        {&d.m_strStartAniCode, kStartANIOption, kIdStartAniCode},
        {&d.m_strVariableCode, kVariableCodeDialog, kIdVariableCode},
        {&d.m_strStatusPrefix, kStatusPrefixDialog, kIdStatusPrefix},
        {&d.m_aMenuItems[0].m_strAlias, kMenuOptionDialog, kIdMenuItemAlias},
        {&d.m_aSignalEncodes[0].m_strNumber, kEncodeDialogTemplate, kIdEncodeCode},
        {&d.m_aSignalEncodes[0].m_strAlias, kEncodeDialogTemplate, kIdEncodeAlias},
        {&d.m_aSignalEncodes[30].m_strNumber, kEncodeDialogTemplate, kIdEncodeCode},
        {&d.m_aSignalEncodes[30].m_strAlias, kEncodeDialogTemplate, kIdEncodeAlias},
        {&d.m_aSignalDecodes[0].m_strNumber, kDecodeDialogTemplate, kIdDecodeCode},
        {&d.m_aSignalDecodes[0].m_strAlias, kDecodeDialogTemplate, kIdDecodeAlias},
        {&d.m_aSignalStatuses[0].m_strNumber, kStatusDialogTemplate, kIdStatusCode},
        {&d.m_aSignalStatuses[0].m_strAlias, kStatusDialogTemplate, kIdStatusAlias},
    };
    std::set<const DataFileField*> checked;
    for (const auto& c : cases) {
        const LaidField laid = LaidFieldAt(d, c.member);
        ASSERT_NE(laid.field, nullptr);
        SCOPED_TRACE(laid.field->where);
        const ControlTemplate* edit = c.dialog.Find(c.id);
        ASSERT_NE(edit, nullptr);
        const std::string_view characters = laid.field->editor.characters;
        EXPECT_EQ(std::set<char>(characters.begin(), characters.end()), CharactersTaken(edit->flags));
        EXPECT_EQ(laid.field->editor.length, edit->limit);
        checked.insert(laid.field);
    }
    for (const DataFileBlock& block : DataFileLayout()) {
        for (const DataFileField& field : block.fields) {
            if (!field.editor.characters.empty()) {
                EXPECT_TRUE(checked.count(&field)) << field.where;
            }
        }
    }
}

// Texts chosen from a list are the list's own: the channel tones the
// sub-tone list itself, the bandwidth the texts of its buttons, the group
// tone the selcall digits.
TEST_F(DataFilePlaces, OfferedTextsAreTheEditorsOwn) {
    const CZorvexDoc& d = *doc;
    for (const void* member : {static_cast<const void*>(&d.m_aChannels[0].m_strRxTone),
                               static_cast<const void*>(&d.m_aChannels[0].m_strTxTone)}) {
        const std::span<const std::string_view> offers = LaidFieldAt(d, member).field->editor.offers;
        EXPECT_EQ(offers.data(), SubToneList().data());
        EXPECT_EQ(offers.size(), SubToneList().size());
    }
    const std::span<const std::string_view> bands = LaidFieldAt(d, &d.m_aChannels[0].m_strBand).field->editor.offers;
    EXPECT_EQ(std::vector<std::string_view>(bands.begin(), bands.end()),
              (std::vector<std::string_view>{kChannelPage.Find(kIdNarrow)->text, kChannelPage.Find(kIdWide)->text}));
    std::string digits;
    for (std::string_view digit : LaidFieldAt(d, &d.m_strGroupTone).field->editor.offers) digits += digit;
    EXPECT_EQ(digits, fieldtext::kSelcallCharacters);
}

// The values the tester met, as their editors take them: a list's stored
// range, an edit's refusal rule, the word a channel list shows for 0, the
// menu positions each item holds alone.
TEST_F(DataFilePlaces, ValuesTakeTheirEditorsRange) {
    const CZorvexDoc& d = *doc;
    const struct {
        const void* member;
        double low, high;
        std::string_view zeroWord;
        bool distinct;
    } cases[] = {
        {&d.m_strTotLimit, 1, 250, "", false},
        {&d.m_strTotPenalty, 1, 100, "", false},
        {&d.m_nDtmfAniType, 0, 2, "", false},
        {&d.m_aFiveTones[0].m_nCall1Type, 0, 2, "", false},
        {&d.m_aFiveTones[0].m_nPttAniType, 0, 2, "", false},
        {&d.m_aFiveTones[0].m_nCall4, 0, 60, "", false},
        {&d.m_nMicSensitivity, 0, 100, "", false},
        {&d.m_aMenuItems[0].m_strSequence, 1, 32, "", true},
        {&d.m_aChannels[0].m_strSelcallTable, 0, 26, "Off", false},
        {&d.m_strEmgChannel, 0, 255, "Home", false},
        {&d.m_strStartAniChannel, 0, 255, "Home", false},
    };
    for (const auto& c : cases) {
        const LaidField laid = LaidFieldAt(d, c.member);
        ASSERT_NE(laid.field, nullptr);
        SCOPED_TRACE(laid.field->where);
        const EditorValues& editor = laid.field->editor;
        EXPECT_TRUE(editor.ranged);
        EXPECT_EQ(editor.low, c.low);
        EXPECT_EQ(editor.high, c.high);
        EXPECT_EQ(editor.zeroWord, c.zeroWord);
        EXPECT_EQ(editor.distinct, c.distinct);
    }
}

// The user tone table ends at its first empty tone: the fifteen tones are
// one chain, in the table's order, and nothing else is.
TEST_F(DataFilePlaces, TheUserTonesAreOneChain) {
    const CZorvexDoc& d = *doc;
    const std::string* tones[] = {&d.m_strUserTone0, &d.m_strUserTone1, &d.m_strUserTone2, &d.m_strUserTone3,
                                  &d.m_strUserTone4, &d.m_strUserTone5, &d.m_strUserTone6, &d.m_strUserTone7,
                                  &d.m_strUserTone8, &d.m_strUserTone9, &d.m_strUserToneA, &d.m_strUserToneB,
                                  &d.m_strUserToneC, &d.m_strUserToneD, &d.m_strUserToneE};
    std::vector<const void*> chained;
    for (const DataFileBlock& block : DataFileLayout()) {
        for (const DataFileField& field : block.fields) {
            if (field.chain == 0) continue;
            EXPECT_EQ(field.chain, 1) << field.where;
            chained.push_back(field.constAddress(d, 0));
        }
    }
    EXPECT_EQ(chained, std::vector<const void*>(std::begin(tones), std::end(tones)));
}

// Values are listed as the user meets them: the channels, then "Radio
// Options" page by page in the sheet's order, then the windows of the
// Options and the Selcall menus in menu order, then the toolbar's tone
// dialogs, the Model, Radio Function and Tuner menus' windows, the levels
// no window shows and last the values no control shows: every field has
// its place.
TEST_F(DataFilePlaces, EditorRankFollowsTheWindowsAsTheUserMeetsThem) {
    // The ranks of the values whose full place begins with `window`.
    const auto ranksOf = [](const std::string& window) {
        std::set<int> ranks;
        for (const DataFileBlock& block : DataFileLayout()) {
            for (const DataFileField& field : block.fields) {
                if (FullPlaceText(block, field, block.firstRow).rfind(window, 0) == 0 && !HasNoControl(field)) {
                    ranks.insert(EditorRank(block, field));
                }
            }
        }
        return ranks;
    };
    std::vector<std::string> windows = {"Channel 1,", "Channel Data, Custom Tone:"};
    // The pages in the sheet's order (editors/RadioOptions.cpp); the key
    // pages share their caption.
    for (const DialogTemplate* page :
         {&kScanOptionPage, &kPscanOptionPage, &kBusyOptionPage, &kDtmfOptionPage, &kVoxOptionPage, &kTotOptionPage,
          &kPscOptionPage, &kEmergeOptionPage, &kSquelchOptionPage, &kKeyOptionPage, &kGroupOptionPage,
          &kMIscallaneousOptionPage, &kPasswordOptionPage, &kLoneWorkOptionPage, &kFixChannelOption, &kShuntingDialog,
          &kStartANIOption}) {
        windows.push_back("Radio Options, " + std::string(page->caption) + ":");
    }
    for (const MenuDef& menu : MainMenuBar()) {
        if (std::string_view(menu.title) != "&Options" && std::string_view(menu.title) != "&Selcall") continue;
        for (const MenuItemDef& item : menu.items) {
            if (item.id == 0) continue;
            const std::string window = WindowOfMenuItem(item.text);
            if (window != "Radio Options") windows.push_back(window);
        }
    }
    // Each window's values come after the window before (the Selcall Data
    // sheet's pages each have their own rank).
    int last = -1;
    for (const std::string& window : windows) {
        SCOPED_TRACE(window);
        const std::set<int> ranks = ranksOf(window);
        ASSERT_FALSE(ranks.empty());
        EXPECT_GT(*ranks.begin(), last);
        last = *ranks.rbegin();
    }
    // Then the tone dialogs of the toolbar and the other menus in the menu
    // bar's order, the levels no window shows, and last what no control
    // shows. Every field has its place among them.
    for (const char* window : {"Five tone option:", "2TONE, No. 1,", "Model menu:", "Radio Function menu",
                                      "Radio Function preset:", "Tuner Edit, Tune:", "Tuner Edit, Channel Tune 1,",
                                      "MIC/SP LEVEL (not shown):"}) {
        SCOPED_TRACE(window);
        const std::set<int> ranks = ranksOf(window);
        ASSERT_FALSE(ranks.empty());
        EXPECT_GT(*ranks.begin(), last);
        last = *ranks.rbegin();
    }
    for (const DataFileBlock& block : DataFileLayout()) {
        for (const DataFileField& field : block.fields) {
            const std::string place = FullPlaceText(block, field, block.firstRow);
            EXPECT_NE(EditorRank(block, field), kNoEditorPlace) << place;
            if (HasNoControl(field)) {
                EXPECT_GT(EditorRank(block, field), last) << place;
            }
        }
    }
}

}  // namespace
