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
    const ListEntries ms = NumberedEntries(0, 255, "%dms");
    ASSERT_EQ(256u, ms.size());
    EXPECT_EQ("0ms", ms.front());
    EXPECT_EQ("255ms", ms.back());
    EXPECT_EQ((ListEntries{"5", "7", "9"}), NumberedEntries(5, 10, "%d", 2));
    EXPECT_TRUE(NumberedEntries(3, 2).empty());
    EXPECT_TRUE(NumberedEntries(0, 5, "%d", 0).empty());
    const ListEntries speeds =
        JoinEntries({{"164", "246"}, GeneratedEntries(4, 6, [](int i) { return FormatText("%d", 82 * i / 10); })});
    EXPECT_EQ((ListEntries{"164", "246", "32", "41", "49"}), speeds);
}

TEST(ListFillTest, FillsAListControlAtItsEnd) {
    constexpr ControlTemplate rows[] = {DropList(10, 0, 0, 40, 100)};
    MemoryControls controls(DialogTemplate{1, "T", 50, 50, rows});
    FillList(controls, 10, {"Off", "On"});
    FillList(controls, 10, NumberedEntries(1, 3));
    ASSERT_EQ(5, controls.GetCount(10));
    EXPECT_EQ("Off", controls.GetItemText(10, 0));
    EXPECT_EQ("3", controls.GetItemText(10, 4));
}

struct Source {
    uint32_t m_nSpeed = 30;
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
const B::Entry kBindings[] = {
    B::Index<&Page::m_nSpeed, &Source::m_nSpeed, 2>(),
    B::Value<&Page::m_bEnable, &Source::m_bEnable>(),
    B::ListText<&Page::m_strChannel, &Source::m_strChannel>(),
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
    B::CopyBack(kBindings, page, back);
    EXPECT_EQ(30u, back.m_nSpeed);
    EXPECT_EQ("hidden", back.m_strSecret);
}

TEST(PageBindingTest, ListsWithNothingSelectedKeepTheSourceValue) {
    Source source;
    Page page{-1, 0, "", "hidden"};
    B::CopyBack(kBindings, page, source);
    EXPECT_EQ(30u, source.m_nSpeed);       // index -1
    EXPECT_EQ("12", source.m_strChannel);  // empty list text
    EXPECT_EQ(0, source.m_bEnable);        // a check always travels
    page.m_nSpeed = 0;
    page.m_strChannel = "7";
    B::CopyBack(kBindings, page, source);
    EXPECT_EQ(2u, source.m_nSpeed);
    EXPECT_EQ("7", source.m_strChannel);
}

TEST(CommandTableTest, UnhandledCommandsAreDisabledAndRunNothing) {
    CommandTable commands;
    int runs = 0;
    bool allowed = true;
    int port = 1;
    commands.Add(100, [&] { ++runs; });
    commands.Add(
        101, [&] { ++runs; }, [&] { return allowed; });
    commands.Add(
        102, [&] { port = 2; }, {}, [&] { return port == 2; });

    EXPECT_FALSE(commands.IsEnabled(999));
    EXPECT_FALSE(commands.Run(999));
    EXPECT_TRUE(commands.IsEnabled(100));
    EXPECT_FALSE(commands.IsChecked(100).has_value());
    EXPECT_TRUE(commands.Run(100));
    allowed = false;
    EXPECT_FALSE(commands.IsEnabled(101));
    EXPECT_FALSE(commands.Run(101));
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
    const Case cases[] = {
        {zorvex::kSelcallDigits, "12g", "12"},    {zorvex::kSelcallDigits, "a1e9f", "A1E9"},
        {zorvex::kHexDigits, "0aFg9", "0AF9"},    {zorvex::kFrequencyText, "300.125.5", "300.1255"},
        {zorvex::kFrequencyText, "3o0,5", "305"}, {zorvex::kDigitsOnly | zorvex::kUpperCase, "a1", "1"},
    };
    for (const Case& c : cases) {
        const zorvex::ControlTemplate rows[] = {zorvex::EditBox(10, 0, 0, 40, 12, c.flags, 0)};
        zorvex::MemoryControls controls(zorvex::DialogTemplate{1, "T", 50, 50, rows});
        ASSERT_TRUE(controls.UserType(10, c.typed));
        EXPECT_EQ(c.kept, controls.GetText(10)) << c.typed;
    }
}

}  // namespace
