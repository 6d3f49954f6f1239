// List contents, page bindings and the command table.
#include <gtest/gtest.h>

#include "platform/CommandTable.h"
#include "platform/ListFill.h"
#include "platform/MemoryControls.h"
#include "platform/NumText.h"
#include "platform/PageBinding.h"

namespace {

using namespace zorvex;

TEST(ListFillTest, GeneratesEntriesInOrder) {
    // NumberedEntries includes both ends, so 0 to 255 gives 256 entries, each formatted by the
    // printf-style pattern.
    const ListEntries ms = NumberedEntries(0, 255, "%dms");
    ASSERT_EQ(256u, ms.size());
    EXPECT_EQ("0ms", ms.front());
    EXPECT_EQ("255ms", ms.back());
    // The fourth argument is the step: 5 to 10 by 2 gives 5, 7, 9. A first above the last, or a
    // step of 0, gives an empty list.
    EXPECT_EQ((ListEntries{"5", "7", "9"}), NumberedEntries(5, 10, "%d", 2));
    EXPECT_TRUE(NumberedEntries(3, 2).empty());
    EXPECT_TRUE(NumberedEntries(0, 5, "%d", 0).empty());
    // JoinEntries concatenates in order. GeneratedEntries calls the function for i from 4 to 6,
    // and integer division gives 82*4/10=32, 82*5/10=41 and 82*6/10=49.
    const ListEntries speeds =
        JoinEntries({{"164", "246"}, GeneratedEntries(4, 6, [](int i) { return FormatText("%d", 82 * i / 10); })});
    EXPECT_EQ((ListEntries{"164", "246", "32", "41", "49"}), speeds);
}

TEST(ListFillTest, FillsAListControlAtItsEnd) {
    constexpr ControlTemplate rows[] = {DropList(10, 0, 0, 40, 100)};
    MemoryControls controls(DialogTemplate{1, "T", 50, 50, rows});
    // FillList appends rather than replaces: two entries plus 1 to 3 leaves five items, with "3"
    // at index 4.
    FillList(controls, 10, {"Off", "On"});
    FillList(controls, 10, NumberedEntries(1, 3));
    ASSERT_EQ(5, controls.GetCount(10));
    EXPECT_EQ("Off", controls.GetItemText(10, 0));
    EXPECT_EQ("3", controls.GetItemText(10, 4));
}

struct Source {
    int m_nSpeed = 30;
    int32_t m_bEnable = 1;
    std::string m_strChannel = "12";
    std::string m_strSecret = "hidden";
};
struct Page {
    int m_nSpeed = -1;
    int m_bEnable = 0;
    std::string m_strChannel;
    std::string m_strSecret;
};
using B = Bindings<Page, Source>;
// IndexValue with offset 2 maps source value 30 to page index 28 and adds the 2 back on the way
// out. Value copies as is, and ListTextValue copies the list text.
const B::Entry kBindings[] = {
    B::IndexValue<&Page::m_nSpeed, &Source::m_nSpeed, 2>(),
    B::Value<&Page::m_bEnable, &Source::m_bEnable>(),
    B::ListTextValue<&Page::m_strChannel, &Source::m_strChannel>(),
    B::Hidden<&Page::m_strSecret, &Source::m_strSecret>(),
};

TEST(PageBindingTest, CopiesInWithOffsetsAndBackUnchangedWhenNothingWasTouched) {
    Source source;
    Page page;
    B::CopyIn(kBindings, page, source);
    EXPECT_EQ(28, page.m_nSpeed);
    EXPECT_EQ(1, page.m_bEnable);
    EXPECT_EQ("12", page.m_strChannel);
    Source back = source;
    // Copying back a page that was only copied in leaves the source as it was, including 30 for
    // the offset speed.
    B::CopyBack(kBindings, page, back);
    EXPECT_EQ(30, back.m_nSpeed);
    EXPECT_EQ("hidden", back.m_strSecret);
}

TEST(PageBindingTest, ListsWithNothingSelectedKeepTheSourceValue) {
    Source source;
    Page page{-1, 0, "", "hidden"};
    B::CopyBack(kBindings, page, source);
    // An index of -1 and an empty list text leave the source's 30 and "12" in place, while the
    // check value 0 is always written.
    EXPECT_EQ(30u, source.m_nSpeed);       // index -1
    EXPECT_EQ("12", source.m_strChannel);  // empty list text
    EXPECT_EQ(0, source.m_bEnable);        // a check always travels
    page.m_nSpeed = 0;
    page.m_strChannel = "7";
    B::CopyBack(kBindings, page, source);
    // Index 0 comes back as 0 + 2 = 2.
    EXPECT_EQ(2u, source.m_nSpeed);
    EXPECT_EQ("7", source.m_strChannel);
}

// Field tables that cannot be written wrong: each form below is checked for
// whether it compiles at all.
struct FormPage {
    int m_nIndex = 0;
    double m_dLevel = 0;
    std::string m_strName;
};
struct FormSource {
    int m_nIndex = 0;
    int m_nLevel = 0;
    double m_dLevel = 0;
    char m_cCount = 0;
    uint32_t m_nSpeed = 30;
    std::string m_strName;
};
using F = Bindings<FormPage, FormSource>;
constexpr int kFormId = 1000;
bool IsLevel(const double& level) { return level >= 0; }

// An entry that forgets its control id.
template <class T>
concept IndexWithoutId = requires {
    T::template Index<&FormPage::m_nIndex, &FormSource::m_nIndex>();
};
template <class T>
concept ListTextWithoutId = requires {
    T::template ListText<&FormPage::m_strName, &FormSource::m_strName>();
};
// Index and ListText entries need a control id argument, while IndexValue has no control and
// compiles without one.
static_assert(!IndexWithoutId<F> && !ListTextWithoutId<F>);
static_assert(requires { F::Index<&FormPage::m_nIndex, &FormSource::m_nIndex>(kFormId); });
static_assert(requires { F::IndexValue<&FormPage::m_nIndex, &FormSource::m_nIndex>(); });

// An entry with a control that forgets its source member.
template <class T>
concept IndexWithoutSource = requires {
    T::template Index<&FormPage::m_nIndex>(kFormId);
};
template <class T>
concept ListTextWithoutSource = requires {
    T::template ListText<&FormPage::m_strName>(kFormId);
};
template <class T>
concept TextWithoutSource = requires {
    T::template Text<&FormPage::m_strName>(kFormId, 8);
};
template <class T>
concept CheckWithoutSource = requires {
    T::template Check<&FormPage::m_nIndex>(kFormId);
};
// Entries bound to a control (Index, ListText, Text, Check) must name a source member. PageText
// binds a page member alone.
static_assert(!IndexWithoutSource<F> && !ListTextWithoutSource<F> && !TextWithoutSource<F> && !CheckWithoutSource<F>);
static_assert(requires { F::PageText<&FormPage::m_strName>(kFormId, 8); });

// Number types that cannot hold each other's values bind only when the
// entry names the conversion; a rule that only guards does not name one.
template <class T>
concept DoubleAsInt = requires {
    T::template Value<&FormPage::m_dLevel, &FormSource::m_nLevel>();
};
template <class T>
concept IntAsChar = requires {
    T::template Index<&FormPage::m_nIndex, &FormSource::m_cCount>(kFormId);
};
template <class T>
concept IntAsUnsigned = requires {
    T::template Index<&FormPage::m_nIndex, &FormSource::m_nSpeed, 2>(kFormId);
};
template <class T>
concept DoubleAsIntBehindAGuard = requires {
    T::template Text<&FormPage::m_dLevel, &FormSource::m_nLevel, &IsLevel>(kFormId);
};
// A double bound to an int, an int to a char, or an int to an unsigned is rejected. Passing a
// guard such as IsLevel as a third parameter does not make such a binding compile.
static_assert(!DoubleAsInt<F> && !IntAsChar<F> && !IntAsUnsigned<F> && !DoubleAsIntBehindAGuard<F>);
static_assert(requires { F::Value<&FormPage::m_dLevel, &FormSource::m_dLevel>(); });
// Binding the same type, or wrapping the source member in Converted, names the conversion and
// compiles.
static_assert(requires { F::Value<&FormPage::m_dLevel, Converted<&FormSource::m_nLevel>>(); });

TEST(PageBindingTest, ANamedConversionCopiesAsBefore) {
    // With Converted, the uint32_t speed maps as in the plain case: 30 - 2 = 28 on the way in. An
    // index of -1 keeps 30, and 5 comes back as 7.
    const F::Entry speeds[] = {F::Index<&FormPage::m_nIndex, Converted<&FormSource::m_nSpeed>, 2>(kFormId)};
    FormSource source;
    FormPage page;
    F::CopyIn(speeds, page, source);
    EXPECT_EQ(28, page.m_nIndex);
    page.m_nIndex = -1;  // nothing selected: kept
    F::CopyBack(speeds, page, source);
    EXPECT_EQ(30u, source.m_nSpeed);
    page.m_nIndex = 5;
    F::CopyBack(speeds, page, source);
    EXPECT_EQ(7u, source.m_nSpeed);
}

TEST(CommandTableTest, UnhandledCommandsAreDisabledAndRunNothing) {
    CommandTable commands;
    int runs = 0;
    bool allowed = true;
    int port = 1;
    // Add takes an id, the function to run, an optional enable predicate and an optional check
    // predicate. An id without a check predicate gives an empty IsChecked.
    commands.Add(100, [&] { ++runs; });
    commands.Add(
        101, [&] { ++runs; }, [&] { return allowed; });
    commands.Add(
        102, [&] { port = 2; }, {}, [&] { return port == 2; });

    // Id 999 was never added, so it is disabled and Run returns false without calling anything.
    EXPECT_FALSE(commands.IsEnabled(999));
    EXPECT_FALSE(commands.Run(999));
    EXPECT_TRUE(commands.IsEnabled(100));
    EXPECT_FALSE(commands.IsChecked(100).has_value());
    EXPECT_TRUE(commands.Run(100));
    allowed = false;
    EXPECT_FALSE(commands.IsEnabled(101));
    EXPECT_FALSE(commands.Run(101));
    // Only command 100 ran, because 101 was disabled when Run was called.
    EXPECT_EQ(1, runs);
    EXPECT_EQ(false, commands.IsChecked(102));
    commands.Run(102);
    EXPECT_EQ(true, commands.IsChecked(102));
    commands.Remove(100);
    EXPECT_FALSE(commands.Has(100));
}

}  // namespace

