// Values compared as the editors show them, and what an editor can show.
#include <gtest/gtest.h>

#include <string>

#include "HeldValueTestSupport.h"
#include "document/HeldValueMeaning.h"

namespace {

using zorvex::DataFileValue;
using zorvex::test::FieldAt;

// Pairs of values of one field: whether the editors show them as one.
TEST(HeldValueMeaning, ValuesAreOneByWhatTheyMean) {
    // Each row names a field by the place text FieldAt finds in the layout, two values and whether
    // SameMeaning must call them one. The rows expect leading zeros and trailing decimals to be
    // ignored for numbers, "0" to match the list entry "Home" or "Off", blank and empty
    // frequencies to match while "0" stays apart from empty, trailing spaces of a name to drop
    // while letter case counts, and 2 to match 1 for DTMF Enable while 0 does not.
    const struct {
        const char* place;
        DataFileValue a;
        DataFileValue b;
        bool same;
    } cases[] = {
        {"Radio Options, TOT: Tx limit time", std::string("030"), std::string("30"), true},
        {"Radio Options, TOT: Tx limit time", std::string("30"), std::string("31"), false},
        {"Radio Options, Emergency: Emergency Channel", std::string("0"), std::string("Home"), true},
        {"Channel 1, Selcall", std::string("0"), std::string("Off"), true},
        {"Channel 1, Rx Freq", std::string("310"), std::string("310.00000"), true},
        {"Channel 1, Rx Freq", std::string("310.00300"), std::string("310.00000"), false},
        {"Channel 1, Rx Freq", std::string("  "), std::string(""), true},
        {"Channel 1, Rx Freq", std::string("0"), std::string(""), false},  // no frequency shows as itself
        {"Channel 1, Name", std::string("AB  "), std::string("AB"), true},
        {"Channel 1, Name", std::string("ab"), std::string("AB"), false},
        {"User Tone Table: Tone 6", std::string("1539"), std::string("1539.4"), true},
        {"User Tone Table: Tone 6", std::string("abc"), std::string(""), false},
        {"Channel Data, Custom Tone: Custom Tone 1", std::string("100.00"), std::string("100"), true},
        {"Radio Options, DTMF: DTMF Enable", int32_t{2}, int32_t{1}, true},
        {"Radio Options, DTMF: DTMF Enable", int32_t{0}, int32_t{1}, false},
        {"Channel 1, Band", std::string("wide"), std::string("Wide"), false},
    };
    // The message carries the place and both values, so a failing row can be told apart from the
    // others in the table.
    for (const auto& c : cases) {
        EXPECT_EQ(c.same, zorvex::held::SameMeaning(FieldAt(c.place), c.a, c.b))
            << c.place << ": " << ::testing::PrintToString(c.a) << " ~ " << ::testing::PrintToString(c.b);
    }
}

// A list shows only what it offers; an edit shows any text as it stands.
TEST(HeldValueMeaning, AListShowsOnlyWhatItOffers) {
    // Each row asks whether the field's editor can show the value unchanged. A list shows only the
    // entries it offers, with letter case counted, so tone scan speed 20 and "Wide" pass while 5,
    // 0 and "wide" fail; an edit, such as TOT or the name, passes any text.
    const struct {
        const char* place;
        DataFileValue value;
        bool shows;
    } cases[] = {
        {"Radio Options, Scan: Tone Scan speed", int32_t{20}, true},
        {"Radio Options, Scan: Tone Scan speed", int32_t{5}, false},
        {"Radio Options, Scan: Tone Scan speed", int32_t{0}, false},
        {"Radio Options, Group: Group 1", int32_t{300}, false},
        {"Channel 1, Band", std::string("Wide"), true},
        {"Channel 1, Band", std::string("wide"), false},
        {"Channel 1, Rx Tone", std::string("67.0"), false},
        {"Radio Options, Emergency: Emergency Channel", std::string("Home"), true},
        {"Radio Options, Emergency: Emergency Channel", std::string("300"), false},
        {"Radio Options, TOT: Tx limit time", std::string("999"), true},  // an edit's text
        {"Channel 1, Name", std::string("n.e"), true},
        {"Radio Options, DTMF: DTMF Enable", int32_t{2}, true},
    };
    // The message names the place and the value, printed with the test framework's printer.
    for (const auto& c : cases) {
        EXPECT_EQ(c.shows, zorvex::held::EditorShows(FieldAt(c.place), c.value))
            << c.place << ": " << ::testing::PrintToString(c.value);
    }
}

}  // namespace
