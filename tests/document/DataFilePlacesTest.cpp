// Where each value of the data file layout is edited, and how it is
// compared: every value a Write check can list must be findable by its place
// text, and no place text may name two values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "document/DataFileLayout.h"
#include "document/ZorvexDoc.h"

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

}  // namespace