namespace {

TEST(EditFilterTest, CodeAndFrequencyEditsTakeOnlyTheirCharacters) {
    struct Case {
        std::uint32_t flags;
        const char* typed;
        const char* kept;
    };
    // Typed characters are filtered by flags. Selcall digits keep a and e upper-cased and drop f
    // and g. Hex keeps a to f upper-cased. Frequency text keeps only the first '.' and drops ','
    // and 'o'. With digits only, letters are dropped even when upper case is also set.
    const Case cases[] = {
        {zorvex::kSelcallDigits, "12g", "12"},    {zorvex::kSelcallDigits, "a1e9f", "A1E9"},
        {zorvex::kHexDigits, "0aFg9", "0AF9"},    {zorvex::kFrequencyText, "300.125.5", "300.1255"},
        {zorvex::kFrequencyText, "3o0,5", "305"}, {zorvex::kDigitsOnly | zorvex::kUpperCase, "a1", "1"},
    };
    for (const Case& c : cases) {
        const zorvex::ControlTemplate rows[] = {zorvex::EditBox(10, 0, 0, 40, 12, c.flags, 0)};
        zorvex::MemoryControls controls(zorvex::DialogTemplate{1, "T", 50, 50, rows});
        // UserType still returns true when some typed characters are dropped.
        ASSERT_TRUE(controls.UserType(10, c.typed));
        EXPECT_EQ(c.kept, controls.GetText(10)) << c.typed;
    }
}

}  // namespace
